// The process-wide registry of fiscal-printer driver classes, the error the
// drivers raise, and the run-time binding of the vendors' libraries that the
// drivers share (unit uAppCore).
#pragma once

#include "uAppCoreExcecoes.h"
#include "uPergunta.h"

#include <QList>
#include <QString>

// The error of a fiscal-printer driver; Codigo is the vendor's error code or
// status value the driver attaches (0 when none).
class EECFError : public EAplicacaoLocalError {
public:
    EECFError() = default;
    EECFError(int Codigo, const QString& Mensagem) : EAplicacaoLocalError(Mensagem), FCodigo(Codigo) {}
    QString ClassName() const override { return QStringLiteral("EECFError"); }
    int Codigo() const { return FCodigo; }
    void SetCodigo(int Codigo) { FCodigo = Codigo; }

private:
    int FCodigo = 0;
};

// A driver class as the registry keeps it: its name and its class
// operations, answered without an object.
struct TClasseEcf {
    const char* Nome;
    int (*CodigoDriver)();
    void (*Fabricante)(QString& Texto);
    void (*NomeDriver)(QString& Texto);
};

class TEcfFramework {
public:
    TEcfFramework() = default;
    TEcfFramework(const TEcfFramework&) = delete;
    TEcfFramework& operator=(const TEcfFramework&) = delete;
    ~TEcfFramework();

    // Appends Classe; a class registered twice is listed twice.
    void RegistrarECF(const TClasseEcf* Classe);
    // Unloads every module of Pacotes, first to last.
    void DescarregarPacotes();
    const QList<const TClasseEcf*>& Classes() const { return FClasses; }
    const QList<void*>& Pacotes() const { return FPacotes; }
    // Where the drivers made from now on ask their questions and show their
    // warnings (each driver keeps it in OnPergunta): the program gives
    // MessageBox at start-up; unset, nobody is asked.
    void DefinirPergunta(TPergunta Pergunta) { FPergunta = std::move(Pergunta); }
    const TPergunta& Pergunta() const { return FPergunta; }

private:
    QList<const TClasseEcf*> FClasses;
    TPergunta FPergunta;
    // Driver modules loaded at run time; the system adds none.
    QList<void*> FPacotes;
};

// The single registry, made on the first call and freed when the process
// ends (unloading its modules then).
TEcfFramework& GetEcfFramework();

// ---- Vendor libraries ----------------------------------------------------------

// Loads the shared object Arquivo names (a path, or a name the loader
// searches); "Impossível carregar DLL: %s" with Nome when it cannot.
void* CarregarBibliotecaEcf(const QString& Arquivo, const QString& Nome);
// The entry point Nome of Biblioteca; null when it does not export it.
void* FuncaoBibliotecaEcf(void* Biblioteca, const char* Nome);
void LiberarBibliotecaEcf(void* Biblioteca);
// Where a vendor's fixed Windows path ("C:\retorno.txt") lands on this
// station: the file Nome in the station's data folder for the fiscal
// printers, made when missing; Nome keeps only its file name.
QString CaminhoDadosEcf(const QString& Nome);

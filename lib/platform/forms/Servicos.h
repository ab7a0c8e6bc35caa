// What a test cannot click through is a service: running a modal form, the
// file, printer and folder choosers, opening a file with its program. The
// message boxes are the MessageBox hook of the run-time library
// (MessageHook.h) and the clock is IClock (SysUtils.h). Production code
// reaches these only through TServicos; tests install scripted ones.
#pragma once

#include <QString>
#include <QStringList>

class TForm;
class QPrinter;

// Runs a form modally and returns its modal result.
class IModalRunner {
public:
    virtual ~IModalRunner() = default;
    virtual int Executar(TForm& Form) = 0;
};

class IFileDialogs {
public:
    virtual ~IFileDialogs() = default;
    // Empty when the user gave up. Filtro in Qt's form ("Planilhas (*.xlsx)").
    virtual QString AbrirArquivo(const QString& Titulo, const QString& Pasta, const QString& Filtro) = 0;
    // Several files at once, in the order chosen; by default the single choice.
    virtual QStringList AbrirArquivos(const QString& Titulo, const QString& Pasta, const QString& Filtro) {
        const QString arquivo = AbrirArquivo(Titulo, Pasta, Filtro);
        return arquivo.isEmpty() ? QStringList() : QStringList{arquivo};
    }
    virtual QString SalvarArquivo(const QString& Titulo, const QString& Nome, const QString& Filtro) = 0;
    virtual QString EscolherPasta(const QString& Titulo, const QString& Pasta) = 0;
};

class IPrintDialogs {
public:
    virtual ~IPrintDialogs() = default;
    // The printer dialog on Impressora; false when cancelled.
    virtual bool EscolherImpressora(QPrinter& Impressora) = 0;
    // The names of the installed printers and the default one.
    virtual QStringList Impressoras() = 0;
    virtual QString ImpressoraPadrao() = 0;
};

// Opens a file or address with the desktop's program for it.
class IShell {
public:
    virtual ~IShell() = default;
    virtual bool Abrir(const QString& ArquivoOuEndereco) = 0;
};

// The services in use. A setter returns the one it replaces so a test can put
// it back; nullptr restores the real one. Set on the UI thread only.
class TServicos {
public:
    static IModalRunner& Modal();
    static IFileDialogs& Arquivos();
    static IPrintDialogs& Impressao();
    static IShell& Shell();
    static IModalRunner* SetModal(IModalRunner* Servico);
    static IFileDialogs* SetArquivos(IFileDialogs* Servico);
    static IPrintDialogs* SetImpressao(IPrintDialogs* Servico);
    static IShell* SetShell(IShell* Servico);
};

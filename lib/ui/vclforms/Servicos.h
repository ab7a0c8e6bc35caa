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
    // The chooser of a program that writes several formats: FiltroEscolhido
    // gets the entry of Filtro the user chose (empty when it cannot tell),
    // and an existing name is not questioned, as the caller may still add an
    // extension (SalvarArquivoFormato asks). By default the plain chooser.
    virtual QString SalvarArquivoComFiltro(const QString& Titulo, const QString& Nome, const QString& Filtro,
                                           QString& FiltroEscolhido) {
        FiltroEscolhido.clear();
        return SalvarArquivo(Titulo, Nome, Filtro);
    }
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

// A format a file can be saved in: "Arquivo PDF" with the extensions
// {"pdf"}; the first extension is the one added to a name without it.
struct TFormatoArquivo {
    QString Descricao;
    QStringList Extensoes;
    QString Filtro() const;  // "Arquivo PDF (*.pdf)"
};

// The save chooser through TServicos::Arquivos() for Formatos: the entry the
// user chose decides the format (Indice, 0-based; when the chooser cannot
// tell, the entry the name's extension names, else Indice as it came), and
// its extension is added when the name lacks it. A file that exists is
// replaced only when the user answers "Sim" to the question. Empty when the
// user gave up, then Indice is left as it came.
QString SalvarArquivoFormato(const QString& Titulo, const QString& Nome, const QList<TFormatoArquivo>& Formatos,
                             int& Indice);

// The chooser's list of files with their dates as the program writes them.
// Qt's file model dates them in the system's locale, which on a machine left
// in C.UTF-8 reads "17 Dec 2026"; the proxy, set on a QFileDialog (which
// takes it over), shows "17/12/2026 15:04" whatever the machine's locale.
class QAbstractProxyModel;
QAbstractProxyModel* NovoModeloDatasArquivos();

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

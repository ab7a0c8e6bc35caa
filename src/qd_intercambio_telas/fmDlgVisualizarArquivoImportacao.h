// Unit fmDlgVisualizarArquivoImportacao: "Visualizador do arquivo de
// importação": an editor of a "*.qd" file with line numbers, beside the error
// list of its last check; the status bar names the record and field under the
// caret, Ctrl+J offers a template line per record type, "Validar" saves and
// checks the file, and the file is offered again when another program
// changed it.
#pragma once

#include <fmDlgVisualizaRelatorio.h>

#include <QByteArray>
#include <QMap>

class QMenu;
class QPlainTextEdit;
class QSplitter;
namespace ArquivoQD {
class TRegistroQD;
}

class TfrmDlgVisualizarArquivoImportacao : public TfrmDlgVisualizaRelatorio {
    Q_OBJECT
public:
    explicit TfrmDlgVisualizarArquivoImportacao(QWidget* Owner = nullptr);
    ~TfrmDlgVisualizarArquivoImportacao() override;

    // Shows Arquivo modally beside ArquivoErros (when it exists); the data
    // import and the SPED dialogs pass Opcoes 9 and Margem 137.
    static void Visualizar(const QString& Arquivo, const QString& ArquivoErros, int Opcoes, int Margem);
    // The file, editable, and its MD5 digest kept for the outside-change check.
    void CarregarArquivo(const QString& Arquivo) override;
    // The error list below the editor when the file exists; hidden otherwise.
    virtual void CarregarErros(const QString& ArquivoErros);

    // Asks, saves the editor's lines to the file, checks it with the importer
    // and loads the file and its error list again.
    void btnValidarClick();
    // F2: saves under a name the user chooses.
    void btnSalvarArquivoClick();
    // The application came back to the front: the file is offered again when
    // its digest changed. No keeps the editor and asks again next time.
    void VerificarAlteracaoExterna();
    // The editor goes to the line whose number starts the error under
    // memErros's caret.
    void memErrosDblClick();
    // Inserts the template of entry Indice of Modelos() at the caret.
    void InserirModelo(int Indice);
    // The title and template line of each record type, as Ctrl+J lists them.
    static QList<QPair<QString, QString>> Modelos();

    void FormKeyDown(Word& Key, TShiftState Shift) override;

    QPlainTextEdit* memErros{};
    TztButton* btnValidar{};
    QMenu* popModelos{};
    QLabel* PainelCampo() const { return Paineis[1]; }
    QLabel* PainelModificado() const { return Paineis[2]; }
    QLabel* PainelRegistro() const { return Paineis[3]; }
    QPlainTextEdit* Editor() const;

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;
    void AtualizarCampo();
    void AtualizarModificado();

private:
    ArquivoQD::TRegistroQD* Registro(const QString& Codigo);
    void Gravar(const QString& Arquivo);

    QSplitter* FDivisao{};
    QString FArquivoAtual;
    QString FArquivoErros;
    QByteArray FDigest;
    bool FUtf8 = false;
    QMap<QString, std::shared_ptr<ArquivoQD::TRegistroQD>> FRegistros;
};

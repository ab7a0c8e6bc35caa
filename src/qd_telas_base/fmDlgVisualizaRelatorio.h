// Unit fmDlgVisualizaRelatorio: the viewer of plain text files (text-mode
// reports, import logs): a read-only editor with find, save and an optional
// raw print.
#pragma once

#include "fmDlgOkCancelHelpApp.h"

class QAction;
class QLabel;
class QMenu;
class QStatusBar;

namespace fmDlgVisualizaRelatorio_impl {
class TEditor;
}

// Bits of the viewer's options.
inline constexpr int ovrExibirSalvar = 1;
inline constexpr int ovrExibirImprimir = 2;
inline constexpr int ovrCaracteresEspeciais = 4;
inline constexpr int ovrNomeArquivoNoTitulo = 8;

class TfrmDlgVisualizaRelatorio : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgVisualizaRelatorio(QWidget* Owner = nullptr);

    // Shows Arquivo modally with the right edge at column Margem.
    static void Visualizar(const QString& Arquivo, int Margem, int Opcoes);
    // The same, titled by what the file holds (a temporary file's name says
    // nothing to the user).
    static void Visualizar(const QString& Arquivo, int Margem, int Opcoes, const QString& Titulo);
    // Wins over the file name and the viewer's own title; empty: theirs.
    void SetTitulo(const QString& Titulo);
    // Loads the file when it exists (a missing one leaves the editor empty).
    virtual void CarregarArquivo(const QString& Arquivo);
    int Opcoes() const { return FOpcoes; }
    void SetOpcoes(int Opcoes);
    void SetMargem(int Coluna);
    // F2 saves, also with the button hidden.
    void FormKeyDown(Word& Key, TShiftState Shift) override;

protected:
    void FormShow() override;
    void AplicarOpcoes();
    void mnuExibirCaractEspeciaisClick();
    void Memo1StatusChange();
    void actLocalizarExecute();
    void actLocalizarProximoExecute();
    void btnSalvarClick();
    // Raw to the printer, a form feed before every 90th line.
    void btnCancelaClick();

    fmDlgVisualizaRelatorio_impl::TEditor* Memo1{};
    QLabel* lblAvisoCaractEspec{};
    TztButton* btnSalvar{};
    QStatusBar* StatusBar1{};
    QList<QLabel*> Paineis;
    QMenu* popEditorMenu{};
    QAction* mnuExibirCaractEspeciais{};
    QAction* actLocalizar{};
    QAction* actLocalizarProximo{};

private:
    QString FTextoBusca;
    QString FArquivo;
    QString FTitulo;
    int FOpcoes = 0;
    bool FUtf8 = false;  // the file was UTF-8, not Windows-1252; saved back the same way
};

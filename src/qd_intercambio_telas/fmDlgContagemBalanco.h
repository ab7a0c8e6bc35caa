// Unit fmDlgContagemBalanco: the three dialogs of the files exchanged with
// devices: the products in stock count out to the collector ("Exporta.txt"),
// the counted quantities back from it ("Importa.txt"), and the weighable
// products out to the Toledo MGV scale software ("TxItens.txt"). The folders
// are kept in the station's settings.
#pragma once

#include <fmDlgOkCancelHelpApp.h>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QStatusBar;
class TSpeedButton;

// What the two export dialogs share: folder, file name, gauge, status bar,
// "Interromper" (the help button) and the exporter's progress handler.
class TfrmDlgExportacaoDispositivo : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgExportacaoDispositivo(QWidget* Owner = nullptr);

    void spdFindPastaClick();
    // Sets the stop request read by the running export.
    void btnAjudaClick() { FParar = true; }
    // The exporter's progress: gauge, "000001/000010 - Produto: ...", the
    // stop request handed back, pending events, then a short pause so the
    // device operator can follow it.
    void Progresso(const QString& Descricao, bool& Cancelar, int Total, int Posicao);
    // Folder with its trailing delimiter and the file name.
    QString ArquivoDestino() const;

    QLineEdit* edtPasta{};
    TSpeedButton* spdFindPasta{};
    QLineEdit* edtNomeArquivo{};
    QProgressBar* Gauge1{};
    QStatusBar* StatusBar1{};
    // Milliseconds paused after each product (tests set 0).
    static int PausaProgresso;

protected:
    // Runs Exportar with the status texts and the error box titled Titulo.
    void Executar(const QString& TituloErro, const std::function<void()>& Exportar);
    void MontarCorpo(QWidget* Antes);

    bool FParar = false;
};

class TfrmDlgExpContagemBalanco : public TfrmDlgExportacaoDispositivo {
    Q_OBJECT
public:
    explicit TfrmDlgExpContagemBalanco(QWidget* Owner = nullptr);
    static void Exibir();
    void btnOkClick();

protected:
    void FormClose(TCloseAction& Action) override;
};

class TfrmDlgExportarItensMGV : public TfrmDlgExportacaoDispositivo {
    Q_OBJECT
public:
    explicit TfrmDlgExportarItensMGV(QWidget* Owner = nullptr);
    static void Exibir();
    void btnOkClick();

    QLineEdit* edtCodDepto{};

protected:
    void FormClose(TCloseAction& Action) override;
};

class TfrmDlgImpContagemBalanco : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgImpContagemBalanco(QWidget* Owner = nullptr);
    static void Exibir();

    void spdFindPastaClick();
    void btnOkClick();

    QLineEdit* edtPasta{};
    TSpeedButton* spdFindPasta{};
    QComboBox* dlcbSetor{};  // item data: the sector's id
    QProgressBar* Gauge1{};
    QStatusBar* StatusBar1{};

protected:
    void FormClose(TCloseAction& Action) override;
};

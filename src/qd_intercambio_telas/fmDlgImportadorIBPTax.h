// Unit fmDlgImportadorIBPTax: "Importador da tabela IBPTax": asks for the
// table file the IBPT publishes and imports it whole; a file with errors is
// not imported and its error file is shown. "&Interromper" stops an import
// while it writes, and then nothing of it is kept.
#pragma once

#include <fmDlgOkCancelHelpApp.h>

class IFileImporter;
class QLabel;
class QLineEdit;
class QStatusBar;
class TSpeedButton;

class TfrmDlgImportadorIBPTax : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgImportadorIBPTax(QWidget* Owner = nullptr);

    // Shows the dialog modally and frees it.
    static void Exibir();

    void spdFindArquivoSCClick();
    // Imports the named file; the dialog stays open.
    void btnOkClick();
    void btnAjudaClick() { FInterromper = true; }
    // "Imp&ortar" while idle, "&Interromper" while running.
    void AjustarBotoes(bool Executando);

    QLabel* lblNomeArquivoSC{};
    QLineEdit* edtNomeArquivoSC{};
    TSpeedButton* spdFindArquivoSC{};
    QStatusBar* StatusBar1{};

private:
    // Shows the progress, lets the buttons be clicked, and stops the import
    // when asked to.
    void ImportadorProgresso(IFileImporter& Sender, int Posicao, int Total);

    bool FInterromper = false;
};

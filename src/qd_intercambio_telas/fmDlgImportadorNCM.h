// Unit fmDlgImportadorNCM: "Importador da tabela NCM": a semicolon-separated
// NCM file written to the NCM table in one transaction. A file with errors
// writes nothing and shows its ".err" file as a report; "&Interromper" stops
// the write between two codes, and then nothing is written either.
#pragma once

#include <fmDlgOkCancelHelpApp.h>

class QLabel;
class QLineEdit;
class QStatusBar;
class TSpeedButton;

class TfrmDlgImportadorNCM : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgImportadorNCM(QWidget* Owner = nullptr);

    static void Exibir();

    void spdFindArquivoSCClick();
    void btnOkClick();
    // True while importing: "Imp&ortar" off, "&Interromper" on and default.
    void EmExecucao(bool Valor);
    // Shows Texto, lets the window breathe and answers whether to stop.
    bool AtualizarProgresso(const QString& Texto);

    QLabel* lblArquivo{};
    QLineEdit* edtNomeArquivo{};
    TSpeedButton* spdFindArquivoSC{};
    QStatusBar* stbStatus{};

private:
    bool FInterromper = false;
};

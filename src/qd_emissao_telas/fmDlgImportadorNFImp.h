// Unit fmDlgImportadorNFImp: the dialog in which the user names the items
// file of an import note before "Carregar CSV" reads it.
#pragma once

#include <fmDlgOkCancelHelpApp.h>

class QLineEdit;
class TSpeedButton;

class TfrmDlgImportadorNFImp : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgImportadorNFImp(QWidget* Owner = nullptr);

    // Shown modally; true with the chosen name in Arquivo when it closed with OK.
    static bool Executar(QString& Arquivo);

    // "...": the file chooser, its choice into the edit.
    void spdFindArquivoSCClick();

    QLineEdit* edtNomeArquivoNFimp{};
    TSpeedButton* spdFindArquivoSC{};
};

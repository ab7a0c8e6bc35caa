// Unit fmDlgParamExportacaoSysPDV: the folder and the tables (products,
// classes) to write for the point-of-sale program SysPDV. OK writes them and
// leaves the dialog open for another run.
#pragma once

#include <fmDlgOkCancelHelpApp.h>

class QCheckBox;
class QLabel;
class QLineEdit;
class TztButton;

class TfrmDlgParamExportacaoSysPDV : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgParamExportacaoSysPDV(QWidget* Owner = nullptr);

    // Shows the dialog modally and frees it.
    static void Exibir();

    // The folder chooser, from the program's folder.
    void btnPastaDestinoClick();
    void btnOkClick();

    QLabel* lblPastaDestino{};
    QLineEdit* edtPastaDestino{};
    TztButton* btnPastaDestino{};
    QCheckBox* chkExportarProdutos{};
    QCheckBox* chkExportarClasses{};
};

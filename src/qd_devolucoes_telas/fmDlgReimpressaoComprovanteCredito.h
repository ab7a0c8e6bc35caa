// Unit fmDlgReimpressaoComprovanteCredito: "Reimpressão do comprovante de
// crédito": a credit movement's stored voucher printed again, byte for byte,
// on the receipt printer or as a PDF in the user's folder of vouchers. Ok
// prints and leaves the dialog open for the next number; the number may be
// picked from the credit search (its button, or F3 in the number).
#pragma once

#include <fmDlgOkCancelHelpApp.h>

class QCheckBox;
class TSpeedButton;
class TztEdit;

class TfrmDlgReimpressaoComprovanteCredito : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgReimpressaoComprovanteCredito(QWidget* Owner = nullptr);
    ~TfrmDlgReimpressaoComprovanteCredito() override;

    static void Executar();
    // The PDF written by the last Ok (empty after a thermal print).
    QString Reimprimir();
    // The credit search; the chosen number goes into the edit.
    void PesquisarCredito();
    void FormKeyDown(Word& Key, TShiftState Shift) override;

    TztEdit* edtNumero{};
    TSpeedButton* spdPesquisar{};
    QCheckBox* chkImpressoraTermica{};
    QCheckBox* chkImprimirPDF{};
};

// Unit fmVisCupom: "Visualização de Cupom Fiscal", the viewer of a stored
// consumer receipt (fiscal-printer coupon, CF-e or NFC-e): the note
// read-only, with the cancellation key and the fiscal device's data (serial
// number, CCF and the cash desk: the coupon's ECF number, or the station
// number in three digits for a CF-e or an NFC-e). It has no delete and no
// cancel button.
#pragma once

#include "fmCustomVisNotas.h"

class QGroupBox;
class QLineEdit;

class TfrmVisCupom : public TfrmCustomVisNotas {
    Q_OBJECT
public:
    explicit TfrmVisCupom(QWidget* Owner = nullptr);
    ~TfrmVisCupom() override;

    QString GetSQLTiposNota() override;
    void MontarSQLDados() override;

    QGroupBox* grpDadosCancelamento{};
    QGroupBox* grpDadosECF{};
    QLineEdit* edtChaveAcessoCanc{};
    QLineEdit* edtNumeroSerieECF{};
    QLineEdit* edtCCF{};
    QLineEdit* edtNumECFCx{};

protected:
    void cdsDadosAfterOpen() override;

private:
    void CriarComponentes();
};

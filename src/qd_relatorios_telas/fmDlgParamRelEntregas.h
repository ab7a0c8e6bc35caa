// Unit fmDlgParamRelEntregas: the period, an optional deliverer and status,
// and the grouping (by day or by deliverer) of the delivery listings; the
// hub's executor picks the listing by the grouping.
#pragma once

#include <fmDlgParamRelPeriodo.h>

class QComboBox;
class QToolButton;
class TztEdit;

class TfrmDlgParamRelEntregas : public TfrmDlgParamRelPeriodo {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelEntregas(QWidget* Owner = nullptr);

    TztEdit* edtCodEntregador{};
    TztEdit* edtNomeEntregador{};
    QToolButton* spdFindEntregador{};
    QComboBox* cboStatus{};
    QComboBox* cboAgrupamento{};

    // The deliverer's name, or "ENTREGADOR NÃO CADASTRADO" with the focus
    // back on a code other than 0.
    void ValidarEntregador();
    void PesquisarEntregador();
    // "A", "E", "C", "F" for the combo's statuses; empty for "(Todas)".
    static QString CodigoStatusEntregaDoCombo(int Indice);

protected:
    // [0] grouping, [1] deliverer code (Null for 0), [2] status (Null for all).
    void ObterParametros(QVariant& Parametros) override;
    void FormKeyDown(Word& Key, TShiftState Shift) override;
};

// Unit fmDlgParamRelReserPorPedidoVenda: the reservations of every pending
// order or of one order (its type and number), optionally only the items
// whose reserved quantity differs from the ordered one. Ok previews the
// report and the dialog stays open; Cancel closes it.
#pragma once

#include <fmDlgOkCancelHelpApp.h>

class QCheckBox;
class QComboBox;
class QToolButton;
class TztEdit;

class TfrmDlgParamRelReserPorPedidoVenda : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelReserPorPedidoVenda(QWidget* Owner = nullptr);
    static void Abrir();

    QComboBox* cboTipoPedido{};
    TztEdit* edtNumPedido{};
    QToolButton* spdFindPedido{};
    QCheckBox* chkSomenteDif{};

    // "P", "V", "S", "R" for the combo's types; empty for "(Todos)".
    QString TipoEscolhido() const;
    void cboTipoPedidoChange();
    void spdFindPedidoClick();
    // A chosen type with number 0 raises EValidationError "Informe um
    // número válido e tente novamente" and runs nothing.
    void btnOkClick();

protected:
    void FormKeyDown(Word& Key, TShiftState Shift) override;
};

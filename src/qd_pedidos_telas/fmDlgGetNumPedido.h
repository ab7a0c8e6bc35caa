// Unit fmDlgGetNumPedido: the prompt for one order (type and number) that the
// main window's actions open before they run something on it. Ok calls the
// caller's confirmation and leaves the prompt open.
#pragma once

#include <fmDlgOkCancelHelpApp.h>

#include <QString>

#include <functional>

class QComboBox;
class QToolButton;
class TztEdit;

class TfrmDlgGetNumPedido : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    using TConfirmar = std::function<void(TfrmDlgGetNumPedido& Dialogo)>;

    // Tipos: the order-type set whose kinds the type combo offers.
    TfrmDlgGetNumPedido(QWidget* Owner, quint8 Tipos);

    void SetOnConfirmar(TConfirmar Confirmar) { FOnConfirmar = std::move(Confirmar); }
    QString GetTipoPedido() const;
    int GetNumero() const;
    void Limpar();

    QComboBox* cboTipoPedido{};
    TztEdit* edtPedido{};
    TztEdit* edtNomeCliente{};
    QToolButton* spdFindPedido{};

    void edtPedidoExit();
    void spdFindPedidoClick();
    void btnOkClick();

protected:
    void FormCreate() override;
    void FormKeyDown(Word& Key, TShiftState Shift) override;

private:
    void CriarComponentes(quint8 Tipos);
    TConfirmar FOnConfirmar;
};

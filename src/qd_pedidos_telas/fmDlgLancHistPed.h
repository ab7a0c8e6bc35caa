// Unit fmDlgLancHistPed: "Lançamento do Histórico do Pedido": a free-text line
// added to the history of one order, typed or searched by type and number.
// The dialog stays open for the next entry until "&Cancela".
#pragma once

#include <fmDlgOkCancelHelpApp.h>

class QComboBox;
class QPlainTextEdit;
class QToolButton;
class TztEdit;

class TfrmDlgLancHistPed : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgLancHistPed(QWidget* Owner = nullptr);

    // Selects the entry of Tipo (a type the list lacks gets an entry of its
    // own), puts Numero in and shows the dialog modally.
    static void Abrir(const QString& Tipo, int Numero);

    // The order's type code of the selected entry.
    QString TipoSelecionado() const;
    void SelecionarTipo(const QString& Tipo);

    // Leaving the number: the customer's name, or ERecNotFoundError
    // "Pedido não encontrado (%.10d)" with the number back to 0.
    void edtNumPedidoExit();
    void spdFindPedidoClick();
    // The note written in a session of its own, then "Histórico lançado com
    // sucesso" and the fields cleared; on an error nothing is written and the
    // fields keep what was typed.
    void btnOkClick();

    QComboBox* cboTipoPedido{};
    TztEdit* edtNumPedido{};
    QToolButton* spdFindPedido{};
    TztEdit* edtNomeCliente{};
    QPlainTextEdit* memObservacoes{};

protected:
    void FormCreate() override;
    void FormKeyDown(Word& Key, TShiftState Shift) override;

private:
    void Limpar();
};

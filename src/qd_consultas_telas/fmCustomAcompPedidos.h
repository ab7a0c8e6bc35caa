// Unit fmCustomAcompPedidos: "Acompanhamento de Pedidos": the order (type
// and number), the user who does the step and, for the closing steps, the
// result; descendants check the order's status and the user.
#pragma once

#include <fmDlgOkCancelHelpApp.h>

#include <uAcompPedidos.h>

#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QToolButton;
class TztEdit;

class TfrmCustomAcompPedidos : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmCustomAcompPedidos(QWidget* Owner = nullptr);

    // The order's type code of the selected entry ("P" or "V").
    QString TipoSelecionado() const;

    // Leaving the number: the order looked up, its customer shown, then its
    // status checked; an unknown order is told and the focus goes back.
    void edtNumPedExit();
    // Leaving the user: the name, then the user checked.
    void edtCodUsuExit();
    void spdFindPedidoClick();
    void spdFindUsuarioClick();
    // Ticked, the observation may be typed.
    void chkProblemaEncontradoClick();
    // A problem needs its observation ("Digite a observação").
    virtual void btnOkClick();

    QComboBox* cboTipoPedido{};
    TztEdit* edtNumPed{};
    QToolButton* spdFindPedido{};
    TztEdit* edtNomeCliente{};
    TztEdit* edtCodUsu{};
    QToolButton* spdFindUsuario{};
    TztEdit* edtNomeUsu{};
    QLabel* lblResultado{};
    QCheckBox* chkProblemaEncontrado{};
    QLabel* lblObservacoes{};
    TztEdit* edtObservacoes{};
    QLabel* lblAtencao{};

protected:
    void FormCreate() override;
    void FormKeyDown(Word& Key, TShiftState Shift) override;
    virtual void ValidarStatus() {}
    virtual void ValidarUsuario() {}
    // Error box, focus to Foco, silent abort.
    [[noreturn]] void Recusar(const QString& Texto, QWidget* Foco);
    // The order the number found (none before the number was left).
    std::optional<uAcompPedidos::TPedidoAcomp> FPedido;
};

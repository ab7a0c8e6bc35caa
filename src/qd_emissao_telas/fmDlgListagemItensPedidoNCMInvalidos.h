// Unit fmDlgListagemItensPedidoNCMInvalidos: the lines of an order whose
// product's NCM is not in the tax-burden table, shown before the order is
// invoiced. The user goes on only after ticking that he read the warning;
// the list can be exported to give to whoever keeps the product register.
#pragma once

#include <DB.h>
#include <dmConsulta.h>
#include <fmDlgOkCancelHelp.h>

class QCheckBox;
class QLabel;
class TDBGrid;

class TfrmDlgListagemItensPedidoNCMInvalidos : public TfrmDlgOkCancelHelp {
    Q_OBJECT
public:
    explicit TfrmDlgListagemItensPedidoNCMInvalidos(QWidget* Owner = nullptr);
    ~TfrmDlgListagemItensPedidoNCMInvalidos() override;

    // The lines of order PedidoId (of the current company) whose product's
    // NCM has no row in the tax-burden table; true when there is one.
    bool Abrir(int PedidoId);
    // True when the order has no such line, or the user read the list and
    // went on with OK; false when he cancelled.
    static bool Confirmar(int PedidoId);
    // "Exportar": the grid to a file, in the format the user picks.
    void btnExportarClick();

    QLabel* lblAviso{};
    TDBGrid* dbgItens{};
    QCheckBox* chkCiente{};
    using TfrmDlgOkCancelHelp::btnAjuda;
    using TfrmDlgOkCancelHelp::btnCancela;
    using TfrmDlgOkCancelHelp::btnOk;

private:
    IConsultaPtr FItens;
    TDataSource DSItens;
};

/*
 * Runs the purchase order search as a modal dialog and hands the number of the chosen order back
 * to the caller.
 */
#include "fmDlgPesquisaPedidoCompra.h"

#include "uCompras.h"

#include <QListWidget>

using uCompras::Tx;

TfrmDlgPesquisaPedidoCompra::TfrmDlgPesquisaPedidoCompra(QWidget* Owner) : TfrmDlgCustomPesquisaDataSet(Owner) {
    CriarComponentes();
}

void TfrmDlgPesquisaPedidoCompra::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgPesquisaPedidoCompra"));
    SetCaption(QStringLiteral("Pesquisa Pedidos de Compra"));
}

void TfrmDlgPesquisaPedidoCompra::FormCreate() { TfrmDlgCustomPesquisaDataSet::FormCreate(); }

void TfrmDlgPesquisaPedidoCompra::CampoAlterado() {}

void TfrmDlgPesquisaPedidoCompra::MontarSQL() {}

// Numero is written only after mrOk, from the row cdsDados stands on at that moment; any other way
// out leaves the caller's value untouched.
bool TfrmDlgPesquisaPedidoCompra::Pesquisar(int& Numero) {
    TFormPtr<TfrmDlgPesquisaPedidoCompra> f(TForm::Create<TfrmDlgPesquisaPedidoCompra>());
    if (f->ShowModal() != mrOk) return false;
    Numero = f->cdsDados.FieldByName(QStringLiteral("NUMERO")).AsInteger();
    return true;
}

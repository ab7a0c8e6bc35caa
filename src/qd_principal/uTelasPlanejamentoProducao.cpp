#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <fmCadProdutosComposicao.h>
#include <fmConCustosProducao.h>
#include <fmConNecesCompraProducao.h>
#include <fmConTemposProducao.h>
#include <fmDlgManMapaProducao.h>
#include <fmLanPedidosCompra.h>
#include <dmPedidosCompra.h>

#include <DBClient.h>
#include <QScopeGuard>

namespace uTelasPlanejamentoProducao_impl {

// The purchase-order screen on a new order of the analysis' supplier, its
// lines as the analytic summary shows them; the saving is the user's, there.
void AbrirPedidoCompra(const TPedidoCompraNecessidade& Pedido) {
    TfrmLanPedidosCompra* tela = TForm::Create<TfrmLanPedidosCompra>();
    tela->Show();
    tela->actDataSetInsert->Execute();
    TPedidosCompra& pedido = tela->Pedido();
    pedido.SetFornecedor(Pedido.CodFornecedor);
    // The quantities are the analysis' own: no minimum-stock question per line.
    const bool verificar = pedido.VerificarEstoqueMinimo;
    pedido.VerificarEstoqueMinimo = false;
    const auto religar = qScopeGuard([&] { pedido.VerificarEstoqueMinimo = verificar; });
    TClientDataSet& itens = pedido.Itens();
    for (const TNecesCompra& n : Pedido.Itens) {
        itens.Append();
        try {
            // The product first: it fills the line from the registry, which the analysis' values then replace.
            itens.FieldByName(QStringLiteral("produto_id")).SetAsString(n.CodProd);
            // A reference typed in loads its product again: only one that differs goes in, before the values.
            if (itens.FieldByName(QStringLiteral("areferencia")).AsString().trimmed() != n.RefProd.trimmed())
                itens.FieldByName(QStringLiteral("areferencia")).SetAsString(n.RefProd);
            itens.FieldByName(QStringLiteral("adescricao")).SetAsString(n.DescProd);
            itens.FieldByName(QStringLiteral("aunidade")).SetAsString(n.UndMedida);
            itens.FieldByName(QStringLiteral("qtde")).SetAsFloat(n.QtdAPedir);
            itens.FieldByName(QStringLiteral("quant_atend")).SetAsFloat(0);
            itens.FieldByName(QStringLiteral("valorunit")).SetAsCurrency(n.PrecoProd);
            itens.FieldByName(QStringLiteral("desconto")).SetAsFloat(0);
            itens.FieldByName(QStringLiteral("npercipi")).SetAsFloat(n.IPIprod);
            if (n.DataUltCompra.isValid())
                itens.FieldByName(QStringLiteral("dultimacompra")).SetAsDateTime(TDateTime(n.DataUltCompra.toDouble()));
            else
                itens.FieldByName(QStringLiteral("dultimacompra")).Clear();
            itens.FieldByName(QStringLiteral("areferencia2")).SetAsString(n.RefProdForn);
            itens.Post();
        } catch (...) {
            itens.Cancel();
            throw;
        }
        pedido.GetDataSet().FieldByName(QStringLiteral("nvalor_ent")).SetAsCurrency(::Currency());
    }
}

}  // namespace uTelasPlanejamentoProducao_impl

void RegistrarTelasPlanejamentoProducao(TMainFormController& Hub) {
    TfrmConNecesCompraProducao::Servicos().AbrirPedidoCompra = uTelasPlanejamentoProducao_impl::AbrirPedidoCompra;
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgManMapaProducao"),
                          [](TAction&) { TForm::Create<TfrmDlgManMapaProducao>()->Show(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmConNecesCompraProducao"),
                          [](TAction&) { TForm::Create<TfrmConNecesCompraProducao>()->Show(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmCadProdutosComposicao"),
                          [](TAction&) { TForm::Create<TfrmCadProdutosComposicao>()->Show(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmConCustosProducao"),
                          [](TAction&) { TForm::Create<TfrmConCustosProducao>()->Show(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmConTemposProducao"),
                          [](TAction&) { TForm::Create<TfrmConTemposProducao>()->Show(); });
}

#include "dmPedidos_Items.h"

#include <dmBaseProdutos.h>
#include <dmConnection.h>
#include <dmEmpresas.h>
#include <dmItemsPedidoHist.h>
#include <uAppCore.h>
#include <uAppCoreCampos.h>
#include <uUtilidades.h>

namespace dmPedidos_Items_impl {

// The order is not part of a line's digest.
const QStringList ColunasAssinatura{
    QStringLiteral("produto_id"),    QStringLiteral("item_id"),   QStringLiteral("status"),
    QStringLiteral("descr_servico"), QStringLiteral("qtde"),      QStringLiteral("desconto"),
    QStringLiteral("vr_desconto"),   QStringLiteral("valorunit"), QStringLiteral("datainclusao")};

}  // namespace dmPedidos_Items_impl

TPedidos_Items::TPedidos_Items(QObject* Owner, TDBContext Ctx) : TDataSetBizObj(Owner, Ctx) {
    qryDados.Campos = QStringLiteral("ip.*, p.acodbarras");
    // Each line with the product of its own company (the line's, else its
    // order's): joined on the code alone, a code both companies keep showed
    // the line twice, and a line whose product is gone still shows. The
    // lines are found by the order, each product by its key.
    qryDados.Tabelas = QStringLiteral(
        "itemspedido ip left join pedidos pd on (pd.id = ip.pedido_id) left join produtos p on (p.acodempresa = "
        "coalesce(ip.acodempresa, pd.acodempresa) and p.acodproduto = ip.produto_id)");
    qryDados.MontarSQL();
    qryDados.AfterOpen = [this](TDataSet& D) { qryDadosAfterOpen(D); };
    qryDados.AfterScroll = [this](TDataSet& D) { qryDadosAfterScroll(D); };
    // An empty open and a close raise no scroll, yet the product must follow.
    qryDados.AfterClose = [this](TDataSet& D) { qryDadosAfterScroll(D); };
    qryDados.OnUpdateRecord = [this](TDataSet& D, TUpdateKind K, TIBUpdateAction& A) { qryDadosUpdateRecord(D, K, A); };
}

TPedidos_Items::~TPedidos_Items() {
    qryDados.AfterOpen = nullptr;
    qryDados.AfterScroll = nullptr;
    qryDados.AfterClose = nullptr;
    qryDados.OnUpdateRecord = nullptr;
    qryDados.Close();
}

bool TPedidos_Items::FindByKey(const QVariant&) {
    throw EOperacaoInvalida(QStringLiteral("TPedidos_Items: FindByKey is not provided"));
}

bool TPedidos_Items::CheckExist(const QVariant&) {
    throw EOperacaoInvalida(QStringLiteral("TPedidos_Items: CheckExist is not provided"));
}

// Qualified: the joined product has a company column too.
bool TPedidos_Items::FindAll(const QString&, int) {
    return AbrirComCondicoes({QStringLiteral("ip.ACODEMPRESA = :ACODEMPRESA")},
                             {{QStringLiteral("ACODEMPRESA"), CodigoEmpresaAtual()}});
}

void TPedidos_Items::Atender(IConnectionSession& Sessao, int PedidoId, TDataSet& Itens) {
    // Found among the order's own lines: as an index, the product would have
    // the engine gather every order line of it ever taken first.
    IConsultaPtr atender = Sessao.NovaConsulta();
    atender->GetSQL().SetText(QStringLiteral("update itemspedido set quant_atend = quant_atend + :quant_atend where "
                                             "pedido_id = :pedido_id and produto_id || '' = :acodproduto"));
    for (Itens.First(); !Itens.Eof(); Itens.Next()) {
        atender->ParamByName(QStringLiteral("quant_atend")).SetAsFloat(Itens.FieldByName(QStringLiteral("nqtde")).AsFloat());
        atender->ParamByName(QStringLiteral("pedido_id")).SetAsInteger(PedidoId);
        atender->ParamByName(QStringLiteral("acodproduto"))
            .SetAsString(Itens.FieldByName(QStringLiteral("acodproduto")).AsString());
        atender->Execute();
    }
}

bool TPedidos_Items::FindByPedidoItem(int PedidoID, const QVariant& ItemID) {
    const TCondicoesChave c = CondicoesPedidoItem(QStringLiteral("ip."), PedidoID, ItemID);
    return AbrirComCondicoes(c.Condicoes, c.Parametros);
}

bool TPedidos_Items::ExisteItem(int PedidoID, int ItemID) {
    const bool Existe = ContarPedidoItem(qryFind, QStringLiteral("ITEMSPEDIDO"), PedidoID, ItemID);
    qryFind.Close();
    return Existe;
}

TBaseProdutos& TPedidos_Items::GetProduto() {
    if (!FProduto) {
        FProduto = std::make_unique<TBaseProdutos>(nullptr, Ctx, false, 0);
        qryDadosAfterScroll(qryDados);  // the lines may be closed or empty yet
    }
    return *FProduto;
}

QString TPedidos_Items::GetProdutoID() { return FieldByName(QStringLiteral("Produto_ID")).AsString(); }
QString TPedidos_Items::GetStatus() { return FieldByName(QStringLiteral("Status")).AsString(); }
QString TPedidos_Items::GetNumPedCpr() { return FieldByName(QStringLiteral("num_ped_cpr")).AsString(); }
int TPedidos_Items::GetItemID() { return FieldByName(QStringLiteral("Item_ID")).AsInteger(); }
int TPedidos_Items::GetNumItPedCpr() { return FieldByName(QStringLiteral("num_it_ped_cpr")).AsInteger(); }
double TPedidos_Items::GetQtde() { return FieldByName(QStringLiteral("Qtde")).AsFloat(); }
double TPedidos_Items::GetQuantAtend() { return FieldByName(QStringLiteral("quant_atend")).AsFloat(); }
void TPedidos_Items::SetQuantAtend(double Value) { FieldByName(QStringLiteral("quant_atend")).SetAsFloat(Value); }
Currency TPedidos_Items::GetValorUnit() { return Dinheiro("ValorUnit"); }
double TPedidos_Items::GetDesconto() { return FieldByName(QStringLiteral("Desconto")).AsFloat(); }
double TPedidos_Items::GetPercIPI() { return FieldByName(QStringLiteral("npercipi")).AsFloat(); }
QVariant TPedidos_Items::GetMecanicoID() { return FieldByName(QStringLiteral("mecanico_id")).Value(); }

QString TPedidos_Items::CalcularHash(TDataSet& DataSet) {
    return AssinaturaRegistro(DataSet, dmPedidos_Items_impl::ColunasAssinatura);
}

QString TPedidos_Items::CalcularMD5() { return CalcularHash(qryDados); }

// The update statements decide what is required; the id comes from the table.
void TPedidos_Items::qryDadosAfterOpen(TDataSet& DataSet) {
    for (int i = 0; i < DataSet.FieldCount(); ++i) DataSet.Fields()[i].SetRequired(false);
    qryDadosAfterScroll(DataSet);
}

void TPedidos_Items::qryDadosAfterScroll(TDataSet& DataSet) {
    if (!FProduto) return;
    if (!DataSet.Active())
        FProduto->Close();
    else if (DataSet.IsEmpty())
        FProduto->FindByKey(QVariant());
    else
        FProduto->FindByKey(DataSet.FieldByName(QStringLiteral("Produto_ID")).Value());
}

// The key is never rewritten by an update, but a new line needs it: left out
// of the insert too, the line would belong to no order.
void TPedidos_Items::qryDadosUpdateRecord(TDataSet& DataSet, TUpdateKind UpdateKind, TIBUpdateAction& UpdateAction) {
    DataSet.FieldByName(QStringLiteral("md5")).SetNewValue(CalcularHash(DataSet));
    TTableDataUpdater::UpdateRecord(
        QStringLiteral("ITEMSPEDIDO"), DataSet, UpdateKind, UpdateAction,
        QStringList{QStringLiteral("PEDIDO_ID"), QStringLiteral("ITEM_ID")},
        UpdateKind == ukInsert ? QStringLiteral("ACODBARRAS") : QStringLiteral("PEDIDO_ID,ITEM_ID,ACODBARRAS"));
}

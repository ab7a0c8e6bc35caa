#include "dmItemsPedidoHist.h"

#include "dmEmpresas.h"

#include <uAppCore.h>

TItemsPedidoHist::TItemsPedidoHist(QObject* Owner, TDBContext Ctx) : TDataSetBizObj(Owner, Ctx) {
    qryDados.Campos = QStringLiteral("*");
    qryDados.Tabelas = QStringLiteral("items_pedido_hist");
    qryDados.SQL().SetText(QStringLiteral("select * from items_pedido_hist"));
}

TItemsPedidoHist::~TItemsPedidoHist() = default;

bool TItemsPedidoHist::FindByKey(const QVariant&) {
    throw EOperacaoInvalida(QStringLiteral("TItemsPedidoHist: FindByKey is not provided"));
}

bool TItemsPedidoHist::CheckExist(const QVariant&) {
    throw EOperacaoInvalida(QStringLiteral("TItemsPedidoHist: CheckExist is not provided"));
}

bool TItemsPedidoHist::FindAll(const QString& Filtro, int Opcao) {
    Q_UNUSED(Filtro);
    Q_UNUSED(Opcao);
    return AbrirComCondicoes({QStringLiteral("ACODEMPRESA = :ACODEMPRESA")},
                             {{QStringLiteral("ACODEMPRESA"), CodigoEmpresaAtual()}});
}

bool TItemsPedidoHist::FindByPedidoItem(int PedidoID, const QVariant& ItemID) {
    const TCondicoesChave c = CondicoesPedidoItem(QString(), PedidoID, ItemID);
    return AbrirComCondicoes(c.Condicoes, c.Parametros);
}

bool TItemsPedidoHist::ExisteItem(int PedidoID, int ItemID) {
    const bool Existe = ContarPedidoItem(qryFind, QStringLiteral("ITEMS_PEDIDO_HIST"), PedidoID, ItemID);
    Close();
    return Existe;
}

TCondicoesChave CondicoesPedidoItem(const QString& Prefixo, int PedidoID, const QVariant& ItemID) {
    TCondicoesChave c{{Prefixo + QStringLiteral("PEDIDO_ID = :PEDIDO_ID")}, {{QStringLiteral("PEDIDO_ID"), PedidoID}}};
    if (!ItemID.isNull()) {
        c.Condicoes << Prefixo + QStringLiteral("ITEM_ID = :ITEM_ID");
        c.Parametros.insert(QStringLiteral("ITEM_ID"), ItemID);
    }
    return c;
}

bool ContarPedidoItem(TIBQuery& Consulta, const QString& Tabela, int PedidoID, int ItemID) {
    Consulta.Close();
    Consulta.SQL().SetText(
        QStringLiteral("SELECT COUNT(*) FROM %1 WHERE PEDIDO_ID = :PEDIDO_ID AND ITEM_ID = :ITEM_ID").arg(Tabela));
    Consulta.ParamByName(QStringLiteral("PEDIDO_ID")).SetAsInteger(PedidoID);
    Consulta.ParamByName(QStringLiteral("ITEM_ID")).SetAsInteger(ItemID);
    Consulta.Open();
    return Consulta.Fields()[0].AsInteger() > 0;
}

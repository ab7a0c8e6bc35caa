#include "uWmsServicos.h"

#include "dmPedidos.h"

#include <dmConsulta.h>
#include <dmEmpresas.h>
#include <uAppCoreLogger.h>
#include <uWmsClientImpl.h>

#include <DB.h>
#include <SysUtils.h>

namespace uWmsServicos_impl {

using uAppCore::EValidationError;
using uAppCore::ERecNotFoundError;

const QString ConsultandoWms = QStringLiteral("Consultando dados do Pedido/OS no banco de dados local...");
const QString EnviandoWms = QStringLiteral("Enviando o Pedido/OS para wms... ");

// Queue operations as the WMS names them.
QString OperacaoWms(const QString& OpType) {
    if (OpType == u"I") return QStringLiteral("add");
    if (OpType == u"D") return QStringLiteral("delete");
    return QStringLiteral("update");
}

QString TextoWms(IConsulta& Q, const char* Campo) { return Q.FieldByName(QLatin1String(Campo)).AsString().trimmed(); }
int InteiroWms(IConsulta& Q, const char* Campo) { return Q.FieldByName(QLatin1String(Campo)).AsInteger(); }
double QuantidadeWms(IConsulta& Q) { return Q.FieldByName(QStringLiteral("qtde")).AsFloat(); }

// The header of an update request from a row with the order's customer,
// seller and delivery columns.
TWmsUpdateOrderRequest CabecalhoAtualizacao(IConsulta& Q) {
    TWmsUpdateOrderRequest r;
    r.customerExternalId = TextoWms(Q, "cliente_id");
    r.customerName = TextoWms(Q, "nomecliente");
    r.sellerName = TextoWms(Q, "anome");
    r.deliveryType = TWmsConferenciaMercadoriasServicos::TipoEntregaWms(TextoWms(Q, "tipo_entrega"));
    return r;
}

TWmsUpdateOrderItem AlteracaoWms(IConsulta& Q, const QString& OpType, const QString& Unidade) {
    return {OperacaoWms(OpType), InteiroWms(Q, "item_id"), TextoWms(Q, "acodproduto"), QuantidadeWms(Q), Unidade.trimmed()};
}

const QString CabecalhoPedidoWms = QStringLiteral(
    "select p.id, p.numero, p.dataemissao, p.status, p.cliente_id, p.nomecliente, v.anome, p.tipo, p.tipo_entrega\n"
    "from pedidos p\n"
    "  join tbl_itens_separacao isp on (p.id = isp.pedido_id)\n"
    "  left join vendedores v on (p.vendedor_id = v.acodvendedor)\n");

}  // namespace uWmsServicos_impl

using namespace uWmsServicos_impl;

TWmsConferenciaMercadoriasServicos::TWmsConferenciaMercadoriasServicos(IConnectionSessionPtr Sessao,
                                                                       const IConfigurationPtr& Configuracao)
    : FSessao(std::move(Sessao)) {
    auto config = std::make_shared<TConfiguration>();
    if (Configuracao) config->Merge(*Configuracao);
    FCliente = std::make_shared<TWmsClient>(config);
}

QString TWmsConferenciaMercadoriasServicos::NumeroPedidoWms(const QString& Tipo, int Numero) {
    static const struct {
        char16_t Tipo;
        const char* Codigo;
    } codigos[] = {{u'V', "DAV"}, {u'P', "PV"}, {u'S', "DAVOS"}, {u'T', "DAT"}, {u'R', "OS"}};
    const QString tipo = Tipo.trimmed();
    for (const auto& c : codigos)
        if (tipo == QChar(c.Tipo)) return QLatin1String(c.Codigo) + QString::number(Numero).rightJustified(10, u'0');
    throw EValidationError(
        QStringLiteral("O tipo do Pedido/OS (%1) não é aceito pelo servidor WMS. Somente DAV, pré-venda, OS e DAT "
                       "podem ser enviados para conferência")
            .arg(tipo));
}

QString TWmsConferenciaMercadoriasServicos::TipoEntregaWms(const QString& TipoEntrega) {
    const QString t = TipoEntrega.trimmed();
    if (t == u"B") return QStringLiteral("IN_STORE_PICKUP");
    if (t == u"R") return QStringLiteral("SCHEDULED_PICKUP");
    if (t == u"T") return QStringLiteral("SHIPPING_CARRIER");
    return QStringLiteral("DELIVERY");
}

void TWmsConferenciaMercadoriasServicos::Notificar(const QString& Mensagem) {
    if (FOnStatus) FOnStatus(Mensagem);
}

IConnectionSession& TWmsConferenciaMercadoriasServicos::Sessao() {
    if (!FSessao)
        throw EInvalidOperation(
            QStringLiteral("TWmsConferenciaMercadoriasServicos: as operações de pedidos precisam de uma sessão"));
    return *FSessao;
}

IConsultaPtr TWmsConferenciaMercadoriasServicos::Consulta(const QString& Sql) {
    IConsultaPtr q = Sessao().NovaConsulta();
    q->GetSQL().SetText(Sql);
    return q;
}

// ---- Products ---------------------------------------------------------------------------

void TWmsConferenciaMercadoriasServicos::SincronizarProduto(const QString& CodProduto, const QString& Descricao,
                                                            const QString& Referencia, const QString& CodBarras,
                                                            QString& ProductId) {
    ProductId.clear();
    try {
        ProductId = FCliente->GetProductBySku(CodProduto).id;
    } catch (const ERecNotFoundError&) {
    } catch (const Exception& e) {
        // A failed look-up still leaves the creation to try.
        GetLogger()->DebugFmt(QStringLiteral("Ocorreu um erro consultando produto no servidor WMS: %s"), {e.Message()});
    }
    if (!ProductId.trimmed().isEmpty()) return;
    try {
        ProductId = FCliente->CreateProduct({CodProduto, Descricao, Referencia, CodBarras}).id;
    } catch (const Exception& e) {
        GetLogger()->DebugFmt(QStringLiteral("Ocorreu um erro tentando criar produto no servidor WMS: %s"),
                              {e.Message()});
        throw EValidationError(e.Message());
    }
}

void TWmsConferenciaMercadoriasServicos::AtualizarProduto(const QString& ProductId, const QString& CodProduto,
                                                          const QString& Descricao, const QString& Referencia,
                                                          const QString& CodBarras) {
    try {
        FCliente->UpdateProduct(ProductId, {QVariant(CodProduto), QVariant(Descricao), QVariant(Referencia),
                                            QVariant(CodBarras)});
    } catch (const Exception& e) {
        GetLogger()->DebugFmt(QStringLiteral("Ocorreu um erro tentando atualizar o produto no servidor WMS: %s"),
                              {e.Message()});
        throw EValidationError(e.Message());
    }
}

void TWmsConferenciaMercadoriasServicos::GravarProductId(const QString& CodProduto, const QString& ProductId,
                                                         const TDBContext* Contexto) {
    const QString sql =
        QStringLiteral("update produtos p set p.product_id = :product_id where acodproduto = :acodproduto and "
                       "acodempresa = :acodempresa");
    const auto executar = [&](IConsulta& q) {
        q.GetSQL().SetText(sql);
        q.ParamByName(QStringLiteral("product_id")).SetAsString(ProductId);
        q.ParamByName(QStringLiteral("acodproduto")).SetAsString(CodProduto);
        q.ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
        q.Execute();
    };
    if (Contexto) {
        executar(*NovaConsultaNoContexto(*Contexto));
    } else if (FSessao) {
        executar(*FSessao->NovaConsulta());
    } else {
        // The shared transaction only reads: a write of its own, committed.
        const IConnectionSessionPtr sessao = Connection->NovaSessao();
        executar(*sessao->NovaConsulta());
        sessao->Commit();
    }
}

void TWmsConferenciaMercadoriasServicos::SincronizarProdutoItem(const QString& Codigo, const QString& Descricao,
                                                                const QString& Referencia, const QString& CodBarras) {
    QString id;
    SincronizarProduto(Codigo.trimmed(), Descricao.trimmed(), Referencia.trimmed(), CodBarras.trimmed(), id);
    if (!id.trimmed().isEmpty()) {
        const TDBContext ctx = Sessao().Contexto();
        GravarProductId(Codigo.trimmed(), id, &ctx);
    }
}

// ---- Queue ------------------------------------------------------------------------------

void TWmsConferenciaMercadoriasServicos::MarcarProcessadoSeparacao(int PedidoId, const QVariant& ItemId,
                                                                   const QString& OpType) {
    IConsultaPtr q = Consulta(
        QStringLiteral("update tbl_itens_separacao set processado = 'T'\n"
                       "where pedido_id = :pedido_id and %1 and tipo = 'S' and status = 'E' and op_type = :op_type")
            .arg(ItemId.isNull() ? QStringLiteral("item_id is null") : QStringLiteral("item_id = :item_id")));
    q->ParamByName(QStringLiteral("pedido_id")).SetAsInteger(PedidoId);
    if (!ItemId.isNull()) q->ParamByName(QStringLiteral("item_id")).SetAsInteger(ItemId.toInt());
    q->ParamByName(QStringLiteral("op_type")).SetAsString(OpType.trimmed());
    q->Execute();
}

void TWmsConferenciaMercadoriasServicos::MarcarProcessadoEntrada(int PedidoId, int ItemId, const QString& OpType) {
    MarcarProcessado(PedidoId, ItemId, QStringLiteral("E"), OpType);
}

void TWmsConferenciaMercadoriasServicos::MarcarProcessado(int PedidoId, int ItemId, const QString& Tipo,
                                                          const QString& OpType) {
    IConsultaPtr q = Consulta(
        QStringLiteral("update tbl_itens_separacao set processado = 'T'\n"
                       "where pedido_id = :pedido_id and item_id = :item_id and tipo = :tipo and status = 'E'\n"
                       "  and op_type = :op_type"));
    q->ParamByName(QStringLiteral("pedido_id")).SetAsInteger(PedidoId);
    q->ParamByName(QStringLiteral("item_id")).SetAsInteger(ItemId);
    q->ParamByName(QStringLiteral("tipo")).SetAsString(Tipo.trimmed());
    q->ParamByName(QStringLiteral("op_type")).SetAsString(OpType.trimmed());
    q->Execute();
}

IConsultaPtr TWmsConferenciaMercadoriasServicos::AbrirItensPendentes(int PedidoId, const QString& OpType) {
    IConsultaPtr q = Consulta(
        QStringLiteral("select i.op_type, i.item_id, p.acodproduto, i.qtde, i.tipo, ip.aunidade, p.areferencia,\n"
                       "  p.acodbarras, p.adescricao\n"
                       "from tbl_itens_separacao i\n"
                       "  join itemspedido ip on (ip.pedido_id = i.pedido_id and ip.item_id = i.item_id)\n"
                       "  join pedidos pd on (pd.id = i.pedido_id)\n"
                       "  join produtos p on (ip.produto_id = p.acodproduto and p.acodempresa = pd.acodempresa)\n"
                       "where i.processado = 'F' and i.status = 'E' and i.pedido_id = :pedido_id\n"
                       "  and i.op_type <> 'N' and i.op_type = :op_type\n"
                       "order by i.id"));
    q->ParamByName(QStringLiteral("pedido_id")).SetAsInteger(PedidoId);
    q->ParamByName(QStringLiteral("op_type")).SetAsString(OpType);
    q->Open();
    return q;
}

void TWmsConferenciaMercadoriasServicos::RegistrarHistorico(int PedidoId, const QString& TextoWms, const QString& Status) {
    TBasePedidos::RegistrarHistorico(true, QString(), PedidoId, TextoWms, Status, -1, Sessao().Contexto());
}

QString TWmsConferenciaMercadoriasServicos::ObterNumeroPedido(int PedidoId) {
    Notificar(ConsultandoWms);
    IConsultaPtr q = Consulta(QStringLiteral("select numero, tipo from pedidos where id = :id"));
    q->ParamByName(QStringLiteral("id")).SetAsInteger(PedidoId);
    q->Open();
    if (q->IsEmpty())
        throw ERecNotFoundError(QStringLiteral("Não foi possível localizar o número do pedido pelo id: %1").arg(PedidoId));
    return NumeroPedidoWms(TextoWms(*q, "tipo"), InteiroWms(*q, "numero"));
}

// ---- Picking ----------------------------------------------------------------------------

bool TWmsConferenciaMercadoriasServicos::EnviarPedido(int PedidoId) {
    Notificar(ConsultandoWms);
    IConsultaPtr cab = Consulta(CabecalhoPedidoWms +
                                QStringLiteral("where p.id = :id and isp.op_type = 'N' and isp.processado = 'F'"));
    cab->ParamByName(QStringLiteral("id")).SetAsInteger(PedidoId);
    cab->Open();
    if (cab->IsEmpty()) return false;
    const QString status = TextoWms(*cab, "status");
    const QString numeroWms = NumeroPedidoWms(TextoWms(*cab, "tipo"), InteiroWms(*cab, "numero"));
    Notificar(EnviandoWms);
    TWmsCreateOrderRequest pedido;
    pedido.orderNumber = numeroWms;
    pedido.orderDate = cab->FieldByName(QStringLiteral("dataemissao")).AsDateTime();
    pedido.customerExternalId = TextoWms(*cab, "cliente_id");
    pedido.customerName = TextoWms(*cab, "nomecliente");
    pedido.sellerName = TextoWms(*cab, "anome");
    pedido.deliveryType = TipoEntregaWms(TextoWms(*cab, "tipo_entrega"));

    Notificar(QStringLiteral("Carregando os itens para conferência..."));
    IConsultaPtr itens = Consulta(QStringLiteral(
        "select i.item_id, i.produto_id, i.qtde, i.aunidade, p.adescricao, p.areferencia, p.acodbarras\n"
        "from itemspedido i\n"
        "  join tbl_itens_separacao isp on (isp.pedido_id = i.pedido_id and isp.item_id = i.item_id)\n"
        "  join pedidos pd on (pd.id = i.pedido_id)\n"
        "  join produtos p on (i.produto_id = p.acodproduto and p.acodempresa = pd.acodempresa)\n"
        "where isp.processado = 'F' and i.status = 'E' and i.pedido_id = :id and isp.op_type = 'I'\n"
        "order by isp.id"));
    itens->ParamByName(QStringLiteral("id")).SetAsInteger(PedidoId);
    itens->Open();
    for (itens->First(); !itens->Eof(); itens->Next()) {
        // The product must exist there before an order names it.
        SincronizarProdutoItem(TextoWms(*itens, "produto_id"), TextoWms(*itens, "adescricao"), TextoWms(*itens, "areferencia"),
                               TextoWms(*itens, "acodbarras"));
        pedido.items << TWmsCreateOrderItem{InteiroWms(*itens, "item_id"), TextoWms(*itens, "produto_id"),
                                            QuantidadeWms(*itens), TextoWms(*itens, "aunidade")};
        MarcarProcessadoSeparacao(PedidoId, InteiroWms(*itens, "item_id"), QStringLiteral("I"));
    }
    QString orderId;
    if (!pedido.items.isEmpty()) {
        orderId = FCliente->CreateOrder(pedido);
        MarcarProcessadoSeparacao(PedidoId, QVariant(), QStringLiteral("N"));
        Sessao().CommitRetaining();
    }

    Notificar(QStringLiteral("Carregando os itens para atualizar a conferência com os demais itens..."));
    IConsultaPtr alterados = Consulta(QStringLiteral(
        "select isp.op_type, i.item_id, i.produto_id acodproduto, i.qtde, i.aunidade\n"
        "from itemspedido i\n"
        "  join tbl_itens_separacao isp on (isp.pedido_id = i.pedido_id and isp.item_id = i.item_id)\n"
        "where isp.processado = 'F' and i.status = 'E' and i.pedido_id = :id and isp.op_type in ('U', 'D')\n"
        "order by isp.id"));
    alterados->ParamByName(QStringLiteral("id")).SetAsInteger(PedidoId);
    alterados->Open();
    if (!alterados->IsEmpty()) {
        TWmsUpdateOrderRequest atualizacao = CabecalhoAtualizacao(*cab);
        for (alterados->First(); !alterados->Eof(); alterados->Next()) {
            const QString op = TextoWms(*alterados, "op_type");
            atualizacao.itemsChanges << AlteracaoWms(*alterados, op, TextoWms(*alterados, "aunidade"));
            MarcarProcessadoSeparacao(PedidoId, InteiroWms(*alterados, "item_id"), op);
        }
        FCliente->UpdateOrderByNumber(numeroWms, atualizacao);
        Sessao().CommitRetaining();
    }

    // Nothing created now: an id the order already had stays.
    IConsultaPtr marcar = Consulta(QStringLiteral(
        "update pedidos set dh_ult_conferencia = current_timestamp,\n"
        "  order_id_wms = coalesce(:order_id_wms, order_id_wms) where id = :id"));
    marcar->ParamByName(QStringLiteral("order_id_wms")).SetValue(orderId.isEmpty() ? QVariant() : QVariant(orderId));
    marcar->ParamByName(QStringLiteral("id")).SetAsInteger(PedidoId);
    marcar->Execute();
    Sessao().CommitRetaining();

    Notificar(QStringLiteral("Conferência adicionada com sucesso no servidor wms"));
    RegistrarHistorico(
        PedidoId,
        QStringLiteral("ITENS ENVIADOS PARA CONFERÊNCIA NO SERVIDOR WMS (PEDIDO No.: %1 (Id: %2))").arg(numeroWms, orderId),
        status);
    return true;
}

bool TWmsConferenciaMercadoriasServicos::AtualizarPedido(int PedidoId) {
    IConsultaPtr cab = Consulta(CabecalhoPedidoWms + QStringLiteral(
                                                      "where p.id = :id and isp.op_type in ('I', 'U', 'D') and "
                                                      "isp.status = 'E' and isp.processado = 'F'\n"
                                                      "order by isp.id"));
    cab->ParamByName(QStringLiteral("id")).SetAsInteger(PedidoId);
    cab->Open();
    if (cab->IsEmpty()) return false;
    const QString status = TextoWms(*cab, "status");
    const QString numeroWms = NumeroPedidoWms(TextoWms(*cab, "tipo"), InteiroWms(*cab, "numero"));
    bool enviou = false;
    const auto enviar = [&](const TWmsUpdateOrderRequest& Lote) {
        if (Lote.itemsChanges.isEmpty()) return;
        FCliente->UpdateOrderByNumber(numeroWms, Lote);
        Sessao().CommitRetaining();
        enviou = true;
    };

    for (const QString& op : {QStringLiteral("I"), QStringLiteral("U")}) {
        TWmsUpdateOrderRequest lote = CabecalhoAtualizacao(*cab);
        IConsultaPtr itens = AbrirItensPendentes(PedidoId, op);
        for (itens->First(); !itens->Eof(); itens->Next()) {
            SincronizarProdutoItem(TextoWms(*itens, "acodproduto"), TextoWms(*itens, "adescricao"),
                                   TextoWms(*itens, "areferencia"), TextoWms(*itens, "acodbarras"));
            lote.itemsChanges << AlteracaoWms(*itens, op, TextoWms(*itens, "aunidade"));
            MarcarProcessado(PedidoId, InteiroWms(*itens, "item_id"), TextoWms(*itens, "tipo"), TextoWms(*itens, "op_type"));
        }
        enviar(lote);
    }

    // The order line of a removed item may be gone: the queue row carries it.
    TWmsUpdateOrderRequest remocoes = CabecalhoAtualizacao(*cab);
    IConsultaPtr removidos = Consulta(QStringLiteral(
        "select i.item_id, i.acodproduto, i.qtde, i.tipo, p.aunidade, p.adescricao, p.areferencia, p.acodbarras\n"
        "from tbl_itens_separacao i\n"
        "  join pedidos pd on (pd.id = i.pedido_id)\n"
        "  join produtos p on (i.acodproduto = p.acodproduto and p.acodempresa = pd.acodempresa)\n"
        "where i.processado = 'F' and i.status = 'E' and i.pedido_id = :id and i.op_type = 'D'\n"
        "order by i.id"));
    removidos->ParamByName(QStringLiteral("id")).SetAsInteger(PedidoId);
    removidos->Open();
    for (removidos->First(); !removidos->Eof(); removidos->Next()) {
        SincronizarProdutoItem(TextoWms(*removidos, "acodproduto"), TextoWms(*removidos, "adescricao"),
                               TextoWms(*removidos, "areferencia"), TextoWms(*removidos, "acodbarras"));
        remocoes.itemsChanges << AlteracaoWms(*removidos, QStringLiteral("D"), TextoWms(*removidos, "aunidade"));
        MarcarProcessado(PedidoId, InteiroWms(*removidos, "item_id"), TextoWms(*removidos, "tipo"), QStringLiteral("D"));
    }
    enviar(remocoes);

    IConsultaPtr marcar = Consulta(QStringLiteral("update pedidos set dh_ult_conferencia = current_timestamp where id = :id"));
    marcar->ParamByName(QStringLiteral("id")).SetAsInteger(PedidoId);
    marcar->Execute();
    Sessao().CommitRetaining();
    RegistrarHistorico(
        PedidoId, QStringLiteral("ITENS ATUALIZADOS/ENVIADOS PARA CONFERÊNCIA NO SERVIDOR WMS (PEDIDO No.: %1)").arg(numeroWms),
        status);
    return enviou;
}

// ---- Inbound ----------------------------------------------------------------------------

bool TWmsConferenciaMercadoriasServicos::EnviarConferenciaEntrada(int PedidoId) {
    Notificar(ConsultandoWms);
    IConsultaPtr itens = Consulta(QStringLiteral(
        "select p.numero, p.tipo, p.status, isp.item_id, isp.qtde, isp.acodproduto, ip.aunidade,\n"
        "  ip.motivo_cancelamento, isp.op_type\n"
        "from pedidos p\n"
        "  join itemspedido ip on (p.id = ip.pedido_id)\n"
        "  join tbl_itens_separacao isp on (isp.pedido_id = ip.pedido_id and isp.item_id = ip.item_id)\n"
        "  left join vendedores v on (p.vendedor_id = v.acodvendedor)\n"
        "where p.id = :id and isp.tipo = 'E' and isp.op_type = 'U' and isp.status = 'F' and isp.processado = 'F'\n"
        "order by isp.id"));
    itens->ParamByName(QStringLiteral("id")).SetAsInteger(PedidoId);
    itens->Open();
    if (itens->IsEmpty()) return false;
    const QString status = TextoWms(*itens, "status");
    const QString numeroWms = NumeroPedidoWms(TextoWms(*itens, "tipo"), InteiroWms(*itens, "numero"));
    for (itens->First(); !itens->Eof(); itens->Next()) {
        TWmsCreateOrderCheckingRequest conferencia;
        conferencia.orderNumber = numeroWms;
        conferencia.orderCheckingType = QStringLiteral("INBOUND");
        conferencia.items << TWmsOrderCheckingItem_{InteiroWms(*itens, "item_id"), TextoWms(*itens, "acodproduto"),
                                                    QuantidadeWms(*itens), TextoWms(*itens, "aunidade"),
                                                    TextoWms(*itens, "motivo_cancelamento")};
        const QString id = FCliente->CreateOrderChecking(conferencia).id.trimmed();
        if (id.isEmpty()) continue;
        IConsultaPtr u = Consulta(QStringLiteral("update itemspedido i set i.conferencia_id_ent_wms = :conferencia_id_ent_wms\n"
                                                 "where pedido_id = :pedido_id and item_id = :item_id"));
        u->ParamByName(QStringLiteral("conferencia_id_ent_wms")).SetAsString(id);
        u->ParamByName(QStringLiteral("pedido_id")).SetAsInteger(PedidoId);
        u->ParamByName(QStringLiteral("item_id")).SetAsInteger(InteiroWms(*itens, "item_id"));
        u->Execute();
        MarcarProcessadoEntrada(PedidoId, InteiroWms(*itens, "item_id"), TextoWms(*itens, "op_type"));
        Sessao().CommitRetaining();
    }
    for (const QString& sql : {QStringLiteral("update pedidos set dh_ult_conferencia = current_timestamp where id = :id"),
                               QStringLiteral("update tbl_itens_separacao set processado = 'T' where pedido_id = :id "
                                              "and status = 'F'")}) {
        IConsultaPtr u = Consulta(sql);
        u->ParamByName(QStringLiteral("id")).SetAsInteger(PedidoId);
        u->Execute();
    }
    Sessao().CommitRetaining();
    Notificar(QStringLiteral("Conferências de entrada adicionadas com sucesso no servidor wms"));
    RegistrarHistorico(
        PedidoId,
        QStringLiteral("ITENS ENVIADOS PARA CONFERÊNCIA DE ENTRADA NO SERVIDOR WMS (PEDIDO No.: %1)").arg(numeroWms),
        status);
    return true;
}

bool TWmsConferenciaMercadoriasServicos::VerificarConferenciaEntrada(const QString& ConferenciaId) {
    bool concluida = false;
    try {
        if (ConferenciaId.trimmed().isEmpty())
            throw EValidationError(
                QStringLiteral("Erro: O id de vinculação do item com o servidor wms não foi informado"));
        concluida = FCliente->GetOrderChecking(ConferenciaId).status == u"FINISHED";
        if (concluida) {
            IConsultaPtr item = Consulta(QStringLiteral(
                "select ip.pedido_id, ip.item_id from itemspedido ip\n"
                "where ip.conferencia_id_ent_wms = :conferencia_id_ent_wms"));
            item->ParamByName(QStringLiteral("conferencia_id_ent_wms")).SetAsString(ConferenciaId);
            item->Open();
            if (item->IsEmpty())
                throw ERecNotFoundError(QStringLiteral("Erro: O item informado não foi localizado no banco de dados local"));
            IConsultaPtr u = Consulta(QStringLiteral(
                "update itemspedido set status = 'C' where conferencia_id_ent_wms = :conferencia_id_ent_wms"));
            u->ParamByName(QStringLiteral("conferencia_id_ent_wms")).SetAsString(ConferenciaId);
            u->Execute();
            IConsultaPtr fila = Consulta(QStringLiteral(
                "update tbl_itens_separacao set status_wms = 'C' where pedido_id = :pedido_id and item_id = :item_id"));
            fila->ParamByName(QStringLiteral("pedido_id")).SetAsInteger(InteiroWms(*item, "pedido_id"));
            fila->ParamByName(QStringLiteral("item_id")).SetAsInteger(InteiroWms(*item, "item_id"));
            fila->Execute();
            Sessao().CommitRetaining();
        }
    } catch (const Exception& e) {
        if (FSessao) FSessao->RollbackRetaining();
        GetLogger()->Error(e.Message());
        throw Exception(e.Message());
    }
    return concluida;
}

bool TWmsConferenciaMercadoriasServicos::ProcessarPedido(int PedidoId) {
    Notificar(ConsultandoWms);
    IConsultaPtr pares = Consulta(QStringLiteral(
        "select op_type, status, min(id) primeiro from tbl_itens_separacao\n"
        "where pedido_id = :id and processado = 'F'\n"
        "group by op_type, status\n"
        "order by 3"));
    pares->ParamByName(QStringLiteral("id")).SetAsInteger(PedidoId);
    pares->Open();
    QList<QPair<QString, QString>> lista;
    for (pares->First(); !pares->Eof(); pares->Next()) lista << qMakePair(TextoWms(*pares, "op_type"), TextoWms(*pares, "status"));
    bool algum = false;
    for (const auto& [op, status] : lista) {
        if (op == u"N")
            algum = EnviarPedido(PedidoId) || algum;
        else if ((op == u"I" || op == u"U" || op == u"D") && status == u"E")
            algum = AtualizarPedido(PedidoId) || algum;
        else if ((op == u"I" || op == u"U" || op == u"D") && status == u"F")
            algum = EnviarConferenciaEntrada(PedidoId) || algum;
    }
    return algum;
}

// ---- Lock, unlock, cancel ---------------------------------------------------------------

void TWmsConferenciaMercadoriasServicos::TolerarDesconhecido(const std::function<void()>& Acao) {
    try {
        Acao();
    } catch (const Exception& e) {
        GetLogger()->Error(e.Message());
        const bool desconhecido = dynamic_cast<const ERecNotFoundError*>(&e) != nullptr;
        const bool naoPermitido = dynamic_cast<const EInvalidOperation*>(&e) != nullptr;
        if (!desconhecido && !naoPermitido) throw;
    }
}

bool TWmsConferenciaMercadoriasServicos::BloquearPedido(int PedidoId) {
    TolerarDesconhecido([&] { FCliente->LockOrderByNumber(ObterNumeroPedido(PedidoId)); });
    return true;
}

bool TWmsConferenciaMercadoriasServicos::DesbloquearPedido(int PedidoId) {
    TolerarDesconhecido([&] {
        Notificar(EnviandoWms);
        FCliente->UnlockOrderByNumber(ObterNumeroPedido(PedidoId));
    });
    return true;
}

bool TWmsConferenciaMercadoriasServicos::CancelarPedido(int PedidoId) {
    TolerarDesconhecido([&] {
        DesbloquearPedido(PedidoId);
        FCliente->CancelOrderByNumber(ObterNumeroPedido(PedidoId));
    });
    return true;
}

void RegistrarWmsConferenciaMercadorias() {
    CriarWmsConferenciaMercadoriasServicos = [](const IConnectionSessionPtr& Sessao,
                                                const IConfigurationPtr& Configuracao) {
        return std::make_shared<TWmsConferenciaMercadoriasServicos>(Sessao, Configuracao);
    };
}

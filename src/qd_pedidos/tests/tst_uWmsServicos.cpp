// The order half of the WMS conference service: the queue rows of an order
// sent to a scripted WMS, what the server was asked, and what was written back.
#include "BancoPedidos.h"

#include <uWmsServicos.h>

#include <QdServidorHttp.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QSet>

#include <gtest/gtest.h>

namespace tst_uWmsServicos_impl {

using QdTeste::TRespostaHttp;

class TWmsServicosTest : public TBancoPedidos {
protected:
    TWmsServicosTest() {
        Executar(QStringLiteral("update or insert into vendedores (acodvendedor, anome) values (5, 'MARTA') "
                                "matching (acodvendedor)"));
        NovoProduto(QStringLiteral("0001"), {{QStringLiteral("product_id"), QStringLiteral("wms-1")},
                                             {QStringLiteral("adescricao"), QStringLiteral("FREIO")}});
        NovoProduto(QStringLiteral("0002"), {{QStringLiteral("adescricao"), QStringLiteral("PASTILHA")},
                                             {QStringLiteral("areferencia"), QStringLiteral("R-2")}});
        Servidor.RespostaPadrao(TRespostaHttp::Json(200, R"({"data":{}})"));
    }
    std::unique_ptr<TWmsConferenciaMercadoriasServicos> Servico() {
        auto c = std::make_shared<TConfiguration>();
        c->SetString(QStringLiteral("server.end_point"), Servidor.Endereco());
        c->SetString(QStringLiteral("server.api_key"), QStringLiteral("chave"));
        auto s = std::make_unique<TWmsConferenciaMercadoriasServicos>(Sessao, c);
        s->SetOnStatus([this](const QString& M) { Status << M; });
        return s;
    }
    void Pedido(int Id, int Numero, const char* Tipo, const QVariantMap& Outros = {}) {
        QVariantMap colunas{{QStringLiteral("vendedor_id"), 5}, {QStringLiteral("cliente_id"), 77}};
        colunas.insert(Outros);
        NovoPedido(Id, Numero, Tipo, "S", colunas);
    }
    void Linha(int PedidoId, int Item, const char* Produto, double Qtde, const char* Status = "E") {
        NovaLinha(QStringLiteral("itemspedido"),
                  {{QStringLiteral("id"), PedidoId * 100 + Item},
                   {QStringLiteral("pedido_id"), PedidoId},
                   {QStringLiteral("item_id"), Item},
                   {QStringLiteral("produto_id"), QLatin1String(Produto)},
                   {QStringLiteral("qtde"), Qtde},
                   {QStringLiteral("aunidade"), QStringLiteral("UN ")},
                   {QStringLiteral("status"), QLatin1String(Status)}},
                  {});
    }
    void Fila(int PedidoId, const QVariant& Item, const char* Op, const char* Produto = "", double Qtde = 0,
              const char* Tipo = "S", const char* Status = "E") {
        Executar(QStringLiteral("insert into tbl_itens_separacao (pedido_id, item_id, op_type, tipo, status, "
                                "acodproduto, qtde) values (:p, :i, :o, :t, :s, :c, :q)"),
                 {{QStringLiteral("p"), PedidoId},
                  {QStringLiteral("i"), Item},
                  {QStringLiteral("o"), QLatin1String(Op)},
                  {QStringLiteral("t"), QLatin1String(Tipo)},
                  {QStringLiteral("s"), QLatin1String(Status)},
                  {QStringLiteral("c"), QLatin1String(Produto)},
                  {QStringLiteral("q"), Qtde}});
    }
    QString Pendentes(int PedidoId) {
        return NaSessao(QStringLiteral("select count(*) from tbl_itens_separacao where pedido_id = :p and processado = 'F'"),
                        {{QStringLiteral("p"), PedidoId}});
    }

    QdTeste::TServidorHttp Servidor;
    QStringList Status;
};

}  // namespace tst_uWmsServicos_impl

using namespace tst_uWmsServicos_impl;

TEST_F(TWmsServicosTest, ANewOrderGoesWithItsAddedItemsThenItsChanges) {
    Pedido(1, 1234, "S");
    Linha(1, 1, "0001", 2);
    Linha(1, 2, "0002", 1.5);
    Linha(1, 3, "0001", 4);
    Fila(1, QVariant(), "N");
    Fila(1, 1, "I", "0001", 2);
    Fila(1, 2, "I", "0002", 1.5);
    Fila(1, 3, "U", "0001", 4);
    Servidor.Rota("GET", "/api/v1/products", TRespostaHttp::Json(200, R"({"data":[]})"));
    Servidor.Rota("POST", "/api/v1/products", TRespostaHttp::Json(201, R"({"data":{"id":"wms-2"}})"));
    Servidor.Rota("POST", "/api/v1/orders", TRespostaHttp::Json(201, R"({"data":{"id":"ord-9"}})"));

    ASSERT_TRUE(Servico()->EnviarPedido(1));
    const QStringList pedidos = Servidor.Resumos();
    ASSERT_EQ(pedidos.size(), 6) << qPrintable(pedidos.join(u'\n'));
    // Each product is synchronised before the order names it (the server
    // knows neither: both are created).
    EXPECT_EQ(pedidos.mid(0, 4),
              (QStringList{QStringLiteral("GET /api/v1/products?sku=0001"),
                           QStringLiteral(R"(POST /api/v1/products? {"sku":"0001","name":"FREIO","partNumber":"","gtin14":""})"),
                           QStringLiteral("GET /api/v1/products?sku=0002"),
                           QStringLiteral(R"(POST /api/v1/products? {"sku":"0002","name":"PASTILHA","partNumber":"R-2","gtin14":""})")}));
    EXPECT_EQ(pedidos[4],
              QStringLiteral(R"(POST /api/v1/orders? {"orderNumber":"DAVOS0000001234","orderDate":"2024-01-05 10:30:00",)"
                             R"("customerExternalId":"77","customerName":"CLIENTE 1234","sellerName":"MARTA",)"
                             R"("deliveryType":"DELIVERY","items":[{"itemNumber":1,"productSku":"0001","quantity":2,)"
                             R"("stockUnit":"UN"},{"itemNumber":2,"productSku":"0002","quantity":1.5,"stockUnit":"UN"}]})"));
    EXPECT_EQ(pedidos[5],
              QStringLiteral(R"(PATCH /api/v1/orders/by-number/DAVOS0000001234? {"customerExternalId":"77",)"
                             R"("customerName":"CLIENTE 1234","sellerName":"MARTA","deliveryType":"DELIVERY",)"
                             R"("itemsChanges":[{"operation":"update","itemNumber":3,"productSku":"0001",)"
                             R"("quantity":4,"stockUnit":"UN"}]})"));
    EXPECT_EQ(NaSessao(QStringLiteral("select product_id from produtos where acodproduto = '0002'")),
              QStringLiteral("wms-2"));
    EXPECT_EQ(NaSessao(QStringLiteral("select order_id_wms from pedidos where id = 1")), QStringLiteral("ord-9"));
    EXPECT_EQ(Pendentes(1), QStringLiteral("0"));
    EXPECT_EQ(UltimoHistorico(1),
              QStringLiteral("ITENS ENVIADOS PARA CONFERÊNCIA NO SERVIDOR WMS (PEDIDO No.: DAVOS0000001234 (Id: ord-9))|S|7"));
    EXPECT_EQ(Status.first(), QStringLiteral("Consultando dados do Pedido/OS no banco de dados local..."));
    EXPECT_EQ(Status.last(), QStringLiteral("Conferência adicionada com sucesso no servidor wms"));
}

TEST_F(TWmsServicosTest, OrderNumbersAndDeliveryTypesFollowTheOrdersCodes) {
    const struct {
        const char* Tipo;
        const char* Entrega;
        QString Numero;
        QString Entregue;
    } casos[] = {
        {"V", "B", QStringLiteral("DAV0000000012"), QStringLiteral("IN_STORE_PICKUP")},
        {"P", "R", QStringLiteral("PV0000000012"), QStringLiteral("SCHEDULED_PICKUP")},
        {"T", "T", QStringLiteral("DAT0000000012"), QStringLiteral("SHIPPING_CARRIER")},
        {"R", "E", QStringLiteral("OS0000000012"), QStringLiteral("DELIVERY")},
        {"S", "", QStringLiteral("DAVOS0000000012"), QStringLiteral("DELIVERY")},
        {"S", "Z", QStringLiteral("DAVOS0000000012"), QStringLiteral("DELIVERY")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.Tipo) + c.Entrega);
        EXPECT_EQ(TWmsConferenciaMercadoriasServicos::NumeroPedidoWms(QLatin1String(c.Tipo), 12), c.Numero);
        EXPECT_EQ(TWmsConferenciaMercadoriasServicos::TipoEntregaWms(QLatin1String(c.Entrega)), c.Entregue);
    }
}

// Quotations and purchases have no WMS prefix: they are refused, not sent
// with an empty one.
TEST_F(TWmsServicosTest, OrdersOfTypesWithoutACodeAreRefusedBeforeAnyRequest) {
    for (const char* tipo : {"O", "X", "C"}) {
        SCOPED_TRACE(tipo);
        Sessao->Rollback();
        Sessao->StartTransaction();
        Executar(QStringLiteral("delete from tbl_itens_separacao"));
        Executar(QStringLiteral("delete from itemspedido"));
        Executar(QStringLiteral("delete from pedidos"));
        Pedido(2, 50, tipo);
        Linha(2, 1, "0001", 1);
        Fila(2, QVariant(), "N");
        Fila(2, 1, "I", "0001", 1);
        const QString mensagem =
            QStringLiteral("O tipo do Pedido/OS (%1) não é aceito pelo servidor WMS. Somente DAV, pré-venda, OS e DAT "
                           "podem ser enviados para conferência")
                .arg(QLatin1String(tipo));
        EXPECT_EQ(Erro<uAppCore::EValidationError>([&] { Servico()->EnviarPedido(2); }), mensagem);
        EXPECT_EQ(Erro<uAppCore::EValidationError>([&] { Servico()->BloquearPedido(2); }), mensagem);
    }
    EXPECT_EQ(Servidor.Conexoes(), 0);
}

TEST_F(TWmsServicosTest, WithoutItsNewRowOrWithoutAddedItemsNoOrderIsCreated) {
    // pending items but no "N" row: nothing goes
    Pedido(3, 7, "V");
    Linha(3, 1, "0001", 1);
    Fila(3, 1, "I", "0001", 1);
    EXPECT_FALSE(Servico()->EnviarPedido(3));
    EXPECT_EQ(Servidor.Conexoes(), 0);

    // the "N" row without added items: no order created, and the id the order
    // already had is kept
    Pedido(4, 8, "V", {{QStringLiteral("order_id_wms"), QStringLiteral("ord-antigo")}});
    Fila(4, QVariant(), "N");
    EXPECT_TRUE(Servico()->EnviarPedido(4));
    EXPECT_EQ(Servidor.Conexoes(), 0);
    EXPECT_EQ(NaSessao(QStringLiteral("select order_id_wms from pedidos where id = 4")), QStringLiteral("ord-antigo"));
    EXPECT_NE(NaSessao(QStringLiteral("select dh_ult_conferencia from pedidos where id = 4")), QStringLiteral("<none>"));
}

TEST_F(TWmsServicosTest, LaterChangesGoAsOneBatchPerKindAndRemovalsNeedNoOrderLine) {
    Pedido(5, 31, "P");
    Linha(5, 1, "0001", 1);
    Linha(5, 2, "0001", 3);
    Fila(5, 1, "I", "0001", 1);
    Fila(5, 2, "U", "0001", 3);
    Fila(5, 9, "D", "0001", 2);  // its line is gone
    ASSERT_TRUE(Servico()->ProcessarPedido(5));
    QStringList operacoes;
    for (const QdTeste::TPedidoHttp& p : Servidor.Pedidos())
        if (p.Metodo == "PATCH") {
            QStringList ops;
            for (const QJsonValue& v : QJsonDocument::fromJson(p.Corpo).object()[QStringLiteral("itemsChanges")].toArray())
                ops << v[QStringLiteral("operation")].toString() + QString::number(v[QStringLiteral("itemNumber")].toInt());
            operacoes << QString::fromUtf8(p.Caminho()) + u' ' + ops.join(u',');
        }
    EXPECT_EQ(operacoes, (QStringList{QStringLiteral("/api/v1/orders/by-number/PV0000000031 add1"),
                                      QStringLiteral("/api/v1/orders/by-number/PV0000000031 update2"),
                                      QStringLiteral("/api/v1/orders/by-number/PV0000000031 delete9")}));
    EXPECT_EQ(Pendentes(5), QStringLiteral("0"));
    EXPECT_EQ(UltimoHistorico(5).section(u'|', 0, 0),
              QStringLiteral("ITENS ATUALIZADOS/ENVIADOS PARA CONFERÊNCIA NO SERVIDOR WMS (PEDIDO No.: PV0000000031)"));
}

// Both companies hold product 0001, each with its own description: an order
// of either company sends each queued line once, named as its company names it.
TEST_F(TWmsServicosTest, EachCompanysOrderSendsItsLinesOnceWithItsOwnProduct) {
    NovoProduto(QStringLiteral("0001"), {{QStringLiteral("acodempresa"), QStringLiteral("2")},
                                         {QStringLiteral("adescricao"), QStringLiteral("FREIO DA LOJA 2")}});
    const auto restaurar = qScopeGuard([this] { DefinirEmpresa("1"); });
    Servidor.Rota("GET", "/api/v1/products", TRespostaHttp::Json(200, R"({"data":[]})"));
    for (const int e : {1, 2}) {
        SCOPED_TRACE(e);
        DefinirEmpresa(e == 1 ? "1" : "2");
        Servidor.Rota("POST", "/api/v1/products",
                      TRespostaHttp::Json(201, QStringLiteral(R"({"data":{"id":"w%1"}})").arg(e).toUtf8()));
        const int id = 10 + e;
        Pedido(id, 500 + e, "P", {{QStringLiteral("acodempresa"), QString::number(e)}});
        Linha(id, 1, "0001", 1);
        Linha(id, 2, "0001", 3);
        Fila(id, 1, "I", "0001", 1);
        Fila(id, 2, "U", "0001", 3);
        Fila(id, 9, "D", "0001", 2);
        const qsizetype antes = Servidor.Pedidos().size();
        ASSERT_TRUE(Servico()->ProcessarPedido(id));
        QStringList operacoes;
        QSet<QString> nomes;
        const auto enviados = Servidor.Pedidos().mid(antes);
        for (const QdTeste::TPedidoHttp& p : enviados) {
            const QJsonObject corpo = QJsonDocument::fromJson(p.Corpo).object();
            if (corpo.contains(QStringLiteral("name"))) nomes << corpo[QStringLiteral("name")].toString();
            for (const QJsonValue& v : corpo[QStringLiteral("itemsChanges")].toArray())
                operacoes << v[QStringLiteral("operation")].toString() + QString::number(v[QStringLiteral("itemNumber")].toInt());
        }
        EXPECT_EQ(operacoes.join(u','), QStringLiteral("add1,update2,delete9"));
        QStringList n(nomes.begin(), nomes.end());
        n.sort();
        EXPECT_EQ(n.join(u','), e == 1 ? QStringLiteral("FREIO") : QStringLiteral("FREIO DA LOJA 2"));
        // The server's id is kept on this company's product only.
        const auto productId = [this](const char* Empresa) {
            return NaSessao(QStringLiteral("select coalesce(product_id, '-') from produtos where acodproduto = '0001' "
                                           "and acodempresa = :e"),
                            {{QStringLiteral("e"), QLatin1String(Empresa)}});
        };
        EXPECT_EQ(productId("1") + u';' + productId("2"), e == 1 ? QStringLiteral("w1;-") : QStringLiteral("w1;w2"));
    }
}

TEST_F(TWmsServicosTest, InboundItemsGetACheckingEachAndCloseWhenItFinishes) {
    Pedido(6, 40, "S");
    Linha(6, 1, "0001", 2, "D");
    ExecutarNaSessao(QStringLiteral("update itemspedido set motivo_cancelamento = 'AVARIA' where pedido_id = 6"));
    Sessao->CommitRetaining();
    Fila(6, 1, "U", "0001", 2, "E", "F");
    Servidor.Rota("POST", "/api/v1/order-checkings", TRespostaHttp::Json(201, R"({"data":{"id":"chk-1"}})"));
    ASSERT_TRUE(Servico()->EnviarConferenciaEntrada(6));
    EXPECT_EQ(Servidor.Resumos().last(),
              QStringLiteral(R"(POST /api/v1/order-checkings? {"orderNumber":"DAVOS0000000040","orderCheckingType":)"
                             R"("INBOUND","items":[{"orderItemNumber":1,"productSku":"0001","quantity":2,)"
                             R"("stockUnit":"UN","notes":"AVARIA"}]})"));
    EXPECT_EQ(NaSessao(QStringLiteral("select conferencia_id_ent_wms from itemspedido where pedido_id = 6")),
              QStringLiteral("chk-1"));
    EXPECT_EQ(Pendentes(6), QStringLiteral("0"));

    // still in progress: nothing changes
    Servidor.Rota("GET", "/api/v1/order-checkings/chk-1", TRespostaHttp::Json(200, R"({"data":{"id":"chk-1","status":"STARTED"}})"));
    EXPECT_FALSE(Servico()->VerificarConferenciaEntrada(QStringLiteral("chk-1")));
    EXPECT_EQ(NaSessao(QStringLiteral("select status from itemspedido where pedido_id = 6")), QStringLiteral("D"));
    Servidor.Rota("GET", "/api/v1/order-checkings/chk-1", TRespostaHttp::Json(200, R"({"data":{"id":"chk-1","status":"FINISHED"}})"));
    EXPECT_TRUE(Servico()->VerificarConferenciaEntrada(QStringLiteral("chk-1")));
    EXPECT_EQ(NaSessao(QStringLiteral("select status from itemspedido where pedido_id = 6")), QStringLiteral("C"));
    EXPECT_EQ(NaSessao(QStringLiteral("select status_wms from tbl_itens_separacao where pedido_id = 6")),
              QStringLiteral("C"));
}

TEST_F(TWmsServicosTest, AFailedCheckingVerificationRollsItsSessionBack) {
    Pedido(7, 41, "S");
    ExecutarNaSessao(QStringLiteral("update pedidos set observacao = 'NAO GRAVADA' where id = 7"));
    Servidor.Rota("GET", "/api/v1/order-checkings/chk-x", TRespostaHttp::Json(200, R"({"data":{"id":"chk-x","status":"FINISHED"}})"));
    EXPECT_EQ(Erro<Exception>([&] { Servico()->VerificarConferenciaEntrada(QStringLiteral("chk-x")); }),
              QStringLiteral("Erro: O item informado não foi localizado no banco de dados local"));
    EXPECT_EQ(NaSessao(QStringLiteral("select coalesce(observacao, '<vazia>') from pedidos where id = 7")),
              QStringLiteral("<vazia>"));
    EXPECT_EQ(Erro<Exception>([&] { Servico()->VerificarConferenciaEntrada(QStringLiteral("  ")); }),
              QStringLiteral("Erro: O id de vinculação do item com o servidor wms não foi informado"));
}

TEST_F(TWmsServicosTest, LockUnlockAndCancelLetUnknownOrRefusedOrdersPass) {
    Pedido(8, 42, "V");
    const struct {
        int Status;
        bool Passa;
    } casos[] = {{404, true}, {422, true}, {500, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Status);
        Servidor.RespostaPadrao(TRespostaHttp::Json(c.Status, R"({"message":"pedido"})"));
        const auto servico = Servico();
        for (const auto& operacao : {std::function<bool()>([&] { return servico->BloquearPedido(8); }),
                                     std::function<bool()>([&] { return servico->DesbloquearPedido(8); }),
                                     std::function<bool()>([&] { return servico->CancelarPedido(8); })}) {
            if (c.Passa) {
                EXPECT_TRUE(operacao());
            }
            else
                EXPECT_THROW(operacao(), Exception);
        }
    }
    // an order id this database does not know is let through as well
    EXPECT_TRUE(Servico()->CancelarPedido(999));
    EXPECT_TRUE(Servidor.Resumos().contains(QStringLiteral("POST /api/v1/orders/by-number/DAV0000000042/cancel?")));
}

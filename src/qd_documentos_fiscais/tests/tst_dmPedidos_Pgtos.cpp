#include "BancoDocumentos.h"

#include <dmPedidos_Pgtos.h>
#include <uAppCore.h>

#include <QdTesting.h>
#include <Variants.h>

#include <gtest/gtest.h>

#include <functional>

namespace tst_dmPedidos_Pgtos_impl {

class TPedidosPgtosTest : public TBancoDocumentos {
protected:
    void NovoPgto(int PedidoID, const char* Forma, double Valor, const char* Empresa = "1") {
        Executar(QStringLiteral("insert into pedidos_pgtos (pedido_id, pgto_id, valor, acodempresa) "
                                "values (:n, :p, :v, :e)"),
                 {{QStringLiteral("n"), PedidoID},
                  {QStringLiteral("p"), QLatin1String(Forma)},
                  {QStringLiteral("v"), Valor},
                  {QStringLiteral("e"), QLatin1String(Empresa)}});
    }
    QString Formas() {
        QStringList formas;
        for (Pgtos.First(); !Pgtos.Eof(); Pgtos.Next()) formas << Pgtos.GetPgtoID();
        formas.sort();
        return formas.join(u',');
    }
    void IncluirPgto(int PedidoID) {
        Pgtos.FindByPedido(-1, QVariant());
        Pgtos.Append();
        Pgtos.FieldByName(QStringLiteral("pedido_id")).SetAsInteger(PedidoID);
        Pgtos.FieldByName(QStringLiteral("pgto_id")).SetAsString(QStringLiteral("03"));
        Pgtos.FieldByName(QStringLiteral("valor")).SetAsFloat(12.5);
        Pgtos.FieldByName(QStringLiteral("nsu")).SetAsString(QStringLiteral("123"));
        Pgtos.FieldByName(QStringLiteral("qtd_parc")).SetAsInteger(2);
        Pgtos.Post();
    }

    TPedidos_Pgtos Pgtos{nullptr, Sessao->Contexto()};
};

TEST_F(TPedidosPgtosTest, FindByPedidoWithANullFormListsEveryPaymentOfTheOrder) {
    NovoPgto(7, "03", 50);
    NovoPgto(7, "01", 30);
    NovoPgto(8, "01", 10, "2");
    struct {
        int Pedido;
        QVariant Forma;
        const char* Esperado;
    } const casos[] = {
        {7, QVariant(), "01,03"},      {7, QStringLiteral("03"), "03"},
        {7, QStringLiteral("04"), ""}, {7, QStringLiteral("01' or '1'='1"), ""},
        {9, QVariant(), ""},           {8, QVariant(), "01"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(c.Pedido).arg(VarToStr(c.Forma)).toStdString());
        EXPECT_EQ(Pgtos.FindByPedido(c.Pedido, c.Forma), *c.Esperado != 0);
        EXPECT_EQ(Formas(), QLatin1String(c.Esperado));
    }
    EXPECT_TRUE(Pgtos.FindAll(QString(), -1));
    EXPECT_EQ(Formas(), QStringLiteral("01,03"));  // the current company's only
    ASSERT_TRUE(Pgtos.FindByPedido(8, QVariant()));
    EXPECT_EQ(Pgtos.GetValor(), 10);
    EXPECT_TRUE(Pgtos.GetCreditoLancID().isNull());
    const int Id = Pgtos.FieldByName(QStringLiteral("id")).AsInteger();
    EXPECT_TRUE(Pgtos.CheckExist(Id));
    EXPECT_FALSE(Pgtos.CheckExist(Id + 100));
    EXPECT_THROW(Pgtos.FindByKey(Id), EOperacaoInvalida);
}

// Unlike a line's, a payment's digest covers its order; a null date counts as
// the date-time zero and a null number as zero.
TEST_F(TPedidosPgtosTest, APaymentCarriesTheDigestOfItsOrderAndCardData) {
    IncluirPgto(9);
    IncluirPgto(10);
    const QByteArray Resto = QByteArray("03") + "000000000000125000" + "123" + "" + "" + "" + "" +
                             "000000000000000000" + "000000000000000002" + "" + "" + "" + "18991230000000" + "" + "" +
                             "000000000000000000";
    const QString Nove =
        Md5("QdSg5"
            "000000000000000009" +
            Resto);
    const QString Dez =
        Md5("QdSg5"
            "000000000000000010" +
            Resto);
    EXPECT_EQ(NaSessao(QStringLiteral("select md5 from pedidos_pgtos where pedido_id = 9")), Nove);
    EXPECT_EQ(NaSessao(QStringLiteral("select md5 from pedidos_pgtos where pedido_id = 10")), Dez);
    EXPECT_NE(Nove, Dez);

    ASSERT_TRUE(Pgtos.FindByPedido(9, QVariant()));
    EXPECT_EQ(Pgtos.CalcularMD5(), Nove);
    Pgtos.Edit();
    Pgtos.FieldByName(QStringLiteral("valor")).SetAsFloat(13);
    Pgtos.Post();
    EXPECT_NE(NaSessao(QStringLiteral("select md5 from pedidos_pgtos where pedido_id = 9")), Nove);
    EXPECT_EQ(NaSessao(QStringLiteral("select count(*) from pedidos_pgtos")), QStringLiteral("2"));
}

// A payment of another company's order (or row) is neither added, changed,
// moved to one of ours nor deleted from here; a new one of ours takes our
// company.
TEST_F(TPedidosPgtosTest, AnotherCompanysOrderPaymentsAreNotWrittenFromHere) {
    Executar(QStringLiteral("insert into pedidos (id, numero, tipo, status, acodempresa) values (31, 31, 'V', 'A', '1')"));
    Executar(QStringLiteral("insert into pedidos (id, numero, tipo, status, acodempresa) values (32, 32, 'V', 'A', '2')"));
    NovoPgto(32, "01", 40, "2");
    NovoPgto(33, "01", 50, "2");  // of no order, but another company's
    const QString todos = QStringLiteral(
        "select list(pedido_id || ':' || pgto_id || ':' || valor || ':' || coalesce(acodempresa, '-')) from "
        "pedidos_pgtos");
    const QString antes = NaSessao(todos);
    const QString recusa =
        QString::fromUtf8("O pagamento é de um pedido de outra empresa e não pode ser gravado aqui.");
    const auto editar = [&](int Pedido, const std::function<void()>& Mudar) {
        ASSERT_TRUE(Pgtos.FindByPedido(Pedido, QVariant()));
        Pgtos.Edit();
        Mudar();
        Pgtos.Post();
    };
    const struct {
        const char* Caso;
        std::function<void()> Fazer;
    } casos[] = {
        {"added", [&] { IncluirPgto(32); }},
        {"changed", [&] { editar(32, [&] { Pgtos.FieldByName(QStringLiteral("valor")).SetAsFloat(1); }); }},
        {"moved to our order", [&] { editar(32, [&] { Pgtos.FieldByName(QStringLiteral("pedido_id")).SetAsInteger(31); }); }},
        {"another company's row changed", [&] { editar(33, [&] { Pgtos.FieldByName(QStringLiteral("valor")).SetAsFloat(1); }); }},
        {"deleted", [&] {
             ASSERT_TRUE(Pgtos.FindByPedido(32, QVariant()));
             Pgtos.Delete();
             Pgtos.Post();
         }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        EXPECT_TRUE(QdTeste::Lanca<EOperacaoInvalida>(c.Fazer, recusa));
        Pgtos.CancelarAtualizacoes();
        Pgtos.Close();
        EXPECT_EQ(NaSessao(todos), antes);
    }
    IncluirPgto(31);
    EXPECT_EQ(NaSessao(QStringLiteral("select acodempresa from pedidos_pgtos where pedido_id = 31")), QStringLiteral("1"));
}

}  // namespace tst_dmPedidos_Pgtos_impl

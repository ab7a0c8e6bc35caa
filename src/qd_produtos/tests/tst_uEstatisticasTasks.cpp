#include "DadosEstatisticas.h"

#include <DBClient.h>
#include <uEstatisticasTasks.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace tst_uEstatisticasTasks_impl {

class TEstatisticasTasksTest : public TDadosEstatisticas<TBancoConfiguracoes> {
protected:
    // The task's work, here on the test's thread: it opens its own attachment
    // wherever it runs.
    template <class T>
    std::unique_ptr<T> Rodar(const QString& Empresa = QStringLiteral("1")) {
        auto t = std::make_unique<T>(Empresa, Produto);
        t->Execute();
        return t;
    }
    static QString Texto(const QJsonArray& A) {
        return QString::fromUtf8(QJsonDocument(A).toJson(QJsonDocument::Compact));
    }
};

}  // namespace tst_uEstatisticasTasks_impl

using namespace tst_uEstatisticasTasks_impl;

// The four-month averages: sales over the four complete months before this
// one, purchases over this month and the three before it. Cancelled notes,
// notes of another company and the months outside the window never count;
// a pending purchase does.
TEST_F(TEstatisticasTasksTest, FourMonthAveragesCountTheirOwnMonths) {
    for (const auto& [meses, qtde] : {std::pair{0, 100.0}, {-1, 1.0}, {-2, 2.0}, {-3, 4.0}, {-4, 8.0}, {-5, 16.0}}) {
        Nota({.Tipo = Venda, .Data = Mes(meses), .Qtde = qtde});
        Nota({.Tipo = Compra, .Data = Mes(meses + 1), .Qtde = qtde, .Status = meses == -2 ? "P" : "E"});
    }
    Nota({.Tipo = Venda, .Data = Mes(-1), .Qtde = 500, .Status = "C"});
    Nota({.Tipo = Compra, .Data = Mes(-1), .Qtde = 500, .Empresa = "2"});
    Nota({.Tipo = Venda, .Data = Mes(-2), .Qtde = 500, .Status = "P"});

    const QJsonObject vendas = Rodar<TCarregarMediaVendasTask>()->ResultJson();
    const QJsonObject compras = Rodar<TCarregarMediaComprasTask>()->ResultJson();
    const struct {
        const char* Chave;
        double Vendas, Compras;
    } casos[] = {
        {"m_01", 8, 8},  // four months ago for sales, three for purchases
        {"m_02", 4, 4},
        {"m_03", 2, 2},
        {"m_04", 1, 1},  // last month for sales, this month for purchases
        {"media", 3.75, 3.75},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Chave);
        EXPECT_DOUBLE_EQ(vendas[QString::fromLatin1(c.Chave)].toDouble(), c.Vendas);
        EXPECT_DOUBLE_EQ(compras[QString::fromLatin1(c.Chave)].toDouble(), c.Compras);
    }
}

TEST_F(TEstatisticasTasksTest, SaleOfThisMonthOnlyLeavesTheSalesAverageAtZero) {
    Nota({.Tipo = Venda, .Data = Hoje + 0.1, .Qtde = 5});
    Nota({.Tipo = Compra, .Data = Hoje + 0.1, .Qtde = 5});
    const QJsonObject vendas = Rodar<TCarregarMediaVendasTask>()->ResultJson();
    for (const char* chave : {"m_01", "m_02", "m_03", "m_04", "media"})
        EXPECT_DOUBLE_EQ(vendas[QString::fromLatin1(chave)].toDouble(), 0) << chave;
    EXPECT_DOUBLE_EQ(Rodar<TCarregarMediaComprasTask>()->ResultJson()[QStringLiteral("m_04")].toDouble(), 5);
}

// The 3/4/6/12-month windows start with the current month, or, under the
// personalisation 39, with the last complete month. Quantities are powers of
// two, so every sum names the months it took.
TEST_F(TEstatisticasTasksTest, MonthWindowsFollowThePersonalisation) {
    const std::pair<int, double> vendas[] = {{0, 1}, {-1, 2}, {-2, 4}, {-3, 8}, {-5, 16}, {-11, 32}, {-12, 64}};
    for (const auto& [meses, qtde] : vendas) {
        // An outbound transfer counts as a sale, an inbound one as a purchase.
        Nota({.Tipo = meses == -3 ? TransfSaida : Venda, .Data = Mes(meses), .Qtde = qtde});
        Nota({.Tipo = meses == -5 ? TransfEntrada : Compra, .Data = Mes(meses), .Qtde = qtde});
    }
    // Complementary and adjustment notes never count.
    Nota({.Tipo = Venda, .Data = Mes(-1), .Qtde = 1000, .FinNFe = "2"});
    Nota({.Tipo = Compra, .Data = Mes(-1), .Qtde = 1000, .FinNFe = "3"});
    const struct {
        int Personalizacao;
        const char* Coluna;
        double Esperado;
    } casos[] = {
        {0, "qtd_3_meses", 1 + 2 + 4},
        {0, "qtd_4_meses", 1 + 2 + 4 + 8},
        {0, "qtd_6_meses", 1 + 2 + 4 + 8 + 16},
        {0, "qtd_12_meses", 63},  // month -12 is out
        {0, "qtd_media_3_meses", 7.0 / 3},
        {0, "vr_12_meses", 630},
        {39, "qtd_3_meses", 2 + 4 + 8},
        {39, "qtd_4_meses", 2 + 4 + 8},
        {39, "qtd_6_meses", 2 + 4 + 8 + 16},
        {39, "qtd_12_meses", 126},  // month 0 is out, month -12 in
        {39, "qtd_media_12_meses", 10.5},
        {39, "vr_media_6_meses", 50},
    };
    for (const int personalizacao : {0, 39}) {
        Personalizacao(personalizacao);
        const QJsonObject v = Rodar<TCarregarMediaVendas_3_6_12_MesesTask>()->ResultJson();
        const QJsonObject c = Rodar<TCarregarMediaCompras_3_6_12_MesesTask>()->ResultJson();
        EXPECT_EQ(v.size(), 16);
        for (const auto& caso : casos) {
            if (caso.Personalizacao != personalizacao) continue;
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(personalizacao).arg(QString::fromLatin1(caso.Coluna)).toStdString());
            // Firebird keeps four decimal places of a division.
            EXPECT_NEAR(v[QString::fromLatin1(caso.Coluna)].toDouble(), caso.Esperado, 1e-4);
            EXPECT_NEAR(c[QString::fromLatin1(caso.Coluna)].toDouble(), caso.Esperado, 1e-4);
        }
    }
}

// Exits in March and May of last year give exactly those two months under
// last year's key; exits before the last initial stock are not counted.
TEST_F(TEstatisticasTasksTest, StockExitsGoUnderTheirYearAndMonth) {
    const int ano = YearOf(Hoje);
    Movimento("S", EncodeDate(ano - 1, 2, 10), -50);  // before the initial stock below
    Movimento("I", EncodeDate(ano - 1, 2, 20), 100);
    Movimento("S", EncodeDate(ano - 1, 3, 10), -3);
    Movimento("S", EncodeDate(ano - 1, 3, 25), -2);
    Movimento("E", EncodeDate(ano - 1, 4, 2), 40);
    Movimento("S", EncodeDate(ano - 1, 5, 5), -7);
    Movimento("S", EncodeDate(ano, 1, 1) + 0.5, -1);
    const QJsonObject r = Rodar<TCarregarGraficoMovEstoqueTask>()->ResultJson();
    EXPECT_EQ(r.keys(), (QStringList{QString::number(ano - 1), QString::number(ano)}));
    EXPECT_EQ(Texto(r[QString::number(ano - 1)].toArray()), QStringLiteral(R"([{"mes_3":5},{"mes_5":7}])"));
    EXPECT_EQ(Texto(r[QString::number(ano)].toArray()), QStringLiteral(R"([{"mes_1":1}])"));
}

TEST_F(TEstatisticasTasksTest, PriceHistoryKeepsTheTwentyLatestChanges) {
    for (int i = 1; i <= 25; ++i)
        Executar(QStringLiteral("insert into produtos_hist_precos (produto_id, data, nprecovenda, nprecocompra) "
                                "values (10001, :d, :v, :c)"),
                 {{QStringLiteral("d"), QVariant::fromValue(Hoje - 30 + i)},
                  {QStringLiteral("v"), 20.0 + i},
                  {QStringLiteral("c"), 10.0 + i}});
    const QJsonArray precos = Rodar<TCarregarGraficoHistPrecosTask>()->ResultJsonArray();
    ASSERT_EQ(precos.size(), 20);
    const QJsonObject ultima = precos.first().toObject();
    EXPECT_EQ(ultima[QStringLiteral("data")].toString(), FormatDateTime(QStringLiteral("dd/mm/yyyy"), Hoje - 5));
    EXPECT_DOUBLE_EQ(ultima[QStringLiteral("nprecovenda")].toDouble(), 45);
    EXPECT_DOUBLE_EQ(ultima[QStringLiteral("nprecocompra")].toDouble(), 35);
    EXPECT_DOUBLE_EQ(precos.last().toObject()[QStringLiteral("nprecovenda")].toDouble(), 26);
}

// Changing a price on the registry is what fills the history.
TEST_F(TEstatisticasTasksTest, ChangingAPriceAddsToTheHistory) {
    Executar(QStringLiteral("update produtos set nprecovenda = 25 where id = 10001"));
    Executar(QStringLiteral("update produtos set adescricao = 'OUTRA' where id = 10001"));
    const QJsonArray precos = Rodar<TCarregarGraficoHistPrecosTask>()->ResultJsonArray();
    ASSERT_EQ(precos.size(), 1);
    EXPECT_DOUBLE_EQ(precos[0].toObject()[QStringLiteral("nprecovenda")].toDouble(), 25);
    EXPECT_DOUBLE_EQ(precos[0].toObject()[QStringLiteral("nprecocompra")].toDouble(), 10);
}

// Months are labelled with their short name and year, quantities are in the
// stock unit, and the window's first day counts from midnight.
TEST_F(TEstatisticasTasksTest, PurchasesAndSalesPerMonthInTheStockUnit) {
    const TDateTime inicio = StartOfTheMonth(IncMonth(Hoje, -11));
    Nota({.Tipo = Compra, .Data = inicio, .Qtde = 2, .UnidTrans = 12});  // two boxes of 12
    Nota({.Tipo = Venda, .Data = inicio + 0.4, .Qtde = 5});
    Nota({.Tipo = Venda, .Data = Hoje + 0.1, .Qtde = 3});
    Nota({.Tipo = Venda, .Data = inicio - 0.1, .Qtde = 1000});  // the month before the window
    const QJsonArray meses = Rodar<TCarregarGraficoComprasVendasTask>()->ResultJsonArray();
    const auto rotulo = [](TDateTime D) {
        return FormatSettings.ShortMonthNames[MonthOf(D) - 1] + u'/' + QString::number(YearOf(D));
    };
    EXPECT_EQ(Texto(meses), QStringLiteral(R"([{"mes_ano":"%1","qtde_compras":24,"qtde_vendas":5},)"
                                           R"({"mes_ano":"%2","qtde_compras":0,"qtde_vendas":3}])")
                                .arg(rotulo(inicio), rotulo(Hoje)));
}

TEST_F(TEstatisticasTasksTest, LatestOrdersGiveDateAndQuantityOrEmpty) {
    EXPECT_EQ(Rodar<TCarregarDadosUltPedCompraTask>()->ResultJson(),
              (QJsonObject{{QStringLiteral("dataemissao"), QString()}, {QStringLiteral("sum_qtde"), QStringLiteral("0")}}));
    const struct {
        int Id;
        const char* Tipo;
        const char* Status;
        TDateTime Data;
        double Qtde;
        const char* StatusItem;
    } pedidos[] = {
        {1, "C", "P", Hoje - 40, 5, "E"},
        {2, "C", "B", Hoje - 10, 2.5, "E"},
        {3, "C", "P", Hoje - 2, 9, "C"},     // its only line is cancelled
        {4, "C", "A", Hoje - 1, 9, "E"},     // not pending nor closed
        {5, "V", "P", Hoje - 3, 4, "C"},
        {6, "X", "P", Hoje - 1, 9, "C"},     // not a sale
    };
    for (const auto& p : pedidos) {
        Executar(QStringLiteral("insert into pedidos (id, numero, tipo, status, acodempresa, dataemissao) values "
                                "(:i, :i, :t, :s, '1', :d)"),
                 {{QStringLiteral("i"), p.Id},
                  {QStringLiteral("t"), QString::fromLatin1(p.Tipo)},
                  {QStringLiteral("s"), QString::fromLatin1(p.Status)},
                  {QStringLiteral("d"), QVariant::fromValue(p.Data)}});
        for (int linha = 0; linha < 2; ++linha)
            Executar(QStringLiteral("insert into itemspedido (id, pedido_id, item_id, produto_id, qtde, status, "
                                    "acodempresa) values (:i, :p, :n, :c, :q, :s, '1')"),
                     {{QStringLiteral("i"), p.Id * 10 + linha},
                      {QStringLiteral("n"), linha + 1},
                      {QStringLiteral("p"), p.Id},
                      {QStringLiteral("c"), Produto},
                      {QStringLiteral("q"), p.Qtde},
                      {QStringLiteral("s"), QString::fromLatin1(p.StatusItem)}});
    }
    const QJsonObject compra = Rodar<TCarregarDadosUltPedCompraTask>()->ResultJson();
    EXPECT_EQ(compra[QStringLiteral("dataemissao")].toString(), FormatDateTime(QStringLiteral("dd/mm/yyyy"), Hoje - 10));
    EXPECT_EQ(compra[QStringLiteral("sum_qtde")].toString(), QStringLiteral("5"));
    const QJsonObject venda = Rodar<TCarregarDadosUltPedVendaTask>()->ResultJson();
    EXPECT_EQ(venda[QStringLiteral("dataemissao")].toString(), FormatDateTime(QStringLiteral("dd/mm/yyyy"), Hoje - 3));
    EXPECT_EQ(venda[QStringLiteral("sum_qtde")].toString(), QStringLiteral("8"));
}

// The histories' packets: the twelve latest lines of the company's regular
// notes, purchase prices net of the line discount with IPI, freight, ST and
// insurance spread per unit.
TEST_F(TEstatisticasTasksTest, HistoriesHoldTheTwelveLatestLinesOfTheCompany) {
    for (int i = 0; i < 14; ++i) {
        Nota({.Tipo = Venda, .Data = Hoje - 20 + i, .Qtde = double(i + 1), .Preco = 30});
        Nota({.Tipo = Compra, .Data = Hoje - 20 + i, .Qtde = 4, .Preco = 10});
    }
    Nota({.Tipo = Venda, .Data = Hoje, .Qtde = 99, .Empresa = "2"});
    const int nota = Nota({.Tipo = Compra, .Data = Hoje, .Qtde = 4, .Preco = 10});
    Executar(QStringLiteral("update notas_items set npercdesc = 10, nvaloripi = 2, vr_frete = 1, vr_frete_ct = 1, "
                            "vr_icms_st = 3, vr_seguro = 1 where id = :i"),
             {{QStringLiteral("i"), nota}});

    TClientDataSet vendas;
    vendas.SetData(Rodar<TCarregarHistVendasTask>()->Result());
    ASSERT_EQ(vendas.RecordCount(), 12);
    vendas.First();
    EXPECT_DOUBLE_EQ(vendas.FieldByName(QStringLiteral("nqtde")).AsFloat(), 14);
    EXPECT_EQ(vendas.FieldByName(QStringLiteral("anome")).AsString(), QStringLiteral("MARIA DAS DORES"));

    TClientDataSet compras;
    compras.SetData(Rodar<TCarregarHistComprasTask>()->Result());
    ASSERT_EQ(compras.RecordCount(), 12);
    ASSERT_TRUE(compras.Locate(QStringLiteral("dentsaid"), QVariant::fromValue(Hoje)));
    EXPECT_DOUBLE_EQ(compras.FieldByName(QStringLiteral("npreco")).AsFloat(), 9);
    EXPECT_DOUBLE_EQ(compras.FieldByName(QStringLiteral("vr_unit_ipi_frt")).AsFloat(), 10);
    EXPECT_DOUBLE_EQ(compras.FieldByName(QStringLiteral("nprecocusto")).AsFloat(), 11);
    EXPECT_EQ(compras.FieldByName(QStringLiteral("arazaosocial")).AsString(), QStringLiteral("DISTRIBUIDORA SUL LTDA"));
}

// On the runner each task has its own thread and attachment; the answers
// reach the completion handlers on this thread.
TEST_F(TEstatisticasTasksTest, TasksRunTogetherOnTheRunner) {
    Nota({.Tipo = Venda, .Data = Mes(-1), .Qtde = 4});
    Movimento("S", Hoje + 0.1, -2);
    int prontas = 0;
    QJsonObject media;
    QJsonObject consumo;
    {
        TBackgroundTaskRunner runner;
        auto* t1 = new TCarregarMediaVendasTask(QStringLiteral("1"), Produto);
        auto* t2 = new TCarregarGraficoMovEstoqueTask(QStringLiteral("1"), Produto);
        t1->SetOnDone(nullptr, [&](TCustomTask& T) {
            ++prontas;
            media = T.ResultJson();
        });
        t2->SetOnDone(nullptr, [&](TCustomTask& T) {
            ++prontas;
            consumo = T.ResultJson();
        });
        runner.RunAll({t1, t2}, true);
        runner.WaitAll();
    }
    EXPECT_EQ(prontas, 2);
    EXPECT_DOUBLE_EQ(media[QStringLiteral("m_04")].toDouble(), 4);
    EXPECT_EQ(Texto(consumo[QString::number(YearOf(Hoje))].toArray()),
              QStringLiteral(R"([{"mes_%1":2}])").arg(MonthOf(Hoje)));
}

TEST_F(TEstatisticasTasksTest, FailingStatementLeavesTheTaskFailed) {
    Executar(QStringLiteral("drop trigger produtos_au_hist_precos"));
    Executar(QStringLiteral("drop table produtos_hist_precos"));
    TBackgroundTaskRunner runner;
    auto* t = new TCarregarGraficoHistPrecosTask(QStringLiteral("1"), Produto);
    QString erro;
    t->SetOnError(nullptr, [&](TCustomTask&, const Exception& E) { erro = E.Message(); });
    runner.Run(t, true);
    runner.WaitAll();
    EXPECT_TRUE(erro.contains(QStringLiteral("PRODUTOS_HIST_PRECOS"), Qt::CaseInsensitive)) << erro.toStdString();
}

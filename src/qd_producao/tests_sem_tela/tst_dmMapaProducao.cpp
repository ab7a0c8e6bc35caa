// The monthly production map: the moving averages, the window of months of
// each period, the sales it counts and the plan it stores.
#include "BancoProducao.h"

#include <MMS.h>
#include <dmMapaProducao.h>
#include <uAppCoreExcecoes.h>

#include <gtest/gtest.h>

namespace tst_dmMapaProducao_impl {

QString Mensagem(const std::function<void()>& Acao) {
    try {
        Acao();
    } catch (const uAppCore::EValidationError& e) {
        return e.Message();
    }
    return {};
}

TEST(TMMSTest, MeansOverEachWindowOrItsRefusal) {
    struct Caso {
        TDoubleArray Valores;
        int Periodos;
        TDoubleArray Medias;
        const char* Erro;
    };
    const Caso casos[] = {
        {{10, 20, 30}, 3, {20}, ""},
        {{10, 20, 30, 40}, 2, {15, 25, 35}, ""},
        {{10, 20, 30, 40}, 3, {20, 30}, ""},
        {{10, 20, 30, 40}, 4, {25}, ""},
        {{1, 2}, 2, {1.5}, ""},
        {{10, 20}, 3, {}, "A quantidade de valores não poderá ser inferior a de períodos"},
        {{10}, 2, {}, "A quantidade de valores não poderá ser inferior a 2"},
        // The periods are checked before the values.
        {{10}, 1, {}, "A quantidade de períodos não poderá ser inferior a 2"},
    };
    for (const Caso& c : casos) {
        TDoubleArray medias;
        EXPECT_EQ(Mensagem([&] { CalcularMMS(c.Valores, c.Periodos, medias); }), QString::fromUtf8(c.Erro))
            << c.Periodos;
        if (!*c.Erro) {
            EXPECT_EQ(medias, c.Medias) << c.Periodos;
        }
    }
}

TEST(TMapaProducaoMediasTest, EachMonthAveragesItselfAndTheMonthsBefore) {
    // Newest first, as the map lists them. 2,5 sold counts as 2 (half to
    // even) and a month without sales as 0: oldest to newest 4, 0, 2, 9, 7, 8.
    const auto meses = [](std::initializer_list<std::optional<double>> Vendas) {
        QList<TMesMapaProducao> l;
        int mes = 12;
        for (const auto& v : Vendas) l.append({2025, mes--, {}, v, 99.0, 99.0, 99.0});
        return l;
    };
    QList<TMesMapaProducao> seis = meses({8, 7, 9.4, 2.5, std::nullopt, 4});
    TMapaProducao::CalcularMedias(seis);
    const std::optional<double> nada;
    const std::optional<double> mms2[] = {7.5, 8, 5.5, 1, 2, nada};
    const std::optional<double> mms3[] = {8, 6, 3.67, 2, nada, nada};
    const std::optional<double> mms6[] = {5, nada, nada, nada, nada, nada};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(seis[i].MMS2, mms2[i]) << i;
        EXPECT_EQ(seis[i].MMS3, mms3[i]) << i;
        EXPECT_EQ(seis[i].MMS6, mms6[i]) << i;
    }
    QList<TMesMapaProducao> um = meses({5});
    TMapaProducao::CalcularMedias(um);
    EXPECT_FALSE(um[0].MMS2 || um[0].MMS3 || um[0].MMS6);
    QList<TMesMapaProducao> tres = meses({30, 20, 10});
    TMapaProducao::CalcularMedias(tres);
    EXPECT_EQ(tres[0].MMS2, 25.0);
    EXPECT_EQ(tres[1].MMS2, 15.0);
    EXPECT_EQ(tres[0].MMS3, 20.0);
    EXPECT_FALSE(tres[1].MMS3 || tres[2].MMS2 || tres[0].MMS6);
}

TEST(TMapaProducaoPeriodoTest, MonthsShownAndFirstSaleDayOfEachPeriod) {
    const QDate hoje(2026, 3, 18);
    const std::tuple<int, int, QDate> casos[] = {
        {0, 1, QDate(2026, 2, 1)},  {1, 3, QDate(2025, 12, 1)}, {2, 6, QDate(2025, 9, 1)},
        {3, 12, QDate(2025, 3, 1)}, {4, 24, QDate(2024, 3, 1)}, {5, 3, QDate(2026, 1, 1)},
    };
    for (const auto& [item, meses, inicio] : casos) {
        const TPeriodoMapaProducao p = TMapaProducao::Periodo(item, hoje);
        EXPECT_EQ(p.Primeiro, meses) << item;
        EXPECT_EQ(p.DtIni, inicio) << item;
    }
    EXPECT_EQ(TMapaProducao::Periodos().size(), 6);
}

// tab_ano_mes from January 2025 to December 2026 and sales of the fixture's
// finished product 1000.
class TMapaProducaoTest : public TBancoProducao {
protected:
    TMapaProducaoTest() {
        for (int ano : {2025, 2026})
            for (int mes = 1; mes <= 12; ++mes)
                Executar(QStringLiteral("insert into tab_ano_mes (ano, mes) values (:a, :m)"),
                         {{QStringLiteral("a"), ano}, {QStringLiteral("m"), mes}});
        Executar(QStringLiteral("update or insert into tipos_nota (id, atipo, adescricao) values (1, '01', 'VENDA')"));
        Executar(QStringLiteral("update or insert into tipos_nota (id, atipo, adescricao) values (2, '02', 'COMPRA')"));
    }
    void Nota(const char* Data, double Qtde, const char* Status = "E", int Tipo = 1, const char* Empresa = "1",
              const char* Produto = "1000") {
        ++FNota;
        Executar(QStringLiteral("insert into notas (id, acodempresa, tipo, tipo_nota_id, astatus, dvenda) values (:id, "
                                ":e, 'S', :t, :s, :d)"),
                 {{QStringLiteral("id"), FNota},
                  {QStringLiteral("e"), QLatin1String(Empresa)},
                  {QStringLiteral("t"), Tipo},
                  {QStringLiteral("s"), QLatin1String(Status)},
                  {QStringLiteral("d"), QLatin1String(Data)}});
        Executar(QStringLiteral("insert into notas_items (nota_id, item_id, acodempresa, acodproduto, nqtde) values "
                                "(:id, 1, :e, :p, :q)"),
                 {{QStringLiteral("id"), FNota},
                  {QStringLiteral("e"), QLatin1String(Empresa)},
                  {QStringLiteral("p"), QLatin1String(Produto)},
                  {QStringLiteral("q"), Qtde}});
    }
    double Planejado(int Ano, int Mes, const char* Empresa = "1") {
        const auto l = Consultar(QStringLiteral("select cast(mp.qtde_produzir as double precision) from pcp_mapa_producao mp join tab_ano_mes am "
                                                "on am.id = mp.ano_mes_id where am.ano = :a and am.mes = :m and "
                                                "mp.acodempresa = :e and mp.acodproduto = '1000'"),
                                 {{QStringLiteral("a"), Ano}, {QStringLiteral("m"), Mes},
                                  {QStringLiteral("e"), QLatin1String(Empresa)}});
        return l.isEmpty() ? -1 : l[0].value(0).toDouble();
    }
    int FNota = 900000;
};

TEST_F(TMapaProducaoTest, TwelveMonthsBackFromMarchWithTheSalesThatCount) {
    Nota("2026-03-18 23:59:00", 4);
    Nota("2026-03-02 08:00:00", 3, "T");
    Nota("2026-03-19 09:00:00", 50);             // after today
    Nota("2026-03-05 09:00:00", 50, "C");        // cancelled
    Nota("2026-03-05 09:00:00", 50, "E", 2);     // not a sale
    Nota("2026-03-05 09:00:00", 50, "E", 1, "2");  // the other company
    Nota("2026-01-10 10:00:00", 7);
    Nota("2025-04-01 00:00:00", 2);
    Nota("2025-03-31 10:00:00", 50);  // before the window
    Executar(QStringLiteral("insert into pcp_mapa_producao (acodempresa, acodproduto, ano_mes_id, qtde_produzir) "
                            "select '1', '1000', id, 40 from tab_ano_mes where ano = 2026 and mes = 1"));
    const QList<TMesMapaProducao> m = TMapaProducao::Consultar(QStringLiteral("1000"), 3, QDate(2026, 3, 18),
                                                               Sessao->Contexto());
    ASSERT_EQ(m.size(), 12);
    EXPECT_EQ(m.first().Rotulo(), QStringLiteral("3/2026"));
    EXPECT_EQ(m.last().Rotulo(), QStringLiteral("4/2025"));
    EXPECT_EQ(m[0].Qtd, 7.0);
    EXPECT_FALSE(m[1].Qtd.has_value());
    EXPECT_EQ(m[2].Qtd, 7.0);
    EXPECT_EQ(m[2].QtdeProduzir, 40.0);
    EXPECT_FALSE(m[0].QtdeProduzir.has_value());
    EXPECT_EQ(m[11].Qtd, 2.0);
    const QList<TMesMapaProducao> ano = TMapaProducao::Consultar(QStringLiteral("1000"), 5, QDate(2026, 3, 18),
                                                                 Sessao->Contexto());
    ASSERT_EQ(ano.size(), 3);
    EXPECT_EQ(ano.last().Rotulo(), QStringLiteral("1/2026"));
}

TEST_F(TMapaProducaoTest, PlanInsertedThenReplacedPerCompany) {
    const QString p = QStringLiteral("1000");
    EXPECT_TRUE(TMapaProducao::LancarProducaoMes(Sessao->Contexto(), 2026, 3, 120, p));
    Gravar();
    EXPECT_EQ(Planejado(2026, 3), 120);
    TMapaProducao::LancarProducaoMes(Sessao->Contexto(), 2026, 3, 0, p);
    Gravar();
    EXPECT_EQ(Planejado(2026, 3), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pcp_mapa_producao")), 1);
    EXPECT_EQ(Mensagem([&] { TMapaProducao::LancarProducaoMes(Sessao->Contexto(), 2027, 1, 5, p); }),
              QStringLiteral("A tabela de Ano e Mes não foi gerada"));
    Gravar();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pcp_mapa_producao")), 1);
    EXPECT_EQ(Planejado(2026, 3, "2"), -1);
}

TEST_F(TMapaProducaoTest, OnlyAnExistingFinishedProductIsMapped) {
    EXPECT_EQ(TMapaProducao::ProdutoAcabado(QStringLiteral("1000"), Sessao->Contexto()).isEmpty(), false);
    EXPECT_EQ(Mensagem([&] { TMapaProducao::ProdutoAcabado(QStringLiteral("2001"), Sessao->Contexto()); }),
              QStringLiteral("O Produto informado não é \"Produto Acabado\""));
    EXPECT_EQ(Mensagem([&] { TMapaProducao::ProdutoAcabado(QStringLiteral("9999"), Sessao->Contexto()); }),
              QStringLiteral("Produto inválido"));
}

}  // namespace tst_dmMapaProducao_impl

// The goal-versus-sales row: shares, what remains, ticket and traffic light
// of a month and its quarter and year; the daily averages of the current
// month; the business-day calendar of weights and holidays; the TOTAL row and
// each salesperson's share of the team.
#include <uMetasVendedores.h>

#include <gtest/gtest.h>

#include <cmath>

namespace tst_uMetasVendedores_impl {

using namespace uMetasVendedores;

const TPesos SegundaASexta{0, 1, 1, 1, 1, 1, 0.5};

struct TMes {
    double Planejado, Realizado, Qtde;
};

TLinha Linha(std::initializer_list<std::pair<int, TMes>> Meses) {
    TLinha l;
    for (const auto& [m, v] : Meses) {
        TParte& p = l.Meses[size_t(m - 1)];
        p.Planejado = Currency(v.Planejado);
        p.Realizado = Currency(v.Realizado);
        p.Qtde = v.Qtde;
    }
    return l;
}

TEST(MetasVendedoresTest, MesComparaMetaEVendas) {
    const struct {
        const char* Nome;
        TMes Mes;
        double Percentual, Restante, PercRestante, Ticket;
        const char* Semaforo;
    } casos[] = {
        {"three quarters of the goal", {10000, 7500, 30}, 75, 2500, 25, 250, "1"},
        {"no goal: nothing divides", {0, 150, 3}, 0, -150, 0, 50, "0"},
        {"a goal within a thousandth of zero", {0.0001, 10, 1}, 0, -9.9999, 0, 10, "0"},
        {"reached within a thousandth", {1000, 999.9995, 1}, 99.99995, 0.0005, 0.00005, 1000, "2"},
        {"just short", {1000, 998, 2}, 99.8, 2, 0.2, 499, "1"},
        {"beyond the goal", {1000, 1500, 0}, 150, -500, -50, 0, "2"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        TLinha l = Linha({{5, c.Mes}});
        CalcularLinha(l, TDiasMes{});
        const TParte& m = l.Meses[4];
        EXPECT_NEAR(m.Percentual, c.Percentual, 1e-6);
        EXPECT_NEAR(m.Restante.ToDouble(), c.Restante, 1e-6);
        EXPECT_NEAR(m.PercentualRestante, c.PercRestante, 1e-6);
        EXPECT_NEAR(m.ValorMedio.ToDouble(), c.Ticket, 1e-6);
        EXPECT_EQ(m.Semaforo, QLatin1String(c.Semaforo));
    }
}

// Quarters and the year sum their months and divide by their own business days.
TEST(MetasVendedoresTest, TrimestreEAnoSomamSeusMeses) {
    TLinha l = Linha({{1, {1000, 800, 4}}, {2, {1000, 1200, 6}}, {3, {0, 100, 1}}, {7, {0, 600, 2}}});
    TDiasMes dias{};
    dias[0] = 20, dias[1] = 19, dias[2] = 21, dias[6] = 22;
    CalcularLinha(l, dias);
    const TParte& t1 = l.Trimestres[0];
    EXPECT_DOUBLE_EQ(t1.Planejado.ToDouble(), 2000);
    EXPECT_DOUBLE_EQ(t1.Realizado.ToDouble(), 2100);
    EXPECT_DOUBLE_EQ(t1.Qtde, 11);
    EXPECT_DOUBLE_EQ(t1.Percentual, 105);
    EXPECT_DOUBLE_EQ(t1.Restante.ToDouble(), -100);
    // The ticket and the daily averages are amounts, at the centavo.
    EXPECT_EQ(t1.ValorMedio, Currency(190.91));  // 2 100,00 / 11
    EXPECT_EQ(*t1.MediaDiariaPlanejada, Currency(33.33));  // 2 000,00 / 60
    EXPECT_EQ(*t1.MediaDiariaRealizada, Currency(35));
    EXPECT_EQ(t1.Semaforo, QStringLiteral("2"));
    const TParte& t3 = l.Trimestres[2];  // sales without a goal
    EXPECT_DOUBLE_EQ(t3.Percentual, 0);
    EXPECT_DOUBLE_EQ(t3.PercentualRestante, 0);
    EXPECT_EQ(t3.Semaforo, QStringLiteral("0"));
    const TParte& t2 = l.Trimestres[1];  // no business day in it
    EXPECT_DOUBLE_EQ(t2.MediaDiariaPlanejada->ToDouble(), 0);
    EXPECT_DOUBLE_EQ(l.Total.Realizado.ToDouble(), 2700);
    EXPECT_DOUBLE_EQ(l.Total.Planejado.ToDouble(), 2000);
    EXPECT_EQ(*l.Total.MediaDiariaRealizada, Currency(32.93));  // 2 700,00 / 82
    EXPECT_EQ(l.Total.Semaforo, QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(l.Media.ToDouble(), 225);
}

TEST(MetasVendedoresTest, MediasDiariasDoMes) {
    const struct {
        const char* Nome;
        int Ano, Mes;
        double Dias, Restantes;
        double Planejada, Realizada, Realizar;
    } casos[] = {
        {"current month, 10 business days left", 2026, 6, 25, 10, 400, 300, 250},
        {"another month needs nothing per day", 2026, 5, 25, 10, 400, 300, 0},
        {"the same month of a past year has no day left", 2025, 6, 25, 10, 400, 300, 0},
        {"no day left in the current month", 2026, 6, 25, 0, 400, 300, 0},
        {"a month without business days", 2026, 9, 0, 10, 0, 0, 0},
    };
    const QDate hoje(2026, 6, 15);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        TParte m;
        m.Planejado = 10000;
        m.Realizado = 7500;
        DefinirMediasDiarias(m, c.Ano, c.Mes, c.Dias, c.Restantes, hoje);
        EXPECT_DOUBLE_EQ(m.MediaDiariaPlanejada->ToDouble(), c.Planejada);
        EXPECT_DOUBLE_EQ(m.MediaDiariaRealizada->ToDouble(), c.Realizada);
        EXPECT_DOUBLE_EQ(m.MediaDiariaRealizar->ToDouble(), c.Realizar);
    }
}

TEST(MetasVendedoresTest, DiasUteisDePesosEFeriados) {
    // June 2026 starts on a Monday: 30 days, 4 Sundays, 4 Saturdays, 22 weekdays.
    const QDate hoje(2026, 12, 17);
    EXPECT_DOUBLE_EQ(CalcularDiasUteisPorMes(2026, SegundaASexta, {}, hoje)[5], 24);
    const struct {
        const char* Nome;
        QDate Feriado;
        double Peso, Junho;
    } feriados[] = {
        {"a Wednesday at half a day", QDate(2026, 6, 3), 0.5, 23.5},
        {"a Wednesday closed", QDate(2026, 6, 3), 0, 23},
        {"a Sunday open all day", QDate(2026, 6, 7), 1, 25},
    };
    for (const auto& f : feriados) {
        SCOPED_TRACE(f.Nome);
        const TFeriados lista{{f.Feriado, f.Peso}};
        EXPECT_DOUBLE_EQ(CalcularDiasUteisPorMes(2026, SegundaASexta, lista, hoje)[5], f.Junho);
        EXPECT_EQ(EDiaUtil(SegundaASexta, lista, f.Feriado), f.Peso > 0 && f.Feriado.dayOfWeek() != 7);
    }
    const TDiasMes futuro = CalcularDiasUteisPorMes(2027, SegundaASexta, {}, hoje);
    EXPECT_DOUBLE_EQ(futuro[0], 0);
    const TDiasMes agora = CalcularDiasUteisPorMes(2026, SegundaASexta, {}, QDate(2026, 6, 2));
    EXPECT_DOUBLE_EQ(agora[5], 24);
    EXPECT_DOUBLE_EQ(agora[6], 0);
    EXPECT_GT(CalcularDiasUteisPorMes(2025, SegundaASexta, {}, QDate(2026, 6, 2))[11], 0);
}

TEST(MetasVendedoresTest, DiasDecorridosAteOUltimoDiaUtil) {
    const struct {
        const char* Nome;
        QDate Hoje;
        double Decorridos;
    } casos[] = {
        {"the 1st: none past", QDate(2026, 6, 1), 0},
        // Monday 8 June: Sunday skipped, Monday 1st to Saturday 6th.
        {"a Monday skips the Sunday", QDate(2026, 6, 8), 5.5},
        {"a Tuesday counts the Sunday in between", QDate(2026, 6, 9), 6.5},
        // Monday 2 Feb 2026: only Sunday the 1st before it.
        {"no business day yet", QDate(2026, 2, 2), 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        EXPECT_DOUBLE_EQ(CalcularDiasUteisDecorridos(SegundaASexta, {}, c.Hoje), c.Decorridos);
    }
}

TEST(MetasVendedoresTest, TotalSomaEParticipacaoNaEquipe) {
    std::vector<TLinha> linhas{Linha({{1, {1000, 300, 3}}, {2, {1000, 100, 1}}}), Linha({{1, {500, 600, 2}}})};
    linhas[0].Meses[0].MediaDiariaRealizar = Currency(70);  // the other row keeps it empty
    AdicionarTotal(linhas, TDiasMes{});
    ASSERT_EQ(linhas.size(), 3u);
    const TLinha& total = linhas[2];
    EXPECT_EQ(total.Participante, QStringLiteral("TOTAL"));
    EXPECT_DOUBLE_EQ(total.Meses[0].Planejado.ToDouble(), 1500);
    EXPECT_DOUBLE_EQ(total.Meses[0].Realizado.ToDouble(), 900);
    EXPECT_DOUBLE_EQ(total.Meses[0].Qtde, 5);
    EXPECT_DOUBLE_EQ(total.Meses[0].MediaDiariaRealizar->ToDouble(), 70);
    EXPECT_DOUBLE_EQ(total.Total.Realizado.ToDouble(), 1000);
    EXPECT_DOUBLE_EQ(linhas[0].PercTotal, 40);
    EXPECT_DOUBLE_EQ(linhas[1].PercTotal, 60);
    EXPECT_DOUBLE_EQ(total.PercTotal, 100);

    std::vector<TLinha> semVendas{Linha({{3, {800, 0, 0}}})};
    AdicionarTotal(semVendas, TDiasMes{});
    for (const TLinha& l : semVendas) EXPECT_DOUBLE_EQ(l.PercTotal, 0);
    std::vector<TLinha> vazio;
    AdicionarTotal(vazio, TDiasMes{});
    ASSERT_EQ(vazio.size(), 1u);
    EXPECT_DOUBLE_EQ(vazio[0].Total.Planejado.ToDouble(), 0);
}

// The basic variant: what divides by no goal stays empty, the quarter keeps
// what remains; a salesperson without goals keeps them empty.
TEST(MetasVendedoresTest, VarianteBasicaDeixaVazioOQueNaoTemMeta) {
    TLinhaBasica l;
    l.Meses[0].Planejado = 1000;
    l.Meses[0].Realizado = 1100;
    l.Meses[0].Qtde = 4;
    l.Meses[1].Planejado = Currency();
    l.Meses[1].Realizado = 150;
    l.Meses[1].Qtde = 0;
    l.Meses[4].Realizado = 90;  // no goal row at all
    l.Meses[4].Qtde = 3;
    CalcularLinhaBasica(l);
    EXPECT_DOUBLE_EQ(*l.Meses[0].Percentual, 110);
    EXPECT_DOUBLE_EQ(l.Meses[0].Restante->ToDouble(), -100);
    EXPECT_DOUBLE_EQ(*l.Meses[0].PercentualRestante, -10);
    EXPECT_DOUBLE_EQ(l.Meses[0].ValorMedio->ToDouble(), 275);
    for (int m : {1, 4}) {
        SCOPED_TRACE(m);
        EXPECT_FALSE(l.Meses[size_t(m)].Percentual);
        EXPECT_FALSE(l.Meses[size_t(m)].Restante);
        EXPECT_FALSE(l.Meses[size_t(m)].PercentualRestante);
    }
    EXPECT_DOUBLE_EQ(l.Meses[1].ValorMedio->ToDouble(), 0) << "a month without sales counts 0";
    EXPECT_FALSE(l.Meses[4].Planejado);
    const TParteBasica& t2 = l.Trimestres[1];
    EXPECT_FALSE(t2.Percentual);
    EXPECT_DOUBLE_EQ(t2.Restante->ToDouble(), -90);
    EXPECT_DOUBLE_EQ(t2.ValorMedio->ToDouble(), 30);
    EXPECT_FALSE(l.Trimestres[2].ValorMedio) << "a quarter without sales has no ticket";
    EXPECT_DOUBLE_EQ(l.Total.Planejado->ToDouble(), 1000);
    EXPECT_DOUBLE_EQ(*l.Total.Percentual, 134);
    EXPECT_EQ(l.Media, Currency(111.67));  // 1 340,00 / 12

    std::vector<TLinhaBasica> linhas{l};
    AdicionarTotalBasico(linhas);
    ASSERT_EQ(linhas.size(), 2u);
    EXPECT_DOUBLE_EQ(linhas[1].Meses[4].Planejado->ToDouble(), 0);
    EXPECT_DOUBLE_EQ(linhas[0].PercTotal, 100);
    EXPECT_DOUBLE_EQ(linhas[1].PercTotal, 100);
}

}  // namespace tst_uMetasVendedores_impl

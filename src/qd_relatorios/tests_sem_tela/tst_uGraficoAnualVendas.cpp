// The annual sales chart's figures: which notes its statement counts, and
// the grid rows made of three years (growth, a gap in the years, a month
// without sales the year before, running totals restarting in January).
#include "../../qd_configuracoes/tests/BancoConfiguracoes.h"

#include <Math.h>
#include <uAppCoreExcecoes.h>
#include <uGraficoAnualVendas.h>

#include <gtest/gtest.h>

namespace tst_uGraficoAnualVendas_impl {

using namespace uGraficoAnualVendas;

Currency R(double V) { return Currency(V); }

// A year's sales by month: {1, 100} is January at 100,00.
TVendasAno Vendas(int Ano, std::initializer_list<std::pair<int, double>> Meses) {
    TVendasAno v;
    v.Ano = Ano;
    // Months count from 1 while the array counts from 0, so {12, x} lands in Meses[11]. There is
    // no range check, and a month of 0 would wrap to a huge index. Months left out of the list
    // keep whatever TVendasAno starts with, which the table below expects to be zero.
    for (const auto& [m, valor] : Meses) v.Meses[size_t(m - 1)] = R(valor);
    return v;
}

// The growth is optional: "-" stands for a row with nothing to compare against, which the table
// must tell apart from a real 0.00.
QString Evolucao(const TParte& P) { return P.Evolucao ? QString::number(*P.Evolucao, 'f', 2) : QStringLiteral("-"); }

// "year:value/growth/running" of one month or quarter of each row.
QString Partes(const QList<TLinhaAno>& Linhas, bool Trimestre, int N) {
    QStringList t;
    for (const TLinhaAno& l : Linhas) {
        // N is 1-based in both readings, 1 to 4 for a quarter and 1 to 12 for a month.
        const TParte& p = Trimestre ? l.Trimestres[size_t(N - 1)] : l.Meses[size_t(N - 1)];
        // The numbers are formatted with a decimal point whatever the locale, unlike the
        // FormatCurr texts of the database test further down.
        t << QStringLiteral("%1:%2/%3/%4")
                 .arg(l.Ano)
                 .arg(p.Valor.ToDouble(), 0, 'f', 2)
                 .arg(Evolucao(p))
                 .arg(p.Acumulado.ToDouble(), 0, 'f', 2);
    }
    // The rows are joined in the order received, so comparing this one string also checks how the
    // years are sorted.
    return t.join(u' ');
}

TEST(TGraficoAnualVendasLinhas, GrowthAndRunningTotalsAsATable) {
    // The years are given out of order on purpose; MontarLinhas has to return them as 2024, 2025,
    // 2026.
    const QList<TVendasAno> tres = {Vendas(2025, {{1, 150}, {2, 80}, {7, 200}}), Vendas(2024, {{1, 100}, {4, 50}}),
                                    Vendas(2026, {{1, 120}, {3, 30}, {7, 100}})};
    const QList<TVendasAno> lacuna = {Vendas(2024, {{1, 100}}), Vendas(2026, {{1, 300}})};
    // Growth is (now - before) / before * 100. For the first quarter, 2025 sums 150 + 80 = 230
    // against 100, so 130.00, and 2026 sums 120 + 30 = 150 against 230, so -80 / 230 = -34.78. A
    // quarter's running total is the year's sum up to its last month, which is why the second
    // quarter of 2025 still shows 230.00 with no sales of its own.
    const struct {
        const char* Caso;
        QList<TVendasAno> Vendas;
        bool Trimestre;
        int N;
        QString Esperado;
    } casos[] = {
        {"January: the first year has no growth; rows in year order", tres, false, 1,
         "2024:100.00/-/100.00 2025:150.00/50.00/150.00 2026:120.00/-20.00/120.00"},
        {"February: nothing the year before gives 100", tres, false, 2,
         "2024:0.00/-/100.00 2025:80.00/100.00/230.00 2026:0.00/-100.00/120.00"},
        {"March: nothing before and nothing now still gives 100", tres, false, 3,
         "2024:0.00/-/100.00 2025:0.00/100.00/230.00 2026:30.00/100.00/150.00"},
        {"December: the running total is the year's, not the years'", tres, false, 12,
         "2024:0.00/-/150.00 2025:0.00/100.00/430.00 2026:0.00/100.00/250.00"},
        {"first quarter against the three months of the year before", tres, true, 1,
         "2024:100.00/-/100.00 2025:230.00/130.00/230.00 2026:150.00/-34.78/150.00"},
        {"second quarter falls to nothing", tres, true, 2,
         "2024:50.00/-/150.00 2025:0.00/-100.00/230.00 2026:0.00/100.00/150.00"},
        {"a year without sales between compares with nothing", lacuna, false, 1,
         "2024:100.00/-/100.00 2026:300.00/-/300.00"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        EXPECT_EQ(Partes(MontarLinhas(c.Vendas), c.Trimestre, c.N), c.Esperado);
    }
    const QList<TLinhaAno> linhas = MontarLinhas(tres);
    // This has to be an ASSERT: with fewer rows the indexing below would run out of bounds.
    ASSERT_EQ(linhas.size(), 3);
    // Index 1 is 2025, although that year came first in the input: 150 + 80 + 200 = 430.
    EXPECT_EQ(linhas[1].Total(), R(430));
    EXPECT_EQ(linhas[1].Total(), linhas[1].Meses[11].Acumulado);
}

class TGraficoAnualVendasBanco : public TBancoConfiguracoes {
protected:
    TGraficoAnualVendasBanco() {
        Executar(
            QStringLiteral("insert into cademp (acodemp, arazaosocial, anomefantasia) values ('2', 'FILIAL LTDA', "
                           "'FILIAL')"));
        Executar(QStringLiteral("insert into tipos_nota (id, atipo, adescricao) values (1, '01', 'VENDA')"));
        Executar(QStringLiteral("insert into tipos_nota (id, atipo, adescricao) values (2, '02', 'COMPRA')"));
    }
    // The defaults describe a note that counts, so a test spells out only what it changes. The
    // column tipo is 'S' in every note, even with the purchase type, which leaves tipo_nota_id as
    // the only thing that sets a purchase apart.
    void Nota(int Id, const char* Data, double Valor, const char* Status = "E", int Tipo = 1,
              const char* Empresa = "1") {
        Executar(QStringLiteral("insert into notas (id, documento, acodempresa, tipo_nota_id, dvenda, astatus, "
                                "valor_contabil, tipo) values (:id, :id, :e, :t, :d, :s, :v, 'S')"),
                 {{QStringLiteral("id"), Id},
                  {QStringLiteral("e"), QString::fromLatin1(Empresa)},
                  {QStringLiteral("t"), Tipo},
                  {QStringLiteral("d"),
                   QDateTime::fromString(QString::fromLatin1(Data), QStringLiteral("yyyy-MM-dd HH:mm:ss"))},
                  {QStringLiteral("s"), QString::fromLatin1(Status)},
                  {QStringLiteral("v"), Valor}});
    }
};

// Only the company's valid sale notes of the three years count, each in the
// month of its sale date.
TEST_F(TGraficoAnualVendasBanco, TheStatementCountsTheValidSalesOfTheThreeYears) {
    // These two notes sit on the first and last second of January 2024 and must add up to 15,00 in
    // that month.
    Nota(1, "2024-01-01 00:00:00", 10);
    Nota(2, "2024-01-31 23:59:59", 5);
    // Status "T" counts as a valid sale just as "E" does.
    Nota(3, "2025-06-15 10:00:00", 7.25, "T");
    Nota(4, "2026-12-31 23:59:59", 40);
    // Each of the five notes worth 999 breaks a single condition, so one that slipped through
    // would show up plainly in the sums.
    Nota(5, "2026-03-10 10:00:00", 999, "C");          // cancelled
    Nota(6, "2026-03-10 10:00:00", 999, "E", 2);       // a purchase
    Nota(7, "2026-03-10 10:00:00", 999, "E", 1, "2");  // another company's
    Nota(8, "2023-12-31 23:59:59", 999);               // before the three years
    Nota(9, "2027-01-01 00:00:00", 999);               // after them
    QStringList t;
    // The argument is the last of the three years: 2026 reads 2024 to 2026.
    for (const TVendasAno& v : LerVendas(2026)) {
        QStringList meses;
        for (const Currency& c : v.Meses) meses << FormatCurr(QStringLiteral("0.00"), c);
        t << QString::number(v.Ano) + u':' + meses.join(u'|');
    }
    EXPECT_EQ(t, (QStringList{"2024:15,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00",
                              "2025:0,00|0,00|0,00|0,00|0,00|7,25|0,00|0,00|0,00|0,00|0,00|0,00",
                              "2026:0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|40,00"}));
    // Years without notes bring no entries at all, rather than entries full of zeros.
    EXPECT_TRUE(LerVendas(2030).isEmpty());
    // The range starts two years before the argument, so 2 would begin in year 0 and is refused,
    // while 3 begins in year 1 and is accepted below. At the other end, 10000 no longer fits a
    // four-digit year.
    for (const int ano : {2, 0, -5, 10000}) {
        SCOPED_TRACE(ano);
        EXPECT_THROW(LerVendas(ano), uAppCore::EValidationError);
    }
    EXPECT_EQ(LerVendas(3).size(), 0);
}

}  // namespace tst_uGraficoAnualVendas_impl

// The expense summaries of a period, by category and by cost centre, with
// their shares and Pareto chart.
#include "RelatoriosDespesas.h"

#include <repResumoDespesas.h>

#include <DateUtils.h>
#include <TeEngine.h>

namespace {

using TResumoDespesasTest = TRelatoriosDespesas;

IPeriodoPtr PeriodoJaneiro() {
    return std::make_shared<TPeriodo>(QVariant::fromValue(TDateTime(EncodeDate(2026, 1, 1))),
                                      QVariant::fromValue(TDateTime(EncodeDateTime(2026, 1, 31, 23, 59, 59, 999))));
}

// Largest first, expenses without a category as one line "*** Não
// informado ***"; the last moment of the period counts, the next day not.
TEST_F(TResumoDespesasTest, PorCategoriaOrdenaEJuntaSemCategoria) {
    Despesa(1, 100, "2026-01-05 10:00:00");
    Despesa(2, 50, "2026-01-31 23:59:59");
    Despesa(3, 300, "2026-01-10 10:00:00", 5);
    Despesa(4, 20, "2026-01-20 10:00:00", QVariant());
    Despesa(5, 999, "2026-02-01 00:00:00", 5);
    const TPrevisto p = Previsto(QStringLiteral("repResumoDespesasPorCategorias"), [&] {
        TqrResumoDespesasPorCategorias::Imprimir(PeriodoJaneiro(), QVariant());
    });
    EXPECT_EQ(Bandas(p.Preparado, QStringLiteral("qrbDetail")),
              QStringList({"5|ENERGIA ELETRICA|1|300,00|1|63,8", "4|MANUTENCAO DE EQUIPAMENTOS|2|150,00|2|31,9",
                           "|*** Não informado ***|1|20,00|3|4,3"}));
    EXPECT_TRUE(p.Texto.contains(QStringLiteral("Período de 01/01/2026 a 31/01/2026"))) << p.Texto.toStdString();
    EXPECT_TRUE(p.Texto.contains(QString::fromUtf8("# A coluna Quant refere-se à quantidade de despesas referentes a categoria")));
    const QStringList total = Bandas(p.Preparado, QStringLiteral("qrbSummary"));
    ASSERT_EQ(total.size(), 1);
    EXPECT_TRUE(total[0].startsWith(QStringLiteral("Total:|4|470,00"))) << total[0].toStdString();
}

// Each company books its own expenses: another one's, of the same category
// and day, stays out of the lines and the total.
TEST_F(TResumoDespesasTest, SoAsDespesasDaEmpresaAtual) {
    Despesa(1, 100, "2026-01-05 10:00:00");
    Despesa(2, 40, "2026-01-06 10:00:00");
    Executar(QStringLiteral("update despesas set acodempresa = '2' where id = 2"));
    for (const bool categorias : {true, false}) {
        SCOPED_TRACE(categorias);
        const TPrevisto p = Previsto(QStringLiteral("repResumoDespesas"), [&] {
            if (categorias) TqrResumoDespesasPorCategorias::Imprimir(PeriodoJaneiro(), QVariant());
            else TqrResumoDespesasPorCentrosCusto::Imprimir(PeriodoJaneiro(), QVariant());
        });
        const QStringList total = Bandas(p.Preparado, QStringLiteral("qrbSummary"));
        ASSERT_EQ(total.size(), 1);
        EXPECT_TRUE(total[0].startsWith(QStringLiteral("Total:|1|100,00"))) << total[0].toStdString();
        EXPECT_TRUE(p.Texto.contains(QString::fromUtf8("Despesas do cadastro de despesas, pela data do movimento")));
    }
}

// Ten bars, then one "Outros" with the rest; the line runs the total of the ten.
TEST_F(TResumoDespesasTest, PorCentroDeCustoJuntaOsDemaisEmOutros) {
    for (int i = 1; i <= 12; ++i) {
        Executar(QStringLiteral("insert into centro_custos (id, codigo, descricao, acodempresa) values (:id, :c, :d, '1')"),
                 {{QStringLiteral("id"), 100 + i}, {QStringLiteral("c"), 100 + i}, {QStringLiteral("d"), QStringLiteral("CC %1").arg(i)}});
        Despesa(i, 13 - i, "2026-01-15 10:00:00", 4, 100 + i);
    }
    const TPrevisto p = Previsto(QStringLiteral("repResumoDespesasPorCentrosCusto"), [&] {
        TqrResumoDespesasPorCentrosCusto::Imprimir(PeriodoJaneiro(), QVariant());
    });
    const TChartDescription* g = GraficoDe(p.Preparado);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->Title, QStringLiteral("Diagrama de Pareto"));
    EXPECT_EQ(Valores(g->Series[0]), QList<double>({12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 3}));
    EXPECT_EQ(g->Series[0].Points.back().Label, QStringLiteral("Outros"));
    EXPECT_EQ(Valores(g->Series[1]), QList<double>({12, 23, 33, 42, 50, 57, 63, 68, 72, 75}));
    EXPECT_EQ(Bandas(p.Preparado, QStringLiteral("qrbDetail")).value(0), QStringLiteral("101|CC 1|1|12,00|1|15,4"));
}

}  // namespace

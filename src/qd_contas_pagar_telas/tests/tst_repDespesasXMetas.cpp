// The yearly expense reports against the budgets and the previous year, on
// a handful of expenses written straight into the table.
#include "RelatoriosDespesas.h"

#include <repDespesasAnoAtuallXAnterior.h>
#include <repDespesasAnualXMeta.h>
#include <repDespesasAnualXMetaPorCategoriasAnalitico.h>

#include <TeEngine.h>
#include <uAppCoreExcecoes.h>

namespace {

using TRelDespesasXMetasTest = TRelatoriosDespesas;

// A row of the grid: the first column, then the twelve months.
QString Linha(const QString& Primeira, std::initializer_list<const char*> Meses) {
    QStringList l{Primeira};
    for (const char* m : Meses) l << QString::fromUtf8(m);
    return l.join(QLatin1Char('|'));
}

// 100 in January, 50 in March and 25 at 23:59 of 31 December (counted in
// December, whatever its competence); the other cost centre and the next
// year stay out when cost centre id 10 is chosen, and so do their budgets.
TEST_F(TRelDespesasXMetasTest, CentroDeCustoSomaMesesTrimestresEAno) {
    Despesa(1, 100, "2026-01-05 10:00:00");
    Despesa(2, 50, "2026-03-20 10:00:00");
    Despesa(3, 25, "2026-12-31 23:59:00", 4, 10, QStringLiteral("DESPESA"), QVariant(), "2027-01-01");
    Despesa(4, 999, "2026-02-01 10:00:00", 4, 11);
    Despesa(5, 999, "2027-01-01 00:00:00");
    Meta("metas_centro_custos", "centro_custo_id", 10, 2026, {80, 80, 80});
    Meta("metas_centro_custos", "centro_custo_id", 11, 2026, {500});

    const TPrevisto p = Previsto(QStringLiteral("repDespesasAnualXMetaPorCentrosCusto"), [&] {
        TqrDespesasAnualXMetaPorCentrosCusto::Executar(Ano(2026), QVariantList{2026, 10});
    });
    const char* z = "0,00";
    EXPECT_EQ(Bandas(p.Preparado, QStringLiteral("qrbDetail")),
              QStringList({Linha(QStringLiteral("Despesas"), {"100,00", z, "50,00", z, z, z, z, z, z, z, z, "25,00"}),
                           Linha({}, {"", "1° Trim.:", "150,00", "", "2° Trim.:", z, "", "3° Trim.:", z, "",
                                      "4° Trim.:", "25,00"}),
                           Linha({}, {"", "", "", "", "", "", "", "", "", "", "Total Ano", "175,00"}),
                           Linha(QStringLiteral("Meta"), {"80,00", "80,00", "80,00", z, z, z, z, z, z, z, z, z}),
                           Linha({}, {"", "1° Trim.:", "240,00", "", "2° Trim.:", z, "", "3° Trim.:", z, "",
                                      "4° Trim.:", z}),
                           Linha({}, {"", "", "", "", "", "", "", "", "", "", "Total Ano", "240,00"})}));
    EXPECT_TRUE(p.Texto.contains(QStringLiteral("Filtros: Ano: 2026, Centro de Custo: 00003 - ADMINISTRACAO GERAL")))
        << p.Texto.toStdString();
    const TChartDescription* g = GraficoDe(p.Preparado);
    ASSERT_NE(g, nullptr);
    // Running totals: the last point of each line is the year's total.
    EXPECT_EQ(Valores(g->Series[0]), QList<double>({100, 100, 150, 150, 150, 150, 150, 150, 150, 150, 150, 175}));
    EXPECT_EQ(Valores(g->Series[1]), QList<double>({80, 160, 240, 240, 240, 240, 240, 240, 240, 240, 240, 240}));
    EXPECT_EQ(g->Categories().mid(0, 3), QStringList({"Jan", "Fev", "Mar"}));
}

// A year without expenses prints none of the expense rows and its line
// stays empty; a category chosen restricts the budgets too; the general
// report takes every cost centre and plots each month's own value.
TEST_F(TRelDespesasXMetasTest, AnoSemDespesasNaoImprimeLinhasDeDespesas) {
    Meta("metas_categoria", "categoria_id", 4, 2025, {30});
    Meta("metas_categoria", "categoria_id", 5, 2025, {70});
    Despesa(1, 40, "2024-06-01 10:00:00");
    const TPrevisto cat = Previsto(QStringLiteral("repDespesasAnualXMetaPorCategorias"), [&] {
        TqrDespesasAnualXMetaPorCategorias::Executar(Ano(2025), QVariantList{2025, 4});
    });
    const QStringList linhas = Bandas(cat.Preparado, QStringLiteral("qrbDetail"));
    ASSERT_EQ(linhas.size(), 3) << linhas.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(linhas[0].startsWith(QStringLiteral("Meta|30,00|0,00")));
    EXPECT_TRUE(cat.Texto.contains(QStringLiteral("Filtros: Ano: 2025, Categoria: 004 - MANUTENCAO DE EQUIPAMENTOS")));
    ASSERT_NE(GraficoDe(cat.Preparado), nullptr);
    EXPECT_TRUE(GraficoDe(cat.Preparado)->Series[0].Points.empty());

    Despesa(2, 10, "2025-01-10 10:00:00", 4, 10);
    Despesa(3, 15, "2025-02-10 10:00:00", 5, 11);
    Meta("metas_centro_custos", "centro_custo_id", 10, 2025, {20, 20});
    Meta("metas_centro_custos", "centro_custo_id", 11, 2025, {5, 5});
    const TPrevisto geral = Previsto(QStringLiteral("repDespesasXMetasCentrosCustoGeral"), [&] {
        TqrDespesasXMetasCentrosCustoGeral::Executar(Ano(2025), QVariantList{2025});
    });
    const TChartDescription* g = GraficoDe(geral.Preparado);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(Valores(g->Series[0]).mid(0, 3), QList<double>({10, 15, 0}));
    EXPECT_EQ(Valores(g->Series[1]).mid(0, 3), QList<double>({25, 25, 0}));
    EXPECT_TRUE(geral.Texto.contains(QStringLiteral("Filtros: Ano: 2025"))) << geral.Texto.toStdString();
}

// The previous year's months feed the first series, the chosen year's the
// second; the rows print the year in the first column.
TEST_F(TRelDespesasXMetasTest, AnoAnteriorXAnoCorrente) {
    Despesa(1, 60, "2025-02-10 10:00:00");
    Despesa(2, 90, "2026-02-10 10:00:00");
    Despesa(3, 10, "2026-11-30 23:00:00", QVariant(), QVariant());
    const TPrevisto p = Previsto(QStringLiteral("repDespesasAnoAtuallXAnterior"), [&] {
        TqrDespesasAnoAtuallXAnterior::Executar(Ano(2026), QVariantList{2026, QVariant()});
    });
    const QStringList linhas = Bandas(p.Preparado, QStringLiteral("qrbDetail"));
    ASSERT_EQ(linhas.size(), 6);
    EXPECT_TRUE(linhas[0].startsWith(QStringLiteral("2025|0,00|60,00|")));
    EXPECT_TRUE(linhas[3].startsWith(QStringLiteral("2026|0,00|90,00|")));
    EXPECT_TRUE(linhas[5].endsWith(QStringLiteral("|Total Ano|100,00")));
    const TChartDescription* g = GraficoDe(p.Preparado);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(Valores(g->Series[0]).mid(0, 2), QList<double>({0, 60}));
    EXPECT_EQ(Valores(g->Series[1]).mid(10, 2), QList<double>({10, 0}));
    EXPECT_TRUE(p.Texto.contains(QStringLiteral("Filtros: Ano Anterior: 2025, Ano Atual: 2026")));
}

TEST_F(TRelDespesasXMetasTest, AnoNuloRecusado) {
    const std::function<void(IPeriodoPtr, const QVariant&)> relatorios[] = {
        &TqrDespesasAnualXMetaPorCentrosCusto::Executar, &TqrDespesasAnualXMetaPorCategorias::Executar,
        &TqrDespesasXMetasCentrosCustoGeral::Executar, &TqrDespesasAnoAtuallXAnterior::Executar};
    for (const auto& executar : relatorios)
        EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>([&] { executar(Ano(2026), QVariantList{QVariant(), 1}); },
                                                                QString::fromUtf8("Erro: O ano não foi informado")));
}

}  // namespace

namespace {

struct TCelulaAV {
    QString Texto;
    QColor Cor;
};
// The cells of the "AV %" rows after their caption, in order.
QList<TCelulaAV> CelulasAV(const TQRPreparedReport& R) {
    QList<TCelulaAV> celulas;
    for (const TQRPreparedPage& p : R.Pages)
        for (const TQRBandInstance& b : p.Bands)
            if (b.BandType == rbChild && !b.Items.empty() && b.Items.front().Text == u"AV %")
                for (size_t i = 1; i < b.Items.size(); ++i) celulas << TCelulaAV{b.Items[i].Text, b.Items[i].Color};
    return celulas;
}

// Spending equal to the budget is 100,0 in blue, 20 % over it 120,0 in red;
// a month with expenses and no budget (or a budget and no expenses) shows
// "-". A category with expenses only prints one row and no "AV %"; an
// expense without a category is left out.
TEST_F(TRelDespesasXMetasTest, AnaliticoPorCategoriaColoreAnaliseVertical) {
    Despesa(1, 100, "2026-01-05 10:00:00");
    Despesa(2, 120, "2026-02-05 10:00:00");
    Despesa(3, 30, "2026-03-05 10:00:00");
    Despesa(4, 70, "2026-03-05 10:00:00", 5);
    Despesa(5, 999, "2026-03-05 10:00:00", QVariant());
    Meta("metas_categoria", "categoria_id", 4, 2026, {100, 100, 0, 50});

    const TPrevisto p = Previsto(QStringLiteral("repDespesasAnualXMetaPorCategoriasAnalitico"), [&] {
        TqrDespesasAnualXMetaPorCategoriasAnalitico::Executar(Ano(2026), QVariantList{2026, QVariant(), true});
    });
    EXPECT_EQ(Bandas(p.Preparado, QStringLiteral("qrgTipo")),
              QStringList({"004 - MANUTENCAO DE EQUIPAMENTOS", "005 - ENERGIA ELETRICA"}));
    const QStringList linhas = Bandas(p.Preparado, QStringLiteral("qrbDetail"));
    ASSERT_EQ(linhas.size(), 3) << linhas.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(linhas[2].endsWith(QStringLiteral("|70,00"))) << linhas[2].toStdString();
    const QList<TCelulaAV> av = CelulasAV(p.Preparado);
    ASSERT_EQ(av.size(), 13);
    const struct {
        int Indice;
        const char* Texto;
        QColor Cor;
    } casos[] = {{0, "100,0", Qt::blue}, {1, "120,0", Qt::red}, {2, "-", Qt::black}, {3, "-", Qt::black},
                 {12, "100,0", Qt::blue}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Indice);
        EXPECT_EQ(av[c.Indice].Texto, QLatin1String(c.Texto));
        EXPECT_EQ(av[c.Indice].Cor, c.Cor);
    }

    // Without the percentages the row is still there, with empty cells.
    const TPrevisto semAV = Previsto(QStringLiteral("repDespesasAnualXMetaPorCategoriasAnalitico_semAV"), [&] {
        TqrDespesasAnualXMetaPorCategoriasAnalitico::Executar(Ano(2026), QVariantList{2026, 4, false});
    });
    const QList<TCelulaAV> vazias = CelulasAV(semAV.Preparado);
    ASSERT_EQ(vazias.size(), 13);
    EXPECT_TRUE(std::all_of(vazias.begin(), vazias.end(), [](const TCelulaAV& c) { return c.Texto.isEmpty(); }));
    EXPECT_TRUE(semAV.Texto.contains(QStringLiteral("Filtros: Ano: 2026, Categoria: 004 - MANUTENCAO DE EQUIPAMENTOS")));
}

}  // namespace

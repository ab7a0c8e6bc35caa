// The annual sales chart screen over three years of notes: the grid's rows
// as the user reads them, the four charts read back against the grid, the
// summary and detail views, and the empty screen of a user who is not a
// supervisor.
#include "BancoRelatoriosVendas.h"

#include <Chart.h>
#include <CustomEdit.h>
#include <DBGrids.h>
#include <Forms.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <dmUsuarios.h>
#include <fmGraficoVendas.h>
#include <uAppCoreExcecoes.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

#include <gtest/gtest.h>

namespace tst_fmGraficoVendas_impl {

class TGraficoVendasTest : public TBancoRelatoriosVendas {
protected:
    TGraficoVendasTest() {
        NovoUsuario(8, QStringLiteral("ANA"));
        NovoUsuario(9, QStringLiteral("CHEFE"));
        Executar(QStringLiteral("update usuarios set lsupervisor = 'T' where acodusuario = 9"));
        Logar(9);
        const TNota notas[] = {
            {1, 100, "2024-01-05 10:00:00"},
            {2, 50, "2024-04-05 10:00:00"},
            {3, 150, "2025-01-05 10:00:00"},
            {4, 80, "2025-02-05 10:00:00", {}, "T"},
            {5, 200, "2025-07-05 10:00:00"},
            {6, 120, "2026-01-05 10:00:00"},
            {7, 30, "2026-03-05 10:00:00"},
            {8, 100, "2026-07-05 10:00:00"},
            {9, 999, "2026-03-05 10:00:00", {}, "C"},        // cancelled
            {10, 999, "2026-03-05 10:00:00", {}, "E", "2"},  // another company's
            {11, 999, "2023-03-05 10:00:00"},                // before the three years
        };
        for (const TNota& n : notas) Nota(n);
    }
    TFormPtr<TfrmGraficoVendas> Abrir(int Ano) {
        TFormPtr<TfrmGraficoVendas> f(TForm::Create<TfrmGraficoVendas>());
        f->Show();
        f->edtAno->SetAsInteger(Ano);
        return f;
    }
    static QString Texto(TfrmGraficoVendas& F, const QString& Campo) {
        return F.ClientDataSet1.FieldByName(Campo).DisplayText();
    }
    static QList<double> Valores(const TChartSeries& S) {
        QList<double> v;
        for (const TChartPoint& p : S.Points) v << p.Value;
        return v;
    }
    static QList<double> Grade(TfrmGraficoVendas& F, const QString& Registro, int Quantos, const char* Parte) {
        QList<double> v;
        for (int n = 1; n <= Quantos; ++n)
            v << F.ClientDataSet1.FieldByName(TfrmGraficoVendas::Campo(Registro, n, Parte)).AsFloat();
        return v;
    }
};

// One row per year, in order; what the grid shows of each, blank growth in
// the first year.
TEST_F(TGraficoVendasTest, GridRowsOfTheYearAndTheTwoBefore) {
    auto f = Abrir(2026);
    f->btnAtualizar->click();
    const struct {
        int Ano;
        const char* Campo;
        const char* Texto;
    } casos[] = {
        {2024, "m_01.valor", "100,00"},
        {2024, "m_01.evolucao", ""},
        {2024, "trim_02.acumulado", "150,00"},
        {2024, "Total", "150,00"},
        {2025, "m_01.evolucao", "50,00%"},
        {2025, "m_02.evolucao", "100,00%"},
        {2025, "m_04.evolucao", "-100,00%"},
        {2025, "m_07.acumulado", "430,00"},
        {2025, "trim_01.valor", "230,00"},
        {2025, "trim_01.evolucao", "130,00%"},
        {2025, "Total", "430,00"},
        {2026, "m_01.evolucao", "-20,00%"},
        {2026, "trim_01.evolucao", "-34,78%"},
        {2026, "m_12.acumulado", "250,00"},
        {2026, "Total", "250,00"},
    };
    QList<int> anos;
    for (f->ClientDataSet1.First(); !f->ClientDataSet1.Eof(); f->ClientDataSet1.Next())
        anos << f->ClientDataSet1.FieldByName(QStringLiteral("ano")).AsInteger();
    EXPECT_EQ(anos, (QList<int>{2024, 2025, 2026}));
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.Ano) + " " + c.Campo);
        ASSERT_TRUE(f->ClientDataSet1.Locate(QStringLiteral("ano"), c.Ano));
        EXPECT_EQ(Texto(*f, QLatin1String(c.Campo)), QString::fromUtf8(c.Texto));
    }
    FotografarWidget(*f, QStringLiteral("grafico_anual_vendas"));
}

// Each row the user moves to redraws the month, quarter and running charts
// with that row's figures; the comparative chart holds every row.
TEST_F(TGraficoVendasTest, ChartsEqualTheGrid) {
    auto f = Abrir(2026);
    f->CarregarDados();
    const TChartDescription& comparativo = f->chtComparativo->Description();
    ASSERT_EQ(comparativo.Series.size(), 3u);
    int linha = 0;
    for (f->ClientDataSet1.First(); !f->ClientDataSet1.Eof(); f->ClientDataSet1.Next(), ++linha) {
        const QString ano = f->ClientDataSet1.FieldByName(QStringLiteral("ano")).AsString();
        SCOPED_TRACE(ano.toStdString());
        EXPECT_EQ(Valores(f->chtEvolucao->Series(0)), Grade(*f, QStringLiteral("m"), 12, "valor"));
        EXPECT_EQ(Valores(f->chtAcumulado->Series(0)), Grade(*f, QStringLiteral("m"), 12, "acumulado"));
        EXPECT_EQ(Valores(f->chtTrimestre->Series(0)), Grade(*f, QStringLiteral("trim"), 4, "valor"));
        EXPECT_EQ(comparativo.Series[size_t(linha)].Title, ano);
        EXPECT_EQ(Valores(comparativo.Series[size_t(linha)]), Grade(*f, QStringLiteral("m"), 12, "valor"));
    }
    EXPECT_EQ(f->chtTrimestre->Series(0).Points[0].Label, QString::fromUtf8("1º"));
    EXPECT_EQ(f->chtEvolucao->Series(0).Points[0].Label, QStringLiteral("J"));
}

// "Sumário" shows a month's value only and every part of the quarters;
// "Detalhes" every part.
TEST_F(TGraficoVendasTest, SummaryAndDetailViews) {
    auto f = Abrir(2026);
    const auto visivel = [&](const char* Campo) {
        TColumns& c = f->DBGrid1->Columns();
        return c[c.IndexOf(QLatin1String(Campo))].Visible();
    };
    EXPECT_TRUE(f->mnuVisualizarSumario->isChecked());
    for (const auto& [campo, sumario] :
         {std::pair{"m_05.valor", true}, std::pair{"m_05.evolucao", false}, std::pair{"m_05.acumulado", false},
          std::pair{"trim_02.evolucao", true}, std::pair{"trim_02.acumulado", true}, std::pair{"Total", true}}) {
        SCOPED_TRACE(campo);
        EXPECT_EQ(visivel(campo), sumario);
        f->mnuVisualizarDetalhes->trigger();
        EXPECT_TRUE(visivel(campo));
        f->mnuVisualizarSumario->trigger();
    }
}

// A new year loads nothing until Enter in the year field (or "Atualizar").
TEST_F(TGraficoVendasTest, EnterInTheYearFieldLoadsThatYear) {
    auto f = Abrir(2026);
    f->CarregarDados();
    f->edtAno->SetAsInteger(2025);
    ASSERT_TRUE(f->ClientDataSet1.Locate(QStringLiteral("ano"), 2026));
    QdTeste::Ativar(f.get());
    f->edtAno->setFocus();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(f->edtAno, &enter);
    QList<int> anos;
    for (f->ClientDataSet1.First(); !f->ClientDataSet1.Eof(); f->ClientDataSet1.Next())
        anos << f->ClientDataSet1.FieldByName(QStringLiteral("ano")).AsInteger();
    EXPECT_EQ(anos, (QList<int>{2023, 2024, 2025}));
}

// A year the dates cannot hold is refused in Portuguese and the last load
// stays on screen.
TEST_F(TGraficoVendasTest, ARefusedYearKeepsTheLastLoad) {
    auto f = Abrir(2026);
    f->CarregarDados();
    f->edtAno->SetAsInteger(2);
    try {
        f->CarregarDados();
        ADD_FAILURE() << "year 2 was accepted";
    } catch (const uAppCore::EValidationError& e) {
        EXPECT_EQ(e.Message(), QString::fromUtf8("Ano inválido: informe um ano entre 0003 e 9999."));
    }
    EXPECT_EQ(f->ClientDataSet1.RecordCount(), 3);
    EXPECT_EQ(f->chtComparativo->Description().Series.size(), 3u);
}

// Only supervisors see the page; a user who is not one sees an empty screen.
TEST_F(TGraficoVendasTest, OnlySupervisorsSeeTheContents) {
    for (const auto& [usuario, visivel] : {std::pair{9, true}, std::pair{8, false}}) {
        SCOPED_TRACE(usuario);
        Logar(usuario);
        auto f = Abrir(2026);
        EXPECT_EQ(!f->tbsGrafico->isHidden(), visivel);
        EXPECT_TRUE(f->pnlTitulo->isVisible());
    }
}

}  // namespace tst_fmGraficoVendas_impl

// The production capacity screen: the fixture's line takes 30 minutes a
// unit on a fitter of 6 useful hours a shift, this month has 22 working
// days: the summary and the four bars tell the same numbers.
#include "TelasProducao.h"

#include <Chart.h>
#include <CustomEdit.h>
#include <DateUtils.h>
#include <fmConCapacidadesProducao.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace tst_fmConCapacidadesProducao_impl {

class TConCapacidadesProducaoTest : public TTelasProducao {
protected:
    TConCapacidadesProducaoTest() {
        Executar(QStringLiteral("update pcp_recursos set tempo_turno = 7, un_turno = 'HOR', tempo_preparacao = 30, "
                                "tempo_finalizacao = 30 where id = 1"));
        Gravar();
        f.reset(TForm::Create<TfrmConCapacidadesProducao>());
        f->show();
    }
    void MesCorrente(int Dias) {
        const QDate hoje = ToQDate(Date());
        Executar(QStringLiteral("update or insert into tab_ano_mes (ano, mes, dias_uteis_mes) values (:a, :m, :d) "
                                "matching (ano, mes)"),
                 {{QStringLiteral("a"), hoje.year()}, {QStringLiteral("m"), hoje.month()}, {QStringLiteral("d"), Dias}});
        Gravar();
    }
    TFormPtr<TfrmConCapacidadesProducao> f;
};

TEST_F(TConCapacidadesProducaoTest, SummaryAndBarsOfTheLine) {
    MesCorrente(22);
    EXPECT_FALSE(f->edtQtdeComp->isVisible());
    f->edtCodProduto->SetText(QStringLiteral("1000"));
    f->edtCodProdutoExit();
    EXPECT_EQ(f->edtLinha->AsInteger(), 1);
    f->btnPesquisar->click();
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    EXPECT_EQ(f->pgcPaginas->currentWidget(), f->tsResumo);
    const QStringList r = f->mmoResumo->toPlainText().split(u'\n');
    EXPECT_EQ(r.value(1), QStringLiteral("Linha de Produção : LINHA MONTAGEM"));
    EXPECT_EQ(r.value(8), QStringLiteral("264,00 UN/mes útil (22 dias)"));
    EXPECT_EQ(r.value(26), QStringLiteral("792,00 UN/mes útil (22) dias"));

    // The bars are the useful month's lines of the summary, in its order.
    const TChartSeries& barras = f->chtCapacidades->Description().Series.at(0);
    ASSERT_EQ(barras.Points.size(), 4u);
    const struct {
        const char* Rotulo;
        Qt::GlobalColor Cor;
        int Linha;
    } esperadas[] = {{"Efetiva", Qt::yellow, 8}, {"Disponivel", Qt::green, 14}, {"Instalada", Qt::blue, 20},
                     {"Ociosa", Qt::red, 26}};
    for (size_t i = 0; i < 4; ++i) {
        const TChartPoint& p = barras.Points[i];
        EXPECT_EQ(p.Label, QLatin1String(esperadas[i].Rotulo));
        EXPECT_EQ(p.Color, QColor(esperadas[i].Cor)) << esperadas[i].Rotulo;
        EXPECT_TRUE(r.value(esperadas[i].Linha).startsWith(FloatToStrF(p.Value, ffFixed, 10, 2) + u' '))
            << esperadas[i].Rotulo << " " << r.value(esperadas[i].Linha).toStdString();
    }
    FotografarWidget(*f, QStringLiteral("fmConCapacidadesProducao_resumo"));
}

TEST_F(TConCapacidadesProducaoTest, MissingMonthIsToldAndNothingIsShown) {
    f->edtLinha->SetAsInteger(1);
    f->edtLinhaExit();
    f->btnPesquisar->click();
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Ano e Mes não foram encontrados"));
    EXPECT_TRUE(f->mmoResumo->toPlainText().isEmpty());
    EXPECT_TRUE(f->chtCapacidades->Description().Series.empty() ||
                f->chtCapacidades->Description().Series.at(0).Points.empty());

    // An unknown line is told and the product code takes the focus.
    QApplication::setActiveWindow(f.get());
    f->edtLinha->SetAsInteger(77);
    f->edtLinhaExit();
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Linha de produção não encontrada"));
    EXPECT_TRUE(f->edtCodProduto->hasFocus());
}

}  // namespace tst_fmConCapacidadesProducao_impl

// The expense dashboard over a few expenses and budgets written straight
// into the tables; the clock stands in December 2026.
#include "RelatoriosDespesas.h"

#include <fmDashBoardDespesas.h>

#include <Chart.h>
#include <QdFotos.h>
#include <ztDBEdits.h>

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QToolButton>

namespace {

class TfrmDashBoardDespesasTest : public TRelatoriosDespesas {
protected:
    ~TfrmDashBoardDespesasTest() override {
        delete Tela.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void Abrir() {
        Tela = TForm::Create<TfrmDashBoardDespesas>();
        Tela->show();
        Tela->Atualizar(Tela->Ano());
    }
    static QColor CorTexto(const QLabel* L) { return L->palette().color(QPalette::WindowText); }
    QPointer<TfrmDashBoardDespesas> Tela;
};

// A year after one without expenses: the change reads "0,00%" in the
// window text colour. The line of the expenses runs the months' totals; an
// expense without a cost centre counts everywhere but in the monthly bars
// of the expenses with one.
TEST_F(TfrmDashBoardDespesasTest, TotaisTrimestresELinhasAcumuladas) {
    Despesa(1, 100, "2026-01-10 10:00:00");
    Despesa(2, 50, "2026-03-10 10:00:00", 5, QVariant());
    Despesa(3, 30, "2025-04-10 10:00:00");
    Meta("metas_centro_custos", "centro_custo_id", 10, 2026, {60, 60});
    Abrir();
    EXPECT_EQ(Tela->lblTotal->text(), QStringLiteral("R$ 150,00"));
    EXPECT_EQ(Tela->lblTotalAnt->text(), QStringLiteral("R$ 30,00"));
    EXPECT_EQ(Tela->lblTituloTotal->text(), QStringLiteral("Despesa Total em 2026"));
    EXPECT_EQ(Tela->lblPercTotal->text(), QStringLiteral("400,00%"));
    EXPECT_EQ(CorTexto(Tela->lblPercTotal), QColor(Qt::red));
    EXPECT_EQ(Tela->lblTrimestre[0]->text(), QStringLiteral("R$ 150,00"));
    // The first quarter of 2025 had nothing: no change to show.
    EXPECT_EQ(Tela->lblPercTrimestre[0]->text(), QStringLiteral("0,00%"));
    EXPECT_EQ(CorTexto(Tela->lblPercTrimestre[0]), Tela->palette().color(QPalette::WindowText));
    EXPECT_EQ(Tela->lblPercTrimestre[1]->text(), QStringLiteral("-100,00%"));
    EXPECT_EQ(CorTexto(Tela->lblPercTrimestre[1]), QColor(Qt::darkGreen));

    const auto& linha = Tela->chtMetasCentrosCusto->Description().Series;
    EXPECT_EQ(Valores(linha[0]), QList<double>({100, 100, 150, 150, 150, 150, 150, 150, 150, 150, 150, 150}));
    EXPECT_EQ(Valores(linha[1]).mid(0, 3), QList<double>({60, 120, 120}));
    const auto& barras = Tela->chtDespesasMes->Description().Series;
    EXPECT_EQ(Valores(barras[1]).mid(0, 4), QList<double>({100, 0, 0, 0}));
    EXPECT_EQ(Valores(barras[0]).mid(0, 4), QList<double>({0, 0, 0, 30}));
    EXPECT_EQ(Valores(Tela->chtDespesasXMetas->Description().Series[0]).mid(0, 3), QList<double>({100, 0, 50}));
    EXPECT_EQ(Tela->chtCategorias->Description().Series[0].Points.size(), 2u);
    FotografarWidget(*Tela, QStringLiteral("fmDashBoardDespesas"));

    // Choosing a cost centre restricts its expenses and its budget; the year
    // edit, not the year shown, gives the year.
    for (int i = 0; i < Tela->dlcbCentrosCusto->count(); ++i)
        if (Tela->dlcbCentrosCusto->itemText(i) == u"LOJA CENTRO") Tela->dlcbCentrosCusto->setCurrentIndex(i);
    EXPECT_TRUE(Tela->chtMetasCentrosCusto->Description().Series[0].Points.empty());
    EXPECT_TRUE(Tela->chtMetasCentrosCusto->Description().Series[1].Points.empty());
}

// The branch's expense of the same month, category and cost centre is the
// branch's: no total, bar, line or slice of company 1 counts it.
TEST_F(TfrmDashBoardDespesasTest, SoAsDespesasDaEmpresaAtual) {
    Despesa(1, 100, "2026-01-10 10:00:00");
    Executar(QStringLiteral("insert into despesas (id, numero, descricao, valor, dh_mov, dh_lanc, dt_competencia, "
                            "categoria_id, centro_custo_id, acodempresa) values (9, 9, 'DA FILIAL', 1000, "
                            "'2026-01-12 10:00:00', '2026-01-12 10:00:00', '2026-01-01', 4, 10, '2')"));
    Abrir();
    EXPECT_EQ(Tela->lblTotal->text(), QStringLiteral("R$ 100,00"));
    EXPECT_EQ(Tela->lblTrimestre[0]->text(), QStringLiteral("R$ 100,00"));
    EXPECT_EQ(Valores(Tela->chtDespesasMes->Description().Series[1]).mid(0, 1), QList<double>({100}));
    EXPECT_EQ(Valores(Tela->chtDespesasXMetas->Description().Series[0]).mid(0, 1), QList<double>({100}));
    EXPECT_EQ(Valores(Tela->chtMetasCentrosCusto->Description().Series[0]).mid(0, 1), QList<double>({100}));
    EXPECT_EQ(Valores(Tela->chtMetasCategorias->Description().Series[0]).mid(0, 1), QList<double>({100}));
}

// The filters list the current company's categories and cost centres
// only: the branch's own are not offered.
TEST_F(TfrmDashBoardDespesasTest, FiltrosSoDaEmpresaAtual) {
    Executar(QStringLiteral("insert into categoria (acodcategoria, adescricao, acodempresa) "
                            "values (77, 'ALUGUEL FILIAL', '2')"));
    Executar(QStringLiteral("insert into centro_custos (id, codigo, descricao, acodempresa) "
                            "values (77, 77, 'DEPOSITO FILIAL', '2')"));
    Abrir();
    const struct {
        TDBLookupComboBox* Lista;
        const char* Alheio;
        const char* Proprio;
    } casos[] = {{Tela->dlcbCategorias, "ALUGUEL FILIAL", "ENERGIA ELETRICA"},
                 {Tela->dlcbCentrosCusto, "DEPOSITO FILIAL", "LOJA CENTRO"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Alheio);
        QStringList itens;
        for (int i = 0; i < c.Lista->count(); ++i) itens << c.Lista->itemText(i);
        EXPECT_FALSE(itens.contains(QLatin1String(c.Alheio))) << itens.join(u'|').toStdString();
        EXPECT_TRUE(itens.contains(QLatin1String(c.Proprio))) << itens.join(u'|').toStdString();
    }
    EXPECT_EQ(Tela->dlcbCategorias->currentText(), QStringLiteral("Todas"));
    EXPECT_EQ(Tela->dlcbCentrosCusto->currentText(), QStringLiteral("Todos"));
}

// The totals are read and written as money: an expense of
// 99.999.999.999.999,99 is shown to the centavo (through a double, whose
// fifteen digits the format keeps, it showed 100.000.000.000.000,00).
TEST_F(TfrmDashBoardDespesasTest, TotaisLidosEmDinheiro) {
    Executar(QStringLiteral("insert into despesas (id, numero, descricao, valor, dh_mov, dh_lanc, dt_competencia, "
                            "categoria_id, centro_custo_id, acodempresa) values (1, 1, 'OBRA', "
                            "cast('99999999999999.99' as numeric(18, 4)), '2026-05-12 10:00:00', "
                            "'2026-05-12 10:00:00', '2026-05-01', 4, 10, '1')"));
    Abrir();
    EXPECT_EQ(Tela->lblTotal->text(), QStringLiteral("R$ 99.999.999.999.999,99"));
    EXPECT_EQ(Tela->lblTrimestre[1]->text(), QStringLiteral("R$ 99.999.999.999.999,99"));
}

// The first thirty slices take the palette; the next ones a colour of
// their own that is the same on every refresh.
TEST_F(TfrmDashBoardDespesasTest, FatiasAlemDaPaletaTemCorFixa) {
    for (int c = 10; c < 41; ++c) {
        Executar(QStringLiteral("insert into categoria (acodcategoria, adescricao, acodempresa) values (:c, :d, '1')"),
                 {{QStringLiteral("c"), c}, {QStringLiteral("d"), QStringLiteral("CATEGORIA %1").arg(c)}});
        Despesa(c, 1000 - c, "2026-05-10 10:00:00", c);
    }
    Abrir();
    const auto fatias = Tela->chtCategorias->Description().Series[0].Points;
    ASSERT_EQ(fatias.size(), 31u);
    EXPECT_EQ(fatias[0].Color, QColor(0xFF, 0x4F, 0x4F));
    EXPECT_EQ(fatias[29].Color, QColor(0xC6, 0x4D, 0x2F));
    const QColor trigesima = fatias[30].Color;
    EXPECT_TRUE(trigesima.red() <= 254 && trigesima.green() <= 254 && trigesima.blue() <= 254);
    Tela->Atualizar(Tela->Ano());
    EXPECT_EQ(Tela->chtCategorias->Description().Series[0].Points[30].Color, trigesima);
}

// An expense saved by another connection reaches the screen through the
// database event.
TEST_F(TfrmDashBoardDespesasTest, DespesaDeOutraConexaoAtualiza) {
    Abrir();
    ASSERT_TRUE(Tela->EventoRegistrado());
    ASSERT_EQ(Tela->lblTotal->text(), QStringLiteral("R$ 0,00"));
    Despesa(1, 80, "2026-06-10 10:00:00");
    EXPECT_TRUE(QdTeste::EsperarAte([&] { return Tela->lblTotal->text() == u"R$ 80,00"; }));
}

// The print buttons take the year of the edit: 2020 after the spin.
TEST_F(TfrmDashBoardDespesasTest, ImprimirUsaOAnoDoEdit) {
    Despesa(1, 80, "2020-06-10 10:00:00");
    Abrir();
    Tela->edtAno->SetAsInteger(2021);
    Tela->btnAnoDown->click();
    const TPrevisto p = Previsto(QStringLiteral("fmDashBoardDespesas_geral"), [&] { Tela->btnImprimir[3]->click(); });
    EXPECT_TRUE(p.Texto.contains(QStringLiteral("Filtros: Ano: 2020"))) << p.Texto.toStdString();
}

}  // namespace

// The annual order summary by broker as a table of filters over one set of
// orders (other types, a cancelled one, one without broker, another
// company's, the years around), its totals and chart, the filter line and
// the dialog's parameters.
#include "BancoRelatoriosVendas.h"

#include <CustomEdit.h>
#include <Forms.h>
#include <QdFotos.h>
#include <fmDlgParamRelResumoPedidosPorCorretorAnual.h>
#include <repResumoPedidoPorCorretorAnual.h>
#include <uAppCore.h>
#include <uResumoPedidosCorretorAnual.h>
#include <uVarConst.h>

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>

#include <gtest/gtest.h>

namespace tst_repResumoPedidoPorCorretorAnual_impl {

using namespace uResumoPedidosCorretorAnual;

class TResumoCorretorAnualTest : public TBancoRelatoriosVendas {
protected:
    TResumoCorretorAnualTest() {
        Vendedor(5, QStringLiteral("CARLOS"));
        Vendedor(6, QStringLiteral("DORA"));
        const struct {
            int Id;
            const char* Tipo;
            const char* Status;
            const char* Faturado;
            double Valor;
            QVariant Corretor;
            const char* Data = "2026-03-10 10:00:00";
            const char* Empresa = "1";
        } pedidos[] = {
            {1, "V", "A", "F", 100, 5},
            {2, "P", "B", "T", 200, 6, "2026-01-15 10:00:00"},
            {3, "S", "N", "T", 300, 5},
            {4, "V", "C", "F", 400, 5},
            {5, "O", "A", "F", 500, 5},
            {6, "V", "A", "F", 50, {}},
            {7, "V", "Y", "F", 80, 6, "2026-12-31 23:00:00"},
            {8, "V", "A", "F", 1000, 5, "2026-03-10 10:00:00", "2"},
            {9, "V", "A", "F", 1000, 5, "2027-01-01 00:00:00"},
            {10, "V", "A", "F", 1000, 5, "2025-12-31 23:59:59"},
        };
        for (const auto& p : pedidos)
            Executar(QStringLiteral("insert into pedidos (id, acodempresa, dataemissao, tipo, status, lfaturado, "
                                    "valorpedido, corretor_id) values (:id, :e, :d, :t, :s, :f, :v, :co)"),
                     {{QStringLiteral("id"), p.Id},
                      {QStringLiteral("e"), QString::fromLatin1(p.Empresa)},
                      {QStringLiteral("d"),
                       QDateTime::fromString(QString::fromLatin1(p.Data), QStringLiteral("yyyy-MM-dd HH:mm:ss"))},
                      {QStringLiteral("t"), QString::fromLatin1(p.Tipo)},
                      {QStringLiteral("s"), QString::fromLatin1(p.Status)},
                      {QStringLiteral("f"), QString::fromLatin1(p.Faturado)},
                      {QStringLiteral("v"), p.Valor},
                      {QStringLiteral("co"), p.Corretor}});
    }
    // "#|code|name|January|March|December|total" of each printed row.
    static QStringList Linhas(const TPrevisto& P) {
        QStringList r;
        for (const QString& l : Bandas(P.Preparado, QStringLiteral("qrbDetail"))) {
            const QStringList c = l.split(u'|');
            r << QStringList{c.value(0), c.value(1), c.value(2), c.value(3), c.value(5), c.value(14), c.value(15)}.join(
                u'|');
        }
        return r;
    }
};

TEST_F(TResumoCorretorAnualTest, EachFilterAsATable) {
    const QVariant n;
    const struct {
        const char* Caso;
        QVariantList Parametros;
        QStringList Linhas;
        const char* Geral;
    } casos[] = {
        {"no filter: DAV and PV, not cancelled, largest first",
         {n, n, n, 2026, n},
         {"1|00006|DORA|200,00|0,00|80,00|280,00", "2|00005|CARLOS|0,00|100,00|0,00|100,00"},
         "380,00"},
        {"DAV-OS alone when chosen",
         {QStringLiteral("S"), n, n, 2026, n},
         {"1|00005|CARLOS|0,00|300,00|0,00|300,00"},
         "300,00"},
        {"cancelled when checked",
         {n, QVariantList{QStringLiteral("C")}, n, 2026, n},
         {"1|00005|CARLOS|0,00|400,00|0,00|400,00"},
         "400,00"},
        {"invoiced", {n, n, 2, 2026, n}, {"1|00006|DORA|200,00|0,00|0,00|200,00"}, "200,00"},
        {"awaiting invoicing",
         {n, n, 1, 2026, n},
         {"1|00005|CARLOS|0,00|100,00|0,00|100,00", "2|00006|DORA|0,00|0,00|80,00|80,00"},
         "180,00"},
        {"one broker", {n, n, n, 2026, 6}, {"1|00006|DORA|200,00|0,00|80,00|280,00"}, "280,00"},
        {"a year without orders prints no rows", {n, n, n, 2024, n}, {}, nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        const TPrevisto p = Previsto(QStringLiteral("resumo_pedidos_corretor_anual"),
                                     [&] { TqrResumoPedidoPorCorretorAnual::Executar(c.Parametros); });
        EXPECT_EQ(Linhas(p), c.Linhas);
        const QStringList sumario = Bandas(p.Preparado, QStringLiteral("qrbSummary"));
        if (!c.Geral) {
            EXPECT_TRUE(sumario.isEmpty());
            continue;
        }
        ASSERT_EQ(sumario.size(), 1);
        EXPECT_TRUE(sumario[0].endsWith(QStringLiteral("Geral:|") + QLatin1String(c.Geral)))
            << sumario[0].toStdString();
        EXPECT_TRUE(p.Texto.contains(QStringLiteral("TOP 10 CORRETORES")));
    }
}

// Ten bars for the ten largest, a name cut at 30 characters, the rest as
// one "Outros" bar; with ten brokers or fewer no "Outros".
TEST_F(TResumoCorretorAnualTest, ChartOfTheTenLargestAndTheOthers) {
    for (int b = 20; b < 32; ++b) {
        Executar(
            QStringLiteral("insert into vendedores (acodvendedor, anome, aapelido, acodempresa) values (:c, :n, :c, "
                           "'1')"),
            {{QStringLiteral("c"), b},
             {QStringLiteral("n"),
              b == 20 ? QStringLiteral("CORRETOR COM UM NOME DE TRINTA E UM") : QStringLiteral("CORRETOR %1").arg(b)}});
        Executar(
            QStringLiteral("insert into pedidos (id, acodempresa, dataemissao, tipo, status, lfaturado, valorpedido, "
                           "corretor_id) values (:id, '1', '2026-05-02 10:00:00', 'V', 'A', 'F', :v, :c)"),
            {{QStringLiteral("id"), 100 + b}, {QStringLiteral("v"), 10000 - 100 * b}, {QStringLiteral("c"), b}});
    }
    const TPrevisto p = Previsto(QStringLiteral("resumo_pedidos_corretor_anual_grafico"), [&] {
        TqrResumoPedidoPorCorretorAnual::Executar(QVariantList{QVariant(), QVariant(), QVariant(), 2026, QVariant()});
    });
    const TChartDescription* g = GraficoDe(p.Preparado);
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->Series.size(), 1u);
    const TChartSeries& s = g->Series[0];
    ASSERT_EQ(s.Points.size(), 11u);
    EXPECT_EQ(s.Title, QStringLiteral("Vendas Anuais"));
    EXPECT_EQ(s.Points[0].Label, QStringLiteral("CORRETOR COM UM NOME DE TRINTA..."));
    EXPECT_EQ(s.Points[0].Value, 8000);
    EXPECT_EQ(s.Points[9].Label, QStringLiteral("CORRETOR 29"));
    // Brokers 30 and 31, DORA's 280 and CARLOS's 100.
    EXPECT_EQ(s.Points[10].Label, QStringLiteral("Outros"));
    EXPECT_EQ(s.Points[10].Value, 7000 + 6900 + 280 + 100);

    const QList<TBarra> dez = Barras({{QStringLiteral("A"), Currency(5)}, {QStringLiteral("B"), Currency(3)}});
    EXPECT_EQ(dez.size(), 2);
    EXPECT_FALSE(dez.last().Outros);
}

TEST_F(TResumoCorretorAnualTest, FilterLine) {
    const QVariant n;
    const struct {
        QVariantList Parametros;
        const char* Nome;
        const char* Texto;
    } casos[] = {
        {{n, n, n, 2026, n}, "", "Ano: 2026; Tipo de Pedido: Todos; Status: Todos; Status Fat.: Todos"},
        {{QStringLiteral("P"), QVariantList{QStringLiteral("C"), QStringLiteral("A")}, 1, 26, 6},
         "DORA",
         "Ano: 0026; Corretor: 6-DORA; Tipo de Pedido: Pré-Venda; Status: (Cancelado, Aberto); Status Fat.: Ag. "
         "Faturamento"},
        {{QStringLiteral("V"), n, 2, 2026, n},
         "",
         "Ano: 2026; Tipo de Pedido: DAV; Status: Todos; Status Fat.: Faturado"},
        {{QStringLiteral("S"), n, n, 2026, n},
         "",
         "Ano: 2026; Tipo de Pedido: DAV-OS; Status: Todos; Status Fat.: Todos"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(TextoFiltros(FiltrosDe(c.Parametros), QString::fromUtf8(c.Nome)), QString::fromUtf8(c.Texto));
    TqrResumoPedidoPorCorretorAnual r;
    r.DefinirParametros(QVariantList{n, n, n, 2026, 6});
    EXPECT_TRUE(r.TextoFiltros().contains(QStringLiteral("Corretor: 6-DORA")));
}

// The dialog hands Nulls for what is not chosen; a checked broker of code 0
// is refused before any report runs.
TEST_F(TResumoCorretorAnualTest, DialogHandsTheChosenFilters) {
    TFormPtr<TfrmDlgParamRelResumoPedidosPorCorretorAnual> f(
        TForm::Create<TfrmDlgParamRelResumoPedidosPorCorretorAnual>());
    QList<QVariant> recebidos;
    f->Executor = [&](const QVariant& P) { recebidos << P; };
    ASSERT_EQ(f->ckbStatus->count(), TStatusPedido::Count());
    f->edtAno->SetAsInteger(2026);
    f->btnOkClick();
    ASSERT_EQ(recebidos.size(), 1);
    EXPECT_EQ(recebidos[0], QVariant(QVariantList{QVariant(), QVariant(), QVariant(), 2026, QVariant()}));

    f->chkCorretor->setChecked(true);
    try {
        f->btnOkClick();
        ADD_FAILURE() << "a broker of code 0 was accepted";
    } catch (const uAppCore::EValidationError& e) {
        EXPECT_EQ(e.Message(), QString::fromUtf8("Erro: Informe um código de corretor válido e tente novamente."));
    }
    EXPECT_EQ(recebidos.size(), 1);

    f->edtCorretor->SetText(QStringLiteral("00006"));
    f->edtCorretorExit();
    EXPECT_EQ(f->edtNomeCorretor->Text(), QStringLiteral("DORA"));
    f->cbxTipo->setCurrentIndex(3);
    f->cbxStatusFat->setCurrentIndex(1);
    for (int i = 0; i < f->ckbStatus->count(); ++i)
        if (TStatusPedido::Codigo(i) == u"N") f->ckbStatus->item(i)->setCheckState(Qt::Checked);
    f->btnOkClick();
    ASSERT_EQ(recebidos.size(), 2);
    EXPECT_EQ(recebidos[1], QVariant(QVariantList{QStringLiteral("S"), QVariantList{QStringLiteral("N")}, 1, 2026, 6}));
    FotografarWidget(*f, QStringLiteral("dlg_resumo_pedidos_corretor_anual"));
}

}  // namespace tst_repResumoPedidoPorCorretorAnual_impl

/*
 * Tests the listing of purchase orders together with its filter dialog, and the base class of the
 * purchase summaries with its percentages and chart. For the listing, the dialog's controls are
 * set, its Filtros result is handed to a report and the rows of the report's query are read
 * without printing. The summary tests derive small local classes that feed the base with SQL of
 * constant rows, so their figures don't depend on the orders inserted by the fixture. They set the
 * period and prepare the report before they read a share or the chart.
 */
#include "TelasCompras.h"

#include <CustomEdit.h>
#include <DateUtils.h>
#include <QuickRpt.h>
#include <TeEngine.h>
#include <fmDlgParamRelListagemPedidosCompra.h>
#include <frPeriodo.h>
#include <repCustomResumoCompras.h>
#include <repListagemPedidosCompra.h>

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>

#include <gtest/gtest.h>

namespace tst_repListagemPedidosCompra_impl {

// Orders of December 2026: 301 open of supplier 7, 302 cancelled of 8, 303
// pending of 7 for more, a sales order of the same day and an order of
// another company.
class ListagemPedidosCompraTest : public TTelasCompras {
protected:
    ListagemPedidosCompraTest() {
        NovoPedido(301, "C", "A", "A", 7, "2026-12-03");
        NovoPedido(302, "C", "C", "A", 8, "2026-12-04");
        NovoPedido(303, "C", "P", "P", 7, "2026-12-05");
        NovoPedido(304, "V", "A", "A", 7, "2026-12-05");
        NovoPedido(305, "C", "A", "A", 7, "2026-12-05");
        // 301 gets a known value of 10, which puts it ahead of 303 when the list is ordered by
        // value.
        Executar(QStringLiteral("update pedidos set valorpedido = 10 where id = 301"));
        // After this, 305 differs from a listed order just by its company, as 304 does by its type
        // "V". Neither may appear in any result below.
        Executar(QStringLiteral("update pedidos set acodempresa = '2' where id = 305"));
        Dlg.reset(TForm::Create<TfrmDlgParamRelListagemPedidosCompra>());
    }
    ~ListagemPedidosCompraTest() override { Dlg.reset(); }
    // The numbers the report lists and its information line.
    QString Listar(const IBundlePtr& Filtros) {
        // The filters must be read before Preparar, and the query is opened after it. The result
        // is the numbers in report order, a bar and the information line, as in "301,303|Status:
        // ..."; with no rows it would start with the bar.
        TqrListagemPedidosCompra rel;
        rel.LerFiltros(*Filtros);
        rel.Preparar();
        rel.qryDados.Open();
        QStringList numeros;
        for (rel.qryDados.First(); !rel.qryDados.Eof(); rel.qryDados.Next())
            numeros << rel.qryDados.FieldByName(QStringLiteral("numero")).AsString();
        return numeros.join(u',') + u'|' + rel.LinhaInformacoes();
    }
    std::unique_ptr<TfrmDlgParamRelListagemPedidosCompra> Dlg;
};

}  // namespace tst_repListagemPedidosCompra_impl

using namespace tst_repListagemPedidosCompra_impl;

// What the dialog asks before the run, and what its filters select.
TEST_F(ListagemPedidosCompraTest, FiltersOfTheDialogSelectTheOrders) {
    // The period is set first because it applies to every listing in this test; the orders date
    // from 3 to 5 December, inside both limits.
    Dlg->findChild<TfmePeriodo*>()->SetDataInicial(QVariant::fromValue(EncodeDate(2026, 12, 1)));
    Dlg->findChild<TfmePeriodo*>()->SetDataFinal(QVariant::fromValue(EncodeDate(2026, 12, 31)));
    EXPECT_EQ(Dlg->cboOrdem->currentText(), QStringLiteral("Número"));
    EXPECT_EQ(Dlg->lstStatus->item(4)->checkState(), Qt::Unchecked);  // "Cancelado" off at start
    // The cancelled order 302 is listed although "Cancelado" is unchecked: the marks in the status
    // list have no effect until chkStatus is on.
    EXPECT_EQ(Listar(Dlg->Filtros()), QStringLiteral("301,302,303|Status: Todos, Ordenado por: Número, Fornecedor: Todos"));

    // From here on the status list counts, and with nothing marked Filtros raises instead of
    // returning a filter that selects nothing.
    Dlg->chkStatus->setChecked(true);
    for (int i = 0; i < Dlg->lstStatus->count(); ++i) Dlg->lstStatus->item(i)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(Erro([&] { Dlg->Filtros(); }), QStringLiteral("Erro: Selecione pelo menos um status e tente novamente"));
    Dlg->lstStatus->item(0)->setCheckState(Qt::Checked);  // "Em Aberto"
    Dlg->lstStatus->item(2)->setCheckState(Qt::Checked);  // "Pendente"
    // Asking for a supplier without giving a code is refused as well. The status marks are already
    // valid here, so the error can come just from the supplier.
    Dlg->chkFornecedor->setChecked(true);
    EXPECT_EQ(Erro([&] { Dlg->Filtros(); }), QStringLiteral("Erro: Informe um fornecedor válido e tente novamente"));
    // An unknown supplier doesn't raise when the field is left; it shows a placeholder as the
    // name. The exit handler is called by hand because it is what fills the name.
    Dlg->edtCodFornecedor->SetAsInteger(99);
    Dlg->edtCodFornecedorExit();
    EXPECT_EQ(Dlg->edtNomeFornecedor->Text(), QStringLiteral("(NÃO CADASTRADO)"));
    Dlg->edtCodFornecedor->SetAsInteger(7);
    Dlg->edtCodFornecedorExit();
    EXPECT_EQ(Dlg->edtNomeFornecedor->Text(), QStringLiteral("DISTRIBUIDORA SETE"));
    Dlg->cboOrdem->setCurrentIndex(4);
    // Order 302 drops out on both counts, being cancelled and of supplier 8. The supplier's code
    // is padded to six digits, 7 becoming 000007.
    EXPECT_EQ(Listar(Dlg->Filtros()), QStringLiteral("301,303|Status: [Aberto, Pendente], Ordenado por: Valor do Pedido, "
                                                     "Fornecedor: 000007 - DISTRIBUIDORA SETE"));
}

// The summary's share of a row, and the mark of a total of zero.
TEST_F(ListagemPedidosCompraTest, SummaryShareOfTheTotal) {
    // A summary whose grand total is the given text, cast to two decimals. Both queries name
    // :dt_ini and :dt_fin, the period's parameters, in a condition that holds whenever the start
    // isn't after the end, so each yields its single row.
    struct TResumo : TqrCustomResumoCompras {
        TResumo(const char* Total)
            : TqrCustomResumoCompras(QStringLiteral("select cast(%1 as numeric(18,2)) from rdb$database where "
                                                    "cast(:dt_ini as date) <= cast(:dt_fin as date)")
                                         .arg(QLatin1String(Total)),
                                     QStringLiteral("select 1 codigo, 'A' descricao, 1 quant, 1 valor from rdb$database "
                                                    "where cast(:dt_ini as date) <= cast(:dt_fin as date)")) {}
        void Executar(IPeriodoPtr, const QVariant&) override {}
    };
    // 123.45 / 183.45 is 67.29 %, shown as 67,3, and 1 / 3 gives 33,3. A total of 0.00005 becomes
    // 0.00 in the cast to two decimals, so it must give the same mark as a plain 0 rather than a
    // huge percentage.
    struct {
        const char* Total;
        double Valor;
        const char* Parte;
    } const casos[] = {{"183.45", 123.45, "67,3"}, {"0", 10, "#ERRO#"}, {"0.00005", 10, "#ERRO#"}, {"3", 1, "33,3"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Total);
        // The total is fixed at construction, so each case needs its own report. Percentual is
        // asked after Prepare, and divides by the total of the first query, not by the row's value
        // of 1.
        TResumo r(c.Total);
        r.SetPeriodo(QVariant::fromValue(EncodeDate(2026, 12, 1)), QVariant::fromValue(EncodeDate(2026, 12, 31)));
        r.Prepare();
        EXPECT_EQ(r.Percentual(::Currency(c.Valor)), QLatin1String(c.Parte));
    }
}

// Twelve rows: the chart shows the ten biggest, numbered by position, and
// one "Outros" bar with the other two; the list keeps all twelve.
TEST_F(ListagemPedidosCompraTest, SummaryChartsTheTopTenAndTheRestAsOutros) {
    // The recursive query yields i from 1 to 12 with the value 13 - i, so G1 is worth 12 and G12
    // is worth 1. Their sum is the 78 given as total, and the rows arrive with the biggest first.
    struct TResumo : TqrCustomResumoCompras {
        TResumo()
            : TqrCustomResumoCompras(
                  QStringLiteral("select cast(78 as numeric(18,2)) from rdb$database where cast(:dt_ini as date) <= "
                                 "cast(:dt_fin as date)"),
                  QStringLiteral("with recursive n as (select 1 i from rdb$database union all select i + 1 from n where "
                                 "i < 12) select i codigo, 'G' || i descricao, 1 quant, cast(13 - i as numeric(18,2)) "
                                 "valor from n where cast(:dt_ini as date) <= cast(:dt_fin as date) order by 4 desc")) {}
        void Executar(IPeriodoPtr, const QVariant&) override {}
    } r;
    r.SetPeriodo(QVariant::fromValue(EncodeDate(2026, 12, 1)), QVariant::fromValue(EncodeDate(2026, 12, 31)));
    const TQRPreparedReport p = r.Prepare();
    // An assertion that stops the test, since the loops below index both series.
    ASSERT_EQ(r.Grafico().Series.size(), 2u);
    QStringList barras, linha;
    for (const TChartPoint& b : r.Grafico().Series[0].Points) barras << QStringLiteral("%1=%2").arg(b.Label).arg(b.Value);
    for (const TChartPoint& b : r.Grafico().Series[1].Points) linha << QString::number(b.Value);
    // The tenth bar is 13 - 10 = 3, and "Outros" is also 3, from the remaining values 2 + 1.
    EXPECT_EQ(barras.join(u','), QStringLiteral("1=12,2=11,3=10,4=9,5=8,6=7,7=6,8=5,9=4,10=3,Outros=3"));
    // The running total of the ten charted rows.
    EXPECT_EQ(linha.join(u','), QStringLiteral("12,23,33,42,50,57,63,68,72,75"));
    // G12 is the smallest row and is merged into "Outros" in the chart, whose bars carry positions
    // and not descriptions. Finding its name shows that the list wasn't cut to ten.
    EXPECT_TRUE(p.DumpText().contains(QStringLiteral("G12"))) << p.DumpText().toStdString();
}

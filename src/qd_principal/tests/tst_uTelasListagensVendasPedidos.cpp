// The analytic sales summary, the cancelled-sales listing and the order
// listing opened from their hub actions on the demo database: each figure
// printed is the one a plain query written here gives over the regular (or
// the cancelled) sale notes, or the orders, of company '1' in the period.
#include "RelatoriosDemo.h"

#include <fmDlgParamRelResumoPedidos1.h>

#include <QRadioButton>

namespace tst_uTelasListagensVendasPedidos_impl {

class TListagensVendasPedidosDemoTest : public TRelatoriosDemoTest {
protected:
    // The number of rows a plain count gives over the period.
    QString Contagem(const QString& Sql) {
        const QList<fb::Row> r = Consultar(Sql, {{QStringLiteral("i"), QDateTime(Inicio, QTime(0, 0))},
                                                 {QStringLiteral("f"), QDateTime(Fim, QTime(23, 59, 59, 999))}});
        return QString::number(r.value(0).value(0).toLongLong());
    }
};

}  // namespace tst_uTelasListagensVendasPedidos_impl

using namespace tst_uTelasListagensVendasPedidos_impl;

TEST_F(TListagensVendasPedidosDemoTest, EachReportPrintsThePlainQueryFigures) {
    const QString vendas = ComoVenda(QStringLiteral(
        "from notas n join tipos_nota t on (t.id = n.tipo_nota_id) where n.acodempresa = '1' and t.atipo = '01' "
        "and n.astatus in ('E','T') and n.dvenda between :i and :f"));
    const QString aVista = ComoVenda(QStringLiteral(
        "select cast(coalesce(sum(pg.valor), 0) as double precision) from notas_pgtos pg join formas_pgto fp on "
        "(fp.codigo = pg.pgto_id) join notas n on (n.id = pg.nota_id) join tipos_nota t on (t.id = n.tipo_nota_id) "
        "where n.acodempresa = '1' and t.atipo = '01' and n.astatus in ('E','T') and pg.pgto_id <> '80' and "
        "bin_and(fp.flags, 4) = 4 and n.dvenda between :i and :f"));
    const QString canceladas = ComoVenda(QStringLiteral(
        "select cast(coalesce(sum(coalesce(n.valor_contabil, 0) - coalesce(n.valor_ipi, 0) - coalesce(n.vr_icms_subst, "
        "0)), 0) as double precision) from notas n join tipos_nota t on (t.id = n.tipo_nota_id) where n.acodempresa = "
        "'1' and t.atipo = '01' and n.astatus in ('C','M') and n.dvenda between :i and :f"));
    // The orders' value less their surcharge, by the status each total takes.
    const QString pedidos = QStringLiteral(
        "select cast(coalesce(sum(p.valorpedido - coalesce(p.nvaloracres, 0)), 0) as double precision) from pedidos p "
        "where p.acodempresa = '1' and p.tipo in ('P','V') and p.dataemissao between :i and :f and p.status in (%1)");
    const QString quant = Contagem(QStringLiteral("select count(*) ") + vendas);
    const TCasoHub casos[] = {
        {"actRelResumoAnaliticoVendas", "resumo_analitico_vendas", {}, false,
         {{QString::fromUtf8("Vendas efetuadas no período\\s+") + quant + QStringLiteral("\\s+R\\$ %1\\s"),
           QStringLiteral("select cast(coalesce(sum(n.valor_contabil), 0) as double precision) ") + vendas},
          {QStringLiteral("Vendas a vista\\s+\\d+\\s+R\\$ %1\\s"), aVista}},
         "RESUMO ANAL"},
        {"actRelListagemVendasCanceladas", "vendas_canceladas", {}, false,
         {{QStringLiteral("Total Geral:\\s+%1"), canceladas}}, "VENDAS CANCELADAS NO PER"},
        {"actRelPedidosListagem", "pedidos_listagem", {}, false,
         {{QStringLiteral("TOTAL EM ABERTO:\\s+%1\\s"), pedidos.arg(QStringLiteral("'U','P','S','O','F','R','X','A','Y'"))},
          {QStringLiteral("TOTAL PAGO:\\s+%1\\s"), pedidos.arg(QStringLiteral("'B'"))},
          {QStringLiteral("TOTAL CANCELADO:\\s+%1\\s"), pedidos.arg(QStringLiteral("'C'"))}},
         "PEDIDOS - LISTAGEM"},
        {"actRelPedidosListagem", "pedidos_listagem_sintetico",
         [](TForm& f) { dynamic_cast<TfrmDlgParamRelResumoPedidos1&>(f).radTipo[1]->setChecked(true); }, false,
         {{QStringLiteral("TOTAL PAGO:\\s+%1\\s"), pedidos.arg(QStringLiteral("'B'"))}}, "PEDIDOS - LISTAGEM"},
    };
    for (const TCasoHub& c : casos) Conferir(c);
}

// Each cancelled sale of the period prints with the reason it was cancelled.
TEST_F(TListagensVendasPedidosDemoTest, CancelledSalesShowTheirReason) {
    Rodar("actRelListagemVendasCanceladas", QStringLiteral("vendas_canceladas_motivos"), {}, false);
    ASSERT_EQ(Textos.size(), 1);
    const QList<fb::Row> motivos =
        Consultar(QStringLiteral("select n.justificativa_canc from notas n join tipos_nota t on (t.id = n.tipo_nota_id) "
                                 "where n.acodempresa = '1' and t.atipo = '01' and n.astatus in ('C','M') and "
                                 "n.justificativa_canc is not null and n.dvenda between :i and :f"),
                  {{QStringLiteral("i"), QDateTime(Inicio, QTime(0, 0))},
                   {QStringLiteral("f"), QDateTime(Fim, QTime(23, 59, 59, 999))}});
    ASSERT_FALSE(motivos.isEmpty());
    for (const fb::Row& m : motivos)
        EXPECT_TRUE(Textos[0].contains(m.value(0).toString().trimmed().left(30))) << Textos[0].toStdString();
}

// The commissions by form of payment and by orders and the sales by seller
// opened from their hub actions on the demo database: each prints the
// figure a plain query written here gives over the same notes of company
// '1'; customer 4's commission action opens its own layout.
#include "RelatoriosDemo.h"

#include <fmDlgParamRelComissaoPorFormasPgto.h>
#include <fmDlgParamRelComissoesPorPedidosAnalitico.h>
#include <fmDlgParamRelVendasPorVendedor.h>

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

namespace tst_uTelasComissoesVendas_impl {

class TComissoesVendasDemoTest : public TRelatoriosDemoTest {
protected:
    // The commission by form of payment is offered to every personalisation
    // but 4, the demo's, which has its own layout: those reports run as a
    // shop on the standard one sees them.
    void NaPersonalizacaoPadrao() {
        Config->SetCodCliente(0);
        MainFormController->AplicarPermissoes(*UsuarioLogado);
    }
};

// The payments of the regular sale notes of the period, change left out, of
// the notes of an active seller plus those of an active broker.
const QString Pagamentos = QStringLiteral(
    "select cast(coalesce(sum(np.valor), 0) as double precision) from notas n join tipos_nota t on (t.id = "
    "n.tipo_nota_id) join notas_pgtos np on (np.nota_id = n.id) join vendedores v on (v.acodvendedor = n.%1) "
    "where n.acodempresa = '1' and n.tipo = 'S' and n.astatus in ('E','T') and t.atipo = '01' and np.pgto_id <> '80' "
    "and n.dvenda between :i and :f and v.inativo = 'F' and v.atipo_vendedor = '%2'");

// The regular sales, a note without type going out among them.
const QString Vendas = QStringLiteral(
    "select cast(coalesce(sum(n.valor_contabil - coalesce(n.valor_ipi, 0) - coalesce(n.vr_icms_subst, 0)), 0) as "
    "double precision) from notas n left join tipos_nota t on (t.id = n.tipo_nota_id) where n.acodempresa = '1' and "
    "n.astatus in ('E','T') and (t.atipo = '01' or t.id is null and n.tipo = 'S' and replace(n.cfop, '.', '') in ('5101','5102','5405','6102','6108')) and n.dvenda between :i and :f");

}  // namespace tst_uTelasComissoesVendas_impl

using namespace tst_uTelasComissoesVendas_impl;

TEST_F(TComissoesVendasDemoTest, EachReportPrintsThePlainQueryTotals) {
    NaPersonalizacaoPadrao();
    const TCasoHub casos[] = {
        {"actRelComissaoDosVendedoresNoPeriodoFP", "comissao_forma_pgto_analitico", {}, false,
         {{QStringLiteral("TOTAL GERAL:\\s+%1\\s"),
           QStringLiteral("select (") + Pagamentos.arg(QStringLiteral("acodvendedor"), QStringLiteral("V")) +
               QStringLiteral(") + (") + Pagamentos.arg(QStringLiteral("acodcorretor"), QStringLiteral("C")) +
               QStringLiteral(") from rdb$database")}},
         "POR FORMA DE PGTO"},
        {"actRelComissaoDosVendedoresNoPeriodoFP", "comissao_forma_pgto_sintetico",
         [](TForm& f) { dynamic_cast<TfrmDlgParamRelComissaoPorFormasPgto&>(f).rbSintetico->setChecked(true); }, false,
         {{QStringLiteral("TOTAL GERAL:\\s+%1\\s"),
           QStringLiteral("select (") + Pagamentos.arg(QStringLiteral("acodvendedor"), QStringLiteral("V")) +
               QStringLiteral(") + (") + Pagamentos.arg(QStringLiteral("acodcorretor"), QStringLiteral("C")) +
               QStringLiteral(") from rdb$database")}},
         "Vendedores/Corretores Selecionados."},
        // The notes of orders whose seller earns a percentage.
        {"actRelComissaoPorPedidosAnalitico", "comissao_pedidos_analitico",
         [](TForm& f) { dynamic_cast<TfrmDlgParamRelComissoesPorPedidosAnalitico&>(f).chkExibirDetalhes->setChecked(true); },
         false,
         {{QStringLiteral("Totalizadores Gerais\\s+Total Bruto\\s+%1\\s"),
           QStringLiteral("select cast(coalesce(sum(n.valor_contabil), 0) as double precision) from notas n left "
                          "join tipos_nota t on (t.id = n.tipo_nota_id) join pedidos p on (p.id = n.pedido_id) join "
                          "vendedores v on (v.acodvendedor = p.vendedor_id) where p.acodempresa = '1' and "
                          "n.astatus in ('E','T') and (t.atipo = '01' or t.id is null and n.tipo = 'S' and replace(n.cfop, '.', '') in ('5101','5102','5405','6102','6108')) and "
                          "v.ncomissao > 0 and n.dvenda between :i and :f")}},
         "POR PEDIDO"},
        {"actRelVendasPorVendedor", "vendas_por_vendedor_sintetico", {}, false,
         {{QStringLiteral("Total Geral:\\s+%1\\s"), Vendas}}, "VENDAS POR VENDEDOR (SINT"},
        {"actRelVendasPorVendedor", "vendas_por_vendedor_analitico",
         [](TForm& f) { dynamic_cast<TfrmDlgParamRelVendasPorVendedor&>(f).cboTipoRel->setCurrentIndex(1); }, false,
         {{QStringLiteral("Total Geral:\\s+%1\\s"), Vendas}}, "VENDAS POR VENDEDOR (ANAL"},
    };
    for (const TCasoHub& c : casos) Conferir(c);
}

// Each document's gross, discount and accounting value as the demo's notes
// hold them (the header's goods total left empty, the lines holding it):
// no line prints a gross of nothing under a value; the brokers' blocks end
// with their own total.
TEST_F(TComissoesVendasDemoTest, CommissionByPaymentFormPrintsEachDocumentsGross) {
    NaPersonalizacaoPadrao();
    Textos.clear();
    Rodar("actRelComissaoDosVendedoresNoPeriodoFP", QStringLiteral("comissao_forma_pgto_bruto"), nullptr, false);
    ASSERT_EQ(Textos.size(), 1);
    const QString& t = Textos[0];
    const QRegularExpression semBruto(QStringLiteral("\\s0,00\\s+0,00%\\s+0,00\\s+[1-9][\\d.]*,\\d\\d"));
    EXPECT_FALSE(t.contains(semBruto)) << t.toStdString();
    EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("CORRETOR: 1500 HELENA"))));
    EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("TOTAL CORRETOR:\\s+[\\d.]+,\\d\\d")))) << t.toStdString();
}

// The shop's sales are its sellers': one sale in ten at most falls under
// "(sem vendedor)", and the report says which filters it printed with (every
// seller, the taxes left out as the dialog starts).
TEST_F(TComissoesVendasDemoTest, SalesBySellerNameTheirSellersAndFilters) {
    const QString soma = QStringLiteral(
        "select cast(coalesce(sum(n.valor_contabil), 0) as double precision) from notas n join tipos_nota t on (t.id = "
        "n.tipo_nota_id) where n.acodempresa = '1' and n.tipo = 'S' and n.astatus in ('E','T') and t.atipo = '01' and "
        "n.dvenda between :i and :f");
    const fb::ParamValues periodo{{QStringLiteral("i"), QDateTime(Inicio, QTime(0, 0))},
                                  {QStringLiteral("f"), QDateTime(Fim, QTime(23, 59, 59, 999))}};
    const double total = Consultar(soma, periodo).value(0).value(0).toDouble();
    const double sem = Consultar(soma + QStringLiteral(" and n.acodvendedor is null"), periodo).value(0).value(0).toDouble();
    ASSERT_GT(total, 0);
    EXPECT_LT(sem, total / 10) << sem << " de " << total;
    Textos.clear();
    Rodar("actRelVendasPorVendedor", QStringLiteral("vendas_por_vendedor_filtros"), nullptr, false);
    ASSERT_EQ(Textos.size(), 1);
    EXPECT_TRUE(Textos[0].contains(QString::fromUtf8("Filtros: Vendedor(es): Todos; IPI e ICMS ST não incluídos")))
        << Textos[0].toStdString();
}

// Customer 4's layout: the regular lines of the notes that name a seller.
TEST_F(TComissoesVendasDemoTest, CustomerFourCommissionPrintsItsGroupsTotal) {
    Config->SetCodCliente(4);
    MainFormController->AplicarPermissoes(*UsuarioLogado);
    const TCasoHub c = {
        "actRelComissaoDosVendedoresNoPeriodo", "comissoes_cliente_4", {}, false,
        {{QStringLiteral("Total:\\s+%1\\s"),
          QStringLiteral("select cast(coalesce(sum(i.vr_liq), 0) as double precision) from notas_items i join notas n "
                         "on (i.nota_id = n.id) left join tipos_nota t on (t.id = n.tipo_nota_id) join produtos p on "
                         "(p.acodproduto = i.acodproduto and p.acodempresa = n.acodempresa) join vendedores v on "
                         "(v.acodvendedor = n.acodvendedor) where n.acodempresa = '1' and n.astatus in ('E','T') and "
                         "i.astatus = 'E' and (t.atipo = '01' or t.id is null and n.tipo = 'S' and replace(n.cfop, '.', '') in ('5101','5102','5405','6102','6108')) and n.dvenda between "
                         ":i and :f")}},
        "RIO DE COMISS"};
    Conferir(c);
}

// A return of the period on an invoiced order, for a reason that reverses
// commission, shows under the seller's returns with its details, its value
// in column C.
TEST_F(TComissoesVendasDemoTest, CommissionByOrdersDeductsTheReturnsOfThePeriod) {
    Executar(QStringLiteral(
        "insert into devolucoes (id, acodempresa, numero, dh_emissao, motivo_id, status, valor, nota_id) "
        "select first 1 990001, '1', 990001, :d, (select first 1 m.id from motivos_devolucoes m where m.acodempresa = '1' "
        "and m.estorna_comissao = 'T' order by m.id), 'B', 25, n.id from notas n join pedidos p on (p.id = n.pedido_id) "
        "join vendedores v on (v.acodvendedor = p.vendedor_id) join tipos_nota t on (t.id = n.tipo_nota_id) where "
        "p.acodempresa = '1' and v.ncomissao > 0 and t.atipo = '01' and n.astatus = 'E' and n.dvenda between :i and :f "
        "order by n.dvenda desc"),
             {{QStringLiteral("d"), QDateTime(Fim, QTime(9, 0))},
              {QStringLiteral("i"), QDateTime(Inicio, QTime(0, 0))},
              {QStringLiteral("f"), QDateTime(Fim, QTime(0, 0))}});
    Executar(QStringLiteral("insert into devolucoes_items (devolucao_id, acodproduto, nota_id, nsubtotal) select id, "
                            "'1', nota_id, 25 from devolucoes where id = 990001"));
    ASSERT_EQ(Consultar(QStringLiteral("select count(*) from devolucoes_items where devolucao_id = 990001")).value(0).value(0).toInt(), 1);
    const TCasoHub c = {
        "actRelComissaoPorPedidosAnalitico", "comissao_pedidos_devolucao",
        [](TForm& f) { dynamic_cast<TfrmDlgParamRelComissoesPorPedidosAnalitico&>(f).chkExibirDetalhes->setChecked(true); },
        false,
        {{QStringLiteral("Totalizadores Gerais\\s+Total Bruto\\s+[\\d.,]+\\s+[\\d.,]+\\s+%1\\s"),
          QStringLiteral("select cast(sum(nsubtotal) as double precision) from devolucoes_items where devolucao_id = 990001 "
                         "and 0 * extract(year from cast(:i as timestamp)) * extract(year from cast(:f as timestamp)) = 0")}},
        "No. Dev.: 000990001"};
    Conferir(c);
}

// The sales listings opened from their hub actions on the demo database:
// each total printed is the one a plain query written here sums over the
// regular lines of the regular sale notes of company '1' in the period.
#include "RelatoriosDemo.h"

#include <fmDlgParamRelVendas.h>
#include <fmDlgParamRelVendasPorFormaPgto.h>

#include <QRadioButton>

namespace tst_uTelasRelatoriosVendas_impl {

class TRelatoriosVendasDemoTest : public TRelatoriosDemoTest {};

}  // namespace tst_uTelasRelatoriosVendas_impl

using namespace tst_uTelasRelatoriosVendas_impl;

TEST_F(TRelatoriosVendasDemoTest, EachListingPrintsThePlainQueryTotals) {
    // The regular lines of the regular sales, a note without type going out among them.
    const QString itens = QStringLiteral(
        "select cast(coalesce(sum(%1), 0) as double precision) from notas_items i "
        "join notas n on (i.nota_id = n.id) left join tipos_nota t on (t.id = n.tipo_nota_id) "
        "left join produtos p on (p.acodproduto = i.acodproduto and p.acodempresa = n.acodempresa) "
        "left join classes c on (c.acodclasse = p.aclasse) where n.acodempresa = '1' "
        "and n.astatus in ('E','T') and i.astatus = 'E' and (t.atipo = '01' or t.id is null and n.tipo = 'S' and replace(n.cfop, '.', '') in ('5101','5102','5405','6102','6108')) "
        "and n.dvenda between :i and :f");
    // The payments of those notes, form 80 apart (the demo's are all of note models).
    const QString pagos = QStringLiteral(
        "select cast(coalesce(sum(pg.valor), 0) as double precision) from notas_pgtos pg join notas n on "
        "(n.id = pg.nota_id) left join tipos_nota t on (t.id = n.tipo_nota_id) where n.acodempresa = '1' and "
        "(t.atipo = '01' or t.id is null and n.tipo = 'S' and replace(n.cfop, '.', '') in ('5101','5102','5405','6102','6108')) and n.astatus in ('E','T') and pg.pgto_id <> '80' and "
        "n.dvenda between :i and :f");
    const TCasoHub casos[] = {
        {"actRelVendasVendedorClasseProduto", "vendas_classe_produto", {}, false,
         {{QStringLiteral("Total Geral:\\s+%1"), itens.arg(QStringLiteral("p.nprecocusto * i.nqtde"))},
          {QStringLiteral("Total Geral:[^\\n]*\\s%1(\\s|$)"),
           itens.arg(QStringLiteral("i.npreco * i.nqtde * (1 - coalesce(i.npercdesc, 0) / 100)"))}},
         "RELATORIO DE VENDAS POR CLASSE/PRODUTO"},
        {"actRelVendasVendedorClasseProduto", "vendas_vendedor_classe",
         [](TForm& f) { dynamic_cast<TfrmDlgParamRelVendas&>(f).radPorVendedor->setChecked(true); }, false,
         {{QStringLiteral("TOTAL GERAL:\\s+%1"), itens.arg(QStringLiteral("i.vr_liq"))},
          {QStringLiteral("TOTAL GERAL:\\s+[\\d.,]+\\s+%1"),
           itens.arg(QStringLiteral("i.vr_liq * coalesce(c.ncomissao_vend, 0) / 100"))}},
         "VENDAS POR VENDEDOR (ANAL"},
        // As sold: the line's net value with its freight, insurance and expenses.
        {"actRelVendasPorProduto", "vendas_por_produto_analitico", {}, false,
         {{QStringLiteral("TOTAL GERAL:\\s+%1"),
           itens.arg(QStringLiteral("i.vr_liq + coalesce(i.vr_frete, 0) + coalesce(i.vr_seguro, 0) + "
                                    "coalesce(i.vr_despesas, 0)"))}},
         "VENDAS POR PRODUTO (ANAL"},
        {"actRelVendasPorFormaPgto", "vendas_por_forma_pgto", {}, false,
         {{QStringLiteral("TOTAL GERAL:\\s+%1"), pagos}}, "VENDAS POR FORMA DE PGTO (ANAL"},
        {"actRelVendasPorFormaPgto", "vendas_por_forma_pgto_sintetico",
         [](TForm& f) { dynamic_cast<TfrmDlgParamRelVendasPorFormaPgto&>(f).radSintetico->setChecked(true); }, false,
         {{QString::fromUtf8("TOTAL DO PERÍODO\\s+%1"), pagos}}, "VENDAS POR FORMA DE PGTO (SINT"},
        // Each order once, whatever number of notes invoiced it.
        {"actRelListagemPedidosEmitidosPeriodo", "pedidos_emitidos", {}, false,
         {{QStringLiteral("Total Geral:[^\\n]*\\s%1\\s"),
           QStringLiteral("select cast(coalesce(sum(p.valorpedido), 0) as double precision) from pedidos p where "
                          "p.acodempresa = '1' and p.tipo in ('V','P') and p.dataemissao between :i and :f")}},
         "LISTAGEM DE PEDIDOS EMITIDOS NO PERIODO"},
        {"actRelListagemPedidosFaturadosPeriodo", "pedidos_faturados", {}, false,
         {{QStringLiteral("Total Geral:[^\\n]*\\s%1\\s"),
           QStringLiteral("select cast(coalesce(sum(p.valorpedido), 0) as double precision) from pedidos p where "
                          "p.acodempresa = '1' and p.tipo in ('V','P') and p.lfaturado = 'T' and exists (select 1 "
                          "from notas n left join tipos_nota t on (t.id = n.tipo_nota_id) where n.pedido_id = p.id "
                          "and (t.atipo = '01' or t.id is null and n.tipo = 'S' and replace(n.cfop, '.', '') in ('5101','5102','5405','6102','6108')) and n.astatus in ('E','T') and "
                          "n.acodempresa = '1' and n.dvenda between :i and :f)")}},
         "LISTAGEM DE PEDIDOS FATURADOS NO PERIODO"},
    };
    for (const TCasoHub& c : casos) Conferir(c);
}

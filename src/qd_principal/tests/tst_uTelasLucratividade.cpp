// The profitability reports opened from their hub actions on the demo
// database: the period's net value and cost printed in "Total Geral" are the
// ones a plain query written here sums over the regular lines of company
// '1' (sales) or over its orders that are not cancelled; the statement's
// gross billing and the manager's commission likewise.
#include "RelatoriosDemo.h"

#include <fmDlgParamRelLucratividadeDocumentos.h>

#include <QComboBox>

namespace tst_uTelasLucratividade_impl {

class TLucratividadeDemoTest : public TRelatoriosDemoTest {};

}  // namespace tst_uTelasLucratividade_impl

using namespace tst_uTelasLucratividade_impl;

TEST_F(TLucratividadeDemoTest, EachReportPrintsThePlainQueryTotals) {
    const QString vendas = ComoVenda(QStringLiteral(
        "select cast(coalesce(sum(%1), 0) as double precision) from notas_items i "
        "join notas n on (i.nota_id = n.id) join tipos_nota t on (t.id = n.tipo_nota_id) "
        "join produtos p on (p.acodproduto = i.acodproduto and p.acodempresa = n.acodempresa) "
        "where n.acodempresa = '1' and n.modelo < '70' and n.tipo = 'S' and n.astatus in ('E','T') "
        "and i.astatus = 'E' and t.atipo = '01' and n.dvenda between :i and :f"));
    const QString pedidos = QStringLiteral(
        "select cast(coalesce(sum(%1), 0) as double precision) from itemspedido i "
        "join pedidos ped on (ped.id = i.pedido_id) left join produtos p on (p.acodproduto = i.produto_id and "
        "p.acodempresa = '1') where ped.acodempresa = '1' and ped.status <> 'C' and ped.tipo in ('V','P','S') "
        "and i.status = 'E' and ped.dataemissao between :i and :f");
    const TTotal liquidoVendas{QStringLiteral("Total Geral\\s+%1\\s"), vendas.arg(QStringLiteral("i.vr_liq"))};
    const TTotal custoVendas{QStringLiteral("Total Geral\\s+[-\\d.,]+\\s+%1\\s"),
                             vendas.arg(QStringLiteral("cast(i.nqtde * coalesce(i.nprecocontabil, 0) as numeric(15,2))"))};
    const TCasoHub casos[] = {
        {"actRelLucratividadeVendas", "lucratividade_vendas_sintetico", {}, false, {liquidoVendas, custoVendas},
         "LUCRATIVIDADE DAS VENDAS (SINT"},
        {"actRelLucratividadeVendas", "lucratividade_vendas_analitico",
         [](TForm& f) { dynamic_cast<TfrmDlgParamRelLucratividadeVendas&>(f).cboTipoRel->setCurrentIndex(1); }, false,
         {liquidoVendas, custoVendas}, "LUCRATIVIDADE DAS VENDAS (ANAL"},
        {"actRelLucratividadePedidos", "lucratividade_pedidos", {}, false,
         {{QStringLiteral("Total Geral\\s+%1\\s"),
           pedidos.arg(QStringLiteral("cast(coalesce(i.valorunit, 0) * coalesce(i.qtde, 0) * (1 - coalesce(i.desconto, "
                                      "0) / 100) as numeric(15,2))"))},
          {QStringLiteral("Total Geral\\s+[-\\d.,]+\\s+%1\\s"),
           pedidos.arg(QStringLiteral("cast(coalesce(i.qtde, 0) * coalesce(p.nprecocusto, 0) as numeric(15,2))"))}},
         "LUCRATIVIDADE DOS PEDIDOS"},
        // Gross billing: every line of the sale notes of the period, cancelled ones too.
        {"actRelApuracaoResultadoVendas", "apuracao_resultado_vendas", {}, false,
         {{QStringLiteral("Faturamento Bruto\\s+%1\\s"),
           ComoVenda(QStringLiteral("select cast(coalesce(sum(coalesce(i.vr_liq, 0) + coalesce(i.nvalordesc, 0) + coalesce(i.vr_ipi, "
                          "0) + coalesce(i.nvaloripi, 0) + coalesce(i.vr_icms_st, 0)), 0) as double precision) from "
                          "notas_items i join notas n on (i.nota_id = n.id) join tipos_nota t on (t.id = n.tipo_nota_id) "
                          "join produtos p on (p.acodproduto = i.acodproduto and p.acodempresa = n.acodempresa) where "
                          "n.acodempresa = '1' and n.astatus in ('E','T','C','M') and t.atipo = '01' and n.dvenda "
                          "between :i and :f"))}},
         "RESULTADO DAS VENDAS"},
    };
    for (const TCasoHub& c : casos) Conferir(c);
}

// The hub offers it to customer personalisation 4 only.
TEST_F(TLucratividadeDemoTest, CommissionBySellerBrokerAndManagerPrintsTheManagersPlainQueryTotal) {
    Config->SetCodCliente(4);
    MainFormController->AplicarPermissoes(*UsuarioLogado);
    // The manager earns on every regular sale whose seller or broker is
    // active; a cancelled or denied note earns nobody anything.
    const TCasoHub c = {"actRelComissaoVendedorCorretorGerente", "comissao_vendedor_corretor_gerente", {}, false,
         {{QStringLiteral("GERENTE\\s+%1"),
           QStringLiteral("select cast(coalesce(sum(i.vr_liq * coalesce(cl.ncomissao_gerente, 0) * 0.01), 0) as double "
                          "precision) from notas_items i join notas n on (i.nota_id = n.id) left join tipos_nota t on "
                          "(t.id = n.tipo_nota_id) join produtos p on (p.acodproduto = i.acodproduto and p.acodempresa "
                          "= n.acodempresa) join classes cl on (cl.acodclasse = p.aclasse) where n.acodempresa = '1' "
                          "and (t.atipo = '01' or t.id is null and n.tipo = 'S' and replace(n.cfop, '.', '') in ('5101','5102','5405','6102','6108')) and n.astatus in ('E','T') and "
                          "i.astatus = 'E' and n.dvenda between :i and :f and "
                          "coalesce(cl.ncomissao_gerente, 0) > 0 and (n.acodcorretor in (select acodvendedor from "
                          "vendedores where atipo_vendedor = 'C' and inativo = 'F') or n.acodvendedor in (select "
                          "acodvendedor from vendedores where atipo_vendedor = 'V' and inativo = 'F'))")}},
         "VENDEDOR/CORRETOR/GERENTE"};
    Conferir(c);
}

// Every report of the period families (sales, purchases, receivables,
// payables, notes, commissions, statements) opened from its hub action on the
// demo database, for each company as the user switches to it: each total it
// prints equals a plain sum written here from the rules, not from the
// report's own query. The rules: a money column left empty is zero, every
// model of note counts, a sales figure takes the authorised and regular notes
// only, and a company reads its own rows.
#include "RelatoriosDemo.h"

#include <dmEmpresas.h>
#include <fmDlgCustomParamRelNotasFiscaisNoPeriodo.h>
#include <uEmpresaAtual.h>

#include <QRadioButton>

#include <QScopeGuard>

#include <functional>
#include <iterator>

namespace tst_TotaisDoPeriodoPorEmpresa_impl {

class TTotaisDoPeriodoTest : public TRelatoriosDemoTest {
protected:
    TTotaisDoPeriodoTest() {
        // The standard layouts, as every personalisation but the demo's
        // prints them (the demo's own are checked by their test).
        Config->SetCodCliente(0);
        MainFormController->AplicarPermissoes(*UsuarioLogado);
        // Hidden by the menus' design; the test opens it all the same.
        TAction* dre = MainFormController->Acao(QStringLiteral("actAbrirRelDRE"));
        dre->SetVisible(true);
        dre->SetEnabled(true);
    }
    struct TFigura {
        QString Onde;  // a pattern with %1 for the figure
        QString Sql;   // one value of :empresa over the period :i .. :f
        bool Contagem = false;  // a count, not money
    };
    struct TRelatorio {
        const char* Acao;
        const char* Nome;
        const char* Mostra;  // a line the report prints
        std::vector<TFigura> Figuras;
        std::function<void(TForm&)> Preparar = nullptr;  // the dialog's choices beyond the period
    };

    QString ValorDe(const TFigura& F, const QString& Empresa) {
        const QList<fb::Row> r = Consultar(F.Sql, {{QStringLiteral("i"), QDateTime(Inicio, QTime(0, 0))},
                                                   {QStringLiteral("f"), QDateTime(Fim, QTime(23, 59, 59, 999))},
                                                   {QStringLiteral("empresa"), Empresa}});
        if (F.Contagem) return QString::number(r.value(0).value(0).toLongLong());
        return FormatCurr(QStringLiteral("###,###,##0.00"), Currency(r.value(0).value(0).toDouble()));
    }

    // Runs the action with the period of the fixture; the text printed, or
    // empty when none was previewed (the refusal the test then reports).
    QString Imprimir(const char* Acao, const QString& Nome, const std::function<void(TForm&)>& Preparar) {
        FNome = Nome;
        Textos.clear();
        FModal.Esperar([&](TForm& f) {
            auto* periodo = f.findChild<TfmePeriodo*>();
            EXPECT_NE(periodo, nullptr);
            if (periodo) {
                periodo->SetDataInicial(QVariant::fromValue(TDateTime(
                    EncodeDate(Word(Inicio.year()), Word(Inicio.month()), Word(Inicio.day())))));
                periodo->SetDataFinal(
                    QVariant::fromValue(TDateTime(EncodeDate(Word(Fim.year()), Word(Fim.month()), Word(Fim.day())))));
            }
            if (Preparar) Preparar(f);
            f.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
            return int(mrCancel);
        });
        EXPECT_TRUE(MainFormController->Acao(QString::fromLatin1(Acao))->Execute());
        for (const auto& caixa : Caixas.Caixas()) ADD_FAILURE() << caixa.Texto.toStdString();
        Caixas.Limpar();
        return Textos.value(0);
    }

    QdTeste::TCaixasRoteirizadas Caixas;
};

// The regular lines of the regular notes of one kind (%1: '01' sales by the
// sale date, '02' purchases by the entry date).
QString Itens(const char* Tipo, const char* Data) {
    return QStringLiteral(
               "from notas n join tipos_nota t on (t.id = n.tipo_nota_id) join notas_items i on (i.nota_id = n.id) "
               "where n.acodempresa = :empresa and t.atipo = '%1' and n.astatus in ('E','T') and i.astatus = 'E' "
               "and n.%2 between :i and :f")
        .arg(QLatin1String(Tipo), QLatin1String(Data));
}

// A sale line as sold: net value with freight, insurance, expenses, IPI and
// ICMS-ST, each empty one taken as zero.
const QString ItemVenda = QStringLiteral(
    "select cast(coalesce(sum(coalesce(i.vr_liq, 0) + coalesce(i.vr_frete, 0) + coalesce(i.vr_seguro, 0) + "
    "coalesce(i.vr_despesas, 0) + coalesce(i.nvaloripi, 0) + coalesce(i.vr_icms_st, 0)), 0) as double precision) ");
// A purchase line as bought: IPI of either column too.
const QString ItemCompra = QStringLiteral(
    "select cast(coalesce(sum(coalesce(i.vr_liq, 0) + coalesce(i.vr_frete, 0) + coalesce(i.vr_seguro, 0) + "
    "coalesce(i.vr_despesas, 0) + coalesce(i.vr_icms_st, 0) + coalesce(i.vr_ipi, 0) + coalesce(i.nvaloripi, 0)), 0) "
    "as double precision) ");

// The accounting value of the regular notes of one kind.
QString Notas(const char* Tipo, const char* Data, const char* Mais = "") {
    return QStringLiteral(
               "select cast(coalesce(sum(coalesce(n.valor_contabil, 0)), 0) as double precision) from notas n join "
               "tipos_nota t on (t.id = n.tipo_nota_id) where n.acodempresa = :empresa and t.atipo = '%1' and "
               "n.astatus in ('E','T') and n.%2 between :i and :f %3")
        .arg(QLatin1String(Tipo), QLatin1String(Data), QLatin1String(Mais));
}

// A plain query of sales read as the sales reports read them: a note
// without type going out is a sale too.
QString ComoVenda(QString Sql) {
    Sql.replace(QStringLiteral("from notas n join tipos_nota t"), QStringLiteral("from notas n left join tipos_nota t"));
    Sql.replace(QStringLiteral("t.atipo = '01'"), QStringLiteral("(t.atipo = '01' or t.id is null and n.tipo = 'S' and replace(n.cfop, '.', '') in ('5101','5102','5405','6102','6108'))"));
    return Sql;
}

// The sale notes of the period by status, whatever their model.
QString VendasPorStatus(const char* Status) {
    return QStringLiteral(
               "select cast(coalesce(sum(coalesce(n.valor_contabil, 0)), 0) as double precision) from notas n join "
               "tipos_nota t on (t.id = n.tipo_nota_id) where n.acodempresa = :empresa and t.atipo = '01' and "
               "n.astatus in (%1) and n.dvenda between :i and :f")
        .arg(QLatin1String(Status));
}

// The payments of the regular sales, the change given back left out.
const QString Pagamentos = QStringLiteral(
    "select cast(coalesce(sum(coalesce(g.valor, 0)), 0) as double precision) from notas_pgtos g where g.pgto_id <> "
    "'80' and g.nota_id in (select n.id from notas n join tipos_nota t on (t.id = n.tipo_nota_id) where "
    "n.acodempresa = :empresa and t.atipo = '01' and n.astatus in ('E','T') and n.dvenda between :i and :f)");

// The open payables due in the period, a rebate left empty taken as zero.
const QString PagarAberto = QStringLiteral(
    "select cast(coalesce(sum(coalesce(cp.valor_nominal, 0) - coalesce(cp.vr_abatimento, 0)), 0) as double "
    "precision) from contaspagar cp where cp.acodempresa = :empresa and cp.status = 'A' and cp.data_vencto between "
    ":i and :f");

// The expenses of the register that moved in the period.
const QString Despesas = QStringLiteral(
    "select cast(coalesce(sum(coalesce(d.valor, 0)), 0) as double precision) from despesas d where d.acodempresa = "
    ":empresa and d.dh_mov between :i and :f");

// The open receivables due in the period, counted.
const QString ReceberAberto = QStringLiteral(
    "select count(*) from contasreceber cr where cr.acodempresa = :empresa and cr.status = 'A' and "
    "cr.data_vencto_real between :i and :f");

// Titles of one table by one of their dates, with a condition.
QString Titulos(const char* Tabela, const char* Data, const char* Condicao = "") {
    return QStringLiteral(
               "select cast(coalesce(sum(coalesce(t.valor_nominal, 0)), 0) as double precision) from %1 t where "
               "t.acodempresa = :empresa and t.%2 between :i and :f %3")
        .arg(QLatin1String(Tabela), QLatin1String(Data), QLatin1String(Condicao));
}

// The movement of a ledger tree of the company in the period, in its nature.
QString Arvore(int Raiz, int Sinal) {
    return QStringLiteral(
               "with recursive a as (select row_id from contas_contabeis where row_id = %1 union all "
               "select c.row_id from contas_contabeis c join a on (c.conta_mae_id = a.row_id)) "
               "select cast(coalesce(sum(iif(l.conta_deb_id in (select row_id from a), l.valor, 0) - "
               "iif(l.conta_cred_id in (select row_id from a), l.valor, 0)), 0) * %2 as double precision) "
               "from contas_contabeis_lanc l join contas_contabeis_trans t on (t.row_id = l.transacao_id) "
               "where l.codempresa = cast(:empresa as integer) and t.dt_ocorrencia between :i and :f")
        .arg(Raiz)
        .arg(Sinal);
}

// The notes of the company's models in one direction.
QString NotasFiscais(const char* Direcao, const char* Mais = "") {
    return QStringLiteral(
               "select cast(coalesce(sum(coalesce(n.valor_contabil, 0)), 0) as double precision) from notas n where "
               "n.acodempresa = :empresa and n.dvenda between :i and :f and (%1) and n.astatus in ('E','T') and "
               "n.modelo in ('01','1B','02','55','65','37','59') %2")
        .arg(QLatin1String(Direcao), QLatin1String(Mais));
}

// The regular documents of the fiscal models in one direction.
QString DocumentosFiscais(const char* Direcao) {
    return QStringLiteral(
               "select cast(coalesce(sum(coalesce(n.valor_contabil, 0)), 0) as double precision) from notas n where "
               "n.acodempresa = :empresa and n.dvenda between :i and :f and %1 and n.astatus in ('E','T') and "
               "n.modelo between '01' and '77' and n.especie is distinct from 'R'")
        .arg(QLatin1String(Direcao));
}

// The lines not cancelled of the regular documents of the fiscal models in
// one direction, each with its IPI (either column), freight and insurance.
QString LinhasFiscais(const char* Direcao, const char* Data) {
    return QStringLiteral(
               "select cast(coalesce(sum(coalesce(i.vr_liq, 0) + coalesce(i.nvaloripi, 0) + coalesce(i.vr_ipi, 0) + "
               "coalesce(i.vr_frete, 0) + coalesce(i.vr_seguro, 0)), 0) as double precision) from notas_items i join "
               "notas n on (n.id = i.nota_id) where n.acodempresa = :empresa and n.tipo = '%1' and n.%2 between :i "
               "and :f and n.astatus in ('E','T') and i.astatus is distinct from 'C' and n.modelo between '01' and "
               "'77' and n.especie is distinct from 'R'")
        .arg(QLatin1String(Direcao), QLatin1String(Data));
}

const QString Resumo = QStringLiteral("Total:\\s+\\d+\\s+%1");

}  // namespace tst_TotaisDoPeriodoPorEmpresa_impl

using namespace tst_TotaisDoPeriodoPorEmpresa_impl;

TEST_F(TTotaisDoPeriodoTest, EachReportOfThePeriodEqualsAPlainSumForEachCompany) {
    const QString vendas = Itens("01", "dvenda"), compras = Itens("02", "dentsaid");
    const QString todasVendas = ComoVenda(vendas), notasVenda = ComoVenda(Notas("01", "dvenda"));
    const TRelatorio relatorios[] = {
        // Sales.
        {"actRelVendasNoPeriodo", "vendas_no_periodo", "VENDAS NO PER",
         {{QStringLiteral("TOTAL GERAL:\\s+%1"), ComoVenda(VendasPorStatus("'E','T','C','M'"))},
          {QStringLiteral("CANCELAMENTOS\\(-\\):\\s+%1"), ComoVenda(VendasPorStatus("'C','M'"))},
          {QString::fromUtf8("LÍQUIDO\\(=\\):\\s+%1"), ComoVenda(VendasPorStatus("'E','T'"))}}},
        {"actRelResumoVendasPorClasse", "resumo_vendas_grupo", "POR GRUPO DE PRODUTO", {{Resumo, ItemVenda + todasVendas}}},
        {"actRelResumoVendasPorSubclasse", "resumo_vendas_subgrupo", "POR SUBGRUPO DE PRODUTO",
         {{Resumo, ItemVenda + todasVendas}}},
        {"actRelResumoVendasFabricante", "resumo_vendas_fabricante", "POR FABRICANTE", {{Resumo, ItemVenda + todasVendas}}},
        {"actRelResumoVendasPorMarca", "resumo_vendas_marca", "POR MARCA", {{Resumo, ItemVenda + todasVendas}}},
        {"actRelResumoVendasPorProduto", "resumo_vendas_produto", "POR PRODUTO", {{Resumo, ItemVenda + todasVendas}}},
        {"actRelResumoVendasPorUF", "resumo_vendas_uf", "POR UF", {{Resumo, notasVenda}}},
        {"actRelResumoVendasPorMunicipio", "resumo_vendas_municipio", "POR MUNIC", {{Resumo, notasVenda}}},
        {"actRelResumoVendasPorModeloDocFiscal", "resumo_vendas_modelo", "MODELO", {{Resumo, notasVenda}}},
        {"actRelResumoVendasPorVendedor", "resumo_vendas_vendedor", "VENDEDOR", {{Resumo, notasVenda}}},
        {"actRelResumoVendasPorFormaPgto", "resumo_vendas_forma_pgto", "FORMA DE PAGAMENTO", {{Resumo, Pagamentos}}},
        {"actRelResumoVendasRegiao", "resumo_vendas_regiao", "POR REGI", {{Resumo, notasVenda}}},
        {"actRelVendasFornecedorFabricante", "vendas_por_fornecedor", "VENDAS POR FORNECEDOR",
         {{QStringLiteral("TOTAL GERAL:\\s+%1"), ItemVenda + todasVendas}}},
        {"actRelResumoAnaliticoVendas", "resumo_analitico_vendas", "RESUMO ANAL",
         {{QString::fromUtf8("Vendas efetuadas no período\\s+\\d+\\s+R\\$ %1\\s"), notasVenda}}},
        // The sales result: the valid lines as sold, and the expenses booked
        // in the period whose category counts for the statement.
        {"actRelApuracaoResultadoVendas", "apuracao_resultado_vendas", "RESULTADO DAS VENDAS",
         {{QStringLiteral("\\(=\\) Total de Vendas\\s+%1\\s"),
           QStringLiteral("select cast(coalesce(sum(coalesce(i.vr_liq, 0) + coalesce(i.vr_ipi, 0) + "
                          "coalesce(i.nvaloripi, 0) + coalesce(i.vr_icms_st, 0)), 0) as double precision) ") +
               todasVendas},
          {QStringLiteral("\\(-\\) Despesas operacionais\\s+%1\\s"),
           QStringLiteral("select cast(coalesce(sum(coalesce(d.valor, 0)), 0) as double precision) from despesas d "
                          "left join categoria c on (c.acodcategoria = d.categoria_id) where d.acodempresa = :empresa "
                          "and d.dt_competencia between :i and :f and coalesce(c.constar_dre, 'T') = 'T'")}}},
        {"actRelVendasPorFormaPgto", "vendas_por_forma_pgto", "VENDAS POR FORMA DE PGTO",
         {{QStringLiteral("TOTAL GERAL:\\s+%1"), Pagamentos}}},
        {"actRelVendasNoPeriodoPorEstacao", "vendas_por_estacao", "Qtde Total Vendas:",
         {{QStringLiteral("TOTAL GERAL:\\s+%1\\s"), notasVenda}}},
        {"actRelVendasNoPeriodoPorFP", "vendas_no_periodo_por_fp", "VENDAS POR FORMA DE PGTO (ANAL",
         {{QStringLiteral("TOTAL GERAL:\\s+%1\\s"), Pagamentos}}},
        // Profitability: what each regular line sold for.
        {"actRelLucratividadeVendas", "lucratividade_vendas", "LUCRATIVIDADE DAS VENDAS",
         {{QStringLiteral("Total Geral\\s+%1\\s"),
           QStringLiteral("select cast(coalesce(sum(coalesce(i.vr_liq, 0)), 0) as double precision) ") + todasVendas +
               QStringLiteral(" and n.modelo < '70'")}}},
        {"actRelVendasProdutosPorCliente", "vendas_produtos_por_cliente", "VENDAS DE PRODUTOS POR CLIENTE",
         {{QStringLiteral("Total Geral:\\s+%1\\s"),
           QStringLiteral("select cast(coalesce(sum(coalesce(i.vr_liq, 0)), 0) as double precision) ") + todasVendas}}},
        {"actRelVendasPorCliente", "vendas_por_cliente", "VENDAS POR CLIENTE",
         {{QStringLiteral("Total Geral:\\s+%1"), notasVenda}}},
        {"actRelVendasPorVendedor", "vendas_por_vendedor", "VENDAS POR VENDEDOR",
         {{QStringLiteral("Total Geral:\\s+%1\\s"),
           QStringLiteral("select cast(coalesce(sum(coalesce(n.valor_contabil, 0) - coalesce(n.valor_ipi, 0) - "
                          "coalesce(n.vr_icms_subst, 0)), 0) as double precision) from notas n left join tipos_nota t on "
                          "(t.id = n.tipo_nota_id) where n.acodempresa = :empresa and n.astatus in ('E','T') and "
                          "(t.atipo = '01' or t.id is null and n.tipo = 'S' and replace(n.cfop, '.', '') in ('5101','5102','5405','6102','6108')) and n.dvenda between :i and :f")}}},
        {"actRelVendasPorProduto", "vendas_por_produto", "VENDAS POR PRODUTO",
         {{QStringLiteral("TOTAL GERAL:\\s+%1"),
           // The line's net value with the freight, insurance and expenses it carries.
           QStringLiteral("select cast(coalesce(sum(coalesce(i.vr_liq, 0) + coalesce(i.vr_frete, 0) + "
                          "coalesce(i.vr_seguro, 0) + coalesce(i.vr_despesas, 0)), 0) as double precision) ") +
               todasVendas}}},
        {"actRelListagemVendasCanceladas", "vendas_canceladas", "VENDAS CANCELADAS NO PER",
         {{QStringLiteral("Total Geral:\\s+%1"),
           ComoVenda(QStringLiteral(
               "select cast(coalesce(sum(coalesce(n.valor_contabil, 0) - coalesce(n.valor_ipi, 0) - "
               "coalesce(n.vr_icms_subst, 0)), 0) as double precision) from notas n join tipos_nota t on "
               "(t.id = n.tipo_nota_id) where n.acodempresa = :empresa and t.atipo = '01' and n.astatus in "
               "('C','M') and n.dvenda between :i and :f"))}}},
        // By group and product, beside each product sold: the lines bought of
        // it in the period on regular notes.
        {"actRelVendasVendedorClasseProduto", "vendas_classe_produto", "VENDAS POR CLASSE/PRODUTO",
         {{QStringLiteral("Total Geral:\\s+[\\d.]+,\\d\\d\\s+%1\\s"),
           QStringLiteral("select cast(coalesce(sum(coalesce(i.nvalorliquido, 0)), 0) as double precision) ") + compras +
               QStringLiteral(" and i.acodproduto in (select v.acodproduto from notas s join tipos_nota vt on "
                              "(vt.id = s.tipo_nota_id) join notas_items v on (v.nota_id = s.id) where "
                              "s.acodempresa = :empresa and vt.atipo = '01' and s.astatus in ('E','T') and "
                              "v.astatus = 'E' and s.dvenda between :i and :f)")}}},
        // Month by month, with the dialog's kinds: the sales, a note whose
        // kind was never written among them.
        {"actRelComparativoComprasXVendas", "comparativo_vendas_compras", "Vendas/Compras",
         {{QStringLiteral("TOTAIS\\s+%1\\s"),
           ComoVenda(VendasPorStatus("'E','T'")) + QStringLiteral(" and coalesce(n.especie, 'N') in ('R','N','C')")}}},
        // Purchases.
        {"actRelResumoComprasPorFornecedor", "resumo_compras_fornecedor", "POR FORNECEDOR",
         {{Resumo, Notas("02", "dentsaid")}}},
        {"actRelResumoComprasPorClasse", "resumo_compras_grupo", "POR GRUPO DE PRODUTO", {{Resumo, ItemCompra + compras}}},
        {"actRelResumoComprasPorSubclasse", "resumo_compras_subgrupo", "POR SUBGRUPO DE PRODUTO",
         {{Resumo, ItemCompra + compras}}},
        {"actRelResumoComprasPorFabricante", "resumo_compras_fabricante", "POR FABRICANTE",
         {{Resumo, ItemCompra + compras}}},
        {"actRelResumoComprasPorUF", "resumo_compras_uf", "POR UF", {{Resumo, Notas("02", "dentsaid")}}},
        {"actRelResumoComprasPorRegiao", "resumo_compras_regiao", "POR REGI", {{Resumo, Notas("02", "dentsaid")}}},
        // The whole cost of the purchase lines: net value less the ICMS it
        // credits, with IPI, ICMS-ST, both freights, expenses and the added cost.
        {"actRelComprasPorFornecedor", "compras_por_fornecedor", "COMPRAS POR FORNECEDOR",
         {{QStringLiteral("TOTAL GERAL:\\s+%1"),
           QStringLiteral("select cast(coalesce(sum(coalesce(i.vr_liq, 0) - iif(substring(i.cst from 2 for 2) in "
                          "('00','20'), coalesce(i.vr_icms, 0), 0) + coalesce(i.nvaloripi, 0) + coalesce(i.vr_icms_st, "
                          "0) + coalesce(i.vr_frete, 0) + coalesce(i.vr_frete_ct, 0) + coalesce(i.vr_despesas, 0) + "
                          "coalesce(i.vr_custo_adic, 0)), 0) as double precision) ") +
               compras}}},
        // Receivables: every launch of the period, and the open ones due in it.
        // The summaries carry each open title's interest to today: their
        // count of titles is the plain figure.
        {"actRelResumoContasReceberPorSituacao", "resumo_receber_situacao", "POR SITUA",
         {{QStringLiteral("Total:\\s+%1\\s"), ReceberAberto, true}}},
        {"actRelResumoContasReceberPorTipoDoc", "resumo_receber_tipo_doc", "TIPO DE DOCUMENTO",
         {{QStringLiteral("Total:\\s+%1\\s"), ReceberAberto, true}}},
        {"actRelResumoContasReceberPorCategoria", "resumo_receber_categoria", "POR CATEGORIA",
         {{QStringLiteral("Total:\\s+%1\\s"), ReceberAberto, true}}},
        {"actRelContasAReceberLancEfetuados", "receber_lancamentos", "Qtde de itens listados:",
         {{QStringLiteral("TOTAL GERAL:\\s+%1\\b"), Titulos("contasreceber", "data_emissao")}}},
        {"actRelContasAReceberAnalitico", "receber_analitico", "TOTAL GERAL:",
         {{QStringLiteral("TOTAL GERAL:\\s+%1\\b"), Titulos("contasreceber", "data_vencto_real", "and t.status = 'A'")}}},
        // By locality the open amount runs to today with interest and fine,
        // more than a plain sum of the titles: the page says so.
        {"actRelContasReceberPorLocalidade", "receber_localidade", "com juros e multa at", {}},
        {"actRelContasReceberPorCategoria", "receber_por_categoria", "TOTAL GERAL:",
         {{QStringLiteral("TOTAL GERAL:\\s+%1\\b"), Titulos("contasreceber", "data_vencto_real", "and t.status = 'A'")}}},
        // Payables.
        {"actRelResumoContasPagarPorSituacao", "resumo_pagar_situacao", "POR SITUA", {{Resumo, PagarAberto}}},
        {"actRelResumoContasPagarPorTipoDoc", "resumo_pagar_tipo_doc", "TIPO DE DOCUMENTO", {{Resumo, PagarAberto}}},
        {"actRelResumoContasPagarPorCategoria", "resumo_pagar_categoria", "POR CATEGORIA", {{Resumo, PagarAberto}}},
        {"actRelContasAPagarLancEfetuados", "pagar_lancamentos", "Qtde de itens listados:",
         {{QStringLiteral("TOTAL GERAL:\\s+%1\\b"), Titulos("contaspagar", "data_emissao")}}},
        {"actRelContasAPagarAnalitico", "pagar_analitico", "TOTAL GERAL:",
         {{QStringLiteral("TOTAL GERAL:\\s+%1\\b"), Titulos("contaspagar", "data_vencto", "and t.status = 'A'")}}},
        {"actRelContasPagarCategoria", "pagar_por_categoria", "TOTAL GERAL:",
         {{QStringLiteral("TOTAL GERAL:\\s+%1\\b"), Titulos("contaspagar", "data_vencto", "and t.status = 'A'")}}},
        // Expenses: the company's register by the day each moved.
        {"actRelResumoDespesasPorCategorias", "resumo_despesas_categoria", "POR CATEGORIAS", {{Resumo, Despesas}}},
        {"actRelResumoDespesasPorCentrosCusto", "resumo_despesas_centro_custo", "POR CENTROS DE CUSTO",
         {{Resumo, Despesas}}},
        // Notes: every model the company issues or receives, a note without
        // its CFOP by the direction it was entered with, one without a kind
        // as any other.
        {"actRelNotasFiscaisSaiNoPeriodo", "notas_saida", "SAIDA - Por Data de Emiss",
         {{QStringLiteral("TOTAL:\\s+%1"), NotasFiscais("n.cfop > '400' or n.cfop is null and n.tipo = 'S'",
                                                        "and coalesce(n.especie, '') <> 'R'")}}},
        // The documents the company issued, of every model and kind but the
        // packing slip; the cancelled ones print without value.
        {"actRelDocFiscEmitNoPeriodo", "documentos_emitidos", "TOTAL GERAL",
         {{QStringLiteral("TOTAL GERAL\\s+%1\\s"),
           QStringLiteral("select cast(coalesce(sum(coalesce(n.valor_contabil, 0)), 0) as double precision) from "
                          "notas n where n.acodempresa = :empresa and n.dvenda between :i and :f and n.emitida = 'T' "
                          "and coalesce(n.especie, '') <> 'R' and n.astatus in ('E','T')")}}},
        // The fiscal books' summary by state takes the fiscal models only
        // (no packing slip, nothing from "78" up): its own rule, not the notes'.
        {"actRelResumoDocFiscPorUF", "resumo_doc_fiscais_uf", "POR UF",
         {{QString::fromUtf8("TOTAL GERAL[\\s\\S]*Entradas\\s+%1\\s"), DocumentosFiscais("n.tipo = 'E'")},
          {QString::fromUtf8("TOTAL GERAL[\\s\\S]*Saídas\\s+%1\\s"), DocumentosFiscais("n.tipo is distinct from 'E'")}}},
        {"actRelResumoDocFiscPorCFOP", "resumo_doc_fiscais_cfop", "POR CFOP",
         {{QString::fromUtf8("Total Geral[\\s\\S]*Entradas\\s+%1\\s"), DocumentosFiscais("n.tipo = 'E'")},
          {QString::fromUtf8("Total Geral[\\s\\S]*Saídas\\s+%1\\s"), DocumentosFiscais("n.tipo is distinct from 'E'")}}},
        // By CFOP and state from the lines: each as sold, its IPI, freight,
        // insurance and expenses with it.
        {"actRelResumoDocFiscPorCFOPUF", "resumo_doc_fiscais_cfop_uf", "POR CFOP E UF",
         {{QStringLiteral("Total Geral\\s+%1\\s"),
           QStringLiteral("select cast(coalesce(sum(coalesce(i.vr_liq, 0) + coalesce(i.nvaloripi, 0) + "
                          "coalesce(i.vr_frete, 0) + coalesce(i.vr_seguro, 0) + coalesce(i.vr_despesas, 0)), 0) as "
                          "double precision) from notas_items i join notas n on (n.id = i.nota_id) where "
                          "n.acodempresa = :empresa and n.dvenda between :i and :f and n.astatus in ('E','T') and "
                          "i.astatus = 'E' and n.modelo between '01' and '77' and n.especie is distinct from 'R'")}}},
        {"actRelResumoPisCofinsPorCST", "resumo_pis_cofins_cst", "PIS/COFINS",
         {{QStringLiteral("Totais\\s+%1\\s"),
           QStringLiteral("select cast(coalesce(sum(coalesce(i.vr_base_pis, 0)), 0) as double precision) from "
                          "notas_items i join notas n on (n.id = i.nota_id) where n.acodempresa = :empresa and "
                          "n.dvenda between :i and :f and n.astatus in ('E','T') and i.astatus = 'E' and n.modelo "
                          "between '01' and '77' and n.especie is distinct from 'R'")}}},
        // By CST and CFOP the lines not cancelled of the fiscal models, exits
        // by the issue day and entries by the entry day; a note entered
        // without a type is one all the same.
        {"actRelDocFiscSaidaPorCSTCFOP", "doc_fiscais_saida_cst_cfop", "CST",
         {{QStringLiteral("Total Geral\\s+%1\\s"), LinhasFiscais("S", "dvenda")}}},
        {"actRelDocFiscEntradaPorCSTCFOP", "doc_fiscais_entrada_cst_cfop", "CST",
         {{QStringLiteral("Total Geral\\s+%1\\s"), LinhasFiscais("E", "dentsaid")}}},
        // By type every document that stands, of any model or type.
        {"actRelResumoDocFiscaisPorTipo", "resumo_doc_fiscais_tipo", "POR TIPO",
         {{Resumo, QStringLiteral("select cast(coalesce(sum(coalesce(n.valor_contabil, 0)), 0) as double precision) "
                                  "from notas n where n.acodempresa = :empresa and n.dvenda between :i and :f and "
                                  "n.astatus in ('E','T')")}}},
        {"actRelNotasFiscaisEntNoPeriodo", "notas_entrada", "ENTRADA - Por Data de Emiss",
         {{QStringLiteral("TOTAL:\\s+%1"), NotasFiscais("n.cfop < '400' or n.cfop is null and n.tipo = 'E'")}}},
        {"actRelNotasFiscaisEntNoPeriodo", "notas_entrada_sintetico", "ENTRADA - Por Data de Emiss",
         {{QStringLiteral("TOTAL:\\s+%1"), NotasFiscais("n.cfop < '400' or n.cfop is null and n.tipo = 'E'")}},
         [](TForm& f) {
             dynamic_cast<TfrmDlgCustomParamRelNotasFiscaisNoPeriodo&>(f).rgpTipoRel_AS[1]->setChecked(true);
         }},
        // Commissions: the payments of the regular sales of an active seller
        // or broker of the company, change left out.
        {"actRelComissaoDosVendedoresNoPeriodoFP", "comissao_forma_pgto", "POR FORMA DE PGTO",
         {{QStringLiteral("TOTAL GERAL:\\s+%1\\s"),
           QStringLiteral("select cast(coalesce(sum(np.valor), 0) as double precision) from notas n join tipos_nota "
                          "t on (t.id = n.tipo_nota_id) join notas_pgtos np on (np.nota_id = n.id) join vendedores v "
                          "on (v.acodvendedor = n.acodvendedor and v.atipo_vendedor = 'V' or v.acodvendedor = "
                          "n.acodcorretor and v.atipo_vendedor = 'C') where n.acodempresa = :empresa and n.tipo = "
                          "'S' and n.astatus in ('E','T') and t.atipo = '01' and np.pgto_id <> '80' and n.dvenda "
                          "between :i and :f and v.inativo = 'F' and (v.acodempresa = :empresa or v.acodempresa is null)")}}},
        // Statements: the result of the period from the company's postings.
        {"actAbrirRelDRE", "dre", "RESULTADO L",
         {{QStringLiteral("Receita de Venda de Mercadorias\\s+%1"), Arvore(25, -1)},
          {QStringLiteral("Custo das Mercadorias Vendidas\\s+%1"), Arvore(23, 1)}}},
    };
    const auto restaurar = qScopeGuard([] { EmpresaAtual->FindByKey(QStringLiteral("1")); });
    int figuras = 0;
    for (const char* empresa : {"1", "2"}) {
        SCOPED_TRACE(empresa);
        ASSERT_TRUE(EmpresaAtual->FindByKey(QLatin1String(empresa)));
        ASSERT_EQ(DadosEmpresaAtual().Codigo, QLatin1String(empresa));
        ASSERT_EQ(Config->GetCodCliente(), 0);
        for (const TRelatorio& r : relatorios) {
            SCOPED_TRACE(r.Acao);
            const QString texto = Imprimir(r.Acao, QString::fromLatin1(r.Nome) + QLatin1String(empresa), r.Preparar);
            EXPECT_TRUE(texto.contains(QString::fromUtf8(r.Mostra))) << texto.toStdString();
            // A period prints its days, not the last second the selection runs to.
            EXPECT_FALSE(texto.contains(QStringLiteral("23:59:59"))) << texto.toStdString();
            for (const TFigura& f : r.Figuras) {
                const QString valor = ValorDe(f, QLatin1String(empresa));
                if (&f == &r.Figuras.front() && !f.Contagem) {
                    // Each report has rows of each company to add, so a lost
                    // row cannot hide behind an empty report.
                    EXPECT_NE(valor, QStringLiteral("0,00")) << f.Sql.toStdString();
                }
                if (f.Contagem) {
                    EXPECT_NE(valor, QStringLiteral("0")) << f.Sql.toStdString();
                }
                EXPECT_TRUE(texto.contains(QRegularExpression(f.Onde.arg(QRegularExpression::escape(valor)))))
                    << f.Onde.arg(valor).toStdString() << '\n'
                    << texto.toStdString();
                ++figuras;
            }
        }
    }
    EXPECT_GE(std::size(relatorios), 30u);
    EXPECT_GT(figuras, 60);
}

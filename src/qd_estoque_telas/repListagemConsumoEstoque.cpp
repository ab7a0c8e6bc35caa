/*
 * Lists, for each product, the quantities that left the stock in a period, split by the way they
 * left. The constructor sets both the statement and the columns, so the layout can rely on the
 * names the statement returns. DefinirPeriodo then binds the dates and the company, and Imprimir
 * runs these steps before previewing. The columns take their text from callbacks that read the
 * current row of the query as it prints.
 */
#include "repListagemConsumoEstoque.h"

#include "uListagensEstoque.h"

#include <QRCtrls.h>
#include <dmEmpresas.h>
#include <uRelatoriosProdutos.h>

namespace ule = uListagensEstoque;

// The inner select tags each movement VD, TF or RQ, and the outer one turns the tags into three
// sums per product. It needs union all, because a plain union would merge two equal sales of the
// same product into one. Products without movement in the period do not appear. The grouping and
// ordering use column positions, so reordering the select list changes them too.
TqrListagemConsumoEstoque::TqrListagemConsumoEstoque() {
    SetTitulo(QStringLiteral("CONSUMO DO ESTOQUE DE MERCADORIAS/PRODUTOS"));
    SetZebrado(true);
    UsarTransacaoRO(qryDados);
    // Notes and requisitions of the current company only: a product code
    // repeats in every company's registry.
    qryDados.SQL().SetText(QStringList{
        QStringLiteral("/* TqrListagemConsumoEstoque */"),
        QStringLiteral("select p.acodproduto, p.areferencia, p.adescricao, p.aunidade, p.nestoqatual,"),
        QStringLiteral("  sum(iif(cn.tipo = 'VD', cn.qtde, 0)) qtd_vendida,"),
        QStringLiteral("  sum(iif(cn.tipo = 'TF', cn.qtde, 0)) qtd_transf,"),
        QStringLiteral("  sum(iif(cn.tipo = 'RQ', cn.qtde, 0)) qtd_consumida"),
        QStringLiteral("from ("),
        QStringLiteral("  select ni.acodproduto, iif(tn.atipo = '01', 'VD', 'TF') tipo, ni.nqtde qtde"),
        QStringLiteral("  from notas n"),
        QStringLiteral("    inner join notas_items ni on (ni.nota_id = n.id)"),
        QStringLiteral("    inner join tipos_nota tn on (tn.id = n.tipo_nota_id)"),
        QStringLiteral("  where n.dvenda between :dt_ini and :dt_fin"),
        QStringLiteral("    and tn.atipo in ('01', '05')"),
        QStringLiteral("    and n.astatus = 'E'"),
        QStringLiteral("    and n.acodempresa = :acodempresa"),
        QStringLiteral("  union all"),
        QStringLiteral("  select ri.acodproduto, 'RQ', ri.qtde"),
        QStringLiteral("  from requisicoes r"),
        QStringLiteral("    inner join requisicoes_items ri on (ri.requisicao_id = r.id)"),
        QStringLiteral("  where r.status = 'B'"),
        QStringLiteral("    and r.dh_atend between :dt_ini and :dt_fin"),
        QStringLiteral("    and r.acodempresa = :acodempresa"),
        QStringLiteral(") cn"),
        QStringLiteral("  inner join produtos p on (p.acodproduto = cn.acodproduto and p.acodempresa = :acodempresa)"),
        QStringLiteral("group by 1, 2, 3, 4, 5"),
        QStringLiteral("order by 1"),
    }.join(u'\n'));

    constexpr qreal fonte = 10;
    qrbColumnHeader->Height = 34;
    // The shared heading spans 510 to 718, exactly over the columns from Vendas to Total. It sits
    // with its rule above the column titles, which start at 17.
    TQRLabel* consumo = qrbColumnHeader->AddLabel(QStringLiteral("Consumo"), 510, 1, 208);
    consumo->Font = FonteRelatorio(fonte, true);
    consumo->Alignment = Qt::AlignHCenter;
    qrbColumnHeader->AddShape(qrsHorLine, 510, 15, 208, 1);
    const auto texto = [this](const char* Campo) { return ule::TextoDe(qryDados, Campo); };
    const auto quant = [this](std::initializer_list<const char*> Campos) {
        // The names are copied into a vector because the callback runs at printing time, when the
        // array behind the initializer list is gone.
        return [this, Campos = std::vector<const char*>(Campos)] {
            double soma = 0;
            for (const char* c : Campos) soma += qryDados.FieldByName(QLatin1String(c)).AsFloat();
            return ule::Quantidade(soma);
        };
    };
    ule::Coluna(*qrbColumnHeader, 17, *qrbDetail, {"Código", 0, 70}, texto("ACODPRODUTO"), fonte);
    ule::Coluna(*qrbColumnHeader, 17, *qrbDetail, {"Referência", 72, 90}, texto("AREFERENCIA"), fonte);
    ule::Coluna(*qrbColumnHeader, 17, *qrbDetail, {"Descrição", 164, 250}, texto("ADESCRICAO"), fonte);
    ule::Coluna(*qrbColumnHeader, 17, *qrbDetail, {"UN", 416, 26}, texto("AUNIDADE"), fonte);
    ule::Coluna(*qrbColumnHeader, 17, *qrbDetail, {"Em Estoque", 444, 64, Qt::AlignRight}, quant({"NESTOQATUAL"}), fonte);
    ule::Coluna(*qrbColumnHeader, 17, *qrbDetail, {"Vendas", 510, 50, Qt::AlignRight}, quant({"QTD_VENDIDA"}), fonte);
    ule::Coluna(*qrbColumnHeader, 17, *qrbDetail, {"Transf", 562, 50, Qt::AlignRight}, quant({"QTD_TRANSF"}), fonte);
    ule::Coluna(*qrbColumnHeader, 17, *qrbDetail, {"Uso/Cons", 614, 50, Qt::AlignRight}, quant({"QTD_CONSUMIDA"}),
           fonte);
    // The total is added up from the fields: 3 sold, 2 transferred and 1 consumed print as 6.
    ule::Coluna(*qrbColumnHeader, 17, *qrbDetail, {"Total", 666, 52, Qt::AlignRight},
           quant({"QTD_VENDIDA", "QTD_TRANSF", "QTD_CONSUMIDA"}), fonte);
}

void TqrListagemConsumoEstoque::DefinirPeriodo(const IPeriodo& Periodo) {
    DataInicial = Periodo.GetDataInicial();
    DataFinal = Periodo.GetDataFinal();
    // Each date is bound by name and serves both halves of the union, notes by dvenda and
    // requisitions by dh_atend.
    ule::VincularDias(qryDados, Periodo, QStringLiteral("dt_ini"), QStringLiteral("dt_fin"));
    // The company is bound only here, so the statement is incomplete until this method has run.
    qryDados.ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
}

void TqrListagemConsumoEstoque::Imprimir(IPeriodoPtr Periodo, const QVariant&) {
    // The listing lives on the stack and is destroyed when the preview call returns.
    TqrListagemConsumoEstoque relatorio;
    if (Periodo) relatorio.DefinirPeriodo(*Periodo);
    VisualizarNaImpressoraRelatorios(relatorio);
}

/*
 * Runs three yearly comparisons of expenses with budgets through one class, with a constant
 * TDefinicao per report supplying the tables, key, texts and chart style. Preencher joins an
 * expense half and a budget half with a union, restricts both by the chosen key when there is one,
 * opens the query and loads one chart series from each half. The Executar methods go through
 * Rodar, which builds the report, calls Preencher and hands the result to Mostrar.
 */
#include "repDespesasAnualXMeta.h"

#include <DB.h>
#include <SysUtils.h>
#include <TeEngine.h>
#include <Variants.h>
#include <dmConsulta.h>

namespace repDespesasAnualXMeta_impl {

using TDefinicao = TqrCustomDespesasXMetas::TDefinicao;

// The precision in the text format pads the code with zeros: 12 reads 00012 here, while 7 reads
// 007 in the category report.
const TDefinicao CentrosCusto{"TqrDespesasAnualXMetaPorCentrosCusto",
                              "DESPESAS X META POR CENTROS CUSTO (ANUAL)",
                              "metas_centro_custos",
                              "centro_custo_id",
                              "select codigo, descricao from centro_custos where id = :codigo",
                              ", Centro de Custo: %.5d - %s",
                              ", Centro de Custo: Todos",
                              true,
                              false,
                              "Despesas X Meta (Centro de Custo)",
                              "Despesas",
                              "Meta"};
// The lookup renames its columns to codigo and descricao, the names DescreverChave reads for
// either kind of key.
const TDefinicao Categorias{"TqrDespesasAnualXMetaPorCategorias",
                            "DESPESAS X META POR CATEGORIAS (ANUAL)",
                            "metas_categoria",
                            "categoria_id",
                            "select acodcategoria codigo, adescricao descricao from categoria where acodcategoria = :codigo",
                            ", Categoria: %.3d - %s",
                            ", Categoria: Todas",
                            true,
                            false,
                            "Despesas X Meta (Categorias)",
                            "Despesas",
                            "Meta"};
// The two flags are the reverse of those in the other definitions: bars of single months instead
// of lines of running totals.
const TDefinicao Geral{"TqrDespesasXMetasCentrosCustoGeral",
                       "DESPESAS POR CENTROS CUSTO X TOTAL METAS (GERAL)",
                       "metas_centro_custos",
                       "",
                       "",
                       "",
                       "",
                       false,
                       true,
                       "Despesas X Meta (Geral)",
                       "Depesas",
                       "Metas (Geral)"};

// Expenses are added before budgets, the order Preencher counts on when it indexes Series[0] and
// Series[1].
TChartDescription GraficoDe(const TDefinicao& D) {
    TChartDescription g;
    g.Title = QString::fromUtf8(D.TituloGrafico);
    g.LegendAlignment = Qt::AlignBottom;
    g.LeftAxis.ValueFormat = QStringLiteral("#,##0.00#");
    g.AddSeries(D.Barras ? skBar : skLine, QString::fromUtf8(D.SerieDespesas));
    g.AddSeries(D.Barras ? skBar : skLine, QString::fromUtf8(D.SerieMetas));
    return g;
}

}  // namespace repDespesasAnualXMeta_impl

using namespace repDespesasAnualXMeta_impl;

// The definition is kept by reference, so it must outlive the report; the namespace constants
// above do.
TqrCustomDespesasXMetas::TqrCustomDespesasXMetas(const TDefinicao& Definicao)
    : TqrCustomDespesasMensais(QString::fromUtf8("Descrição"), QStringLiteral("DESCRICAO"), !Definicao.Barras,
                               GraficoDe(Definicao)),
      FDefinicao(Definicao) {
    SetTitulo(QString::fromUtf8(Definicao.Titulo));
}

void TqrCustomDespesasXMetas::Preencher(int Ano, const QVariant& Chave) {
    const QString chave = QLatin1String(FDefinicao.Chave);
    // Filtering takes both a key column in the definition and a chosen value; with a null value
    // the whole year is summed.
    const bool filtrar = !chave.isEmpty() && !VarIsNull(Chave);
    // The key name fills both places of the condition, so the cost-centre report gets "and
    // d.centro_custo_id = :centro_custo_id". The budget half uses the same parameter names, which
    // keeps both halves on the same year and key.
    const QString despesas =
        QStringLiteral("from despesas d\r\nwhere extract(year from d.dh_mov) = :ano\r\n") +
        (filtrar ? QStringLiteral("  and d.%1 = :%1\r\n").arg(chave) : QString()) + QStringLiteral("group by 1, 2, 3");
    const QString metas = QStringLiteral("from %1 mc\r\nwhere mc.ano = :ano\r\n").arg(QLatin1String(FDefinicao.TabelaMetas)) +
                          (filtrar ? QStringLiteral("  and mc.%1 = :%1\r\n").arg(chave) : QString()) +
                          QStringLiteral("group by 1, 2, 3");
    qryDados.Close();
    qryDados.SQL().SetText(QStringLiteral("/* %1 */\r\n").arg(QLatin1String(FDefinicao.Classe)) +
                           TresLinhas(0, 0, QStringLiteral("Despesas"), QString(), orDespesas, despesas) +
                           QStringLiteral("\r\nunion\r\n") +
                           TresLinhas(3, 1, QStringLiteral("Meta"), QString(), orMetas, metas));
    qryDados.ParamByName(QStringLiteral("ano")).SetAsInteger(Ano);
    // The key parameter is in the statement only when the conditions were added, so it is set
    // under the same test.
    if (filtrar) qryDados.ParamByName(chave).SetAsInteger(Chave.toInt());

    QString filtros = QStringLiteral("Filtros: Ano: %1").arg(Ano);
    // A report without a key adds nothing after the year, a null key adds the text for all, and
    // another value is looked up by DescreverChave.
    if (!chave.isEmpty()) filtros += VarIsNull(Chave) ? QString::fromUtf8(FDefinicao.TextoTodos) : DescreverChave(Chave);
    qrlFiltros->Caption = filtros;

    // The read transaction may already be active, so it is started only when it is not; nothing in
    // this method ends it.
    if (!IBTransactionRO.Active()) IBTransactionRO.StartTransaction();
    qryDados.Open();
    TChartDescription& g = GraficoEditavel();
    g.ClearValues();
    for (qryDados.First(); !qryDados.Eof(); qryDados.Next()) {
        // Trimming and lower-casing make the match independent of padding and of the case used in
        // the statement. Rows with another description leave the chart untouched.
        const QString tipo = qryDados.FieldByName(QStringLiteral("DESCRICAO")).AsString().trimmed().toLower();
        if (tipo == u"despesas") AdicionarMeses(g.Series[0], FDefinicao.Acumulado, true);
        else if (tipo == u"meta") AdicionarMeses(g.Series[1], FDefinicao.Acumulado, false);
    }
    qryDados.First();
}

// Uses a query of its own, so qryDados keeps its statement and parameters. A key that finds no row
// gives an empty text, and the filters line then ends at the year.
QString TqrCustomDespesasXMetas::DescreverChave(const QVariant& Chave) const {
    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    q->GetSQL().SetText(QString::fromUtf8(FDefinicao.SqlChave));
    q->ParamByName(QStringLiteral("codigo")).SetAsInteger(Chave.toInt());
    q->Open();
    if (q->Eof()) return QString();
    return Format(QString::fromUtf8(FDefinicao.FormatoChave),
                  {q->FieldByName(QStringLiteral("codigo")).AsInteger(), q->FieldByName(QStringLiteral("descricao")).AsString()});
}

TqrDespesasAnualXMetaPorCentrosCusto::TqrDespesasAnualXMetaPorCentrosCusto() : TqrCustomDespesasXMetas(CentrosCusto) {}

void TqrDespesasAnualXMetaPorCentrosCusto::Executar(IPeriodoPtr, const QVariant& Parametros) {
    Rodar<TqrDespesasAnualXMetaPorCentrosCusto>(Parametros);
}

TqrDespesasAnualXMetaPorCategorias::TqrDespesasAnualXMetaPorCategorias() : TqrCustomDespesasXMetas(Categorias) {}

void TqrDespesasAnualXMetaPorCategorias::Executar(IPeriodoPtr, const QVariant& Parametros) {
    Rodar<TqrDespesasAnualXMetaPorCategorias>(Parametros);
}

TqrDespesasXMetasCentrosCustoGeral::TqrDespesasXMetasCentrosCustoGeral() : TqrCustomDespesasXMetas(Geral) {}

// Rodar passes Parametros[1] here too, but Preencher ignores it because this definition has no key
// column.
void TqrDespesasXMetasCentrosCustoGeral::Executar(IPeriodoPtr, const QVariant& Parametros) {
    Rodar<TqrDespesasXMetasCentrosCustoGeral>(Parametros);
}

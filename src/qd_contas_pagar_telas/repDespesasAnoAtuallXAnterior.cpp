/*
 * Fills a monthly expense report that sets a year beside the one before it, from a single
 * statement with one half per year. Executar reads the year, Preencher writes the filter line,
 * runs the statement and copies the matching rows to the two bar series, and Mostrar receives the
 * filled report. The series are addressed by position, so the order in which GraficoAnos adds them
 * has to match the indexes used in Preencher.
 */
#include "repDespesasAnoAtuallXAnterior.h"

#include <DB.h>
#include <TeEngine.h>

namespace repDespesasAnoAtuallXAnterior_impl {

TChartDescription GraficoAnos() {
    TChartDescription g;
    g.Title = QStringLiteral("Despesas Ano Anterior X Ano Corrente");
    g.LegendAlignment = Qt::AlignBottom;
    g.LeftAxis.ValueFormat = QStringLiteral("#,##0.00#");
    g.AddSeries(skBar, QStringLiteral("Ano Anterior"));
    g.AddSeries(skBar, QStringLiteral("Ano Corrente"));
    return g;
}

}  // namespace repDespesasAnoAtuallXAnterior_impl

using namespace repDespesasAnoAtuallXAnterior_impl;

TqrDespesasAnoAtuallXAnterior::TqrDespesasAnoAtuallXAnterior()
    : TqrCustomDespesasMensais(QStringLiteral("Ano"), QStringLiteral("ANO"), false, GraficoAnos()) {
    SetTitulo(QStringLiteral("DESPESAS ANO ANTERIOR X ANO CORRENTE"));
}

void TqrDespesasAnoAtuallXAnterior::Executar(IPeriodoPtr, const QVariant& Parametros) {
    const int ano = AnoInformado(Parametros);
    TqrDespesasAnoAtuallXAnterior relatorio;
    relatorio.Preencher(ano);
    Mostrar(relatorio);
}

void TqrDespesasAnoAtuallXAnterior::Preencher(int Ano) {
    qrlFiltros->Caption = QStringLiteral("Filtros: Ano Anterior: %1, Ano Atual: %2").arg(Ano - 1).arg(Ano);
    // The year travels as an extra text column, so the rows of the two halves can be told apart
    // after the union; the grouping therefore includes a fourth column.
    const QString ano = QStringLiteral("cast(extract(year from d.dh_mov) as varchar(4)) ano, ");
    const auto resto = [](const char* Ano) {
        return QStringLiteral("from despesas d\r\nwhere extract(year from d.dh_mov) = %1\r\ngroup by 1, 2, 3, 4")
            .arg(QLatin1String(Ano));
    };
    qryDados.Close();
    qryDados.SQL().SetText(QStringLiteral("/* TqrDespesasAnoAtuallXAnterior */\r\n") +
                           TresLinhas(0, 0, QStringLiteral("despesas"), ano, orDespesas, resto(":ano-1")) +
                           QStringLiteral("\r\nunion\r\n") +
                           TresLinhas(3, 0, QStringLiteral("Despesas"), ano, orDespesas, resto(":ano")));
    qryDados.ParamByName(QStringLiteral("ano")).SetAsInteger(Ano);
    if (!IBTransactionRO.Active()) IBTransactionRO.StartTransaction();
    qryDados.Open();
    TChartDescription& g = GraficoEditavel();
    g.ClearValues();
    for (qryDados.First(); !qryDados.Eof(); qryDados.Next()) {
        // Lower-casing is needed because the two halves spell the description differently. With
        // Ano 2024, a row of 2023 goes to series 0 and a row of 2024 to series 1.
        if (qryDados.FieldByName(QStringLiteral("DESCRICAO")).AsString().trimmed().toLower() != u"despesas") continue;
        const int deLinha = qryDados.FieldByName(QStringLiteral("ANO")).AsString().trimmed().toInt();
        if (deLinha == Ano - 1) AdicionarMeses(g.Series[0], false, true);
        else if (deLinha == Ano) AdicionarMeses(g.Series[1], false, false);
    }
    // The loop leaves the query at its end, so the cursor goes back to the first row.
    qryDados.First();
}

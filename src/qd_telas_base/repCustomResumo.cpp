/*
 * Prepares and prints a period summary from two statements supplied by the descendant. Before
 * printing, the grand total is read and kept, the row query gets its text and parameters, the base
 * class runs its own preparation, and the rows are then walked once to build the chart and the
 * sums. Shares printed in the detail divide by the total kept earlier, so that total must come
 * first. The sales variant adds a band describing the seller and broker filters, looked up again
 * whenever it prints.
 */
#include "repCustomResumo.h"

#include <DB.h>
#include <Math.h>
#include <QRCtrls.h>
#include <SysUtils.h>
#include <TeEngine.h>
#include <Variants.h>
#include <dmVendedores.h>

#include <cmath>

namespace repCustomResumo_impl {

const char* const MascaraValor = "##,###,##0.00";
const int BarrasPareto = 10;

}  // namespace repCustomResumo_impl

using namespace repCustomResumo_impl;

TqrCustomResumo::TqrCustomResumo() {
    // An empty period still prints its header, its zero totals and the
    // "Nenhum registro" line, not a blank preview.
    PrintIfEmpty = true;
    UsarTransacaoRO(qryTotal);
    CriarComponentes();
}

void TqrCustomResumo::CriarComponentes() {
    const qreal largura = Page.WidthPx();
    TQRBand* periodo = QRBand1->ChildBand();
    periodo->Height = 17;
    TQRLabel* linha = periodo->AddLabel(QStringLiteral("Período de %s a %s"), 0, 1, largura);
    linha->Font = FonteRelatorio(10);
    linha->OnPrint = [this](TQRCustomLabel&, QString& V) {
        // V arrives holding the caption, which is the pattern; only the printed text is replaced,
        // so the pattern survives for the next page.
        V = Format(V, {TextoDataCurta(FDataIni), TextoDataCurta(FDataFin)});
    };

    struct TColuna {
        const char* Titulo;
        const char* Campo;
        qreal Left, Width;
    };
    const TColuna colunas[] = {{"#", "", 0, 28},           {"Código", "CODIGO", 34, 60},
                               {"Descrição", "DESCRICAO", 100, 300}, {"Quant", "QUANT", 406, 60},
                               {"Valor", "VALOR", 472, 110}, {"% Partic", "", 588, 70}};
    TQRBand* titulos = qrbColumnHeader = AddBand(rbColumnHeader, 18, QStringLiteral("qrbColumnHeader"));
    titulos->Color = QColor(0xC0, 0xC0, 0xC0);
    qrbDetail = AddBand(rbDetail, 16, QStringLiteral("qrbDetail"));
    for (const TColuna& c : colunas) {
        // The left position doubles as the column's key: 34 is the code, 100 the description, 472
        // the value. Moving a column in the table means changing these comparisons too, or its
        // alignment, mask or member pointer is lost.
        const bool direita = c.Left != 34 && c.Left != 100;
        TQRLabel* t = titulos->AddLabel(QString::fromUtf8(c.Titulo), c.Left, 2, c.Width);
        t->Font = FonteRelatorio(10, true);
        if (direita) t->Alignment = Qt::AlignRight;
        if (c.Left == 34) qrlCodigo = t;
        if (c.Left == 100) qrlDescricao = t;
        // An empty field name marks a column with a title only; the row number and the share are
        // not fields and are added after the loop.
        if (!*c.Campo) continue;
        TQRDBText* v = qrbDetail->AddDBText(qryDados, QLatin1String(c.Campo), c.Left, 1, c.Width);
        v->Font = FonteRelatorio(10);
        if (direita) v->Alignment = Qt::AlignRight;
        if (c.Left == 472) v->Mask = QLatin1String(MascaraValor);
        if (c.Left == 100) qdbtDescricao = v;
    }
    TQRSysData* numero = qrbDetail->AddSysData(qrsDetailNo, 0, 1, 28);
    numero->Font = FonteRelatorio(10);
    numero->Alignment = Qt::AlignRight;
    // Evaluated for each row as it prints, against the FTotal read during preparation.
    TQRExpr* parte = qrbDetail->AddExpr(
        TQRExpression([this] { return QVariant(Percentual(qryDados.FieldByName(QStringLiteral("VALOR")).AsCurrency())); }),
        588, 1, 70);
    parte->Font = FonteRelatorio(10);
    parte->Alignment = Qt::AlignRight;

    qrbSummary = AddBand(rbSummary, 372, QStringLiteral("qrbSummary"));
    TQRLabel* rotulo = qrbSummary->AddLabel(QStringLiteral("Total:"), 100, 3, 300);
    rotulo->Font = FonteRelatorio(10, true);
    const auto soma = [this](const char* Campo, qreal Left, qreal Width, const QString& Mascara) {
        TQRExpr* e = qrbSummary->AddExpr(TQRAggregate::Sum(qryDados, QLatin1String(Campo)), Left, 3, Width);
        e->Font = FonteRelatorio(10, true);
        e->Alignment = Qt::AlignRight;
        e->Mask = Mascara;
    };
    soma("QUANT", 406, 60, QStringLiteral("0"));
    soma("VALOR", 472, 110, QLatin1String(MascaraValor));
    TChartDescription grafico;
    grafico.Title = QStringLiteral("Diagrama de Pareto");
    grafico.LegendVisible = false;
    grafico.LeftAxis.ValueFormat = QStringLiteral("#,##0.00");
    // Order matters: Graficar fills series 0 as the bars and series 1 as the running total.
    grafico.AddSeries(skBar, QStringLiteral("Valor")).MarksPercentFormat = QStringLiteral("##0.#%");
    grafico.AddSeries(skLine, QStringLiteral("Acumulado"));
    grafico.Series[1].PointsVisible = true;
    qrcGrafico = qrbSummary->AddChart(grafico, 0, 24, largura, 300);
    // Lies within the chart's area (24 to 324), so only one of the two is enabled at a time;
    // Graficar chooses.
    qrlNenhumRegistro = qrbSummary->AddLabel(QStringLiteral("Nenhum registro"), 0, 150, largura);
    qrlNenhumRegistro->Font = FonteRelatorio(12, true);
    qrlNenhumRegistro->Alignment = Qt::AlignHCenter;
    qrlNenhumRegistro->Enabled = false;
    qrlNota = qrbSummary->AddLabel(QString::fromUtf8("* Apenas os 10 primeiros são mostrados no gráfico"), 0, 330, largura);
    qrlNota->Font = FonteRelatorio(9);
    qrlNota2 = qrbSummary->AddLabel(QString(), 0, 348, largura);
    qrlNota2->Font = FonteRelatorio(9);
}

QString TqrCustomResumo::Percentual(::Currency Valor) const {
    // Guards the division: a total smaller than 0.0001 in size counts as zero. Otherwise a row of
    // 25 in a total of 200 gives 12.5, and a negative total is divided as it is.
    if (std::abs(FTotal.ToDouble()) < 0.0001) return FMarcaTotalZero;
    return FormatFloat(QStringLiteral(",0.0"), Valor.ToDouble() / FTotal.ToDouble() * 100);
}

qreal TqrCustomResumo::AbrirLinhaResumo(qreal Altura) {
    const qreal topo = qrcGrafico->Top;
    // The chart, the message over it and both notes move together, and the band grows by the same
    // amount. With Altura 20 on the initial layout, the chart goes from 24 to 44, the band from
    // 372 to 392, and 24 is returned; a second call returns 44, so successive rooms stack without
    // overlapping.
    for (TQRPrintable* c : std::initializer_list<TQRPrintable*>{qrcGrafico, qrlNenhumRegistro, qrlNota, qrlNota2})
        c->Top += Altura;
    qrbSummary->Height += Altura;
    return topo;
}

const TChartDescription& TqrCustomResumo::Grafico() const { return qrcGrafico->Chart; }

void TqrCustomResumo::SetNotaGrafico(const QString& Texto) { qrlNota2->Caption = Texto; }

void TqrCustomResumo::qrGenericoBeforePrint(bool& PrintReport) {
    // A transaction that is already active is reused rather than started again.
    if (!IBTransactionRO.Active()) IBTransactionRO.StartTransaction();
    qryTotal.Close();
    qryTotal.SQL().SetText(ObterSQLTotal());
    qryTotal.ParamByName(QStringLiteral("dt_ini")).SetAsDateTime(VarToDateTime(FDataIni));
    qryTotal.ParamByName(QStringLiteral("dt_fin")).SetAsDateTime(VarToDateTime(FDataFin));
    // Runs after the statement text is set, because the parameters belong to that statement. The
    // same override serves both queries, so it must suit the parameters of each.
    AtribuirParametros(qryTotal.Params());
    qryTotal.Open();
    // A sum over no rows is Null, read as zero.
    FTotal = qryTotal.Fields()[0].AsCurrency();
    // The total has been copied to FTotal by now, so the query need not stay open while the report
    // prints.
    qryTotal.Close();
    qryDados.Close();
    qryDados.SQL().SetText(ObterSQLDados());
    qryDados.ParamByName(QStringLiteral("dt_ini")).SetAsDateTime(VarToDateTime(FDataIni));
    qryDados.ParamByName(QStringLiteral("dt_fin")).SetAsDateTime(VarToDateTime(FDataFin));
    AtribuirParametros(qryDados.Params());
    TqrGenHeader::qrGenericoBeforePrint(PrintReport);
    // A refused report skips the chart, leaving the row count and sums of the previous preparation
    // in place.
    if (PrintReport) Graficar();
}

// Binds nothing, which suits statements that use only the two dates.
void TqrCustomResumo::AtribuirParametros(TParams&) {}

// The chart is drawn when the summary prints, after every row: it is built
// from the rows beforehand, as the rows would build it one by one.
void TqrCustomResumo::Graficar() {
    TChartDescription& g = qrcGrafico->Chart;
    // Points from an earlier preparation would otherwise stay and be added to.
    g.ClearValues();
    TChartSeries& barras = g.Series[0];
    TChartSeries& linha = g.Series[1];
    ::Currency acumulado, outros;
    int n = 0;
    FSomaQuant = 0;
    for (qryDados.First(); !qryDados.Eof(); qryDados.Next()) {
        const ::Currency valor = qryDados.FieldByName(QStringLiteral("VALOR")).AsCurrency();
        FSomaQuant += qryDados.FieldByName(QStringLiteral("QUANT")).AsFloat();
        acumulado += valor;
        // Rows 1 to 10 each get a bar labelled with their number and a point on the running total.
        // Later rows reach neither line nor label of their own.
        if (++n <= BarrasPareto) {
            barras.Add(valor, QString::number(n));
            linha.Add(acumulado);
            continue;
        }
        outros += valor;
        // Row 11 creates the "Outros" bar and each later row overwrites its value with the larger
        // sum. With 12 rows there are 11 bars, the last holding rows 11 and 12 together, and 10
        // points on the line.
        if (n == BarrasPareto + 1)
            barras.Add(outros, QStringLiteral("Outros"));
        else
            barras.Points.back().Value = outros.ToDouble();
    }
    // The walk left the query at its end; it goes back to the first row for the detail bands.
    qryDados.First();
    FLinhas = n;
    // Sum of the rows actually read, kept apart from FTotal, which comes from the descendant's own
    // total statement.
    FSomaValor = acumulado;
    qrcGrafico->Enabled = n > 0;
    qrlNenhumRegistro->Enabled = n == 0;
}

TqrCustomResumoVendas::TqrCustomResumoVendas() {
    TQRBand* filtros = QRBand1->ChildBand()->ChildBand();
    qrlFiltros = filtros->AddLabel(QString(), 0, 1, Page.WidthPx());
    qrlFiltros->Font = FonteRelatorio(10);
    // Described afresh each time it prints: every page shows each filter once.
    qrlFiltros->OnPrint = [this](TQRCustomLabel&, QString& V) {
        const QString f = TextoFiltros();
        V = f.isEmpty() ? QString() : QStringLiteral("Filtros: ") + f;
    };
    filtros->Height = 34;
    // The virtual call happens at print time, not in the constructor, so filters added by a
    // descendant count here. With none active the whole band is left out.
    filtros->BeforePrint = [this](TQRBand&, bool& Imprimir) { Imprimir = !DescreverFiltros().isEmpty(); };
    qrlDadosParciais = filtros->AddLabel(QStringLiteral("Obs.: Dados parciais, filtrados por escolha do usuario"), 0,
                                         18, Page.WidthPx());
    qrlDadosParciais->Font = FonteRelatorio(9);
    qrlDadosParciais->OnPrint = [this](TQRCustomLabel&, QString& V) {
        if (DescreverFiltros().isEmpty()) V.clear();
    };
}

QStringList TqrCustomResumoVendas::DescreverFiltros() const {
    QStringList f;
    const struct {
        // References to the members, so no code is copied; the table lives only for this call.
        const QVariant& Codigo;
        const char* Formato;
    } filtros[] = {{FVendedor, "Vendedor: %s-%s"}, {FCorretor, "Corretor: %s-%s"}};
    for (const auto& i : filtros) {
        QString nome;
        // Brokers are sellers of the same registry.
        if (i.Codigo.isNull() || !TVendedores::ObterNome(i.Codigo, nome)) continue;
        f << Format(QString::fromLatin1(i.Formato), {i.Codigo.toString(), nome});
    }
    return f;
}

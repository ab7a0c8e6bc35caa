#include "repCustomResumoCompras.h"

#include <DB.h>
#include <QRCtrls.h>
#include <SysUtils.h>
#include <TeEngine.h>
#include <dmEmpresas.h>
#include <uUtilidadesImpressao.h>

namespace repCustomResumoCompras_impl {

const char* const MascaraResumo = "###,###,##0.00";
const int MaximoBarrasResumo = 10;

}  // namespace repCustomResumoCompras_impl

using namespace repCustomResumoCompras_impl;

TqrCustomResumoCompras::TqrCustomResumoCompras(const QString& SqlTotal, const QString& SqlLinhas) {
    UsarTransacaoRO(qryTotal);
    qryTotal.SQL().SetText(SqlTotal);
    qryDados.SQL().SetText(SqlLinhas);
    Montar();
}

void TqrCustomResumoCompras::SetPeriodo(const QVariant& DataIni, const QVariant& DataFin) {
    FDataIni = DataIni;
    FDataFin = DataFin;
}

QString TqrCustomResumoCompras::Percentual(::Currency Valor) const {
    if (std::abs(FTotal.ToDouble()) < 0.0001) return QStringLiteral("#ERRO#");
    return FormatFloat(QStringLiteral(",0.0"), Valor.ToDouble() * 100 / FTotal.ToDouble());
}

const TChartDescription& TqrCustomResumoCompras::Grafico() const { return qrcGrafico->Chart; }

void TqrCustomResumoCompras::Montar() {
    const qreal largura = Page.WidthPx();
    TQRBand* periodo = QRBand1->ChildBand();
    periodo->Height = 17;
    TQRLabel* linha = periodo->AddLabel(QString(), 0, 1, largura);
    linha->Font = FonteRelatorio(10);
    linha->OnPrint = [this](TQRCustomLabel&, QString& V) { V = TextoPeriodo(FDataIni, FDataFin); };

    struct TColuna {
        const char* Titulo;
        const char* Campo;
        qreal Left, Width;
        bool Direita;
    };
    const TColuna colunas[] = {{"Código", "CODIGO", 0, 60, false},
                               {"Descrição", "DESCRICAO", 66, 300, false},
                               {"Qtde", "QUANT", 372, 70, true},
                               {"Valor", "VALOR", 448, 120, true},
                               {"%", "", 574, 70, true}};
    TQRBand* titulos = AddBand(rbColumnHeader, 18, QStringLiteral("qrbColumnHeader"));
    TQRBand* detalhe = AddBand(rbDetail, 16, QStringLiteral("qrbDetail"));
    for (const TColuna& c : colunas) {
        TQRLabel* t = titulos->AddLabel(QString::fromUtf8(c.Titulo), c.Left, 2, c.Width);
        t->Font = FonteRelatorio(10, true);
        if (c.Direita) t->Alignment = Qt::AlignRight;
        if (!*c.Campo) continue;
        TQRDBText* v = detalhe->AddDBText(qryDados, QLatin1String(c.Campo), c.Left, 1, c.Width);
        v->Font = FonteRelatorio(10);
        if (QLatin1String(c.Campo) == QLatin1String("VALOR")) v->Mask = QLatin1String(MascaraResumo);
        if (c.Direita) v->Alignment = Qt::AlignRight;
    }
    TQRExpr* parte = detalhe->AddExpr(
        TQRExpression([this] { return QVariant(Percentual(qryDados.FieldByName(QStringLiteral("VALOR")).AsCurrency())); }),
        574, 1, 70);
    parte->Font = FonteRelatorio(10);
    parte->Alignment = Qt::AlignRight;

    TQRBand* sumario = AddBand(rbSummary, 330, QStringLiteral("qrbSummary"));
    TQRLabel* rotulo = sumario->AddLabel(QStringLiteral("Total:"), 372, 3, 70);
    rotulo->Font = FonteRelatorio(10, true);
    rotulo->Alignment = Qt::AlignRight;
    TQRLabel* total = sumario->AddLabel(QString(), 448, 3, 120);
    total->Font = FonteRelatorio(10, true);
    total->Alignment = Qt::AlignRight;
    total->OnPrint = [this](TQRCustomLabel&, QString& V) { V = FormatCurr(QLatin1String(MascaraResumo), FTotal); };
    TChartDescription grafico;
    grafico.LegendVisible = false;
    grafico.LeftAxis.ValueFormat = QStringLiteral("#,##0.00");
    grafico.BottomAxis.LabelsAngle = -45;
    qrcGrafico = sumario->AddChart(grafico, 0, 24, largura, 300);
}

void TqrCustomResumoCompras::qrGenericoBeforePrint(bool& PrintReport) {
    for (TIBQuery* q : std::initializer_list<TIBQuery*>{&qryTotal, &qryDados}) {
        q->Close();
        q->ParamByName(QStringLiteral("dt_ini")).SetValue(FDataIni);
        q->ParamByName(QStringLiteral("dt_fin")).SetValue(FDataFin);
        if (TParam* empresa = q->Params().FindParam(QStringLiteral("acodempresa")))
            empresa->SetAsString(CodigoEmpresaAtual());
    }
    if (!IBTransactionRO.Active()) IBTransactionRO.StartTransaction();
    qryTotal.Open();
    FTotal = qryTotal.Fields()[0].AsCurrency();
    TqrGenHeader::qrGenericoBeforePrint(PrintReport);
    if (PrintReport) Graficar();
}

void TqrCustomResumoCompras::Graficar() {
    TChartDescription& g = qrcGrafico->Chart;
    g.Series.clear();
    TChartSeries& barras = g.AddSeries(skBar, Titulo());
    ::Currency outros;
    bool haOutros = false;
    int n = 0;
    for (qryDados.First(); !qryDados.Eof(); qryDados.Next(), ++n) {
        const ::Currency valor = qryDados.FieldByName(QStringLiteral("VALOR")).AsCurrency();
        if (n < MaximoBarrasResumo) {
            barras.Add(valor, qryDados.FieldByName(QStringLiteral("DESCRICAO")).AsString().trimmed());
        } else {
            outros += valor;
            haOutros = true;
        }
    }
    if (haOutros) barras.Add(outros, QStringLiteral("Outros"));
    qryDados.First();
}

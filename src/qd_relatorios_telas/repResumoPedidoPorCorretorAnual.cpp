#include "repResumoPedidoPorCorretorAnual.h"

#include <Math.h>
#include <QRCtrls.h>
#include <TeEngine.h>
#include <dmVendedores.h>
#include <uUtilidadesImpressao.h>

namespace repResumoPedidoPorCorretorAnual_impl {

const char* const MesesCorretorAnual[] = {"Jan", "Fev", "Mar", "Abr", "Mai", "Jun",
                                          "Jul", "Ago", "Set", "Out", "Nov", "Dez"};
const QString MascaraCorretorAnual = QStringLiteral("##,###,##0.00");

constexpr qreal LarguraPosicaoCorretor = 22;
constexpr qreal LarguraCodigoCorretor = 36;
constexpr qreal LarguraNomeCorretor = 150;
constexpr qreal LarguraTotalCorretor = 74;

QString ColunaMesCorretor(int M) { return QStringLiteral("M_%1").arg(M, 2, 10, QLatin1Char('0')); }

// Windows colour values keep blue in the high byte and red in the low one.
QColor CorWindowsCorretor(int Valor) { return QColor(Valor & 0xFF, (Valor >> 8) & 0xFF, (Valor >> 16) & 0xFF); }

}  // namespace repResumoPedidoPorCorretorAnual_impl

using namespace repResumoPedidoPorCorretorAnual_impl;

TqrResumoPedidoPorCorretorAnual::TqrResumoPedidoPorCorretorAnual() {
    Page.Orientation = poLandscape;
    AjustarLargura();
    SetTitulo(QStringLiteral("Resumo de Pedidos por Corretor - Anual"));
    CriarComponentes();
}

void TqrResumoPedidoPorCorretorAnual::CriarComponentes() {
    const qreal largura = Page.WidthPx();
    const qreal larguraMes =
        (largura - LarguraPosicaoCorretor - LarguraCodigoCorretor - LarguraNomeCorretor - LarguraTotalCorretor - 16) /
        12;

    TQRBand* filtros = QRBand1->ChildBand();
    filtros->Height = 20;
    TQRLabel* qrlFiltros = filtros->AddLabel(QString(), 0, 2, largura);
    qrlFiltros->Font = FonteRelatorio(10);
    qrlFiltros->WordWrap = true;
    qrlFiltros->AutoStretch = true;
    qrlFiltros->OnPrint = [this](TQRCustomLabel&, QString& V) { V = QStringLiteral("Filtros: ") + FTextoFiltros; };

    TQRBand* cabecalho = AddBand(rbColumnHeader, 18, QStringLiteral("qrbColumnHeader"));
    TQRBand* detalhe = AddBand(rbDetail, 15, QStringLiteral("qrbDetail"));
    const auto coluna = [&](const QString& Titulo, qreal Left, qreal Width, Qt::Alignment Alinhamento) {
        TQRLabel* t = cabecalho->AddLabel(Titulo, Left, 2, Width);
        t->Font = FonteRelatorio(9, true);
        t->Alignment = Alinhamento;
    };
    const auto campo = [&](TQRCustomLabel* C, const QString& Mask, Qt::Alignment Alinhamento) {
        C->Font = FonteRelatorio(9);
        C->Mask = Mask;
        C->Alignment = Alinhamento;
    };
    qreal left = 0;
    coluna(QStringLiteral("#"), left, LarguraPosicaoCorretor, Qt::AlignRight);
    campo(detalhe->AddSysData(qrsDetailNo, left, 1, LarguraPosicaoCorretor), {}, Qt::AlignRight);
    left += LarguraPosicaoCorretor + 4;
    coluna(QStringLiteral("Corretor"), left, LarguraCodigoCorretor + LarguraNomeCorretor, Qt::AlignLeft);
    campo(detalhe->AddDBText(qryDados, QStringLiteral("CODIGO"), left, 1, LarguraCodigoCorretor),
          QStringLiteral("00000"), Qt::AlignLeft);
    left += LarguraCodigoCorretor;
    campo(detalhe->AddDBText(qryDados, QStringLiteral("NOME"), left, 1, LarguraNomeCorretor - 4), {}, Qt::AlignLeft);
    left += LarguraNomeCorretor;
    for (int m = 1; m <= 12; ++m, left += larguraMes) {
        coluna(QLatin1String(MesesCorretorAnual[m - 1]), left, larguraMes - 2, Qt::AlignRight);
        campo(detalhe->AddDBText(qryDados, ColunaMesCorretor(m), left, 1, larguraMes - 2), MascaraCorretorAnual,
              Qt::AlignRight);
    }
    left += 8;
    coluna(QStringLiteral("Total"), left, LarguraTotalCorretor, Qt::AlignRight);
    campo(detalhe->AddDBText(qryDados, QStringLiteral("VALOR_TOTAL"), left, 1, LarguraTotalCorretor),
          MascaraCorretorAnual, Qt::AlignRight);

    // "Totalizadores", then the months and the year, seven to a line, each
    // amount right beside its label.
    TQRBand* sumario = AddBand(rbSummary, 68, QStringLiteral("qrbSummary"));
    sumario->AddLabel(QStringLiteral("Totalizadores"), 0, 4, 200)->Font = FonteRelatorio(10, true);
    const qreal larguraTotal = largura / 7;
    for (int i = 0; i < 13; ++i) {
        const qreal x = (i % 7) * larguraTotal, y = 22 + (i / 7) * 18;
        TQRLabel* r = sumario->AddLabel(i < 12 ? QLatin1String(MesesCorretorAnual[i]) + u':' : QStringLiteral("Geral:"),
                                        x, y, 40);
        r->Font = FonteRelatorio(9, true);
        TQRLabel* v = sumario->AddLabel(QString(), x + 40, y, larguraTotal - 48);
        v->Font = FonteRelatorio(9);
        v->Alignment = Qt::AlignRight;
        v->OnPrint = [this, i](TQRCustomLabel&, QString& V) {
            V = FormatCurr(MascaraCorretorAnual, i < 12 ? FTotaisMes[size_t(i)] : FTotalGeral);
        };
    }

    TQRBand* grafico = sumario->ChildBand();
    grafico->Height = 300;
    TChartDescription d;
    d.Title = QStringLiteral("TOP 10 CORRETORES");
    d.LegendVisible = false;
    d.LeftAxis.ValueFormat = QStringLiteral("#,##0.00");
    d.BottomAxis.LabelsAngle = -90;
    d.AddSeries(skBar, QStringLiteral("Vendas Anuais"), QColor(64, 128, 128));
    chtTop10 = grafico->AddChart(d, 0, 4, largura * 0.75, 272);
    grafico->AddLabel(QString::fromUtf8("* Apenas os 10 primeiros são mostrados no gráfico"), 0, 280, 400)->Font =
        FonteRelatorio(9);
}

const TChartDescription& TqrResumoPedidoPorCorretorAnual::Grafico() const { return chtTop10->Chart; }

void TqrResumoPedidoPorCorretorAnual::DefinirParametros(const QVariant& Parametros) {
    FFiltros = uResumoPedidosCorretorAnual::FiltrosDe(Parametros);
    QString nome;
    if (!FFiltros.Corretor.isNull()) {
        TVendedores vendedores;
        if (vendedores.FindByKey(FFiltros.Corretor)) nome = vendedores.GetNome().trimmed();
    }
    FTextoFiltros = uResumoPedidosCorretorAnual::TextoFiltros(FFiltros, nome);
}

void TqrResumoPedidoPorCorretorAnual::AbrirDados() {
    qryDados.Close();
    qryDados.SQL().SetText(uResumoPedidosCorretorAnual::SQL(FFiltros));
    uResumoPedidosCorretorAnual::AtribuirParametros(qryDados.Params(), FFiltros);
    TqrGenHeader::AbrirDados();
    FTotaisMes.fill(Currency());
    FTotalGeral = Currency();
    FLinhas.clear();
    if (qryDados.Active()) {
        for (qryDados.First(); !qryDados.Eof(); qryDados.Next()) {
            for (int m = 1; m <= 12; ++m)
                FTotaisMes[size_t(m - 1)] += qryDados.FieldByName(ColunaMesCorretor(m)).AsCurrency();
            const Currency total = qryDados.FieldByName(QStringLiteral("VALOR_TOTAL")).AsCurrency();
            FTotalGeral += total;
            FLinhas << uResumoPedidosCorretorAnual::TLinhaCorretor{
                qryDados.FieldByName(QStringLiteral("NOME")).AsString(), total};
        }
        qryDados.First();
    }
    MontarGrafico();
}

void TqrResumoPedidoPorCorretorAnual::MontarGrafico() {
    TChartSeries& serie = chtTop10->Chart.Series[0];
    serie.Clear();
    for (const uResumoPedidosCorretorAnual::TBarra& b : uResumoPedidosCorretorAnual::Barras(FLinhas))
        serie.Add(b.Valor, b.Rotulo, b.Outros ? CorWindowsCorretor(128) : QColor());
}

void TqrResumoPedidoPorCorretorAnual::Executar(const QVariant& Parametros) {
    TqrResumoPedidoPorCorretorAnual rel;
    rel.DefinirParametros(Parametros);
    ExibirRelatorio(rel);
}

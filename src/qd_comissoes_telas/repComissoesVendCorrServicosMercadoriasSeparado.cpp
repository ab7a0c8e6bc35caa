#include "repComissoesVendCorrServicosMercadoriasSeparado.h"

#include "repComissoesServicosMercadoriasSintetico.h"

#include <QRCtrls.h>
#include <Math.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmUsuarios.h>
#include <uEmpresaAtual.h>
#include <uUtilidadesImpressao.h>

#include <QColor>

namespace repComissoesVendCorrServicosMercadoriasSeparado_impl {

const char* const Campos[] = {"VR_MERCADORIAS", "VR_COMISSAO_MERCADORIAS", "VR_SERVICOS", "VR_COMISSAO_SERVICOS",
                              "VR_TOTAL"};
const qreal Colunas[] = {300, 380, 460, 540, 620};

QVariant Elemento(const QVariant& Parametros, int Indice) {
    const QVariantList l = Parametros.toList();
    return Indice < l.size() ? l[Indice] : QVariant();
}

int Inteiro(const QVariant& Parametros, int Indice) {
    const QVariant v = Elemento(Parametros, Indice);
    return v.isNull() || !v.isValid() ? -1 : v.toInt();
}

}  // namespace repComissoesVendCorrServicosMercadoriasSeparado_impl

using namespace repComissoesVendCorrServicosMercadoriasSeparado_impl;

TqrComissoesVendCorrServicosMercadoriasSeparado::TqrComissoesVendCorrServicosMercadoriasSeparado()
    : TqrComissoesVendCorrServicosMercadoriasSeparado(cspPedidos) {}

TqrComissoesVendCorrServicosMercadoriasSeparado::TqrComissoesVendCorrServicosMercadoriasSeparado(
    TOrigemComissoesMercadoriasServicos Origem)
    : FOrigem(Origem) {
    UsarTransacaoRO(qryDados);
    CriarComponentes();
}

TqrComissoesVendCorrServicosMercadoriasSeparado::~TqrComissoesVendCorrServicosMercadoriasSeparado() = default;

void TqrComissoesVendCorrServicosMercadoriasSeparado::CriarComponentes() {
    SetTitulo(QString::fromUtf8("Comissões por Peças e Serviços"));
    TQRBand* titulo = QRBand1->ChildBand();
    titulo->Height = 18;
    qrlPeriodo = titulo->AddLabel(QString(), 0, 1, 500);
    qrlPeriodo->Font = FonteRelatorio(10, true);
    qrcFiltros = titulo->ChildBand();
    qrcFiltros->Height = 18;
    qrmFiltros = qrcFiltros->AddLabel(QString(), 0, 1, 720);
    qrmFiltros->Font = FonteRelatorio(9);
    qrmFiltros->WordWrap = true;
    qrmFiltros->AutoStretch = true;

    TQRBand* cabecalho = AddBand(rbColumnHeader, 18, QStringLiteral("qrbColumnHeader"));
    cabecalho->Color = QColor(0xC0, 0xC0, 0xC0);
    qrlParticipante = cabecalho->AddLabel(QStringLiteral("Vendedor"), 0, 2, 290);
    qrlParticipante->Font = FonteRelatorio(9, true);
    const char* const titulos[] = {"Vr. Peças", "Vr. Comissão", "Vr. Serviços", "Vr. Comissão", "Vr. Peças + Serviços"};
    for (int i = 0; i < 5; ++i) {
        TQRLabel* t = cabecalho->AddLabel(QString::fromUtf8(titulos[i]), Colunas[i], 2, i == 4 ? 100 : 78);
        t->Font = FonteRelatorio(9, true);
        t->Alignment = Qt::AlignRight;
    }
    // One row per participant: the statement sums them already.
    TQRBand* linha = AddBand(rbDetail, 16, QStringLiteral("QRGroup1"));
    TQRDBText* codigo = linha->AddDBText(qryDados, QStringLiteral("COD_PARTICIPANTE"), 0, 1, 40);
    codigo->Mask = QStringLiteral("000");
    linha->AddDBText(qryDados, QStringLiteral("PARTICIPANTE"), 44, 1, 250);
    for (int i = 0; i < 5; ++i) {
        TQRDBText* v = linha->AddDBText(qryDados, QLatin1String(Campos[i]), Colunas[i], 1, i == 4 ? 100 : 78);
        v->Mask = QStringLiteral("##,##0.00");
        v->Alignment = Qt::AlignRight;
    }
    for (const auto& c : linha->Controls())
        if (auto* l = dynamic_cast<TQRCustomLabel*>(c.get())) l->Font = FonteRelatorio(9);
    linha->BeforePrint = [this](TQRBand&, bool&) {
        const auto valor = [this](const char* Campo) { return qryDados.FieldByName(QLatin1String(Campo)).AsCurrency(); };
        FMercadorias += valor("VR_MERCADORIAS");
        FComissaoMercadorias += valor("VR_COMISSAO_MERCADORIAS");
        FServicos += valor("VR_SERVICOS");
        FComissaoServicos += valor("VR_COMISSAO_SERVICOS");
        if (FBarras >= 20) return;
        const QString rotulo = Format(QStringLiteral("%.3d-%s"), {qryDados.FieldByName(QStringLiteral("COD_PARTICIPANTE")).AsInteger(),
                                                                  qryDados.FieldByName(QStringLiteral("PARTICIPANTE")).AsString().left(25)})
                                   .trimmed();
        // The chart draws in doubles; the totals stay in Currency.
        QRChart1->Chart.Series[0].Add(valor("VR_COMISSAO_MERCADORIAS").ToDouble(), rotulo);
        QRChart1->Chart.Series[1].Add(valor("VR_COMISSAO_SERVICOS").ToDouble(), rotulo);
        ++FBarras;
    };

    TQRBand* sumario = AddBand(rbSummary, 22, QStringLiteral("qrbSummary"));
    sumario->AddLabel(QStringLiteral("TOTAL GERAL:"), 44, 3, 200)->Font = FonteRelatorio(9, true);
    const Currency* somas[] = {&FMercadorias, &FComissaoMercadorias, &FServicos, &FComissaoServicos, nullptr};
    for (int i = 0; i < 5; ++i) {
        TQRLabel* t = sumario->AddLabel(QString(), Colunas[i], 3, i == 4 ? 100 : 78);
        t->Font = FonteRelatorio(9, true);
        t->Alignment = Qt::AlignRight;
        t->OnPrint = [this, s = somas[i]](TQRCustomLabel&, QString& V) {
            V = FormatCurr(QStringLiteral("###,##0.00"), s ? *s : FMercadorias + FServicos);
        };
    }
    sumario->AfterPrint = [this](TQRBand&, bool) {
        FMercadorias = FComissaoMercadorias = FServicos = FComissaoServicos = Currency();
    };

    qrcGrafico = sumario->ChildBand();
    qrcGrafico->Height = 330;
    TChartDescription grafico;
    grafico.Title = QString::fromUtf8("Acumulado No Período Por Mecânico");
    grafico.LeftAxis.ValueFormat = QStringLiteral("#,##0.00#");
    grafico.BottomAxis.LabelsAngle = 90;
    grafico.AddSeries(skBar, QString::fromUtf8("Peças"), QColor(Qt::gray)).MarksPercentFormat = QStringLiteral("##0.00%");
    grafico.AddSeries(skBar, QString::fromUtf8("Serviços"), QColor(0, 128, 192)).MarksPercentFormat =
        QStringLiteral("##0.00%");
    QRChart1 = qrcGrafico->AddChart(grafico, 0, 0, 720, 300);
    qrcGrafico->AddLabel(QString::fromUtf8("* Apenas os 20 primeiros são mostrados no gráfico"), 0, 304, 500)->Font =
        FonteRelatorio(9);
    qrcGrafico->Enabled = FOrigem == cspOrdensServico;
}

void TqrComissoesVendCorrServicosMercadoriasSeparado::qrGenericoBeforePrint(bool& PrintReport) {
    FMercadorias = FComissaoMercadorias = FServicos = FComissaoServicos = 0;
    FBarras = 0;
    QRChart1->Chart.ClearValues();
    TqrGenHeader::qrGenericoBeforePrint(PrintReport);
}

void TqrComissoesVendCorrServicosMercadoriasSeparado::Executar(IPeriodoPtr Periodo, const QVariant& Parametros) {
    Executar(cspPedidos, std::move(Periodo), Parametros);
}

void TqrComissoesVendCorrServicosMercadoriasSeparado::Executar(TOrigemComissoesMercadoriasServicos Origem, IPeriodoPtr Periodo,
                                                         const QVariant& Parametros) {
    // The report lists what the action's right shows, whoever calls it.
    ExigirDireito(DireitoComissoesMercadoriasServicos(Origem), &TPermissoes::PodeConsultar);
    TParamComissoesMercadoriasServicos p;
    p.Status = Inteiro(Parametros, 0);
    p.Participante = Inteiro(Parametros, 1);
    p.Codigo = Elemento(Parametros, 2);
    if (!p.Codigo.isValid()) p.Codigo = QVariant();
    p.Ordem = qMax(0, Inteiro(Parametros, 3));
    p.PercParticipante = Elemento(Parametros, 4).toBool();
    p.PercProduto = Elemento(Parametros, 5).toBool();
    p.DataIni = VarToDateTime(Periodo->GetDataInicial());
    p.DataFin = VarToDateTime(Periodo->GetDataFinal());
    const TConsultaComissoesMercadoriasServicos c = MontarComissoesMercadoriasServicos(Origem, p, DadosEmpresaAtual().Codigo);
    std::unique_ptr<TqrComissoesVendCorrServicosMercadoriasSeparado> rel(
        Origem == cspPedidos ? new TqrComissoesVendCorrServicosMercadoriasSeparado()
                             : static_cast<TqrComissoesVendCorrServicosMercadoriasSeparado*>(new TqrComissoesServicosMercadoriasSintetico()));
    rel->FConsulta = c;
    rel->qrlParticipante->Caption = c.Participante;
    rel->qrmFiltros->Caption = c.Filtros;
    rel->qrlPeriodo->Caption = Periodo->AsString();
    rel->qryDados.SQL().SetText(c.Sql);
    for (auto it = c.Parametros.cbegin(); it != c.Parametros.cend(); ++it)
        rel->qryDados.ParamByName(it.key()).SetValue(it.value());
    ExibirRelatorio(*rel);
}

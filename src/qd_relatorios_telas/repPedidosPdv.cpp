#include "repPedidosPdv.h"

#include "uCamposRelatorios.h"

#include <DB.h>
#include <Math.h>
#include <QRCtrls.h>
#include <SysUtils.h>
#include <Variants.h>
#include <uUtilidadesImpressao.h>

namespace repPedidosPdv_impl {

const char* const MascaraValorPdv = "##,###,##0.00";

// A second line under the period, its text asked each time it prints.
TQRLabel* LinhaInfo(TQRBand& Banda, qreal Largura, std::function<QString()> Texto) {
    Banda.Height = 34;
    TQRLabel* l = Banda.AddLabel(QString(), 0, 17, Largura);
    l->Font = FonteRelatorio(9);
    l->OnPrint = [Texto = std::move(Texto)](TQRCustomLabel&, QString& V) { V = Texto(); };
    return l;
}

// Rotulo and the count C as it stands when the label prints.
TQRLabel* RotuloContador(TQRBand& Banda, const QString& Rotulo, qreal Left, qreal Top, const int& C) {
    TQRLabel* l = Banda.AddLabel(QString(), Left, Top, 200);
    l->Font = FonteRelatorio(9, true);
    l->OnPrint = [Rotulo, &C](TQRCustomLabel&, QString& V) { V = Rotulo + u' ' + QString::number(C); };
    return l;
}

}  // namespace repPedidosPdv_impl

using namespace repPedidosPdv_impl;

// ---------------------------------------------------------------------------------------------------------------

TqrResumoPedidos_Status::TqrResumoPedidos_Status() : TqrListagemVendas(false) {
    qrbInfoComplementar->Enabled = true;
    LinhaInfo(*qrbInfoComplementar, Page.WidthPx(), [this] { return uRelPedidosPdv::TextoOrdemPedidosStatus(Ordem); });
    qrlPeriodo->Caption = QString::fromUtf8("Período de: %s a %s");
    CriarColunas({{"NUMERO", "NUMERO", 0, 70, "0000000000"},
                  {"CLIENTE", nullptr, 72, 230, nullptr, false,
                   [this] {
                       const TField& c = qryDados.FieldByName(QStringLiteral("CLIENTE_ID"));
                       return (c.IsNull() ? QString() : Format(QStringLiteral("%.6d"), {c.AsInteger()})) +
                              QStringLiteral(" - ") + Texto("NOMECLIENTE").trimmed();
                   }},
                  {"EMISSÃO", "DATAEMISSAO", 304, 66, "dd/mm/yyyy"},
                  {"VR. PEDIDO", "VALORPEDIDO", 372, 80, "###,##0.00", true},
                  {"OBSERVAÇÃO", "OBSERVACAO", 460, 200}});
    TQRLabel* status = qrbColumnHeader->AddLabel(QStringLiteral("STATUS"), 664, 2, 60);
    status->Font = FonteRelatorio(9, true);
    CriarGrupo(QStringLiteral("qrgStatus"), "DESC_STATUS", {{"", "DESC_STATUS", 0, 300}}, QStringLiteral("TOTAL:"),
               {{"VALORPEDIDO", 340, 112}}, 200);
}

uRelVendas::TConsulta TqrResumoPedidos_Status::Consulta() const {
    return uRelPedidosPdv::PedidosPorStatus(DataIni, DataFin, Status, Ordem);
}

void TqrResumoPedidos_Status::Executar(TDateTime DataIni, TDateTime DataFin, int Status, int Ordem) {
    TqrResumoPedidos_Status r;
    r.SetTitulo(QStringLiteral("RESUMO DE PEDIDOS POR STATUS"));
    r.DataIni = DataIni;
    r.DataFin = DataFin;
    r.Status = Status;
    r.Ordem = Ordem;
    ExibirRelatorio(r);
}

// ---------------------------------------------------------------------------------------------------------------

TqrResumoPedidos3::TqrResumoPedidos3() : TqrListagemVendas(false) {
    qrbInfoComplementar->Enabled = true;
    LinhaInfo(*qrbInfoComplementar, Page.WidthPx(), [this] { return TextoOrdem; });
    SetTitulo(QString::fromUtf8("Relatório de Pedidos por Produto"));
    CriarColunas({{"PEDIDO", nullptr, 0, 70, nullptr, false,
                   [this] { return Format(QStringLiteral("%.10d"), {Texto("NUMERO").trimmed().toInt()}); }},
                  {"EMISSÃO", "DATAEMISSAO", 72, 62, "dd/mm/yyyy"},
                  {"QTDE", nullptr, 136, 44, nullptr, true,
                   [this] { return FormatFloat(QStringLiteral("0.###"), qryDados.FieldByName(QStringLiteral("QTDE")).AsFloat()); }},
                  {"CLIENTE", nullptr, 186, 200, nullptr, false,
                   [this] {
                       const TField& c = qryDados.FieldByName(QStringLiteral("ACODCLIENTE"));
                       if (c.IsNull()) return QString();
                       return Format(QStringLiteral("%.5d"), {c.AsInteger()}) + QStringLiteral("-") + Texto("ANOME").trimmed();
                   }},
                  {"VR. TOTAL", "VALORLIQ", 388, 80, "###,###,##0.00", true},
                  {"PR UNIT", "VALORUNIT", 470, 70, "###,###,##0.00", true},
                  {"DSC(%)", nullptr, 542, 56, nullptr, true,
                   [this] {
                       return uRelPedidosPdv::TextoDesconto(qryDados.FieldByName(QStringLiteral("DESCONTO")).AsFloat());
                   }},
                  {"SUB TOTAL", "SUBTOTAL", 600, 90, "###,###,##0.00", true}});
    TQRLabel* prd = qrbColumnHeader->AddLabel(QStringLiteral("PRD"), 696, 2, 30);
    prd->Font = FonteRelatorio(9, true);
    const std::initializer_list<TSomaListagem> somas = {{"VALORLIQ", 368, 100}, {"SUBTOTAL", 590, 100}};
    TQRGroup* g = CriarGrupo(QStringLiteral("QRGroup1"), "ACODPRODUTO",
                             {{"", nullptr, 0, 600, nullptr, false,
                               [this] { return Texto("ACODPRODUTO").trimmed() + u'-' + Texto("ADESCRICAO").trimmed(); }}},
                             QStringLiteral("SUBTOTAL"), somas, 200);
    g->Header->AfterPrint = [this](TQRBand&, bool Impressa) {
        if (Impressa) ++FProdutos;
    };
    g->ReprintOnNewPage = false;
    CriarTotais(QStringLiteral("TOTAL GERAL"), somas, 200);
    qrlQtdeItens->OnPrint = [this](TQRCustomLabel&, QString& V) {
        V = QStringLiteral("Total de Produtos: ") + QString::number(FProdutos);
    };
}

uRelVendas::TConsulta TqrResumoPedidos3::Consulta() const {
    return uRelPedidosPdv::PedidosPorProduto(DataIni, DataFin, FiltrosProduto, Ordem);
}

void TqrResumoPedidos3::qrGenericoBeforePrint(bool& PrintReport) {
    FProdutos = 0;
    TqrListagemVendas::qrGenericoBeforePrint(PrintReport);
}

bool TqrResumoPedidos3::TemDados() {
    bool imprimir = true;
    qrGenericoBeforePrint(imprimir);
    const bool tem = qryDados.Active() && !qryDados.IsEmpty();
    qryDados.Close();
    return tem;
}

// ---------------------------------------------------------------------------------------------------------------

TqrMovPDVs::TqrMovPDVs() : TqrListagemVendas(false) {
    SetTitulo(QStringLiteral("STATUS DO(S) PDV(S) POR FORMAS DE PAGAMENTO"));
    qrbInfoComplementar->Enabled = true;
    LinhaInfo(*qrbInfoComplementar, Page.WidthPx(), [this] { return FFiltro; });
    CriarColunas({{"Estação", nullptr, 0, 60, nullptr, false, [] { return QString(); }},
                  {"Forma de pagamento", nullptr, 60, 300, nullptr, false,
                   [this] { return Texto("COD_FP").trimmed() + QStringLiteral(" - ") + Texto("DESCR_FP").trimmed(); }},
                  {"Valor", "VR_TOTAL", 400, 110, MascaraValorPdv, true}});
    const std::initializer_list<TSomaListagem> somas = {{"VR_TOTAL", 400, 110}};
    CriarGrupo(QStringLiteral("qrgPdv"), "PDV", {{"", "PDV", 0, 40, "000"}, {"", "NOME_ESTACAO", 44, 300}},
               QStringLiteral("Sub Total:"), somas, 200);
    CriarTotais(QStringLiteral("Total:"), somas, 200);
}

uRelVendas::TConsulta TqrMovPDVs::Consulta() const { return uRelPedidosPdv::MovimentosPdvs(DataIni, DataFin, Estacao); }

void TqrMovPDVs::qrGenericoBeforePrint(bool& PrintReport) {
    FFiltro.clear();
    TqrListagemVendas::qrGenericoBeforePrint(PrintReport);
    if (Estacao.isNull()) {
        FFiltro = QStringLiteral("Filtros: PDV: Todos");
    } else {
        qryDados.First();
        FFiltro = Format(QStringLiteral("Filtros: PDV: %.3d-%s"),
                         {Estacao.toInt(), qryDados.IsEmpty() ? QString() : Texto("NOME_ESTACAO").trimmed()});
    }
}

void TqrMovPDVs::Executar(const IPeriodoPtr& Periodo, const QVariantList& Parametros) {
    TqrMovPDVs r;
    r.DataIni = VarToDateTime(Periodo->GetDataInicial());
    r.DataFin = VarToDateTime(Periodo->GetDataFinal());
    r.Estacao = Parametros.value(0);
    ExibirRelatorio(r);
}

// ---------------------------------------------------------------------------------------------------------------

TqrCustomVendasPorEstacao::TqrCustomVendasPorEstacao(bool Paisagem) : TqrListagemVendas(Paisagem) {
    UsarTransacaoRO(FResumo);
    // "Qtde Total Vendas" counts the lines.
    SetExibirQtdeItens(false);
    qrbDetail->AfterPrint = [this](TQRBand&, bool Impressa) {
        if (!Impressa) return;
        ++FPorDia;
        ++FPorEstacao;
        ++FTotal;
    };
    qrbInfoComplementar->Enabled = true;
    LinhaInfo(*qrbInfoComplementar, Page.WidthPx(), [this] {
        return uRelPedidosPdv::FiltraVendedores(FiltrosEstacao.Vendedores) || FiltrosEstacao.Cliente > 0 ||
                       FiltrosEstacao.Estacao.toInt() > 0
                   ? QStringLiteral("Obs.: Dados parciais, filtrados por escolha do usuario")
                   : QString();
    });
}

QString TqrCustomVendasPorEstacao::NomeEstacao() {
    const QString nome = Texto("NOME_DESC").trimmed();
    const bool continua = !FUltimaEstacao.isNull() && nome == FUltimaEstacao;
    FUltimaEstacao = nome;
    return Format(QString::fromUtf8("ESTAÇÃO %.3d - "), {qryDados.FieldByName(QStringLiteral("SESTACAO")).AsInteger()}) +
           nome + (continua ? QStringLiteral(" (cont.)") : QString());
}

void TqrCustomVendasPorEstacao::CriarGraficos(qreal Topo, bool Vendedores) {
    const qreal largura = Page.WidthPx();
    qrbSummary->Height = Topo + 300;
    TChartDescription estacoes;
    estacoes.Title = QString::fromUtf8("Resumo das Vendas por Estação");
    estacoes.LegendAlignment = Qt::AlignRight;
    estacoes.AddSeries(skPie, QString::fromUtf8("Estações")).ValueFormat = QStringLiteral("R$ #,##0.00");
    if (Vendedores) {
        TChartDescription vendedores;
        vendedores.Title = QStringLiteral("Resumo das Vendas por Vendedores");
        vendedores.LegendAlignment = Qt::AlignBottom;
        vendedores.LeftAxis.ValueFormat = QStringLiteral("R$ #,##0.00");
        vendedores.AddSeries(skBar, QStringLiteral("Vendedores")).MarksPercentFormat = QStringLiteral("##0.0#%");
        FGraficoVendedores = qrbSummary->AddChart(vendedores, 0, Topo, largura / 2 - 4, 290);
        FGraficoEstacoes = qrbSummary->AddChart(estacoes, largura / 2 + 4, Topo, largura / 2 - 4, 290);
    } else {
        FGraficoEstacoes = qrbSummary->AddChart(estacoes, 0, Topo, largura, 290);
    }
}

void TqrCustomVendasPorEstacao::qrGenericoBeforePrint(bool& PrintReport) {
    // Printing from the preview counts again from nothing.
    FUltimaEstacao = QString();
    FPorDia = FPorEstacao = FTotal = 0;
    TqrListagemVendas::qrGenericoBeforePrint(PrintReport);
    const auto preencher = [this](const uRelVendas::TConsulta& C, TChartSeries& Serie, const char* Rotulo) {
        Serie.Clear();
        FResumo.Close();
        FResumo.SQL().SetText(C.SQL);
        for (auto it = C.Parametros.cbegin(); it != C.Parametros.cend(); ++it)
            FResumo.ParamByName(it.key()).SetValue(*it);
        FResumo.Open();
        for (; !FResumo.Eof(); FResumo.Next())
            Serie.Add(FResumo.FieldByName(QStringLiteral("SUM_VR_LIQUIDO")).AsCurrency(),
                      FResumo.FieldByName(QLatin1String(Rotulo)).AsString().trimmed());
        FResumo.Close();
    };
    if (FGraficoEstacoes)
        preencher(uRelPedidosPdv::ResumoEstacoes(DataIni, DataFin, FiltrosEstacao), FGraficoEstacoes->Chart.Series[0],
                  "NOME_DESC");
    if (FGraficoVendedores)
        preencher(uRelPedidosPdv::ResumoVendedores(DataIni, DataFin, FiltrosEstacao),
                  FGraficoVendedores->Chart.Series[0], "AAPELIDO");
}

TqrVendasPeriodoPorEstacaoAnalitico::TqrVendasPeriodoPorEstacaoAnalitico() : TqrCustomVendasPorEstacao(true) {
    qrlPeriodo->Caption = QString::fromUtf8("Período de %s a %s");
    CriarColunas({{"Documento", "DOCUMENTO", 0, 60},
                  {"Série", "SERIE", 62, 30},
                  {"MOD", "MODELO", 94, 30},
                  {"No ECF", "NUM_ECF", 126, 40},
                  {"Cliente", nullptr, 168, 190, nullptr, false,
                   [this] {
                       const TField& c = qryDados.FieldByName(QStringLiteral("ACODCLIENTE"));
                       const QString nome = Texto("ANOMECLIENTE").trimmed();
                       return c.IsNull() ? nome : Format(QStringLiteral("%.5d-%s"), {c.AsInteger(), nome});
                   }},
                  {"Vendedor", nullptr, 360, 110, nullptr, false,
                   [this] {
                       const TField& v = qryDados.FieldByName(QStringLiteral("ACODVENDEDOR"));
                       return v.IsNull() ? QStringLiteral("---")
                                         : Format(QStringLiteral("%.3d-%s"), {v.AsInteger(), Texto("AAPELIDO").trimmed()});
                   }},
                  {"PV", nullptr, 472, 70, nullptr, false,
                   [this] {
                       const TField& p = qryDados.FieldByName(QStringLiteral("NUMERO"));
                       return p.IsNull() ? QString() : Format(QStringLiteral("%.10d"), {p.AsInteger()});
                   }},
                  {"Status", "DESC_STATUS", 544, 110},
                  {"Vr. Bruto", "VR_BRUTO", 656, 86, "###,###,##0.00", true},
                  {"Vr. Desconto", "VR_DESCONTO", 744, 80, "###,###,##0.00", true},
                  {"Vr. Líquido", "VR_VENDA", 826, 90, "###,###,##0.00", true}});
    const std::initializer_list<TSomaListagem> somas = {{"VR_BRUTO", 642, 100}, {"VR_DESCONTO", 744, 80},
                                                        {"VR_VENDA", 826, 90}};
    TQRGroup* estacao = CriarGrupo(QStringLiteral("qrgEstacao"), "SESTACAO",
                                   {{"", nullptr, 0, 500, nullptr, false, [this] { return NomeEstacao(); }}},
                                   QString::fromUtf8("Total Parcial da Estação:"), somas, 420);
    TQRGroup* dia = CriarGrupo(QStringLiteral("qrgDia"), "DVENDA", {{"", "DVENDA", 20, 100, "dd/mm/yyyy"}},
                               QStringLiteral("Total do Dia:"), somas, 420);
    RotuloContador(*dia->FooterBand, QStringLiteral("Qtde Vendas/Dia:"), 0, 2, FPorDia);
    RotuloContador(*estacao->FooterBand, QString::fromUtf8("Qtde Vendas/Estação:"), 0, 2, FPorEstacao);
    dia->FooterBand->AfterPrint = [this](TQRBand&, bool) { FPorDia = 0; };
    estacao->FooterBand->AfterPrint = [this](TQRBand&, bool) { FPorEstacao = 0; };
    CriarTotais(QStringLiteral("TOTAL GERAL:"), {{"VR_VENDA", 826, 90}}, 420);
    RotuloContador(*qrbSummary, QStringLiteral("Qtde Total Vendas:"), 0, 2, FTotal);
    TQRLabel* nota = qrbSummary->AddLabel(QString::fromUtf8("** O valor líquido é o valor realmente vendido"), 0, 40, 400);
    nota->Font = FonteRelatorio(9);
    CriarGraficos(60, true);
}

uRelVendas::TConsulta TqrVendasPeriodoPorEstacaoAnalitico::Consulta() const {
    return uRelPedidosPdv::VendasPorEstacaoAnalitico(DataIni, DataFin, FiltrosEstacao, Ordem);
}

void TqrVendasPeriodoPorEstacaoAnalitico::Executar(TDateTime DataIni, TDateTime DataFin,
                                                   const uRelPedidosPdv::TFiltrosVendasEstacao& Filtros, int Ordem) {
    uRelPedidosPdv::TextoOrdemVendasEstacao(Ordem);
    TqrVendasPeriodoPorEstacaoAnalitico r;
    r.SetTitulo(QString::fromUtf8("VENDAS NO PERÍODO POR ESTAÇÃO (ANALÍTICO)"));
    r.DataIni = DataIni;
    r.DataFin = DataFin;
    r.FiltrosEstacao = Filtros;
    r.Ordem = Ordem;
    ExibirRelatorio(r);
}

TqrVendasPeriodoPorEstacaoSintetico::TqrVendasPeriodoPorEstacaoSintetico() : TqrCustomVendasPorEstacao(false) {
    qrlPeriodo->Caption = QString::fromUtf8("Período de %s a %s");
    CriarColunas({{"Data Venda", "DVENDA", 0, 80, "dd/mm/yyyy"},
                  {"Vr. Bruto", "VR_BRUTO", 90, 110, "###,###,##0.00", true},
                  {"Vr. Frete", "VR_FRETE", 204, 90, "###,###,##0.00", true},
                  {"Vr. Despesas", "VR_DESPESAS", 298, 90, "###,###,##0.00", true},
                  {"Vr. Desconto", "VR_DESCONTO", 392, 100, "###,###,##0.00", true},
                  {"Vr. Líquido", "VR_VENDA", 496, 110, "###,###,##0.00", true}});
    const std::initializer_list<TSomaListagem> somas = {{"VR_BRUTO", 90, 110}, {"VR_FRETE", 204, 90},
                                                        {"VR_DESPESAS", 298, 90}, {"VR_DESCONTO", 392, 100},
                                                        {"VR_VENDA", 496, 110}};
    TQRGroup* estacao = CriarGrupo(QStringLiteral("qrgEstacao"), "SESTACAO",
                                   {{"", nullptr, 0, 500, nullptr, false, [this] { return NomeEstacao(); }}},
                                   QString::fromUtf8("Total Estação:"), somas, 0);
    RotuloContador(*estacao->FooterBand, QStringLiteral("Qtde:"), 0, 18, FPorEstacao);
    estacao->FooterBand->Height = 36;
    estacao->FooterBand->AfterPrint = [this](TQRBand&, bool) { FPorEstacao = 0; };
    CriarTotais(QString(), somas, 0);
    RotuloContador(*qrbSummary, QStringLiteral("Qtde Total Vendas:"), 0, 22, FTotal);
    TQRLabel* nota = qrbSummary->AddLabel(QString::fromUtf8("** O valor líquido é o valor realmente vendido"), 0, 40, 400);
    nota->Font = FonteRelatorio(9);
    CriarGraficos(60, false);
}

uRelVendas::TConsulta TqrVendasPeriodoPorEstacaoSintetico::Consulta() const {
    return uRelPedidosPdv::VendasPorEstacaoSintetico(DataIni, DataFin, FiltrosEstacao);
}

void TqrVendasPeriodoPorEstacaoSintetico::Executar(TDateTime DataIni, TDateTime DataFin,
                                                   const uRelPedidosPdv::TFiltrosVendasEstacao& Filtros) {
    TqrVendasPeriodoPorEstacaoSintetico r;
    r.SetTitulo(QString::fromUtf8("VENDAS NO PERÍODO POR ESTAÇÃO (SINTÉTICO)"));
    r.DataIni = DataIni;
    r.DataFin = DataFin;
    r.FiltrosEstacao = Filtros;
    ExibirRelatorio(r);
}

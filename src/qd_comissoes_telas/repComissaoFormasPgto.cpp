#include "repComissaoFormasPgto.h"

#include <DB.h>
#include <QRCtrls.h>
#include <Math.h>
#include <SysUtils.h>
#include <Variants.h>
#include <uCamposRelatorios.h>
#include <uUtilidadesImpressao.h>

#include <functional>
#include <memory>

namespace repComissaoFormasPgto_impl {

const QString MascaraTotal = QStringLiteral("###,###,##0.00");

template <class R>
void Exibir(R& Rel, const IPeriodoPtr& Periodo) {
    Rel.DataIni = VarToDateTime(Periodo->GetDataInicial());
    Rel.DataFin = VarToDateTime(Periodo->GetDataFinal());
    ExibirRelatorio(Rel);
}

// A computed money figure at Left of Banda, bold in the totals.
TQRExpr* Valor(TQRBand& Banda, qreal Left, qreal Width, std::function<QString()> Texto, bool Negrito) {
    TQRExpr* e = Banda.AddExpr(TQRExpression([f = std::move(Texto)] { return QVariant(f()); }), Left, 2, Width);
    e->Font = FonteRelatorio(9, Negrito);
    e->Alignment = Qt::AlignRight;
    return e;
}

// Headings over columns that a group's header fills, not the detail.
void Titulos(TQRBand& Cabecalho, std::initializer_list<std::tuple<const char*, qreal, qreal, bool>> Colunas) {
    for (const auto& [texto, left, largura, direita] : Colunas) {
        TQRLabel* t = Cabecalho.AddLabel(QString::fromUtf8(texto), left, 2, largura);
        t->Font = FonteRelatorio(9, true);
        if (direita) t->Alignment = Qt::AlignRight;
    }
}

TQRLabel* Rotulo(TQRBand& Banda, const QString& Texto, qreal Left, qreal Width = 180) {
    TQRLabel* l = Banda.AddLabel(Texto, Left, 2, Width);
    l->Font = FonteRelatorio(9, true);
    return l;
}

QString Pessoa(const QString& Tipo) {
    return Tipo.trimmed() == QLatin1String("V") || Tipo.startsWith(QLatin1String("VENDEDOR"))
               ? QStringLiteral("VENDEDOR: ")
               : QStringLiteral("CORRETOR: ");
}

// Sellers and brokers each end their block with their own kind's total: the
// kind of the rows just printed, which the footer follows.
void TotalDaPessoa(TQRBand& Detalhe, TQRBand& Rodape, std::function<QString()> Tipo) {
    auto tipo = std::make_shared<QString>();
    Detalhe.AfterPrint = [tipo, Tipo = std::move(Tipo), antes = Detalhe.AfterPrint](TQRBand& B, bool Impresso) {
        if (antes) antes(B, Impresso);
        if (Impresso) *tipo = Tipo();
    };
    for (const auto& c : Rodape.Controls())
        if (auto* l = dynamic_cast<TQRLabel*>(c.get()); l && l->Caption == QLatin1String("TOTAL VENDEDOR:"))
            l->OnPrint = [tipo](TQRCustomLabel&, QString& V) { V = QStringLiteral("TOTAL ") + Pessoa(*tipo).trimmed(); };
}

}  // namespace repComissaoFormasPgto_impl

using namespace repComissaoFormasPgto_impl;

uComissaoFormasPgto::TParticipantes LerParticipantes(const QVariant& Parametros) {
    const QVariantList l = Parametros.toList();
    uComissaoFormasPgto::TParticipantes p;
    for (const QVariant& v : l.value(0).toList()) p.Vendedores << v.toString().section(QStringLiteral(" - "), 0, 0);
    for (const QVariant& v : l.value(1).toList()) p.Corretores << v.toString().section(QStringLiteral(" - "), 0, 0);
    return p;
}

// ---------------------------------------------------------------------------------------------------------------

TqrComissaoPorFormasPgto::TqrComissaoPorFormasPgto() : TqrListagemVendas(true) {
    SetTitulo(QString::fromUtf8("COMISSÃO DOS VENDEDORES / CORRETORES POR FORMA DE PGTO"));
    SetExibirQtdeItens(false);
    Titulos(*qrbColumnHeader, {{"MOD.", 0, 36, false},
                               {"DT EMISSÃO", 38, 70, false},
                               {"DOCUMENTO", 110, 80, false},
                               {"CLIENTE", 192, 200, false},
                               {"VR BRUTO", 394, 80, true},
                               {"% DESC", 476, 50, true},
                               {"VR DESC.", 528, 70, true},
                               {"VR CONTAB.", 600, 80, true}});
    CriarColunas({{"FORMA PGTO", "DESCRICAO", 690, 140},
                  {"VR PGTO", "VALOR", 832, 76, "##,###,##0.00", true},
                  {"%COMIS", nullptr, 910, 50, nullptr, true,
                   [this] { return FormatFloat(QStringLiteral("##0.00"), FPercentual) + u'%'; }},
                  {"VR COMIS.", nullptr, 962, 76, nullptr, true,
                   [this] { return FormatCurr(MascaraTotal, FComissao); }}});
    // Each payment is valued with the band of its person's kind before it prints.
    qrbDetail->BeforePrint = [this, antes = qrbDetail->BeforePrint](TQRBand& B, bool& Imprimir) {
        if (antes) antes(B, Imprimir);
        FPercentual = FFaixas->Percentual(Texto("TIPO"), Texto("CODIGO").trimmed(),
                                          qryDados.FieldByName(QStringLiteral("PERC_DESC")).AsFloat());
        FComissao = uComissaoFormasPgto::Comissao(qryDados.FieldByName(QStringLiteral("VALOR")).AsCurrency(), FPercentual);
    };
    qrbDetail->AfterPrint = [this](TQRBand&, bool Impresso) {
        if (!Impresso) return;
        const ::Currency valor = qryDados.FieldByName(QStringLiteral("VALOR")).AsCurrency();
        FPgtoPessoa += valor;
        FPgtoGeral += valor;
        FComissaoPessoa += FComissao;
        FComissaoGeral += FComissao;
    };

    TQRBand* rodapePessoa = AddBand(rbGroupFooter, 20, QStringLiteral("qrgPessoaRodape"));
    Rotulo(*rodapePessoa, QStringLiteral("TOTAL VENDEDOR:"), 600);
    Valor(*rodapePessoa, 812, 96, [this] { return FormatCurr(MascaraTotal, FPgtoPessoa); }, true);
    Valor(*rodapePessoa, 942, 96, [this] { return FormatCurr(MascaraTotal, FComissaoPessoa); }, true);
    rodapePessoa->AfterPrint = [this](TQRBand&, bool) { FPgtoPessoa = FComissaoPessoa = ::Currency(); };
    TotalDaPessoa(*qrbDetail, *rodapePessoa, [this] { return Texto("TIPO"); });
    TQRGroup* pessoa = AddGroup(QStringLiteral("qrgPessoa"),
                                [this] { return QVariant(Texto("TIPO") + u'|' + Texto("ACODVENDEDOR")); }, rodapePessoa);
    pessoa->Header->Height = 18;
    pessoa->ReprintOnNewPage = true;
    TQRExpr* nome = pessoa->Header->AddExpr(TQRExpression([this] {
        return QVariant(Pessoa(Texto("TIPO")) +
                        Format(QStringLiteral("%.3d"), {qryDados.FieldByName(QStringLiteral("ACODVENDEDOR")).AsInteger()}) +
                        u' ' + Texto("AAPELIDO").trimmed());
    }), 0, 2, 500);
    nome->Font = FonteRelatorio(10, true);

    TQRGroup* documento = AddGroup(QStringLiteral("qrgDocumento"), [this] {
        return QVariant(Texto("TIPO") + u'|' + Texto("ACODVENDEDOR") + u'|' + Texto("NOTA_ID"));
    }, nullptr);
    documento->Header->Height = 16;
    TQRBand& d = *documento->Header;
    const auto celula = [&d](qreal Left, qreal Width, std::function<QString()> Texto, bool Direita = false) {
        TQRExpr* e = d.AddExpr(TQRExpression([f = std::move(Texto)] { return QVariant(f()); }), Left, 1, Width);
        e->Font = FonteRelatorio(9);
        if (Direita) e->Alignment = Qt::AlignRight;
    };
    const auto moeda = [this](const char* Campo) {
        return [this, Campo] { return FormatCurr(MascaraTotal, qryDados.FieldByName(QLatin1String(Campo)).AsCurrency()); };
    };
    celula(0, 36, [this] { return uRelVendas::TextoModelo(Texto("MODELO").trimmed()); });
    celula(38, 70, [this] { return TextoDataCurta(qryDados.FieldByName(QStringLiteral("DVENDA")).Value()); });
    celula(110, 80, [this] { return Texto("DOCUMENTO").trimmed(); });
    celula(192, 200, [this] {
        const TField& c = qryDados.FieldByName(QStringLiteral("ACODCLIENTE"));
        return (c.IsNull() ? QString() : Format(QStringLiteral("%.6d"), {c.AsInteger()}) + u' ') +
               Texto("ANOMECLIENTE").trimmed();
    });
    celula(394, 80, moeda("NTOTAL"), true);
    celula(476, 50, [this] {
        return FormatFloat(QStringLiteral("##0.00"), qryDados.FieldByName(QStringLiteral("PERC_DESC")).AsFloat()) + u'%';
    }, true);
    celula(528, 70, moeda("NTOTALDESC"), true);
    celula(600, 80, moeda("NVALORLIQ"), true);

    Rotulo(*qrbSummary, QStringLiteral("TOTAL GERAL:"), 600);
    Valor(*qrbSummary, 812, 96, [this] { return FormatCurr(MascaraTotal, FPgtoGeral); }, true);
    Valor(*qrbSummary, 942, 96, [this] { return FormatCurr(MascaraTotal, FComissaoGeral); }, true);
    qrbSummary->Height = 40;
    qrlFim->Top = 22;
}

TqrComissaoPorFormasPgto::~TqrComissaoPorFormasPgto() = default;

uRelVendas::TConsulta TqrComissaoPorFormasPgto::Consulta() const { return uComissaoFormasPgto::Analitico(DataIni, DataFin, Participantes); }

void TqrComissaoPorFormasPgto::qrGenericoBeforePrint(bool& PrintReport) {
    // Printing from the preview counts again from nothing, with the bands as they are now.
    FFaixas = std::make_unique<uComissaoFormasPgto::TFaixas>();
    FPgtoPessoa = FComissaoPessoa = FPgtoGeral = FComissaoGeral = ::Currency();
    TqrListagemVendas::qrGenericoBeforePrint(PrintReport);
}

void TqrComissaoPorFormasPgto::Executar(IPeriodoPtr Periodo, const QVariant& Parametros) {
    TqrComissaoPorFormasPgto rel;
    rel.Participantes = LerParticipantes(Parametros);
    uComissaoFormasPgto::Validar(rel.Participantes);
    Exibir(rel, Periodo);
}

// ---------------------------------------------------------------------------------------------------------------

TqrComissaoPorFormasPgtoSintetico::TqrComissaoPorFormasPgtoSintetico() : TqrListagemVendas(false) {
    SetTitulo(QString::fromUtf8("COMISSÃO DOS VENDEDORES / CORRETORES POR FORMA DE PGTO (SINTÉTICO)"));
    SetExibirQtdeItens(false);
    UsarTransacaoRO(qrySumComissao);
    Titulos(*qrbColumnHeader, {{"TIPO", 0, 90, false}, {"NOME", 92, 200, false}});
    CriarColunas({{"FORMA PGTO", "DESCRICAO", 294, 200},
                  {"VR PGTO", "SUM_VR_PGTO", 496, 100, "##,###,##0.00", true},
                  {"VR COMISSÃO", "SUM_VR_COMISSAO", 598, 100, "##,###,##0.00", true}});
    TQRGroup* pessoa = CriarGrupo(QStringLiteral("qrgPessoa"), "ACODVENDEDOR",
               {{"", "TIPO", 0, 90},
                {"", nullptr, 92, 200, nullptr, false,
                 [this] {
                     return Format(QStringLiteral("%.3d"), {qryDados.FieldByName(QStringLiteral("ACODVENDEDOR")).AsInteger()}) +
                            u' ' + Texto("AAPELIDO").trimmed();
                 }}},
               QStringLiteral("TOTAL VENDEDOR:"), {{"SUM_VR_PGTO", 476, 120}, {"SUM_VR_COMISSAO", 598, 100}}, 294);
    // Sellers and brokers share codes: the group breaks on the kind too.
    pessoa->Expression = [this] { return QVariant(Texto("TIPO") + u'|' + Texto("ACODVENDEDOR")); };
    if (pessoa->FooterBand) TotalDaPessoa(*qrbDetail, *pessoa->FooterBand, [this] { return Texto("TIPO"); });
    CriarTotais(QStringLiteral("TOTAL GERAL:"), {{"SUM_VR_PGTO", 476, 120}, {"SUM_VR_COMISSAO", 598, 100}}, 294);
    const qreal largura = Page.WidthPx();
    qrbSummary->Height = 22 + 20 + 300 + 24 + 30;
    TQRLabel* titulo = qrbSummary->AddLabel(QString::fromUtf8("Gráfico demonstrativo das Vendas x Comissões"), 0, 24,
                                            largura);
    titulo->Font = FonteRelatorio(10, true);
    titulo->Alignment = Qt::AlignHCenter;
    TChartDescription grafico;
    grafico.LegendAlignment = Qt::AlignBottom;
    grafico.LeftAxis.ValueFormat = QStringLiteral("R$ #,##0.00");
    grafico.BottomAxis.LabelsAngle = 90;
    grafico.AddSeries(skBar, QStringLiteral("Valor Vendido"), QColor(Qt::darkGreen)).ValueFormat = QStringLiteral("R$ #,##0.00#");
    grafico.AddSeries(skBar, QString::fromUtf8("Valor Comissão"), QColor(Qt::darkRed)).ValueFormat = QStringLiteral("R$ #,##0.00#");
    FGrafico = qrbSummary->AddChart(grafico, 0, 42, largura, 300);
    TQRLabel* selecionados = qrbSummary->AddLabel(QStringLiteral("Vendedores/Corretores Selecionados."), 0, 346, largura);
    selecionados->Font = FonteRelatorio(9, true);
    FParticipantes = qrbSummary->AddMemo({}, 0, 362, largura, 15);
    FParticipantes->Font = FonteRelatorio(10);
    TQRBand* obs = qrbSummary->ChildBand();
    obs->Height = 18;
    obs->AddLabel(QString::fromUtf8("Obs.: Dados parciais baseados nos filtros escolhidos pelo usuário"), 0, 2, largura)
        ->Font = FonteRelatorio(9);
}

const TChartDescription& TqrComissaoPorFormasPgtoSintetico::Grafico() const { return FGrafico->Chart; }

uRelVendas::TConsulta TqrComissaoPorFormasPgtoSintetico::Consulta() const {
    return uComissaoFormasPgto::Sintetico(DataIni, DataFin, Participantes);
}

void TqrComissaoPorFormasPgtoSintetico::qrGenericoBeforePrint(bool& PrintReport) {
    TqrListagemVendas::qrGenericoBeforePrint(PrintReport);
    if (!PrintReport) return;
    // The chart's bars: per person, sales against commission.
    for (TChartSeries& s : FGrafico->Chart.Series) s.Clear();
    const uRelVendas::TConsulta c = uComissaoFormasPgto::SinteticoTotais(DataIni, DataFin, Participantes);
    qrySumComissao.Close();
    qrySumComissao.SQL().SetText(c.SQL);
    for (auto it = c.Parametros.cbegin(); it != c.Parametros.cend(); ++it)
        qrySumComissao.ParamByName(it.key()).SetValue(*it);
    qrySumComissao.Open();
    for (; !qrySumComissao.Eof(); qrySumComissao.Next()) {
        const QString nome = qrySumComissao.FieldByName(QStringLiteral("AAPELIDO")).AsString().trimmed();
        FGrafico->Chart.Series[0].Add(qrySumComissao.FieldByName(QStringLiteral("SUM_VR_PGTO")).AsCurrency(), nome);
        FGrafico->Chart.Series[1].Add(qrySumComissao.FieldByName(QStringLiteral("SUM_VR_COMISSAO")).AsCurrency(), nome);
    }
    qrySumComissao.Close();
    // The people chosen, brokers first; the band grows with the list.
    QStringList linhas{QStringLiteral(" Tipo Cod. Nome ")};
    for (const auto& [tipo, itens] : {std::pair{"C", &ItensCorretores}, std::pair{"V", &ItensVendedores}})
        for (const QString& i : *itens)
            linhas << Format(QStringLiteral(" %-4.4s %-4.4s %-30.30s"),
                             {QStringLiteral(" ") + QLatin1String(tipo), i.section(QStringLiteral(" - "), 0, 0),
                              i.section(QStringLiteral(" - "), 1).left(20)});
    FParticipantes->Lines = linhas;
    FParticipantes->Height = 15 * linhas.size();
    // The end mark closes the summary, under the list.
    qrlFim->Top = FParticipantes->Top + FParticipantes->Height + 6;
    qrbSummary->Height = qrlFim->Top + 20;
}

void TqrComissaoPorFormasPgtoSintetico::Executar(IPeriodoPtr Periodo, const QVariant& Parametros) {
    TqrComissaoPorFormasPgtoSintetico rel;
    rel.Participantes = LerParticipantes(Parametros);
    uComissaoFormasPgto::Validar(rel.Participantes);
    for (const QVariant& v : Parametros.toList().value(0).toList()) rel.ItensVendedores << v.toString();
    for (const QVariant& v : Parametros.toList().value(1).toList()) rel.ItensCorretores << v.toString();
    Exibir(rel, Periodo);
}

// ---------------------------------------------------------------------------------------------------------------

TqrComissoesTremol::TqrComissoesTremol() : TqrListagemVendas(false) {
    SetTitulo(QString::fromUtf8("RELATÓRIO DE COMISSÕES"));
    Titulos(*qrbColumnHeader, {{"Vendedor", 0, 200, false}});
    CriarColunas({{"Grupo de Produtos", "DESC_CLASSE", 24, 300},
                  {"% Comissão", "PERC_COMISS", 330, 100, ",0.### %", true},
                  {"Vr Vendas", "VR_VENDAS", 440, 120, ",0.00", true},
                  {"Vr Comissão", "VR_COMISSAO", 570, 120, ",0.00", true}},
                 18);
    const std::initializer_list<TSomaListagem> somas = {{"VR_VENDAS", 440, 120}, {"VR_COMISSAO", 570, 120}};
    CriarGrupo(QStringLiteral("qrgVendedor"), "COD_VENDEDOR", {{"", "NOME_VENDEDOR", 0, 400}},
               QStringLiteral("Total:"), somas, 330);
    CriarTotais(QStringLiteral("Total:"), somas, 330);
    // The income statement prints the commissions the ledger was posted;
    // this report the ones the period's sales owe: the page says which.
    TQRLabel* legenda = qrbInfoComplementar->AddLabel(
        QString::fromUtf8("Regime de competência: comissões devidas sobre as vendas do período"), 0,
        qrbInfoComplementar->Height, Page.WidthPx());
    legenda->Font = FonteRelatorio(9);
    legenda->Alignment = Qt::AlignHCenter;
    qrbInfoComplementar->Height += 15;
}

uRelVendas::TConsulta TqrComissoesTremol::Consulta() const { return uComissaoFormasPgto::ComissoesPorGrupo(DataIni, DataFin); }

void TqrComissoesTremol::Executar(IPeriodoPtr Periodo, const QVariant&) {
    TqrComissoesTremol rel;
    Exibir(rel, Periodo);
}

#include "repListagemSaidasPisCofins.h"

#include <DB.h>
#include <QRCtrls.h>
#include <Math.h>
#include <SysUtils.h>
#include <Variants.h>
#include <uUtilidadesImpressao.h>

#include <cmath>
#include <memory>

namespace repListagemSaidasPisCofins_impl {

const QString MascaraSomaPC = QStringLiteral("###,###,##0.00");

TQRLabel* RotuloPC(TQRBand& Banda, const QString& Texto, qreal Left, qreal Top, qreal Width, bool Negrito,
                 bool Direita = false) {
    TQRLabel* l = Banda.AddLabel(Texto, Left, Top, Width);
    l->Font = FonteRelatorio(9, Negrito);
    if (Direita) l->Alignment = Qt::AlignRight;
    return l;
}

}  // namespace repListagemSaidasPisCofins_impl

using namespace repListagemSaidasPisCofins_impl;

TqrCustomListagemSaidasPisCofins::TqrCustomListagemSaidasPisCofins(TLayoutPisCofins Layout, const QString& Titulo,
                                                                   bool Paisagem,
                                                                   std::vector<std::vector<TColuna>> Titulos,
                                                                   std::vector<TGrupo> Grupos,
                                                                   std::vector<TColuna> Detalhe)
    : FLayout(Layout), FDetalhe(std::move(Detalhe)) {
    // The landscape layouts spread their columns over the wider page.
    if (Paisagem)
        for (std::vector<TColuna>* v : [&] {
                 std::vector<std::vector<TColuna>*> todas{&FDetalhe};
                 for (auto& l : Titulos) todas.push_back(&l);
                 for (auto& g : Grupos) todas.push_back(&g.Cabecalho);
                 return todas;
             }())
            for (TColuna& c : *v) {
                c.Left *= 1.18;
                c.Width *= 1.18;
            }
    SetTitulo(Titulo);
    if (Paisagem) {
        Page.Orientation = poLandscape;
        AjustarLargura();
    }
    const qreal largura = Page.WidthPx();
    TQRBand* info = QRBand1->ChildBand();
    info->Height = 32;
    TQRLabel* periodo = RotuloPC(*info, QString(), 0, 1, largura - 260, true);
    periodo->OnPrint = [this](TQRCustomLabel&, QString& V) {
        V = Format(QStringLiteral("Período de %s a %s"), {TextoDataCurta(DataIni), TextoDataCurta(DataFin)});
    };
    RotuloPC(*info, QString::fromUtf8("Lei Nº 10.865 de 30 de Abril de 2004"), largura - 256, 1, 256, true, true);
    RotuloPC(*info, QString(), 0, 16, largura, false)->OnPrint = [this](TQRCustomLabel&, QString& V) {
        V = FLinhaFiltros;
    };

    TQRBand* titulos = AddBand(rbColumnHeader, 4 + 14 * qreal(Titulos.size()), QStringLiteral("qrbColumnHeader"));
    titulos->Color = QColor(200, 200, 200);
    qreal topo = 2;
    for (const auto& linha : Titulos) {
        for (const TColuna& c : linha)
            RotuloPC(*titulos, QString::fromUtf8(c.Titulo), c.Left, topo, c.Width, true,
                   c.Tipo != TTipoColuna::Texto && c.Tipo != TTipoColuna::Modelo && c.Tipo != TTipoColuna::Data);
        topo += 14;
    }

    size_t somas = 0;
    for (const TColuna& c : FDetalhe) somas += c.Soma ? 1 : 0;
    FSomas.assign(Grupos.size() + 1, std::vector<::Currency>(somas));

    for (size_t g = 0; g < Grupos.size(); ++g) {
        const TGrupo& grupo = Grupos[g];
        TQRBand* rodape = grupo.Rodape ? AddBand(rbGroupFooter, 18, QLatin1String(grupo.Nome) + QStringLiteral("Rodape"))
                                       : nullptr;
        TQRGroup* q = AddGroup(QLatin1String(grupo.Nome), [this, chave = grupo.Chave] { return chave(*this); }, rodape);
        q->Header->Height = 15;
        for (const TColuna& c : grupo.Cabecalho) {
            const bool direita = c.Tipo == TTipoColuna::Contabil || c.Tipo == TTipoColuna::Valor;
            RotuloPC(*q->Header, QString(), c.Left, 1, c.Width, true, direita)->OnPrint =
                [this, c](TQRCustomLabel&, QString& V) { V = Celula(c); };
        }
        if (rodape) LinhaSomas(*rodape, grupo.Rodape, g);
    }

    TQRBand* detalhe = AddBand(rbDetail, 15, QStringLiteral("qrbDetail"));
    std::vector<TQRLabel*> linha;
    for (const TColuna& c : FDetalhe) {
        const bool direita = c.Tipo != TTipoColuna::Texto && c.Tipo != TTipoColuna::Modelo && c.Tipo != TTipoColuna::Data;
        TQRLabel* l = RotuloPC(*detalhe, QString(), c.Left, 1, c.Width, false, direita);
        l->OnPrint = [this, c](TQRCustomLabel&, QString& V) { V = Celula(c); };
        linha.push_back(l);
    }
    detalhe->BeforePrint = [this, linha](TQRBand&, bool&) {
        const ::Currency pis = qryDados.FieldByName(QStringLiteral("VR_BASE_PIS")).AsCurrency();
        const ::Currency cofins = qryDados.FieldByName(QStringLiteral("VR_BASE_COFINS")).AsCurrency();
        bool vermelho = pis != cofins;
        if (FLayout == TLayoutPisCofins::Analitico)
            vermelho = vermelho || qryDados.FieldByName(QStringLiteral("CST_PIS")).AsString().trimmed() !=
                                       qryDados.FieldByName(QStringLiteral("CST_COFINS")).AsString().trimmed();
        for (TQRLabel* l : linha) l->Color = vermelho ? QColor(Qt::red) : QColor(Qt::black);
    };
    detalhe->AfterPrint = [this](TQRBand&, bool Impressa) {
        if (!Impressa) return;
        size_t i = 0;
        for (const TColuna& c : FDetalhe) {
            if (!c.Soma) continue;
            const ::Currency v = qryDados.FieldByName(QLatin1String(c.Campo)).AsCurrency();
            for (auto& nivel : FSomas) nivel[i] = nivel[i] + v;
            ++i;
        }
    };
    TQRBand* resumo = AddBand(rbSummary, 22, QStringLiteral("qrbSummary"));
    LinhaSomas(*resumo, "Total Geral", Grupos.size());
}

void TqrCustomListagemSaidasPisCofins::LinhaSomas(TQRBand& Banda, const char* Texto, size_t Nivel) {
    qreal primeiro = -1;
    size_t i = 0;
    for (const TColuna& c : FDetalhe) {
        if (!c.Soma) continue;
        if (primeiro < 0) primeiro = c.Left;
        RotuloPC(Banda, QString(), c.Left - 20, 2, c.Width + 20, true, true)->OnPrint =
            [this, Nivel, i](TQRCustomLabel&, QString& V) { V = FormatCurr(MascaraSomaPC, FSomas[Nivel][i]); };
        ++i;
    }
    RotuloPC(Banda, QLatin1String(Texto), std::max<qreal>(0, primeiro - 224), 2, std::min<qreal>(200, primeiro - 24), true,
           true);
    if (Nivel + 1 < FSomas.size())
        Banda.AfterPrint = [this, Nivel](TQRBand&, bool) {
            std::fill(FSomas[Nivel].begin(), FSomas[Nivel].end(), ::Currency());
        };
}

QString TqrCustomListagemSaidasPisCofins::Celula(const TColuna& C) const {
    const TField& f = qryDados.FieldByName(QLatin1String(C.Campo));
    switch (C.Tipo) {
    case TTipoColuna::Texto:
        return f.AsString().trimmed();
    case TTipoColuna::Modelo:
        return SiglaModeloPisCofins(f.AsString().trimmed());
    case TTipoColuna::Data:
        return TextoDataCurta(f.Value());
    case TTipoColuna::Contabil:
        return FormatCurr(QStringLiteral(",0.00"), f.AsCurrency());
    case TTipoColuna::Valor:
        return FormatCurr(QStringLiteral("###,##0.00"), f.AsCurrency());
    case TTipoColuna::ValorTraco:
        return std::abs(f.AsFloat()) <= 0.0001 ? QStringLiteral("-")
                                               : FormatCurr(QStringLiteral("###,##0.00"), f.AsCurrency());
    case TTipoColuna::Aliquota:
        return std::abs(f.AsFloat()) <= 0.0001 ? QStringLiteral("-") : FormatFloat(QStringLiteral("##0.00#"), f.AsFloat());
    }
    return {};
}

void TqrCustomListagemSaidasPisCofins::qrGenericoBeforePrint(bool& PrintReport) {
    for (auto& nivel : FSomas) std::fill(nivel.begin(), nivel.end(), ::Currency());
    FLinhaFiltros = LinhaFiltrosPisCofins(Filtros);
    PrepararListagemPisCofins(qryDados, FLayout, DataIni, DataFin, Filtros);
    TqrGenHeader::qrGenericoBeforePrint(PrintReport);
}

template <class T>
void TqrCustomListagemSaidasPisCofins::ExecutarRelatorio(IPeriodoPtr Periodo, const QVariant& Parametros) {
    auto r = std::make_unique<T>();
    r->DataIni = Periodo ? Periodo->GetDataInicial() : QVariant();
    r->DataFin = Periodo ? Periodo->GetDataFinal() : QVariant();
    r->Filtros = TFiltrosPisCofins::DosParametros(Parametros);
    ExibirRelatorio(*r, true);
}

namespace repListagemSaidasPisCofins_impl {

QVariant CampoPC(TqrCustomListagemSaidasPisCofins& R, const char* Nome) {
    return R.qryDados.FieldByName(QLatin1String(Nome)).Value();
}

}  // namespace repListagemSaidasPisCofins_impl

// ---- Analytic -------------------------------------------------------------

TqrListagemSaidasPisCofinsAnalitico::TqrListagemSaidasPisCofinsAnalitico()
    : TqrCustomListagemSaidasPisCofins(
          TLayoutPisCofins::Analitico, QString::fromUtf8("LISTAGEM DE SAÍDAS - PIS/COFINS (ANALÍTICO)"), true,
          {{{"Data", nullptr, 0, 80, TTipoColuna::Data}},
           {{"Nº Documento", nullptr, 0, 80},
            {"Série", nullptr, 82, 36},
            {"Modelo", nullptr, 120, 46},
            {"Nome Cliente", nullptr, 168, 300},
            {"Vr Total Nota", nullptr, 470, 80, TTipoColuna::Contabil}},
           {{"Código", nullptr, 0, 50},
            {"Referência", nullptr, 52, 70},
            {"Descrição", nullptr, 124, 180},
            {"Cód NCM", nullptr, 306, 52},
            {"CFOP", nullptr, 360, 32},
            {"Base Calc", nullptr, 394, 70, TTipoColuna::Valor},
            {"CST", nullptr, 468, 22},
            {"Aliq", nullptr, 492, 40, TTipoColuna::Valor},
            {"Vr. PIS", nullptr, 534, 62, TTipoColuna::Valor},
            {"Base Calc", nullptr, 600, 70, TTipoColuna::Valor},
            {"CST", nullptr, 674, 22},
            {"Aliq", nullptr, 698, 40, TTipoColuna::Valor},
            {"Vr. COFINS", nullptr, 740, 62, TTipoColuna::Valor},
            {"PIS+COFINS", nullptr, 806, 70, TTipoColuna::Valor}}},
          {{"qrgDia", [](TqrCustomListagemSaidasPisCofins& R) { return CampoPC(R, "DVENDA"); },
            {{nullptr, "DVENDA", 0, 80, TTipoColuna::Data}}, "Sub Total (Dia)"},
           {"qrgDocumento",
            [](TqrCustomListagemSaidasPisCofins& R) {
                return QVariant(CampoPC(R, "DOCUMENTO").toString() + CampoPC(R, "SERIE").toString() +
                                CampoPC(R, "MODELO").toString());
            },
            {{nullptr, "DOCUMENTO", 0, 80},
             {nullptr, "SERIE", 82, 36},
             {nullptr, "MODELO", 120, 46, TTipoColuna::Modelo},
             {nullptr, "ANOMECLIENTE", 168, 300},
             {nullptr, "VALOR_CONTABIL", 470, 80, TTipoColuna::Contabil}},
            "Sub Total (Documento)"}},
          {{nullptr, "ACODPRODUTO", 0, 50},
           {nullptr, "AREFERENCIA", 52, 70},
           {nullptr, "ADESCRICAO", 124, 180},
           {nullptr, "CLASS_FISCAL", 306, 52},
           {nullptr, "CFOP", 360, 32},
           {nullptr, "VR_BASE_PIS", 394, 70, TTipoColuna::Valor, true},
           {nullptr, "CST_PIS", 468, 22},
           {nullptr, "PERC_PIS", 492, 40, TTipoColuna::Aliquota},
           {nullptr, "VR_PIS", 534, 62, TTipoColuna::ValorTraco, true},
           {nullptr, "VR_BASE_COFINS", 600, 70, TTipoColuna::Valor, true},
           {nullptr, "CST_COFINS", 674, 22},
           {nullptr, "PERC_COFINS", 698, 40, TTipoColuna::Aliquota},
           {nullptr, "VR_COFINS", 740, 62, TTipoColuna::ValorTraco, true},
           {nullptr, "TOTAL", 806, 70, TTipoColuna::Valor, true}}) {}

void TqrListagemSaidasPisCofinsAnalitico::Executar(IPeriodoPtr Periodo, const QVariant& Parametros) {
    ExecutarRelatorio<TqrListagemSaidasPisCofinsAnalitico>(Periodo, Parametros);
}

// ---- Synthetic ------------------------------------------------------------

TqrListagemSaidasPisCofinsSintetico::TqrListagemSaidasPisCofinsSintetico()
    : TqrCustomListagemSaidasPisCofins(
          TLayoutPisCofins::Sintetico, QString::fromUtf8("LISTAGEM DE SAÍDAS - PIS/COFINS (SINTÉTICO)"), true,
          {{{"Data", nullptr, 0, 80, TTipoColuna::Data}},
           {{"Nº Documento", nullptr, 0, 80},
            {"Série", nullptr, 82, 36},
            {"Modelo", nullptr, 120, 46},
            {"Nome Cliente", nullptr, 168, 250},
            {"Vr Total Nota", nullptr, 420, 84, TTipoColuna::Valor},
            {"Base Calc", nullptr, 506, 84, TTipoColuna::Valor},
            {"Vr. PIS", nullptr, 592, 76, TTipoColuna::Valor},
            {"Base Calc", nullptr, 670, 84, TTipoColuna::Valor},
            {"Vr. COFINS", nullptr, 756, 76, TTipoColuna::Valor},
            {"PIS+COFINS", nullptr, 834, 84, TTipoColuna::Valor}}},
          {{"qrgDia", [](TqrCustomListagemSaidasPisCofins& R) { return CampoPC(R, "DVENDA"); },
            {{nullptr, "DVENDA", 0, 80, TTipoColuna::Data}}, "Sub Total"}},
          {{nullptr, "DOCUMENTO", 0, 80},
           {nullptr, "SERIE", 82, 36},
           {nullptr, "MODELO", 120, 46, TTipoColuna::Modelo},
           {nullptr, "ANOMECLIENTE", 168, 250},
           {nullptr, "VALOR_CONTABIL", 420, 84, TTipoColuna::Contabil, true},
           {nullptr, "VR_BASE_PIS", 506, 84, TTipoColuna::Valor, true},
           {nullptr, "VR_PIS", 592, 76, TTipoColuna::ValorTraco, true},
           {nullptr, "VR_BASE_COFINS", 670, 84, TTipoColuna::Valor, true},
           {nullptr, "VR_COFINS", 756, 76, TTipoColuna::ValorTraco, true},
           {nullptr, "TOTAL", 834, 84, TTipoColuna::Valor, true}}) {}

void TqrListagemSaidasPisCofinsSintetico::Executar(IPeriodoPtr Periodo, const QVariant& Parametros) {
    ExecutarRelatorio<TqrListagemSaidasPisCofinsSintetico>(Periodo, Parametros);
}

// ---- Synthetic summary ----------------------------------------------------

TqrListagemSaidasPisCofinsSinteticoResumido::TqrListagemSaidasPisCofinsSinteticoResumido()
    : TqrCustomListagemSaidasPisCofins(
          TLayoutPisCofins::SinteticoResumido,
          QString::fromUtf8("LISTAGEM DE SAÍDAS - PIS/COFINS (SINTÉTICO-RESUMIDO)"), false,
          {{{"Data", nullptr, 0, 80, TTipoColuna::Data}},
           {{"Série", nullptr, 0, 36},
            {"Modelo", nullptr, 38, 46},
            {"Vr Total Nota", nullptr, 86, 96, TTipoColuna::Valor},
            {"Base Calc", nullptr, 184, 96, TTipoColuna::Valor},
            {"Vr. PIS", nullptr, 282, 80, TTipoColuna::Valor},
            {"Base Calc", nullptr, 364, 96, TTipoColuna::Valor},
            {"Vr. COFINS", nullptr, 462, 80, TTipoColuna::Valor},
            {"PIS+COFINS", nullptr, 544, 96, TTipoColuna::Valor}}},
          {{"qrgDia", [](TqrCustomListagemSaidasPisCofins& R) { return CampoPC(R, "DVENDA"); },
            {{nullptr, "DVENDA", 0, 80, TTipoColuna::Data}}, "Sub Total"}},
          {{nullptr, "SERIE", 0, 36},
           {nullptr, "MODELO", 38, 46, TTipoColuna::Modelo},
           {nullptr, "VALOR_CONTABIL", 86, 96, TTipoColuna::Contabil, true},
           {nullptr, "VR_BASE_PIS", 184, 96, TTipoColuna::Valor, true},
           {nullptr, "VR_PIS", 282, 80, TTipoColuna::ValorTraco, true},
           {nullptr, "VR_BASE_COFINS", 364, 96, TTipoColuna::Valor, true},
           {nullptr, "VR_COFINS", 462, 80, TTipoColuna::ValorTraco, true},
           {nullptr, "TOTAL", 544, 96, TTipoColuna::Valor, true}}) {}

void TqrListagemSaidasPisCofinsSinteticoResumido::Executar(IPeriodoPtr Periodo, const QVariant& Parametros) {
    ExecutarRelatorio<TqrListagemSaidasPisCofinsSinteticoResumido>(Periodo, Parametros);
}

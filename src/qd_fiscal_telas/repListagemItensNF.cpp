#include "repListagemItensNF.h"

#include <DB.h>
#include <QRCtrls.h>
#include <Math.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmUsuarios.h>
#include <uUtilidadesImpressao.h>
#include <uVarConst.h>

#include <memory>

namespace repListagemItensNF_impl {

const QString MascaraValorINF = QStringLiteral("###,###,##0.00");

TQRLabel* CelulaINF(TQRBand& Banda, qreal Left, qreal Top, qreal Width, std::function<QString()> Texto,
                 bool Direita = false, bool Negrito = false) {
    TQRLabel* l = Banda.AddLabel(QString(), Left, Top, Width);
    l->Font = FonteRelatorio(9, Negrito);
    if (Direita) l->Alignment = Qt::AlignRight;
    l->OnPrint = [Texto = std::move(Texto)](TQRCustomLabel&, QString& V) { V = Texto(); };
    return l;
}

TQRLabel* TituloINF(TQRBand& Banda, const char* Texto, qreal Left, qreal Top, qreal Width, bool Direita = false) {
    TQRLabel* l = Banda.AddLabel(QString::fromUtf8(Texto), Left, Top, Width);
    l->Font = FonteRelatorio(9, true);
    if (Direita) l->Alignment = Qt::AlignRight;
    return l;
}

// "-" where the amount would read zero.
QString OuTracoINF(const QString& Texto) {
    return Texto == QLatin1String("0,00") || Texto == QLatin1String("0") ? QStringLiteral("-") : Texto;
}

// The line's columns: field, left, width; the amounts of the totals after
// the first five.
struct TColunaLinhaINF {
    const char* Campo;
    qreal Left, Width;
    bool Traco;  // "-" for zero
};
constexpr TColunaLinhaINF ValoresINF[] = {{"VR_LIQ", 490, 62, false},      {"VR_BASE_ICMS", 554, 62, true},
                                    {"VR_ICMS", 654, 56, true},      {"VR_ICMS_ST", 712, 54, true},
                                    {"VR_FRETE", 768, 52, true},     {"NVALORIPI", 822, 52, true}};
constexpr qreal LeftTotalINF = 876, LargTotalINF = 70;

}  // namespace repListagemItensNF_impl

using namespace repListagemItensNF_impl;

TqrCustomListagemItensNF::TqrCustomListagemItensNF(TDirecaoItensNF Direcao, const QString& Titulo_)
    : FDirecao(Direcao) {
    SetTitulo(Titulo_);
    Page.Orientation = poLandscape;
    AjustarLargura();
    UsarTransacaoRO(qryItens);
    const qreal largura = Page.WidthPx();

    TQRBand* info = QRBand1->ChildBand();
    info->Height = 32;
    CelulaINF(*info, 0, 1, largura, [this] {
        return Format(QString::fromUtf8("Período: %s à %s; (%s)"),
                      {TextoDataCurta(Filtros.DataIni), TextoDataCurta(Filtros.DataFin),
                       Filtros.TipoData == 0 ? QStringLiteral("Data de Emissão") : QStringLiteral("Data de Ent/Sai")});
    }, false, true);
    CelulaINF(*info, 0, 16, largura - 260, [this] { return LinhaFiltros(); });
    CelulaINF(*info, largura - 256, 16, 256, [] {
        return QString::fromUtf8("Usuário: ") + (UsuarioLogado ? UsuarioLogado->GetNome().trimmed() : QString());
    }, true);

    TQRBand* titulos = AddBand(rbColumnHeader, 32, QStringLiteral("qrbColumnHeader"));
    titulos->Color = QColor(200, 200, 200);
    TituloINF(*titulos, "Data", 0, 2, 66);
    TituloINF(*titulos, "CNPJ/CPF", 68, 2, 118);
    TituloINF(*titulos, "Participante", 188, 2, 300);
    TituloINF(*titulos, "Documento", 490, 2, 70);
    TituloINF(*titulos, "Série", 562, 2, 36);
    TituloINF(*titulos, "Espéc.", 600, 2, 40);
    TituloINF(*titulos, "UF", 642, 2, 24);
    TituloINF(*titulos, "Vr. Total NF", 668, 2, 90, true);
    TituloINF(*titulos, "Produto", 0, 17, 50);
    TituloINF(*titulos, "Referência", 52, 17, 64);
    TituloINF(*titulos, "Descrição", 118, 17, 230);
    TituloINF(*titulos, "CFOP", 350, 17, 32);
    TituloINF(*titulos, "CST", 384, 17, 28);
    TituloINF(*titulos, "Quant", 414, 17, 50, true);
    TituloINF(*titulos, "UN", 466, 17, 22);
    TituloINF(*titulos, "Vr Oper.", 490, 17, 62, true);
    TituloINF(*titulos, "Base ICMS", 554, 17, 62, true);
    TituloINF(*titulos, "Aliq%", 618, 17, 34, true);
    TituloINF(*titulos, "Vr ICMS", 654, 17, 56, true);
    TituloINF(*titulos, "ICMS ST", 712, 17, 54, true);
    TituloINF(*titulos, "Frete", 768, 17, 52, true);
    TituloINF(*titulos, "Vr IPI", 822, 17, 52, true);
    TituloINF(*titulos, "Vr Total", LeftTotalINF, 17, LargTotalINF, true);

    // The totals follow each note's lines, also when none of them printed.
    TQRBand* totais = AddBand(rbGroupFooter, 18, QStringLiteral("qrbTotaisItens"));
    TQRGroup* nota = AddGroup(QStringLiteral("qrgNota"),
                              [this] { return qryDados.FieldByName(QStringLiteral("NOTA_ID")).Value(); }, totais);
    nota->Header->Height = 0;
    CelulaINF(*totais, 320, 2, 166, [] { return QStringLiteral("TOTAIS DOS ITENS"); }, true, true);
    for (size_t i = 0; i < std::size(ValoresINF); ++i)
        CelulaINF(*totais, ValoresINF[i].Left - 20, 2, ValoresINF[i].Width + 20,
               [this, i] { return FormatCurr(MascaraValorINF, FSomas[i]); }, true, true);
    CelulaINF(*totais, LeftTotalINF - 20, 2, LargTotalINF + 20, [this] { return FormatCurr(MascaraValorINF, FSomas[6]); },
           true, true);
    totais->AfterPrint = [this](TQRBand&, bool) { FSomas = {}; };

    TQRBand* documento = AddBand(rbDetail, 16, QStringLiteral("qrbDocumento"));
    const auto campo = [this](const char* Nome) {
        return [this, Nome] { return qryDados.FieldByName(QLatin1String(Nome)).AsString().trimmed(); };
    };
    CelulaINF(*documento, 0, 1, 66, [this] { return TextoDataCurta(qryDados.FieldByName(QStringLiteral("DENTSAID")).Value()); },
           false, true);
    CelulaINF(*documento, 68, 1, 118, [this] {
        return TextoCnpjCpfItensNF(qryDados.FieldByName(QStringLiteral("ACGC")).AsString());
    }, false, true);
    CelulaINF(*documento, 188, 1, 300, campo("ANOMECLIENTE"), false, true);
    CelulaINF(*documento, 490, 1, 70, campo("DOCUMENTO"), false, true);
    CelulaINF(*documento, 562, 1, 36, campo("SERIE"), false, true);
    CelulaINF(*documento, 600, 1, 40, [this] {
        return SiglaModeloItensNF(qryDados.FieldByName(QStringLiteral("MODELO")).AsString());
    }, false, true);
    CelulaINF(*documento, 642, 1, 24, campo("AUF"), false, true);
    CelulaINF(*documento, 668, 1, 90, [this] {
        return FormatCurr(MascaraValorINF, qryDados.FieldByName(QStringLiteral("VALOR_CONTABIL")).AsCurrency());
    }, true, true);
    documento->BeforePrint = [this](TQRBand&, bool&) {
        qryItens.Close();
        qryItens.ParamByName(QStringLiteral("nota_id")).SetAsInteger(qryDados.FieldByName(QStringLiteral("NOTA_ID")).AsInteger());
    };

    TQRSubDetail* itens = AddSubDetail(QStringLiteral("qrsItens"), qryItens);
    itens->Height = 15;
    std::vector<TQRLabel*> linha;
    const auto texto = [this](const char* Nome) { return [this, Nome] { return Linha(Nome); }; };
    linha.push_back(CelulaINF(*itens, 0, 1, 50, texto("ACODPRODUTO")));
    linha.push_back(CelulaINF(*itens, 52, 1, 64, texto("AREFERENCIA")));
    linha.push_back(CelulaINF(*itens, 118, 1, 230, texto("ADESCRICAO")));
    linha.push_back(CelulaINF(*itens, 350, 1, 32, texto("CFOP")));
    linha.push_back(CelulaINF(*itens, 384, 1, 28, texto("CST")));
    linha.push_back(CelulaINF(*itens, 414, 1, 50, [this] {
        return FormatFloat(QStringLiteral(",0.###"), qryItens.FieldByName(QStringLiteral("NQTDE")).AsFloat());
    }, true));
    linha.push_back(CelulaINF(*itens, 466, 1, 22, texto("AUNIDADE")));
    for (const TColunaLinhaINF& c : ValoresINF)
        linha.push_back(CelulaINF(*itens, c.Left, 1, c.Width, [this, c] {
            const QString t = FormatCurr(MascaraValorINF, qryItens.FieldByName(QLatin1String(c.Campo)).AsCurrency());
            return c.Traco ? OuTracoINF(t) : t;
        }, true));
    linha.push_back(CelulaINF(*itens, 618, 1, 34, [this] {
        return OuTracoINF(FormatFloat(QStringLiteral(",0.##"), qryItens.FieldByName(QStringLiteral("NPERCICMS")).AsFloat()));
    }, true));
    linha.push_back(CelulaINF(*itens, LeftTotalINF, 1, LargTotalINF, [this] {
        ::Currency t;
        for (const char* c : {"VR_LIQ", "VR_ICMS_ST", "VR_FRETE", "NVALORIPI"})
            t = t + qryItens.FieldByName(QLatin1String(c)).AsCurrency();
        return FormatCurr(QStringLiteral("##,###,##0.00"), t);
    }, true));
    itens->BeforePrint = [this, linha](TQRBand&, bool&) {
        const bool cancelada = Linha("ASTATUS") == TStatusDocFiscal::Cancelado();
        for (TQRLabel* l : linha) l->Color = cancelada ? QColor(Qt::red) : QColor(Qt::black);
    };
    itens->AfterPrint = [this](TQRBand&, bool Impressa) {
        if (!Impressa || Linha("ASTATUS") != TStatusDocFiscal::Regular()) return;
        for (size_t i = 0; i < std::size(ValoresINF); ++i)
            FSomas[i] = FSomas[i] + qryItens.FieldByName(QLatin1String(ValoresINF[i].Campo)).AsCurrency();
        for (const char* c : {"VR_LIQ", "VR_ICMS_ST", "VR_FRETE", "NVALORIPI"})
            FSomas[6] = FSomas[6] + qryItens.FieldByName(QLatin1String(c)).AsCurrency();
    };

    TQRBand* resumo = AddBand(rbSummary, 18, QStringLiteral("qrbSummary"));
    resumo->AddLabel(QStringLiteral("******* FIM *******"), 0, 2, largura)->Alignment = Qt::AlignHCenter;
}

QString TqrCustomListagemItensNF::Linha(const char* Campo) const {
    return qryItens.FieldByName(QLatin1String(Campo)).AsString().trimmed();
}

QString TqrCustomListagemItensNF::NomeParticipante(const QVariant& Codigo) const {
    return NomeParticipanteItensNF(FDirecao, Codigo);
}

QString TqrCustomListagemItensNF::LinhaFiltros() const {
    return LinhaFiltrosItensNF(Filtros, Filtros.Participante.isNull() ? QString() : NomeParticipante(Filtros.Participante));
}

void TqrCustomListagemItensNF::qrGenericoBeforePrint(bool& PrintReport) {
    FSomas = {};
    PrepararNotasItensNF(qryDados, FDirecao, Filtros);
    PrepararLinhasItensNF(qryItens, Filtros);
    TqrGenHeader::qrGenericoBeforePrint(PrintReport);
}

template <class T>
void TqrCustomListagemItensNF::ExecutarRelatorio(IPeriodoPtr Periodo, const QVariant& Parametros) {
    auto r = std::make_unique<T>();
    r->Filtros.DataIni = Periodo ? Periodo->GetDataInicial() : QVariant();
    r->Filtros.DataFin = Periodo ? Periodo->GetDataFinal() : QVariant();
    r->Filtros.LerParametros(Parametros);
    ExibirRelatorio(*r, true);
}

TqrListagemItensNFSai::TqrListagemItensNFSai()
    : TqrCustomListagemItensNF(TDirecaoItensNF::Saidas, QString::fromUtf8("LISTAGEM DOS ITENS DAS SAÍDAS")) {}

void TqrListagemItensNFSai::Executar(IPeriodoPtr Periodo, const QVariant& Parametros) {
    ExecutarRelatorio<TqrListagemItensNFSai>(Periodo, Parametros);
}

TqrListagemItensNFEnt::TqrListagemItensNFEnt()
    : TqrCustomListagemItensNF(TDirecaoItensNF::Entradas, QStringLiteral("LISTAGEM DOS ITENS DAS ENTRADAS")) {}

void TqrListagemItensNFEnt::Executar(IPeriodoPtr Periodo, const QVariant& Parametros) {
    ExecutarRelatorio<TqrListagemItensNFEnt>(Periodo, Parametros);
}

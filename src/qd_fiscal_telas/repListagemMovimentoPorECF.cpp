#include "repListagemMovimentoPorECF.h"

#include <DB.h>
#include <QRCtrls.h>
#include <Math.h>
#include <SysUtils.h>
#include <Variants.h>
#include <uUtilidadesImpressao.h>
#include <uVarConst.h>

#include <memory>

namespace repListagemMovimentoPorECF_impl {

const QString MascaraValorECF = QStringLiteral("##,###,##0.00");

TQRLabel* RotuloECF(TQRBand& Banda, const QString& Texto, qreal Left, qreal Top, qreal Width, bool Negrito,
                 bool DireitaECF = false) {
    // The columns as designed, spread over the landscape page.
    constexpr qreal escala = 1.18;
    TQRLabel* l = Banda.AddLabel(Texto, Left * escala, Top, Width * escala);
    l->Font = FonteRelatorio(9, Negrito);
    if (DireitaECF) l->Alignment = Qt::AlignRight;
    return l;
}

struct TColunaECF {
    const char* Titulo;
    const char* Campo;
    qreal Left, Width;
    enum { Texto, Contador, Data, DataHora, Valor, ValorTraco } Tipo;
    const char* Mascara = nullptr;
};

const TColunaECF ImpressoraECF[] = {{"Modelo", "MODELO", 0, 160, TColunaECF::Texto},
                              {"Marca", "MARCA", 162, 160, TColunaECF::Texto},
                              {"Nº Série", "NUM_SERIE", 324, 200, TColunaECF::Texto},
                              {"Nº ECF", "NUM_SEQ", 526, 50, TColunaECF::Contador, "0000"}};
const TColunaECF ReducaoECF[] = {{"Data Mov.", "DT_MOV", 0, 66, TColunaECF::Data},
                           {"COO RZ", "CONT_ORDEM_OP", 68, 48, TColunaECF::Contador, "000000"},
                           {"CRZ", "CONT_REDUCAO_Z", 118, 30, TColunaECF::Contador, "000"},
                           {"CRO", "CONT_REINICIO_OP", 150, 30, TColunaECF::Contador, "000"},
                           {"Data RZ", "DT_RZ", 188, 116, TColunaECF::DataHora},
                           {"COO Ini", "CONT_ORDEM_OP_INI", 304, 48, TColunaECF::Contador, "000000"},
                           {"COO Fin", "CONT_ORDEM_OP_FIN", 354, 48, TColunaECF::Contador, "000000"},
                           {"Venda Bruta", "VR_VENDA_BRUTA_DIA", 404, 80, TColunaECF::Valor},
                           {"GT", "VR_GT", 486, 90, TColunaECF::Valor},
                           {"Can-T", "VR_CANCELAMENTOS_ICMS", 578, 70, TColunaECF::Valor},
                           {"DT", "VR_DESCONTOS_ICMS", 650, 70, TColunaECF::Valor},
                           {"I1", "VR_ISENTAS_ICMS", 722, 70, TColunaECF::Valor},
                           {"F1", "VR_SUBST_TRIB_ICMS", 794, 70, TColunaECF::Valor}};
const TColunaECF DocumentoECF[] = {{"COO", "DOCUMENTO", 20, 50, TColunaECF::Texto},
                             {"Data Venda", "DVENDA", 72, 70, TColunaECF::Data},
                             {"Esp.", "MODELO_DOC", 144, 30, TColunaECF::Texto},
                             {"St.", "ASTATUS", 176, 20, TColunaECF::Texto},
                             {"Vr Docum.", "VALOR_CONTABIL", 198, 70, TColunaECF::ValorTraco},
                             {"Base Icms", "BASE_ICMS_NORMAL", 270, 70, TColunaECF::ValorTraco},
                             {"Vr. Icms", "VR_ICMS_NORMAL", 342, 62, TColunaECF::ValorTraco},
                             {"Isentas", "BASE_ISENTAS", 406, 62, TColunaECF::ValorTraco},
                             {"Não Trib", "BASE_NAO_TRIB_ICMS", 470, 62, TColunaECF::ValorTraco},
                             {"Outras", "BASE_OUTRAS", 534, 62, TColunaECF::ValorTraco},
                             {"CCF", "CCF", 608, 46, TColunaECF::Texto},
                             {"GNF", "GNF", 656, 46, TColunaECF::Texto},
                             {"GRG", "GRG", 704, 46, TColunaECF::Texto},
                             {"CDC", "CDC", 752, 46, TColunaECF::Texto}};

bool DireitaECF(const TColunaECF& C) { return C.Tipo == TColunaECF::Valor || C.Tipo == TColunaECF::ValorTraco || C.Tipo == TColunaECF::Contador; }

QString TextoColunaECF(const TDataSet& Dados, const TColunaECF& C) {
    const TField& f = Dados.FieldByName(QLatin1String(C.Campo));
    switch (C.Tipo) {
    case TColunaECF::Texto:
        return QLatin1String(C.Campo) == QLatin1String("MODELO_DOC") ? EspecieDocumentoECF(f.AsString()) : f.AsString().trimmed();
    case TColunaECF::Contador:
        return f.IsNull() ? QString() : FormatFloat(QLatin1String(C.Mascara), f.AsInteger());
    case TColunaECF::Data:
        return TextoDataECF(f.Value(), QStringLiteral("dd/mm/yyyy"));
    case TColunaECF::DataHora:
        return TextoDataECF(f.Value(), QStringLiteral("dd/mm/yyyy hh:nn:ss"));
    case TColunaECF::Valor:
        return FormatCurr(MascaraValorECF, f.AsCurrency());
    case TColunaECF::ValorTraco: {
        const QString t = FormatCurr(MascaraValorECF, f.AsCurrency());
        return t == QLatin1String("0,00") ? QStringLiteral("-") : t;
    }
    }
    return {};
}

}  // namespace repListagemMovimentoPorECF_impl

using namespace repListagemMovimentoPorECF_impl;

TqrListagemMovimentoPorECF::TqrListagemMovimentoPorECF() {
    Page.Orientation = poLandscape;
    AjustarLargura();
    // A printer filter that finds nothing still says so under the header.
    PrintIfEmpty = true;
    const qreal largura = Page.WidthPx();
    qrlPeriodo->Alignment = Qt::AlignLeft;
    qrlPeriodo->Width = 300;
    qrlFim->Width = largura;
    TQRLabel* ecf = RotuloECF(*qrbInfoComplementar, QString(), 250, 1, 400, true);
    ecf->Font = FonteRelatorio(11, true);
    ecf->OnPrint = [this](TQRCustomLabel&, QString& V) { V = QStringLiteral("/ ECF: ") + NomeECFMovimento(FiltroEcf); };

    const auto titulos = [this](const auto& Colunas, qreal Top, std::vector<TQRLabel*>* Guardar) {
        for (const TColunaECF& c : Colunas) {
            TQRLabel* l = RotuloECF(*qrbColumnHeader, QString::fromUtf8(c.Titulo), c.Left, Top, c.Width, true, DireitaECF(c));
            if (Guardar) Guardar->push_back(l);
        }
    };
    titulos(ImpressoraECF, 2, nullptr);
    titulos(ReducaoECF, 16, nullptr);
    titulos(DocumentoECF, 30, &FTitulosDocumentos);

    TQRGroup* impressora = AddGroup(QStringLiteral("qrgEcf"),
                                    [this] { return qryDados.FieldByName(QStringLiteral("ECF_ID")).Value(); }, nullptr);
    impressora->Header->Height = 17;
    for (const TColunaECF& c : ImpressoraECF)
        RotuloECF(*impressora->Header, QString(), c.Left, 2, c.Width, true, DireitaECF(c))->OnPrint =
            [this, c](TQRCustomLabel&, QString& V) { V = TextoColunaECF(qryDados, c); };

    TQRGroup* reducao = AddGroup(QStringLiteral("qrgReducao"),
                                 [this] { return qryDados.FieldByName(QStringLiteral("RZ_ID")).Value(); }, nullptr);
    FReducao = reducao->Header;
    FReducao->Height = 16;
    for (const TColunaECF& c : ReducaoECF) {
        TQRLabel* l = RotuloECF(*FReducao, QString(), c.Left, 1, c.Width, true, DireitaECF(c));
        l->OnPrint = [this, c](TQRCustomLabel&, QString& V) { V = TextoColunaECF(qryDados, c); };
        FLinhaReducao.push_back(l);
    }
    // A printer without a reduction in the period prints its line alone.
    FReducao->BeforePrint = [this](TQRBand&, bool& Imprimir) {
        Imprimir = !qryDados.FieldByName(QStringLiteral("RZ_ID")).IsNull();
    };

    qrbDetail->Height = 15;
    for (const TColunaECF& c : DocumentoECF) {
        TQRLabel* l = RotuloECF(*qrbDetail, QString(), c.Left, 1, c.Width, false, DireitaECF(c));
        l->OnPrint = [this, c](TQRCustomLabel&, QString& V) {
            const QString modelo = Texto("MODELO_DOC");
            if ((QLatin1String(c.Campo) == QLatin1String("GRG") && modelo != QLatin1String("83")) ||
                (QLatin1String(c.Campo) == QLatin1String("CDC") && modelo != QLatin1String("80")))
                V.clear();
            else
                V = TextoColunaECF(qryDados, c);
        };
        FLinhaDocumento.push_back(l);
    }
    DefinirAnalitico(true);
}

void TqrListagemMovimentoPorECF::DefinirAnalitico(bool Analitico) {
    FAnalitico = Analitico;
    qrbDetail->Enabled = Analitico;
    for (TQRLabel* l : FTitulosDocumentos) l->Enabled = Analitico;
    qrbColumnHeader->Height = Analitico ? 46 : 32;
    for (TQRLabel* l : FLinhaReducao) l->Font = FonteRelatorio(9, Analitico);
    FReducao->Color = Analitico ? QColor(235, 235, 235) : QColor();
    SetExibirQtdeItens(Analitico);
    SetTitulo(Analitico ? QString::fromUtf8("MOVIMENTO POR ECF (ANALÍTICO)") : QString::fromUtf8("MOVIMENTO POR ECF (SINTÉTICO)"));
}

QString TqrListagemMovimentoPorECF::Texto(const char* Campo) const {
    return qryDados.FieldByName(QLatin1String(Campo)).AsString().trimmed();
}

void TqrListagemMovimentoPorECF::qrbDetailBeforePrint(TQRBand& Sender, bool& PrintBand) {
    // A reduction without documents prints no document line.
    if (qryDados.FieldByName(QStringLiteral("NOTA_ID")).IsNull()) PrintBand = false;
    TqrCustomListagemPeriodo::qrbDetailBeforePrint(Sender, PrintBand);
    const QString st = Texto("ASTATUS");
    const bool cancelado = st == TStatusDocFiscal::Cancelado() || st == TStatusDocFiscal::CanceladoExtemporaneo();
    for (TQRLabel* l : FLinhaDocumento) l->Color = cancelado ? QColor(Qt::red) : QColor(Qt::black);
}

void TqrListagemMovimentoPorECF::qrGenericoBeforePrint(bool& PrintReport) {
    TFiltrosMovimentoECF f;
    f.DataIni = DataInicial;
    f.DataFin = DataFinal;
    f.Analitico = FAnalitico;
    f.Ecf = FiltroEcf;
    PrepararMovimentoECF(qryDados, f);
    TqrCustomListagemPeriodo::qrGenericoBeforePrint(PrintReport);
}

void TqrListagemMovimentoPorECF::Executar(IPeriodoPtr Periodo, const QVariant& Parametros) {
    auto r = std::make_unique<TqrListagemMovimentoPorECF>();
    r->DataInicial = Periodo ? Periodo->GetDataInicial() : QVariant();
    r->DataFinal = Periodo ? Periodo->GetDataFinal() : QVariant();
    TFiltrosMovimentoECF f;
    f.LerParametros(Parametros);
    const QVariantList p = Parametros.toList();
    if (!p.isEmpty() && !p[0].isNull()) r->DefinirAnalitico(f.Analitico);
    r->FiltroEcf = f.Ecf;
    ExibirRelatorio(*r, true);
}

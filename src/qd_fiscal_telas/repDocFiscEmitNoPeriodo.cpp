#include "repDocFiscEmitNoPeriodo.h"

#include <DB.h>
#include <Math.h>
#include <QRCtrls.h>
#include <SysUtils.h>
#include <Variants.h>
#include <uUtilidadesImpressao.h>

#include <algorithm>
#include <memory>

namespace repDocFiscEmitNoPeriodo_impl {

const QString MascaraValor = QStringLiteral("##,###,##0.00");
const QString Continuacao = QStringLiteral(" (cont.)");

TQRLabel* Rotulo(TQRBand& Banda, const QString& Texto, qreal Left, qreal Top, qreal Width, bool Negrito,
                 Qt::Alignment A = Qt::AlignLeft) {
    TQRLabel* l = Banda.AddLabel(Texto, Left, Top, Width);
    l->Font = FonteRelatorio(9, Negrito);
    l->Alignment = A;
    return l;
}


}  // namespace repDocFiscEmitNoPeriodo_impl

using namespace repDocFiscEmitNoPeriodo_impl;

TqrCustomDocFiscEmit::TqrCustomDocFiscEmit(const QString& Titulo, std::vector<TColuna> Colunas, const TGrupo& Externo,
                                           const TGrupo& Interno, bool Vermelho)
    : FColunas(std::move(Colunas)) {
    SetTitulo(Titulo);
    Page.Orientation = poLandscape;
    AjustarLargura();
    qrbPeriodo = QRBand1->ChildBand();
    qrbPeriodo->Height = 17;
    qrlPeriodo = Rotulo(*qrbPeriodo, QString(), 0, 1, 1000, true);
    TQRBand* titulos = AddBand(rbColumnHeader, 18, QStringLiteral("qrbColumnHeader"));
    TQRBand* detalhe = AddBand(rbDetail, 15, QStringLiteral("qrbDetail"));
    TQRBand* rodapeInterno = AddBand(rbGroupFooter, 18, QStringLiteral("qrbRodapeInterno"));
    TQRBand* rodapeExterno = AddBand(rbGroupFooter, 18, QStringLiteral("qrbRodapeExterno"));
    TQRBand* resumo = AddBand(rbSummary, 20, QStringLiteral("qrbSummary"));
    const size_t valores = size_t(std::count_if(FColunas.begin(), FColunas.end(), [](const TColuna& c) { return c.Valor; }));
    FInterno.assign(valores, Currency());
    FExterno.assign(valores, Currency());
    FGeral.assign(valores, Currency());

    // Each group's header marks a repetition of its own last text (a new
    // page); a new outer value makes the inner one start afresh.
    const auto grupo = [this](const TGrupo& G, const char* Nome, TQRBand* Rodape, QString* Ultimo,
                              QString* Interior) {
        TQRGroup* g = AddGroup(QLatin1String(Nome),
                               [this, campo = G.Campo] { return qryDados.FieldByName(QLatin1String(campo)).Value(); },
                               Rodape);
        g->ReprintOnNewPage = true;
        g->Header->Height = 17;
        Rotulo(*g->Header, QString(), 0, 1, 600, true)->OnPrint =
            [this, texto = G.Cabecalho, Ultimo, Interior](TQRCustomLabel&, QString& V) {
                const QString t = texto(*this);
                V = t == *Ultimo ? t + Continuacao : t;
                *Ultimo = t;
                if (Interior) Interior->clear();
            };
    };
    grupo(Externo, "qrgExterno", rodapeExterno, &FUltimoExterno, &FUltimoInterno);
    grupo(Interno, "qrgInterno", rodapeInterno, &FUltimoInterno, nullptr);

    std::vector<TQRLabel*> linha;
    size_t v = 0;
    for (const TColuna& c : FColunas) {
        Rotulo(*titulos, QString::fromUtf8(c.Titulo), c.Left, 2, c.Width, true,
               c.Valor ? Qt::AlignRight : Qt::AlignLeft);
        if (!c.Campo) continue;
        TQRLabel* l = Rotulo(*detalhe, QString(), c.Left, 1, c.Width, false, c.Valor ? Qt::AlignRight : Qt::AlignLeft);
        linha.push_back(l);
        if (!c.Valor) {
            l->OnPrint = [this, campo = c.Campo](TQRCustomLabel&, QString& V) { V = Campo(campo); };
            continue;
        }
        l->OnPrint = [this, c](TQRCustomLabel&, QString& V) {
            V = c.Traco && DocumentoCancelado(Campo("ASTATUS"))
                    ? QStringLiteral("-")
                    : FormatCurr(MascaraValor, qryDados.FieldByName(QLatin1String(c.Campo)).AsCurrency());
        };
        ++v;
    }
    detalhe->BeforePrint = [this, linha, Vermelho](TQRBand&, bool&) {
        const bool cancelado = DocumentoCancelado(Campo("ASTATUS"));
        for (TQRLabel* l : linha) l->Color = Vermelho && cancelado ? QColor(Qt::red) : QColor(Qt::black);
        size_t i = 0;
        for (const TColuna& c : FColunas) {
            if (!c.Valor) continue;
            const Currency x = qryDados.FieldByName(QLatin1String(c.Campo)).AsCurrency();
            for (std::vector<Currency>* s : {&FInterno, &FExterno, &FGeral}) (*s)[i] = (*s)[i] + x;
            ++i;
        }
    };
    LinhaSomas(*rodapeInterno, Interno.Rodape, FInterno, true);
    LinhaSomas(*rodapeExterno, Externo.Rodape, FExterno, true);
    LinhaSomas(*resumo, "TOTAL GERAL", FGeral, false);
}

QString TqrCustomDocFiscEmit::Campo(const char* Nome) {
    return qryDados.FieldByName(QLatin1String(Nome)).AsString().trimmed();
}

void TqrCustomDocFiscEmit::Reiniciar() {
    for (std::vector<Currency>* s : {&FInterno, &FExterno, &FGeral}) std::fill(s->begin(), s->end(), Currency());
    FUltimoExterno.clear();
    FUltimoInterno.clear();
}

QString TqrCustomDocFiscEmit::Dia(const char* Nome) {
    const QVariant d = qryDados.FieldByName(QLatin1String(Nome)).Value();
    return VarIsNull(d) ? QString() : FormatDateTime(QStringLiteral("dd/mm/yyyy"), VarToDateTime(d));
}

void TqrCustomDocFiscEmit::LinhaSomas(TQRBand& Banda, const char* Rotulo_, std::vector<Currency>& Somas, bool Zerar) {
    qreal primeiro = -1;
    size_t i = 0;
    for (const TColuna& c : FColunas) {
        if (!c.Valor) continue;
        if (primeiro < 0) primeiro = c.Left;
        Rotulo(Banda, QString(), c.Left, 2, c.Width, true, Qt::AlignRight)->OnPrint =
            [&Somas, i](TQRCustomLabel&, QString& V) { V = FormatCurr(MascaraValor, Somas[i]); };
        ++i;
    }
    Rotulo(Banda, QLatin1String(Rotulo_), primeiro - 204, 2, 200, true, Qt::AlignRight);
    if (Zerar) Banda.AfterPrint = [&Somas](TQRBand&, bool) { std::fill(Somas.begin(), Somas.end(), Currency()); };
}

TqrDocFiscEmitNoPeriodo::TqrDocFiscEmitNoPeriodo()
    : TqrCustomDocFiscEmit(
          QString::fromUtf8("DOCUMENTOS FISCAIS EMITIDOS NO PERÍODO"),
          {{"Data", nullptr, 0, 70},
           {"Modelo", nullptr, 72, 40},
           {"Documento", "DOCUMENTO", 114, 70},
           {"Sér", "SERIE", 186, 28},
           {"Tipo", "DESC_TIPO_NOTA", 216, 110},
           {"Participante", "ANOMECLIENTE", 328, 180},
           {"Sta", "ASTATUS", 510, 26},
           {"Vr. Contabil", "VALOR_CONTABIL", 538, 80, true},
           {"Vr. Cancel.", "VALOR_CANCELADO", 620, 72, true},
           {"Base ICMS", "BASE_ICMS_NORMAL", 694, 76, true, true},
           {"Vr. ICMS", "VR_ICMS_NORMAL", 772, 66, true, true},
           {"Base Isentas", "BASE_ISENTAS", 840, 70, true, true},
           {"Base N Trb", "BASE_NAO_TRIB_ICMS", 912, 66, true, true},
           {"Base Outras", "BASE_OUTRAS", 980, 70, true, true}},
          {"DATA", [](TqrCustomDocFiscEmit& R) { return R.Dia("DATA"); }, "TOTAL DO DIA"},
          {"MODELO", [](TqrCustomDocFiscEmit& R) { return TituloModeloDocFiscEmit(R.Campo("MODELO")); },
           "TOTAL DO MODELO"},
          true) {}

void TqrDocFiscEmitNoPeriodo::qrGenericoBeforePrint(bool& PrintReport) {
    Reiniciar();
    PrepararDocFiscEmitidos(qryDados, Filtro);
    qrlPeriodo->Caption = LinhaFiltrosDocFiscEmit(Filtro);
    TqrGenHeader::qrGenericoBeforePrint(PrintReport);
}

void TqrDocFiscEmitNoPeriodo::Executar(IPeriodoPtr Periodo, const QVariant& Parametros) {
    auto r = std::make_unique<TqrDocFiscEmitNoPeriodo>();
    if (Periodo) {
        r->Filtro.DataIni = Periodo->GetDataInicial();
        r->Filtro.DataFin = Periodo->GetDataFinal();
    }
    const QVariantList p = Parametros.toList();
    QString* campos[] = {&r->Filtro.TipoNota, &r->Filtro.Modelo, &r->Filtro.CFOP, &r->Filtro.Status};
    for (int i = 0; i < 4 && i < p.size(); ++i)
        if (!p[i].isNull()) *campos[i] = p[i].toString().trimmed();
    ExibirRelatorio(*r, true);
}

TqrCFEmitNoPeriodo::TqrCFEmitNoPeriodo()
    : TqrCustomDocFiscEmit(QString::fromUtf8("CUPONS FISCAIS EMITIDOS NO PERÍODO"),
                           {{"ECF", nullptr, 0, 40},
                            {"Data", nullptr, 42, 70},
                            {"Número", "DOCUMENTO", 114, 70},
                            {"Série", "SERIE", 186, 40},
                            {"Participante", "ANOMECLIENTE", 228, 220},
                            {"Status", "STATUS", 450, 50},
                            {"Vr. Contabil", "VALOR_CONTABIL", 502, 90, true},
                            {"Vr. Cancel.", "VALOR_CANCELADO", 594, 80, true},
                            {"Base ICMS", "BASE_ICMS_NORMAL", 676, 86, true, true},
                            {"Vr. ICMS", "VR_ICMS_NORMAL", 764, 76, true, true},
                            {"Base Outras", "BASE_OUTRAS", 842, 86, true, true},
                            {"Base Isentas", "BASE_ISENTAS", 930, 86, true, true}},
                           {"NUM_ECF",
                            [](TqrCustomDocFiscEmit& R) {
                                return QStringLiteral("ECF %1 - %2").arg(R.Campo("NUM_ECF"), R.Campo("NUMERO_SERIE_ECF"));
                            },
                            "TOTAL DA ECF"},
                           {"DATA", [](TqrCustomDocFiscEmit& R) { return R.Dia("DATA"); }, "TOTAL DO DIA"}, false) {}

void TqrCFEmitNoPeriodo::qrGenericoBeforePrint(bool& PrintReport) {
    Reiniciar();
    PrepararCuponsEmitidos(qryDados, DataIni, DataFin);
    qrlPeriodo->Caption = QString::fromUtf8("Período de %1 a %2")
                              .arg(FormatDateTime(QStringLiteral("dd/mm/yyyy"), VarToDateTime(DataIni)),
                                   FormatDateTime(QStringLiteral("dd/mm/yyyy"), VarToDateTime(DataFin)));
    TqrGenHeader::qrGenericoBeforePrint(PrintReport);
}

void TqrCFEmitNoPeriodo::Executar(IPeriodoPtr Periodo, const QVariant&) {
    auto r = std::make_unique<TqrCFEmitNoPeriodo>();
    if (Periodo) {
        r->DataIni = Periodo->GetDataInicial();
        r->DataFin = Periodo->GetDataFinal();
    }
    ExibirRelatorio(*r, true);
}

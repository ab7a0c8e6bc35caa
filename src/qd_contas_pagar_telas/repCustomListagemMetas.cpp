#include "repCustomListagemMetas.h"

#include <Forms.h>
#include <QRCtrls.h>
#include <Variants.h>
#include <uUtilidadesImpressao.h>

#include <cmath>

namespace repCustomListagemMetas_impl {

const char* const Meses[] = {"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                             "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};

constexpr qreal LarguraValor = 56;
constexpr qreal InicioMeses = 262;

}  // namespace repCustomListagemMetas_impl

using namespace repCustomListagemMetas_impl;

TqrCustomListagemMetas::TqrCustomListagemMetas(const QString& Titulo, const QString& Sql) {
    Page.Orientation = poLandscape;
    AjustarLargura();
    SetTitulo(Titulo);
    qryDados.SQL().SetText(Sql);
    CriarComponentes();
}

void TqrCustomListagemMetas::CriarComponentes() {
    qrbColumnHeader = AddBand(rbColumnHeader, 18, QStringLiteral("qrbColumnHeader"));
    qrbDetail = AddBand(rbDetail, 14, QStringLiteral("qrbDetail"));
    qrbSummary = AddBand(rbSummary, 40, QStringLiteral("qrbSummary"));
    const auto titulo = [this](const QString& Texto, qreal Left, qreal Width, bool Direita) {
        TQRLabel* l = qrbColumnHeader->AddLabel(Texto, Left, 2, Width);
        l->Font = FonteRelatorio(9, true);
        if (Direita) l->Alignment = Qt::AlignRight;
    };
    // An empty year or month prints a dash; in the listing a zero amount is red.
    const auto coluna = [this](const QString& Campo, qreal Left, qreal Width, const QString& Mascara, bool Valor) {
        TQRDBText* t = qrbDetail->AddDBText(qryDados, Campo, Left, 1, Width);
        t->Font = FonteRelatorio(9);
        t->Mask = Mascara;
        if (Valor) t->Alignment = Qt::AlignRight;
        t->OnPrint = [this, Campo, Valor](TQRCustomLabel& Rotulo, QString& Texto) {
            const QVariant v = qryDados.FieldByName(Campo).Value();
            const bool vazio = VarIsNull(v) || VarToStr(v).trimmed().isEmpty();
            if (vazio && (Valor || Campo == u"ANO")) Texto = QStringLiteral("-");
            Rotulo.Color = Valor && !vazio && std::fabs(VarToFloat(v)) < 0.005 ? Qt::red : Qt::black;
        };
    };
    titulo(QString::fromUtf8("Código"), 0, 40, false);
    coluna(QStringLiteral("CODIGO"), 0, 40, QStringLiteral("00000"), false);
    titulo(QString::fromUtf8("Descrição"), 44, 140, false);
    coluna(QStringLiteral("DESCRICAO"), 44, 140, QString(), false);
    titulo(QStringLiteral("Ano"), 188, 28, false);
    coluna(QStringLiteral("ANO"), 188, 28, QString(), false);
    titulo(QString::fromUtf8("Situação"), 218, 44, false);
    coluna(QStringLiteral("SITUACAO"), 218, 44, QString(), false);
    for (int m = 0; m < 12; ++m) {
        const qreal left = InicioMeses + m * LarguraValor;
        titulo(QString::fromUtf8(Meses[m]), left, LarguraValor - 2, true);
        coluna(QStringLiteral("MES_%1").arg(m + 1, 2, 10, QLatin1Char('0')), left, LarguraValor - 2,
               QStringLiteral("###,##0.00"), true);
    }
    const qreal inicioTotal = InicioMeses + 12 * LarguraValor;
    titulo(QStringLiteral("Total"), inicioTotal, 70, true);
    coluna(QStringLiteral("VR_TOTAL"), inicioTotal, 70, QStringLiteral("###,##0.00"), true);

    qrbSummary->AddLabel(QStringLiteral("Total Mensal:"), 160, 4, 100)->Font = FonteRelatorio(9, true);
    const auto soma = [this](const QString& Campo, qreal Left, qreal Top, qreal Width) {
        TQRExpr* e = qrbSummary->AddExpr(TQRAggregate::Sum(qryDados, Campo), Left, Top, Width);
        e->Font = FonteRelatorio(9, true);
        e->Alignment = Qt::AlignRight;
        e->Mask = QStringLiteral("##,###,##0.00");
    };
    for (int m = 0; m < 12; ++m)
        soma(QStringLiteral("MES_%1").arg(m + 1, 2, 10, QLatin1Char('0')), InicioMeses + m * LarguraValor, 4,
             LarguraValor - 2);
    soma(QStringLiteral("VR_TOTAL"), inicioTotal, 4, 70);
    qrbSummary->AddLabel(QStringLiteral("Total Geral:"), inicioTotal - 100, 22, 96)->Font = FonteRelatorio(9, true);
    soma(QStringLiteral("VR_TOTAL"), inicioTotal, 22, 70);
}

void VisualizarListagemMetas(TQuickRep& Relatorio) {
    ConfigurarImpressoraRelatorio(Relatorio, QString());
    Relatorio.PreviewModal();
    if (Application) Application->ProcessMessages();
}

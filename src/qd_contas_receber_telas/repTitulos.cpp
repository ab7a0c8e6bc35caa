#include "repTitulos.h"

#include <Math.h>
#include <QRCtrls.h>
#include <SysUtils.h>
#include <uUtilidadesImpressao.h>

#include <cmath>

TqrTitulos::TqrTitulos() {
    Page.Orientation = poLandscape;
    AjustarLargura();
}

bool TqrTitulos::Zero(Currency Valor) { return std::abs(Valor.ToDouble()) <= 0.00001; }

QString TqrTitulos::Dinheiro(Currency Valor) { return FormatCurr(QStringLiteral("###,###,##0.00"), Valor); }

QString TqrTitulos::ValorOuTraco(Currency Valor, Currency Teste) {
    return Zero(Teste) ? QStringLiteral("-") : Dinheiro(Valor);
}

Currency TqrTitulos::Valor(const char* Campo) { return qryDados.FieldByName(QLatin1String(Campo)).AsCurrency(); }

QString TqrTitulos::Texto(const char* Campo) { return qryDados.FieldByName(QLatin1String(Campo)).AsString(); }

void TqrTitulos::CriarColunas(const QList<TColuna>& Colunas, qreal LeftTotal, const QString& Rotulo) {
    const QFont fonte = FonteRelatorio(8);
    const QFont negrito = FonteRelatorio(8, true);
    auto* cabecalho = AddBand(rbColumnHeader, 16, QStringLiteral("qrbColumnHeader"));
    auto* detalhe = AddBand(rbDetail, 13, QStringLiteral("qrbDetail"));
    auto* sumario = qrbSummary = AddBand(rbSummary, 18, QStringLiteral("qrbSummary"));
    sumario->AddLabel(Rotulo, LeftTotal, 3, 50)->Font = negrito;
    for (const TColuna& c : Colunas) {
        const bool direita = bool(c.Parcela);
        TQRLabel* titulo = cabecalho->AddLabel(QString::fromUtf8(c.Titulo), c.Left, 1, c.Width);
        titulo->Font = negrito;
        Titulos << titulo;
        TQRExpr* e =
            detalhe->AddExpr(TQRExpression([Texto = c.Texto] { return QVariant(Texto()); }), c.Left, 0, c.Width);
        e->Font = fonte;
        TQRLabel* soma = nullptr;
        if (direita) {
            titulo->Alignment = e->Alignment = Qt::AlignRight;
            soma = sumario->AddLabel(QString(), c.Left - 20, 3, c.Width + 20);
            soma->Font = negrito;
            soma->Alignment = Qt::AlignRight;
        }
        Somas << soma;
    }
    FSomas = QList<Currency>(Colunas.size());
    detalhe->BeforePrint = [this, Colunas](TQRBand&, bool&) {
        FLinha = TqrContasReceberDetalhado::ValoresDoRegistro(qryDados);
        for (int i = 0; i < Colunas.size(); ++i)
            if (Colunas[i].Parcela) FSomas[i] = FSomas[i] + Colunas[i].Parcela();
        SomarLinha();
    };
    sumario->BeforePrint = [this](TQRBand&, bool&) {
        for (int i = 0; i < Somas.size(); ++i)
            if (Somas[i]) Somas[i]->Caption = Dinheiro(FSomas[i]);
    };
}

void TqrTitulos::qrGenericoBeforePrint(bool& PrintReport) {
    for (Currency& s : FSomas) s = Currency();
    TqrGenHeader::qrGenericoBeforePrint(PrintReport);
}

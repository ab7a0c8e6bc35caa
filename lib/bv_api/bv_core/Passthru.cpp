#include "Passthru.h"

#include "uImpressoraRaw.h"

#include <Cp1252.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QPointF>

namespace Passthru_impl {

constexpr int TamanhoMaximo = 255;
constexpr char LF = '\n';
constexpr char FF = '\f';
constexpr char CR = '\r';
constexpr char NegritoLiga[] = "\x1bG";
constexpr char NegritoDesliga[] = "\x1bH";

QPainter& Canvas() {
    QPainter* canvas = Printer().Canvas();
    if (!canvas) throw EPrinter(QStringLiteral("Printer is not currently printing"));
    return *canvas;
}

}  // namespace Passthru_impl

void SetPassthruRow(int Linha) { Printer().SetLinhaCabeca(Linha); }

void SetPassthruCol(int Coluna) { Printer().SetColunaCabeca(Coluna); }

int GetPassthruRow() { return Printer().LinhaCabeca(); }

int GetPassthruCol() { return Printer().ColunaCabeca(); }

void PassthruTextOut(int Linha, int Coluna, const QString& Texto, bool Negrito) {
    using namespace Passthru_impl;
    TImpressoraRaw& impressora = Printer();
    if (Linha < impressora.LinhaCabeca()) PassthruNewPage();
    while (impressora.LinhaCabeca() < Linha) {
        PassthruWrite(QByteArray(1, LF));
        impressora.SetLinhaCabeca(impressora.LinhaCabeca() + 1);
    }
    if (Negrito) PassthruWrite(QByteArray(NegritoLiga));
    const int coluna = impressora.ColunaCabeca();
    if (coluna > Coluna) {
        PassthruWrite(QByteArray(1, CR));
        PassthruWrite(QString(qMax(Coluna, 0), u' ') + Texto);
    } else {
        PassthruWrite(QString(qMax(Coluna - coluna - 1, 0), u' ') + Texto);
    }
    if (Negrito) PassthruWrite(QByteArray(NegritoDesliga));
    impressora.SetColunaCabeca(coluna + int(Texto.size()));
}

void PassthruNewPage() {
    using namespace Passthru_impl;
    if (GetPassthruRow() > 0) PassthruWrite(QByteArray(1, FF));
    PassthruWrite(QByteArray(1, CR));
    SetPassthruRow(0);
}

void PassthruWrite(const QString& S) { PassthruWrite(Cp1252::Encode(S)); }

void PassthruWrite(const QByteArray& S) {
    TImpressoraRaw& impressora = Printer();
    if (S.isEmpty()) impressora.PassThrough(S);  // still refused without an open document
    for (qsizetype i = 0; i < S.size(); i += Passthru_impl::TamanhoMaximo)
        impressora.PassThrough(S.mid(i, Passthru_impl::TamanhoMaximo));
}

void PassthruWriteLn(const QString& S) { PassthruWrite(S + QStringLiteral("\r\n")); }

int PassthruRowToY(int Linha) {
    // The VCL font height is negative for a character height, hence 5 minus it.
    const int alturaFonte = -Passthru_impl::Canvas().fontInfo().pixelSize();
    return Linha * (5 - alturaFonte);
}

int PassthruColToX(int Coluna, int LarguraCaractere) { return Coluna * LarguraCaractere; }

void PassthruCanvasTextOut(int Linha, int X, const QString& Texto) {
    QPainter& canvas = Passthru_impl::Canvas();
    // VCL's TextOut places the text's top-left corner; Qt draws on the baseline.
    canvas.drawText(QPointF(X, PassthruRowToY(Linha) + canvas.fontMetrics().ascent()), Texto);
}

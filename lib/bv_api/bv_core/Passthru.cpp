#include "Passthru.h"

#include "uImpressoraRaw.h"

#include <Cp1252.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QPointF>

int LinhaAtual = 0;
int ColunaAtual = 0;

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

void SetPassthruRow(int Linha) { LinhaAtual = Linha; }

void SetPassthruCol(int Coluna) { ColunaAtual = Coluna; }

int GetPassthruRow() { return LinhaAtual; }

void PassthruTextOut(int Linha, int Coluna, const QString& Texto, bool Negrito) {
    using namespace Passthru_impl;
    if (Linha < LinhaAtual) PassthruNewPage();
    while (LinhaAtual < Linha) {
        PassthruWrite(QByteArray(1, LF));
        ++LinhaAtual;
    }
    if (Negrito) PassthruWrite(QByteArray(NegritoLiga));
    if (ColunaAtual > Coluna) {
        PassthruWrite(QByteArray(1, CR));
        PassthruWrite(QString(qMax(Coluna, 0), u' ') + Texto);
    } else {
        PassthruWrite(QString(qMax(Coluna - ColunaAtual - 1, 0), u' ') + Texto);
    }
    if (Negrito) PassthruWrite(QByteArray(NegritoDesliga));
    ColunaAtual += int(Texto.size());
}

void PassthruNewPage() {
    using namespace Passthru_impl;
    if (LinhaAtual > 0) PassthruWrite(QByteArray(1, FF));
    PassthruWrite(QByteArray(1, CR));
    LinhaAtual = 0;
}

void PassthruWrite(const QString& S) { PassthruWrite(Cp1252::Encode(S)); }

void PassthruWrite(const QByteArray& S) {
    if (S.size() > Passthru_impl::TamanhoMaximo)
        throw Exception(QStringLiteral("A string passada é maior que o tamanho máximo permitido"));
    Printer().PassThrough(S);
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

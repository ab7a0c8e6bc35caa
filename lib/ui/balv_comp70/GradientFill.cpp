#include "GradientFill.h"

#include <QFontMetrics>
#include <QPainter>

#include <cstdlib>

int MulDiv(int A, int B, int C) {
    if (C == 0) return -1;  // as Windows answers an impossible division
    const qint64 produto = qint64(A) * B;
    const qint64 metade = std::llabs(C) / 2;
    const qint64 q = (std::llabs(produto) + metade) / std::llabs(C);
    return int((produto < 0) != (C < 0) ? -q : q);
}

QColor CorIntermediaria(const QColor& Inicio, const QColor& Fim, int I, int N) {
    return QColor(Inicio.red() + MulDiv(I, Fim.red() - Inicio.red(), N - 1),
                  Inicio.green() + MulDiv(I, Fim.green() - Inicio.green(), N - 1),
                  Inicio.blue() + MulDiv(I, Fim.blue() - Inicio.blue(), N - 1));
}

void GradientFill(QPainter& Canvas, const QRect& Rect, const QColor& StartColor, const QColor& EndColor, int Direction,
                  int Colors) {
    if (Rect.isEmpty()) return;
    if (Colors < 2) {
        Canvas.fillRect(Rect, StartColor);
        return;
    }
    const bool vertical = Direction == 0 || Direction == 1;
    const bool invertido = Direction == 1 || Direction == 3;
    const QColor primeira = invertido ? EndColor : StartColor;
    const QColor ultima = invertido ? StartColor : EndColor;
    const int extensao = vertical ? Rect.height() : Rect.width();
    const int bandas = qMax(2, qMin(Colors, extensao));
    const int espessura = extensao / bandas;
    int inicio = 0;
    if (espessura > 0) {
        for (int i = 0; i < bandas; ++i, inicio += espessura) {
            const QRect faixa = vertical ? QRect(Rect.left(), Rect.top() + inicio, Rect.width(), espessura)
                                         : QRect(Rect.left() + inicio, Rect.top(), espessura, Rect.height());
            Canvas.fillRect(faixa, CorIntermediaria(primeira, ultima, i, bandas));
        }
    }
    const int resto = extensao - inicio;
    if (resto > 0) {
        const QRect sobra = vertical ? QRect(Rect.left(), Rect.top() + inicio, Rect.width(), resto)
                                     : QRect(Rect.left() + inicio, Rect.top(), resto, Rect.height());
        Canvas.fillRect(sobra, ultima);
    }
}

QString SemAcelerador(const QString& Caption, int& Posicao) {
    QString texto = Caption;
    const int e = texto.indexOf(u'&');
    Posicao = -1;
    if (e >= 0) {
        texto.remove(e, 1);
        if (e < texto.size()) Posicao = e;
    }
    return texto;
}

void SublinharAcelerador(QPainter& Canvas, const QFontMetrics& Medidas, const QString& Texto, int Posicao, int X,
                         int Y) {
    if (Posicao < 0 || Posicao >= Texto.size()) return;
    const int inicio = X + Medidas.horizontalAdvance(Texto.left(Posicao));
    const int largura = Medidas.horizontalAdvance(Texto.at(Posicao));
    Canvas.drawLine(inicio, Y, inicio + largura - 1, Y);
}

void DesenharFoco(QPainter& Canvas, const QRect& Rect) {
    Canvas.save();
    Canvas.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    Canvas.setPen(QPen(Qt::white, 1, Qt::DotLine));
    Canvas.setBrush(Qt::NoBrush);
    Canvas.drawRect(Rect.adjusted(0, 0, -1, -1));
    Canvas.restore();
}

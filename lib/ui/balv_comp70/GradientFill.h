// The maker's small drawing unit: one banded gradient routine shared by the
// button, the check box and the gradient panel.
#pragma once

#include <QColor>
#include <QRect>
#include <QString>

class QPainter;

// Windows' MulDiv: A × B / C rounded half away from zero.
int MulDiv(int A, int B, int C);

// The colour I steps of N − 1 from Inicio towards Fim, channel by channel.
QColor CorIntermediaria(const QColor& Inicio, const QColor& Fim, int I, int N);

// Fills Rect with bands from StartColor to EndColor. Direction 0: top to
// bottom, 1: bottom colour first (top to bottom from EndColor), 2: left to
// right, 3: left to right from EndColor. Colors bands at most, one per pixel
// at least; the pixels left over at the far edge take the last colour.
void GradientFill(QPainter& Canvas, const QRect& Rect, const QColor& StartColor, const QColor& EndColor, int Direction,
                  int Colors);

class QFontMetrics;

// A caption as painted: without its first "&"; Posicao is where the
// accelerator character now stands (-1 when there is none).
QString SemAcelerador(const QString& Caption, int& Posicao);

// The one-pixel underline of the accelerator at Posicao of Texto painted from
// X, on row Y, in the painter's pen colour.
void SublinharAcelerador(QPainter& Canvas, const QFontMetrics& Medidas, const QString& Texto, int Posicao, int X,
                         int Y);

// Windows' DrawFocusRect: a dotted frame inverting what is under it.
void DesenharFoco(QPainter& Canvas, const QRect& Rect);

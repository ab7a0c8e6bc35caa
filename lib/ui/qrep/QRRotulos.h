// Labels placed in millimetres, as the slip and the DANFE lay out their
// boxes: an Arial font of the given points, bold or not, aligned in its width.
#pragma once

#include <QString>
#include <Qt>

class TQRBand;
class TQRLabel;

TQRLabel* RotuloMm(TQRBand& Banda, const QString& Texto, qreal X, qreal Y, qreal W, qreal Pontos,
                   bool Negrito = false, Qt::Alignment Alinhamento = Qt::AlignLeft);

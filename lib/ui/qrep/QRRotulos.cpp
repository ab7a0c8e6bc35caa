#include "QRRotulos.h"

#include "QuickRpt.h"

TQRLabel* RotuloMm(TQRBand& Banda, const QString& Texto, qreal X, qreal Y, qreal W, qreal Pontos, bool Negrito,
                   Qt::Alignment Alinhamento) {
    TQRLabel* l = Banda.AddLabel(Texto, MmToPx(X), MmToPx(Y), MmToPx(W));
    l->Font = QFont(QStringLiteral("Arial"), 1);
    l->Font.setPointSizeF(Pontos);
    l->Font.setBold(Negrito);
    l->Alignment = Alinhamento;
    return l;
}

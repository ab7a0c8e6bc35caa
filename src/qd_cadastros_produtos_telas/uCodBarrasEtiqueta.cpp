#include "uCodBarrasEtiqueta.h"

#include <QPainter>

#include <cmath>

QImage ImagemCodBarras(const QString& Texto, TBarcodeType Outra, int Altura) {
    TBarcode barras;
    barras.SetText(Texto.trimmed().size() == 13 ? Texto.trimmed() : Texto);
    barras.SetKind(Texto.trimmed().size() == 13 ? bcCodeEAN13 : Outra);
    barras.SetModule(1);
    barras.SetRatio(3);
    barras.SetHeight(Altura);
    const int largura = int(std::ceil(barras.Width()));
    if (largura <= 0 || Altura <= 0) return {};
    QImage imagem(largura, Altura, QImage::Format_ARGB32);
    imagem.fill(Qt::transparent);
    QPainter p(&imagem);
    barras.Paint(p, 0, 0);
    return imagem;
}

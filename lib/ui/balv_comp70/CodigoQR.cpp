#include "CodigoQR.h"

#include <QPainter>

#include <qrencode.h>

#include <memory>

TCodigoQR::TCodigoQR(const QString& Texto, TNivelCorrecao Nivel) {
    if (Texto.isEmpty()) return;
    const QByteArray utf8 = Texto.toUtf8();
    const QRecLevel niveis[] = {QR_ECLEVEL_L, QR_ECLEVEL_M, QR_ECLEVEL_Q, QR_ECLEVEL_H};
    std::unique_ptr<QRcode, decltype(&QRcode_free)> qr(
        QRcode_encodeString(utf8.constData(), 0, niveis[Nivel], QR_MODE_8, 1), &QRcode_free);
    if (!qr) return;
    FLado = qr->width;
    FModulos.resize(size_t(FLado) * size_t(FLado));
    for (size_t i = 0; i < FModulos.size(); ++i) FModulos[i] = qr->data[i] & 1;
}

QImage TCodigoQR::Imagem(int Escala, int Margem) const {
    if (Vazio() || Escala < 1) return {};
    const int lado = (FLado + 2 * Margem) * Escala;
    QImage img(lado, lado, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    for (int y = 0; y < FLado; ++y)
        for (int x = 0; x < FLado; ++x)
            if (Escuro(x, y)) p.fillRect((x + Margem) * Escala, (y + Margem) * Escala, Escala, Escala, Qt::black);
    return img;
}

QList<QRectF> TCodigoQR::Modulos(qreal Left, qreal Top, qreal Modulo) const {
    QList<QRectF> r;
    for (int y = 0; y < FLado; ++y)
        for (int x = 0; x < FLado;) {
            if (!Escuro(x, y)) {
                ++x;
                continue;
            }
            const int inicio = x;
            while (x < FLado && Escuro(x, y)) ++x;
            r << QRectF(Left + inicio * Modulo, Top + y * Modulo, (x - inicio) * Modulo, Modulo);
        }
    return r;
}

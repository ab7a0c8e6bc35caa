// The maker's QR-code component, beside the bar-code one: a text encoded as a
// QR code (ISO/IEC 18004 through libqrencode, its segments chosen for the
// shortest symbol, case kept) and drawn as a
// picture or as the rectangles of its dark modules.
#pragma once

#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>

#include <vector>

class TCodigoQR {
public:
    enum TNivelCorrecao { ncBaixo, ncMedio, ncQuartil, ncAlto };

    // Vazio() when the text cannot be encoded (empty, or too long).
    explicit TCodigoQR(const QString& Texto, TNivelCorrecao Nivel = ncMedio);

    bool Vazio() const { return FLado == 0; }
    // Modules per side, quiet zone not counted.
    int Lado() const { return FLado; }
    bool Escuro(int X, int Y) const { return FModulos[size_t(Y * FLado + X)]; }

    // Black on white, Escala pixels per module and Margem modules of quiet
    // zone around; null when Vazio().
    QImage Imagem(int Escala, int Margem = 0) const;
    // The dark modules from (Left, Top), each Modulo units wide, one rectangle
    // per horizontal run, for engines that place their own shapes.
    QList<QRectF> Modulos(qreal Left, qreal Top, qreal Modulo) const;

private:
    int FLado = 0;
    std::vector<bool> FModulos;
};

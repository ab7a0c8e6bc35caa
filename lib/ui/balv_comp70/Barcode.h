// The maker's bar-code component: a text in one of six linear symbologies
// turned into bars and spaces, and painted on a canvas.
#pragma once

#include <QColor>
#include <QList>
#include <QRectF>
#include <QString>

class QPainter;

enum TBarcodeType {
    bcCodeEAN13,          // 12 digits (check digit added) or 13 (check digit checked)
    bcCode39,             // 0-9, A-Z (lower case read as upper), - . space $ / + %; start/stop "*" added
    bcCode128C,           // an even number of digits; start C, modulo-103 check and stop added
    bcCode25Interleaved,  // an even number of digits
    bcCode25Industrial,   // any number of digits
    bcCode128,            // ASCII 0-127; code sets A, B and C chosen for the shortest symbol
};

class TBarcode {
public:
    QString Text() const { return FText; }
    void SetText(const QString& Valor) { FText = Valor; }
    TBarcodeType Kind() const { return FKind; }
    void SetKind(TBarcodeType Valor) { FKind = Valor; }
    // Bar height in the canvas' units.
    qreal Height() const { return FHeight; }
    void SetHeight(qreal Valor) { FHeight = Valor; }
    // Width of the narrow element in the canvas' units.
    qreal Module() const { return FModule; }
    void SetModule(qreal Valor) { FModule = Valor; }
    // Wide elements of Code 39 and the 2-of-5 codes, in modules (2 or 3).
    int Ratio() const { return FRatio; }
    void SetRatio(int Valor) { FRatio = Valor; }

    // The symbol without quiet zones, one character per module: '1' bar,
    // '0' space. Empty when the symbology can't carry Text (a wrong length,
    // a character outside its set, a wrong EAN-13 check digit).
    QString Modules() const;
    // Symbol width in the canvas' units (0 when nothing can be drawn).
    qreal Width() const;
    // Draws the bars from (Left, Top), Height tall, BarColor on a transparent
    // background; nothing for a text the symbology can't carry.
    void Paint(QPainter& Canvas, qreal Left, qreal Top) const;
    // Each bar as a rectangle from (Left, Top), for engines that place their
    // own shapes.
    QList<QRectF> Bars(qreal Left, qreal Top) const;

    QColor BarColor = Qt::black;

    // The EAN-13 check digit of the first 12 digits of Digitos.
    static int EAN13CheckDigit(const QString& Digitos);
    // The Code 128 symbol values of Texto, start to stop with the check
    // value, code sets chosen by the rules of ISO/IEC 15417's annex on
    // minimising the symbol length: set C for digit pairs (a text opening with
    // four or more digits, or exactly two, starts in C; a run of four or more
    // digits elsewhere switches to C, after its first digit when the run is
    // odd), A for control characters, B for lower case, a shift for a single
    // character of the other set. Empty for an empty text or one with a
    // character beyond ASCII.
    static QList<int> Code128Values(const QString& Texto);

private:
    QString FText;
    TBarcodeType FKind = bcCodeEAN13;
    qreal FHeight = 50;
    qreal FModule = 1;
    int FRatio = 3;
};

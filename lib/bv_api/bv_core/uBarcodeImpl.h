// The core library's barcode renderer: a text and a symbology become a
// pattern of bars and spaces drawn on a canvas. The controls library has a
// barcode component of the same class name for labels and reports; this one
// serves the receipts drawn as PDF and lives in its unit's namespace.
#pragma once

#include <QColor>
#include <QString>

#include <array>

class QPainter;

namespace uBarcodeImpl {

struct TBCdata {
    const char* Name;
    bool Num;  // digits only
};

extern const std::array<TBCdata, 23> BCdata;

// Symbology codes, the row of BCdata.
enum TBarcodeTypeCode : quint8 {
    bc2of5Interleaved,
    bc2of5Industrial,
    bc2of5Matrix,
    bcCode39,
    bcCode39Extended,
    bcCode128A,
    bcCode128B,
    bcCode128C,
    bcCode93,
    bcCode93Extended,
    bcCodeMSI,
    bcCodePostNet,
    bcCodeCodabar,
    bcCodeEAN8,
    bcCodeEAN13,
    bcCodeUPC_A,
    bcCodeUPC_E0,
    bcCodeUPC_E1,
    bcCodeUPC_Supp2,
    bcCodeUPC_Supp5,
    bcCodeEAN128A,
    bcCodeEAN128B,
    bcCodeEAN128C
};

// Pattern characters: "0".."3" spaces of element width 0..3, "5".."8" full
// bars, "A".."D" bars of two fifths of the height. Element width 0 is Module,
// 1 is Module x Ratio, 2 is width 1 x 3 div 2, 3 is width 1 x 2.
class TBarcode {
public:
    TBarcode();

    QString MakePattern();
    int PatternWidth();  // pixels
    // Top left corner at the canvas origin; the canvas's font, pen and brush come back unchanged.
    void DrawTo(QPainter& Canvas);
    QString SymbologyName() const;
    QString AddCheckDigit(const QString& Digits) const;

    quint8 BarcodeType() const { return FBarcodeType; }
    void SetBarcodeType(quint8 V) { FBarcodeType = V; }
    QString Text() const { return FText; }
    void SetText(const QString& V) { FText = V; }
    int Height() const { return FHeight; }
    void SetHeight(int V) { FHeight = V; }
    int TextLeft() const { return FTextLeft; }
    void SetTextLeft(int V) { FTextLeft = V; }
    int TextTop() const { return FTextTop; }
    void SetTextTop(int V) { FTextTop = V; }
    int Module() const { return FModule; }
    void SetModule(int V) { FModule = V; }
    double Ratio() const { return FRatio; }
    void SetRatio(double V) { FRatio = V; }
    bool Checksum() const { return FChecksum; }
    void SetChecksum(bool V) { FChecksum = V; }
    quint8 ChecksumMethod() const { return FChecksumMethod; }
    void SetChecksumMethod(quint8 V) { FChecksumMethod = V; }
    quint8 ShowText() const { return FShowText; }
    void SetShowText(quint8 V) { FShowText = V; }
    double Angle() const { return FAngle; }
    void SetAngle(double V) { FAngle = V; }
    QColor Color() const { return FColor; }
    void SetColor(const QColor& V) { FColor = V; }
    QColor BarColor() const { return FBarColor; }
    void SetBarColor(const QColor& V) { FBarColor = V; }

private:
    void CalcularLarguras();
    QString Codificar(const QString& Texto);
    int Largura(QChar Elemento) const;

    quint8 FBarcodeType = bcCodeEAN13;
    QString FText;
    int FHeight = 0;
    int FTextLeft = 0;
    int FTextTop = 0;
    int FModule = 1;
    double FRatio = 2.0;
    bool FChecksum = false;
    quint8 FChecksumMethod = 1;
    quint8 FShowText = 0;
    double FAngle = 0;
    QColor FColor = Qt::white;
    QColor FBarColor = Qt::black;
    std::array<int, 4> FLarguras{1, 2, 3, 4};
};

}  // namespace uBarcodeImpl

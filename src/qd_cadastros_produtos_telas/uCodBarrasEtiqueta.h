// Unit uCodBarrasEtiqueta: the barcode picture of the label sheets. A code
// of 13 characters (trimmed) is EAN-13, any other the sheet's own symbology;
// one module a pixel, wide bars three modules.
#pragma once

#include <Barcode.h>

#include <QImage>

// Height pixels tall and as wide as the symbol; a null image when the
// symbology cannot carry the text.
QImage ImagemCodBarras(const QString& Texto, TBarcodeType Outra, int Altura);

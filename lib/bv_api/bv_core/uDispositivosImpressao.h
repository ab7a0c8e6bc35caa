// Names of the receipt-printer codes that the station's printer settings
// store as numbers; the receipt-printer driver reads the names from its
// settings bundle ("device.type", "printer.escpos.model").
#pragma once

#include "uPrintingDevice.h"  // TipoDispositivoParaTexto

#include <QString>

// "DARUMA" 0, "ELGIN" 1, "BEMATECH" 2, "NITERE" 3; empty for any other code
// (the generic driver, -1, among them).
QString ModeloImpressoraPosParaTexto(int Codigo);

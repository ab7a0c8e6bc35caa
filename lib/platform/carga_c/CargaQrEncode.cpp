// libqrencode on first use: the QR codes of the receipts and the screens.
#include <qrencode.h>

#include "CargaC.h"

namespace {
constinit TBibliotecaC QrEncode("libqrencode.so.4");
}

extern "C" QRcode* QRcode_encodeString(const char* string, int version, QRecLevel level, QRencodeMode hint,
                                       int casesensitive) {
    return QD_FUNCAO_C(QrEncode, QRcode_encodeString)(string, version, level, hint, casesensitive);
}

extern "C" void QRcode_free(QRcode* qrcode) { QD_FUNCAO_C(QrEncode, QRcode_free)(qrcode); }

#include "uDispositivosImpressao.h"

QString ModeloImpressoraPosParaTexto(int Codigo) {
    switch (Codigo) {
        case 0:
            return QStringLiteral("DARUMA");
        case 1:
            return QStringLiteral("ELGIN");
        case 2:
            return QStringLiteral("BEMATECH");
        case 3:
            return QStringLiteral("NITERE");
        default:
            return {};
    }
}

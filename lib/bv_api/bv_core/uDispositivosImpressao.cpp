#include "uDispositivosImpressao.h"

QString TipoDispositivoParaTexto(int Codigo) {
    switch (Codigo) {
        case 0:
            return QStringLiteral("SERIAL");
        case 1:
            return QStringLiteral("SPOOLER");
        case 2:
            return QStringLiteral("FILE");
        default:
            return {};
    }
}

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

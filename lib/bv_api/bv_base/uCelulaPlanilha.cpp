#include "uCelulaPlanilha.h"

QString SemFormulaPlanilha(const QString& Texto) {
    static const QString inicios = QStringLiteral("=+-@\t\r");
    return !Texto.isEmpty() && inicios.contains(Texto.at(0)) ? u'\'' + Texto : Texto;
}

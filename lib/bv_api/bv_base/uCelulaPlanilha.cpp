#include "uCelulaPlanilha.h"

QString SemFormulaPlanilha(const QString& Texto) {
    static const QString inicios = QStringLiteral("=+-@\t\r");
    return !Texto.isEmpty() && inicios.contains(Texto.at(0)) ? u'\'' + Texto : Texto;
}

QString CelulaDelimitada(const QString& Texto, QChar Separador) {
    if (!Texto.contains(Separador) && !Texto.contains(u'"') && !Texto.contains(u'\r') && !Texto.contains(u'\n'))
        return Texto;
    QString s = Texto;
    return u'"' + s.replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
}

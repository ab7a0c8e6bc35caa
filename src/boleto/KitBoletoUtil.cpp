#include "KitBoletoUtil.h"

#include <Math.h>

namespace KitBoletoUtil {

QString PadLeft(const QString& Texto, int Tamanho, QChar Caractere) {
    if (Texto.size() >= Tamanho)
        return Texto.left(Tamanho);
    return QString(Tamanho - Texto.size(), Caractere) + Texto;
}

QString PadRight(const QString& Texto, int Tamanho, QChar Caractere) {
    if (Texto.size() >= Tamanho)
        return Texto.left(Tamanho);
    return Texto + QString(Tamanho - Texto.size(), Caractere);
}

qint64 Centavos(Currency Valor) {
    const qint64 unidades = Valor.Units();
    qint64 q = unidades / 100;
    const qint64 resto = unidades % 100;   // same sign as unidades
    const qint64 metade = resto < 0 ? -resto : resto;
    if (metade > 50 || (metade == 50 && (q % 2) != 0))
        q += resto < 0 ? -1 : 1;
    return q;
}

int DiasEntre(TDateTime De, TDateTime Ate) {
    return int(Trunc(Ate) - Trunc(De));
}

} // namespace KitBoletoUtil

#include "uContaItemGen.h"

#include <Dinheiro.h>

void TContaItemGen::Assign(const TContaItemGen& Source) { *this = Source; }

QList<Currency> RepartirParcelas(Currency Total, int Parcelas) {
    QList<Currency> partes;
    if (Parcelas <= 0) return partes;
    // Divided in whole ten-thousandths and then cut to cents: the quotient's
    // own rounding could otherwise lift a share by a cent.
    const Currency parte = TruncarDinheiro(Currency::FromUnits(Total.Units() / Parcelas), 2);
    Currency soma;
    for (int i = 0; i < Parcelas - 1; ++i) {
        partes << parte;
        soma += parte;
    }
    partes << Total - soma;
    return partes;
}

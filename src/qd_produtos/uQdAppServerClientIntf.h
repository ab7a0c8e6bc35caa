// Unit uQdAppServerClientIntf: the stock of one product as another store's
// application server gives it.
#pragma once

#include <QVariant>

struct TEstoqueSimplificado {
    QVariant PrecoVendaVarejoAP;  // retail sale price
    QVariant DtUltAtlzPreco;      // date of the last price change
    QVariant DtUltCompra;         // date of the last purchase
    double Disp = 0;              // available
    double Reser = 0;             // reserved
    double Bloq = 0;              // blocked
};

// Unit repFaturaVantreck: the collection circular of a title: the company,
// the invoice, the customer, the instalment with the interest and fine of
// its days late, a notice, the signatures, the products of the title's note
// and its seller.
#pragma once

#include "repFaturaElaborada.h"

#include <ztIBQuery.h>

class TqrFaturaVantreck : public TqrFormularioTitulo {
public:
    TqrFaturaVantreck();
    ~TqrFaturaVantreck() override;

    // The products of the note (parameter "id"); the console sets it.
    TztIBQuery qryItems;

protected:
    TQRBand* DetailBand1{};
    TQRSubDetail* qrsdItens{};
    TQRBand* qrbVendedor{};
};

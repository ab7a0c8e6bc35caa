// Unit repSubClasses: the listings of the product groups and of the product
// subgroups, each with the number of the company's products in it, by
// description.
#pragma once

#include <repListagemCodDesc.h>

class TqrSubClasses : public TqrListagemCodDesc {
public:
    TqrSubClasses();

    // Previews the listing on the station's report printer and frees it.
    static void Visualizar();
};

// "LISTAGEM DOS GRUPOS DE PRODUTO": each group's seller commission and
// maximum discounts beside its count.
class TqrClasses : public TqrListagemCodDesc {
public:
    TqrClasses();

    static void Visualizar();
};

// Unit repSubClasses: the listing of the product subgroups with the number
// of products in each, by description.
#pragma once

#include <repListagemCodDesc.h>

class TqrSubClasses : public TqrListagemCodDesc {
public:
    TqrSubClasses();

    // Previews the listing on the station's report printer and frees it.
    static void Visualizar();
};

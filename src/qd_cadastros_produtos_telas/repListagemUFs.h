// Unit repListagemUFs: the listing of the states with their sale and
// purchase ICMS rates and value-added margin.
#pragma once

#include <repListagemCodDesc.h>

class TqrListagemUFs : public TqrListagemCodDesc {
public:
    TqrListagemUFs();

    // Previews the listing on the station's report printer and frees it.
    static void Visualizar();
};

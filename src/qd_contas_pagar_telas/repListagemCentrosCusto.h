// Unit repListagemCentrosCusto: every company's cost centres by code, with
// their short descriptions.
#pragma once

#include <repListagemCodDesc.h>

class TqrListagemCentrosCusto : public TqrListagemCodDesc {
public:
    TqrListagemCentrosCusto();

    // Previews the listing on the station's report printer and frees it.
    static void Visualizar();
};

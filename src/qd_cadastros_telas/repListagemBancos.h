// Unit repListagemBancos: the banks by code.
#pragma once

#include <repListagemCodDesc.h>

class TqrListagemBancos : public TqrListagemCodDesc {
public:
    TqrListagemBancos();

    // Previews the listing on the station's report printer and frees it.
    static void Visualizar();
};

// Unit repListagemCFOPs: every CFOP by code, each with the text telling when
// it applies printed under it.
#pragma once

#include <repListagemCodDesc.h>

class TqrListagemCFOPs : public TqrListagemCodDesc {
public:
    TqrListagemCFOPs();

    // Previews the listing on the station's report printer and frees it.
    static void Visualizar();

protected:
    TQRBand* qrbAplicacao{};
};

// Unit repListagemRMAMotivos: the RMA reasons of every company, by code.
#pragma once

#include <repListagemCodDesc.h>

class TqrListagemRMAMotivos : public TqrListagemCodDesc {
public:
    TqrListagemRMAMotivos();

    // Previews the listing on the station's report printer and frees it.
    static void Imprimir();
};

// Unit repListagemCategorias: the financial categories of every company with
// their short descriptions, by code.
#pragma once

#include <repListagemCodDesc.h>

class TqrListagemCategorias : public TqrListagemCodDesc {
public:
    TqrListagemCategorias();

    // Previews the listing on the station's report printer and frees it.
    static void Visualizar();
};

// Points Relatorio at the station's report printer, previews it and lets the
// screens catch up; shared by the listings of the financial registries.
void VisualizarListagemCadastro(TQuickRep& Relatorio);

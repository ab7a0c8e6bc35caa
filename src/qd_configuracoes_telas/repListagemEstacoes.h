// Unit repListagemEstacoes: the listing of the stations with their sector and
// fiscal printer.
#pragma once

#include <repListagemCodDesc.h>

class TqrListagemEstacoes : public TqrListagemCodDesc {
public:
    TqrListagemEstacoes();

    // Previews the listing on the station's report printer and frees it.
    static void Visualizar();
};

// Points Relatorio at the station's report printer, previews it and lets the
// screens catch up; shared by the listings of this library.
void VisualizarListagem(TQuickRep& Relatorio);

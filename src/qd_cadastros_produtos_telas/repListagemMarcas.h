// Unit repListagemMarcas: the brands with their manufacturer and, under
// each, the suppliers that sell it.
#pragma once

#include <repCustomListagem.h>

class TqrListagemMarcas : public TqrCustomListagem {
public:
    TqrListagemMarcas();

    // Previews the listing on the station's report printer and frees it.
    static void Visualizar();

protected:
    void qrGenericoBeforePrint(bool& PrintReport) override;

private:
    int FMarcas = 0;
    int FFornecedores = 0;
};

// Unit repRomaneioEntrega: the delivery slip of a delivery order drawn as
// the text printer prints it, page by page in a fixed-pitch type, in the
// report preview: printed on any printer and saved as PDF from there.
#pragma once

#include <DBClient.h>
#include <QuickRpt.h>

class TOrdens_Entrega;

class TqrRomaneioEntrega : public TQuickRep {
public:
    // The slip as the order stands now (its lines are read here).
    explicit TqrRomaneioEntrega(TOrdens_Entrega& Ordem);
    // The preview, modal, titled by what the slip is.
    static void Visualizar(TOrdens_Entrega& Ordem);

private:
    TClientDataSet cdsLinhas;  // one row a line: LINHA and its PAGINA
    int FPaginaAnterior = 0;
};

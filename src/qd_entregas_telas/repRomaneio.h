// Unit repRomaneio: "ROMANEIO DE ENTRADA DE MERCADORIAS", the inbound slip of
// a note: its lines received (status "E") with stock, location and class,
// rows in alternate shades, and the totals; shown in a preview.
#pragma once

#include <repGenHeader.h>

class TqrRomaneio : public TqrGenHeader {
public:
    TqrRomaneio();
    void SetNotaID(int Valor);
    // The report of note NotaID in a modal preview.
    static void Visualizar(int NotaID);

protected:
    void qrGenericoBeforePrint(bool& PrintReport) override;

private:
    TztIBQuery qryItens;
    int FLinhas = 0;
    double FVolumes = 0, FTotal = 0;
};

// Unit repRomaneioSaida: "Romaneio de Mercadorias -> Saindo", the outbound
// slip of an ordinary page printer, shown in a preview.
#pragma once

#include <repGenHeader.h>

class TqrRomaneioSaida : public TqrGenHeader {
public:
    TqrRomaneioSaida();
    void SetNotaID(int Valor);

protected:
    void qrGenericoBeforePrint(bool& PrintReport) override;

private:
    TztIBQuery qryItens;
    int FItens = 0;
    double FQtde = 0;
};

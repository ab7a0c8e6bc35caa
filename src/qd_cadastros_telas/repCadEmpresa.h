// Unit repCadEmpresa: the company sheet ("FICHA DA EMPRESA"): the
// registration data of every company of the database, each in framed boxes
// on A4. Reads only.
#pragma once

#include <repGenHeader.h>

class TrepCadEmpresas : public TqrGenHeader {
public:
    TrepCadEmpresas();

    // Previewed on the station's report printer, then freed.
    static void Visualizar();

    TQRBand* DetailBand1{};

private:
    void CriarComponentes();
};

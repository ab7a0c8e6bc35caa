// Unit repFichaVendedor: the record sheet of one seller or broker ("FICHA DO
// VENDEDOR / CORRETOR"): the registration data as the registry keeps them.
// Reads only.
#pragma once

#include <repGenHeader.h>

class TqrFichaVendedor : public TqrGenHeader {
public:
    TqrFichaVendedor();

    // Previewed on the station's report printer, then freed.
    static void Visualizar(int Codigo);

    int Codigo = 0;

protected:
    void qrGenericoBeforePrint(bool& PrintReport) override;
    void DetailBand1BeforePrint();

private:
    TQRBand* DetailBand1{};
    TQRLabel* qrlInativo{};
    // The value labels by column name.
    QList<QPair<QString, TQRLabel*>> FCampos;
};

// Unit repEstoquePorClasse: the stock of the active products per group,
// subgroup and unit, with its cost value.
#pragma once

#include <repGenHeader.h>

class TqrEstoquePorClasse : public TqrGenHeader {
public:
    TqrEstoquePorClasse();

    // Previews "ESTOQUE POR CLASSE" on the station's report printer.
    static void Visualizar();

protected:
    void qrGenericoBeforePrint(bool& PrintReport) override;

    TQRBand* qrbColumnHeader{};
    TQRBand* qrbDetail{};
    TQRBand* qrbRodapeClasse{};
    TQRBand* qrbSummary{};
    TQRGroup* qrgClasse{};
};

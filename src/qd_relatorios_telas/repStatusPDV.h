// Unit repStatusPDV: "STATUS ATUAL DOS PDV'S": each point of sale's opening
// balance and the amount its drawer holds per payment form, read from the
// point of sale's own database or, for a register kept in the shared one,
// from its open or last session there, per station with totals. A point of
// sale that cannot be read asks, naming it and the cause, whether to go on
// without it.
#pragma once

#include <DBClient.h>
#include <repCustomListagem.h>

class TqrStatusPDV : public TqrCustomListagem {
public:
    TqrStatusPDV();
    static void Visualizar();

protected:
    void qrGenericoBeforePrint(bool& PrintReport) override;

private:
    // One row per station and payment form (a station without forms: one
    // row without a form), the station's data repeated on each.
    TClientDataSet cdsDados;
};

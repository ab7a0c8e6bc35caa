// Unit repEntradasPeriodoProduto: the inbound lines (purchases, inbound
// transfers and other entries) of a period, per product, with the product's
// gross and net totals and the period's overall total.
#pragma once

#include <repGenHeader.h>

#include <Currency.h>
#include <DateUtils.h>

class TqrEntradasPeriodoProduto : public TqrGenHeader {
public:
    TqrEntradasPeriodoProduto();

    // The period, set by the caller before the preview; whole days.
    TDateTime DataIni;
    TDateTime DataFin;

protected:
    void qrGenericoBeforePrint(bool& PrintReport) override;

    TQRBand* qrbColumnHeader{};
    TQRBand* qrbContinuacao{};
    TQRBand* qrbDetail{};
    TQRBand* qrbRodapeProduto{};
    TQRBand* qrbSummary{};
    TQRGroup* qrgProduto{};
    TQRLabel* qrlPeriodo{};

private:
    void AcumularLinha();

    // A product's lines, all of them and those returned and cancelled; every
    // line of the report that is neither.
    Currency FBruto, FDevolvido, FCancelado, FGeral;
    double FQtde = 0;
};

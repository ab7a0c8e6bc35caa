// Unit repListagemConAvan: the ad-hoc listing of an advanced query: a framed
// company header (logo when the company has one), one column per visible grid
// column with the grid's titles and widths (under the grid's column groups,
// when it has them), the grid's footer line after the last row, and the
// version and page footer; landscape A4.
#pragma once

#include <QuickRpt.h>

class TDBGrid;

class TqrListagemConAvan : public TQuickRep {
public:
    // The grid's dataset is the report's; the company object is refreshed here.
    TqrListagemConAvan(TDBGrid& Grade, const QString& Titulo);

    // Where the company texts start: 84 beside a logo, 8 without one.
    qreal EsquerdaTextos() const { return FEsquerda; }

    TQRBand* qrbCabecalho{};
    TQRBand* qrbTitulos{};
    TQRBand* qrbDetalhe{};
    TQRBand* qrbTotais{};  // the grid's footers; null when no column shown has one
    TQRBand* qrbRodape{};

private:
    void MontarCabecalho();
    void MontarColunas(TDBGrid& Grade);
    void MontarRodape();

    qreal FEsquerda = 8;
};

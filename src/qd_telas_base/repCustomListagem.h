// Unit repCustomListagem: the listing base: a column header, a detail that
// may be shaded every other row (zebra), and a summary with the number of
// rows listed and the end mark.
#pragma once

#include "repGenHeader.h"

class TqrCustomListagem : public TqrGenHeader {
public:
    TqrCustomListagem();

    bool Zebrado() const { return FZebrado; }
    void SetZebrado(bool Valor) { FZebrado = Valor; }
    bool ExibirQtdeItens() const { return FExibirQtdeItens; }
    void SetExibirQtdeItens(bool Valor) { FExibirQtdeItens = Valor; }
    int Contador() const { return FContador; }

protected:
    void qrGenericoBeforePrint(bool& PrintReport) override;
    // Descendants that refuse a row call this first, so the count and the
    // shading follow the rows shown.
    virtual void qrbDetailBeforePrint(TQRBand& Sender, bool& PrintBand);

    TQRBand* qrbInfoComplementar{};  // child of the page header, off by default
    TQRBand* qrbColumnHeader{};
    TQRBand* qrbDetail{};
    TQRBand* qrbSummary{};
    TQRLabel* qrlQtdeItens{};
    TQRLabel* qrlFim{};

private:
    bool FZebrado = false;
    bool FExibirQtdeItens = true;
    int FContador = 0;
};

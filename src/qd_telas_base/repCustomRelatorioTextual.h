// Unit repCustomRelatorioTextual: a report of text lines with a small inline
// markup: <h1> a title line, <h> highlighted (silver), <b> bold and
// <c=N> the colour (decimal, or "$" and hexadecimal as $BBGGRR).
#pragma once

#include "repGenHeader.h"

#include <uAppCoreValores.h>

class TqrCustomRelatorioTextual : public TqrGenHeader {
public:
    TqrCustomRelatorioTextual();

    void SetTamanhoFonte(int Tamanho) { FTamanhoFonte = Tamanho; }
    void SetTamanhoFonteTitulo(int Tamanho) { FTamanhoFonteTitulo = Tamanho; }
    IPeriodoPtr Periodo() const { return FPeriodo; }
    void SetPeriodo(IPeriodoPtr Valor) { FPeriodo = std::move(Valor); }

    // The colour a line's tag gives, black without one. A tag without "$"
    // holding hexadecimal letters is no number: the line prints black.
    static QColor CorDaLinha(const QString& Linha);
    // The line without its tags.
    static QString TextoSemMarcas(const QString& Linha);

protected:
    // Fills qrsStringsBand->Items with the report's lines.
    virtual void GerarLinhas() = 0;
    void qrGenericoBeforePrint(bool& PrintReport) override;

    TQRBand* qrbInfoComplementar{};
    TQRLabel* qrlPeriodo{};
    TQRStringsBand* qrsStringsBand{};
    TQRExpr* qrxString{};
    TQRBand* qrbSummary{};
    TQRLabel* qrlFim{};

private:
    void qrsStringsBandBeforePrint(TQRBand& Sender);

    int FTamanhoFonteTitulo = 10;
    int FTamanhoFonte = 8;
    int FLinha = 0;
    IPeriodoPtr FPeriodo;
};

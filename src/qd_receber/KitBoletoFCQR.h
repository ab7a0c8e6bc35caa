// Unit KitBoletoFCQR: the boleto component's layout drawn through the report
// engine: the FEBRABAN slip, one page per title, with the payer's receipt
// (and the PIX QR code when the title carries one) above the cut line, and
// the compensation form below it: the bank's logo and number, the typed
// line, the fields, the instructions and the interleaved 2 of 5 barcode of
// the 44 digits. It prints, previews, or writes PDF, HTML or JPG through the
// base's operations; the slip is drawn by the program, no template file.
#pragma once

#include <KitBoletoFCClass.h>

#include <QString>

#include <memory>

class TQuickRep;
class TQRBand;

class TKitBoletoFCQR : public TKitBoletoFCClass {
public:
    TKitBoletoFCQR();
    ~TKitBoletoFCQR() override;

    // The printer Imprimir prints on (the base's PrinterName when empty).
    QString Impressora;

    void Imprimir() override;
    void ImprimirStream(TStream* Stream) override;

    // The report of the titles to print (every one, or the one of
    // IndiceImprimirIndividual), laid out by the caller.
    std::unique_ptr<TQuickRep> CriarRelatorio();

private:
    void DesenharBoleto(TQRBand& Banda, int Indice);
};

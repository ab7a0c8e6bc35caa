// Bradesco (237): identity values, the own-number check digit with its "P",
// the barcode's free field and the two amounts of the CNAB 400 detail.
#pragma once

#include "KitBancoClass.h"

#include <memory>

class TKitBancoBradesco : public TKitBancoClass {
public:
    explicit TKitBancoBradesco(TKitBanco* AOwner);

    QString FormatarDigitoNossoNumero() override;
    QString MontarCampoLivre(TKitTitulo& Titulo) override;
    void DefinirNossoNumeroEDigito(TKitTitulo& Titulo, QString& NossoNumero, QString& Digito) override;
    QString MontarCampoNossoNumero(TKitTitulo& Titulo) override;

    // Interest charged per day of delay, by the title's CodigoMoraJuros.
    double CalcularJurosDiario(const TKitTitulo& Titulo);
    // The fine as a percentage of the document value; a fixed fine is
    // converted, and gives 0 without a document value.
    double CalcularPercentualMulta(const TKitTitulo& Titulo);

    static std::unique_ptr<TKitBancoClass> Criar(TKitBanco* AOwner);
};

// Makes cobBradesco create this layout.
void RegistrarKitBancoBradesco();

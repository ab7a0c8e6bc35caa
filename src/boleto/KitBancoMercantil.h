// Banco Mercantil (389): identity values, the 15-character combined own
// number with its check digit, the barcode and the printed fields. Its
// CNAB 400 records and code tables come with the generic CNAB records.
#pragma once

#include "KitBancoClass.h"

#include <memory>

class TKitBancoMercantil : public TKitBancoClass {
public:
    explicit TKitBancoMercantil(TKitBanco* AOwner);

    QString CalcularDigitoVerificador(TKitTitulo& Titulo) override;
    QString MontarCodigoBarras(TKitTitulo& Titulo) override;
    QString MontarCampoNossoNumero(TKitTitulo& Titulo) override;
    QString MontarCampoCodigoCedente(TKitTitulo& Titulo) override;

    // Branch, modality, wallet, own number and check digit. EKitBoleto when
    // the assignor's branch is not 4 digits.
    QString MontarNossoNumeroMercantil(TKitTitulo& Titulo);

    static std::unique_ptr<TKitBancoClass> Criar(TKitBanco* AOwner);

private:
    QString Agencia() const;
    QString Modalidade() const;
    static QString NossoNumero6(TKitTitulo& Titulo);
};

// Makes cobBancoMercantil create this layout.
void RegistrarKitBancoMercantil();

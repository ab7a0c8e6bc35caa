// Banco do Brasil (001): the own number is sized by the assignor's agreement
// (convênio) and the wallet, combined with the agreement before its check
// digit, and the barcode's free field takes one of four shapes by agreement.
#pragma once

#include "KitBancoClass.h"

class TKitBancoBrasil : public TKitBancoClass {
public:
    explicit TKitBancoBrasil(TKitBanco* AOwner);

    // Modulo 11 with weights 9 down to 2; the remainder itself is the digit,
    // 10 gives "X".
    QString CalcularDigitoVerificador(TKitTitulo& Titulo) override;
    // Reads the assignor's agreement, not Convenio: the selector's callers do
    // not all pass it. Raises the general Exception without agreement or wallet.
    int CalcularTamanhoMaximoNossoNumero(const QString& Carteira, const QString& NossoNumero,
                                         const QString& Convenio) override;
    // Occurrence and reason tables, chosen by the component's LayoutRemessa:
    // CNAB 240 for c240, CNAB 400 otherwise.
    QString TipoOcorrenciaToDescricao(TKitTipoOcorrencia TipoOcorrencia) override;
    TKitTipoOcorrencia CodigoOcorrenciaToTipo(int CodOcorrencia) override;
    QString TipoOcorrenciaToCodigo(TKitTipoOcorrencia TipoOcorrencia) override;
    using TKitBancoClass::CodigoMotivoToDescricao;
    QString CodigoMotivoToDescricao(TKitTipoOcorrencia TipoOcorrencia, int CodMotivo) override;
    TKitTipoOcorrencia CodigoOcorrenciaToTipoRemessa(int CodOcorrencia) override;
    QString MontarCodigoBarras(TKitTitulo& Titulo) override;
    QString MontarCampoNossoNumero(TKitTitulo& Titulo) override;
    QString MontarCampoCodigoCedente(TKitTitulo& Titulo) override;
    QString MontarCampoCarteira(TKitTitulo& Titulo) override;

    // The own number joined with the agreement, as the barcode and the check
    // digit use it.
    QString ComporNossoNumero(TKitTitulo& Titulo);

private:
    // Agreement of 6, wallet 16 or 18, and an own number sized 17.
    bool NossoNumeroLivre17(TKitTitulo& Titulo, const QString& NossoNumero);
};

// Makes cobBancoDoBrasil available to the bank selector.
void RegistrarKitBancoBrasil();

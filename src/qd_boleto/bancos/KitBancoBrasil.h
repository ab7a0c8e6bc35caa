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
    // Also refuses a wallet the bank's manual does not name and, below 7
    // agreement positions, an account of more than the free field's 8 digits.
    void ConferirTitulo(TKitTitulo& Titulo) override;
    QString MontarCampoCodigoCedente(TKitTitulo& Titulo) override;
    QString MontarCampoCarteira(TKitTitulo& Titulo) override;
    // CNAB 400: detail type "1" for agreements up to 6 characters, "7" above.
    void GerarRegistroHeader400(int NumeroRemessa, QStringList& Linhas) override;
    void GerarRegistroTransacao400(TKitTitulo& Titulo, QStringList& Linhas) override;
    void GerarRegistroTrailler400(QStringList& Linhas) override;
    // Picks the reader by the agreement's length; a refused file changes nothing.
    void LerRetorno400(const QStringList& Linhas) override;
    void LerRetorno400Convenio6(const QStringList& Linhas);
    void LerRetorno400Convenio7(const QStringList& Linhas);

    // CNAB 240: one batch, segments P, Q and R per title; the return reads
    // segments T and U.
    QString GerarRegistroHeader240(int NumeroRemessa) override;
    QString GerarRegistroTransacao240(TKitTitulo& Titulo) override;
    QString GerarRegistroTrailler240(const QStringList& Linhas) override;
    void LerRetorno240(const QStringList& Linhas) override;

    // The own number joined with the agreement, as the barcode and the check
    // digit use it.
    QString ComporNossoNumero(TKitTitulo& Titulo);
    // The own number as the slip and the remittances carry it: joined with
    // the agreement and followed by its check digit, except for 7-position
    // agreements and the 17 free positions, which have none.
    QString NossoNumeroComDigito(TKitTitulo& Titulo);
    bool NossoNumeroSemDigito(TKitTitulo& Titulo);

private:
    // Agreement of 6, wallet 16 or 18, and an own number sized 17.
    bool NossoNumeroLivre17(TKitTitulo& Titulo, const QString& NossoNumero);
};

// Makes cobBancoDoBrasil available to the bank selector.
void RegistrarKitBancoBrasil();

// Bic: slips issued under Bradesco (237), with the own number's block of
// wallet, modality, assignor code and own number and its modulo-11 digit
// ("P" for remainder 1); the CNAB 400 remittance goes to Bic (320) with two
// detail records per title. Returns through the common readers; no CNAB 240
// remittance.
#pragma once

#include "KitBancoClass.h"

class TKitBancoBic : public TKitBancoClass {
public:
    explicit TKitBancoBic(TKitBanco* AOwner);

    // The remittance's own-number digit: modulo 11, weights 2 to 9, over the
    // modality and the own number.
    QString CalcularDigitoRemessa(TKitTitulo& Titulo);

    QString CalcularDigitoVerificador(TKitTitulo& Titulo) override;
    QString MontarCampoLivre(TKitTitulo& Titulo) override;
    // Also refuses a modality or assignor code the barcode's block cannot hold.
    void ConferirTitulo(TKitTitulo& Titulo) override;
    QString MontarCampoNossoNumero(TKitTitulo& Titulo) override;
    QString MontarCampoCodigoCedente(TKitTitulo& Titulo) override;

    QString TipoOcorrenciaToDescricao(TKitTipoOcorrencia TipoOcorrencia) override;
    TKitTipoOcorrencia CodigoOcorrenciaToTipo(int CodOcorrencia) override;
    QString TipoOcorrenciaToCodigo(TKitTipoOcorrencia TipoOcorrencia) override;
    using TKitBancoClass::CodigoMotivoToDescricao;
    QString CodigoMotivoToDescricao(TKitTipoOcorrencia TipoOcorrencia, int CodMotivo) override;
    // The common CNAB 400 reader asks with the code as read.
    QString CodigoMotivoToDescricao(TKitTipoOcorrencia TipoOcorrencia, const QString& CodMotivo) override;
    TKitTipoOcorrencia CodigoOcorrenciaToTipoRemessa(int CodOcorrencia) override;
    QString TipoOcorrenciaToCodigoRemessa(TKitTipoOcorrencia TipoOcorrencia) override;

    void GerarRegistroHeader400(int NumeroRemessa, QStringList& Linhas) override;
    // Records 1 and 2 of a title; only wallet 09 has a code in record 1.
    void GerarRegistroTransacao400(TKitTitulo& Titulo, QStringList& Linhas) override;
    // No CNAB 240 remittance: refused before a line is written.
    QString GerarRegistroHeader240(int NumeroRemessa) override;
    QString GerarRegistroTransacao240(TKitTitulo& Titulo) override;
};

// Makes cobBicBanco create this layout.
void RegistrarKitBancoBic();

// Banco do Nordeste (004): a 7-digit own number with a modulo-11 check digit
// (weights 2 to 8); the wallet goes into the barcode by the bank's code
// ("01" is 21, "02" is 41...). CNAB 400 remittance and return (the return
// flags its reasons by position); CNAB 240 returns through the common reader;
// no CNAB 240 remittance.
#pragma once

#include "KitBancoClass.h"

class TKitBancoNordeste : public TKitBancoClass {
public:
    explicit TKitBancoNordeste(TKitBanco* AOwner);

    // "01" and "04" give 21, "02" and "05" 41, "06" 31, "I" 51; others as they are.
    static QString CarteiraToCodigo(const QString& Carteira);
    // The text of a reason flagged at Posicao (280 to 356) of a CNAB 400 return.
    static QString PosicaoMotivoToDescricao(int Posicao);

    QString CalcularDigitoVerificador(TKitTitulo& Titulo) override;
    QString MontarCampoLivre(TKitTitulo& Titulo) override;
    void ConferirTitulo(TKitTitulo& Titulo) override;
    QString MontarCampoNossoNumero(TKitTitulo& Titulo) override;
    QString MontarCampoCodigoCedente(TKitTitulo& Titulo) override;
    QString MontarCampoCarteira(TKitTitulo& Titulo) override;

    QString TipoOcorrenciaToDescricao(TKitTipoOcorrencia TipoOcorrencia) override;
    TKitTipoOcorrencia CodigoOcorrenciaToTipo(int CodOcorrencia) override;
    QString TipoOcorrenciaToCodigo(TKitTipoOcorrencia TipoOcorrencia) override;
    using TKitBancoClass::CodigoMotivoToDescricao;
    QString CodigoMotivoToDescricao(TKitTipoOcorrencia TipoOcorrencia, int CodMotivo) override;
    TKitTipoOcorrencia CodigoOcorrenciaToTipoRemessa(int CodOcorrencia) override;
    QString TipoOcorrenciaToCodigoRemessa(TKitTipoOcorrencia TipoOcorrencia) override;

    void GerarRegistroHeader400(int NumeroRemessa, QStringList& Linhas) override;
    void GerarRegistroTransacao400(TKitTitulo& Titulo, QStringList& Linhas) override;
    void LerRetorno400(const QStringList& Linhas) override;
    // No CNAB 240 remittance: refused before a line is written.
    QString GerarRegistroHeader240(int NumeroRemessa) override;
    QString GerarRegistroTransacao240(TKitTitulo& Titulo) override;
};

// Makes cobBancoDoNordeste create this layout.
void RegistrarKitBancoNordeste();

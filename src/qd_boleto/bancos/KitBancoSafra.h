// Banco Safra (422): the 9-digit own number with a modulo-11 digit, the free
// field "7" + branch + account and digit + own number + "2", the printed
// fields, the one code table of both formats, the CNAB 400 remittance and
// return (KitBancoSafraCnab400.cpp) and the CNAB 240 ones (KitBancoSafraCnab240.cpp).
#pragma once

#include "KitBancoClass.h"

class TKitBancoSafra : public TKitBancoClass {
public:
    explicit TKitBancoSafra(TKitBanco* AOwner);

    // Modulo 11 over the own number: remainder 0 gives "1", 1 gives "0".
    QString CalcularDigitoVerificador(TKitTitulo& Titulo) override;
    QString TipoOcorrenciaToDescricao(TKitTipoOcorrencia TipoOcorrencia) override;
    TKitTipoOcorrencia CodigoOcorrenciaToTipo(int CodOcorrencia) override;
    QString TipoOcorrenciaToCodigo(TKitTipoOcorrencia TipoOcorrencia) override;
    using TKitBancoClass::CodigoMotivoToDescricao;
    QString CodigoMotivoToDescricao(TKitTipoOcorrencia TipoOcorrencia, int CodMotivo) override;
    TKitTipoOcorrencia CodigoOcorrenciaToTipoRemessa(int CodOcorrencia) override;
    QString TipoOcorrenciaToCodigoRemessa(TKitTipoOcorrencia TipoOcorrencia) override;
    QString MontarCampoLivre(TKitTitulo& Titulo) override;
    QString MontarCampoNossoNumero(TKitTitulo& Titulo) override;
    QString MontarCampoCodigoCedente(TKitTitulo& Titulo) override;
    // The account's digit goes into the free field: one digit or nothing.
    void ConferirTitulo(TKitTitulo& Titulo) override;

    void GerarRegistroHeader400(int NumeroRemessa, QStringList& Linhas) override;
    void GerarRegistroTransacao400(TKitTitulo& Titulo, QStringList& Linhas) override;
    void GerarRegistroTrailler400(QStringList& Linhas) override;
    void LerRetorno400(const QStringList& Linhas) override;

    // One batch: P for every title, Q and R for an entry; the batch trailer
    // sums the titles by the assignor's collection kind.
    QString GerarRegistroHeader240(int NumeroRemessa) override;
    QString GerarRegistroTransacao240(TKitTitulo& Titulo) override;
    QString GerarRegistroTrailler240(const QStringList& Linhas) override;
    void LerRetorno240(const QStringList& Linhas) override;
    // Message lines 1 and 2, 40 characters each.
    static QString MontarMensagensSegmentoR(const TKitTitulo& Titulo);
};

// Makes cobBancoSafra available to the bank selector.
void RegistrarKitBancoSafra();

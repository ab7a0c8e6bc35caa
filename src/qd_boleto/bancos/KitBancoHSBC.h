// HSBC (399): two collection kinds by wallet, "CSB" (or 1), registered, with an
// 11-digit own number (agreement and five digits, modulo 11 with weights 2
// to 7), and "CNR" (or 2), without registration, with three check characters
// and the due date's Julian day in the barcode. CNAB 400 remittance; CNAB 400
// and 240 returns; no CNAB 240 remittance.
#pragma once

#include "KitBancoClass.h"

class TKitBancoHSBC : public TKitBancoClass {
public:
    explicit TKitBancoHSBC(TKitBanco* AOwner);

    enum TCarteiraHSBC { chNenhuma, chCSB, chCNR };
    // "CSB", "1" (or "001", as the wallet is stored) and "CNR", "2".
    static TCarteiraHSBC Carteira(const QString& Carteira);
    // Day of the year in three digits and the year's last digit; "0000" without a date.
    static QString DataJuliana(TDateTime Data);

    // CNR: the three check characters, the middle one always "4".
    QString CalcularDigitoVerificador(TKitTitulo& Titulo) override;
    // 5 for CSB, 13 for CNR; a wallet must come first.
    int CalcularTamanhoMaximoNossoNumero(const QString& Carteira, const QString& NossoNumero,
                                         const QString& Convenio) override;
    QString MontarCampoLivre(TKitTitulo& Titulo) override;
    void ConferirTitulo(TKitTitulo& Titulo) override;
    // HSBC branches have no check digit: none is asked for.
    void ValidarDigitoAgencia() override {}
    QString MontarCampoNossoNumero(TKitTitulo& Titulo) override;
    QString MontarCampoCodigoCedente(TKitTitulo& Titulo) override;

    QString TipoOcorrenciaToDescricao(TKitTipoOcorrencia TipoOcorrencia) override;
    TKitTipoOcorrencia CodigoOcorrenciaToTipo(int CodOcorrencia) override;
    QString TipoOcorrenciaToCodigo(TKitTipoOcorrencia TipoOcorrencia) override;
    using TKitBancoClass::CodigoMotivoToDescricao;
    QString CodigoMotivoToDescricao(TKitTipoOcorrencia TipoOcorrencia, int CodMotivo) override;
    TKitTipoOcorrencia CodigoOcorrenciaToTipoRemessa(int CodOcorrencia) override;
    QString TipoOcorrenciaToCodigoRemessa(TKitTipoOcorrencia TipoOcorrencia) override;

    void GerarRegistroHeader400(int NumeroRemessa, QStringList& Linhas) override;
    // A CNR title has no registration, so no remittance: refused.
    void GerarRegistroTransacao400(TKitTitulo& Titulo, QStringList& Linhas) override;
    void LerRetorno400(const QStringList& Linhas) override;
    // No CNAB 240 remittance: refused before a line is written.
    QString GerarRegistroHeader240(int NumeroRemessa) override;
    QString GerarRegistroTransacao240(TKitTitulo& Titulo) override;
    void LerRetorno240(const QStringList& Linhas) override;

private:
    // The own number as a return carries it: the CSB field of 11 digits gives
    // its five digits back; a CNR number is kept whole.
    static QString NossoNumeroLido(const QString& Campo, TCarteiraHSBC Carteira);
};

// Makes cobHSBC create this layout.
void RegistrarKitBancoHSBC();

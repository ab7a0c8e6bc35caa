// BRB (070): the barcode's free field is the 25-digit key of the ASBACE
// standard (branch, account, modality, own number, bank and two check digits
// of its own); the remittance is the bank's own file of CNAB 400 details
// behind a 39-character header line. BRB has no CNAB 240 file: the base
// refuses that kind.
#pragma once

#include "KitBancoClass.h"

class TKitBancoBRB : public TKitBancoClass {
public:
    explicit TKitBancoBRB(TKitBanco* AOwner);

    TKitTipoOcorrencia CodigoOcorrenciaToTipo(int CodOcorrencia) override;
    // The key is the free field; the base builds the rest of the barcode.
    QString MontarCampoLivre(TKitTitulo& Titulo) override;
    // Key characters 14 to 25: modality, own number, "070" and both digits.
    QString MontarCampoNossoNumero(TKitTitulo& Titulo) override;
    QString MontarCampoCodigoCedente(TKitTitulo& Titulo) override;
    // The key's parts hold the branch in 3 digits, the account in 6, the
    // own number in 6 and a modality: anything longer or missing is refused.
    void ConferirTitulo(TKitTitulo& Titulo) override;
    int TamanhoRegistroRemessa(int Indice, int Tamanho) const override;
    void GerarRegistroHeader400(int NumeroRemessa, QStringList& Linhas) override;
    void GerarRegistroTransacao400(TKitTitulo& Titulo, QStringList& Linhas) override;
    void LerRetorno400(const QStringList& Linhas) override;

    QString MontarChave(TKitTitulo& Titulo);
    // The two digits of the 23 first digits of a key.
    static QString CalcularDigitosChave(const QString& Chave23);
};

// Makes cobBRB available to the bank selector.
void RegistrarKitBancoBRB();

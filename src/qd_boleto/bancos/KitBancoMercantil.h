// Banco Mercantil (389), CNAB 400 only (no manual of its CNAB 240 was found:
// the base refuses that kind): identity values, the 15-character combined own
// number with its check digit, the barcode and the printed fields; its
// CNAB 400 records and code tables are in KitBancoMercantilCnab.cpp.
#pragma once

#include "KitBancoClass.h"

#include <memory>

class TKitBancoMercantil : public TKitBancoClass {
public:
    explicit TKitBancoMercantil(TKitBanco* AOwner);

    QString CalcularDigitoVerificador(TKitTitulo& Titulo) override;
    QString TipoOcorrenciaToDescricao(TKitTipoOcorrencia TipoOcorrencia) override;
    TKitTipoOcorrencia CodigoOcorrenciaToTipo(int CodOcorrencia) override;
    QString TipoOcorrenciaToCodigo(TKitTipoOcorrencia TipoOcorrencia) override;
    TKitTipoOcorrencia CodigoOcorrenciaToTipoRemessa(int CodOcorrencia) override;
    QString MontarCodigoBarras(TKitTitulo& Titulo) override;
    QString MontarCampoNossoNumero(TKitTitulo& Titulo) override;
    QString MontarCampoCodigoCedente(TKitTitulo& Titulo) override;
    void GerarRegistroHeader400(int NumeroRemessa, QStringList& Linhas) override;
    // EKitBoleto when the payer's postal code does not hold 8 digits.
    void GerarRegistroTransacao400(TKitTitulo& Titulo, QStringList& Linhas) override;
    // The generic reader, after every line is checked: EKitBoleto naming the
    // first line of the wrong length or with a non-numeric field.
    void LerRetorno400(const QStringList& Linhas) override;

    // Branch, modality, wallet, own number and check digit. EKitBoleto when
    // the assignor's branch is not 4 digits.
    QString MontarNossoNumeroMercantil(TKitTitulo& Titulo);

private:
    QString Agencia() const;
    QString Modalidade() const;
    static QString NossoNumero6(TKitTitulo& Titulo);
};

// Makes cobBancoMercantil create this layout.
void RegistrarKitBancoMercantil();

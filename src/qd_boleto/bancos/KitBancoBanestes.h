// Banestes (021): an 8-digit own number with two modulo-11 check digits, and
// the 25-digit Asbace key (own number, account, modality, bank and two check
// digits) as the barcode's free field, also printed on the slip.
#pragma once

#include "KitBancoClass.h"

#include <Currency.h>

class TKitBancoBanestes : public TKitBancoClass {
public:
    explicit TKitBancoBanestes(TKitBanco* AOwner);

    // Banestes publishes no branch or account check digit rule.
    void ValidarDigitoAgencia() override {}
    void ValidarDigitoConta() override {}
    // Modulo 11 with weights 2 to 13, over the own number and then over the
    // own number followed by the first digit: two characters.
    QString CalcularDigitoVerificador(TKitTitulo& Titulo) override;
    QString MontarCodigoBarras(TKitTitulo& Titulo) override;
    QString MontarCampoNossoNumero(TKitTitulo& Titulo) override;
    QString MontarCampoCodigoCedente(TKitTitulo& Titulo) override;

    // Code tables: the remittance codes by the component's LayoutRemessa, the
    // return codes and reasons the same in both layouts.
    QString TipoOcorrenciaToDescricao(TKitTipoOcorrencia TipoOcorrencia) override;
    TKitTipoOcorrencia CodigoOcorrenciaToTipo(int CodOcorrencia) override;
    QString TipoOcorrenciaToCodigo(TKitTipoOcorrencia TipoOcorrencia) override;
    using TKitBancoClass::CodigoMotivoToDescricao;
    QString CodigoMotivoToDescricao(TKitTipoOcorrencia TipoOcorrencia, int CodMotivo) override;
    QString TipoOcorrenciaToCodigoRemessa(TKitTipoOcorrencia TipoOcorrencia) override;

    void GerarRegistroHeader400(int NumeroRemessa, QStringList& Linhas) override;
    void GerarRegistroTransacao400(TKitTitulo& Titulo, QStringList& Linhas) override;
    void GerarRegistroTrailler400(QStringList& Linhas) override;
    // A refused file changes neither the assignor nor the titles.
    void LerRetorno400(const QStringList& Linhas) override;

    // One batch with segments P, Q, R and S per title; the trailer totals the
    // titles by wallet group.
    QString GerarRegistroHeader240(int NumeroRemessa) override;
    QString GerarRegistroTransacao240(TKitTitulo& Titulo) override;
    QString GerarRegistroTrailler240(const QStringList& Linhas) override;
    // Every line is checked before the assignor or the titles change.
    void LerRetorno240(const QStringList& Linhas) override;

    // The 25-digit Asbace key of the title; the printed slip shows it too.
    // Raises EKitBoleto when own number, account or modality do not make the
    // 23 digits the key's weights are defined for.
    QString CalcularChaveAsbace(TKitTitulo& Titulo);
    // The key of the last barcode built.
    QString ChaveAsbaceAtual() const { return FChaveAsbace; }

    // A remittance date; a title without the date writes zeros.
    static QString DataRemessa(TDateTime Data, const QString& Formato);
    // Return reading: the field as a number, blanks counting as 0; anything
    // else that is not a digit refuses the file, naming line and positions.
    static qint64 NumeroRetorno(const QString& Linha, int NumeroLinha, int Posicao, int Tamanho, int Layout);

private:
    // Title count and value total of one wallet group of the CNAB 240 batch.
    struct TTotalCarteira {
        int Titulos = 0;
        Currency Valor;
    };

    QString FChaveAsbace;
    int FRegistrosLote = 0;
    TTotalCarteira FCarteira01;       // wallet "01"
    TTotalCarteira FCarteira13;       // wallets "13" and 3
    TTotalCarteira FCarteiraSimples;  // all others
};

// Makes cobBanestes available to the bank selector.
void RegistrarKitBancoBanestes();

// Caixa Econômica Federal (104): the wallet ("RG" registered, "SR" not) and
// who issues the slip make the two-digit modality that leads the 17-digit
// own number; the same modulo-11 rule checks the own number, the assignor
// code and the barcode's free field.
#pragma once

#include "KitBancoClass.h"
#include "KitCnabLeitura.h"

#include <span>

class TKitCaixaEconomica : public TKitBancoClass {
public:
    explicit TKitCaixaEconomica(TKitBanco* AOwner);

    QString GetLocalPagamento() override;
    QString AceiteToCodigoSN(const TKitTitulo& Titulo) override;
    // The bank does not use the branch digit.
    void ValidarDigitoAgencia() override;
    QString CalcularDigitoVerificador(TKitTitulo& Titulo) override;
    // Return tables chosen by the component's LayoutRemessa: CNAB 240 for
    // c240, CNAB 400 otherwise.
    QString TipoOcorrenciaToDescricao(TKitTipoOcorrencia TipoOcorrencia) override;
    TKitTipoOcorrencia CodigoOcorrenciaToTipo(int CodOcorrencia) override;
    QString TipoOcorrenciaToCodigo(TKitTipoOcorrencia TipoOcorrencia) override;
    using TKitBancoClass::CodigoMotivoToDescricao;
    QString CodigoMotivoToDescricao(TKitTipoOcorrencia TipoOcorrencia, int CodMotivo) override;
    // CNAB 240 movement codes (the CNAB 400 detail has its own table).
    TKitTipoOcorrencia CodigoOcorrenciaToTipoRemessa(int CodOcorrencia) override;
    QString TipoOcorrenciaToCodigoRemessa(TKitTipoOcorrencia TipoOcorrencia) override;
    QString MontarCodigoBarras(TKitTitulo& Titulo) override;
    QString MontarCampoNossoNumero(TKitTitulo& Titulo) override;
    QString MontarCampoCodigoCedente(TKitTitulo& Titulo) override;

    // CNAB 400: every line upper-cased; a title with a message gets a "2" line.
    void GerarRegistroHeader400(int NumeroRemessa, QStringList& Linhas) override;
    void GerarRegistroTransacao400(TKitTitulo& Titulo, QStringList& Linhas) override;
    void GerarRegistroTrailler400(QStringList& Linhas) override;
    void LerRetorno400(const QStringList& Linhas) override;

    // CNAB 240: one batch, segments P, Q, R (and S with a message) per title;
    // the return reads segments T, U and W.
    QString GerarRegistroHeader240(int NumeroRemessa) override;
    QString GerarRegistroTransacao240(TKitTitulo& Titulo) override;
    QString GerarRegistroTrailler240(const QStringList& Linhas) override;
    void LerRetorno240(const QStringList& Linhas) override;

    // The assignor code as records and barcode carry it: 7 characters for the
    // 7-digit code layouts, 6 otherwise.
    QString FormatarCodigoCedente(const TKitCedente& Cedente) const;
    QString CalcularDigitoCodigoCedente(const TKitTitulo& Titulo);
    // "11", "14", "21" or "24"; the general Exception for another wallet.
    QString ModalidadeTitulo(const TKitTitulo& Titulo) const;
    int ModalidadeToNumero(const QString& Carteira, const TKitTitulo& Titulo) const;
    // Modality and the 15-digit own number.
    QString MontarNossoNumeroComposto(TKitTitulo& Titulo) const;
    // "RG" or "SR" for a modality read from a return file.
    static QString ModalidadeToCarteira(int Modalidade);
    // Text of a CNAB 240 settlement channel; empty for an unknown one.
    static QString CodigoLiquidacaoToDescricao(int Codigo);

    // The CNAB 240 batch so far: segments written and the sum of their titles.
    int QtdRegistrosRemessa = 0;
    Currency ValorTotalRemessa;

private:
    bool CodigoCedente7() const;
    // Modulo 11, weights 9 down to 2, the remainder itself; 10 gives 0.
    QString DigitoModulo11(const QString& Documento);
};

// Shared by the CNAB 400 and 240 records and readers.
namespace KitBancoCaixaCnab {

// The issuer code of a detail: "20" the assignor, "11" the bank; CNAB 240
// adds "41" and "50" for the bank's reissue kinds. Kinds without a code give
// two blanks, keeping the field's width.
QString CodigoEmissao(TKitResponEmissao Respon, TKitLayoutRemessa Layout);

// Return reader checks: every refusal names the line.

using KitCnabLeitura::TCampoNumerico;

// The line's length, then each field: digits or all blanks.
void ConferirLinha(const QString& Linha, int NumeroLinha, int Tamanho, std::span<const TCampoNumerico> Campos);
// A checked date field; 0 when its digits are all zero.
TDateTime LerData(const QString& Linha, int Posicao, const QString& Mascara);

}  // namespace KitBancoCaixaCnab

// Makes cobCaixaEconomica available to the bank selector.
void RegistrarKitBancoCaixa();

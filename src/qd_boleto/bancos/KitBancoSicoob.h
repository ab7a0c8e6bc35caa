// Sicoob (756): the own number's modulo-11 check digit over branch, assignor
// code and own number with the weights 3, 1, 9, 7; two shapes of the barcode's
// free field by wallet (1 and 3, or 9); the CNAB 400 and 240 records and
// readers. LayoutVersaoArquivo also says how the own number is taken: 810 whole
// (8 digits, no check digit), -81 with the digit over its first 6 digits.
#pragma once

#include "KitBancoClass.h"

class TKitBancoSicoob : public TKitBancoClass {
public:
    explicit TKitBancoSicoob(TKitBanco* AOwner);

    QString CalcularDigitoVerificador(TKitTitulo& Titulo) override;
    // 7 for wallets 1 to 5 (8 with layout 810), 9 for wallet 9; also kept in
    // TamanhoMaximoNossoNum.
    int CalcularTamanhoMaximoNossoNumero(const QString& Carteira, const QString& NossoNumero,
                                         const QString& Convenio) override;
    // Wallet, branch and 20 digits shaped by the wallet; only 1, 3 and 9.
    QString MontarCampoLivre(TKitTitulo& Titulo) override;
    // Also refuses a wallet the barcode has no shape for.
    void ConferirTitulo(TKitTitulo& Titulo) override;
    QString MontarCampoNossoNumero(TKitTitulo& Titulo) override;
    QString MontarCampoCodigoCedente(TKitTitulo& Titulo) override;

    // One table serves both layouts.
    QString TipoOcorrenciaToDescricao(TKitTipoOcorrencia TipoOcorrencia) override;
    TKitTipoOcorrencia CodigoOcorrenciaToTipo(int CodOcorrencia) override;
    QString TipoOcorrenciaToCodigo(TKitTipoOcorrencia TipoOcorrencia) override;
    using TKitBancoClass::CodigoMotivoToDescricao;
    QString CodigoMotivoToDescricao(TKitTipoOcorrencia TipoOcorrencia, int CodMotivo) override;
    TKitTipoOcorrencia CodigoOcorrenciaToTipoRemessa(int CodOcorrencia) override;
    QString TipoOcorrenciaToCodigoRemessa(TKitTipoOcorrencia TipoOcorrencia) override;

    void GerarRegistroHeader400(int NumeroRemessa, QStringList& Linhas) override;
    void GerarRegistroTransacao400(TKitTitulo& Titulo, QStringList& Linhas) override;
    // Refuses a malformed file before anything changes; the own number is read
    // 8 long (whole) or 7 long as LerNossoNumeroCompleto or layout 810 say.
    void LerRetorno400(const QStringList& Linhas) override;

    // CNAB 240: one batch of segments P, Q, R (and S with messages) per title;
    // the return reads T, U and W.
    QString GerarRegistroHeader240(int NumeroRemessa) override;
    QString GerarRegistroTransacao240(TKitTitulo& Titulo) override;
    void LerRetorno240(const QStringList& Linhas) override;
    // Segment T's settlement code (214-215) of a settled or written-off title.
    void LerMotivosRejeicao240(const QString& Linha, TKitTitulo& Titulo) override;
    // Segment W: one more reason, at 29-30, of the occurrence at 16-17.
    bool LerOutroSegmento240(const KitCnabLeitura::TLinhaRetorno& Linha, TKitTitulo& Titulo) override;
    // Segment T's own number at 40: 8 digits under layout 810, else 7.
    QString ExtrairNossoNumeroRetorno(const QString& Linha) override;
    int PosicaoCarteiraRetorno() override;

private:
    // The own number followed by its check digit, as the barcode and the
    // records carry it.
    QString NossoNumeroComDigito(TKitTitulo& Titulo);
};

// Makes cobBancoob create this layout.
void RegistrarKitBancoSicoob();

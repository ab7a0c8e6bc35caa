// Ailos (085), the cooperative system: a 17-digit own number (the account
// with its digit in 8, the title's sequence in 9) with a modulo-11 check digit
// (weights 9 down to 2); the barcode carries agreement, account and sequence.
// Both remittances and returns, each file layout with its own occurrence
// and reason tables (KitBancoAilosOcorrencias.cpp).
#pragma once

#include "KitBancoClass.h"

class TKitBancoAilos : public TKitBancoClass {
public:
    explicit TKitBancoAilos(TKitBanco* AOwner);

    // Account and digit (8) and the title's sequence (9), 17 digits.
    QString FormatarNossoNumero(TKitTitulo& Titulo);

    QString GetLocalPagamento() override;
    QString CodigoProtestoNegativacao(const TKitTitulo& Titulo) override;
    // The account's digit is optional.
    void ValidarDigitoConta() override {}
    QString CalcularDigitoVerificador(TKitTitulo& Titulo) override;
    // 17, once the assignor has an account.
    int CalcularTamanhoMaximoNossoNumero(const QString& Carteira, const QString& NossoNumero,
                                         const QString& Convenio) override;
    QString MontarCampoLivre(TKitTitulo& Titulo) override;
    // Also refuses what the barcode's agreement, account and sequence cannot hold.
    void ConferirTitulo(TKitTitulo& Titulo) override;
    // The 17 digits, without the check digit.
    QString MontarCampoNossoNumero(TKitTitulo& Titulo) override;
    QString MontarCampoCodigoCedente(TKitTitulo& Titulo) override;

    // The tables of the layout in force (LayoutRemessa): CNAB 240 or 400.
    QString TipoOcorrenciaToDescricao(TKitTipoOcorrencia TipoOcorrencia) override;
    TKitTipoOcorrencia CodigoOcorrenciaToTipo(int CodOcorrencia) override;
    QString TipoOcorrenciaToCodigo(TKitTipoOcorrencia TipoOcorrencia) override;
    using TKitBancoClass::CodigoMotivoToDescricao;
    QString CodigoMotivoToDescricao(TKitTipoOcorrencia TipoOcorrencia, int CodMotivo) override;
    TKitTipoOcorrencia CodigoOcorrenciaToTipoRemessa(int CodOcorrencia) override;
    QString TipoOcorrenciaToCodigoRemessa(TKitTipoOcorrencia TipoOcorrencia) override;

    // CNAB 400: header, a "7" detail per title (and a "5" record for its
    // fine), trailer; the return reads the "7" details.
    void GerarRegistroHeader400(int NumeroRemessa, QStringList& Linhas) override;
    void GerarRegistroTransacao400(TKitTitulo& Titulo, QStringList& Linhas) override;
    void GerarRegistroTrailler400(QStringList& Linhas) override;
    void LerRetorno400(const QStringList& Linhas) override;

    // CNAB 240: one batch of segments P and Q, R with a fine and S with a
    // message; a title refused on the way (its own number) counts nowhere.
    QString GerarRegistroHeader240(int NumeroRemessa) override;
    QString GerarRegistroTransacao240(TKitTitulo& Titulo) override;
    // Segments T and U; the own number whole at 38, the wallet at 58.
    void LerRetorno240(const QStringList& Linhas) override;

private:
    // The digits as a number written back without leading zeros ("" for none).
    static QString DigitosSemZeros(const QString& Texto);
    // Refuses an own number or account the 17 digits cannot hold.
    void ConferirNossoNumero(TKitTitulo& Titulo);
    // The title's sequence out of the 17 digits a return names it by, once
    // their account is the file's beneficiary's (ContaComDigito as the header
    // writes it); refused at the line and column otherwise. A blank or zero
    // field names no title and is given back empty.
    static QString SequenciaDoRetorno(const QString& Campo, const QString& ContaComDigito, int NumeroLinha,
                                      int Coluna, const QString& Arquivo);
};

// Makes cobBancoCECRED create this layout.
void RegistrarKitBancoAilos();

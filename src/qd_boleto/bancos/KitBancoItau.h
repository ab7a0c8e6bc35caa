// Banco Itaú (341): the own number's modulo-10 check digit over branch,
// account, wallet and own number (or wallet and own number for some wallets),
// the barcode's free field, and the CNAB 400 and 240 records and readers.
#pragma once

#include "KitBancoClass.h"
#include "KitCnabLeitura.h"

#include <memory>

// The return fields where the bank's layout differs from FEBRABAN's: the
// wallet and the own number (8 digits, 9 with the check digit when the
// whole number is asked) of segment T and of the CNAB 400 detail.
namespace KitBancoItauRetorno {
using enum KitCnabRegistro::TTipoCampoCnab;
using KitCnabLeitura::TCampoRetorno;
inline constexpr TCampoRetorno Carteira240{38, 3, "Carteira", tcnCodigo};
inline constexpr TCampoRetorno NossoNumero240{41, 9, "Nosso Número", tcnNumero};
inline constexpr TCampoRetorno Carteira400{83, 3, "Carteira", tcnCodigo};
inline constexpr TCampoRetorno NossoNumero400{86, 9, "Nosso Número", tcnNumero};
}  // namespace KitBancoItauRetorno

class TKitBancoItau : public TKitBancoClass {
public:
    explicit TKitBancoItau(TKitBanco* AOwner);

    // Own number zero-filled to TamanhoMaximoNossoNum behind the wallet (and
    // branch and account for most wallets); switches the calculator to
    // modulo 10.
    QString MontarDoctoNossoNumero(TKitTitulo& Titulo) override;
    // Wallets 106, 107, 122, 142, 143, 195, 196 and 198 carry "seu número"
    // (NumeroDocumento, 7 digits) and the client code (the assignor's
    // CodigoCedente, 5 digits) instead of branch and account.
    QString MontarCampoLivre(TKitTitulo& Titulo) override;
    // Also refuses what those wallets' fields cannot hold, and an account
    // check digit that is not one digit.
    void ConferirTitulo(TKitTitulo& Titulo) override;
    QString MontarRegistroMensagem400(TKitTitulo& Titulo, int Sequencia) override;
    QString EspecieDocToCodigo(const TKitTitulo& Titulo) override;
    QString TipoSacadoToCodigo(const TKitTitulo& Titulo) override;
    // "81"/"82" (protest), "66" (negativation) or empty; the title is not
    // touched here, see AplicarInstrucaoProtesto400.
    QString InstrucaoProtesto400(const TKitTitulo& Titulo) override;
    // 9 characters with the component's LerNossoNumeroCompleto, else 8; the
    // size becomes TamanhoMaximoNossoNum while a return is being read.
    QString ExtrairNossoNumeroRetorno(const QString& Linha) override;
    int PosicaoNossoNumeroRetorno() override;
    int PosicaoCarteiraRetorno() override;
    QString ConvenioFormatado(int Tamanho) override;
    QString AgenciaDigitoFormatado() override;
    QString ContaDigitoFormatado() override;
    QString DigitoAgenciaContaFormatado() override;
    QString ReservadoHeaderArquivo240() override;
    void ValidarDigitoAgencia() override;
    void ValidarIndicadorSituacao() override;

    // Occurrence and reason tables, by the component's LayoutRemessa.
    QString TipoOcorrenciaToDescricao(TKitTipoOcorrencia TipoOcorrencia) override;
    TKitTipoOcorrencia CodigoOcorrenciaToTipo(int CodOcorrencia) override;
    QString TipoOcorrenciaToCodigo(TKitTipoOcorrencia TipoOcorrencia) override;
    using TKitBancoClass::CodigoMotivoToDescricao;
    QString CodigoMotivoToDescricao(TKitTipoOcorrencia TipoOcorrencia, int CodMotivo) override;
    TKitTipoOcorrencia CodigoOcorrenciaToTipoRemessa(int CodOcorrencia) override;
    QString TipoOcorrenciaToCodigoRemessa(TKitTipoOcorrencia TipoOcorrencia) override;

    QString MontarCampoNossoNumero(TKitTitulo& Titulo) override;
    QString MontarCampoCodigoCedente(TKitTitulo& Titulo) override;

    // CNAB 400: record "1" with its optional "2" (fine), "3" (PIX) and "5"
    // (e-mail, guarantor, more discounts), or the direct-collection "61"
    // and its message "62" for six wallets.
    void GerarRegistroHeader400(int NumeroRemessa, QStringList& Linhas) override;
    void GerarRegistroTransacao400(TKitTitulo& Titulo, QStringList& Linhas) override;
    // Both readers refuse a malformed file before anything changes and keep
    // TamanhoMaximoNossoNum as it was, however the reading ends.
    void LerRetorno400(const QStringList& Linhas) override;
    // CNAB 240: segments P, Q and, with a fine or more discounts, R; each
    // advances QtdRegistrosLote, its batch sequence number. The base trailers
    // close the batch and zero the counters.
    QString GerarRegistroTransacao240(TKitTitulo& Titulo) override;
    void LerRetorno240(const QStringList& Linhas) override;

    // Registration-type code of the CNAB 400 detail: the guarantor's kind
    // when it has a document, else the assignor's.
    QString CodigoInscricaoRemessa400(const TKitTitulo& Titulo);
    // Species abbreviation of a CNAB 400 return's numeric species code.
    QString CodigoToEspecie(int Codigo);
    // Fills DataProtestoAtual and DiasProtestoAtual for one title.
    void DefinirDadosProtesto(const TKitTitulo& Titulo);
    // InstrucaoProtesto400, stored in Instrucao1 when that one is empty.
    QString AplicarInstrucaoProtesto400(TKitTitulo& Titulo);
    // Payment-channel text of a return's two-character code; empty when unknown.
    QString MeioLiquidacaoToDescricao(const QString& Codigo);

    QString OcorrenciaAtual = QStringLiteral("01");   // remittance code of the CNAB 240 title being written
    TDateTime DataProtestoAtual;
    QString DiasProtestoAtual;

private:
    QString SeuNumeroCodigoBarras(const TKitTitulo& Titulo);
    QString CodigoClienteCodigoBarras(const TKitTitulo& Titulo);
    // Protest days for the detail: only when the protest date falls after the due date.
    QString DiasProtestoCampo(const TKitTitulo& Titulo) const;

    // Return checks shared by both readers: they refuse the file, naming the
    // line (1-based), before anything changes.
    static void ConferirTamanhoLinha(const QString& Linha, int NumeroLinha, int Tamanho);
    // Blanks read as 0; any other character that is not a digit refuses the file.
    static qint64 LerNumeroRetorno(const QString& Linha, int NumeroLinha, int Posicao, int Tamanho, const char* Campo);
    static void ConferirCamposRetorno(const QString& Linha, int NumeroLinha,
                                      std::span<const KitCnabLeitura::TCampoNumerico> Campos);
    void ConferirRetorno240(const QStringList& Linhas);
};

// Makes cobItau create this layout.
void RegistrarKitBancoItau();

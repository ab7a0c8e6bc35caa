// Sicredi (748): the own number is year (or the bank's generation prefix),
// generation digit and five digits, with a check digit over branch, station
// and assignor code; remittances are named CCCCCMdd.crm after the assignor
// code and today's month letter and day.
#pragma once

#include "KitBancoClass.h"

class TKitBancoSicredi : public TKitBancoClass {
public:
    explicit TKitBancoSicredi(TKitBanco* AOwner);

    QString GetLocalPagamento() override;
    // A date only for the first two discount kinds.
    QString DataDesconto(const TKitTitulo& Titulo, const QString& Formato) override;
    QString ExtrairNossoNumeroRetorno(const QString& Linha) override;
    int PosicaoNossoNumeroRetorno() override;
    QString CalcularDigitoVerificador(TKitTitulo& Titulo) override;
    // CNAB 400 wants letters: "B" for the percentage kinds, "A" otherwise.
    QString TipoDescontoToCodigo(TKitTipoDesconto TipoDesconto) override;
    // Occurrence and reason tables, chosen by the component's LayoutRemessa.
    QString TipoOcorrenciaToDescricao(TKitTipoOcorrencia TipoOcorrencia) override;
    TKitTipoOcorrencia CodigoOcorrenciaToTipo(int CodOcorrencia) override;
    QString TipoOcorrenciaToCodigo(TKitTipoOcorrencia TipoOcorrencia) override;
    using TKitBancoClass::CodigoMotivoToDescricao;
    QString CodigoMotivoToDescricao(TKitTipoOcorrencia TipoOcorrencia, const QString& CodMotivo) override;
    QString TipoAlteracaoToDescricao(TKitTipoAlteracao TipoAlteracao) override;
    QString TipoAlteracaoToCodigo(TKitTipoAlteracao TipoAlteracao) override;
    TKitTipoOcorrencia CodigoOcorrenciaToTipoRemessa(int CodOcorrencia) override;
    // The base barcode over this free field; its general digit is never 0.
    QString MontarCampoLivre(TKitTitulo& Titulo) override;
    // yy/bnnnnn-d; empty while the bank has not numbered its own title.
    QString MontarCampoNossoNumero(TKitTitulo& Titulo) override;
    QString MontarCampoCodigoCedente(TKitTitulo& Titulo) override;
    // The first free name of .crm, .rm1 … .rm9, .m10 … .m99, .100 and on.
    QString NomeArquivoRemessaPadrao() override;

    // CNAB 400: detail, message, informative, guarantor, second-discount and
    // PIX records; the return reads detail and PIX lines.
    void GerarRegistroHeader400(int NumeroRemessa, QStringList& Linhas) override;
    void GerarRegistroTransacao400(TKitTitulo& Titulo, QStringList& Linhas) override;
    void GerarRegistroTrailler400(QStringList& Linhas) override;
    void LerRetorno400(const QStringList& Linhas) override;

    // CNAB 240: one batch, segments P, Q, R (and Y with a PIX key) per title;
    // the return reads T, U and Y.
    QString GerarRegistroHeader240(int NumeroRemessa) override;
    QString GerarRegistroTransacao240(TKitTitulo& Titulo) override;
    QString GerarRegistroTrailler240(const QStringList& Linhas) override;
    void LerRetorno240(const QStringList& Linhas) override;

    // The assignor's branch digit, or "00" when it holds a letter.
    QString PostoCedente() const;
    // The station as the fields want it: digits, two wide.
    QString Posto() const;

private:
    // The year part and generation digit of the own number.
    QString PrefixoNossoNumero(const TKitTitulo& Titulo) const;
    // The digits the records write for the own number (normally 9).
    QString DigitosNossoNumero(TKitTitulo& Titulo);
};

// Makes cobSicred available to the bank selector.
void RegistrarKitBancoSicredi();

// The return readers' checks, shared by both layouts: a damaged file is
// refused by line before anything changes.
namespace KitBancoSicrediRetorno {

// Blanks read as 0; any other character but a digit refuses the file.
qint64 Numero(const QString& Linha, int NumeroLinha, int Posicao, int Tamanho);

} // namespace KitBancoSicrediRetorno

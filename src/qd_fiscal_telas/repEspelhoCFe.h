// Unit repEspelhoCFe: the A4 mirror of one stored CF-e SAT, filled entirely
// from the document model the caller loaded (issuer, consumer, items,
// totals, payments, delivery, observations and the key with its barcode),
// plus the current company's legal name and state. Shown in preview only:
// no file is written.
#pragma once

#include <DBClient.h>
#include <QuickRpt.h>
#include <uCFe.h>

class TqrEspelhoCFe : public TQuickRep {
public:
    TqrEspelhoCFe();
    ~TqrEspelhoCFe() override;

    // Creates the mirror, fills it, shows the modal preview and frees it; the
    // caller keeps the model.
    static void Imprimir(const uCFe::TCFe& CFe, bool Cancelado);

    // "Endereço: street, number - district - city-UF", street, district and
    // city in proper case.
    static QString FormatarEndereco(const uCFe::TEnderecoCFe& Endereco, const QString& UF);
    // 11 characters masked as a CPF, anything else as a CNPJ; blank stays blank.
    static QString FormatarCpfCnpj(const QString& Documento);
    // The mirror's own wording of a payment means ("Depósito Bancário").
    static QString DescricaoPagamento(TMeioPagamentoCFe Meio);

    void Preencher(const uCFe::TCFe& CFe, bool Cancelado);

    TClientDataSet cdsItens;  // one detail line per row
    TClientDataSet cdsPgtos;  // the payments, then the change

private:
    void CriarCabecalho();
    void CriarItens();
    void CriarResumo();
    void PreencherItens(const uCFe::TCFe& CFe);
    void PreencherPagamentos(const uCFe::TCFe& CFe);
    void PreencherCodigoBarras(const QString& Chave);

    TQRLabel* qrlRazaoSocial{};
    TQRLabel* qrlEndereco{};
    TQRLabel* qrlCNPJ{};
    TQRLabel* qrlExtrato{};
    TQRLabel* qrlTitulo{};
    TQRBand* bndConsumidor{};
    TQRLabel* qrlConsumidor{};
    TQRBand* bndResumo{};
    TQRLabel* qrlTotalBruto{};
    TQRLabel* qrlDesconto{};
    TQRLabel* qrlTotal{};
    TQRMemo* qrmPagamentos{};
    TQRBand* bndEntrega{};
    TQRLabel* qrlTituloEntrega{};
    TQRLabel* qrlEnderecoEntrega{};
    TQRLabel* qrlDestinatario{};
    TQRBand* bndObservacoes{};
    TQRMemo* qrmObservacoes{};
    TQRBand* bndVolteSempre{};
    TQRLabel* qrlTributos{};
    TQRBand* bndIdentificacao{};
    TQRLabel* qrlMFe{};
    TQRLabel* qrlDataHora{};
    TQRLabel* qrlChave{};
};

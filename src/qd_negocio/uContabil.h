// Unit uContabil: the only writer of the ledger's movements. A movement is
// one transaction row (CONTAS_CONTABEIS_TRANS: what, when, by whom, for which
// note or order) with its entries (CONTAS_CONTABEIS_LANC), each debiting one
// ledger account and crediting another. Written in the caller's transaction,
// never committed or rolled back here.
#pragma once

#include <dmConnection.h>

#include <Currency.h>
#include <System.h>

#include <QList>
#include <QString>
#include <QVariant>

// One entry of a transaction: debits one ledger account and credits another
// (both by row_id) by Valor; the direction lies in the two accounts.
class TLancamentoContabil {
public:
    TLancamentoContabil(int ContaDebitoID, int ContaCreditoID, Currency Valor, const QString& TipoOperacaoCartao,
                        bool LancadoPorBaixaTitulo);

    int GetContaCredito() const { return FContaCreditoID; }
    int GetContaDebito() const { return FContaDebitoID; }
    Currency GetValor() const { return FValor; }
    QString GetTipoOperacaoCartao() const { return FTipoOperacaoCartao; }
    bool GetLancadoPorBaixaTitulo() const { return FLancadoPorBaixaTitulo; }
    void SetContaCredito(int Valor) { FContaCreditoID = Valor; }
    void SetContaDebito(int Valor) { FContaDebitoID = Valor; }
    void SetValor(Currency Valor) { FValor = Valor; }
    void SetTipoOperacaoCartao(const QString& Valor) { FTipoOperacaoCartao = Valor; }
    void SetLancadoPorBaixaTitulo(bool Valor) { FLancadoPorBaixaTitulo = Valor; }

private:
    int FContaCreditoID;
    int FContaDebitoID;
    Currency FValor;
    QString FTipoOperacaoCartao;
    bool FLancadoPorBaixaTitulo;
};

class TTransacaoContabil {
public:
    // NotaID and PedidoID: Null or an integer. Status: blank for automatic
    // postings, "M" manual, "C" a reversal (which also marks the document's
    // earlier movements cancelled). The rows belong to the company in use
    // now, as the ledger's balances are read per company.
    TTransacaoContabil(TDBContext Ctx, const QString& Descricao, const QVariant& NotaID, const QVariant& PedidoID,
                       TDateTime DtOcorrencia, const QString& Status = QString());
    // A handle on a stored transaction, good only for Excluir.
    static TTransacaoContabil CreateParaExclusao(TDBContext Ctx, int RowID);

    void AdicionarLancamento(int ContaDebitoID, int ContaCreditoID, Currency Valor, const QString& TipoOperacaoCartao,
                             bool LancadoPorBaixaTitulo);
    // The transaction row and one row per entry, in the order added; nothing
    // at all without entries. The transaction's row id (0: nothing written).
    int GravarTransacao();
    // The stored transaction given to CreateParaExclusao, entries first;
    // nothing for a row id of 0 or below.
    void Excluir();

    const QList<TLancamentoContabil>& Lancamentos() const { return FLancamentos; }
    int RowID() const { return FRowID; }
    int Empresa() const { return FEmpresa; }

private:
    TDBContext FCtx;
    QString FDescricao;
    QVariant FNotaID, FPedidoID;
    TDateTime FDtOcorrencia;
    QString FStatus;
    int FEmpresa;
    QList<TLancamentoContabil> FLancamentos;
    int FRowID = 0;
};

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

class TTransacaoContabil {
public:
    // NotaID and PedidoID: Null or an integer. Status: blank for automatic
    // postings, "M" manual, "C" a reversal (which also marks the document's
    // earlier movements cancelled).
    TTransacaoContabil(TDBContext Ctx, const QString& Descricao, const QVariant& NotaID, const QVariant& PedidoID,
                       TDateTime DtOcorrencia, const QString& Status = QString());

    void AdicionarLancamento(int ContaDebitoID, int ContaCreditoID, Currency Valor, const QString& TipoOperacaoCartao,
                             bool LancadoPorBaixaTitulo);
    // The transaction row and one row per entry, in the order added; nothing
    // at all without entries. The transaction's row id (0: nothing written).
    int GravarTransacao();

private:
    struct TLancamento {
        int ContaDebitoID, ContaCreditoID;
        Currency Valor;
        QString TipoOperacaoCartao;
        bool LancadoPorBaixaTitulo;
    };
    TDBContext FCtx;
    QString FDescricao;
    QVariant FNotaID, FPedidoID;
    TDateTime FDtOcorrencia;
    QString FStatus;
    QList<TLancamento> FLancamentos;
};

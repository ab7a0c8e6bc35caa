// Unit uConciliacaoBancaria: a bank statement (OFX) set beside the ledger
// entries of the bank's collection agent. One statement line is reconciled
// with the entries that make it up, once: the line's key (the bank's FITID)
// and the entries are stored together, so reading the same statement again
// shows what was done, and an entry is never reconciled twice. A line the
// ledger lacks (a bank fee) is launched and reconciled in one transaction.
#pragma once

#include "OFXReader.h"

#include <dmConnection.h>

#include <Currency.h>
#include <System.h>

#include <QList>
#include <QSet>
#include <QString>

// A collection agent of the statement's bank with its ledger account.
struct TAgenteConciliacao {
    int Codigo = 0;
    QString Nome, CodBanco, NomeBanco, Agencia, DigAgencia, Conta, DigConta;
    int ContaContabilId = 0;

    QString CodigoNomeBanco() const { return NomeBanco.isEmpty() ? CodBanco : CodBanco + QStringLiteral(" - ") + NomeBanco; }
    QString AgenciaDig() const { return DigAgencia.trimmed().isEmpty() ? Agencia : Agencia + u'-' + DigAgencia; }
    QString ContaDig() const { return DigConta.trimmed().isEmpty() ? Conta : Conta + u'-' + DigConta; }
};

// A ledger entry on the agent's account: positive when it debits the account
// (money into the bank), negative when it credits it.
struct TLancamentoConciliacao {
    int LancamentoID = 0;
    TDateTime DtOcorrencia;
    QString Descricao;
    QString ContaNome;  // the entry's other account
    Currency Valor;
    bool Conciliado = false;
};

class TConciliacaoBancaria {
public:
    // "341" for 341; the bank's registered name, empty when unknown.
    static QString CodigoBanco(int BankID);
    static QString NomeBanco(const QString& Codigo);
    // The current company's agents of the bank that have a ledger account.
    static QList<TAgenteConciliacao> Agentes(int BankID);
    // The current company's entries on the agent's account from the start of
    // Inicio to the end of Fim, by date.
    static QList<TLancamentoConciliacao> Lancamentos(const TAgenteConciliacao& Agente, TDateTime Inicio,
                                                     TDateTime Fim);
    // The account's balance at the end of the day before Inicio.
    static Currency SaldoAnterior(const TAgenteConciliacao& Agente, TDateTime Inicio);

    // The statement line's identity: the bank's FITID; without one, its date,
    // amount and the SHA-256 of its whole memo (blanks collapsed, letters
    // composed); a line written like an earlier one of the statement adds its
    // place among them ("|#2").
    static QString ChaveItem(const TOFXItem& Item);
    // The key lines without a FITID had before it took the memo's digest (the
    // memo itself, cut at the column): what was reconciled then is still found.
    static QString ChaveAnterior(const TOFXItem& Item);
    // Which of these statement lines the agent has reconciled already.
    static QSet<QString> ItensConciliados(const TAgenteConciliacao& Agente, const QList<TOFXItem>& Itens);

    // Reconciles Item with the entries in Ctx. EValidationError, with nothing
    // written: "Selecione os movimentos a conciliar" without entries, "Os
    // valores dos movimentos não coincidem" when their sum is not the line's
    // amount to the cent, an entry that is not on the agent's account in this
    // company or is reconciled already, a line reconciled before. Each
    // operation that writes raises ESecurityError naming the option without
    // the right of "CONCIL_BANCARIA".
    static int Conciliar(TDBContext Ctx, const TAgenteConciliacao& Agente, const TOFXItem& Item,
                         const QList<int>& Lancamentos);
    // The line the ledger lacks, launched through the financial launches
    // (an expense for money out, a revenue for money in, against the code of
    // ContaContrapartida) and reconciled, in Ctx; it needs the right of
    // "LAN_FINANCEIROS" too. The new entry's id.
    static int LancarEConciliar(TDBContext Ctx, const TAgenteConciliacao& Agente, const TOFXItem& Item,
                                const QString& ContaContrapartida);
    // The entry back to unreconciled; its statement line too once no other
    // entry stands for it.
    static void Desconciliar(TDBContext Ctx, int LancamentoID);

private:
    // Chave within the column, numbered "|#n" for the n-th line written alike.
    static QString Numerada(const QString& Chave, int Repeticao);
};

// Unit uExtratoConciliacao: the statement of a collection agent's bank
// account to check against the bank's own: the agents of the current
// company that have a ledger account and a registered bank, and the posting
// lines of that account in a period, each with the other account of the
// line and whether it was reconciled.
#pragma once

#include <Currency.h>
#include <System.h>

#include <QString>

#include <vector>

struct TAgenteExtrato {
    int Codigo = 0;
    QString Nome;
    QString CodBanco, BancoNome;
    QString Conta, ContaDig, Agencia, AgenciaDig;
    int ContaLedger = 0;

    // "001 - BANCO DO BRASIL"
    QString CodigoNomeBanco() const;
    // The number, and "-" and the check digit when there is one.
    QString ContaComDigito() const;
    QString AgenciaComDigito() const;
};

struct TLinhaConciliacao {
    int RowID = 0;
    bool Conciliado = false;
    TDateTime Data;
    QString Descricao;
    Currency Valor;  // positive when the agent's account is debited
    QString CodigoConta, Nome;  // the other account of the line
};

struct TExtratoConciliacao {
    static std::vector<TAgenteExtrato> Agentes();
    // The lines of the agent's ledger account over the whole days DataIni
    // to DataFim, by the moment they occurred.
    static std::vector<TLinhaConciliacao> Ler(const TAgenteExtrato& Agente, TDateTime DataIni, TDateTime DataFim);
};

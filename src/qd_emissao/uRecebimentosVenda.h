// Unit uRecebimentosVenda: what a sale typed without an order receives at
// once, posted in the note's own transaction. The cash means go to the cash
// or bank account the user chose; a card means goes to its administrator,
// who pays the shop later and keeps a fee: an electronic receipt of the sale
// with the fee and the net, and the administrator's receivable of the net,
// due after the administrator's days. Term means are left to the
// instalments. Everything written names the note, so a note SEFAZ does not
// authorise takes it away.
#pragma once

#include <Dinheiro.h>
#include <System.h>

#include <QList>
#include <QString>
#include <QVariant>

class IConnectionSession;

namespace RecebimentosVenda {

struct TPagamento {
    QString Forma;  // the payment means' code
    Currency Valor;
};

struct TRecebimentos {
    int NotaId = 0;
    QString Documento;   // the note's number
    TDateTime Data;      // the sale's day
    QVariant Cliente;    // the customer, Null for none
    QVariant Conta;      // the account the cash goes to
    int Usuario = 0;
    QString Direito;     // the option of the screen the sale is issued on
    QList<TPagamento> Pagamentos;
};

// What the administrator keeps and when he pays, for a card sale on Data:
// the fee of the administrator's table for the brand in force at Data
// (instalment 0 for debit, 1 for credit), or, for a means with no brand, the
// administrator's own debit or credit fee; the days are the administrator's
// (30 when he pays monthly).
struct TCondicaoCartao {
    int Administradora = 0;
    QString NomeAdministradora;
    QVariant Bandeira;
    bool Debito = false;
    double Taxa = 0;
    int Dias = 30;
};
// EValidationError when the means has no administrator or no fee is found.
TCondicaoCartao CondicaoCartao(IConnectionSession& Sessao, const QString& Forma, TDateTime Data);

// The fee of Valor at Taxa percent, to the cent (half to even).
Currency ValorTaxa(Currency Valor, double Taxa);

// Posts every payment of R paid at once: cash to R.Conta (which must exist
// when there is cash), a card to its administrator; term means are left to
// the instalments. An unknown means, or a note R.NotaId not of the current
// company, refuses before anything is written.
void Lancar(IConnectionSession& Sessao, const TRecebimentos& R);

}  // namespace RecebimentosVenda

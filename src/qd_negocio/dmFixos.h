// Unit dmFixos: the fixed receivables and payables (tables RECBTOS_FIXOS and
// PGTOS_FIXOS) and the generation of a month's titles from them.
#pragma once

#include <System.h>

#include <QObject>
#include <QString>

// What tells receivables from payables: the fixed table, the title table
// and the person the titles point at.
struct TTabelasFixos {
    QString Fixos;         // RECBTOS_FIXOS / PGTOS_FIXOS
    QString Titulos;       // CONTASRECEBER / CONTASPAGAR
    QString ColunaPessoa;  // CLIENTE_ID / FORNECEDOR_ID, in both tables
    QString TabelaPessoa;  // CLIENTE / FORNECEDOR
    QString ChavePessoa;   // ACODCLIENTE / ACODFORNECEDOR
    QString NomeFixo;      // "recebimento fixo" / "pagamento fixo", for messages
    QString NomePessoa;    // "cliente" / "fornecedor", for messages
};

class TFixos : public QObject {
    Q_OBJECT
public:
    // The titles of month Mes (1-12) of year Ano for every active fixed row of
    // the current company, due on the row's day (past the month's end: its
    // last day). Titles due before DataInicial are left out, as is a row
    // whose title of that month already exists. All or nothing: a session of
    // its own is committed at the end, rolled back and the error re-raised on
    // any failure. Returns how many titles were made.
    int Gerar(int Mes, int Ano, TDateTime DataInicial);

protected:
    TFixos(QObject* Owner, TTabelasFixos Tabelas);

private:
    TTabelasFixos FTabelas;
};

class TRecbtosFixos : public TFixos {
    Q_OBJECT
public:
    explicit TRecbtosFixos(QObject* Owner = nullptr);
};

class TPgtosFixos : public TFixos {
    Q_OBJECT
public:
    explicit TPgtosFixos(QObject* Owner = nullptr);
};

// The hub's hooks: one generation each, on a fresh object; the titles made.
int GerarRecebimentosFixos(int Mes, int Ano, TDateTime DataInicial);
int GerarPagamentosFixos(int Mes, int Ano, TDateTime DataInicial);

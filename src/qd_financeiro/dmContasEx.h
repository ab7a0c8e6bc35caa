// Unit dmContasEx: the financial accounts with the name of their holder
// (customer, supplier or seller), as the accounts manager lists them. It
// reads through a union and writes through TContas' own statements.
#pragma once

#include <dmContas.h>

#include <Currency.h>

#include <QList>
#include <QString>

// Every account once per holder, with the holder's name in "titular" (null
// for the accounts and groups of nobody).
QString ObterSQLContasTitular();

class TContasEx : public TContas {
    Q_OBJECT
public:
    explicit TContasEx(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());

    QString GetTitular();
};

struct TContaEncontrada {
    int ID = 0;
    QString Nome;
    QString Titular;
    QString Tipo;  // "G", "C" or "D"
    Currency Saldo;
};

// The current company's accounts and groups whose holder (PorTitular) or
// name starts with Texto, upper-cased (every one for an empty Texto), that
// Usuario reaches: an account when the group holding it is open to him, a
// group when it is itself (UsuarioPodeAbrirGrupo).
QList<TContaEncontrada> PesquisarContas(TDBContext Ctx, const QString& Texto, bool PorTitular, int Usuario,
                                        bool Supervisor);

// Unit dmBizObj: the base of every business object, joined to the database
// and transaction it is constructed with.
#pragma once

#include "dmConnection.h"
#include <uPergunta.h>

#include <QObject>

class TBizObj : public QObject {
    Q_OBJECT
public:
    // Ctx is CreateComTransacao: a child object built with its parent's context
    // writes in the parent's transaction.
    explicit TBizObj(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());

    // Where the object's questions and notices go: the screen that drives it
    // sets MessageBox; unset, they take their default answer unseen.
    TPergunta OnPergunta;

protected:
    int Perguntar(const QString& Texto, const QString& Titulo, int Flags) const {
        return ::Perguntar(OnPergunta, Texto, Titulo, Flags);
    }
    TDBContext Ctx;
};

// Unit dmBizObj: the base of every business object, joined to the database
// and transaction it is constructed with.
#pragma once

#include "dmConnection.h"

#include <QObject>

class TBizObj : public QObject {
    Q_OBJECT
public:
    // Ctx is CreateComTransacao: a child object built with its parent's context
    // writes in the parent's transaction.
    explicit TBizObj(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());

protected:
    TDBContext Ctx;
};

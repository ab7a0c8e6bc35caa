// Unit dmFormasPgto: the payment means (table FORMAS_PGTO) the sales,
// receipts and cash sessions are paid with.
#pragma once

#include <dmDataSetBizObj.h>

#include <QString>
#include <QVariant>

class TFormasPgto : public TDataSetBizObj {
    Q_OBJECT
public:
    explicit TFormasPgto(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());

    // By ID; a Null key opens no row, ready for insertion.
    bool FindByKey(const QVariant& Key) override;
    // Every payment means in the order list Ordem (empty: none); Opcao is ignored.
    bool FindAll(const QString& Ordem, int Opcao) override;
    bool CheckExist(const QVariant& Key) override;
};

// The process-wide payment means, owned by the start-up module (Tdm1).
extern TFormasPgto* FormasPgto;

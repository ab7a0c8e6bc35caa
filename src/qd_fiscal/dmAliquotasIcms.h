// Unit dmAliquotasIcms: the ICMS rate table (aliquotas), each rate code with
// its percentage. The code is typed by the user and never rewritten: a change
// touches the percentage only.
#pragma once

#include <dmDataSetBizObj.h>

#include <QString>
#include <QVariant>

class TAliquotasIcms : public TDataSetBizObj {
    Q_OBJECT
public:
    explicit TAliquotasIcms(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());
    ~TAliquotasIcms() override;

    // By code; Null (or -1) opens an empty set for insertion.
    bool FindByKey(const QVariant& Key) override;
    // Every rate in the order list Ordem; Opcao is not used.
    bool FindAll(const QString& Ordem, int Opcao) override;
    bool CheckExist(const QVariant& Key) override;

protected:
    void qryDadosAfterOpen(TDataSet& DataSet);
};

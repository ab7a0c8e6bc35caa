// Unit dmBairros: the districts (table bairro), each belonging to a city by
// the city's IBGE code, read with the city's name.
#pragma once

#include <dmDataSetBizObj.h>

#include <QString>
#include <QVariant>

class TBairros : public TDataSetBizObj {
    Q_OBJECT
public:
    explicit TBairros(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());
    ~TBairros() override;

    // A Null or empty key opens no row, ready for insertion.
    bool FindByKey(const QVariant& Key) override;
    // Every district in the order list Ordem; Opcoes is not used.
    bool FindAll(const QString& Ordem, int Opcoes) override;
    bool CheckExist(const QVariant& Key) override;

protected:
    void qryDadosAfterOpen(TDataSet& DataSet);
    void qryDadosBeforePost(TDataSet& DataSet);
};

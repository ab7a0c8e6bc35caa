// Unit dmMFE: the MF-e devices (the fiscal modules that sign the points of
// sale's CF-e receipts), kept by their nine-digit serial numbers.
#pragma once

#include <dmDataSetBizObj.h>

#include <QString>
#include <QVariant>

class TMFE : public TDataSetBizObj {
    Q_OBJECT
public:
    explicit TMFE(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());
    ~TMFE() override;

    // A Null key opens no row, ready for insertion.
    bool FindByKey(const QVariant& Key) override;
    // Every device in the order list Ordem; Opcao is not used.
    bool FindAll(const QString& Ordem, int Opcao) override;
    bool CheckExist(const QVariant& Key) override;

protected:
    void qryDadosAfterOpen(TDataSet& DataSet);
    void qryDadosNewRecord(TDataSet& DataSet);
    void qryDadosBeforePost(TDataSet& DataSet);
};

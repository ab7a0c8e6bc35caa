// Unit dmNCM: the NCM table (tabela_ncm), looked up by code.
#pragma once

#include <dmDataSetBizObj.h>

#include <QString>
#include <QVariant>

class TNCM : public TDataSetBizObj {
    Q_OBJECT
public:
    explicit TNCM(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());

    bool FindByKey(const QVariant& Key) override;
    // Both arguments are ignored: every code, in no particular order.
    bool FindAll(const QString& Ordem, int Opcoes) override;
    bool CheckExist(const QVariant& Key) override;

    QString GetCEST();  // empty when the column is Null
};

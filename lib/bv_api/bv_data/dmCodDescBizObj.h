// Unit dmCodDescBizObj: the base of code-and-description tables (cities,
// invoice types, financial categories…).
#pragma once

#include "dmDataSetBizObj.h"

class TCodDescBizObj : public TDataSetBizObj {
    Q_OBJECT
public:
    using TDataSetBizObj::TDataSetBizObj;

    void GetCodigo(QVariant& Valor);  // the column CampoCodigo names
    virtual void SetDescricao(const QString& Texto);
    virtual void GetDescricao(QString& Texto);

protected:
    QString CampoCodigo;  // set in the descendant's constructor ("id", "ACODCATEGORIA"…)
};

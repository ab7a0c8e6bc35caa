// Unit dmConsultaBizObj: a query facade used as an editable business object
// keyed by "id".
#pragma once

#include "dmConsulta.h"

#include <QVariant>

class TConsultaBizObj : public TConsulta {
    Q_OBJECT
public:
    explicit TConsultaBizObj(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());
    ~TConsultaBizObj() override;

    // A Null key tests the key column for NULL; otherwise an equality with the
    // key, bound as a parameter. True when a row is there.
    virtual bool FindByKey(const QVariant& Key) = 0;

protected:
    void qryDadosAfterOpen(TDataSet& DataSet);
    void dspDadosUpdateData(QObject* Sender, TDeltaDataSet& DataSet);
};

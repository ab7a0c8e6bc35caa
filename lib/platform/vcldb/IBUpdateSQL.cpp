#include "IBUpdateSQL.h"

#include "IBQuery.h"
#include "Resolver.h"

#include <Variants.h>

namespace IBUpdateSQL_impl {

// The query whose database and transaction run the statements.
TIBQuery* QueryOf(TDataSet* DataSet) {
    if (auto* q = qobject_cast<TIBQuery*>(DataSet)) return q;
    if (auto* d = qobject_cast<TDeltaDataSet*>(DataSet)) return qobject_cast<TIBQuery*>(d->SourceDataSet());
    return nullptr;
}

}  // namespace IBUpdateSQL_impl

TIBUpdateSQL::TIBUpdateSQL(QObject* Owner) : QObject(Owner) {}

TIBUpdateSQL::~TIBUpdateSQL() {
    if (auto* q = qobject_cast<TIBQuery*>(FDataSet); q && q->UpdateObject() == this) q->SetUpdateObject(nullptr);
}

TStrings& TIBUpdateSQL::SQL(TUpdateKind UpdateKind) {
    switch (UpdateKind) {
        case ukInsert:
            return FInsertSQL;
        case ukDelete:
            return FDeleteSQL;
        case ukModify:
            break;
    }
    return FModifySQL;
}

void TIBUpdateSQL::Apply(TUpdateKind UpdateKind) {
    if (!FDataSet) DatabaseError(QStringLiteral("DataSet not assigned"), this);
    Apply(UpdateKind, *FDataSet);
}

void TIBUpdateSQL::Apply(TUpdateKind UpdateKind, TDataSet& Values) {
    using namespace IBUpdateSQL_impl;
    TIBQuery* query = QueryOf(&Values);
    if (!query) query = QueryOf(FDataSet);
    if (!query) DatabaseError(QStringLiteral("DataSet not assigned"), this);
    const QString text = SQL(UpdateKind).Text();
    fb::ParamValues params;
    for (const QString& name : fb::ConvertNamedParams(text).Names) {
        if (name.isEmpty()) continue;
        const bool old = name.startsWith(QLatin1String("OLD_"), Qt::CaseInsensitive);
        const bool fresh = name.startsWith(QLatin1String("NEW_"), Qt::CaseInsensitive);
        TField* f = Values.FindField(old || fresh ? name.mid(4) : name);
        if (!f && (old || fresh)) f = Values.FindField(name);
        if (!f) continue;  // the wrapper names the parameter without a value
        QVariant v = old ? f->OldValue() : f->Value();
        if (VarIsEmpty(v)) v = QVariant();
        params.Set(name, v, f->DataType() == ftDate || f->DataType() == ftTime ? f->DataType() : ftUnknown);
    }
    ExecuteUpdateSQL(*query, text, params, UpdateKind);
}

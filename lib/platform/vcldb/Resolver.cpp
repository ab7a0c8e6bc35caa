#include "Resolver.h"

#include <Variants.h>

#include <QStringView>

#include <algorithm>

namespace Resolver_impl {
QString SNoKeySpecified() { return QStringLiteral("Unable to find record. No key specified"); }
QString SNoNestedDetail() { return QStringLiteral("No detail dataset for nested field '%1'"); }

bool Same(const QVariant& A, const QVariant& B) { return A.isValid() == B.isValid() && (!A.isValid() || A == B); }

// Runs for every column of every row applied: written straight into the
// statement's text, and only a name with a quote in it pays for the doubling.
void AppendQuoted(QString& Out, const QString& Name) {
    Out += u'"';
    if (Name.contains(u'"'))
        Out += QString(Name).replace(u'"', QLatin1String("\"\""));
    else
        Out += Name;
    Out += u'"';
}

QString Quote(const QString& Name) {
    QString r;
    r.reserve(Name.size() + 2);
    AppendQuoted(r, Name);
    return r;
}

bool Changed(const TField& F) {
    const QVariant v = F.NewValue();
    return !VarIsEmpty(v) && !Same(v, F.OldValue());
}

void AddParam(fb::ParamValues& P, const TField& F, QVariant V) {
    if (VarIsEmpty(V)) V = QVariant();
    P.Add(V, F.DataType() == ftDate || F.DataType() == ftTime ? F.DataType() : ftUnknown);
}
}  // namespace Resolver_impl

// ---- TDeltaDataSet -------------------------------------------------------------------------------------------------

TDeltaDataSet::TDeltaDataSet(const TFieldDefs& Defs, TDataSet* Source, TDeltaDataSet* Master)
    : FSource(Source), FMaster(Master) {
    setObjectName(QStringLiteral("DeltaDS"));
    FieldDefs() = Defs;
    SetReadOnly(true);
    Open();
}

TDeltaDataSet::~TDeltaDataSet() { SetRecordOverride(nullptr); }

TUpdateStatus TDeltaDataSet::UpdateStatus() const {
    return FUpdateKind == ukInsert ? usInserted : FUpdateKind == ukDelete ? usDeleted : usModified;
}

TDeltaDataSet& TDeltaDataSet::NestedDataSet(const QString& FieldName) {
    const int slot = FieldDefs().IndexOf(FieldName);
    for (auto& [s, d] : FNested)
        if (s == slot) return *d;
    DatabaseError(Resolver_impl::SNoNestedDetail().arg(FieldName), this);
}

void TDeltaDataSet::Position(TUpdateKind Kind, const QList<QVariant>& Values, const QList<QVariant>& Original) {
    const qsizetype n = Values.size();
    FUpdateKind = Kind;
    FSet.assign(size_t(n), false);
    switch (Kind) {
        case ukInsert:
            FOld = QList<QVariant>(n);
            FNew = Values;
            FValues = Values;
            break;
        case ukDelete:
            FOld = Original.isEmpty() ? Values : Original;
            FNew = QList<QVariant>(n, Unassigned());
            FValues = FOld;
            break;
        case ukModify:
            FOld = Original.isEmpty() ? Values : Original;
            FNew = QList<QVariant>(n);
            for (qsizetype i = 0; i < n; ++i)
                FNew[i] = Resolver_impl::Same(Values[i], FOld.value(i)) ? Unassigned() : Values[i];
            FValues = Values;
            break;
    }
    SetRecordOverride(&FValues);
}

QVariant TDeltaDataSet::GetFieldOldValue(const TField& Field) const { return FOld.value(Field.Index()); }

QVariant TDeltaDataSet::GetFieldNewValue(const TField& Field) const { return FNew.value(Field.Index()); }

void TDeltaDataSet::SetFieldNewValue(TField& Field, const QVariant& Value) {
    const int i = Field.Index();
    if (i < 0 || i >= FValues.size()) return;
    FNew[i] = Value;
    FValues[i] = VarIsEmpty(Value) ? FOld.value(i) : Value;
    FSet[size_t(i)] = true;
}

// ---- generated statements ------------------------------------------------------------------------------------------

TResolvedStatement GenerateUpdateSQL(TDataSet& DataSet, const fb::RelationMetadata& Table, TUpdateKind UpdateKind,
                                     TUpdateMode UpdateMode) {
    using namespace Resolver_impl;
    struct TColumn {
        TField* Field;
        QString Name;
        bool Computed;
    };
    std::vector<TColumn> columns;
    columns.reserve(size_t(DataSet.FieldCount()));
    for (const auto& field : DataSet.Fields()) {
        TField* f = field.get();
        if (f->FieldKind() != fkData || f->DataType() == ftDataSet) continue;
        const QString origin = f->Origin();
        const qsizetype dot = origin.indexOf(u'.');
        if (dot <= 0 || QStringView(origin).left(dot) != Table.Name) continue;
        const QString name = origin.mid(dot + 1);
        const fb::RelationMetadata::Column* c = Table.FindColumn(name);
        if (c) columns.push_back({f, name, c->Computed});
    }
    TResolvedStatement r;
    const QString table = Quote(Table.Name);
    if (UpdateKind == ukInsert) {
        QString names, marks;
        names.reserve(qsizetype(columns.size()) * 24);
        marks.reserve(qsizetype(columns.size()) * 3);
        for (const TColumn& c : columns) {
            if (!(c.Field->ProviderFlags() & pfInUpdate) || c.Computed || c.Field->IsNull()) continue;
            if (!names.isEmpty()) {
                names += QLatin1String(", ");
                marks += QLatin1String(", ");
            }
            AppendQuoted(names, c.Name);
            marks += u'?';
            AddParam(r.Params, *c.Field, c.Field->Value());
        }
        r.SQL = names.isEmpty() ? QLatin1String("insert into ") + table + QLatin1String(" default values")
                                : QLatin1String("insert into ") + table + QLatin1String(" (") + names +
                                      QLatin1String(") values (") + marks + u')';
        return r;
    }
    QString sql;
    if (UpdateKind == ukModify) {
        QString sets;
        for (const TColumn& c : columns) {
            if (!(c.Field->ProviderFlags() & pfInUpdate) || c.Computed || !Changed(*c.Field)) continue;
            if (!sets.isEmpty()) sets += QLatin1String(", ");
            sets += Quote(c.Name) + QLatin1String(" = ?");
            AddParam(r.Params, *c.Field, c.Field->Value());
        }
        if (sets.isEmpty()) return {};
        sql = QStringLiteral("update %1 set %2").arg(table, sets);
    } else {
        sql = QStringLiteral("delete from %1").arg(table);
    }

    std::vector<const TColumn*> keys;
    for (const TColumn& c : columns)
        if (c.Field->ProviderFlags() & pfInKey) keys.push_back(&c);
    if (keys.empty())
        for (const TColumn& c : columns)
            if (Table.InPrimaryKey(c.Name)) keys.push_back(&c);
    if (UpdateMode != upWhereAll && keys.empty()) DatabaseError(SNoKeySpecified());
    std::vector<const TColumn*> where = keys;
    for (const TColumn& c : columns) {
        if (!(c.Field->ProviderFlags() & pfInWhere) || c.Field->IsBlob()) continue;
        if (std::find(keys.begin(), keys.end(), &c) != keys.end()) continue;
        if (UpdateMode == upWhereAll || (UpdateMode == upWhereChanged && UpdateKind == ukModify && Changed(*c.Field)))
            where.push_back(&c);
    }
    if (where.empty()) DatabaseError(SNoKeySpecified());
    sql += QLatin1String(" where ");
    for (size_t i = 0; i < where.size(); ++i) {
        if (i) sql += QLatin1String(" and ");
        const QVariant old = where[i]->Field->OldValue();
        sql += Quote(where[i]->Name);
        if (!old.isValid() || VarIsEmpty(old)) {
            sql += QLatin1String(" is null");
        } else {
            sql += QLatin1String(" = ?");
            AddParam(r.Params, *where[i]->Field, old);
        }
    }
    r.SQL = sql;
    return r;
}

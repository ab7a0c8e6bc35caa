#include "Resolver.h"

#include "DBStore.h"

#include <Variants.h>

#include <QHash>
#include <QStringView>

#include <cstring>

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

namespace Resolver_impl {
// What a column does in a row's statement, one byte a column: the bytes of
// all columns with the kind and the mode decide the text, so they key the shape.
enum : char { csWritten = 1, csKey = 2, csCompared = 4, csNull = 8 };
}  // namespace Resolver_impl

struct TUpdateStatements::TState {
    struct TColumn {
        TField* Field;
        QString Name;  // of the table's column
        bool Computed;
        bool InPrimaryKey;
    };
    struct TShape {
        TResolvedStatement Statement;
        std::vector<std::pair<size_t, bool>> Values;  // per "?": the column, and whether its old value
    };
    // What the columns were read from: a handler may give a field another Origin.
    TDataSet* DataSet = nullptr;
    const fb::RelationMetadata* Table = nullptr;
    std::vector<std::pair<TField*, QString>> Origins;
    std::vector<TColumn> Columns;
    QHash<QByteArray, TShape> Shapes;
    QByteArray Key;                    // the row's, kept to spare an allocation a row
    std::vector<char> ChangedCols;     // the row's
    std::vector<QVariant> Inserted;    // an inserted row's values, each read once
    std::vector<TPackedValue> Packed;  // an inserted row's values as packed
    TResolvedStatement None;           // an update that changes no column
    TDirectInsert Direct;              // the last ResolveInsert's

    bool ColumnsCurrent(TDataSet& DataSet, const fb::RelationMetadata& Table) const;
    void ReadColumns(TDataSet& DataSet, const fb::RelationMetadata& Table);
    TShape Build(TUpdateKind UpdateKind) const;
    TShape& ShapeOf(TUpdateKind UpdateKind);  // of Key, built the first time
    // The columns an insert writes: those that may be and are not null.
    template <class IsNull>
    void KeyOfInsert(IsNull&& Null);
};

bool TUpdateStatements::TState::ColumnsCurrent(TDataSet& DS, const fb::RelationMetadata& T) const {
    if (&DS != DataSet || &T != Table || size_t(DS.FieldCount()) != Origins.size()) return false;
    size_t i = 0;
    for (const auto& field : DS.Fields()) {
        const auto& [f, origin] = Origins[i++];
        if (field.get() != f || f->Origin() != origin) return false;
    }
    return true;
}

void TUpdateStatements::TState::ReadColumns(TDataSet& DS, const fb::RelationMetadata& T) {
    DataSet = &DS;
    Table = &T;
    Origins.clear();
    Columns.clear();
    Shapes.clear();
    for (const auto& field : DS.Fields()) {
        TField* f = field.get();
        const QString origin = f->Origin();
        Origins.emplace_back(f, origin);
        if (f->FieldKind() != fkData || f->DataType() == ftDataSet) continue;
        const qsizetype dot = origin.indexOf(u'.');
        if (dot <= 0 || QStringView(origin).left(dot) != T.Name) continue;
        const QString name = origin.mid(dot + 1);
        const fb::RelationMetadata::Column* c = T.FindColumn(name);
        if (c) Columns.push_back({f, name, c->Computed, T.InPrimaryKey(name)});
    }
}

// The text and the values' sources of the shape Key holds.
TUpdateStatements::TState::TShape TUpdateStatements::TState::Build(TUpdateKind UpdateKind) const {
    using namespace Resolver_impl;
    TShape r;
    const QString table = Quote(Table->Name);
    const char* k = Key.constData();
    if (UpdateKind == ukInsert) {
        QString names, marks;
        names.reserve(qsizetype(Columns.size()) * 24);
        marks.reserve(qsizetype(Columns.size()) * 3);
        for (size_t i = 0; i < Columns.size(); ++i) {
            if (!(k[i] & csWritten)) continue;
            if (!names.isEmpty()) {
                names += QLatin1String(", ");
                marks += QLatin1String(", ");
            }
            AppendQuoted(names, Columns[i].Name);
            marks += u'?';
            r.Values.emplace_back(i, false);
        }
        r.Statement.SQL = names.isEmpty() ? QLatin1String("insert into ") + table + QLatin1String(" default values")
                                          : QLatin1String("insert into ") + table + QLatin1String(" (") + names +
                                                QLatin1String(") values (") + marks + u')';
        return r;
    }
    QString sql;
    if (UpdateKind == ukModify) {
        sql = QLatin1String("update ") + table + QLatin1String(" set ");
        bool first = true;
        for (size_t i = 0; i < Columns.size(); ++i) {
            if (!(k[i] & csWritten)) continue;
            if (!first) sql += QLatin1String(", ");
            first = false;
            AppendQuoted(sql, Columns[i].Name);
            sql += QLatin1String(" = ?");
            r.Values.emplace_back(i, false);
        }
    } else {
        sql = QLatin1String("delete from ") + table;
    }
    sql += QLatin1String(" where ");
    bool first = true;
    // The key's columns first, then the others compared, each in field order.
    for (const char role : {csKey, csCompared})
        for (size_t i = 0; i < Columns.size(); ++i) {
            if (!(k[i] & role)) continue;
            if (!first) sql += QLatin1String(" and ");
            first = false;
            AppendQuoted(sql, Columns[i].Name);
            if (k[i] & csNull) {
                sql += QLatin1String(" is null");
            } else {
                sql += QLatin1String(" = ?");
                r.Values.emplace_back(i, true);
            }
        }
    r.Statement.SQL = sql;
    return r;
}

TUpdateStatements::TState::TShape& TUpdateStatements::TState::ShapeOf(TUpdateKind UpdateKind) {
    auto shape = Shapes.find(Key);
    // A deep copy as the key, so the row's own key stays unshared.
    if (shape == Shapes.end()) shape = Shapes.insert(QByteArray(Key.constData(), Key.size()), Build(UpdateKind));
    return *shape;
}

template <class IsNull>
void TUpdateStatements::TState::KeyOfInsert(IsNull&& Null) {
    const size_t n = Columns.size();
    Key.resize(qsizetype(n) + 2);
    char* k = Key.data();
    k[n] = char(ukInsert);
    k[n + 1] = char(upWhereAll);  // an insert compares nothing: one shape whatever the mode
    for (size_t i = 0; i < n; ++i) {
        const TColumn& c = Columns[i];
        const bool written = c.Field->ProviderFlags() & pfInUpdate && !c.Computed;
        k[i] = written && !Null(i) ? Resolver_impl::csWritten : 0;
    }
}

TUpdateStatements::TUpdateStatements() : F(std::make_unique<TState>()) {}

TUpdateStatements::~TUpdateStatements() = default;

const TResolvedStatement& TUpdateStatements::Resolve(TDataSet& DataSet, const fb::RelationMetadata& Table,
                                                     TUpdateKind UpdateKind, TUpdateMode UpdateMode) {
    using namespace Resolver_impl;
    TState& s = *F;
    if (!s.ColumnsCurrent(DataSet, Table)) s.ReadColumns(DataSet, Table);
    const std::vector<TState::TColumn>& columns = s.Columns;
    const size_t n = columns.size();
    if (UpdateKind == ukInsert) {
        // Read once: the null test and the parameter take the same value,
        // and reading a field's value through its dataset costs more than
        // the rest of the column's work.
        s.Inserted.resize(n);
        for (size_t i = 0; i < n; ++i) {
            const TState::TColumn& c = columns[i];
            const bool written = c.Field->ProviderFlags() & pfInUpdate && !c.Computed;
            s.Inserted[i] = written ? c.Field->Value() : QVariant();
        }
        s.KeyOfInsert([&](size_t i) { return !s.Inserted[i].isValid(); });
    } else {
        s.Key.resize(qsizetype(n) + 2);
        char* k = s.Key.data();
        k[n] = char(UpdateKind);
        k[n + 1] = char(UpdateMode);
        std::vector<char>& changed = s.ChangedCols;
        changed.assign(n, 0);
        bool sets = false;
        for (size_t i = 0; i < n; ++i) {
            const TState::TColumn& c = columns[i];
            changed[i] = UpdateKind == ukModify && Changed(*c.Field);
            k[i] = changed[i] && c.Field->ProviderFlags() & pfInUpdate && !c.Computed ? csWritten : 0;
            sets = sets || k[i];
        }
        if (UpdateKind == ukModify && !sets) return s.None;
        bool keyed = false;
        for (size_t i = 0; i < n; ++i)
            if (columns[i].Field->ProviderFlags() & pfInKey) {
                k[i] |= csKey;
                keyed = true;
            }
        if (!keyed)
            for (size_t i = 0; i < n; ++i)
                if (columns[i].InPrimaryKey) {
                    k[i] |= csKey;
                    keyed = true;
                }
        if (UpdateMode != upWhereAll && !keyed) DatabaseError(SNoKeySpecified());
        bool compared = keyed;
        for (size_t i = 0; i < n; ++i) {
            const TField& f = *columns[i].Field;
            // Blobs are compared too: a text another station changed (a
            // customer's observations) is not written over unseen.
            if (k[i] & csKey || !(f.ProviderFlags() & pfInWhere)) continue;
            if (UpdateMode == upWhereAll || (UpdateMode == upWhereChanged && changed[i])) {
                k[i] |= csCompared;
                compared = true;
            }
        }
        if (!compared) DatabaseError(SNoKeySpecified());
        for (size_t i = 0; i < n; ++i) {
            if (!(k[i] & (csKey | csCompared))) continue;
            const QVariant old = columns[i].Field->OldValue();
            if (!old.isValid() || VarIsEmpty(old)) k[i] |= csNull;
        }
    }
    TState::TShape& shape = s.ShapeOf(UpdateKind);
    TResolvedStatement& r = shape.Statement;
    r.Params.Clear();
    for (const auto& [i, old] : shape.Values) {
        const TField& f = *columns[i].Field;
        AddParam(r.Params, f, old ? f.OldValue() : UpdateKind == ukInsert ? std::move(s.Inserted[i]) : f.Value());
    }
    return r;
}

const TUpdateStatements::TDirectInsert* TUpdateStatements::ResolveInsert(TDataSet& DataSet,
                                                                         const fb::RelationMetadata& Table,
                                                                         const TRowLayout& Layout,
                                                                         const TRowData& Row) {
    TState& s = *F;
    if (Row.HasExtras()) return nullptr;
    if (!s.ColumnsCurrent(DataSet, Table)) s.ReadColumns(DataSet, Table);
    const size_t n = s.Columns.size();
    s.Packed.resize(n);
    for (size_t i = 0; i < n; ++i) {
        s.Packed[i] = Row.Packed(Layout, s.Columns[i].Field->Index());
        if (!s.Packed[i].Null && s.Packed[i].Kind == TRowLayout::kOther) return nullptr;
    }
    s.KeyOfInsert([&](size_t i) { return s.Packed[i].Null; });
    const TState::TShape& shape = s.ShapeOf(ukInsert);
    TDirectInsert& r = s.Direct;
    r.SQL = shape.Statement.SQL;
    r.Params.resize(shape.Values.size());
    for (size_t p = 0; p < shape.Values.size(); ++p) {
        const size_t i = shape.Values[p].first;
        const TPackedValue& v = s.Packed[i];
        fb::RawParam& out = r.Params[p];
        out = fb::RawParam{};
        const auto read = [&](auto Zero) {
            std::memcpy(&Zero, v.Data, sizeof Zero);
            return Zero;
        };
        switch (v.Kind) {
            case TRowLayout::kText:
                out.Type = v.Utf16 ? fb::RawParam::Utf16 : fb::RawParam::Latin1;
                out.Data = v.Data;
                out.Size = v.Utf16 ? v.Size / 2 : v.Size;
                break;
            case TRowLayout::kBytes:
                out.Type = fb::RawParam::Bytes;
                out.Data = v.Data;
                out.Size = v.Size;
                break;
            case TRowLayout::kInt:
                out.Type = fb::RawParam::Int64;
                out.Int = read(int(0));
                break;
            case TRowLayout::kInt64:
                out.Type = fb::RawParam::Int64;
                out.Int = read(qint64(0));
                break;
            case TRowLayout::kCurrency:
                out.Type = fb::RawParam::Int64;
                out.Scale = -4;
                out.Int = read(qint64(0));
                break;
            case TRowLayout::kFloat:
                out.Type = fb::RawParam::Double;
                out.Float = read(double(0));
                break;
            case TRowLayout::kDateTime: {
                const TFieldType type = s.Columns[i].Field->DataType();
                out = fb::RawParam::FromDateTime(TDateTime(read(double(0))),
                                                 type == ftDate || type == ftTime ? type : ftUnknown);
                break;
            }
            case TRowLayout::kBool:
                out.Type = fb::RawParam::Bool;
                out.Int = *v.Data != 0;
                break;
            case TRowLayout::kOther:
                break;
        }
    }
    return &r;
}

TResolvedStatement GenerateUpdateSQL(TDataSet& DataSet, const fb::RelationMetadata& Table, TUpdateKind UpdateKind,
                                     TUpdateMode UpdateMode) {
    TUpdateStatements statements;
    return statements.Resolve(DataSet, Table, UpdateKind, UpdateMode);
}

#include "IBQuery.h"

#include "DBStore.h"
#include "IBUpdateSQL.h"
#include "Resolver.h"

#include <fbapi.h>

#include <QHash>
#include <QScopeGuard>
#include <QSet>

#include <Variants.h>

#include <optional>

namespace IBQuery_impl {
QString SEmptyQuery() { return QStringLiteral("Empty query"); }
QString SDatabaseNotAssigned() { return QStringLiteral("Database not assigned"); }
QString STransactionNotAssigned() { return QStringLiteral("Transaction not assigned"); }
QString SRecordChanged() { return QStringLiteral("Record not found or changed by another user"); }

// Result columns as field definitions (the type mapping is the wrapper's).
// Repeated names get "_1", "_2"… so every field can be found by name.
TFieldDefs DefsOf(const std::vector<fb::ColumnInfo>& Columns) {
    TFieldDefs defs;
    // Names compare without case; a set keeps wide rows (hundreds of settings
    // columns) from a quadratic scan on every open.
    QSet<QString> taken;
    taken.reserve(int(Columns.size()));
    for (const fb::ColumnInfo& c : Columns) {
        QString name = c.Name;
        for (int n = 1; taken.contains(name.toCaseFolded()); ++n) name = c.Name + u'_' + QString::number(n);
        taken.insert(name.toCaseFolded());
        TFieldDef& d = defs.Add(name, c.FieldType, 0, !c.Nullable);
        if (c.FieldType == ftString || c.FieldType == ftBytes) d.SetSize(c.Size);
        if (c.FieldType == ftBCD) {
            d.SetSize(-c.Scale);
            d.SetPrecision(18);
        }
        if (!c.Relation.isEmpty() && !c.RelationColumn.isEmpty()) d.SetOrigin(c.Relation + u'.' + c.RelationColumn);
    }
    return defs;
}

// Whether the update table still is what a statement's provider flags were
// made of: its primary key and its columns (and which are computed).
bool MesmaTabela(const fb::RelationMetadata& A, const fb::RelationMetadata& B) {
    if (A.PrimaryKey != B.PrimaryKey || A.Columns.size() != B.Columns.size()) return false;
    for (size_t i = 0; i < A.Columns.size(); ++i)
        if (A.Columns[i].Computed != B.Columns[i].Computed || A.Columns[i].Name != B.Columns[i].Name) return false;
    return true;
}

// A prepared statement's columns never change, and the business objects open
// the same statements over and over (each emission builds its objects anew):
// the definitions, their provider flags made, are built once per statement
// and update table and copied. The flags follow the table's metadata, which
// DDL through the attachment reads again while the statement stays prepared:
// an entry whose table no longer matches what its flags were made of is made
// again. Attachments and their statements belong to one thread, so each
// thread keeps its own; an entry whose statement is gone is never used again,
// whatever takes its address.
template <typename FFlags, typename FRelation>
TFieldDefs DefsOfStatement(const std::shared_ptr<fb::Statement>& Stmt, const QString& Table, FFlags Flags,
                           FRelation Relation) {
    struct TEntry {
        std::weak_ptr<fb::Statement> Stmt;
        QString Table;
        std::optional<fb::RelationMetadata> Meta;  // when a column of Table took its flags from it
        TFieldDefs Defs;
    };
    thread_local QHash<const fb::Statement*, TEntry> cache;
    if (auto it = cache.constFind(Stmt.get()); it != cache.cend() && it->Table == Table && it->Stmt.lock() == Stmt &&
                                               (!it->Meta || MesmaTabela(*it->Meta, Relation())))
        return it->Defs;
    if (cache.size() >= 256) cache.removeIf([](const auto& e) { return e.value().Stmt.expired(); });
    TFieldDefs defs = DefsOf(Stmt->Columns());
    Flags(defs);
    // The flags read the table's metadata exactly when a column comes from it.
    std::optional<fb::RelationMetadata> meta;
    if (!Table.isEmpty())
        for (int i = 0; i < defs.Count() && !meta; ++i)
            if (QStringView(defs[i].Origin()).startsWith(Table + u'.')) meta = Relation();
    cache.insert(Stmt.get(), {Stmt, Table, std::move(meta), defs});
    return defs;
}

// A fetched row packed as it is read from the cursor's message: no QVariant
// (nor a heap text) per value on the way to the dataset's row.
class TLinhaLida final : public fb::RowVisitor {
public:
    explicit TLinhaLida(const TRowLayout& Layout) : FRow(Layout) {}
    // The cursor's next row, or a null row at its end.
    TRowData Ler(fb::Cursor& Cursor) { return Cursor.Fetch(*this) ? FRow.Finish() : TRowData(); }
    void Null(int C) override { FRow.Null(C); }
    void Latin1(int C, const char* Bytes, qsizetype Size) override { FRow.Latin1(C, Bytes, Size); }
    void Int(int C, int V) override { FRow.Int(C, V); }
    void Int64(int C, qint64 V) override { FRow.Int64(C, V); }
    void CurrencyUnits(int C, qint64 Units) override { FRow.CurrencyUnits(C, Units); }
    void Float(int C, double V) override { FRow.Float(C, V); }
    void DateTime(int C, double V) override { FRow.DateTime(C, V); }
    void Bool(int C, bool V) override { FRow.Bool(C, V); }
    void Value(int C, const QVariant& V) override { FRow.Value(C, V); }

private:
    TRowBuilder FRow;
};

fb::ParamValues ValuesOf(const TParams& Params) {
    fb::ParamValues values;
    for (int i = 0; i < Params.Count(); ++i) values.Set(Params[i].Name(), Params[i].Value(), Params[i].DataType());
    return values;
}

// Select lists mostly follow the table's column order, so each search starts
// after the previous match: a wide "select *" costs one pass instead of a scan
// of the table's columns per field.
const fb::RelationMetadata::Column* ColumnFrom(const fb::RelationMetadata& Meta, QStringView Name, size_t& Next) {
    const size_t n = Meta.Columns.size();
    for (size_t k = 0; k < n; ++k) {
        const size_t i = (Next + k) % n;
        if (Meta.Columns[i].Name == Name) {
            Next = i + 1;
            return &Meta.Columns[i];
        }
    }
    return nullptr;
}

TUpdateKind KindOf(TUpdateStatus Status) {
    return Status == usInserted ? ukInsert : Status == usDeleted ? ukDelete : ukModify;
}

bool IsIdentStart(QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_'; }
bool IsIdentChar(QChar c) { return IsIdentStart(c) || (c >= u'0' && c <= u'9') || c == u'$'; }

// Tokens of a statement: words (upper-cased), quoted identifiers (as
// written, marked by a leading '"'), and single punctuation; strings and
// comments skipped.
QStringList Tokens(const QString& S) {
    QStringList out;
    qsizetype i = 0;
    const qsizetype n = S.size();
    while (i < n) {
        const QChar c = S[i];
        const QChar next = i + 1 < n ? S[i + 1] : QChar();
        if (c.isSpace()) {
            ++i;
        } else if (c == u'-' && next == u'-') {
            const qsizetype nl = S.indexOf(u'\n', i);
            i = nl < 0 ? n : nl + 1;
        } else if (c == u'/' && next == u'*') {
            const qsizetype close = S.indexOf(QLatin1String("*/"), i + 2);
            i = close < 0 ? n : close + 2;
        } else if (c == u'\'' || c == u'"') {
            qsizetype j = i + 1;
            QString text;
            while (j < n) {
                if (S[j] == c) {
                    if (j + 1 < n && S[j + 1] == c) {
                        text += c;
                        j += 2;
                        continue;
                    }
                    break;
                }
                text += S[j++];
            }
            if (c == u'"') out << u'"' + text;
            i = j + 1;
        } else if (IsIdentStart(c)) {
            qsizetype j = i;
            while (j < n && IsIdentChar(S[j])) ++j;
            out << S.mid(i, j - i).toUpper();
            i = j;
        } else {
            out << QString(c);
            ++i;
        }
    }
    return out;
}
}  // namespace IBQuery_impl

namespace IBQuery_impl {
QString TableNameFromTokens(const QString& SQL) {
    const QStringList t = Tokens(SQL);
    int depth = 0;
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (t[i] == u"(") {
            ++depth;
        } else if (t[i] == u")") {
            --depth;
        } else if (depth == 0 && t[i] == u"FROM") {
            if (i + 1 >= t.size()) return {};
            const QString& name = t[i + 1];
            if (name.startsWith(u'"')) return name.mid(1);
            return IsIdentStart(name[0]) ? name : QString();
        }
    }
    return {};
}

// What a text gives, kept a while for the thread: the data modules build
// the same few texts at every open of every new object, and reading a
// statement of a wide table token by token costs more than its hash.
template <class T>
class TLidosPorTexto {
public:
    template <class F>
    const T& Obter(const QString& Texto, F Ler) {
        if (const auto it = FLidos.constFind(Texto); it != FLidos.cend()) return *it;
        if (FLidos.size() >= Limite) FLidos.clear();
        return *FLidos.insert(Texto, Ler(Texto));
    }

private:
    static constexpr qsizetype Limite = 512;
    QHash<QString, T> FLidos;
};
}  // namespace IBQuery_impl

QString GetTableNameFromSQL(const QString& SQL) {
    thread_local IBQuery_impl::TLidosPorTexto<QString> lidos;
    return lidos.Obter(SQL, IBQuery_impl::TableNameFromTokens);
}

struct TIBQuery::TResult {
    TDataPacket Packet;
};

TIBQuery::TIBQuery(QObject* Owner) : TDataSet(Owner) {
    FSQL.OnChange = [this](TStrings&) { SQLChanged(); };
    FLogChanges = false;
}

TIBQuery::~TIBQuery() {
    if (FTransaction) FTransaction->RemoveDataSet(this);
}

void TIBQuery::SetDatabase(TIBDatabase* Value) {
    if (Value == FDatabase) return;
    Close();
    FDatabase = Value;
    if (Value && !FTransaction && Value->DefaultTransaction()) SetTransaction(Value->DefaultTransaction());
}

void TIBQuery::SetTransaction(TIBTransaction* Value) {
    if (Value == FTransaction) return;
    Close();
    FTransaction = Value;
    if (Value && !FDatabase && Value->DefaultDatabase()) FDatabase = Value->DefaultDatabase();
}

void TIBQuery::SetCachedUpdates(bool Value) {
    if (Value == FCachedUpdates) return;
    if (!Value && Active()) CancelUpdates();
    FCachedUpdates = Value;
    FLogChanges = Value;
}

TIBUpdateSQL* TIBQuery::UpdateObject() const { return FUpdateObject; }

void TIBQuery::SetUpdateObject(TIBUpdateSQL* Value) {
    if (Value == FUpdateObject) return;
    if (FUpdateObject && FUpdateObject->DataSet() == this) FUpdateObject->SetDataSet(nullptr);
    FUpdateObject = Value;
    if (Value) Value->SetDataSet(this);
}

bool TIBQuery::LiveWrites() const { return FUpdateObject || OnUpdateRecord; }

bool TIBQuery::CanModify() const { return TDataSet::CanModify() && (FCachedUpdates || LiveWrites()); }

// Asked at every open (the provider flags) and every write, while a search
// dialog opens the same text over and over: each text is tokenised once.
QString TIBQuery::PSGetTableName() const {
    const QString sql = FSQL.Text();
    if (sql != FTableNameSQL) {
        FTableName = GetTableNameFromSQL(sql);
        FTableNameSQL = sql;
    }
    return FTableName;
}

void TIBQuery::SQLChanged() {
    Close();
    thread_local IBQuery_impl::TLidosPorTexto<QStringList> lidos;
    const QStringList names =
        lidos.Obter(FSQL.Text(), [](const QString& Sql) { return fb::ConvertNamedParams(Sql).Names; });
    TParams fresh;
    for (const QString& n : names) {
        if (n.isEmpty() || fresh.FindParam(n)) continue;
        if (const TParam* old = Params().FindParam(n))
            fresh.CreateParam(ftUnknown, n) = *old;
        else
            fresh.CreateParam(ftUnknown, n);
    }
    Params() = fresh;
}

fb::Transaction& TIBQuery::Begin() {
    using namespace IBQuery_impl;
    if (!FDatabase) throw EIBClientError(SDatabaseNotAssigned());
    if (!FTransaction) throw EIBClientError(STransactionNotAssigned());
    if (!FTransaction->DefaultDatabase()) FTransaction->SetDefaultDatabase(FDatabase);
    if (!FDatabase->Connected()) FDatabase->Open();
    return FTransaction->Handle();
}

// Which columns a generated statement may write and find rows by: those of
// the update table, keyed by its primary key; expressions get no flags.
void TIBQuery::ProviderFlagsFromMetadata(TFieldDefs& Defs, fb::Transaction& Tra) {
    const QString table = PSGetTableName();
    // Looked up at the first column of the table: a statement of expressions
    // alone (a count, the server's time) needs none.
    const fb::RelationMetadata* meta = nullptr;
    size_t next = 0;
    for (int i = 0; i < Defs.Count(); ++i) {
        TFieldDef& d = Defs[i];
        const QString origin = d.Origin();
        const qsizetype dot = origin.indexOf(u'.');
        if (dot < 0) {
            d.SetProviderFlags({});
            continue;
        }
        TProviderFlags flags = pfInWhere;
        if (!table.isEmpty() && QStringView(origin).left(dot) == table) {
            if (!meta) meta = &FDatabase->Attachment().Metadata().Relation(Tra, table);
            // A column the table lacks is in no key either.
            const fb::RelationMetadata::Column* c =
                IBQuery_impl::ColumnFrom(*meta, QStringView(origin).mid(dot + 1), next);
            if (c && !c->Computed) flags |= pfInUpdate;
            if (c && meta->InPrimaryKey(c->Name)) flags |= pfInKey;
        }
        d.SetProviderFlags(flags);
    }
}

TIBQuery::TResult TIBQuery::Run() {
    using namespace IBQuery_impl;
    if (FSQL.Text().trimmed().isEmpty()) throw EIBClientError(SEmptyQuery());
    fb::Transaction& tra = Begin();
    const fb::ParamValues values = ValuesOf(Params());
    TResult result;
    IBCall([&] {
        auto stmt = FDatabase->Attachment().Prepare(tra, FSQL.Text());
        auto cursor = stmt->Open(tra, values);
        TFieldDefs defs = DefsOfStatement(
            stmt, PSGetTableName(), [&](TFieldDefs& Defs) { ProviderFlagsFromMetadata(Defs, tra); },
            [&]() -> const fb::RelationMetadata& {
                return FDatabase->Attachment().Metadata().Relation(tra, PSGetTableName());
            });
        // Each row is packed as it comes.
        TPacketWriter writer(defs);
        TLinhaLida linha(writer.Layout());
        for (TRowData row = linha.Ler(*cursor); !row.IsNull(); row = linha.Ler(*cursor)) writer.Add(std::move(row));
        cursor.reset();
        result.Packet = writer.Finish(std::move(defs));
    });
    return result;
}

void TIBQuery::InternalOpen() {
    AssignMasterParams();
    FRest.reset();
    if (FWantCursor || FPacketRecords > 0) {
        using namespace IBQuery_impl;
        if (FSQL.Text().trimmed().isEmpty()) throw EIBClientError(SEmptyQuery());
        fb::Transaction& tra = Begin();
        std::unique_ptr<TIBCursor> c(new TIBCursor);
        c->FDatabase = FDatabase;
        c->FTransaction = FTransaction;
        c->FSQL = FSQL.Text();
        c->FValues = ValuesOf(Params());
        TFieldDefs defs;
        IBCall([&] {
            c->FStmt = FDatabase->Attachment().Prepare(tra, c->FSQL);
            c->FCursor = c->FStmt->Open(tra, c->FValues);
            defs = DefsOfStatement(
                c->FStmt, PSGetTableName(), [&](TFieldDefs& Defs) { ProviderFlagsFromMetadata(Defs, tra); },
                [&]() -> const fb::RelationMetadata& {
                    return FDatabase->Attachment().Metadata().Relation(tra, PSGetTableName());
                });
            c->FLayout = std::make_unique<TRowLayout>(defs);
        });
        if (FWantCursor) {
            FTransaction->CursorHeld(c.get());
            LoadFromPacket(TDataPacket(std::move(defs), {}));
            FOpenedCursor = std::move(c);
        } else {
            // The query's own cursor is not held past its transaction: the
            // end that closes the cursor closes the query, rows and all.
            bool more = false;
            LoadFromPacket(c->Read(FPacketRecords, defs, more));
            if (more) {
                FRest = std::move(c);
                FRestDefs = std::move(defs);
                SetMoreRows(true);
            }
        }
    } else {
        LoadFromPacket(Run().Packet);
    }
    FTransaction->DataSetOpened(this);
}

bool TIBQuery::InternalFetch(bool All) {
    if (!FRest) return false;
    bool more = false;
    AppendPacket(FRest->Read(All ? -1 : std::max(FPacketRecords, 1), FRestDefs, more));
    if (!more) FRest.reset();
    return more;
}

int TIBQuery::InternalSourceCount() { return FRest ? FRest->CountRows() : -1; }

std::unique_ptr<TIBCursor> TIBQuery::OpenCursor() {
    CheckInactive();
    FWantCursor = true;
    const auto reset = qScopeGuard([this] {
        FWantCursor = false;
        FOpenedCursor.reset();
    });
    Open();
    return std::move(FOpenedCursor);
}

// ---- TIBCursor -----------------------------------------------------------------------------------------------------

TIBCursor::TIBCursor() = default;

TIBCursor::~TIBCursor() { Release(); }

void TIBCursor::Release() {
    FEnded = true;
    FCursor.reset();
    FStmt.reset();
    if (FTransaction) FTransaction->CursorReleased(this);
}

TDataPacket TIBCursor::Read(int Count, const TFieldDefs& Defs, bool& More) {
    TPacketWriter writer(Defs);
    int n = 0;
    while ((Count < 0 || n < Count) && !FKept.empty()) {
        if (writer.Layout() == *FLayout)
            writer.Add(std::move(FKept.front()));
        else
            writer.Add(FKept.front().Values(*FLayout));
        FKept.pop_front();
        ++n;
    }
    if (!FEnded && (Count < 0 || n < Count)) {
        if (!FCursor)
            throw EIBClientError(QStringLiteral("A consulta foi interrompida antes de trazer todas as linhas"));
        IBCall([&] {
            using IBQuery_impl::TLinhaLida;
            TLinhaLida linha(writer.Layout());
            while (Count < 0 || n < Count) {
                TRowData row = linha.Ler(*FCursor);
                if (row.IsNull()) {
                    Release();
                    break;
                }
                writer.Add(std::move(row));
                ++n;
            }
            // One row ahead, so a result that ends with the packet says so.
            if (!FEnded && FKept.empty()) {
                TRowData row = TLinhaLida(*FLayout).Ler(*FCursor);
                if (!row.IsNull())
                    FKept.push_back(std::move(row));
                else
                    Release();
            }
        });
    }
    More = !FKept.empty() || !FEnded;
    return writer.Finish(Defs);
}

void TIBCursor::ReadRest() {
    if (FEnded || !FCursor) return;
    IBCall([&] {
        IBQuery_impl::TLinhaLida linha(*FLayout);
        for (TRowData row = linha.Ler(*FCursor); !row.IsNull(); row = linha.Ler(*FCursor)) FKept.push_back(std::move(row));
    });
    Release();
}

int TIBCursor::CountRows() {
    if (FCount >= 0) return FCount;
    if (FEnded && FKept.empty()) return -1;
    if (!FDatabase || !FTransaction || !FTransaction->InTransaction()) return -1;
    fb::Transaction& tra = FTransaction->Handle();
    // The statement's own text as a derived table: the same rows, the same
    // parameters; the line break ends a comment on its last line.
    const QString sql = QStringLiteral("select count(*) from (\n") + FSQL + QStringLiteral("\n)");
    // A statement the engine will not take as a derived table (one that
    // opens with WITH) is counted by its rows instead.
    try {
        fb::Row row;
        FDatabase->Attachment().Prepare(tra, sql)->Execute(tra, FValues, &row, false);
        FCount = row.value(0).toInt();
    } catch (const fb::Error&) {
        return -1;
    }
    return FCount;
}

void TIBQuery::InternalClose() {
    FRest.reset();
    if (FTransaction) FTransaction->DataSetClosed(this);
}

void TIBQuery::InternalRefresh() {
    // Positions are kept across a refresh, so it reads every row.
    const TDataPacket packet = Run().Packet;
    FRest.reset();
    SetMoreRows(false);
    ReloadFromPacket(packet);
}

void TIBQuery::ExecSQL() {
    if (FSQL.Text().trimmed().isEmpty()) throw EIBClientError(IBQuery_impl::SEmptyQuery());
    FRowsAffected = int(PSExecuteStatement(FSQL.Text(), IBQuery_impl::ValuesOf(Params())));
}

qint64 TIBQuery::PSExecuteStatement(const QString& SQL, const fb::ParamValues& Params, bool CountRows) {
    fb::Transaction& tra = Begin();
    return IBCall([&] { return FDatabase->Attachment().Prepare(tra, SQL)->Execute(tra, Params, nullptr, CountRows); });
}

qint64 TIBQuery::PSExecuteRaw(const QString& SQL, std::span<const fb::RawParam> Params, bool CountRows) {
    fb::Transaction& tra = Begin();
    return IBCall([&] { return FDatabase->Attachment().Prepare(tra, SQL)->ExecuteRaw(tra, Params, CountRows); });
}

bool TIBQuery::AssignMasterParams() {
    TDataSet* master = MasterSource() ? MasterSource()->DataSet() : nullptr;
    if (!master) return false;
    const QStringList only = MasterFields().split(u';', Qt::SkipEmptyParts);
    bool changed = false;
    for (int i = 0; i < Params().Count(); ++i) {
        TParam& p = Params()[i];
        if (!only.isEmpty() && !only.contains(p.Name(), Qt::CaseInsensitive)) continue;
        TField* f = master->Active() ? master->FindField(p.Name()) : nullptr;
        if (!f && master->Active()) continue;
        const QVariant v = f ? f->Value() : QVariant();
        if (p.Bound() && p.Value() == v && p.Value().isValid() == v.isValid()) continue;
        changed = true;
        if (f) p.SetDataType(f->DataType());
        p.SetValue(v);
    }
    return changed;
}

void TIBQuery::MasterChanged() {
    if (!Active() || !AssignMasterParams()) return;
    Close();
    Open();
}

// ---- writing -------------------------------------------------------------------------------------------------------

bool TIBQuery::ApplyRecord(TUpdateKind UpdateKind) {
    if (OnUpdateRecord) {
        TIBUpdateAction action = uaFail;
        OnUpdateRecord(*this, UpdateKind, action);
        if (action == uaApplied) return true;
        if (action == uaSkip) return false;
        if (action == uaAbort) Abort();
    }
    if (FUpdateObject && !FUpdateObject->SQL(UpdateKind).Text().trimmed().isEmpty()) {
        FUpdateObject->Apply(UpdateKind, *this);
        return true;
    }
    const QString table = PSGetTableName();
    if (table.isEmpty()) DatabaseError(QStringLiteral("Unable to resolve records. Table name not found"), this);
    fb::Transaction& tra = Begin();
    const fb::RelationMetadata& meta = FDatabase->Attachment().Metadata().Relation(tra, table);
    const TResolvedStatement statement = GenerateUpdateSQL(*this, meta, UpdateKind, upWhereChanged);
    ExecuteUpdateSQL(*this, statement.SQL, statement.Params, UpdateKind);
    return true;
}

void TIBQuery::WriteRecord(TUpdateKind UpdateKind) {
    if (FCachedUpdates || !LiveWrites()) return;
    Begin();
    TIBSavepoint savepoint(*FTransaction);
    ApplyRecord(UpdateKind);
    savepoint.Release();
}

void TIBQuery::ApplyCachedUpdates(std::vector<TBookmark>& Done) {
    using namespace IBQuery_impl;
    const std::vector<TBookmark> rows = LoggedRows();
    if (rows.empty()) return;
    Begin();
    TIBSavepoint savepoint(*FTransaction);
    for (TBookmark row : rows) {
        for (;;) {
            TUpdateKind kind = ukModify;
            bool written = false;
            try {
                ReadRow(row, [&] {
                    kind = KindOf(UpdateStatus());
                    written = ApplyRecord(kind);
                });
            } catch (EDatabaseError& e) {
                TIBUpdateAction action = uaFail;
                if (OnUpdateError) ReadRow(row, [&] { OnUpdateError(*this, e, kind, action); });
                if (action == uaRetry) continue;
                if (action == uaAbort) Abort();
                if (action == uaApplied) Done.push_back(row);
                if (action == uaFail) throw;
                break;
            }
            if (written) Done.push_back(row);
            break;
        }
    }
    savepoint.Release();
}

void TIBQuery::ApplyUpdates() {
    CheckActive();
    CheckBrowseMode();
    if (!FCachedUpdates) return;
    std::vector<TBookmark> done;
    ApplyCachedUpdates(done);
    if (!done.empty()) RowsWritten(done, FTransaction->AppliedChanges());
}

namespace IBQuery_impl {
template <class Executar>
void ExecuteUpdate(const QString& SQL, TUpdateKind UpdateKind, Executar&& Executa) {
    if (SQL.trimmed().isEmpty()) return;
    // An insert that did not raise wrote its row: only a changed or deleted
    // row can go missing, so only those ask the engine for the count.
    const bool inserir = UpdateKind == ukInsert;
    if (Executa(!inserir) == 0 && !inserir) DatabaseError(SRecordChanged());
}
}  // namespace IBQuery_impl

void ExecuteUpdateSQL(TIBQuery& Query, const QString& SQL, const fb::ParamValues& Params, TUpdateKind UpdateKind) {
    IBQuery_impl::ExecuteUpdate(SQL, UpdateKind,
                                [&](bool Contar) { return Query.PSExecuteStatement(SQL, Params, Contar); });
}

void ExecuteUpdateRaw(TIBQuery& Query, const QString& SQL, std::span<const fb::RawParam> Params,
                      TUpdateKind UpdateKind) {
    IBQuery_impl::ExecuteUpdate(SQL, UpdateKind, [&](bool Contar) { return Query.PSExecuteRaw(SQL, Params, Contar); });
}

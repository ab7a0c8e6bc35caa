#include "Provider.h"

#include "DBStore.h"
#include "IBUpdateSQL.h"

#include <Variants.h>
#include <fbIdentifier.h>

#include <QScopeGuard>

#include <map>
#include <optional>

namespace Provider_impl {
QString SNoTableName() { return QStringLiteral("Unable to resolve records. Table name not found"); }
QString SInvalidTableName() { return QStringLiteral("Invalid table name '%1'"); }
QString SNoInserts() { return QStringLiteral("Inserts not allowed"); }
QString SNoEdits() { return QStringLiteral("Modifications not allowed"); }
QString SNoDeletes() { return QStringLiteral("Deletes not allowed"); }
QString SCommandTextNotAllowed() { return QStringLiteral("CommandText changes are not allowed"); }
QString SNoNestedDetail() { return QStringLiteral("No detail dataset for nested field '%1'"); }
QString STransactionNotAssigned() { return QStringLiteral("Transaction not assigned"); }

bool Same(const QVariant& A, const QVariant& B) { return A.isValid() == B.isValid() && (!A.isValid() || A == B); }

// The stored name of a table named in code: plain identifiers in upper case,
// quoted ones as written.
QString StoredName(const QString& Name) {
    const QString n = Name.trimmed();
    if (n.size() > 2 && n.startsWith(u'"') && n.endsWith(u'"'))
        return n.mid(1, n.size() - 2).replace(QLatin1String("\"\""), QLatin1String("\""));
    if (!fb::IsPlainIdentifier(n)) DatabaseError(SInvalidTableName().arg(Name));
    return n.toUpper();
}

TUpdateKind KindOf(TUpdateStatus Status) {
    return Status == usInserted ? ukInsert : Status == usDeleted ? ukDelete : ukModify;
}

bool DataColumnsChanged(const TFieldDefs& Defs, const QList<QVariant>& Values, const QList<QVariant>& Original) {
    if (Original.isEmpty()) return false;
    for (int i = 0; i < Defs.Count(); ++i)
        if (Defs[i].DataType() != ftDataSet && !Same(Values.value(i), Original.value(i))) return true;
    return false;
}

// Parameters of Target named like fields of Source take their values; true
// when one changed.
bool AssignDetailParams(TIBQuery& Target, const TDataSet& Source) {
    bool changed = false;
    for (int i = 0; i < Target.Params().Count(); ++i) {
        TParam& p = Target.Params()[i];
        const TField* f = Source.FindField(p.Name());
        if (!f) continue;
        const QVariant v = f->Value();
        if (p.Bound() && Same(p.Value(), v)) continue;
        p.SetDataType(f->DataType());
        p.SetValue(v);
        changed = true;
    }
    return changed;
}

void AssignParams(TParams& Target, const TParams& Source) {
    for (int i = 0; i < Source.Count(); ++i)
        if (TParam* p = Target.FindParam(Source[i].Name())) *p = Source[i];
}
}  // namespace Provider_impl

// ---- TDataSetProvider ----------------------------------------------------------------------------------------------

struct TDataSetProvider::TLevel {
    std::unique_ptr<TDeltaDataSet> Owned;  // until a nested level's delta moves to its master's
    TDeltaDataSet* Delta = nullptr;
    TIBQuery* Source = nullptr;
    bool Top = false;
    const fb::RelationMetadata* Table = nullptr;                  // read when a statement is generated
    TUpdateStatements Statements;                                 // generated for this apply
    std::vector<std::pair<int, std::unique_ptr<TLevel>>> Nested;  // by nested index of the store
};

struct TDataSetProvider::TApply {
    struct TWritten {
        TRowStore* Store;
        TRow* Row;
        TAppliedChanges* Applied;  // of the transaction that wrote the row
        QList<std::pair<int, QVariant>> Propagate;
        bool KeepPending;  // written, but a detail row failed: the row keeps holding its details
    };
    struct TFailed {
        TRowStore* Store;
        TRow* Row;
        TUpdateKind Kind;
        QString Message;
    };
    int MaxErrors = 0;
    int Errors = 0;
    bool Aborted = false;
    std::vector<TWritten> Written;
    std::vector<TFailed> Failed;
    std::vector<std::shared_ptr<TRowStore>> Stores;  // the detail stores touched, kept alive
};

TDataSetProvider::TDataSetProvider(TIBQuery& DataSet, QObject* Owner) : TCustomProvider(Owner), FDataSet(&DataSet) {}

TDataSetProvider::~TDataSetProvider() = default;

void TDataSetProvider::AddNestedDetail(TIBQuery& Detail, const QString& NestedFieldName) {
    FDetails.push_back({&Detail, NestedFieldName});
}

// The fields' properties as the query's fields have them (handlers of its
// AfterOpen may have changed them). When the provider writes another table
// than the query's first one, what may be written and the key follow that table.
TFieldDefs TDataSetProvider::DefsOf(TIBQuery& Query, bool Top) {
    TFieldDefs defs = Query.FieldDefs();
    const QString table = TableNameOf(Query, Top);
    const fb::RelationMetadata* meta =
        table.isEmpty() || table == Query.PSGetTableName() ? nullptr : &Metadata(Query, table);
    for (int i = 0; i < defs.Count(); ++i) {
        TFieldDef& d = defs[i];
        const TField* f = Query.FindField(d.Name());
        if (f) {
            d.SetRequired(f->Required());
            d.SetReadOnly(f->ReadOnly());
            d.SetProviderFlags(f->ProviderFlags());
            d.SetOrigin(f->Origin());
            if (FOptions & poIncFieldProps)
                d.SetDisplayProps(TFieldDef::TDisplayProps{f->DisplayLabel(), f->DisplayFormat(), f->EditFormat(),
                                                           f->EditMask(), f->Visible(), f->Currency()});
        }
        const qsizetype dot = d.Origin().indexOf(u'.');
        if (!meta || dot < 0) continue;
        const QString column = d.Origin().mid(dot + 1);
        const fb::RelationMetadata::Column* c =
            QStringView(d.Origin()).left(dot) == table ? meta->FindColumn(column) : nullptr;
        TProviderFlags flags = d.ProviderFlags() & ~TProviderFlags(pfInUpdate | pfInKey);
        if (c && !c->Computed) flags |= pfInUpdate;
        if (c && meta->InPrimaryKey(column)) flags |= pfInKey;
        d.SetProviderFlags(flags);
    }
    return defs;
}

TDataPacket TDataSetProvider::Pack(TIBQuery& Query, bool Top) {
    TFieldDefs defs = DefsOf(Query, Top);
    std::vector<TIBQuery*> details;
    if (Top)
        for (const TDetail& d : FDetails) {
            if (!d.Query) continue;
            details.push_back(d.Query);
            if (!d.Query->Active()) {
                Provider_impl::AssignDetailParams(*d.Query, Query);
                d.Query->Open();
            }
            TFieldDef& nested = defs.AddFieldDef();
            nested.SetName(d.FieldName);
            nested.SetDataType(ftDataSet);
            nested.SetProviderFlags({});
            nested.ChildDefs() = DefsOf(*d.Query, false);
        }
    if (details.empty()) return Query.FStore->PacketOf(std::move(defs), Query.FView);
    std::vector<TPacketRow> rows;
    rows.reserve(Query.FView.size());
    // Details follow the master's current row, so the master moves as in a
    // browse (its scroll events run).
    for (Query.First(); !Query.Eof(); Query.Next()) {
        QList<QVariant> values = Query.FStore->Values(Query.CurrentRow());
        for (TIBQuery* d : details) {
            if (Provider_impl::AssignDetailParams(*d, Query) || !d->Active()) {
                d->Close();
                d->Open();
            }
            values.append(Pack(*d, false).ToVariant());
        }
        rows.push_back({std::move(values), {}, usUnmodified});
    }
    return TDataPacket(std::move(defs), rows);
}

void TDataSetProvider::PrepareQuery(const TParams& Params, const QString& CommandText) {
    TIBQuery& q = *FDataSet;
    if (!CommandText.trimmed().isEmpty() && CommandText.trimmed() != q.SQL().Text().trimmed()) {
        if (!(FOptions & poAllowCommandText)) DatabaseError(Provider_impl::SCommandTextNotAllowed(), this);
        q.SQL().SetText(CommandText);
    }
}

namespace Provider_impl {
class TCursorRows : public TProviderRows {
public:
    TCursorRows(std::unique_ptr<TIBCursor> Cursor, TFieldDefs Defs)
        : FCursor(std::move(Cursor)), FDefs(std::move(Defs)) {}
    TDataPacket Read(int Count, bool& More) override { return FCursor->Read(Count, FDefs, More); }
    int CountRows() override { return FCursor->CountRows(); }

private:
    std::unique_ptr<TIBCursor> FCursor;
    TFieldDefs FDefs;
};
}  // namespace Provider_impl

TDataPacket TDataSetProvider::GetFirstRows(const TParams& Params, const QString& CommandText, int Count,
                                           std::unique_ptr<TProviderRows>& Rest) {
    Rest.reset();
    TIBQuery& q = *FDataSet;
    const bool details = std::any_of(FDetails.begin(), FDetails.end(), [](const TDetail& d) { return bool(d.Query); });
    if (Count <= 0 || q.Active() || details) return GetData(Params, CommandText);
    PrepareQuery(Params, CommandText);
    QVariant ownerData;
    if (BeforeGetRecords) BeforeGetRecords(this, ownerData);
    if (Params.Count() > 0) Provider_impl::AssignParams(q.Params(), Params);
    std::unique_ptr<TIBCursor> cursor = q.OpenCursor();
    std::unique_ptr<Provider_impl::TCursorRows> rows;
    {
        const auto close = qScopeGuard([&] { q.Close(); });
        rows = std::make_unique<Provider_impl::TCursorRows>(std::move(cursor), DefsOf(q, true));
    }
    bool more = false;
    TDataPacket packet = rows->Read(Count, more);
    if (AfterGetRecords) AfterGetRecords(this, ownerData);
    if (more) Rest = std::move(rows);
    return packet;
}

TDataPacket TDataSetProvider::GetData(const TParams& Params, const QString& CommandText) {
    TIBQuery& q = *FDataSet;
    PrepareQuery(Params, CommandText);
    QVariant ownerData;
    if (BeforeGetRecords) BeforeGetRecords(this, ownerData);
    const bool wasActive = q.Active();
    if (Params.Count() > 0) {
        Provider_impl::AssignParams(q.Params(), Params);
        if (wasActive) q.Close();
    }
    const bool opened = !q.Active();
    if (opened) q.Open();
    const auto close = qScopeGuard([&] {
        if (opened && !wasActive) q.Close();
    });
    TDataPacket packet = Pack(q, true);
    if (AfterGetRecords) AfterGetRecords(this, ownerData);
    return packet;
}

void TDataSetProvider::Execute(const TParams& Params, const QString& CommandText, QVariant& OwnerData) {
    if (BeforeExecute) BeforeExecute(this, OwnerData);
    TIBQuery& q = *FDataSet;
    if (CommandText.trimmed().isEmpty()) {
        Provider_impl::AssignParams(q.Params(), Params);
        q.ExecSQL();
    } else {
        if (!(FOptions & poAllowCommandText)) DatabaseError(Provider_impl::SCommandTextNotAllowed(), this);
        TIBQuery command;
        command.SetDatabase(q.Database());
        command.SetTransaction(q.Transaction());
        command.SQL().SetText(CommandText);
        Provider_impl::AssignParams(command.Params(), Params);
        command.ExecSQL();
    }
    if (AfterExecute) AfterExecute(this, OwnerData);
}

std::unique_ptr<TDataSetProvider::TLevel> TDataSetProvider::BuildLevel(const TFieldDefs& Defs, TIBQuery& Source,
                                                                       TDeltaDataSet* Master) {
    auto level = std::make_unique<TLevel>();
    level->Source = &Source;
    level->Top = !Master;
    level->Owned.reset(new TDeltaDataSet(Defs, &Source, Master));
    level->Delta = level->Owned.get();
    int nestedIndex = 0;
    for (int slot = 0; slot < Defs.Count(); ++slot) {
        if (Defs[slot].DataType() != ftDataSet) continue;
        const QString name = Defs[slot].Name();
        const auto d = std::find_if(FDetails.begin(), FDetails.end(), [&](const TDetail& x) {
            return x.Query && x.FieldName.compare(name, Qt::CaseInsensitive) == 0;
        });
        if (d == FDetails.end()) DatabaseError(Provider_impl::SNoNestedDetail().arg(name), this);
        auto child = BuildLevel(Defs[slot].ChildDefs(), *d->Query, level->Delta);
        level->Delta->FNested.emplace_back(slot, std::move(child->Owned));
        level->Nested.emplace_back(nestedIndex++, std::move(child));
    }
    return level;
}

QString TDataSetProvider::TableNameOf(TIBQuery& Query, bool Top) {
    QString name = Top ? FUpdateTableName : QString();
    if (name.isEmpty() && OnGetTableName) OnGetTableName(this, Query, name);
    return name.trimmed().isEmpty() ? Query.PSGetTableName() : Provider_impl::StoredName(name);
}

const fb::RelationMetadata& TDataSetProvider::Metadata(TIBQuery& Query, const QString& Table) {
    if (!Query.Transaction() || !Query.Database()) throw EIBClientError(Provider_impl::STransactionNotAssigned());
    fb::Transaction& tra = Query.Transaction()->Handle();
    return IBCall([&]() -> const fb::RelationMetadata& {
        return Query.Database()->Attachment().Metadata().Relation(tra, Table);
    });
}

const fb::RelationMetadata& TDataSetProvider::TableOf(TLevel& Level) {
    if (Level.Table) return *Level.Table;
    const QString name = TableNameOf(*Level.Source, Level.Top);
    if (name.isEmpty()) DatabaseError(Provider_impl::SNoTableName(), this);
    Level.Table = &Metadata(*Level.Source, name);
    if (!Level.Table->Exists) DatabaseError(Provider_impl::SNoTableName(), this);
    return *Level.Table;
}

// Only an insert is written this way: the others' statements compare old
// values, and their rows are few. A level with details has them read its
// delta as their master.
bool TDataSetProvider::WritesDirect(const TLevel& Level, TUpdateKind Kind) const {
    if (Kind != ukInsert || !Level.Nested.empty() || BeforeUpdateRecord || Level.Source->OnUpdateRecord) return false;
    TIBUpdateSQL* update = Level.Source->UpdateObject();
    return !update || update->SQL(Kind).Text().trimmed().isEmpty();
}

bool TDataSetProvider::WriteRow(TApply& A, TLevel& Level, TRowStore& Store, TRow* Row, TUpdateKind Kind,
                                bool& Positioned) {
    using namespace Provider_impl;
    TDeltaDataSet& delta = *Level.Delta;
    TIBQuery& source = *Level.Source;
    const auto position = [&] {
        if (Positioned) return;
        delta.Position(Kind, Store.Values(Row), Store.Original(Row));
        Positioned = true;
    };
    bool retried = false;
    for (;;) {
        std::optional<TIBSavepoint> savepoint;  // a failed row undoes its handlers' work too
        if (A.MaxErrors != 0) savepoint.emplace(*source.Transaction());
        try {
            if (FOptions & poReadOnly || (Kind == ukInsert && FOptions & poDisableInserts)) DatabaseError(SNoInserts());
            if (Kind == ukModify && FOptions & poDisableEdits) DatabaseError(SNoEdits());
            if (Kind == ukDelete && FOptions & poDisableDeletes) DatabaseError(SNoDeletes());
            bool applied = false;
            if (BeforeUpdateRecord) BeforeUpdateRecord(this, source, delta, Kind, applied);
            if (!applied && source.OnUpdateRecord) {
                TIBUpdateAction action = uaFail;
                source.OnUpdateRecord(delta, Kind, action);
                if (action == uaAbort) Abort();
                if (action == uaSkip) {
                    if (savepoint) savepoint->Release();
                    return false;
                }
                applied = action == uaApplied;
            }
            if (!applied) {
                TIBUpdateSQL* update = source.UpdateObject();
                if (update && !update->SQL(Kind).Text().trimmed().isEmpty()) {
                    update->Apply(Kind, delta);
                } else if (const TUpdateStatements::TDirectInsert* d =
                               Positioned
                                   ? nullptr
                                   : Level.Statements.ResolveInsert(delta, TableOf(Level), Store.Layout, Row->Values)) {
                    ExecuteUpdateRaw(source, d->SQL, d->Params, Kind);
                } else {
                    position();
                    const TResolvedStatement& s = Level.Statements.Resolve(delta, TableOf(Level), Kind, FUpdateMode);
                    ExecuteUpdateSQL(source, s.SQL, s.Params, Kind);
                }
            }
            if (AfterUpdateRecord) {
                position();
                AfterUpdateRecord(this, source, delta, Kind);
            }
            if (savepoint) savepoint->Release();
            return true;
        } catch (const EAbort&) {
            throw;
        } catch (Exception& e) {
            if (savepoint) savepoint->Rollback();
            const std::exception_ptr error = std::current_exception();
            auto* database = dynamic_cast<EDatabaseError*>(&e);
            EUpdateError wrapped(e.Message());
            TResolverResponse response = rrSkip;
            if (OnUpdateError) {
                position();
                OnUpdateError(this, delta, database ? *database : wrapped, Kind, response);
            }
            if (response == rrApply && !retried) {
                retried = true;
                continue;
            }
            if (response == rrMerge || response == rrIgnore) return true;
            ++A.Errors;
            if (!FFirstError) FFirstError = error;
            A.Failed.push_back({&Store, Row, Kind, e.Message()});
            if (response == rrAbort || (A.MaxErrors >= 0 && A.Errors > A.MaxErrors)) A.Aborted = true;
            return false;
        }
    }
}

bool TDataSetProvider::ApplyRow(TApply& A, TLevel& Level, TRowStore& Store, TRow* Row) {
    const TUpdateKind kind = Provider_impl::KindOf(Row->Status);
    TDeltaDataSet& delta = *Level.Delta;
    const auto details = [&]() -> bool {
        const size_t failed = A.Failed.size();
        for (auto& [k, child] : Level.Nested) {
            std::shared_ptr<TRowStore> nested = Store.NestedOf(Row, k);
            if (nested->ChangeCount == 0) continue;
            A.Stores.push_back(nested);
            const std::vector<TRow*> rows = nested->LoggedRows();
            for (TRow* r : rows) {
                if (A.Aborted) break;
                ApplyRow(A, *child, *nested, r);
            }
        }
        return A.Failed.size() == failed;
    };
    bool positioned = !WritesDirect(Level, kind);
    const QList<QVariant> original = positioned ? Store.Original(Row) : QList<QVariant>();
    if (positioned) delta.Position(kind, Store.Values(Row), original);
    // A master row logged only because its details changed writes nothing itself.
    const bool holder = kind == ukModify && !Provider_impl::DataColumnsChanged(Store.Defs, Store.Values(Row), original);
    if (kind == ukDelete) {
        if (!details() || A.Aborted) return false;  // the master stays while a detail could not go
        delta.Position(kind, Store.Values(Row), original);
    }
    if (!holder && !WriteRow(A, Level, Store, Row, kind, positioned)) return false;
    QList<std::pair<int, QVariant>> propagate;
    // Only a handler sets a value, and a handler saw the delta positioned.
    for (int i = 0; positioned && i < delta.FieldCount(); ++i)
        if (delta.FSet[size_t(i)] && (FOptions & poPropogateChanges || delta.Fields()[i].ProviderFlags() & pfInKey))
            propagate.append({i, delta.FValues[i]});
    const bool detailsWritten = kind == ukDelete || details();
    if (holder && !detailsWritten) return false;
    TIBTransaction* written = Level.Source->Transaction() ? Level.Source->Transaction() : FDataSet->Transaction();
    A.Written.push_back({&Store, Row, &written->AppliedChanges(), std::move(propagate), !detailsWritten});
    return detailsWritten;
}

void TDataSetProvider::Settle(TApply& A, TClientDataSet& Source) {
    TRowStore& top = *Source.FStore;
    std::map<TRowStore*, std::vector<const TApply::TWritten*>> byStore;
    for (const TApply::TWritten& w : A.Written) byStore[w.Store].push_back(&w);
    const auto settle = [](TRowStore& Store, const std::vector<const TApply::TWritten*>& Rows) {
        for (const TApply::TWritten* w : Rows) {
            w->Applied->Remember(Store, *w->Row);
            for (const auto& [slot, value] : w->Propagate) Store.SetValue(w->Row, slot, value);
            if (!w->KeepPending) {
                Store.Written(w->Row);
                continue;
            }
            w->Row->Original = w->Row->Values;
            w->Row->Status = usModified;
        }
    };
    // Details first: their cursors rebind when the master's cursors reset.
    for (auto& entrada : byStore) {
        // Named, not bound: clang before 16 can't capture a structured binding.
        TRowStore* store = entrada.first;
        auto& rows = entrada.second;
        if (store == &top) continue;
        TDataSet::ResetCursors(*store, [&] { settle(*store, rows); });
        for (TDataSet* c : store->Cursors) c->StoreChanged();
    }
    TDataSet::ResetCursors(top, [&] { settle(top, byStore[&top]); });
    Source.StoreChanged();
}

void TDataSetProvider::Reconcile(TApply& A, TClientDataSet& Source) {
    if (!Source.OnReconcileError) return;
    for (const TApply::TFailed& f : A.Failed) {
        EReconcileError e(f.Message);
        TReconcileAction action = raSkip;
        Source.OnReconcileError(Source, e, f.Kind, action);
        if (action == raAbort) break;
        if (action != raCancel) continue;
        TDataSet::ResetCursors(*f.Store, [&] {
            if (!f.Row->Removed && f.Row->InLog) f.Store->RevertRow(f.Row);
        });
        for (TDataSet* c : f.Store->Cursors) c->StoreChanged();
        if (f.Store != Source.FStore.get()) TDataSet::ResetCursors(*Source.FStore, [] {});
    }
}

int TDataSetProvider::ApplyUpdates(TClientDataSet& Source, int MaxErrors) {
    FFirstError = nullptr;
    if (!Source.FStore || Source.FStore->ChangeCount == 0) return 0;
    TIBQuery& q = *FDataSet;
    if (!q.Transaction()) throw EIBClientError(Provider_impl::STransactionNotAssigned());
    if (!q.Transaction()->DefaultDatabase()) q.Transaction()->SetDefaultDatabase(q.Database());
    QVariant ownerData;
    if (BeforeApplyUpdates) BeforeApplyUpdates(this, ownerData);
    std::shared_ptr<TRowStore> store = Source.FStore;  // kept alive while handlers run
    const std::unique_ptr<TLevel> top = BuildLevel(store->Defs, q, nullptr);
    if (OnUpdateData) OnUpdateData(this, *top->Delta);
    TApply a;
    a.MaxErrors = MaxErrors;
    {
        TIBSavepoint savepoint(*q.Transaction());
        const std::vector<TRow*> rows = store->LoggedRows();
        for (TRow* r : rows) {
            if (a.Aborted) break;
            ApplyRow(a, *top, *store, r);
        }
        if (a.Aborted)
            savepoint.Rollback();
        else
            savepoint.Release();
    }
    if (!a.Aborted) Settle(a, Source);
    Reconcile(a, Source);
    if (AfterApplyUpdates) AfterApplyUpdates(this, ownerData);
    return a.Errors;
}

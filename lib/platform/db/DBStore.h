// The row store behind TDataSet, for the sources of this library that work on
// a change log directly (the provider's resolver). Not for use outside lib/platform/db.
#pragma once

#include "DB.h"

#include <deque>
#include <memory>
#include <vector>

// The row store shared by a dataset and its clones. Rows live in a deque
// (stable addresses); a row's id is its bookmark and never comes back after
// EmptyDataSet. Rows removed for good stay as tombstones until the store is
// compacted, so deleting in a loop stays linear. A deleted row whose
// deletion is written but not committed is out of the log and of every view
// (Status usDeleted, InLog false) until its transaction ends.
struct TRow {
    QList<QVariant> Values;
    QList<QVariant> Original;
    std::vector<std::shared_ptr<TRowStore>> Nested;  // materialised details, by nested column
    qint64 Id = 0;
    qint64 Rank = 0;  // physical position (ties of an index)
    TUpdateStatus Status = usUnmodified;
    bool InLog = false;
    bool Removed = false;
};

class TRowStore : public std::enable_shared_from_this<TRowStore> {
public:
    explicit TRowStore(const TFieldDefs& Defs);

    TFieldDefs Defs;
    std::vector<int> NestedSlots;  // slots of the ftDataSet columns
    std::deque<TRow> Rows;
    qint64 IdBase = 0;
    std::vector<TRow*> Order;  // physical order; may hold tombstones
    int Tombstones = 0;
    bool RanksDirty = false;
    std::vector<qint64> Log;  // row ids in order of their first change; may hold stale ids
    int ChangeCount = 0;
    std::vector<TDataSet*> Cursors;

    TRow* NewRow(QList<QVariant> Values);
    TRow* RowById(qint64 Id);
    void EnsureRanks();
    void InsertOrder(TRow* Row, TRow* Before);  // Before nullptr: at the end
    void Remove(TRow* Row);                     // for good (tombstone)
    void LogRow(TRow* Row);
    void Unlog(TRow* Row);
    void Clear();
    void Compact();
    std::vector<TRow*> LoggedRows();
    void LoadPacket(const TDataPacket& Packet);
    TDataPacket SavePacket() const;
    std::shared_ptr<TRowStore> Clone() const;
    void AssignFrom(const TRowStore& Other);
    void CancelAll();
    void MergeAll();
    int NestedIndex(int Slot) const;
    // The detail store of Row's NestedIndex-th ftDataSet column, loaded from
    // the packet in its value the first time.
    std::shared_ptr<TRowStore> NestedOf(TRow* Row, int NestedIndex);
    // Row's change is in the database, not yet committed: it leaves the log.
    void Written(TRow* Row);
    // Row's write was undone (its transaction or savepoint rolled back):
    // Status and Original are what the row had before that write; the row
    // takes them back, keeping the values edited since, or goes when it was
    // inserted by the write and deleted since. Not logged: see Relog.
    void Unwritten(TRow* Row, TUpdateStatus Status, const QList<QVariant>& Original);
    // Rows go back to the log ahead of the changes made since they were
    // written, in the order given (the order they were first written).
    void Relog(const std::vector<TRow*>& Rows);
    // Row's change is undone: an inserted row goes, others take their original values.
    void RevertRow(TRow* Row);
};

// The changes of change logs written in one transaction and not yet
// committed. A commit forgets them (a written deletion goes for good); a
// rollback puts each row back in its log as it was before its first write,
// so the change can be applied again or cancelled; a savepoint's rollback
// does so for the changes written since its Mark. Stores are held weakly: a
// dataset closed or destroyed meanwhile takes its rows with it.
class TAppliedChanges {
public:
    // Before Row leaves Store's log as written.
    void Remember(TRowStore& Store, const TRow& Row);
    size_t Mark() const { return FEntries.size(); }
    void Commit();
    void Rollback(size_t Mark = 0);

private:
    struct TEntry {
        std::weak_ptr<TRowStore> Store;
        qint64 RowId;
        TUpdateStatus Status;
        QList<QVariant> Original;
    };
    std::vector<TEntry> FEntries;
};

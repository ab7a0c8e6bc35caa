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
// compacted, so deleting in a loop stays linear.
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

class TRowStore {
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
    // Row's change is written: it leaves the log (a deleted row goes for good).
    void CommitRow(TRow* Row);
    // Row's change is undone: an inserted row goes, others take their original values.
    void RevertRow(TRow* Row);
};

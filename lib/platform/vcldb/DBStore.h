// The row store behind TDataSet, for the sources of this library that work on
// a change log directly (the provider's resolver). Not for use outside lib/platform/vcldb.
#pragma once

#include "DB.h"

#include <deque>
#include <memory>
#include <utility>
#include <vector>

namespace DB_impl {
// The form of a column's values (see TField).
enum TPayload { plString, plInt, plInt64, plFloat, plCurrency, plDateTime, plBool, plBytes, plDataSet, plVariant };
TPayload PayloadOf(TFieldType DataType);
}  // namespace DB_impl

// How a store packs its rows: each column's values take the form of the
// column's payload (see TField), so a row needs no per-value heap objects.
// A value of another form (a nested packet, a QDate in a date column) is kept
// as it is beside the packed values, so every value comes back unchanged.
class TRowLayout {
public:
    enum TKind : quint8 { kText, kBytes, kInt, kInt64, kFloat, kCurrency, kDateTime, kBool, kOther };
    TRowLayout() = default;
    explicit TRowLayout(const TFieldDefs& Defs);
    int Count() const { return int(FColumns.size()); }
    bool operator==(const TRowLayout& Other) const;

private:
    friend class TRowData;
    friend class TRowBuilder;
    struct TColumn {
        TKind Kind;
        int MetaType;      // the payload's type
        quint32 Offset;    // of the fixed slot, from the start of the fixed area
        int PrevVar = -1;  // the fixed slot of the previous text/bytes column; -1: the first
    };
    std::vector<TColumn> FColumns;
    quint32 FNullBytes = 0;
    quint32 FFixedSize = 0;  // null bits and fixed slots
};

// A packed value where it lies in its row's block, for a writer that needs no
// QVariant of it (the provider's inserts bind it straight into a statement).
struct TPackedValue {
    TRowLayout::TKind Kind = TRowLayout::kOther;
    bool Null = true;
    bool Utf16 = false;                   // a text of UTF-16 units, else of Latin-1 bytes
    const unsigned char* Data = nullptr;  // the fixed slot's value, or a text's or bytes' first byte
    qsizetype Size = 0;                   // of a text or bytes, in bytes
};

// One row's values packed in one immutable block shared by copies: the null
// bits, then a fixed slot per column (4 bytes for int, 1 for bool, 8 for the
// other numbers and dates, 4 for the end offset of a text or bytes value),
// then the texts and bytes in column order. Texts are Latin-1 when every
// character allows it, else UTF-16 (the top bit of the end offset). A null
// TRowData has no values at all (a row without a change has no original).
class TRowData {
public:
    TRowData() = default;
    TRowData(const TRowData& Other) noexcept;
    TRowData(TRowData&& Other) noexcept : d(std::exchange(Other.d, nullptr)) {}
    TRowData& operator=(const TRowData& Other) noexcept;
    TRowData& operator=(TRowData&& Other) noexcept;
    ~TRowData();

    // Values beyond Layout's columns are dropped; missing ones are Null.
    static TRowData Pack(const TRowLayout& Layout, const QList<QVariant>& Values);
    bool IsNull() const { return !d; }
    QVariant Value(const TRowLayout& Layout, int Slot) const;  // Null out of range
    QList<QVariant> Values(const TRowLayout& Layout) const;    // empty when null
    void Unpack(const TRowLayout& Layout, QList<QVariant>& Out) const;
    bool SameBlock(const TRowData& Other) const { return d == Other.d; }
    // Whether values of another form than their column's sit beside the
    // block: Packed does not see them.
    bool HasExtras() const;
    // Slot's value as packed (Null out of range or for a null row).
    TPackedValue Packed(const TRowLayout& Layout, int Slot) const;

private:
    friend class TRowBuilder;
    struct TBlock;
    explicit TRowData(TBlock* Block) : d(Block) {}
    void Release() noexcept;
    TBlock* d = nullptr;
};

// A row packed from values given column by column, in order, in their own
// forms (a fetch's message read without a QVariant of each value): the same
// block Pack makes of the same values as QVariants. A value of another form
// than its column's goes beside the block, as Pack keeps it; columns not
// given are Null. Finish hands the row over and starts the next.
class TRowBuilder {
public:
    explicit TRowBuilder(const TRowLayout& Layout);
    void Null(int Column);
    void Latin1(int Column, const char* Bytes, qsizetype Size);
    void Int(int Column, int Value);
    void Int64(int Column, qint64 Value);
    void CurrencyUnits(int Column, qint64 Units);
    void Float(int Column, double Value);
    void DateTime(int Column, double Value);
    void Bool(int Column, bool Value);
    void Value(int Column, const QVariant& Value);
    TRowData Finish();

private:
    // Column's kind when it is Kind and the columns before it are done; else
    // kOther (the value goes as a QVariant, or nowhere beyond the layout).
    bool Slot(int Column, TRowLayout::TKind Kind);
    void Skip(int Upto);  // the columns before Upto not given: Null
    void SetNull(int Column);
    const TRowLayout& FLayout;
    std::vector<unsigned char> FFixed;
    std::vector<unsigned char> FVar;
    QList<QVariant> FExtras;  // sized only when a value needs it
    int FNext = 0;
};

// A row's materialised detail stores, by nested column. Most rows have none:
// then the list costs one pointer.
class TNestedStores {
public:
    using TList = std::vector<std::shared_ptr<TRowStore>>;
    TNestedStores() = default;
    TNestedStores(const TNestedStores& Other) : d(Other.d ? std::make_unique<TList>(*Other.d) : nullptr) {}
    TNestedStores(TNestedStores&&) noexcept = default;
    TNestedStores& operator=(const TNestedStores& Other) {
        d = Other.d ? std::make_unique<TList>(*Other.d) : nullptr;
        return *this;
    }
    TNestedStores& operator=(TNestedStores&&) noexcept = default;
    TNestedStores& operator=(TList&& List) {
        d = List.empty() ? nullptr : std::make_unique<TList>(std::move(List));
        return *this;
    }
    size_t size() const { return d ? d->size() : 0; }
    void resize(size_t Size) {
        if (!d) d = std::make_unique<TList>();
        d->resize(Size);
    }
    void clear() { d.reset(); }
    std::shared_ptr<TRowStore>& operator[](size_t Index) { return (*d)[Index]; }
    const std::shared_ptr<TRowStore>& operator[](size_t Index) const { return (*d)[Index]; }
    std::shared_ptr<TRowStore>* begin() const { return d ? d->data() : nullptr; }
    std::shared_ptr<TRowStore>* end() const { return d ? d->data() + d->size() : nullptr; }

private:
    std::unique_ptr<TList> d;
};

// The row store shared by a dataset and its clones. Rows live in a deque
// (stable addresses); a row's id is its bookmark and never comes back after
// EmptyDataSet. Rows removed for good stay as tombstones until the store is
// compacted, so deleting in a loop stays linear. A deleted row whose
// deletion is written but not committed is out of the log and of every view
// (Status usDeleted, InLog false) until its transaction ends.
struct TRow {
    TRowData Values;
    TRowData Original;     // before the logged change; null when unchanged
    TNestedStores Nested;  // materialised details, by nested column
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
    TRowLayout Layout;             // from Defs
    std::vector<int> NestedSlots;  // slots of the ftDataSet columns
    std::deque<TRow> Rows;
    qint64 IdBase = 0;
    std::vector<TRow*> Order;  // physical order; may hold tombstones
    int Tombstones = 0;
    bool RanksDirty = false;
    std::vector<qint64> Log;  // row ids in order of their first change; may hold stale ids
    int ChangeCount = 0;
    std::vector<TDataSet*> Cursors;

    void SetDefs(const TFieldDefs& Value);  // Defs, Layout and NestedSlots
    TRow* NewRow(const QList<QVariant>& Values);
    TRow* NewRow(TRowData Values);
    QVariant Value(const TRow* Row, int Slot) const { return Row->Values.Value(Layout, Slot); }
    QList<QVariant> Values(const TRow* Row) const { return Row->Values.Values(Layout); }
    QList<QVariant> Original(const TRow* Row) const { return Row->Original.Values(Layout); }
    TRowData Pack(const QList<QVariant>& Values) const { return TRowData::Pack(Layout, Values); }
    void SetValue(TRow* Row, int Slot, const QVariant& Value);
    // A packet of Rows (of this store) under Defs, sharing their packed values
    // when Defs packs them the same way.
    TDataPacket PacketOf(TFieldDefs Defs, const std::vector<TRow*>& Rows) const;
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
    // Packet's rows, with their status and original values, into this empty
    // store whose Defs are already Packet's.
    void LoadPacketRows(const TDataPacket& Packet);
    // Packet's rows (of the same columns) after the others, unchanged; the new rows.
    std::vector<TRow*> AppendPacket(const TDataPacket& Packet);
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
    void Unwritten(TRow* Row, TUpdateStatus Status, const TRowData& Original);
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
        TRowData Original;
    };
    std::vector<TEntry> FEntries;
};

// What a packet holds: its rows packed as a store packs them, shared with the
// stores it was made from or loaded into.
struct TDataPacket::TData {
    struct TRow {
        TRowData Values;
        TRowData Original;
        TUpdateStatus Status = usUnmodified;
    };
    TFieldDefs FieldDefs;
    TRowLayout Layout;
    std::vector<TRow> Rows;
};

// Builds a packet as rows come (a fetch loop's one scratch list), packing
// each at once.
class TPacketWriter {
public:
    explicit TPacketWriter(const TFieldDefs& Defs);
    void Add(const QList<QVariant>& Values);
    // A row packed under Layout() (a TRowBuilder's).
    void Add(TRowData Values);
    const TRowLayout& Layout() const { return FData->Layout; }
    // Defs may differ from the writer's in anything but the data types.
    TDataPacket Finish(TFieldDefs Defs);

private:
    std::shared_ptr<TDataPacket::TData> FData;
};

#include "DB.h"

#include "DBStore.h"

#include <Cp1252.h>
#include <Math.h>
#include <Variants.h>

#include <QCollator>
#include <QLocale>
#include <QScopeGuard>

#include <algorithm>
#include <cmath>
#include <deque>
#include <numeric>
#include <unordered_set>

namespace DB_impl {

QString SFieldNotFound() { return QStringLiteral("Field '%s' not found"); }
QString SParameterNotFound() { return QStringLiteral("Parameter '%s' not found"); }
QString SNotEditing() { return QStringLiteral("Dataset not in edit or insert mode"); }
QString SDataSetClosed() { return QStringLiteral("Cannot perform this operation on a closed dataset"); }
QString SDataSetOpen() { return QStringLiteral("Cannot perform this operation on an open dataset"); }
QString SDataSetEmpty() { return QStringLiteral("Cannot perform this operation on an empty dataset"); }
QString SDataSetReadOnly() { return QStringLiteral("Cannot modify a read-only dataset"); }
QString SFieldReadOnly() { return QStringLiteral("Field '%s' cannot be modified"); }
QString SFieldRequired() { return QStringLiteral("Field '%s' must have a value"); }
QString SFieldAccessError() { return QStringLiteral("Cannot access field '%s' as type %s"); }
// What the user typed reaches him in his language, naming the field as the screen labels it.
QString SInvalidIntegerValue() {
    return QString::fromUtf8("\"%s\" não é um número inteiro válido para o campo \"%s\"");
}
QString SInvalidFloatValue() { return QString::fromUtf8("\"%s\" não é um número válido para o campo \"%s\""); }
QString SInvalidBoolValue() { return QString::fromUtf8("\"%s\" não é um valor válido para o campo \"%s\""); }
QString SInvalidDateValue() { return QString::fromUtf8("\"%s\" não é uma data válida para o campo \"%s\""); }
QString SInvalidTimeValue() { return QString::fromUtf8("\"%s\" não é uma hora válida para o campo \"%s\""); }
QString SInvalidDateTimeValue() { return QString::fromUtf8("\"%s\" não é uma data e hora válida para o campo \"%s\""); }
QString SFieldRangeError() {
    return QString::fromUtf8("%s não é um valor válido para o campo \"%s\": o permitido vai de %s a %s");
}
QString SRecordNotFound() { return QStringLiteral("Record not found"); }
QString SIndexNotFound() { return QStringLiteral("Index '%s' not found"); }
QString SCircularDataLink() { return QStringLiteral("Circular datalinks are not allowed"); }
QString SFieldTypeMismatch() { return QStringLiteral("Type mismatch for field '%s', expecting: %s actual: %s"); }
QString SListIndexError() { return QStringLiteral("List index out of bounds (%d)"); }
QString SFieldNotIndexable() { return QStringLiteral("Field '%s' cannot be used in an index"); }
QString SNotDataSetField() { return QStringLiteral("Field '%s' is not a dataset field"); }
QString SInvalidAggregate() { return QStringLiteral("Invalid aggregate expression '%s'"); }

[[noreturn]] void ListIndexError(int Index) { throw EListError(Format(SListIndexError(), {Index})); }

TPayload PayloadOf(TFieldType DataType) {
    switch (DataType) {
        case ftString:
        case ftFixedChar:
        case ftWideString:
        case ftMemo:
        case ftFmtMemo:
        case ftGuid:
        case ftOraClob:
            return plString;
        case ftSmallint:
        case ftInteger:
        case ftWord:
        case ftAutoInc:
            return plInt;
        case ftLargeint:
            return plInt64;
        case ftFloat:
        case ftCurrency:
            return plFloat;
        case ftBCD:
        case ftFMTBcd:
            return plCurrency;
        case ftDate:
        case ftTime:
        case ftDateTime:
        case ftTimeStamp:
            return plDateTime;
        case ftBoolean:
            return plBool;
        case ftBytes:
        case ftVarBytes:
        case ftBlob:
        case ftGraphic:
        case ftTypedBinary:
        case ftOraBlob:
            return plBytes;
        case ftDataSet:
            return plDataSet;
        default:
            return plVariant;
    }
}

bool IsShortString(TFieldType DataType) {
    return DataType == ftString || DataType == ftFixedChar || DataType == ftWideString || DataType == ftGuid;
}

// Types a persistent field may be declared with for a column of another
// type of the same family (the column's type wins).
int TypeFamily(TFieldType DataType) {
    switch (PayloadOf(DataType)) {
        case plInt:
        case plInt64:
            return 1;
        case plFloat:
        case plCurrency:
            return 2;
        case plString:
            return DataType == ftMemo || DataType == ftFmtMemo ? 3 : 4;
        case plDateTime:
            return 5;
        case plBytes:
            return 6;
        case plBool:
            return 7;
        case plDataSet:
            return 8;
        default:
            return 100 + int(DataType);
    }
}

int CurrencyTypeId() { return qMetaTypeId<Currency>(); }
int DateTimeTypeId() { return qMetaTypeId<TDateTime>(); }

// Numeric view of a payload for comparisons across int, qint64, double,
// Currency and TDateTime.
enum TNumKind { nkNone, nkInt, nkCurrency, nkDouble };
struct TNum {
    TNumKind Kind = nkNone;
    qint64 I = 0;  // nkInt: the integer; nkCurrency: units
    double D = 0;
};

TNum NumOf(const QVariant& V) {
    const int t = V.userType();
    switch (t) {
        case QMetaType::Int:
            return {nkInt, V.toInt(), 0};
        case QMetaType::LongLong:
            return {nkInt, V.toLongLong(), 0};
        case QMetaType::UInt:
            return {nkInt, qint64(V.toUInt()), 0};
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::SChar:
        case QMetaType::UChar:
            return {nkInt, V.toLongLong(), 0};
        case QMetaType::Double:
        case QMetaType::Float:
            return {nkDouble, 0, V.toDouble()};
        case QMetaType::Bool:
            return {nkInt, V.toBool() ? 1 : 0, 0};
        default:
            break;
    }
    if (t == CurrencyTypeId()) return {nkCurrency, V.value<Currency>().Units(), 0};
    if (t == DateTimeTypeId()) return {nkDouble, 0, V.value<TDateTime>().Value()};
    return {};
}

template <class T>
int Cmp(T A, T B) {
    return A < B ? -1 : (B < A ? 1 : 0);
}

int CompareNum(const TNum& A, const TNum& B) {
    if (A.Kind == nkInt && B.Kind == nkInt) return Cmp(A.I, B.I);
    if (A.Kind != nkDouble && B.Kind != nkDouble) {  // int and Currency: exact in units
        const auto units = [](const TNum& N) {
            return N.Kind == nkInt ? __int128(N.I) * Currency::Scale : __int128(N.I);
        };
        return Cmp(units(A), units(B));
    }
    const auto dbl = [](const TNum& N) {
        return N.Kind == nkDouble ? N.D : N.Kind == nkCurrency ? double(N.I) / Currency::Scale : double(N.I);
    };
    return Cmp(dbl(A), dbl(B));
}

QCollator MakeCollator(Qt::CaseSensitivity Sensitivity) {
    QCollator c(QLocale(QLocale::Portuguese, QLocale::Brazil));
    c.setCaseSensitivity(Sensitivity);
    return c;
}

// One collator per thread and sensitivity: creating one costs far more than
// a comparison, and QCollator is reentrant, not thread-safe.
QCollator& Collator(bool CaseInsensitive) {
    thread_local QCollator Sensitive = MakeCollator(Qt::CaseSensitive);
    thread_local QCollator Insensitive = MakeCollator(Qt::CaseInsensitive);
    return CaseInsensitive ? Insensitive : Sensitive;
}

// Order of two non-null payloads of the same column.
int CompareValues(const QVariant& A, const QVariant& B, bool CaseInsensitive) {
    const TNum na = NumOf(A), nb = NumOf(B);
    if (na.Kind != nkNone && nb.Kind != nkNone) return CompareNum(na, nb);
    if (A.userType() == QMetaType::QString && B.userType() == QMetaType::QString)
        return Collator(CaseInsensitive).compare(A.toString(), B.toString());
    if (A.userType() == QMetaType::QByteArray && B.userType() == QMetaType::QByteArray)
        return Cmp(A.toByteArray(), B.toByteArray());
    return Collator(CaseInsensitive).compare(VarToStr(A), VarToStr(B));
}

// Equality for ranges, change detection and search: numbers across types,
// texts exactly.
bool SameData(const QVariant& A, const QVariant& B) {
    if (!A.isValid() || !B.isValid()) return A.isValid() == B.isValid();
    const TNum na = NumOf(A), nb = NumOf(B);
    if (na.Kind != nkNone && nb.Kind != nkNone) return CompareNum(na, nb) == 0;
    if (A.userType() == QMetaType::QString && B.userType() == QMetaType::QString) return A.toString() == B.toString();
    if (A.userType() == B.userType() && A.userType() == QMetaType::QByteArray)
        return A.toByteArray() == B.toByteArray();
    if (A.userType() == qMetaTypeId<TDataPacket>() || B.userType() == qMetaTypeId<TDataPacket>()) return false;
    return VarToStr(A) == VarToStr(B);
}

bool SameValues(const QList<QVariant>& A, const QList<QVariant>& B) {
    if (A.size() != B.size()) return false;
    if (A.constData() == B.constData()) return true;  // still shared: untouched
    for (qsizetype i = 0; i < A.size(); ++i)
        if (!SameData(A[i], B[i])) return false;
    return true;
}

size_t FoldHash(QStringView Name) {
    size_t h = 1469598103934665603ull;
    for (QChar c : Name) {
        // Column names are ASCII: their letters fold without the Unicode tables.
        const char16_t u = c.unicode();
        const char16_t dobrado =
            u < 0x80 ? (u >= 'A' && u <= 'Z' ? char16_t(u | 0x20) : u) : c.toCaseFolded().unicode();
        h ^= dobrado;
        h *= 1099511628211ull;
    }
    return h;
}

// The same name in any case. Column names are ASCII: their letters are
// compared without the Unicode tables, which a name beyond ASCII still uses.
bool MesmoNome(QStringView A, QStringView B) {
    if (A.size() != B.size()) return false;
    for (qsizetype i = 0; i < A.size(); ++i) {
        const char16_t a = A[i].unicode(), b = B[i].unicode();
        if (a == b) continue;
        if (a >= 0x80 || b >= 0x80) return A.compare(B, Qt::CaseInsensitive) == 0;
        const auto dobrar = [](char16_t u) { return u >= 'A' && u <= 'Z' ? char16_t(u | 0x20) : u; };
        if (dobrar(a) != dobrar(b)) return false;
    }
    return true;
}

QStringList SplitNames(const QString& Names) {
    QStringList out;
    for (const QString& n : Names.split(u';', Qt::SkipEmptyParts)) {
        const QString t = n.trimmed();
        if (!t.isEmpty()) out << t;
    }
    return out;
}

// "A;B;C" reads or writes a list of values in name order; a single name works
// on the plain value (Delphi's FieldValues/ParamValues).
template <class Item>
QVariant ValoresPorNomes(const QString& Names, Item&& Por) {
    const QStringList names = SplitNames(Names);
    if (names.size() == 1) return Por(names[0]).Value();
    QVariantList out;
    for (const QString& n : names) out << Por(n).Value();
    return out;
}

template <class Item>
void DefinirValoresPorNomes(const QString& Names, const QVariant& Values, Item&& Por) {
    const QStringList names = SplitNames(Names);
    if (names.size() == 1) {
        Por(names[0]).SetValue(Values);
        return;
    }
    const QVariantList list = Values.toList();
    for (int i = 0; i < names.size(); ++i) Por(names[i]).SetValue(list.value(i));
}

// Brazilian number input: an optional currency symbol, digits grouped by the
// thousand separator only where the groups are whole ("1.234,50").
QString NormalizeNumber(const QString& Text) {
    QString s = Text.trimmed();
    const QString cs = FormatSettings.CurrencyString;
    bool negative = false;
    if (s.startsWith(u'-')) {
        negative = true;
        s = s.mid(1).trimmed();
    }
    if (!cs.isEmpty() && s.startsWith(cs)) s = s.mid(cs.size()).trimmed();
    if (!negative && s.startsWith(u'-')) {
        negative = true;
        s = s.mid(1).trimmed();
    }
    const QChar ts = FormatSettings.ThousandSeparator;
    const QChar ds = FormatSettings.DecimalSeparator;
    const qsizetype dec = s.indexOf(ds);
    const QString intPart = dec < 0 ? s : s.left(dec);
    if (ts != ds && intPart.contains(ts)) {
        const QStringList groups = intPart.split(ts);
        bool whole = !groups[0].isEmpty() && groups[0].size() <= 3;
        for (qsizetype i = 1; i < groups.size() && whole; ++i) whole = groups[i].size() == 3;
        for (const QString& g : groups)
            for (QChar c : g) whole = whole && c.isDigit();
        if (whole) s = QString(intPart).remove(ts) + (dec < 0 ? QString() : s.mid(dec));
    }
    return negative ? u'-' + s : s;
}

double DateOnly(double V) { return std::trunc(V); }
double TimeOnly(double V) { return std::fabs(V - std::trunc(V)); }

}  // namespace DB_impl

// ---------------------------------------------------------------------------------------------------------------
void DatabaseError(const QString& Message, const QObject* Component) {
    if (Component && !Component->objectName().isEmpty())
        throw EDatabaseError(Component->objectName() + QStringLiteral(": ") + Message);
    throw EDatabaseError(Message);
}

void DatabaseErrorFmt(const QString& Message, std::initializer_list<TVarRec> Args, const QObject* Component) {
    DatabaseError(Format(Message, Args), Component);
}

QString FieldTypeName(TFieldType DataType) {
    static const char* const Names[] = {
        "Unknown",    "String",    "SmallInt",  "Integer",    "Word",      "Boolean",     "Float",   "Currency",
        "BCD",        "Date",      "Time",      "DateTime",   "Bytes",     "VarBytes",    "AutoInc", "Blob",
        "Memo",       "Graphic",   "FmtMemo",   "ParadoxOle", "dBaseOle",  "TypedBinary", "Cursor",  "FixedChar",
        "WideString", "Largeint",  "ADT",       "Array",      "Reference", "DataSet",     "OraBlob", "OraClob",
        "Variant",    "Interface", "IDispatch", "Guid",       "TimeStamp", "FMTBcd"};
    const int i = int(DataType);
    return i >= 0 && i <= int(ftFMTBcd) ? QString::fromLatin1(Names[i]) : QString::number(i);
}

bool Like(const QString& Text, const QString& Pattern, bool CaseInsensitive) {
    const auto same = [&](QChar a, QChar b) { return CaseInsensitive ? a.toCaseFolded() == b.toCaseFolded() : a == b; };
    qsizetype t = 0, p = 0, starP = -1, starT = 0;
    while (t < Text.size()) {
        if (p < Pattern.size() && Pattern[p] == u'%') {
            starP = p++;
            starT = t;
        } else if (p < Pattern.size() && (Pattern[p] == u'_' || same(Pattern[p], Text[t]))) {
            ++p;
            ++t;
        } else if (starP >= 0) {
            p = starP + 1;
            t = ++starT;
        } else {
            return false;
        }
    }
    while (p < Pattern.size() && Pattern[p] == u'%') ++p;
    return p == Pattern.size();
}

// ---------------------------------------------------------------------------------------------------------------
TFieldDef::TFieldDef() = default;
TFieldDef::TFieldDef(const QString& Name, TFieldType DataType, int Size, bool Required)
    : FName(Name), FDataType(DataType), FSize(Size), FRequired(Required) {}
TFieldDef::TFieldDef(const TFieldDef& Other) { *this = Other; }
TFieldDef::~TFieldDef() = default;

TFieldDef& TFieldDef::operator=(const TFieldDef& Other) {
    if (this == &Other) return *this;
    FName = Other.FName;
    FDataType = Other.FDataType;
    FSize = Other.FSize;
    FPrecision = Other.FPrecision;
    FRequired = Other.FRequired;
    FReadOnly = Other.FReadOnly;
    FOrigin = Other.FOrigin;
    FProviderFlags = Other.FProviderFlags;
    FChildDefs = Other.FChildDefs ? std::make_unique<TFieldDefs>(*Other.FChildDefs) : nullptr;
    FDisplayProps = Other.FDisplayProps;
    return *this;
}

TFieldDefs& TFieldDef::ChildDefs() {
    if (!FChildDefs) FChildDefs = std::make_unique<TFieldDefs>();
    return *FChildDefs;
}

const TFieldDefs& TFieldDef::ChildDefs() const {
    static const TFieldDefs Empty;
    return FChildDefs ? *FChildDefs : Empty;
}

TFieldDefs::TFieldDefs(const TFieldDefs& Other) { *this = Other; }

TFieldDefs& TFieldDefs::operator=(const TFieldDefs& Other) {
    if (this == &Other) return *this;
    FItems.clear();
    FItems.reserve(Other.FItems.size());
    for (const auto& d : Other.FItems) FItems.push_back(std::make_unique<TFieldDef>(*d));
    return *this;
}

TFieldDef& TFieldDefs::operator[](int Index) {
    if (Index < 0 || Index >= Count()) DB_impl::ListIndexError(Index);
    return *FItems[size_t(Index)];
}

const TFieldDef& TFieldDefs::operator[](int Index) const {
    if (Index < 0 || Index >= Count()) DB_impl::ListIndexError(Index);
    return *FItems[size_t(Index)];
}

TFieldDef& TFieldDefs::Add(const QString& Name, TFieldType DataType, int Size, bool Required) {
    FItems.push_back(std::make_unique<TFieldDef>(Name, DataType, Size, Required));
    return *FItems.back();
}

TFieldDef& TFieldDefs::AddFieldDef() {
    FItems.push_back(std::make_unique<TFieldDef>());
    return *FItems.back();
}

int TFieldDefs::IndexOf(const QString& Name) const {
    for (int i = 0; i < Count(); ++i)
        if (FItems[size_t(i)]->Name().compare(Name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

TFieldDef& TFieldDefs::Find(const QString& Name) {
    const int i = IndexOf(Name);
    if (i < 0) DatabaseErrorFmt(DB_impl::SFieldNotFound(), {Name});
    return *FItems[size_t(i)];
}

// ---------------------------------------------------------------------------------------------------------------
TDataPacket::TDataPacket(TFieldDefs FieldDefs, const std::vector<TPacketRow>& Rows) {
    auto data = std::make_shared<TData>();
    data->Layout = TRowLayout(FieldDefs);
    data->FieldDefs = std::move(FieldDefs);
    data->Rows.reserve(Rows.size());
    for (const TPacketRow& r : Rows)
        data->Rows.push_back({TRowData::Pack(data->Layout, r.Values),
                              r.Original.isEmpty() ? TRowData() : TRowData::Pack(data->Layout, r.Original), r.Status});
    d = std::move(data);
}

const TFieldDefs& TDataPacket::FieldDefs() const {
    static const TFieldDefs Empty;
    return d ? d->FieldDefs : Empty;
}

int TDataPacket::RecordCount() const { return d ? int(d->Rows.size()) : 0; }

TPacketRow TDataPacket::Row(int Index) const {
    if (Index < 0 || Index >= RecordCount()) DB_impl::ListIndexError(Index);
    const TData::TRow& r = d->Rows[size_t(Index)];
    return {r.Values.Values(d->Layout), r.Original.Values(d->Layout), r.Status};
}

TDataPacket TDataPacket::FromVariant(const QVariant& Value) {
    return Value.userType() == qMetaTypeId<TDataPacket>() ? Value.value<TDataPacket>() : TDataPacket();
}

// ---------------------------------------------------------------------------------------------------------------
TRowStore::TRowStore(const TFieldDefs& Defs_) { SetDefs(Defs_); }

void TRowStore::SetDefs(const TFieldDefs& Value) {
    Defs = Value;
    Layout = TRowLayout(Defs);
    NestedSlots.clear();
    for (int i = 0; i < Defs.Count(); ++i)
        if (Defs[i].DataType() == ftDataSet) NestedSlots.push_back(i);
}

TRow* TRowStore::NewRow(const QList<QVariant>& Values) { return NewRow(Pack(Values)); }

TRow* TRowStore::NewRow(TRowData Values) {
    TRow& r = Rows.emplace_back();
    r.Values = std::move(Values);
    r.Id = IdBase + qint64(Rows.size());
    return &r;
}

void TRowStore::SetValue(TRow* Row, int Slot, const QVariant& Value) {
    QList<QVariant> values = Values(Row);
    if (Slot < 0 || Slot >= values.size()) return;
    values[Slot] = Value;
    Row->Values = Pack(values);
}

TDataPacket TRowStore::PacketOf(TFieldDefs Defs_, const std::vector<TRow*>& Rows_) const {
    auto data = std::make_shared<TDataPacket::TData>();
    data->Layout = TRowLayout(Defs_);
    data->FieldDefs = std::move(Defs_);
    const bool same = data->Layout == Layout;
    data->Rows.reserve(Rows_.size());
    for (const TRow* r : Rows_)
        data->Rows.push_back({same ? r->Values : TRowData::Pack(data->Layout, Values(r)), {}, usUnmodified});
    return TDataPacket(std::move(data));
}

TRow* TRowStore::RowById(qint64 Id) {
    const qint64 i = Id - IdBase - 1;
    if (i < 0 || i >= qint64(Rows.size())) return nullptr;
    TRow* r = &Rows[size_t(i)];
    return r->Removed ? nullptr : r;
}

void TRowStore::EnsureRanks() {
    if (!RanksDirty) return;
    for (size_t i = 0; i < Order.size(); ++i) Order[i]->Rank = qint64(i);
    RanksDirty = false;
}

void TRowStore::InsertOrder(TRow* Row, TRow* Before) {
    if (!Before) {
        Row->Rank = Order.empty() ? 0 : Order.back()->Rank + 1;
        Order.push_back(Row);
        return;
    }
    EnsureRanks();
    Order.insert(Order.begin() + Before->Rank, Row);
    RanksDirty = true;
    EnsureRanks();
}

void TRowStore::Remove(TRow* Row) {
    Unlog(Row);
    Row->Removed = true;
    Row->Values = {};
    Row->Original = {};
    Row->Nested.clear();
    if (++Tombstones > 64 && Tombstones > int(Order.size() / 2)) Compact();
}

void TRowStore::Compact() {
    std::erase_if(Order, [](const TRow* r) { return r->Removed; });
    Tombstones = 0;
    RanksDirty = true;
    std::erase_if(Log, [this](qint64 id) {
        const TRow* r = RowById(id);
        return !r || !r->InLog;
    });
}

void TRowStore::LogRow(TRow* Row) {
    if (Row->InLog) return;
    Row->InLog = true;
    Log.push_back(Row->Id);
    ++ChangeCount;
}

void TRowStore::Unlog(TRow* Row) {
    if (!Row->InLog) return;
    Row->InLog = false;
    --ChangeCount;
}

void TRowStore::Clear() {
    IdBase += qint64(Rows.size());
    Rows.clear();
    Order.clear();
    Log.clear();
    Tombstones = 0;
    ChangeCount = 0;
    RanksDirty = false;
}

std::vector<TRow*> TRowStore::LoggedRows() {
    std::vector<TRow*> out;
    out.reserve(size_t(ChangeCount));
    std::vector<bool> seen(Rows.size());  // a row logged, unlogged and logged again appears twice
    for (qint64 id : Log) {
        TRow* r = RowById(id);
        if (!r || !r->InLog) continue;
        const size_t i = size_t(id - IdBase - 1);
        if (seen[i]) continue;
        seen[i] = true;
        out.push_back(r);
    }
    return out;
}

int TRowStore::NestedIndex(int Slot) const {
    const auto it = std::find(NestedSlots.begin(), NestedSlots.end(), Slot);
    return it == NestedSlots.end() ? -1 : int(it - NestedSlots.begin());
}

std::shared_ptr<TRowStore> TRowStore::NestedOf(TRow* Row, int NestedIndex) {
    const int slot = NestedSlots[size_t(NestedIndex)];
    if (Row->Nested.size() < NestedSlots.size()) Row->Nested.resize(NestedSlots.size());
    auto& store = Row->Nested[size_t(NestedIndex)];
    if (!store) {
        store = std::make_shared<TRowStore>(Defs[slot].ChildDefs());
        const TDataPacket packet = TDataPacket::FromVariant(Value(Row, slot));
        if (!packet.IsNull()) store->LoadPacket(packet);
    }
    return store;
}

void TRowStore::Written(TRow* Row) {
    Unlog(Row);
    if (Row->Status == usDeleted) return;
    Row->Original = {};
    Row->Status = usUnmodified;
}

void TRowStore::Unwritten(TRow* Row, TUpdateStatus Status, const TRowData& Original) {
    if (Row->Status == usDeleted) {
        if (Status == usInserted) {
            Remove(Row);
            return;
        }
    } else {
        Row->Status = Status == usInserted ? usInserted : usModified;
    }
    Row->Original = Original;
}

void TRowStore::Relog(const std::vector<TRow*>& Rows) {
    std::vector<qint64> ids;
    ids.reserve(Rows.size());
    for (TRow* r : Rows) {
        if (!r->InLog) {
            r->InLog = true;
            ++ChangeCount;
        }
        ids.push_back(r->Id);
    }
    Log.insert(Log.begin(), ids.begin(), ids.end());  // LoggedRows keeps the first place of a row
}

void TRowStore::RevertRow(TRow* Row) {
    if (Row->Status == usInserted) {
        Remove(Row);
        return;
    }
    if (!Row->Original.IsNull()) Row->Values = std::move(Row->Original);
    Row->Original = {};
    Row->Status = usUnmodified;
    Unlog(Row);
    for (auto& n : Row->Nested)
        if (n) n->CancelAll();
}

void TRowStore::LoadPacket(const TDataPacket& Packet) {
    Clear();
    SetDefs(Packet.FieldDefs());
    LoadPacketRows(Packet);
}

void TRowStore::LoadPacketRows(const TDataPacket& Packet) {
    if (!Packet.d) return;
    // A packet packs its rows as its FieldDefs say, so as this store now
    // does: the rows share their blocks.
    const TDataPacket::TData& data = *Packet.d;
    Order.reserve(data.Rows.size());
    for (size_t i = 0; i < data.Rows.size(); ++i) {
        const TDataPacket::TData::TRow& p = data.Rows[i];
        TRow* r = NewRow(p.Values);
        r->Original = p.Original;
        r->Status = p.Status;
        r->Rank = qint64(i);
        Order.push_back(r);
        if (p.Status != usUnmodified) LogRow(r);
    }
}

std::vector<TRow*> TRowStore::AppendPacket(const TDataPacket& Packet) {
    std::vector<TRow*> out;
    if (!Packet.d) return out;
    const TDataPacket::TData& data = *Packet.d;
    const bool same = data.Layout == Layout;
    EnsureRanks();
    out.reserve(data.Rows.size());
    Order.reserve(Order.size() + data.Rows.size());
    for (const TDataPacket::TData::TRow& p : data.Rows) {
        TRow* r = NewRow(same ? p.Values : Pack(p.Values.Values(data.Layout)));
        r->Rank = qint64(Order.size());
        Order.push_back(r);
        out.push_back(r);
    }
    return out;
}

TDataPacket TRowStore::SavePacket() const {
    auto data = std::make_shared<TDataPacket::TData>();
    data->FieldDefs = Defs;
    data->Layout = Layout;
    data->Rows.reserve(Order.size());
    for (const TRow* r : Order) {
        if (r->Removed || (r->Status == usDeleted && !r->InLog)) continue;
        TDataPacket::TData::TRow p{r->Values, r->Original, r->Status};
        if (std::any_of(r->Nested.begin(), r->Nested.end(), [](const auto& n) { return bool(n); })) {
            QList<QVariant> values = Values(r);
            for (size_t k = 0; k < r->Nested.size(); ++k)
                if (r->Nested[k]) values[NestedSlots[k]] = r->Nested[k]->SavePacket().ToVariant();
            p.Values = Pack(values);
        }
        data->Rows.push_back(std::move(p));
    }
    return TDataPacket(std::move(data));
}

void TRowStore::AssignFrom(const TRowStore& Other) {
    Defs = Other.Defs;
    Layout = Other.Layout;
    NestedSlots = Other.NestedSlots;
    Rows.clear();
    Order.clear();
    Log = Other.Log;
    IdBase = Other.IdBase;
    ChangeCount = Other.ChangeCount;
    Tombstones = Other.Tombstones;
    RanksDirty = Other.RanksDirty;
    for (const TRow& o : Other.Rows) {
        TRow& r = Rows.emplace_back(o);
        for (auto& n : r.Nested)
            if (n) n = n->Clone();
    }
    Order.reserve(Other.Order.size());
    for (const TRow* o : Other.Order) Order.push_back(&Rows[size_t(o->Id - IdBase - 1)]);
}

std::shared_ptr<TRowStore> TRowStore::Clone() const {
    auto c = std::make_shared<TRowStore>(Defs);
    c->AssignFrom(*this);
    return c;
}

void TRowStore::CancelAll() {
    for (TRow* r : LoggedRows()) {
        if (r->Status == usInserted) {
            Remove(r);
            continue;
        }
        if (!r->Original.IsNull()) r->Values = std::move(r->Original);
        r->Original = {};
        r->Status = usUnmodified;
        r->InLog = false;
        for (auto& n : r->Nested)
            if (n) n->CancelAll();
    }
    Log.clear();
    ChangeCount = 0;
}

void TRowStore::MergeAll() {
    for (TRow* r : LoggedRows()) {
        if (r->Status == usDeleted) {
            Remove(r);
            continue;
        }
        r->Original = {};
        r->Status = usUnmodified;
        r->InLog = false;
    }
    for (TRow& r : Rows)
        for (auto& n : r.Nested)
            if (n) n->MergeAll();
    Log.clear();
    ChangeCount = 0;
}

void TAppliedChanges::Remember(TRowStore& Store, const TRow& Row) {
    TRowData original = Row.Status == usInserted ? TRowData() : Row.Original.IsNull() ? Row.Values : Row.Original;
    FEntries.push_back({Store.weak_from_this(), Row.Id, Row.Status, std::move(original)});
}

void TAppliedChanges::Commit() {
    const std::vector<TEntry> entries = std::exchange(FEntries, {});
    for (const TEntry& e : entries) {
        const std::shared_ptr<TRowStore> store = e.Store.lock();
        TRow* row = store ? store->RowById(e.RowId) : nullptr;
        if (row && row->Status == usDeleted && !row->InLog) store->Remove(row);
    }
}

void TAppliedChanges::Rollback(size_t Mark) {
    if (Mark >= FEntries.size()) return;
    struct TStoreRows {
        std::shared_ptr<TRowStore> Store;
        std::vector<TRow*> Rows;
        std::unordered_set<qint64> Seen;
    };
    std::vector<TStoreRows> stores;
    std::vector<size_t> storeOf(FEntries.size() - Mark, size_t(-1));
    // Newest first: a row written twice ends as it was before the first write.
    for (size_t i = FEntries.size(); i-- > Mark;) {
        const TEntry& e = FEntries[i];
        std::shared_ptr<TRowStore> store = e.Store.lock();
        TRow* row = store ? store->RowById(e.RowId) : nullptr;
        if (!row) continue;
        store->Unwritten(row, e.Status, e.Original);
        auto it = std::find_if(stores.begin(), stores.end(), [&](const TStoreRows& s) { return s.Store == store; });
        if (it == stores.end()) it = stores.insert(stores.end(), {std::move(store), {}, {}});
        storeOf[i - Mark] = size_t(it - stores.begin());
    }
    for (size_t i = Mark; i < FEntries.size(); ++i) {
        if (storeOf[i - Mark] == size_t(-1)) continue;
        TStoreRows& s = stores[storeOf[i - Mark]];
        TRow* row = s.Store->RowById(FEntries[i].RowId);  // null when the rollback took it away
        if (row && s.Seen.insert(row->Id).second) s.Rows.push_back(row);
    }
    FEntries.resize(Mark);
    for (TStoreRows& s : stores) {
        s.Store->Relog(s.Rows);
        if (!s.Store->Cursors.empty()) s.Store->Cursors.front()->StoreChanged();
    }
}

// ---------------------------------------------------------------------------------------------------------------
TField::TField(TDataSet* DataSet, const QString& FieldName, TFieldType DataType, int Size, TFieldKind FieldKind)
    : FDataSet(DataSet), FFieldName(FieldName), FDataType(DataType), FSize(Size), FFieldKind(FieldKind) {
    if (DataType == ftFloat || DataType == ftCurrency) FPrecision = 15;
}

TField::~TField() {
    if (FDataSet) FDataSet->FieldDestroyed(this);
}

int TField::Scale() const { return DB_impl::PayloadOf(FDataType) == DB_impl::plCurrency ? FSize : 0; }
int TField::Index() const { return FDataSet ? FDataSet->FFields.IndexOf(this) : -1; }
bool TField::IsBlob() const {
    return FDataType == ftMemo || FDataType == ftFmtMemo || DB_impl::PayloadOf(FDataType) == DB_impl::plBytes;
}

bool TField::CanModify() const {
    return !FReadOnly && FDataSet && FDataSet->CanModify() && (FFieldKind == fkData || FFieldKind == fkInternalCalc);
}

int TField::DisplayWidth() const {
    if (FDisplayWidth >= 0) return FDisplayWidth;
    switch (FDataType) {
        case ftString:
        case ftFixedChar:
        case ftWideString:
            return FSize > 0 ? FSize : 20;
        case ftSmallint:
        case ftWord:
            return 6;
        case ftInteger:
        case ftAutoInc:
            return 11;
        case ftLargeint:
            return 15;
        case ftBCD:
        case ftFMTBcd:
            return FPrecision > 0 ? FPrecision + 2 : 20;
        case ftDate:
        case ftTime:
            return 10;
        case ftDateTime:
        case ftTimeStamp:
            return 18;
        case ftBoolean:
            return 5;
        default:
            return 10;
    }
}

Qt::Alignment TField::Alignment() const {
    if (FAlignment) return *FAlignment;
    switch (DB_impl::PayloadOf(FDataType)) {
        case DB_impl::plInt:
        case DB_impl::plInt64:
        case DB_impl::plFloat:
        case DB_impl::plCurrency:
            return Qt::AlignRight;
        default:
            return Qt::AlignLeft;
    }
}

void TField::AccessError(const char* TypeName) const {
    DatabaseErrorFmt(DB_impl::SFieldAccessError(), {DisplayName(), TypeName});
}

QVariant TField::Value() const { return FDataSet ? FDataSet->FieldData(*this) : QVariant(); }
bool TField::IsNull() const { return !FDataSet || !FDataSet->FieldData(*this).isValid(); }

QString TField::AsString() const {
    const QVariant& v = FDataSet->FieldData(*this);
    if (!v.isValid()) return {};
    switch (DB_impl::PayloadOf(FDataType)) {
        case DB_impl::plString:
            return v.toString();
        case DB_impl::plInt:
        case DB_impl::plInt64:
            return IntToStr(v.toLongLong());
        case DB_impl::plFloat:
            return FloatToStr(v.toDouble());
        case DB_impl::plCurrency:
            return CurrToStr(v.value<::Currency>());
        case DB_impl::plDateTime:
            if (FDataType == ftDate) return DateToStr(v.value<TDateTime>());
            if (FDataType == ftTime) return TimeToStr(v.value<TDateTime>());
            return DateTimeToStr(v.value<TDateTime>());
        case DB_impl::plBool:
            return FormatText(v, false);
        case DB_impl::plBytes:
            return Cp1252::Decode(v.toByteArray());
        case DB_impl::plDataSet:
            return {};
        default:
            return VarToStr(v);
    }
}

qint32 TField::AsInteger() const {
    const QVariant& v = FDataSet->FieldData(*this);
    switch (DB_impl::PayloadOf(FDataType)) {
        case DB_impl::plString:
            return StrToInt(AsString());
        case DB_impl::plInt:
        case DB_impl::plInt64:
            return v.isValid() ? qint32(v.toLongLong()) : 0;
        case DB_impl::plFloat:
            return v.isValid() ? qint32(Round(v.toDouble())) : 0;
        case DB_impl::plCurrency:
            return v.isValid() ? qint32(Round(v.value<::Currency>().ToDouble())) : 0;
        case DB_impl::plVariant:
            return v.isValid() ? qint32(VarToInt(v)) : 0;
        default:
            AccessError("Integer");
    }
}

qint64 TField::AsLargeInt() const {
    const QVariant& v = FDataSet->FieldData(*this);
    switch (DB_impl::PayloadOf(FDataType)) {
        case DB_impl::plString:
            return StrToInt64(AsString());
        case DB_impl::plInt:
        case DB_impl::plInt64:
            return v.isValid() ? v.toLongLong() : 0;
        case DB_impl::plFloat:
            return v.isValid() ? Round(v.toDouble()) : 0;
        case DB_impl::plCurrency:
            return v.isValid() ? Round(v.value<::Currency>().ToDouble()) : 0;
        case DB_impl::plVariant:
            return v.isValid() ? VarToInt(v) : 0;
        default:
            AccessError("Largeint");
    }
}

double TField::AsFloat() const {
    const QVariant& v = FDataSet->FieldData(*this);
    switch (DB_impl::PayloadOf(FDataType)) {
        case DB_impl::plString:
            return StrToFloat(AsString());
        case DB_impl::plInt:
        case DB_impl::plInt64:
        case DB_impl::plFloat:
            return v.isValid() ? v.toDouble() : 0.0;
        case DB_impl::plCurrency:
            return v.isValid() ? v.value<::Currency>().ToDouble() : 0.0;
        case DB_impl::plDateTime:
            return v.isValid() ? v.value<TDateTime>().Value() : 0.0;
        case DB_impl::plVariant:
            return v.isValid() ? VarToFloat(v) : 0.0;
        default:
            AccessError("Float");
    }
}

::Currency TField::AsCurrency() const {
    const QVariant& v = FDataSet->FieldData(*this);
    switch (DB_impl::PayloadOf(FDataType)) {
        case DB_impl::plString:
            return StrToCurr(AsString());
        case DB_impl::plInt:
        case DB_impl::plInt64:
            return v.isValid() ? ::Currency::FromInt64(v.toLongLong()) : ::Currency();
        case DB_impl::plFloat:
            return v.isValid() ? ::Currency(v.toDouble()) : ::Currency();
        case DB_impl::plCurrency:
            return v.isValid() ? v.value<::Currency>() : ::Currency();
        case DB_impl::plDateTime:
            return v.isValid() ? ::Currency(v.value<TDateTime>().Value()) : ::Currency();
        case DB_impl::plVariant:
            return v.isValid() ? VarToCurr(v) : ::Currency();
        default:
            AccessError("Currency");
    }
}

TDateTime TField::AsDateTime() const {
    const QVariant& v = FDataSet->FieldData(*this);
    switch (DB_impl::PayloadOf(FDataType)) {
        case DB_impl::plString: {
            const QString s = AsString();
            return s.isEmpty() ? TDateTime() : StrToDateTime(s);
        }
        case DB_impl::plDateTime:
            return v.isValid() ? v.value<TDateTime>() : TDateTime();
        case DB_impl::plVariant:
            return v.isValid() ? VarToDateTime(v) : TDateTime();
        default:
            AccessError("DateTime");
    }
}

bool TField::AsBoolean() const {
    const QVariant& v = FDataSet->FieldData(*this);
    switch (DB_impl::PayloadOf(FDataType)) {
        case DB_impl::plString: {
            const QString s = v.toString();
            return !s.isEmpty() && QStringLiteral("TtYy").contains(s[0]);
        }
        case DB_impl::plBool:
            return v.isValid() && v.toBool();
        case DB_impl::plVariant:
            return v.isValid() && VarToBool(v);
        default:
            AccessError("Boolean");
    }
}

QByteArray TField::AsBytes() const {
    const QVariant& v = FDataSet->FieldData(*this);
    if (!v.isValid()) return {};
    switch (DB_impl::PayloadOf(FDataType)) {
        case DB_impl::plBytes:
            return v.toByteArray();
        case DB_impl::plString:
            return Cp1252::Encode(v.toString());
        default:
            AccessError("Bytes");
    }
}

void TField::Store(QVariant Value) { FDataSet->SetFieldData(*this, std::move(Value)); }

QVariant TField::ConvertText(const QString& Text) const {
    switch (DB_impl::PayloadOf(FDataType)) {
        case DB_impl::plString:
            if (Text.isEmpty() && FEmptyAsNull && DB_impl::IsShortString(FDataType)) return {};
            return DB_impl::IsShortString(FDataType) && FSize > 0 && Text.size() > FSize ? Text.left(FSize) : Text;
        case DB_impl::plInt:
        case DB_impl::plInt64: {
            const QString t = Text.trimmed();
            if (t.isEmpty()) return {};
            qint64 v = 0;
            if (!TryStrToInt64(DB_impl::NormalizeNumber(t), v))
                DatabaseErrorFmt(DB_impl::SInvalidIntegerValue(), {Text, DisplayName()});
            return ConvertValue(QVariant(v));
        }
        case DB_impl::plFloat:
        case DB_impl::plCurrency: {
            const QString t = Text.trimmed();
            if (t.isEmpty()) return {};
            const QString n = DB_impl::NormalizeNumber(t);
            if (DB_impl::PayloadOf(FDataType) == DB_impl::plCurrency) {
                ::Currency c;
                if (!TryStrToCurr(n, c)) DatabaseErrorFmt(DB_impl::SInvalidFloatValue(), {Text, DisplayName()});
                return QVariant::fromValue(c);
            }
            double d = 0;
            if (!TryStrToFloat(n, d)) DatabaseErrorFmt(DB_impl::SInvalidFloatValue(), {Text, DisplayName()});
            return d;
        }
        case DB_impl::plDateTime: {
            const QString t = Text.trimmed();
            if (t.isEmpty()) return {};
            TDateTime d;
            const bool lido = FDataType == ftDate   ? TryStrToDate(t, d)
                              : FDataType == ftTime ? TryStrToTime(t, d)
                                                    : TryStrToDateTime(t, d);
            if (!lido)
                DatabaseErrorFmt(FDataType == ftDate   ? DB_impl::SInvalidDateValue()
                                 : FDataType == ftTime ? DB_impl::SInvalidTimeValue()
                                                       : DB_impl::SInvalidDateTimeValue(),
                                 {Text, DisplayName()});
            return ConvertValue(QVariant::fromValue(d));
        }
        case DB_impl::plBool: {
            if (Text.isEmpty()) return {};
            const QStringList texts = FDisplayValues.split(u';');
            const QString trueText = texts.value(0), falseText = texts.value(1);
            if (AnsiSameText(Text, falseText.left(Text.size()))) return false;
            if (AnsiSameText(Text, trueText.left(Text.size()))) return true;
            DatabaseErrorFmt(DB_impl::SInvalidBoolValue(), {Text, DisplayName()});
        }
        case DB_impl::plBytes:
            return Cp1252::Encode(Text);
        case DB_impl::plDataSet:
            AccessError("String");
        default:
            return Text;
    }
}

QVariant TField::ConvertValue(const QVariant& Value) const {
    if (!Value.isValid()) return {};
    const DB_impl::TPayload payload = DB_impl::PayloadOf(FDataType);
    // A value already in the column's own form needs no conversion: the
    // common case of a row filled value by value (a large int still checks
    // the narrower ranges, a date or time still drops the other part).
    const int tipo = Value.userType();
    switch (payload) {
        case DB_impl::plInt:
            if (tipo == QMetaType::Int && FDataType != ftSmallint && FDataType != ftWord) return Value;
            break;
        case DB_impl::plInt64:
            if (tipo == QMetaType::LongLong) return Value;
            break;
        case DB_impl::plFloat:
            if (tipo == QMetaType::Double) return Value;
            break;
        case DB_impl::plCurrency:
            if (tipo == qMetaTypeId<::Currency>()) return Value;
            break;
        case DB_impl::plDateTime:
            if (tipo == qMetaTypeId<TDateTime>() && FDataType != ftDate && FDataType != ftTime) return Value;
            break;
        case DB_impl::plBool:
            if (tipo == QMetaType::Bool) return Value;
            break;
        default:
            break;
    }
    if (Value.userType() == QMetaType::QString && payload != DB_impl::plVariant && payload != DB_impl::plBytes)
        return ConvertText(Value.toString());
    switch (payload) {
        case DB_impl::plString:
            return ConvertText(VarToStr(Value));
        case DB_impl::plInt:
        case DB_impl::plInt64: {
            const qint64 v = VarToInt(Value);
            qint64 lo = std::numeric_limits<qint32>::min(), hi = std::numeric_limits<qint32>::max();
            if (FDataType == ftSmallint) lo = -32768, hi = 32767;
            if (FDataType == ftWord) lo = 0, hi = 65535;
            if (payload == DB_impl::plInt64) return QVariant(v);
            if (v < lo || v > hi)
                DatabaseErrorFmt(DB_impl::SFieldRangeError(), {IntToStr(v), DisplayName(), IntToStr(lo), IntToStr(hi)});
            return QVariant(int(v));
        }
        case DB_impl::plFloat:
            return VarToFloat(Value);
        case DB_impl::plCurrency:
            return QVariant::fromValue(VarToCurr(Value));
        case DB_impl::plDateTime: {
            double d = VarToDateTime(Value).Value();
            if (FDataType == ftDate) d = DB_impl::DateOnly(d);
            if (FDataType == ftTime) d = DB_impl::TimeOnly(d);
            return QVariant::fromValue(TDateTime(d));
        }
        case DB_impl::plBool:
            return VarToBool(Value);
        case DB_impl::plBytes:
            return Value.userType() == QMetaType::QByteArray ? Value : QVariant(Cp1252::Encode(VarToStr(Value)));
        case DB_impl::plDataSet:
            AccessError("Variant");
        default:
            return Value;
    }
}

void TField::SetValue(const QVariant& Value) {
    FDataSet->CheckFieldWritable(*this);
    Store(ConvertValue(Value));
}

void TField::Clear() { SetValue(QVariant()); }

void TField::SetAsString(const QString& Value) {
    FDataSet->CheckFieldWritable(*this);
    Store(ConvertText(Value));
}

void TField::SetAsInteger(qint32 Value) { SetAsLargeInt(Value); }

void TField::SetAsLargeInt(qint64 Value) {
    FDataSet->CheckFieldWritable(*this);
    switch (DB_impl::PayloadOf(FDataType)) {
        case DB_impl::plString:
            Store(ConvertText(IntToStr(Value)));
            return;
        case DB_impl::plInt:
        case DB_impl::plInt64:
        case DB_impl::plFloat:
        case DB_impl::plCurrency:
        case DB_impl::plVariant:
            Store(ConvertValue(QVariant(Value)));
            return;
        default:
            AccessError("Integer");
    }
}

void TField::SetAsFloat(double Value) {
    FDataSet->CheckFieldWritable(*this);
    switch (DB_impl::PayloadOf(FDataType)) {
        case DB_impl::plString:
            Store(ConvertText(FloatToStr(Value)));
            return;
        case DB_impl::plInt:
        case DB_impl::plInt64:
            Store(ConvertValue(QVariant(Round(Value))));
            return;
        case DB_impl::plFloat:
        case DB_impl::plVariant:
            Store(Value);
            return;
        case DB_impl::plCurrency:
            Store(QVariant::fromValue(::Currency(Value)));
            return;
        case DB_impl::plDateTime:
            Store(ConvertValue(QVariant::fromValue(TDateTime(Value))));
            return;
        default:
            AccessError("Float");
    }
}

void TField::SetAsCurrency(::Currency Value) {
    FDataSet->CheckFieldWritable(*this);
    switch (DB_impl::PayloadOf(FDataType)) {
        case DB_impl::plString:
            Store(ConvertText(CurrToStr(Value)));
            return;
        case DB_impl::plInt:
        case DB_impl::plInt64:
            Store(ConvertValue(QVariant(Round(Value.ToDouble()))));
            return;
        case DB_impl::plFloat:
            Store(Value.ToDouble());
            return;
        case DB_impl::plCurrency:
        case DB_impl::plVariant:
            Store(QVariant::fromValue(Value));
            return;
        case DB_impl::plDateTime:
            Store(ConvertValue(QVariant::fromValue(TDateTime(Value.ToDouble()))));
            return;
        default:
            AccessError("Currency");
    }
}

void TField::SetAsDateTime(TDateTime Value) {
    FDataSet->CheckFieldWritable(*this);
    switch (DB_impl::PayloadOf(FDataType)) {
        case DB_impl::plString:
            Store(ConvertText(DateTimeToStr(Value)));
            return;
        case DB_impl::plFloat:
            Store(Value.Value());
            return;
        case DB_impl::plDateTime:
        case DB_impl::plVariant:
            Store(ConvertValue(QVariant::fromValue(Value)));
            return;
        default:
            AccessError("DateTime");
    }
}

void TField::SetAsBoolean(bool Value) {
    FDataSet->CheckFieldWritable(*this);
    switch (DB_impl::PayloadOf(FDataType)) {
        case DB_impl::plString:
            Store(ConvertText(Value ? QStringLiteral("T") : QStringLiteral("F")));
            return;
        case DB_impl::plBool:
        case DB_impl::plVariant:
            Store(Value);
            return;
        default:
            AccessError("Boolean");
    }
}

void TField::SetAsBytes(const QByteArray& Value) {
    FDataSet->CheckFieldWritable(*this);
    switch (DB_impl::PayloadOf(FDataType)) {
        case DB_impl::plBytes:
        case DB_impl::plVariant:
            Store(Value);
            return;
        case DB_impl::plString:
            Store(ConvertText(Cp1252::Decode(Value)));
            return;
        default:
            AccessError("Bytes");
    }
}

QString TField::FormatText(const QVariant& V, bool DisplayText) const {
    const auto blobLabel = [&](const char* Name) {
        const QString n = QString::fromLatin1(Name);
        return V.isValid() ? u'(' + n.toUpper() + u')' : u'(' + n.toLower() + u')';
    };
    if (DisplayText) {
        if (FDataType == ftMemo || FDataType == ftFmtMemo) return blobLabel("Memo");
        if (FDataType == ftGraphic) return blobLabel("Graphic");
        if (DB_impl::PayloadOf(FDataType) == DB_impl::plBytes && FDataType != ftBytes && FDataType != ftVarBytes)
            return blobLabel("Blob");
        if (FDataType == ftDataSet) return QStringLiteral("(DATASET)");
    }
    if (!V.isValid()) return {};
    // Numeric fields edit with DisplayFormat when EditFormat is empty (VCL).
    const QString fmt = DisplayText || FEditFormat.isEmpty() ? FDisplayFormat : FEditFormat;
    const bool money = FCurrency || FDataType == ftCurrency;
    switch (DB_impl::PayloadOf(FDataType)) {
        case DB_impl::plString:
            return V.toString();
        case DB_impl::plInt:
        case DB_impl::plInt64:
            return fmt.isEmpty() ? IntToStr(V.toLongLong()) : FormatFloat(fmt, double(V.toLongLong()));
        case DB_impl::plFloat:
            if (!fmt.isEmpty()) return FormatFloat(fmt, V.toDouble());
            if (money)
                return FloatToStrF(V.toDouble(), DisplayText ? ffCurrency : ffFixed, FPrecision > 0 ? FPrecision : 15,
                                   FormatSettings.CurrencyDecimals);
            return FloatToStrF(V.toDouble(), ffGeneral, FPrecision > 0 ? FPrecision : 15, 0);
        case DB_impl::plCurrency:
            if (!fmt.isEmpty()) return FormatCurr(fmt, V.value<::Currency>());
            if (money)
                return CurrToStrF(V.value<::Currency>(), DisplayText ? ffCurrency : ffFixed,
                                  FormatSettings.CurrencyDecimals);
            return CurrToStr(V.value<::Currency>());
        case DB_impl::plDateTime: {
            QString f;
            if (DisplayText && !FDisplayFormat.isEmpty())
                f = FDisplayFormat;
            else if (FDataType == ftDate)
                f = FormatSettings.ShortDateFormat;
            else if (FDataType == ftTime)
                f = FormatSettings.LongTimeFormat;
            else
                f = QStringLiteral("c");
            return FormatDateTime(f, V.value<TDateTime>());
        }
        case DB_impl::plBool: {
            const QStringList texts = FDisplayValues.split(u';');
            return V.toBool() ? texts.value(0) : texts.value(1);
        }
        case DB_impl::plBytes:
            return Cp1252::Decode(V.toByteArray());
        case DB_impl::plDataSet:
            return {};
        default:
            return VarToStr(V);
    }
}

QString TField::GetText(bool DisplayText) const {
    if (OnGetText) {
        QString text;
        OnGetText(const_cast<TField&>(*this), text, DisplayText);
        return text;
    }
    return FormatText(FDataSet->FieldData(*this), DisplayText);
}

QString TField::DisplayText() const { return GetText(true); }
QString TField::Text() const { return GetText(false); }

void TField::SetText(const QString& Value) {
    if (OnSetText)
        OnSetText(*this, Value);
    else
        SetAsString(Value);
}

QVariant TField::OldValue() const { return FDataSet->GetFieldOldValue(*this); }
QVariant TField::NewValue() const { return FDataSet->GetFieldNewValue(*this); }
void TField::SetNewValue(const QVariant& Value) { FDataSet->SetFieldNewValue(*this, Value); }

// ---------------------------------------------------------------------------------------------------------------
TField& TFields::operator[](int Index) const {
    if (Index < 0 || Index >= Count()) DB_impl::ListIndexError(Index);
    return *FList[size_t(Index)];
}

void TFields::Rehash() {
    FHash.clear();
    for (const auto& f : FList) FHash.emplace(DB_impl::FoldHash(f->FieldName()), f.get());
}

TField* TFields::FindField(const QString& FieldName) const {
    const auto [from, to] = FHash.equal_range(DB_impl::FoldHash(FieldName));
    TField* found = nullptr;
    for (auto it = from; it != to; ++it)
        if (DB_impl::MesmoNome(it->second->FieldName(), FieldName) && (!found || it->second->Index() < found->Index()))
            found = it->second;
    return found;
}

TField& TFields::FieldByName(const QString& FieldName) const {
    TField* f = FindField(FieldName);
    if (!f) DatabaseErrorFmt(DB_impl::SFieldNotFound(), {FieldName}, FDataSet);
    return *f;
}

int TFields::IndexOf(const TField* Field) const {
    for (size_t i = 0; i < FList.size(); ++i)
        if (FList[i].get() == Field) return int(i);
    return -1;
}

// ---------------------------------------------------------------------------------------------------------------
TParam::TParam(const QString& Name, TFieldType DataType, TParamType ParamType)
    : FName(Name), FDataType(DataType), FParamType(ParamType) {}

void TParam::Assign(TFieldType DataType, QVariant Value) {
    FDataType = DataType;
    FValue = std::move(Value);
    FBound = true;
}

void TParam::SetValue(const QVariant& Value) {
    if (FDataType == ftUnknown && Value.isValid()) {
        const int t = Value.userType();
        if (t == QMetaType::QString)
            FDataType = ftString;
        else if (t == QMetaType::Int || t == QMetaType::Short || t == QMetaType::UShort)
            FDataType = ftInteger;
        else if (t == QMetaType::LongLong)
            FDataType = ftLargeint;
        else if (t == QMetaType::Double || t == QMetaType::Float || t == QMetaType::UInt)
            FDataType = ftFloat;
        else if (t == QMetaType::Bool)
            FDataType = ftBoolean;
        else if (t == QMetaType::QByteArray)
            FDataType = ftBlob;
        else if (t == DB_impl::CurrencyTypeId())
            FDataType = ftBCD;
        else if (t == DB_impl::DateTimeTypeId())
            FDataType = ftDateTime;
    }
    FValue = Value;
    FBound = true;
}

QString TParam::AsString() const { return VarToStr(FValue); }
qint32 TParam::AsInteger() const { return FValue.isValid() ? qint32(VarToInt(FValue)) : 0; }
qint64 TParam::AsLargeInt() const { return FValue.isValid() ? VarToInt(FValue) : 0; }
double TParam::AsFloat() const { return FValue.isValid() ? VarToFloat(FValue) : 0.0; }
::Currency TParam::AsCurrency() const { return FValue.isValid() ? VarToCurr(FValue) : ::Currency(); }
TDateTime TParam::AsDateTime() const { return FValue.isValid() ? VarToDateTime(FValue) : TDateTime(); }
bool TParam::AsBoolean() const { return FValue.isValid() && VarToBool(FValue); }
QByteArray TParam::AsBlob() const {
    return FValue.userType() == QMetaType::QByteArray ? FValue.toByteArray() : Cp1252::Encode(AsString());
}
void TParam::SetAsString(const QString& Value) { Assign(ftString, Value); }
void TParam::SetAsInteger(qint32 Value) { Assign(ftInteger, Value); }
void TParam::SetAsSmallInt(qint32 Value) { Assign(ftSmallint, Value); }
void TParam::SetAsLargeInt(qint64 Value) { Assign(ftLargeint, Value); }
void TParam::SetAsFloat(double Value) { Assign(ftFloat, Value); }
void TParam::SetAsCurrency(::Currency Value) { Assign(ftCurrency, QVariant::fromValue(Value)); }
void TParam::SetAsBCD(::Currency Value) { Assign(ftBCD, QVariant::fromValue(Value)); }
void TParam::SetAsDate(TDateTime Value) {
    Assign(ftDate, QVariant::fromValue(TDateTime(DB_impl::DateOnly(Value.Value()))));
}
void TParam::SetAsTime(TDateTime Value) {
    Assign(ftTime, QVariant::fromValue(TDateTime(DB_impl::TimeOnly(Value.Value()))));
}
void TParam::SetAsDateTime(TDateTime Value) { Assign(ftDateTime, QVariant::fromValue(Value)); }
void TParam::SetAsBoolean(bool Value) { Assign(ftBoolean, Value); }
void TParam::SetAsMemo(const QString& Value) { Assign(ftMemo, Value); }
void TParam::SetAsBlob(const QByteArray& Value) { Assign(ftBlob, Value); }

void TParam::Clear() {
    FValue = QVariant();
    FBound = true;
}

void TParam::AssignField(const TField& Field) {
    FName = Field.FieldName();
    Assign(Field.DataType(), Field.Value());
}

TParams::TParams(const TParams& Other) { *this = Other; }

TParams& TParams::operator=(const TParams& Other) {
    if (this == &Other) return *this;
    FItems.clear();
    for (const auto& p : Other.FItems) FItems.push_back(std::make_unique<TParam>(*p));
    return *this;
}

TParam& TParams::operator[](int Index) const {
    if (Index < 0 || Index >= Count()) DB_impl::ListIndexError(Index);
    return *FItems[size_t(Index)];
}

TParam& TParams::CreateParam(TFieldType DataType, const QString& ParamName, TParamType ParamType) {
    FItems.push_back(std::make_unique<TParam>(ParamName, DataType, ParamType));
    return *FItems.back();
}

TParam* TParams::FindParam(const QString& Value) const {
    for (const auto& p : FItems)
        if (p->Name().compare(Value, Qt::CaseInsensitive) == 0) return p.get();
    return nullptr;
}

TParam& TParams::ParamByName(const QString& Value) const {
    TParam* p = FindParam(Value);
    if (!p) DatabaseErrorFmt(DB_impl::SParameterNotFound(), {Value});
    return *p;
}

QVariant TParams::ParamValues(const QString& ParamName) const {
    return DB_impl::ValoresPorNomes(ParamName, [this](const QString& n) -> TParam& { return ParamByName(n); });
}

void TParams::SetParamValues(const QString& ParamName, const QVariant& Value) {
    DB_impl::DefinirValoresPorNomes(ParamName, Value, [this](const QString& n) -> TParam& { return ParamByName(n); });
}

void TParams::AssignValues(const TParams& Value) {
    for (const auto& p : Value.FItems)
        if (TParam* mine = FindParam(p->Name())) *mine = *p;
}

// ---------------------------------------------------------------------------------------------------------------
TIndexDefs::TIndexDefs(const TIndexDefs& Other) { *this = Other; }

TIndexDefs& TIndexDefs::operator=(const TIndexDefs& Other) {
    if (this == &Other) return *this;
    FItems.clear();
    for (const auto& d : Other.FItems) FItems.push_back(std::make_unique<TIndexDef>(*d));
    return *this;
}

TIndexDef& TIndexDefs::operator[](int Index) const {
    if (Index < 0 || Index >= Count()) DB_impl::ListIndexError(Index);
    return *FItems[size_t(Index)];
}

TIndexDef& TIndexDefs::Add(const QString& Name, const QString& Fields, TIndexOptions Options) {
    FItems.push_back(std::make_unique<TIndexDef>(Name, Fields, Options));
    return *FItems.back();
}

TIndexDef& TIndexDefs::AddIndexDef() {
    FItems.push_back(std::make_unique<TIndexDef>());
    return *FItems.back();
}

int TIndexDefs::IndexOf(const QString& Name) const {
    for (int i = 0; i < Count(); ++i)
        if (FItems[size_t(i)]->Name().compare(Name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

TIndexDef& TIndexDefs::Find(const QString& Name) const {
    const int i = IndexOf(Name);
    if (i < 0) DatabaseErrorFmt(DB_impl::SIndexNotFound(), {Name});
    return *FItems[size_t(i)];
}

// ---------------------------------------------------------------------------------------------------------------
void TAggregate::SetExpression(const QString& Value) {
    FExpression = Value;
    FValid = false;
}

void TAggregate::SetActive(bool Value) {
    FActive = Value;
    FValid = false;
}

QVariant TAggregate::Value() const {
    if (!FActive || !FDataSet->FAggregatesActive || !FDataSet->Active()) return {};
    if (!FValid) {
        FDataSet->ComputeAggregate(*this);
        FValid = true;
    }
    return FValue;
}

TAggregate& TAggregates::operator[](int Index) const {
    if (Index < 0 || Index >= Count()) DB_impl::ListIndexError(Index);
    return *FItems[size_t(Index)];
}

TAggregate& TAggregates::Add() {
    FItems.push_back(std::unique_ptr<TAggregate>(new TAggregate(FDataSet)));
    return *FItems.back();
}

TAggregate& TAggregates::Add(const QString& AggregateName, const QString& Expression) {
    TAggregate& a = Add();
    a.SetAggregateName(AggregateName);
    a.SetExpression(Expression);
    return a;
}

TAggregate* TAggregates::Find(const QString& AggregateName) const {
    for (const auto& a : FItems)
        if (a->AggregateName().compare(AggregateName, Qt::CaseInsensitive) == 0) return a.get();
    return nullptr;
}

void TAggregates::Clear() { FItems.clear(); }

void TAggregates::Invalidate() {
    for (const auto& a : FItems) a->FValid = false;
}

// ---------------------------------------------------------------------------------------------------------------
// The master side of SetMasterSource: a data link on the master's source.
class TMasterDataLink : public TDataLink {
public:
    explicit TMasterDataLink(TDataSet* Detail) : FDetail(Detail) {}

protected:
    void ActiveChanged() override {
        if (FDetail->Active()) FDetail->MasterChanged();
    }
    void CheckBrowseMode() override {
        if (FDetail->Active()) FDetail->CheckBrowseMode();
    }
    void RecordChanged(TField* Field) override {
        if (!FDetail->Active()) return;
        if (Field && !FDetail->FMasterFields.contains(Field->FieldName(), Qt::CaseInsensitive)) return;
        FDetail->MasterChanged();
    }

private:
    TDataSet* FDetail;  // owns this link
};

// ---------------------------------------------------------------------------------------------------------------
template <class Fn>
void TDataSet::WithRecord(const TRecordRef& Ref, TDataSetState TempState, Fn&& F) {
    const std::optional<TRecordRef> savedOverride = FOverride;
    const TDataSetState savedState = FState;
    FOverride = Ref;
    FState = TempState;
    const auto restore = qScopeGuard([&] {
        FOverride = savedOverride;
        FState = savedState;
    });
    F();
}

template <class Fn>
void TDataSet::ForOtherCursors(Fn F) {
    if (!FStore) return;
    const std::vector<TDataSet*> cursors = FStore->Cursors;  // handlers may open or close cursors
    for (TDataSet* c : cursors)
        if (c != this) F(*c);
}

TDataSet::TDataSet(QObject* Owner) : QObject(Owner) {}

TDataSet::~TDataSet() {
    for (TDataSet* n : std::vector<TDataSet*>(FNestedDataSets)) {
        if (n->Active()) n->DoClose(false);
        n->FParentField = nullptr;
    }
    FNestedDataSets.clear();
    if (FParentField && FParentField->FDataSet) std::erase(FParentField->FDataSet->FNestedDataSets, this);
    const QList<TDataSource*> sources = FDataSources;
    for (TDataSource* s : sources) {
        s->FDataSet = nullptr;
        s->NotifyActive();
    }
    FDataSources.clear();
    FMasterLink.reset();
    DetachStore();
    for (const auto& f : FFields.FList) f->FDataSet = nullptr;
    FFields.FList.clear();
}

void TDataSet::CheckActive() const {
    if (!Active()) DatabaseError(DB_impl::SDataSetClosed(), this);
}

void TDataSet::CheckInactive() const {
    if (Active()) DatabaseError(DB_impl::SDataSetOpen(), this);
}

bool TDataSet::CanModify() const { return Active() && !FReadOnly; }

void TDataSet::CheckCanModify() const {
    if (!CanModify()) DatabaseError(DB_impl::SDataSetReadOnly(), this);
}

void TDataSet::SetState(TDataSetState Value) {
    if (FState == Value) return;
    FState = Value;
    DataEvent(deUpdateState);
}

void TDataSet::DataEvent(TDataEvent Event, qintptr Info) {
    // The calculated values a field change moved: their controls show them
    // too (a total's edit beside the lines it sums).
    QList<TField*> calculados;
    if (Event == deFieldChange) {
        TField* f = reinterpret_cast<TField*>(Info);
        if (f->FFieldKind == fkData || f->FFieldKind == fkInternalCalc) FModified = true;
        if (FCalcCount > 0) {
            const bool valia = FCurCalcValid;
            const QList<QVariant> antes = FCurCalc;
            RefreshCurrentCalc();
            if (f->FFieldKind == fkData)
                for (const auto& c : FFields.FList)
                    if (c->FCalcSlot >= 0 && (!valia || antes.value(c->FCalcSlot) != FCurCalc.value(c->FCalcSlot)))
                        calculados << c.get();
        }
        if (f->OnChange) f->OnChange(*f);
    }
    if (!Notifying()) return;
    const QList<TDataSource*> sources = FDataSources;
    for (TDataSource* s : sources) {
        s->DataEvent(Event, Info);
        for (TField* c : calculados) s->DataEvent(deFieldChange, reinterpret_cast<qintptr>(c));
    }
    switch (Event) {
        case deFieldChange:
        case deRecordChange:
            emit recordChanged(reinterpret_cast<TField*>(Info));
            break;
        case deDataSetChange:
            emit dataSetChanged();
            break;
        case deDataSetScroll:
            emit dataSetScrolled(int(Info));
            break;
        case deUpdateState:
            emit stateChanged();
            break;
        default:
            break;
    }
}

void TDataSet::CheckOperation(const std::function<void()>& Operation, const TDataSetErrorEvent& ErrorEvent) {
    for (;;) {
        try {
            Operation();
            return;
        } catch (EDatabaseError& e) {
            if (!ErrorEvent) throw;
            TDataAction action = daFail;
            ErrorEvent(*this, e, action);
            if (action == daFail) throw;
            if (action == daAbort) Abort();
        }
    }
}

// ---------------------------------------------------------------------------------------------------------------
void TDataSet::Open() { SetActive(true); }
void TDataSet::Close() { SetActive(false); }

void TDataSet::SetActive(bool Value) {
    if (Value == Active()) return;
    if (Value)
        DoOpen();
    else
        DoClose(true);
}

void TDataSet::DoOpen() {
    DoEvent(BeforeOpen);
    try {
        DetachStore();
        FMoreRows = false;
        InternalOpen();
        if (!FStore) BeginLoad(FFieldDefs);
        FFieldDefs = FStore->Defs;
        BindFields();
        FInsertIndex = -1;
        FBuffer.clear();
        FModified = false;
        if (FMasterLink && FMasterLink->DataSource() && !FDetailSlots.empty()) ApplyMasterRange();
        RebuildView();
        FCurIndex = FView.empty() ? -1 : 0;
        if (FOpenPosition) {
            TRow* r = FStore->RowById(FOpenPosition.RowId());
            const int i = r ? IndexInView(r) : -1;
            if (i >= 0) FCurIndex = i;
        }
        FOpenPosition = {};
        FBof = FCurIndex <= 0;
        FEof = FView.empty();
    } catch (...) {
        FOpenPosition = {};
        DetachStore();
        UnbindFields();
        FView.clear();
        throw;
    }
    SetState(dsBrowse);
    RefreshCurrentCalc();
    // Activation already told every link of the whole new result, and a grid
    // rebuilds itself on it: a reset of the rows after it laid the grid out a
    // second time before its first paint. Silenced, the activation (or the
    // reset) is told when the controls come back.
    if (Notifying())
        FAggregates.Invalidate();
    else
        ResetView();
    for (TDataSet* n : std::vector<TDataSet*>(FNestedDataSets)) {
        if (n->Active())
            n->ParentRecordChanged();
        else
            n->Open();
    }
    DataEvent(deDataSetChange);
    DoEvent(AfterOpen);
    if (!IsEmpty()) DoEvent(AfterScroll);
}

void TDataSet::DoClose(bool FireEvents) {
    if (FireEvents) DoEvent(BeforeClose);
    for (TDataSet* n : std::vector<TDataSet*>(FNestedDataSets))
        if (n->Active()) n->DoClose(FireEvents);
    FBuffer.clear();
    FCurCalc.clear();
    FCurCalcValid = false;
    FInsertIndex = -1;
    FOverride.reset();
    FInsertNested.clear();
    FNestedSnapshot.clear();
    FNestedSnapshotTaken = false;
    FNestedDirty = false;
    FModified = false;
    FRangeApplied = false;
    InternalClose();
    FMoreRows = false;
    DetachStore();
    FView.clear();
    FCalcCache.clear();
    FCurIndex = -1;
    FBof = FEof = true;
    UnbindFields();
    FAggregates.Invalidate();
    SetState(dsInactive);
    ResetView();
    if (FireEvents) DoEvent(AfterClose);
}

void TDataSet::InternalOpen() {
    if (FParentField) {
        TDataSet* parent = FParentField->FDataSet;
        if (!parent || !parent->Active()) DatabaseError(DB_impl::SDataSetClosed(), parent);
        BindNestedStore();
        return;
    }
    BeginLoad(FFieldDefs);
}

void TDataSet::InternalClose() {}

void TDataSet::InternalRefresh() { StoreReset(); }

void TDataSet::DetachStore() {
    if (FStore) std::erase(FStore->Cursors, this);
    FStore.reset();
}

void TDataSet::BeginLoad(const TFieldDefs& Defs) {
    DetachStore();
    FStore = std::make_shared<TRowStore>(Defs);
    FStore->Cursors.push_back(this);
}

void TDataSet::LoadRow(QList<QVariant> Values) {
    TRow* r = FStore->NewRow(std::move(Values));
    FStore->InsertOrder(r, nullptr);
}

void TDataSet::LoadFromPacket(const TDataPacket& Packet) {
    // The new store is made with the packet's columns: laying them out again
    // for the rows would copy every definition a second time at each open.
    BeginLoad(Packet.FieldDefs());
    FStore->LoadPacketRows(Packet);
}

void TDataSet::ReloadFromPacket(const TDataPacket& Packet) {
    CheckActive();
    ResetCursors(*FStore, [&] { FStore->LoadPacket(Packet); });
    StoreChanged();
}

TDataPacket TDataSet::SaveToPacket() const {
    FetchAllRows();
    return FStore ? FStore->SavePacket() : TDataPacket();
}

void TDataSet::ShareStore(TDataSet& Source) {
    Source.CheckActive();
    // Clones keep no source of their own: they share every row.
    Source.FetchAll();
    std::shared_ptr<TRowStore> store = Source.FStore;
    DetachStore();
    FStore = std::move(store);
    FStore->Cursors.push_back(this);
}

void TDataSet::EmptyStore() {
    CheckActive();
    ResetCursors(*FStore, [this] { FStore->Clear(); });
    StoreChanged();
}

// ---------------------------------------------------------------------------------------------------------------
// A dynamic field takes what its definition says, again on every open (a new
// packet may say otherwise).
void TDataSet::CreateDynamicField(const TFieldDef& Def, int Slot) {
    auto f = std::make_unique<TField>(this, Def.Name(), Def.DataType(), Def.Size(), fkData);
    f->FDynamic = true;
    f->FSlot = Slot;
    FFields.FList.push_back(std::move(f));
    DefineDynamicField(*FFields.FList.back(), Def);
}

void TDataSet::DefineDynamicField(TField& F, const TFieldDef& Def) {
    F.FRequired = Def.Required();
    F.FReadOnly = Def.ReadOnly();
    F.FOrigin = Def.Origin();
    F.FProviderFlags = Def.ProviderFlags();
    if (Def.Precision() > 0) F.FPrecision = Def.Precision();
    if (const auto& p = Def.DisplayProps()) {
        F.FDisplayLabel = p->DisplayLabel;
        F.FDisplayFormat = p->DisplayFormat;
        F.FEditFormat = p->EditFormat;
        F.FEditMask = p->EditMask;
        F.FVisible = p->Visible;
        F.FCurrency = p->Currency;
    }
}

void TDataSet::BindFields() {
    const TFieldDefs& defs = FStore->Defs;
    std::vector<std::unique_ptr<TField>> old = std::move(FFields.FList);
    FFields.FList.clear();
    const auto take = [&](const QString& Name) -> std::unique_ptr<TField> {
        for (auto& f : old)
            if (f && f->FFieldKind == fkData && f->FFieldName.compare(Name, Qt::CaseInsensitive) == 0)
                return std::move(f);
        return nullptr;
    };
    QString mismatch;
    for (int i = 0; i < defs.Count(); ++i) {
        const TFieldDef& d = defs[i];
        std::unique_ptr<TField> f = take(d.Name());
        if (f && !f->FDynamic) {
            if (DB_impl::TypeFamily(f->FDataType) != DB_impl::TypeFamily(d.DataType()) && mismatch.isEmpty())
                mismatch = Format(DB_impl::SFieldTypeMismatch(),
                                  {f->DisplayName(), FieldTypeName(f->FDataType), FieldTypeName(d.DataType())});
            f->FDataType = d.DataType();
            f->FSize = d.Size();
            if (d.Precision() > 0) f->FPrecision = d.Precision();
        } else if (f && (f->FDataType != d.DataType() || f->FSize != d.Size())) {
            f.reset();
        }
        if (!f) {
            CreateDynamicField(d, i);
            continue;
        }
        f->FSlot = i;
        f->FCalcSlot = -1;
        if (f->FDynamic) DefineDynamicField(*f, d);
        FFields.FList.push_back(std::move(f));
    }
    FCalcCount = 0;
    QString missing;
    for (auto& f : old) {
        if (!f) continue;
        if (f->FFieldKind != fkData) {
            f->FSlot = -1;
            f->FCalcSlot = FCalcCount++;
            FFields.FList.push_back(std::move(f));
        } else if (!f->FDynamic) {
            if (missing.isEmpty()) missing = f->FFieldName;
            f->FSlot = -1;
            FFields.FList.push_back(std::move(f));
        }
    }
    old.clear();  // dynamic fields of an earlier structure
    FFields.Rehash();
    if (!mismatch.isEmpty()) DatabaseError(mismatch, this);
    if (!missing.isEmpty()) DatabaseErrorFmt(DB_impl::SFieldNotFound(), {missing}, this);
    FDetailSlots.clear();
    if (FMasterLink && UsesMasterRange())
        for (const QString& n : FDetailFields) {
            TField& f = FieldByName(n);
            if (f.FSlot < 0) DatabaseErrorFmt(DB_impl::SFieldNotFound(), {n}, this);
            FDetailSlots.push_back(f.FSlot);
        }
}

void TDataSet::UnbindFields() {
    for (const auto& f : FFields.FList) {
        f->FSlot = -1;
        f->FCalcSlot = -1;
    }
    FCalcCount = 0;
}

void TDataSet::FieldDestroyed(TField* Field) {
    for (TDataSet* n : std::vector<TDataSet*>(FNestedDataSets)) {
        if (n->FParentField != Field) continue;
        if (n->Active()) n->DoClose(false);
        n->FParentField = nullptr;
        std::erase(FNestedDataSets, n);
    }
}

TField& TDataSet::AddField(const QString& FieldName, TFieldType DataType, int Size, TFieldKind FieldKind) {
    CheckInactive();
    std::erase_if(FFields.FList, [&](const std::unique_ptr<TField>& f) {
        return f->FDynamic && f->FFieldName.compare(FieldName, Qt::CaseInsensitive) == 0;
    });
    FFields.Rehash();
    if (FFields.FindField(FieldName)) DatabaseErrorFmt(QStringLiteral("Duplicate field name '%s'"), {FieldName}, this);
    auto f = std::make_unique<TField>(this, FieldName, DataType, Size, FieldKind);
    TField& ref = *f;
    FFields.FList.push_back(std::move(f));
    FFields.Rehash();
    return ref;
}

TField& TDataSet::FieldByName(const QString& FieldName) const { return FFields.FieldByName(FieldName); }
TField* TDataSet::FindField(const QString& FieldName) const { return FFields.FindField(FieldName); }

QVariant TDataSet::FieldValues(const QString& FieldNames) const {
    return DB_impl::ValoresPorNomes(FieldNames, [this](const QString& n) -> TField& { return FieldByName(n); });
}

void TDataSet::SetFieldValues(const QString& FieldNames, const QVariant& Values) {
    DB_impl::DefinirValoresPorNomes(FieldNames, Values, [this](const QString& n) -> TField& { return FieldByName(n); });
}

void TField::FocusControl() {
    if (FDataSet) FDataSet->DataEvent(deFocusControl, reinterpret_cast<qintptr>(this));
}

// ---------------------------------------------------------------------------------------------------------------
TRow* TDataSet::CurrentRow() const {
    if (FState == dsInsert || FCurIndex < 0 || FCurIndex >= int(FView.size())) return nullptr;
    return FView[size_t(FCurIndex)];
}

QVariant TDataSet::ActiveValue(int Slot) const {
    if (FOverride) {
        if (FOverride->Values) return FOverride->Values->value(Slot);
        return FOverride->Row ? FStore->Value(FOverride->Row, Slot) : QVariant();
    }
    if (FState == dsEdit || FState == dsInsert) return FBuffer.value(Slot);
    const TRow* r = CurrentRow();
    return r ? FStore->Value(r, Slot) : QVariant();
}

QVariant TDataSet::FieldData(const TField& Field) const {
    if (Field.FSlot >= 0) return ActiveValue(Field.FSlot);
    if (Field.FCalcSlot < 0) return {};
    auto* self = const_cast<TDataSet*>(this);
    if (FOverride) {
        if (!FOverride->CalcReady) {
            TRecordRef ref = *FOverride;
            self->CalculateFields(ref.Values, ref.Row, *ref.Calc);
            self->FOverride->CalcReady = true;
        }
        return FOverride->Calc->value(Field.FCalcSlot);
    }
    if (!FCurCalcValid && Active()) self->RefreshCurrentCalc();
    return FCurCalc.value(Field.FCalcSlot);
}

void TDataSet::CheckFieldWritable(const TField& Field) const {
    if (FState == dsCalcFields) {
        if (Field.FCalcSlot < 0) DatabaseError(DB_impl::SNotEditing(), this);
        return;
    }
    if (FOverride || (FState != dsEdit && FState != dsInsert)) DatabaseError(DB_impl::SNotEditing(), this);
    if (Field.FSlot < 0 || Field.FReadOnly) DatabaseErrorFmt(DB_impl::SFieldReadOnly(), {Field.DisplayName()});
}

void TDataSet::SetFieldData(TField& Field, QVariant Value) {
    if (FState == dsCalcFields) {
        (*FOverride->Calc)[Field.FCalcSlot] = std::move(Value);
        return;
    }
    const int slot = Field.FSlot;
    QVariant old = std::exchange(FBuffer[slot], std::move(Value));
    if (Field.OnValidate) {
        try {
            Field.OnValidate(Field);
        } catch (...) {
            FBuffer[slot] = std::move(old);
            throw;
        }
    }
    DataEvent(deFieldChange, reinterpret_cast<qintptr>(&Field));
}

QVariant TDataSet::ComputeLookup(const TField& Field) const {
    TDataSet* lds = Field.FLookupDataSet;
    if (!lds || !lds->Active()) return {};
    if (Field.FKeyFields.isEmpty() || Field.FLookupKeyFields.isEmpty() || Field.FLookupResultField.isEmpty())
        DatabaseErrorFmt(QStringLiteral("Lookup information for field '%s' is incomplete"), {Field.DisplayName()},
                         this);
    QVariantList keys;
    for (const QString& n : DB_impl::SplitNames(Field.FKeyFields)) {
        const QVariant v = FieldByName(n).Value();
        if (!v.isValid()) return {};
        keys << v;
    }
    int i = lds->FindRecord(DB_impl::SplitNames(Field.FLookupKeyFields), keys, {});
    if (i < 0 && lds->FMoreRows) {
        lds->FetchAll();
        i = lds->FindRecord(DB_impl::SplitNames(Field.FLookupKeyFields), keys, {});
    }
    if (i < 0) return {};
    TRow* r = lds->FView[size_t(i)];
    TField& result = lds->FieldByName(Field.FLookupResultField);
    if (result.FSlot >= 0) return lds->FStore->Value(r, result.FSlot);
    QVariant out;
    QList<QVariant> calc;
    lds->WithRecord(TRecordRef{nullptr, &calc, r, false}, lds->FState, [&] { out = result.Value(); });
    return out;
}

void TDataSet::CalculateFields(const QList<QVariant>* Values, TRow* Row, QList<QVariant>& Calc) {
    Calc = QList<QVariant>(FCalcCount);
    if (FCalcCount == 0) return;
    WithRecord(TRecordRef{Values, &Calc, Row, true}, dsCalcFields, [&] {
        for (const auto& f : FFields.FList)
            if (f->FFieldKind == fkLookup) Calc[f->FCalcSlot] = ComputeLookup(*f);
        DoEvent(OnCalcFields);
    });
}

void TDataSet::RefreshCurrentCalc() {
    FCurCalcValid = true;
    if (FCalcCount == 0) {
        FCurCalc.clear();
        return;
    }
    const bool editing = FState == dsEdit || FState == dsInsert;
    TRow* row = CurrentRow();
    if (!editing && !row) {
        FCurCalc = QList<QVariant>(FCalcCount);
        return;
    }
    FCurCalcValid = false;
    CalculateFields(editing ? &FBuffer : nullptr, row, FCurCalc);
    FCurCalcValid = true;
}

// ---------------------------------------------------------------------------------------------------------------
void TDataSet::ResolveIndex() {
    FIndex.clear();
    QStringList fields, desc, caseIns;
    TIndexOptions options;
    if (!FIndexName.isEmpty()) {
        const TIndexDef& d = FIndexDefs.Find(FIndexName);
        fields = DB_impl::SplitNames(d.Fields());
        options = d.Options();
        desc = DB_impl::SplitNames(d.DescFields());
        caseIns = DB_impl::SplitNames(d.CaseInsFields());
    } else {
        fields = DB_impl::SplitNames(FIndexFieldNames);
    }
    for (const QString& n : fields) {
        const TField& f = FieldByName(n);
        if (f.FSlot < 0) DatabaseErrorFmt(DB_impl::SFieldNotIndexable(), {n}, this);
        FIndex.push_back({f.FSlot, options.testFlag(ixDescending) || desc.contains(n, Qt::CaseInsensitive),
                          options.testFlag(ixCaseInsensitive) || caseIns.contains(n, Qt::CaseInsensitive),
                          DB_impl::PayloadOf(f.FDataType) == DB_impl::plString});
    }
}

bool TDataSet::PassesRange(const TRow* Row) const {
    if (!FRangeApplied || FDetailSlots.empty()) return true;
    for (size_t i = 0; i < FDetailSlots.size(); ++i) {
        const QVariant m = FLastMasterValues.value(qsizetype(i));
        if (!m.isValid() || !DB_impl::SameData(FStore->Value(Row, FDetailSlots[i]), m)) return false;
    }
    return true;
}

bool TDataSet::PassesFilter(TRow* Row) {
    if (!FFiltered || !OnFilterRecord) return true;
    bool accept = true;
    QList<QVariant> calc;
    WithRecord(TRecordRef{nullptr, &calc, Row, false}, dsFilter, [&] { OnFilterRecord(*this, accept); });
    return accept;
}

bool TDataSet::RowInView(TRow* Row) {
    return !Row->Removed && Row->Status != usDeleted && PassesRange(Row) && PassesFilter(Row);
}

// Only a view in the rows' own order can show the rows read so far and take
// the next packet at its end: a sort, a filter or a range needs them all.
bool TDataSet::PlainView() const {
    return FIndexFieldNames.isEmpty() && FIndexName.isEmpty() && !(FFiltered && OnFilterRecord) &&
           !(FRangeApplied && !FDetailSlots.empty());
}

void TDataSet::RebuildView() {
    if (FMoreRows && !PlainView()) FetchPacket(true);
    FView.clear();
    FCalcCache.clear();
    FAggregates.Invalidate();
    if (!FStore) return;
    ResolveIndex();
    FView.reserve(FStore->Order.size());
    for (TRow* r : FStore->Order)
        if (RowInView(r)) FView.push_back(r);
    if (!FIndex.empty()) BuildIndex();
}

void TDataSet::BuildIndex() {
    const size_t n = FView.size();
    // Keys once per row: ICU comparisons and payload decoding are what a sort costs.
    struct TKeys {
        std::vector<std::optional<QCollatorSortKey>> Text;
        std::vector<DB_impl::TNum> Number;
        std::vector<char> Null;
        bool Numeric = true;
    };
    std::vector<TKeys> keys(FIndex.size());
    for (size_t f = 0; f < FIndex.size(); ++f) {
        TKeys& k = keys[f];
        const int slot = FIndex[f].Slot;
        if (FIndex[f].IsString) {
            QCollator& c = DB_impl::Collator(FIndex[f].CaseInsensitive);
            k.Text.reserve(n);
            for (const TRow* r : FView) {
                const QVariant v = FStore->Value(r, slot);
                k.Text.push_back(v.isValid() ? std::optional<QCollatorSortKey>(c.sortKey(v.toString())) : std::nullopt);
            }
            continue;
        }
        k.Number.reserve(n);
        k.Null.reserve(n);
        for (const TRow* r : FView) {
            const QVariant v = FStore->Value(r, slot);
            k.Number.push_back(DB_impl::NumOf(v));
            k.Null.push_back(!v.isValid());
            k.Numeric = k.Numeric && (!v.isValid() || k.Number.back().Kind != DB_impl::nkNone);
        }
    }
    std::vector<int> perm(n);
    std::iota(perm.begin(), perm.end(), 0);
    std::stable_sort(perm.begin(), perm.end(), [&](int a, int b) {
        for (size_t f = 0; f < FIndex.size(); ++f) {
            const TIndexField& x = FIndex[f];
            const TKeys& k = keys[f];
            int c;
            if (x.IsString) {
                const auto& ka = k.Text[size_t(a)];
                const auto& kb = k.Text[size_t(b)];
                c = !ka ? (kb ? -1 : 0) : !kb ? 1 : ka->compare(*kb);
            } else if (k.Null[size_t(a)] || k.Null[size_t(b)]) {
                c = int(k.Null[size_t(b)]) - int(k.Null[size_t(a)]);
            } else if (k.Numeric) {
                c = DB_impl::CompareNum(k.Number[size_t(a)], k.Number[size_t(b)]);
            } else {
                c = DB_impl::CompareValues(FStore->Value(FView[size_t(a)], x.Slot),
                                           FStore->Value(FView[size_t(b)], x.Slot), x.CaseInsensitive);
            }
            if (c) return x.Descending ? c > 0 : c < 0;
        }
        return false;
    });
    std::vector<TRow*> sorted(n);
    for (size_t i = 0; i < n; ++i) sorted[i] = FView[size_t(perm[i])];
    FView = std::move(sorted);
}

int TDataSet::CompareRows(TRow* A, TRow* B) const {
    for (const TIndexField& x : FIndex) {
        const QVariant va = FStore->Value(A, x.Slot);
        const QVariant vb = FStore->Value(B, x.Slot);
        const int c = !va.isValid()   ? (vb.isValid() ? -1 : 0)
                      : !vb.isValid() ? 1
                                      : DB_impl::CompareValues(va, vb, x.CaseInsensitive);
        if (c) return x.Descending ? -c : c;
    }
    FStore->EnsureRanks();
    return DB_impl::Cmp(A->Rank, B->Rank);
}

int TDataSet::FindViewPosition(TRow* Row, int Exclude) const {
    const int n = int(FView.size()) - (Exclude >= 0 ? 1 : 0);
    const auto at = [&](int k) { return FView[size_t(Exclude >= 0 && k >= Exclude ? k + 1 : k)]; };
    int lo = 0, hi = n;
    if (FIndex.empty()) {
        FStore->EnsureRanks();
        if (n == 0 || at(n - 1)->Rank < Row->Rank) return n;  // appends
        while (lo < hi) {
            const int mid = (lo + hi) / 2;
            if (at(mid)->Rank < Row->Rank)
                lo = mid + 1;
            else
                hi = mid;
        }
        return lo;
    }
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (CompareRows(at(mid), Row) < 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

int TDataSet::IndexInView(const TRow* Row) const {
    const auto it = std::find(FView.begin(), FView.end(), Row);
    return it == FView.end() ? -1 : int(it - FView.begin());
}

int TDataSet::GridIndexOfView(int ViewIndex) const {
    return FInsertIndex >= 0 && ViewIndex >= FInsertIndex ? ViewIndex + 1 : ViewIndex;
}

void TDataSet::ResetView() {
    FAggregates.Invalidate();
    if (Notifying())
        emit rowsReset();
    else
        FPendingReset = true;
}

void TDataSet::EmitRowChanged(int ViewIndex) {
    if (Notifying()) emit rowChanged(GridIndexOfView(ViewIndex));
}

void TDataSet::ViewInsert(int ViewIndex, TRow* Row) {
    const int g = GridIndexOfView(ViewIndex);
    if (Notifying()) emit rowsAboutToBeInserted(g, g);
    FView.insert(FView.begin() + ViewIndex, Row);
    if (FCurIndex >= ViewIndex) ++FCurIndex;
    if (FInsertIndex >= 0 && ViewIndex < FInsertIndex) ++FInsertIndex;
    if (FInsertReturnIndex >= ViewIndex) ++FInsertReturnIndex;
    FAggregates.Invalidate();
    if (Notifying())
        emit rowsInserted(g, g);
    else
        FPendingReset = true;
}

void TDataSet::ViewRemove(int ViewIndex) {
    const int g = GridIndexOfView(ViewIndex);
    if (Notifying()) emit rowsAboutToBeRemoved(g, g);
    FView.erase(FView.begin() + ViewIndex);
    if (FCurIndex > ViewIndex || FCurIndex >= int(FView.size())) --FCurIndex;
    if (FInsertIndex > ViewIndex) --FInsertIndex;
    if (FInsertReturnIndex > ViewIndex) --FInsertReturnIndex;
    FAggregates.Invalidate();
    if (Notifying())
        emit rowsRemoved(g, g);
    else
        FPendingReset = true;
}

void TDataSet::ViewMove(int From, int To) {
    if (From == To) {
        EmitRowChanged(From);
        return;
    }
    if (FInsertIndex >= 0) {
        TRow* r = FView[size_t(From)];
        const bool current = FCurIndex == From;
        ViewRemove(From);
        ViewInsert(To, r);
        if (current) FCurIndex = To;
        return;
    }
    if (Notifying()) emit rowAboutToBeMoved(From, To);
    TRow* r = FView[size_t(From)];
    FView.erase(FView.begin() + From);
    FView.insert(FView.begin() + To, r);
    const auto follow = [&](int& Index) {
        if (Index == From)
            Index = To;
        else if (From < Index && To >= Index)
            --Index;
        else if (From > Index && To <= Index)
            ++Index;
    };
    follow(FCurIndex);
    follow(FInsertReturnIndex);
    if (Notifying())
        emit rowMoved(From, To);
    else
        FPendingReset = true;
}

void TDataSet::PlaceRow(TRow* Row, int OldIndex) {
    const bool in = RowInView(Row);
    if (OldIndex < 0) {
        if (in) ViewInsert(FindViewPosition(Row), Row);
        return;
    }
    if (!in) {
        ViewRemove(OldIndex);
        return;
    }
    if (FIndex.empty()) {
        EmitRowChanged(OldIndex);
        return;
    }
    ViewMove(OldIndex, FindViewPosition(Row, OldIndex));
}

void TDataSet::StoreChanged() {
    if (!FStore) return;
    for (TDataSet* c : FStore->Cursors) {
        c->FAggregates.Invalidate();
        c->FCalcCache.clear();
    }
}

void TDataSet::StoreRowInserted(TRow* Row) {
    if (!Active() || !RowInView(Row)) return;
    const bool wasEmpty = FView.empty();
    ViewInsert(FindViewPosition(Row), Row);
    if (wasEmpty && FState == dsBrowse) {
        FCurIndex = 0;
        FBof = FEof = false;
        RefreshCurrentCalc();
        DataEvent(deDataSetChange);
    }
}

void TDataSet::StoreRowChanged(TRow* Row) {
    if (!Active()) return;
    const bool current = Row == CurrentRow();
    PlaceRow(Row, IndexInView(Row));
    if (current && FState == dsBrowse) {
        RefreshCurrentCalc();
        DataEvent(deRecordChange);
    }
}

void TDataSet::StoreRowRemoved(TRow* Row) {
    if (!Active()) return;
    const int i = IndexInView(Row);
    if (i < 0) return;
    const bool current = i == FCurIndex;
    ViewRemove(i);
    if (FView.empty()) {
        FCurIndex = -1;
        FBof = FEof = true;
    }
    if (current && FState == dsBrowse) {
        RefreshCurrentCalc();
        DataEvent(deRecordChange);
    }
}

void TDataSet::StoreReset() {
    const TRow* r = CurrentRow();
    StoreReset(r ? r->Id : 0, FCurIndex);
}

void TDataSet::ResetCursors(TRowStore& Store, const std::function<void()>& Change) {
    const std::vector<TDataSet*> cursors = Store.Cursors;
    std::vector<std::pair<qint64, int>> keep;
    for (TDataSet* c : cursors) {
        const TRow* r = c->CurrentRow();
        keep.emplace_back(r ? r->Id : 0, c->FCurIndex);
        c->FView.clear();
        c->FCalcCache.clear();
        c->FCurIndex = -1;
    }
    Change();
    for (size_t i = 0; i < cursors.size(); ++i) cursors[i]->StoreReset(keep[i].first, keep[i].second);
}

void TDataSet::StoreReset(qint64 KeepRowId, int FallbackIndex) {
    if (!Active()) return;
    if (FState == dsEdit || FState == dsInsert) {
        FBuffer.clear();
        FInsertIndex = -1;
        FInsertNested.clear();
        FModified = false;
        SetState(dsBrowse);
    }
    RebuildView();
    TRow* cur = KeepRowId ? FStore->RowById(KeepRowId) : nullptr;
    const int i = cur ? IndexInView(cur) : -1;
    FCurIndex = i >= 0 ? i : FView.empty() ? -1 : std::clamp(FallbackIndex, 0, int(FView.size()) - 1);
    FBof = FCurIndex <= 0;
    FEof = FView.empty();
    RefreshCurrentCalc();
    ResetView();
    DataEvent(deDataSetChange);
    for (TDataSet* n : std::vector<TDataSet*>(FNestedDataSets)) n->ParentRecordChanged();
}

// ---------------------------------------------------------------------------------------------------------------
bool TDataSet::IsEmpty() const {
    while (FView.empty() && FInsertIndex < 0 && FMoreRows && Active()) const_cast<TDataSet*>(this)->FetchPacket(false);
    return FView.empty() && FInsertIndex < 0;
}

int TDataSet::RecordCount() const {
    CheckActive();
    if (FMoreRows) {
        auto* self = const_cast<TDataSet*>(this);
        // The source counts its whole result; a change made here since the
        // rows came would make that count wrong.
        if (PlainView() && FStore->ChangeCount == 0 && FInsertIndex < 0) {
            const int n = self->InternalSourceCount();
            if (n >= 0) return n;
        }
        self->FetchAll();
    }
    return int(FView.size());
}

// ---------------------------------------------------------------------------------------------------------------
bool TDataSet::FetchMore() {
    if (!FMoreRows || !Active()) return false;
    const size_t before = FStore->Order.size();
    FetchPacket(false);
    return FStore->Order.size() > before;
}

void TDataSet::FetchAll() {
    if (FMoreRows && FStore) FetchPacket(true);
}

// A failed read leaves the rows as they were and the rest still to read:
// the next move asks again and reports its error again.
void TDataSet::FetchPacket(bool All) { FMoreRows = InternalFetch(All); }

void TDataSet::AppendPacket(const TDataPacket& Packet) {
    const std::vector<TRow*> rows = FStore->AppendPacket(Packet);
    if (rows.empty()) return;
    for (TDataSet* c : std::vector<TDataSet*>(FStore->Cursors)) c->RowsFetched(rows);
    StoreChanged();
}

void TDataSet::RowsFetched(const std::vector<TRow*>& Rows) {
    if (!Active()) return;  // opening: the view is built from the store
    if (!PlainView() || FInsertIndex >= 0) {
        for (TRow* r : Rows) StoreRowInserted(r);
        return;
    }
    std::vector<TRow*> shown;
    shown.reserve(Rows.size());
    for (TRow* r : Rows)
        if (RowInView(r)) shown.push_back(r);
    if (shown.empty()) return;
    const bool wasEmpty = FView.empty();
    const int first = int(FView.size());
    const int last = first + int(shown.size()) - 1;
    if (Notifying()) emit rowsAboutToBeInserted(first, last);
    FView.insert(FView.end(), shown.begin(), shown.end());
    FAggregates.Invalidate();
    if (Notifying())
        emit rowsInserted(first, last);
    else
        FPendingReset = true;
    if (wasEmpty && FState == dsBrowse) {
        FCurIndex = 0;
        FBof = FEof = false;
        RefreshCurrentCalc();
        DataEvent(deDataSetChange);
    }
}

int TDataSet::RecNo() const { return CurrentRow() ? FCurIndex + 1 : -1; }

void TDataSet::Moved(int OldIndex) {
    RefreshCurrentCalc();
    if (FCurIndex == OldIndex) return;
    DataEvent(deDataSetScroll, FCurIndex - OldIndex);
    for (TDataSet* n : std::vector<TDataSet*>(FNestedDataSets)) n->ParentRecordChanged();
}

void TDataSet::DoScroll(const std::function<void()>& Move) {
    CheckBrowseMode();
    DoEvent(BeforeScroll);
    const int old = FCurIndex;
    Move();
    Moved(old);
    DoEvent(AfterScroll);
}

void TDataSet::First() {
    DoScroll([this] {
        FCurIndex = FView.empty() ? -1 : 0;
        FBof = true;
        FEof = FView.empty();
    });
}

void TDataSet::Last() {
    FetchAll();
    DoScroll([this] {
        FCurIndex = int(FView.size()) - 1;
        FEof = true;
        FBof = FView.empty();
    });
}

int TDataSet::MoveBy(int Distance) {
    if (Distance > 0)
        while (FMoreRows && Active() && FCurIndex + Distance >= int(FView.size())) FetchPacket(false);
    int moved = 0;
    DoScroll([&] {
        const int n = int(FView.size());
        if (n == 0) return;
        if (Distance > 0 && !FEof) {
            int target = FCurIndex + Distance;
            FBof = false;
            if (target >= n) {
                target = n - 1;
                FEof = true;
            }
            moved = target - FCurIndex;
            FCurIndex = target;
        } else if (Distance < 0 && !FBof) {
            int target = FCurIndex + Distance;
            FEof = false;
            if (target < 0) {
                target = 0;
                FBof = true;
            }
            moved = target - FCurIndex;
            FCurIndex = target;
        }
    });
    return moved;
}

void TDataSet::Next() { MoveBy(1); }
void TDataSet::Prior() { MoveBy(-1); }

void TDataSet::SetRecNo(int Value) {
    CheckBrowseMode();
    while (FMoreRows && Value > int(FView.size())) FetchPacket(false);
    const int n = int(FView.size());
    if (n == 0) return;
    Value = std::clamp(Value, 1, n);
    if (Value == RecNo()) return;
    DoScroll([&] {
        FCurIndex = Value - 1;
        FBof = FEof = false;
    });
}

// ---------------------------------------------------------------------------------------------------------------
void TDataSet::CheckParentState() {
    if (!FParentField || !FParentField->FDataSet) return;
    TDataSet* parent = FParentField->FDataSet;
    if (parent->FState != dsEdit && parent->FState != dsInsert) parent->Edit();
}

void TDataSet::UpdateRecord() {
    CheckActive();
    if (FState != dsEdit && FState != dsInsert) DatabaseError(DB_impl::SNotEditing(), this);
    DataEvent(deUpdateRecord);
}

void TDataSet::CheckBrowseMode() {
    CheckActive();
    DataEvent(deCheckBrowseMode);
    for (TDataSet* n : std::vector<TDataSet*>(FNestedDataSets))
        if (n->Active()) n->CheckBrowseMode();
    if (FState == dsEdit || FState == dsInsert) {
        UpdateRecord();
        if (FModified)
            Post();
        else
            Cancel();
    }
}

void TDataSet::Insert() { BeginInsertAppend(false); }
void TDataSet::Append() { BeginInsertAppend(true); }

void TDataSet::BeginInsertAppend(bool Append) {
    CheckBrowseMode();
    CheckCanModify();
    FetchAll();  // a new row goes among every row, not before those still to come
    CheckParentState();
    DoEvent(BeforeInsert);
    DoEvent(BeforeScroll);
    const int pos = Append || FCurIndex < 0 ? int(FView.size()) : FCurIndex;
    if (Notifying()) emit rowsAboutToBeInserted(pos, pos);
    FInsertAppend = Append;
    FInsertReturnIndex = FCurIndex;
    FInsertIndex = pos;
    FBuffer = QList<QVariant>(FStore->Defs.Count());
    FInsertNested.clear();
    for (int slot : FStore->NestedSlots)
        FInsertNested.push_back(std::make_shared<TRowStore>(FStore->Defs[slot].ChildDefs()));
    if (Notifying())
        emit rowsInserted(pos, pos);
    else
        FPendingReset = true;
    InitNewRecord();
    SetState(dsInsert);
    try {
        RefreshCurrentCalc();
        for (TDataSet* n : std::vector<TDataSet*>(FNestedDataSets)) n->ParentRecordChanged();
        DoEvent(OnNewRecord);
    } catch (...) {
        CancelInsertBuffer();
        SetState(dsBrowse);
        RefreshCurrentCalc();
        for (TDataSet* n : std::vector<TDataSet*>(FNestedDataSets)) n->ParentRecordChanged();
        throw;
    }
    FModified = false;
    DataEvent(deDataSetChange);
    DoEvent(AfterInsert);
    DoEvent(AfterScroll);
}

void TDataSet::InitNewRecord() {
    for (const auto& f : FFields.FList)
        if (f->FSlot >= 0 && f->FDefaultExpression.isValid())
            FBuffer[f->FSlot] = f->ConvertValue(f->FDefaultExpression);
    if (FRangeApplied)
        for (size_t i = 0; i < FDetailSlots.size(); ++i)
            FBuffer[FDetailSlots[i]] = FLastMasterValues.value(qsizetype(i));
}

void TDataSet::CancelInsertBuffer() {
    const int p = FInsertIndex;
    if (p >= 0) {
        if (Notifying()) emit rowsAboutToBeRemoved(p, p);
        FInsertIndex = -1;
        if (Notifying())
            emit rowsRemoved(p, p);
        else
            FPendingReset = true;
    }
    FBuffer.clear();
    FInsertNested.clear();
    FCurIndex = FView.empty() ? -1 : std::clamp(FInsertReturnIndex, 0, int(FView.size()) - 1);
    FInsertReturnIndex = -1;
}

void TDataSet::Edit() {
    if (FState == dsEdit || FState == dsInsert) return;
    CheckActive();
    if (FView.empty()) {
        Append();
        return;
    }
    CheckBrowseMode();
    CheckCanModify();
    CheckParentState();
    DoEvent(BeforeEdit);
    CheckOperation([this] { FBuffer = FStore->Values(CurrentRow()); }, OnEditError);
    SnapshotNested();
    SetState(dsEdit);
    FModified = false;
    DataEvent(deRecordChange);
    DoEvent(AfterEdit);
}

void TDataSet::CheckRequiredFields() {
    for (const auto& f : FFields.FList) {
        if (!f->FRequired || f->FReadOnly || f->FFieldKind != fkData || f->FSlot < 0) continue;
        if (!FBuffer[f->FSlot].isValid()) {
            f->FocusControl();
            DatabaseErrorFmt(DB_impl::SFieldRequired(), {f->DisplayName()});
        }
    }
}

void TDataSet::Post() {
    UpdateRecord();
    DataEvent(deCheckBrowseMode);
    for (TDataSet* n : std::vector<TDataSet*>(FNestedDataSets))
        if (n->Active()) n->CheckBrowseMode();
    DoEvent(BeforePost);
    CheckOperation([this] { InternalPost(); }, OnPostError);
    FModified = false;
    SetState(dsBrowse);
    RefreshCurrentCalc();
    if (FParentField && FParentField->FDataSet) FParentField->FDataSet->NestedPosted();
    DataEvent(deDataSetChange);
    DoEvent(AfterPost);
}

void TDataSet::InternalPost() {
    CheckRequiredFields();
    TRowStore& s = *FStore;
    if (FState == dsEdit) {
        TRow* row = CurrentRow();
        if (!row || row->Removed) DatabaseError(DB_impl::SRecordNotFound(), this);
        const bool changed = FNestedDirty || !DB_impl::SameValues(FBuffer, s.Values(row));
        if (changed) WriteRecord(ukModify);
        if (changed) {
            if (FLogChanges && row->Status == usUnmodified) {
                row->Original = row->Values;
                row->Status = usModified;
                s.LogRow(row);
            }
            row->Values = s.Pack(FBuffer);
        }
        FNestedSnapshot.clear();
        FNestedSnapshotTaken = false;
        FNestedDirty = false;
        if (changed) {
            StoreChanged();
            PlaceRow(row, FCurIndex);  // grids still read the buffer for the current row here
            FBof = FEof = FView.empty();
            ForOtherCursors([row](TDataSet& c) { c.StoreRowChanged(row); });
        }
        FBuffer.clear();
        return;
    }
    WriteRecord(ukInsert);
    TRow* before = !FInsertAppend && FInsertIndex < int(FView.size()) ? FView[size_t(FInsertIndex)] : nullptr;
    TRow* row = s.NewRow(FBuffer);
    FBuffer = {};
    row->Nested = std::move(FInsertNested);
    FInsertNested.clear();
    s.InsertOrder(row, before);
    if (FLogChanges) {
        row->Status = usInserted;
        s.LogRow(row);
    }
    FNestedDirty = false;
    StoreChanged();
    const int p = FInsertIndex;
    if (RowInView(row)) {
        const int q = FindViewPosition(row);
        const bool moves = q != p && Notifying();
        if (moves) emit rowAboutToBeMoved(p, q);
        FInsertIndex = -1;
        FView.insert(FView.begin() + q, row);
        FCurIndex = q;
        if (moves)
            emit rowMoved(p, q);
        else if (q == p)
            EmitRowChanged(q);
        else
            FPendingReset = true;
    } else {
        if (Notifying()) emit rowsAboutToBeRemoved(p, p);
        FInsertIndex = -1;
        if (Notifying())
            emit rowsRemoved(p, p);
        else
            FPendingReset = true;
        FCurIndex = FView.empty() ? -1 : std::clamp(FInsertReturnIndex, 0, int(FView.size()) - 1);
    }
    FInsertReturnIndex = -1;
    FBof = FView.empty();
    FEof = FView.empty();
    FAggregates.Invalidate();
    ForOtherCursors([row](TDataSet& c) { c.StoreRowInserted(row); });
}

void TDataSet::Cancel() {
    if (FState != dsEdit && FState != dsInsert) return;
    DoEvent(BeforeCancel);
    for (TDataSet* n : std::vector<TDataSet*>(FNestedDataSets))
        if (n->Active()) n->Cancel();
    const bool inserting = FState == dsInsert;
    if (inserting) {
        CancelInsertBuffer();
    } else {
        FBuffer.clear();
        RestoreNested();
    }
    FModified = false;
    FNestedDirty = false;
    SetState(dsBrowse);
    RefreshCurrentCalc();
    for (TDataSet* n : std::vector<TDataSet*>(FNestedDataSets)) n->ParentRecordChanged();
    DataEvent(deDataSetChange);
    DoEvent(AfterCancel);
}

void TDataSet::Delete() {
    CheckActive();
    if (FState == dsInsert) {
        Cancel();
        return;
    }
    if (FView.empty()) DatabaseError(DB_impl::SDataSetEmpty(), this);
    DataEvent(deCheckBrowseMode);
    CheckCanModify();
    CheckParentState();
    DoEvent(BeforeDelete);
    DoEvent(BeforeScroll);
    CheckOperation([this] { InternalDelete(); }, OnDeleteError);
    FBuffer.clear();
    FModified = false;
    FNestedSnapshot.clear();
    FNestedSnapshotTaken = false;
    SetState(dsBrowse);
    RefreshCurrentCalc();
    if (FParentField && FParentField->FDataSet) FParentField->FDataSet->NestedPosted();
    for (TDataSet* n : std::vector<TDataSet*>(FNestedDataSets)) n->ParentRecordChanged();
    DataEvent(deDataSetChange);
    DoEvent(AfterDelete);
    DoEvent(AfterScroll);
}

void TDataSet::InternalDelete() {
    TRowStore& s = *FStore;
    TRow* row = FView[size_t(FCurIndex)];
    const int index = FCurIndex;
    if (row->Status != usInserted) WriteRecord(ukDelete);
    if (row->Status == usInserted) {
        s.Remove(row);
    } else if (FLogChanges || row->InLog) {
        row->Status = usDeleted;
        s.LogRow(row);
    } else {
        s.Remove(row);
    }
    StoreChanged();
    ViewRemove(index);
    const int n = int(FView.size());
    FEof = index >= n;
    FCurIndex = n == 0 ? -1 : std::min(index, n - 1);
    FBof = n == 0;
    ForOtherCursors([row](TDataSet& c) { c.StoreRowRemoved(row); });
}

void TDataSet::ClearFields() {
    if (FState != dsEdit && FState != dsInsert) DatabaseError(DB_impl::SNotEditing(), this);
    for (const auto& f : FFields.FList)
        if (f->FSlot >= 0) FBuffer[f->FSlot] = QVariant();
    RefreshCurrentCalc();
    DataEvent(deRecordChange);
}

void TDataSet::Refresh() {
    CheckBrowseMode();
    DoEvent(BeforeRefresh);
    InternalRefresh();
    DataEvent(deDataSetChange);
    DoEvent(AfterRefresh);
}

// ---------------------------------------------------------------------------------------------------------------
int TDataSet::FindRecord(const QStringList& KeyFields, const QVariantList& Values, TLocateOptions Options) {
    std::vector<TField*> fields;
    std::vector<QVariant> keys;
    bool calc = false;
    for (int i = 0; i < KeyFields.size(); ++i) {
        TField* f = &FieldByName(KeyFields[i]);
        const QVariant v = Values.value(i);
        fields.push_back(f);
        keys.push_back(!v.isValid()                                            ? QVariant()
                       : DB_impl::PayloadOf(f->FDataType) == DB_impl::plString ? QVariant(VarToStr(v))
                                                                               : f->ConvertValue(v));
        calc = calc || f->FSlot < 0;
    }
    const Qt::CaseSensitivity cs = Options.testFlag(loCaseInsensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive;
    const bool partial = Options.testFlag(loPartialKey);
    const auto matches = [&](const QVariant& V, size_t i) {
        const QVariant& k = keys[i];
        if (!k.isValid() || !V.isValid()) return k.isValid() == V.isValid();
        if (DB_impl::PayloadOf(fields[i]->FDataType) == DB_impl::plString) {
            const QString s = V.toString(), t = k.toString();
            return partial ? s.startsWith(t, cs) : s.compare(t, cs) == 0;
        }
        return DB_impl::SameData(V, k);
    };
    for (size_t r = 0; r < FView.size(); ++r) {
        TRow* row = FView[r];
        bool ok = true;
        if (!calc) {
            for (size_t i = 0; i < fields.size() && ok; ++i) ok = matches(FStore->Value(row, fields[i]->FSlot), i);
        } else {
            QList<QVariant> c;
            WithRecord(TRecordRef{nullptr, &c, row, false}, dsFilter, [&] {
                for (size_t i = 0; i < fields.size() && ok; ++i) ok = matches(fields[i]->Value(), i);
            });
        }
        if (ok) return int(r);
    }
    return -1;
}

namespace DB_impl {
QVariantList KeyList(const QVariant& Values, int Count) {
    if (Count > 1 || Values.userType() == QMetaType::QVariantList) return Values.toList();
    return {Values};
}
}  // namespace DB_impl

bool TDataSet::Locate(const QString& KeyFields, const QVariant& KeyValues, TLocateOptions Options) {
    CheckBrowseMode();
    DoEvent(BeforeScroll);
    const QStringList names = DB_impl::SplitNames(KeyFields);
    const QVariantList keys = DB_impl::KeyList(KeyValues, int(names.size()));
    int i = FindRecord(names, keys, Options);
    if (i < 0 && FMoreRows) {
        FetchAll();
        i = FindRecord(names, keys, Options);
    }
    if (i < 0) return false;
    const int old = FCurIndex;
    FCurIndex = i;
    FBof = FEof = false;
    Moved(old);
    DoEvent(AfterScroll);
    return true;
}

QVariant TDataSet::Lookup(const QString& KeyFields, const QVariant& KeyValues, const QString& ResultFields) {
    CheckBrowseMode();
    const QStringList names = DB_impl::SplitNames(KeyFields);
    const QVariantList keys = DB_impl::KeyList(KeyValues, int(names.size()));
    int i = FindRecord(names, keys, {});
    if (i < 0 && FMoreRows) {
        FetchAll();
        i = FindRecord(names, keys, {});
    }
    if (i < 0) return {};
    TRow* r = FView[size_t(i)];
    QVariant out;
    QList<QVariant> calc;
    WithRecord(TRecordRef{nullptr, &calc, r, false}, FState, [&] { out = FieldValues(ResultFields); });
    return out;
}

TBookmark TDataSet::GetBookmark() const {
    const TRow* r = FOverride ? FOverride->Row : CurrentRow();
    return r ? TBookmark(r->Id) : TBookmark();
}

void TDataSet::GotoBookmark(TBookmark Bookmark) {
    CheckBrowseMode();
    TRow* r = FStore && Bookmark ? FStore->RowById(Bookmark.RowId()) : nullptr;
    const int i = r ? IndexInView(r) : -1;
    if (i < 0) DatabaseError(DB_impl::SRecordNotFound(), this);
    DoScroll([&] {
        FCurIndex = i;
        FBof = FEof = false;
    });
}

bool TDataSet::BookmarkValid(TBookmark Bookmark) const {
    TRow* r = FStore && Bookmark ? FStore->RowById(Bookmark.RowId()) : nullptr;
    return r && IndexInView(r) >= 0;
}

int TDataSet::CompareBookmarks(TBookmark A, TBookmark B) const {
    if (!A || !B) return DB_impl::Cmp(bool(A), bool(B));
    TRow* ra = FStore ? FStore->RowById(A.RowId()) : nullptr;
    TRow* rb = FStore ? FStore->RowById(B.RowId()) : nullptr;
    const int ia = ra ? IndexInView(ra) : -1, ib = rb ? IndexInView(rb) : -1;
    if (ia < 0 || ib < 0) return DB_impl::Cmp(A.RowId(), B.RowId());
    return DB_impl::Cmp(ia, ib);
}

// ---------------------------------------------------------------------------------------------------------------
void TDataSet::DisableControls() {
    if (FDisableCount++ == 0) FDisableState = FState;
}

void TDataSet::EnableControls() {
    if (FDisableCount == 0 || --FDisableCount > 0) return;
    if (FDisableState != FState) DataEvent(deUpdateState);
    // Opened while silenced from closed: the activation just told is the
    // reset (see DoOpen).
    if (std::exchange(FPendingReset, false) && FDisableState != dsInactive) emit rowsReset();
    if (FDisableState != dsInactive && FState != dsInactive) DataEvent(deDataSetChange);
}

void TDataSet::SetFiltered(bool Value) {
    if (FFiltered == Value) return;
    if (!Active()) {
        FFiltered = Value;
        return;
    }
    CheckBrowseMode();
    FFiltered = Value;
    RebuildView();
    FCurIndex = FView.empty() ? -1 : 0;
    ResetView();
    DataEvent(deDataSetChange);
    First();
}

void TDataSet::SetIndexFieldNames(const QString& Value) {
    if (Active()) CheckBrowseMode();
    FIndexFieldNames = Value;
    FIndexName.clear();
    if (!Active()) return;
    const qint64 currentId = CurrentRow() ? CurrentRow()->Id : 0;
    RebuildView();
    TRow* cur = currentId ? FStore->RowById(currentId) : nullptr;
    const int i = cur ? IndexInView(cur) : -1;
    FCurIndex = i >= 0 ? i : (FView.empty() ? -1 : 0);
    ResetView();
    DataEvent(deDataSetChange);
}

void TDataSet::SetIndexName(const QString& Value) {
    if (!Value.isEmpty()) FIndexDefs.Find(Value);
    if (Active()) CheckBrowseMode();
    FIndexFieldNames.clear();
    FIndexName = Value;
    if (!Active()) return;
    const qint64 currentId = CurrentRow() ? CurrentRow()->Id : 0;
    RebuildView();
    TRow* cur = currentId ? FStore->RowById(currentId) : nullptr;
    const int i = cur ? IndexInView(cur) : -1;
    FCurIndex = i >= 0 ? i : (FView.empty() ? -1 : 0);
    ResetView();
    DataEvent(deDataSetChange);
}

void TDataSet::SetAggregatesActive(bool Value) {
    FAggregatesActive = Value;
    FAggregates.Invalidate();
}

void TDataSet::ComputeAggregate(const TAggregate& Aggregate) const {
    auto* self = const_cast<TDataSet*>(this);
    self->FetchAll();
    Aggregate.FValue = QVariant();
    const QString expr = Aggregate.FExpression.trimmed();
    const qsizetype open = expr.indexOf(u'('), close = expr.lastIndexOf(u')');
    QString kind = (open > 0 && close > open ? expr.left(open) : expr).trimmed().toUpper();
    const QString arg = open > 0 && close > open ? expr.mid(open + 1, close - open - 1).trimmed() : QString();
    static const QStringList Kinds = {QStringLiteral("SUM"), QStringLiteral("COUNT"), QStringLiteral("AVG"),
                                      QStringLiteral("MIN"), QStringLiteral("MAX")};
    if (!Kinds.contains(kind) || (arg.isEmpty() && !Aggregate.RowValue))
        DatabaseErrorFmt(DB_impl::SInvalidAggregate(), {expr}, this);
    const bool countAll = arg == u'*';
    TField* field = Aggregate.RowValue || countAll ? nullptr : &FieldByName(arg);
    qint64 count = 0;
    DB_impl::TNum sum;
    QVariant best;
    for (TRow* r : FView) {
        QVariant v;
        if (countAll) {
            v = true;
        } else if (field && field->FSlot >= 0) {
            v = FStore->Value(r, field->FSlot);
        } else {
            QList<QVariant> calc;
            self->WithRecord(TRecordRef{nullptr, &calc, r, false}, FState,
                             [&] { v = Aggregate.RowValue ? Aggregate.RowValue(*self) : field->Value(); });
        }
        if (!v.isValid()) continue;
        ++count;
        if (kind == u"SUM" || kind == u"AVG") {
            const DB_impl::TNum n = DB_impl::NumOf(v.userType() == QMetaType::QString ? QVariant(VarToFloat(v)) : v);
            if (sum.Kind == DB_impl::nkNone)
                sum = n;
            else if (sum.Kind == DB_impl::nkInt && n.Kind == DB_impl::nkInt)
                sum.I += n.I;
            else if (sum.Kind != DB_impl::nkDouble && n.Kind != DB_impl::nkDouble) {
                const qint64 a = sum.Kind == DB_impl::nkInt ? sum.I * Currency::Scale : sum.I;
                const qint64 b = n.Kind == DB_impl::nkInt ? n.I * Currency::Scale : n.I;
                sum = {DB_impl::nkCurrency, a + b, 0};
            } else {
                const auto dbl = [](const DB_impl::TNum& x) {
                    return x.Kind == DB_impl::nkDouble     ? x.D
                           : x.Kind == DB_impl::nkCurrency ? double(x.I) / Currency::Scale
                                                           : double(x.I);
                };
                sum = {DB_impl::nkDouble, 0, dbl(sum) + dbl(n)};
            }
        } else if (kind == u"MIN" || kind == u"MAX") {
            const int c = best.isValid() ? DB_impl::CompareValues(v, best, false) : 0;
            if (!best.isValid() || (kind == u"MIN" ? c < 0 : c > 0)) best = v;
        }
    }
    if (kind == u"COUNT")
        Aggregate.FValue = count;
    else if (kind == u"MIN" || kind == u"MAX")
        Aggregate.FValue = best;
    else if (count > 0) {
        const bool avg = kind == u"AVG";
        switch (sum.Kind) {
            case DB_impl::nkInt:
                Aggregate.FValue = avg ? QVariant(double(sum.I) / double(count)) : QVariant(sum.I);
                break;
            case DB_impl::nkCurrency: {
                const Currency c = Currency::FromUnits(sum.I);
                Aggregate.FValue = QVariant::fromValue(avg ? c / count : c);
                break;
            }
            case DB_impl::nkDouble:
                Aggregate.FValue = avg ? sum.D / double(count) : sum.D;
                break;
            default:
                break;
        }
    }
}

// ---------------------------------------------------------------------------------------------------------------
void TDataSet::SetMasterSource(TDataSource* MasterSource, const QString& MasterFields, const QString& DetailFields) {
    int guard = 0;
    for (const TDataSet* d = MasterSource ? MasterSource->DataSet() : nullptr; d && guard < 64; ++guard) {
        if (d == this) DatabaseError(DB_impl::SCircularDataLink(), this);
        d = d->MasterSource() ? d->MasterSource()->DataSet() : nullptr;
    }
    if (!FMasterLink) FMasterLink = std::make_unique<TMasterDataLink>(this);
    FMasterFields = DB_impl::SplitNames(MasterFields);
    FDetailFields = DetailFields.isEmpty() ? FMasterFields : DB_impl::SplitNames(DetailFields);
    FRangeApplied = false;
    FDetailSlots.clear();
    if (Active() && UsesMasterRange())
        for (const QString& n : FDetailFields) FDetailSlots.push_back(FieldByName(n).FSlot);
    FMasterLink->SetDataSource(MasterSource);
    if (Active()) MasterChanged();
}

TDataSource* TDataSet::MasterSource() const { return FMasterLink ? FMasterLink->DataSource() : nullptr; }

// Null while the master is closed: a detail shows no rows then.
QVariant TDataSet::MasterValue(int Index) const {
    TDataSet* master = FMasterLink->DataSet();
    if (!master || !master->Active()) return {};
    return master->FieldByName(FMasterFields[Index]).Value();
}

void TDataSet::ApplyMasterRange() {
    FLastMasterValues.clear();
    for (int i = 0; i < FMasterFields.size(); ++i) FLastMasterValues << MasterValue(i);
    FRangeApplied = true;
}

void TDataSet::MasterChanged() {
    if (!Active()) return;
    if (!FMasterLink || !FMasterLink->DataSource() || FDetailSlots.empty()) {
        if (!FRangeApplied) return;
        CheckBrowseMode();
        FRangeApplied = false;
    } else {
        QVariantList values;
        for (int i = 0; i < FMasterFields.size(); ++i) values << MasterValue(i);
        if (FRangeApplied && values.size() == FLastMasterValues.size() &&
            std::equal(values.begin(), values.end(), FLastMasterValues.begin(), DB_impl::SameData))
            return;
        CheckBrowseMode();
        ApplyMasterRange();
    }
    RebuildView();
    FCurIndex = FView.empty() ? -1 : 0;
    ResetView();
    DataEvent(deDataSetChange);
    First();
}

// ---------------------------------------------------------------------------------------------------------------
TUpdateStatus TDataSet::UpdateStatus() const {
    if (FState == dsInsert && !FOverride) return usInserted;
    const TRow* r = FOverride ? FOverride->Row : CurrentRow();
    return r ? r->Status : usUnmodified;
}

int TDataSet::ChangeCount() const { return FStore ? FStore->ChangeCount : 0; }

void TDataSet::CancelUpdates() {
    CheckActive();
    Cancel();
    StoreChanged();
    ResetCursors(*FStore, [this] { FStore->CancelAll(); });
}

void TDataSet::RevertRecord() {
    CheckActive();
    if (FState == dsEdit || FState == dsInsert) Cancel();
    TRow* row = CurrentRow();
    if (!row || !row->InLog) return;
    const int index = FCurIndex;
    if (row->Status == usInserted) {
        FStore->Remove(row);
        StoreChanged();
        ViewRemove(index);
        if (FView.empty()) FCurIndex = -1;
        ForOtherCursors([row](TDataSet& c) { c.StoreRowRemoved(row); });
    } else {
        FStore->RevertRow(row);
        StoreChanged();
        PlaceRow(row, index);
        ForOtherCursors([row](TDataSet& c) { c.StoreRowChanged(row); });
    }
    RefreshCurrentCalc();
    for (TDataSet* n : std::vector<TDataSet*>(FNestedDataSets)) n->ParentRecordChanged();
    DataEvent(deDataSetChange);
}

void TDataSet::MergeChangeLog() {
    CheckActive();
    FStore->MergeAll();
    StoreChanged();
    DataEvent(deDataSetChange);
}

QVariant TDataSet::GetFieldOldValue(const TField& Field) const {
    if (Field.FSlot < 0) return Field.Value();
    if (FState == dsInsert && !FOverride) return {};
    const TRow* r = FOverride ? FOverride->Row : CurrentRow();
    if (!r || r->Status == usInserted) return {};
    return (r->Original.IsNull() ? r->Values : r->Original).Value(FStore->Layout, Field.FSlot);
}

QVariant TDataSet::GetFieldNewValue(const TField& Field) const { return Field.Value(); }

void TDataSet::SetFieldNewValue(TField& Field, const QVariant& Value) {
    if (FOverride && FOverrideWritable && FOverride->Row && Field.FSlot >= 0) {
        FStore->SetValue(FOverride->Row, Field.FSlot, Field.ConvertValue(Value));
        FOverrideWritten = true;
        return;
    }
    Field.SetValue(Value);
}

std::vector<TBookmark> TDataSet::LoggedRows() const {
    std::vector<TBookmark> out;
    if (!FStore) return out;
    for (const TRow* r : FStore->LoggedRows()) out.push_back(TBookmark(r->Id));
    return out;
}

void TDataSet::ReadRow(TBookmark Row, const std::function<void()>& Reader) {
    CheckActive();
    TRow* r = FStore->RowById(Row.RowId());
    if (!r) DatabaseError(DB_impl::SRecordNotFound(), this);
    QList<QVariant> calc;
    const bool savedWritable = std::exchange(FOverrideWritable, true);
    const bool savedWritten = std::exchange(FOverrideWritten, false);
    const auto restore = qScopeGuard([&] {
        const bool written = FOverrideWritten;
        FOverrideWritable = savedWritable;
        FOverrideWritten = savedWritten;
        if (!written || r->Removed) return;
        StoreChanged();
        const std::vector<TDataSet*> cursors = FStore->Cursors;
        for (TDataSet* c : cursors) c->StoreRowChanged(r);
    });
    WithRecord(TRecordRef{nullptr, &calc, r, false}, dsBrowse, Reader);
}

void TDataSet::RowsWritten(const std::vector<TBookmark>& Rows, TAppliedChanges& Changes) {
    CheckActive();
    ResetCursors(*FStore, [&] {
        for (TBookmark b : Rows)
            if (TRow* r = FStore->RowById(b.RowId())) {
                Changes.Remember(*FStore, *r);
                FStore->Written(r);
            }
    });
    StoreChanged();
}

void TDataSet::SetRecordOverride(const QList<QVariant>* Values) {
    if (!Values) {
        FOverride.reset();
        return;
    }
    FOverrideCalc = QList<QVariant>(FCalcCount);
    FOverride = TRecordRef{Values, &FOverrideCalc, nullptr, FCalcCount == 0};
}

// ---------------------------------------------------------------------------------------------------------------
void TDataSet::SetDataSetField(TField* Value) {
    if (Value == FParentField) return;
    if (Value && Value->DataType() != ftDataSet)
        DatabaseErrorFmt(DB_impl::SNotDataSetField(), {Value->FieldName()}, this);
    if (Active()) Close();
    if (FParentField && FParentField->FDataSet) std::erase(FParentField->FDataSet->FNestedDataSets, this);
    FParentField = Value;
    if (!Value) return;
    Value->FDataSet->FNestedDataSets.push_back(this);
    if (Value->FDataSet->Active()) Open();
}

std::shared_ptr<TRowStore> TDataSet::NestedStore(int NestedIndex) {
    const int slot = FStore->NestedSlots[size_t(NestedIndex)];
    if (FState == dsInsert) return FInsertNested[size_t(NestedIndex)];
    TRow* row = CurrentRow();
    if (!row) return std::make_shared<TRowStore>(FStore->Defs[slot].ChildDefs());
    return FStore->NestedOf(row, NestedIndex);
}

void TDataSet::BindNestedStore() {
    TDataSet* parent = FParentField->FDataSet;
    const int k = parent->FStore->NestedIndex(FParentField->FSlot);
    if (k < 0) DatabaseErrorFmt(DB_impl::SNotDataSetField(), {FParentField->FieldName()}, this);
    std::shared_ptr<TRowStore> store = parent->NestedStore(k);
    if (store == FStore) return;
    DetachStore();
    FStore = std::move(store);
    FStore->Cursors.push_back(this);
}

void TDataSet::ParentRecordChanged() {
    if (!Active() || !FParentField) return;
    if (FState == dsEdit || FState == dsInsert) {
        FBuffer.clear();
        FInsertIndex = -1;
        FInsertNested.clear();
        FModified = false;
        SetState(dsBrowse);
    }
    BindNestedStore();
    RebuildView();
    FCurIndex = FView.empty() ? -1 : 0;
    FBof = true;
    FEof = FView.empty();
    RefreshCurrentCalc();
    ResetView();
    DataEvent(deDataSetChange);
    for (TDataSet* n : std::vector<TDataSet*>(FNestedDataSets)) n->ParentRecordChanged();
    if (!IsEmpty()) DoEvent(AfterScroll);
}

void TDataSet::SnapshotNested() {
    FNestedSnapshot.clear();
    FNestedSnapshotTaken = false;
    FNestedDirty = false;
    TRow* row = CurrentRow();
    if (!row || FStore->NestedSlots.empty()) return;
    FNestedSnapshot.resize(FStore->NestedSlots.size());
    for (size_t k = 0; k < row->Nested.size(); ++k)
        if (row->Nested[k]) FNestedSnapshot[k] = row->Nested[k]->Clone();
    FNestedSnapshotTaken = true;
}

void TDataSet::RestoreNested() {
    if (!FNestedSnapshotTaken) return;
    TRow* row = CurrentRow();
    for (size_t k = 0; row && k < row->Nested.size(); ++k) {
        const std::shared_ptr<TRowStore> live = row->Nested[k];
        if (!live) continue;
        const std::shared_ptr<TRowStore> snapshot = k < FNestedSnapshot.size() ? FNestedSnapshot[k] : nullptr;
        const TDataPacket packet = TDataPacket::FromVariant(FStore->Value(row, FStore->NestedSlots[k]));
        ResetCursors(*live, [&] {
            if (snapshot)
                live->AssignFrom(*snapshot);
            else if (packet.IsNull())
                live->Clear();
            else
                live->LoadPacket(packet);
        });
    }
    FNestedSnapshot.clear();
    FNestedSnapshotTaken = false;
}

void TDataSet::NestedPosted() {
    FNestedDirty = true;
    FModified = true;
}

// ---------------------------------------------------------------------------------------------------------------
int TDataSet::GridRowCount() const { return Active() ? int(FView.size()) + (FInsertIndex >= 0 ? 1 : 0) : 0; }

int TDataSet::GridRow() const {
    if (FInsertIndex >= 0) return FInsertIndex;
    return FCurIndex >= 0 ? GridIndexOfView(FCurIndex) : -1;
}

void TDataSet::SetGridRow(int Row) {
    if (Row == GridRow() || Row < 0 || Row >= GridRowCount()) return;
    if (FInsertIndex >= 0 && Row == FInsertIndex) return;
    TRow* target = FView[size_t(FInsertIndex >= 0 && Row > FInsertIndex ? Row - 1 : Row)];
    CheckBrowseMode();
    const int i = IndexInView(target);
    if (i < 0 || i == FCurIndex) return;
    DoScroll([&] {
        FCurIndex = i;
        FBof = FEof = false;
    });
}

void TDataSet::ReadGridRow(int Row, const std::function<void()>& Reader) {
    if (Row < 0 || Row >= GridRowCount()) return;
    QList<QVariant> noCalc;
    const bool editing = FState == dsEdit || FState == dsInsert;
    TRecordRef ref;
    if (FInsertIndex >= 0 && Row == FInsertIndex) {
        ref = TRecordRef{&FBuffer, &FCurCalc, nullptr, true};
    } else {
        const int v = FInsertIndex >= 0 && Row > FInsertIndex ? Row - 1 : Row;
        TRow* r = FView[size_t(v)];
        if (v == FCurIndex && FState != dsInsert) {
            ref = TRecordRef{editing ? &FBuffer : nullptr, &FCurCalc, r, true};
        } else if (FCalcCount == 0) {
            ref = TRecordRef{nullptr, &noCalc, r, true};
        } else {
            auto it = FCalcCache.find(r);
            if (it == FCalcCache.end()) {
                QList<QVariant> calc;
                CalculateFields(nullptr, r, calc);
                it = FCalcCache.emplace(r, std::move(calc)).first;
            }
            ref = TRecordRef{nullptr, &it->second, r, true};
        }
    }
    if (ref.Calc == &FCurCalc && !FCurCalcValid) RefreshCurrentCalc();
    WithRecord(ref, FState, Reader);
}

// ---------------------------------------------------------------------------------------------------------------
TDataSource::TDataSource(QObject* Owner) : QObject(Owner) {}

TDataSource::~TDataSource() {
    if (FDataSet) FDataSet->FDataSources.removeAll(this);
    FDataSet = nullptr;
    const QList<TDataLink*> links = FDataLinks;
    for (TDataLink* l : links) {
        l->FDataSource = nullptr;
        l->UpdateState();
    }
}

// True when DataSet, or a master above it, takes its master rows from this source.
bool TDataSource::IsLinkedTo(const TDataSet* DataSet) const {
    for (int guard = 0; DataSet && guard < 64; ++guard) {
        const TDataSource* s = DataSet->MasterSource();
        if (!s) return false;
        if (s == this) return true;
        DataSet = s->DataSet();
    }
    return false;
}

void TDataSource::SetDataSet(TDataSet* Value) {
    if (Value == FDataSet) return;
    if (Value && IsLinkedTo(Value)) DatabaseError(DB_impl::SCircularDataLink(), this);
    if (FDataSet) {
        FDataSet->FDataSources.removeAll(this);
        FDataSet = nullptr;
        NotifyActive();
    }
    FDataSet = Value;
    if (Value) Value->FDataSources.append(this);
    NotifyActive();
}

void TDataSource::SetEnabled(bool Value) {
    FEnabled = Value;
    NotifyActive();
}

TDataSetState TDataSource::State() const { return FState; }

void TDataSource::Edit() {
    if (FAutoEdit && FState == dsBrowse) FDataSet->Edit();
}

void TDataSource::NotifyActive() {
    const TDataSetState state = FDataSet && FEnabled ? FDataSet->State() : dsInactive;
    if (state == FState) return;
    const bool activated = FState == dsInactive;
    FState = state;
    const QList<TDataLink*> links = FDataLinks;
    for (TDataLink* l : links) l->UpdateState();
    if (OnStateChange) OnStateChange(this);
    if (activated && OnDataChange) OnDataChange(this, nullptr);
}

void TDataSource::DataEvent(TDataEvent Event, qintptr Info) {
    if (Event == deUpdateState) {
        NotifyActive();
        return;
    }
    if (FState == dsInactive) return;
    const QList<TDataLink*> links = FDataLinks;
    for (TDataLink* l : links) l->DataEvent(Event, Info);
    switch (Event) {
        case deFieldChange:
        case deRecordChange:
            if (OnDataChange) OnDataChange(this, reinterpret_cast<TField*>(Info));
            break;
        case deDataSetChange:
        case deDataSetScroll:
        case deLayoutChange:
            if (OnDataChange) OnDataChange(this, nullptr);
            break;
        case deUpdateRecord:
            if (OnUpdateData) OnUpdateData(this);
            break;
        default:
            break;
    }
}

// ---------------------------------------------------------------------------------------------------------------
TDataLink::~TDataLink() {
    if (FDataSource) FDataSource->FDataLinks.removeAll(this);
}

void TDataLink::SetDataSource(TDataSource* Value) {
    if (Value == FDataSource) return;
    if (FDataSource) FDataSource->FDataLinks.removeAll(this);
    FDataSource = Value;
    if (Value) Value->FDataLinks.append(this);
    UpdateState();
}

TDataSet* TDataLink::DataSet() const { return FDataSource ? FDataSource->DataSet() : nullptr; }

void TDataLink::SetReadOnly(bool Value) {
    FReadOnly = Value;
    UpdateState();
}

bool TDataLink::Edit() {
    if (!FReadOnly && FDataSource) FDataSource->Edit();
    return FEditing;
}

void TDataLink::UpdateRecord() {
    FUpdating = true;
    const auto done = qScopeGuard([this] { FUpdating = false; });
    UpdateData();
}

void TDataLink::UpdateState() {
    const TDataSetState state = FDataSource ? FDataSource->State() : dsInactive;
    const bool active = state != dsInactive;
    if (active != FActive) {
        FActive = active;
        ActiveChanged();
    }
    const bool editing = (state == dsEdit || state == dsInsert) && !FReadOnly;
    if (editing != FEditing) {
        FEditing = editing;
        EditingChanged();
    }
}

void TDataLink::DataEvent(TDataEvent Event, qintptr Info) {
    switch (Event) {
        case deFieldChange:
        case deRecordChange:
            if (!FUpdating) RecordChanged(reinterpret_cast<TField*>(Info));
            break;
        case deDataSetChange:
            DataSetChanged();
            break;
        case deDataSetScroll:
            DataSetScrolled(int(Info));
            break;
        case deLayoutChange:
            LayoutChanged();
            break;
        case deUpdateRecord:
            UpdateRecord();
            break;
        case deCheckBrowseMode:
            CheckBrowseMode();
            break;
        case deFocusControl:
            FocusControl(reinterpret_cast<TField*>(Info));
            break;
        default:
            break;
    }
}

// ---------------------------------------------------------------------------------------------------------------
void TFieldDataLink::SetFieldName(const QString& Value) {
    if (FFieldName == Value) return;
    FFieldName = Value;
    UpdateField();
}

bool TFieldDataLink::CanModify() const { return !ReadOnly() && FField && FField->CanModify(); }

bool TFieldDataLink::Edit() {
    if (CanModify()) TDataLink::Edit();
    return FEditing;
}

void TFieldDataLink::Reset() { RecordChanged(nullptr); }

void TFieldDataLink::UpdateField() {
    TField* f = Active() && !FFieldName.isEmpty() ? &DataSet()->FieldByName(FFieldName) : nullptr;
    if (f == FField) return;
    FField = f;
    EditingChanged();
    RecordChanged(nullptr);
}

void TFieldDataLink::SetEditing(bool Value) {
    if (FEditing == Value) return;
    FEditing = Value;
    FModified = false;
    if (OnEditingChange) OnEditingChange();
}

void TFieldDataLink::ActiveChanged() {
    UpdateField();
    if (OnActiveChange) OnActiveChange();
}

void TFieldDataLink::EditingChanged() { SetEditing(TDataLink::Editing() && CanModify()); }

void TFieldDataLink::LayoutChanged() { UpdateField(); }

void TFieldDataLink::RecordChanged(TField* Field) {
    if (Field && Field != FField) return;
    if (OnDataChange) OnDataChange();
    FModified = false;
}

void TFieldDataLink::UpdateData() {
    if (!FModified) return;
    if (FField && OnUpdateData) OnUpdateData();
    FModified = false;
}

#include "DBStore.h"

#include <QStringView>

#include <atomic>
#include <cstring>
#include <new>

namespace DBStore_impl {

constexpr quint32 Utf16Bit = 0x80000000u;  // in a text's end offset
constexpr quint32 OffsetMask = ~Utf16Bit;

template <class T>
T Read(const unsigned char* P) {
    T v;
    std::memcpy(&v, P, sizeof v);
    return v;
}

template <class T>
void Write(unsigned char* P, T V) {
    std::memcpy(P, &V, sizeof V);
}

quint32 FixedWidth(TRowLayout::TKind Kind) {
    switch (Kind) {
        case TRowLayout::kInt:
        case TRowLayout::kText:
        case TRowLayout::kBytes:
            return 4;
        case TRowLayout::kBool:
            return 1;
        case TRowLayout::kOther:
            return 0;
        default:
            return 8;
    }
}

}  // namespace DBStore_impl

// ---------------------------------------------------------------------------------------------------------------
TRowLayout::TRowLayout(const TFieldDefs& Defs) {
    using namespace DB_impl;
    FColumns.reserve(size_t(Defs.Count()));
    FNullBytes = quint32(Defs.Count() + 7) / 8;
    quint32 offset = FNullBytes;
    int prevVar = -1;
    for (int i = 0; i < Defs.Count(); ++i) {
        TColumn c{kOther, QMetaType::UnknownType, offset};
        switch (PayloadOf(Defs[i].DataType())) {
            case plString:
                c.Kind = kText, c.MetaType = QMetaType::QString;
                break;
            case plBytes:
                c.Kind = kBytes, c.MetaType = QMetaType::QByteArray;
                break;
            case plInt:
                c.Kind = kInt, c.MetaType = QMetaType::Int;
                break;
            case plInt64:
                c.Kind = kInt64, c.MetaType = QMetaType::LongLong;
                break;
            case plFloat:
                c.Kind = kFloat, c.MetaType = QMetaType::Double;
                break;
            case plCurrency:
                c.Kind = kCurrency, c.MetaType = qMetaTypeId<Currency>();
                break;
            case plDateTime:
                c.Kind = kDateTime, c.MetaType = qMetaTypeId<TDateTime>();
                break;
            case plBool:
                c.Kind = kBool, c.MetaType = QMetaType::Bool;
                break;
            default:
                break;
        }
        if (c.Kind == kText || c.Kind == kBytes) {
            c.PrevVar = prevVar;
            prevVar = int(offset);
        }
        offset += DBStore_impl::FixedWidth(c.Kind);
        FColumns.push_back(c);
    }
    FFixedSize = offset;
}

bool TRowLayout::operator==(const TRowLayout& Other) const {
    if (FColumns.size() != Other.FColumns.size()) return false;
    for (size_t i = 0; i < FColumns.size(); ++i)
        if (FColumns[i].Kind != Other.FColumns[i].Kind) return false;
    return true;
}

// ---------------------------------------------------------------------------------------------------------------
// The values that do not take their column's form live in Extras (a full
// row, Null where the packed value stands), only in blocks that need it.
struct TRowData::TBlock {
    std::atomic<int> Ref{1};
    bool HasExtras = false;
    QList<QVariant>* Extras() const {
        QList<QVariant>* e;
        std::memcpy(&e, reinterpret_cast<const unsigned char*>(this + 1), sizeof e);
        return e;
    }
    const unsigned char* Bytes() const {
        return reinterpret_cast<const unsigned char*>(this + 1) + (HasExtras ? sizeof(void*) : 0);
    }
    unsigned char* Bytes() { return const_cast<unsigned char*>(std::as_const(*this).Bytes()); }
};

TRowData::TRowData(const TRowData& Other) noexcept : d(Other.d) {
    if (d) d->Ref.fetch_add(1, std::memory_order_relaxed);
}

TRowData& TRowData::operator=(const TRowData& Other) noexcept {
    if (Other.d) Other.d->Ref.fetch_add(1, std::memory_order_relaxed);
    Release();
    d = Other.d;
    return *this;
}

TRowData& TRowData::operator=(TRowData&& Other) noexcept {
    if (this != &Other) {
        Release();
        d = std::exchange(Other.d, nullptr);
    }
    return *this;
}

TRowData::~TRowData() { Release(); }

void TRowData::Release() noexcept {
    if (!d || d->Ref.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
    if (d->HasExtras) delete d->Extras();
    d->~TBlock();
    ::operator delete(static_cast<void*>(d));
    d = nullptr;
}

TRowData TRowData::Pack(const TRowLayout& Layout, const QList<QVariant>& Values) {
    using namespace DBStore_impl;
    const size_t n = Layout.FColumns.size();
    const qsizetype given = std::min(Values.size(), qsizetype(n));
    // First the size: the variable part and whether anything goes to Extras.
    size_t varSize = 0;
    bool extras = false;
    for (qsizetype i = 0; i < given; ++i) {
        const QVariant& v = Values[i];
        if (!v.isValid()) continue;
        const TRowLayout::TColumn& c = Layout.FColumns[size_t(i)];
        if (v.userType() != c.MetaType || c.Kind == TRowLayout::kOther) {
            extras = true;
            continue;
        }
        if (c.Kind == TRowLayout::kText) {
            const QString& t = *static_cast<const QString*>(v.constData());
            varSize += size_t(t.size()) * (QtPrivate::isLatin1(t) ? 1 : 2);
        } else if (c.Kind == TRowLayout::kBytes) {
            varSize += size_t(static_cast<const QByteArray*>(v.constData())->size());
        }
    }
    if (varSize > OffsetMask) throw EInvalidArgument(QStringLiteral("vcldb: a row's texts and bytes exceed 2 GB"));
    const size_t head = sizeof(TBlock) + (extras ? sizeof(void*) : 0);
    void* raw = ::operator new(head + Layout.FFixedSize + varSize);
    auto* block = new (raw) TBlock;
    block->HasExtras = extras;
    TRowData out(block);
    if (extras) {
        auto* list = new QList<QVariant>(qsizetype(n));
        std::memcpy(static_cast<unsigned char*>(raw) + sizeof(TBlock), &list, sizeof list);
    }
    unsigned char* bytes = block->Bytes();
    std::memset(bytes, 0, Layout.FFixedSize);
    unsigned char* var = bytes + Layout.FFixedSize;
    quint32 end = 0;
    for (size_t i = 0; i < n; ++i) {
        const TRowLayout::TColumn& c = Layout.FColumns[i];
        unsigned char* slot = bytes + c.Offset;
        const QVariant* v = qsizetype(i) < given ? &Values[qsizetype(i)] : nullptr;
        const bool packed = v && v->isValid() && v->userType() == c.MetaType && c.Kind != TRowLayout::kOther;
        if (!packed) {
            if (v && v->isValid()) (*block->Extras())[qsizetype(i)] = *v;
            bytes[i / 8] |= quint8(1u << (i % 8));
            if (c.Kind == TRowLayout::kText || c.Kind == TRowLayout::kBytes) Write<quint32>(slot, end);
            continue;
        }
        const void* p = v->constData();
        switch (c.Kind) {
            case TRowLayout::kText: {
                const QString& t = *static_cast<const QString*>(p);
                const ushort* u = t.utf16();
                const qsizetype len = t.size();
                if (QtPrivate::isLatin1(t)) {
                    for (qsizetype k = 0; k < len; ++k) var[end + quint32(k)] = static_cast<unsigned char>(u[k]);
                    end += quint32(len);
                    Write<quint32>(slot, end);
                } else {
                    std::memcpy(var + end, u, size_t(len) * 2);
                    end += quint32(len) * 2;
                    Write<quint32>(slot, end | Utf16Bit);
                }
                break;
            }
            case TRowLayout::kBytes: {
                const QByteArray& b = *static_cast<const QByteArray*>(p);
                if (!b.isEmpty()) std::memcpy(var + end, b.constData(), size_t(b.size()));
                end += quint32(b.size());
                Write<quint32>(slot, end);
                break;
            }
            case TRowLayout::kInt:
                Write(slot, *static_cast<const int*>(p));
                break;
            case TRowLayout::kInt64:
                Write(slot, *static_cast<const qint64*>(p));
                break;
            case TRowLayout::kFloat:
                Write(slot, *static_cast<const double*>(p));
                break;
            case TRowLayout::kCurrency:
                Write(slot, static_cast<const Currency*>(p)->Units());
                break;
            case TRowLayout::kDateTime:
                Write(slot, static_cast<const TDateTime*>(p)->Value());
                break;
            case TRowLayout::kBool:
                *slot = *static_cast<const bool*>(p) ? 1 : 0;
                break;
            case TRowLayout::kOther:
                break;
        }
    }
    return out;
}

// ---------------------------------------------------------------------------------------------------------------
TRowBuilder::TRowBuilder(const TRowLayout& Layout) : FLayout(Layout), FFixed(Layout.FFixedSize, 0) {}

void TRowBuilder::Skip(int Upto) {
    while (FNext < Upto && FNext < FLayout.Count()) SetNull(FNext++);
}

void TRowBuilder::SetNull(int Column) {
    using namespace DBStore_impl;
    const TRowLayout::TColumn& c = FLayout.FColumns[size_t(Column)];
    FFixed[size_t(Column) / 8] |= quint8(1u << (Column % 8));
    if (c.Kind == TRowLayout::kText || c.Kind == TRowLayout::kBytes)
        Write<quint32>(FFixed.data() + c.Offset, quint32(FVar.size()));
}

bool TRowBuilder::Slot(int Column, TRowLayout::TKind Kind) {
    Skip(Column);
    if (Column != FNext || Column >= FLayout.Count()) return false;
    if (FLayout.FColumns[size_t(Column)].Kind != Kind) return false;
    ++FNext;
    return true;
}

void TRowBuilder::Null(int Column) {
    Skip(Column);
    if (Column != FNext || Column >= FLayout.Count()) return;
    SetNull(FNext++);
}

void TRowBuilder::Latin1(int Column, const char* Bytes, qsizetype Size) {
    using namespace DBStore_impl;
    if (!Slot(Column, TRowLayout::kText)) return Value(Column, QString::fromLatin1(Bytes, Size));
    if (FVar.size() + size_t(Size) > OffsetMask)
        throw EInvalidArgument(QStringLiteral("vcldb: a row's texts and bytes exceed 2 GB"));
    FVar.insert(FVar.end(), Bytes, Bytes + Size);
    Write<quint32>(FFixed.data() + FLayout.FColumns[size_t(Column)].Offset, quint32(FVar.size()));
}

void TRowBuilder::Int(int Column, int V) {
    if (!Slot(Column, TRowLayout::kInt)) return Value(Column, V);
    DBStore_impl::Write(FFixed.data() + FLayout.FColumns[size_t(Column)].Offset, V);
}

void TRowBuilder::Int64(int Column, qint64 V) {
    if (!Slot(Column, TRowLayout::kInt64)) return Value(Column, V);
    DBStore_impl::Write(FFixed.data() + FLayout.FColumns[size_t(Column)].Offset, V);
}

void TRowBuilder::CurrencyUnits(int Column, qint64 Units) {
    if (!Slot(Column, TRowLayout::kCurrency)) return Value(Column, QVariant::fromValue(Currency::FromUnits(Units)));
    DBStore_impl::Write(FFixed.data() + FLayout.FColumns[size_t(Column)].Offset, Units);
}

void TRowBuilder::Float(int Column, double V) {
    if (!Slot(Column, TRowLayout::kFloat)) return Value(Column, V);
    DBStore_impl::Write(FFixed.data() + FLayout.FColumns[size_t(Column)].Offset, V);
}

void TRowBuilder::DateTime(int Column, double V) {
    if (!Slot(Column, TRowLayout::kDateTime)) return Value(Column, QVariant::fromValue(TDateTime(V)));
    DBStore_impl::Write(FFixed.data() + FLayout.FColumns[size_t(Column)].Offset, V);
}

void TRowBuilder::Bool(int Column, bool V) {
    if (!Slot(Column, TRowLayout::kBool)) return Value(Column, V);
    FFixed[FLayout.FColumns[size_t(Column)].Offset] = V ? 1 : 0;
}

// As Pack packs a QVariant: in its slot when it has the column's form, else
// beside the block.
void TRowBuilder::Value(int Column, const QVariant& V) {
    using namespace DBStore_impl;
    Skip(Column);
    if (Column != FNext || Column >= FLayout.Count()) return;
    const TRowLayout::TColumn& c = FLayout.FColumns[size_t(Column)];
    if (!V.isValid()) return Null(Column);
    if (V.userType() != c.MetaType || c.Kind == TRowLayout::kOther) {
        if (FExtras.isEmpty()) FExtras.resize(FLayout.Count());
        FExtras[Column] = V;
        SetNull(FNext++);
        return;
    }
    const void* p = V.constData();
    switch (c.Kind) {
        case TRowLayout::kText: {
            const QString& t = *static_cast<const QString*>(p);
            if (!QtPrivate::isLatin1(t)) {
                ++FNext;
                const size_t bytes = size_t(t.size()) * 2;
                if (FVar.size() + bytes > OffsetMask)
                    throw EInvalidArgument(QStringLiteral("vcldb: a row's texts and bytes exceed 2 GB"));
                const auto* u = reinterpret_cast<const unsigned char*>(t.utf16());
                FVar.insert(FVar.end(), u, u + bytes);
                Write<quint32>(FFixed.data() + c.Offset, quint32(FVar.size()) | Utf16Bit);
                return;
            }
            const QByteArray latin1 = t.toLatin1();
            return Latin1(Column, latin1.constData(), latin1.size());
        }
        case TRowLayout::kBytes: {
            ++FNext;
            const QByteArray& b = *static_cast<const QByteArray*>(p);
            if (FVar.size() + size_t(b.size()) > OffsetMask)
                throw EInvalidArgument(QStringLiteral("vcldb: a row's texts and bytes exceed 2 GB"));
            FVar.insert(FVar.end(), b.constData(), b.constData() + b.size());
            Write<quint32>(FFixed.data() + c.Offset, quint32(FVar.size()));
            return;
        }
        case TRowLayout::kInt:
            return Int(Column, *static_cast<const int*>(p));
        case TRowLayout::kInt64:
            return Int64(Column, *static_cast<const qint64*>(p));
        case TRowLayout::kFloat:
            return Float(Column, *static_cast<const double*>(p));
        case TRowLayout::kCurrency:
            return CurrencyUnits(Column, static_cast<const Currency*>(p)->Units());
        case TRowLayout::kDateTime:
            return DateTime(Column, static_cast<const TDateTime*>(p)->Value());
        case TRowLayout::kBool:
            return Bool(Column, *static_cast<const bool*>(p));
        case TRowLayout::kOther:
            break;
    }
}

TRowData TRowBuilder::Finish() {
    Skip(FLayout.Count());
    const bool extras = !FExtras.isEmpty();
    const size_t head = sizeof(TRowData::TBlock) + (extras ? sizeof(void*) : 0);
    void* raw = ::operator new(head + FFixed.size() + FVar.size());
    auto* block = new (raw) TRowData::TBlock;
    block->HasExtras = extras;
    TRowData out(block);
    if (extras) {
        auto* list = new QList<QVariant>(std::move(FExtras));
        std::memcpy(static_cast<unsigned char*>(raw) + sizeof(TRowData::TBlock), &list, sizeof list);
        FExtras = {};
    }
    unsigned char* bytes = block->Bytes();
    std::memcpy(bytes, FFixed.data(), FFixed.size());
    if (!FVar.empty()) std::memcpy(bytes + FFixed.size(), FVar.data(), FVar.size());
    std::fill(FFixed.begin(), FFixed.end(), 0);
    FVar.clear();
    FNext = 0;
    return out;
}

bool TRowData::HasExtras() const { return d && d->HasExtras; }

TPackedValue TRowData::Packed(const TRowLayout& Layout, int Slot) const {
    using namespace DBStore_impl;
    TPackedValue r;
    if (!d || Slot < 0 || size_t(Slot) >= Layout.FColumns.size()) return r;
    const TRowLayout::TColumn& c = Layout.FColumns[size_t(Slot)];
    r.Kind = c.Kind;
    const unsigned char* bytes = d->Bytes();
    if (bytes[Slot / 8] & (1u << (Slot % 8))) return r;
    r.Null = false;
    r.Data = bytes + c.Offset;
    if (c.Kind == TRowLayout::kText || c.Kind == TRowLayout::kBytes) {
        const quint32 start = c.PrevVar < 0 ? 0 : Read<quint32>(bytes + c.PrevVar) & OffsetMask;
        const quint32 raw = Read<quint32>(r.Data);
        r.Utf16 = c.Kind == TRowLayout::kText && raw & Utf16Bit;
        r.Data = bytes + Layout.FFixedSize + start;
        r.Size = qsizetype((raw & OffsetMask) - start);
    }
    return r;
}

QVariant TRowData::Value(const TRowLayout& Layout, int Slot) const {
    using namespace DBStore_impl;
    if (!d || Slot < 0 || size_t(Slot) >= Layout.FColumns.size()) return {};
    if (d->HasExtras) {
        const QVariant& e = (*d->Extras())[Slot];
        if (e.isValid()) return e;
    }
    const TPackedValue v = Packed(Layout, Slot);
    if (v.Null) return {};
    const char* p = reinterpret_cast<const char*>(v.Data);
    switch (v.Kind) {
        case TRowLayout::kText: {
            if (!v.Utf16) return QString::fromLatin1(p, v.Size);
            QString t(v.Size / 2, Qt::Uninitialized);
            std::memcpy(t.data(), p, size_t(v.Size));
            return t;
        }
        case TRowLayout::kBytes:
            return QByteArray(p, v.Size);
        case TRowLayout::kInt:
            return Read<int>(v.Data);
        case TRowLayout::kInt64:
            return Read<qint64>(v.Data);
        case TRowLayout::kFloat:
            return Read<double>(v.Data);
        case TRowLayout::kCurrency:
            return QVariant::fromValue(Currency::FromUnits(Read<qint64>(v.Data)));
        case TRowLayout::kDateTime:
            return QVariant::fromValue(TDateTime(Read<double>(v.Data)));
        case TRowLayout::kBool:
            return *v.Data != 0;
        case TRowLayout::kOther:
            break;
    }
    return {};
}

void TRowData::Unpack(const TRowLayout& Layout, QList<QVariant>& Out) const {
    if (!d) {
        Out.clear();
        return;
    }
    Out.resize(Layout.Count());
    for (int i = 0; i < Layout.Count(); ++i) Out[i] = Value(Layout, i);
}

QList<QVariant> TRowData::Values(const TRowLayout& Layout) const {
    QList<QVariant> out;
    Unpack(Layout, out);
    return out;
}

// ---------------------------------------------------------------------------------------------------------------
TPacketWriter::TPacketWriter(const TFieldDefs& Defs) : FData(std::make_shared<TDataPacket::TData>()) {
    FData->Layout = TRowLayout(Defs);
}

void TPacketWriter::Add(const QList<QVariant>& Values) {
    FData->Rows.push_back({TRowData::Pack(FData->Layout, Values), {}, usUnmodified});
}

void TPacketWriter::Add(TRowData Values) { FData->Rows.push_back({std::move(Values), {}, usUnmodified}); }

TDataPacket TPacketWriter::Finish(TFieldDefs Defs) {
    std::shared_ptr<TDataPacket::TData> data = std::exchange(FData, {});
    TRowLayout layout(Defs);
    if (!(layout == data->Layout))
        for (auto& r : data->Rows) r.Values = TRowData::Pack(layout, r.Values.Values(data->Layout));
    data->Layout = std::move(layout);
    data->FieldDefs = std::move(Defs);
    return TDataPacket(std::move(data));
}

// Statements: named parameters, binding by value, result rows.
#include "fbapi.h"

#include "fbinternal.h"

#include <Currency.h>

#include <QDate>
#include <QDateTime>
#include <QScopeGuard>
#include <QTime>

#include <cstring>
#include <limits>

using namespace Firebird;

namespace fbStatement_impl {

bool IsIdentStart(QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_'; }
bool IsIdentChar(QChar c) { return IsIdentStart(c) || (c >= u'0' && c <= u'9') || c == u'$'; }

// End of the quoted text starting at I (the quote doubled inside is kept).
qsizetype QuotedEnd(const QString& S, qsizetype I) {
    const QChar q = S[I];
    for (qsizetype j = I + 1; j < S.size(); ++j) {
        if (S[j] != q) continue;
        if (j + 1 < S.size() && S[j + 1] == q) {
            ++j;
            continue;
        }
        return j + 1;
    }
    return S.size();
}

// End of Firebird's alternative string q'<...>' starting at I (the "q").
qsizetype QStringEnd(const QString& S, qsizetype I) {
    if (I + 2 >= S.size()) return S.size();
    const QChar open = S[I + 2];
    const QChar close = open == u'(' ? u')' : open == u'[' ? u']' : open == u'{' ? u'}' : open == u'<' ? u'>' : open;
    for (qsizetype j = I + 3; j + 1 < S.size(); ++j)
        if (S[j] == close && S[j + 1] == u'\'') return j + 2;
    return S.size();
}

// End of the string, quoted identifier or comment starting at I, or -1.
qsizetype SkipEnd(const QString& S, qsizetype I) {
    const QChar c = S[I];
    if (c == u'\'' || c == u'"') return QuotedEnd(S, I);
    const QChar next = I + 1 < S.size() ? S[I + 1] : QChar();
    if (c == u'-' && next == u'-') {
        const qsizetype nl = S.indexOf(u'\n', I);
        return nl < 0 ? S.size() : nl + 1;
    }
    if (c == u'/' && next == u'*') {
        const qsizetype close = S.indexOf(QLatin1String("*/"), I + 2);
        return close < 0 ? S.size() : close + 2;
    }
    return -1;
}

// The first Count words of the statement, upper-cased, comments skipped.
QStringList LeadingWords(const QString& S, int Count) {
    QStringList words;
    qsizetype i = 0;
    while (i < S.size() && words.size() < Count) {
        const QChar c = S[i];
        if (c.isSpace()) {
            ++i;
        } else if (const qsizetype end = SkipEnd(S, i); end >= 0 && c != u'\'' && c != u'"') {
            i = end;
        } else if (IsIdentStart(c)) {
            qsizetype j = i;
            while (j < S.size() && IsIdentChar(S[j])) ++j;
            words << S.mid(i, j - i).toUpper();
            i = j;
        } else {
            break;
        }
    }
    return words;
}

// Procedure, trigger, function and package sources use ":x" for their own
// variables and take no parameters, so their text goes to the engine as is.
bool IsPsqlDefinition(const QStringList& W) {
    if (W.isEmpty() || (W[0] != u"CREATE" && W[0] != u"ALTER" && W[0] != u"RECREATE")) return false;
    const int k = W.size() >= 3 && W[0] == u"CREATE" && W[1] == u"OR" && W[2] == u"ALTER" ? 3 : 1;
    if (k >= W.size()) return false;
    return W[k] == u"PROCEDURE" || W[k] == u"TRIGGER" || W[k] == u"FUNCTION" || W[k] == u"PACKAGE";
}

fb::Statement::Type MapType(unsigned Info) {
    switch (Info) {
        case isc_info_sql_stmt_select:
            return fb::Statement::Select;
        case isc_info_sql_stmt_select_for_upd:
            return fb::Statement::SelectForUpdate;
        case isc_info_sql_stmt_insert:
            return fb::Statement::Insert;
        case isc_info_sql_stmt_update:
            return fb::Statement::Update;
        case isc_info_sql_stmt_delete:
            return fb::Statement::Delete;
        case isc_info_sql_stmt_exec_procedure:
            return fb::Statement::ExecProcedure;
        case isc_info_sql_stmt_ddl:
            return fb::Statement::Ddl;
        default:
            return fb::Statement::Other;
    }
}

constexpr unsigned CharSetOctets = 1;
constexpr unsigned CharSetIso8859_1 = 21;
constexpr unsigned MaxVarcharBytes = 32765;

TFieldType FieldTypeOf(unsigned SqlType, int Scale, int SubType, unsigned CharSet) {
    switch (SqlType) {
        case SQL_SHORT:
            return Scale == 0 ? ftSmallint : Scale >= -4 ? ftBCD : ftFloat;
        case SQL_LONG:
            return Scale == 0 ? ftInteger : Scale >= -4 ? ftBCD : ftFloat;
        case SQL_INT64:
            return Scale == 0 ? ftLargeint : Scale >= -4 ? ftBCD : ftFloat;
        case SQL_FLOAT:
        case SQL_DOUBLE:
        case SQL_D_FLOAT:
            return ftFloat;
        case SQL_TYPE_DATE:
            return ftDate;
        case SQL_TYPE_TIME:
            return ftTime;
        case SQL_TIMESTAMP:
            return ftDateTime;
        case SQL_TEXT:
        case SQL_VARYING:
            return CharSet == CharSetOctets ? ftBytes : ftString;
        case SQL_BLOB:
            return SubType == 1 ? ftMemo : ftBlob;
        case SQL_BOOLEAN:
            return ftBoolean;
        default:
            return ftUnknown;
    }
}

int BytesPerChar(unsigned CharSet) { return CharSet == 4 ? 4 : CharSet == 3 ? 3 : 1; }  // UTF8, UNICODE_FSS

qint64 Pow10(int N) {
    qint64 p = 1;
    while (N-- > 0) p *= 10;
    return p;
}

// An exact numeric of a scale down to -4 as a Currency's units.
qint64 CurrencyUnits(qint64 Raw, int Scale, const QString& Column) {
    qint64 units = 0;
    if (__builtin_mul_overflow(Raw, Pow10(4 + Scale), &units))
        throw EOverflow(QString::fromUtf8("O valor da coluna %1 excede o limite de um valor monetário").arg(Column));
    return units;
}

unsigned VarcharLength(qsizetype Bytes) {
    // Rounded up so that texts of similar size share one input message.
    unsigned n = 32;
    while (n < Bytes && n < MaxVarcharBytes) n *= 2;
    return std::min(n, MaxVarcharBytes);
}

// Whether Latin-1 bytes hold a character of 0x80-0x9F, which Windows-1252
// spells otherwise (so the text goes through the cp1252 encoder).
bool HasC1(const char* Bytes, qsizetype Size) {
    unsigned char c1 = 0;
    for (qsizetype i = 0; i < Size; ++i) c1 |= (static_cast<unsigned char>(Bytes[i]) & 0xE0) == 0x80;
    return c1 != 0;
}

}  // namespace fbStatement_impl

namespace fb {

ParsedSql ConvertNamedParams(const QString& Sql) {
    using namespace fbStatement_impl;
    const QStringList first = LeadingWords(Sql, 4);
    if (IsPsqlDefinition(first)) return ParsedSql{Sql, {}};
    // In EXECUTE BLOCK only the header (up to AS at depth 0) takes parameters;
    // ":x" in the body is a local variable.
    const bool block = first.size() >= 2 && first[0] == u"EXECUTE" && first[1] == u"BLOCK";

    ParsedSql r;
    r.Text.reserve(Sql.size());
    int depth = 0;
    qsizetype i = 0;
    const qsizetype n = Sql.size();
    while (i < n) {
        const QChar c = Sql[i];
        if (const qsizetype end = SkipEnd(Sql, i); end >= 0) {
            r.Text += QStringView(Sql).mid(i, end - i);
            i = end;
        } else if (c == u':' && i + 1 < n && IsIdentStart(Sql[i + 1])) {
            qsizetype j = i + 1;
            while (j < n && IsIdentChar(Sql[j])) ++j;
            r.Names << Sql.mid(i + 1, j - i - 1);
            r.Text += u'?';
            i = j;
        } else if (c == u'?') {
            r.Names << QString();
            r.Text += c;
            ++i;
        } else if (IsIdentStart(c)) {
            qsizetype j = i;
            while (j < n && IsIdentChar(Sql[j])) ++j;
            if (j == i + 1 && (c == u'q' || c == u'Q') && j < n && Sql[j] == u'\'') j = QStringEnd(Sql, i);
            const QStringView word = QStringView(Sql).mid(i, j - i);
            r.Text += word;
            i = j;
            if (block && depth == 0 && word.compare(u"AS", Qt::CaseInsensitive) == 0) {
                r.Text += QStringView(Sql).mid(i);
                break;
            }
        } else {
            if (c == u'(')
                ++depth;
            else if (c == u')')
                --depth;
            r.Text += c;
            ++i;
        }
    }
    return r;
}

struct Statement::InputMessage {
    struct Slot {
        unsigned Type, Length, CharSet;
        int Scale, SubType;
        bool operator==(const Slot&) const = default;
    };

    std::vector<Slot> Slots;
    IMessageMetadata* Meta = nullptr;
    std::unique_ptr<unsigned char[]> Buffer;
    std::vector<unsigned> Offsets, NullOffsets;
    ~InputMessage() {
        if (Meta) Meta->release();
    }
};

// The parameters' types as the engine describes them (read once), and what
// the row being bound works in, kept from row to row.
struct Statement::BindState {
    std::vector<unsigned> Described;
    std::vector<RawParam> Raw;                             // the values of a ParamValues, in order
    std::vector<Statement::InputMessage::Slot> Layout;     // the row's slots
    std::vector<std::pair<const char*, qsizetype>> Bytes;  // a text's or bytes' payload
    std::vector<QByteArray> Encoded;                       // a text that needed the cp1252 encoder
    std::vector<ISC_QUAD> Quads;                           // a blob written for the row
};

RawParam RawParam::FromDateTime(TDateTime Value, TFieldType Kind) {
    RawParam r;
    ISC_DATE date = 0;
    ISC_TIME time = 0;
    detail::ToIsc(Value, date, time);
    r.Type = Kind == ftDate ? Date : Kind == ftTime ? Time : Timestamp;
    r.IscDate = date;
    r.IscTime = time;
    return r;
}

Statement::Statement(Attachment& Owner, Transaction& Tra, const QString& Sql) : FOwner(&Owner), FSql(Sql) {
    const ParsedSql parsed = ConvertNamedParams(Sql);
    FParamNames = parsed.Names;
    FParamKeys.reserve(FParamNames.size());
    for (const QString& n : FParamNames) FParamKeys << n.toUpper();
    const QByteArray text = detail::EncodeText(parsed.Text, QStringLiteral("statement text"));
    try {
        detail::Call([&](ThrowStatusWrapper* st) {
            FStmt = Owner.FAtt->prepare(st, Tra.FTra, unsigned(text.size()), text.constData(),
                                        unsigned(Owner.FParams.dialect), IStatement::PREPARE_PREFETCH_METADATA);
            FType = fbStatement_impl::MapType(FStmt->getType(st));
            FInMeta = FStmt->getInputMetadata(st);
            FOutMeta = FStmt->getOutputMetadata(st);
            if (FInMeta->getCount(st) != unsigned(FParamNames.size()))
                throw EInvalidOperation(QStringLiteral("fb: the engine sees %1 parameter(s), the text names %2: %3")
                                            .arg(FInMeta->getCount(st))
                                            .arg(FParamNames.size())
                                            .arg(Sql));
            const unsigned count = FOutMeta->getCount(st);
            FColumns.reserve(count);
            for (unsigned i = 0; i < count; ++i) {
                ColumnInfo c;
                c.SqlType = FOutMeta->getType(st, i) & ~1u;
                c.Scale = FOutMeta->getScale(st, i);
                c.SubType = FOutMeta->getSubType(st, i);
                c.CharSet = int(FOutMeta->getCharSet(st, i));
                c.Nullable = FOutMeta->isNullable(st, i);
                c.Name = detail::DecodeText(FOutMeta->getAlias(st, i));
                c.Relation = detail::DecodeText(FOutMeta->getRelation(st, i));
                c.RelationColumn = detail::DecodeText(FOutMeta->getField(st, i));
                const unsigned length = FOutMeta->getLength(st, i);
                c.FieldType = fbStatement_impl::FieldTypeOf(c.SqlType, c.Scale, c.SubType, unsigned(c.CharSet));
                c.Size = c.FieldType == ftString ? int(length) / fbStatement_impl::BytesPerChar(unsigned(c.CharSet))
                                                 : int(length);
                FColumns.push_back(c);
                FOutLengths.push_back(length);
                FOutOffsets.push_back(FOutMeta->getOffset(st, i));
                FOutNullOffsets.push_back(FOutMeta->getNullOffset(st, i));
            }
            FOutLength = FOutMeta->getMessageLength(st);
        });
    } catch (...) {
        if (FOutMeta) FOutMeta->release();
        if (FInMeta) FInMeta->release();
        if (FStmt) FStmt->release();
        throw;
    }
    Owner.FStatements.insert(this);
}

Statement::~Statement() {
    Orphan();
    FLastInput.reset();
    if (FOutMeta) FOutMeta->release();
    if (FInMeta) FInMeta->release();
}

void Statement::Orphan() {
    if (FStmt) {
        if (!FOwner || !detail::TryCall([&](ThrowStatusWrapper* st) { FStmt->free(st); })) FStmt->release();
        FStmt = nullptr;
    }
    if (FOwner) FOwner->FStatements.erase(this);
    FOwner = nullptr;
}

void Statement::CheckUsable(const Transaction& Tra) const {
    if (!FOwner || !FStmt) throw EInvalidOperation(QStringLiteral("fb::Statement: its attachment is closed"));
    FOwner->CheckThread();
    Tra.CheckUsable();
    if (Tra.FOwner != FOwner) throw EInvalidOperation(QStringLiteral("fb: transaction of another attachment"));
}

}  // namespace fb

namespace fbStatement_impl {

// A value as the message takes it; Label names the parameter in an error,
// made only then (made for every value, the name's text cost more than the
// value's conversion).
template <class L>
fb::RawParam ToRaw(const QVariant& v, TFieldType DataType, const L& Label) {
    using fb::RawParam;
    RawParam r;
    const int id = v.isValid() ? v.metaType().id() : QMetaType::UnknownType;
    if (id == QMetaType::UnknownType) {
        r.Type = RawParam::Null;
    } else if (id == QMetaType::QString) {
        const QString& t = *static_cast<const QString*>(v.constData());
        r.Type = RawParam::Utf16;
        r.Data = t.utf16();
        r.Size = t.size();
    } else if (id == QMetaType::QByteArray) {
        const QByteArray& b = *static_cast<const QByteArray*>(v.constData());
        r.Type = RawParam::Bytes;
        r.Data = b.constData();
        r.Size = b.size();
    } else if (id == QMetaType::Bool) {
        r.Type = RawParam::Bool;
        r.Int = v.toBool() ? 1 : 0;
    } else if (id == QMetaType::Int || id == QMetaType::UInt || id == QMetaType::LongLong ||
               id == QMetaType::Short || id == QMetaType::UShort || id == QMetaType::Char ||
               id == QMetaType::SChar || id == QMetaType::UChar || id == QMetaType::Long ||
               id == QMetaType::ULong || id == QMetaType::ULongLong) {
        if (id == QMetaType::ULongLong && v.toULongLong() > quint64(std::numeric_limits<qint64>::max()))
            throw EInvalidArgument(QStringLiteral("Value of parameter %1 exceeds 64 bits").arg(Label()));
        r.Type = RawParam::Int64;
        r.Int = v.toLongLong();
    } else if (id == QMetaType::Double || id == QMetaType::Float) {
        r.Type = RawParam::Double;
        r.Float = v.toDouble();
    } else if (id == QMetaType::fromType<Currency>().id()) {
        r.Type = RawParam::Int64;
        r.Scale = -4;
        r.Int = v.value<Currency>().Units();
    } else if (id == QMetaType::fromType<TDateTime>().id()) {
        r = RawParam::FromDateTime(v.value<TDateTime>(), DataType);
    } else if (id == QMetaType::QDate || id == QMetaType::QTime || id == QMetaType::QDateTime) {
        TFieldType kind = DataType;
        QDate d;
        QTime t;
        if (id == QMetaType::QDate) {
            d = v.toDate();
            if (kind == ftUnknown) kind = ftDate;
        } else if (id == QMetaType::QTime) {
            t = v.toTime();
            if (kind == ftUnknown) kind = ftTime;
        } else {
            const QDateTime dt = v.toDateTime();
            d = dt.date();
            t = dt.time();
        }
        if (id != QMetaType::QTime)
            r.IscDate =
                ISC_DATE(fb::detail::Util()->encodeDate(unsigned(d.year()), unsigned(d.month()), unsigned(d.day())));
        r.IscTime = ISC_TIME(t.msecsSinceStartOfDay()) * (ISC_TIME_SECONDS_PRECISION / 1000);
        r.Type = kind == ftDate ? RawParam::Date : kind == ftTime ? RawParam::Time : RawParam::Timestamp;
    } else {
        throw EInvalidArgument(
            QStringLiteral("Unsupported value type %1 for parameter %2").arg(v.typeName()).arg(Label()));
    }
    return r;
}

}  // namespace fbStatement_impl

namespace fb {

RawParam RawParam::FromVariant(const QVariant& Value, TFieldType DataType, const QString& Name) {
    return fbStatement_impl::ToRaw(Value, DataType, [&] { return Name; });
}

Statement::InputMessage* Statement::Bind(Transaction& Tra, const ParamValues& Params) {
    const int n = FParamNames.size();
    if (n == 0) return nullptr;
    if (!FBind) FBind = std::make_unique<BindState>();
    std::vector<RawParam>& raw = FBind->Raw;
    raw.resize(static_cast<size_t>(n));
    int positional = 0;
    for (int i = 0; i < n; ++i) {
        const QString& name = FParamNames[i];
        const ParamValue* p = name.isEmpty() ? Params.Positional(positional++) : Params.Find(FParamKeys[i]);
        const int position = positional;
        const auto label = [&] { return name.isEmpty() ? QStringLiteral("?%1").arg(position) : name; };
        if (!p) throw EInvalidArgument(QStringLiteral("No value for parameter %1").arg(label()));
        raw[size_t(i)] = fbStatement_impl::ToRaw(p->Value, p->DataType, label);
    }
    return BindRaw(Tra, raw);
}

// Each value's slot, then the message: kept from row to row while the slots
// stay the same. A text's slot only grows (a shorter text fits a longer
// slot) and a null keeps the slot it had, so rows of one shape share one
// message however their texts' lengths and nulls vary.
Statement::InputMessage* Statement::BindRaw(Transaction& Tra, std::span<const RawParam> Params) {
    using namespace fbStatement_impl;
    const int n = FParamNames.size();
    if (n == 0) return nullptr;
    if (Params.size() != size_t(n))
        throw EInvalidArgument(
            QStringLiteral("%1 value(s) given for the %2 parameter(s) of: %3").arg(Params.size()).arg(n).arg(FSql));
    if (!FBind) FBind = std::make_unique<BindState>();
    BindState& s = *FBind;
    if (s.Described.empty())
        detail::Call([&](ThrowStatusWrapper* st) {
            for (int i = 0; i < n; ++i) s.Described.push_back(FInMeta->getType(st, unsigned(i)) & ~1u);
        });
    s.Layout.resize(size_t(n));
    s.Bytes.assign(size_t(n), {nullptr, 0});
    s.Encoded.resize(size_t(n));
    s.Quads.resize(size_t(n));
    const InputMessage* last = FLastInput.get();
    // A name only when a message needs it (see Bind).
    const auto label = [&](int I) {
        if (!FParamNames[I].isEmpty()) return FParamNames[I];
        int position = 0;
        for (int k = 0; k <= I; ++k) position += FParamNames[k].isEmpty();
        return QStringLiteral("?%1").arg(position);
    };
    detail::Call([&](ThrowStatusWrapper* st) {
        for (int i = 0; i < n; ++i) {
            const RawParam& v = Params[size_t(i)];
            const unsigned described = s.Described[size_t(i)];
            const InputMessage::Slot* kept = last ? &last->Slots[size_t(i)] : nullptr;
            InputMessage::Slot& slot = s.Layout[size_t(i)];
            switch (v.Type) {
                case RawParam::Null:
                    if (kept)
                        slot = *kept;
                    else if (described == SQL_NULL)
                        slot = {SQL_VARYING, 1, CharSetIso8859_1, 0, 0};
                    else
                        slot = {described, FInMeta->getLength(st, unsigned(i)), FInMeta->getCharSet(st, unsigned(i)),
                                FInMeta->getScale(st, unsigned(i)), FInMeta->getSubType(st, unsigned(i))};
                    break;
                case RawParam::Latin1:
                case RawParam::Utf16:
                case RawParam::Bytes: {
                    const char* bytes = static_cast<const char*>(v.Data);
                    qsizetype size = v.Size;
                    if (v.Type == RawParam::Utf16 || (v.Type == RawParam::Latin1 && HasC1(bytes, size))) {
                        const QString latin1 =
                            v.Type == RawParam::Latin1 ? QString::fromLatin1(bytes, size) : QString();
                        const QStringView t = v.Type == RawParam::Latin1
                                                  ? QStringView(latin1)
                                                  : QStringView(static_cast<const char16_t*>(v.Data), v.Size);
                        QByteArray& out = s.Encoded[size_t(i)];
                        int lost = 0;
                        out = Cp1252::Encode(t, '?', &lost);
                        if (lost > 0) out = detail::EncodeText(t, QStringLiteral("parameter %1").arg(label(i)));
                        bytes = out.constData();
                        size = out.size();
                    }
                    s.Bytes[size_t(i)] = {bytes, size};
                    if (described == SQL_BLOB) {
                        slot = {SQL_BLOB, sizeof(ISC_QUAD), 0, 0, FInMeta->getSubType(st, unsigned(i))};
                        s.Quads[size_t(i)] = detail::ToQuad(Blob::Write(*FOwner, Tra, QByteArrayView(bytes, size)));
                        break;
                    }
                    if (size > qsizetype(MaxVarcharBytes))
                        throw EInvalidArgument(
                            QStringLiteral("Value of parameter %1 is too long (%2 bytes)").arg(label(i)).arg(size));
                    const unsigned charSet = v.Type == RawParam::Bytes ? CharSetOctets : CharSetIso8859_1;
                    unsigned length = VarcharLength(size);
                    if (kept && kept->Type == SQL_VARYING && kept->CharSet == charSet)
                        length = std::max(length, kept->Length);
                    slot = {SQL_VARYING, length, charSet, 0, 0};
                    break;
                }
                case RawParam::Int64:
                    slot = {SQL_INT64, 8, 0, v.Scale, 0};
                    break;
                case RawParam::Double:
                    slot = {SQL_DOUBLE, 8, 0, 0, 0};
                    break;
                case RawParam::Bool:
                    slot = {SQL_BOOLEAN, 1, 0, 0, 0};
                    break;
                case RawParam::Date:
                    slot = {SQL_TYPE_DATE, sizeof(ISC_DATE), 0, 0, 0};
                    break;
                case RawParam::Time:
                    slot = {SQL_TYPE_TIME, sizeof(ISC_TIME), 0, 0, 0};
                    break;
                case RawParam::Timestamp:
                    slot = {SQL_TIMESTAMP, sizeof(ISC_TIMESTAMP), 0, 0, 0};
                    break;
            }
        }
    });

    if (!FLastInput || FLastInput->Slots != s.Layout) {
        auto msg = std::make_unique<InputMessage>();
        detail::Call([&](ThrowStatusWrapper* st) {
            IMetadataBuilder* builder = detail::Master()->getMetadataBuilder(st, unsigned(n));
            auto release = qScopeGuard([&] { builder->release(); });
            for (unsigned i = 0; i < unsigned(n); ++i) {
                const auto& slot = s.Layout[i];
                builder->setType(st, i, slot.Type | 1u);
                builder->setSubType(st, i, slot.SubType);
                builder->setLength(st, i, slot.Length);
                builder->setCharSet(st, i, slot.CharSet);
                builder->setScale(st, i, slot.Scale);
            }
            msg->Meta = builder->getMetadata(st);
            for (unsigned i = 0; i < unsigned(n); ++i) {
                msg->Offsets.push_back(msg->Meta->getOffset(st, i));
                msg->NullOffsets.push_back(msg->Meta->getNullOffset(st, i));
            }
            msg->Buffer.reset(new unsigned char[msg->Meta->getMessageLength(st)]);
        });
        msg->Slots = s.Layout;
        FLastInput = std::move(msg);
    }

    unsigned char* buf = FLastInput->Buffer.get();
    for (size_t i = 0; i < size_t(n); ++i) {
        const RawParam& v = Params[i];
        unsigned char* p = buf + FLastInput->Offsets[i];
        const bool null = v.Type == RawParam::Null;
        const short nullFlag = null ? -1 : 0;
        std::memcpy(buf + FLastInput->NullOffsets[i], &nullFlag, sizeof nullFlag);
        if (null) continue;
        switch (s.Layout[i].Type) {
            case SQL_VARYING: {
                const auto& [bytes, size] = s.Bytes[i];
                const quint16 len = quint16(size);
                std::memcpy(p, &len, sizeof len);
                if (len) std::memcpy(p + sizeof len, bytes, len);
                break;
            }
            case SQL_BLOB:
                std::memcpy(p, &s.Quads[i], sizeof(ISC_QUAD));
                break;
            case SQL_BOOLEAN:
                *p = v.Int ? FB_TRUE : FB_FALSE;
                break;
            case SQL_INT64:
                std::memcpy(p, &v.Int, sizeof v.Int);
                break;
            case SQL_DOUBLE:
                std::memcpy(p, &v.Float, sizeof v.Float);
                break;
            case SQL_TYPE_DATE: {
                const ISC_DATE d = v.IscDate;
                std::memcpy(p, &d, sizeof d);
                break;
            }
            case SQL_TYPE_TIME: {
                const ISC_TIME t = v.IscTime;
                std::memcpy(p, &t, sizeof t);
                break;
            }
            case SQL_TIMESTAMP: {
                const ISC_TIMESTAMP ts{v.IscDate, v.IscTime};
                std::memcpy(p, &ts, sizeof ts);
                break;
            }
        }
    }
    return FLastInput.get();
}

}  // namespace fb

namespace fbStatement_impl {
using fb::Row;
using fb::RowVisitor;
// A Row filled from a visit: each value in the form a fetch has always given.
class VariantRow final : public RowVisitor {
public:
    explicit VariantRow(Row& Out) : FOut(Out) {}
    void Null(int C) override { FOut[C] = QVariant(); }
    void Latin1(int C, const char* Bytes, qsizetype Size) override { FOut[C] = QString::fromLatin1(Bytes, Size); }
    void Int(int C, int V) override { FOut[C] = V; }
    void Int64(int C, qint64 V) override { FOut[C] = V; }
    void CurrencyUnits(int C, qint64 Units) override { FOut[C] = QVariant::fromValue(Currency::FromUnits(Units)); }
    void Float(int C, double V) override { FOut[C] = V; }
    void DateTime(int C, double V) override { FOut[C] = QVariant::fromValue(TDateTime(V)); }
    void Bool(int C, bool V) override { FOut[C] = V; }
    void Value(int C, const QVariant& V) override { FOut[C] = V; }

private:
    Row& FOut;
};
}  // namespace fbStatement_impl

namespace fb {

void Statement::ReadRow(Transaction& Tra, const unsigned char* Buffer, Row& Out) {
    Out.resize(qsizetype(FColumns.size()));
    fbStatement_impl::VariantRow row(Out);
    VisitRow(Tra, Buffer, row);
}

void Statement::VisitRow(Transaction& Tra, const unsigned char* Buffer, RowVisitor& V) {
    using fbStatement_impl::HasC1;
    using fbStatement_impl::Pow10;
    for (size_t i = 0; i < FColumns.size(); ++i) {
        const ColumnInfo& c = FColumns[i];
        const int col = int(i);
        short nullFlag;
        std::memcpy(&nullFlag, Buffer + FOutNullOffsets[i], sizeof nullFlag);
        if (nullFlag) {
            V.Null(col);
            continue;
        }
        const unsigned char* p = Buffer + FOutOffsets[i];
        switch (c.SqlType) {
            case SQL_TEXT:
            case SQL_VARYING: {
                quint16 len = quint16(FOutLengths[i]);
                if (c.SqlType == SQL_VARYING) {
                    std::memcpy(&len, p, sizeof len);
                    p += sizeof len;
                }
                const char* bytes = reinterpret_cast<const char*>(p);
                if (c.FieldType == ftBytes)
                    V.Value(col, QByteArray(bytes, len));
                else if (HasC1(bytes, len))
                    V.Value(col, detail::DecodeText(QByteArrayView(bytes, len)));
                else
                    V.Latin1(col, bytes, len);
                break;
            }
            case SQL_SHORT:
            case SQL_LONG:
            case SQL_INT64: {
                qint64 v;
                if (c.SqlType == SQL_SHORT) {
                    qint16 n;
                    std::memcpy(&n, p, sizeof n);
                    v = n;
                } else if (c.SqlType == SQL_LONG) {
                    qint32 n;
                    std::memcpy(&n, p, sizeof n);
                    v = n;
                } else {
                    std::memcpy(&v, p, sizeof v);
                }
                if (c.Scale == 0) {
                    if (c.SqlType == SQL_INT64)
                        V.Int64(col, v);
                    else
                        V.Int(col, int(v));
                } else if (c.Scale >= -4) {
                    // An exact numeric as the column's payload: Currency for scales down to -4.
                    V.CurrencyUnits(col, fbStatement_impl::CurrencyUnits(v, c.Scale, c.Name));
                } else {
                    V.Float(col, double(v) / double(Pow10(-c.Scale)));
                }
                break;
            }
            case SQL_FLOAT: {
                float v;
                std::memcpy(&v, p, sizeof v);
                V.Float(col, double(v));
                break;
            }
            case SQL_DOUBLE:
            case SQL_D_FLOAT: {
                double v;
                std::memcpy(&v, p, sizeof v);
                V.Float(col, v);
                break;
            }
            case SQL_TYPE_DATE: {
                ISC_DATE d;
                std::memcpy(&d, p, sizeof d);
                V.DateTime(col, detail::FromIsc(d, 0).Value());
                break;
            }
            case SQL_TYPE_TIME: {
                ISC_TIME t;
                std::memcpy(&t, p, sizeof t);
                V.DateTime(col, double(t) / (86400.0 * ISC_TIME_SECONDS_PRECISION));
                break;
            }
            case SQL_TIMESTAMP: {
                ISC_TIMESTAMP ts;
                std::memcpy(&ts, p, sizeof ts);
                V.DateTime(col, detail::FromIsc(ts.timestamp_date, ts.timestamp_time).Value());
                break;
            }
            case SQL_BLOB: {
                ISC_QUAD q;
                std::memcpy(&q, p, sizeof q);
                const QByteArray data = Blob::Read(*FOwner, Tra, detail::ToBlobId(q));
                V.Value(col, c.SubType == 1 ? QVariant(detail::DecodeText(data)) : QVariant(data));
                break;
            }
            case SQL_BOOLEAN:
                V.Bool(col, *p != FB_FALSE);
                break;
            default:
                V.Value(col, QVariant());
                break;
        }
    }
}

std::unique_ptr<Cursor> Statement::Open(Transaction& Tra, const ParamValues& Params) {
    CheckUsable(Tra);
    if (FOpenCursor)
        throw EInvalidOperation(QStringLiteral("fb: the statement already has an open cursor: %1").arg(FSql));
    InputMessage* in = Bind(Tra, Params);
    IResultSet* cur = detail::Call([&](ThrowStatusWrapper* st) {
        return FStmt->openCursor(st, Tra.FTra, in ? in->Meta : nullptr, in ? in->Buffer.get() : nullptr, FOutMeta, 0);
    });
    return std::unique_ptr<Cursor>(new Cursor(shared_from_this(), Tra, cur));
}

qint64 Statement::Execute(Transaction& Tra, const ParamValues& Params, Row* Singleton, bool CountRows) {
    CheckUsable(Tra);
    if (FOpenCursor) throw EInvalidOperation(QStringLiteral("fb: the statement has an open cursor: %1").arg(FSql));
    return Run(Tra, Bind(Tra, Params), Singleton, CountRows);
}

qint64 Statement::ExecuteRaw(Transaction& Tra, std::span<const RawParam> Params, bool CountRows, Row* Singleton) {
    CheckUsable(Tra);
    if (FOpenCursor) throw EInvalidOperation(QStringLiteral("fb: the statement has an open cursor: %1").arg(FSql));
    return Run(Tra, BindRaw(Tra, Params), Singleton, CountRows);
}

qint64 Statement::Run(Transaction& Tra, InputMessage* in, Row* Singleton, bool CountRows) {
    if (FType == Ddl) {
        FOwner->Metadata().Clear();
        Tra.FChangedMetadata = true;
    }
    std::unique_ptr<unsigned char[]> out(FColumns.empty() ? nullptr : new unsigned char[FOutLength]);
    const qint64 affected = detail::Call([&](ThrowStatusWrapper* st) {
        FStmt->execute(st, Tra.FTra, in ? in->Meta : nullptr, in ? in->Buffer.get() : nullptr, out ? FOutMeta : nullptr,
                       out.get());
        return CountRows ? qint64(FStmt->getAffectedRecords(st)) : qint64(-1);
    });
    if (Singleton) {
        if (out)
            ReadRow(Tra, out.get(), *Singleton);
        else
            Singleton->clear();
    }
    return affected;
}

// ---- Cursor --------------------------------------------------------------------------------------------------------

Cursor::Cursor(std::shared_ptr<Statement> Stmt, Transaction& Tra, IResultSet* Cur)
    : FStmt(std::move(Stmt)), FTra(&Tra), FCur(Cur), FBuffer(new unsigned char[std::max(1u, FStmt->FOutLength)]) {
    Tra.FCursors.insert(this);
    FStmt->FOpenCursor = this;
}

Cursor::~Cursor() { Release(true); }

void Cursor::Release(bool CloseOnServer) {
    if (FCur) {
        if (!CloseOnServer || !detail::TryCall([&](ThrowStatusWrapper* st) { FCur->close(st); })) FCur->release();
        FCur = nullptr;
    }
    if (FTra) FTra->FCursors.erase(this);
    FTra = nullptr;
    if (FStmt && FStmt->FOpenCursor == this) FStmt->FOpenCursor = nullptr;
}

void Cursor::Close() { Release(true); }

bool Cursor::Fetch(Row& Out) {
    if (!FCur || !FTra) throw EInvalidOperation(QStringLiteral("fb::Cursor is closed"));
    FTra->CheckUsable();
    const int r = detail::Call([&](ThrowStatusWrapper* st) { return FCur->fetchNext(st, FBuffer.get()); });
    if (r != IStatus::RESULT_OK) return false;
    FStmt->ReadRow(*FTra, FBuffer.get(), Out);
    return true;
}

bool Cursor::Fetch(RowVisitor& Visitor) {
    if (!FCur || !FTra) throw EInvalidOperation(QStringLiteral("fb::Cursor is closed"));
    FTra->CheckUsable();
    const int r = detail::Call([&](ThrowStatusWrapper* st) { return FCur->fetchNext(st, FBuffer.get()); });
    if (r != IStatus::RESULT_OK) return false;
    FStmt->VisitRow(*FTra, FBuffer.get(), Visitor);
    return true;
}

}  // namespace fb

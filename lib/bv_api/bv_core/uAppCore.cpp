#include "uAppCore.h"

#include <Cp1252.h>
#include <EncdDecd.h>
#include <SysUtils.h>
#include <Variants.h>

#include <QDomDocument>
#include <QDomElement>
#include <QMutexLocker>
#include <QtEndian>

#include <cstring>

namespace uAppCore_impl {

bool IsControl(QChar Ch) { return Ch.unicode() >= 1 && Ch.unicode() <= 31; }

// Reads a quoted item starting at the quote at P; leaves P after the closing
// quote (or at the end when it is missing).
QString ExtractQuoted(const QString& S, int N, int& P, QChar Quote) {
    QString Result;
    ++P;
    while (P < N) {
        if (S[P] == Quote) {
            if (P + 1 < N && S[P + 1] == Quote) {
                Result += Quote;
                P += 2;
                continue;
            }
            ++P;
            return Result;
        }
        Result += S[P++];
    }
    return Result;
}

// A bundle element name must be a valid XML name; QDom would write any text.
bool IsXmlName(const QString& Nome) {
    if (Nome.isEmpty())
        return false;
    const QChar First = Nome[0];
    if (!First.isLetter() && First != u'_' && First != u':')
        return false;
    for (QChar Ch : Nome)
        if (!Ch.isLetterOrNumber() && Ch != u'_' && Ch != u':' && Ch != u'.' && Ch != u'-' && Ch != QChar(0xB7))
            return false;
    return true;
}

// ---- Variant records ----

[[noreturn]] void RaiseInvalidType() { throw Exception(QStringLiteral("Invalid streamed variant type")); }

// The codes with a fixed-width value (packed one after another in arrays).
bool IsScalarCode(Word Code) {
    switch (Code) {
    case varSmallint: case varInteger: case varSingle: case varDouble: case varCurrency: case varDate:
    case varError: case varBoolean: case varShortInt: case varByte: case varWord: case varLongWord: case varInt64:
        return true;
    default:
        return false;
    }
}

bool IsStringCode(Word Code) { return Code == varOleStr || Code == varString; }

// The code a scalar is written with (the run-time library's mapping, so a
// QDate goes as a date); 0 when it has none.
Word ScalarCodeOf(const QVariant& V) {
    const Word Code = VarType(V);
    return IsScalarCode(Code) || IsStringCode(Code) ? Code : Word(0);
}

template <typename T>
void WriteLE(TStream& S, T Value) {
    const T Le = qToLittleEndian(Value);
    S.WriteBuffer(&Le, sizeof Le);
}

template <typename T>
T ReadLE(TStream& S) {
    T Le{};
    S.ReadBuffer(&Le, sizeof Le);
    return qFromLittleEndian(Le);
}

template <typename F>
void WriteFloatBits(TStream& S, F Value) {
    using U = std::conditional_t<sizeof(F) == 4, quint32, quint64>;
    U Bits;
    std::memcpy(&Bits, &Value, sizeof Bits);
    WriteLE(S, Bits);
}

template <typename F>
F ReadFloatBits(TStream& S) {
    using U = std::conditional_t<sizeof(F) == 4, quint32, quint64>;
    const U Bits = ReadLE<U>(S);
    F Value;
    std::memcpy(&Value, &Bits, sizeof Value);
    return Value;
}

void WriteAnsi(TStream& S, const QString& Text) {
    const QByteArray Bytes = Cp1252::Encode(Text);
    WriteLE(S, qint32(Bytes.size()));
    S.WriteBuffer(Bytes.constData(), Bytes.size());
}

QString ReadAnsi(TStream& S) {
    const qint32 Len = ReadLE<qint32>(S);
    if (Len < 0 || Len > S.Size() - S.Position())
        throw EReadError(QStringLiteral("Stream read error"));
    QByteArray Bytes(Len, Qt::Uninitialized);
    S.ReadBuffer(Bytes.data(), Len);
    return Cp1252::Decode(Bytes);
}

void WriteValue(TStream& S, Word Code, const QVariant& Valor) {
    const QVariant V = VarAsType(Valor, Code);
    switch (Code) {
    case varSmallint: WriteLE(S, V.value<qint16>()); break;
    case varInteger: WriteLE(S, V.value<qint32>()); break;
    case varSingle: WriteFloatBits(S, V.value<float>()); break;
    case varDouble: WriteFloatBits(S, V.value<double>()); break;
    case varCurrency: WriteLE(S, V.value<Currency>().Units()); break;
    case varDate: WriteFloatBits(S, V.value<TDateTime>().Value()); break;
    case varBoolean: WriteLE(S, quint8(V.value<bool>() ? 255 : 0)); break;
    case varShortInt: WriteLE(S, V.value<qint8>()); break;
    case varByte: WriteLE(S, V.value<quint8>()); break;
    case varWord: WriteLE(S, V.value<quint16>()); break;
    case varLongWord: WriteLE(S, V.value<quint32>()); break;
    case varInt64: WriteLE(S, V.value<qint64>()); break;
    case varOleStr: case varString: WriteAnsi(S, V.value<QString>()); break;
    default: RaiseInvalidType();
    }
}

// An error code has no QVariant payload of its own: it reads as its integer.
QVariant ReadValue(TStream& S, Word Code) {
    switch (Code) {
    case varSmallint: return QVariant::fromValue(ReadLE<qint16>(S));
    case varInteger: case varError: return QVariant::fromValue(ReadLE<qint32>(S));
    case varSingle: return QVariant::fromValue(ReadFloatBits<float>(S));
    case varDouble: return QVariant::fromValue(ReadFloatBits<double>(S));
    case varCurrency: return QVariant::fromValue(Currency::FromUnits(ReadLE<qint64>(S)));
    case varDate: return QVariant::fromValue(TDateTime(ReadFloatBits<double>(S)));
    case varBoolean: return QVariant::fromValue(ReadLE<quint8>(S) != 0);
    case varShortInt: return QVariant::fromValue(ReadLE<qint8>(S));
    case varByte: return QVariant::fromValue(ReadLE<quint8>(S));
    case varWord: return QVariant::fromValue(ReadLE<quint16>(S));
    case varLongWord: return QVariant::fromValue(ReadLE<quint32>(S));
    case varInt64: return QVariant::fromValue(ReadLE<qint64>(S));
    case varOleStr: case varString: return QVariant(ReadAnsi(S));
    default: RaiseInvalidType();
    }
}

// Each nested array costs a stack frame when read: a text of nothing but
// array headers (6 bytes each) would otherwise exhaust the stack.
constexpr int MaxArrayDepth = 32;
// Far above any bundle value or criteria list, and small enough that a text
// of one-byte array elements can't grow into gigabytes of variants.
constexpr qsizetype MaxStreamedSize = 4 * 1024 * 1024;

template <class E>
void CheckDepth(int Depth) {
    if (Depth > MaxArrayDepth)
        throw E(QStringLiteral("Streamed variant nests arrays deeper than %1 levels").arg(MaxArrayDepth));
}

template <class E>
void CheckSize(qsizetype Size) {
    if (Size > MaxStreamedSize)
        throw E(QStringLiteral("Streamed variant of %1 bytes is larger than the limit of %2 bytes")
                    .arg(Size)
                    .arg(MaxStreamedSize));
}

// A typed string array carries its texts, one string record per element.
void WriteRecord(TStream& S, const QVariant& V, int Depth = 1) {
    // Refused here too: a value written must read back.
    if (V.metaType().id() == QMetaType::QStringList || V.metaType().id() == QMetaType::QVariantList)
        CheckDepth<EWriteError>(Depth);
    if (V.metaType().id() == QMetaType::QStringList) {
        const QStringList Items = V.toStringList();
        WriteLE(S, Word(varArray | varOleStr));
        WriteLE(S, qint32(Items.size()));
        for (const QString& Item : Items)
            WriteAnsi(S, Item);
        return;
    }
    if (V.metaType().id() == QMetaType::QVariantList) {
        const QVariantList Items = V.toList();
        WriteLE(S, Word(varArray | varVariant));
        WriteLE(S, qint32(Items.size()));
        for (const QVariant& Item : Items)
            WriteRecord(S, Item, Depth + 1);
        return;
    }
    const Word Code = ScalarCodeOf(V);
    if (Code == 0)
        RaiseInvalidType();
    WriteLE(S, Code);
    WriteValue(S, Code, V);
}

QVariant ReadRecord(TStream& S, Word Code, int Depth);

QVariant ReadArray(TStream& S, Word ElementCode, int Depth) {
    const qint32 Total = ReadLE<qint32>(S);
    if (Total < 0)
        throw EReadError(QStringLiteral("Stream read error"));
    // No reserve: a corrupt count must end in a read error, not a huge allocation.
    if (IsStringCode(ElementCode)) {
        QStringList Items;
        for (qint32 i = 0; i < Total; ++i)
            Items.append(ReadAnsi(S));
        return Items;
    }
    if (ElementCode != varVariant && !IsScalarCode(ElementCode))
        RaiseInvalidType();
    QVariantList Items;
    for (qint32 i = 0; i < Total; ++i)
        Items.append(ElementCode == varVariant ? ReadRecord(S, ReadLE<Word>(S), Depth + 1)
                                               : ReadValue(S, ElementCode));
    return Items;
}

QVariant ReadRecord(TStream& S, Word Code, int Depth) {
    if (Code & varArray) {
        CheckDepth<EReadError>(Depth);
        return ReadArray(S, Code & ~varArray, Depth);
    }
    if (!IsScalarCode(Code) && !IsStringCode(Code))
        RaiseInvalidType();
    return ReadValue(S, Code);
}

}  // namespace uAppCore_impl

// ---- TztStringList ----------------------------------------------------------

QString TztStringList::KeyOfLine(const QString& Linha) {
    const int P = Linha.indexOf(u'=');
    return P < 0 ? QString() : Trim(Linha.left(P));
}

QString TztStringList::ValueOfLine(const QString& Linha) {
    const int P = Linha.indexOf(u'=');
    return P < 0 ? QString() : Linha.mid(P + 1);
}

QString TztStringList::QuotedItem(const QString& Linha) {
    bool Quote = Linha.startsWith(u'"') || Linha.contains(u';');
    for (int i = 0; !Quote && i < Linha.size(); ++i)
        Quote = uAppCore_impl::IsControl(Linha[i]);
    if (!Quote)
        return Linha;
    QString Doubled = Linha;
    Doubled.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + Doubled + u'"';
}

int TztStringList::IndexOfKey(const QString& Chave) const {
    for (int i = 0; i < FItems.size(); ++i)
        if (CompareStrings(KeyOfLine(FItems[i]), Chave) == 0)
            return i;
    return -1;
}

void TztStringList::SetKeyValue(const QString& Chave, const QString& Valor) {
    const int i = IndexOfKey(Chave);
    if (i >= 0)
        SetStrings(i, Chave + u'=' + Valor);
    else
        Add(Chave + u'=' + Valor);
}

void TztStringList::SetDelimitedText(const QString& Value) {
    Clear();
    // A NUL ends the text, as it ended the character buffer of the old reader.
    const int Nul = Value.indexOf(QChar(0));
    const int N = Nul < 0 ? int(Value.size()) : Nul;
    int P = 0;
    auto SkipControls = [&] {
        while (P < N && uAppCore_impl::IsControl(Value[P]))
            ++P;
    };
    SkipControls();
    while (P < N) {
        if (Value[P] == QuoteChar) {
            Add(uAppCore_impl::ExtractQuoted(Value, N, P, QuoteChar));
        } else {
            const int Start = P;
            while (P < N && Value[P].unicode() > 31 && Value[P] != Delimiter)
                ++P;
            Add(Value.mid(Start, P - Start));
        }
        SkipControls();
        if (P < N && Value[P] == Delimiter) {
            if (P + 1 == N)
                Add(QString());
            ++P;
            SkipControls();
        }
    }
}

// ---- TBundle ----------------------------------------------------------------

QString TBundle::RawValue(const QString& Chave, bool& Achou) const {
    QMutexLocker Lock(&FLock);
    const int i = FEntries.IndexOfKey(Chave);
    Achou = i >= 0;
    return Achou ? TztStringList::ValueOfLine(FEntries[i]) : QString();
}

int TBundle::GetInteger(const QString& Chave) const { return StrToInt(GetString(Chave)); }

int TBundle::GetIntegerDef(const QString& Chave, int Padrao) const {
    bool Achou;
    const QString Valor = RawValue(Chave, Achou);
    return Achou ? StrToIntDef(Trim(Valor), Padrao) : Padrao;
}

double TBundle::GetFloat(const QString& Chave) const { return StrToFloat(GetString(Chave)); }

double TBundle::GetFloatDef(const QString& Chave, double Padrao) const {
    bool Achou;
    const QString Valor = RawValue(Chave, Achou);
    return Achou ? StrToFloatDef(Trim(Valor), Padrao) : Padrao;
}

bool TBundle::GetBoolean(const QString& Chave) const { return StrToBool(GetString(Chave)); }

bool TBundle::GetBooleanDef(const QString& Chave, bool Padrao) const {
    bool Achou;
    const QString Valor = RawValue(Chave, Achou);
    return Achou ? StrToBoolDef(Trim(Valor), Padrao) : Padrao;
}

QString TBundle::GetString(const QString& Chave) const {
    bool Achou;
    return Trim(RawValue(Chave, Achou));
}

QString TBundle::GetStringDef(const QString& Chave, const QString& Padrao) const {
    bool Achou;
    const QString Valor = RawValue(Chave, Achou);
    return Achou ? Trim(Valor) : Padrao;
}

QVariant TBundle::GetVariant(const QString& Chave) const {
    bool Achou;
    const QString Valor = RawValue(Chave, Achou);
    if (!Achou)
        return QVariant();
    return TVarSerialization::Deserialize(DecodeBase64(Valor.toLatin1()));
}

int TBundle::ReadInteger(const QString& Chave, int Padrao) const { return TBundle::GetIntegerDef(Chave, Padrao); }

double TBundle::ReadFloat(const QString& Chave, double Padrao) const { return TBundle::GetFloatDef(Chave, Padrao); }

QString TBundle::ReadString(const QString& Chave, const QString& Padrao) const {
    return TBundle::GetStringDef(Chave, Padrao);
}

void TBundle::SetInteger(const QString& Chave, int Valor) { SetString(Chave, IntToStr(Valor)); }

void TBundle::SetFloat(const QString& Chave, double Valor) { SetString(Chave, FloatToStr(Valor)); }

void TBundle::SetBoolean(const QString& Chave, bool Valor) { SetString(Chave, BoolToStr(Valor, true)); }

void TBundle::SetString(const QString& Chave, const QString& Valor) {
    QMutexLocker Lock(&FLock);
    FEntries.SetKeyValue(Chave, Valor);
}

// One line of Base64: a value broken over lines would not survive a save and load.
void TBundle::SetVariant(const QString& Chave, const QVariant& Valor) {
    const QString Texto = QString::fromLatin1(EncodeBase64(TVarSerialization::Serialize(Valor)));
    QMutexLocker Lock(&FLock);
    FEntries.SetKeyValue(Chave, Texto);
}

// Locked although the old class left it unlocked: an unlocked delete racing a
// writer loses entries or corrupts the list.
void TBundle::Remove(const QString& Chave) {
    QMutexLocker Lock(&FLock);
    const int i = FEntries.IndexOfKey(Chave);
    if (i >= 0)
        FEntries.Delete(i);
}

void TBundle::Clear() {
    QMutexLocker Lock(&FLock);
    FEntries.Clear();
}

void TBundle::LoadFromFile(const QString& FileName) {
    TztStringList Linhas;
    Linhas.LoadFromFile(FileName);
    LoadLines(Linhas.ToStringList());
}

void TBundle::SaveToFile(const QString& FileName) const { TztStringList(Lines()).SaveToFile(FileName); }

void TBundle::LoadFromStream(TStream& Stream) {
    TztStringList Linhas;
    Linhas.LoadFromStream(Stream);
    LoadLines(Linhas.ToStringList());
}

void TBundle::SaveToStream(TStream& Stream) const { TztStringList(Lines()).SaveToStream(Stream); }

void TBundle::ApplyParams(const QString& Texto) {
    TztStringList Itens;
    Itens.Delimiter = u';';
    Itens.SetDelimitedText(Texto);
    for (const QString& Item : Itens.ToStringList()) {
        const QString Chave = TztStringList::KeyOfLine(Item);
        if (!Chave.isEmpty())
            SetString(Chave, TztStringList::ValueOfLine(Item));
    }
}

void TBundle::SetParams(const QString& Texto) {
    if (Trim(Texto).isEmpty())
        return;
    QMutexLocker Lock(&FLock);
    ApplyParams(Texto);
}

QString TBundle::GetText() const {
    QMutexLocker Lock(&FLock);
    QString Texto;
    for (const QString& Linha : Lines())
        Texto += TztStringList::QuotedItem(Linha) + sLineBreak;
    return Texto;
}

int TBundle::Count() const {
    QMutexLocker Lock(&FLock);
    return FEntries.Count();
}

bool TBundle::Contains(const QString& Chave) const {
    QMutexLocker Lock(&FLock);
    return FEntries.IndexOfKey(Chave) >= 0;
}

QString TBundle::KeyAt(int Indice) const {
    QMutexLocker Lock(&FLock);
    return TztStringList::KeyOfLine(FEntries.Strings(Indice));
}

QStringList TBundle::LinesOf(const IBundle& Origem) {
    if (auto* Bundle = dynamic_cast<const TBundle*>(&Origem))
        return Bundle->Lines();
    TMemoryStream Stream;
    Origem.SaveToStream(Stream);
    Stream.SetPosition(0);
    TztStringList Linhas;
    Linhas.LoadFromStream(Stream);
    return Linhas.ToStringList();
}

void TBundle::Assign(const IBundle& Origem) {
    QMutexLocker Lock(&FLock);
    LoadLines(LinesOf(Origem));
}

// The old Merge went through SetParams(Origem.GetText()), which cut every
// value at its first ";".
void TBundle::Merge(const IBundle& Origem) {
    const QStringList Linhas = LinesOf(Origem);
    QMutexLocker Lock(&FLock);
    for (const QString& Linha : Linhas) {
        const QString Chave = TztStringList::KeyOfLine(Linha);
        if (!Chave.isEmpty())
            SetString(Chave, TztStringList::ValueOfLine(Linha));
    }
}

void TBundle::SaveToXml(QDomDocument& Doc) const {
    QMutexLocker Lock(&FLock);
    const QStringList Linhas = Lines();
    for (const QString& Linha : Linhas)
        if (!uAppCore_impl::IsXmlName(TztStringList::KeyOfLine(Linha)))
            throw EInvalidArgument(
                QStringLiteral("TBundle: \"%1\" is not a valid XML element name").arg(TztStringList::KeyOfLine(Linha)));
    Doc.clear();
    Doc.appendChild(Doc.createProcessingInstruction(QStringLiteral("xml"),
                                                    QStringLiteral("version=\"1.0\" encoding=\"utf-8\"")));
    QDomElement Raiz = Doc.createElement(ClassName());
    Doc.appendChild(Raiz);
    for (const QString& Linha : Linhas) {
        QDomElement Item = Doc.createElement(TztStringList::KeyOfLine(Linha));
        // The document is kept on one line, CR LF pairs inside values included.
        Item.appendChild(Doc.createTextNode(TztStringList::ValueOfLine(Linha).remove(sLineBreak)));
        Raiz.appendChild(Item);
    }
}

void TBundle::LoadFromXml(const QDomDocument& Doc) {
    QMutexLocker Lock(&FLock);
    QStringList Linhas;
    for (QDomNode No = Doc.documentElement().firstChild(); !No.isNull(); No = No.nextSibling())
        if (No.isElement())
            Linhas.append(No.nodeName() + u'=' + No.toElement().text());
    Clear();
    LoadLines(Linhas);
}

IBundlePtr TBundle::Clone() const {
    QMutexLocker Lock(&FLock);
    auto Copia = std::make_shared<TBundle>();
    Copia->LoadLines(Lines());
    return Copia;
}

QStringList TBundle::Lines() const {
    QMutexLocker Lock(&FLock);
    return FEntries.ToStringList();
}

void TBundle::LoadLines(const QStringList& Linhas) {
    QMutexLocker Lock(&FLock);
    FEntries.Clear();
    for (const QString& Linha : Linhas)
        FEntries.Add(Linha);
}

// ---- TConfiguration ---------------------------------------------------------

IConfigurationPtr TConfiguration::Subset(const QString& Prefix) {
    return std::make_shared<TSubsetConfiguration>(shared_from_this(), Prefix);
}

// ---- TSubsetConfiguration ---------------------------------------------------

TSubsetConfiguration::TSubsetConfiguration(IConfigurationPtr Parent, const QString& Prefix)
    : FParent(std::move(Parent)), FPrefix(Prefix) {}

QString TSubsetConfiguration::GetParentKey(const QString& Chave) const {
    return Chave.isEmpty() ? FPrefix : FPrefix + FSeparator + Chave;
}

QString TSubsetConfiguration::GetChildKey(const QString& ChavePai) const {
    if (!AnsiSameText(ChavePai.left(FPrefix.size()), FPrefix))
        throw EArgumentoInvalido(QStringLiteral("The parent key \"%1\" is not in the subset").arg(ChavePai));
    if (ChavePai.size() == FPrefix.size())
        return QString();
    return ChavePai.mid(FPrefix.size() + FSeparator.size());
}

bool TSubsetConfiguration::StartsWithPrefix(const QString& ChavePai, Qt::CaseSensitivity Cs) const {
    const QString P = FPrefix + FSeparator;
    if (Cs == Qt::CaseSensitive)
        return ChavePai.startsWith(P);
    return ChavePai.size() >= P.size() && AnsiSameText(ChavePai.left(P.size()), P);
}

int TSubsetConfiguration::GetInteger(const QString& Chave) const { return FParent->GetInteger(GetParentKey(Chave)); }

int TSubsetConfiguration::GetIntegerDef(const QString& Chave, int Padrao) const {
    return FParent->GetIntegerDef(GetParentKey(Chave), Padrao);
}

double TSubsetConfiguration::GetFloat(const QString& Chave) const { return FParent->GetFloat(GetParentKey(Chave)); }

double TSubsetConfiguration::GetFloatDef(const QString& Chave, double Padrao) const {
    return FParent->GetFloatDef(GetParentKey(Chave), Padrao);
}

bool TSubsetConfiguration::GetBoolean(const QString& Chave) const { return FParent->GetBoolean(GetParentKey(Chave)); }

bool TSubsetConfiguration::GetBooleanDef(const QString& Chave, bool Padrao) const {
    return FParent->GetBooleanDef(GetParentKey(Chave), Padrao);
}

QString TSubsetConfiguration::GetString(const QString& Chave) const { return FParent->GetString(GetParentKey(Chave)); }

QString TSubsetConfiguration::GetStringDef(const QString& Chave, const QString& Padrao) const {
    return FParent->GetStringDef(GetParentKey(Chave), Padrao);
}

int TSubsetConfiguration::ReadInteger(const QString& Chave, int Padrao) const {
    return FParent->ReadInteger(GetParentKey(Chave), Padrao);
}

double TSubsetConfiguration::ReadFloat(const QString& Chave, double Padrao) const {
    return FParent->ReadFloat(GetParentKey(Chave), Padrao);
}

QString TSubsetConfiguration::ReadString(const QString& Chave, const QString& Padrao) const {
    return FParent->ReadString(GetParentKey(Chave), Padrao);
}

void TSubsetConfiguration::SetInteger(const QString& Chave, int Valor) {
    FParent->SetInteger(GetParentKey(Chave), Valor);
}

void TSubsetConfiguration::SetFloat(const QString& Chave, double Valor) { FParent->SetFloat(GetParentKey(Chave), Valor); }

void TSubsetConfiguration::SetBoolean(const QString& Chave, bool Valor) {
    FParent->SetBoolean(GetParentKey(Chave), Valor);
}

void TSubsetConfiguration::SetString(const QString& Chave, const QString& Valor) {
    FParent->SetString(GetParentKey(Chave), Valor);
}

void TSubsetConfiguration::Remove(const QString& Chave) {
    TBundle::Remove(Chave);
    FParent->Remove(GetParentKey(Chave));
}

// The subset's own variant values go too, as Remove already does per key.
void TSubsetConfiguration::Clear() {
    TBundle::Clear();
    int i = 0;
    while (i < FParent->Count()) {
        const QString ChavePai = FParent->KeyAt(i);
        if (StartsWithPrefix(ChavePai, Qt::CaseSensitive))
            FParent->Remove(ChavePai);
        else
            ++i;
    }
}

void TSubsetConfiguration::SetParams(const QString& Texto) {
    if (!Trim(Texto).isEmpty())
        ApplyParams(Texto);
}

int TSubsetConfiguration::Count() const {
    int Total = 0;
    for (int i = 0, n = FParent->Count(); i < n; ++i)
        if (StartsWithPrefix(FParent->KeyAt(i), Qt::CaseSensitive))
            ++Total;
    return Total;
}

bool TSubsetConfiguration::Contains(const QString& Chave) const { return FParent->Contains(GetParentKey(Chave)); }

QString TSubsetConfiguration::KeyAt(int Indice) const {
    int Achados = 0;
    for (int i = 0, n = FParent->Count(); i < n; ++i) {
        const QString ChavePai = FParent->KeyAt(i);
        if (!StartsWithPrefix(ChavePai, Qt::CaseInsensitive))
            continue;
        if (Achados++ == Indice)
            return GetChildKey(ChavePai);
    }
    return QString();
}

QStringList TSubsetConfiguration::Lines() const {
    TztStringList Linhas;
    for (int i = 0, n = Count(); i < n; ++i) {
        const QString Chave = KeyAt(i);
        Linhas.SetKeyValue(Chave, GetString(Chave));
    }
    return Linhas.ToStringList();
}

// A line without a key (a blank line of a file) is skipped: it would
// otherwise set the parent key named as the prefix.
void TSubsetConfiguration::LoadLines(const QStringList& Linhas) {
    for (const QString& Linha : Linhas) {
        const QString Chave = TztStringList::KeyOfLine(Linha);
        if (!Chave.isEmpty())
            SetString(Chave, TztStringList::ValueOfLine(Linha));
    }
}

// ---- TVarSerialization ------------------------------------------------------

QByteArray TVarSerialization::Serialize(const QVariant& V) {
    if (VarIsEmpty(V))
        throw Exception(QStringLiteral("Variant não atribuída. Impossível serializar"));
    if (VarIsNull(V))
        return QByteArray();
    TMemoryStream Stream;
    uAppCore_impl::WriteRecord(Stream, V);
    uAppCore_impl::CheckSize<EWriteError>(Stream.Size());
    return Stream.Bytes();
}

QVariant TVarSerialization::Deserialize(const QByteArray& Texto) {
    if (Texto.isEmpty())
        return QVariant();
    uAppCore_impl::CheckSize<EReadError>(Texto.size());
    TMemoryStream Stream(Texto);
    return uAppCore_impl::ReadRecord(Stream, uAppCore_impl::ReadLE<Word>(Stream), 1);
}

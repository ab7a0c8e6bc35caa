#include "Classes.h"

#include "Cp1252.h"

#include <QFile>

#include <cstring>

namespace Classes_impl {

[[noreturn]] void ErroIndice(int Index) {
    throw EStringListError(QStringLiteral("List index out of bounds (%1)").arg(Index));
}

[[noreturn]] void ErroOrdenada() { throw EStringListError(QStringLiteral("Operation not allowed on sorted list")); }

// Runs Body between BeginUpdate and EndUpdate, ending the update on errors too.
template <class F>
void EmAtualizacao(TStrings& Lista, F&& Body) {
    Lista.BeginUpdate();
    try {
        Body();
    } catch (...) {
        Lista.EndUpdate();
        throw;
    }
    Lista.EndUpdate();
}

// Stable merge sort of positions. A caller's compare function may be
// inconsistent; unlike std::sort this never reads outside the range then.
template <class Menor>
void OrdenarPosicoes(QList<int>& Pos, Menor&& menor) {
    QList<int> aux(Pos.size());
    for (qsizetype largura = 1; largura < Pos.size(); largura *= 2) {
        for (qsizetype ini = 0; ini < Pos.size(); ini += 2 * largura) {
            const qsizetype meio = qMin(ini + largura, Pos.size()), fim = qMin(ini + 2 * largura, Pos.size());
            qsizetype a = ini, b = meio, k = ini;
            while (a < meio && b < fim) aux[k++] = menor(Pos[b], Pos[a]) ? Pos[b++] : Pos[a++];
            while (a < meio) aux[k++] = Pos[a++];
            while (b < fim) aux[k++] = Pos[b++];
        }
        Pos.swap(aux);
    }
}

QString TextoDelimitado(const QStringList& Itens, QChar Delimiter, QChar QuoteChar, bool Strict) {
    if (Itens.size() == 1 && Itens[0].isEmpty()) return QString(2, QuoteChar);
    QString r;
    for (const QString& s : Itens) {
        const bool aspas = std::any_of(s.begin(), s.end(), [&](QChar c) {
            return c == QuoteChar || c == Delimiter || c.isNull() || (!Strict && c <= u' ');
        });
        r += aspas ? AnsiQuotedStr(s, QuoteChar) : s;
        r += Delimiter;
    }
    r.chop(1);
    return r;
}

// The text between QuoteChar and the next single QuoteChar, with doubled
// ones read as one; an unterminated quote runs to the end.
QString ExtrairAspas(const QString& V, qsizetype& i, QChar QuoteChar) {
    QString s;
    for (++i; i < V.size(); ++i) {
        if (V[i] != QuoteChar) {
            s += V[i];
        } else if (i + 1 < V.size() && V[i + 1] == QuoteChar) {
            s += QuoteChar;
            ++i;
        } else {
            ++i;
            break;
        }
    }
    return s;
}

// Delphi 7 rules: without StrictDelimiter, blanks and control characters
// also end an unquoted item and are skipped around delimiters; a delimiter
// at the very end adds an empty item.
QStringList PartesDelimitadas(const QString& V, QChar Delimiter, QChar QuoteChar, bool Strict) {
    QStringList itens;
    const qsizetype n = V.size();
    qsizetype i = 0;
    auto pularBrancos = [&] {
        while (!Strict && i < n && V[i] <= u' ') ++i;
    };
    pularBrancos();
    while (i < n) {
        if (V[i] == QuoteChar) {
            itens += ExtrairAspas(V, i, QuoteChar);
        } else {
            const qsizetype ini = i;
            while (i < n && (Strict || V[i] > u' ') && V[i] != Delimiter) ++i;
            itens += V.mid(ini, i - ini);
        }
        pularBrancos();
        if (i < n && V[i] == Delimiter) {
            if (i + 1 == n) itens += QString();
            ++i;
            pularBrancos();
        }
    }
    return itens;
}

void AbrirArquivo(QFile& Arquivo, const QString& FileName, int Mode) {
    if ((Mode & fmCreate) == fmCreate) {
        if (!Arquivo.open(QIODevice::ReadWrite | QIODevice::Truncate | QIODevice::Unbuffered))
            throw EFCreateError(QStringLiteral("Cannot create file \"%1\". %2").arg(FileName, Arquivo.errorString()));
        return;
    }
    // fmOpenWrite must not truncate, and plain WriteOnly does on a QFile.
    const QIODevice::OpenMode modo =
        (Mode & 3) == fmOpenRead ? QIODevice::ReadOnly : QIODevice::ReadWrite | QIODevice::ExistingOnly;
    if (!Arquivo.open(modo | QIODevice::Unbuffered))
        throw EFOpenError(QStringLiteral("Cannot open file \"%1\". %2").arg(FileName, Arquivo.errorString()));
}

}  // namespace Classes_impl

// ---- TStream

qint64 TStream::Size() {
    const qint64 pos = Seek(0, soCurrent);
    const qint64 tamanho = Seek(0, soEnd);
    Seek(pos, soBeginning);
    return tamanho;
}

void TStream::ReadBuffer(void* Buffer, qint64 Count) {
    if (Count != 0 && Read(Buffer, Count) != Count) throw EReadError(QStringLiteral("Stream read error"));
}

void TStream::WriteBuffer(const void* Buffer, qint64 Count) {
    if (Count != 0 && Write(Buffer, Count) != Count) throw EWriteError(QStringLiteral("Stream write error"));
}

QByteArray TStream::ReadAll() {
    const qint64 resto = Size() - Position();
    if (resto <= 0) return {};
    QByteArray dados(resto, Qt::Uninitialized);
    dados.resize(Read(dados.data(), resto));
    return dados;
}

qint64 TStream::CopyFrom(TStream& Source, qint64 Count) {
    if (Count == 0) {
        Source.SetPosition(0);
        Count = Source.Size();
    }
    constexpr qint64 Bloco = 64 * 1024;
    QByteArray buffer(qMin(Count, Bloco), Qt::Uninitialized);
    for (qint64 falta = Count; falta > 0;) {
        const qint64 n = qMin(falta, Bloco);
        Source.ReadBuffer(buffer.data(), n);
        WriteBuffer(buffer.constData(), n);
        falta -= n;
    }
    return Count;
}

// ---- TMemoryStream

qint64 TMemoryStream::Read(void* Buffer, qint64 Count) {
    if (FPosition < 0 || Count <= 0 || FPosition >= FData.size()) return 0;
    const qint64 n = qMin(Count, FData.size() - FPosition);
    std::memcpy(Buffer, FData.constData() + FPosition, size_t(n));
    FPosition += n;
    return n;
}

qint64 TMemoryStream::Write(const void* Buffer, qint64 Count) {
    if (FPosition < 0 || Count <= 0) return 0;
    const qint64 fim = FPosition + Count;
    if (fim > FData.size()) SetSize(fim);
    std::memcpy(FData.data() + FPosition, Buffer, size_t(Count));
    FPosition = fim;
    return Count;
}

qint64 TMemoryStream::Seek(qint64 Offset, TSeekOrigin Origin) {
    switch (Origin) {
        case soBeginning:
            FPosition = Offset;
            break;
        case soCurrent:
            FPosition += Offset;
            break;
        case soEnd:
            FPosition = FData.size() + Offset;
            break;
    }
    return FPosition;
}

void TMemoryStream::Clear() {
    FData.clear();
    FPosition = 0;
}

void TMemoryStream::SetSize(qint64 NewSize) {
    const qint64 antigo = FData.size();
    FData.resize(NewSize);
    if (NewSize > antigo) std::memset(FData.data() + antigo, 0, size_t(NewSize - antigo));
    if (FPosition > NewSize) FPosition = NewSize;
}

void TMemoryStream::LoadFromFile(const QString& FileName) {
    TFileStream arquivo(FileName, fmOpenRead);
    FData = arquivo.ReadAll();
    FPosition = 0;
}

void TMemoryStream::SaveToFile(const QString& FileName) {
    TFileStream arquivo(FileName, fmCreate);
    arquivo.WriteBuffer(FData.constData(), FData.size());
}

// ---- TStringStream

TStringStream::TStringStream(const QString& Text) : TMemoryStream(Cp1252::Encode(Text)) {}

QString TStringStream::DataString() const { return Cp1252::Decode(Bytes()); }

// ---- TFileStream

TFileStream::TFileStream(const QString& FileName, int Mode) : FFile(std::make_unique<QFile>(FileName)) {
    Classes_impl::AbrirArquivo(*FFile, FileName, Mode);
}

TFileStream::~TFileStream() = default;

qint64 TFileStream::Read(void* Buffer, qint64 Count) {
    if (Count <= 0) return 0;
    return qMax<qint64>(0, FFile->read(static_cast<char*>(Buffer), Count));
}

qint64 TFileStream::Write(const void* Buffer, qint64 Count) {
    if (Count <= 0) return 0;
    return qMax<qint64>(0, FFile->write(static_cast<const char*>(Buffer), Count));
}

qint64 TFileStream::Seek(qint64 Offset, TSeekOrigin Origin) {
    qint64 alvo = Offset;
    if (Origin == soCurrent) alvo += FFile->pos();
    if (Origin == soEnd) alvo += FFile->size();
    if (alvo >= 0) FFile->seek(alvo);
    return FFile->pos();
}

qint64 TFileStream::Size() { return FFile->size(); }

// ---- TStrings

// A copy takes the items and the text settings; handlers and the update
// count belong to the original object.
TStrings::TStrings(const TStrings& Other)
    : NameValueSeparator(Other.NameValueSeparator),
      Delimiter(Other.Delimiter),
      QuoteChar(Other.QuoteChar),
      StrictDelimiter(Other.StrictDelimiter),
      CaseSensitive(Other.CaseSensitive),
      FItems(Other.FItems),
      FObjects(Other.FObjects) {}

TStrings& TStrings::operator=(const TStrings& Other) {
    if (this == &Other) return *this;
    Changing();
    NameValueSeparator = Other.NameValueSeparator;
    Delimiter = Other.Delimiter;
    QuoteChar = Other.QuoteChar;
    StrictDelimiter = Other.StrictDelimiter;
    CaseSensitive = Other.CaseSensitive;
    FItems = Other.FItems;
    FObjects = Other.FObjects;
    Changed();
    return *this;
}

QString TStrings::Strings(int Index) const {
    if (Index < 0 || Index >= Count()) Classes_impl::ErroIndice(Index);
    return FItems[Index];
}

void TStrings::SetStrings(int Index, const QString& S) {
    if (IsSorted()) Classes_impl::ErroOrdenada();
    if (Index < 0 || Index >= Count()) Classes_impl::ErroIndice(Index);
    Changing();
    FItems[Index] = S;
    Changed();
}

QVariant TStrings::Objects(int Index) const {
    if (Index < 0 || Index >= Count()) Classes_impl::ErroIndice(Index);
    return FObjects[Index];
}

void TStrings::SetObjects(int Index, const QVariant& Object) {
    if (Index < 0 || Index >= Count()) Classes_impl::ErroIndice(Index);
    Changing();
    FObjects[Index] = Object;
    Changed();
}

int TStrings::Add(const QString& S) { return AddItem(S, QVariant()); }

int TStrings::AddObject(const QString& S, const QVariant& Object) { return AddItem(S, Object); }

int TStrings::AddItem(const QString& S, const QVariant& Object) {
    const int i = Count();
    InsertItem(i, S, Object);
    return i;
}

void TStrings::InsertItem(int Index, const QString& S, const QVariant& Object) {
    Changing();
    FItems.insert(Index, S);
    FObjects.insert(Index, Object);
    Changed();
}

void TStrings::Insert(int Index, const QString& S) {
    if (Index < 0 || Index > Count()) Classes_impl::ErroIndice(Index);
    InsertItem(Index, S, QVariant());
}

void TStrings::Delete(int Index) {
    if (Index < 0 || Index >= Count()) Classes_impl::ErroIndice(Index);
    Changing();
    FItems.removeAt(Index);
    FObjects.removeAt(Index);
    Changed();
}

void TStrings::Clear() {
    if (FItems.isEmpty()) return;
    Changing();
    FItems.clear();
    FObjects.clear();
    Changed();
}

void TStrings::Exchange(int Index1, int Index2) {
    if (Index1 < 0 || Index1 >= Count()) Classes_impl::ErroIndice(Index1);
    if (Index2 < 0 || Index2 >= Count()) Classes_impl::ErroIndice(Index2);
    Changing();
    FItems.swapItemsAt(Index1, Index2);
    FObjects.swapItemsAt(Index1, Index2);
    Changed();
}

// Delphi deletes first and then fails to insert into a sorted list, losing
// the item; refusing before touching the list keeps it.
void TStrings::Move(int CurIndex, int NewIndex) {
    if (CurIndex == NewIndex) return;
    if (CurIndex < 0 || CurIndex >= Count()) Classes_impl::ErroIndice(CurIndex);
    if (NewIndex < 0 || NewIndex >= Count()) Classes_impl::ErroIndice(NewIndex);
    if (IsSorted()) Classes_impl::ErroOrdenada();
    Changing();
    FItems.move(CurIndex, NewIndex);
    FObjects.move(CurIndex, NewIndex);
    Changed();
}

void TStrings::AddStrings(const TStrings& Strings) {
    const QStringList itens = Strings.FItems;  // Strings may be this list
    const QList<QVariant> objetos = Strings.FObjects;
    Classes_impl::EmAtualizacao(*this, [&] {
        for (int i = 0; i < itens.size(); ++i) AddItem(itens[i], objetos[i]);
    });
}

void TStrings::Assign(const TStrings& Source) {
    if (this == &Source) return;
    Classes_impl::EmAtualizacao(*this, [&] {
        Clear();
        NameValueSeparator = Source.NameValueSeparator;
        Delimiter = Source.Delimiter;
        QuoteChar = Source.QuoteChar;
        StrictDelimiter = Source.StrictDelimiter;
        AddStrings(Source);
    });
}

bool TStrings::Equals(const TStrings& Strings) const { return FItems == Strings.FItems; }

int TStrings::IndexOf(const QString& S) const {
    for (int i = 0; i < Count(); ++i)
        if (CompareStrings(FItems[i], S) == 0) return i;
    return -1;
}

int TStrings::IndexOfName(const QString& Name) const {
    for (int i = 0; i < Count(); ++i) {
        const qsizetype p = FItems[i].indexOf(NameValueSeparator);
        if (p >= 0 && CompareStrings(FItems[i].left(p), Name) == 0) return i;
    }
    return -1;
}

int TStrings::IndexOfObject(const QVariant& Object) const { return int(FObjects.indexOf(Object)); }

QString TStrings::Names(int Index) const {
    const QString s = Strings(Index);
    const qsizetype p = s.indexOf(NameValueSeparator);
    return p >= 0 ? s.left(p) : QString();
}

// Delphi 7 drops the first character of a line without a separator here; a
// line that is not name=value has no value.
QString TStrings::ValueFromIndex(int Index) const {
    if (Index < 0) return QString();
    const QString s = Strings(Index);
    const qsizetype p = s.indexOf(NameValueSeparator);
    return p >= 0 ? s.mid(p + 1) : QString();
}

QString TStrings::Values(const QString& Name) const {
    const int i = IndexOfName(Name);
    return i >= 0 ? ValueFromIndex(i) : QString();
}

// Delphi rewrites the line in place, which a sorted list refuses; there the
// line is removed and added again in its sorted place.
void TStrings::SetValues(const QString& Name, const QString& Value) {
    const int i = IndexOfName(Name);
    const QString linha = Name + NameValueSeparator + Value;
    if (Value.isEmpty()) {
        if (i >= 0) Delete(i);
    } else if (i < 0) {
        Add(linha);
    } else if (!IsSorted()) {
        SetStrings(i, linha);
    } else {
        const QVariant objeto = FObjects[i];
        Classes_impl::EmAtualizacao(*this, [&] {
            Delete(i);
            AddItem(linha, objeto);
        });
    }
}

QString TStrings::Text() const {
    // Sized once: a transaction's parameters are joined so at every start.
    qsizetype tamanho = 0;
    for (const QString& s : FItems) tamanho += s.size() + sLineBreak.size();
    QString r;
    r.reserve(tamanho);
    for (const QString& s : FItems) {
        r += s;
        r += sLineBreak;
    }
    return r;
}

void TStrings::SetText(const QString& Value) {
    Classes_impl::EmAtualizacao(*this, [&] {
        Clear();
        const qsizetype n = Value.size();
        qsizetype i = 0;
        while (i < n) {
            const qsizetype ini = i;
            while (i < n && Value[i] != u'\r' && Value[i] != u'\n') ++i;
            Add(Value.mid(ini, i - ini));
            if (i < n && Value[i] == u'\r') ++i;
            if (i < n && Value[i] == u'\n') ++i;
        }
    });
}

QString TStrings::CommaText() const { return Classes_impl::TextoDelimitado(FItems, u',', u'"', StrictDelimiter); }

void TStrings::SetCommaText(const QString& Value) {
    const QStringList itens = Classes_impl::PartesDelimitadas(Value, u',', u'"', StrictDelimiter);
    Classes_impl::EmAtualizacao(*this, [&] {
        Clear();
        for (const QString& s : itens) Add(s);
    });
}

QString TStrings::DelimitedText() const {
    return Classes_impl::TextoDelimitado(FItems, Delimiter, QuoteChar, StrictDelimiter);
}

void TStrings::SetDelimitedText(const QString& Value) {
    const QStringList itens = Classes_impl::PartesDelimitadas(Value, Delimiter, QuoteChar, StrictDelimiter);
    Classes_impl::EmAtualizacao(*this, [&] {
        Clear();
        for (const QString& s : itens) Add(s);
    });
}

void TStrings::LoadFromFile(const QString& FileName) {
    TFileStream arquivo(FileName, fmOpenRead);
    LoadFromStream(arquivo);
}

void TStrings::SaveToFile(const QString& FileName) const {
    TFileStream arquivo(FileName, fmCreate);
    SaveToStream(arquivo);
}

void TStrings::LoadFromStream(TStream& Stream) { SetText(Cp1252::Decode(Stream.ReadAll())); }

void TStrings::SaveToStream(TStream& Stream) const {
    const QByteArray bytes = Cp1252::Encode(Text());
    Stream.WriteBuffer(bytes.constData(), bytes.size());
}

// As Delphi: the first BeginUpdate announces a change and the last EndUpdate
// reports one, even when nothing changed in between.
void TStrings::BeginUpdate() {
    if (FUpdateCount == 0) Changing();
    ++FUpdateCount;
}

void TStrings::EndUpdate() {
    if (FUpdateCount == 0) return;
    if (--FUpdateCount == 0) Changed();
}

int TStrings::CompareStrings(const QString& S1, const QString& S2) const {
    return CaseSensitive ? AnsiCompareStr(S1, S2) : AnsiCompareText(S1, S2);
}

void TStrings::Changing() {
    if (FUpdateCount == 0 && OnChanging) OnChanging(*this);
}

void TStrings::Changed() {
    if (FUpdateCount == 0 && OnChange) OnChange(*this);
}

// ---- TStringList

TStringList::TStringList(const QStringList& Items) {
    FItems = Items;
    FObjects.resize(Items.size());
}

int TStringList::Add(const QString& S) { return AddItem(S, QVariant()); }

int TStringList::AddItem(const QString& S, const QVariant& Object) {
    if (!FSorted) return TStrings::AddItem(S, Object);
    int i;
    if (Find(S, i)) {
        if (Duplicates == dupIgnore) return i;
        if (Duplicates == dupError) throw EStringListError(QStringLiteral("String list does not allow duplicates"));
    }
    InsertItem(i, S, Object);
    return i;
}

void TStringList::Insert(int Index, const QString& S) {
    if (FSorted) Classes_impl::ErroOrdenada();
    TStrings::Insert(Index, S);
}

int TStringList::IndexOf(const QString& S) const {
    if (!FSorted) return TStrings::IndexOf(S);
    int i;
    return Find(S, i) ? i : -1;
}

// Index is where S is or would be inserted: the first item not below it.
bool TStringList::Find(const QString& S, int& Index) const {
    int lo = 0, hi = Count();
    while (lo < hi) {
        const int meio = (lo + hi) / 2;
        if (CompareStrings(FItems[meio], S) < 0)
            lo = meio + 1;
        else
            hi = meio;
    }
    Index = lo;
    return lo < Count() && CompareStrings(FItems[lo], S) == 0;
}

void TStringList::Sort() {
    CustomSort(
        [](const TStringList& Lista, int a, int b) { return Lista.CompareStrings(Lista.FItems[a], Lista.FItems[b]); });
}

// Compare sees the list as it was before sorting began, so its indexes stay
// meaningful throughout.
void TStringList::CustomSort(const std::function<int(const TStringList& List, int Index1, int Index2)>& Compare) {
    if (FSorted || Count() < 2) return;
    Changing();
    QList<int> pos(Count());
    for (int i = 0; i < pos.size(); ++i) pos[i] = i;
    Classes_impl::OrdenarPosicoes(pos, [&](int a, int b) { return Compare(*this, a, b) < 0; });
    QStringList itens;
    QList<QVariant> objetos;
    itens.reserve(pos.size());
    objetos.reserve(pos.size());
    for (const int p : pos) {
        itens += FItems[p];
        objetos += FObjects[p];
    }
    FItems.swap(itens);
    FObjects.swap(objetos);
    Changed();
}

void TStringList::SetSorted(bool Value) {
    if (FSorted == Value) return;
    if (Value) Sort();
    FSorted = Value;
}

// Delphi Classes: string lists and streams.
#pragma once

#include "SysUtils.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

class QFile;

// Raised when a class is looked up by a name nobody registered: "Class %s not found".
QD_DECLARE_EXCEPTION(EFilerError, EStreamError)
QD_DECLARE_EXCEPTION(EClassNotFound, EFilerError)

enum TSeekOrigin { soBeginning, soCurrent, soEnd };

class TStream {
public:
    virtual ~TStream() = default;
    virtual qint64 Read(void* Buffer, qint64 Count) = 0;      // bytes read (may be fewer)
    virtual qint64 Write(const void* Buffer, qint64 Count) = 0;
    virtual qint64 Seek(qint64 Offset, TSeekOrigin Origin) = 0;
    qint64 Position() { return Seek(0, soCurrent); }
    void SetPosition(qint64 Pos) { Seek(Pos, soBeginning); }
    virtual qint64 Size();
    void ReadBuffer(void* Buffer, qint64 Count);              // short read → EReadError "Stream read error"
    void WriteBuffer(const void* Buffer, qint64 Count);       // short write → EWriteError "Stream write error"
    QByteArray ReadAll();                                     // from Position to the end
    qint64 CopyFrom(TStream& Source, qint64 Count);           // Count 0: the whole source from its start
};

class TMemoryStream : public TStream {
public:
    TMemoryStream() = default;
    explicit TMemoryStream(QByteArray Data) : FData(std::move(Data)) {}
    qint64 Read(void* Buffer, qint64 Count) override;
    qint64 Write(const void* Buffer, qint64 Count) override;
    qint64 Seek(qint64 Offset, TSeekOrigin Origin) override;
    qint64 Size() override { return FData.size(); }
    void Clear();
    void SetSize(qint64 NewSize);
    const QByteArray& Bytes() const { return FData; }
    void LoadFromFile(const QString& FileName);
    void SaveToFile(const QString& FileName);

private:
    QByteArray FData;
    qint64 FPosition = 0;
};

// A stream of cp1252 text, as Delphi's TStringStream of an AnsiString.
class TStringStream : public TMemoryStream {
public:
    explicit TStringStream(const QString& Text = {});
    QString DataString() const;
};

enum TFileMode { fmCreate = 0xFFFF, fmOpenRead = 0x0000, fmOpenWrite = 0x0001, fmOpenReadWrite = 0x0002 };

class TFileStream : public TStream {
public:
    // fmCreate: EFCreateError "Cannot create file \"%s\". %s"; others:
    // EFOpenError "Cannot open file \"%s\". %s".
    TFileStream(const QString& FileName, int Mode);
    ~TFileStream() override;
    qint64 Read(void* Buffer, qint64 Count) override;
    qint64 Write(const void* Buffer, qint64 Count) override;
    qint64 Seek(qint64 Offset, TSeekOrigin Origin) override;
    qint64 Size() override;

private:
    std::unique_ptr<QFile> FFile;
};

enum TDuplicates { dupIgnore, dupAccept, dupError };

// One class with the storage (Delphi's abstract TStrings and TStringList are
// used interchangeably by the program). Text is CR LF joined with a trailing
// break; file and stream I/O is cp1252. Indexes out of range raise
// EStringListError "List index out of bounds (%d)".
class TStrings {
public:
    TStrings() = default;
    TStrings(const TStrings& Other);
    TStrings& operator=(const TStrings& Other);
    virtual ~TStrings() = default;

    int Count() const { return FItems.size(); }
    QString operator[](int Index) const { return Strings(Index); }
    QString Strings(int Index) const;
    void SetStrings(int Index, const QString& S);
    QVariant Objects(int Index) const;
    void SetObjects(int Index, const QVariant& Object);

    virtual int Add(const QString& S);
    int AddObject(const QString& S, const QVariant& Object);
    virtual void Insert(int Index, const QString& S);
    void Delete(int Index);
    void Clear();
    void Exchange(int Index1, int Index2);
    void Move(int CurIndex, int NewIndex);
    void AddStrings(const TStrings& Strings);
    void Assign(const TStrings& Source);
    bool Equals(const TStrings& Strings) const;
    virtual int IndexOf(const QString& S) const;
    int IndexOfName(const QString& Name) const;
    int IndexOfObject(const QVariant& Object) const;

    QChar NameValueSeparator = u'=';
    QString Names(int Index) const;
    QString ValueFromIndex(int Index) const;
    QString Values(const QString& Name) const;
    void SetValues(const QString& Name, const QString& Value);   // empty value deletes the line

    QString Text() const;
    void SetText(const QString& Value);                          // CR, LF or CR LF end a line
    QString CommaText() const;
    void SetCommaText(const QString& Value);
    QChar Delimiter = u',';
    QChar QuoteChar = u'"';
    bool StrictDelimiter = false;                                // false: blanks also delimit, as Delphi 7
    QString DelimitedText() const;
    void SetDelimitedText(const QString& Value);
    QStringList ToStringList() const { return FItems; }

    void LoadFromFile(const QString& FileName);                  // EFOpenError when it can't be read
    void SaveToFile(const QString& FileName) const;
    void LoadFromStream(TStream& Stream);
    void SaveToStream(TStream& Stream) const;

    void BeginUpdate();
    void EndUpdate();
    bool CaseSensitive = false;
    std::function<void(TStrings& Sender)> OnChange;
    std::function<void(TStrings& Sender)> OnChanging;

protected:
    virtual int CompareStrings(const QString& S1, const QString& S2) const;   // AnsiCompareText unless CaseSensitive
    // Add and AddObject both come here, so a sorted list places an item and
    // its object in one step (and dupIgnore leaves the existing object alone).
    virtual int AddItem(const QString& S, const QVariant& Object);
    void InsertItem(int Index, const QString& S, const QVariant& Object);
    virtual bool IsSorted() const { return false; }
    void Changing();
    void Changed();
    QStringList FItems;
    QList<QVariant> FObjects;
    int FUpdateCount = 0;
};

class TStringList : public TStrings {
public:
    using TStrings::TStrings;
    TStringList() = default;
    explicit TStringList(const QStringList& Items);

    int Add(const QString& S) override;          // sorted lists insert in place and honour Duplicates
    void Insert(int Index, const QString& S) override;   // EStringListError "Operation not allowed on sorted list" when sorted
    int IndexOf(const QString& S) const override;
    bool Find(const QString& S, int& Index) const;        // binary search, sorted lists only
    void Sort();
    void CustomSort(const std::function<int(const TStringList& List, int Index1, int Index2)>& Compare);
    bool Sorted() const { return FSorted; }
    void SetSorted(bool Value);
    TDuplicates Duplicates = dupIgnore;              // dupError: EStringListError "String list does not allow duplicates"

protected:
    int AddItem(const QString& S, const QVariant& Object) override;
    bool IsSorted() const override { return FSorted; }

private:
    bool FSorted = false;
};

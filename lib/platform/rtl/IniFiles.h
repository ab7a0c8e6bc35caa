// Windows INI files as the station settings need them: sections and idents
// matched without regard to case; every write rewrites the file at once
// (temp file + rename, line order and comments kept, CR LF, cp1252); every
// read re-reads the file, so a write through another object is seen at once
// (a same-size rewrite within one tick of the file clock keeps its mtime).
#pragma once

#include "Classes.h"
#include "SysUtils.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

// A write that could not reach the disk: "Unable to write to %s".
QD_DECLARE_EXCEPTION(EIniFileException, Exception)

// The typed reads and writes, the same on a file and in memory, each on the
// class's own ReadString and WriteString (Delphi's TCustomIniFile).
template <class TArquivo>
class TValoresIni {
public:
    int ReadInteger(const QString& Section, const QString& Ident, int Default) const;   // "0x" hex accepted
    void WriteInteger(const QString& Section, const QString& Ident, int Value);
    bool ReadBool(const QString& Section, const QString& Ident, bool Default) const;    // integer, non-zero true
    void WriteBool(const QString& Section, const QString& Ident, bool Value);            // "1"/"0"
    double ReadFloat(const QString& Section, const QString& Ident, double Default) const;   // decimal comma
    void WriteFloat(const QString& Section, const QString& Ident, double Value);
    TDateTime ReadDateTime(const QString& Section, const QString& Ident, TDateTime Default) const;
    void WriteDateTime(const QString& Section, const QString& Ident, TDateTime Value);

private:
    const TArquivo& Arquivo() const { return static_cast<const TArquivo&>(*this); }
    TArquivo& Arquivo() { return static_cast<TArquivo&>(*this); }
};

class TIniFile : public TValoresIni<TIniFile> {
public:
    explicit TIniFile(const QString& FileName);
    QString FileName() const { return FFileName; }

    // One operation that reads the file once (an NF-e emission reads the
    // station's settings several times): while the outermost scope is open,
    // reads take what its first read found; a write still reads the file
    // first, so another object's keys are kept, and is saved at once.
    class TLeituraUnica {
    public:
        explicit TLeituraUnica(const TIniFile& Arquivo) : FArquivo(Arquivo) { ++FArquivo.FLeituraUnica; }
        ~TLeituraUnica() {
            if (--FArquivo.FLeituraUnica == 0) FArquivo.FLido = false;
        }
        TLeituraUnica(const TLeituraUnica&) = delete;
        TLeituraUnica& operator=(const TLeituraUnica&) = delete;

    private:
        const TIniFile& FArquivo;
    };

    QString ReadString(const QString& Section, const QString& Ident, const QString& Default) const;
    void WriteString(const QString& Section, const QString& Ident, const QString& Value);

    bool SectionExists(const QString& Section) const;
    bool ValueExists(const QString& Section, const QString& Ident) const;
    void ReadSection(const QString& Section, TStrings& Strings) const;         // idents
    void ReadSections(TStrings& Strings) const;
    void ReadSectionValues(const QString& Section, TStrings& Strings) const;   // "ident=value" lines
    void EraseSection(const QString& Section);
    void DeleteKey(const QString& Section, const QString& Ident);
    void UpdateFile() {}   // writes are already on disk

private:
    struct Line {
        QString Text;       // the line as read, kept for unchanged lines and comments
        QString Section;    // section it belongs to ("" before the first header)
        QString Ident;      // "" for headers, comments and blank lines
        QString Value;
        bool Header = false;
    };
    // Sempre: read even within a TLeituraUnica (before a write).
    void Refresh(bool Sempre = false) const;
    void Save();
    int FindLine(const QString& Section, const QString& Ident) const;

    // The operations on a list of lines, shared with TMemIniFile.
    static QList<Line> ParseLines(const QString& Text);
    static QString JoinLines(const QList<Line>& Lines);
    static int FindLine(const QList<Line>& Lines, const QString& Section, const QString& Ident);
    static void PutValue(QList<Line>& Lines, const QString& Section, const QString& Ident, const QString& Value);
    static bool HasSection(const QList<Line>& Lines, const QString& Section);
    static void ListSection(const QList<Line>& Lines, const QString& Section, TStrings& Strings, bool WithValues);
    static void ListSections(const QList<Line>& Lines, TStrings& Strings);
    static bool RemoveSection(QList<Line>& Lines, const QString& Section);

    QString FFileName;
    mutable QList<Line> FLines;
    mutable int FLeituraUnica = 0;  // open TLeituraUnica scopes
    mutable bool FLido = false;     // FLines read within them
    friend class TMemIniFile;   // same line model, held in memory
};

extern template class TValoresIni<TIniFile>;

// The same reads and writes on an INI held in memory: nothing touches the
// disk until UpdateFile. Loaded from FileName when it exists (cp1252), or from
// text through SetStrings; GetStrings gives the lines back (comments kept).
class TMemIniFile : public TValoresIni<TMemIniFile> {
public:
    explicit TMemIniFile(const QString& FileName = QString());
    QString FileName() const { return FFileName; }

    QString ReadString(const QString& Section, const QString& Ident, const QString& Default) const;
    void WriteString(const QString& Section, const QString& Ident, const QString& Value);

    bool SectionExists(const QString& Section) const;
    bool ValueExists(const QString& Section, const QString& Ident) const;
    void ReadSection(const QString& Section, TStrings& Strings) const;
    void ReadSections(TStrings& Strings) const;
    void ReadSectionValues(const QString& Section, TStrings& Strings) const;
    void EraseSection(const QString& Section);
    void DeleteKey(const QString& Section, const QString& Ident);

    void Clear();
    void SetStrings(const TStrings& List);
    void GetStrings(TStrings& List) const;
    // Writes FileName (cp1252, CR LF); EIniFileException when it can't.
    void UpdateFile();

private:
    QString FFileName;
    QList<TIniFile::Line> FLines;
};

// Where a grid's saved column layout lives: a bare name ("ConProdutos.col") in
// the user's settings folder ($XDG_CONFIG_HOME/Balvenforge/Quindora/colunas),
// beside the other per-user values the screens keep, so that each user has
// their own layouts and the program writes nothing where it was started; a
// path is taken as it is.
extern template class TValoresIni<TMemIniFile>;

QString ArquivoLayoutColunas(const QString& Nome);

#include "IniFiles.h"

#include "Cp1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

// Every call reads the file again (but within a TLeituraUnica): a size and
// mtime check can miss a same-size rewrite made within one tick of the file
// system clock, and station files are a few hundred bytes.
namespace IniFiles_impl {

bool Igual(const QString& A, const QString& B) { return A.compare(B, Qt::CaseInsensitive) == 0; }

// What GetPrivateProfileString returns: the value without surrounding
// blanks and without one pair of surrounding quotes.
QString ValorLido(const QString& Bruto) {
    const QString v = Bruto.trimmed();
    if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front())
        return v.mid(1, v.size() - 2);
    return v;
}

bool Cabecalho(const QString& Linha, QString& Nome) {
    const QString t = Linha.trimmed();
    if (!t.startsWith(u'[')) return false;
    const qsizetype fim = t.indexOf(u']');
    Nome = (fim < 0 ? t.mid(1) : t.mid(1, fim - 1)).trimmed();
    return true;
}

bool Chave(const QString& Linha, QString& Ident, QString& Valor) {
    const QString t = Linha.trimmed();
    if (t.startsWith(u';')) return false;
    const qsizetype p = t.indexOf(u'=');
    if (p <= 0) return false;
    Ident = t.left(p).trimmed();
    Valor = ValorLido(t.mid(p + 1));
    return !Ident.isEmpty();
}

// A line break inside a value would turn the rest of it into lines of its own.
QString UmaLinha(QString Valor) {
    Valor.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    Valor.replace(u'\r', u' ');
    Valor.replace(u'\n', u' ');
    return Valor;
}

// A new file is readable by its owner only: station files hold logins. An
// existing one keeps the permissions it has.
void GravarTexto(const QString& Arquivo, const QString& Texto) {
    const bool novo = !QFileInfo::exists(Arquivo);
    QSaveFile saida(Arquivo);
    saida.setDirectWriteFallback(true);  // a writable file in a read-only folder, as Windows allows
    const QByteArray bytes = Cp1252::Encode(Texto);
    if (!saida.open(QIODevice::WriteOnly) ||
        (novo && !saida.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) ||
        saida.write(bytes) != bytes.size() || !saida.commit())
        throw EIniFileException(QStringLiteral("Unable to write to %1").arg(Arquivo));
}

int TextoParaInteiro(const QString& S, int Default) {
    if (S.size() > 2 && S[0] == u'0' && (S[1] == u'x' || S[1] == u'X')) {
        const QStringView hex = QStringView(S).mid(2);
        const bool digitos = std::all_of(hex.begin(), hex.end(), [](QChar c) {
            const char16_t u = c.toLower().unicode();
            return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f');
        });
        bool ok = false;
        const uint v = digitos ? hex.toUInt(&ok, 16) : 0;
        return ok ? int(v) : Default;  // 0xFFFFFFFF is -1, as Delphi reads it
    }
    return StrToIntDef(S, Default);
}

}  // namespace IniFiles_impl

template <class TArquivo>
int TValoresIni<TArquivo>::ReadInteger(const QString& Section, const QString& Ident, int Default) const {
    return IniFiles_impl::TextoParaInteiro(Arquivo().ReadString(Section, Ident, QString()), Default);
}

template <class TArquivo>
void TValoresIni<TArquivo>::WriteInteger(const QString& Section, const QString& Ident, int Value) {
    Arquivo().WriteString(Section, Ident, IntToStr(Value));
}

// Delphi reads a boolean as an integer: "True" is not one, so it gives Default.
template <class TArquivo>
bool TValoresIni<TArquivo>::ReadBool(const QString& Section, const QString& Ident, bool Default) const {
    return ReadInteger(Section, Ident, Default ? 1 : 0) != 0;
}

template <class TArquivo>
void TValoresIni<TArquivo>::WriteBool(const QString& Section, const QString& Ident, bool Value) {
    Arquivo().WriteString(Section, Ident, Value ? QStringLiteral("1") : QStringLiteral("0"));
}

template <class TArquivo>
double TValoresIni<TArquivo>::ReadFloat(const QString& Section, const QString& Ident, double Default) const {
    const QString s = Arquivo().ReadString(Section, Ident, QString());
    return s.isEmpty() ? Default : StrToFloatDef(s, Default);
}

template <class TArquivo>
void TValoresIni<TArquivo>::WriteFloat(const QString& Section, const QString& Ident, double Value) {
    Arquivo().WriteString(Section, Ident, FloatToStr(Value));
}

template <class TArquivo>
TDateTime TValoresIni<TArquivo>::ReadDateTime(const QString& Section, const QString& Ident, TDateTime Default) const {
    const QString s = Arquivo().ReadString(Section, Ident, QString());
    return s.isEmpty() ? Default : StrToDateTimeDef(s, Default);
}

template <class TArquivo>
void TValoresIni<TArquivo>::WriteDateTime(const QString& Section, const QString& Ident, TDateTime Value) {
    Arquivo().WriteString(Section, Ident, DateTimeToStr(Value));
}

template class TValoresIni<TIniFile>;
template class TValoresIni<TMemIniFile>;

TIniFile::TIniFile(const QString& FileName) : FFileName(FileName) {}

QString TIniFile::ReadString(const QString& Section, const QString& Ident, const QString& Default) const {
    Refresh();
    const int i = FindLine(Section, Ident);
    return i >= 0 ? FLines[i].Value : Default;
}

void TIniFile::WriteString(const QString& Section, const QString& Ident, const QString& Value) {
    Refresh(true);
    PutValue(FLines, Section, Ident, Value);
    Save();
}

bool TIniFile::SectionExists(const QString& Section) const {
    Refresh();
    return HasSection(FLines, Section);
}

bool TIniFile::ValueExists(const QString& Section, const QString& Ident) const {
    Refresh();
    return FindLine(Section, Ident) >= 0;
}

void TIniFile::ReadSection(const QString& Section, TStrings& Strings) const {
    Refresh();
    ListSection(FLines, Section, Strings, false);
}

void TIniFile::ReadSections(TStrings& Strings) const {
    Refresh();
    ListSections(FLines, Strings);
}

void TIniFile::ReadSectionValues(const QString& Section, TStrings& Strings) const {
    Refresh();
    ListSection(FLines, Section, Strings, true);
}

void TIniFile::EraseSection(const QString& Section) {
    Refresh(true);
    if (RemoveSection(FLines, Section)) Save();
}

void TIniFile::DeleteKey(const QString& Section, const QString& Ident) {
    Refresh(true);
    const int i = FindLine(Section, Ident);
    if (i < 0) return;
    FLines.removeAt(i);
    Save();
}

void TIniFile::Refresh(bool Sempre) const {
    if (!Sempre && FLeituraUnica > 0 && FLido) return;
    FLines.clear();
    FLido = FLeituraUnica > 0;
    QFile arquivo(FFileName);
    if (!arquivo.open(QIODevice::ReadOnly)) return;
    FLines = ParseLines(Cp1252::Decode(arquivo.readAll()));
}

void TIniFile::Save() {
    // A file that exists but could not be read was parsed as empty: replacing
    // it would keep only the key being written.
    const QFileInfo info(FFileName);
    if (info.exists() && !info.isReadable())
        throw EIniFileException(QStringLiteral("Unable to write to %1").arg(FFileName));
    IniFiles_impl::GravarTexto(FFileName, JoinLines(FLines));
}

int TIniFile::FindLine(const QString& Section, const QString& Ident) const { return FindLine(FLines, Section, Ident); }

QList<TIniFile::Line> TIniFile::ParseLines(const QString& Text) {
    QList<Line> linhas;
    QList<QStringView> partes = QStringView(Text).split(u'\n');
    if (!partes.isEmpty() && partes.back().isEmpty()) partes.removeLast();  // the final line break
    QString secao;
    for (QStringView v : partes) {
        if (v.endsWith(u'\r')) v.chop(1);
        Line l;
        l.Text = v.toString();
        if (IniFiles_impl::Cabecalho(l.Text, secao)) {
            l.Header = true;
        } else {
            IniFiles_impl::Chave(l.Text, l.Ident, l.Value);
        }
        l.Section = secao;
        linhas.append(l);
    }
    return linhas;
}

QString TIniFile::JoinLines(const QList<Line>& Lines) {
    QString texto;
    for (const Line& l : Lines) {
        texto += l.Text;
        texto += sLineBreak;
    }
    return texto;
}

int TIniFile::FindLine(const QList<Line>& Lines, const QString& Section, const QString& Ident) {
    for (int i = 0; i < Lines.size(); ++i) {
        const Line& l = Lines[i];
        if (!l.Ident.isEmpty() && IniFiles_impl::Igual(l.Ident, Ident) && IniFiles_impl::Igual(l.Section, Section))
            return i;
    }
    return -1;
}

// The line keeps the ident as the file spells it; a new key goes after the
// last key of its section, a new section at the end of the file.
void TIniFile::PutValue(QList<Line>& Lines, const QString& Section, const QString& Ident, const QString& Value) {
    const QString valor = IniFiles_impl::UmaLinha(Value);
    const int i = FindLine(Lines, Section, Ident);
    if (i >= 0) {
        Line& l = Lines[i];
        l.Text = l.Ident + u'=' + valor;
        l.Value = IniFiles_impl::ValorLido(valor);
        return;
    }
    Line nova{Ident + u'=' + valor, Section, Ident, IniFiles_impl::ValorLido(valor), false};
    int cab = 0;
    while (cab < Lines.size() && !(Lines[cab].Header && IniFiles_impl::Igual(Lines[cab].Section, Section))) ++cab;
    if (cab == Lines.size()) {
        Lines.append(Line{u'[' + Section + u']', Section, QString(), QString(), true});
        Lines.append(nova);
    } else {
        int pos = cab + 1;
        for (int j = cab + 1; j < Lines.size() && !Lines[j].Header; ++j)
            if (!Lines[j].Ident.isEmpty()) pos = j + 1;
        Lines.insert(pos, nova);
    }
}

// As Delphi's TIniFile: a section exists when it has at least one key.
bool TIniFile::HasSection(const QList<Line>& Lines, const QString& Section) {
    return std::any_of(Lines.begin(), Lines.end(),
                       [&](const Line& l) { return !l.Ident.isEmpty() && IniFiles_impl::Igual(l.Section, Section); });
}

void TIniFile::ListSection(const QList<Line>& Lines, const QString& Section, TStrings& Strings, bool WithValues) {
    Strings.BeginUpdate();
    Strings.Clear();
    for (const Line& l : Lines)
        if (!l.Ident.isEmpty() && IniFiles_impl::Igual(l.Section, Section))
            Strings.Add(WithValues ? l.Ident + u'=' + l.Value : l.Ident);
    Strings.EndUpdate();
}

void TIniFile::ListSections(const QList<Line>& Lines, TStrings& Strings) {
    QStringList nomes;
    for (const Line& l : Lines)
        if (l.Header && !nomes.contains(l.Section, Qt::CaseInsensitive)) nomes += l.Section;
    Strings.BeginUpdate();
    Strings.Clear();
    for (const QString& n : nomes) Strings.Add(n);
    Strings.EndUpdate();
}

// The header goes with every line under it (keys, comments, blank lines).
bool TIniFile::RemoveSection(QList<Line>& Lines, const QString& Section) {
    const qsizetype antes = Lines.size();
    Lines.removeIf([&](const Line& l) { return IniFiles_impl::Igual(l.Section, Section) && !Section.isEmpty(); });
    return Lines.size() != antes;
}


TMemIniFile::TMemIniFile(const QString& FileName) : FFileName(FileName) {
    QFile arquivo(FileName);
    if (!FileName.isEmpty() && arquivo.open(QIODevice::ReadOnly))
        FLines = TIniFile::ParseLines(Cp1252::Decode(arquivo.readAll()));
}

QString TMemIniFile::ReadString(const QString& Section, const QString& Ident, const QString& Default) const {
    const int i = TIniFile::FindLine(FLines, Section, Ident);
    return i >= 0 ? FLines[i].Value : Default;
}

void TMemIniFile::WriteString(const QString& Section, const QString& Ident, const QString& Value) {
    TIniFile::PutValue(FLines, Section, Ident, Value);
}

bool TMemIniFile::SectionExists(const QString& Section) const { return TIniFile::HasSection(FLines, Section); }

bool TMemIniFile::ValueExists(const QString& Section, const QString& Ident) const {
    return TIniFile::FindLine(FLines, Section, Ident) >= 0;
}

void TMemIniFile::ReadSection(const QString& Section, TStrings& Strings) const {
    TIniFile::ListSection(FLines, Section, Strings, false);
}

void TMemIniFile::ReadSections(TStrings& Strings) const { TIniFile::ListSections(FLines, Strings); }

void TMemIniFile::ReadSectionValues(const QString& Section, TStrings& Strings) const {
    TIniFile::ListSection(FLines, Section, Strings, true);
}

void TMemIniFile::EraseSection(const QString& Section) { TIniFile::RemoveSection(FLines, Section); }

void TMemIniFile::DeleteKey(const QString& Section, const QString& Ident) {
    const int i = TIniFile::FindLine(FLines, Section, Ident);
    if (i >= 0) FLines.removeAt(i);
}

void TMemIniFile::Clear() { FLines.clear(); }

void TMemIniFile::SetStrings(const TStrings& List) { FLines = TIniFile::ParseLines(List.Text()); }

void TMemIniFile::GetStrings(TStrings& List) const { List.SetText(TIniFile::JoinLines(FLines)); }

void TMemIniFile::UpdateFile() { IniFiles_impl::GravarTexto(FFileName, TIniFile::JoinLines(FLines)); }

QString ArquivoLayoutColunas(const QString& Nome) {
    if (Nome.isEmpty() || QDir::isAbsolutePath(Nome)) return Nome;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Balvenforge/Quindora/colunas/") + Nome;
}

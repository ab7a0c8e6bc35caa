// The date half of SysUtils: the process clock, encoding and decoding,
// FormatDateTime and the date/time parsers, with Delphi 7's rules.
#include "SysUtils.h"

#include "DateUtils.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <atomic>
#include <cmath>

namespace SysUtilsDate_impl {

constexpr qint64 MSecsPerDay = 86400000;
constexpr int DateDelta = 693594;          // time stamp date of 1899-12-30
constexpr double MinDateTime = -693593.0;  // 0001-01-01
constexpr double MaxDateTime = 2958466.0;  // 10000-01-01, excluded

// The only reader of the wall clock; everything else asks Now(). Qt's local
// time conversion takes a global lock and may stat the zone file on every
// call, which the logger (a time stamp per line, several threads) can't
// afford: the UTC offset is cached for the current minute, since offset
// changes fall on minute boundaries.
class TSystemClock : public IClock {
public:
    TDateTime Now() override {
        const qint64 ms = QDateTime::currentMSecsSinceEpoch();
        const qint64 minuto = ms >= 0 ? ms / 60000 : (ms - 59999) / 60000;
        qint64 cache = FCache.load(std::memory_order_relaxed);
        qint64 offsetSeg;
        if (cache != 0 && (cache >> 20) == minuto) {
            offsetSeg = (cache & 0xFFFFF) - 0x80000;
        } else {
            offsetSeg = QDateTime::fromMSecsSinceEpoch(ms).offsetFromUtc();
            FCache.store((minuto << 20) | (offsetSeg + 0x80000), std::memory_order_relaxed);
        }
        // 25569 = days from 1899-12-30 to 1970-01-01.
        const qint64 local = ms + offsetSeg * 1000;
        const qint64 dias = local >= 0 ? local / MSecsPerDay : (local - MSecsPerDay + 1) / MSecsPerDay;
        return TDateTime(double(25569 + dias) + double(local - dias * MSecsPerDay) / MSecsPerDay);
    }

private:
    std::atomic<qint64> FCache{0};   // minute since the epoch << 20 | (offset in seconds + 2^19)
};

TSystemClock& SystemClock() {
    static TSystemClock relogio;
    return relogio;
}

std::atomic<IClock*>& ClockSlot() {
    static std::atomic<IClock*> slot{nullptr};
    return slot;
}

// Days since 1970-01-01 of a proleptic Gregorian date, and back (H. Hinnant's
// civil calendar algorithms).
qint64 DaysFromCivil(int y, unsigned m, unsigned d) {
    y -= m <= 2;
    const qint64 era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = unsigned(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + qint64(doe) - 719468;
}

void CivilFromDays(qint64 z, int& y, unsigned& m, unsigned& d) {
    z += 719468;
    const qint64 era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = unsigned(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y = int(yoe) + int(era * 400) + (m <= 2);
}

const qint64 UnixToDelphi = -DaysFromCivil(1899, 12, 30);  // 25569

struct TPartes {
    Word Year = 0, Month = 0, Day = 0, DayOfWeek = 0, Hour = 0, Min = 0, Sec = 0, MSec = 0;
};

TPartes Decompor(TDateTime Value) {
    TPartes p;
    DecodeDate(Value, p.Year, p.Month, p.Day);
    DecodeTime(Value, p.Hour, p.Min, p.Sec, p.MSec);
    p.DayOfWeek = p.Year ? Word(DayOfWeek(Value)) : 0;
    return p;
}

QString Numero(int Value, int Digitos) { return QString::number(Value).rightJustified(Digitos, u'0'); }

int Repeticoes(QStringView Fmt, qsizetype& i) {
    const QChar c = Fmt[i];
    int n = 0;
    while (i < Fmt.size() && Fmt[i] == c) {
        ++i;
        ++n;
    }
    return n;
}

// Looks from the end of an hour run to the next hour or am/pm specifier,
// skipping quoted text, to decide whether the hour is on a 12-hour clock.
bool Usa12Horas(QStringView Fmt, qsizetype i) {
    bool entreAspas = false;
    for (; i < Fmt.size(); ++i) {
        const QChar c = Fmt[i];
        if (c == u'\'' || c == u'"') {
            entreAspas = !entreAspas;
        } else if (!entreAspas && (c == u'a' || c == u'A')) {
            const QStringView resto = Fmt.mid(i);
            return resto.startsWith(u"am/pm", Qt::CaseInsensitive) || resto.startsWith(u"a/p", Qt::CaseInsensitive) ||
                   resto.startsWith(u"ampm", Qt::CaseInsensitive);
        } else if (!entreAspas && (c == u'h' || c == u'H')) {
            return false;
        }
    }
    return false;
}

void AppendFormat(QString& Out, QStringView Fmt, const TPartes& p, int Level);

void AppendAmPm(QString& Out, QStringView Fmt, qsizetype& i, const TPartes& p) {
    const QStringView resto = Fmt.mid(i);
    const bool pm = p.Hour >= 12;
    if (resto.startsWith(u"am/pm", Qt::CaseInsensitive)) {
        Out += resto.mid(pm ? 3 : 0, 2);  // keeps the case written in the format
        i += 5;
    } else if (resto.startsWith(u"a/p", Qt::CaseInsensitive)) {
        Out += resto[pm ? 2 : 0];
        i += 3;
    } else if (resto.startsWith(u"ampm", Qt::CaseInsensitive)) {
        Out += pm ? FormatSettings.TimePMString : FormatSettings.TimeAMString;
        i += 4;
    } else {
        Out += Fmt[i++];
    }
}

void AppendLetra(QString& Out, QStringView Fmt, qsizetype& i, QChar Token, const TPartes& p, int Level) {
    const TFormatSettings& fs = FormatSettings;
    switch (Token.unicode()) {
        case 'Y': {
            const int n = Repeticoes(Fmt, i);
            Out += n <= 2 ? Numero(p.Year % 100, 2) : Numero(p.Year, 4);
            break;
        }
        case 'M': {
            const int n = Repeticoes(Fmt, i);
            if (n <= 2)
                Out += Numero(p.Month, n);
            else if (p.Month >= 1)
                Out += n == 3 ? fs.ShortMonthNames[p.Month - 1] : fs.LongMonthNames[p.Month - 1];
            break;
        }
        case 'D': {
            const int n = Repeticoes(Fmt, i);
            if (n <= 2)
                Out += Numero(p.Day, n);
            else if (n <= 4 && p.DayOfWeek >= 1)
                Out += n == 3 ? fs.ShortDayNames[p.DayOfWeek - 1] : fs.LongDayNames[p.DayOfWeek - 1];
            else if (n == 5)
                AppendFormat(Out, fs.ShortDateFormat, p, Level + 1);
            else if (n > 5)
                AppendFormat(Out, fs.LongDateFormat, p, Level + 1);
            break;
        }
        case 'H': {
            const int n = Repeticoes(Fmt, i);
            int h = p.Hour;
            if (Usa12Horas(Fmt, i)) h = h == 0 ? 12 : (h > 12 ? h - 12 : h);
            Out += Numero(h, qMin(n, 2));
            break;
        }
        case 'N':
            Out += Numero(p.Min, qMin(Repeticoes(Fmt, i), 2));
            break;
        case 'S':
            Out += Numero(p.Sec, qMin(Repeticoes(Fmt, i), 2));
            break;
        case 'Z':
            Out += Numero(p.MSec, qMin(Repeticoes(Fmt, i), 3));
            break;
        case 'T':
            AppendFormat(Out, Repeticoes(Fmt, i) == 1 ? fs.ShortTimeFormat : fs.LongTimeFormat, p, Level + 1);
            break;
        case 'C':
            Repeticoes(Fmt, i);
            AppendFormat(Out, fs.ShortDateFormat, p, Level + 1);
            if (p.Hour || p.Min || p.Sec) {  // Delphi 7 ignores the milliseconds here
                Out += u' ';
                AppendFormat(Out, fs.LongTimeFormat, p, Level + 1);
            }
            break;
        case 'A':
            AppendAmPm(Out, Fmt, i, p);
            break;
        default:
            Out += Fmt[i++];
    }
}

// Delphi refuses to expand formats nested deeper than two levels, which also
// stops a ShortDateFormat that names itself ("ddddd") from recursing forever.
void AppendFormat(QString& Out, QStringView Fmt, const TPartes& p, int Level) {
    if (Level >= 2) return;
    QChar ultimo;
    qsizetype i = 0;
    while (i < Fmt.size()) {
        const QChar c = Fmt[i];
        QChar token = c;
        if (c >= u'a' && c <= u'z') token = QChar(c.unicode() - 32);
        if (token >= u'A' && token <= u'Z') {
            if (token == u'M' && ultimo == u'H') token = u'N';  // "hh:mm" means minutes
            ultimo = token;
            AppendLetra(Out, Fmt, i, token, p, Level);
        } else if (c == u'/') {
            if (!FormatSettings.DateSeparator.isNull()) Out += FormatSettings.DateSeparator;
            ++i;
        } else if (c == u':') {
            if (!FormatSettings.TimeSeparator.isNull()) Out += FormatSettings.TimeSeparator;
            ++i;
        } else if (c == u'\'' || c == u'"') {
            qsizetype fim = Fmt.indexOf(c, i + 1);
            if (fim < 0) fim = Fmt.size();
            Out += Fmt.mid(i + 1, fim - i - 1);
            i = fim + 1;
        } else {
            Out += c;
            ++i;
        }
    }
}

// Cursor over the text being parsed, with Delphi's scanning rules: blanks are
// skipped before every number and separator; numbers take up to four digits.
struct TScanner {
    QStringView S;
    qsizetype Pos = 0;

    void Blanks() {
        while (Pos < S.size() && S[Pos] == u' ') ++Pos;
    }
    bool Number(int& Value, int& Digits) {
        Blanks();
        const qsizetype inicio = Pos;
        int n = 0;
        while (Pos < S.size() && S[Pos] >= u'0' && S[Pos] <= u'9' && n < 1000) n = n * 10 + (S[Pos++].unicode() - '0');
        if (Pos == inicio) return false;
        Value = n;
        Digits = int(Pos - inicio);
        return true;
    }
    bool Char(QChar Ch) {
        Blanks();
        if (Pos < S.size() && S[Pos] == Ch) {
            ++Pos;
            return true;
        }
        return false;
    }
    bool Symbol(const QString& Text) {
        if (Text.isEmpty()) return false;
        Blanks();
        if (S.mid(Pos).startsWith(Text, Qt::CaseInsensitive)) {
            Pos += Text.size();
            return true;
        }
        return false;
    }
    bool AtEnd() const { return Pos >= S.size(); }
};

enum TDateOrder { doMDY, doDMY, doYMD };

TDateOrder DateOrder(const QString& Fmt) {
    for (const QChar c : Fmt) {
        switch (c.toUpper().unicode()) {
            case 'Y':
                return doYMD;
            case 'M':
                return doMDY;
            case 'D':
                return doDMY;
        }
    }
    return doMDY;
}

bool ScanDate(TScanner& Sc, TDateTime& Value) {
    int n1, n2, n3, l1, l2, l3;
    const QChar sep = FormatSettings.DateSeparator;
    if (!(Sc.Number(n1, l1) && Sc.Char(sep) && Sc.Number(n2, l2))) return false;
    const TDateOrder ordem = DateOrder(FormatSettings.ShortDateFormat);
    int y, m, d;
    if (Sc.Char(sep)) {
        if (!Sc.Number(n3, l3)) return false;
        int digitosAno;
        switch (ordem) {
            case doMDY:
                y = n3, digitosAno = l3, m = n1, d = n2;
                break;
            case doDMY:
                y = n3, digitosAno = l3, m = n2, d = n1;
                break;
            default:
                y = n1, digitosAno = l1, m = n2, d = n3;
                break;
        }
        if (digitosAno <= 2) {
            Word atual, mm, dd;
            DecodeDate(Date(), atual, mm, dd);
            const int base = atual - FormatSettings.TwoDigitYearCenturyWindow;
            y += base / 100 * 100;
            if (FormatSettings.TwoDigitYearCenturyWindow > 0 && y < base) y += 100;
        }
    } else {
        Word atual, mm, dd;
        DecodeDate(Date(), atual, mm, dd);
        y = atual;
        if (ordem == doDMY)
            d = n1, m = n2;
        else
            m = n1, d = n2;
    }
    Sc.Blanks();
    return y <= 9999 && TryEncodeDate(Word(y), Word(m), Word(d), Value);
}

int ScanAmPm(TScanner& Sc) {
    if (Sc.Symbol(FormatSettings.TimeAMString) || Sc.Symbol(QStringLiteral("AM"))) return 0;
    if (Sc.Symbol(FormatSettings.TimePMString) || Sc.Symbol(QStringLiteral("PM"))) return 12;
    return -1;
}

bool ScanTime(TScanner& Sc, TDateTime& Value) {
    int baseHora = ScanAmPm(Sc);
    int h, m = 0, s = 0, ms = 0, digitos;
    if (!Sc.Number(h, digitos)) return false;
    const QChar sep = FormatSettings.TimeSeparator;
    if (Sc.Char(sep)) {
        if (!Sc.Number(m, digitos)) return false;
        if (Sc.Char(sep)) {
            if (!Sc.Number(s, digitos)) return false;
            if (Sc.Char(FormatSettings.DecimalSeparator) && !Sc.Number(ms, digitos)) return false;
        }
    }
    if (baseHora < 0) baseHora = ScanAmPm(Sc);
    if (baseHora >= 0) {
        if (h == 0 || h > 12) return false;
        if (h == 12) h = 0;
        h += baseHora;
    }
    Sc.Blanks();
    return TryEncodeTime(Word(h), Word(m), Word(s), Word(ms), Value);
}

TDateTime Juntar(TDateTime Data, TDateTime Hora) {
    return Data.Value() >= 0 ? Data + Hora.Value() : Data - Hora.Value();
}

}  // namespace SysUtilsDate_impl

void SetClock(IClock* Clock) { SysUtilsDate_impl::ClockSlot().store(Clock); }

TDateTime Now() {
    IClock* relogio = SysUtilsDate_impl::ClockSlot().load();
    return relogio ? relogio->Now() : SysUtilsDate_impl::SystemClock().Now();
}

TDateTime Date() {
    const TTimeStamp ts = DateTimeToTimeStamp(Now());
    return TimeStampToDateTime({0, ts.Date});
}

TDateTime Time() {
    const TTimeStamp ts = DateTimeToTimeStamp(Now());
    return TimeStampToDateTime({ts.Time, SysUtilsDate_impl::DateDelta});
}

bool TryEncodeDate(Word Year, Word Month, Word Day, TDateTime& Date) {
    if (Year < 1 || Year > 9999 || Month < 1 || Month > 12 || Day < 1 || Day > DaysInAMonth(Year, Month)) return false;
    Date = TDateTime(double(SysUtilsDate_impl::DaysFromCivil(Year, Month, Day) + SysUtilsDate_impl::UnixToDelphi));
    return true;
}

TDateTime EncodeDate(Word Year, Word Month, Word Day) {
    TDateTime d;
    if (!TryEncodeDate(Year, Month, Day, d)) throw EConvertError(QStringLiteral("Invalid argument to date encode"));
    return d;
}

bool TryEncodeTime(Word Hour, Word Min, Word Sec, Word MSec, TDateTime& Time) {
    if (Hour >= 24 || Min >= 60 || Sec >= 60 || MSec >= 1000) return false;
    const qint64 ms = ((qint64(Hour) * 60 + Min) * 60 + Sec) * 1000 + MSec;
    Time = TDateTime(double(ms) / SysUtilsDate_impl::MSecsPerDay);
    return true;
}

TDateTime EncodeTime(Word Hour, Word Min, Word Sec, Word MSec) {
    TDateTime t;
    if (!TryEncodeTime(Hour, Min, Sec, MSec, t)) throw EConvertError(QStringLiteral("Invalid argument to time encode"));
    return t;
}

// The whole days are the truncated value whatever its sign, the time is the
// absolute fraction rounded to the millisecond; a time that rounds up to
// 24:00 moves to the next day of the timeline.
TTimeStamp DateTimeToTimeStamp(TDateTime DateTime) {
    using namespace SysUtilsDate_impl;
    const double v = DateTime.Value();
    if (!(v > MinDateTime - 1 && v < MaxDateTime)) return {};
    double dias = std::trunc(v);
    qint64 ms = qint64(std::nearbyint(std::fabs(v - dias) * MSecsPerDay));
    if (ms >= MSecsPerDay) {
        ms -= MSecsPerDay;
        dias += 1;
    }
    const qint64 data = qint64(dias) + DateDelta;
    if (data < 1 || data > qint64(MaxDateTime) - 1 + DateDelta) return {};
    return {int(ms), int(data)};
}

TDateTime TimeStampToDateTime(const TTimeStamp& TimeStamp) {
    const double dias = double(TimeStamp.Date - SysUtilsDate_impl::DateDelta);
    return SysUtilsDate_impl::Juntar(dias, double(TimeStamp.Time) / SysUtilsDate_impl::MSecsPerDay);
}

qint64 TimeStampToMSecs(const TTimeStamp& TimeStamp) {
    return qint64(TimeStamp.Date) * SysUtilsDate_impl::MSecsPerDay + TimeStamp.Time;
}

TTimeStamp MSecsToTimeStamp(qint64 MSecs) {
    return {int(MSecs % SysUtilsDate_impl::MSecsPerDay), int(MSecs / SysUtilsDate_impl::MSecsPerDay)};
}

void DecodeDate(TDateTime Date, Word& Year, Word& Month, Word& Day) {
    const TTimeStamp ts = DateTimeToTimeStamp(Date);
    if (ts.Date <= 0) {
        Year = Month = Day = 0;
        return;
    }
    int y;
    unsigned m, d;
    SysUtilsDate_impl::CivilFromDays(qint64(ts.Date) - SysUtilsDate_impl::DateDelta - SysUtilsDate_impl::UnixToDelphi,
                                     y, m, d);
    Year = Word(y);
    Month = Word(m);
    Day = Word(d);
}

void DecodeTime(TDateTime Time, Word& Hour, Word& Min, Word& Sec, Word& MSec) {
    const int ms = DateTimeToTimeStamp(Time).Time;
    Hour = Word(ms / 3600000);
    Min = Word(ms / 60000 % 60);
    Sec = Word(ms / 1000 % 60);
    MSec = Word(ms % 1000);
}

int DayOfWeek(TDateTime Date) { return DateTimeToTimeStamp(Date).Date % 7 + 1; }

bool IsLeapYear(Word Year) { return Year % 4 == 0 && (Year % 100 != 0 || Year % 400 == 0); }

TDateTime IncMonth(TDateTime Date, int NumberOfMonths) {
    const TTimeStamp ts = DateTimeToTimeStamp(Date);
    Word y, m, d;
    DecodeDate(Date, y, m, d);
    const int meses = int(y) * 12 + (m - 1) + NumberOfMonths;
    const int ano = meses >= 0 ? meses / 12 : -1;
    const Word mes = Word(meses - ano * 12 + 1);
    if (ano < 1 || ano > 9999) throw EConvertError(QStringLiteral("Invalid argument to date encode"));
    const Word dia = qMin(d, DaysInAMonth(Word(ano), mes));
    const TTimeStamp novo{ts.Time, DateTimeToTimeStamp(EncodeDate(Word(ano), mes, dia)).Date};
    return TimeStampToDateTime(novo);
}

QString FormatDateTime(const QString& Format, TDateTime DateTime) {
    QString out;
    SysUtilsDate_impl::AppendFormat(out, Format.isEmpty() ? QStringLiteral("c") : Format,
                                    SysUtilsDate_impl::Decompor(DateTime), 0);
    return out;
}

QString DateToStr(TDateTime Date) { return FormatDateTime(QStringLiteral("ddddd"), Date); }

QString TimeToStr(TDateTime Time) { return FormatDateTime(QStringLiteral("tt"), Time); }

QString DateTimeToStr(TDateTime DateTime) { return FormatDateTime(QStringLiteral("c"), DateTime); }

bool TryStrToDate(const QString& S, TDateTime& Value) {
    SysUtilsDate_impl::TScanner sc{S};
    TDateTime d;
    if (!SysUtilsDate_impl::ScanDate(sc, d) || !sc.AtEnd()) return false;
    Value = d;
    return true;
}

TDateTime StrToDate(const QString& S) {
    TDateTime d;
    if (!TryStrToDate(S, d)) throw EConvertError(QStringLiteral("'%1' is not a valid date").arg(S));
    return d;
}

TDateTime StrToDateDef(const QString& S, TDateTime Default) {
    TDateTime d;
    return TryStrToDate(S, d) ? d : Default;
}

bool TryStrToTime(const QString& S, TDateTime& Value) {
    SysUtilsDate_impl::TScanner sc{S};
    TDateTime t;
    if (!SysUtilsDate_impl::ScanTime(sc, t) || !sc.AtEnd()) return false;
    Value = t;
    return true;
}

TDateTime StrToTime(const QString& S) {
    TDateTime t;
    if (!TryStrToTime(S, t)) throw EConvertError(QStringLiteral("'%1' is not a valid time").arg(S));
    return t;
}

TDateTime StrToTimeDef(const QString& S, TDateTime Default) {
    TDateTime t;
    return TryStrToTime(S, t) ? t : Default;
}

// A date with an optional time after it, or a time alone (on 1899-12-30).
bool TryStrToDateTime(const QString& S, TDateTime& Value) {
    SysUtilsDate_impl::TScanner sc{S};
    TDateTime d, t;
    if (SysUtilsDate_impl::ScanDate(sc, d)) {
        if (!sc.AtEnd() && !(SysUtilsDate_impl::ScanTime(sc, t) && sc.AtEnd())) return false;
        Value = SysUtilsDate_impl::Juntar(d, t);
        return true;
    }
    return TryStrToTime(S, Value);
}

TDateTime StrToDateTime(const QString& S) {
    TDateTime v;
    if (!TryStrToDateTime(S, v)) throw EConvertError(QStringLiteral("'%1' is not a valid date and time").arg(S));
    return v;
}

TDateTime StrToDateTimeDef(const QString& S, TDateTime Default) {
    TDateTime v;
    return TryStrToDateTime(S, v) ? v : Default;
}

#include "DateUtils.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <cmath>

// Everything below works on the time stamp (whole days plus milliseconds of
// the day), so values before 1899-12-30, whose fraction is still the time of
// day, move and compare along the real timeline.
namespace DateUtils_impl {

constexpr qint64 MSecsPerDay = 86400000;
constexpr qint64 LastMSecOfDay = MSecsPerDay - 1;

TDateTime ComTempo(TDateTime Data, qint64 MSecs) {
    return TimeStampToDateTime({int(MSecs), DateTimeToTimeStamp(Data).Date});
}

qint64 Linha(TDateTime Value) { return TimeStampToMSecs(DateTimeToTimeStamp(Value)); }

TDateTime DaLinha(qint64 MSecs) { return TimeStampToDateTime(MSecsToTimeStamp(MSecs)); }

TDateTime Somar(TDateTime Value, qint64 Quantidade, qint64 MSecsPorUnidade) {
    return DaLinha(Linha(Value) + Quantidade * MSecsPorUnidade);
}

// Delphi 7 truncates the span; measuring it between the two moments rounded
// to the millisecond keeps 10:00 to 10:01 one minute, where the bare double
// difference can come out a hair short.
qint64 Intervalo(TDateTime ANow, TDateTime AThen) { return std::llabs(Linha(ANow) - Linha(AThen)); }

int Sinal(qint64 Diferenca) { return Diferenca < 0 ? -1 : (Diferenca > 0 ? 1 : 0); }

}  // namespace DateUtils_impl

TDateTime StartOfTheDay(TDateTime Value) { return DateOf(Value); }

TDateTime EndOfTheDay(TDateTime Value) { return DateUtils_impl::ComTempo(Value, DateUtils_impl::LastMSecOfDay); }

TDateTime StartOfTheMonth(TDateTime Value) { return EncodeDate(YearOf(Value), MonthOf(Value), 1); }

TDateTime EndOfTheMonth(TDateTime Value) {
    const Word y = YearOf(Value), m = MonthOf(Value);
    return EndOfTheDay(EncodeDate(y, m, DaysInAMonth(y, m)));
}

TDateTime StartOfTheYear(TDateTime Value) { return EncodeDate(YearOf(Value), 1, 1); }

TDateTime EndOfTheYear(TDateTime Value) { return EndOfTheDay(EncodeDate(YearOf(Value), 12, 31)); }

TDateTime DateOf(TDateTime Value) { return DateUtils_impl::ComTempo(Value, 0); }

TDateTime TimeOf(TDateTime Value) {
    return TimeStampToDateTime({DateTimeToTimeStamp(Value).Time, DateTimeToTimeStamp(0.0).Date});
}

Word YearOf(TDateTime Value) {
    Word y, m, d;
    DecodeDate(Value, y, m, d);
    return y;
}

Word MonthOf(TDateTime Value) {
    Word y, m, d;
    DecodeDate(Value, y, m, d);
    return m;
}

Word DayOf(TDateTime Value) {
    Word y, m, d;
    DecodeDate(Value, y, m, d);
    return d;
}

Word HourOf(TDateTime Value) { return Word(DateTimeToTimeStamp(Value).Time / 3600000); }

Word MinuteOf(TDateTime Value) { return Word(DateTimeToTimeStamp(Value).Time / 60000 % 60); }

Word SecondOf(TDateTime Value) { return Word(DateTimeToTimeStamp(Value).Time / 1000 % 60); }

Word MilliSecondOf(TDateTime Value) { return Word(DateTimeToTimeStamp(Value).Time % 1000); }

Word DayOfTheWeek(TDateTime Value) { return Word((DayOfWeek(Value) + 5) % 7 + 1); }

Word DaysInMonth(TDateTime Value) {
    Word y, m, d;
    DecodeDate(Value, y, m, d);
    return DaysInAMonth(y, m);
}

Word DaysInAMonth(Word Year, Word Month) {
    if (Month < 1 || Month > 12) return 0;
    static constexpr Word dias[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return Month == 2 && IsLeapYear(Year) ? 29 : dias[Month - 1];
}

TDateTime IncDay(TDateTime Value, int NumberOfDays) {
    if (Value.Value() >= 0 && Value.Value() + NumberOfDays >= 0) return Value + NumberOfDays;
    return DateUtils_impl::Somar(Value, NumberOfDays, DateUtils_impl::MSecsPerDay);
}

TDateTime IncYear(TDateTime Value, int NumberOfYears) { return IncMonth(Value, NumberOfYears * 12); }

TDateTime IncHour(TDateTime Value, qint64 NumberOfHours) {
    return DateUtils_impl::Somar(Value, NumberOfHours, 3600000);
}

TDateTime IncMinute(TDateTime Value, qint64 NumberOfMinutes) {
    return DateUtils_impl::Somar(Value, NumberOfMinutes, 60000);
}

TDateTime IncSecond(TDateTime Value, qint64 NumberOfSeconds) {
    return DateUtils_impl::Somar(Value, NumberOfSeconds, 1000);
}

TDateTime IncMilliSecond(TDateTime Value, qint64 NumberOfMilliSeconds) {
    return DateUtils_impl::Somar(Value, NumberOfMilliSeconds, 1);
}

// Delphi 7 divides the day span by its approximate month and year lengths.
int YearsBetween(TDateTime ANow, TDateTime AThen) {
    return int(double(DateUtils_impl::Intervalo(ANow, AThen)) / DateUtils_impl::MSecsPerDay / 365.25);
}

int MonthsBetween(TDateTime ANow, TDateTime AThen) {
    return int(double(DateUtils_impl::Intervalo(ANow, AThen)) / DateUtils_impl::MSecsPerDay / 30.4375);
}

int DaysBetween(TDateTime ANow, TDateTime AThen) {
    return int(DateUtils_impl::Intervalo(ANow, AThen) / DateUtils_impl::MSecsPerDay);
}

qint64 HoursBetween(TDateTime ANow, TDateTime AThen) { return DateUtils_impl::Intervalo(ANow, AThen) / 3600000; }

qint64 MinutesBetween(TDateTime ANow, TDateTime AThen) { return DateUtils_impl::Intervalo(ANow, AThen) / 60000; }

qint64 SecondsBetween(TDateTime ANow, TDateTime AThen) { return DateUtils_impl::Intervalo(ANow, AThen) / 1000; }

qint64 MilliSecondsBetween(TDateTime ANow, TDateTime AThen) { return DateUtils_impl::Intervalo(ANow, AThen); }

bool SameDate(TDateTime A, TDateTime B) { return DateTimeToTimeStamp(A).Date == DateTimeToTimeStamp(B).Date; }

bool IsSameDay(TDateTime Value, TDateTime Basis) { return SameDate(Value, Basis); }

int CompareDate(TDateTime A, TDateTime B) {
    return DateUtils_impl::Sinal(qint64(DateTimeToTimeStamp(A).Date) - DateTimeToTimeStamp(B).Date);
}

// Moments less than a millisecond apart are the same moment, as in Delphi.
int CompareDateTime(TDateTime A, TDateTime B) {
    return DateUtils_impl::Sinal(DateUtils_impl::Linha(A) - DateUtils_impl::Linha(B));
}

TDateTime EncodeDateTime(Word Year, Word Month, Word Day, Word Hour, Word Minute, Word Second, Word MilliSecond) {
    const TDateTime data = EncodeDate(Year, Month, Day);
    const TDateTime hora = EncodeTime(Hour, Minute, Second, MilliSecond);
    return data.Value() >= 0 ? data + hora.Value() : data - hora.Value();
}

void DecodeDateTime(TDateTime Value, Word& Year, Word& Month, Word& Day, Word& Hour, Word& Minute, Word& Second,
                    Word& MilliSecond) {
    DecodeDate(Value, Year, Month, Day);
    DecodeTime(Value, Hour, Minute, Second, MilliSecond);
}

bool IsValidDate(Word Year, Word Month, Word Day) {
    TDateTime d;
    return TryEncodeDate(Year, Month, Day, d);
}

QDate ToQDate(TDateTime Value) {
    Word y, m, d;
    DecodeDate(Value, y, m, d);
    return y ? QDate(y, m, d) : QDate();
}

// A wall-clock moment that a DST change skipped is moved forward by Qt; the
// TDateTime itself never is.
QDateTime ToQDateTime(TDateTime Value) {
    const QDate data = ToQDate(Value);
    if (!data.isValid()) return QDateTime();
    return QDateTime(data, QTime::fromMSecsSinceStartOfDay(DateTimeToTimeStamp(Value).Time));
}

TDateTime FromQDate(const QDate& Value) {
    if (!Value.isValid()) return TDateTime();
    return EncodeDate(Word(Value.year()), Word(Value.month()), Word(Value.day()));
}

TDateTime FromQDateTime(const QDateTime& Value) {
    if (!Value.isValid()) return TDateTime();
    const TDateTime data = FromQDate(Value.date());
    return DateUtils_impl::ComTempo(data, Value.time().msecsSinceStartOfDay());
}

// Delphi DateUtils, over TDateTime (System.h). Naive calendar arithmetic:
// no time zones, so historic midnights that a DST change skipped still exist.
#pragma once

#include "SysUtils.h"

class QDate;
class QDateTime;

TDateTime StartOfTheDay(TDateTime Value);
TDateTime EndOfTheDay(TDateTime Value);          // 23:59:59.999
TDateTime StartOfTheMonth(TDateTime Value);
TDateTime EndOfTheMonth(TDateTime Value);
TDateTime StartOfTheYear(TDateTime Value);
TDateTime EndOfTheYear(TDateTime Value);
TDateTime DateOf(TDateTime Value);
TDateTime TimeOf(TDateTime Value);
Word YearOf(TDateTime Value);
Word MonthOf(TDateTime Value);
Word DayOf(TDateTime Value);
Word HourOf(TDateTime Value);
Word MinuteOf(TDateTime Value);
Word SecondOf(TDateTime Value);
Word MilliSecondOf(TDateTime Value);
Word DayOfTheWeek(TDateTime Value);              // ISO: 1 = Monday … 7 = Sunday
Word DaysInMonth(TDateTime Value);
Word DaysInAMonth(Word Year, Word Month);
TDateTime IncDay(TDateTime Value, int NumberOfDays = 1);
TDateTime IncYear(TDateTime Value, int NumberOfYears = 1);
TDateTime IncHour(TDateTime Value, qint64 NumberOfHours = 1);
TDateTime IncMinute(TDateTime Value, qint64 NumberOfMinutes = 1);
TDateTime IncSecond(TDateTime Value, qint64 NumberOfSeconds = 1);
TDateTime IncMilliSecond(TDateTime Value, qint64 NumberOfMilliSeconds = 1);
// Whole units between two moments, as Delphi 7 counts them (truncated span).
int YearsBetween(TDateTime ANow, TDateTime AThen);
int MonthsBetween(TDateTime ANow, TDateTime AThen);
int DaysBetween(TDateTime ANow, TDateTime AThen);
qint64 HoursBetween(TDateTime ANow, TDateTime AThen);
qint64 MinutesBetween(TDateTime ANow, TDateTime AThen);
qint64 SecondsBetween(TDateTime ANow, TDateTime AThen);
qint64 MilliSecondsBetween(TDateTime ANow, TDateTime AThen);
bool SameDate(TDateTime A, TDateTime B);
bool IsSameDay(TDateTime Value, TDateTime Basis);
int CompareDate(TDateTime A, TDateTime B);
int CompareDateTime(TDateTime A, TDateTime B);
TDateTime EncodeDateTime(Word Year, Word Month, Word Day, Word Hour, Word Minute, Word Second, Word MilliSecond);
void DecodeDateTime(TDateTime Value, Word& Year, Word& Month, Word& Day, Word& Hour, Word& Minute, Word& Second,
                    Word& MilliSecond);
bool IsValidDate(Word Year, Word Month, Word Day);

// Widgets and Qt APIs work with QDate/QDateTime; these convert without time
// zones (a QDateTime is taken and given as local, naive wall-clock time).
QDate ToQDate(TDateTime Value);
QDateTime ToQDateTime(TDateTime Value);
TDateTime FromQDate(const QDate& Value);
TDateTime FromQDateTime(const QDateTime& Value);

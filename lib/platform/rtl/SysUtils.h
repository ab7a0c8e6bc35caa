// Delphi SysUtils: format settings, Format, number and text conversions,
// file-name helpers and the date functions that live in SysUtils.
#pragma once

#include "Currency.h"
#include "System.h"

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <initializer_list>

inline const QString sLineBreak = QStringLiteral("\r\n");

// Process-wide formats. The program entry sets the Brazilian ones before
// anything else; tests start from them too.
struct TFormatSettings {
    QChar DecimalSeparator = u',';
    QChar ThousandSeparator = u'.';
    QChar DateSeparator = u'/';
    QChar TimeSeparator = u':';
    QString ShortDateFormat = QStringLiteral("dd/mm/yyyy");
    QString LongDateFormat = QStringLiteral("dddd, d' de 'mmmm' de 'yyyy");
    QString ShortTimeFormat = QStringLiteral("hh:nn");
    QString LongTimeFormat = QStringLiteral("hh:nn:ss");
    QString TimeAMString = QStringLiteral("AM");
    QString TimePMString = QStringLiteral("PM");
    QString CurrencyString = QStringLiteral("R$");
    Byte CurrencyFormat = 2;      // "R$ 1"
    Byte NegCurrFormat = 9;       // "-R$ 1"
    Byte CurrencyDecimals = 2;
    QString ShortMonthNames[12];
    QString LongMonthNames[12];
    QString ShortDayNames[7];     // index 0 = Sunday, as Delphi
    QString LongDayNames[7];
    Word TwoDigitYearCenturyWindow = 50;

    static TFormatSettings Brasil();   // pt-BR names and separators
};
extern TFormatSettings FormatSettings;

// An argument of Format: Delphi's "array of const" element.
class TVarRec {
public:
    TVarRec(int v) : V(v) {}
    TVarRec(unsigned v) : V(v) {}
    TVarRec(long v) : V(qint64(v)) {}
    TVarRec(long long v) : V(qint64(v)) {}
    TVarRec(unsigned long v) : V(quint64(v)) {}
    TVarRec(unsigned long long v) : V(quint64(v)) {}
    TVarRec(double v) : V(v) {}
    TVarRec(bool v) : V(v) {}
    TVarRec(QChar v) : V(QString(v)) {}
    TVarRec(const char* v) : V(QString::fromUtf8(v)) {}
    TVarRec(const QString& v) : V(v) {}
    TVarRec(Currency v) : V(QVariant::fromValue(v)) {}
    TVarRec(TDateTime v) : V(QVariant::fromValue(v)) {}
    TVarRec(const QVariant& v) : V(v) {}
    const QVariant& Value() const { return V; }

private:
    QVariant V;
};

// Delphi Format: %[index:][-][width][.precision]type with d u e f g n m p s x
// and "*" width/precision; "%%" is a percent sign. Decimal and thousand
// separators come from FormatSettings. A mismatched argument raises
// EConvertError "Format '%s' invalid or incompatible with argument".
QString Format(const QString& Fmt, std::initializer_list<TVarRec> Args);
QString Format(const QString& Fmt, const QList<TVarRec>& Args);

// Integers
QString IntToStr(qint64 Value);
QString IntToHex(qint64 Value, int Digits);
int StrToInt(const QString& S);                  // EConvertError "'%s' is not a valid integer value"
int StrToIntDef(const QString& S, int Default);
bool TryStrToInt(const QString& S, int& Value);
qint64 StrToInt64(const QString& S);
qint64 StrToInt64Def(const QString& S, qint64 Default);
bool TryStrToInt64(const QString& S, qint64& Value);

// Floating point and money (FormatSettings.DecimalSeparator)
enum TFloatFormat { ffGeneral, ffExponent, ffFixed, ffNumber, ffCurrency };

// Decimal form of a number, as Delphi's: value = 0.Digits × 10^Exponent.
struct TFloatRec {
    short Exponent = 0;      // 0x7FFF for ±INF, -0x8000 for NAN
    bool Negative = false;   // never set for a value that rounded to zero
    char Digits[21] = {};    // significant digits, no trailing zeros, NUL-terminated; empty for zero
};
// Rounds half away from zero, first to Precision significant digits (1..18
// for a double, 1..19 for Currency), then to Decimals digits after the point.
// A double is read at 15 significant digits before that (unless Precision
// asks for more), so 2.675, stored just below, formats as 2,68 like the value
// the user typed; every float-to-text function here goes through this.
void FloatToDecimal(TFloatRec& Result, double Value, int Precision, int Decimals);
void FloatToDecimal(TFloatRec& Result, Currency Value, int Precision, int Decimals);
QString FloatToStr(double Value);                // 15 significant digits, shortest form
QString FloatToStrF(double Value, TFloatFormat Format, int Precision, int Digits);
double StrToFloat(const QString& S);             // EConvertError "'%s' is not a valid floating point value"
double StrToFloatDef(const QString& S, double Default);
bool TryStrToFloat(const QString& S, double& Value);
QString CurrToStr(Currency Value);
QString CurrToStrF(Currency Value, TFloatFormat Format, int Digits);
Currency StrToCurr(const QString& S);
Currency StrToCurrDef(const QString& S, Currency Default);
bool TryStrToCurr(const QString& S, Currency& Value);

// Booleans
QString BoolToStr(bool B, bool UseBoolStrs = false);   // "-1"/"0" or "True"/"False"
bool StrToBool(const QString& S);
bool StrToBoolDef(const QString& S, bool Default);
bool TryStrToBool(const QString& S, bool& Value);

// Text. Trim functions remove characters up to and including ' ', as Delphi.
QString Trim(const QString& S);
QString TrimLeft(const QString& S);
QString TrimRight(const QString& S);
QString UpperCase(const QString& S);             // ASCII letters only
QString LowerCase(const QString& S);
QString AnsiUpperCase(const QString& S);         // every letter (accents too)
QString AnsiLowerCase(const QString& S);
int CompareStr(const QString& S1, const QString& S2);
int CompareText(const QString& S1, const QString& S2);       // ASCII case-insensitive
bool SameText(const QString& S1, const QString& S2);
int AnsiCompareStr(const QString& S1, const QString& S2);    // locale-aware
int AnsiCompareText(const QString& S1, const QString& S2);   // locale-aware, case-insensitive
bool AnsiSameText(const QString& S1, const QString& S2);
QString QuotedStr(const QString& S);             // 'O''Brien'
QString AnsiQuotedStr(const QString& S, QChar Quote);
QString AnsiDequotedStr(const QString& S, QChar Quote);
enum TReplaceFlag { rfReplaceAll = 1, rfIgnoreCase = 2 };
QString StringReplace(const QString& S, const QString& OldPattern, const QString& NewPattern, int Flags);
// 1-based like Delphi: Copy("abc", 2, 5) == "bc"; Pos returns 0 when absent.
QString Copy(const QString& S, int Index, int Count);
int Pos(const QString& SubStr, const QString& S);
int PosEx(const QString& SubStr, const QString& S, int Offset = 1);
QString StringOfChar(QChar Ch, int Count);
bool IsDelimiter(const QString& Delimiters, const QString& S, int Index);
QString AdjustLineBreaks(const QString& S);      // every CR, LF or CR LF becomes CR LF

// File names (both '/' and '\' are delimiters when reading; '/' is written)
QString IncludeTrailingPathDelimiter(const QString& S);
QString ExcludeTrailingPathDelimiter(const QString& S);
QString ExtractFilePath(const QString& FileName);     // with the trailing delimiter
QString ExtractFileDir(const QString& FileName);      // without it
QString ExtractFileName(const QString& FileName);
QString ExtractFileExt(const QString& FileName);      // ".txt"
QString ChangeFileExt(const QString& FileName, const QString& Extension);
bool FileExists(const QString& FileName);
bool DirectoryExists(const QString& Directory);
bool ForceDirectories(const QString& Dir);
bool DeleteFile(const QString& FileName);
bool RenameFile(const QString& OldName, const QString& NewName);

// Dates. Now()/Date()/Time() read the process clock, which tests pin.
class IClock {
public:
    virtual ~IClock() = default;
    virtual TDateTime Now() = 0;
};
void SetClock(IClock* Clock);   // nullptr restores the system clock; not owned
TDateTime Now();
TDateTime Date();
TDateTime Time();

TDateTime EncodeDate(Word Year, Word Month, Word Day);      // EConvertError "Invalid argument to date encode"
TDateTime EncodeTime(Word Hour, Word Min, Word Sec, Word MSec);   // EConvertError "Invalid argument to time encode"
bool TryEncodeDate(Word Year, Word Month, Word Day, TDateTime& Date);
bool TryEncodeTime(Word Hour, Word Min, Word Sec, Word MSec, TDateTime& Time);
void DecodeDate(TDateTime Date, Word& Year, Word& Month, Word& Day);
void DecodeTime(TDateTime Time, Word& Hour, Word& Min, Word& Sec, Word& MSec);
// Delphi's time stamp: milliseconds since midnight and days since 0001-01-01
// plus one. It is the linear timeline behind TDateTime, whose negative values
// keep the time of day as a positive fraction. A value outside 0001-9999 (or
// NaN) gives Date 0, which decodes as 0/0/0.
struct TTimeStamp {
    int Time = 0;
    int Date = 0;
};
TTimeStamp DateTimeToTimeStamp(TDateTime DateTime);   // rounded to the millisecond
TDateTime TimeStampToDateTime(const TTimeStamp& TimeStamp);
qint64 TimeStampToMSecs(const TTimeStamp& TimeStamp);
TTimeStamp MSecsToTimeStamp(qint64 MSecs);
int DayOfWeek(TDateTime Date);                   // 1 = Sunday … 7 = Saturday
bool IsLeapYear(Word Year);
TDateTime IncMonth(TDateTime Date, int NumberOfMonths = 1);   // day clamped to the month's end

// Delphi specifiers: c d dd ddd dddd ddddd dddddd m mm mmm mmmm yy yyyy
// h hh n nn s ss z zzz t tt am/pm a/p ampm / : 'x' "x"; "m" after h/hh is minutes.
QString FormatDateTime(const QString& Format, TDateTime DateTime);
QString DateToStr(TDateTime Date);
QString TimeToStr(TDateTime Time);
QString DateTimeToStr(TDateTime DateTime);
TDateTime StrToDate(const QString& S);           // EConvertError "'%s' is not a valid date"
TDateTime StrToDateDef(const QString& S, TDateTime Default);
bool TryStrToDate(const QString& S, TDateTime& Value);
TDateTime StrToTime(const QString& S);           // EConvertError "'%s' is not a valid time"
TDateTime StrToTimeDef(const QString& S, TDateTime Default);
bool TryStrToTime(const QString& S, TDateTime& Value);
TDateTime StrToDateTime(const QString& S);       // EConvertError "'%s' is not a valid date and time"
TDateTime StrToDateTimeDef(const QString& S, TDateTime Default);
bool TryStrToDateTime(const QString& S, TDateTime& Value);

#include <DateUtils.h>
#include <SysUtils.h>

#include <QdTesting.h>

#include <QDate>
#include <QDateTime>
#include <QScopeGuard>
#include <QTime>

#include <cmath>

namespace tst_DateUtils_impl {

TDateTime Em(Word y, Word m, Word d, Word h = 0, Word n = 0, Word s = 0, Word ms = 0) {
    return EncodeDateTime(y, m, d, h, n, s, ms);
}

QString Mostrar(TDateTime v) { return FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss.zzz"), v); }

}  // namespace tst_DateUtils_impl

using tst_DateUtils_impl::Em;
using tst_DateUtils_impl::Mostrar;

TEST(FormatDateTime, DelphiSpecifiersProduceTheirFields) {
    FormatSettings.LongDayNames[4] = QStringLiteral("quinta-feira");
    FormatSettings.ShortDayNames[4] = QStringLiteral("qui");
    FormatSettings.ShortMonthNames[2] = QStringLiteral("mar");
    FormatSettings.LongMonthNames[2] = QStringLiteral("março");
    FormatSettings.LongDateFormat = QStringLiteral("dddd, d' de 'mmmm' de 'yyyy");
    FormatSettings.TimePMString = QStringLiteral("PM");
    const TDateTime tarde = Em(2026, 3, 5, 14, 7, 9, 45);  // a Thursday
    const TDateTime madrugada = Em(2026, 3, 5, 0, 30, 0, 0);
    const TDateTime meioDia = Em(2026, 3, 5, 12, 0, 0, 0);
    struct {
        const char* Formato;
        TDateTime Valor;
        const char* Esperado;
    } const casos[] = {
        {"dd/mm/yyyy hh:nn:ss", tarde, "05/03/2026 14:07:09"},
        {"hh:mm", tarde, "14:07"},              // m right after an hour means minutes
        {"hh'h'mm", tarde, "14h07"},            // quoted text in between does not break that
        {"hh:mm dd/mm", tarde, "14:07 05/03"},  // after the minutes, mm is the month again
        {"d/m/yy", tarde, "5/3/26"},
        {"m", tarde, "3"},
        {"dddd", tarde, "quinta-feira"},
        {"ddd", tarde, "qui"},
        {"mmm", tarde, "mar"},
        {"mmmm", tarde, "março"},
        {"zzz", tarde, "045"},
        {"z", tarde, "45"},
        {"s", tarde, "9"},
        {"yyyy-mm-dd'T'hh-nn-ss", tarde, "2026-03-05T14-07-09"},
        {"\"dia\" d", tarde, "dia 5"},
        {"h:nn am/pm", tarde, "2:07 pm"},
        {"hh:nn AM/PM", tarde, "02:07 PM"},
        {"h:nn am/pm", madrugada, "12:30 am"},
        {"h:nn am/pm", meioDia, "12:00 pm"},
        {"h a/p", tarde, "2 p"},
        {"h ampm", tarde, "2 PM"},
        {"hh:nn", tarde, "14:07"},  // no am/pm: 24-hour clock
        {"c", tarde, "05/03/2026 14:07:09"},
        {"c", Em(2026, 3, 5), "05/03/2026"},  // a date alone prints without time
        {"", tarde, "05/03/2026 14:07:09"},   // empty format is "c"
        {"ddddd", tarde, "05/03/2026"},
        {"dddddd", tarde, "quinta-feira, 5 de março de 2026"},
        {"t", tarde, "14:07"},
        {"tt", tarde, "14:07:09"},
        {"yyyy", Em(33, 1, 2), "0033"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Formato);
        EXPECT_EQ(FormatDateTime(QString::fromUtf8(c.Formato), c.Valor), QString::fromUtf8(c.Esperado));
    }
}

TEST(FormatDateTime, SeparatorsComeFromFormatSettings) {
    FormatSettings.DateSeparator = u'-';
    FormatSettings.TimeSeparator = u'.';
    EXPECT_EQ(FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn"), Em(2026, 12, 13, 10, 30)),
              QStringLiteral("13-12-2026 10.30"));
}

TEST(FormatDateTime, SelfReferringShortDateFormatStops) {
    FormatSettings.ShortDateFormat = QStringLiteral("ddddd");
    EXPECT_EQ(FormatDateTime(QStringLiteral("c"), Em(2026, 12, 13)), QString());
}

TEST(EncodeDate, KnownSerialNumbers) {
    struct {
        Word Y, M, D;
        double Serial;
    } const casos[] = {
        {1899, 12, 30, 0},  {1900, 1, 1, 2},         {2000, 1, 1, 36526}, {2024, 2, 29, 45351},
        {1, 1, 1, -693593}, {9999, 12, 31, 2958465}, {1899, 12, 29, -1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Serial);
        EXPECT_EQ(EncodeDate(c.Y, c.M, c.D).Value(), c.Serial);
    }
}

TEST(EncodeDate, InvalidPartsRaiseDelphiMessage) {
    struct {
        Word Y, M, D;
    } const casos[] = {{2026, 2, 29}, {2024, 2, 30}, {0, 1, 1},     {10000, 1, 1}, {2026, 13, 1},
                       {2026, 0, 1},  {2026, 1, 0},  {1900, 2, 29}, {2026, 4, 31}};
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.Y << '-' << c.M << '-' << c.D);
        EXPECT_TRUE(QdTeste::Lanca<EConvertError>([&] { EncodeDate(c.Y, c.M, c.D); },
                                                 QStringLiteral("Invalid argument to date encode")));
        TDateTime d = 123.0;
        EXPECT_FALSE(TryEncodeDate(c.Y, c.M, c.D, d));
        EXPECT_EQ(d, TDateTime(123.0));
    }
}

TEST(EncodeTime, InvalidPartsRaiseDelphiMessage) {
    struct {
        Word H, N, S, Ms;
    } const casos[] = {{24, 0, 0, 0}, {0, 60, 0, 0}, {0, 0, 60, 0}, {0, 0, 0, 1000}};
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.H << ':' << c.N << ':' << c.S << '.' << c.Ms);
        EXPECT_TRUE(QdTeste::Lanca<EConvertError>([&] { EncodeTime(c.H, c.N, c.S, c.Ms); },
                                                 QStringLiteral("Invalid argument to time encode")));
    }
    EXPECT_EQ(EncodeTime(12, 0, 0, 0).Value(), 0.5);
    EXPECT_EQ(EncodeTime(6, 0, 0, 0).Value(), 0.25);
}

// Truncating instead of rounding turns 10:30 into 10:29:59.999 for many
// values whose fraction is a hair below the exact one.
TEST(DecodeTime, EveryEncodedMillisecondDecodesBack) {
    for (qint64 ms = 0; ms < 86400000; ms += 997) {
        const Word h = Word(ms / 3600000), n = Word(ms / 60000 % 60), s = Word(ms / 1000 % 60), z = Word(ms % 1000);
        for (const TDateTime dia : {Em(2026, 12, 13), Em(1899, 12, 28)}) {
            const TDateTime v = EncodeDateTime(YearOf(dia), MonthOf(dia), DayOf(dia), h, n, s, z);
            Word h2, n2, s2, z2;
            DecodeTime(v, h2, n2, s2, z2);
            ASSERT_EQ(((h2 * 60 + n2) * 60 + s2) * 1000 + z2, ms) << Mostrar(v).toStdString();
            ASSERT_TRUE(SameDate(v, dia));
        }
    }
}

TEST(DecodeTime, FractionsNearMidnightRoundToTheMillisecond) {
    const TDateTime dia = Em(2026, 12, 13);
    EXPECT_EQ(Mostrar(dia + 0.9999999), QStringLiteral("13/12/2026 23:59:59.991"));
    EXPECT_EQ(Mostrar(dia + 0.99999), QStringLiteral("13/12/2026 23:59:59.136"));
    // Less than half a millisecond before midnight is midnight of the next day.
    EXPECT_EQ(Mostrar(dia + 0.99999999999), QStringLiteral("14/12/2026 00:00:00.000"));
    EXPECT_EQ(DayOf(dia + 0.99999999999), 14);
}

TEST(DecodeDate, NegativeValuesKeepTheFractionAsTimeOfDay) {
    struct {
        double Valor;
        const char* Esperado;
    } const casos[] = {
        {-1.25, "29/12/1899 06:00:00.000"}, {-1.75, "29/12/1899 18:00:00.000"}, {-0.5, "30/12/1899 12:00:00.000"},
        {-2.0, "28/12/1899 00:00:00.000"},  {0.25, "30/12/1899 06:00:00.000"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Valor);
        EXPECT_EQ(Mostrar(c.Valor), QString::fromUtf8(c.Esperado));
    }
    EXPECT_EQ(Em(1899, 12, 29, 6, 0, 0, 0), TDateTime(-1.25));
    EXPECT_EQ(StartOfTheDay(-1.25), TDateTime(-1.0));
    EXPECT_EQ(Mostrar(EndOfTheDay(-1.25)), QStringLiteral("29/12/1899 23:59:59.999"));
    EXPECT_EQ(IncHour(-1.25, 24), TDateTime(0.25));
    EXPECT_EQ(IncDay(0.25, -1), TDateTime(-1.25));
    EXPECT_EQ(DaysBetween(-1.25, 0.25), 1);
    EXPECT_EQ(HoursBetween(-1.75, 0.25), 12);
}

TEST(DecodeDate, OutOfRangeValuesDecodeAsZeros) {
    for (const double v : {-693595.0, 2958466.0, std::nan("")}) {
        SCOPED_TRACE(v);
        Word y = 1, m = 1, d = 1;
        DecodeDate(v, y, m, d);
        EXPECT_EQ(y + m + d, 0);
    }
}

TEST(DayOfWeek, SundayIsOneAndIsoMondayIsOne) {
    struct {
        TDateTime Dia;
        int Delphi, Iso;
    } const casos[] = {
        {Em(2026, 12, 13), 1, 7},  // Sunday
        {Em(2026, 3, 5), 5, 4},    // Thursday
        {0.0, 7, 6},               // 1899-12-30, a Saturday
        {-1.0, 6, 5},
        {Em(2024, 2, 26), 2, 1},  // Monday
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(Mostrar(c.Dia).toStdString());
        EXPECT_EQ(DayOfWeek(c.Dia), c.Delphi);
        EXPECT_EQ(DayOfTheWeek(c.Dia), c.Iso);
    }
}

TEST(IsLeapYear, CenturyRule) {
    EXPECT_FALSE(IsLeapYear(1900));
    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_TRUE(IsLeapYear(2024));
    EXPECT_FALSE(IsLeapYear(2026));
    EXPECT_EQ(DaysInAMonth(2024, 2), 29);
    EXPECT_EQ(DaysInAMonth(2100, 2), 28);
    EXPECT_EQ(DaysInMonth(Em(2026, 4, 10)), 30);
}

TEST(IncMonth, DayIsClampedToTheEndOfTheMonth) {
    struct {
        TDateTime De;
        int Meses;
        TDateTime Para;
    } const casos[] = {
        {Em(2026, 1, 31), 1, Em(2026, 2, 28)},
        {Em(2024, 1, 31), 1, Em(2024, 2, 29)},
        {Em(2024, 2, 29), 12, Em(2025, 2, 28)},
        {Em(2026, 3, 31), -1, Em(2026, 2, 28)},
        {Em(2026, 1, 15), -1, Em(2025, 12, 15)},
        {Em(2026, 12, 31), 2, Em(2027, 2, 28)},
        {Em(2026, 6, 15), -18, Em(2024, 12, 15)},
        {Em(2026, 1, 31, 10, 30), 1, Em(2026, 2, 28, 10, 30)},  // the time of day stays
        {Em(2026, 5, 10), 0, Em(2026, 5, 10)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << Mostrar(c.De).toStdString() << " + " << c.Meses);
        EXPECT_EQ(IncMonth(c.De, c.Meses), c.Para);
    }
    EXPECT_EQ(IncYear(Em(2024, 2, 29)), Em(2025, 2, 28));
    EXPECT_THROW(IncMonth(Em(9999, 12, 1), 1), EConvertError);
}

TEST(DateUtils, StartAndEndOfPeriods) {
    const TDateTime v = Em(2024, 2, 10, 10, 30, 15, 500);
    EXPECT_EQ(StartOfTheDay(v), Em(2024, 2, 10));
    EXPECT_EQ(Mostrar(EndOfTheDay(v)), QStringLiteral("10/02/2024 23:59:59.999"));
    EXPECT_LT(EndOfTheDay(v), Em(2024, 2, 11));
    EXPECT_EQ(StartOfTheMonth(v), Em(2024, 2, 1));
    EXPECT_EQ(Mostrar(EndOfTheMonth(v)), QStringLiteral("29/02/2024 23:59:59.999"));
    EXPECT_EQ(StartOfTheYear(v), Em(2024, 1, 1));
    EXPECT_EQ(Mostrar(EndOfTheYear(v)), QStringLiteral("31/12/2024 23:59:59.999"));
    EXPECT_EQ(DateOf(v), Em(2024, 2, 10));
    EXPECT_EQ(TimeOf(v), EncodeTime(10, 30, 15, 500));
    EXPECT_EQ(HourOf(v), 10);
    EXPECT_EQ(MinuteOf(v), 30);
    EXPECT_EQ(SecondOf(v), 15);
    EXPECT_EQ(MilliSecondOf(v), 500);
}

TEST(StrToDate, ReadsShortDateFormatOrder) {
    struct {
        const char* Texto;
        TDateTime Esperado;
    } const casos[] = {
        {"13/12/26", Em(2026, 12, 13)},     {"1/2/2024", Em(2024, 2, 1)},
        {"13/12", Em(2026, 12, 13)},     // no year: the current one
        {"31/12/75", Em(2075, 12, 31)},  // two digits: window of 50 years around 2026
        {"01/01/76", Em(1976, 1, 1)},       {"01/01/00", Em(2000, 1, 1)},
        {" 5 / 3 / 2026 ", Em(2026, 3, 5)},                                // blanks around numbers and separators
        {"29/02/2024", Em(2024, 2, 29)},    {"01/01/0026", Em(26, 1, 1)},  // four digits are taken as written
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Texto);
        EXPECT_EQ(StrToDate(QString::fromUtf8(c.Texto)), c.Esperado);
    }
}

TEST(StrToDate, BadTextRaisesDelphiMessage) {
    for (const char* texto : {"", "abc", "32/01/2024", "29/02/2026", "13-12-2026", "13/12/2026x", "13/12/2026 10:00",
                              "13", "13/", "12345/1/1", "13/13/2026"}) {
        SCOPED_TRACE(texto);
        const QString s = QString::fromUtf8(texto);
        EXPECT_TRUE(
            QdTeste::Lanca<EConvertError>([&] { StrToDate(s); }, QStringLiteral("'%1' is not a valid date").arg(s)));
        EXPECT_EQ(StrToDateDef(s, 7.0), TDateTime(7.0));
    }
}

TEST(StrToDate, MonthFirstFormatAndMissingYearFromTheClock) {
    QdTeste::Relogio().Definir(Em(2031, 6, 1, 8, 0));
    FormatSettings.ShortDateFormat = QStringLiteral("mm/dd/yyyy");
    EXPECT_EQ(StrToDate(QStringLiteral("12/13")), Em(2031, 12, 13));
    EXPECT_EQ(StrToDate(QStringLiteral("2/1/24")), Em(2024, 2, 1));
    FormatSettings.ShortDateFormat = QStringLiteral("yyyy/mm/dd");
    EXPECT_EQ(StrToDate(QStringLiteral("2024/2/1")), Em(2024, 2, 1));
}

TEST(StrToDate, ZeroCenturyWindowKeepsTheCurrentCentury) {
    FormatSettings.TwoDigitYearCenturyWindow = 0;
    EXPECT_EQ(StrToDate(QStringLiteral("01/01/99")), Em(2099, 1, 1));
}

TEST(StrToTime, ReadsHoursMinutesSecondsAndAmPm) {
    struct {
        const char* Texto;
        TDateTime Esperado;
    } const casos[] = {
        {"10:30", EncodeTime(10, 30, 0, 0)},           {"10:30:15", EncodeTime(10, 30, 15, 0)},
        {"10:30:15,250", EncodeTime(10, 30, 15, 250)}, {"7", EncodeTime(7, 0, 0, 0)},
        {"2:15 PM", EncodeTime(14, 15, 0, 0)},         {"12:00 am", EncodeTime(0, 0, 0, 0)},
        {"PM 3:00", EncodeTime(15, 0, 0, 0)},          {" 08:05 ", EncodeTime(8, 5, 0, 0)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Texto);
        EXPECT_EQ(StrToTime(QString::fromUtf8(c.Texto)), c.Esperado);
    }
    for (const char* ruim : {"", "25:00", "10:60", "13:00 PM", "0:30 AM", "10:", "10:30x"}) {
        SCOPED_TRACE(ruim);
        const QString s = QString::fromUtf8(ruim);
        EXPECT_TRUE(
            QdTeste::Lanca<EConvertError>([&] { StrToTime(s); }, QStringLiteral("'%1' is not a valid time").arg(s)));
    }
}

TEST(StrToDateTime, DateWithOptionalTimeOrTimeAlone) {
    EXPECT_EQ(StrToDateTime(QStringLiteral("13/12/2026 10:30:15")), Em(2026, 12, 13, 10, 30, 15));
    EXPECT_EQ(StrToDateTime(QStringLiteral("13/12/2026")), Em(2026, 12, 13));
    EXPECT_EQ(StrToDateTime(QStringLiteral("10:30")), EncodeTime(10, 30, 0, 0));
    EXPECT_EQ(StrToDateTime(QStringLiteral("29/12/1899 06:00")), TDateTime(-1.25));
    const QString ruim = QStringLiteral("13/12/2026 xx");
    EXPECT_TRUE(QdTeste::Lanca<EConvertError>([&] { StrToDateTime(ruim); },
                                             QStringLiteral("'%1' is not a valid date and time").arg(ruim)));
    EXPECT_EQ(StrToDateTimeDef(ruim, 1.0), TDateTime(1.0));
    const TDateTime v = Em(2026, 12, 13, 23, 59, 58);
    EXPECT_EQ(StrToDateTime(DateTimeToStr(v)), v);
}

TEST(DateTimeToStr, DateOnlyValuesPrintWithoutTime) {
    EXPECT_EQ(DateTimeToStr(Em(2026, 12, 13)), QStringLiteral("13/12/2026"));
    EXPECT_EQ(DateTimeToStr(Em(2026, 12, 13, 10, 30)), QStringLiteral("13/12/2026 10:30:00"));
    EXPECT_EQ(DateToStr(Em(2026, 12, 13, 10, 30)), QStringLiteral("13/12/2026"));
    EXPECT_EQ(TimeToStr(Em(2026, 12, 13, 10, 30)), QStringLiteral("10:30:00"));
}

TEST(SetClock, NowDateAndTimeReadTheInstalledClock) {
    EXPECT_EQ(Now(), Em(2026, 12, 13, 10, 30));
    EXPECT_EQ(Date(), Em(2026, 12, 13));
    EXPECT_EQ(Time(), EncodeTime(10, 30, 0, 0));
    QdTeste::Relogio().Avancar(1.5);
    EXPECT_EQ(Date(), Em(2026, 12, 14));
    EXPECT_EQ(Time(), EncodeTime(22, 30, 0, 0));
}

TEST(SetClock, NullRestoresTheSystemClock) {
    SetClock(nullptr);
    const TDateTime sistema = Now();
    const TDateTime parede = FromQDateTime(QDateTime::currentDateTime());
    SetClock(&QdTeste::Relogio());
    EXPECT_LT(std::fabs(parede - sistema), 5.0 / 86400);
}

TEST(Between, WholeUnitsOfTheTruncatedSpan) {
    const TDateTime dez = Em(2026, 12, 13, 10, 0);
    struct {
        const char* Nome;
        qint64 Obtido, Esperado;
    } const casos[] = {
        {"one minute", MinutesBetween(dez, Em(2026, 12, 13, 10, 1)), 1},
        {"any order", MinutesBetween(Em(2026, 12, 13, 10, 1), dez), 1},
        {"59.999 s", MinutesBetween(dez, Em(2026, 12, 13, 10, 0, 59, 999)), 0},
        {"hours", HoursBetween(dez, Em(2026, 12, 13, 11, 59, 59, 999)), 1},
        {"almost a day", DaysBetween(dez, Em(2026, 12, 14, 9, 59)), 0},
        {"a day", DaysBetween(dez, Em(2026, 12, 14, 10, 0)), 1},
        {"seconds", SecondsBetween(dez, Em(2026, 12, 13, 10, 2, 3, 999)), 123},
        {"milliseconds", MilliSecondsBetween(dez, Em(2026, 12, 13, 10, 0, 0, 7)), 7},
        {"31 days is a month", MonthsBetween(Em(2026, 1, 1), Em(2026, 2, 1)), 1},
        {"28 days is not", MonthsBetween(Em(2026, 2, 1), Em(2026, 3, 1)), 0},  // 30.4375-day months
        {"leap year", YearsBetween(Em(2024, 1, 1), Em(2025, 1, 1)), 1},
        {"365 days", YearsBetween(Em(2025, 1, 1), Em(2026, 1, 1)), 0},  // 365.25-day years
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        EXPECT_EQ(c.Obtido, c.Esperado);
    }
}

TEST(IncMinute, MovesAlongTheTimeline) {
    EXPECT_EQ(IncMinute(Em(2026, 12, 13, 10, 0), 90), Em(2026, 12, 13, 11, 30));
    EXPECT_EQ(IncHour(Em(2026, 12, 31, 23, 0), 2), Em(2027, 1, 1, 1, 0));
    EXPECT_EQ(IncSecond(Em(2026, 12, 13), -1), Em(2026, 12, 12, 23, 59, 59));
    EXPECT_EQ(IncMilliSecond(Em(2026, 12, 13, 23, 59, 59, 999)), Em(2026, 12, 14));
    EXPECT_EQ(IncDay(Em(2026, 12, 13, 10, 30), 30), Em(2027, 1, 12, 10, 30));
}

TEST(CompareDateTime, MomentsWithinHalfAMillisecondAreEqual) {
    const TDateTime v = Em(2026, 12, 13, 10, 0);
    EXPECT_EQ(CompareDateTime(v, v + 0.4 / 86400000), 0);
    EXPECT_EQ(CompareDateTime(v, IncMilliSecond(v)), -1);
    EXPECT_EQ(CompareDateTime(IncMilliSecond(v), v), 1);
    EXPECT_EQ(CompareDate(v, Em(2026, 12, 13, 23, 0)), 0);
    EXPECT_EQ(CompareDate(v, Em(2026, 12, 14)), -1);
    EXPECT_TRUE(SameDate(v, Em(2026, 12, 13, 23, 59, 59, 999)));
    EXPECT_FALSE(IsSameDay(v, Em(2026, 12, 14)));
}

TEST(ToQDateTime, ConvertsNaiveWallClockTime) {
    const TDateTime v = Em(2026, 12, 13, 10, 30, 15, 250);
    EXPECT_EQ(ToQDate(v), QDate(2026, 12, 13));
    EXPECT_EQ(ToQDateTime(v), QDateTime(QDate(2026, 12, 13), QTime(10, 30, 15, 250)));
    EXPECT_EQ(FromQDateTime(ToQDateTime(v)), v);
    EXPECT_EQ(FromQDate(QDate(2026, 12, 13)), Em(2026, 12, 13));
    // Midnight of 2018-11-04 did not exist in Sao Paulo; as a TDateTime it does.
    EXPECT_EQ(StartOfTheDay(FromQDate(QDate(2018, 11, 4)) + 0.5), Em(2018, 11, 4));
    EXPECT_FALSE(ToQDate(std::nan("")).isValid());
}

// The system clock caches the zone offset per minute; it must still agree
// with Qt's own local time.
TEST(SysUtilsDate, SystemClockAgreesWithLocalTime) {
    SetClock(nullptr);
    const auto restaura = qScopeGuard([] { SetClock(&QdTeste::Relogio()); });
    const TDateTime antes = FromQDateTime(QDateTime::currentDateTime());
    const TDateTime agora = Now();
    const TDateTime depois = FromQDateTime(QDateTime::currentDateTime());
    EXPECT_GE(agora.Value(), antes.Value() - 1.0 / 86400000);
    EXPECT_LE(agora.Value(), depois.Value() + 1.0 / 86400000);
}

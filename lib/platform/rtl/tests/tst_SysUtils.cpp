#include <SysUtils.h>

#include <QdTesting.h>

#include <QDir>
#include <QScopeGuard>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <iomanip>
#include <limits>
#include <string>
#include <vector>

namespace tst_SysUtils_impl {
QString Q(const char* Utf8) { return QString::fromUtf8(Utf8); }

// Runs Fn and returns the message of the EConvertError it raises ("" if none).
template <class F>
QString ErroConversao(F Fn) {
    try {
        Fn();
    } catch (const EConvertError& e) {
        return e.Message();
    }
    return QString();
}

// --- Exceptions ----------------------------------------------------------------

TEST(Exception, WhatGivesTheMessageInUtf8) {
    Exception e(Q("Ação inválida"));
    EXPECT_STREQ(e.what(), "Ação inválida");
    e.SetMessage(Q("Outra mensagem ç"));
    EXPECT_EQ(e.Message(), Q("Outra mensagem ç"));
    EXPECT_STREQ(e.what(), "Outra mensagem ç");
    EXPECT_STREQ(Exception().what(), "");
}

TEST(Exception, ClassNameAndHierarchyFollowDelphi) {
    try {
        throw EZeroDivide(QStringLiteral("x"), 7);
    } catch (const EMathError& e) {
        EXPECT_EQ(e.ClassName(), QStringLiteral("EZeroDivide"));
        EXPECT_EQ(e.HelpContext(), 7);
    }
}

TEST(Exception, AbortRaisesASilentEAbort) {
    try {
        Abort();
    } catch (const EAbort& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Operation aborted"));
        EXPECT_EQ(e.ClassName(), QStringLiteral("EAbort"));
    }
}

TEST(Exception, AssertRaisesOnlyWhenTheConditionFails) {
    EXPECT_NO_THROW(Assert(true, QStringLiteral("não")));
    try {
        Assert(false, QStringLiteral("Saldo negativo"));
        ADD_FAILURE() << "no exception";
    } catch (const EAssertionFailed& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Saldo negativo"));
    }
    EXPECT_THROW(Assert(false), EAssertionFailed);
}

// --- Format settings -------------------------------------------------------------

TEST(TFormatSettings, BrasilHasPortugueseNamesAndSeparators) {
    const TFormatSettings f = TFormatSettings::Brasil();
    EXPECT_EQ(f.DecimalSeparator, u',');
    EXPECT_EQ(f.ThousandSeparator, u'.');
    EXPECT_EQ(f.DateSeparator, u'/');
    EXPECT_EQ(f.TimeSeparator, u':');
    EXPECT_EQ(f.ShortDateFormat, QStringLiteral("dd/mm/yyyy"));
    EXPECT_EQ(f.ShortTimeFormat, QStringLiteral("hh:nn"));
    EXPECT_EQ(f.LongTimeFormat, QStringLiteral("hh:nn:ss"));
    EXPECT_EQ(f.CurrencyString, QStringLiteral("R$"));
    EXPECT_EQ(f.CurrencyFormat, 2);
    EXPECT_EQ(f.NegCurrFormat, 9);
    EXPECT_EQ(f.CurrencyDecimals, 2);
    EXPECT_EQ(f.LongMonthNames[0], Q("janeiro"));
    EXPECT_EQ(f.LongMonthNames[2], Q("março"));
    EXPECT_EQ(f.LongMonthNames[11], Q("dezembro"));
    EXPECT_EQ(f.ShortMonthNames[0], Q("jan"));
    EXPECT_EQ(f.ShortMonthNames[11], Q("dez"));
    EXPECT_EQ(f.LongDayNames[0], Q("domingo"));
    EXPECT_EQ(f.LongDayNames[6], Q("sábado"));
    EXPECT_EQ(f.ShortDayNames[0], Q("dom"));
    EXPECT_EQ(f.ShortDayNames[6], Q("sáb"));
}

// --- Format ------------------------------------------------------------------------

TEST(Format, FollowsDelphiSpecifiers) {
    struct Caso {
        const char* Formato;
        QList<TVarRec> Args;
        const char* Esperado;
    };
    const Caso casos[] = {
        {"%0:s %1:s %0:s", {"a", "b"}, "a b a"},
        {"%d %d %0:d %d", {1, 2}, "1 2 1 2"},  // an index moves the sequence on
        {"<%s%s></%0:s>", {"nfe", " x=1"}, "<nfe x=1></nfe>"},
        {"%.5d", {42}, "00042"},
        {"%.5d", {-42}, "-00042"},
        {"%.3d", {1234}, "1234"},
        {"%s%.10d", {"P", 1234}, "P0000001234"},
        {"%d", {qint64(-9000000000)}, "-9000000000"},
        {"%u", {-1}, "4294967295"},
        {"%8.2f", {3.14159}, "    3,14"},
        {"%f", {2.675}, "2,68"},
        {"%.0f", {0.5}, "1"},
        {"%-8s|", {"ab"}, "ab      |"},
        {"%8s|", {"ab"}, "      ab|"},
        {"%-5.3s|", {"abcdef"}, "abc  |"},
        {"%.2s", {QChar(u'x')}, "x"},
        {"%n", {1234567.891}, "1.234.567,89"},
        {"%.0n", {1234.5}, "1.235"},
        {"%.2n%%", {12.5}, "12,50%"},
        {"%m", {1234.5}, "R$ 1.234,50"},
        {"%m", {-1234.5}, "-R$ 1.234,50"},
        {"%.0m", {1234.5}, "R$ 1.235"},
        {"%m", {Currency::FromUnits(12350)}, "R$ 1,24"},  // Currency: exact, half away
        {"%m", {Currency::FromUnits(12349)}, "R$ 1,23"},
        {"%.4n", {Currency::FromUnits(-12345678901234)}, "-1.234.567.890,1234"},
        {"%x", {255}, "FF"},
        {"%x", {-1}, "FFFFFFFF"},
        {"%x", {qint64(-1)}, "FFFFFFFFFFFFFFFF"},
        {"%.4x", {255}, "00FF"},
        {"%e", {1234.5}, "1,23450000000000E+003"},
        {"%.3e", {-1234.5}, "-1,23E+003"},
        {"%g", {0.1}, "0,1"},
        {"%.4g", {1234.56}, "1235"},
        {"%g", {1e20}, "1E20"},
        {"%*d", {5, 42}, "   42"},
        {"%-*d|", {4, 7}, "7   |"},
        {"%.*f", {1, 2.25}, "2,3"},
        {"100%%", {}, "100%"},
        {"%D %S", {3, "x"}, "3 x"},
        {"%s", {Q("ção")}, "ção"},
        {"%f", {TDateTime(1.5)}, "1,50"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Formato);
        EXPECT_EQ(Format(QString::fromUtf8(c.Formato), c.Args), QString::fromUtf8(c.Esperado));
    }
}

TEST(Format, RaisesConvertErrorOnMismatchOrMissingArgument) {
    struct Caso {
        const char* Formato;
        QList<TVarRec> Args;
    };
    const Caso casos[] = {
        {"%d", {"x"}}, {"%d %d", {1}},  {"%f", {1}},   {"%k", {1}},
        {"abc%", {1}}, {"%2:s", {"a"}}, {"%d", {1.5}}, {"%x", {Currency(1)}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Formato);
        const QString fmt = QString::fromUtf8(c.Formato);
        EXPECT_EQ(ErroConversao([&] { Format(fmt, c.Args); }),
                  QStringLiteral("Format '%1' invalid or incompatible with argument").arg(fmt));
    }
}

// Messages such as Format("Nota ID: %s", [ID]) pass numbers to %s; they are
// shown instead of failing the operation that wanted to report something.
TEST(Format, ShowsNonTextArgumentsOfPercentS) {
    EXPECT_EQ(Format(QStringLiteral("Nota ID: %s"), {5}), Q("Nota ID: 5"));
    EXPECT_EQ(Format(QStringLiteral("%s|%s"), {1.5, Currency(2)}), Q("1,5|2"));
    EXPECT_EQ(Format(QStringLiteral("%.1s"), {123}), Q("1"));
}

TEST(Format, TakesAnInitializerList) {
    EXPECT_EQ(Format(QStringLiteral("Versão do Banco de Dados %d.%d"), {6, 110}), Q("Versão do Banco de Dados 6.110"));
}

// --- Integers ----------------------------------------------------------------------

TEST(SysUtils, IntToStrAndIntToHex) {
    EXPECT_EQ(IntToStr(-123), QStringLiteral("-123"));
    EXPECT_EQ(IntToStr(std::numeric_limits<qint64>::min()), QStringLiteral("-9223372036854775808"));
    EXPECT_EQ(IntToHex(255, 4), QStringLiteral("00FF"));
    EXPECT_EQ(IntToHex(0xABCDEF, 2), QStringLiteral("ABCDEF"));
    EXPECT_EQ(IntToHex(-1, 2), QStringLiteral("FFFFFFFF"));
}

TEST(SysUtils, StrToIntAcceptsWhatDelphiValAccepts) {
    struct {
        const char* Texto;
        int Valor;
    } const validos[] = {
        {"123", 123},
        {"  12", 12},
        {"-12", -12},
        {"+7", 7},
        {"$1F", 31},
        {"0x1f", 31},
        {"-$10", -16},
        {"$FFFFFFFF", -1},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<int>::min()},
        {"007", 7},
    };
    for (const auto& c : validos) {
        SCOPED_TRACE(c.Texto);
        int v = 0;
        EXPECT_TRUE(TryStrToInt(Q(c.Texto), v));
        EXPECT_EQ(v, c.Valor);
    }
    for (const char* texto :
         {"", " ", "12 ", "1.000", "12,5", "2147483648", "-2147483649", "1a", "$", "0x", "--1", "$100000000", "１２"}) {
        SCOPED_TRACE(texto);
        int v = 99;
        EXPECT_FALSE(TryStrToInt(Q(texto), v));
        EXPECT_EQ(v, 99);
    }
}

TEST(SysUtils, StrToIntRaisesOrDefaults) {
    EXPECT_EQ(ErroConversao([] { StrToInt(QStringLiteral("abc")); }),
              QStringLiteral("'abc' is not a valid integer value"));
    EXPECT_EQ(StrToIntDef(QStringLiteral("x"), 9), 9);
    EXPECT_EQ(StrToIntDef(QStringLiteral("15"), 9), 15);
    EXPECT_EQ(StrToInt64(QStringLiteral("9223372036854775807")), std::numeric_limits<qint64>::max());
    EXPECT_EQ(StrToInt64(QStringLiteral("$FFFFFFFFFFFFFFFF")), -1);
    EXPECT_EQ(StrToInt64Def(QStringLiteral("9223372036854775808"), 5), 5);
    EXPECT_THROW(StrToInt64(QStringLiteral("")), EConvertError);
}

// --- Floating point and money --------------------------------------------------------

TEST(SysUtils, FloatToStrGivesFifteenDigitsShortestForm) {
    struct {
        double Valor;
        const char* Esperado;
    } const casos[] = {
        {0.1, "0,1"},
        {1.0 / 3, "0,333333333333333"},
        {2.0 / 3, "0,666666666666667"},
        {0.1 + 0.2, "0,3"},
        {1e20, "1E20"},
        {-0.5, "-0,5"},
        {100, "100"},
        {0, "0"},
        {-1234.5, "-1234,5"},
        {123456789012345, "123456789012345"},
        {1e15, "1E15"},
        {0.0001, "0,0001"},
        {0.00001, "1E-5"},
        {1.5e-7, "1,5E-7"},
        {-2.5e300, "-2,5E300"},
        {std::nan(""), "NAN"},
        {-HUGE_VAL, "-INF"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << std::setprecision(17) << c.Valor);
        EXPECT_EQ(FloatToStr(c.Valor), QString::fromUtf8(c.Esperado));
    }
}

// The decimal reading from the exact binary expansion, rounded half away from
// zero at 15 significant digits, at Precision, then at Decimals places.
TFloatRec DecimalExato(double Valor, int Precision, int Decimals) {
    // to_chars writes no terminator, and atoi below reads up to one.
    char buf[64] = {};
    const auto fim = std::to_chars(buf, buf + sizeof buf, std::fabs(Valor), std::chars_format::scientific, 40).ptr;
    const char* e = std::find(static_cast<const char*>(buf), static_cast<const char*>(fim), 'e');
    std::string d = std::string(1, buf[0]) + std::string(static_cast<const char*>(buf + 2), e);
    int exp = std::atoi(e + 1) + 1;
    const auto arredondar = [&](int Manter) {
        if (Manter >= int(d.size())) return;
        if (Manter < 0) {
            d.clear();
            return;
        }
        const bool sobe = d[size_t(Manter)] >= '5';
        d.resize(size_t(Manter));
        int i = Manter - 1;
        while (sobe && i >= 0 && d[size_t(i)] == '9') d[size_t(i--)] = '0';
        if (sobe && i >= 0) ++d[size_t(i)];
        if (sobe && i < 0) {
            d.insert(d.begin(), '1');
            ++exp;
        }
    };
    arredondar(15);
    arredondar(Precision);
    arredondar(exp + Decimals);
    while (!d.empty() && d.back() == '0') d.pop_back();
    TFloatRec r;
    if (d.empty()) return r;
    r.Negative = Valor < 0;
    r.Exponent = short(exp);
    std::copy(d.begin(), d.end(), r.Digits);
    return r;
}

// Most doubles take a short road (their shortest text); it must agree with
// the exact one for values written with few decimals, halves that are stored
// just below or above, and arbitrary bits.
TEST(SysUtils, FloatToDecimalAgreesWithTheExactExpansion) {
    std::vector<double> valores = {2.675,
                                   1.005,
                                   0.125,
                                   1e22,
                                   9.999999999999995,
                                   0.1 + 0.2,
                                   123456789012345.6,
                                   5e-324,
                                   1.7976931348623157e308,
                                   999999999999999.4,
                                   0.5,
                                   1.0 / 3,
                                   562949953421312.5,
                                   1.234567890123455,
                                   1.2345678901234549,
                                   1.2345678901234551,
                                   15.450000000000001};
    // Halves at the 16th digit and their neighbours: 17 digits cannot tell
    // which side of the half these lie on.
    for (const double meio : {1.000000000000005, 3.141592653589795, 98765.43210987655, 0.1234567890123455})
        for (double v = std::nextafter(std::nextafter(meio, 0.0), 0.0), k = 0; k < 5; ++k, v = std::nextafter(v, 1e300))
            valores.push_back(v);
    quint64 estado = 0x9E3779B97F4A7C15ull;
    const auto proximo = [&] {
        estado ^= estado << 13;
        estado ^= estado >> 7;
        estado ^= estado << 17;
        return estado;
    };
    for (int i = 0; i < 20000; ++i) {
        valores.push_back(double(qint64(proximo() % 100000000)) / std::pow(10.0, int(proximo() % 8)));
        double bits;
        const quint64 b = proximo();
        std::memcpy(&bits, &b, sizeof bits);
        if (std::isfinite(bits)) valores.push_back(bits);
    }
    for (const double v : valores) {
        for (const int precisao : {15, 12, 4}) {
            for (const int casas : {18, 10, 2, 0}) {
                TFloatRec r;
                FloatToDecimal(r, v, precisao, casas);
                const TFloatRec esperado = DecimalExato(v, precisao, casas);
                ASSERT_EQ(std::string(r.Digits), std::string(esperado.Digits))
                    << std::setprecision(17) << v << " precision " << precisao << " decimals " << casas;
                ASSERT_EQ(r.Exponent, esperado.Exponent) << std::setprecision(17) << v;
                ASSERT_EQ(r.Negative, esperado.Negative) << std::setprecision(17) << v;
            }
        }
    }
}

TEST(SysUtils, FloatToStrFFormatsEachKind) {
    struct {
        double Valor;
        TFloatFormat Formato;
        int Precisao, Digitos;
        const char* Esperado;
    } const casos[] = {
        {1234.5678, ffFixed, 15, 2, "1234,57"},
        {1234.5678, ffNumber, 15, 2, "1.234,57"},
        {1234.5678, ffCurrency, 15, 2, "R$ 1.234,57"},
        {-1234.5678, ffCurrency, 15, 2, "-R$ 1.234,57"},
        {1234.5, ffExponent, 4, 2, "1,235E+03"},
        {0.00012, ffExponent, 3, 0, "1,20E-4"},
        {1234.5678, ffGeneral, 3, 0, "1,23E3"},
        {345.6789, ffFixed, 5, 3, "345,680"},  // digits beyond the precision are zeros
        {-0.001, ffFixed, 15, 2, "0,00"},
        {0.5, ffFixed, 15, 0, "1"},
        {2.675, ffFixed, 15, 2, "2,68"},
        {2.675, ffFixed, 18, 2, "2,67"},   // 18 digits read the stored 2.67499999…
        {0.285, ffGeneral, 2, 0, "0,29"},  // stored 0.28499999…, read at 15 digits first
        {0.285, ffExponent, 2, 0, "2,9E-1"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.Valor << " kind " << int(c.Formato));
        EXPECT_EQ(FloatToStrF(c.Valor, c.Formato, c.Precisao, c.Digitos), QString::fromUtf8(c.Esperado));
    }
}

TEST(SysUtils, StrToFloatUsesOnlyTheDecimalSeparator) {
    struct {
        const char* Texto;
        double Valor;
    } const validos[] = {
        {"1,5", 1.5},   {"  1,5  ", 1.5}, {"-2,5E3", -2500}, {",5", 0.5},
        {"1e-2", 0.01}, {"+3", 3},        {"0,1", 0.1},      {"1E-400", 0},
    };
    for (const auto& c : validos) {
        SCOPED_TRACE(c.Texto);
        double v = -1;
        EXPECT_TRUE(TryStrToFloat(Q(c.Texto), v));
        EXPECT_EQ(v, c.Valor);
    }
    for (const char* texto : {"1.5", "1.234,5", "", " ", "abc", "1,5x", "1e", ",", "1E400", "--1"}) {
        SCOPED_TRACE(texto);
        double v = -1;
        EXPECT_FALSE(TryStrToFloat(Q(texto), v));
        EXPECT_EQ(v, -1);
    }
    EXPECT_EQ(ErroConversao([] { StrToFloat(QStringLiteral("1.5")); }),
              QStringLiteral("'1.5' is not a valid floating point value"));
    EXPECT_EQ(StrToFloatDef(QStringLiteral("x"), 2.5), 2.5);
}

TEST(SysUtils, StrToFloatFollowsAChangedDecimalSeparator) {
    const TFormatSettings salvo = FormatSettings;
    const auto restaura = qScopeGuard([&] { FormatSettings = salvo; });
    FormatSettings.DecimalSeparator = u'.';
    EXPECT_EQ(StrToFloat(QStringLiteral("1.5")), 1.5);
    EXPECT_THROW(StrToFloat(QStringLiteral("1,5")), EConvertError);
    EXPECT_EQ(FloatToStr(1.5), QStringLiteral("1.5"));
}

TEST(SysUtils, StrToCurrIsExactAndRoundsTheFifthDecimalToEven) {
    struct {
        const char* Texto;
        qint64 Units;
    } const validos[] = {
        {"12,5", 125000},
        {"0,00005", 0},
        {"0,00015", 2},
        {"-0,00015", -2},
        {"1,23455", 12346},
        {"1,23465", 12346},
        {"1,234651", 12347},
        {"922337203685477,5807", std::numeric_limits<qint64>::max()},
        {"-922337203685477,5808", std::numeric_limits<qint64>::min()},
        {"1E3", 10000000},
        {"0", 0},
        {"  7 ", 70000},
    };
    for (const auto& c : validos) {
        SCOPED_TRACE(c.Texto);
        Currency v(-1);
        EXPECT_TRUE(TryStrToCurr(Q(c.Texto), v));
        EXPECT_EQ(v.Units(), c.Units);
    }
    for (const char* texto : {"922337203685477,5808", "1E20", "1.5", "", "R$ 1"}) {
        SCOPED_TRACE(texto);
        Currency v(-1);
        EXPECT_FALSE(TryStrToCurr(Q(texto), v));
    }
    EXPECT_EQ(ErroConversao([] { StrToCurr(QStringLiteral("x")); }),
              QStringLiteral("'x' is not a valid floating point value"));
    EXPECT_EQ(StrToCurrDef(QStringLiteral("x"), Currency(3)), Currency(3));
}

TEST(SysUtils, CurrToStrIsExact) {
    EXPECT_EQ(CurrToStr(Currency(12.5)), QStringLiteral("12,5"));
    EXPECT_EQ(CurrToStr(Currency()), QStringLiteral("0"));
    EXPECT_EQ(CurrToStr(Currency::FromUnits(1)), QStringLiteral("0,0001"));
    EXPECT_EQ(CurrToStr(Currency(-1)), QStringLiteral("-1"));
    EXPECT_EQ(CurrToStr(Currency::FromUnits(std::numeric_limits<qint64>::max())),
              QStringLiteral("922337203685477,5807"));
    EXPECT_EQ(CurrToStrF(Currency(1234.5), ffCurrency, 2), QStringLiteral("R$ 1.234,50"));
    EXPECT_EQ(CurrToStrF(Currency(-1234.5), ffCurrency, 2), QStringLiteral("-R$ 1.234,50"));
    EXPECT_EQ(CurrToStrF(Currency::FromUnits(1250), ffFixed, 2), QStringLiteral("0,13"));
    EXPECT_EQ(CurrToStrF(Currency(1234567), ffNumber, 0), QStringLiteral("1.234.567"));
}

TEST(SysUtils, CurrencyTextFollowsCurrencyFormatAndNegCurrFormat) {
    const TFormatSettings salvo = FormatSettings;
    const auto restaura = qScopeGuard([&] { FormatSettings = salvo; });
    struct {
        int Pos, Neg;
        const char* Positivo;
        const char* Negativo;
    } const casos[] = {
        {0, 0, "R$1,50", "(R$1,50)"},   {1, 5, "1,50R$", "-1,50R$"},     {3, 8, "1,50 R$", "-1,50 R$"},
        {2, 12, "R$ 1,50", "R$ -1,50"}, {2, 14, "R$ 1,50", "(R$ 1,50)"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.Pos << "/" << c.Neg);
        FormatSettings.CurrencyFormat = Byte(c.Pos);
        FormatSettings.NegCurrFormat = Byte(c.Neg);
        EXPECT_EQ(FloatToStrF(1.5, ffCurrency, 15, 2), QString::fromUtf8(c.Positivo));
        EXPECT_EQ(Format(QStringLiteral("%m"), {-1.5}), QString::fromUtf8(c.Negativo));
    }
}

// --- Booleans ------------------------------------------------------------------------

TEST(SysUtils, BoolToStrAndStrToBool) {
    EXPECT_EQ(BoolToStr(true), QStringLiteral("-1"));
    EXPECT_EQ(BoolToStr(false), QStringLiteral("0"));
    EXPECT_EQ(BoolToStr(true, true), QStringLiteral("True"));
    EXPECT_EQ(BoolToStr(false, true), QStringLiteral("False"));
    struct {
        const char* Texto;
        bool Valor;
    } const casos[] = {{"True", true}, {"TRUE", true}, {"false", false}, {"0", false},
                       {"1", true},    {"-1", true},   {"2,5", true},    {"0,0", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Texto);
        EXPECT_EQ(StrToBool(Q(c.Texto)), c.Valor);
    }
    EXPECT_EQ(ErroConversao([] { StrToBool(QStringLiteral("sim")); }),
              QStringLiteral("'sim' is not a valid boolean value"));
    EXPECT_TRUE(StrToBoolDef(QStringLiteral(""), true));
}

// --- Text ------------------------------------------------------------------------------

TEST(SysUtils, TrimRemovesControlCharactersAndBlanksOnly) {
    const QString s = Q(" \t ab c\r\n\x01");
    EXPECT_EQ(Trim(s), QStringLiteral("ab c"));
    EXPECT_EQ(TrimLeft(s), Q("ab c\r\n\x01"));
    EXPECT_EQ(TrimRight(s), Q(" \t ab c"));
    EXPECT_EQ(Trim(Q("\u00A0x\u00A0")), Q("\u00A0x\u00A0"));  // a no-break space is text
    EXPECT_EQ(Trim(Q("   ")), QString());
}

TEST(SysUtils, UpperCaseIsAsciiOnlyAndAnsiUpperCaseIsEveryLetter) {
    EXPECT_EQ(UpperCase(Q("ação")), Q("AçãO"));
    EXPECT_EQ(LowerCase(Q("AÇÃO")), Q("aÇÃo"));
    EXPECT_EQ(AnsiUpperCase(Q("ação")), Q("AÇÃO"));
    EXPECT_EQ(AnsiLowerCase(Q("AÇÃO")), Q("ação"));
    EXPECT_EQ(AnsiUpperCase(Q("straße")), Q("STRAßE"));  // the length never changes
}

TEST(SysUtils, CompareTextIgnoresAsciiCaseOnly) {
    EXPECT_LT(CompareText(QStringLiteral("abc"), QStringLiteral("ABD")), 0);
    EXPECT_EQ(CompareText(QStringLiteral("abc"), QStringLiteral("ABC")), 0);
    EXPECT_LT(CompareText(QStringLiteral("ab"), QStringLiteral("ABC")), 0);
    EXPECT_TRUE(SameText(QStringLiteral("Quindora"), QStringLiteral("QUINDORA")));
    EXPECT_FALSE(SameText(Q("Ação"), Q("AÇÃO")));
    EXPECT_LT(CompareStr(QStringLiteral("B"), QStringLiteral("a")), 0);  // ordinal: upper case first
}

TEST(SysUtils, AnsiCompareTextSortsLikePortuguese) {
    // Ordinal order puts "ábaco" after "abelha" ('á' > 'e'); Portuguese doesn't.
    EXPECT_GT(CompareText(Q("ábaco"), Q("abelha")), 0);
    EXPECT_LT(AnsiCompareText(Q("ábaco"), Q("abelha")), 0);
    EXPECT_EQ(AnsiCompareText(Q("ÁGUA"), Q("água")), 0);
    EXPECT_TRUE(AnsiSameText(Q("Ação"), Q("AÇÃO")));
    EXPECT_FALSE(AnsiSameText(Q("acao"), Q("ação")));  // accents still count
    EXPECT_NE(AnsiCompareStr(Q("água"), Q("Água")), 0);
    EXPECT_GT(AnsiCompareStr(Q("Zebra"), Q("ábaco")), 0);
}

TEST(SysUtils, QuotedStrDoublesTheQuotes) {
    EXPECT_EQ(QuotedStr(QStringLiteral("O'Brien")), QStringLiteral("'O''Brien'"));
    EXPECT_EQ(QuotedStr(QString()), QStringLiteral("''"));
    EXPECT_EQ(QuotedStr(QStringLiteral("x' or '1'='1")), QStringLiteral("'x'' or ''1''=''1'"));
    EXPECT_EQ(AnsiQuotedStr(QStringLiteral("a\"b"), u'"'), QStringLiteral("\"a\"\"b\""));
}

TEST(SysUtils, AnsiDequotedStrUndoesTheQuoting) {
    EXPECT_EQ(AnsiDequotedStr(QStringLiteral("'O''Brien'"), u'\''), QStringLiteral("O'Brien"));
    EXPECT_EQ(AnsiDequotedStr(QStringLiteral("abc"), u'\''), QStringLiteral("abc"));
    EXPECT_EQ(AnsiDequotedStr(QStringLiteral("'abc'def"), u'\''), QStringLiteral("abc"));
    EXPECT_EQ(AnsiDequotedStr(QStringLiteral("'abc"), u'\''), QStringLiteral("abc"));
}

TEST(SysUtils, StringReplaceHonoursItsFlags) {
    const QString s = QStringLiteral("aXbxc");
    EXPECT_EQ(StringReplace(s, QStringLiteral("x"), QStringLiteral("-"), 0), QStringLiteral("aXb-c"));
    EXPECT_EQ(StringReplace(s, QStringLiteral("x"), QStringLiteral("-"), rfReplaceAll), QStringLiteral("aXb-c"));
    EXPECT_EQ(StringReplace(s, QStringLiteral("x"), QStringLiteral("-"), rfIgnoreCase), QStringLiteral("a-bxc"));
    EXPECT_EQ(StringReplace(s, QStringLiteral("x"), QStringLiteral("-"), rfReplaceAll | rfIgnoreCase),
              QStringLiteral("a-b-c"));
    EXPECT_EQ(StringReplace(QStringLiteral("aaa"), QStringLiteral("a"), QStringLiteral("aa"), rfReplaceAll),
              QStringLiteral("aaaaaa"));
    EXPECT_EQ(StringReplace(s, QString(), QStringLiteral("-"), rfReplaceAll), s);
    EXPECT_EQ(StringReplace(Q("AÇÃO ação"), Q("ação"), Q("x"), rfReplaceAll | rfIgnoreCase), Q("x x"));
}

TEST(SysUtils, CopyPosAndPosExAreOneBased) {
    EXPECT_EQ(Copy(QStringLiteral("abc"), 2, 5), QStringLiteral("bc"));
    EXPECT_EQ(Copy(QStringLiteral("abc"), 0, 2), QStringLiteral("ab"));
    EXPECT_EQ(Copy(QStringLiteral("abc"), 4, 1), QString());
    EXPECT_EQ(Copy(QStringLiteral("abc"), 2, -1), QString());
    EXPECT_EQ(Pos(QStringLiteral("b"), QStringLiteral("abc")), 2);
    EXPECT_EQ(Pos(QStringLiteral("x"), QStringLiteral("abc")), 0);
    EXPECT_EQ(Pos(QString(), QStringLiteral("abc")), 0);
    EXPECT_EQ(PosEx(QStringLiteral("a"), QStringLiteral("banana"), 3), 4);
    EXPECT_EQ(PosEx(QStringLiteral("a"), QStringLiteral("banana"), 7), 0);
    EXPECT_EQ(PosEx(QStringLiteral("a"), QStringLiteral("banana"), 0), 0);
    EXPECT_EQ(StringOfChar(u'-', 3), QStringLiteral("---"));
    EXPECT_EQ(StringOfChar(u'-', -1), QString());
    EXPECT_TRUE(IsDelimiter(QStringLiteral(",;"), QStringLiteral("a,b"), 2));
    EXPECT_FALSE(IsDelimiter(QStringLiteral(",;"), QStringLiteral("a,b"), 1));
    EXPECT_FALSE(IsDelimiter(QStringLiteral(",;"), QStringLiteral("a,b"), 0));
}

TEST(SysUtils, AdjustLineBreaksMakesEveryBreakCrLf) {
    EXPECT_EQ(AdjustLineBreaks(QStringLiteral("a\nb\rc\r\nd\n\re")), QStringLiteral("a\r\nb\r\nc\r\nd\r\n\r\ne"));
    EXPECT_EQ(AdjustLineBreaks(QStringLiteral("\r\n\r\n")), QStringLiteral("\r\n\r\n"));
    EXPECT_EQ(sLineBreak, QStringLiteral("\r\n"));
}

// --- File names ----------------------------------------------------------------------

TEST(SysUtils, FileNameFunctionsReadBothDelimiters) {
    struct {
        const char* Nome;
        const char* Caminho;
        const char* Pasta;
        const char* Arquivo;
        const char* Extensao;
    } const casos[] = {
        {"/tmp/dados/nota.xml", "/tmp/dados/", "/tmp/dados", "nota.xml", ".xml"},
        {"C:\\Quindora\\nota.xml", "C:\\Quindora\\", "C:\\Quindora", "nota.xml", ".xml"},
        {"C:\\nota.xml", "C:\\", "C:\\", "nota.xml", ".xml"},
        {"C:nota.xml", "C:", "C:", "nota.xml", ".xml"},
        {"/nota.xml", "/", "/", "nota.xml", ".xml"},
        {"nota", "", "", "nota", ""},
        {"/tmp/a:b.tar.gz", "/tmp/", "/tmp", "a:b.tar.gz", ".gz"},
        {"dir.v2/arquivo", "dir.v2/", "dir.v2", "arquivo", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        const QString nome = Q(c.Nome);
        EXPECT_EQ(ExtractFilePath(nome), Q(c.Caminho));
        EXPECT_EQ(ExtractFileDir(nome), Q(c.Pasta));
        EXPECT_EQ(ExtractFileName(nome), Q(c.Arquivo));
        EXPECT_EQ(ExtractFileExt(nome), Q(c.Extensao));
    }
    EXPECT_EQ(ChangeFileExt(QStringLiteral("nota.xml"), QStringLiteral(".pdf")), QStringLiteral("nota.pdf"));
    EXPECT_EQ(ChangeFileExt(QStringLiteral("dir.v2/arquivo"), QStringLiteral(".txt")),
              QStringLiteral("dir.v2/arquivo.txt"));
    EXPECT_EQ(ChangeFileExt(QStringLiteral("nota.xml"), QString()), QStringLiteral("nota"));
    EXPECT_EQ(IncludeTrailingPathDelimiter(QStringLiteral("/tmp")), QStringLiteral("/tmp/"));
    EXPECT_EQ(IncludeTrailingPathDelimiter(QStringLiteral("/tmp/")), QStringLiteral("/tmp/"));
    EXPECT_EQ(IncludeTrailingPathDelimiter(QStringLiteral("C:\\dados\\")), QStringLiteral("C:\\dados\\"));
    EXPECT_EQ(ExcludeTrailingPathDelimiter(QStringLiteral("/tmp/")), QStringLiteral("/tmp"));
    EXPECT_EQ(ExcludeTrailingPathDelimiter(QStringLiteral("C:\\dados\\")), QStringLiteral("C:\\dados"));
    EXPECT_EQ(ExcludeTrailingPathDelimiter(QStringLiteral("/tmp")), QStringLiteral("/tmp"));
}

TEST(SysUtils, FileHelpersWorkOnTheDisk) {
    QdTeste::TPastaTemporaria pasta;
    const QString sub = pasta.Arquivo(QStringLiteral("a/b/c"));
    ASSERT_FALSE(DirectoryExists(sub));
    EXPECT_TRUE(ForceDirectories(sub));
    EXPECT_TRUE(DirectoryExists(sub));
    EXPECT_FALSE(FileExists(sub));  // a folder is not a file
    EXPECT_TRUE(ForceDirectories(pasta.Caminho() + QStringLiteral("\\x\\y")));
    EXPECT_TRUE(QDir(pasta.Arquivo(QStringLiteral("x/y"))).exists());
    EXPECT_THROW(ForceDirectories(QString()), EInOutError);

    const QString arquivo = pasta.Arquivo(QStringLiteral("nota.xml"));
    const QString outro = pasta.Arquivo(QStringLiteral("outra.xml"));
    QdTeste::GravarArquivo(arquivo, "1");
    QdTeste::GravarArquivo(outro, "2");
    EXPECT_TRUE(FileExists(arquivo));
    EXPECT_FALSE(RenameFile(arquivo, outro));  // never over an existing file
    EXPECT_TRUE(DeleteFile(outro));
    EXPECT_FALSE(DeleteFile(outro));
    EXPECT_TRUE(RenameFile(arquivo, outro));
    EXPECT_FALSE(FileExists(arquivo));
    EXPECT_EQ(QdTeste::LerArquivo(outro), QByteArray("1"));
    EXPECT_FALSE(FileExists(QString()));
}

}  // namespace tst_SysUtils_impl

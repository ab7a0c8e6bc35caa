#include <uAppCoreString.h>

#include <DateUtils.h>
#include <QdTesting.h>
#include <SysUtils.h>

#include <QString>
#include <QStringList>

#include <cmath>

namespace tst_uAppCoreString_impl {

TNomesMoeda Reais() { return {"REAL", "REAIS", "CENTAVO", "CENTAVOS"}; }

QString Dia(TDateTime Valor) { return FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss.zzz"), Valor); }

}  // namespace tst_uAppCoreString_impl

using tst_uAppCoreString_impl::Dia;
using tst_uAppCoreString_impl::Reais;

TEST(TString, PaddingFillsOrCutsToTheWidth) {
    enum Op { Direita, Esquerda, Centro };
    struct {
        Op Operacao;
        const char* Texto;
        int Largura;
        char Enchimento;
        const char* Esperado;
    } const casos[] = {
        {Direita, "12345", 3, '*', "123"},   {Direita, "ABC", 5, '*', "ABC**"}, {Direita, "ABC", 3, '*', "ABC"},
        {Direita, "", 2, '0', "00"},         {Direita, "ABC", 0, '*', ""},      {Esquerda, "12345", 3, '*', "345"},
        {Esquerda, "7", 3, '0', "007"},      {Esquerda, "ABC", 3, '0', "ABC"},  {Esquerda, "ABC", -1, '0', ""},
        {Centro, "ab", 5, 'x', "xxabx"},  // the odd fill goes to the left
        {Centro, "ab", 6, 'x', "xxabxx"},    {Centro, "abc", 3, 'x', "abc"},    {Centro, "", 3, 'x', "xxx"},
        {Centro, "abcdef", 5, 'x', "abcde"},  // one too many: cut on the right
        {Centro, "abcdef", 4, 'x', "bcde"},   // two too many: one from each end
        {Centro, "abcdefg", 4, 'x', "bcde"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.Operacao).arg(c.Texto).arg(c.Largura).toStdString());
        const QString texto = QString::fromUtf8(c.Texto);
        const QChar enchimento = QLatin1Char(c.Enchimento);
        const QString r = c.Operacao == Direita    ? TString::PadRightWith(texto, c.Largura, enchimento)
                          : c.Operacao == Esquerda ? TString::PadLeftWith(texto, c.Largura, enchimento)
                                                   : TString::CenterWith(texto, c.Largura, enchimento);
        EXPECT_EQ(r, QString::fromUtf8(c.Esperado));
    }
}

TEST(TString, BlankPaddingUsesBlanks) {
    EXPECT_EQ(TString::PadRight("AB", 4), "AB  ");
    EXPECT_EQ(TString::PadLeft("AB", 4), "  AB");
    EXPECT_EQ(TString::Center("AB", 5), "  AB ");
}

TEST(TString, RightAndReplicate) {
    EXPECT_EQ(TString::Right("abc", 2), "bc");
    EXPECT_EQ(TString::Right("abc", 5), "abc");
    EXPECT_EQ(TString::Right("abc", 0), "");
    EXPECT_EQ(TString::Replicate("ab", 3), "ababab");
    EXPECT_EQ(TString::Replicate("ab", 0), "");
    EXPECT_EQ(TString::Replicate("ab", -2), "");
}

TEST(TString, FilterCharsKeepsOrDropsTheSetInOrder) {
    EXPECT_EQ(TString::FilterChars("12.345.678/0001-90", u"0123456789", true), "12345678000190");
    EXPECT_EQ(TString::FilterChars("12.345.678/0001-90", u"0123456789", false), "../-");
    EXPECT_EQ(TString::FilterChars("", u"0123456789", true), "");
    EXPECT_TRUE(CharInSet(u'é', u"áéí"));
    EXPECT_FALSE(CharInSet(u'e', u"áéí"));
}

TEST(TString, ProperCaseCapitalisesWordsAndLowersLinkingWords) {
    struct {
        const char* Texto;
        const char* Esperado;
    } const casos[] = {
        {"JOSÉ DA SILVA-SOUZA", "José da Silva-Souza"},
        {"maria das dores", "Maria Das Dores"},  // plural forms stay capitalised
        {"ana de souza", "Ana de Souza"},
        {"pedro do rio", "Pedro do Rio"},
        {"DA SILVA", "Da Silva"},  // only between blanks
        {"rua dr.joão", "Rua Dr.João"},
        {"foo_bar", "Foo_Bar"},
        {"ÉDER ÁVILA", "Éder Ávila"},
        {"", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Texto);
        EXPECT_EQ(TString::ProperCase(QString::fromUtf8(c.Texto)), QString::fromUtf8(c.Esperado));
    }
    EXPECT_EQ(TString::ProperCaseWith("A/B C", u"/"), "A/B c");
}

TEST(TString, TextAfterAndTextBefore) {
    EXPECT_EQ(TString::TextAfter("=", "chave=valor"), "valor");
    EXPECT_EQ(TString::TextAfter("=", "a=b=c"), "b=c");
    EXPECT_EQ(TString::TextAfter("=", "chave="), "");
    EXPECT_EQ(TString::TextAfter("=", "semigual"), "semigual");
    // Without the separator the whole text, whatever the separator's length.
    EXPECT_EQ(TString::TextAfter("::", "abcdef"), "abcdef");
    EXPECT_EQ(TString::TextBefore("=", "chave=valor"), "chave");
    EXPECT_EQ(TString::TextBefore("=", "semigual"), "");
    EXPECT_EQ(TString::TextBefore("=", "=x"), "");
}

TEST(TString, SplitKeepsEmptyPiecesAndTheLastOne) {
    struct {
        const char* Separador;
        const char* Texto;
        QStringList Esperado;
    } const casos[] = {
        {",", "a,,b", {"a", "", "b"}},
        {",", "abc", {"abc"}},
        {",", "", {""}},
        {";", "a;", {"a", ""}},
        {"\\.", "1.2.3", {"1", "2", "3"}},
        {"[,;]", "a;b,c", {"a", "b", "c"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Texto);
        EXPECT_EQ(TString::Split(c.Separador, c.Texto), c.Esperado);
    }
    EXPECT_THROW(TString::Split("(", "a(b"), EInvalidArgument);
}

TEST(TString, NumeroPorExtensoWritesZeroToNineHundredNinetyNine) {
    struct {
        int N;
        const char* Esperado;
    } const casos[] = {
        {0, "ZERO"},
        {1, "UM"},
        {3, "TRÊS"},
        {14, "QUATORZE"},
        {19, "DEZENOVE"},
        {20, "VINTE"},
        {21, "VINTE E UM"},
        {99, "NOVENTA E NOVE"},
        {100, "CEM"},
        {101, "CENTO E UM"},
        {110, "CENTO E DEZ"},
        {200, "DUZENTOS"},
        {999, "NOVECENTOS E NOVENTA E NOVE"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.N);
        EXPECT_EQ(TString::NumeroPorExtenso(c.N), QString::fromUtf8(c.Esperado));
    }
}

TEST(TString, NumeroPorExtensoOutOfRangeRaises) {
    for (int n : {1000, -1}) {
        SCOPED_TRACE(n);
        try {
            TString::NumeroPorExtenso(n);
            ADD_FAILURE() << "no exception";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), "Valor fora da faixa");
        }
    }
}

TEST(TString, ValorPorExtensoWritesAmountsInWords) {
    struct {
        double Valor;
        const char* Esperado;
    } const casos[] = {
        {0, ""},
        {0.01, "UM CENTAVO"},
        {0.5, "CINQUENTA CENTAVOS"},
        {1, "UM REAL"},
        {1.5, "UM REAL E CINQUENTA CENTAVOS"},
        {2, "DOIS REAIS"},
        {1000, "HUM MIL REAIS"},
        {1001, "HUM MIL E UM REAIS"},
        {1100, "HUM MIL E CEM REAIS"},
        {1150, "HUM MIL, CENTO E CINQUENTA REAIS"},
        {1234, "HUM MIL, DUZENTOS E TRINTA E QUATRO REAIS"},
        {1000000, "HUM MILHAO DE REAIS"},
        {2000000, "DOIS MILHOES DE REAIS"},
        {1000001, "HUM MILHAO E UM REAIS"},
        {1002000, "HUM MILHAO, DOIS MIL REAIS"},
        {1000000000, "HUM BILHAO DE REAIS"},
        {3000000000000.25, "TRÊS TRILHOES DE REAIS E VINTE E CINCO CENTAVOS"},
        {999999999999999,
         "NOVECENTOS E NOVENTA E NOVE TRILHOES, NOVECENTOS E NOVENTA E NOVE BILHOES, NOVECENTOS E NOVENTA E NOVE "
         "MILHOES, NOVECENTOS E NOVENTA E NOVE MIL, NOVECENTOS E NOVENTA E NOVE REAIS"},
        {2.125, "DOIS REAIS E DOZE CENTAVOS"},  // 12.5 cents exactly: ties go to the even cent
        {0.375, "TRINTA E OITO CENTAVOS"},
        {1.999, "DOIS REAIS"},   // rounds up to a whole real, never "CEM CENTAVOS"
        {5.001, "CINCO REAIS"},  // no "ZERO CENTAVOS"
        {0.001, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Valor);
        EXPECT_EQ(TString::ValorPorExtenso(Reais(), c.Valor), QString::fromUtf8(c.Esperado));
    }
    EXPECT_EQ(TString::ValorPorExtenso({"DÓLAR", "DÓLARES", "CENT", "CENTS"}, 1.01), "UM DÓLAR E UM CENT");
}

TEST(TString, ValorPorExtensoOutOfRangeRaises) {
    for (double v : {1e15, -1.0, -0.01, std::nan("")}) {
        SCOPED_TRACE(v);
        EXPECT_THROW(TString::ValorPorExtenso(Reais(), v), EConvertError);
    }
}

TEST(StrToIntMsg, FailureCarriesTheCallersMessage) {
    EXPECT_EQ(StrToIntMsg("42", "inválido"), 42);
    EXPECT_EQ(StrToIntMsg("-7", "inválido"), -7);
    for (const char* texto : {"4x", "", "1,5"}) {
        SCOPED_TRACE(texto);
        try {
            StrToIntMsg(texto, "Código do estabelecimento inválido: '4x'");
            ADD_FAILURE() << "no exception";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), "Código do estabelecimento inválido: '4x'");
        }
    }
}

TEST(StrIndexOf, FindsTheFirstExactMatch) {
    const TStringArray lista{"a", "B", "b", "b"};
    EXPECT_EQ(StrIndexOf(lista, "b"), 2);
    EXPECT_EQ(StrIndexOf(lista, "A"), -1);
    EXPECT_EQ(StrIndexOf({}, "a"), -1);
}

TEST(StrToDateTimeMask, ReadsFieldsUnderTheMask) {
    struct {
        const char* Valor;
        const char* Mascara;
        const char* Esperado;
    } const casos[] = {
        {"2024-03-05T14:07:09", "YYYY-MM-DDTHH:NN:SS", "05/03/2024 14:07:09.000"},
        {"20240305", "YYYYMMDD", "05/03/2024 00:00:00.000"},
        {"05/03/24", "dd/mm/yy", "05/03/2024 00:00:00.000"},
        // Two-digit years fall in the 100 years from today's year - 50 (1976).
        {"05/03/76", "DD/MM/YY", "05/03/1976 00:00:00.000"},
        {"05/03/75", "DD/MM/YY", "05/03/2075 00:00:00.000"},
        {"05/03/99", "DD/MM/YY", "05/03/1999 00:00:00.000"},
        {"14:07:09.123", "HH:NN:SS.ZZZ", "30/12/1899 14:07:09.123"},  // no date part: a time of day
        {"2024-03-05 extra", "YYYY-MM-DD", "05/03/2024 00:00:00.000"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Valor);
        EXPECT_EQ(Dia(StrToDateTimeMask(c.Valor, c.Mascara)), QString::fromUtf8(c.Esperado));
    }
}

TEST(StrToDateTimeMask, ImpossibleDatesAndNonDigitsRaise) {
    struct {
        const char* Valor;
        const char* Mascara;
    } const casos[] = {
        {"31/02/2024", "DD/MM/YYYY"},
        {"2024", "YYYYMMDD"},          // month and day missing
        {" 5/03/2024", "DD/MM/YYYY"},  // a blank would read as a wrong day
        {"25:00", "HH:NN"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Valor);
        EXPECT_THROW(StrToDateTimeMask(c.Valor, c.Mascara), EConvertError);
    }
}

TEST(MoedaToFloat, ReadsFormattedAmounts) {
    struct {
        const char* Texto;
        double Esperado;
    } const casos[] = {
        {"R$1.234,56", 1234.56},
        {"1.234,56", 1234.56},
        {"1234,56", 1234.56},
        {"1.234.567,89", 1234567.89},
        {"(10,00)", -10},
        {"-10,00", -10},
        {"10,00-", -10},
        {"+5", 5},
        {"", 0},
        {"   ", 0},
        {"1.23", 123},  // the last group isn't checked
        {"  R$7,5  ", 7.5},
        {"0,001", 0.001},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Texto);
        EXPECT_DOUBLE_EQ(MoedaToFloat(QString::fromUtf8(c.Texto)), c.Esperado);
    }
}

TEST(MoedaToFloat, MalformedAmountsRaiseWithTheCleanedText) {
    struct {
        const char* Texto;
        const char* Mensagem;
    } const casos[] = {
        {"R$ 1.234,56", "' 1.234,56' is not a valid floating point value"},  // the blank stays
        {"1.2345,00", "'1.2345,00' is not a valid floating point value"},
        {"1,2,3", "'1,2,3' is not a valid floating point value"},
        {"1,234.5", "'1,234.5' is not a valid floating point value"},
        {"12a", "'12a' is not a valid floating point value"},
        {"-", "'-' is not a valid floating point value"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Texto);
        try {
            MoedaToFloat(QString::fromUtf8(c.Texto));
            ADD_FAILURE() << "no exception";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.Mensagem));
        }
    }
}

TEST(MoedaToFloat, SymbolAndSeparatorsComeFromFormatSettings) {
    FormatSettings.CurrencyString = "US$";
    FormatSettings.DecimalSeparator = u'.';
    FormatSettings.ThousandSeparator = u',';
    EXPECT_DOUBLE_EQ(MoedaToFloat("US$1,234.50"), 1234.5);
    EXPECT_THROW(MoedaToFloat("R$1,234.50"), EConvertError);
    FormatSettings = TFormatSettings::Brasil();
    FormatSettings.CurrencyString = "R$ ";
    EXPECT_DOUBLE_EQ(MoedaToFloat("R$ 2,50"), 2.5);
    EXPECT_DOUBLE_EQ(MoedaToFloat("R$2,50"), 2.5);  // the symbol without its blank
}

TEST(TruncarValor, CutsAfterAddingFiveHundredthsOfTheLastUnit) {
    struct {
        int Digito;
        double Valor;
        double Esperado;
    } const casos[] = {
        {-2, 1.239, 1.23},   {-2, 1.2396, 1.24},  // 0.96 of a cent goes up
        {-2, 12.345, 12.34}, {-2, 12.3496, 12.35}, {-2, 10.125, 10.12}, {-2, 1.15, 1.15},
        {-2, 0.07, 0.07},    {-3, 1.23456, 1.234}, {0, 7.96, 8},        {0, 7.94, 7},
        {1, 1234, 1230},     {-2, -1.239, -1.23},  {-2, -1.15, -1.15},  // negative amounts mirror positive ones
        {-2, -0.001, 0},     {-2, 10.2395, 10.24}, {-2, 10.2394, 10.23}, {-2, -10.2395, -10.24},  // x.xx95 is ….9499… in binary
        {-2, 1e12 + 0.5, 1e12 + 0.5},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.Digito).arg(c.Valor, 0, 'g', 17).toStdString());
        EXPECT_EQ(TruncarValor(c.Digito, c.Valor), c.Esperado);
    }
}

TEST(ObterPeriodoPadrao, PresetsStartFromToday) {
    // The pinned clock: 13/12/2026 10:30.
    struct {
        int Periodo;
        const char* Inicio;
        const char* Fim;
    } const casos[] = {
        {0, "13/12/2026 00:00:00.000", "13/12/2026 00:00:00.000"},
        {1, "01/12/2026 00:00:00.000", "31/12/2026 23:59:59.999"},
        {2, "01/01/2027 00:00:00.000", "31/01/2027 00:00:00.000"},
        {3, "13/12/2026 00:00:00.000", "28/12/2026 00:00:00.000"},
        {4, "01/12/2026 00:00:00.000", "13/12/2026 00:00:00.000"},
        {5, "01/11/2026 00:00:00.000", "30/11/2026 00:00:00.000"},
        {6, "13/12/2026 00:00:00.000", "31/12/2026 00:00:00.000"},
        {7, "28/11/2026 00:00:00.000", "13/12/2026 00:00:00.000"},
        {8, "01/01/2026 00:00:00.000", "13/12/2026 00:00:00.000"},
        {9, "13/12/2026 00:00:00.000", "31/12/2026 00:00:00.000"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Periodo);
        TDateTime inicio, fim;
        ASSERT_TRUE(ObterPeriodoPadrao(c.Periodo, inicio, fim));
        EXPECT_EQ(Dia(inicio), QString::fromUtf8(c.Inicio));
        EXPECT_EQ(Dia(fim), QString::fromUtf8(c.Fim));
    }
}

TEST(ObterPeriodoPadrao, MonthEndsFollowTheCalendar) {
    QdTeste::Relogio().Definir(EncodeDate(2024, 3, 15) + 0.75);
    TDateTime inicio, fim;
    ASSERT_TRUE(ObterPeriodoPadrao(5, inicio, fim));
    EXPECT_EQ(Dia(inicio), "01/02/2024 00:00:00.000");
    EXPECT_EQ(Dia(fim), "29/02/2024 00:00:00.000");  // leap year
    ASSERT_TRUE(ObterPeriodoPadrao(2, inicio, fim));
    EXPECT_EQ(Dia(fim), "30/04/2024 00:00:00.000");
}

TEST(ObterPeriodoPadrao, UnknownPresetLeavesTheDates) {
    for (int periodo : {10, -1}) {
        SCOPED_TRACE(periodo);
        TDateTime inicio = 1.5, fim = 2.5;
        EXPECT_FALSE(ObterPeriodoPadrao(periodo, inicio, fim));
        EXPECT_EQ(inicio, TDateTime(1.5));
        EXPECT_EQ(fim, TDateTime(2.5));
    }
}

TEST(TFormatador, FormatarEnderecoBuildsFiveLines) {
    EXPECT_EQ(TFormatador::FormatarEndereco("RUA DA CONSOLAÇÃO", "123", "CENTRO", "SÃO PAULO", "3550308", "SP",
                                            "01310100", "PRÓXIMO AO METRÔ"),
              "Endereço : Rua da Consolação, 123\r\n"
              "Bairro   : Centro\r\n"
              "Cidade   : São Paulo-SP (3550308)\r\n"
              "CEP      : 01310-100\r\n"
              "Ponto Ref: Próximo Ao Metrô\r\n");
}

TEST(TFormatador, FormatarEnderecoLaysOnlyTheDigitsOfTheCep) {
    struct {
        const char* CEP;
        const char* Linha;
    } const casos[] = {
        {"01310100", "CEP      : 01310-100"},
        {"01310-100", "CEP      : 01310-100"},  // already formatted: no second hyphen
        {"0131", "CEP      : 0131 -   "},
        {"", "CEP      :      -   "},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.CEP);
        const QStringList linhas =
            TFormatador::FormatarEndereco("a", "1", "b", "c", "1", "SP", c.CEP, "").split(QStringLiteral("\r\n"));
        ASSERT_EQ(linhas.size(), 6);
        EXPECT_EQ(linhas[3], QString::fromUtf8(c.Linha));
        EXPECT_EQ(linhas[4], "Ponto Ref: ");
        EXPECT_EQ(linhas[5], "");
    }
}

/*
 * Exercises a writer that turns typed values into XML fields, the XML document class beneath it,
 * and the functions that read such fields back. Most writer tests put one field into a fresh
 * writer and compare two results: the serialised element and the ordered list of alerts, since a
 * bad value is usually still written and merely reported. Two sweeps check number formatting
 * against the run-time library, with fixed seeds so that a failure repeats. Later tests build
 * whole documents twice, through the element tree and through the direct text path, and demand the
 * same bytes. The signature tests go through a schema validator and a write-then-read round trip.
 */
#include <KitXmlWriter.h>
#include <dfeSignature.h>

#include <KitException.h>

#include "EscritaNFe.h"

#include <QdTesting.h>

#include <SysUtils.h>

#include <cmath>
#include <functional>
#include <iomanip>
#include <limits>
#include <vector>

namespace tst_KitXmlWriter_impl {

// Smallest concrete writer: it fills in the two overrides so that a test can create one and call
// AdicionarCampo, RegistrarAlerta or GerarSignature directly. Tests that need a whole document
// derive from it and override GerarDocumentoXml again.
class TWriterTeste : public TKitXmlWriter {
public:
    // Hands over a new options object with its defaults, so the expectations in tests that pass no
    // adjustment describe the default options.
    std::unique_ptr<TKitXmlWriterOptions> CriarOpcoes() override { return std::make_unique<TKitXmlWriterOptions>(); }
    // Empty because the field tests look at the element AdicionarCampo returns and never ask for a
    // generated document.
    void GerarDocumentoXml() override {}
};

// The alert line of the default pattern for field "x" with ID "X01" and
// description "Campo".
QString Alerta(const QString& Mensagem) {
    // The level mark stays unreplaced in the expected text: these alerts leave the writer with
    // %TAGNIVEL% still in them. The closing full stop belongs to the pattern, so the messages in
    // the tables are given without it.
    return QStringLiteral("TAG:%TAGNIVEL% ID:X01/x(Campo) - ") + Mensagem + u'.';
}

// One row of a field table. Min and Max are the length limits. Ocorrencias is 1 for a required
// field, 0 for an optional one and -1 for one to be skipped. Mensagens defaults to empty, so a row
// without it asserts that the field raises no alert at all.
struct TCasoCampo {
    const char* Nome;
    TKitTipoCampo Tipo;
    int Min, Max, Ocorrencias;
    QVariant Valor;
    const char* Esperado;        // serialised element, "-" for none
    QStringList Mensagens = {};  // the messages of the alert lines, in order
};

// Runs the rows one by one, each with its own writer, so alerts and options can't leak from one
// row to the next. Ajustar changes the options of that writer and may be left out; the null check
// on the std::function is what makes this possible.
void ConferirCasos(std::initializer_list<TCasoCampo> Casos,
                   const std::function<void(TKitXmlWriterOptions&)>& Ajustar = {}) {
    for (const auto& c : Casos) {
        SCOPED_TRACE(c.Nome);
        TWriterTeste w;
        // The options have to be changed before the field is added, because cleaning and
        // formatting happen inside AdicionarCampo and the element it returns is already final.
        if (Ajustar) Ajustar(w.Opcoes());
        const TKitXmlElement e = w.AdicionarCampo(c.Tipo, QStringLiteral("X01"), QStringLiteral("x"), c.Min, c.Max,
                                                  c.Ocorrencias, c.Valor, QStringLiteral("Campo"));
        EXPECT_EQ(Xml(e), QString::fromUtf8(c.Esperado));
        QStringList esperadas;
        for (const auto& m : c.Mensagens) esperadas << Alerta(m);
        // The whole list is compared, so a surplus alert, a missing one or two in the wrong order
        // all fail the row.
        EXPECT_EQ(AlertasDe(w), esperadas);
    }
}

// Wraps the amount as a Currency inside the variant. A plain double in a table takes the writer's
// other numeric route, so the tables use both forms on purpose.
QVariant Moeda(double Valor) { return QVariant::fromValue(Currency(Valor)); }

// Keeps the TDateTime type in the variant; handing over its number alone would make it an ordinary
// double.
QVariant Data(TDateTime Valor) { return QVariant::fromValue(Valor); }

// A fixed sequence of numbers spread over 64 bits (xorshift), for tests that
// sweep many values the same way each run.
struct TSorteio {
    // Must start with a value other than zero: shifts and exclusive-ors of zero give zero, and the
    // sequence would never leave it. The seed fixes the whole sequence.
    quint64 Estado;
    quint64 operator()() {
        Estado ^= Estado << 13;
        Estado ^= Estado >> 7;
        Estado ^= Estado << 17;
        return Estado;
    }
};

// ---- Texts --------------------------------------------------------------------------

TEST(TKitXmlWriter, AdicionarCampoCleansTexts) {
    // The rows also pin the order of the steps. Folding comes before the length check: "a…"
    // becomes "a...", four characters against a maximum of 3, and alerts. Dropped characters leave
    // their surrounding blanks behind, which then collapse and are trimmed, so the row with the
    // emoji ends as plain "cafe". The alert about removed characters quotes the text as it was
    // given, and precedes the one about a missing value when nothing is left.
    ConferirCasos({
        {"trimmed", tcTexto, 1, 60, 1, QStringLiteral("  ABC  "), "<x>ABC</x>"},
        {"accents of Windows-1252 letters", tcTexto, 1, 60, 1, QStringLiteral("Ação Ñandú ÀÉÎÕÜÝ ŠŽŸŒœÿ"),
         "<x>Acao Nandu AEIOUY SZYOoy</x>"},
        {"non-letters kept", tcTexto, 1, 60, 1, QStringLiteral("×÷ßÞ 1º 2ª"), "<x>×÷ßÞ 1º 2ª</x>"},
        {"runs of blanks collapse", tcTexto, 1, 60, 1, QStringLiteral("A    B   C"), "<x>A B C</x>"},
        {"CR LF, CR and LF become the line-break text", tcTexto, 1, 60, 1, QStringLiteral("L1\r\nL2\rL3\nL4"),
         "<x>L1;L2;L3;L4</x>"},
        {"reserved characters escaped", tcTexto, 1, 60, 1, QStringLiteral("A&B <c> \"d\" 'e'"),
         "<x>A&amp;B &lt;c&gt; \"d\" 'e'</x>"},
        {"control characters dropped with an alert, a tab made a blank",
         tcTexto,
         1,
         60,
         1,
         QStringLiteral("A\x01"
                        "B\x1F"
                        "C\tD\x7F\u0085"),
         "<x>ABC D</x>",
         {QStringLiteral("Caracteres não aceitos pela SEFAZ foram removidos [A\x01"
                         "B\x1F"
                         "C\tD\x7F\u0085]")}},
        {"characters beyond Latin-1 without a plain form dropped with an alert",
         tcTexto,
         1,
         60,
         1,
         QString::fromUtf8("caf\xC3\xA9 \xF0\x9F\x98\x80 \xE2\x98\x95 \xE4\xB8\xAD"),
         "<x>cafe</x>",
         {QString::fromUtf8("Caracteres não aceitos pela SEFAZ foram removidos [caf\xC3\xA9 \xF0\x9F\x98\x80 "
                            "\xE2\x98\x95 \xE4\xB8\xAD]")}},
        // What a product name pasted from a word processor or a web page brings.
        {"typographic characters folded to their plain form", tcTexto, 1, 120, 1,
         QStringLiteral("\u201CCaneca\u201D \u2018azul\u2019 \u2013 300\u00A0ml\u2026 10\u20AC \u2014 "
                        "\uFB01na\u2122 \u2022 \u2212\u2009\u0151 \u200B\u00BD"),
         "<x>\"Caneca\" 'azul' - 300\xC2\xA0ml... 10EUR - finaTM - - o \xC2\xBD</x>"},
        {"folded text counts in the lengths",
         tcTexto,
         1,
         3,
         1,
         QStringLiteral("a\u2026"),
         "<x>a...</x>",
         {QStringLiteral("Tamanho maior que o máximo permitido [a\u2026]")}},
        {"nothing left of a required text",
         tcTexto,
         1,
         60,
         1,
         QString::fromUtf8("\xF0\x9F\x98\x80"),
         "<x/>",
         {QString::fromUtf8("Caracteres não aceitos pela SEFAZ foram removidos [\xF0\x9F\x98\x80]"),
          QStringLiteral("Nenhum valor informado")}},
        {"raw text keeps its blanks until the clean-up", tcTextoBruto, 1, 60, 1, QStringLiteral("  A  "), "<x>A</x>"},
        {"CDATA content", tcTexto, 1, 60, 1, QStringLiteral("<![CDATA[http://x/?a=1&b=<2>]]>"),
         "<x><![CDATA[http://x/?a=1&b=<2>]]></x>"},
        {"zero-filled text", tcTextoZeros, 4, 4, 1, QStringLiteral(" 12 "), "<x>0012</x>"},
        {"a variant that is no text", tcTexto, 1, 60, 1, 42, "<x>42</x>"},
    });
}

// With the last argument false the content is neither folded nor collapsed, and line breaks are
// not replaced. An ordinary text still loses its outer blanks, while the raw kind keeps even
// those.
TEST(TKitXmlWriter, AdicionarCampoWithoutTratarConteudoWritesTheTrimmedTextAsItIs) {
    TWriterTeste w;
    const auto e = w.AdicionarCampo(tcTexto, QStringLiteral("ZX02"), QStringLiteral("qrCode"), 1, 100, 1,
                                    QStringLiteral(" Ação  a\r\nb "), QString(), false);
    // The carriage return is written as a character reference because an XML parser turns a
    // literal CR LF into a single LF; the reference lets it survive being read back.
    EXPECT_EQ(Xml(e), QStringLiteral("<qrCode>Ação  a&#13;\nb</qrCode>"));
    const auto bruto = w.AdicionarCampo(tcTextoBruto, QStringLiteral("ZX03"), QStringLiteral("urlChave"), 1, 100, 1,
                                        QStringLiteral("  x  "), QString(), false);
    EXPECT_EQ(Xml(bruto), QStringLiteral("<urlChave>  x  </urlChave>"));
}

TEST(TKitXmlWriter, AdicionarCampoFollowsTheTextOptions) {
    // Turning off accent removal does not let every letter through. "ç" and "ã" are in Latin-1 and
    // stay, but "Š" and "ő" are not and still become "S" and "o". The ligature "Œ" differs by
    // option: here it becomes "OE", whereas with accents removed the earlier table expects a
    // single "O".
    ConferirCasos({{"accents and blanks kept", tcTexto, 1, 60, 1, QStringLiteral("Ação  X"), "<x>Ação  X</x>"},
                   // Latin-1 letters stay; the others take their plain form
                   {"letters beyond Latin-1 without accents", tcTexto, 1, 60, 1,
                    QStringLiteral("\u0152uvre \u0160ol \u017D\u0151 \u0192"), "<x>OEuvre Sol Zo f</x>"}},
                  [](TKitXmlWriterOptions& o) {
                      o.RetirarAcentos = false;
                      // With this off the two blanks inside "Ação  X" stay, where the default
                      // would collapse them into one.
                      o.RetirarEspacos = false;
                  });
    // A line feed as the replacement text keeps the break as a break, but still normalises it: CR
    // LF comes out as one LF.
    ConferirCasos({{"line feed kept", tcTexto, 1, 60, 1, QStringLiteral("L1\r\nL2"), "<x>L1\nL2</x>"}},
                  [](TKitXmlWriterOptions& o) { o.QuebraLinha = QStringLiteral("\n"); });
    ConferirCasos({{"own break text", tcTexto, 1, 60, 1, QStringLiteral("L1\nL2"), "<x>L1 | L2</x>"}},
                  [](TKitXmlWriterOptions& o) { o.QuebraLinha = QStringLiteral(" | "); });
}

// Calls the static cleaning function directly, without a writer, so the result depends on the
// arguments alone. The row with a lone CR LF gives an empty text, not ";": the outer trim takes
// the break away before it can be replaced. The last row shows that the outer blanks go even when
// RetirarEspacos is false.
TEST(TKitXmlWriter, TratarTextoCleansInItsOrder) {
    struct {
        const char* Texto;
        bool RetirarEspacos, RetirarAcentos;
        const char* QuebraLinha;
        bool TrocarQuebras;
        const char* Esperado;
    } const casos[] = {
        {"um    dois", true, false, ";", true, "um dois"},
        {"linha 1\r\nlinha 2", true, false, ";", true, "linha 1;linha 2"},
        // blanks collapse before the breaks are replaced
        {"a  \r\n  b", true, false, ";", true, "a ; b"},
        {"a\r\nb", true, false, ";", false, "a\r\nb"},
        {"\r\n", true, false, ";", true, ""},
        {"  Çé  ", false, true, ";", true, "Ce"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Texto);
        // The two flags sit on either side of the text in the parameter list, so swapping them
        // compiles without a warning. The rows with the flags set differently would catch it.
        EXPECT_EQ(TKitXmlWriter::TratarTexto(c.RetirarEspacos, QString::fromUtf8(c.Texto), c.RetirarAcentos,
                                             QString::fromUtf8(c.QuebraLinha), c.TrocarQuebras),
                  QString::fromUtf8(c.Esperado));
    }
}

// ---- Numbers ----------------------------------------------------------------------------

TEST(TKitXmlWriter, AdicionarCampoFormatsIntegers) {
    // An input that is not a whole number within the kind's range counts as zero, without an
    // alert: "4x", 12.5 and 9876543210 in the 32-bit kind all give 0. Zero is then left out of an
    // optional field and written in a required one. Padding counts the sign as part of the width,
    // so -5 with a minimum of 3 becomes "-05", not "-005".
    ConferirCasos({
        {"zero-padded to the minimum", tcInteiro, 8, 8, 1, 1234, "<x>00001234</x>"},
        {"optional zero left out", tcInteiro, 1, 9, 0, 0, "-"},
        {"required zero written", tcInteiro, 1, 9, 1, 0, "<x>0</x>"},
        {"required zero padded", tcInteiro, 3, 3, 1, 0, "<x>000</x>"},
        {"text of an integer", tcInteiro, 1, 9, 1, QStringLiteral("42"), "<x>42</x>"},
        {"text that is no integer", tcInteiro, 1, 9, 1, QStringLiteral("4x"), "<x>0</x>"},
        {"whole double", tcInteiro, 1, 9, 1, 12.0, "<x>12</x>"},
        {"fraction is no integer", tcInteiro, 1, 9, 1, 12.5, "<x>0</x>"},
        {"Null", tcInteiro, 1, 9, 0, QVariant(), "-"},
        {"sign before the zeros", tcInteiro, 3, 3, 1, -5, "<x>-05</x>"},
        {"beyond 32 bits", tcInteiro, 1, 12, 1, qint64(9876543210), "<x>0</x>"},
        {"64 bits", tcInteiro64, 1, 12, 1, qint64(9876543210), "<x>9876543210</x>"},
        {"longer than the maximum",
         tcInteiro,
         1,
         2,
         1,
         123,
         "<x>123</x>",
         {QStringLiteral("Tamanho maior que o máximo permitido [123]")}},
    });
}

// Lengths are counted in digits with one extra character allowed for the point. A minimum of 5
// turns 1.5 into "001.50", six characters, and "1234567890123.45" fits a maximum of 15 although it
// has sixteen. The alert quotes the value as given, with a decimal comma, and not the formatted
// text. An unreadable required value is written as "0.00" even in the four-place kind.
TEST(TKitXmlWriter, AdicionarCampoFormatsDecimals) {
    ConferirCasos({
        {"money with two places", tcDecimal2, 1, 15, 1, Moeda(12.5), "<x>12.50</x>"},
        {"double with two places", tcDecimal2, 1, 15, 1, 12.5, "<x>12.50</x>"},
        {"four places of money", tcDecimal4, 1, 15, 1, Moeda(1.2345), "<x>1.2345</x>"},
        {"money below one keeps its leading zeros", tcDecimal4, 1, 15, 1, Moeda(0.0123), "<x>0.0123</x>"},
        {"money with ten places", tcDecimal10, 1, 21, 1, Moeda(-1.2345), "<x>-1.2345000000</x>"},
        {"ten places", tcDecimal10, 1, 21, 1, 0.1, "<x>0.1000000000</x>"},
        {"integer value", tcDecimal3, 1, 15, 1, 7, "<x>7.000</x>"},
        {"negative", tcDecimal2, 1, 15, 1, Moeda(-12.5), "<x>-12.50</x>"},
        {"text with the decimal comma", tcDecimal2, 1, 15, 1, QStringLiteral("12,5"), "<x>12.50</x>"},
        {"no thousands separator", tcDecimal2, 1, 15, 1, Moeda(1234567.89), "<x>1234567.89</x>"},
        {"optional zero left out", tcDecimal2, 1, 15, 0, Moeda(0), "-"},
        {"required zero written", tcDecimal2, 1, 15, 1, Moeda(0), "<x>0.00</x>"},
        {"unreadable, required", tcDecimal4, 1, 15, 1, QStringLiteral("abc"), "<x>0.00</x>"},
        {"unreadable, optional", tcDecimal4, 1, 15, 0, QStringLiteral("abc"), "-"},
        {"zero-padded to the minimum plus the point", tcDecimal2, 5, 15, 1, 1.5, "<x>001.50</x>"},
        // the point counts: 15 digits fit a maximum of 15
        {"fifteen digits", tcDecimal2, 1, 15, 1, Moeda(1234567890123.45), "<x>1234567890123.45</x>"},
        {"sixteen digits",
         tcDecimal2,
         1,
         15,
         1,
         Moeda(12345678901234.5),
         "<x>12345678901234.50</x>",
         {QStringLiteral("Tamanho maior que o máximo permitido [12345678901234,5]")}},
    });
}

// The alert reports places that were lost, and the rounded value is written all the same. Whether
// an optional field is empty is decided on the value given, before rounding: -0.0004 is not zero,
// so "0.000" is written although the field is optional. An amount that rounds to zero loses its
// minus sign.
TEST(TKitXmlWriter, AdicionarCampoRoundsExtraPlacesHalfAwayFromZeroAndAlerts) {
    ConferirCasos({
        {"money below one to three places",
         tcDecimal3,
         1,
         15,
         1,
         Moeda(0.0005),
         "<x>0.001</x>",
         {QStringLiteral("Numero máximo de casas decimais permitidas 3 [0,0005]")}},
        {"money",
         tcDecimal2,
         1,
         15,
         1,
         Moeda(1234.565),
         "<x>1234.57</x>",
         {QStringLiteral("Numero máximo de casas decimais permitidas 2 [1234,565]")}},
        {"negative money",
         tcDecimal2,
         1,
         15,
         1,
         Moeda(-1234.565),
         "<x>-1234.57</x>",
         {QStringLiteral("Numero máximo de casas decimais permitidas 2 [-1234,565]")}},
        {"money rounding to zero",
         tcDecimal3,
         1,
         15,
         0,
         Moeda(-0.0004),
         "<x>0.000</x>",
         {QStringLiteral("Numero máximo de casas decimais permitidas 3 [-0,0004]")}},
        // 2.675 is stored just below; read at 15 digits it is the value typed
        {"double stored below the half",
         tcDecimal2,
         1,
         15,
         1,
         2.675,
         "<x>2.68</x>",
         {QStringLiteral("Numero máximo de casas decimais permitidas 2 [2,675]")}},
        {"exact half",
         tcDecimal2,
         1,
         15,
         1,
         0.125,
         "<x>0.13</x>",
         {QStringLiteral("Numero máximo de casas decimais permitidas 2 [0,125]")}},
        {"negative half",
         tcDecimal2,
         1,
         15,
         1,
         -0.125,
         "<x>-0.13</x>",
         {QStringLiteral("Numero máximo de casas decimais permitidas 2 [-0,125]")}},
        {"rounds to zero without sign",
         tcDecimal2,
         1,
         15,
         0,
         -0.004,
         "<x>0.00</x>",
         {QStringLiteral("Numero máximo de casas decimais permitidas 2 [-0,004]")}},
        {"a third",
         tcDecimal10,
         1,
         21,
         1,
         1.0 / 3,
         "<x>0.3333333333</x>",
         {QStringLiteral("Numero máximo de casas decimais permitidas 10 [0,333333333333333]")}},
    });
}

// An amount is written from its integer units; the text must be what the
// run-time library's fixed format writes of it (half away from zero), but
// for the sign of an amount that rounds to zero, which the layouts don't take.
TEST(TKitXmlWriter, AdicionarCampoWritesEveryAmountAsTheRuntimeLibraryFormatsIt) {
    // Units are ten-thousandths, so these values sit on both sides of the rounding edges. At two
    // places 49 is 0.0049 and gives 0.00, while 50 is 0.0050 and gives 0.01. At three places 99995
    // is 9.9995 and carries through all its digits to 10.000.
    std::vector<qint64> unidades = {0, 1, 5, 49, 50, 5000, 9999, 10000, 99995, 123456, -5, -50, -49, -99995};
    unidades.push_back(std::numeric_limits<qint64>::max());
    // One above the lowest qint64, which has no positive counterpart; this value has the same
    // magnitude as the maximum pushed before it.
    unidades.push_back(std::numeric_limits<qint64>::min() + 1);
    TSorteio proximo{0x9E3779B97F4A7C15ull};
    // Every length from one digit to nineteen, either sign.
    for (int i = 0; i < 3000; ++i) {
        // The exponent runs from 1 to 19, and even 10 to the 19th still fits in a quint64. Picking
        // the limit first spreads the amounts over all lengths; a plain draw over 64 bits would
        // nearly always be close to the longest.
        const quint64 limite = quint64(std::pow(10.0, int(proximo() % 19) + 1));
        const qint64 u = qint64(proximo() % limite);
        unidades.push_back(proximo() % 2 ? -u : u);
    }
    // Pairs each decimal kind with the number of places handed to the run-time library for the
    // reference text. The two must agree, or the comparison would be made at different places.
    const struct {
        TKitTipoCampo Tipo;
        int Casas;
    } tipos[] = {{tcDecimal2, 2}, {tcDecimal3, 3}, {tcDecimal4, 4}, {tcDecimal6, 6}, {tcDecimal10, 10}};
    for (const qint64 u : unidades) {
        // Built from the units themselves and not from a double, which could not hold the longer
        // amounts exactly.
        const Currency valor = Currency::FromUnits(u);
        for (const auto& t : tipos) {
            TWriterTeste w;
            // The field is required, so a zero is written and can be compared like any other
            // amount, and the maximum of 40 leaves room for the longest amounts with ten places.
            const TKitXmlElement e = w.AdicionarCampo(t.Tipo, QStringLiteral("X01"), QStringLiteral("x"), 1, 40, 1,
                                                      valor, QStringLiteral("Campo"));
            QString texto = CurrToStrF(valor, ffFixed, t.Casas).replace(u',', u'.');
            // Drops the minus sign when all the rest but the point is zeros. "-0.00" has five
            // characters and three zeros, 5 - 2, so it becomes "0.00"; "-0.05" has only two zeros
            // and keeps its sign.
            if (texto.startsWith(u'-') && texto.count(u'0') == texto.size() - 2) texto.remove(0, 1);
            // An ASSERT ends the test at the first mismatch. With over three thousand amounts in
            // five kinds, one formatting mistake would otherwise print thousands of failures.
            ASSERT_EQ(Xml(e), QStringLiteral("<x>") + texto + QStringLiteral("</x>"))
                << u << " with " << t.Casas << " places";
        }
    }
}

// A double of few places is written from the integer of its digits, any
// other through the general conversion; either way the text must be the
// value read at 15 digits and rounded half away from zero to the field's
// places, as the run-time library's fixed format writes it.
TEST(TKitXmlWriter, AdicionarCampoWritesEveryDoubleAsReadAtFifteenDigits) {
    // Values whose binary form carries noise beyond 15 digits, or which lie at a rounding edge.
    // The sum of 0.1 and 0.2, for example, is stored slightly above 0.3 and has to be read as
    // exactly 0.3.
    std::vector<double> valores = {12.35 + 3.1 * 7, 0.1 + 0.2, 1e-7, 99999999999999.9, 0.000125, 2.675};
    TSorteio proximo{0x2545F4914F6CDD1Dull};
    for (int i = 0; i < 3000; ++i) {
        // An integer of up to thirteen digits divided by a power of ten from 0 to 12. Such an
        // integer is exact in a double, so the quotient is the closest double to a short decimal
        // number.
        const double v = double(qint64(proximo() % 10000000000000ull)) / std::pow(10.0, int(proximo() % 13));
        const double sinal = proximo() % 2 ? -1 : 1;
        // Adds the doubles directly below and above v. One such step is far smaller than the
        // fifteenth digit, so all three have to be written alike, even when v ends in a half that
        // the lower neighbour falls just short of.
        for (const double w : {v, std::nextafter(v, 0.0), std::nextafter(v, 1e300)}) valores.push_back(sinal * w);
    }
    const struct {
        TKitTipoCampo Tipo;
        int Casas;
    } tipos[] = {{tcDecimal2, 2}, {tcDecimal3, 3}, {tcDecimal4, 4}, {tcDecimal6, 6}, {tcDecimal10, 10}};
    for (const double v : valores) {
        if (std::fabs(v) >= 1e14) continue;  // the fixed format turns to an exponent there
        for (const auto& t : tipos) {
            TWriterTeste w;
            const TKitXmlElement e =
                w.AdicionarCampo(t.Tipo, QStringLiteral("X01"), QStringLiteral("x"), 1, 40, 1, v, QStringLiteral("Campo"));
            // The reference reads the value at 15 digits and then rounds to the places of the
            // kind. No minus sign is stripped here, unlike in the test of the amounts: the
            // library's text is taken as it comes.
            const QString esperado =
                QStringLiteral("<x>") + FloatToStrF(v, ffFixed, 15, t.Casas).replace(u',', u'.') + QStringLiteral("</x>");
            // Seventeen digits tell any two doubles apart. At the stream's default precision a
            // value and its neighbours would look the same in the message.
            ASSERT_EQ(Xml(e), esperado) << std::setprecision(17) << v << " with " << t.Casas << " places";
        }
    }
}

TEST(TKitXmlWriter, AdicionarCampoSuprimirDecimaisWritesWholeNumbersBare) {
    // With the option a whole value loses its point and zeros, so 12 fits a maximum of 2 and -12
    // needs 3, the sign counted. A value with a fraction keeps both places, and the allowance of
    // one character for the point is gone: "12.50" is five characters and exceeds 4.
    ConferirCasos(
        {
            {"whole", tcDecimal2, 1, 2, 1, Moeda(12), "<x>12</x>"},
            {"whole double", tcDecimal2, 1, 3, 1, -12.0, "<x>-12</x>"},
            {"with fraction", tcDecimal2, 1, 15, 1, Moeda(12.5), "<x>12.50</x>"},
            // the point is not counted any more: 12.50 exceeds a maximum of 4
            {"the point counts in the length",
             tcDecimal2,
             1,
             4,
             1,
             12.5,
             "<x>12.50</x>",
             {QStringLiteral("Tamanho maior que o máximo permitido [12,5]")}},
        },
        [](TKitXmlWriterOptions& o) { o.SuprimirDecimais = true; });
    // The counterpart with default options: the same 12 is written "12.00", whose four digits
    // exceed the maximum of 2. The alert still shows "12", the value and not its text.
    ConferirCasos({{"without the option",
                    tcDecimal2,
                    1,
                    2,
                    1,
                    Moeda(12),
                    "<x>12.00</x>",
                    {QStringLiteral("Tamanho maior que o máximo permitido [12]")}}});
}

TEST(TKitXmlWriter, AdicionarCampoUsesDecimalChar) {
    // The character replaces the point in the written text. It is not tied to the decimal comma
    // seen in the alerts, which appears there with the default options too.
    ConferirCasos({{"comma", tcDecimal3, 1, 15, 1, 1.5, "<x>1,500</x>"}},
                  [](TKitXmlWriterOptions& o) { o.DecimalChar = u','; });
}

// ---- Dates, times, booleans ---------------------------------------------------------------

TEST(TKitXmlWriter, AdicionarCampoFormatsDatesAndTimes) {
    // The 600 milliseconds would round up to second 8; the expected 09:05:07 shows that they are
    // cut off.
    const QVariant momento = Data(InstanteNota(2026, 12, 13, 9, 5, 7, 600));
    const QVariant meiaNoite = Data(InstanteNota(2026, 12, 13));
    // A time without a day: its whole part is zero, which is the date the writer takes for empty.
    // It is therefore left out of an optional date field although the value itself is not zero.
    const QVariant soHora = Data(EncodeTime(9, 5, 7, 0));
    // Emptiness is judged on the part the kind writes. Midnight of a real day is a good date but
    // an empty time, so the time field comes out empty with an alert. A required zero date alerts
    // only when the minimum length is above zero.
    ConferirCasos({
        {"date", tcData, 10, 10, 1, momento, "<x>2026-12-13</x>"},
        {"date-time, milliseconds dropped", tcDataHora, 19, 19, 1, momento, "<x>2026-12-13T09:05:07</x>"},
        {"time", tcHora, 8, 8, 1, momento, "<x>09:05:07</x>"},
        {"date as digits", tcDataDigitos, 8, 8, 1, momento, "<x>20261213</x>"},
        {"time as digits", tcHoraDigitos, 6, 6, 1, momento, "<x>090507</x>"},
        {"Brazilian date", tcDataBR, 10, 10, 1, momento, "<x>13/12/2026</x>"},
        {"zero date, optional", tcData, 10, 10, 0, Data(TDateTime()), "-"},
        {"zero date, required",
         tcData,
         10,
         10,
         1,
         Data(TDateTime()),
         "<x/>",
         {QStringLiteral("Nenhum valor informado")}},
        {"zero date, required, no minimum", tcDataHora, 0, 19, 1, Data(TDateTime()), "<x/>"},
        {"a time alone has the zero date", tcData, 10, 10, 0, soHora, "-"},
        {"midnight is an empty time", tcHora, 8, 8, 1, meiaNoite, "<x/>", {QStringLiteral("Nenhum valor informado")}},
        {"unreadable date", tcData, 10, 10, 0, QStringLiteral("amanhã"), "-"},
    });
}

// False is a value, not an absence: an optional boolean is written even when false, whereas an
// optional zero number is left out.
TEST(TKitXmlWriter, AdicionarCampoWritesBooleansAlways) {
    ConferirCasos({
        {"true", tcBooleano, 4, 5, 1, true, "<x>true</x>"},
        {"false, optional", tcBooleano, 4, 5, 0, false, "<x>false</x>"},
    });
}

TEST(TKitXmlWriter, AdicionarCampoWritesNothingForReadingOnlyKinds) {
    // AdicionarCampo has no written form for these kinds. A required field gives an empty element
    // and an optional one gives none, although 12.5 is passed in. Reading does know them:
    // LerValorTag is tested further down with four of the five.
    for (const TKitTipoCampo tipo : {tcDecimal1, tcDataHoraDigitos, tcDataMDA, tcBooleanoTexto, tcDataDDMMAAAA}) {
        SCOPED_TRACE(int(tipo));
        TWriterTeste w;
        // The minimum length is 0 so that the empty element is not also a missing value.
        EXPECT_EQ(Xml(w.AdicionarCampo(tipo, QStringLiteral("X01"), QStringLiteral("x"), 0, 10, 1, 12.5)),
                  QStringLiteral("<x/>"));
        EXPECT_EQ(Xml(w.AdicionarCampo(tipo, QStringLiteral("X01"), QStringLiteral("x"), 0, 10, 0, 12.5)),
                  QStringLiteral("-"));
    }
}

// ---- Lengths, presence, digits -----------------------------------------------------------

TEST(TKitXmlWriter, AdicionarCampoChecksLengthsAndPresence) {
    // Length limits lead to alerts and never cut the text. The length is taken after the outer
    // trim but before inner blanks collapse: "A  B" counts four characters though "A B" is
    // written. Ocorrencias of -1 skips the field before any check, which is why its row raises
    // nothing even with a minimum of 5 above a maximum of 1.
    ConferirCasos({
        {"required empty", tcTexto, 1, 60, 1, QString(), "<x/>", {QStringLiteral("Nenhum valor informado")}},
        {"required blanks",
         tcTexto,
         1,
         60,
         1,
         QStringLiteral("   "),
         "<x/>",
         {QStringLiteral("Nenhum valor informado")}},
        {"required empty without minimum", tcTexto, 0, 60, 1, QString(), "<x/>"},
        {"optional empty", tcTexto, 1, 60, 0, QString(), "-"},
        // a single character is never "too short"
        {"one character below a minimum of 2", tcTexto, 2, 60, 1, QStringLiteral("A"), "<x>A</x>"},
        {"two characters below a minimum of 3",
         tcTexto,
         3,
         60,
         1,
         QStringLiteral("AB"),
         "<x>AB</x>",
         {QStringLiteral("Tamanho menor que o mínimo permitido [AB]")}},
        {"longer than the maximum, still written",
         tcTexto,
         1,
         3,
         1,
         QStringLiteral("ABCD"),
         "<x>ABCD</x>",
         {QStringLiteral("Tamanho maior que o máximo permitido [ABCD]")}},
        {"the length is taken before the clean-up",
         tcTexto,
         1,
         3,
         1,
         QStringLiteral("A  B"),
         "<x>A B</x>",
         {QStringLiteral("Tamanho maior que o máximo permitido [A  B]")}},
        {"the bracket holds the value as given",
         tcDecimal2,
         1,
         3,
         1,
         Moeda(12.5),
         "<x>12.50</x>",
         {QStringLiteral("Tamanho maior que o máximo permitido [12,5]")}},
        {"skipped field", tcTexto, 5, 1, -1, QStringLiteral("ABC"), "-"},
    });
}

TEST(TKitXmlWriter, AdicionarCampoRequiresDigitsForTheDigitsKind) {
    // The text is trimmed before its digits are checked, so " 2412 " passes. An empty text fails
    // the check as well: even an optional empty field, which writes no element, leaves an alert,
    // and a required one leaves two, the invalid content first. A short number is reported and not
    // padded, unlike in the zero-filled kind.
    ConferirCasos({
        {"digits", tcDigitos, 4, 4, 1, QStringLiteral(" 2412 "), "<x>2412</x>"},
        {"a letter", tcDigitos, 4, 4, 1, QStringLiteral("24a2"), "<x>24a2</x>", {QStringLiteral("Conteúdo inválido")}},
        {"empty and required",
         tcDigitos,
         4,
         4,
         1,
         QString(),
         "<x/>",
         {QStringLiteral("Conteúdo inválido"), QStringLiteral("Nenhum valor informado")}},
        {"empty and optional", tcDigitos, 4, 4, 0, QString(), "-", {QStringLiteral("Conteúdo inválido")}},
        {"not zero-filled",
         tcDigitos,
         4,
         4,
         1,
         QStringLiteral("12"),
         "<x>12</x>",
         {QStringLiteral("Tamanho menor que o mínimo permitido [12]")}},
    });
}

// An empty text, a zero amount, number or integer reaches AdicionarCampo as
// it is (no QVariant): optional, it is told empty before any formatting.
// Whatever it writes and alerts is what the same value as a QVariant does,
// the zero too long for its field and the empty digits field included.
TEST(TKitXmlWriter, TypedEmptyOptionalValuesWriteAndAlertAsTheirVariants) {
    // Holds the same value twice: inside Tipado, where it keeps its own C++ type, and as a
    // QVariant. Suprimir comes last with a default so that only the row about bare amounts has to
    // name it.
    struct TCaso {
        const char* Nome;
        TKitTipoCampo Tipo;
        int Min, Max, Ocorrencias;
        std::function<TKitXmlElement(TKitXmlWriter&, TKitTipoCampo, int, int, int)> Tipado;
        QVariant Variante;
        bool Suprimir = false;
    };
    // The generic lambda captures the value with its static type, so overload resolution inside
    // picks the overload of AdicionarCampo for QString, Currency, double or int. Passing a
    // QVariant through here would test the same path twice.
    const auto campo = [](auto Valor) {
        return [Valor](TKitXmlWriter& W, TKitTipoCampo T, int Min, int Max, int Oc) {
            return W.AdicionarCampo(T, QStringLiteral("X01"), QStringLiteral("x"), Min, Max, Oc, Valor,
                                    QStringLiteral("Campo"));
        };
    };
    // Besides plain empties the rows hold zeros whose text breaks a limit: with a minimum of 4 and
    // a maximum of 3, zero is padded to "0000" and is then too long. A shortcut that skipped such
    // fields without their length check would lose the alert.
    const TCaso casos[] = {
        {"empty text", tcTexto, 1, 60, 0, campo(QString()), QString()},
        {"empty raw text", tcTextoBruto, 1, 60, 0, campo(QString()), QString()},
        {"empty zero-padded text", tcTextoZeros, 4, 4, 0, campo(QString()), QString()},
        {"empty digits alert", tcDigitos, 4, 4, 0, campo(QString()), QString()},
        {"blank text", tcTexto, 1, 60, 0, campo(QStringLiteral("  ")), QStringLiteral("  ")},
        {"zero amount", tcDecimal2, 1, 15, 0, campo(Currency(0)), QVariant::fromValue(Currency(0))},
        {"zero amount too long", tcDecimal4, 1, 3, 0, campo(Currency(0)), QVariant::fromValue(Currency(0))},
        {"zero amount, min above", tcDecimal2, 8, 9, 0, campo(Currency(0)), QVariant::fromValue(Currency(0))},
        {"zero amount bare", tcDecimal2, 1, 1, 0, campo(Currency(0)), QVariant::fromValue(Currency(0)), true},
        {"required zero amount", tcDecimal2, 1, 15, 1, campo(Currency(0)), QVariant::fromValue(Currency(0))},
        {"zero number", tcDecimal10, 0, 21, 0, campo(0.0), 0.0},
        {"negative zero number", tcDecimal2, 0, 15, 0, campo(-0.0), -0.0},
        {"zero number too long", tcDecimal3, 0, 2, 0, campo(0.0), 0.0},
        {"zero integer", tcInteiro, 1, 3, 0, campo(0), 0},
        {"zero integer too long", tcInteiro, 4, 3, 0, campo(0), 0},
        {"zero integer as text kind", tcTexto, 1, 3, 0, campo(0), 0},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.Nome);
        // Two writers, because the alerts collect in the writer and the two lists are compared
        // with each other at the end.
        TWriterTeste tipado, variante;
        tipado.Opcoes().SuprimirDecimais = variante.Opcoes().SuprimirDecimais = c.Suprimir;
        const TKitXmlElement e = c.Tipado(tipado, c.Tipo, c.Min, c.Max, c.Ocorrencias);
        const TKitXmlElement esperado = variante.AdicionarCampo(c.Tipo, QStringLiteral("X01"), QStringLiteral("x"), c.Min,
                                                                c.Max, c.Ocorrencias, c.Variante, QStringLiteral("Campo"));
        // Nothing is compared with a literal: the variant path, pinned by the earlier tables, is
        // the reference for the typed one.
        EXPECT_EQ(Xml(e), Xml(esperado));
        EXPECT_EQ(AlertasDe(tipado), AlertasDe(variante));
    }
}

TEST(TKitXmlWriter, SomenteValidarAlertsWithoutElements) {
    // With this option the checks run as usual and fill the alerts, but no element comes back, not
    // even for a valid required field.
    ConferirCasos(
        {
            {"valid", tcTexto, 1, 60, 1, QStringLiteral("ABC"), "-"},
            {"too long",
             tcTexto,
             1,
             2,
             1,
             QStringLiteral("ABC"),
             "-",
             {QStringLiteral("Tamanho maior que o máximo permitido [ABC]")}},
        },
        [](TKitXmlWriterOptions& o) { o.SomenteValidar = true; });
}

TEST(TKitXmlWriter, AdicionarCampoPutsTheAttributeOnElementsWithContent) {
    TWriterTeste w;
    // The attribute is given as one text, "name=value". Blanks around the text and around the
    // equals sign are removed, so " nItem = 1 " becomes nItem="1".
    const auto comConteudo = w.AdicionarCampo(tcTexto, QStringLiteral("H01"), QStringLiteral("det"), 1, 60, 1,
                                              QStringLiteral("x"), QString(), true, QStringLiteral(" nItem = 1 "));
    EXPECT_EQ(Xml(comConteudo), QStringLiteral("<det nItem=\"1\">x</det>"));
    // An element without content is written without the attribute, even though one was passed.
    const auto vazio = w.AdicionarCampo(tcTexto, QStringLiteral("H01"), QStringLiteral("det"), 0, 60, 1, QString(),
                                        QString(), true, QStringLiteral("nItem=1"));
    EXPECT_EQ(Xml(vazio), QStringLiteral("<det/>"));
    // An attribute text of blanks counts as none, so no nameless attribute is written.
    const auto semAtributo = w.AdicionarCampo(tcTexto, QStringLiteral("H01"), QStringLiteral("det"), 1, 60, 1,
                                              QStringLiteral("x"), QString(), true, QStringLiteral("   "));
    EXPECT_EQ(Xml(semAtributo), QStringLiteral("<det>x</det>"));
}

TEST(TKitXmlWriter, PrefixoPrefixesEveryElementName) {
    TWriterTeste w;
    // The prefix is set without a colon; the writer adds it between prefix and name.
    w.SetPrefixo(QStringLiteral("nfe"));
    EXPECT_EQ(Xml(w.AdicionarCampo(tcInteiro, QStringLiteral("B02"), QStringLiteral("cUF"), 2, 2, 1, 35)),
              QStringLiteral("<nfe:cUF>35</nfe:cUF>"));
}

// ---- Alerts ---------------------------------------------------------------------------------

TEST(TKitXmlWriter, RegistrarAlertaFillsThePattern) {
    TWriterTeste w;
    w.RegistrarAlerta(QStringLiteral("B04"), QStringLiteral("natOp"), QStringLiteral("Conteúdo inválido"),
                      QStringLiteral("  Descrição da Natureza da Operação "));
    // The pattern is read when an alert is registered: the alert above keeps the default form and
    // those below take this one. A mark that occurs twice, as %ID% does here, is replaced in both
    // places.
    w.Opcoes().FormatoAlerta = QStringLiteral("%ID%|%TAG%|%MSG%|%DESCRICAO%|%TAGNIVEL%|%ID%");
    w.RegistrarAlerta(QStringLiteral("B02"), QStringLiteral("cUF"), QStringLiteral("m"), QStringLiteral("d"));
    // A message that is blank or empty registers nothing, so four calls leave two alerts. Checks
    // can therefore pass on their message without testing it first.
    w.RegistrarAlerta(QStringLiteral("B02"), QStringLiteral("cUF"), QStringLiteral("  "), QStringLiteral("d"));
    w.RegistrarAlerta(QStringLiteral("B02"), QStringLiteral("cUF"), QString(), QStringLiteral("d"));
    EXPECT_EQ(AlertasDe(w), (QStringList{QStringLiteral("TAG:%TAGNIVEL% ID:B04/natOp(Descrição da Natureza da "
                                                        "Operação) - Conteúdo inválido."),
                                         QStringLiteral("B02|cUF|m|d|%TAGNIVEL%|B02")}));
}

TEST(TKitXmlWriter, AdicionarCampoTrimsIdAndTagOfItsAlerts) {
    TWriterTeste w;
    // The blanks around the ID and the tag must go from the element name too, since a blank is not
    // allowed in an XML name.
    const auto e = w.AdicionarCampo(tcTexto, QStringLiteral(" B04 "), QStringLiteral(" natOp "), 1, 60, 1, QString(),
                                    QStringLiteral("Natureza"));
    EXPECT_EQ(Xml(e), QStringLiteral("<natOp/>"));
    EXPECT_EQ(AlertasDe(w),
              QStringList{QStringLiteral("TAG:%TAGNIVEL% ID:B04/natOp(Natureza) - Nenhum valor informado.")});
}

// The limit itself is allowed: 999 of 999 is silent and 1000 alerts, with the maximum added to the
// message.
TEST(TKitXmlWriter, AlertarOcorrenciasAlertsOnlyAboveTheMaximum) {
    TWriterTeste w;
    w.AlertarOcorrencias(QStringLiteral("B12a"), QStringLiteral("NFref"), 999, 999,
                         QStringLiteral("Quantidade de Documento Fiscal"));
    EXPECT_TRUE(AlertasDe(w).isEmpty());
    w.AlertarOcorrencias(QStringLiteral("B12a"), QStringLiteral("NFref"), 1000, 999,
                         QStringLiteral("Quantidade de Documento Fiscal"));
    EXPECT_EQ(AlertasDe(w), QStringList{QStringLiteral("TAG:%TAGNIVEL% ID:B12a/NFref(Quantidade de Documento Fiscal) - "
                                                       "Número de ocorrências maior que o máximo permitido - Máximo "
                                                       "999.")});
}

// ---- CNPJ and CPF ---------------------------------------------------------------------------

TEST(TKitXmlWriter, AdicionarCNPJCPFChoosesCleansFillsAndChecks) {
    // There are three alerts because there are two checks: the number itself, reported under the
    // tag that was chosen, and the length, reported under both IDs and both tags.
    const QString cnpjInvalido = QStringLiteral("TAG:%TAGNIVEL% ID:C02/CNPJ(CNPJ) - Conteúdo inválido.");
    const QString cpfInvalido = QStringLiteral("TAG:%TAGNIVEL% ID:C03/CPF(CPF) - Conteúdo inválido.");
    const QString tamanhoInvalido = QStringLiteral("TAG:%TAGNIVEL% ID:C02-C03/CNPJ-CPF(CNPJ/CPF) - Conteúdo inválido.");
    // Punctuation is removed first and the length of the rest picks the tag: five or eleven
    // characters give a CPF, thirteen to fifteen a CNPJ. Filling brings "12345" to eleven places
    // and a thirteen-character number to fourteen. Fifteen characters are cut to fourteen, without
    // an alert. Letters are kept and made upper case. An empty required value becomes a CNPJ of
    // zeros when filled, which is reported, or an empty element when not, which is silent.
    struct {
        const char* Valor;
        bool PreencherZeros, Obrigatorio;
        const char* Esperado;
        QStringList Alertas;
    } const casos[] = {
        {"", true, false, "-", {}},
        {"", true, true, "<CNPJ>00000000000000</CNPJ>", {cnpjInvalido}},
        {"", false, true, "<CNPJ/>", {}},
        {"111.444.777-35", true, true, "<CPF>11144477735</CPF>", {}},
        {"111.444.777-36", true, true, "<CPF>11144477736</CPF>", {cpfInvalido}},
        {"11.222.333/0001-81", true, true, "<CNPJ>11222333000181</CNPJ>", {}},
        {"1.234.567/0001-95", true, true, "<CNPJ>01234567000195</CNPJ>", {}},
        {"1.234.567/0001-95", false, true, "<CNPJ>1234567000195</CNPJ>", {cnpjInvalido, tamanhoInvalido}},
        {"112223330001810", true, true, "<CNPJ>11222333000181</CNPJ>", {}},
        {"12345", true, true, "<CPF>00000012345</CPF>", {cpfInvalido}},
        {"12345", false, true, "<CPF>12345</CPF>", {cpfInvalido, tamanhoInvalido}},
        {"12.abc.345/01de-35", true, true, "<CNPJ>12ABC34501DE35</CNPJ>", {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Valor);
        TWriterTeste w;
        const auto e = w.AdicionarCNPJCPF(QStringLiteral("C02"), QStringLiteral("C03"), c.PreencherZeros, c.Obrigatorio,
                                          QString::fromUtf8(c.Valor));
        EXPECT_EQ(Xml(e), QString::fromUtf8(c.Esperado));
        EXPECT_EQ(AlertasDe(w), c.Alertas);
    }
}

TEST(TKitXmlWriter, AdicionarCNPJWritesBrazilianPartiesAndEmptiesForeignOnes) {
    const QString invalido = QStringLiteral("TAG:%TAGNIVEL% ID:B17/CNPJ(CNPJ(MF)) - Conteúdo inválido.");
    // With cPais 1058 the number is cleaned and checked but not filled: "123" stays as it is and
    // raises the length alert before the one about its content. With 5860 the element is written
    // empty, and even a number with a wrong check digit raises nothing.
    struct {
        const char* Valor;
        int cPais;
        const char* Esperado;
        QStringList Alertas;
    } const casos[] = {
        {"11.222.333/0001-81", 1058, "<CNPJ>11222333000181</CNPJ>", {}},
        {"12.abc.345/01de-35", 1058, "<CNPJ>12ABC34501DE35</CNPJ>", {}},
        {"11.222.333/0001-82", 1058, "<CNPJ>11222333000182</CNPJ>", {invalido}},
        {"123",
         1058,
         "<CNPJ>123</CNPJ>",
         {QStringLiteral("TAG:%TAGNIVEL% ID:B17/CNPJ(CNPJ(MF)) - Tamanho menor que o mínimo permitido [123]."),
          invalido}},
        {"11.222.333/0001-82", 5860, "<CNPJ/>", {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Valor);
        TWriterTeste w;
        const auto e = w.AdicionarCNPJ(QStringLiteral("B17"), QString::fromUtf8(c.Valor), true, c.cPais);
        EXPECT_EQ(Xml(e), QString::fromUtf8(c.Esperado));
        EXPECT_EQ(AlertasDe(w), c.Alertas);
    }
}

// ---- Signature ---------------------------------------------------------------------------------

TEST(TKitXmlWriter, GerarSignatureBuildsTheGroupTheSchemaWants) {
    TSignature assinada;
    assinada.URI = QStringLiteral("#NFe35261211222333000181550010000000011000000010");
    assinada.DigestValue = QStringLiteral("2jmj7l5rSw0yVb/vlWAYkK/YBwk=");
    assinada.SignatureValue = QStringLiteral("c2lnbmF0dXJl");
    assinada.X509Certificate = QStringLiteral("Y2VydGlmaWNhZG8=");
    // the skeleton a writer puts in an unsigned document, to be filled by the signer
    TSignature esqueleto;
    esqueleto.URI = QStringLiteral("#NFe35261211222333000181550010000000011000000010");
    // Both forms must satisfy the schema: the signed group, and the skeleton whose digest,
    // signature and certificate are empty.
    for (const TSignature* assinatura : {&assinada, &esqueleto}) {
        SCOPED_TRACE(assinatura->DigestValue.toStdString());
        TWriterTeste w;
        // The group becomes the root of a document of its own, so that the validator can check it
        // directly against the signature schema.
        w.Documento().SetRoot(w.GerarSignature(*assinatura));
        const QByteArray xml = w.Documento().Xml();

        QdTeste::TPastaTemporaria pasta;
        const QString arquivo = pasta.Arquivo(QStringLiteral("assinatura.xml"));
        QdTeste::GravarArquivo(arquivo, xml);
        // The validator reads a file, hence the temporary folder, which lives until the end of the
        // loop body. An empty text means that it had no complaint.
        EXPECT_EQ(ErrosDoXmllint(QdTeste::PastaEsquemas() + QStringLiteral("/xmldsig-core-schema_v1.01.xsd"),
                                 arquivo),
                  QString())
            << xml.toStdString();
    }
}

TEST(TKitXmlWriter, GerarSignatureOfAnUnsignedDocumentIsTheEmptySkeleton) {
    TSignature vazia;
    vazia.URI = QStringLiteral("#NFe1");
    TWriterTeste w;
    // The whole text is compared, which fixes the order of the elements and the algorithm names.
    // The elements for digest, signature and certificate must be there although empty, since they
    // are the places a signer fills; the reference URI is already set.
    EXPECT_EQ(Xml(w.GerarSignature(vazia)),
              QStringLiteral("<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo>"
                             "<CanonicalizationMethod Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/>"
                             "<SignatureMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#rsa-sha1\"/>"
                             "<Reference URI=\"#NFe1\"><Transforms>"
                             "<Transform Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\"/>"
                             "<Transform Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/>"
                             "</Transforms><DigestMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#sha1\"/>"
                             "<DigestValue/></Reference></SignedInfo><SignatureValue/>"
                             "<KeyInfo><X509Data><X509Certificate/></X509Data></KeyInfo></Signature>"));
}

// ---- Document ------------------------------------------------------------------------------------

TEST(TKitXmlDocument, XmlIsUtf8WithDeclarationAndEscapes) {
    TWriterTeste w;
    TKitXmlDocument& doc = w.Documento();
    // The namespace is given at the root alone. The child created below without one appears in the
    // text with no xmlns of its own.
    TKitXmlElement raiz =
        doc.CreateElement(QStringLiteral("NFe"), QStringLiteral("http://www.portalfiscal.inf.br/nfe"));
    doc.SetRoot(raiz);
    TKitXmlElement inf = doc.CreateElement(QStringLiteral("infNFe"));
    // Inside an attribute the double quote has to be escaped too, or it would end the value early.
    // In element text it stays as it is, as the table of texts shows.
    inf.SetAttribute(QStringLiteral("Id"), QStringLiteral("a\"b<c&"));
    raiz.AppendChild(inf);
    inf.AppendChild(w.AdicionarCampo(tcTexto, QStringLiteral("B04"), QStringLiteral("natOp"), 1, 60, 1,
                                     QStringLiteral("Venda & devolução <5>"), QString(), true));
    // An optional empty field comes back as a null element, and appending that adds nothing.
    // Callers can therefore append the result of AdicionarCampo without testing it.
    inf.AppendChild(w.AdicionarCampo(tcTexto, QStringLiteral("B05"), QStringLiteral("xNada"), 1, 60, 0, QString()));
    EXPECT_EQ(doc.Xml(),
              QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                         "<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe Id=\"a&quot;b&lt;c&amp;\">"
                         "<natOp>Venda &amp; devolucao &lt;5&gt;</natOp></infNFe></NFe>\n"));
}

TEST(TKitXmlDocument, ClearEmptiesTheDocumentAndLoadXmlRefusesBrokenText) {
    TKitXmlDocument doc;
    doc.SetRoot(doc.CreateElement(QStringLiteral("a")));
    // An element with no parent still belongs to the document, so Clear has to cope with it as
    // well as with the tree under the root.
    doc.CreateElement(QStringLiteral("never appended"));
    doc.Clear();
    EXPECT_TRUE(doc.Root().IsNull());
    // An empty document gives no text at all, not a lone XML declaration.
    EXPECT_EQ(doc.Xml(), QByteArray());
    EXPECT_TRUE(doc.LoadXml("<a><b>1</b></a>"));
    EXPECT_EQ(doc.Root().FirstChild(QStringLiteral("b")).Text(), QStringLiteral("1"));
    // A failed load does not bring back the earlier content: the tree read two statements before
    // is gone and the root is null.
    EXPECT_FALSE(doc.LoadXml("<a><b></a>"));
    EXPECT_TRUE(doc.Root().IsNull());
}

// A field written as the document is built goes into the text whole and
// waits for its parent: taken in the order made, the text needs no tree;
// any other use of it (taken out of order, never taken, taken by an element
// made after it, given more text, taken twice) makes the text through the
// tree. Either way the text is the tree's, byte for byte.
TEST(TKitXmlWriter, FieldsWrittenAsBuiltWaitForTheirParentInOrder) {
    // Takes the body of the document as a function, so each row can decide in which order fields
    // are made and appended.
    class TWriterMontagem : public TWriterTeste {
    public:
        std::function<void(TKitXmlWriter&, TKitXmlElement)> Montar;
        void GerarDocumentoXml() override {
            // The same writer builds its document more than once in this test; without clearing, a
            // second build would start on top of the first.
            Documento().Clear();
            TKitXmlElement raiz = CriarElemento(QStringLiteral("r"));
            Documento().SetRoot(raiz);
            Montar(*this, raiz);
        }
    };
    const auto texto = [](TKitXmlWriter& W, const char* Tag, const QString& Valor) {
        // A minimum of 0 lets the empty text of a row through as an empty element.
        return W.AdicionarCampo(tcTexto, QStringLiteral("X01"), QLatin1StringView(Tag), 0, 60, 1, Valor);
    };
    const auto numero = [](TKitXmlWriter& W, const char* Tag, const Currency& Valor) {
        return W.AdicionarCampo(tcDecimal2, QStringLiteral("X02"), QLatin1StringView(Tag), 1, 15, 1, Valor);
    };
    // SemArvore states which path must have made the text. Without it a row could pass on equal
    // bytes while the faster path was never used.
    struct TCaso {
        const char* Nome;
        std::function<void(TKitXmlWriter&, TKitXmlElement)> Montar;
        bool SemArvore;
        const char* Corpo;  // what the root holds
    };
    // The direct path works only while fields are appended in the order they were made, because
    // their text is already laid down in that order. A group made after a field would have to open
    // before it, and added text would have to go inside it. A field appended twice moves to its
    // last place, since a tree node has one parent, so its first place must vanish.
    const TCaso casos[] = {
        {"each taken as made",
         [&](TKitXmlWriter& W, TKitXmlElement R) {
             R.AppendChild(texto(W, "a", QStringLiteral("ABC")));
             R.AppendChild(numero(W, "b", Currency(1.5)));
             R.AppendChild(texto(W, "c", QString()));
             R.AppendChild(texto(W, "d", QStringLiteral("A & B")));
             R.AppendChild(texto(W, "e", QStringLiteral("AÇÃO")));
         },
         true, "<a>ABC</a><b>1.50</b><c/><d>A &amp; B</d><e>ACAO</e>"},
        {"two made, taken in order",
         [&](TKitXmlWriter& W, TKitXmlElement R) {
             const TKitXmlElement a = texto(W, "a", QStringLiteral("1"));
             const TKitXmlElement b = numero(W, "b", Currency(2));
             R.AppendChild(a);
             R.AppendChild(b);
         },
         true, "<a>1</a><b>2.00</b>"},
        {"two made, taken in reverse",
         [&](TKitXmlWriter& W, TKitXmlElement R) {
             const TKitXmlElement a = texto(W, "a", QStringLiteral("1"));
             const TKitXmlElement b = texto(W, "b", QStringLiteral("2"));
             R.AppendChild(b);
             R.AppendChild(a);
         },
         false, "<b>2</b><a>1</a>"},
        {"one never taken",
         [&](TKitXmlWriter& W, TKitXmlElement R) {
             texto(W, "a", QStringLiteral("1"));
             R.AppendChild(texto(W, "b", QStringLiteral("2")));
         },
         false, "<b>2</b>"},
        {"taken by a group made after it",
         [&](TKitXmlWriter& W, TKitXmlElement R) {
             const TKitXmlElement a = texto(W, "a", QStringLiteral("1"));
             TKitXmlElement g = W.CriarElemento(QStringLiteral("g"));
             g.AppendChild(a);
             R.AppendChild(g);
         },
         false, "<g><a>1</a></g>"},
        {"more text added to it",
         [&](TKitXmlWriter& W, TKitXmlElement R) {
             TKitXmlElement a = texto(W, "a", QStringLiteral("1"));
             a.AddText(QStringLiteral("2"));
             R.AppendChild(a);
         },
         false, "<a>12</a>"},
        {"taken twice",
         [&](TKitXmlWriter& W, TKitXmlElement R) {
             const TKitXmlElement a = texto(W, "a", QStringLiteral("1"));
             R.AppendChild(a);
             R.AppendChild(texto(W, "b", QStringLiteral("2")));
             R.AppendChild(a);
         },
         false, "<b>2</b><a>1</a>"},
    };
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        TWriterMontagem w;
        w.Montar = caso.Montar;
        // Called directly, so that Documento holds a tree whose text can serve as the reference.
        w.GerarDocumentoXml();
        const QByteArray daArvore = w.Documento().Xml();
        // The reference is checked against a literal too; otherwise both paths could agree on the
        // same wrong text.
        EXPECT_EQ(daArvore, QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<r>") + caso.Corpo + "</r>\n");
        EXPECT_EQ(w.GerarXml(), daArvore);
        // Asked after GerarXml, because it tells how that call made its text.
        EXPECT_EQ(w.TextoSemArvore(), caso.SemArvore);
    }
}

// Texts are told and narrowed a word or eight characters at a time, the last
// word read again overlapping: what needs cleaning or escaping is found in
// any place, across a step's edge and in the overlap, and the text written
// as built is the tree's.
TEST(TKitXmlWriter, TextsAreToldWholeAtEveryLengthAndPlace) {
    // A document with a single field under the root, the smallest one in which the field's text
    // can be written as the document is built. Valor has to be set before the document is
    // generated.
    class TWriterUmCampo : public TWriterTeste {
    public:
        QString Valor;
        void GerarDocumentoXml() override {
            Documento().Clear();
            TKitXmlElement raiz = CriarElemento(QStringLiteral("r"));
            Documento().SetRoot(raiz);
            raiz.AppendChild(AdicionarCampo(tcTexto, QStringLiteral("X01"), QStringLiteral("x"), 0, 60, 1, Valor));
        }
    };
    // Lengths and places matter here, not the words. "ABCDEFGH&" has nine characters: after a step
    // of eight one is left, so the last step reaches back and reads seven of them again. In
    // "ABCDEFG  HIJKLMNOPQ" the two blanks are characters eight and nine, one on each side of the
    // edge, so neither step sees the pair whole. The last row's emoji takes two UTF-16 units, and
    // both have to go.
    const struct {
        const char16_t* Valor;
        const char* Escrito;
    } casos[] = {
        {u"ABC", "ABC"},
        {u"ABCDEFG", "ABCDEFG"},
        {u"ABCDEFGH&", "ABCDEFGH&amp;"},                 // in the overlapping last word
        {u"ABCDEFGHIJKLMNO<", "ABCDEFGHIJKLMNO&lt;"},    // last of two full steps
        {u"ABCDEFG  HIJKLMNOPQ", "ABCDEFG HIJKLMNOPQ"},  // blanks across a step's edge
        {u"ABC  DEFGHIJKLMNOP", "ABC DEFGHIJKLMNOP"},    // inside the first step
        {u"ABCDEFGHIJKLMNOP  Q", "ABCDEFGHIJKLMNOP Q"},  // in the tail after two steps
        {u"ABCDEFGHIJKLMN\u00C7O", "ABCDEFGHIJKLMNCO"},  // an accent in the last step
        {u"ABCDEFGHIJ\u007F", "ABCDEFGHIJ"},             // DEL, refused by the layout
        {u"ABCDEFGH\U0001F600", "ABCDEFGH"},             // a character beyond 0xFFFF
    };
    for (const auto& c : casos) {
        const QString valor = QString::fromUtf16(c.Valor);
        SCOPED_TRACE(valor.toStdString());
        TWriterUmCampo w;
        w.Valor = valor;
        w.GerarDocumentoXml();
        const QByteArray daArvore = w.Documento().Xml();
        EXPECT_EQ(daArvore, QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<r><x>") + c.Escrito + "</x></r>\n");
        // The first comparison checks the cleaning against the literal, this one checks that the
        // text written directly is the same.
        EXPECT_EQ(w.GerarXml(), daArvore);
    }
}

// ---- Typed reading -----------------------------------------------------------------------------------

TEST(KitXmlBase, LerValorTagReadsEveryKind) {
    // Reading is lenient and raises nothing for these inputs. An unreadable decimal gives 0, and
    // an integer is made of the digits found, so "4.2" reads as 42. With DecimaisComoDigitos the
    // kind places the point: "1250" with two places is 12.5 and "5" with three is 0.005. The
    // offset "-03:00" is dropped, not applied, so the time stays 09:05:07. The word "TRUE" is
    // accepted in capitals, while "1" in the textual boolean kind is false.
    struct {
        const char* Texto;
        TKitTipoCampo Tipo;
        QVariant Esperado;
        bool DecimaisComoDigitos = false;
    } const casos[] = {
        {" Ação ", tcTexto, QStringLiteral("Ação")},
        {"0012", tcTextoZeros, QStringLiteral("0012")},
        {" 42 ", tcInteiro, 42},
        {"", tcInteiro, 0},
        {"4.2", tcInteiro, 42},  // the digits of the text
        {"9876543210", tcInteiro64, qint64(9876543210)},
        {"12.50", tcDecimal2, 12.5},
        {"12,5", tcDecimal2, 12.5},
        {"", tcDecimal4, 0.0},
        {"x", tcDecimal4, 0.0},
        {"1250", tcDecimal2, 12.5, true},
        {"5", tcDecimal3, 0.005, true},
        {"2026-12-13", tcData, QVariant::fromValue(InstanteNota(2026, 12, 13))},
        {"2026-12-13T09:05:07-03:00", tcDataHora, QVariant::fromValue(InstanteNota(2026, 12, 13, 9, 5, 7))},
        {"20261213", tcDataDigitos, QVariant::fromValue(InstanteNota(2026, 12, 13))},
        {"20261213090507", tcDataHoraDigitos, QVariant::fromValue(InstanteNota(2026, 12, 13, 9, 5, 7))},
        {"", tcData, QVariant::fromValue(TDateTime())},
        {"09:05", tcHora, QVariant::fromValue(EncodeTime(9, 5, 0, 0))},
        {"090507", tcHoraDigitos, QVariant::fromValue(EncodeTime(9, 5, 7, 0))},
        {"13/12/2026", tcDataBR, QVariant::fromValue(InstanteNota(2026, 12, 13))},
        {"12/13/2026", tcDataMDA, QVariant::fromValue(InstanteNota(2026, 12, 13))},
        {"13122026", tcDataDDMMAAAA, QVariant::fromValue(InstanteNota(2026, 12, 13))},
        {"TRUE", tcBooleano, true},
        {"1", tcBooleanoTexto, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Texto);
        TKitXmlDocument doc;
        // The content is put into a small document of its own, so the outer blanks of a row reach
        // the reader and trimming is tested too. An ASSERT is used because without a root the
        // comparison would say nothing.
        ASSERT_TRUE(doc.LoadXml(QByteArray("<v>") + c.Texto + "</v>"));
        EXPECT_EQ(LerValorTag(doc.Root(), c.Tipo, c.DecimaisComoDigitos), c.Esperado);
    }
}

TEST(KitXmlBase, LerValorTagOfAnAbsentElementReadsEmpty) {
    // A null element reads as the empty value of its kind, an empty text, zero or false, so an
    // optional tag can be read without first asking whether it is there.
    EXPECT_EQ(LerValorTag(TKitXmlElement(), tcTexto), QVariant(QString()));
    EXPECT_EQ(LerValorTag(TKitXmlElement(), tcDecimal2), QVariant(0.0));
    EXPECT_EQ(LerValorTag(TKitXmlElement(), tcBooleano), QVariant(false));
}

TEST(KitXmlBase, LerValorTagRaisesForAnUnknownKind) {
    TKitXmlDocument doc;
    ASSERT_TRUE(doc.LoadXml("<vProd>x</vProd>"));
    // A number outside the known kinds, forced in by a cast, raises instead of returning an empty
    // value. The message carries the node's name and its content, which lets the wrong field be
    // found.
    EXPECT_TRUE(QdTeste::Lanca<EKitException>([&] { LerValorTag(doc.Root(), TKitTipoCampo(26)); },
                                              QStringLiteral("Node <vProd> com conteúdo inválido. x")));
}

TEST(KitXmlBase, LerCNPJCPFAndLerAtributo) {
    TKitXmlDocument doc;
    ASSERT_TRUE(
        doc.LoadXml("<r><a><CNPJ/><CPF> 11144477735 </CPF></a><b n=\" 7 \"><CNPJ>1</CNPJ><CPF>2</CPF></b></r>"));
    // An empty CNPJ element does not hide the CPF beside it: the first is tried, and the second is
    // read when it gives nothing. In group "b" both have content and the CNPJ wins.
    EXPECT_EQ(LerCNPJCPF(doc.Root().FirstChild(QStringLiteral("a"))), QStringLiteral("11144477735"));
    EXPECT_EQ(LerCNPJCPF(doc.Root().FirstChild(QStringLiteral("b"))), QStringLiteral("1"));
    EXPECT_EQ(LerAtributo(doc.Root().FirstChild(QStringLiteral("b")), QStringLiteral("n")), QStringLiteral("7"));
    // An attribute that is missing gives an empty text and raises nothing. One that is present is
    // trimmed, as the line above shows.
    EXPECT_EQ(LerAtributo(doc.Root().FirstChild(QStringLiteral("b")), QStringLiteral("m")), QString());
}

TEST(KitXmlBase, LerAssinaturaReadsBackTheWrittenGroup) {
    // The four fields get different values, so that a reader which mixed two of them up would be
    // noticed.
    TSignature escrita;
    escrita.URI = QStringLiteral("#NFe1");
    escrita.DigestValue = QStringLiteral("ZGlnZXN0");
    escrita.SignatureValue = QStringLiteral("dmFsb3I=");
    escrita.X509Certificate = QStringLiteral("Y2VydA==");
    TWriterTeste w;
    TKitXmlElement nfe = w.Documento().CreateElement(QStringLiteral("NFe"));
    w.Documento().SetRoot(nfe);
    nfe.AppendChild(w.GerarSignature(escrita));
    TKitXmlDocument lido;
    // Goes through the serialised text into a second document, so the reading sees what a receiver
    // would and not the elements still held by the writer.
    ASSERT_TRUE(lido.LoadXml(w.Documento().Xml()));

    TSignature lida;
    LerAssinatura(lido.Root().FirstChild(QStringLiteral("Signature")), lida);
    EXPECT_EQ(lida.URI, escrita.URI);
    EXPECT_EQ(lida.DigestValue, escrita.DigestValue);
    EXPECT_EQ(lida.SignatureValue, escrita.SignatureValue);
    EXPECT_EQ(lida.X509Certificate, escrita.X509Certificate);

    TSignature intocada;
    intocada.URI = QStringLiteral("#x");
    // A missing group leaves the target as it was and does not clear it. Whoever reads several
    // documents into one TSignature must reset it, or the values of the last one stay.
    LerAssinatura(lido.Root().FirstChild(QStringLiteral("nada")), intocada);
    EXPECT_EQ(intocada.URI, QStringLiteral("#x"));
}

}  // namespace tst_KitXmlWriter_impl

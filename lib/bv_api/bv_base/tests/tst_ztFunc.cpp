#include <ztFunc.h>

#include <Classes.h>
#include <Cp1252.h>
#include <DateUtils.h>
#include <QdTesting.h>
#include <SysUtils.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <sys/socket.h>
#include <unistd.h>

namespace tst_ztFunc_impl {

QStringList Linhas(const TStrings& Lista) { return Lista.ToStringList(); }

// Waits (bounded) for the file a detached process renames into place.
QByteArray EsperarArquivo(const QString& Caminho) {
    QdTeste::EsperarAte([&] { return QFile::exists(Caminho); });
    return QdTeste::LerArquivo(Caminho);
}

}  // namespace tst_ztFunc_impl

using tst_ztFunc_impl::Linhas;

TEST(ztFunc, CharacterClasses) {
    struct {
        char16_t C;
        bool Letra, Digito, Controle;
    } const casos[] = {
        {u' ', true, false, false},           {u'A', true, false, false},  {u'z', true, false, false},
        {u'Ç', true, false, false},           {u'ú', true, false, false},  {u'Ã', true, false, false},
        {u'è', false, false, false},  // not among the accented letters
        {u'Ñ', false, false, false},          {u'0', false, true, false},  {u'9', false, true, false},
        {u'-', false, false, false},          {u'\t', false, false, true}, {char16_t(31), false, false, true},
        {char16_t(127), false, false, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(int(c.C));
        EXPECT_EQ(EhLetra(QChar(c.C)), c.Letra);
        EXPECT_EQ(EhDigito(QChar(c.C)), c.Digito);
        EXPECT_EQ(EhLetraOuDigito(QChar(c.C)), c.Letra || c.Digito);
        EXPECT_EQ(EhControle(QChar(c.C)), c.Controle);
    }
    EXPECT_TRUE(ztFunc::CharInSet(u'b', u"abc"));
    EXPECT_FALSE(ztFunc::CharInSet(u'B', u"abc"));
}

TEST(ztFunc, DateParts) {
    const TDateTime data = EncodeDate(2024, 2, 7) + 0.5;
    EXPECT_EQ(MesDe(data), 2);
    EXPECT_EQ(ParteData(0, data), 2024);
    EXPECT_EQ(ParteData(1, data), 2);
    EXPECT_EQ(ParteData(2, data), 7);
    EXPECT_THROW(ParteData(3, data), EAssertionFailed);
    struct {
        Word Ano, Mes, Dias;
    } const meses[] = {{2024, 2, 29}, {2023, 2, 28}, {1900, 2, 28}, {2000, 2, 29}, {2026, 4, 30}, {2026, 12, 31}};
    for (const auto& m : meses) {
        SCOPED_TRACE(m.Ano * 100 + m.Mes);
        EXPECT_EQ(DiasNoMes(EncodeDate(m.Ano, m.Mes, 10)), m.Dias);
    }
    EXPECT_TRUE(ValorEntre(1, 1, 2));
    EXPECT_TRUE(ValorEntre(2, 1, 2));
    EXPECT_FALSE(ValorEntre(2.0001, 1, 2));
}

TEST(ztFunc, PosApartirDeSearchesFromAPosition) {
    struct {
        const char* Sub;
        const char* S;
        int Inicio;
        int Esperado;
    } const casos[] = {
        {" ", "a b", 3, 0},  {"c", "abc", 3, 3}, {"b", "abcb", 3, 4}, {"b", "abcb", 0, 0},
        {"bc", "abc", 3, 0},  // can't fit from 3
        {"a", "abc", 1, 1},  {"", "abc", 1, 0},  {"x", "abc", 1, 0},  {"a", "abc", 4, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 in %2 from %3").arg(c.Sub, c.S).arg(c.Inicio).toStdString());
        EXPECT_EQ(PosApartirDe(c.Sub, c.S, c.Inicio), c.Esperado);
    }
}

TEST(ztFunc, PosAnteriorFindsTheLastStartAtOrBefore) {
    struct {
        const char* Sub;
        const char* S;
        int Inicio;
        int Esperado;
    } const casos[] = {
        {" ", "a b c", -1, 4},   {" ", "a b c", 3, 2},   {" ", "a b c", 2, 2}, {" ", "a b c", 1, 0},
        {" ", "a b c", 0, 0},    {"b", "abc", -2, 0},    {"", "abc", -1, 0},   {"bc", "abcbc", 3, 2},
        {"bc", "abcbc", 100, 4}, {"abcd", "abc", -1, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 in %2 before %3").arg(c.Sub, c.S).arg(c.Inicio).toStdString());
        EXPECT_EQ(PosAnterior(c.Sub, c.S, c.Inicio), c.Esperado);
    }
}

TEST(ztFunc, CopyFromTextoAposDireita) {
    EXPECT_EQ(CopyFrom("abcdef", 3), "cdef");
    EXPECT_EQ(CopyFrom("abcdef", 6), "f");
    EXPECT_EQ(CopyFrom("abcdef", 7), "");
    EXPECT_EQ(CopyFrom("abcdef", 0), "abcdef");
    EXPECT_EQ(TextoApos("chave=valor", "="), "valor");
    EXPECT_EQ(TextoApos("a::b::c", "::"), "b::c");
    EXPECT_EQ(TextoApos("semigual", "="), "");
    EXPECT_EQ(Direita("abc", 2), "bc");
    EXPECT_EQ(Direita("abc", 5), "abc");
}

TEST(ztFunc, PaddingAndCentring) {
    EXPECT_EQ(PadR("ABC", 5), "ABC  ");
    EXPECT_EQ(PadR("ABCDEF", 3), "ABC");
    EXPECT_EQ(PadL("ABCDEF", 3), "DEF");
    EXPECT_EQ(PadL("AB", 4), "  AB");
    EXPECT_EQ(PadRChar("7", 3, u'0'), "700");
    EXPECT_EQ(PadLChar("7", 3, u'0'), "007");
    struct {
        const char* Texto;
        int Tamanho;
        const char* Esperado;
    } const centro[] = {
        {"AB", 5, " AB  "},  // the odd blank goes to the right
        {"AB", 6, "  AB  "},    {"ABC", 6, " ABC  "},  {"AB", 2, "AB"},        {"", 2, "  "},
        {"ABCDEF", 5, "ABCDE"}, {"ABCDEF", 4, "ABCD"}, {"ABCDEFG", 4, "BCDE"}, {"AB", 0, ""},
    };
    for (const auto& c : centro) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.Texto).arg(c.Tamanho).toStdString());
        EXPECT_EQ(PadC(c.Texto, c.Tamanho), QString::fromUtf8(c.Esperado));
    }
    EXPECT_EQ(PadCChar("x", 3, u'*'), "*x*");
}

TEST(ztFunc, StrZeroPadsWithZeros) {
    struct {
        int Valor, Tamanho;
        const char* Esperado;
    } const casos[] = {{42, 5, "00042"}, {123456, 3, "123456"}, {0, 3, "000"}, {-42, 5, "-00042"}, {7, 1, "7"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Valor);
        EXPECT_EQ(StrZero(c.Valor, c.Tamanho), QString::fromUtf8(c.Esperado));
    }
    EXPECT_EQ(IfThenStr(true, "sim", "não"), "sim");
    EXPECT_EQ(IfThenStr(false, "sim", "não"), "não");
}

TEST(ztFunc, ProperCaseRemoverAcentosSomenteNumeros) {
    EXPECT_EQ(ProperCase("JOSÉ DA SILVA-SANTOS"), "José da Silva-Santos");
    EXPECT_EQ(ProperCase("rua dr.joão"), "Rua Dr.João");
    EXPECT_EQ(ProperCase("foo_bar"), "Foo_bar");  // "_" is no word break here
    EXPECT_EQ(RemoverAcentos("ÁÂÃÀÄáâãàäÉÊÈËéêèëÍÎÌÏíîìïÓÔÕÒÖóôõòöÚÛÙÜúûùüÇçÝý"),
              "AAAAAaaaaaEEEEeeeeIIIIiiiiOOOOOoooooUUUUuuuuCcYy");
    EXPECT_EQ(RemoverAcentos("AÇÚCAR Ñ€º-12"), "ACUCAR    -12");
    EXPECT_EQ(SomenteNumeros("(11) 98765-4321"), "11987654321");
}

TEST(ztFunc, CompactarTextoCollapsesBlanksAndLineBreaks) {
    struct {
        const char* Texto;
        const char* Esperado;
    } const casos[] = {
        {"  a   b  ", "a b"}, {"a\r\nb", "a b"}, {"a \r\n  b", "a b"}, {"", ""}, {"a\tb", "a\tb"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Texto);
        EXPECT_EQ(CompactarTexto(c.Texto), QString::fromUtf8(c.Esperado));
    }
}

TEST(ztFunc, QuebrarTextoBreaksAfterTheLastBlank) {
    struct {
        const char* Texto;
        int Largura;
        QStringList Esperado;
    } const casos[] = {
        {"AAAA BBBB CCCC", 9, {"AAAA ", "BBBB CCCC"}},
        {"AAAA BBBB CCCC", 10, {"AAAA BBBB ", "CCCC"}},  // a blank at the width ends the line
        {"ABCDEFGHIJ", 4, {"ABCD", "EFGH", "IJ"}},       // a long word is cut at the width
        {"", 5, {""}},
        {"abc", 0, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Texto);
        TStringList linhas;
        QuebrarTexto(c.Texto, linhas, c.Largura);
        EXPECT_EQ(Linhas(linhas), c.Esperado);
    }
    TStringList existentes(QStringList{"antes"});
    QuebrarTexto("a b", existentes, 10);
    EXPECT_EQ(Linhas(existentes), QStringList({"antes", "a b"}));
}

TEST(ztFunc, JustificarTextoWidensEveryLineButTheLast) {
    // "A B C " needs four blanks: after its end blank, then leftwards gap by
    // gap, then again from the last blank.
    for (const char* texto : {"A B C DDDDDDDDDD", "  A   B\r\nC  DDDDDDDDDD "}) {
        SCOPED_TRACE(texto);
        TStringList linhas(QStringList{"antes"});
        JustificarTexto(texto, linhas, 10, true);
        EXPECT_EQ(Linhas(linhas), QStringList({"antes", "A  B  C   ", "DDDDDDDDDD"}));
    }
    TStringList linhas;
    JustificarTexto("AAA BB CC DDDD", linhas, 8, false);
    EXPECT_EQ(Linhas(linhas), QStringList({"AAA BB  ", "CC DDDD"}));
}

TEST(ztFunc, ValorExtensoWritesAmountsUpToMillions) {
    struct {
        double Valor;
        const char* Esperado;
    } const casos[] = {
        {1, "UM REAL"},
        {2, "DOIS REAIS"},
        {2000000, "DOIS MILHOES DE REAIS"},
        {1000.5, "HUM MIL REAIS E CINQUENTA CENTAVOS"},
        {0.01, "UM CENTAVO"},
        {0.5, "CINQUENTA CENTAVOS"},
        {1234, "HUM MIL, DUZENTOS E TRINTA E QUATRO REAIS"},
        {2025, "DOIS MIL, VINTE E CINCO REAIS"},  // a blank in the last group asks for a comma
        {999999999.99,
         "NOVECENTOS E NOVENTA E NOVE MILHOES, NOVECENTOS E NOVENTA E NOVE MIL, NOVECENTOS E NOVENTA E NOVE REAIS E "
         "NOVENTA E NOVE CENTAVOS"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Valor);
        EXPECT_EQ(ValorExtenso(MoedasPadrao(), c.Valor), QString::fromUtf8(c.Esperado));
    }
    EXPECT_EQ(CentenaPorExtenso(110), "CENTO E DEZ");
    EXPECT_EQ(CentenaPorExtenso(21), "VINTE E UM");
}

TEST(ztFunc, ValorExtensoOutOfRangeRaises) {
    for (double v : {1e9, 5e9, -0.01}) {
        SCOPED_TRACE(v);
        try {
            ValorExtenso(MoedasPadrao(), v);
            ADD_FAILURE() << "no exception";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), "Valor fora da faixa");
        }
    }
    EXPECT_THROW(CentenaPorExtenso(1000), EConvertError);
}

TEST(ztFunc, MoedaParaFloatAllowsBlanksBesideTheSymbol) {
    struct {
        const char* Texto;
        double Esperado;
    } const casos[] = {
        {"R$ 1.234,56", 1234.56}, {"1.234,56 R$", 1234.56}, {"(10,00)", -10}, {"", 0}, {"1.234", 1234},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Texto);
        EXPECT_DOUBLE_EQ(MoedaParaFloat(c.Texto), c.Esperado);
    }
    for (const char* texto : {"1.23,4", "R$ R$ 5", "1 234"}) {
        SCOPED_TRACE(texto);
        EXPECT_THROW(MoedaParaFloat(texto), EConvertError);
    }
}

TEST(ztFunc, ArredondarRoundsHalvesUp) {
    struct {
        int Casas;
        double Valor, Esperado;
    } const casos[] = {
        {2, 1.234, 1.23}, {2, 1.235, 1.24}, {2, 1.236, 1.24},   {0, 2.5, 3},        {1, 0.05, 0.1},
        {3, 2.0004, 2.0}, {2, 0.125, 0.13}, {2, -1.236, -1.24}, {2, -1.234, -1.23},  // negatives mirror
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.Casas).arg(c.Valor, 0, 'g', 17).toStdString());
        EXPECT_EQ(Arredondar(c.Casas, c.Valor), c.Esperado);
    }
}

TEST(ztFunc, TruncarAbsorbsRepresentationError) {
    struct {
        int Digito;
        double Valor, Esperado;
    } const casos[] = {
        {-2, 2.999, 2.99}, {-2, 1.15, 1.15},  {-2, 4.35, 4.35},   {-2, 0.29, 0.29},
        {0, 9.99995, 10},  {1, 1234.5, 1230}, {-2, -1.15, -1.15}, {-2, -2.999, -2.99},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.Digito).arg(c.Valor, 0, 'g', 17).toStdString());
        EXPECT_EQ(Truncar(c.Digito, c.Valor), c.Esperado);
    }
}

TEST(ztFunc, FormatarNumeroUsesThousandsSeparators) {
    EXPECT_EQ(FormatarNumero(2, 1234567.891), "1.234.567,89");
    EXPECT_EQ(FormatarNumero(0, 1234.4), "1.234");
    EXPECT_EQ(FormatarNumero(2, -1234.5), "-1.234,50");
    EXPECT_EQ(FormatarNumero(3, 0), "0,000");
}

TEST(ztFunc, EmbaralharScramblesByPosition) {
    // Stored texts depend on these exact bytes: 0x6A 0x95 0x37 0xD0 0x58 0xD2 0xC4 0x24.
    const QString esperado = Cp1252::Decode(QByteArray::fromHex("6a9537d058d2c424"));
    EXPECT_EQ(Embaralhar("Senha-1!"), esperado);
    EXPECT_EQ(Desembaralhar(esperado), "Senha-1!");
    EXPECT_EQ(Embaralhar(""), "");
    EXPECT_THROW(Embaralhar(QString::fromUtf8("ł")), EConvertError);
}

TEST(ztFunc, EmbaralharRoundTripsEveryCp1252CharacterAtEveryPosition) {
    QByteArray todos;
    for (int b = 0; b < 256; ++b) todos += char(b);
    // Nine prefixes put each byte in each of the nine position classes.
    for (int deslocamento = 0; deslocamento < 9; ++deslocamento) {
        SCOPED_TRACE(deslocamento);
        const QString texto = Cp1252::Decode(QByteArray(deslocamento, 'x') + todos);
        const QString embaralhado = Embaralhar(texto);
        ASSERT_EQ(embaralhado.size(), texto.size());
        EXPECT_NE(embaralhado, texto);
        EXPECT_EQ(Desembaralhar(embaralhado), texto);
    }
}

TEST(ztFunc, SystemFolders) {
    EXPECT_EQ(PastaAplicacao(), QCoreApplication::applicationDirPath() + u'/');
    EXPECT_EQ(PastaSistema(), "/usr/lib");
    EXPECT_EQ(IncluirBarraFinal("/tmp/x"), "/tmp/x/");
    EXPECT_EQ(IncluirBarraFinal("/tmp/x/"), "/tmp/x/");
}

TEST(ztFunc, PastaTemporariaIsPrivateAndStable) {
    const QString pasta = PastaTemporaria();
    ASSERT_TRUE(pasta.endsWith(u'/'));
    EXPECT_EQ(PastaTemporaria(), pasta);
    EXPECT_TRUE(pasta.startsWith(QDir::tempPath() + u'/'));
    const QFileInfo info(pasta);
    ASSERT_TRUE(info.isDir());
    const auto outros =
        QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    EXPECT_EQ(info.permissions() & outros, QFile::Permissions());
}

class AbrirURLTest : public ::testing::Test {
protected:
    // A stand-in for xdg-open first on PATH that records its arguments.
    AbrirURLTest() {
        const QString script = Pasta.Arquivo("xdg-open");
        QdTeste::GravarArquivo(
            script, QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '%1.tmp' && mv '%1.tmp' '%1'\n")
                        .arg(Argumentos())
                        .toUtf8());
        QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", (Pasta.Caminho() + u':').toUtf8() + PathOriginal);
    }
    ~AbrirURLTest() override { qputenv("PATH", PathOriginal); }

    QString Argumentos() const { return Pasta.Arquivo("args"); }

    QdTeste::TPastaTemporaria Pasta;
    QByteArray PathOriginal = qgetenv("PATH");
};

TEST_F(AbrirURLTest, PassesTheAddressAsOneArgumentWithoutAShell) {
    const QString url = QStringLiteral("http://exemplo.com.br/?a=1;touch %1 $(id)").arg(Pasta.Arquivo("injetado"));
    ASSERT_TRUE(AbrirURL(url));
    EXPECT_EQ(QString::fromUtf8(tst_ztFunc_impl::EsperarArquivo(Argumentos())), "1\n" + url + "\n");
    EXPECT_FALSE(QFile::exists(Pasta.Arquivo("injetado")));
}

// The program that opens the address gets none of this process's
// descriptors: a socket opened without close-on-exec (as the database client
// opens its connection) stays here.
TEST_F(AbrirURLTest, TheProgramStartedInheritsNoSocket) {
    const QString lista = Pasta.Arquivo("fds");
    const QString script = Pasta.Arquivo("xdg-open");
    QdTeste::GravarArquivo(script, QStringLiteral("#!/bin/sh\nls /proc/$$/fd > '%1.tmp' && mv '%1.tmp' '%1'\n")
                                       .arg(lista)
                                       .toUtf8());
    const int aberto = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(aberto, 0);
    // A number the shell does not take for itself.
    constexpr int Alto = 77;
    ASSERT_EQ(::dup2(aberto, Alto), Alto);
    ::close(aberto);
    const auto fechar = qScopeGuard([] { ::close(Alto); });
    ASSERT_TRUE(AbrirURL(QStringLiteral("https://exemplo.com.br")));
    const QStringList herdados = QString::fromLatin1(tst_ztFunc_impl::EsperarArquivo(lista)).split(u'\n');
    EXPECT_TRUE(herdados.contains(QStringLiteral("0"))) << herdados.join(u' ').toStdString();
    EXPECT_FALSE(herdados.contains(QString::number(Alto))) << herdados.join(u' ').toStdString();
}

TEST_F(AbrirURLTest, MailToPrefixesTheAddress) {
    ASSERT_TRUE(AbrirMailTo("fulano@exemplo.com.br"));
    EXPECT_EQ(tst_ztFunc_impl::EsperarArquivo(Argumentos()), "1\nmailto:fulano@exemplo.com.br\n");
}

// The desktop handler opens whatever it is given: files, .desktop
// entries, any scheme some program claims.
TEST_F(AbrirURLTest, RefusesEveryAddressButWebAndMail) {
    for (const char* url : {"file:///etc/passwd", "/etc/passwd", "FILE:/etc/passwd", "javascript:alert(1)",
                            "smb://servidor/pasta", "ftp://exemplo.com.br", "www.exemplo.com.br", " ../segredo"}) {
        SCOPED_TRACE(url);
        EXPECT_FALSE(AbrirURL(QString::fromLatin1(url)));
    }
    EXPECT_FALSE(QFile::exists(Argumentos()));
}

TEST_F(AbrirURLTest, SchemeIsMatchedWithoutCase) {
    ASSERT_TRUE(AbrirURL(" HTTPS://exemplo.com.br/a "));
    EXPECT_EQ(tst_ztFunc_impl::EsperarArquivo(Argumentos()), "1\nHTTPS://exemplo.com.br/a\n");
}

TEST_F(AbrirURLTest, RefusesAnAddressThatReadsAsAnOption) {
    EXPECT_FALSE(AbrirURL("--help"));
    EXPECT_FALSE(AbrirURL(""));
    EXPECT_FALSE(QFile::exists(Argumentos()));
}

#include <uAppCoreExcecoes.h>
#include <uAppCoreValidadores.h>

#include <Classes.h>

#include <QdTesting.h>

namespace tst_uAppCoreValidadores_impl {

struct CasoDoc {
    const char* Numero;
    bool Obrigatorio;
    bool Valido;
};

// Check digits worked out by hand: weights 2, 3, ... from the right; "r" is
// the sum's remainder by 11, the digit 0 below 2, else 11 - r.
//   111.444.777-35: 1·10+1·9+1·8+4·7+4·6+4·5+7·4+7·3+7·2 = 162, r 8 -> 3;
//                   with the 3 weighed 2 and the rest one weight up: 204, r 6 -> 5
//   529.982.247-25: 295, r 9 -> 2; 347, r 6 -> 5
//   100.000.001-08: 1·10+1·2 = 12, r 1 -> 0; 1·11+1·3+0·2 = 14, r 3 -> 8
const CasoDoc CasosCPF[] = {
    {"111.444.777-35", false, true},
    {"11144477735", false, true},
    {"111444777-35", false, true},
    {"529.982.247-25", true, true},
    {"100.000.001-08", false, true},    // first check digit 0 from a remainder of 1
    {"111.444.777-36", false, false},   // second check digit wrong
    {"111.444.777-25", false, false},   // first check digit wrong
    {"111.444.777-53", false, false},   // check digits swapped
    {" 111.444.777-35", false, false},  // a blank in front fails every mask
    {"111.444.777-35 ", false, false},
    {"111.444.77735", false, false},  // punctuation of no accepted mask
    {"111 444 777 35", false, false},
    {"111/444/777-35", false, false},
    {"1114447773", false, false},      // ten digits
    {"111444777350", false, false},    // twelve digits
    {"111.444.777-3A", false, false},  // a letter in a digit's place
    {"ABC.DEF.GHI-JK", false, false},
    {"abc", false, false},
    {"111.111.111-11", false, false},  // one repeated digit passes the check digits
    {"00000000000", false, false},
    {"99999999999", false, false},
    {"111", false, false},
    {"", false, true},  // no number
    {"   ", false, true},
    {"   .   .   -  ", false, true},  // what an empty masked edit gives
    {"", true, false},                // ...unless one is required
    {"   .   .   -  ", true, false},
};

//   11.222.333/0001-81: 1·5+1·4+2·3+2·2+2·9+3·8+3·7+3·6+0+0+0+1·2 = 102, r 3 -> 8;
//                       1·6+1·5+2·4+2·3+2·2+3·9+3·8+3·7+0+0+0+1·3+8·2 = 120, r 10 -> 1
//   12.ABC.345/01DE-35 (the Receita Federal's example; letters are code - 48,
//   A 17, B 18, C 19, D 20, E 21):
//       1·5+2·4+17·3+18·2+19·9+3·8+4·7+5·6+0·5+1·4+20·3+21·2 = 459, r 8 -> 3;
//       1·6+2·5+17·4+18·3+19·2+3·9+4·8+5·7+0·6+1·5+20·4+21·3+3·2 = 424, r 6 -> 5
const CasoDoc CasosCNPJ[] = {
    {"11.222.333/0001-81", false, true},
    {"11222333000181", true, true},
    {"12.ABC.345/01DE-35", true, true},
    {"12ABC34501DE35", false, true},
    {"12.abc.345/01de-35", false, true},  // lower case is read as upper
    {"11.222.333/0001-82", false, false},
    {"11.222.333/0001-71", false, false},
    {"12.ABC.345/01DE-53", false, false},
    {"12.ABD.345/01DE-35", false, false},  // one letter changed
    {"12.ABC.345/01DE-3F", false, false},  // check digits are digits
    {"1122233300018", false, false},       // thirteen characters
    {"112223330001811", false, false},     // fifteen
    {"12.ÇBC.345/01DE-35", false, false},  // letters outside A-Z
    {"12.ABC.345/01DÉ-35", false, false},
    {"00.000.000/0000-00", false, false},  // passes the check digits
    {"11.111.111/1111-11", false, false},
    {"", false, true},
    {"  .   .   /    -  ", false, true},
    {"", true, false},
    {"   ", true, false},
};

}  // namespace tst_uAppCoreValidadores_impl

using namespace tst_uAppCoreValidadores_impl;

// ---- CPF and CNPJ -------------------------------------------------------------

TEST(TCPF, EhValidoChecksMaskRepeatedDigitsAndCheckDigits) {
    for (const CasoDoc& C : CasosCPF) {
        SCOPED_TRACE(std::string(C.Numero) + (C.Obrigatorio ? " required" : ""));
        EXPECT_EQ(TCPF::EhValido(QString::fromUtf8(C.Numero), C.Obrigatorio), C.Valido);
    }
}

TEST(TCNPJ, EhValidoChecksAlphanumericCheckDigits) {
    for (const CasoDoc& C : CasosCNPJ) {
        SCOPED_TRACE(std::string(C.Numero) + (C.Obrigatorio ? " required" : ""));
        EXPECT_EQ(TCNPJ::EhValido(QString::fromUtf8(C.Numero), C.Obrigatorio), C.Valido);
    }
}

TEST(TCPF, ValidarRaisesValidationErrorWithItsMessage) {
    EXPECT_NO_THROW(TCPF::Validar(QStringLiteral("111.444.777-35"), true));
    try {
        TCPF::Validar(QStringLiteral("111.444.777-36"), false);
        FAIL() << "no exception";
    } catch (const uAppCore::EValidationError& E) {
        EXPECT_EQ(E.Message(), QStringLiteral("CPF inválido"));
    }
    EXPECT_THROW(TCPF::Validar(QString(), true), uAppCore::EValidationError);
}

TEST(TCNPJ, ValidarRaisesValidationErrorWithItsMessage) {
    EXPECT_NO_THROW(TCNPJ::Validar(QStringLiteral("12.ABC.345/01DE-35"), true));
    try {
        TCNPJ::Validar(QStringLiteral("12.ABC.345/01DE-36"), false);
        FAIL() << "no exception";
    } catch (const uAppCore::EValidationError& E) {
        EXPECT_EQ(E.Message(), QStringLiteral("CNPJ inválido"));
    }
}

TEST(TNumDocBase, SetNumeroStoresLettersAndDigitsOfAValidNumber) {
    const INumDocPtr Cpf = std::make_shared<TCPF>();
    Cpf->SetNumero(QStringLiteral("111.444.777-35"));
    EXPECT_EQ(Cpf->GetNumero(), QStringLiteral("11144477735"));
    EXPECT_TRUE(Cpf->NumeroValido());
    EXPECT_EQ(Cpf->NumeroFormatado(), QStringLiteral("111.444.777-35"));

    const INumDocPtr Cnpj = std::make_shared<TCNPJ>();
    Cnpj->SetNumero(QStringLiteral("12.ABC.345/01DE-35"));
    EXPECT_EQ(Cnpj->GetNumero(), QStringLiteral("12ABC34501DE35"));
    EXPECT_TRUE(Cnpj->NumeroValido());
    EXPECT_EQ(Cnpj->NumeroFormatado(), QStringLiteral("12.ABC.345/01DE-35"));
}

TEST(TNumDocBase, SetNumeroOfAnInvalidNumberRaisesAndKeepsTheOldOne) {
    TCPF Cpf;
    Cpf.SetNumero(QStringLiteral("529.982.247-25"));
    const char* Invalidos[] = {"529.982.247-26", "abc", "111.111.111-11", "5299822472"};
    for (const char* N : Invalidos) {
        SCOPED_TRACE(N);
        EXPECT_THROW(Cpf.SetNumero(QString::fromUtf8(N)), uAppCore::EValidationError);
        EXPECT_EQ(Cpf.GetNumero(), QStringLiteral("52998224725"));
    }

    TCNPJ Cnpj;
    Cnpj.SetNumero(QStringLiteral("11.222.333/0001-81"));
    EXPECT_THROW(Cnpj.SetNumero(QStringLiteral("11.222.333/0001-18")), uAppCore::EValidationError);
    EXPECT_EQ(Cnpj.GetNumero(), QStringLiteral("11222333000181"));
}

TEST(TNumDocBase, SetNumeroOfABlankTextClearsTheNumber) {
    TCNPJ Cnpj;
    Cnpj.SetNumero(QStringLiteral("11.222.333/0001-81"));
    Cnpj.SetNumero(QStringLiteral("  .   .   /    -  "));
    EXPECT_EQ(Cnpj.GetNumero(), QString());
    EXPECT_TRUE(Cnpj.NumeroValido());
    // The mask's blank stands in for every missing character.
    EXPECT_EQ(Cnpj.NumeroFormatado(), QStringLiteral("  .   .   /    -  "));
    TCPF Cpf;
    EXPECT_EQ(Cpf.NumeroFormatado(), QStringLiteral("   .   .   -  "));
}

// ---- TUFs ---------------------------------------------------------------------

TEST(TUFs, TabelaHoldsTheTwentySevenUnitsInOrder) {
    QStringList Linhas;
    for (const TUFRec& U : TUFs::Tabela())
        Linhas << QStringLiteral("%1|%2|%3|%4").arg(U.Regiao, U.Sigla, U.Nome).arg(U.CodigoIBGE);
    const QStringList Esperado = {
        QStringLiteral("N|AC|ACRE|12"),
        QStringLiteral("NE|AL|ALAGOAS|27"),
        QStringLiteral("N|AP|AMAPÁ|16"),
        QStringLiteral("N|AM|AMAZONAS|13"),
        QStringLiteral("NE|BA|BAHIA|29"),
        QStringLiteral("NE|CE|CEARÁ|23"),
        QStringLiteral("CO|DF|DISTRITO FEDERAL|53"),
        QStringLiteral("SE|ES|ESPÍRITO SANTO|32"),
        QStringLiteral("CO|GO|GOIÁS|52"),
        QStringLiteral("NE|MA|MARANHÃO|21"),
        QStringLiteral("CO|MT|MATO GROSSO|51"),
        QStringLiteral("CO|MS|MATO GROSSO DO SUL|50"),
        QStringLiteral("SE|MG|MINAS GERAIS|31"),
        QStringLiteral("N|PA|PARÁ|15"),
        QStringLiteral("NE|PB|PARAÍBA|25"),
        QStringLiteral("S|PR|PARANÁ|41"),
        QStringLiteral("NE|PE|PERNAMBUCO|26"),
        QStringLiteral("NE|PI|PIAUÍ|22"),
        QStringLiteral("SE|RJ|RIO DE JANEIRO|33"),
        QStringLiteral("NE|RN|RIO GRANDE DO NORTE|24"),
        QStringLiteral("S|RS|RIO GRANDE DO SUL|43"),
        QStringLiteral("N|RO|RONDÔNIA|11"),
        QStringLiteral("N|RR|RORAIMA|14"),
        QStringLiteral("S|SC|SANTA CATARINA|42"),
        QStringLiteral("SE|SP|SÃO PAULO|35"),
        QStringLiteral("NE|SE|SERGIPE|28"),
        QStringLiteral("N|TO|TOCANTINS|17"),
    };
    EXPECT_EQ(Linhas, Esperado);
}

TEST(TUFs, ListaSiglasAndCarregarSiglasFollowTheTable) {
    const QString Lista =
        QStringLiteral("AC,AL,AP,AM,BA,CE,DF,ES,GO,MA,MT,MS,MG,PA,PB,PR,PE,PI,RJ,RN,RS,RO,RR,SC,SP,SE,TO");
    EXPECT_EQ(TUFs::ListaSiglas(), Lista);
    TStringList Siglas;
    Siglas.Add(QStringLiteral("antiga"));
    TUFs::CarregarSiglas(Siglas);
    EXPECT_EQ(Siglas.ToStringList().join(u','), Lista);
}

TEST(TUFs, LookUpsAnswerUnknownValuesWithoutRaising) {
    EXPECT_EQ(TUFs::CodigoIBGE(QStringLiteral("SP")), 35);
    EXPECT_EQ(TUFs::CodigoIBGE(QStringLiteral("EX")), 99);
    EXPECT_EQ(TUFs::CodigoIBGE(QStringLiteral("XX")), -1);
    EXPECT_EQ(TUFs::CodigoIBGE(QStringLiteral("sp")), -1);
    EXPECT_EQ(TUFs::CodigoIBGE(QString()), -1);
    EXPECT_EQ(TUFs::IndiceDaSigla(QStringLiteral("AC")), 0);
    EXPECT_EQ(TUFs::IndiceDaSigla(QStringLiteral("TO")), 26);
    EXPECT_EQ(TUFs::IndiceDaSigla(QStringLiteral("EX")), -1);
    EXPECT_EQ(TUFs::SiglaPorIndice(24), QStringLiteral("SP"));
    EXPECT_EQ(TUFs::SiglaPorCodigoIBGE(53), QStringLiteral("DF"));
    EXPECT_EQ(TUFs::SiglaPorCodigoIBGE(99), QString());
    EXPECT_EQ(TUFs::SiglaPorCodigoIBGE(0), QString());
}

TEST(TUFs, SiglaPorIndiceOutsideTheTableRaises) {
    EXPECT_THROW(TUFs::SiglaPorIndice(-1), EArgumentoInvalido);
    EXPECT_THROW(TUFs::SiglaPorIndice(27), EArgumentoInvalido);
}

TEST(TUFs, PorCodigoIBGEFillsTheRecordOrLeavesIt) {
    TUFRec UF;
    TUFs::PorCodigoIBGE(43, UF);
    EXPECT_EQ(UF.Sigla, QStringLiteral("RS"));
    EXPECT_EQ(UF.Nome, QStringLiteral("RIO GRANDE DO SUL"));
    EXPECT_EQ(UF.Regiao, QStringLiteral("S"));
    EXPECT_EQ(UF.CodigoIBGE, 43);
    TUFs::PorCodigoIBGE(99, UF);
    EXPECT_EQ(UF.Sigla, QStringLiteral("RS"));
    EXPECT_EQ(UF.CodigoIBGE, 43);
}

// ---- TValidador -----------------------------------------------------------------

TEST(TValidador, ValidarUFAcceptsWholeUpperCaseAbbreviationsOnly) {
    EXPECT_TRUE(TValidador::ValidarUF(QStringLiteral("SP")));
    EXPECT_TRUE(TValidador::ValidarUF(QStringLiteral("TO")));
    // Pieces of "AC,AL,..." are no states, though a search inside the list
    // would find them.
    const char* Invalidas[] = {"sp", "A", "C,A", ",", "", "SP ", " SP", "EX", "XX", "SPA"};
    for (const char* UF : Invalidas) {
        SCOPED_TRACE(UF);
        EXPECT_FALSE(TValidador::ValidarUF(QString::fromUtf8(UF)));
    }
}

TEST(TValidador, ValidarCEPMatchesTheStateRanges) {
    const struct {
        const char* CEP;
        const char* UF;
        bool Valido;
    } Casos[] = {
        {"01310100", "SP", true},  {"01310100", "", true},     {"01310100", "RJ", false}, {"01310100", "sp", false},
        {"01310100", "XX", false}, {"01310-100", "SP", false},  // nine characters
        {"1310100", "", false},    {"013101000", "", false},   {"0131010A", "", false},   {"        ", "", false},
        {"", "", false},           {"00999999", "", false},  // below the first range
        {"01000000", "SP", true},                            // first code of a range
        {"19999999", "SP", true},                            // last code of a range
        {"69299999", "AM", true},                            // Amazonas is split around Roraima
        {"69300000", "RR", true},  {"69400000", "AM", true},   {"72800000", "GO", true},  // Goiás and the Federal
                                                                                          // District interleave
        {"73000000", "DF", true},  {"78899999", "MT", true},   {"78900000", "", false},   // the gap between MT and MS
        {"78999999", "MS", false}, {"79000000", "MS", true},   {"99999999", "RS", true},
    };
    for (const auto& C : Casos) {
        SCOPED_TRACE(std::string(C.CEP) + " " + C.UF);
        EXPECT_EQ(TValidador::ValidarCEP(QString::fromUtf8(C.CEP), QString::fromUtf8(C.UF)), C.Valido);
    }
}

TEST(TValidador, ValidarEmailMatchesTheWholeAddress) {
    const struct {
        const char* Email;
        bool Valido;
    } Casos[] = {
        {"fulano@empresa.com.br", true},
        {"Fulano.Tal+nfe@Empresa.COM", true},
        {"o'brien@empresa.ie", true},
        {"fulano@empresa", false},
        {"fulano@empresa.c", false},
        {"@empresa.com", false},
        {"fulano@", false},
        {"fulano@@empresa.com", false},
        {"fulano @empresa.com", false},
        {"fulano@empresa.com ", false},
        {"fulano@empresa.com\n", false},  // a final line break is not the end of the text
        {"fulano@empresa.com\nbeltrano", false},
        {"joão@empresa.com", false},
        {"fulano@empresa.com.1", false},
        {"", false},
        {"   ", false},
    };
    for (const auto& C : Casos) {
        SCOPED_TRACE(C.Email);
        EXPECT_EQ(TValidador::ValidarEmail(QString::fromUtf8(C.Email)), C.Valido);
    }
}

TEST(TValidador, ValidarURLNeedsAMatchingBeginningOnly) {
    const struct {
        const char* URL;
        bool Valido;
    } Casos[] = {
        {"http://www.quindora.com.br", true},
        {"https://quindora.com.br/suporte/pagina.html", true},
        {"ftp://arquivos.quindora.com", true},
        {"www.quindora.com.br", true},
        {"http://usuario:senha@quindora.com:8080/", true},
        {"quindora.com.br e mais texto", true},  // the expression has no end anchor
        {"quindora", false},                     // no dot
        {"1quindora.com", false},                // host begins with a letter
        {"http://", false},
        {" http://quindora.com", false},
        {"", false},
    };
    for (const auto& C : Casos) {
        SCOPED_TRACE(C.URL);
        EXPECT_EQ(TValidador::ValidarURL(QString::fromUtf8(C.URL)), C.Valido);
    }
}

// Digits before the check digit, from the right, weigh 3, 1, 3, ...:
//   7891000315507: 0·3+5+5·3+1+3·3+0+0+0+1·3+9+8·3+7 = 73 -> 10-3 = 7
//   96385074 (EAN-8): 7·3+0+5·3+8+3·3+6+9·3 = 86 -> 4
//   036000291452 (UPC): 5·3+4+1·3+9+2·3+0+0+0+6·3+3+0 = 58 -> 2
//   17891000315504 (GTIN-14): 73 + 1·3 = 76 -> 4
//   7000000000010: 1·3+7 = 10 -> 0
TEST(TValidador, ValidarEANChecksLengthAndCheckDigit) {
    const struct {
        const char* Codigo;
        bool Valido;
    } Casos[] = {
        {"7891000315507", true},
        {"96385074", true},
        {"036000291452", true},
        {"17891000315504", true},
        {"7000000000010", true},
        {"7891000315508", false},
        {"7891000315517", false},  // one digit changed
        {"8791000315507", false},  // two digits swapped
        {"96385075", false},
        {"1789100031550", false},
        {"789100031550", false},
        {"7891000315", false},  // ten digits
        {"789100031550X", false},
        {"789100031550 ", false},
        {" 7891000315507", false},
        {"7891-00031550", false},
        {"", false},
    };
    for (const auto& C : Casos) {
        SCOPED_TRACE(C.Codigo);
        EXPECT_EQ(TValidador::ValidarEAN(QString::fromUtf8(C.Codigo)), C.Valido);
    }
}

TEST(TValidador, ConfereMascaraComparesPositionByPosition) {
    const struct {
        const char* Texto;
        const char* Mascara;
        bool Confere;
    } Casos[] = {
        {"123.456.789-09", "999.999.999-99", true},
        {"12345678909", "99999999999", true},
        {"123.456.789-0", "999.999.999-99", false},  // shorter
        {"123.456.789-090", "999.999.999-99", false},
        {"123-456.789-09", "999.999.999-99", false},  // wrong literal
        {"1234.56789-09", "999.999.999-99", false},   // digit where a literal goes
        {"123.456.78A-09", "999.999.999-99", false},  // letter where a digit goes
        {"ABC", "ABC", true},                         // other characters match themselves
        {"9", "9", true},
        {"", "9", false},
    };
    for (const auto& C : Casos) {
        SCOPED_TRACE(std::string(C.Texto) + " / " + C.Mascara);
        EXPECT_EQ(TValidador::ConfereMascara(QString::fromUtf8(C.Texto), QString::fromUtf8(C.Mascara)), C.Confere);
    }
}

TEST(TValidador, CodeValidatorsFollowTheirMasksAndRules) {
    enum Validador { Placa, Ano, GTIN, NCM, Fatura };
    struct Caso {
        Validador V;
        const char* Texto;
        bool Valido;
    };
    const Caso Casos[] = {
        {Placa, "ABC1234", true},   {Placa, "ABC1D23", true},   {Placa, "abc1234", false},
        {Placa, "AB1234", false},   {Placa, "ABC-1234", false}, {Placa, "", false},
        {Ano, "2024", true},        {Ano, "2023/2024", true},   {Ano, "24", false},
        {Ano, "2024-2025", false},  {Ano, "20A4", false},
        // Public examples: EAN-8, UPC-A, EAN-13, GTIN-14.
        {GTIN, "96385074", true},   {GTIN, "036000291452", true}, {GTIN, "4006381333931", true},
        {GTIN, "00012345600012", true}, {GTIN, "4006381333932", false}, {GTIN, "400638133393", false},
        {GTIN, "40063813339 1", false}, {GTIN, "", false},
        {NCM, "84", true},          {NCM, "84713012", true},    {NCM, "84713012-1", true},
        {NCM, "8471301", false},    {NCM, "8471.30.12", false},
        {Fatura, "123-202401/A", true}, {Fatura, "123-000000/I", true}, {Fatura, "123-202413/A", false},
        {Fatura, "123-199912/A", false}, {Fatura, "123-202401/E", false}, {Fatura, "123-202401A", false},
    };
    for (const Caso& C : Casos) {
        SCOPED_TRACE(C.Texto);
        const QString T = QString::fromUtf8(C.Texto);
        bool Resultado = false;
        switch (C.V) {
            case Placa: Resultado = TValidador::ValidarPlaca(T); break;
            case Ano: Resultado = TValidador::ValidarAnoVeiculo(T); break;
            case GTIN: Resultado = TValidador::ValidarGTIN(T); break;
            case NCM: Resultado = TValidador::ValidarNCM(T); break;
            case Fatura: Resultado = TValidador::ValidarNumeroFatura(T); break;
        }
        EXPECT_EQ(Resultado, C.Valido);
    }
}

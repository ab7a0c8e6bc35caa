#include <KitDFeException.h>
#include <KitDFeUtil.h>

#include <QdTesting.h>

#include <QDomDocument>
#include <QScopeGuard>

#include <string>
#include <vector>

namespace tst_KitDFeUtil_impl {

// Keys below were computed apart from this code (modulo 11 with weights 2 to
// 9 from the right, each character worth its code minus 48).
const QString Chave55 = QStringLiteral("35261211222333000181550010000012341123456792");

// Restores the system generator when the test ends.
class TFonteRoteirizada {
public:
    explicit TFonteRoteirizada(std::vector<quint32> Sorteios) : FSorteios(std::move(Sorteios)) {
        DefinirFonteAleatoriaDFe([this] { return FSorteios.at(FProximo++); });
    }
    ~TFonteRoteirizada() { DefinirFonteAleatoriaDFe({}); }
    size_t Usados() const { return FProximo; }

private:
    std::vector<quint32> FSorteios;
    size_t FProximo = 0;
};

}  // namespace tst_KitDFeUtil_impl

using tst_KitDFeUtil_impl::Chave55;
using tst_KitDFeUtil_impl::TFonteRoteirizada;

TEST(KitDFeUtil, MontarChaveDFeComposesEveryModel) {
    const TDateTime dezembro = EncodeDate(2026, 12, 13);
    struct {
        int cUF;
        const char* Documento;
        int Serie, Numero, TipoEmissao, Codigo, Modelo, Site;
        const char* Chave;
    } const casos[] = {
        {35, "11.222.333/0001-81", 1, 1234, 1, 12345679, 55, -1, "35261211222333000181550010000012341123456792"},
        {35, "11222333000181", 2, 99, 9, 7654321, 65, -1, "35261211222333000181650020000000999076543217"},
        {43, "11222333000181", 3, 5, 1, 11223344, 57, -1, "43261211222333000181570030000000051112233449"},
        // the authorising site takes one digit, the code the other seven
        {41, "11222333000181", 1, 7, 1, 1234568, 58, 2, "41261211222333000181580010000000071212345681"},
        // a CPF issuer: three zeros before its eleven digits
        {35, "123.456.789-09", 920, 10, 1, 13572468, 55, -1, "35261200012345678909559200000000101135724683"},
        // letters of the CNPJ count with their code minus 48
        {35, "12.abc.345/01de-35", 1, 1234, 1, 12345679, 55, -1, "35261212ABC34501DE35550010000012341123456793"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Chave);
        EXPECT_EQ(MontarChaveDFe(c.cUF, QString::fromLatin1(c.Documento), c.Serie, dezembro, c.Numero, c.TipoEmissao,
                                 c.Codigo, c.Modelo, c.Site),
                  QString::fromLatin1(c.Chave));
        EXPECT_TRUE(ValidarChaveDFe(QString::fromLatin1(c.Chave)));
    }
}

// A draw equal to the note number or to a forbidden code is thrown away.
TEST(KitDFeUtil, MontarChaveDFeWithoutCodeDrawsAnAllowedOne) {
    TFonteRoteirizada fonte({12345678, 1234, 0, 1234567, 77777777, 424242});
    const QString chave =
        MontarChaveDFe(35, QStringLiteral("11222333000181"), 1, EncodeDate(2026, 12, 1), 1234, 1, 0, 55);
    EXPECT_EQ(chave, QStringLiteral("35261211222333000181550010000012341004242420"));
    EXPECT_EQ(fonte.Usados(), 6u);
}

// Draws at or past the last whole block of codes below 2^32 are thrown away;
// reduced, they would favour the small codes.
TEST(KitDFeUtil, GerarCodigoAleatorioDrawsEveryCodeEquallyLikely) {
    struct {
        int Digitos;
        std::vector<quint32> Sorteios;
        int Codigo;
    } const casos[] = {
        // 4199999999 gives 99999999, one repeated digit
        {8, {4200000000u, 4199999999u, 4200000042u, 90123455u}, 90123455},
        {7, {4290000000u, 4294967295u, 4289999998u}, 9999998},
        // every code of nine digits is reachable, the last included
        {9, {4000000000u, 3999999999u}, 999999999},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Digitos);
        TFonteRoteirizada fonte(c.Sorteios);
        EXPECT_EQ(GerarCodigoAleatorio(1, c.Digitos), c.Codigo);
        EXPECT_EQ(fonte.Usados(), c.Sorteios.size());
    }
}

TEST(KitDFeUtil, CodigoPermitidoRefusesNumberAndForbiddenCodes) {
    struct {
        int Codigo, Numero, Digitos;
        bool Permitido;
    } const casos[] = {
        {0, 1, 8, false},        {11111111, 1, 8, false}, {99999999, 1, 8, false}, {12345678, 1, 8, false},
        {90123456, 1, 8, false}, {1234567, 1, 8, false},  // the run starting at 0, without its zero
        {1111111, 1, 7, false},  {9012345, 1, 7, false},  {123456, 1, 7, false},   {12345679, 1, 8, true},
        {1234, 1234, 8, false},  {2345678, 1, 8, true},  // a seven-digit run is no eight-digit one
        {11111111, 1, 7, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Codigo);
        EXPECT_EQ(CodigoPermitido(c.Codigo, c.Numero, c.Digitos), c.Permitido);
    }
}

TEST(KitDFeUtil, CalcularDigitoChaveNeedsExactly43Characters) {
    int digito = -1;
    EXPECT_TRUE(CalcularDigitoChave(Chave55.left(43), digito));
    EXPECT_EQ(digito, 2);
    EXPECT_FALSE(CalcularDigitoChave(Chave55.left(42), digito));
    EXPECT_FALSE(CalcularDigitoChave(Chave55.left(43) + u'1', digito));
}

TEST(KitDFeUtil, ValidarChaveDFeChecksDigitStateMonthAndIssuer) {
    struct {
        const char* Chave;
        bool Valida;
    } const casos[] = {
        {"3526 1211 2223 3300 0181 5500 1000 0012 3411 2345 6792", true},  // blanks between groups
        {"35-2612-11.222.333/0001-81-55-001-000001234-1-12345679-2", true},
        {"35261211222333000181550010000012341123456793", false},  // wrong check digit
        {"3526121122233300018155001000001234112345679", false},   // 43 characters
        {"99261211222333000181550010000012341123456795", false},  // no state 99 (digit right)
        {"35261311222333000181550010000012341123456790", false},  // month 13 (digit right)
        {"35261211222333000182550010000012341123456791", false},  // CNPJ fails (digit right)
        {"35261212ABC34501DE35550010000012341123456793", true},
        {"35261200012345678909559200000000101135724683", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Chave);
        EXPECT_EQ(ValidarChaveDFe(QString::fromLatin1(c.Chave)), c.Valida);
    }
}

TEST(KitDFeUtil, PartsOfTheKeyFollowTheModel) {
    struct {
        const char* Chave;
        const char* Modelo;
        int UF, Serie, Codigo, Tipo, Digito;
        const char* Documento;
    } const casos[] = {
        {"35261211222333000181550010000012341123456792", "55", 35, 1, 12345679, 1, 2, "11222333000181"},
        {"35261200012345678909559200000000101135724683", "55", 35, 920, 13572468, 1, 3, "12345678909"},
        // emission type 3: the CPF when character 30 is 2
        {"35261200012345678909550010000200003135724685", "55", 35, 1, 13572468, 3, 5, "12345678909"},
        {"35261211222333000181650020000000999076543217", "65", 35, 2, 7654321, 9, 7, "11222333000181"},
        {"43261200012345678909570010000000053112233446", "57", 43, 1, 11223344, 3, 6, "12345678909"},
        {"43261211222333000181570030000000051112233449", "57", 43, 3, 11223344, 1, 9, "11222333000181"},
        {"41261200012345678909589300000000071212345686", "58", 41, 930, 21234568, 1, 6, "12345678909"},
        // CF-e SAT: the serial in 23-31, the code in 38-43, no emission type
        {"35261211222333000181599000012340001236543218", "59", 35, 900001234, 654321, 0, 8, "11222333000181"},
        {"35261211222333000181660010000000051176543214", "66", 35, 1, 7654321, 1, 4, "11222333000181"},
        {"35261212ABC34501DE35550010000012341123456793", "55", 35, 1, 12345679, 1, 3, "12ABC34501DE35"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Chave);
        const QString chave = QString::fromLatin1(c.Chave);
        EXPECT_EQ(ModeloDaChave(chave), QString::fromLatin1(c.Modelo));
        EXPECT_EQ(UFDaChave(chave), c.UF);
        EXPECT_EQ(SerieDaChave(chave), c.Serie);
        EXPECT_EQ(CodigoNumericoDaChave(chave), c.Codigo);
        EXPECT_EQ(TipoEmissaoDaChave(chave), c.Tipo);
        EXPECT_EQ(DigitoDaChave(chave), c.Digito);
        EXPECT_EQ(DocumentoDaChave(chave), QString::fromLatin1(c.Documento));
    }
    EXPECT_EQ(UFDaChave(QStringLiteral("XX")), 0);
}

TEST(KitDFeUtil, StateAndMunicipalityChecks) {
    for (int codigo : {11, 35, 53, 90, 91}) EXPECT_TRUE(ValidarCodigoUF(codigo)) << codigo;
    for (int codigo : {0, 10, 20, 54, 99}) EXPECT_FALSE(ValidarCodigoUF(codigo)) << codigo;
    for (const char* s : {"SP", "AC", "TO", "EX"}) EXPECT_TRUE(ValidarSiglaUF(QString::fromLatin1(s))) << s;
    for (const char* s : {"XX", "", "sp"}) EXPECT_FALSE(ValidarSiglaUF(QString::fromLatin1(s))) << s;

    struct {
        int Codigo;
        bool Valido;
    } const municipios[] = {
        {3550308, true},  {3304557, true},
        {9999999, true},  {5203962, true},   // its check digit would be 3: accepted as an exception
        {5203963, false},                    // right check digit, but it shares the exception's first six digits
        {3550309, false}, {3500000, false},  // digits 3-6 "0000"
        {9950308, false}, {355030, false},
    };
    for (const auto& c : municipios) {
        SCOPED_TRACE(c.Codigo);
        EXPECT_EQ(ValidarCodigoMunicipio(c.Codigo), c.Valido);
    }
}

TEST(KitDFeUtil, ValidarCodigoPaisTellsListedRightAndWrongCodes) {
    struct {
        int Codigo;
        int Resultado;
    } const casos[] = {
        {1058, 1},   {132, 1},   {9946, 1},  // in the list (0132 with its zero)
        {2399, 0},   {2398, -1},             // 4·2 + 3·3 + 2·9 = 35, remainder 2: digit 9
        {140, 0},    {141, -1},              // remainder 0: the digit must be 0
        {51, 0},                             // remainder 10: digit 1
        {10000, -1}, {-1, -1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Codigo);
        EXPECT_EQ(ValidarCodigoPais(c.Codigo), c.Resultado);
    }
}

// The pinned clock is in 2026: years 25 to 27 are "within one", 24 to 28 "within two".
TEST(KitDFeUtil, NumberChecksOfForeignTrade) {
    struct {
        bool (*Funcao)(const QString&);
        const char* Nome;
        const char* Numero;
        bool Valido;
    } const casos[] = {
        {ValidarAnoMes, "AnoMes", "2612", true},
        {ValidarAnoMes, "AnoMes", "2613", false},
        {ValidarAnoMes, "AnoMes", "2600", false},
        {ValidarAnoMes, "AnoMes", "26A1", false},
        {ValidarAnoMes, "AnoMes", "261", false},
        {ValidarNumeroDI12, "DI12", "261234567890", true},
        {ValidarNumeroDI12, "DI12", "271234567890", true},
        {ValidarNumeroDI12, "DI12", "241234567890", false},
        {ValidarNumeroDI12, "DI12", "26123456789A", false},
        {ValidarNumeroDI12, "DI12", "2612345678901", false},
        {ValidarNumeroDIComDigito, "DIDigito", "22612345670", true},
        {ValidarNumeroDIComDigito, "DIDigito", "426123456788", true},
        {ValidarNumeroDIComDigito, "DIDigito", "22612345671", false},
        {ValidarNumeroDIComDigito, "DIDigito", "32612345670", false},  // first digit 2 or 4 only
        {ValidarNumeroDIComDigito, "DIDigito", "22312345674", false},  // 23 is too old (digit right)
        {ValidarNumeroDrawback, "Drawback", "261234560", true},
        {ValidarNumeroDrawback, "Drawback", "281234566", true},
        {ValidarNumeroDrawback, "Drawback", "00261234560", true},  // 11 digits: the last nine
        {ValidarNumeroDrawback, "Drawback", "261234561", false},
        {ValidarNumeroDrawback, "Drawback", "2612345600", false},
        {ValidarNumeroRE, "RE", "", true},
        {ValidarNumeroRE, "RE", "000000000000", true},
        {ValidarNumeroRE, "RE", "261234567001", true},
        {ValidarNumeroRE, "RE", "261234567000", false},
        {ValidarNumeroRE, "RE", "231234567001", false},
        {ValidarNumeroRE, "RE", "26123456700", false},
        {ValidarNumeroRECOPI, "RECOPI", "20131234567890123404", true},
        {ValidarNumeroRECOPI, "RECOPI", "20131234567890123414", false},
        {ValidarNumeroRECOPI, "RECOPI", "20131234567890123405", false},
        {ValidarNumeroRECOPI, "RECOPI", "2013123456789012340", false},
        {ValidarNVE, "NVE", "AB1234", true},
        {ValidarNVE, "NVE", "ab1234", true},
        {ValidarNVE, "NVE", "ABC123", false},
        {ValidarNVE, "NVE", "A11234", false},
        {ValidarNVE, "NVE", "AB12345", false},
        // 1·9 + 1·6 + 1·3 = 18, remainder 7: digit 4
        {ValidarSUFRAMA, "SUFRAMA", "100100104", true},
        {ValidarSUFRAMA, "SUFRAMA", "100100105", false},
        {ValidarSUFRAMA, "SUFRAMA", "000000060", true},  // 6·2 = 12, remainder 1: 10 becomes 0
        {ValidarSUFRAMA, "SUFRAMA", "10010010", false},
        {EhNumero, "EhNumero", "0123", true},
        {EhNumero, "EhNumero", "", false},
        {EhNumero, "EhNumero", "12a", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.Nome) + " " + c.Numero);
        EXPECT_EQ(c.Funcao(QString::fromLatin1(c.Numero)), c.Valido);
    }
}

TEST(KitDFeUtil, ServiceItemsAndReferencedModels) {
    for (int item : {101, 108, 302, 1401, 4001}) EXPECT_TRUE(ValidarItemListaServicos(item)) << item;
    for (int item : {0, 301, 1301, 4002, 10}) EXPECT_FALSE(ValidarItemListaServicos(item)) << item;
    EXPECT_TRUE(ValidarModeloReferenciado(2, 4.0));
    EXPECT_TRUE(ValidarModeloReferenciado(1, 3.1));
    EXPECT_FALSE(ValidarModeloReferenciado(2, 3.1));
    EXPECT_FALSE(ValidarModeloReferenciado(3, 4.0));
}

TEST(KitDFeUtil, DocumentChecksUseTheCoreValidators) {
    EXPECT_TRUE(ValidarCNPJDFe(QStringLiteral("12.ABC.345/01DE-35")));
    EXPECT_FALSE(ValidarCNPJDFe(QStringLiteral("11222333000182")));
    EXPECT_TRUE(ValidarCPFDFe(QStringLiteral("12345678909")));
    EXPECT_FALSE(ValidarCPFDFe(QString()));
    EXPECT_TRUE(ValidarIEDFe(QStringLiteral("ISENTO"), QStringLiteral("SP")));
}

// The example of the technical note that introduced hashCSRT.
TEST(KitDFeUtil, CalcularHashCSRTMatchesThePublishedExample) {
    EXPECT_EQ(CalcularHashCSRT(QStringLiteral("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO"),
                               QStringLiteral("41180678393592000146558900000006041028190697")),
              QStringLiteral("aWv6LeEM4X6u4+qBI2OYZ8grigw="));
}

TEST(KitDFeUtil, MontarModeloAssinaturaWritesTheEmptySignature) {
    EXPECT_EQ(MontarModeloAssinatura(QStringLiteral("NFe1"), true, QStringLiteral(" Id=\"ass\""),
                                     QStringLiteral(" Id=\"val\""), dgstSHA1),
              QStringLiteral(
                  "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\" Id=\"ass\"><SignedInfo>"
                  "<CanonicalizationMethod Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\" />"
                  "<SignatureMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#rsa-sha1\" />"
                  "<Reference URI=\"#NFe1\"><Transforms>"
                  "<Transform Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\" />"
                  "<Transform Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\" /></Transforms>"
                  "<DigestMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#sha1\" />"
                  "<DigestValue></DigestValue></Reference></SignedInfo><SignatureValue Id=\"val\"></SignatureValue>"
                  "<KeyInfo><X509Data><X509Certificate></X509Certificate></X509Data></KeyInfo></Signature>"));

    struct {
        TSSLDgst Digest;
        const char* Assinatura;
        const char* Resumo;
    } const casos[] = {
        {dgstSHA256, "http://www.w3.org/2001/04/xmldsig-more#rsa-sha256", "http://www.w3.org/2001/04/xmlenc#sha256"},
        {dgstSHA512, "http://www.w3.org/2001/04/xmldsig-more#rsa-sha512", "http://www.w3.org/2001/04/xmlenc#sha512"},
        {dgstMD5, "http://www.w3.org/2000/09/xmldsig#rsa-sha1", "http://www.w3.org/2000/09/xmldsig#sha1"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Resumo);
        QDomDocument doc;
        ASSERT_TRUE(doc.setContent(MontarModeloAssinatura(QString(), false, QString(), QString(), c.Digest)));
        const QDomElement info = doc.documentElement().firstChildElement(QStringLiteral("SignedInfo"));
        EXPECT_EQ(info.firstChildElement(QStringLiteral("SignatureMethod")).attribute(QStringLiteral("Algorithm")),
                  QString::fromLatin1(c.Assinatura));
        const QDomElement ref = info.firstChildElement(QStringLiteral("Reference"));
        EXPECT_EQ(ref.firstChildElement(QStringLiteral("DigestMethod")).attribute(QStringLiteral("Algorithm")),
                  QString::fromLatin1(c.Resumo));
        EXPECT_TRUE(ref.hasAttribute(QStringLiteral("URI")));
        EXPECT_EQ(ref.attribute(QStringLiteral("URI")), QString());
        EXPECT_FALSE(doc.documentElement().firstChildElement(QStringLiteral("KeyInfo")).hasChildNodes());
    }
}

TEST(KitDFeUtil, XmlAssinadoAndExtrairURI) {
    EXPECT_TRUE(XmlAssinado(QStringLiteral("<NFe><SIGNATURE/></NFe>")));
    EXPECT_FALSE(XmlAssinado(QStringLiteral("<NFe><infNFe/></NFe>")));

    const QString xml = QStringLiteral(
        "<envEvento Id=\"lote\"><evento><infEvento Id=\"ID1101113526\" versao=\"1.00\"/></evento>"
        "</envEvento>");
    EXPECT_EQ(ExtrairURI(xml), QStringLiteral("lote"));
    EXPECT_EQ(ExtrairURI(xml, QStringLiteral("infEvento")), QStringLiteral("ID1101113526"));
    EXPECT_EQ(ExtrairURI(xml, QStringLiteral("infEvento"), QStringLiteral("versao")), QStringLiteral("1.00"));
    EXPECT_EQ(ExtrairURI(QStringLiteral("<NFe/>")), QString());
    EXPECT_TRUE(QdTeste::Lanca<EKitDFeException>([] { ExtrairURI(QStringLiteral("<a Id=x>")); },
                                                 QStringLiteral("Não encontrei inicio do URI: aspas inicial")));
    EXPECT_TRUE(QdTeste::Lanca<EKitDFeException>([] { ExtrairURI(QStringLiteral("<a Id=\"x>")); },
                                                 QStringLiteral("Não encontrei inicio do URI: aspas final")));
}

TEST(KitDFeUtil, FormatarNumeroEnderecoPadsShortNumbers) {
    struct {
        bool Completar;
        const char* Numero;
        const char* Esperado;
    } const casos[] = {
        {true, "7", "007"},     {true, "12", "012"}, {true, " 123 ", "123"}, {true, "S/N", "S/N"},
        {true, "1234", "1234"}, {false, " 7 ", "7"}, {true, "", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Numero);
        EXPECT_EQ(FormatarNumeroEndereco(c.Completar, QString::fromLatin1(c.Numero)), QString::fromLatin1(c.Esperado));
    }
}

class KitDFeUtilIBGETest : public ::testing::Test {
protected:
    KitDFeUtilIBGETest() {
        QdTeste::GravarArquivo(Pasta.Arquivo(QStringLiteral("KitIBGE.txt")),
                               QStringLiteral("3550308;SP;São Paulo\n3304557;RJ;Rio de Janeiro\n").toUtf8());
    }
    ~KitDFeUtilIBGETest() override { LiberarTabelaIBGE(); }
    QdTeste::TPastaTemporaria Pasta;
};

TEST_F(KitDFeUtilIBGETest, LooksUpByCodeAndByName) {
    QString uf = QStringLiteral("x"), nome = QStringLiteral("x");
    ObterMunicipioPorCodigo(3304557, uf, Pasta.Caminho(), nome);
    EXPECT_EQ(uf, QStringLiteral("RJ"));
    EXPECT_EQ(nome, QStringLiteral("Rio de Janeiro"));
    ObterMunicipioPorCodigo(3550309, uf, Pasta.Caminho(), nome);
    EXPECT_EQ(uf, QString());
    EXPECT_EQ(nome, QString());
    EXPECT_EQ(ObterCodigoMunicipio(QStringLiteral("SAO PAULO"), QStringLiteral("SP"), Pasta.Caminho()), 3550308);
    EXPECT_EQ(ObterCodigoMunicipio(QStringLiteral("São Paulo"), QStringLiteral("RJ"), Pasta.Caminho()), 0);
}

TEST_F(KitDFeUtilIBGETest, MissingTableRaisesOnlyWhenAsked) {
    QdTeste::TPastaTemporaria vazia;
    QString uf, nome;
    EXPECT_TRUE(
        QdTeste::Lanca<EKitDFeException>([&] { ObterMunicipioPorCodigo(3550308, uf, vazia.Caminho(), nome, true); },
                                         QStringLiteral("Arquivo de municípios do IBGE não encontrado: ") +
                                             vazia.Arquivo(QStringLiteral("KitIBGE.txt"))));
    ObterMunicipioPorCodigo(3550308, uf, vazia.Caminho(), nome, false);
    EXPECT_EQ(nome, QString());
    EXPECT_EQ(ObterCodigoMunicipio(QStringLiteral("São Paulo"), QStringLiteral("SP"), vazia.Caminho()), 0);
    // a code of no state is not looked up at all
    EXPECT_NO_THROW(ObterMunicipioPorCodigo(9950308, uf, vazia.Caminho(), nome, true));
}

// Offsets of the states' local time, the summers of 2008 to 2019 included
// (third Sunday of October to third Sunday of February; 2018 began on 4
// November; the carnival years 2012 and 2015 ended a week later).
TEST(KitDFeUtilFuso, StatesFollowTheirZoneAndTheOldSummerTime) {
    struct {
        int cUF;
        int Ano, Mes, Dia;
        int Minutos;
        const char* Texto;
    } const casos[] = {
        {35, 2026, 12, 13, -180, "-03:00"},  // SP, no summer time any more
        {35, 2015, 1, 10, -120, "-02:00"},   // SP in the summer of 2014-2015
        {35, 2015, 2, 21, -120, "-02:00"},   // carnival year: a week past the third Sunday
        {35, 2015, 3, 1, -180, "-03:00"},
        {35, 2018, 10, 21, -180, "-03:00"},  // 2018 began only on 4 November
        {35, 2018, 11, 4, -120, "-02:00"},
        {51, 2016, 1, 5, -180, "-03:00"},    // MT in summer
        {51, 2016, 6, 5, -240, "-04:00"},
        {13, 2016, 1, 5, -240, "-04:00"},    // AM never had it
        {12, 2026, 12, 13, -300, "-05:00"},  // AC
        {91, 2015, 1, 10, -120, "-02:00"},   // counts as DF
        {29, 2015, 1, 10, -180, "-03:00"},   // BA: no summer time
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2-%3-%4").arg(c.cUF).arg(c.Ano).arg(c.Mes).arg(c.Dia).toStdString());
        const int minutos = FusoMinutosDaUF(c.cUF, EncodeDate(c.Ano, c.Mes, c.Dia) + EncodeTime(12, 0, 0, 0).Value());
        EXPECT_EQ(minutos, c.Minutos);
        EXPECT_EQ(TextoFuso(minutos), QString::fromLatin1(c.Texto));
    }
    EXPECT_EQ(TextoFuso(0), QStringLiteral("+00:00"));
}

// The station's zone, as both the writer's "system" offsets and uNFe_Util's
// texts read it. The test main runs in America/Sao_Paulo.
TEST(KitDFeUtilFuso, StationZoneIsTheSystemsUnlessSet) {
    const auto restaura = qScopeGuard([] { DefinirFusoHorarioDFe({}); });
    struct {
        const char* Zona;
        TDateTime Momento;
        int Minutos;
    } const casos[] = {
        {"", EncodeDate(2026, 12, 13) + EncodeTime(10, 30, 0, 0).Value(), -180},
        {"", EncodeDate(2017, 12, 1), -120},
        {"America/Manaus", EncodeDate(2026, 12, 13), -240},
        {"UTC", EncodeDate(2017, 12, 1), 0},
        // midnight of 04/11/2018 never happened in Brasília: the offset after the gap
        {"America/Sao_Paulo", EncodeDate(2018, 11, 4) + EncodeTime(0, 30, 0, 0).Value(), -120},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Zona);
        DefinirFusoHorarioDFe(c.Zona);
        EXPECT_EQ(FusoMinutosDoSistema(c.Momento), c.Minutos);
    }
}

// A moment of a document is written as it is in the issuer's state, with the
// state's offset, whatever zone the station's clock runs in: 12:14 on a
// station in UTC is 09:14 in São Paulo. Each expected text is worked out by
// hand from the station's offset and the state's.
TEST(KitDFeUtilFuso, AMomentIsWrittenAsItIsInTheIssuersState) {
    const auto restaura = qScopeGuard([] { DefinirFusoHorarioDFe({}); });
    const TDateTime dezembro = EncodeDate(2026, 12, 10) + EncodeTime(12, 14, 0, 0).Value();
    struct {
        const char* Estacao;
        int cUF;
        TDateTime Momento;
        const char* Texto;
    } const casos[] = {
        {"UTC", 35, dezembro, "2026-12-10T09:14:00-03:00"},
        {"UTC", 13, dezembro, "2026-12-10T08:14:00-04:00"},
        {"UTC", 12, dezembro, "2026-12-10T07:14:00-05:00"},
        {"America/Manaus", 35, dezembro, "2026-12-10T13:14:00-03:00"},
        {"America/Manaus", 13, dezembro, "2026-12-10T12:14:00-04:00"},
        {"America/Sao_Paulo", 35, dezembro, "2026-12-10T12:14:00-03:00"},
        {"America/Rio_Branco", 35, dezembro, "2026-12-10T14:14:00-03:00"},
        // The station's evening is the next day in the state, and the other way round.
        {"Asia/Tokyo", 13, dezembro, "2026-12-09T23:14:00-04:00"},
        {"America/Manaus", 35, EncodeDate(2026, 12, 10) + EncodeTime(23, 30, 0, 0).Value(),
         "2026-12-11T00:30:00-03:00"},
        // Summer time of 2018/2019 in São Paulo (-02:00), none in Manaus.
        {"UTC", 35, EncodeDate(2018, 12, 10) + EncodeTime(12, 14, 0, 0).Value(), "2018-12-10T10:14:00-02:00"},
        {"America/Sao_Paulo", 35, EncodeDate(2018, 12, 10) + EncodeTime(12, 14, 0, 0).Value(),
         "2018-12-10T12:14:00-02:00"},
        {"America/Sao_Paulo", 13, EncodeDate(2018, 12, 10) + EncodeTime(12, 14, 0, 0).Value(),
         "2018-12-10T10:14:00-04:00"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.Estacao) + " " + std::to_string(c.cUF) + " " + c.Texto);
        DefinirFusoHorarioDFe(c.Estacao);
        EXPECT_EQ(MomentoNaUF(c.cUF, c.Momento), QString::fromLatin1(c.Texto));
    }
}

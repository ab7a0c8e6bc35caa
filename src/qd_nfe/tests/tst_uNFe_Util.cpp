#include "LogMemoriaNFe.h"

#include <uNFe_Util.h>

#include <DateUtils.h>
#include <Variants.h>
#include <uAppCore.h>
#include <uLoggerImpl.h>

#include <QdTesting.h>

#include <KitXmlBase.h>

#include <algorithm>
#include <deque>

namespace tst_uNFe_Util_impl {

// Check digits of the keys below, worked out apart from the code: weights
// 2..9 from the right, again and again; letters count as their code - 48.
//   35 2612 11222333000181 55 001 000000123 1 87654320: sum 577, r 5 -> 6
//   31 2701 12ABC34501DE35 65 002 000004567 9 00001234: sum 791, r 10 -> 1
//   43 2612 00011144477735 55 001 000000123 1 87654320 (a CPF issuer): -> 3
const QString ChaveNFe = QStringLiteral("35261211222333000181550010000001231876543206");
const QString ChaveNFCe = QStringLiteral("31270112ABC34501DE35650020000045679000012341");
const QString ChaveCPF = QStringLiteral("43261200011144477735550010000001231876543203");
// CF-e SAT: SAT serial 900001234 in 23-31, receipt 004321 in 32-37.
const QString ChaveCFe = QStringLiteral("35261211222333000181599000012340043211234560");

const QString NsNFe = QStringLiteral("http://www.portalfiscal.inf.br/nfe");

// A signed NFC-e as the QR builders get it: the total's values carry fewer
// decimals than the QR code's texts.
QString NFCeAssinada(const QString& Dest) {
    return QStringLiteral(R"(<NFe xmlns="http://www.portalfiscal.inf.br/nfe">)"
                          R"(<infNFe Id="NFe31270112ABC34501DE35650020000045679000012341" versao="4.00">)"
                          R"(<ide><cUF>31</cUF><tpAmb>2</tpAmb><dhEmi>2027-01-05T09:15:00-03:00</dhEmi></ide>)") +
           Dest +
           QStringLiteral(R"(<total><ICMSTot><vICMS>1.8</vICMS><vNF>10.5</vNF></ICMSTot></total></infNFe>)"
                          R"(<Signature xmlns="http://www.w3.org/2000/09/xmldsig#"><SignedInfo>)"
                          R"(<Reference URI="#NFe31270112ABC34501DE35650020000045679000012341">)"
                          R"(<DigestValue>q1w2e3r4t5y6u7i8o9p0AbCdEfG=</DigestValue></Reference></SignedInfo>)"
                          R"(</Signature></NFe>)");
}
const QString DestCPF = QStringLiteral("<dest><CPF>11144477735</CPF></dest>");
const QString CSC = QStringLiteral("CSC-SECRETO-123");
const QString UrlConsulta = QStringLiteral("https://nfce.fazenda.mg.gov.br/portalnfce/sistema/qrcode.xhtml");
const QString UrlChave = QStringLiteral("www.fazenda.mg.gov.br/nfce");
// TextoParaHex of "2027-01-05T09:15:00-03:00" and of the digest value.
const QString DhEmiHex = QStringLiteral("323032372d30312d30355430393a31353a30302d30333a3030");
const QString DigValHex = QStringLiteral("713177326533723474357936753769386f397030416243644566473d");

// The XML with Supl placed right after </infNFe>.
QString ComSupl(const QString& Xml, const QString& Supl) {
    QString r = Xml;
    return r.replace(QStringLiteral("</infNFe>"), QStringLiteral("</infNFe>") + Supl);
}

}  // namespace tst_uNFe_Util_impl

using namespace tst_uNFe_Util_impl;

// ---- Access key --------------------------------------------------------------

TEST(SomaModulo11, WeighsFromTheRightCyclingTwoToNineAndCountsLettersAsCodeMinus48) {
    struct {
        const char* Texto;
        int Soma;
    } const casos[] = {
        {"", 0},
        {"1", 2},
        {"12", 7},         // 2·2 + 1·3
        {"100000000", 2},  // the ninth place from the right weighs 2 again
        {"10000000", 9},   // the eighth weighs 9
        {"A", 34},         // 17·2
        {"a", 34},         // upper-cased first
        {"Z0", 126},       // 42·3
        {"3526121122233300018155001000000123110000002", 352},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Texto);
        EXPECT_EQ(SomaModulo11(QString::fromLatin1(c.Texto)), c.Soma);
    }
}

TEST(DigitoModulo11, RemainderZeroOrOneGivesZeroElseElevenMinusRemainder) {
    struct {
        int Soma;
        int Digito;
    } const casos[] = {{352, 0}, {364, 0}, {354, 9}, {577, 6}, {791, 1}, {0, 0}, {10, 1}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Soma);
        EXPECT_EQ(DigitoModulo11(c.Soma), c.Digito);
    }
}

TEST(ValidarChaveAcesso, AcceptsWellFormedKeysAndRefusesEveryBrokenRule) {
    struct {
        const char* Chave;
        bool Valida;
    } const casos[] = {
        {"43171207364617000135550000000120141000120146", true},    // published NF-e key
        {"13181017921427000125650010000000309887251170", true},    // published NFC-e key, check digit 0
        {"35261211222333000181550010000001231100000020", true},    // remainder 0 -> 0
        {"35261211222333000181550010000001231100000080", true},    // remainder 1 -> 0
        {"35261211222333000181550010000001231100000039", true},    // remainder 2 -> 9
        {"31270112ABC34501DE35650020000045679000012341", true},    // letters in the CNPJ part
        {"31270112ABC34501DE35650020000045679000012343", false},   // what letters read as 10, 11... would give
        {"31270112ABC34501DE35650020000045679000012347", false},   // what letters dropped to 0 would give
        {"43171207364617000135550000000120141000120145", false},   // wrong check digit
        {"4317120736461700013555000000012014100012014", false},    // 43 characters
        {"431712073646170001355500000001201410001201460", false},  // 45 characters
        {"", false},
        {"00261211222333000181550010000001231876543200", false},  // no state 00 (check digit right)
        {"99261211222333000181550010000001231876543203", false},  // 99: abroad, never an issuer's state
        {"20261211222333000181550010000001231876543203", false},
        {"91261211222333000181550010000001231876543205", false},  // the national environment issues no notes
        {"31270112abc34501de35650020000045679000012341", false},  // lower-case letters
        {"3526121122233300018155001000000123187654A205", false},  // a letter outside the CNPJ part
        {" 5261211222333000181550010000001231876543206", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Chave);
        EXPECT_EQ(ValidarChaveAcesso(QString::fromLatin1(c.Chave)), c.Valida);
    }
}

TEST(MontarChaveAcesso, ComposesKeysThatReadBackPartByPart) {
    struct {
        int cUF;
        const char* CNPJ;
        int Modelo;
        TDateTime Data;
        int Serie, Numero, TipoEmissao, Codigo;
        QString Chave;
        const char* CNPJDaChave;
        const char* Serie3;
        const char* Numero9;
    } const casos[] = {
        {35, "11.222.333/0001-81", 55, EncodeDate(2026, 12, 13), 1, 123, 0, 87654320, ChaveNFe, "11222333000181", "001",
         "000000123"},
        // NFC-e in offline contingency (settings keep 8, the key holds 9), a
        // lower-case alphanumeric CNPJ as typed
        {31, "12.abc.345/01de-35", 65, EncodeDate(2027, 1, 5), 2, 4567, 8, 1234, ChaveNFCe, "12ABC34501DE35", "002",
         "000004567"},
        {43, "111.444.777-35", 55, EncodeDate(2026, 12, 1), 1, 123, 0, 87654320, ChaveCPF, "00011144477735", "001",
         "000000123"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Chave.toStdString());
        const QString chave = MontarChaveAcesso(c.cUF, QString::fromLatin1(c.CNPJ), c.Modelo, c.Data, c.Serie, c.Numero,
                                                c.TipoEmissao, c.Codigo);
        ASSERT_EQ(chave, c.Chave);
        TChaveAcesso lida(chave);
        EXPECT_TRUE(lida.Validar());
        EXPECT_EQ(lida.GetCNPJ(), QString::fromLatin1(c.CNPJDaChave));
        EXPECT_EQ(lida.GetModelo(), QString::number(c.Modelo));
        EXPECT_EQ(lida.GetSerie(), QString::fromLatin1(c.Serie3));
        EXPECT_EQ(lida.GetNumero(), QString::fromLatin1(c.Numero9));
        EXPECT_NO_THROW(lida.ValidarCNPJ(QString::fromLatin1(c.CNPJ)));
        EXPECT_NO_THROW(lida.ValidarDataEmissao(c.Data));
        EXPECT_NO_THROW(lida.ValidarModelo(QString::number(c.Modelo)));
        EXPECT_NO_THROW(lida.ValidarSerie(QString::fromLatin1(c.Serie3)));
        EXPECT_NO_THROW(lida.ValidarNumero(QString::fromLatin1(c.Numero9)));
    }
}

TEST(MontarChaveAcesso, RefusesPartsThatDoNotFitTheirPlaces) {
    const TDateTime data = EncodeDate(2026, 12, 13);
    struct {
        const char* Caso;
        int cUF;
        const char* CNPJ;
        int Serie, Numero, TipoEmissao, Codigo;
    } const casos[] = {
        {"unknown state", 99, "11222333000181", 1, 123, 0, 87654320},
        {"state of three digits", 135, "11222333000181", 1, 123, 0, 87654320},
        {"CNPJ of 15 characters", 35, "112223330001810", 1, 123, 0, 87654320},
        {"series of four digits", 35, "11222333000181", 1000, 123, 0, 87654320},
        {"number of ten digits", 35, "11222333000181", 1, 1000000000, 0, 87654320},
        {"emission type 9 gives two digits", 35, "11222333000181", 1, 123, 9, 87654320},
        {"negative number", 35, "11222333000181", 1, -1, 0, 87654320},
        {"code of nine digits", 35, "11222333000181", 1, 123, 0, 100000000},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>(
            [&] {
                MontarChaveAcesso(c.cUF, QString::fromLatin1(c.CNPJ), 55, data, c.Serie, c.Numero, c.TipoEmissao,
                                  c.Codigo);
            },
            QStringLiteral("Chave de acesso inválida")));
    }
}

TEST(TChaveAcesso, ValidarRaisesForAWrongCheckDigitLengthOrStateCode) {
    const char* const chaves[] = {
        "35261211222333000181550010000001231876543205",  // check digit
        "3526121122233300018155001000000123187654320",   // length
        "00261211222333000181550010000001231876543200",  // state code
    };
    for (const char* chave : chaves) {
        SCOPED_TRACE(chave);
        EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>(
            [&] { TChaveAcesso(QString::fromLatin1(chave)).Validar(); }, QStringLiteral("Chave de acesso inválida")));
    }
}

TEST(TChaveAcesso, CFeKeyReadsTheSatSerialAsSeriesAndTheReceiptAsNumber) {
    const TChaveAcesso chave(ChaveCFe);
    EXPECT_EQ(chave.GetModelo(), QStringLiteral("59"));
    EXPECT_EQ(chave.GetSerie(), QStringLiteral("900001234"));
    EXPECT_EQ(chave.GetNumero(), QStringLiteral("004321"));
    EXPECT_NO_THROW(chave.ValidarSerie(QStringLiteral("900001234")));
    EXPECT_NO_THROW(chave.ValidarNumero(QStringLiteral("004321")));
}

TEST(TChaveAcesso, ChecksAgainstGivenPartsRaiseTheirOwnMessages) {
    const TChaveAcesso nfe(ChaveNFe);
    const TChaveAcesso nfce(ChaveNFCe);
    const QString cnpj = QStringLiteral("CNPJ da chave de acesso difere do informado");
    const QString data = QStringLiteral("Data de emissão informada não corresponde à da chave de acesso");
    const QString modelo = QStringLiteral("Modelo da NF-e informado está diferente do constante na chave de acesso");
    const QString numero = QStringLiteral("Número da NF-e informado está diferente do constante na chave de acesso");
    const QString serie = QStringLiteral("Série da NF-e informada está diferente da constante na chave de acesso");
    using QdTeste::Lanca;
    using uAppCore::EValidationError;
    EXPECT_TRUE(Lanca<EValidationError>([&] { nfe.ValidarCNPJ(QStringLiteral("11.222.333/0001-82")); }, cnpj));
    EXPECT_TRUE(Lanca<EValidationError>([&] { nfe.ValidarCNPJ(QStringLiteral("   ")); }, cnpj));
    // Letters count: the same text without them is another company.
    EXPECT_TRUE(Lanca<EValidationError>([&] { nfce.ValidarCNPJ(QStringLiteral("1234501-35")); }, cnpj));
    EXPECT_TRUE(Lanca<EValidationError>([&] { nfe.ValidarDataEmissao(EncodeDate(2026, 11, 30)); }, data));
    EXPECT_TRUE(Lanca<EValidationError>([&] { nfe.ValidarDataEmissao(EncodeDate(2025, 12, 13)); }, data));
    EXPECT_TRUE(Lanca<EValidationError>([&] { nfe.ValidarModelo(QStringLiteral("65")); }, modelo));
    EXPECT_TRUE(Lanca<EValidationError>([&] { nfe.ValidarModelo(QString()); }, modelo));
    EXPECT_TRUE(Lanca<EValidationError>([&] { nfe.ValidarModelo(QStringLiteral("55 ")); }, modelo));
    // The comparison is untrimmed and unpadded: callers pass the key's widths.
    EXPECT_TRUE(Lanca<EValidationError>([&] { nfe.ValidarNumero(QStringLiteral("123")); }, numero));
    EXPECT_TRUE(Lanca<EValidationError>([&] { nfe.ValidarNumero(QStringLiteral("  ")); }, numero));
    EXPECT_TRUE(Lanca<EValidationError>([&] { nfe.ValidarSerie(QStringLiteral("1")); }, serie));
    EXPECT_TRUE(Lanca<EValidationError>([&] { nfe.ValidarSerie(QString()); }, serie));
    // A key shorter than a part's places yields a shorter part, which fails.
    EXPECT_TRUE(Lanca<EValidationError>(
        [&] { TChaveAcesso(ChaveNFe.left(30)).ValidarNumero(QStringLiteral("000000123")); }, numero));
}

TEST(TChaveAcesso, ValidarCNPJSkipsSeries890To899Only) {
    struct {
        const char* Serie;
        bool Confere;
    } const casos[] = {{"889", true}, {"890", false}, {"895", false}, {"899", false}, {"900", true}, {"001", true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Serie);
        const TChaveAcesso chave(ChaveNFe.left(22) + QString::fromLatin1(c.Serie) + ChaveNFe.mid(25));
        if (c.Confere) {
            EXPECT_THROW(chave.ValidarCNPJ(QString()), uAppCore::EValidationError);
            EXPECT_THROW(chave.ValidarCNPJ(QStringLiteral("99.999.999/0001-91")), uAppCore::EValidationError);
        } else {
            EXPECT_NO_THROW(chave.ValidarCNPJ(QString()));
            EXPECT_NO_THROW(chave.ValidarCNPJ(QStringLiteral("99.999.999/0001-91")));
        }
    }
}

// ---- Numeric code cNF ----------------------------------------------------------

class GerarCodigoNumericoTest : public ::testing::Test {
protected:
    ~GerarCodigoNumericoTest() override { DefinirFonteAleatoria({}); }
};

TEST_F(GerarCodigoNumericoTest, SkipsTheNoteNumberAndTheSequencesSefazRefuses) {
    // Each draw the code must pass over, then one it keeps.
    std::deque<quint32> sorteios = {
        4567u,        // the note's own number
        100004567u,   // the same number once cut to 8 digits
        12345678u,    // a refused sequence
        1234567u,     // "01234567"
        77777777u,    // one repeated digit
        0u,           // "00000000"
        4200000000u,  // above the last whole block of 10^8: would favour small codes
        4000004567u,  // cut to 4567 again
        90123455u,
    };
    DefinirFonteAleatoria([&] {
        const quint32 v = sorteios.front();
        sorteios.pop_front();
        return v;
    });
    EXPECT_EQ(GerarCodigoNumerico(QStringLiteral("11222333000181"), 4567, 1), 90123455);
    EXPECT_TRUE(sorteios.empty());
}

TEST_F(GerarCodigoNumericoTest, SystemGeneratorSpreadsCodesOverTheEightDigits) {
    int maior = -1;
    int menor = 100000000;
    for (int i = 0; i < 200; ++i) {
        const int codigo = GerarCodigoNumerico(QStringLiteral("11222333000181"), 123, 1);
        ASSERT_GE(codigo, 0);
        ASSERT_LE(codigo, 99999999);
        maior = std::max(maior, codigo);
        menor = std::min(menor, codigo);
    }
    // A code derived from the note (a CRC kept to 25 bits) would stay below 33,554,432.
    EXPECT_GT(maior, 33554431);
    EXPECT_LT(menor, maior);
}

// ---- State codes, text and layout versions -----------------------------------------

TEST(ObterCodigoUF, GivesEveryStateItsIbgeCode) {
    for (const TUFRec& uf : TUFs::Tabela()) {
        SCOPED_TRACE(uf.Sigla.toStdString());
        EXPECT_EQ(ObterCodigoUF(uf.Sigla), QString::number(uf.CodigoIBGE));
    }
}

TEST(ObterCodigoUF, NamesTheAuthorisersAndNothingElse) {
    struct {
        const char* Sigla;
        const char* Codigo;
    } const casos[] = {{"VN", "91"}, {"VR", "43"}, {"AN", "91"}, {"VC", "91"}, {"CN", "91"},
                       {"sp", ""},   {"SP ", ""},  {"EX", ""},   {"XX", ""},   {"", ""}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Sigla);
        EXPECT_EQ(ObterCodigoUF(QString::fromLatin1(c.Sigla)), QString::fromLatin1(c.Codigo));
    }
}

TEST(LimparTextoXml, EscapesFoldsAccentsAndCollapsesBlanks) {
    struct {
        QString Texto;
        bool Colapsar;
        QString Limpo;
    } const casos[] = {
        {QStringLiteral("Ação  & <teste>"), true, QStringLiteral("Acao &amp; &lt;teste&gt;")},
        {QStringLiteral("Ação  & <teste>"), false, QStringLiteral("Acao  &amp; &lt;teste&gt;")},
        {QStringLiteral("\"aspas\" e 'apóstrofo' #1"), false,
         QStringLiteral("&quot;aspas&quot; e &#39;apostrofo&#39; .1")},
        {QStringLiteral("linha\r\numa\tcoluna"), false, QStringLiteral("linhauma  coluna")},
        {QStringLiteral("linha\r\numa\tcoluna"), true, QStringLiteral("linhauma coluna")},
        {QStringLiteral("1ª parcela – 2º andar, 30°"), false, QStringLiteral("1a parcela - 2o andar, 30o")},
        {QStringLiteral("ÀÁÂÃ Ç ÉÊ Í ÓÔÕ ÚÛÜ"), false, QStringLiteral("AAAA C EE I OOO UUU")},
        {QStringLiteral("àáâã ç éê í óôõ úûü"), false, QStringLiteral("aaaa c ee i ooo uuu")},
        {QStringLiteral("È Ì ñ è"), false, QStringLiteral("È Ì ñ è")},  // not in the table: unchanged
        {QStringLiteral("\t  margens  \r\n"), false, QStringLiteral("margens")},
        {QStringLiteral("a     b"), true, QStringLiteral("a b")},
        {QString(), true, QString()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Texto.toStdString());
        EXPECT_EQ(LimparTextoXml(c.Texto, c.Colapsar), c.Limpo);
        // For a document tree: the same text once the tree has escaped it.
        const QString arvore = LimparTextoParaXml(c.Texto, c.Colapsar)
                                   .replace(u'&', QStringLiteral("&amp;"))
                                   .replace(u'<', QStringLiteral("&lt;"))
                                   .replace(u'>', QStringLiteral("&gt;"))
                                   .replace(u'"', QStringLiteral("&quot;"))
                                   .replace(u'\'', QStringLiteral("&#39;"));
        EXPECT_EQ(arvore, c.Limpo);
    }
}

TEST(TextoParaHex, WritesEachCodeUnpaddedInLowerCase) {
    EXPECT_EQ(TextoParaHex(QStringLiteral("A=")), QStringLiteral("413d"));
    EXPECT_EQ(TextoParaHex(QStringLiteral("\n/é")), QStringLiteral("a2fe9"));
    EXPECT_EQ(TextoParaHex(QString()), QString());
}

TEST(FiltrarCaracteres, KeepsOrRemovesTheGivenCharacters) {
    EXPECT_EQ(FiltrarCaracteres(QStringLiteral("12.345-67"), u"0123456789", false), QStringLiteral("1234567"));
    EXPECT_EQ(FiltrarCaracteres(QStringLiteral("12.345-67"), u".-", true), QStringLiteral("1234567"));
    EXPECT_EQ(FiltrarCaracteres(QStringLiteral("abc"), u"", false), QString());
}

// ---- Dates -------------------------------------------------------------------------

TEST(ConverterDataHoraXml, ReadsByPositionAndIgnoresTheZone) {
    EXPECT_EQ(ConverterDataHoraXml(QStringLiteral("2026-12-13T10:30:45-03:00")),
              EncodeDateTime(2026, 12, 13, 10, 30, 45, 0));
    EXPECT_EQ(ConverterDataHoraXml(QStringLiteral("2027-01-05T00:00:01")), EncodeDateTime(2027, 1, 5, 0, 0, 1, 0));
    EXPECT_THROW(ConverterDataHoraXml(QStringLiteral("2026-1X-13T10:30:45")), EConvertError);
    EXPECT_THROW(ConverterDataHoraXml(QStringLiteral("2026-12-13")), EConvertError);
    EXPECT_THROW(ConverterDataHoraXml(QStringLiteral("2026-13-13T10:30:45")), EConvertError);
}

TEST(XmlDataParaVariant, ReadsYearMonthDayAndKeepsNull) {
    EXPECT_TRUE(VarIsNull(XmlDataParaVariant(Null())));
    EXPECT_EQ(VarToDateTime(XmlDataParaVariant(QStringLiteral("2026-12-13"))), EncodeDate(2026, 12, 13));
    EXPECT_EQ(VarToDateTime(XmlDataParaVariant(QStringLiteral("2027-1-5"))), EncodeDate(2027, 1, 5));
    EXPECT_THROW(XmlDataParaVariant(QStringLiteral("13/12/2026")), EConvertError);
    EXPECT_THROW(XmlDataParaVariant(QStringLiteral("2026-02-30")), EConvertError);
}

TEST(XmlDataHoraParaVariant, ReadsTheFirstNineteenCharactersAndKeepsNull) {
    EXPECT_TRUE(VarIsNull(XmlDataHoraParaVariant(Null())));
    EXPECT_EQ(VarToDateTime(XmlDataHoraParaVariant(QStringLiteral("2026-12-13T10:30:45-03:00"))),
              EncodeDateTime(2026, 12, 13, 10, 30, 45, 0));
    EXPECT_THROW(XmlDataHoraParaVariant(QStringLiteral("2026-12-13X10:30:45")), EConvertError);
}

class FusoHorarioTest : public ::testing::Test {
protected:
    ~FusoHorarioTest() override { DefinirFusoHorario({}); }
};

// The process clock stands at 13/12/2026 10:30:00.
TEST_F(FusoHorarioTest, OffsetFollowsTheBrazilianZones) {
    struct {
        const char* Zona;
        int Minutos;
        const char* Texto;
    } const casos[] = {
        {"America/Noronha", -120, "-02:00"},
        {"America/Sao_Paulo", -180, "-03:00"},
        {"America/Manaus", -240, "-04:00"},
        {"America/Rio_Branco", -300, "-05:00"},
        {"UTC", 0, "+00:00"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Zona);
        DefinirFusoHorario(c.Zona);
        EXPECT_EQ(DiferencaFusoMinutos(), c.Minutos);
        EXPECT_EQ(FusoHorarioTexto(), QString::fromLatin1(c.Texto));
        EXPECT_EQ(DataHoraAtualComFuso(), QStringLiteral("2026-12-13T10:30:00") + QString::fromLatin1(c.Texto));
    }
}

TEST_F(FusoHorarioTest, FormatarDataHoraComFusoUsesTheOffsetOfThatMoment) {
    DefinirFusoHorario("America/Sao_Paulo");
    // Brasília kept summer time until February 2019.
    EXPECT_EQ(FormatarDataHoraComFuso(EncodeDateTime(2018, 12, 1, 12, 0, 5, 0)),
              QStringLiteral("2018-12-01T12:00:05-02:00"));
    EXPECT_EQ(FormatarDataHoraComFuso(EncodeDateTime(2027, 1, 5, 23, 59, 59, 0)),
              QStringLiteral("2027-01-05T23:59:59-03:00"));
    // Midnight of 04/11/2018 never happened in Brasília (clocks went to 01:00):
    // the time takes the summer offset, never UTC's.
    EXPECT_EQ(FormatarDataHoraComFuso(EncodeDateTime(2018, 11, 4, 0, 30, 0, 0)),
              QStringLiteral("2018-11-04T00:30:00-02:00"));
}

// ---- XML and NFC-e QR codes ------------------------------------------------------

TEST(CarregarXml, ParsesWithNamespacesAndRaisesOnBrokenText) {
    const auto doc = CarregarXml(NFCeAssinada(DestCPF));
    EXPECT_EQ(doc->Root().NamespaceURI(), NsNFe);
    EXPECT_EQ(doc->Root().LocalName(), QStringLiteral("NFe"));
    EXPECT_THROW(CarregarXml(QStringLiteral("<NFe><infNFe></NFe>")), EXMLDocError);
}

// An answer is read whole or refused with where it broke; a DOCTYPE is never
// read at all (its entities could grow a few bytes into gigabytes).
TEST(CarregarXml, RefusesWhatItCannotReadWholeInPortuguese) {
    struct {
        const char* Caso;
        const char* Texto;
        QString Inicio;
    } const casos[] = {
        {"broken on line 2", "<retConsSitNFe>\n<cStat>100</retConsSitNFe>",
         QStringLiteral("Documento XML inválido na linha 2, coluna ")},
        {"empty", "", QStringLiteral("Documento XML inválido na linha ")},
        {"DOCTYPE", "<!DOCTYPE r [<!ENTITY a \"x\">]><r>&a;</r>", MensagemXmlComDoctype()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        try {
            CarregarXml(QString::fromUtf8(c.Texto));
            ADD_FAILURE() << "read";
        } catch (const EXMLDocError& e) {
            EXPECT_TRUE(e.Message().startsWith(c.Inicio)) << e.Message().toStdString();
        }
    }
}

// Expected hashes: SHA-1 of the parameter text with the CSC appended,
// computed apart from the code.
TEST(GerarQRCodeNFCeV1, AddsTheQueryUrlWithItsHashAfterInfNFe) {
    const QString xml = NFCeAssinada(DestCPF);
    const QString url = UrlConsulta +
                        QStringLiteral(
                            "?chNFe=31270112ABC34501DE35650020000045679000012341&nVersao=100&tpAmb=2"
                            "&cDest=11144477735&dhEmi=") +
                        DhEmiHex + QStringLiteral("&vNF=10.50&vICMS=1.80&digVal=") + DigValHex +
                        QStringLiteral("&cIdToken=000001&cHashQRCode=a1f0a5c214314f809990d52d2510fe8bbc4932aa");
    EXPECT_EQ(
        GerarQRCodeNFCeV1(xml, 1, UrlConsulta, CSC),
        ComSupl(xml, QStringLiteral("<infNFeSupl><qrCode><![CDATA[") + url + QStringLiteral("]]></qrCode><urlChave>") +
                         UrlConsulta + QStringLiteral("</urlChave></infNFeSupl>")));
    EXPECT_EQ(FormatSettings.DecimalSeparator, u',');
}

TEST(GerarQRCodeNFCeV1, FindsTheNoteInsideABatchAndLeavesCDestOutWithoutRecipient) {
    const QString xml =
        QStringLiteral(R"(<enviNFe xmlns="http://www.portalfiscal.inf.br/nfe" versao="4.00">)"
                       R"(<idLote>1</idLote><indSinc>1</indSinc>)") +
        NFCeAssinada(QString()).replace(QStringLiteral(R"(<NFe xmlns="http://www.portalfiscal.inf.br/nfe">)"),
                                        QStringLiteral("<NFe>")) +
        QStringLiteral("</enviNFe>");
    const QString resultado = GerarQRCodeNFCeV1(xml, 1, UrlConsulta, CSC);
    EXPECT_TRUE(resultado.contains(QStringLiteral("&tpAmb=2&dhEmi=")));
    EXPECT_TRUE(resultado.contains(QStringLiteral("&cHashQRCode=0965e6e8d72790171afc7d0ee2072249dbff4c3b]]>")));
    EXPECT_TRUE(resultado.contains(QStringLiteral("</infNFe><infNFeSupl><qrCode><![CDATA[") + UrlConsulta +
                                   QStringLiteral("?chNFe=")));
}

TEST(GerarQRCodeNFCeV2, OnlineAndOfflineUrlsCarryTheirParametersAndHash) {
    const QString xml = NFCeAssinada(DestCPF);
    const QString ch = QStringLiteral("31270112ABC34501DE35650020000045679000012341");
    struct {
        bool Online;
        QString P;
    } const casos[] = {
        {true, ch + QStringLiteral("|2|2|1|e9303d2d99fa8ce3ca02e4b79d0495aa1c414c20")},
        {false, ch + QStringLiteral("|2|2|05|10.50|") + DigValHex +
                    QStringLiteral("|1|71a71da865e096dc460756925820c4201ff41b44")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Online);
        EXPECT_EQ(GerarQRCodeNFCeV2(xml, 1, UrlConsulta, UrlChave, CSC, c.Online),
                  ComSupl(xml, QStringLiteral("<infNFeSupl><qrCode>") + UrlConsulta + QStringLiteral("?p=") + c.P +
                                   QStringLiteral("</qrCode><urlChave>") + UrlChave +
                                   QStringLiteral("</urlChave></infNFeSupl>")));
    }
}

TEST(GerarQRCodeNFCeV2, ReplacesAnEarlierGroupInsteadOfAddingASecond) {
    const QString xml = NFCeAssinada(DestCPF);
    const QString uma = GerarQRCodeNFCeV2(xml, 1, UrlConsulta, UrlChave, CSC, true);
    const QString duas = GerarQRCodeNFCeV2(uma, 1, UrlConsulta, QStringLiteral("outra.url/nfce"), CSC, true);
    EXPECT_EQ(duas.count(QStringLiteral("<infNFeSupl>")), 1);
    EXPECT_EQ(duas, QString(uma).replace(UrlChave, QStringLiteral("outra.url/nfce")));
}

TEST(GerarQRCode, RefusesAnUnsignedXmlAndABlankQueryUrl) {
    const QString xml = NFCeAssinada(DestCPF);
    QString semAssinatura = xml;
    semAssinatura.remove(
        semAssinatura.indexOf(QStringLiteral("<Signature")),
        semAssinatura.indexOf(QStringLiteral("</NFe>")) - semAssinatura.indexOf(QStringLiteral("<Signature")));
    const QString semUrl = QStringLiteral(
        "Erro: Não foi possivel gerar o QR Code. A URL de consulta publica da NFCe não foi informada corretamente");
    using QdTeste::Lanca;
    using uAppCore::EValidationError;
    EXPECT_TRUE(Lanca<EValidationError>(
        [&] { GerarQRCodeNFCeV2(semAssinatura, 1, UrlConsulta, UrlChave, CSC, true); },
        QStringLiteral("Não é possível gerar a URL do QR-Code. Xml não assinado digitalmente")));
    EXPECT_TRUE(Lanca<EValidationError>([&] { GerarQRCodeNFCeV1(xml, 1, QStringLiteral("  "), CSC); }, semUrl));
    EXPECT_TRUE(Lanca<EValidationError>([&] { GerarQRCodeNFCeV2(xml, 1, QString(), UrlChave, CSC, true); }, semUrl));
    EXPECT_THROW(GerarQRCodeNFCeV1(semAssinatura, 1, UrlConsulta, CSC), EXMLDocError);
    // The decimal separator comes back after a failure too.
    EXPECT_EQ(FormatSettings.DecimalSeparator, u',');
}

class QRCodeLogTest : public ::testing::Test {
protected:
    QdTeste::TPastaTemporaria Pasta;
    TLogMemoriaNFe Captura{Pasta.Caminho()};
    const std::shared_ptr<TAppenderMemoriaNFe> Log = Captura.Log;
};

// The CSC is the company's secret with SEFAZ: whoever reads the log must not
// be able to sign QR codes in its name.
TEST_F(QRCodeLogTest, ParametersAreLoggedWithTheCSCMasked) {
    const QString xml = NFCeAssinada(DestCPF);
    GerarQRCodeNFCeV1(xml, 1, UrlConsulta, CSC);
    GerarQRCodeNFCeV2(xml, 1, UrlConsulta, UrlChave, CSC, true);
    GerarQRCodeNFCeV2(xml, 1, UrlConsulta, UrlChave, CSC, false);
    GetLogger()->Flush();
    ASSERT_EQ(Log->Linhas.filter(QStringLiteral("Lista de parametros QR-Code: ")).size(), 3);
    EXPECT_EQ(Log->Linhas.filter(QStringLiteral("URL QR-Code: ")).size(), 3);
    EXPECT_TRUE(Log->Linhas.filter(CSC).isEmpty()) << Log->Linhas.join(u'\n').toStdString();
    EXPECT_TRUE(Log->Linhas.contains(
        QStringLiteral("DEBUG Lista de parametros QR-Code: 31270112ABC34501DE35650020000045679000012341|2|2|1******")));
}

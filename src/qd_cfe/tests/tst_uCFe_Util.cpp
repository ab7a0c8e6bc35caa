#include <uCFe_Util.h>

#include <QdTesting.h>
#include <SysUtils.h>
#include <uAppCoreExcecoes.h>

#include <QString>

#include <gtest/gtest.h>

TEST(uCFe_Util, ForwardConversionsGiveTheXmlCodes) {
    struct {
        const char* Caso;
        QString Atual;
        const char* Esperado;
    } const casos[] = {
        {"CST ICMS ordinal 2", CSTICMSParaTexto(TCSTICMSCFe(2)), "12"},
        {"CST ICMS last", CSTICMSParaTexto(cstICMS90), "90"},
        {"CSOSN ordinal 0 is written 0", CSOSNParaTexto(csosnVazio), "0"},
        {"CSOSN 900", CSOSNParaTexto(csosn900), "900"},
        {"CST PIS 49", CSTPISParaTexto(cstPIS49), "49"},
        {"CST COFINS 98", CSTCOFINSParaTexto(cstCOFINS98), "98"},
        {"payment PIX", MeioPagamentoParaTexto(mp17), "17"},
        {"payment outside the book", MeioPagamentoParaTexto(TMeioPagamentoCFe(16)), ""},
        {"origin 7", OrigemParaTexto(orig7), "7"},
        {"apportionment no", RateioISSQNParaTexto(raNao), "N"},
        {"truncation", RegraCalculoParaTexto(rcTruncamento), "T"},
        {"no incentive", IncentivoFiscalParaTexto(ifNao), "2"},
        {"description of 18", DescricaoMeioPagamento(mp18), "Transferência bancária, Carteira Digital"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        EXPECT_EQ(c.Atual, QString::fromUtf8(c.Esperado));
    }
    EXPECT_EQ(TipoAmbienteParaCodigo(taHomologacao), 2);
    EXPECT_EQ(RegimeTributarioParaCodigo(rtRegimeNormal), 3);
    EXPECT_EQ(RegimeISSQNParaCodigo(riNenhum), 7);
}

TEST(uCFe_Util, OrdinalsPastTheirBookAreRefused) {
    EXPECT_TRUE(
        QdTeste::Lanca<uAppCore::EValidationError>([] { OrigemParaTexto(TOrigemMercadoriaCFe(9)); },
                                                   QStringLiteral("Tipo de origem da mercadoria não implementado")));
    EXPECT_TRUE(
        QdTeste::Lanca<uAppCore::EValidationError>([] { RegimeISSQNParaCodigo(TRegimeISSQNCFe(7)); },
                                                   QStringLiteral("Tipo de regime tributário não implementado")));
}

TEST(uCFe_Util, ReverseConversionsFallBackToTheFirstRowWithoutFailing) {
    struct {
        const char* Caso;
        int Atual;
        bool Ok;
        int Esperado;
        bool OkEsperado;
    } casos[] = {
        {"CST 90", 0, false, cstICMS90, true},
        {"CSOSN 0 is not read back", 0, false, csosnVazio, false},
        {"CSOSN empty is ordinal 0", 0, false, csosnVazio, true},
        {"ISSQN regime 0 is none", 0, false, riNenhum, true},
        {"ISSQN regime unknown is none", 0, false, riNenhum, false},
        {"payment 14 is not in the book", 0, false, mp01, false},
        {"payment 17", 0, false, mp17, true},
        {"rule in lower case", 0, false, rcTruncamento, true},
        {"PIS 99", 0, false, cstPIS99, true},
        {"environment 3", 0, false, taProducao, false},
    };
    casos[0].Atual = TextoParaCSTICMS(casos[0].Ok, QStringLiteral("90"));
    casos[1].Atual = TextoParaCSOSN(casos[1].Ok, QStringLiteral("0"));
    casos[2].Atual = TextoParaCSOSN(casos[2].Ok, QString());
    casos[3].Atual = TextoParaRegimeISSQN(casos[3].Ok, QStringLiteral("0"));
    casos[4].Atual = TextoParaRegimeISSQN(casos[4].Ok, QStringLiteral("9"));
    casos[5].Atual = TextoParaMeioPagamento(casos[5].Ok, QStringLiteral("14"));
    casos[6].Atual = TextoParaMeioPagamento(casos[6].Ok, QStringLiteral("17"));
    casos[7].Atual = TextoParaRegraCalculo(casos[7].Ok, QStringLiteral("t"));
    casos[8].Atual = TextoParaCSTPIS(casos[8].Ok, QStringLiteral("99"));
    casos[9].Atual = TextoParaTipoAmbiente(casos[9].Ok, QStringLiteral("3"));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        EXPECT_EQ(c.Atual, c.Esperado);
        EXPECT_EQ(c.Ok, c.OkEsperado);
    }
}

TEST(uCFe_Util, SanitizarTextoXmlFoldsEscapesAndTrims) {
    struct {
        const char* Texto;
        const char* Esperado;
    } const casos[] = {
        {"  Pão & <Queijo>\r\n", "Pao &amp; &lt;Queijo&gt;"},
        {"Nº 5 #10", "No 5 .10"},
        {"a\tb|c", "a  b/c"},
        {"\"d'água\" ´x´", "&quot;d&#39;agua&quot; &#39;x&#39;"},
        {"ÀÉÎÕÜ Çç Ññ Ýÿ ª°", "AEIOU Cc Nñ Yy ao"},
        {"ƒ†‰ŠŽ", "f+ SZ"},
        // Not among the folded letters: kept as they are.
        {"Åå æ ð ÷ þ", "Åå æ ð ÷ þ"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Texto);
        EXPECT_EQ(SanitizarTextoXml(QString::fromUtf8(c.Texto)), QString::fromUtf8(c.Esperado));
    }
}

TEST(uCFe_Util, DecodificarEntidadesXmlDecodesOneLevelPerCall) {
    struct {
        QVariant Valor;
        const char* Esperado;
    } const casos[] = {
        {QStringLiteral("&amp;amp;"), "&amp;"},
        {QStringLiteral("caf&#xE9;"), "café"},
        {QStringLiteral(" &lt;b&gt; &quot;x&quot; &#39;y&#39; "), "<b> \"x\" 'y'"},
        {QStringLiteral("a&#x41;b&#x41;"), "aAbA"},
        {QStringLiteral("fim &#x41"), "fim A"},
        {QStringLiteral("&#x80;"), "€"},
        {QVariant(), ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Esperado);
        EXPECT_EQ(DecodificarEntidadesXml(c.Valor), QString::fromUtf8(c.Esperado));
    }
    EXPECT_THROW(DecodificarEntidadesXml(QStringLiteral("&#xZZ;")), EConvertError);
}

TEST(uCFe_Util, HexParaTextoReadsPairsAndALoneLastDigit) {
    EXPECT_EQ(HexParaTexto(QStringLiteral("E9")), QStringLiteral("é"));
    EXPECT_EQ(HexParaTexto(QStringLiteral("00E9")), QString(QChar(0)) + QStringLiteral("é"));
    EXPECT_EQ(HexParaTexto(QStringLiteral("ABC")), QString(QChar(0xAB)) + QChar(12));
    EXPECT_EQ(HexParaInteiro(QStringLiteral("1F")), 31);
    EXPECT_THROW(HexParaInteiro(QStringLiteral("G1")), EConvertError);
}

class ValidarXmlContraSchemaTest : public testing::Test {
protected:
    void SetUp() override {
        QdTeste::GravarArquivo(Esquema,
                               "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">"
                               "<xs:element name=\"r\"><xs:complexType><xs:sequence>"
                               "<xs:element name=\"a\" type=\"xs:int\" maxOccurs=\"unbounded\"/>"
                               "</xs:sequence></xs:complexType></xs:element></xs:schema>");
    }
    QStringList Validar(const QByteArray& Xml) {
        QdTeste::GravarArquivo(Arquivo, Xml);
        return ValidarXmlContraSchema(Arquivo, Esquema);
    }

    QdTeste::TPastaTemporaria Pasta;
    const QString Esquema = Pasta.Arquivo(QStringLiteral("r.xsd"));
    const QString Arquivo = Pasta.Arquivo(QStringLiteral("r.xml"));
};

TEST_F(ValidarXmlContraSchemaTest, ValidFileGivesAnEmptyList) {
    EXPECT_EQ(Validar("<r><a>1</a><a>2</a></r>"), QStringList());
}

TEST_F(ValidarXmlContraSchemaTest, ConsecutiveIdenticalMessagesAppearOnce) {
    const QStringList erros = Validar("<r><a>x</a><a>x</a><a>y</a></r>");
    ASSERT_EQ(erros.size(), 2) << erros.join(u'\n').toStdString();
    EXPECT_TRUE(erros[0].contains(u"'x'"));
    EXPECT_TRUE(erros[1].contains(u"'y'"));
}

// A file that does not load used to come back as an empty list, the answer of a valid file.
TEST_F(ValidarXmlContraSchemaTest, FileThatDoesNotLoadIsNeverValid) {
    struct {
        const char* Caso;
        QByteArray Xml;
        bool Gravar;
    } const casos[] = {
        {"not well-formed", "<r><a>1</a>", true},
        {"with a DOCTYPE", "<!DOCTYPE r [<!ENTITY e \"1\">]><r><a>&e;</a></r>", true},
        {"missing", QByteArray(), false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        QFile::remove(Arquivo);
        const QStringList erros = c.Gravar ? Validar(c.Xml) : ValidarXmlContraSchema(Arquivo, Esquema);
        EXPECT_FALSE(erros.isEmpty());
    }
}

TEST_F(ValidarXmlContraSchemaTest, SchemaThatDoesNotLoadRaises) {
    EXPECT_THROW(ValidarXmlContraSchema(Arquivo, Pasta.Arquivo(QStringLiteral("nenhum.xsd"))),
                 uAppCore::EValidationError);
}

#include <uAppCore.h>
#include <uNFe_Util.h>
#include <uXMLUtils.h>

#include <DateUtils.h>
#include <NfeCoreXml.h>
#include <SysUtils.h>

#include <QdTesting.h>

#include "../../qd_nfecore/tests/CertificadosTeste.h"

#include <QFile>

#include <libxml/parser.h>
#include <libxml/xmlschemas.h>

namespace tst_uXMLUtils_impl {

const QString NamespaceNFe = QStringLiteral("http://www.portalfiscal.inf.br/nfe");
const QString Chave = QStringLiteral("35261211222333000181550010000001231876543206");
const QString Declaracao = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>");

// The request as the controllers make it: the root, then each child in
// schema order with its text.
QString Requisicao(const char* Raiz, const char* Versao,
                   std::initializer_list<std::pair<const char*, QString>> Filhos) {
    TMensagemSefaz m{QLatin1StringView(Raiz), QLatin1StringView(Versao)};
    for (const auto& [nome, texto] : Filhos) m.Campo(m.Raiz(), QLatin1StringView(nome), texto);
    return QString::fromUtf8(m.Documento().Xml());
}

// libxml2's messages for the text against one official schema; empty when it is valid.
QString ErrosEsquema(const QString& Xml, const QString& Esquema) {
    const QByteArray caminho = (QdTeste::PastaEsquemas() + u'/' + Esquema).toUtf8();
    QString erros;
    xmlSchemaParserCtxtPtr contexto = xmlSchemaNewParserCtxt(caminho.constData());
    xmlSchemaPtr esquema = xmlSchemaParse(contexto);
    xmlSchemaFreeParserCtxt(contexto);
    if (!esquema) return QStringLiteral("schema did not load: ") + QString::fromUtf8(caminho);
    const QByteArray texto = Xml.toUtf8();
    xmlDocPtr doc = xmlReadMemory(texto.constData(), int(texto.size()), nullptr, "UTF-8", XML_PARSE_NONET);
    if (!doc) {
        erros = QStringLiteral("not well-formed");
    } else {
        xmlSchemaValidCtxtPtr validacao = xmlSchemaNewValidCtxt(esquema);
        xmlSchemaSetValidStructuredErrors(
            validacao,
            [](void* Destino, xmlError* Erro) { *static_cast<QString*>(Destino) += QString::fromUtf8(Erro->message); },
            &erros);
        if (xmlSchemaValidateDoc(validacao, doc) != 0 && erros.isEmpty()) erros = QStringLiteral("invalid");
        xmlSchemaFreeValidCtxt(validacao);
        xmlFreeDoc(doc);
    }
    xmlSchemaFree(esquema);
    return erros;
}

}  // namespace tst_uXMLUtils_impl

using namespace tst_uXMLUtils_impl;

// ---- TMensagemSefaz -----------------------------------------------------------------

// The tree escapes texts and attributes alike: an attribute with "&" or a
// quote (the old string builder wrote them as given, breaking the request)
// reads back as it was put.
TEST(TMensagemSefaz, RootHasNamespaceAndVersionAndEveryValueIsEscaped) {
    TMensagemSefaz m(u"evento", u"1.00");
    TKitXmlElement inf = m.Grupo(m.Raiz(), u"infEvento");
    inf.SetAttribute(u"Id", u"ID&\"<1>");
    m.Campo(inf, u"xJust", QStringLiteral("a&b <\"c\"> d'e &amp;"));
    m.CnpjOuCpf(inf, QStringLiteral("11222333000181"));
    m.CnpjOuCpf(inf, QStringLiteral("123"));
    EXPECT_EQ(m.Xml(), QStringLiteral("<evento xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\">"
                                      "<infEvento Id=\"ID&amp;&quot;&lt;1&gt;\"><xJust>a&amp;b &lt;\"c\"&gt; d'e "
                                      "&amp;amp;</xJust><CNPJ>11222333000181</CNPJ><CPF>123</CPF></infEvento></evento>"));
    TKitXmlDocument lido;
    ASSERT_TRUE(lido.LoadXml(m.Xml().toUtf8()));
    EXPECT_EQ(lido.Root().FirstChild(QStringLiteral("infEvento")).Attribute(QStringLiteral("Id")), u"ID&\"<1>");
    EXPECT_EQ(lido.Root().FirstChild(QStringLiteral("infEvento")).FirstChild(QStringLiteral("xJust")).Text(), u"a&b <\"c\"> d'e &amp;");
}

// ---- Every request the controllers build, against the official schemas ------------

TEST(TMensagemSefaz, UnsignedRequestsValidateAgainstTheirSchemas) {
    struct {
        const char* Esquema;
        QString Xml;
    } const casos[] = {
        {"consStatServ_v4.00.xsd",
         Requisicao("consStatServ", "4.00", {{"tpAmb", "2"}, {"cUF", "35"}, {"xServ", "STATUS"}})},
        {"consSitNFe_v4.00.xsd",
         Requisicao("consSitNFe", "4.00", {{"tpAmb", "2"}, {"xServ", "CONSULTAR"}, {"chNFe", Chave}})},
        {"consReciNFe_v4.00.xsd", Requisicao("consReciNFe", "4.00", {{"tpAmb", "2"}, {"nRec", "351000000012345"}})},
        {"consGTIN_v1.00.xsd", Requisicao("consGTIN", "1.00", {{"GTIN", "7891000315507"}})},
        {"downloadNFe_v1.00.xsd",
         Requisicao("downloadNFe", "1.00",
                    {{"tpAmb", "2"}, {"xServ", "DOWNLOAD NFE"}, {"CNPJ", "11222333000181"}, {"chNFe", Chave}})},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Esquema);
        EXPECT_EQ(ErrosEsquema(c.Xml, QString::fromUtf8(c.Esquema)), QString());
    }
}

TEST(TMensagemSefaz, ConsCadWithItsInfConsGroupValidates) {
    TMensagemSefaz m(u"ConsCad", u"2.00");
    TKitXmlElement infCons = m.Grupo(m.Raiz(), u"infCons");
    m.Campo(infCons, u"xServ", QStringLiteral("CONS-CAD"));
    m.Campo(infCons, u"UF", QStringLiteral("SP"));
    m.CnpjOuCpf(infCons, QStringLiteral("11222333000181"));
    EXPECT_EQ(ErrosEsquema(QString::fromUtf8(m.Documento().Xml()), QStringLiteral("consCad_v2.00.xsd")), QString());
}

// inutNFe and the events carry a signature their schemas require: the tree
// handed to the core library and signed there, as the controllers do.
class TRequisicaoAssinadaTest : public CertificadosTeste::TFixtureCertificados {
protected:
    QString Assinar(const TMensagemSefaz& M, const QString& Elemento) {
        TArquivoXml arquivo;
        arquivo.Carregar(M.Documento());
        arquivo.Assinar(Elemento, CertificadosTeste::SerialCadeia, 1);
        return arquivo.ObterXml();
    }

    // The signed evento, wrapped in the batch the web service takes.
    QString EnvEvento(const QString& TpEvento, const QString& DescEvento,
                      std::initializer_list<std::pair<const char*, QString>> Detalhes) {
        TMensagemSefaz m(u"evento", u"1.00");
        TKitXmlElement inf = m.Grupo(m.Raiz(), u"infEvento");
        inf.SetAttribute(u"Id", QStringLiteral("ID") + TpEvento + Chave + QStringLiteral("01"));
        const std::pair<const char*, QString> campos[] = {{"cOrgao", "35"},
                                                          {"tpAmb", "2"},
                                                          {"CNPJ", "11222333000181"},
                                                          {"chNFe", Chave},
                                                          {"dhEvento", "2026-12-14T10:30:00-03:00"},
                                                          {"tpEvento", TpEvento},
                                                          {"nSeqEvento", "1"},
                                                          {"verEvento", "1.00"}};
        for (const auto& [nome, texto] : campos) m.Campo(inf, QLatin1StringView(nome), texto);
        TKitXmlElement det = m.Grupo(inf, u"detEvento");
        det.SetAttribute(u"versao", u"1.00");
        m.Campo(det, u"descEvento", DescEvento);
        for (const auto& [nome, texto] : Detalhes) m.Campo(det, QLatin1StringView(nome), texto);
        const QString evento = Assinar(m, QStringLiteral("infEvento"));
        return QStringLiteral("<envEvento versao=\"1.00\" xmlns=\"%1\"><idLote>1</idLote>%2</envEvento>")
            .arg(NamespaceNFe, evento.mid(evento.indexOf(QStringLiteral("?>")) + 2).trimmed());
    }
};

TEST_F(TRequisicaoAssinadaTest, SignedInutNFeValidates) {
    TMensagemSefaz m(u"inutNFe", u"4.00");
    TKitXmlElement inf = m.Grupo(m.Raiz(), u"infInut");
    inf.SetAttribute(u"Id", u"ID35261122233300018155001000000010000000020");
    const std::pair<const char*, QString> campos[] = {{"tpAmb", "2"},
                                                      {"xServ", "INUTILIZAR"},
                                                      {"cUF", "35"},
                                                      {"ano", "26"},
                                                      {"CNPJ", "11222333000181"},
                                                      {"mod", "55"},
                                                      {"serie", "1"},
                                                      {"nNFIni", "10"},
                                                      {"nNFFin", "20"},
                                                      {"xJust", "Falha & salto na numeração <sistema>"}};
    for (const auto& [nome, texto] : campos) m.Campo(inf, QLatin1StringView(nome), texto);
    EXPECT_EQ(ErrosEsquema(Assinar(m, QStringLiteral("infInut")), QStringLiteral("inutNFe_v4.00.xsd")), QString());
}

TEST_F(TRequisicaoAssinadaTest, SignedEventsValidateAgainstTheirSchemas) {
    const QString cancelamento =
        EnvEvento(QStringLiteral("110111"), QStringLiteral("Cancelamento"),
                  {{"nProt", "135260000000001"}, {"xJust", "Cliente desistiu da compra \"à vista\""}});
    EXPECT_EQ(ErrosEsquema(cancelamento, QStringLiteral("envEventoCancNFe_v1.00.xsd")), QString());
    const QString cce = EnvEvento(
        QStringLiteral("110110"), QStringLiteral("Carta de Correção"),
        {{"xCorrecao", "Endereço do destinatário: Rua D'Ávila & Filhos, 10"},
         {"xCondUso",
          "A Carta de Correção é disciplinada pelo § 1º-A do art. 7º do Convênio S/N, de 15 de dezembro de 1970 e "
          "pode ser utilizada para regularização de erro ocorrido na emissão de documento fiscal, desde que o erro "
          "não esteja relacionado com: I - as variáveis que determinam o valor do imposto tais como: base de "
          "cálculo, alíquota, diferença de preço, quantidade, valor da operação ou da prestação; II - a correção "
          "de dados cadastrais que implique mudança do remetente ou do destinatário; III - a data de emissão ou "
          "de saída."}});
    EXPECT_EQ(ErrosEsquema(cce, QStringLiteral("envCCe_v1.00.xsd")), QString());
}

// ---- TXMLUtils ---------------------------------------------------------------------

TEST(TXMLUtils, XmlParaVariantConvertsByTypeCode) {
    struct {
        quint8 Tipo;
        const char* Valor;
        QVariant Esperado;
    } const casos[] = {
        {0, " a &amp;lt; &#x41; ", QStringLiteral("a < A")},
        {1, "12.345-6", 123456},
        {1, "sem digitos", 0},
        {2, "2026-12-14", QVariant::fromValue(EncodeDate(2026, 12, 14))},
        {3, "2026-12-14T10:20:30-03:00", QVariant::fromValue(EncodeDateTime(2026, 12, 14, 10, 20, 30, 0))},
        {4, " x ", QStringLiteral(" x ")},
        {5, "1234.56", 1234.56},
        {10, "abc", 0.0},
        {9, "10:20:30", QVariant::fromValue(EncodeTime(10, 20, 30, 0))},
        {11, "20261214", QVariant::fromValue(EncodeDate(2026, 12, 14))},
        {12, "102030", QVariant::fromValue(EncodeTime(10, 20, 30, 0))},
        {13, "14/12/2026", QVariant::fromValue(EncodeDate(2026, 12, 14))},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.Tipo) + " " + c.Valor);
        EXPECT_EQ(TXMLUtils::XmlParaVariant(QString::fromUtf8(c.Valor), c.Tipo), c.Esperado);
    }
    EXPECT_EQ(TXMLUtils::XmlParaVariant(QVariant(), 4), QString());
}

TEST(TXMLUtils, XmlParaVariantRaisesOnNonDigitsAndUnknownCodes) {
    EXPECT_THROW(TXMLUtils::XmlParaVariant(QStringLiteral("2026-1x-14"), 2), EConvertError);
    EXPECT_TRUE(QdTeste::Lanca<Exception>([] { TXMLUtils::XmlParaVariant(QStringLiteral("7"), 14); },
                                          QStringLiteral("Conteúdo inválido: 7")));
}

TEST(TXMLUtils, DecodificarEntidadesDecodesHexReferencesOnly) {
    struct {
        const char* Valor;
        const char* Esperado;
    } const casos[] = {
        {"&#x41;", "A"},
        {"&#65;", "&#65;"},
        {"&amp;lt;", "<"},  // the ampersand goes first, as the old program did
        {"&quot;x&quot; d&#39;y", "\"x\" d'y"},
        {"&#x4142;&#x4142;", "ABAB"},
        {"fim &#x41", "fim A"},  // a reference without ";" runs to the end
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Valor);
        EXPECT_EQ(TXMLUtils::DecodificarEntidades(QString::fromUtf8(c.Valor)), QString::fromUtf8(c.Esperado));
    }
    EXPECT_EQ(TXMLUtils::DecodificarEntidades(QVariant()), QString());
    EXPECT_THROW(TXMLUtils::DecodificarEntidades(QStringLiteral("&#xZ1;")), EConvertError);
}

TEST(TXMLUtils, HexParaTextoReadsPairsAndALastSingleDigit) {
    EXPECT_EQ(TXMLUtils::HexParaTexto(QStringLiteral("414243")), QStringLiteral("ABC"));
    EXPECT_EQ(TXMLUtils::HexParaTexto(QStringLiteral("41A")), QStringLiteral("A\n"));
    EXPECT_EQ(TXMLUtils::HexParaInteiro(QStringLiteral("ff")), 255);
    for (const char* invalido : {"", "0x1", " 1", "-1", "g"}) {
        SCOPED_TRACE(invalido);
        EXPECT_THROW(TXMLUtils::HexParaInteiro(QString::fromUtf8(invalido)), EConvertError);
    }
}

TEST(TXMLUtils, ExtrairNFeTakesTheNoteFromADocumentOrABatch) {
    const QString nfe = QStringLiteral("<NFe xmlns=\"%1\"><infNFe Id=\"NFe%2\" versao=\"4.00\"><ide/></infNFe></NFe>")
                            .arg(NamespaceNFe, Chave);
    EXPECT_EQ(TXMLUtils::ExtrairNFe(Declaracao + nfe), nfe);
    // In the batch the namespace is declared only on enviNFe: the note must carry it alone.
    const QString lote = QStringLiteral(
                             "<enviNFe xmlns=\"%1\" versao=\"4.00\"><idLote>1</idLote><indSinc>1</indSinc>"
                             "<NFe><infNFe Id=\"NFe%2\" versao=\"4.00\"><ide/></infNFe></NFe></enviNFe>")
                             .arg(NamespaceNFe, Chave);
    EXPECT_EQ(TXMLUtils::ExtrairNFe(lote), nfe);
}

TEST(TXMLUtils, ExtrairNFeRaisesOnBlankTextNonXmlOrNoNote) {
    EXPECT_TRUE(
        QdTeste::Lanca<uAppCore::EValidationError>([] { TXMLUtils::ExtrairNFe(QStringLiteral("  \r\n ")); },
                                                   QStringLiteral("XML não informado. Verifique e tente novamente")));
    EXPECT_THROW(TXMLUtils::ExtrairNFe(QStringLiteral("<NFe><infNFe></NFe>")), EXMLDocError);
    EXPECT_THROW(TXMLUtils::ExtrairNFe(QStringLiteral("<nfeProc/>")), EXMLDocError);
    EXPECT_THROW(TXMLUtils::ExtrairNFe(
                     QStringLiteral("<enviNFe xmlns=\"%1\"><NFe xmlns=\"outro\"/></enviNFe>").arg(NamespaceNFe)),
                 EXMLDocError);
}

TEST(TXMLUtils, ExtrairNFeRefusesADoctype) {
    const QString nota = QStringLiteral(
        "<!DOCTYPE NFe [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">]>"
        "<NFe xmlns=\"%1\"><infNFe Id=\"NFe%2\" versao=\"4.00\"><ide>&b;</ide></infNFe></NFe>")
                             .arg(NamespaceNFe, Chave);
    EXPECT_TRUE(QdTeste::Lanca<EXMLDocError>(
        [&] { TXMLUtils::ExtrairNFe(nota); },
        QStringLiteral("Documento XML recusado: ele traz uma declaração DOCTYPE, que documentos fiscais eletrônicos "
                       "não usam. Confira a origem do arquivo.")));
}

TEST(TXMLUtils, SalvarTextoEmArquivoWritesUtf8WithoutBomAndOverwrites) {
    QdTeste::TPastaTemporaria pasta;
    const QString arquivo = pasta.Arquivo(QStringLiteral("nfe.xml"));
    TXMLUtils::SalvarTextoEmArquivo(QStringLiteral("primeiro texto, mais longo"), arquivo);
    TXMLUtils::SalvarTextoEmArquivo(QStringLiteral("ação"), arquivo);
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("a\xC3\xA7\xC3\xA3o"));
    EXPECT_THROW(TXMLUtils::SalvarTextoEmArquivo(QStringLiteral("x"), pasta.Arquivo(QStringLiteral("nao/existe.xml"))),
                 EFCreateError);
}

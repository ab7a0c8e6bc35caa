#include <NfeCoreException.h>
#include <NfeCoreXml.h>

#include <KitDFeException.h>
#include <KitNFe.h>

#include "CertificadosTeste.h"
#include "../../qd_dfe/tests/NotaExemplo.h"

#include <DateUtils.h>
#include <QdTesting.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>

using namespace CertificadosTeste;

namespace tst_NfeCoreXml_impl {

const QString IdNota = QStringLiteral("NFe35261211222333000181550010000012341246813578");

// A short note: only the frame the signature depends on, with a non-ASCII
// text so canonical UTF-8 is exercised.
QString NotaMinima() {
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
               "<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe versao=\"4.00\" Id=\"%1\">"
               "<ide><cUF>35</cUF><natOp>VENDA DE MERCADORIA</natOp></ide>"
               "<emit><xNome>COMERCIO QUINDORA LTDA</xNome><xMun>SÃO PAULO</xMun></emit>"
               "</infNFe></NFe>")
        .arg(IdNota);
}

QString Assinada(const QString& Serial = SerialCadeia) {
    TArquivoXml xml;
    xml.Carregar(NotaMinima());
    xml.Assinar(QStringLiteral("infNFe"), Serial, 1);
    return xml.ObterXml();
}

QString Entre(const QString& Texto, const QString& Inicio, const QString& Fim) {
    const qsizetype i = Texto.indexOf(Inicio);
    const qsizetype f = Texto.indexOf(Fim, i);
    return i < 0 || f < 0 ? QString() : Texto.mid(i, f + Fim.size() - i);
}

class TArquivoXmlTest : public TFixtureCertificados {};

}  // namespace tst_NfeCoreXml_impl

using namespace tst_NfeCoreXml_impl;

// xmlsec1 is the outside oracle: what it accepts, SEFAZ's verifier accepts.
TEST_F(TArquivoXmlTest, SignedNoteVerifiesWithXmlsec1UntilOneCharacterChanges) {
    const QString xmlsec1 = QStandardPaths::findExecutable(QStringLiteral("xmlsec1"));
    if (xmlsec1.isEmpty()) GTEST_SKIP() << "xmlsec1 is not installed";
    const QString assinada = Assinada();
    struct {
        const char* Caso;
        QString Texto;
        int Saida;
    } const casos[] = {
        {"as signed", assinada, 0},
        {"one character changed", QString(assinada).replace(QStringLiteral("VENDA"), QStringLiteral("VENDO")), 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        const QString arquivo = Arquivos().Arquivo(QStringLiteral("nota.xml"));
        QdTeste::GravarArquivo(arquivo, c.Texto.toUtf8());
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(xmlsec1, {"--verify", "--enabled-reference-uris", "same-doc", "--id-attr:Id", "infNFe", "--trusted-pem",
                          Arquivos().Arquivo("ca.pem"), arquivo});
        ASSERT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), c.Saida) << p.readAll().toStdString();
    }
}

TEST_F(TArquivoXmlTest, VerificarTellsIntactFromChangedOrUnsigned) {
    const QString assinada = Assinada();
    struct {
        const char* Caso;
        QString Texto;
        bool Valida;
    } const casos[] = {
        {"as signed", assinada, true},
        {"signed text changed", QString(assinada).replace(QStringLiteral("VENDA"), QStringLiteral("VENDO")), false},
        {"Id changed", QString(assinada).replace(QStringLiteral("Id=\"NFe35"), QStringLiteral("Id=\"NFe36")), false},
        {"not signed", NotaMinima(), false},
        {"legacy PFX signer", Assinada(SerialLegado), true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        TArquivoXml xml;
        xml.Carregar(c.Texto);
        EXPECT_EQ(xml.Verificar(), c.Valida);
    }
}

// The signed element's canonical form takes what it inherits from where it
// stands (an ancestor's prefixed namespace, an xml:lang, nodes before it) as
// xmlsec's own canonicalisation of the whole document does, and signing
// leaves the document around it as it was.
TEST_F(TArquivoXmlTest, ElementSignedWhereverItStandsVerifiesAndTheDocumentStaysWhole) {
    const QString nota = NotaMinima().mid(NotaMinima().indexOf(u"<NFe"));
    const QString emVolta =
        QStringLiteral("<lote xmlns:q=\"urn:quindora\" xml:lang=\"pt-BR\"><q:antes>a &amp; b</q:antes>") + nota +
        QStringLiteral("<q:depois/></lote>");
    // What canonical form escapes or drops, and namespaces changed below.
    QString escapes = nota;
    escapes.replace(QStringLiteral("<ide>"),
                    QStringLiteral("<ide z=\"1\" a=\"x&amp;&lt;&gt;&quot;'&#9;&#10;&#13;\"><!-- nota --><vazio/>"
                                   "<t>A &amp; B &lt;C&gt; \"q\" 'a'&#13;&#9;<![CDATA[a<b&c>]]></t>"
                                   "<x xmlns=\"urn:outro\"><y xmlns=\"\"><z xmlns=\"urn:outro\"/></y></x>"
                                   "<w xmlns=\"http://www.portalfiscal.inf.br/nfe\"/>"));
    const QString prefixoDentro =
        QString(nota).replace(QStringLiteral("<ide>"), QStringLiteral("<ide xmlns:p=\"urn:p\"><p:x p:a=\"1\"/>"));
    const struct {
        const char* Caso;
        QString Texto;
    } casos[] = {
        {"the note is the root", nota},
        {"comment and instruction before the root", QStringLiteral("<!-- antes --><?qd x?>") + nota},
        {"inside a root with a prefixed namespace, xml:lang and siblings", emVolta},
        {"the same after a comment", QStringLiteral("<!-- antes -->") + emVolta},
        {"texts and attributes to escape, a comment, namespaces changed below", escapes},
        {"a prefix inside", prefixoDentro},
        {"an instruction inside", QString(nota).replace(QStringLiteral("<ide>"), QStringLiteral("<ide><?qd x?>"))},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        TArquivoXml xml;
        xml.Carregar(c.Texto);
        const QString antes = xml.ObterXml();
        xml.Assinar(QStringLiteral("infNFe"), SerialCadeia, 1);
        const QString assinada = xml.ObterXml();
        EXPECT_TRUE(xml.Verificar()) << assinada.toStdString();
        const qsizetype assinatura = assinada.indexOf(QStringLiteral("<Signature"));
        ASSERT_GT(assinatura, 0);
        EXPECT_EQ(assinada.left(assinatura), antes.left(assinatura));
        EXPECT_EQ(assinada.mid(assinada.indexOf(QStringLiteral("</Signature>")) + 12), antes.mid(assinatura));
        TArquivoXml mudada;
        mudada.Carregar(QString(assinada).replace(QStringLiteral("VENDA"), QStringLiteral("VENDO")));
        EXPECT_FALSE(mudada.Verificar());
    }
}

// SEFAZ refuses whitespace between the Signature's tags, Base64 with line
// breaks and namespace declarations it did not ask for.
TEST_F(TArquivoXmlTest, SignatureIsCompactAndAddsNoNamespaceToTheNote) {
    const QString assinada = Assinada();
    const QString assinatura = Entre(assinada, QStringLiteral("<Signature"), QStringLiteral("</Signature>"));
    ASSERT_FALSE(assinatura.isEmpty()) << assinada.toStdString();
    EXPECT_TRUE(assinatura.startsWith(QStringLiteral(
        "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo><CanonicalizationMethod Algorithm=")));
    EXPECT_FALSE(assinatura.contains(QRegularExpression(QStringLiteral(">\\s+<"))));
    EXPECT_FALSE(assinatura.contains(QLatin1Char('\n')));
    EXPECT_FALSE(assinatura.contains(QLatin1Char('\r')));
    EXPECT_TRUE(assinatura.contains(QStringLiteral("<Reference URI=\"#%1\">").arg(IdNota)));
    EXPECT_TRUE(assinada.contains(QStringLiteral("</infNFe><Signature")));
    EXPECT_EQ(assinada.count(QStringLiteral("xmlns")), 2);
}

// The batch built around the signed note in place is the text the copy into
// a new document gives, and it still verifies; a note with anything beside
// its root is left to the copy.
TEST_F(TArquivoXmlTest, BatchAroundTheNoteInPlaceIsTheCopysText) {
    const struct {
        const char* Caso;
        QString Nota;
        bool EmVolta;
    } casos[] = {
        {"signed note", Assinada(), true},
        {"comment before the root", QStringLiteral("<!-- x -->") + NotaMinima().mid(NotaMinima().indexOf(u"<NFe")),
         false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        TArquivoXml nota, copia, emVolta;
        nota.Carregar(c.Nota);
        ASSERT_TRUE(copia.MontarEnviNFe(42, nota));
        emVolta.Carregar(c.Nota);
        ASSERT_EQ(emVolta.EnvolverEmEnviNFe(42), c.EmVolta);
        if (!c.EmVolta) {
            EXPECT_EQ(emVolta.ObterXml(), nota.ObterXml());
            continue;
        }
        EXPECT_EQ(emVolta.ObterXml(), copia.ObterXml());
        EXPECT_TRUE(emVolta.ObterXml().contains(
            QStringLiteral("<idLote>000000000000042</idLote><indSinc>1</indSinc><NFe xmlns=")));
        EXPECT_TRUE(emVolta.Verificar());
    }
}

// The batch written around its note's earlier text is the whole batch's
// text and leaves the batch whole; a batch not built in place is written
// whole.
TEST_F(TArquivoXmlTest, BatchTextAroundTheNotesTextIsTheWholeBatchsText) {
    TArquivoXml nota, copia;
    nota.Carregar(Assinada());
    const QString textoNota = nota.ObterXml();
    ASSERT_TRUE(copia.MontarEnviNFe(42, nota));
    ASSERT_TRUE(nota.EnvolverEmEnviNFe(42));
    const QString inteiro = nota.ObterXml();
    EXPECT_EQ(nota.ObterXmlLote(textoNota), inteiro);
    EXPECT_EQ(nota.ObterXml(), inteiro) << "the note is back in its batch";
    EXPECT_TRUE(nota.Verificar());
    EXPECT_EQ(copia.ObterXmlLote(textoNota), copia.ObterXml());
}

// The batch put around the signed note's text without reading it is the
// batch the tree gives, byte for byte, and its signature still verifies;
// a text that is not one note of the NF-e namespace after the writer's
// declaration is left to the tree.
TEST_F(TArquivoXmlTest, BatchAroundTheNotesTextUnreadIsTheTreesOrRefused) {
    const QString assinada = Assinada();
    const QString declaracao = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    ASSERT_TRUE(assinada.startsWith(declaracao));
    // The NFC-e's QR code goes in a section after the signature.
    const QString comSecao = QString(assinada).replace(
        QStringLiteral("</NFe>"), QStringLiteral("<infNFeSupl><qrCode><![CDATA[https://x/?p=1&b=<2>]]></qrCode>"
                                                 "</infNFeSupl></NFe>"));
    for (const QString& nota : {assinada, comSecao}) {
        TArquivoXml arvore;
        arvore.Carregar(nota);
        ASSERT_TRUE(arvore.EnvolverEmEnviNFe(42));
        const QString esperado = arvore.ObterXmlLote(nota);
        const QString lote = TArquivoXml::LoteEmTornoDoTexto(42, nota);
        EXPECT_EQ(lote.toUtf8(), esperado.toUtf8());
        EXPECT_EQ(lote, arvore.ObterXml());
        TArquivoXml lido;
        lido.Carregar(lote);
        EXPECT_EQ(lido.Raiz(), QStringLiteral("enviNFe"));
        if (nota == assinada) EXPECT_TRUE(lido.Verificar());
    }
    const QString lote = TArquivoXml::LoteEmTornoDoTexto(42, assinada);

    const QString corpo = assinada.mid(assinada.indexOf(u"<NFe"));
    const QString raiz = QStringLiteral("<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\">");
    ASSERT_TRUE(corpo.startsWith(raiz));
    const struct {
        const char* Caso;
        QString Texto;
    } recusados[] = {
        {"empty", QString()},
        {"no declaration", corpo},
        {"another declaration",
         QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>") + corpo},
        {"a comment before the root", declaracao + QStringLiteral("<!-- x -->") + corpo},
        {"a comment after the root", assinada.trimmed() + QStringLiteral("<!-- x -->")},
        {"text after the root", assinada.trimmed() + QStringLiteral("x")},
        {"two notes", assinada.trimmed() + corpo},
        {"the batch itself", lote},
        {"a note of no namespace", declaracao + QStringLiteral("<NFe>") + corpo.mid(raiz.size())},
        {"a note under a prefix",
         declaracao + QStringLiteral("<n:NFe xmlns:n=\"http://www.portalfiscal.inf.br/nfe\">") +
             corpo.mid(raiz.size()).replace(QStringLiteral("</NFe>"), QStringLiteral("</n:NFe>"))},
        {"a section that could hide markup",
         QString(assinada).replace(QStringLiteral("<natOp>VENDA DE MERCADORIA</natOp>"),
                                   QStringLiteral("<natOp><![CDATA[VENDA</NFe>]]></natOp>"))},
    };
    for (const auto& c : recusados) {
        SCOPED_TRACE(c.Caso);
        EXPECT_TRUE(TArquivoXml::LoteEmTornoDoTexto(42, c.Texto).isNull());
    }
}

TEST_F(TArquivoXmlTest, ChainPfxGivesOnlyTheLeafCertificate) {
    const QString assinada = Assinada();
    EXPECT_EQ(assinada.count(QStringLiteral("<X509Certificate>")), 1);
    const QByteArray folha = QdTeste::LerArquivo(Arquivos().Arquivo(QStringLiteral("folha.der"))).toBase64();
    ASSERT_FALSE(folha.isEmpty());
    EXPECT_EQ(Entre(assinada, QStringLiteral("<X509Certificate>"), QStringLiteral("</X509Certificate>")),
              QStringLiteral("<X509Certificate>%1</X509Certificate>").arg(QString::fromLatin1(folha)));
}

TEST_F(TArquivoXmlTest, PasswordIsAskedOnceForTwoSignings) {
    Assinada();
    Assinada();
    EXPECT_EQ(PedidosSenha, 1);
}

TEST_F(TArquivoXmlTest, SigningAgainReplacesTheSignature) {
    TArquivoXml xml;
    xml.Carregar(NotaMinima());
    xml.Assinar(QStringLiteral("infNFe"), SerialCadeia, 1);
    xml.Assinar(QStringLiteral("infNFe"), SerialLegado, 1);
    EXPECT_EQ(xml.ObterXml().count(QStringLiteral("<Signature ")), 1);
    EXPECT_TRUE(xml.Verificar());
}

TEST_F(TArquivoXmlTest, SigningWithoutElementOrIdRaises) {
    struct {
        const char* Texto;
        const char* Mensagem;
    } const casos[] = {
        {"<inutNFe><infInut Id=\"ID1\"/></inutNFe>", "Elemento infNFe não encontrado no documento XML."},
        {"<NFe><infNFe versao=\"4.00\"/></NFe>", "Elemento infNFe sem o atributo Id: não pode ser assinado."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Texto);
        TArquivoXml xml;
        xml.Carregar(QString::fromUtf8(c.Texto));
        EXPECT_TRUE(QdTeste::Lanca<ENfeCoreException>([&] { xml.Assinar(QStringLiteral("infNFe"), SerialCadeia, 1); },
                                                      QString::fromUtf8(c.Mensagem)));
    }
    EXPECT_EQ(PedidosSenha, 0);
}

// A certificate outside its validity is refused at the program's clock,
// before anything is signed: SEFAZ would refuse the note with a code.
// The leaves run from 01/01/2020 00:00:00 to 31/12/2049 23:59:59 UTC, 21:00
// and 20:59:59 of the day before in Sao Paulo.
TEST_F(TArquivoXmlTest, CertificateOutsideItsValidityAtTheClockSignsNothing) {
    const auto em = [](int Ano, int Mes, int Dia, int Hora, int Minuto, int Segundo) {
        return FromQDateTime(QDateTime(QDate(Ano, Mes, Dia), QTime(Hora, Minuto, Segundo)));
    };
    const QString antes = QStringLiteral(
        "O certificado digital só vale a partir de 31/12/2019. Confira a data e a hora deste computador ou instale "
        "um certificado válido.");
    const QString vencido = QStringLiteral("O certificado digital venceu em 31/12/2049. Instale um certificado válido.");
    struct {
        const char* Caso;
        TDateTime Agora;
        QString Recusa;
    } const casos[] = {
        {"the pinned instant", QdTeste::InstanteFixo(), QString()},
        {"a second before the start", em(2019, 12, 31, 20, 59, 59), antes},
        {"the first second", em(2019, 12, 31, 21, 0, 0), QString()},
        {"the last second", em(2049, 12, 31, 20, 59, 59), QString()},
        {"a second after the end", em(2049, 12, 31, 21, 0, 0), vencido},
        {"years later", em(2051, 3, 1, 9, 0, 0), vencido},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        QdTeste::Relogio().Definir(c.Agora);
        TArquivoXml xml;
        xml.Carregar(NotaMinima());
        const QString original = xml.ObterXml();
        if (c.Recusa.isEmpty()) {
            xml.Assinar(QStringLiteral("infNFe"), SerialCadeia, 1);
            EXPECT_TRUE(xml.Verificar());
        } else {
            EXPECT_TRUE(QdTeste::Lanca<ENfeCoreException>(
                [&] { xml.Assinar(QStringLiteral("infNFe"), SerialCadeia, 1); }, c.Recusa));
            EXPECT_EQ(xml.ObterXml(), original);
        }
    }
}

// The issuer's CNPJ root (8 characters, letters of an alphanumeric CNPJ
// too) must be the certificate's: SEFAZ refuses any other signer.
TEST_F(TArquivoXmlTest, NoteOfAnotherCompanyIsNotSigned) {
    DefinirPastasCertificados({Arquivos().Usuario(), Arquivos().Outros()});
    const QString diferente = QStringLiteral("O CNPJ do Documento é diferente do CNPJ do Certificado Digital");
    struct {
        const char* Caso;
        const char* Emitente;  // 11 characters: a CPF
        QString Serial;
        int Local;
        QString Recusa;  // the start of the message
    } const casos[] = {
        {"the certificate's own CNPJ", "11222333000181", SerialCadeia, 1, QString()},
        {"a branch of the same root", "11222333000262", SerialCadeia, 1, QString()},
        {"another company", "11444777000161", SerialCadeia, 1, diferente},
        {"certificate of another company", "11222333000181", SerialOutraEmpresa, 2, diferente},
        {"alphanumeric CNPJ of the certificate", "12ABC34501DE35", SerialAlfanumerico, 2, QString()},
        {"alphanumeric branch", "12ABC34502DE06", SerialAlfanumerico, 2, QString()},
        {"numeric issuer, alphanumeric certificate", "11222333000181", SerialAlfanumerico, 2, diferente},
        {"issuer CNPJ failing its check", "11222333000199", SerialCadeia, 1,
         QStringLiteral("Erro CNPJ Documento: CNPJ 11222333000199 inválido")},
        {"issuer with CPF, company's certificate", "12345678909", SerialCadeia, 1,
         QStringLiteral("O CPF do Documento é diferente do CPF do Certificado Digital")},
        {"issuer with the certificate's CPF", "12345678909", SerialPessoa, 2, QString()},
        {"issuer with another person's CPF", "11144477735", SerialPessoa, 2,
         QStringLiteral("O CPF do Documento é diferente do CPF do Certificado Digital")},
        {"issuer CPF failing its check", "12345678900", SerialPessoa, 2,
         QStringLiteral("Erro CPF Documento: CPF 12345678900 inválido")},
        {"certificate of a person", "11444777000161", SerialPessoa, 2, QString()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        const QString emitente = QString::fromLatin1(c.Emitente);
        const QString tag = emitente.size() == 11 ? QStringLiteral("CPF") : QStringLiteral("CNPJ");
        TArquivoXml xml;
        xml.Carregar(QStringLiteral("<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe versao=\"4.00\" "
                                    "Id=\"%1\"><ide><cUF>35</cUF></ide><emit><%2>%3</%2><xNome>LOJA</xNome></emit>"
                                    "</infNFe></NFe>")
                         .arg(IdNota, tag, emitente));
        const QString original = xml.ObterXml();
        QString recusa;
        try {
            xml.Assinar(QStringLiteral("infNFe"), c.Serial, c.Local);
        } catch (const ENfeCoreException& e) {
            recusa = e.Message();
        }
        if (c.Recusa.isEmpty()) {
            EXPECT_EQ(recusa, QString());
            EXPECT_TRUE(xml.Verificar());
        } else {
            EXPECT_TRUE(recusa.startsWith(c.Recusa)) << recusa.toStdString();
            EXPECT_EQ(xml.ObterXml(), original);
        }
    }
}

// The document's own road: the certificate loaded into the component signs
// through NotaFiscal, and the signature verifies.
TEST_F(TArquivoXmlTest, NotaFiscalSignsWithTheLoadedCertificate) {
    TKitNFe componente;
    CarregarCertificadoDFe(componente.SSL(), SerialCadeia, 1);
    EXPECT_EQ(componente.SSL().CertCNPJ, QStringLiteral("11222333000181"));
    NotaFiscal& nota = componente.NotasFiscais().Add();
    PreencherVendaSP(nota.NFe(), 24681357, 1234);
    nota.AssinarNota();
    TArquivoXml xml;
    xml.Carregar(nota.XmlNotaAssinado());
    EXPECT_TRUE(xml.Verificar());
    EXPECT_FALSE(nota.NFe().Signature.SignatureValue.isEmpty());
    EXPECT_TRUE(nota.XmlNotaAssinado().contains(nota.NFe().Signature.DigestValue));

    // The same document under another company's name is not signed.
    nota.NFe().Emit.CNPJCPF = CNPJOutraEmpresa;
    EXPECT_TRUE(QdTeste::Lanca<EKitDFeException>(
        [&] { nota.AssinarNota(); }, QStringLiteral("O CNPJ do Documento é diferente do CNPJ do Certificado Digital")));
}

TEST(TArquivoXml, CarregarRaisesOnTextThatIsNotXml) {
    TArquivoXml xml;
    try {
        xml.Carregar(QStringLiteral("<NFe><infNFe></NFe>"));
        FAIL() << "nothing was raised";
    } catch (const ENfeCoreException& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Documento XML inválido: "))) << e.Message().toStdString();
    }
}

// A DOCTYPE's entities are never expanded: the text is refused before its
// internal subset is read.
TEST(TArquivoXml, CarregarRefusesADoctype) {
    TArquivoXml xml;
    const QString bomba = QString::fromUtf8(QdTeste::LerArquivo(qEnvironmentVariable("QD_TEST_DATA") +
                                                                QStringLiteral("/bomba-entidades.xml")));
    EXPECT_TRUE(QdTeste::Lanca<ENfeCoreException>(
        [&] { xml.Carregar(bomba); },
        QStringLiteral("Documento XML recusado: ele traz uma declaração DOCTYPE, que documentos fiscais eletrônicos "
                       "não usam. Confira a origem do arquivo.")));
    EXPECT_EQ(xml.ObterXml(), QString());
}

// A copy of the official schemas in a folder of the test's own.
class TValidarTest : public testing::Test {
protected:
    void SetUp() override {
        const QString origem = QdTeste::PastaEsquemas();
        for (const QString& nome : QDir(origem).entryList({QStringLiteral("*.xsd")}, QDir::Files))
            QFile::copy(origem + QLatin1Char('/') + nome, Pasta.Arquivo(nome));
        ASSERT_TRUE(QFile::exists(Pasta.Arquivo(QStringLiteral("enviNFe_v4.00.xsd"))));
    }
    QdTeste::TPastaTemporaria Pasta;
};

TEST_F(TValidarTest, ValidarReturnsLibxml2Messages) {
    struct {
        const char* Caso;
        const char* Texto;
        bool Valido;
        const char* Trecho;
    } const casos[] = {
        {"broken enviNFe",
         "<enviNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><idLote>LOTE1</idLote>"
         "<indSinc>1</indSinc></enviNFe>",
         false, "Element '{http://www.portalfiscal.inf.br/nfe}idLote': [facet 'pattern'] The value 'LOTE1'"},
        {"valid consStatServ",
         "<consStatServ xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><tpAmb>2</tpAmb><cUF>35</cUF>"
         "<xServ>STATUS</xServ></consStatServ>",
         true, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        TArquivoXml xml;
        xml.Carregar(QString::fromUtf8(c.Texto));
        xml.DefinirVersaoLayout(5);
        xml.DefinirPastaSchemas(Pasta.Caminho());
        QString erro = QStringLiteral("left over");
        EXPECT_EQ(xml.Validar(erro), c.Valido);
        EXPECT_TRUE(erro.contains(QString::fromUtf8(c.Trecho))) << erro.toStdString();
        EXPECT_EQ(erro.isEmpty(), c.Valido) << erro.toStdString();
    }
}

TEST_F(TValidarTest, ValidarFindsTheNoteSchemaByLayoutVersion) {
    TArquivoXml xml;
    xml.Carregar(NotaMinima());
    xml.DefinirVersaoLayout(5);
    xml.DefinirPastaSchemas(Pasta.Caminho());
    QString erro;
    EXPECT_FALSE(xml.Validar(erro));
    EXPECT_TRUE(
        erro.contains(QStringLiteral("{http://www.portalfiscal.inf.br/nfe}natOp': This element is not expected")))
        << erro.toStdString();
}

TEST(VersaoLayoutNFe, NamesTheFiveLayoutsAndNothingElse) {
    struct {
        int Codigo;
        const char* Versao;
    } const casos[] = {{1, "1.10"}, {2, "2.00"}, {3, "2.01"}, {4, "3.10"}, {5, "4.00"}, {0, ""}, {6, ""}, {-1, ""}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Codigo);
        EXPECT_EQ(VersaoLayoutNFe(c.Codigo), QString::fromLatin1(c.Versao));
    }
}

// A root without "versao" takes the layout's version; a layout nobody knows
// must not be read as 4.00.
TEST_F(TValidarTest, ValidarTakesTheVersionOfARootWithoutOneFromTheLayoutCode) {
    struct {
        int Codigo;
        QString Mensagem;
    } const casos[] = {
        {9, QStringLiteral("Versão de layout da NF-e desconhecida (9): o documento NFe não traz o atributo versao.")},
        {0, QStringLiteral("Versão de layout da NF-e desconhecida (0): o documento NFe não traz o atributo versao.")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Codigo);
        TArquivoXml xml;
        xml.Carregar(NotaMinima());
        xml.DefinirVersaoLayout(c.Codigo);
        xml.DefinirPastaSchemas(Pasta.Caminho());
        QString erro;
        EXPECT_TRUE(QdTeste::Lanca<ENfeCoreException>([&] { xml.Validar(erro); }, c.Mensagem));
    }
}

TEST_F(TValidarTest, ValidarRaisesWhenTheSchemaIsMissing) {
    QFile::remove(Pasta.Arquivo(QStringLiteral("retEnviNFe_v4.00.xsd")));
    TArquivoXml xml;
    xml.Carregar(QStringLiteral("<retEnviNFe versao=\"4.00\"/>"));
    xml.DefinirPastaSchemas(Pasta.Caminho());
    QString erro;
    EXPECT_TRUE(QdTeste::Lanca<ENfeCoreException>(
        [&] { xml.Validar(erro); },
        QStringLiteral("Esquema XML retEnviNFe_v4.00.xsd não encontrado na pasta %1.").arg(Pasta.Caminho())));
}

// Where a schema was found is kept between validations; a file taken out of
// the folder afterwards must not be found any more.
TEST_F(TValidarTest, ValidarSeesTheSchemaFolderAsItIsNow) {
    TArquivoXml xml;
    xml.Carregar(
        QStringLiteral("<consStatServ xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">"
                       "<tpAmb>2</tpAmb><cUF>35</cUF><xServ>STATUS</xServ></consStatServ>"));
    xml.DefinirPastaSchemas(Pasta.Caminho());
    QString erro;
    ASSERT_TRUE(xml.Validar(erro)) << erro.toStdString();
    ASSERT_TRUE(QFile::remove(Pasta.Arquivo(QStringLiteral("consStatServ_v4.00.xsd"))));
    EXPECT_TRUE(QdTeste::Lanca<ENfeCoreException>(
        [&] { xml.Validar(erro); },
        QStringLiteral("Esquema XML consStatServ_v4.00.xsd não encontrado na pasta %1.").arg(Pasta.Caminho())));
}

#include <dfeSignature.h>

#include <QdTesting.h>

namespace tst_dfeSignature_impl {

TEST(TSignature, GerarXMLWritesTheGroupAsText) {
    TSignature s;
    s.URI = QStringLiteral("#NFe1");
    s.DigestValue = QStringLiteral("ZGln");
    s.SignatureValue = QStringLiteral("dmFs");
    EXPECT_TRUE(s.GerarXML());
    EXPECT_EQ(s.Gerador.ArquivoFormatoXML,
              QStringLiteral("<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo>"
                             "<CanonicalizationMethod Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/>"
                             "<SignatureMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#rsa-sha1\"/>"
                             "<Reference URI=\"#NFe1\"><Transforms>"
                             "<Transform Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\"/>"
                             "<Transform Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/>"
                             "</Transforms><DigestMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#sha1\"/>"
                             "<DigestValue>ZGln</DigestValue></Reference></SignedInfo>"
                             "<SignatureValue>dmFs</SignatureValue>"
                             "<KeyInfo><X509Data><X509Certificate></X509Certificate></X509Data></KeyInfo>"
                             "</Signature>"));
    // a second run starts from an empty output
    EXPECT_TRUE(s.GerarXML());
    EXPECT_EQ(s.Gerador.ArquivoFormatoXML.count(QStringLiteral("<Signature ")), 1);
}

TEST(TSignature, GerarXMLIsFalseWhenAValueBreaksItsLimit) {
    TSignature s;
    s.SignatureValue = QString(1000, u'A');
    EXPECT_FALSE(s.GerarXML());
}

TEST(TSignature, AssignCopiesTheFourTexts) {
    TSignature origem;
    origem.URI = QStringLiteral("#NFe1");
    origem.DigestValue = QStringLiteral("d");
    origem.SignatureValue = QStringLiteral("s");
    origem.X509Certificate = QStringLiteral("c");
    TSignature destino;
    destino.Assign(origem);
    EXPECT_EQ(QStringList({destino.URI, destino.DigestValue, destino.SignatureValue, destino.X509Certificate}),
              QStringList({QStringLiteral("#NFe1"), QStringLiteral("d"), QStringLiteral("s"), QStringLiteral("c")}));
}

}  // namespace tst_dfeSignature_impl

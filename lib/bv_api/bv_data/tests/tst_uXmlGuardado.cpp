// The signed XML as NOTAS keeps it: what is compressed reads back as the very
// text, rows kept as text read as before, and a damaged value is refused.
#include <uXmlGuardado.h>

#include <System.h>

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QVariant>

namespace tst_uXmlGuardado_impl {

// A signed note in miniature: accents, a character outside Latin-1, line
// ends of both kinds and a long repeated body, as a real note has.
QString Assinada() {
    QString itens;
    for (int i = 1; i <= 60; ++i)
        itens += QStringLiteral("<det nItem=\"%1\"><prod><xProd>CAFÉ TORRADO 500G – nº %1</xProd></prod></det>\r\n")
                     .arg(i);
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\">"
                          "<infNFe Id=\"NFe35261200000000000191550010000012341000012345\">\n") +
           itens + QStringLiteral("</infNFe><Signature><SignatureValue>q1w2e3==</SignatureValue></Signature></NFe>");
}

TEST(XmlGuardado, CompressedNoteReadsBackAsTheVeryTextInFewerBytes) {
    const QString xml = Assinada();
    const QVariant guardado = XmlGuardado::Comprimir(xml);
    ASSERT_TRUE(guardado.isValid());
    EXPECT_LT(guardado.toByteArray().size() * 4, xml.toUtf8().size());
    const QString lido = XmlGuardado::Ler(QVariant(), guardado);
    EXPECT_EQ(lido.toUtf8(), xml.toUtf8());
}

// Stations of one shop are updated one by one: what this program keeps must
// read with the plain Qt reader an older one has, whatever the text's size,
// and take no more room than that older one's writer gave it.
TEST(XmlGuardado, KeptValueReadsOnAStationOfAnOlderProgram) {
    QString grande;
    while (grande.size() < 1 << 20) grande += Assinada();
    for (const QString& xml : {QStringLiteral("<a/>"), Assinada(), grande}) {
        SCOPED_TRACE(xml.size());
        const QByteArray guardado = XmlGuardado::Comprimir(xml).toByteArray();
        EXPECT_EQ(qUncompress(guardado), xml.toUtf8());
        EXPECT_LE(guardado.size(), qCompress(xml.toUtf8()).size() + 16);
    }
    // A value kept by the older program reads the same here.
    EXPECT_EQ(XmlGuardado::Ler(QVariant(), QVariant(qCompress(Assinada().toUtf8()))), Assinada());
}

TEST(XmlGuardado, EachKindOfRowReadsAsItsReadersExpect) {
    const QString xml = Assinada();
    const struct {
        const char* Nome;
        QVariant Texto;
        QVariant Comprimido;
        QString Esperado;
    } casos[] = {
        {"kept as text before", QVariant(xml), QVariant(), xml},
        {"kept compressed", QVariant(), XmlGuardado::Comprimir(xml), xml},
        // A supplier's XML taken as text while the row still had an older compressed one cleared to empty bytes.
        {"text with empty compressed bytes", QVariant(QStringLiteral("<CFe/>")), QVariant(QByteArray()),
         QStringLiteral("<CFe/>")},
        {"no XML at all", QVariant(), QVariant(), QString()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        EXPECT_EQ(XmlGuardado::Ler(c.Texto, c.Comprimido), c.Esperado);
    }
    // No XML stays no XML: an empty text is not kept as a compressed empty value.
    EXPECT_FALSE(XmlGuardado::Comprimir(QString()).isValid());
}

TEST(XmlGuardado, DamagedCompressedValueIsRefusedNamingTheNoteNeverReadAsEmpty) {
    QByteArray cortado = XmlGuardado::Comprimir(Assinada()).toByteArray();
    cortado.chop(cortado.size() / 2);
    for (const QByteArray& danificado : {cortado, QByteArray("\x00\x00\x10\x00lixo", 8)}) {
        try {
            XmlGuardado::Ler(QVariant(QStringLiteral("<velho/>")), QVariant(danificado), QStringLiteral("1234"));
            ADD_FAILURE() << "a damaged value was read";
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().contains(QStringLiteral("nota 1234"))) << e.Message().toStdString();
        }
    }
}

TEST(XmlGuardado, ReadersSelectBothColumnsWithTheTablesAlias) {
    EXPECT_EQ(XmlGuardado::Colunas(), QStringLiteral("nfe_xml, nfe_xml_z"));
    EXPECT_EQ(XmlGuardado::Colunas(QStringLiteral("n.")), QStringLiteral("n.nfe_xml, n.nfe_xml_z"));
}

}  // namespace tst_uXmlGuardado_impl

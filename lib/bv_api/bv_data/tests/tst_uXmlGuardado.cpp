// The signed XML as NOTAS keeps it: what is compressed reads back as the very
// text, the certificate kept once and put back where it was signed, rows kept
// as text read as before, and a damaged value or a missing certificate is
// refused.
#include "ConexaoTeste.h"

#include <IB.h>
#include <uXmlGuardado.h>

#include <System.h>

#include <gtest/gtest.h>

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QRandomGenerator>
#include <QString>
#include <QVariant>

#include <chrono>
#include <future>
#include <thread>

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
    const QString lido = XmlGuardado::Ler(QVariant(), guardado, QVariant(), QString());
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
    EXPECT_EQ(XmlGuardado::Ler(QVariant(), QVariant(qCompress(Assinada().toUtf8())), QVariant(), QString()), Assinada());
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
        EXPECT_EQ(XmlGuardado::Ler(c.Texto, c.Comprimido, QVariant(), QString()), c.Esperado);
    }
    // No XML stays no XML: an empty text is not kept as a compressed empty value.
    EXPECT_FALSE(XmlGuardado::Comprimir(QString()).isValid());
}

TEST(XmlGuardado, DamagedCompressedValueIsRefusedNamingTheNoteNeverReadAsEmpty) {
    QByteArray cortado = XmlGuardado::Comprimir(Assinada()).toByteArray();
    cortado.chop(cortado.size() / 2);
    for (const QByteArray& danificado : {cortado, QByteArray("\x00\x00\x10\x00lixo", 8)}) {
        try {
            XmlGuardado::Ler(QVariant(QStringLiteral("<velho/>")), QVariant(danificado), QVariant(), QStringLiteral("1234"));
            ADD_FAILURE() << "a damaged value was read";
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().contains(QStringLiteral("nota 1234"))) << e.Message().toStdString();
        }
    }
}

// The length a kept value states is the text's, whole: one that states more
// or less than the stream holds is damage, and one stating some gigabytes is
// refused before anything is allocated for it.
TEST(XmlGuardado, AValueStatingAnotherLengthThanItHoldsIsRefused) {
    const QByteArray guardado = XmlGuardado::Comprimir(Assinada()).toByteArray();
    quint32 n = 0;
    for (int i = 0; i < 4; ++i) n = (n << 8) | quint8(guardado[i]);
    for (const quint32 declarado : {n + 1, n - 1, 0xFFFFFFFFu, 17u << 20}) {
        SCOPED_TRACE(declarado);
        QByteArray v = guardado;
        for (int i = 0; i < 4; ++i) v[i] = char(declarado >> (24 - 8 * i));
        try {
            XmlGuardado::Ler(QVariant(), QVariant(v), QVariant(), QStringLiteral("77"));
            ADD_FAILURE() << "a value stating another length was read";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("O XML guardado da nota 77 está danificado e não pôde ser lido."));
        }
    }
}

// A certificate's base64 as a signature carries it: random bytes (it does
// not compress), in lines of 76 ended by CR LF as some signers write it.
QString Base64Certificado(int Bytes, quint32 Semente) {
    QRandomGenerator gerador(Semente);
    QByteArray der(Bytes, Qt::Uninitialized);
    for (char& c : der) c = char(gerador.bounded(256));
    const QByteArray base64 = der.toBase64();
    QString linhas;
    for (qsizetype i = 0; i < base64.size(); i += 76) {
        if (i > 0) linhas += QStringLiteral("\r\n");
        linhas += QString::fromLatin1(base64.mid(i, 76));
    }
    return linhas;
}

QString ComCertificado(const QString& Certificado) {
    QString xml = Assinada();
    xml.replace(QStringLiteral("</Signature>"),
                QStringLiteral("<KeyInfo><X509Data><X509Certificate>") + Certificado +
                    QStringLiteral("</X509Certificate></X509Data></KeyInfo></Signature>"));
    return xml;
}

TEST(XmlGuardado, TheCertificateIsKeptApartAndPutBackWhereItWasSigned) {
    const QString certificado = Base64Certificado(1800, 7);
    QString doisCertificados = ComCertificado(certificado);
    doisCertificados.replace(QStringLiteral("</X509Data>"),
                             QStringLiteral("<X509Certificate>") + Base64Certificado(900, 8) +
                                 QStringLiteral("</X509Certificate></X509Data>"));
    const struct {
        const char* Nome;
        QString Xml;
        bool Referencia;
    } casos[] = {
        {"one certificate", ComCertificado(certificado), true},
        {"a chain: the first one kept apart, the next left in the text", doisCertificados, true},
        {"a certificate at the very start of the text",
         QStringLiteral("<X509Certificate>") + certificado + QStringLiteral("</X509Certificate><a/>"), true},
        {"no certificate", Assinada(), false},
        {"an empty certificate element", ComCertificado(QString()), false},
        {"an element never closed", Assinada() + QStringLiteral("<X509Certificate>") + certificado, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        const XmlGuardado::TGuardado g = XmlGuardado::Guardar(c.Xml);
        ASSERT_EQ(!g.Hash.isNull(), c.Referencia);
        const QVariant certificadoGuardado = c.Referencia ? QVariant(g.Certificado) : QVariant();
        EXPECT_EQ(XmlGuardado::Ler(QVariant(), g.Comprimido, certificadoGuardado, QStringLiteral("12")).toUtf8(),
                  c.Xml.toUtf8());
        if (!c.Referencia) {
            EXPECT_EQ(g.Comprimido, XmlGuardado::Comprimir(c.Xml));
            continue;
        }
        EXPECT_EQ(g.Hash.toString(),
                  QString::fromLatin1(QCryptographicHash::hash(g.Certificado, QCryptographicHash::Sha256).toHex()));
        EXPECT_TRUE(c.Xml.toUtf8().contains(g.Certificado));
        // The certificate leaves the kept value: it is smaller by nearly all its compressed size (a base64
        // byte holds six bits).
        EXPECT_LT(g.Comprimido.toByteArray().size() + g.Certificado.size() * 7 / 10,
                  XmlGuardado::Comprimir(c.Xml).toByteArray().size());
    }
}

// A value holding a reference must never read as a text without its
// certificate: not here when the row is missing or is another's, and not on
// a station of an older program, whose reader has no reference.
// A note's kept value is the one a thread that kept nothing before gives,
// whatever this thread kept before it, and reads back whole.
TEST(XmlGuardado, AKeptValueIsTheSameWhateverTheThreadKeptBefore) {
    const QString notas[] = {ComCertificado(Base64Certificado(1200, 3)),
                             ComCertificado(Base64Certificado(900, 7)).replace(QStringLiteral("CAFÉ"),
                                                                                QStringLiteral("AÇÚCAR REFINADO")),
                             Assinada()};
    const auto guardar = [](const QString& Xml) { return XmlGuardado::Guardar(Xml).Comprimido.toByteArray(); };
    QByteArray novas[3];
    for (int i = 0; i < 3; ++i) std::thread([&, i] { novas[i] = guardar(notas[i]); }).join();
    for (int volta = 0; volta < 2; ++volta)
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            const XmlGuardado::TGuardado g = XmlGuardado::Guardar(notas[i]);
            EXPECT_EQ(g.Comprimido.toByteArray(), novas[i]);
            EXPECT_EQ(XmlGuardado::Ler(QVariant(), g.Comprimido, QVariant(g.Certificado), QStringLiteral("1")),
                      notas[i]);
        }
}

TEST(XmlGuardado, AReferenceWithoutItsCertificateIsRefusedNamingTheNote) {
    const XmlGuardado::TGuardado g = XmlGuardado::Guardar(ComCertificado(Base64Certificado(1200, 3)));
    ASSERT_FALSE(g.Hash.isNull());
    EXPECT_TRUE(qUncompress(g.Comprimido.toByteArray()).isEmpty());
    const struct {
        const char* Nome;
        QVariant Certificado;
        const char* Mensagem;
    } casos[] = {
        {"row missing", QVariant(), "certificado de assinatura"},
        {"another certificate", QVariant(Base64Certificado(1200, 4).toLatin1()), "danificado"},
        {"the certificate cut short", QVariant(g.Certificado.left(600)), "danificado"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        try {
            XmlGuardado::Ler(QVariant(), g.Comprimido, c.Certificado, QStringLiteral("4321"));
            ADD_FAILURE() << "read without its certificate";
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().contains(QStringLiteral("nota 4321"))) << e.Message().toStdString();
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8(c.Mensagem))) << e.Message().toStdString();
        }
    }
}

// A value kept by this version, made apart from it by Python's zlib on the
// dictionary's bytes: it must read in every later version (the dictionary
// is part of what the database keeps), and the same text kept without the
// dictionary, or on other bytes, must not pass for it.
TEST(XmlGuardado, AValueKeptOnTheNotesDictionaryReadsInEveryLaterVersion) {
    const QByteArray certificado("MIIBszCCAVmgAwIBAgIUQ3VpbmRvcmEgdGVzdGUgY2VydGlmaWNhZG8=");
    const QString xml = QString::fromUtf8(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\">"
        "<infNFe Id=\"NFe35261211222333000181550010000012341000012345\" versao=\"4.00\"><ide><cUF>35"
        "</cUF><natOp>VENDA</natOp><mod>55</mod></ide><det nItem=\"1\"><prod><cProd>7</cProd><cEAN>"
        "SEM GTIN</cEAN><xProd>CAFÉ TORRADO</xProd></prod></det></infNFe>"
        "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignatureValue>q1w2e3=="
        "</SignatureValue><KeyInfo><X509Data><X509Certificate>"
        "MIIBszCCAVmgAwIBAgIUQ3VpbmRvcmEgdGVzdGUgY2VydGlmaWNhZG8=</X509Certificate></X509Data></KeyInfo>"
        "</Signature></NFe>");
    const QByteArray guardado = QByteArray::fromHex(
        "0000000051444331386663353935633566626233656566633535346238626636373135376633616163373464363661623036"
        "31383433376665613533306665363839376565373565000001c90000020278f9a26639d3a34b93c8d8d4c8ccd0c8d0d0c8c8"
        "c8d8d81834086a61686a0a8a05f088a891b189218c618abbf9646c0a6d40116c35415a02788a777362ca776747b7c39d0a21"
        "fe41418e2efef0c21e5a64522d7b234574a161b951aab1ad2d7d5300004acda188");
    EXPECT_EQ(XmlGuardado::Ler(QVariant(), QVariant(guardado), QVariant(certificado), QStringLiteral("55")), xml);
    const struct {
        const char* Nome;
        const char* Hex;
    } casos[] = {
        {"kept without the dictionary",
        "000000005144433138666335393563356662623365656663353534623862663637313537663361616337346436366162"
        "303631383433376665613533306665363839376565373565000001c90000020278da6d505b4ec33010bc4a64be895f0d"
        "b4c87115b50d8a106dd597f83589132ca54e485c528ec0b9b81876221e42f5cfececceceee9a4dcfc7d27b934dab2a1d"
        "02ec23e0499d5699d24508f6bbf87a0ca69c2d63e959a16e43f0624c7d0761d7757e5d354694b96a5351fa4ae7fe7303"
        "752e016796b896240b81451a901b4c302684504a1142788c83c002720f133ac2df4100fa65441582918f90b3ca2467e9"
        "3ee63460d021d3c2ac6a7e582ce711830361c72ae381153864b0efc9a4f17462e4d19e657deac695d2b5835bebb41ef8"
        "225af2ede2d1bbdf254b9b75949dfbda2c8a3f3fbcdd6ab389e62b06872483830fb4ee6e507f27675b55d8454ecda55f"
        "eaa85f350524f6428826d00ab2561557e04fd7419427c95f7147240d4306ff15d8837c4f745e71f614a0c95c18314433"
        "d91895ab5418ab819733831afe38fc7adbd8edfe054acda188"},
        {"kept on other bytes",
        "000000005144433138666335393563356662623365656663353534623862663637313537663361616337346436366162"
        "303631383433376665613533306665363839376565373565000001c90000020278f9a14439b6a34b93c8d8d4c8ccd0c8"
        "d0d0c8c8c8d8d81834086a61686a0a8a05f088a891b189218c618abbf9646c0a6d40116c35415a02788a777362ca7767"
        "47b7c39d0a21fe41418e2efef0c21e5a64522d7b234574a161b951aab1ad2d3d5240293c0500004acda188"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        EXPECT_THROW(XmlGuardado::Ler(QVariant(), QVariant(QByteArray::fromHex(c.Hex)), QVariant(certificado),
                                      QStringLiteral("55")),
                     Exception);
    }
}

// The dictionary's worth on a whole note of the demo (a supplier's, 4 KB of
// tags for one line): under two thirds of what the text alone compresses to.
TEST(XmlGuardado, ANoteKeptOnTheDictionaryTakesAThirdFewerBytes) {
    QFile arquivo(qEnvironmentVariable("QD_SOURCE_DIR") +
                  QStringLiteral("/db/demo/nfe_fornecedor/nfe_dispafer_pedido_1871.xml"));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(arquivo.readAll());
    const XmlGuardado::TGuardado g = XmlGuardado::Guardar(xml);
    ASSERT_FALSE(g.Hash.isNull());
    QString semCertificado = xml;
    semCertificado.remove(QString::fromLatin1(g.Certificado));
    EXPECT_LT(g.Comprimido.toByteArray().size() * 3, XmlGuardado::Comprimir(semCertificado).toByteArray().size() * 2);
    EXPECT_EQ(XmlGuardado::Ler(QVariant(), g.Comprimido, QVariant(g.Certificado), QStringLiteral("1871")), xml);
}

TEST(XmlGuardado, ReadersSelectTheColumnsAndTheCertificateWithTheTablesAlias) {
    EXPECT_EQ(XmlGuardado::Colunas(),
              QStringLiteral("nfe_xml, nfe_xml_z, (select c.certificado from nfe_certificados c "
                             "where c.hash = nfe_xml_cert) nfe_xml_cert"));
    EXPECT_EQ(XmlGuardado::Colunas(QStringLiteral("n.")),
              QStringLiteral("n.nfe_xml, n.nfe_xml_z, (select c.certificado from nfe_certificados c "
                             "where c.hash = n.nfe_xml_cert) nfe_xml_cert"));
}

// The notes' kept-XML columns in a table of their own, beside the schema's
// certificates.
class XmlGuardadoBanco : public ConexaoTeste {
protected:
    XmlGuardadoBanco() {
        Executar(QStringLiteral("create table teste_notas (id integer not null primary key, "
                                "nfe_xml blob sub_type text, nfe_xml_z blob sub_type binary, "
                                "nfe_xml_cert char(64) character set ASCII)"));
    }
    // Keeps Xml as a writer does, in Sessao's transaction.
    void Gravar(IConnectionSession& Sessao, int Id, const QString& Xml) {
        const XmlGuardado::TGuardado g = XmlGuardado::Guardar(Xml);
        XmlGuardado::GuardarCertificado(*Sessao.NovaConsulta(), g);
        IConsultaPtr q = Sessao.NovaConsulta();
        q->GetSQL().SetText(QStringLiteral("insert into teste_notas (id, nfe_xml_z, nfe_xml_cert) values (:id, :z, :cert)"));
        q->ParamByName(QStringLiteral("id")).SetValue(Id);
        q->ParamByName(QStringLiteral("z")).SetValue(g.Comprimido);
        q->ParamByName(QStringLiteral("cert")).SetValue(g.Hash);
        q->Execute();
    }
    QString Lido(int Id) {
        const auto linhas =
            Consultar(QStringLiteral("select ") + XmlGuardado::Colunas() + QStringLiteral(" from teste_notas where id = ") +
                      QString::number(Id));
        return XmlGuardado::Ler(linhas[0][0], linhas[0][1], linhas[0][2], QString::number(Id));
    }
    qint64 Certificados() { return Consultar(QStringLiteral("select count(*) from nfe_certificados"))[0][0].toLongLong(); }
};

TEST_F(XmlGuardadoBanco, ACertificateKeptOnceServesEveryNoteAndCostsNoWriteAgain) {
    const QString xml = ComCertificado(Base64Certificado(1500, 11));
    auto sessao = FConexao->NovaSessao();
    sessao->StartTransaction();
    Gravar(*sessao, 1, xml);
    sessao->Commit();
    // Kept already, the certificate is only read: a read-only transaction
    // keeps the next note's reference without a write.
    auto leitura = FConexao->NovaSessao(QStringLiteral("read\nread_committed\nrec_version\nnowait"));
    leitura->StartTransaction();
    XmlGuardado::GuardarCertificado(*leitura->NovaConsulta(), XmlGuardado::Guardar(xml));
    leitura->Commit();
    sessao->StartTransaction();
    Gravar(*sessao, 2, xml);
    sessao->Commit();
    EXPECT_EQ(Certificados(), 1);
    EXPECT_EQ(Lido(1).toUtf8(), xml.toUtf8());
    EXPECT_EQ(Lido(2).toUtf8(), xml.toUtf8());
    // The certificate's row gone, the note is refused by name.
    Executar(QStringLiteral("delete from nfe_certificados"));
    try {
        Lido(2);
        ADD_FAILURE() << "a note read without its certificate";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("nota 2"))) << e.Message().toStdString();
    }
}

// Two stations signing with the same certificate at once: one keeps it
// while the other's transaction, begun before, cannot see it; or one waits
// for the other's insert to commit. Neither fails, and the row is one.
TEST_F(XmlGuardadoBanco, TwoStationsKeepingTheSameCertificateAtOnceBothSucceed) {
    const QString xml = ComCertificado(Base64Certificado(1500, 21));
    auto outra = NovaConexao();
    {
        auto antes = FConexao->NovaSessao(QStringLiteral("write\nconcurrency\nwait"));
        antes->StartTransaction();
        IConsultaPtr q = antes->NovaConsulta();
        q->GetSQL().SetText(QStringLiteral("select count(*) from teste_notas"));
        q->Open();  // the snapshot begins here
        q->Close();
        auto primeira = outra->NovaSessao();
        primeira->StartTransaction();
        Gravar(*primeira, 1, xml);
        primeira->Commit();
        EXPECT_NO_THROW(Gravar(*antes, 2, xml));
        antes->Commit();
    }
    {
        const QString xml2 = ComCertificado(Base64Certificado(1500, 22));
        // The first station, on a connection of its own thread, inserts and
        // commits a while later; the second's insert waits for it meanwhile.
        std::promise<void> inserido;
        QString falha;
        std::thread primeiraEstacao([&] {
            try {
                const fb::ConnectParams p = Parametros();
                auto conexao = TConnection::CriarConexao(p.database, p.user, p.password);
                auto primeira = conexao->NovaSessao(QStringLiteral("write\nread_committed\nrec_version\nwait"));
                primeira->StartTransaction();
                Gravar(*primeira, 3, xml2);
                inserido.set_value();
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                primeira->Commit();
            } catch (const Exception& e) {
                falha = e.Message();
                inserido.set_value();
            }
        });
        inserido.get_future().wait();
        auto segunda = FConexao->NovaSessao(QStringLiteral("write\nread_committed\nrec_version\nwait"));
        segunda->StartTransaction();
        EXPECT_NO_THROW(Gravar(*segunda, 4, xml2));
        segunda->Commit();
        primeiraEstacao.join();
        ASSERT_EQ(falha, QString());
        EXPECT_EQ(Lido(4).toUtf8(), xml2.toUtf8());
    }
    EXPECT_EQ(Certificados(), 2);
    EXPECT_EQ(Lido(1).toUtf8(), xml.toUtf8());
    EXPECT_EQ(Lido(2).toUtf8(), xml.toUtf8());
}

// Stations' sessions do not wait for each other's locks: a second note
// signed with a certificate another save is keeping at that moment relied on
// that save's row, and lost its certificate when that save rolled back. The
// certificate is now kept for good before either save ends.
TEST_F(XmlGuardadoBanco, ACertificateAnotherSaveKeptStaysWhenThatSaveRollsBack) {
    const QString xml = ComCertificado(Base64Certificado(1500, 31));
    auto outra = NovaConexao();
    auto primeira = outra->NovaSessao();
    primeira->StartTransaction();
    Gravar(*primeira, 1, xml);
    auto segunda = FConexao->NovaSessao();
    segunda->StartTransaction();
    ASSERT_NO_THROW(Gravar(*segunda, 2, xml));
    segunda->Commit();
    primeira->Rollback();
    EXPECT_EQ(Certificados(), 1);
    EXPECT_EQ(Lido(2).toUtf8(), xml.toUtf8());
}

}  // namespace tst_uXmlGuardado_impl

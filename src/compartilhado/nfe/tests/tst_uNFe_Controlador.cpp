// The NF-e controller's sending, receipt and queries, end to end against the
// fake SEFAZ (TLS with the issuer's certificate, schemas and signatures
// checked there).
#include "ControladorTeste.h"

#include <QdTesting.h>
#include <uNFe_Controlador.h>
#include <uNFe_Util.h>

#include <QDir>
#include <QDomDocument>
#include <QRegularExpression>
#include <QString>

#include <gtest/gtest.h>

namespace {

namespace sf = SefazFalsaTeste;

TEST(TNFe_Controlador400Construcao, ChecksComeInOrderAndBlanksCountAsMissing) {
    QdTeste::TPastaTemporaria pasta;
    const QString esquemas = pasta.Caminho();
    const QString semPasta = pasta.Arquivo(QStringLiteral("nao-existe"));
    const struct {
        const char* Caso;
        QString Pasta, UFEmitente, UFSefaz, Serial;
        const char* Mensagem;
    } casos[] = {
        // The folder is refused before the serial is looked at.
        {"missing folder", semPasta, "SP", "SP", "  ", "Pasta de Schemas inválida"},
        {"empty folder name", "", "SP", "SP", "AB", "Pasta de Schemas inválida"},
        {"blank serial", esquemas, "SP", "SP", "   ", "Número de Série do certificado não definido"},
        {"blank issuer state", esquemas, " ", "SP", "AB", "UF do Emitente inválida"},
        {"blank authoriser", esquemas, "SP", "", "AB", "UF da SEFAZ inválida"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        EXPECT_TRUE(QdTeste::Lanca<EnfeCoreError>(
            [&] { TNFe_Controlador400(2, c.Pasta, c.UFEmitente, c.UFSefaz, c.Serial, 1); },
            QString::fromUtf8(c.Mensagem)));
    }
    TNFe_Controlador400 c(2, esquemas, QStringLiteral("SP"), QStringLiteral("VN"), QStringLiteral("AB"), 2);
    EXPECT_FALSE(c.GetSalvarXml());
    EXPECT_TRUE(c.GetPastaXml().isEmpty());
}

class TControladorTest : public TFixtureControlador {};

TEST_F(TControladorTest, SynchronousSendReadsTheNoteStatusFromTheProtocol) {
    Iniciar();
    const struct {
        int nNF;
        bool Autorizado;
        const char* CStat;
    } casos[] = {{1, true, "100"}, {2, true, "150"}, {5, false, "302"}, {8, false, "539"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nNF);
        QString xml = sf::Nota(c.nNF);
        TnfeRetornoEnvio retorno;
        EXPECT_EQ(Controlador->EnviarNFeSincrono(sf::Chave(c.nNF), 7, xml, retorno), c.Autorizado);
        EXPECT_EQ(retorno.cStat, QLatin1String(c.CStat));
        EXPECT_EQ(retorno.tpAmb, 2);
        EXPECT_EQ(retorno.verAplic, u"QD-SEFAZ-FALSO");
        EXPECT_FALSE(retorno.xMotivo.isEmpty());
        // Denials carry a protocol number too; a duplicate rejection does not.
        EXPECT_EQ(retorno.nProt.isEmpty(), c.nNF == 8);
        // The protocol stands alone: it goes into the processed note.
        EXPECT_TRUE(retorno.XmlProtocolo.startsWith(u"<protNFe")) << retorno.XmlProtocolo.toStdString();
        EXPECT_TRUE(retorno.XmlProtocolo.contains(u"xmlns=\"http://www.portalfiscal.inf.br/nfe\""))
            << retorno.XmlProtocolo.toStdString();
        EXPECT_EQ(sf::Campo(retorno.XmlProtocolo, QStringLiteral("chNFe")), sf::Chave(c.nNF))
            << retorno.XmlProtocolo.toStdString();
        // The caller keeps the signed text.
        EXPECT_TRUE(xml.contains(u"<Signature")) << xml.toStdString();
    }
    EXPECT_EQ(Pedidos(QStringLiteral("enviNFe")), 4) << Registro().toStdString();
}

TEST_F(TControladorTest, BatchIsSchemaValidAndEveryStepIsSavedUnderTheBatchNumber) {
    Iniciar();
    QString xml = sf::Nota(1);
    TnfeRetornoEnvio retorno;
    ASSERT_TRUE(Controlador->EnviarNFeSincrono(sf::Chave(1), 7, xml, retorno));
    const QString lote = ArquivoXml(QStringLiteral("-000000000000007-env-lot.xml"));
    EXPECT_TRUE(lote.contains(u"<idLote>000000000000007</idLote><indSinc>1</indSinc><NFe")) << lote.toStdString();
    EXPECT_TRUE(sf::SegueEsquema(lote));
    EXPECT_EQ(sf::Campo(ArquivoXml(QStringLiteral("-000000000000007-lot.xml")), QStringLiteral("nProt")),
              retorno.nProt);
    EXPECT_EQ(ArquivoXml(QStringLiteral("-") + sf::Chave(1) + QStringLiteral("-nfe.xml")), xml);
    EXPECT_EQ(ArquivoXml(QStringLiteral("-pre-nfe.xml")), xml);
    // Names start with the time stamp yyyymmddThhnnsszzz.
    for (const QString& nome : QDir(PastaXml()).entryList(QDir::Files)) {
        SCOPED_TRACE(nome.toStdString());
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{8}T\\d{9}-")).match(nome).hasMatch());
    }
}

TEST_F(TControladorTest, NothingIsSavedWhenSavingIsOff) {
    Iniciar();
    Controlador->SetSalvarXml(false);
    Controlador->SetPastaXml(QString());
    QString xml = sf::Nota(1);
    TnfeRetornoEnvio retorno;
    EXPECT_TRUE(Controlador->EnviarNFeSincrono(sf::Chave(1), 1, xml, retorno));
    EXPECT_EQ(Controlador->ConsultarSituacao(sf::Chave(1))->documentElement().firstChildElement("cStat").text(),
              u"100");
    EXPECT_TRUE(QDir(PastaXml()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(QDir(Pasta.Caminho()).entryList({QStringLiteral("*.xml")}, QDir::Files).isEmpty());
}

TEST_F(TControladorTest, BatchRefusedAtTheRootRaisesWithTheCodeAndTheSignedNote) {
    Iniciar();
    QString xml = sf::Nota(14);
    TnfeRetornoEnvio retorno;
    try {
        Controlador->EnviarNFeSincrono(sf::Chave(14), 1, xml, retorno);
        FAIL() << "no exception";
    } catch (const ENfeException& e) {
        EXPECT_EQ(e.Codigo(), 225);
        EXPECT_EQ(e.Ambiente(), 2);
        EXPECT_EQ(e.Message(), u"Erro: 225-Rejeição: Falha no Schema XML do lote de NFe\r\nAmbiente: 2");
        EXPECT_EQ(e.Xml(), xml);
        EXPECT_TRUE(e.Xml().contains(u"<Signature"));
    }
    EXPECT_TRUE(retorno.cStat.isEmpty());
}

// A synchronous batch that SEFAZ queues (103) is followed through its
// receipt: asked again after the interval while in processing (105), and the
// authorisation read from the processed batch (104).
TEST_F(TControladorTest, SynchronousBatchAnsweredWithAReceiptWaitsForIt) {
    Iniciar();
    Controlador->SetEsperaRecibo(40, 5);
    QString xml = sf::Nota(15);
    TnfeRetornoEnvio retorno;
    EXPECT_TRUE(Controlador->EnviarNFeSincrono(sf::Chave(15), 3, xml, retorno));
    EXPECT_EQ(retorno.cStat, u"100");
    EXPECT_EQ(retorno.nProt.size(), 15);
    EXPECT_EQ(sf::Campo(retorno.XmlProtocolo, QStringLiteral("chNFe")), sf::Chave(15));
    EXPECT_EQ(Esperas, QList<int>({500, 40}));
    EXPECT_EQ(Pedidos(QStringLiteral("consReciNFe")), 2) << Registro().toStdString();
}

TEST_F(TControladorTest, AsynchronousSendGivesTheReceiptAndTheWaitGivesTheProtocol) {
    Iniciar();
    QString xml = sf::Nota(15);
    const QString nRec = Controlador->EnviarNFeAssincrono(sf::Chave(15), 4, xml);
    EXPECT_EQ(nRec.size(), 15);
    EXPECT_TRUE(xml.contains(u"<Signature"));
    QString cStat, nProt, protocolo;
    EXPECT_TRUE(Controlador->AguardarAutorizacao(nRec, 10, 3, cStat, nProt, protocolo));
    EXPECT_EQ(cStat, u"100");
    EXPECT_EQ(sf::Campo(protocolo, QStringLiteral("nProt")), nProt);
    EXPECT_EQ(Esperas, QList<int>({500, 10}));

    // A batch processed at once is not the answer this road expects.
    QString outra = sf::Nota(1);
    try {
        Controlador->EnviarNFeAssincrono(sf::Chave(1), 5, outra);
        FAIL() << "no exception";
    } catch (const ENfeException& e) {
        EXPECT_EQ(e.Codigo(), 104);
        EXPECT_EQ(e.Message(), u"Erro: 104-Lote processado\r\nAmbiente: 2");
        EXPECT_EQ(e.Xml(), outra);
    }
}

TEST_F(TControladorTest, ReceiptWaitEndsOnAFailedBatchOrAfterItsTries) {
    Iniciar();
    // A receipt unknown to SEFAZ (106) ends the wait at once; five digits are
    // sent zero-padded while the file names keep them as given.
    TnfeRetornoEnvio retorno;
    retorno.nProt = QStringLiteral("velho");
    EXPECT_FALSE(Controlador->AguardarProcessamento(QStringLiteral("12345"), 10, 3, retorno));
    EXPECT_EQ(retorno.cStat, u"106");
    EXPECT_EQ(retorno.xMotivo, u"Lote não localizado");
    EXPECT_TRUE(retorno.nProt.isEmpty());
    EXPECT_EQ(Esperas, QList<int>({500}));
    EXPECT_EQ(sf::Campo(ArquivoXml(QStringLiteral("-12345-ped-rec.xml")), QStringLiteral("nRec")), u"000000000012345");
    EXPECT_EQ(sf::Campo(ArquivoXml(QStringLiteral("-12345-rec.xml")), QStringLiteral("cStat")), u"106");

    // One try with the batch still in processing: the time-out after one query.
    QString xml = sf::Nota(15);
    const QString nRec = Controlador->EnviarNFeAssincrono(sf::Chave(15), 6, xml);
    Esperas.clear();
    EXPECT_TRUE(QdTeste::Lanca<ENfeTimeOutException>(
        [&] { Controlador->AguardarProcessamento(nRec, 10, 1, retorno); },
        QStringLiteral("Estouro do limite de tempo aguardando o resultado do processamento")));
    EXPECT_EQ(Esperas, QList<int>({500, 10}));
    EXPECT_EQ(Pedidos(QStringLiteral("consReciNFe")), 2);
}

TEST_F(TControladorTest, AnswerThatIsNotXmlIsInvalid) {
    Iniciar();
    QString xml = sf::Nota(12);
    TnfeRetornoEnvio retorno;
    EXPECT_TRUE(QdTeste::Lanca<ENfeRespostaInvalida>(
        [&] { Controlador->EnviarNFeSincrono(sf::Chave(12), 1, xml, retorno); },
        QStringLiteral("NF-E: O servidor retornou uma resposta inválida: Servico temporariamente indisponivel")));
    // The answer is kept for whoever looks into it.
    EXPECT_EQ(ArquivoXml(QStringLiteral("-000000000000001-lot.xml")), u"Servico temporariamente indisponivel");
}

TEST_F(TControladorTest, NoteRefusedByTheSchemasIsNeverSent) {
    Iniciar();
    QString xml = sf::Nota(1);
    xml.remove(QStringLiteral("<natOp>VENDA</natOp>"));
    TnfeRetornoEnvio retorno;
    try {
        Controlador->EnviarNFeSincrono(sf::Chave(1), 1, xml, retorno);
        FAIL() << "no exception";
    } catch (const EnfeCoreError& e) {
        EXPECT_TRUE(e.Message().startsWith(u"Erro de validação do Lote: ")) << e.Message().toStdString();
        EXPECT_TRUE(e.Message().contains(u"natOp")) << e.Message().toStdString();
    }
    EXPECT_TRUE(xml.contains(u"<Signature"));
    EXPECT_EQ(Pedidos(QStringLiteral("enviNFe")), 0);
}

TEST_F(TControladorTest, QueriesReturnTheAnswerWithoutCheckingIt) {
    Iniciar({"--status", "108"});
    const auto status = Controlador->ConsultarStatusServico();
    EXPECT_EQ(sf::Campo(ArquivoXml(QStringLiteral("-ped-sta.xml")), QStringLiteral("cUF")), u"35");
    EXPECT_EQ(status->documentElement().firstChildElement("cStat").text(), u"108");
    // A key unknown to SEFAZ is an answer (217), not an error.
    const auto situacao = Controlador->ConsultarSituacao(sf::Chave(4));
    EXPECT_EQ(situacao->documentElement().firstChildElement("cStat").text(), u"217");
    const QString pedido = ArquivoXml(QStringLiteral("-") + sf::Chave(4) + QStringLiteral("-ped-sit.xml"));
    EXPECT_TRUE(pedido.contains(QStringLiteral("<tpAmb>2</tpAmb><xServ>CONSULTAR</xServ><chNFe>") + sf::Chave(4) +
                                QStringLiteral("</chNFe>")))
        << pedido.toStdString();
    EXPECT_FALSE(ArquivoXml(QStringLiteral("-") + sf::Chave(4) + QStringLiteral("-sit.xml")).isEmpty());
}

}  // namespace

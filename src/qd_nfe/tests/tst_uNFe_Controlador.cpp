// The NF-e controller's sending, receipt and queries, end to end against the
// fake SEFAZ (TLS with the issuer's certificate, schemas and signatures
// checked there).
#include "ControladorTeste.h"

#include <DateUtils.h>
#include <KitDFeUtil.h>
#include <QdTesting.h>
#include <uNFe_Controlador.h>
#include <uAppCore.h>
#include <uNFe_Util.h>

#include <KitXmlBase.h>
#include <NfeCoreXml.h>
#include <QDir>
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

// A protocol in an answer is the note's outcome only when it names this
// note's key and environment; only 100 and 150 authorise it.
TEST(LerProtocoloNFe, TakesOnlyThisNotesProtocolAndOnly100And150Authorise) {
    const QString chave = QStringLiteral("35261211222333000181550010000001231876543206");
    const QString outra = QStringLiteral("35261211222333000181550010000001241876543201");
    struct {
        const char* Caso;
        QString ChNFe;
        const char* TpAmb;
        const char* CStat;
        bool Autoriza;
        QString Erro;  // the whole message when the protocol is refused
    } const casos[] = {
        {"another note's key", outra, "2", "100", false,
         "NF-E: O servidor retornou uma resposta inválida: A chave do protocolo (" + outra +
             ") não é a desta nota (" + chave + ")."},
        {"production protocol for a homologation note", chave, "1", "100", false,
         "NF-E: O servidor retornou uma resposta inválida: O ambiente do protocolo (1 - produção) não é o desta "
         "nota (2 - homologação)."},
        {"no environment", chave, "", "100", false,
         "NF-E: O servidor retornou uma resposta inválida: O ambiente do protocolo (vazio) não é o desta nota "
         "(2 - homologação)."},
        {"denied 110", chave, "2", "110", false, {}},
        {"denied 301", chave, "2", "301", false, {}},
        {"rejected 539", chave, "2", "539", false, {}},
        {"authorised", chave, "2", "100", true, {}},
        {"authorised late", chave, "2", "150", true, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        TKitXmlDocument doc;
        ASSERT_TRUE(doc.LoadXml(
            QStringLiteral(
                "<retConsSitNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><tpAmb>2</tpAmb>"
                "<cStat>%3</cStat><protNFe versao=\"4.00\"><infProt><tpAmb>%2</tpAmb><verAplic>SP</verAplic>"
                "<chNFe>%1</chNFe><nProt>135260000012345</nProt><cStat>%3</cStat><xMotivo>M</xMotivo></infProt>"
                "</protNFe></retConsSitNFe>")
                .arg(c.ChNFe, QLatin1String(c.TpAmb), QLatin1String(c.CStat))
                .toUtf8()));
        TnfeRetornoEnvio retorno;
        if (c.Erro.isEmpty()) {
            EXPECT_TRUE(LerProtocoloNFe(doc.Root(), chave, 2, retorno));
            EXPECT_EQ(retorno.cStat, QLatin1String(c.CStat));
            EXPECT_EQ(ProtocoloAutorizaUso(retorno.cStat), c.Autoriza);
        } else {
            EXPECT_TRUE(
                QdTeste::Lanca<ENfeRespostaInvalida>([&] { LerProtocoloNFe(doc.Root(), chave, 2, retorno); }, c.Erro));
            EXPECT_EQ(retorno.cStat, QString());
            EXPECT_EQ(retorno.XmlProtocolo, QString());
        }
    }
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

// The note signed for a later send goes as the text it was kept as: the
// batch sent is the one its tree gives, byte for byte, which the official
// schema and the fake SEFAZ take; a text of the other model is refused
// before anything leaves, as its tree's is.
TEST_F(TControladorTest, SignedNoteGoesAsItsTextInTheBatchItsTreeGives) {
    Iniciar();
    TKitXmlDocument nota;
    ASSERT_TRUE(nota.LoadXml(sf::Nota(1).toUtf8()));
    const QString xml = Controlador->AssinarNFeParaEnvio(sf::Chave(1), nota);
    QDir(PastaXml()).removeRecursively();
    QDir().mkpath(PastaXml());
    TnfeRetornoEnvio retorno;
    ASSERT_TRUE(Controlador->EnviarNFeAssinada(sf::Chave(1), 7, xml, retorno, true));
    EXPECT_EQ(retorno.cStat, QStringLiteral("100"));
    const QString lote = ArquivoXml(QStringLiteral("-000000000000007-env-lot.xml"));
    TArquivoXml arvore;
    arvore.Carregar(xml);
    ASSERT_TRUE(arvore.EnvolverEmEnviNFe(7));
    EXPECT_EQ(lote.toUtf8(), arvore.ObterXml().toUtf8());
    EXPECT_TRUE(sf::SegueEsquema(lote));
    EXPECT_EQ(ArquivoXml(QStringLiteral("-") + sf::Chave(1) + QStringLiteral("-nfe.xml")), xml);

    ASSERT_TRUE(xml.contains(QStringLiteral("<mod>55</mod>")));
    const QString outroModelo = QString(xml).replace(QStringLiteral("<mod>55</mod>"), QStringLiteral("<mod>65</mod>"));
    for (const bool conferida : {true, false}) {
        SCOPED_TRACE(conferida);
        EXPECT_TRUE(QdTeste::Lanca<EnfeCoreError>(
            [&] { Controlador->EnviarNFeAssinada(sf::Chave(1), 8, outroModelo, retorno, conferida); },
            QStringLiteral("A NFC-e (modelo 65) deve ser enviada pelo controlador de NFC-e.")));
    }
    EXPECT_EQ(Pedidos(QStringLiteral("enviNFe")), 1) << Registro().toStdString();
}

TEST_F(TControladorTest, NothingIsSavedWhenSavingIsOff) {
    Iniciar();
    Controlador->SetSalvarXml(false);
    Controlador->SetPastaXml(QString());
    QString xml = sf::Nota(1);
    TnfeRetornoEnvio retorno;
    EXPECT_TRUE(Controlador->EnviarNFeSincrono(sf::Chave(1), 1, xml, retorno));
    EXPECT_EQ(Controlador->ConsultarSituacao(sf::Chave(1))->Root().FirstChild("cStat").Text(), u"100");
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
        // In Portuguese, naming the field the note lacks.
        EXPECT_TRUE(e.Message().startsWith(u"Erro de validação do Lote: Campo NFe/infNFe/ide/mod: campo fora da "
                                           u"ordem ou não previsto pelo leiaute neste ponto (o leiaute espera: natOp)"))
            << e.Message().toStdString();
    }
    EXPECT_TRUE(xml.contains(u"<Signature"));
    EXPECT_EQ(Pedidos(QStringLiteral("enviNFe")), 0);
}

// A note of today with the tax-reform groups goes by the package in force
// (PL_010, below the schema folder as the program ships it) and is sent.
TEST_F(TControladorTest, NoteWithTheTaxReformGroupsIsValidatedByThePackageInForce) {
    Iniciar();
    QString xml = sf::Nota(2).replace(
        QStringLiteral("</COFINS></imposto>"),
        QStringLiteral("</COFINS><IBSCBS><CST>000</CST><cClassTrib>000001</cClassTrib></IBSCBS></imposto>"));
    TnfeRetornoEnvio retorno;
    EXPECT_TRUE(Controlador->EnviarNFeSincrono(sf::Chave(2), 1, xml, retorno)) << Registro().toStdString();
    EXPECT_EQ(Pedidos(QStringLiteral("enviNFe")), 1);
}

TEST_F(TControladorTest, QueriesReturnTheAnswerWithoutCheckingIt) {
    Iniciar({"--status", "108"});
    const auto status = Controlador->ConsultarStatusServico();
    EXPECT_EQ(sf::Campo(ArquivoXml(QStringLiteral("-ped-sta.xml")), QStringLiteral("cUF")), u"35");
    EXPECT_EQ(status->Root().FirstChild("cStat").Text(), u"108");
    // A key unknown to SEFAZ is an answer (217), not an error.
    const auto situacao = Controlador->ConsultarSituacao(sf::Chave(4));
    EXPECT_EQ(situacao->Root().FirstChild("cStat").Text(), u"217");
    const QString pedido = ArquivoXml(QStringLiteral("-") + sf::Chave(4) + QStringLiteral("-ped-sit.xml"));
    EXPECT_TRUE(pedido.contains(QStringLiteral("<tpAmb>2</tpAmb><xServ>CONSULTAR</xServ><chNFe>") + sf::Chave(4) +
                                QStringLiteral("</chNFe>")))
        << pedido.toStdString();
    EXPECT_FALSE(ArquivoXml(QStringLiteral("-") + sf::Chave(4) + QStringLiteral("-sit.xml")).isEmpty());
}

}  // namespace

// ---- Events, voiding, queries and download ------------------------------------------

namespace {

class TControladorEventosTest : public TFixtureControlador {
protected:
    void SetUp() override {
        TFixtureControlador::SetUp();
        DefinirInformacaoNFe([this](const QString& M) { Informacoes << M; });
    }
    void TearDown() override {
        DefinirInformacaoNFe({});
        TFixtureControlador::TearDown();
    }
    // A note authorised at the fake, so its events are linked (135).
    void Autorizar(int nNF) {
        QString xml = sf::Nota(nNF);
        TnfeRetornoEnvio retorno;
        ASSERT_TRUE(Controlador->EnviarNFeSincrono(sf::Chave(nNF), 1, xml, retorno));
    }
    QStringList Informacoes;
};

TEST_F(TControladorEventosTest, CorrectionLetterIsRegisteredOrRefusedWithTheEventsReason) {
    IniciarCompleto();
    Autorizar(1);
    const QString correcao = QStringLiteral("Endereço de entrega: Rua São João & Cia,   nº 10");
    const struct {
        const char* Caso;
        int nNF;
        const char* Seq;
        const char* CnpjCpf;
        QString Correcao;
        const char* CStat;  // of the event; empty when the whole batch is refused
        const char* Motivo;
    } casos[] = {
        {"linked to the note", 1, "3", "11222333000181", correcao, "135", "Evento registrado e vinculado a NF-e"},
        {"the same event again", 1, "3", "11222333000181", correcao, "573", "Rejeição: Duplicidade de evento"},
        {"note unknown here", 2, "1", "11222333000181", correcao, "136",
         "Evento registrado, mas não vinculado a NF-e"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Informacoes.clear();
        TcceRetornoEnvio retorno;
        QString envio;
        const bool aceito = QLatin1String(c.CStat) == u"135" || QLatin1String(c.CStat) == u"136";
        try {
            const auto resposta = Controlador->EnviarCartaCorrecao(sf::Chave(c.nNF), QLatin1String(c.CnpjCpf),
                                                                   QLatin1String(c.Seq), c.Correcao, 1, retorno, envio);
            EXPECT_TRUE(aceito);
            EXPECT_EQ(resposta->Root().FirstChild("cStat").Text(), u"128");
            EXPECT_EQ(Informacoes, QStringList{QString::fromUtf8(c.Motivo)});
            EXPECT_EQ(retorno.nProt.size(), 15);
            EXPECT_TRUE(retorno.XmlEvento.startsWith(u"<retEvento")) << retorno.XmlEvento.toStdString();
        } catch (const ENfeException& e) {
            EXPECT_FALSE(aceito);
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.Motivo));
            EXPECT_EQ(sf::Campo(e.Xml(), QStringLiteral("xMotivo")).isEmpty(), false);
            EXPECT_TRUE(Informacoes.isEmpty());
        }
        EXPECT_EQ(retorno.cStat, QLatin1String(c.CStat));
        EXPECT_EQ(sf::Campo(envio, QStringLiteral("nSeqEvento")), QLatin1String(c.Seq));
        EXPECT_TRUE(envio.contains(QStringLiteral("Id=\"ID110110") + sf::Chave(c.nNF) + u'0' + QLatin1String(c.Seq) +
                                   u'"'))
            << envio.toStdString();
        EXPECT_TRUE(envio.contains(u"<idLote>000000000000001</idLote>"));
        EXPECT_TRUE(envio.contains(QLatin1String(QByteArray(strlen(c.CnpjCpf) == 14 ? "<CNPJ>" : "<CPF>") + c.CnpjCpf)));
        if (aceito) {
            EXPECT_TRUE(SegueEsquemaDe(envio, QStringLiteral("envCCe_v1.00.xsd")));
        }
    }
    // Any length but 14 goes as a CPF, which must have 11 digits: the event's
    // schema refuses it before anything is sent, naming the field.
    TcceRetornoEnvio recusado;
    QString naoEnviado;
    const int enviados = Pedidos(QStringLiteral("envEvento"));
    try {
        Controlador->EnviarCartaCorrecao(sf::Chave(1), QStringLiteral("123"), QStringLiteral("4"), correcao, 1,
                                         recusado, naoEnviado);
        ADD_FAILURE() << "a CPF of 3 digits was sent";
    } catch (const EnfeCoreError& e) {
        EXPECT_TRUE(e.Message().startsWith(
            u"Erro de validação do pedido evento:\nCampo evento/infEvento/CPF: o valor '123' não está no formato"))
            << e.Message().toStdString();
    }
    EXPECT_TRUE(naoEnviado.isEmpty());
    EXPECT_TRUE(recusado.cStat.isEmpty());
    EXPECT_EQ(Pedidos(QStringLiteral("envEvento")), enviados);

    // Cleaned once: accents folded, blank runs collapsed, "&" escaped a single time.
    const QString enviado = ArquivoXml(QStringLiteral("-") + sf::Chave(2) + QStringLiteral("00001-env-evt-cc.xml"));
    EXPECT_EQ(sf::Campo(enviado, QStringLiteral("xCorrecao")),
              u"Endereco de entrega: Rua Sao Joao &amp; Cia, no 10")
        << enviado.toStdString();
    EXPECT_EQ(sf::Campo(enviado, QStringLiteral("cOrgao")), u"35");
}

TEST_F(TControladorEventosTest, CancellationAcceptsLateCancellingAndRefusesADuplicate) {
    IniciarCompleto();
    Autorizar(1);
    Autorizar(9);
    const struct {
        const char* Caso;
        int nNF;
        bool Exibir;
        const char* Motivo;
        bool Aceito;
    } casos[] = {
        {"registered", 1, true, "Evento registrado e vinculado a NF-e", true},
        {"out of time (155)", 9, false, "Cancelamento homologado fora de prazo", true},
        {"duplicate", 1, true, "Rejeição: Duplicidade de evento", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Informacoes.clear();
        QString protocolo, evento, resposta;
        try {
            Controlador->CancelarNFe(sf::Chave(c.nNF), QStringLiteral("11222333000181"),
                                     QStringLiteral("Erro de digitação & valor"), QStringLiteral("135260000000001"), 2,
                                     protocolo, evento, resposta, c.Exibir);
            EXPECT_TRUE(c.Aceito);
            EXPECT_EQ(protocolo.size(), 15);
            EXPECT_EQ(Informacoes, c.Exibir ? QStringList{QString::fromUtf8(c.Motivo)} : QStringList());
        } catch (const ENfeException& e) {
            EXPECT_FALSE(c.Aceito);
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.Motivo));
            EXPECT_EQ(e.Xml(), resposta);
        }
        EXPECT_EQ(sf::Campo(resposta, QStringLiteral("xMotivo")), u"Lote de Evento Processado");
        EXPECT_EQ(sf::Campo(evento, QStringLiteral("xJust")), u"Erro de digitacao &amp; valor");
        EXPECT_EQ(sf::Campo(evento, QStringLiteral("nSeqEvento")), u"1");
        EXPECT_TRUE(evento.contains(QStringLiteral("Id=\"ID110111") + sf::Chave(c.nNF) + QStringLiteral("01\"")));
    }
    const QString lote = ArquivoXml(QStringLiteral("-") + sf::Chave(9) + QStringLiteral("00002-env-evt-canc.xml"));
    EXPECT_TRUE(lote.contains(u"<envEvento versao=\"1.00\" xmlns=\"http://www.portalfiscal.inf.br/nfe\">"
                              u"<idLote>000000000000002</idLote><evento"))
        << lote.toStdString();
    EXPECT_TRUE(SegueEsquemaDe(lote, QStringLiteral("envEventoCancNFe_v1.00.xsd")));
}

TEST_F(TControladorEventosTest, VoidingIsGrantedOrRefusedBeforeSendingByItsSchema) {
    IniciarCompleto();
    QString pedido, resposta;
    Controlador->InutilizarNumeracao(35, QStringLiteral("11222333000181"), 2026, 1, 10, 20,
                                     QStringLiteral("Numeração pulada & não usada"), pedido, resposta,
                                     QStringLiteral("55"));
    EXPECT_EQ(sf::Campo(resposta, QStringLiteral("cStat")), u"102");
    EXPECT_EQ(sf::Campo(ArquivoXml(QStringLiteral("-SP20261122233300018155001000000010000000020-ped-inu.xml")),
                        QStringLiteral("xJust")),
              u"Numeração pulada &amp; não usada");
    EXPECT_TRUE(pedido.contains(u"<infInut Id=\"ID35261122233300018155001000000010000000020\">"))
        << pedido.toStdString();
    EXPECT_TRUE(pedido.contains(u"<tpAmb>2</tpAmb><xServ>INUTILIZAR</xServ><cUF>35</cUF><ano>26</ano>"
                                u"<CNPJ>11222333000181</CNPJ><mod>55</mod><serie>1</serie><nNFIni>10</nNFIni>"
                                u"<nNFFin>20</nNFFin>"))
        << pedido.toStdString();
    EXPECT_TRUE(pedido.contains(u"<Signature"));

    // xJust takes at least 15 characters: the schema refuses the request
    // before it is sent, naming the field.
    QString curto, semResposta;
    try {
        Controlador->InutilizarNumeracao(35, QStringLiteral("11222333000181"), 2026, 1, 21, 22,
                                         QStringLiteral("curta"), curto, semResposta, QStringLiteral("55"));
        ADD_FAILURE() << "a justification of 5 characters was sent";
    } catch (const EnfeCoreError& e) {
        EXPECT_TRUE(e.Message().startsWith(
            u"Erro de validação do pedido inutNFe:\nCampo inutNFe/infInut/xJust: tem 5 caracteres; o mínimo é 15"))
            << e.Message().toStdString();
    }
    EXPECT_TRUE(curto.isEmpty());
    EXPECT_TRUE(semResposta.isEmpty());
    EXPECT_EQ(Pedidos(QStringLiteral("inutNFe")), 1);
}

TEST_F(TControladorEventosTest, EpecWritesTheRecipientAsGivenAndGoesToTheNationalEnvironment) {
    IniciarCompleto();
    const struct {
        const char* Caso;
        const char* CpfCnpj;
        const char* Estrangeiro;
        const char* Esperado;
    } casos[] = {
        {"CNPJ", "44555666000172", nullptr, "<dest><UF>RJ</UF><CNPJ>44555666000172</CNPJ><IE>12345678</IE>"},
        {"CPF", "12345678909", nullptr, "<dest><UF>RJ</UF><CPF>12345678909</CPF><IE>12345678</IE>"},
        {"foreign only", nullptr, "AB12345", "<dest><UF>RJ</UF><idEstrangeiro>AB12345</idEstrangeiro><IE>12345678</IE>"},
        {"both: the number wins", "12345678909", "AB12345", "<dest><UF>RJ</UF><CPF>12345678909</CPF><IE>"},
    };
    int lote = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        TBundle dados;
        DadosEpecDaNota(dados, sf::Chave(30 + lote));
        if (c.CpfCnpj) dados.SetString(QStringLiteral("dest_cpf_cnpj"), QLatin1String(c.CpfCnpj));
        if (c.Estrangeiro) dados.SetString(QStringLiteral("dest_id_estrangeiro"), QLatin1String(c.Estrangeiro));
        dados.SetFloat(QStringLiteral("vr_nf"), 10);
        dados.SetFloat(QStringLiteral("vr_icms"), 1.8);
        dados.SetFloat(QStringLiteral("vr_icms_st"), 0);
        TnfeRetornoEnvio retorno;
        Controlador->EnviarEPEC(++lote, dados, retorno);
        EXPECT_EQ(retorno.cStat, u"136");
        EXPECT_EQ(retorno.Xml.isEmpty(), false);
        const QString envio = ArquivoXml(QStringLiteral("-%1%2-env-epec.xml").arg(sf::Chave(29 + lote)).arg(lote, 5, 10, QLatin1Char('0')));
        EXPECT_TRUE(envio.contains(QLatin1String(c.Esperado))) << envio.toStdString();
        EXPECT_TRUE(envio.contains(u"<vNF>10.00</vNF><vICMS>1.80</vICMS><vST>0.00</vST></dest>"));
        EXPECT_TRUE(envio.contains(u"<cOrgao>91</cOrgao>"));
        // The emission moment moved back 0.02 day (28 min 48 s).
        EXPECT_TRUE(envio.contains(u"<dhEmi>2026-12-13T10:01:12")) << envio.toStdString();
        EXPECT_TRUE(SegueEsquemaDe(envio, QStringLiteral("envEPEC_v1.00.xsd")));
    }
}

// The EPEC tells the note's totals as the note's XML writes them: the amount
// read exactly and its four places cut half away from zero, where a double
// printed at two places gave 0.12 for 0.125 and 1234567.89 for 1234567.895.
TEST_F(TControladorEventosTest, EpecAmountsAreTheNotesToTheCent) {
    IniciarCompleto();
    const struct {
        const char *Nf, *Icms, *St, *Esperado;
    } casos[] = {
        {"0,125", "2,675", "0,005", "<vNF>0.13</vNF><vICMS>2.68</vICMS><vST>0.01</vST>"},
        {"1234567,895", "1,0049", "0", "<vNF>1234567.90</vNF><vICMS>1.00</vICMS><vST>0.00</vST>"},
        {"99999999999,99", "0,1", "0,2", "<vNF>99999999999.99</vNF><vICMS>0.10</vICMS><vST>0.20</vST>"},
    };
    int lote = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nf);
        TBundle dados;
        DadosEpecDaNota(dados, sf::Chave(60 + lote));
        dados.SetString(QStringLiteral("dest_cpf_cnpj"), QStringLiteral("44555666000172"));
        dados.SetString(QStringLiteral("vr_nf"), QLatin1String(c.Nf));
        dados.SetString(QStringLiteral("vr_icms"), QLatin1String(c.Icms));
        dados.SetString(QStringLiteral("vr_icms_st"), QLatin1String(c.St));
        TnfeRetornoEnvio retorno;
        Controlador->EnviarEPEC(++lote, dados, retorno);
        const QString envio = ArquivoXml(
            QStringLiteral("-%1%2-env-epec.xml").arg(sf::Chave(59 + lote)).arg(lote, 5, 10, QLatin1Char('0')));
        EXPECT_TRUE(envio.contains(QLatin1String(c.Esperado))) << envio.toStdString();
    }
}

TEST_F(TControladorEventosTest, RegistryAndGtinQueriesReturnTheAnswerAsItCame) {
    IniciarCompleto();
    const struct {
        const char* Numero;
        const char* Elemento;
        const char* CStat;
    } casos[] = {{"11222333000181", "CNPJ", "111"}, {"12345678909", "CPF", "259"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Numero);
        const auto resposta = Controlador->ConsultarCadastro(QLatin1String(c.Numero));
        EXPECT_EQ(resposta->Root().FirstChild("infCons").FirstChild("cStat").Text(), QLatin1String(c.CStat));
        const QString pedido = ArquivoXml(QStringLiteral("-%1-ped-cad.xml").arg(QLatin1String(c.Numero)));
        // The schema takes only the registry layout 2.00.
        EXPECT_TRUE(pedido.contains(QStringLiteral("<ConsCad xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"2.00\">"
                                                   "<infCons><xServ>CONS-CAD</xServ><UF>SP</UF><%1>%2</%1>")
                                        .arg(QLatin1String(c.Elemento), QLatin1String(c.Numero))))
            << pedido.toStdString();
        EXPECT_TRUE(SegueEsquemaDe(pedido, QStringLiteral("consCad_v2.00.xsd")));
        EXPECT_FALSE(ArquivoXml(QStringLiteral("-%1-cad.xml").arg(QLatin1String(c.Numero))).isEmpty());
    }
    const auto gtin = Controlador->ConsultarGTIN(QStringLiteral("7891234567895"));
    EXPECT_EQ(gtin->Root().FirstChild("cStat").Text(), u"9490");
    EXPECT_EQ(sf::Campo(ArquivoXml(QStringLiteral("-7891234567895-env-cons-gtin.xml")), QStringLiteral("GTIN")),
              u"7891234567895");
    EXPECT_FALSE(ArquivoXml(QStringLiteral("-7891234567895-ret-cons-gtin.xml")).isEmpty());
    EXPECT_EQ(Pedidos(QStringLiteral("ConsCad")), 2);
}

TEST_F(TControladorEventosTest, DownloadFillsTheRecordOrRaisesKeepingTheAnswer) {
    IniciarCompleto();
    Autorizar(1);
    TnfeRetornoDownload registro;
    std::unique_ptr<TKitXmlDocument> resposta;
    Controlador->BaixarNFe(QStringLiteral("11222333000181"), sf::Chave(1), registro, resposta);
    ASSERT_TRUE(resposta);
    EXPECT_EQ(registro.Numero, u"000000001");
    EXPECT_EQ(registro.Chave, sf::Chave(1));
    EXPECT_EQ(registro.EmitenteCNPJ, u"11222333000181");
    EXPECT_EQ(registro.EmitenteNome, u"COMERCIO QUINDORA LTDA");
    EXPECT_TRUE(registro.DestinatarioCNPJ.isEmpty());
    EXPECT_EQ(registro.Ambiente, u"2");
    EXPECT_EQ(registro.TipoNF, u"1");
    EXPECT_EQ(registro.Modelo, u"55");
    EXPECT_EQ(FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn"), registro.DataEmissao.value<TDateTime>()),
              u"13/12/2026 10:30");
    EXPECT_TRUE(registro.DataSaidaEntrada.isNull());
    EXPECT_TRUE(registro.Xml.startsWith(u"<procNFe")) << registro.Xml.toStdString();
    EXPECT_EQ(ArquivoXml(QStringLiteral("-ProcNFe.xml")), registro.Xml);

    // A key the fake never authorised: 139 with retNFe 632.
    resposta.reset();
    TnfeRetornoDownload outro;
    EXPECT_TRUE(QdTeste::Lanca<ENfeException>(
        [&] { Controlador->BaixarNFe(QStringLiteral("11222333000181"), sf::Chave(2), outro, resposta); },
        QStringLiteral("Rejeição: Solicitação fora de prazo, a NF-e não está mais disponível para download")));
    ASSERT_TRUE(resposta);
    EXPECT_EQ(resposta->Root().FirstChild("cStat").Text(), u"139");
    EXPECT_TRUE(outro.Numero.isEmpty());
}

TEST_F(TControladorEventosTest, DocumentCheckAcceptsOnlySignaturesThatVerify) {
    const QString assinada = sf::Assinar(sf::Nota(1));
    const struct {
        const char* Caso;
        QString Xml;
        bool Valido;
    } casos[] = {
        {"signed", assinada, true},
        {"changed after signing", QString(assinada).replace(QStringLiteral("CAMISETA"), QStringLiteral("CAMISOLA")),
         false},
        {"unsigned", sf::Nota(1), false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        EXPECT_EQ(Controlador->VerificarXml(c.Xml), c.Valido);
    }
}

}  // namespace

namespace tst_uNFe_Controlador_certificado {

class TSelecaoCertificadoTest : public SefazFalsaTeste::TFixtureSefazFalsa {
protected:
    void TearDown() override {
        TCertificadosDigitais::DefinirEscolha({});
        TFixtureSefazFalsa::TearDown();
    }
};

TEST_F(TSelecaoCertificadoTest, ChosenSerialComesBackAndCancellingKeepsTheOldOne) {
    const struct {
        const char* Caso;
        bool Escolhe;
        const char* Serial;
    } casos[] = {{"chosen", true, "5EFA2F"}, {"cancelled", false, "ANTIGO"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        QStringList oferecidos;
        TCertificadosDigitais::DefinirEscolha([&](const QList<TInfoCertificado>& Lista, QString& Serial) {
            for (const auto& i : Lista) oferecidos << i.Serial;
            if (c.Escolhe) Serial = Lista.value(0).Serial.toLower();
            return c.Escolhe;
        });
        QString serial = QStringLiteral("ANTIGO");
        EXPECT_EQ(TNFe_Controlador400::SelecionarCertificado(serial, 1), c.Escolhe);
        EXPECT_EQ(serial, QLatin1String(c.Serial));
        EXPECT_EQ(oferecidos, QStringList{SefazFalsaTeste::Serial});
    }
}

}  // namespace tst_uNFe_Controlador_certificado

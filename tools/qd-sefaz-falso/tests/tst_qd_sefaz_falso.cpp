// The fake SEFAZ run as a process and called through the NF-e core library's
// web-service clients, as the program calls the real one.
#include "SefazFalsaTeste.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

using namespace SefazFalsaTeste;

QString Consulta(const QString& Chave) {
    return QStringLiteral(
               "<consSitNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><tpAmb>2</tpAmb>"
               "<xServ>CONSULTAR</xServ><chNFe>%1</chNFe></consSitNFe>")
        .arg(Chave);
}

QString PedidoRecibo(const QString& Recibo) {
    return QStringLiteral(
               "<consReciNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><tpAmb>2</tpAmb>"
               "<nRec>%1</nRec></consReciNFe>")
        .arg(Recibo);
}

const QString PedidoStatus = QStringLiteral(
    "<consStatServ xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><tpAmb>2</tpAmb><cUF>35</cUF>"
    "<xServ>STATUS</xServ></consStatServ>");

// A signed cancellation of the note nNF (protocol nProt) as sequence nSeq.
QString Cancelamento(int nNF, const QString& nProt, int nSeq = 1) {
    return Assinar(
        QStringLiteral("<envEvento xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\"><idLote>7</idLote>"
                       "<evento versao=\"1.00\"><infEvento Id=\"ID110111%1%2\"><cOrgao>35</cOrgao><tpAmb>2</tpAmb>"
                       "<CNPJ>11222333000181</CNPJ><chNFe>%1</chNFe><dhEvento>2026-12-13T11:00:00-03:00</dhEvento>"
                       "<tpEvento>110111</tpEvento><nSeqEvento>%3</nSeqEvento><verEvento>1.00</verEvento>"
                       "<detEvento versao=\"1.00\"><descEvento>Cancelamento</descEvento><nProt>%4</nProt>"
                       "<xJust>Pedido cancelado pelo cliente</xJust></detEvento></infEvento></evento></envEvento>")
            .arg(Chave(nNF), QStringLiteral("%1").arg(nSeq, 2, 10, QLatin1Char('0')))
            .arg(nSeq)
            .arg(nProt),
        QStringLiteral("infEvento"));
}

class TSefazFalsoTest : public TFixtureSefazFalsa {
protected:
    INfeWebServicePtr Servico(TObterCertificadoCliente Obter = &CertificadoClienteDosRepositorios) {
        return TNfeWebServiceFactory(std::move(Obter), Configuracao)
            .CriarServicoNFe(5, 2, QStringLiteral("SP"), QStringLiteral("35"), Serial, 1);
    }
    QString Autorizar(const QString& Lote) {
        QString resposta;
        Servico()->Autorizacao(QStringLiteral("4.00"), Lote, resposta);
        return resposta;
    }
    QString Consultar(const QString& Chave) {
        QString resposta;
        Servico()->ConsultaProtocolo(QStringLiteral("4.00"), Consulta(Chave), resposta);
        return resposta;
    }
};

TEST_F(TSefazFalsoTest, StatusComesFromTheStartupOption) {
    for (const char* cStat : {"107", "108", "109"}) {
        SCOPED_TRACE(cStat);
        Iniciar({"--status", cStat});
        QString resposta;
        Servico()->StatusServico(QStringLiteral("4.00"), PedidoStatus, resposta);
        EXPECT_TRUE(
            resposta.startsWith(u"<retConsStatServ xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">"))
            << resposta.toStdString();
        EXPECT_EQ(Campo(resposta, QStringLiteral("cStat")), QLatin1String(cStat));
        EXPECT_TRUE(SegueEsquema(resposta));
        Parar();
        EXPECT_TRUE(Registro().contains(QStringLiteral("servico=consStatServ cStat=%1\n").arg(QLatin1String(cStat))))
            << Registro().toStdString();
    }
}

TEST_F(TSefazFalsoTest, SignedNoteIsAuthorisedAndTheQueryReturnsThatProtocol) {
    Iniciar();
    const QString resposta = Autorizar(Assinar(Lote(1)));
    EXPECT_EQ(Campo(resposta, QStringLiteral("cStat")), u"104") << resposta.toStdString();
    const QString protocolo = resposta.mid(resposta.indexOf(u"<protNFe"));
    EXPECT_EQ(Campo(protocolo, QStringLiteral("cStat")), u"100") << resposta.toStdString();
    EXPECT_EQ(Campo(protocolo, QStringLiteral("chNFe")), Chave(1));
    const QString nProt = Campo(protocolo, QStringLiteral("nProt"));
    EXPECT_EQ(nProt.size(), 15) << resposta.toStdString();
    EXPECT_TRUE(SegueEsquema(resposta));

    const QString consulta = Consultar(Chave(1));
    EXPECT_EQ(Campo(consulta, QStringLiteral("cStat")), u"100") << consulta.toStdString();
    EXPECT_EQ(Campo(consulta, QStringLiteral("nProt")), nProt) << consulta.toStdString();
    EXPECT_TRUE(SegueEsquema(consulta));
    // Sent again, the same key is a duplicate; an unknown key is not found.
    EXPECT_EQ(Campo(Autorizar(Assinar(Lote(1))).mid(resposta.indexOf(u"<protNFe")), QStringLiteral("cStat")), u"204");
    EXPECT_EQ(Campo(Consultar(Chave(2)), QStringLiteral("cStat")), u"217");
    EXPECT_TRUE(Registro().contains(QStringLiteral("servico=enviNFe nNF=1 cStat=100\n"))) << Registro().toStdString();
}

TEST_F(TSefazFalsoTest, NoteNumberPicksTheProtocolCStat) {
    Iniciar();
    const struct {
        int nNF;
        const char* CStat;
        bool TemProtocolo;
    } casos[] = {{2, "150", true}, {3, "110", true}, {5, "302", true}, {8, "539", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nNF);
        const QString resposta = Autorizar(Assinar(Lote(c.nNF)));
        EXPECT_EQ(Campo(resposta, QStringLiteral("cStat")), u"104");
        const QString protocolo = resposta.mid(resposta.indexOf(u"<protNFe"));
        EXPECT_EQ(Campo(protocolo, QStringLiteral("cStat")), QLatin1String(c.CStat)) << resposta.toStdString();
        EXPECT_EQ(Campo(protocolo, QStringLiteral("nProt")).isEmpty(), !c.TemProtocolo) << resposta.toStdString();
        EXPECT_TRUE(SegueEsquema(resposta));
        EXPECT_EQ(Campo(Consultar(Chave(c.nNF)), QStringLiteral("cStat")),
                  c.TemProtocolo ? QLatin1String(c.CStat) : QLatin1String("217"));
    }
}

TEST_F(TSefazFalsoTest, BrokenAnswersFailAsTheClientSays) {
    Iniciar();
    EXPECT_TRUE(QdTeste::Lanca<ENfeCoreException>(
        [&] { Autorizar(Assinar(Lote(10))); },
        QStringLiteral("O web service da SEFAZ respondeu com o código HTTP 500. Tente novamente mais tarde.")));
    EXPECT_TRUE(QdTeste::Lanca<ENfeCoreException>(
        [&] { Autorizar(Assinar(Lote(11))); },
        QStringLiteral("O web service da SEFAZ recusou a mensagem: Erro interno no servidor")));
    // Not XML: handed back for the controller's "resposta inválida".
    EXPECT_EQ(Autorizar(Assinar(Lote(12))), u"Servico temporariamente indisponivel");
    for (const char* linha : {"nNF=10 cStat=HTTP500", "nNF=11 cStat=Fault", "nNF=12 cStat=naoXML"})
        EXPECT_TRUE(Registro().contains(QLatin1String(linha))) << Registro().toStdString();
}

TEST_F(TSefazFalsoTest, QueuedBatchIsProcessedOnTheSecondReceiptQuery) {
    Iniciar();
    const QString envio = Autorizar(Assinar(Lote(15)));
    EXPECT_EQ(Campo(envio, QStringLiteral("cStat")), u"103") << envio.toStdString();
    EXPECT_FALSE(envio.contains(u"<protNFe"));
    EXPECT_TRUE(SegueEsquema(envio));
    const QString nRec = Campo(envio, QStringLiteral("nRec"));
    EXPECT_EQ(nRec.size(), 15);
    const struct {
        QString Recibo;
        const char* CStat;
    } consultas[] = {{nRec, "105"}, {nRec, "104"}, {QStringLiteral("351234567890123"), "106"}};
    for (const auto& c : consultas) {
        SCOPED_TRACE(c.CStat);
        QString resposta;
        Servico()->RetAutorizacao(QStringLiteral("4.00"), PedidoRecibo(c.Recibo), resposta);
        EXPECT_EQ(Campo(resposta, QStringLiteral("cStat")), QLatin1String(c.CStat)) << resposta.toStdString();
        EXPECT_EQ(Campo(resposta, QStringLiteral("nRec")), c.Recibo);
        EXPECT_TRUE(SegueEsquema(resposta));
        if (QLatin1String(c.CStat) == u"104") {
            const QString protocolo = resposta.mid(resposta.indexOf(u"<protNFe"));
            EXPECT_EQ(Campo(protocolo, QStringLiteral("cStat")), u"100");
            EXPECT_EQ(Campo(protocolo, QStringLiteral("chNFe")), Chave(15));
        }
    }
    EXPECT_EQ(Campo(Consultar(Chave(15)), QStringLiteral("cStat")), u"100");
}

TEST_F(TSefazFalsoTest, BatchRefusedWholeOrConnectionDropped) {
    Iniciar();
    const QString resposta = Autorizar(Assinar(Lote(14)));
    EXPECT_EQ(Campo(resposta, QStringLiteral("cStat")), u"225") << resposta.toStdString();
    EXPECT_FALSE(resposta.contains(u"<protNFe"));
    EXPECT_TRUE(SegueEsquema(resposta));
    EXPECT_THROW(Autorizar(Assinar(Lote(16))), ENfeCoreException);
    Parar();
    for (const char* linha : {"nNF=14 cStat=225", "nNF=16 cStat=reset"})
        EXPECT_TRUE(Registro().contains(QLatin1String(linha))) << Registro().toStdString();
}

// An authorisation (13) and a denial (18) whose answers come after the
// client gave up: the situation query gives each with its protocol.
TEST_F(TSefazFalsoTest, AnswerLostToTheTimeOutIsRecoveredByTheQuery) {
    Iniciar({"--atraso", "20000"});
    Configuracao.TempoTotalMs = 1000;
    for (const auto& [nNF, cStat] : {std::pair{13, u"100"}, std::pair{18, u"302"}}) {
        SCOPED_TRACE(nNF);
        EXPECT_TRUE(QdTeste::Lanca<ENfeCoreException>(
            [&, nNF = nNF] { Autorizar(Assinar(Lote(nNF))); },
            QStringLiteral("Tempo esgotado aguardando a resposta do web service da SEFAZ (127.0.0.1). "
                           "Verifique a conexão com a internet e tente novamente.")));
        const QString consulta = Consultar(Chave(nNF));
        EXPECT_EQ(Campo(consulta, QStringLiteral("cStat")), cStat) << consulta.toStdString();
        EXPECT_EQ(Campo(consulta, QStringLiteral("chNFe")), Chave(nNF));
        EXPECT_FALSE(Campo(consulta, QStringLiteral("nProt")).isEmpty());
    }
}

// --espera holds every answer on the server's side (the client only waits),
// as a real SEFAZ's round trip does; the answer is the same as without it.
TEST_F(TSefazFalsoTest, EveryAnswerWaitsTheGivenTimeOnTheServer) {
    Iniciar({"--espera", "700"});
    QElapsedTimer relogio;
    relogio.start();
    QString resposta;
    Servico()->StatusServico(QStringLiteral("4.00"), PedidoStatus, resposta);
    EXPECT_GE(relogio.elapsed(), 700);
    EXPECT_EQ(Campo(resposta, QStringLiteral("cStat")), u"107") << resposta.toStdString();
    relogio.restart();
    EXPECT_EQ(Campo(Autorizar(Assinar(Lote(1))), QStringLiteral("cStat")), u"104");
    EXPECT_GE(relogio.elapsed(), 700);
}

// A wait that is not a count of milliseconds is refused before the server starts.
TEST_F(TSefazFalsoTest, WaitThatIsNotMillisecondsIsRefused) {
    for (const char* espera : {"-5", "x"}) {
        SCOPED_TRACE(espera);
        QProcess p;
        p.start(qEnvironmentVariable("QD_SEFAZ_FALSO"),
                {"--certificado", Pki().Arquivo("servidor.pem"), "--chave", Pki().Arquivo("servidor.key"), "--ca",
                 Pki().Arquivo("ca.pem"), "--esquemas", QdTeste::PastaEsquemas(), "--log",
                 Pasta.Arquivo("sefaz.log"), "--espera", espera});
        ASSERT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitCode(), 2);
        EXPECT_TRUE(p.readAllStandardError().contains("--espera")) << espera;
    }
}

// SEFAZ checks the schema before the signature: a note without Signature
// fails the schema (225); one changed after signing gets 297.
TEST_F(TSefazFalsoTest, UnsignedOrChangedNoteIsRefused) {
    Iniciar();
    QString alterado = Assinar(Lote(1));
    alterado.replace(QStringLiteral("<xProd>CAMISETA</xProd>"), QStringLiteral("<xProd>CAMISETB</xProd>"));
    const struct {
        const char* Caso;
        QString Lote;
        const char* CStat;
    } casos[] = {{"unsigned", Lote(1), "225"}, {"changed", alterado, "297"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        const QString resposta = Autorizar(c.Lote);
        EXPECT_EQ(Campo(resposta, QStringLiteral("cStat")), QLatin1String(c.CStat)) << resposta.toStdString();
        EXPECT_FALSE(resposta.contains(u"<protNFe"));
        EXPECT_TRUE(SegueEsquema(resposta));
    }
    EXPECT_EQ(Campo(Consultar(Chave(1)), QStringLiteral("cStat")), u"217");
}

TEST_F(TSefazFalsoTest, CancellationAnswersByTheNoteItNames) {
    Iniciar();
    const QString nProt1 = Campo(Autorizar(Assinar(Lote(1))), QStringLiteral("nProt"));
    const QString nProt9 = Campo(Autorizar(Assinar(Lote(9))), QStringLiteral("nProt"));
    const struct {
        const char* Caso;
        QString Evento;
        const char* CStat;
    } casos[] = {
        {"authorised note", Cancelamento(1, nProt1), "135"},
        {"same event again", Cancelamento(1, nProt1), "573"},
        {"late cancellation (nNF 9)", Cancelamento(9, nProt9), "155"},
        {"note not authorised here", Cancelamento(4, QStringLiteral("135260000000099")), "136"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        QString resposta;
        Servico()->RecepcaoEvento(QStringLiteral("1.00"), c.Evento, resposta);
        EXPECT_EQ(Campo(resposta, QStringLiteral("cStat")), u"128") << resposta.toStdString();
        EXPECT_EQ(Campo(resposta.mid(resposta.indexOf(u"<retEvento")), QStringLiteral("cStat")), QLatin1String(c.CStat))
            << resposta.toStdString();
        EXPECT_TRUE(SegueEsquema(resposta));
    }
    // From then on the situation query says the note is cancelled.
    for (const auto& [nNF, cStat] : {std::pair{1, "101"}, std::pair{9, "151"}}) {
        const QString situacao = Consultar(Chave(nNF));
        EXPECT_EQ(Campo(situacao, QStringLiteral("cStat")), QLatin1String(cStat)) << situacao.toStdString();
        EXPECT_TRUE(SegueEsquema(situacao));
    }
}

TEST_F(TSefazFalsoTest, SignedInutilizacaoIsHomologated) {
    Iniciar();
    const QString pedido = Assinar(
        QStringLiteral("<inutNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">"
                       "<infInut Id=\"ID35261122233300018155001000000020000000021\"><tpAmb>2</tpAmb>"
                       "<xServ>INUTILIZAR</xServ><cUF>35</cUF><ano>26</ano><CNPJ>11222333000181</CNPJ><mod>55</mod>"
                       "<serie>1</serie><nNFIni>20</nNFIni><nNFFin>21</nNFFin>"
                       "<xJust>Numeracao pulada por falha do sistema</xJust></infInut></inutNFe>"),
        QStringLiteral("infInut"));
    QString resposta;
    Servico()->Inutilizacao(QStringLiteral("4.00"), pedido, resposta);
    EXPECT_EQ(Campo(resposta, QStringLiteral("cStat")), u"102") << resposta.toStdString();
    EXPECT_EQ(Campo(resposta, QStringLiteral("nNFFin")), u"21");
    EXPECT_TRUE(SegueEsquema(resposta));
}

TEST_F(TSefazFalsoTest, ClientWithoutCertificateIsRefusedAtTheHandshake) {
    Iniciar();
    QString resposta;
    EXPECT_THROW(Servico([](const QString&, int) {
                     return TCertificadoCliente();
                 })->StatusServico(QStringLiteral("4.00"), PedidoStatus, resposta),
                 ENfeCoreException);
    Parar();
    EXPECT_TRUE(Registro().startsWith(u"handshake recusado")) << Registro().toStdString();
    EXPECT_FALSE(Registro().contains(u"servico=consStatServ")) << Registro().toStdString();
}

}  // namespace

// The fake SEFAZ run as a process and called through the NF-e core library's
// web-service clients, as the program calls the real one.
#include <CertificadosTeste.h>
#include <NfeCoreCertificados.h>
#include <NfeCoreException.h>
#include <NfeCoreWebService.h>
#include <NfeCoreXml.h>
#include <QdTesting.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString Senha = QStringLiteral("senha-do-teste");
const QString Serial = QStringLiteral("5EFA2F");

// A test CA, the server's certificate for 127.0.0.1 and the issuer's A1
// certificate of that CA in a PFX of store 1 (it signs and opens TLS). Made once.
struct TPki {
    QTemporaryDir Pasta;
    bool Ok = false;
    QString Saida;

    QString Arquivo(const QString& Nome) const { return Pasta.filePath(Nome); }
    bool Rodar(const QStringList& Argumentos) {
        return CertificadosTeste::RodarOpenssl(Pasta.path(), Argumentos, Saida);
    }
    bool Gerar() {
        QDir(Pasta.path()).mkpath(QStringLiteral("usuario"));
        QDir(Pasta.path()).mkpath(QStringLiteral("maquina"));
        QdTeste::GravarArquivo(Arquivo(QStringLiteral("ext.cnf")),
                               "[srv]\nbasicConstraints=CA:FALSE\nsubjectAltName=IP:127.0.0.1\n"
                               "extendedKeyUsage=serverAuth\n[cli]\nbasicConstraints=CA:FALSE\n"
                               "extendedKeyUsage=clientAuth\n");
        auto folha = [this](const QString& Nome, const QString& Titular, const QString& Numero, const QString& Ext) {
            return Rodar({"req", "-new", "-newkey", "rsa:2048", "-nodes", "-keyout", Nome + ".key", "-out",
                          Nome + ".csr", "-subj", "/CN=" + Titular}) &&
                   Rodar({"x509", "-req", "-in", Nome + ".csr", "-CA", "ca.pem", "-CAkey", "ca.key", "-days", "2",
                          "-set_serial", "0x" + Numero, "-extfile", "ext.cnf", "-extensions", Ext, "-out",
                          Nome + ".pem"});
        };
        return Rodar({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "ca.key", "-out", "ca.pem", "-days",
                      "2", "-subj", "/CN=AC SEFAZ TESTE", "-addext", "basicConstraints=critical,CA:TRUE", "-addext",
                      "keyUsage=critical,keyCertSign,cRLSign"}) &&
               folha("servidor", "127.0.0.1", "71", "srv") &&
               folha("cliente", "COMERCIO QUINDORA LTDA:11222333000181", Serial, "cli") &&
               Rodar({"pkcs12", "-export", "-inkey", "cliente.key", "-in", "cliente.pem", "-certfile", "ca.pem", "-out",
                      "usuario/cliente.pfx", "-passout", "pass:" + Senha});
    }
};

const TPki& Pki() {
    static const std::unique_ptr<TPki> pki = [] {
        auto p = std::make_unique<TPki>();
        p->Ok = p->Pasta.isValid() && p->Gerar();
        return p;
    }();
    return *pki;
}

// The 44-digit access key of a note of the test issuer, check digit included.
QString Chave(int nNF) {
    // cUF, AAMM, CNPJ, model, series, nNF, tpEmis, cNF.
    const QString base = QStringLiteral("3526121122233300018155001") +
                         QStringLiteral("%1").arg(nNF, 9, 10, QLatin1Char('0')) + QStringLiteral("112345678");
    int soma = 0;
    for (int i = base.size() - 1, peso = 2; i >= 0; --i, peso = peso == 9 ? 2 : peso + 1)
        soma += base[i].digitValue() * peso;
    const int resto = soma % 11;
    return base + QString::number(resto < 2 ? 0 : 11 - resto);
}

// A synchronous batch of one small sale; schema-valid once signed.
QString Lote(int nNF, const QString& Produto = QStringLiteral("CAMISETA")) {
    const QString chave = Chave(nNF);
    return QStringLiteral(
               "<enviNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><idLote>1</idLote>"
               "<indSinc>1</indSinc><NFe><infNFe versao=\"4.00\" Id=\"NFe%1\"><ide><cUF>35</cUF><cNF>12345678</cNF>"
               "<natOp>VENDA</natOp><mod>55</mod><serie>1</serie><nNF>%2</nNF>"
               "<dhEmi>2026-12-13T10:30:00-03:00</dhEmi><tpNF>1</tpNF><idDest>1</idDest><cMunFG>3550308</cMunFG>"
               "<tpImp>1</tpImp><tpEmis>1</tpEmis><cDV>%3</cDV><tpAmb>2</tpAmb><finNFe>1</finNFe>"
               "<indFinal>1</indFinal><indPres>1</indPres><procEmi>0</procEmi><verProc>Quindora 1.0</verProc></ide>"
               "<emit><CNPJ>11222333000181</CNPJ><xNome>COMERCIO QUINDORA LTDA</xNome><enderEmit>"
               "<xLgr>RUA DAS FLORES</xLgr><nro>100</nro><xBairro>CENTRO</xBairro><cMun>3550308</cMun>"
               "<xMun>SAO PAULO</xMun><UF>SP</UF><CEP>01001000</CEP></enderEmit><IE>110042490114</IE><CRT>3</CRT>"
               "</emit><det nItem=\"1\"><prod><cProd>1</cProd><cEAN>SEM GTIN</cEAN><xProd>%4</xProd>"
               "<NCM>61091000</NCM><CFOP>5102</CFOP><uCom>UN</uCom><qCom>1.0000</qCom><vUnCom>10.00</vUnCom>"
               "<vProd>10.00</vProd><cEANTrib>SEM GTIN</cEANTrib><uTrib>UN</uTrib><qTrib>1.0000</qTrib>"
               "<vUnTrib>10.00</vUnTrib><indTot>1</indTot></prod><imposto><ICMS><ICMS00><orig>0</orig><CST>00</CST>"
               "<modBC>3</modBC><vBC>10.00</vBC><pICMS>18.00</pICMS><vICMS>1.80</vICMS></ICMS00></ICMS><PIS>"
               "<PISNT><CST>07</CST></PISNT></PIS><COFINS><COFINSNT><CST>07</CST></COFINSNT></COFINS></imposto>"
               "</det><total><ICMSTot><vBC>10.00</vBC><vICMS>1.80</vICMS><vICMSDeson>0.00</vICMSDeson>"
               "<vFCP>0.00</vFCP><vBCST>0.00</vBCST><vST>0.00</vST><vFCPST>0.00</vFCPST><vFCPSTRet>0.00</vFCPSTRet>"
               "<vProd>10.00</vProd><vFrete>0.00</vFrete><vSeg>0.00</vSeg><vDesc>0.00</vDesc><vII>0.00</vII>"
               "<vIPI>0.00</vIPI><vIPIDevol>0.00</vIPIDevol><vPIS>0.00</vPIS><vCOFINS>0.00</vCOFINS>"
               "<vOutro>0.00</vOutro><vNF>10.00</vNF></ICMSTot></total><transp><modFrete>9</modFrete></transp>"
               "<pag><detPag><tPag>01</tPag><vPag>10.00</vPag></detPag></pag></infNFe></NFe></enviNFe>")
        .arg(chave)
        .arg(nNF)
        .arg(chave.right(1), Produto);
}

QString Assinar(const QString& Xml, const QString& Elemento = QStringLiteral("infNFe")) {
    TArquivoXml xml;
    xml.Carregar(Xml);
    xml.Assinar(Elemento, Serial, 1);
    return xml.ObterXml();
}

QString Consulta(const QString& Chave) {
    return QStringLiteral(
               "<consSitNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><tpAmb>2</tpAmb>"
               "<xServ>CONSULTAR</xServ><chNFe>%1</chNFe></consSitNFe>")
        .arg(Chave);
}

const QString PedidoStatus = QStringLiteral(
    "<consStatServ xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><tpAmb>2</tpAmb><cUF>35</cUF>"
    "<xServ>STATUS</xServ></consStatServ>");

// The text of the first element of that name.
QString Campo(const QString& Xml, const QString& Nome) {
    const QRegularExpression re(QStringLiteral("<%1>([^<]*)</%1>").arg(Nome));
    return re.match(Xml).captured(1);
}

// The answer against its official schema, as SEFAZ's own answers are.
testing::AssertionResult SegueEsquema(const QString& Resposta) {
    TArquivoXml xml;
    QString erro;
    try {
        xml.Carregar(Resposta);
        xml.DefinirPastaSchemas(qEnvironmentVariable("QD_ESQUEMAS_NFE"));
        if (xml.Validar(erro)) return testing::AssertionSuccess();
    } catch (const ENfeCoreException& e) {
        erro = e.Message();
    }
    return testing::AssertionFailure() << erro.toStdString() << "\n" << Resposta.toStdString();
}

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

// The tool on a free port with the certificate stores pointed at the test
// PFX; each test gets a fresh process, so nothing it authorised is left over.
class TSefazFalsoTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Pki().Ok) << Pki().Saida.toStdString();
        EsquecerSenhaCertificado();
        DefinirPastasCertificados({Pki().Arquivo(QStringLiteral("usuario")), Pki().Arquivo(QStringLiteral("maquina"))});
        DefinirPedidoSenhaCertificado([](const QString&, QString& Resposta) {
            Resposta = Senha;
            return true;
        });
        Configuracao.ArquivoCA = Pki().Arquivo(QStringLiteral("ca.pem"));
        Configuracao.ArquivoEnderecos = Pasta.Arquivo(QStringLiteral("enderecos.ini"));
    }
    void TearDown() override {
        Parar();
        EsquecerSenhaCertificado();
        DefinirPedidoSenhaCertificado({});
        DefinirPastasCertificados(PastasCertificadosPadrao());
    }

    void Iniciar(const QStringList& Opcoes = {}) {
        Processo.setProgram(qEnvironmentVariable("QD_SEFAZ_FALSO"));
        Processo.setArguments(QStringList{"--certificado", Pki().Arquivo("servidor.pem"), "--chave",
                                          Pki().Arquivo("servidor.key"), "--ca", Pki().Arquivo("ca.pem"), "--esquemas",
                                          qEnvironmentVariable("QD_ESQUEMAS_NFE"), "--log", Pasta.Arquivo("sefaz.log"),
                                          "--tempo", "300"} +
                              Opcoes);
        Processo.start();
        ASSERT_TRUE(Processo.waitForStarted()) << Processo.errorString().toStdString();
        QByteArray saida;
        while (!saida.contains('\n') && Processo.waitForReadyRead(30000)) saida += Processo.readAllStandardOutput();
        ASSERT_TRUE(saida.startsWith("porta=")) << saida.toStdString() << Processo.readAllStandardError().toStdString();
        Porta = saida.mid(6).trimmed().toInt();
        QString t;
        for (const char* secao : {"NFe_SP_H"}) {
            t += QStringLiteral("[%1]\n").arg(QLatin1String(secao));
            for (const char* s : {"NfeStatusServico_4.00", "NfeAutorizacao_4.00", "NfeConsultaProtocolo_4.00",
                                  "NfeInutilizacao_4.00", "RecepcaoEvento_1.00"})
                t += QStringLiteral("%1=https://127.0.0.1:%2/%1\n").arg(QLatin1String(s)).arg(Porta);
        }
        QdTeste::GravarArquivo(Configuracao.ArquivoEnderecos, t.toUtf8());
    }
    // The "quit" request, then the process must end by itself.
    void Parar() {
        if (Processo.state() == QProcess::NotRunning) return;
        try {
            EnviarHttps(QStringLiteral("https://127.0.0.1:%1/quit").arg(Porta), "text/plain", "quit",
                        CertificadoClienteDosRepositorios(Serial, 1), Configuracao);
        } catch (const ENfeCoreException& e) {
            ADD_FAILURE() << e.Message().toStdString();
        }
        EXPECT_TRUE(Processo.waitForFinished(30000));
        if (Processo.state() != QProcess::NotRunning) Processo.kill(), Processo.waitForFinished();
        EXPECT_EQ(Processo.exitCode(), 0) << Processo.readAllStandardError().toStdString();
    }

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
    QString Registro() const { return QString::fromUtf8(QdTeste::LerArquivo(Pasta.Arquivo("sefaz.log"))); }

    QdTeste::TPastaTemporaria Pasta;
    QProcess Processo;
    int Porta = 0;
    TConfiguracaoWebService Configuracao;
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

TEST_F(TSefazFalsoTest, AnswerLostToTheTimeOutIsRecoveredByTheQuery) {
    Iniciar({"--atraso", "20000"});
    Configuracao.TempoTotalMs = 1000;
    EXPECT_TRUE(QdTeste::Lanca<ENfeCoreException>(
        [&] { Autorizar(Assinar(Lote(13))); },
        QStringLiteral("Tempo esgotado aguardando a resposta do web service da SEFAZ (127.0.0.1). "
                       "Verifique a conexão com a internet e tente novamente.")));
    const QString consulta = Consultar(Chave(13));
    EXPECT_EQ(Campo(consulta, QStringLiteral("cStat")), u"100") << consulta.toStdString();
    EXPECT_EQ(Campo(consulta, QStringLiteral("chNFe")), Chave(13));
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

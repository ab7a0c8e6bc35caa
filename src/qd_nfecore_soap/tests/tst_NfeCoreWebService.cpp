#include "CertificadosTeste.h"
#include "ServidorSoapTeste.h"

#include <DateUtils.h>
#include <NfeCoreException.h>
#include <NfeCoreWebService.h>
#include <QdTesting.h>

#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QUrl>
#include <QString>

#include <functional>
#include <memory>

namespace {

using ServidorSoapTeste::TServidorSoap;

const QString Wsdl = QStringLiteral("http://www.portalfiscal.inf.br/nfe/wsdl/");
const QString PedidoStatus = QStringLiteral(
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<consStatServ xmlns=\"http://www.portalfiscal.inf.br/nfe\" "
    "versao=\"4.00\"><tpAmb>2</tpAmb><cUF>35</cUF><xServ>STATUS</xServ></consStatServ>");

// A test CA, a server certificate for 127.0.0.1 and a client certificate of
// that CA, and the same server key certified by another CA. Made once.
struct TPki {
    QTemporaryDir Pasta;
    bool Ok = false;
    QString Saida;

    QString Arquivo(const QString& Nome) const { return Pasta.filePath(Nome); }
    bool Openssl(const QStringList& Argumentos) {
        return CertificadosTeste::RodarOpenssl(Pasta.path(), Argumentos, Saida);
    }
    bool Ca(const QString& Nome, const QString& Titular) {
        return Openssl({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", Nome + ".key", "-out",
                        Nome + ".pem", "-days", "2", "-subj", "/CN=" + Titular, "-addext",
                        "basicConstraints=critical,CA:TRUE", "-addext", "keyUsage=critical,keyCertSign,cRLSign"});
    }
    bool Folha(const QString& Pedido, const QString& Ca, const QString& Extensoes, const QString& Saida) {
        return Openssl({"x509", "-req", "-in", Pedido + ".csr", "-CA", Ca + ".pem", "-CAkey", Ca + ".key", "-days", "2",
                        "-set_serial", "0x77", "-extfile", "ext.cnf", "-extensions", Extensoes, "-out", Saida});
    }
    bool Gerar() {
        QFile ext(Arquivo(QStringLiteral("ext.cnf")));
        if (!ext.open(QIODevice::WriteOnly)) return false;
        ext.write(
            "[srv]\nbasicConstraints=CA:FALSE\nsubjectAltName=IP:127.0.0.1\nextendedKeyUsage=serverAuth\n"
            "[cli]\nbasicConstraints=CA:FALSE\nextendedKeyUsage=clientAuth\n");
        ext.close();
        return Ca("ca", "AC SEFAZ TESTE") && Ca("outra", "AC DESCONHECIDA") &&
               Openssl({"req", "-new", "-newkey", "rsa:2048", "-nodes", "-keyout", "servidor.key", "-out",
                        "servidor.csr", "-subj", "/CN=127.0.0.1"}) &&
               Openssl({"req", "-new", "-newkey", "rsa:2048", "-nodes", "-keyout", "cliente.key", "-out", "cliente.csr",
                        "-subj", "/CN=COMERCIO TESTE LTDA:11222333000181"}) &&
               Folha("servidor", "ca", "srv", "servidor.pem") && Folha("servidor", "outra", "srv", "estranho.pem") &&
               Folha("cliente", "ca", "cli", "cliente.pem");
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

QByteArray Ler(const QString& Arquivo) { return QdTeste::LerArquivo(Arquivo); }

QByteArray Envelope(const QByteArray& Corpo, const QByteArray& Prefixos = QByteArray()) {
    return "<soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"" + Prefixos + "><soap:Body>" + Corpo +
           "</soap:Body></soap:Envelope>";
}

// Every service of the test table points at the server, under a path named
// after the service.
QString TabelaTeste(const TServidorSoap& Servidor) {
    QString t;
    const char* servicos[] = {"NfeStatusServico_4.00",     "NfeAutorizacao_4.00",  "NfeRetAutorizacao_4.00",
                              "NfeConsultaProtocolo_4.00", "NfeInutilizacao_4.00", "RecepcaoEvento_1.00",
                              "NfeDownloadNF_1.00",        "ConsultaGTIN_1.00"};
    for (const char* secao : {"NFe_SP_H", "NFe_AN_H"}) {
        t += QStringLiteral("[%1]\n").arg(QLatin1String(secao));
        for (const char* s : servicos)
            t += QStringLiteral("%1=%2\n").arg(QLatin1String(s), Servidor.Url(u'/' + QString::fromLatin1(s)));
        t += QStringLiteral("NfeConsultaCadastro=%1\n").arg(Servidor.Url(QStringLiteral("/cadastro")));
    }
    return t;
}

class TNfeWebServiceTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Pki().Ok) << Pki().Saida.toStdString();
        Servidor = std::make_unique<TServidorSoap>(Pki().Arquivo("servidor.pem"), Pki().Arquivo("servidor.key"),
                                                   Pki().Arquivo("ca.pem"));
        QdTeste::GravarArquivo(Pasta.Arquivo("enderecos.ini"), TabelaTeste(*Servidor).toUtf8());
        Configuracao.ArquivoCA = Pki().Arquivo("ca.pem");
        Configuracao.ArquivoEnderecos = Pasta.Arquivo("enderecos.ini");
        Certificado = {Ler(Pki().Arquivo("cliente.pem")), Ler(Pki().Arquivo("cliente.key"))};
    }

    TNfeWebServiceFactory Fabrica() {
        return TNfeWebServiceFactory([this](const QString&, int) { return Certificado; }, Configuracao);
    }
    QString Status() {
        QString resposta;
        Fabrica()
            .CriarServicoNFe(5, 2, QStringLiteral("SP"), QStringLiteral("35"), QStringLiteral("0A1B"), 1)
            ->StatusServico(QStringLiteral("4.00"), PedidoStatus, resposta);
        return resposta;
    }

    QdTeste::TPastaTemporaria Pasta;
    std::unique_ptr<TServidorSoap> Servidor;
    TConfiguracaoWebService Configuracao;
    TCertificadoCliente Certificado;
};

TEST_F(TNfeWebServiceTest, AnswerGivesResultElementStandaloneOrFailsInPortuguese) {
    const QByteArray wsdl = "http://www.portalfiscal.inf.br/nfe/wsdl/NFeStatusServico4";
    const QByteArray bomba = Ler(qEnvironmentVariable("QD_SOURCE_DIR") +
                                 QStringLiteral("/src/qd_nfecore/tests/bomba-entidades.xml"));
    struct {
        const char* Caso;
        int Status;
        QByteArray Corpo;
        QString Resultado;   // when Mensagem is empty
        QString Mensagem{};  // the failure's message
    } const casos[] = {
        {"result after blanks", 200,
         Envelope("<nfeResultMsg xmlns=\"" + wsdl +
                  "\">\n  <retConsStatServ xmlns=\"http://www.portalfiscal.inf.br/nfe\" "
                  "versao=\"4.00\"><cStat>107</cStat></retConsStatServ></nfeResultMsg>"),
         "<retConsStatServ xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><cStat>107</cStat>"
         "</retConsStatServ>"},
        // The namespace declared on the envelope must travel with the result.
        {"inherited prefix", 200,
         Envelope("<nfeResultMsg xmlns=\"" + wsdl +
                      "\"><n:retConsStatServ versao=\"4.00\"><n:cStat>107</n:cStat>"
                      "</n:retConsStatServ></nfeResultMsg>",
                  " xmlns:n=\"http://www.portalfiscal.inf.br/nfe\""),
         "<n:retConsStatServ xmlns:n=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><n:cStat>107</n:cStat>"
         "</n:retConsStatServ>"},
        {"not XML", 200, "Servico em manutencao", "Servico em manutencao"},
        {"fault", 500,
         Envelope("<soap:Fault><soap:Code><soap:Value>soap:Receiver</soap:Value></soap:Code><soap:Reason>"
                  "<soap:Text xml:lang=\"pt\">Erro interno no servidor</soap:Text></soap:Reason></soap:Fault>"),
         "", "O web service da SEFAZ recusou a mensagem: Erro interno no servidor"},
        {"HTTP 500 page", 500, "<html><body>Internal Server Error</body></html>", "",
         "O web service da SEFAZ respondeu com o código HTTP 500. Tente novamente mais tarde."},
        {"HTTP 503 with a result", 503,
         Envelope("<nfeResultMsg xmlns=\"" + wsdl + "\"><retConsStatServ/></nfeResultMsg>"), "",
         "O web service da SEFAZ respondeu com o código HTTP 503. Tente novamente mais tarde."},
        {"no nfeResultMsg", 200, Envelope("<outraCoisa/>"), "",
         "A resposta do web service da SEFAZ não trouxe o resultado (nfeResultMsg). Tente novamente mais tarde."},
        // Entities in a fault's reason, sized to pass libxml2's own loop
        // check: expanded, 7 KB became a 3 MB message shown, logged and mailed.
        {"entity bomb", 200, bomba, "",
         "A resposta do web service da SEFAZ foi recusada: ela traz uma declaração DOCTYPE, que as mensagens da "
         "SEFAZ não usam."},
        {"entity bomb with HTTP 500", 500, bomba, "",
         "O web service da SEFAZ respondeu com o código HTTP 500. Tente novamente mais tarde."},
        {"body past 1 MiB", 200,
         Envelope("<nfeResultMsg xmlns=\"" + wsdl + "\"><retConsStatServ>" + QByteArray(1024 * 1024, 'x') +
                  "</retConsStatServ></nfeResultMsg>"),
         "", "A resposta do web service da SEFAZ (127.0.0.1) passou de 1 MiB e foi recusada. Tente novamente mais tarde."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Servidor->Responder(c.Status, c.Corpo);
        if (c.Mensagem.isEmpty()) {
            EXPECT_EQ(Status(), c.Resultado);
        }
        else
            EXPECT_TRUE(QdTeste::Lanca<ENfeCoreException>([&] { Status(); }, c.Mensagem));
    }
}

TEST_F(TNfeWebServiceTest, EnvelopeIsOneLineWithServiceNamespaceAndNoInnerDeclaration) {
    Servidor->Responder(200, "x");
    Status();
    const ServidorSoapTeste::TPedido pedido = Servidor->UltimoPedido();
    const QString envelope = QString::fromUtf8(pedido.Corpo);
    EXPECT_FALSE(envelope.contains(u'\n')) << envelope.toStdString();
    EXPECT_TRUE(envelope.startsWith(u"<?xml version=\"1.0\" encoding=\"utf-8\"?><soap12:Envelope"));
    EXPECT_EQ(envelope.count(u"<?xml"), 1);
    EXPECT_TRUE(envelope.contains(
        QStringLiteral("<soap12:Body><nfeDadosMsg xmlns=\"") + Wsdl +
        QStringLiteral("NFeStatusServico4\"><consStatServ xmlns=\"http://www.portalfiscal.inf.br/nfe\" "
                       "versao=\"4.00\">")))
        << envelope.toStdString();
    EXPECT_TRUE(envelope.endsWith(u"</consStatServ></nfeDadosMsg></soap12:Body></soap12:Envelope>"));
    EXPECT_TRUE(pedido.Cabecalho.contains("Content-Type: application/soap+xml; charset=utf-8; action=\"" +
                                          Wsdl.toLatin1() + "NFeStatusServico4/nfeStatusServicoNF\""))
        << pedido.Cabecalho.toStdString();
}

TEST_F(TNfeWebServiceTest, EachOperationPostsToItsEndpointWithItsWsdlNamespace) {
    using TOperacao = std::function<void(QString&)>;
    auto nfe = Fabrica().CriarServicoNFe(5, 2, QStringLiteral("SP"), QStringLiteral("35"), QString(), 1);
    auto nfce = Fabrica().CriarServicoNFCe(5, 2, QStringLiteral("SP"), QStringLiteral("35"), QString(), 1);
    auto an = Fabrica().CriarServicoNacional(5, 2, QStringLiteral("35"), QString(), 1);
    const QString x = QStringLiteral("<a/>");
    struct {
        const char* Operacao;
        TOperacao Chamar;
        const char* Caminho;
        const char* Namespace;
        const char* Acao;
    } const casos[] = {
        {"StatusServico", [&](QString& r) { nfe->StatusServico("4.00", x, r); }, "/NfeStatusServico_4.00",
         "NFeStatusServico4", "nfeStatusServicoNF"},
        {"Autorizacao", [&](QString& r) { nfe->Autorizacao("4.00", x, r); }, "/NfeAutorizacao_4.00", "NFeAutorizacao4",
         "nfeAutorizacaoLote"},
        {"RetAutorizacao", [&](QString& r) { nfe->RetAutorizacao("4.00", x, r); }, "/NfeRetAutorizacao_4.00",
         "NFeRetAutorizacao4", "nfeRetAutorizacaoLote"},
        {"ConsultaProtocolo", [&](QString& r) { nfe->ConsultaProtocolo("4.00", x, r); }, "/NfeConsultaProtocolo_4.00",
         "NFeConsultaProtocolo4", "nfeConsultaNF"},
        {"Inutilizacao", [&](QString& r) { nfe->Inutilizacao("4.00", x, r); }, "/NfeInutilizacao_4.00",
         "NFeInutilizacao4", "nfeInutilizacaoNF"},
        {"ConsultaCadastro NF-e", [&](QString& r) { nfe->ConsultaCadastro("3.10", x, r); }, "/cadastro",
         "CadConsultaCadastro4", "consultaCadastro"},
        {"RecepcaoEvento", [&](QString& r) { nfe->RecepcaoEvento("1.00", x, r); }, "/RecepcaoEvento_1.00",
         "NFeRecepcaoEvento4", "nfeRecepcaoEvento"},
        {"RecepcaoEventoEPEC", [&](QString& r) { an->RecepcaoEventoEPEC("1.00", x, r); }, "/RecepcaoEvento_1.00",
         "NFeRecepcaoEvento4", "nfeRecepcaoEvento"},
        {"DistribuicaoDownload", [&](QString& r) { an->DistribuicaoDownload("1.00", x, r); }, "/NfeDownloadNF_1.00",
         "NfeDownloadNF", "nfeDownloadNF"},
        {"ConsultaGTIN", [&](QString& r) { an->ConsultaGTIN("1.00", x, r); }, "/ConsultaGTIN_1.00", "ccgConsGtin",
         "ccgConsGTIN"},
    };
    Servidor->Responder(200, "x");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Operacao);
        QString resposta;
        c.Chamar(resposta);
        const ServidorSoapTeste::TPedido pedido = Servidor->UltimoPedido();
        EXPECT_TRUE(pedido.Cabecalho.startsWith("POST " + QByteArray(c.Caminho) + " HTTP/1.1"))
            << pedido.Cabecalho.toStdString();
        const QByteArray ns = Wsdl.toLatin1() + c.Namespace;
        EXPECT_TRUE(pedido.Corpo.contains("<nfeDadosMsg xmlns=\"" + ns + "\"><a/></nfeDadosMsg>"));
        EXPECT_TRUE(pedido.Cabecalho.contains("action=\"" + ns + '/' + c.Acao + '"'));
    }
    // The download service of the older generation carries cUF and the version in its header.
    QString resposta;
    an->DistribuicaoDownload("1.00", x, resposta);
    EXPECT_TRUE(Servidor->UltimoPedido().Corpo.contains(
        "<soap12:Header><nfeCabecMsg xmlns=\"" + Wsdl.toLatin1() +
        "NfeDownloadNF\"><cUF>35</cUF><versaoDados>1.00</versaoDados></nfeCabecMsg></soap12:Header>"));
    // The test table has no NFC-e section: NFC-e never borrows the NF-e addresses unasked.
    EXPECT_TRUE(QdTeste::Lanca<ENfeCoreException>(
        [&] { nfce->StatusServico("4.00", x, resposta); },
        QStringLiteral("Sessão \"NFCe_SP_H\", não encontrada no arquivo \"nfe_webservices\"")));
}

// The server never answers: only the total time-out ends the call.
TEST_F(TNfeWebServiceTest, CallFailsWhenTotalTimeOutPassesWithoutAnswer) {
    Servidor->Responder(200, QByteArray(), true);
    Configuracao.TempoTotalMs = 300;
    EXPECT_TRUE(QdTeste::Lanca<ENfeCoreException>(
        [&] { Status(); }, QStringLiteral("Tempo esgotado aguardando a resposta do web service da SEFAZ (127.0.0.1). "
                                          "Verifique a conexão com a internet e tente novamente.")));
    EXPECT_EQ(Servidor->Pedidos(), 1);
}

TEST_F(TNfeWebServiceTest, ClientWithoutCertificateIsRefusedAtHandshake) {
    Servidor->Responder(200, "x");
    Certificado = {};
    try {
        Status();
        ADD_FAILURE() << "the call went through without a client certificate";
    } catch (const ENfeCoreException& e) {
        EXPECT_TRUE(e.Message().startsWith(u"Falha na comunicação com o web service da SEFAZ (127.0.0.1): "))
            << e.Message().toStdString();
    }
    EXPECT_EQ(Servidor->Pedidos(), 0);
}

TEST_F(TNfeWebServiceTest, ServerOutsideConfiguredCaIsRefused) {
    struct {
        const char* Caso;
        const char* CertificadoServidor;
        const char* ArquivoCA;  // nullptr: the system store alone
    } const casos[] = {
        {"signed by another CA", "estranho.pem", "ca.pem"},
        {"no CA bundle configured", "servidor.pem", nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        TServidorSoap outro(Pki().Arquivo(c.CertificadoServidor), Pki().Arquivo("servidor.key"),
                            Pki().Arquivo("ca.pem"));
        outro.Responder(200, "x");
        QdTeste::GravarArquivo(Pasta.Arquivo("enderecos.ini"), TabelaTeste(outro).toUtf8());
        Configuracao.ArquivoCA = c.ArquivoCA ? Pki().Arquivo(c.ArquivoCA) : QString();
        try {
            Status();
            ADD_FAILURE() << "an unverified server was accepted";
        } catch (const ENfeCoreException& e) {
            EXPECT_TRUE(e.Message().startsWith(u"O certificado do servidor da SEFAZ (127.0.0.1) não foi reconhecido"))
                << e.Message().toStdString();
        }
        EXPECT_EQ(outro.Pedidos(), 0);
    }
}

// The trusted store is built once and reused: a bundle rewritten between
// calls must be what the next call trusts.
TEST_F(TNfeWebServiceTest, RewrittenCaBundleIsTrustedFromTheNextCall) {
    Servidor->Responder(200, Envelope("<nfeResultMsg xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/"
                                      "NFeStatusServico4\"><retConsStatServ/></nfeResultMsg>"));
    Configuracao.ArquivoCA = Pasta.Arquivo("bundle.pem");
    const struct {
        const char* Caso;
        QByteArray Bundle;
        const char* Recusa;  // nullptr: the call goes through
    } passos[] = {
        {"the server's CA", Ler(Pki().Arquivo("ca.pem")), nullptr},
        {"another CA only", Ler(Pki().Arquivo("outra.pem")),
         "O certificado do servidor da SEFAZ (127.0.0.1) não foi reconhecido"},
        {"the server's CA again", Ler(Pki().Arquivo("ca.pem")), nullptr},
        {"no certificate in the bundle", "nada", "Falha na comunicação com o web service da SEFAZ (127.0.0.1): "},
    };
    for (const auto& p : passos) {
        SCOPED_TRACE(p.Caso);
        QdTeste::GravarArquivo(Configuracao.ArquivoCA, p.Bundle);
        QString recusa;
        try {
            Status();
        } catch (const ENfeCoreException& e) {
            recusa = e.Message();
        }
        if (p.Recusa) {
            EXPECT_TRUE(recusa.startsWith(QString::fromUtf8(p.Recusa))) << recusa.toStdString();
        }
        else
            EXPECT_EQ(recusa, QString());
    }
    EXPECT_EQ(Servidor->Pedidos(), 2);
}

// The factory's own certificate source: a PFX of the user's store, its
// password asked once, is the client certificate the server accepts.
class TNfeWebServiceRepositorioTest : public CertificadosTeste::TFixtureCertificados {
protected:
    // The default factory's status service of SP, homologation, with the
    // store's chained certificate, its addresses pointing at Servidor.
    INfeWebServicePtr ServicoDoRepositorio(TServidorSoap& Servidor) {
        QdTeste::GravarArquivo(FPasta.Arquivo("enderecos.ini"), TabelaTeste(Servidor).toUtf8());
        TConfiguracaoWebService configuracao;
        configuracao.ArquivoCA = Pki().Arquivo("ca.pem");
        configuracao.ArquivoEnderecos = FPasta.Arquivo("enderecos.ini");
        return TNfeWebServiceFactory(&CertificadoClienteDosRepositorios, configuracao)
            .CriarServicoNFe(5, 2, "SP", "35", CertificadosTeste::SerialCadeia, 1);
    }

private:
    QdTeste::TPastaTemporaria FPasta;
};

TEST_F(TNfeWebServiceRepositorioTest, DefaultFactoryPresentsTheStoresCertificate) {
    ASSERT_TRUE(Pki().Ok) << Pki().Saida.toStdString();
    TServidorSoap servidor(Pki().Arquivo("servidor.pem"), Pki().Arquivo("servidor.key"),
                           CertificadosTeste::Arquivos().Arquivo("ca.pem"));
    servidor.Responder(200, "x");
    auto ws = ServicoDoRepositorio(servidor);
    EXPECT_EQ(PedidosSenha, 0);
    QString resposta;
    ws->StatusServico("4.00", PedidoStatus, resposta);
    ws->StatusServico("4.00", PedidoStatus, resposta);
    EXPECT_EQ(resposta, QStringLiteral("x"));
    EXPECT_EQ(servidor.Pedidos(), 2);
    EXPECT_EQ(servidor.HandshakesRecusados(), 0);
    EXPECT_EQ(PedidosSenha, 1);
}

// TLS with an expired certificate (or one not yet valid) is not even
// opened: the user hears why, not that SEFAZ dropped the connection.
TEST_F(TNfeWebServiceRepositorioTest, CertificateOutsideItsValidityOpensNoConnection) {
    ASSERT_TRUE(Pki().Ok) << Pki().Saida.toStdString();
    TServidorSoap servidor(Pki().Arquivo("servidor.pem"), Pki().Arquivo("servidor.key"),
                           CertificadosTeste::Arquivos().Arquivo("ca.pem"));
    servidor.Responder(200, "x");
    auto ws = ServicoDoRepositorio(servidor);
    struct {
        const char* Caso;
        TDateTime Agora;
        const char* Recusa;
    } const casos[] = {
        {"expired", FromQDateTime(QDateTime(QDate(2050, 1, 10), QTime(8, 0))),
         "O certificado digital venceu em 31/12/2049. Instale um certificado válido."},
        {"not yet valid", FromQDateTime(QDateTime(QDate(2019, 6, 1), QTime(8, 0))),
         "O certificado digital só vale a partir de 31/12/2019. Confira a data e a hora deste computador ou "
         "instale um certificado válido."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        QdTeste::Relogio().Definir(c.Agora);
        QString resposta;
        EXPECT_TRUE(QdTeste::Lanca<ENfeCoreException>([&] { ws->StatusServico("4.00", PedidoStatus, resposta); },
                                                      QString::fromUtf8(c.Recusa)));
    }
    EXPECT_EQ(servidor.Pedidos(), 0);
    EXPECT_EQ(servidor.HandshakesRecusados(), 0);
}

const QString TabelaRedirecionada = QStringLiteral(
    "[NFe_SVRS_P]\nNfeStatusServico_4.00=https://svrs/status4\nNfeStatusServico_3.10=https://svrs/status3\n"
    "NfeConsultaCadastro=https://svrs/cad\n"
    "[NFe_SVRS_H]\nNfeStatusServico_4.00=https://svrs-hom/status4\n"
    "[NFe_AC_P]\nUsar=NFe_SVRS_P\n[NFe_AC_H]\nUsar=NFe_SVRS_H\n"
    "[NFe_XX_P]\nUsar=NFe_AC_P\n"
    "[NFCe_AC_P]\nNfeStatusServico_4.00=https://nfce/status4\nUsar=NFe_AC_P\n"
    "[NFe_LA_P]\nUsar=NFe_CA_P\n[NFe_CA_P]\nUsar=NFe_LA_P\n"
    "[NFe_ZZ_P]\nUsar=NFe_NADA_P\n"
    "[NFe_SEM_P]\nOutro_4.00=https://x\n");

struct CasoEndereco {
    const char* Modelo;
    const char* Autorizador;
    int Ambiente;
    const char* Servico;
    const char* Versao;
    const char* Url;
};

template <size_t N>
void ConferirEnderecos(const QString& Tabela, const CasoEndereco (&Casos)[N]) {
    for (const auto& c : Casos) {
        SCOPED_TRACE(std::string(c.Modelo) + ' ' + c.Autorizador + ' ' + c.Servico + ' ' + c.Versao);
        EXPECT_EQ(EnderecoServico(Tabela, c.Modelo, c.Autorizador, c.Ambiente, c.Servico, c.Versao),
                  QString::fromLatin1(c.Url));
    }
}

TEST(EnderecoServico, FollowsUsarRedirectionsToTheAuthorisersAddress) {
    const CasoEndereco casos[] = {
        {"NFe", "SVRS", 1, "NfeStatusServico", "4.00", "https://svrs/status4"},
        {"NFe", "AC", 1, "NfeStatusServico", "4.00", "https://svrs/status4"},
        {"NFe", "ac", 2, "NfeStatusServico", "4.00", "https://svrs-hom/status4"},
        {"NFe", "XX", 1, "NfeStatusServico", "4.00", "https://svrs/status4"},   // two hops
        {"NFe", "AC", 1, "NfeStatusServico", "3.50", "https://svrs/status3"},   // highest not above
        {"NFe", "AC", 1, "NfeConsultaCadastro", "3.10", "https://svrs/cad"},    // bare key, any version
        {"NFCe", "AC", 1, "NfeStatusServico", "4.00", "https://nfce/status4"},  // own address first
        {"NFCe", "AC", 1, "NfeConsultaCadastro", "4.00", "https://svrs/cad"},   // then its Usar
    };
    ConferirEnderecos(TabelaRedirecionada, casos);
}

TEST(EnderecoServico, BrokenRedirectionsRaiseTheLibrarysException) {
    struct {
        const char* Autorizador;
        const char* Mensagem;
    } const casos[] = {
        {"LA", "Redirecionamento circular detectado: Sessão \"NFe_LA_P\" no arquivo \"nfe_webservices\""},
        {"ZZ", "Sessão \"NFe_NADA_P\", não encontrada no arquivo \"nfe_webservices\""},
        {"SEM",
         "URL para o serviço \"NfeStatusServico\" não encontrada na sessão \"NFe_SEM_P\" no arquivo "
         "\"nfe_webservices\""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Autorizador);
        EXPECT_TRUE(QdTeste::Lanca<ENfeCoreException>(
            [&] { EnderecoServico(TabelaRedirecionada, "NFe", c.Autorizador, 1, "NfeStatusServico", "4.00"); },
            QString::fromUtf8(c.Mensagem)));
    }
}

// The built-in table: states of the virtual authorisers, contingency, the
// national environment and NFC-e all resolve.
TEST(EnderecoServico, BuiltInTableServesEveryKindOfAuthoriser) {
    const CasoEndereco casos[] = {
        {"NFe", "SC", 1, "NfeAutorizacao", "4.00", "https://nfe.svrs.rs.gov.br/ws/NfeAutorizacao/NFeAutorizacao4.asmx"},
        {"NFe", "MA", 2, "NfeStatusServico", "4.00",
         "https://hom.sefazvirtual.fazenda.gov.br/NFeStatusServico4/NFeStatusServico4.asmx"},
        {"NFe", "SP", 1, "NfeConsultaCadastro", "3.10", "https://nfe.fazenda.sp.gov.br/ws/cadconsultacadastro4.asmx"},
        // SVC-AN answers at SVAN's addresses since the two were joined.
        {"NFe", "VN", 1, "NfeAutorizacao", "4.00",
         "https://www.sefazvirtual.fazenda.gov.br/NFeAutorizacao4/NFeAutorizacao4.asmx"},
        {"NFe", "AN", 1, "ConsultaGTIN", "1.00", "https://dfe-servico.svrs.rs.gov.br/ws/ccgConsGTIN/ccgConsGTIN.asmx"},
        {"NFCe", "RJ", 1, "NfeAutorizacao", "4.00",
         "https://nfce.svrs.rs.gov.br/ws/NfeAutorizacao/NFeAutorizacao4.asmx"},
        {"NFCe", "SP", 1, "NfeConsultaCadastro", "4.00", "https://nfe.fazenda.sp.gov.br/ws/cadconsultacadastro4.asmx"},
    };
    ConferirEnderecos(TabelaEnderecos(TConfiguracaoWebService()), casos);
}

// Paraná's own NFC-e authoriser, as its SEFA publishes it
// (sped.fazenda.pr.gov.br, Web Services NFC-e), in both environments.
TEST(EnderecoServico, BuiltInTableHasParanasPublishedNfceAddresses) {
    const CasoEndereco casos[] = {
        {"NFCe", "PR", 1, "NfeAutorizacao", "4.00", "https://nfce.sefa.pr.gov.br/nfce/NFeAutorizacao4"},
        {"NFCe", "PR", 1, "RecepcaoEvento", "1.00", "https://nfce.sefa.pr.gov.br/nfce/NFeRecepcaoEvento4"},
        {"NFCe", "PR", 1, "NfeConsultaCadastro", "4.00", "https://nfce.sefa.pr.gov.br/nfce/CadConsultaCadastro4"},
        {"NFCe", "PR", 2, "NfeStatusServico", "4.00", "https://homologacao.nfce.sefa.pr.gov.br/nfce/NFeStatusServico4"},
        {"NFCe", "PR", 2, "NfeRetAutorizacao", "4.00",
         "https://homologacao.nfce.sefa.pr.gov.br/nfce/NFeRetAutorizacao4"},
    };
    ConferirEnderecos(TabelaEnderecos(TConfiguracaoWebService()), casos);
}

const QStringList Modelos = {QStringLiteral("NFe"), QStringLiteral("NFCe")};

// An authoriser the table does not carry fails on its missing section; it
// must never fall through to another authoriser, which would reject (or
// worse, take) the notes.
TEST(EnderecoServico, BuiltInTableNeverFallsThroughToAnotherAuthoriser) {
    const QString tabela = TabelaEnderecos(TConfiguracaoWebService());
    for (const QString& modelo : Modelos) {
        SCOPED_TRACE(modelo.toStdString());
        EXPECT_TRUE(QdTeste::Lanca<ENfeCoreException>(
            [&] { EnderecoServico(tabela, modelo, "EX", 1, "NfeAutorizacao", "4.00"); },
            QStringLiteral("Sessão \"%1_EX_P\", não encontrada no arquivo \"nfe_webservices\"").arg(modelo)));
    }
}

// The national portal's division of the states, written here from the
// portal's lists (see the table's sources), not from the table.
namespace Portal {
const QStringList Estados = {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
                             "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};
// NF-e: the states with authorisers of their own, SVRS's and SVAN's.
const QStringList NFeProprios = {"AM", "BA", "GO", "MG", "MS", "MT", "PE", "PR", "RS", "SP"};
const QStringList NFeSVAN = {"MA"};
// NFC-e: SVRS authorises every state but these.
const QStringList NFCeProprios = {"AM", "GO", "MG", "MS", "MT", "PR", "RS", "SP"};
// The states with a cadastro query: their own authoriser's, or SVRS's for five.
const QStringList ComCadastro = NFeProprios + QStringList{"AC", "ES", "PB", "RN", "SC"};
const QStringList SVCRS = {"AM", "BA", "GO", "MA", "MS", "MT", "PE", "PR"};  // SVC-AN covers the others

QString Autorizador(const QString& Modelo, const QString& UF) {
    if (Modelo == u"NFe")
        return NFeProprios.contains(UF) ? UF : NFeSVAN.contains(UF) ? QStringLiteral("SVAN") : QStringLiteral("SVRS");
    return NFCeProprios.contains(UF) ? UF : QStringLiteral("SVRS");
}
}  // namespace Portal

struct TServicoChamado {
    const char* Servico;
    const char* Versao;
};
// What the program calls on an authoriser; ConsultaCadastro aside.
const TServicoChamado ServicosAutorizador[] = {
    {"NfeStatusServico", "4.00"},  {"NfeAutorizacao", "4.00"},  {"NfeRetAutorizacao", "4.00"},
    {"NfeConsultaProtocolo", "4.00"}, {"NfeInutilizacao", "4.00"}, {"RecepcaoEvento", "1.00"},
};

// The address, or why there is none: "" when it resolves to an https URL.
QString Conferir(const QString& Tabela, const QString& Modelo, const QString& Autorizador, int Ambiente,
                 const QString& Servico, const QString& Versao, QString* Url = nullptr) {
    QString url;
    try {
        url = EnderecoServico(Tabela, Modelo, Autorizador, Ambiente, Servico, Versao);
    } catch (const ENfeCoreException& e) {
        return e.Message();
    }
    if (Url) *Url = url;
    const QUrl u(url, QUrl::StrictMode);
    if (!u.isValid() || u.scheme() != u"https" || u.host().isEmpty() || u.hasQuery() || url.contains(u' '))
        return QStringLiteral("endereço fora do padrão: \"%1\"").arg(url);
    return QString();
}

// Every state, both models and both environments reach every service the
// program calls, at an https address; the cadastro query where the state has one.
TEST(EnderecoServico, BuiltInTableServesEveryStateModelEnvironmentAndService) {
    const QString tabela = TabelaEnderecos(TConfiguracaoWebService());
    QStringList faltas;
    for (const QString& uf : Portal::Estados)
        for (const QString& modelo : Modelos)
            for (int ambiente : {1, 2}) {
                const auto conferir = [&](const QString& Servico, const QString& Versao) {
                    const QString falta = Conferir(tabela, modelo, uf, ambiente, Servico, Versao);
                    if (!falta.isEmpty())
                        faltas << QStringLiteral("%1 %2 %3 %4: %5")
                                      .arg(modelo, uf, QString::number(ambiente), Servico, falta);
                };
                for (const auto& s : ServicosAutorizador) conferir(s.Servico, s.Versao);
                if (Portal::ComCadastro.contains(uf))
                    conferir(QStringLiteral("NfeConsultaCadastro"),
                             modelo == u"NFe" ? QStringLiteral("3.10") : QStringLiteral("4.00"));
            }
    EXPECT_EQ(faltas, QStringList());
}

// Each state reaches the authoriser the portal names for it: the states of a
// virtual authoriser its addresses, every other state addresses of its own.
TEST(EnderecoServico, BuiltInTableSendsEachStateToItsAuthoriser) {
    const QString tabela = TabelaEnderecos(TConfiguracaoWebService());
    for (const QString& modelo : Modelos)
        for (int ambiente : {1, 2}) {
            SCOPED_TRACE(modelo.toStdString() + ' ' + std::to_string(ambiente));
            const auto endereco = [&](const QString& Autorizador) {
                QString url;
                Conferir(tabela, modelo, Autorizador, ambiente, QStringLiteral("NfeAutorizacao"), "4.00", &url);
                return url;
            };
            const QStringList virtuais = {endereco(QStringLiteral("SVRS")), endereco(QStringLiteral("SVAN"))};
            QHash<QString, QString> proprios;  // host -> state
            for (const QString& uf : Portal::Estados) {
                SCOPED_TRACE(uf.toStdString());
                const QString autorizador = Portal::Autorizador(modelo, uf);
                const QString url = endereco(uf);
                ASSERT_FALSE(url.isEmpty());
                if (autorizador != uf) {
                    EXPECT_EQ(url, endereco(autorizador));
                    continue;
                }
                EXPECT_FALSE(virtuais.contains(url));
                const QString host = QUrl(url).host();
                EXPECT_FALSE(proprios.contains(host)) << "same host as " << proprios.value(host).toStdString();
                proprios.insert(host, uf);
            }
        }
}

// Each state's NF-e is covered by the contingency server the portal names,
// and both servers take every service the program sends in contingency
// (SVC offers no number voiding).
TEST(EnderecoServico, BuiltInTableNamesEachStatesContingencyServer) {
    const QString tabela = TabelaEnderecos(TConfiguracaoWebService());
    for (int ambiente : {1, 2}) {
        SCOPED_TRACE(ambiente);
        for (const QString& uf : Portal::Estados) {
            const QString esperado = Portal::SVCRS.contains(uf) ? QStringLiteral("VR") : QStringLiteral("VN");
            EXPECT_EQ(ServidorContingencia(tabela, uf, ambiente), esperado) << uf.toStdString();
        }
        for (const char* servidor : {"VN", "VR"})
            for (const auto& s : ServicosAutorizador) {
                if (qstrcmp(s.Servico, "NfeInutilizacao") == 0) continue;
                EXPECT_EQ(Conferir(tabela, "NFe", servidor, ambiente, s.Servico, s.Versao), QString())
                    << servidor << ' ' << s.Servico;
            }
        for (const char* servico : {"RecepcaoEvento", "NfeDownloadNF", "ConsultaGTIN"})
            EXPECT_EQ(Conferir(tabela, "NFe", "AN", ambiente, servico, "1.00"), QString()) << servico;
    }
}

}  // namespace

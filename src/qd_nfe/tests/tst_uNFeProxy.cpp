// The send-and-poll proxy over the real controller and the fake SEFAZ: the
// outcome of each answer, the situation queries after a failure or a
// duplicate, and what the user is told when nothing came back.
#include "ControladorTeste.h"

#include <QdFixtureBanco.h>
#include <QdTesting.h>
#include <dmConnection.h>
#include <dmConsulta.h>
#include <uEmpresaAtual.h>
#include <uNFeException.h>
#include <uNFeProxy.h>
#include <uNFe_Util.h>

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace {

namespace sf = SefazFalsaTeste;

class TProxyTest : public TFixtureControlador {
protected:
    void SetUp() override {
        TFixtureControlador::SetUp();
        DefinirParametrosConsultaNFe([this] { return Parametros; });
        DefinirFonteLoteNFe([this] { return ++UltimoLote; });
        DefinirAvisoEnvioNFe([this](const QString& Mensagem) { Avisos << Mensagem; });
    }
    void TearDown() override {
        DefinirParametrosConsultaNFe({});
        DefinirFonteLoteNFe({});
        DefinirAvisoEnvioNFe({});
        TFixtureControlador::TearDown();
    }

    int Enviar(int nNF, TnfeRetornoEnvio& Retorno) {
        Xml = sf::Nota(nNF);
        return TNfeProxy::EnviarNFe(Controlador, sf::Chave(nNF), Xml, NumeroLote, Retorno, Ambiente);
    }

    TParametrosConsultaNFe Parametros{3, 25};
    int Ambiente = 2;  // the test notes' tpAmb
    int UltimoLote = 40;
    int NumeroLote = 0;
    QString Xml;
    QStringList Avisos;
};

TEST_F(TProxyTest, OutcomeFollowsTheNoteStatus) {
    Iniciar();
    // No re-queries configured: a duplicate is still looked up once.
    Parametros = {0, 25};
    const struct {
        int nNF;
        int Resultado;
        const char* CStat;
        int Consultas;
    } casos[] = {{1, 0, "100", 0},  {2, 1, "150", 0},  {3, -1, "110", 0}, {4, -1, "301", 0},
                 {6, -1, "303", 0}, {7, -2, "204", 1}, {8, -2, "539", 1}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nNF);
        const int antes = Pedidos(QStringLiteral("consSitNFe"));
        Avisos.clear();
        TnfeRetornoEnvio retorno;
        EXPECT_EQ(Enviar(c.nNF, retorno), c.Resultado);
        EXPECT_EQ(retorno.cStat, QLatin1String(c.CStat));
        EXPECT_EQ(Pedidos(QStringLiteral("consSitNFe")) - antes, c.Consultas) << Registro().toStdString();
        EXPECT_EQ(NumeroLote, UltimoLote);
        EXPECT_TRUE(Xml.contains(u"<Signature"));
        EXPECT_EQ(Avisos, QStringList({QStringLiteral("Aguarde... Contatando WebService da SEFAZ"), QString()}));
    }
}

// The answer to the first send was lost; the note sent again is a duplicate
// of itself, and its authorisation is what the caller must store.
TEST_F(TProxyTest, DuplicateOfAnAuthorisedNoteReturnsThatAuthorisation) {
    Iniciar();
    TnfeRetornoEnvio primeiro;
    ASSERT_EQ(Enviar(1, primeiro), 0);
    TnfeRetornoEnvio retorno;
    EXPECT_EQ(Enviar(1, retorno), 0);
    EXPECT_EQ(retorno.cStat, u"100");
    EXPECT_EQ(retorno.nProt, primeiro.nProt);
    EXPECT_EQ(sf::Campo(retorno.XmlProtocolo, QStringLiteral("nProt")), primeiro.nProt);
    EXPECT_TRUE(Registro().contains(QStringLiteral("nNF=1 cStat=204"))) << Registro().toStdString();
    EXPECT_EQ(Pedidos(QStringLiteral("consSitNFe")), 1);
}

// A duplicate with another key (539) is another note of this number: SEFAZ
// is asked the situation of the key it names, and the caller learns whether
// that note is authorised (the number is used) or not, as the situation
// query itself answers. A 539 naming the note's own key is the note itself,
// looked up by its own key as before.
TEST_F(TProxyTest, DuplicateWithAnotherKeyTellsWhetherThatNoteIsAuthorised) {
    Iniciar();
    Parametros = {0, 25};
    const struct {
        int nNF;
        bool OutraChave;
        bool Autorizada;
        const char* Diz;
    } casos[] = {
        {5391, true, true, "está autorizada na SEFAZ (protocolo "},
        {5392, true, false, "não está autorizada na SEFAZ (217-"},
        {8, false, false, nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nNF);
        const int antes = Pedidos(QStringLiteral("consSitNFe"));
        TnfeRetornoEnvio retorno;
        EXPECT_EQ(Enviar(c.nNF, retorno), -2);
        EXPECT_EQ(retorno.cStat, u"539");
        EXPECT_EQ(Pedidos(QStringLiteral("consSitNFe")) - antes, 1) << Registro().toStdString();
        const QRegularExpressionMatch nomeada =
            QRegularExpression(QStringLiteral("chNFe: ?(\\d{44})")).match(retorno.xMotivo);
        ASSERT_TRUE(nomeada.hasMatch()) << retorno.xMotivo.toStdString();
        const QString outra = nomeada.captured(1);
        EXPECT_EQ(outra != sf::Chave(c.nNF), c.OutraChave);
        // The query went to the key SEFAZ named.
        EXPECT_TRUE(Registro().contains(QStringLiteral("servico=consSitNFe chNFe=%1 ").arg(outra)))
            << Registro().toStdString();
        if (!c.Diz) {
            EXPECT_TRUE(retorno.ChaveDuplicada.isEmpty());
            EXPECT_TRUE(retorno.SituacaoDuplicada.isEmpty());
            continue;
        }
        EXPECT_EQ(retorno.ChaveDuplicada, outra);
        EXPECT_EQ(retorno.DuplicadaAutorizada, c.Autorizada);
        EXPECT_TRUE(retorno.SituacaoDuplicada.startsWith(
            QStringLiteral("A NF-e de chave %1, com este mesmo número, ").arg(outra) + QString::fromUtf8(c.Diz)))
            << retorno.SituacaoDuplicada.toStdString();
        if (c.Autorizada) {
            // The protocol SEFAZ holds for that key, asked apart.
            const auto situacao = Controlador->ConsultarSituacao(outra);
            const QString nProt = sf::Campo(QString::fromUtf8(situacao->Xml()), QStringLiteral("nProt"));
            ASSERT_FALSE(nProt.isEmpty());
            EXPECT_TRUE(retorno.SituacaoDuplicada.contains(QStringLiteral("(protocolo %1)").arg(nProt)));
        }
        // The rejection the user sees says it.
        const ENfeRejeitadaException e(retorno, Xml);
        EXPECT_TRUE(e.Message().contains(retorno.SituacaoDuplicada)) << e.Message().toStdString();
    }
}

// The duplicate's re-query compares the protocol with the environment the
// caller's model gives, not with a text read again: a note of production
// (1) is not settled by a protocol of homologation.
TEST_F(TProxyTest, DuplicateIsSettledOnlyByAProtocolOfTheNotesEnvironment) {
    Iniciar();
    TnfeRetornoEnvio primeiro;
    ASSERT_EQ(Enviar(1, primeiro), 0);
    Ambiente = 1;
    TnfeRetornoEnvio retorno;
    EXPECT_EQ(Enviar(1, retorno), -2);
    EXPECT_EQ(retorno.cStat, u"204");
    EXPECT_TRUE(retorno.nProt.isEmpty());
    EXPECT_GE(Pedidos(QStringLiteral("consSitNFe")), 1);
}

// The answer carried another note's protocol: that is not this note's
// outcome, and the situation query finds the note's own.
TEST_F(TProxyTest, AnotherNotesProtocolIsSetAsideForTheNotesOwn) {
    Iniciar();
    TnfeRetornoEnvio retorno;
    EXPECT_EQ(Enviar(17, retorno), 0);
    EXPECT_EQ(retorno.cStat, u"100");
    EXPECT_EQ(sf::Campo(retorno.XmlProtocolo, QStringLiteral("chNFe")), sf::Chave(17));
    EXPECT_EQ(Pedidos(QStringLiteral("consSitNFe")), 1) << Registro().toStdString();
}

TEST_F(TProxyTest, LostAnswerIsRecoveredByTheSituationQuery) {
    Iniciar({"--atraso", "20000"});
    Configuracao.TempoTotalMs = 1000;
    TnfeRetornoEnvio retorno;
    EXPECT_EQ(Enviar(13, retorno), 0);
    EXPECT_EQ(retorno.cStat, u"100");
    EXPECT_EQ(retorno.nProt.size(), 15);
    EXPECT_EQ(sf::Campo(retorno.XmlProtocolo, QStringLiteral("chNFe")), sf::Chave(13));
    EXPECT_EQ(Pedidos(QStringLiteral("consSitNFe")), 1);
    EXPECT_TRUE(Esperas.isEmpty());
}

// Every try failed and SEFAZ never saw the note: the user is told why the
// send failed, not only that no answer came.
TEST_F(TProxyTest, FailedSendIsQueriedThenReportedWithItsOwnCause) {
    Iniciar();
    const struct {
        int nNF;
        const char* Causa;
    } casos[] = {
        {10, "O web service da SEFAZ respondeu com o código HTTP 500. Tente novamente mais tarde."},
        {11, "O web service da SEFAZ recusou a mensagem: Erro interno no servidor"},
        {12, "NF-E: O servidor retornou uma resposta inválida: Servico temporariamente indisponivel"},
        {16, "Falha na comunicação com o web service da SEFAZ (127.0.0.1)"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nNF);
        const int antes = Pedidos(QStringLiteral("consSitNFe"));
        Esperas.clear();
        Avisos.clear();
        TnfeRetornoEnvio retorno;
        try {
            Enviar(c.nNF, retorno);
            ADD_FAILURE() << "no exception";
        } catch (const ENfeRejeitadaException& e) {
            EXPECT_TRUE(
                e.Message().startsWith(QStringLiteral("Não foi possível obter uma resposta válida do servidor: ") +
                                       QString::fromUtf8(c.Causa)))
                << e.Message().toStdString();
            EXPECT_TRUE(e.Message().endsWith(u"Consulte a situação da NF-e na SEFAZ antes de enviá-la novamente."));
            EXPECT_EQ(e.Codigo(), -1);
            EXPECT_EQ(e.Xml(), Xml);
        }
        EXPECT_EQ(Pedidos(QStringLiteral("consSitNFe")) - antes, 3);
        EXPECT_EQ(Esperas, QList<int>({25, 25, 25}));
        EXPECT_TRUE(retorno.cStat.isEmpty());
        EXPECT_EQ(Avisos.size(), 2);
    }
}

TEST_F(TProxyTest, WithoutRequeriesTheFailureIsReportedAtOnce) {
    Iniciar();
    Parametros = {0, 25};
    TnfeRetornoEnvio retorno;
    EXPECT_THROW(Enviar(10, retorno), ENfeRejeitadaException);
    EXPECT_EQ(Pedidos(QStringLiteral("consSitNFe")), 0);
    EXPECT_TRUE(Esperas.isEmpty());
}

TEST_F(TProxyTest, NfeErrorsReachTheCallerWithoutQueries) {
    Iniciar();
    TnfeRetornoEnvio retorno;
    try {
        Enviar(14, retorno);
        ADD_FAILURE() << "no exception";
    } catch (const ENfeException& e) {
        EXPECT_EQ(e.Codigo(), 225);
        EXPECT_EQ(e.Xml(), Xml);
    }
    Xml = sf::Nota(1).remove(QStringLiteral("<natOp>VENDA</natOp>"));
    EXPECT_THROW(TNfeProxy::EnviarNFe(Controlador, sf::Chave(1), Xml, NumeroLote, retorno, Ambiente), EnfeCoreError);
    EXPECT_EQ(Pedidos(QStringLiteral("consSitNFe")), 0);
    // Both numbers are used up.
    EXPECT_EQ(UltimoLote, 42);
    EXPECT_EQ(Avisos.size(), 4);
}

TEST_F(TProxyTest, CertificateFailureKeepsItsMessageAndNeverThePassword) {
    Iniciar();
    const QString errada = QStringLiteral("senha-errada-987");
    EsquecerSenhaCertificado();
    DefinirPedidoSenhaCertificado([&](const QString&, QString& Resposta) {
        Resposta = errada;
        return true;
    });
    QString causa;
    try {
        ObterCertificado(sf::Serial, 1);
    } catch (const ENfeCoreException& e) {
        causa = e.Message();
    }
    ASSERT_FALSE(causa.isEmpty());
    Parametros = {2, 25};
    TnfeRetornoEnvio retorno;
    try {
        Enviar(1, retorno);
        ADD_FAILURE() << "no exception";
    } catch (const ENfeRejeitadaException& e) {
        EXPECT_TRUE(e.Message().contains(causa)) << e.Message().toStdString();
        EXPECT_FALSE(e.Message().contains(errada));
        EXPECT_FALSE(e.Message().contains(sf::Senha));
    }
    EXPECT_EQ(Esperas, QList<int>({25, 25}));
    // Nothing reached SEFAZ: the client could not open its certificate.
    EXPECT_EQ(Pedidos(QStringLiteral("enviNFe")), 0);
    EsquecerSenhaCertificado();
    DefinirPedidoSenhaCertificado([](const QString&, QString& Resposta) {
        Resposta = sf::Senha;
        return true;
    });
}

// The emission gives the note's tree and no text: the text comes back
// signed, and a failure before the signing still shows the note's text.
TEST_F(TProxyTest, ATreeWithoutTextComesBackSignedOrInTheFailure) {
    Iniciar();
    Parametros = {0, 25};
    const auto nota = CarregarXml(sf::Nota(1));
    TnfeRetornoEnvio retorno;
    QString xml;
    EXPECT_EQ(TNfeProxy::EnviarNFe(Controlador, sf::Chave(1), xml, NumeroLote, retorno, Ambiente, nota.get()), 0);
    EXPECT_TRUE(xml.contains(QStringLiteral("<Signature"))) << xml.left(300).toStdString();

    EsquecerSenhaCertificado();
    DefinirPedidoSenhaCertificado([](const QString&, QString& Resposta) {
        Resposta = QStringLiteral("senha-errada");
        return true;
    });
    const auto outra = CarregarXml(sf::Nota(2));
    xml.clear();
    try {
        TNfeProxy::EnviarNFe(Controlador, sf::Chave(2), xml, NumeroLote, retorno, Ambiente, outra.get());
        ADD_FAILURE() << "no exception";
    } catch (const ENfeRejeitadaException& e) {
        EXPECT_TRUE(e.Xml().contains(QStringLiteral("<infNFe"))) << e.Xml().left(300).toStdString();
        EXPECT_EQ(e.Xml(), QString::fromUtf8(outra->Xml()));
    }
    EsquecerSenhaCertificado();
    DefinirPedidoSenhaCertificado([](const QString&, QString& Resposta) {
        Resposta = sf::Senha;
        return true;
    });
}

// A copy of the template database as the process-wide connection, for the
// batch numbering.
class TBancoLote : public QdFixtureBanco {
public:
    TBancoLote() {
        const fb::ConnectParams p = Parametros();
        FConexao = TConnection::CriarConexao(p.database, p.user, p.password);
        Connection = FConexao.get();
        RegistrarServicosDados();
    }
    ~TBancoLote() override {
        LiberarServicosDados();
        Connection = nullptr;
        FConexao.reset();
    }
    void TestBody() override {}
    using QdFixtureBanco::Consultar;

private:
    std::unique_ptr<TConnection> FConexao;
};

// A failed send uses its number up; the next comes from the same block,
// reserved of the sequence once for both (the sequence's next number is past
// the block), in the note's own transaction, which the caller may still roll
// back: nothing is written for the numbers and none comes back.
TEST_F(TProxyTest, BatchNumbersAreUsedUpEvenWhenTheSendOrTheNoteFails) {
    TBancoLote banco;
    DefinirFonteLoteNFe({});
    Iniciar();
    Parametros = {0, 25};
    TnfeRetornoEnvio retorno;
    EXPECT_THROW(Enviar(10, retorno), ENfeRejeitadaException);
    const int primeiro = NumeroLote;
    EXPECT_GT(primeiro, 0);
    const IConnectionSessionPtr nota = Connection->NovaSessao();
    nota->StartTransaction();
    Xml = sf::Nota(1);
    EXPECT_EQ(TNfeProxy::EnviarNFe(Controlador, sf::Chave(1), Xml, NumeroLote, retorno, Ambiente, nullptr,
                                   nota->Contexto()),
              0);
    EXPECT_EQ(NumeroLote, primeiro + 1);
    nota->Rollback();
    EXPECT_EQ(TNfeProxy::ProximoNumeroLote(), primeiro + 100);
    EXPECT_EQ(banco.Consultar(QStringLiteral("select count(*) from tbl_sequencias")).at(0).at(0).toInt(), 0);
    EXPECT_FALSE(ArquivoXml(QStringLiteral("-%1-env-lot.xml").arg(primeiro + 1, 15, 10, QLatin1Char('0'))).isEmpty());
}

}  // namespace

// The SEFAZ status check and the contingency advice against the fake SEFAZ
// started with each service status.
#include "ControladorTeste.h"

#include <QdTesting.h>
#include <uAppCore.h>
#include <uGerenciadorNFe.h>

#include <KitXmlBase.h>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

// Named: the test files may be built as one unit.
namespace tst_uGerenciadorNFe_impl {

class TGerenciadorNFeTest : public TFixtureControlador {
protected:
    void SetUp() override {
        TFixtureControlador::SetUp();
        TServicosGerenciadorNFe servicos;
        servicos.CriarControlador = [this] { return std::static_pointer_cast<INFeControladorBase>(Controlador); };
        servicos.ModoEmissao = [this] { return Modo; };
        servicos.Aviso = [this](const QString& M) { Avisos << M; };
        servicos.Erro = [this](const QString& M) { Erros << M; };
        Gerenciador = std::make_unique<TGerenciadorNFe>(servicos);
    }
    void IniciarComStatus(int CStat) {
        Parar();
        Iniciar({QStringLiteral("--status"), QString::number(CStat)});
    }

    std::unique_ptr<TGerenciadorNFe> Gerenciador;
    int Modo = 0;
    QStringList Avisos, Erros;
};

TEST_F(TGerenciadorNFeTest, ContingencyAdviceFollowsTheServiceStateAndTheEmissionMode) {
    const QString operando = QStringLiteral(
        "ATENÇÃO! O WebService da sefaz está operando normalmente, \rmas o sistema está em modo de contingência.\r"
        "Retorne ao modo de operação normal.");
    const QString entrar = QStringLiteral(
        "ATENÇÃO! O WebService da sefaz não está operando. \rA emissão de notas fiscais eletrônicas durante esse "
        "período deve ser feita em modo de contingência");
    const QString fsda = QStringLiteral(
        "ATENÇÃO! O WebService da sefaz não está operando. \rTente retornar ao modo de operação normal e se isso não "
        "resolver entre em modo de contingência FS-DA");
    const struct {
        int CStat;
        bool Funcionando;
    } status[] = {{107, true}, {113, true}, {108, false}, {109, false}};
    const struct {
        int Modo;
        QString SeFunciona, SeParado;  // empty: no advice
    } modos[] = {{0, {}, entrar}, {4, operando, {}}, {5, {}, fsda}, {6, {}, fsda}};
    for (const auto& s : status) {
        IniciarComStatus(s.CStat);
        std::unique_ptr<TKitXmlDocument> resposta;
        EXPECT_EQ(Gerenciador->VerificarStatusSefaz(resposta), s.Funcionando) << s.CStat;
        for (const auto& m : modos) {
            SCOPED_TRACE(QStringLiteral("cStat %1, mode %2").arg(s.CStat).arg(m.Modo).toStdString());
            Modo = m.Modo;
            const QString esperado = s.Funcionando ? m.SeFunciona : m.SeParado;
            try {
                Gerenciador->VerificarContingencia();
                EXPECT_TRUE(esperado.isEmpty()) << esperado.toStdString();
            } catch (const uAppCore::EValidationError& e) {
                EXPECT_EQ(e.Message(), esperado);
            }
        }
    }
    EXPECT_TRUE(Erros.isEmpty());
}

TEST_F(TGerenciadorNFeTest, StatusReportForTheUserWithOrWithoutAnAnswer) {
    IniciarComStatus(107);
    QString texto;
    EXPECT_TRUE(Gerenciador->VerificarStatusServico(texto));
    EXPECT_EQ(Avisos, (QStringList{QStringLiteral("Verificando status do WebService da SEFAZ"), QString()}));
    const QStringList linhas = texto.split(QStringLiteral("\r\n"));
    ASSERT_EQ(linhas.size(), 11) << texto.toStdString();
    EXPECT_EQ(linhas[0], u"A verificação do status dos WebServices da SEFAZ retornou o seguinte:");
    EXPECT_EQ(linhas[1], u"Descrição: Serviço em Operação");
    EXPECT_EQ(linhas[2], u"Versão: 4.00");
    EXPECT_EQ(linhas[3], u"Ambiente: 2");
    EXPECT_EQ(linhas[4], u"Versão Aplic.: QD-SEFAZ-FALSO");
    EXPECT_EQ(linhas[5], u"UF Resposta: SP - SÃO PAULO");
    EXPECT_TRUE(linhas[6].startsWith(u"Data/Hora Envio.: ") && linhas[6].endsWith(u" (Hora local)"));
    // No dhRetorno in the answer: no line for it.
    EXPECT_TRUE(linhas[7].startsWith(u"Data/Hora Rec.: ") && linhas[7].endsWith(u" (Hora Servidor SEFAZ)"));
    EXPECT_EQ(linhas[8], u"Tempo Resposta: 1s");
    EXPECT_EQ(linhas[9], u"Observação: ");
    EXPECT_TRUE(linhas[10].isEmpty());

    IniciarComStatus(108);
    EXPECT_FALSE(Gerenciador->VerificarStatusServico(texto));
    EXPECT_EQ(texto, u"Serviço Paralisado Momentaneamente (curto prazo)");
    EXPECT_TRUE(Erros.isEmpty());

    // Nobody answers: the transport error with the certificate advice, and
    // the connection advice for the report.
    Parar();
    Avisos.clear();
    EXPECT_FALSE(Gerenciador->VerificarStatusServico(texto));
    EXPECT_EQ(texto, u"Não foi possível contatar o serviço remoto. Verifique sua conexão com a internet.");
    ASSERT_EQ(Erros.size(), 1);
    EXPECT_TRUE(Erros[0].endsWith(u"\r\nVerifique se o Certificado Digital é válido.")) << Erros[0].toStdString();
    EXPECT_FALSE(Erros[0].contains(SefazFalsaTeste::Senha));
    EXPECT_EQ(Avisos.value(1, QStringLiteral("aberto")), QString());
}

}  // namespace tst_uGerenciadorNFe_impl

namespace tst_uGerenciadorNFe_rede {

// An echo socket of either kind; without one this machine cannot ping at all.
bool PodeEcoar() {
    for (int tipo : {SOCK_DGRAM, SOCK_RAW}) {
        const int s = ::socket(AF_INET, tipo, IPPROTO_ICMP);
        if (s >= 0) {
            ::close(s);
            return true;
        }
    }
    return false;
}

TEST(HostAcessivel, LoopbackAnswersAndUnknownNamesDoNot) {
    if (!PodeEcoar()) GTEST_SKIP() << "no ICMP socket allowed here";
    EXPECT_TRUE(HostAcessivel(QStringLiteral("127.0.0.1")));
    EXPECT_TRUE(HostAcessivel(QStringLiteral("localhost")));
    // .invalid never resolves (RFC 6761); address 0 would have answered.
    EXPECT_FALSE(HostAcessivel(QStringLiteral("sefaz.invalid")));
    quint32 endereco = 1;
    EXPECT_FALSE(ResolverHost(QStringLiteral("sefaz.invalid"), endereco));
    EXPECT_EQ(endereco, 0u);
}

TEST(HostAcessivel, VerificarServidorNamesTheHostItCannotReach) {
    TGerenciadorNFe gerenciador;
    try {
        gerenciador.VerificarServidor(QStringLiteral("sefaz.invalid"));
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QString::fromUtf8("Não foi possível criar o Serviço de Autorização de Crédido porque o "
                                                 "servidor sefaz.invalid está inacessível"));
    }
}

}  // namespace tst_uGerenciadorNFe_rede

#include <uHttpRemoto.h>
#include <uRestJsonClient.h>

#include <uAppCore.h>

#include <MessageHook.h>
#include <QdServidorHttp.h>
#include <QdTesting.h>

#include <QJsonObject>

namespace tst_uRestJsonClient_impl {

using QdTeste::TRespostaHttp;
using QdTeste::TServidorHttp;

IConfigurationPtr Configuracao(const QString& Endereco) {
    auto config = std::make_shared<TConfiguration>();
    config->SetString(TRestJsonServerClient::ServerEndpointKey(), Endereco);
    return config;
}

}  // namespace tst_uRestJsonClient_impl

using namespace tst_uRestJsonClient_impl;

TEST(TRestJsonServerClient, UrlJoinsEndpointAndPathAndKeepsTheQueryMark) {
    struct {
        const char* Endereco;
        const char* Caminho;
        const char* Consulta;
        const char* Url;
    } const casos[] = {
        {"http://h:1/", "api/ncm", "", "http://h:1/api/ncm?"},
        {"http://h:1", "api/ncm", "a=1;b=2", "http://h:1/api/ncm?a=1&b=2"},
        {"http://h:1/base/", "tabela ncm", "q=café", "http://h:1/base/tabela%20ncm?q=caf%C3%A9"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Url);
        const TRestJsonServerClient cliente(Configuracao(QString::fromUtf8(c.Endereco)));
        EXPECT_EQ(cliente.BuildUrl(QString::fromUtf8(c.Caminho), QString::fromUtf8(c.Consulta)), c.Url);
    }
}

TEST(TRestJsonServerClient, MissingSettingsAreRefused) {
    EXPECT_THROW(TRestJsonServerClient(nullptr), EArgumentoInvalido);
    EXPECT_THROW(TRestJsonServerClient(std::make_shared<TConfiguration>()), EArgumentoInvalido);
}

// Events see each call numbered; a 404 fires no answer event, goes to
// OnError and then raises to the caller, who goes on with the next call.
TEST(TRestJsonServerClient, EventsNumberTheCallsAndErrorsGoToOnErrorThenRaise) {
    TServidorHttp servidor;
    servidor.Enfileirar(TRespostaHttp::Json(200, R"({"ok":1})"));
    servidor.Enfileirar(TRespostaHttp::Json(404, R"({"message":"x"})"));
    servidor.Enfileirar(TRespostaHttp::Texto(200, "<html>"));
    servidor.Enfileirar(TRespostaHttp::Json(201, R"([1,2])"));
    TRestJsonServerClient cliente(Configuracao(servidor.Endereco()));
    const QString url = servidor.Endereco();
    QStringList eventos;
    cliente.SetOnRequest([&](int N, const QString&, const QString& Corpo) {
        eventos << QStringLiteral("pedido %1 %2").arg(N).arg(Corpo);
    });
    cliente.SetOnResponse([&](int N, const QString&, int Status) { eventos << QStringLiteral("resposta %1 %2").arg(N).arg(Status); });
    cliente.SetOnError([&](IRestJsonServerClient* Sender, const Exception& E) {
        EXPECT_EQ(Sender, &cliente);
        eventos << QStringLiteral("erro ") + E.Message();
    });
    EXPECT_EQ(cliente.Get(QStringLiteral("a"), {}).toObject().value(QStringLiteral("ok")).toInt(), 1);
    EXPECT_THROW(cliente.Post(QStringLiteral("b"), {}, QStringLiteral("{\"x\":1}")), EInOutError);
    EXPECT_THROW(cliente.Get(QStringLiteral("c"), {}), EConvertError);
    EXPECT_TRUE(cliente.Put(QStringLiteral("d"), {}, QStringLiteral("[]")).isArray());
    ASSERT_EQ(eventos.size(), 9);
    EXPECT_EQ(eventos.mid(0, 5),
              QStringList({QStringLiteral("pedido 1 "), QStringLiteral("resposta 1 200"),
                           QStringLiteral("pedido 2 {\"x\":1}"),
                           QStringLiteral("erro POST %1/b?: HTTP/1.1 404 Not Found").arg(url),
                           QStringLiteral("pedido 3 ")}));
    EXPECT_EQ(eventos[5], QStringLiteral("resposta 3 200"));
    EXPECT_TRUE(eventos[6].startsWith(
        QStringLiteral("erro GET %1/c?: a resposta do servidor não é um JSON válido").arg(url)));
    EXPECT_EQ(eventos.mid(7), QStringList({QStringLiteral("pedido 4 []"), QStringLiteral("resposta 4 201")}));
    EXPECT_EQ(servidor.Resumos().value(3), QStringLiteral("PUT /d? []"));
}

// A rules unit never asks nor shows: without OnError the failure still
// raises, of its own class, with the request in its message, and no box.
TEST(TRestJsonServerClient, WithoutOnErrorFailuresRaiseNamingTheRequestAndShowNoBox) {
    struct {
        const char* Caso;
        TRespostaHttp Resposta;
        const char* Classe;
        const char* Causa;
    } const casos[] = {
        {"server error", TRespostaHttp::Json(500, "{}"), "EInOutError", "HTTP/1.1 500 Internal Server Error"},
        {"redirect without a place", TRespostaHttp::Json(302, "{}"), "Exception",
         "O Servidor retornou o seguinte erro: 302-Found"},
        {"not JSON", TRespostaHttp::Texto(200, "<html>"), "EConvertError", "a resposta do servidor não é um JSON"},
    };
    QStringList caixas;
    const TMessageBoxHook anterior = SetMessageBoxHook([&](const QString& Texto, const QString&, int) {
        caixas << Texto;
        return 1;
    });
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        TServidorHttp servidor;
        servidor.Enfileirar(c.Resposta);
        TRestJsonServerClient cliente(Configuracao(servidor.Endereco()));
        try {
            cliente.Get(QStringLiteral("x"), QStringLiteral("h=10%3A30"));  // no marker in the message
            ADD_FAILURE() << "no exception";
        } catch (const Exception& e) {
            EXPECT_EQ(e.ClassName(), QString::fromLatin1(c.Classe));
            EXPECT_TRUE(e.Message().startsWith(QStringLiteral("GET %1/x?h=10%3A30: %2").arg(servidor.Endereco(),
                                                                                        QString::fromUtf8(c.Causa))))
                << e.Message().toStdString();
        }
    }
    SetMessageBoxHook(anterior);
    EXPECT_EQ(caixas, QStringList());
}

TEST(TRestJsonServerClient, AServerNobodyAnswersRaisesTheTransportFailure) {
    const QString endereco = TServidorHttp::EnderecoRecusado();
    TRestJsonServerClient cliente(Configuracao(endereco));
    int erros = 0;
    cliente.SetOnError([&](IRestJsonServerClient*, const Exception&) { ++erros; });
    try {
        cliente.Get(QStringLiteral("x"), {});
        ADD_FAILURE() << "no exception";
    } catch (const EFalhaHttp& e) {
        EXPECT_TRUE(e.Socket());
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("GET %1/x?: ").arg(endereco)))
            << e.Message().toStdString();
    }
    EXPECT_EQ(erros, 1);
}

// What a callback raises is the caller's to see: the request it stopped is
// never sent, and an answer callback's error is not turned into a server one.
TEST(TRestJsonServerClient, ACallbacksExceptionReachesTheCaller) {
    TServidorHttp servidor;
    servidor.Enfileirar(TRespostaHttp::Json(200, "{}"));
    TRestJsonServerClient cliente(Configuracao(servidor.Endereco()));
    int erros = 0;
    cliente.SetOnError([&](IRestJsonServerClient*, const Exception&) { ++erros; });
    cliente.SetOnRequest([](int, const QString&, const QString&) { throw EAbort(QStringLiteral("parado")); });
    EXPECT_THROW(cliente.Get(QStringLiteral("a"), {}), EAbort);
    EXPECT_TRUE(servidor.Pedidos().isEmpty());

    cliente.SetOnRequest({});
    cliente.SetOnResponse([](int, const QString&, int) { throw EConvertError(QStringLiteral("registro")); });
    try {
        cliente.Get(QStringLiteral("b"), {});
        ADD_FAILURE() << "no exception";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("registro"));
    }
    EXPECT_EQ(erros, 0);
}

TEST(TRestJsonServerClient, AuthenticationAndCustomHeadersFollowTheSettings) {
    struct {
        const char* Caso;
        const char* Tipo;
        QByteArray Autorizacao;
    } const casos[] = {
        {"basic", "BASIC", "Basic " + QByteArray("u:p").toBase64()},
        {"lower case is off", "basic", {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        TServidorHttp servidor;
        servidor.Enfileirar(TRespostaHttp::Json(200, "{}"));
        const IConfigurationPtr config = Configuracao(servidor.Endereco());
        config->SetString(QStringLiteral("auth.type"), QString::fromLatin1(c.Tipo));
        config->SetString(QStringLiteral("auth.username"), QStringLiteral("u"));
        config->SetString(QStringLiteral("auth.password"), QStringLiteral("p"));
        config->SetString(QStringLiteral("request.use_custom_headers"), QStringLiteral("true"));
        config->SetString(QStringLiteral("request.custom_headers"), QStringLiteral(R"( X-Loja = 2 ;"X-Origem=qd")"));
        TRestJsonServerClient cliente(config);
        cliente.Get(QStringLiteral("x"), {});
        const QdTeste::TPedidoHttp pedido = servidor.Pedidos().value(0);
        EXPECT_EQ(pedido.Cabecalho("authorization"), c.Autorizacao);
        EXPECT_EQ(pedido.Cabecalho("x-loja"), "2");
        EXPECT_EQ(pedido.Cabecalho("x-origem"), "qd");
        EXPECT_EQ(pedido.Cabecalho("user-agent"), "Mozilla/3.0 (compatible; Indy Library)");
    }
}

TEST(TRestJsonServerClient, HeaderItemWithoutNameIsRefused) {
    EXPECT_THROW(TRestJsonServerClient::LerCabecalhos(QStringLiteral("=x")), EArgumentoInvalido);
    EXPECT_THROW(TRestJsonServerClient::LerCabecalhos(QStringLiteral("X: y=1")), EArgumentoInvalido);
}

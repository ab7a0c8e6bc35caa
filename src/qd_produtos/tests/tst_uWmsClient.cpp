#include <uWmsClientImpl.h>
#include <uWmsUtils.h>

#include <uAppCore.h>
#include <uAppCoreLogger.h>

#include <DateUtils.h>
#include <QdServidorHttp.h>
#include <QdTesting.h>
#include <SysUtils.h>
#include <Variants.h>

#include <QFile>
#include <QSslSocket>
#include <QTemporaryDir>

#include <functional>

namespace tst_uWmsClient_impl {

using QdTeste::TRespostaHttp;
using QdTeste::TServidorHttp;

const QString Chave = QStringLiteral("chave-secreta-123");

std::shared_ptr<TWmsClient> Cliente(const QString& Endereco, const QString& ArquivoCA = {}) {
    auto config = std::make_shared<TConfiguration>();
    config->SetString(QStringLiteral("server.end_point"), Endereco + QStringLiteral("/"));
    config->SetString(QStringLiteral("server.api_key"), Chave);
    if (!ArquivoCA.isEmpty()) config->SetString(QStringLiteral("webserver.ssl.ca_file"), ArquivoCA);
    return std::make_shared<TWmsClient>(config);
}

const QByteArray Produto = R"({"id":"p9","createdAt":"2024-03-05T13:00:00.000Z","sku":"000034","name":"FREIO"})";

}  // namespace tst_uWmsClient_impl

using namespace tst_uWmsClient_impl;

// What goes on the wire for each operation, and the access key on all of them.
TEST(TWmsClient, EveryOperationUsesItsPathAndMethodWithTheAccessKey) {
    const QByteArray objeto = R"({"data":{"id":"w1"}})";
    const QByteArray lista = R"({"data":[)" + Produto + "]}";
    TWmsCreateOrderRequest pedido;
    pedido.orderNumber = QStringLiteral("DAVOS0000001234");
    pedido.orderDate = EncodeDateTime(2024, 3, 5, 10, 0, 0, 0);
    pedido.deliveryType = QStringLiteral("DELIVERY");
    pedido.items << TWmsCreateOrderItem{1, QStringLiteral("000034"), 1.5, QStringLiteral("UN")};
    TWmsUpdateProductRequest atualizar;
    atualizar.name = QStringLiteral("FREIO");
    struct {
        const char* Caso;
        std::function<void(TWmsClient&)> Chamar;
        QByteArray Resposta;
        QString Esperado;
    } const casos[] = {
        {"create product",
         [](TWmsClient& c) {
             c.CreateProduct({QStringLiteral("000034"), QStringLiteral("FREIO"), QStringLiteral("R1"), {}});
         },
         objeto, R"(POST /api/v1/products? {"sku":"000034","name":"FREIO","partNumber":"R1","gtin14":""})"},
        {"update product", [&](TWmsClient& c) { c.UpdateProduct(QStringLiteral("p9"), atualizar); }, {},
         R"(PATCH /api/v1/products/p9? {"name":"FREIO"})"},
        {"by sku", [](TWmsClient& c) { c.GetProductBySku(QStringLiteral("A B&x")); }, lista,
         "GET /api/v1/products?sku=A%20B%26x"},
        {"by gtin", [](TWmsClient& c) { c.GetProductByGtin14(QStringLiteral("7891")); }, lista,
         "GET /api/v1/products?gtin14=7891"},
        {"image", [](TWmsClient& c) { c.GetProductImage(QStringLiteral("p9"), 2, true, QStringLiteral("png"), 64); },
         objeto, "GET /api/v1/products/p9/images/2?format=png&width=64"},
        {"create order", [&](TWmsClient& c) { c.CreateOrder(pedido); }, objeto,
         R"(POST /api/v1/orders? {"orderNumber":"DAVOS0000001234","orderDate":"2024-03-05 10:00:00",)"
         R"("customerExternalId":"","customerName":"","sellerName":"","deliveryType":"DELIVERY",)"
         R"("items":[{"itemNumber":1,"productSku":"000034","quantity":1.5,"stockUnit":"UN"}]})"},
        {"lock by number", [](TWmsClient& c) { c.LockOrderByNumber(QStringLiteral("DAV0000000007")); }, {},
         "POST /api/v1/orders/by-number/DAV0000000007/lock?"},
        {"cancel order", [](TWmsClient& c) { c.CancelOrder(QStringLiteral("o1")); }, {},
         "POST /api/v1/orders/o1/cancel?"},
        {"checkings", [](TWmsClient& c) { c.GetOrderCheckings(QStringLiteral("status=OPEN;page=2")); },
         R"({"data":[]})", "GET /api/v1/orders-checkings?status=OPEN&page=2"},
        {"check item", [](TWmsClient& c) { c.CheckOrderCheckingItem(QStringLiteral("c1"), QStringLiteral("i2"), 1.5); },
         {}, "POST /api/v1/order-checkings/c1/items/i2/check?checkedQuantity=1,5"},
        {"finish", [](TWmsClient& c) { c.FinishOrderChecking(QStringLiteral("c1")); }, {},
         "POST /api/v1/order-checkings/c1/finish?"},
        {"delete image", [](TWmsClient& c) { EXPECT_TRUE(c.DeleteProductImage(QStringLiteral("p9"), 3)); }, {},
         "DELETE /api/v1/products/p9/images/3?"},
        {"rename image", [](TWmsClient& c) { c.RenameProductImage(QStringLiteral("p9"), 1, 4); }, {},
         "GET /api/v1/products/p9/images/rename/1/4?"},
        {"path id encoded", [](TWmsClient& c) { c.GetOrder(QStringLiteral("../admin")); }, objeto,
         "GET /api/v1/orders/..%2Fadmin?"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        TServidorHttp servidor;
        servidor.Enfileirar(TRespostaHttp::Json(200, c.Resposta));
        c.Chamar(*Cliente(servidor.Endereco()));
        ASSERT_EQ(servidor.Pedidos().size(), 1);
        EXPECT_EQ(servidor.Resumos().value(0), c.Esperado);
        EXPECT_EQ(servidor.Pedidos()[0].Cabecalho("x-api-key"), Chave.toUtf8());
    }
}

TEST(TWmsClient, LoginUrlHasNoQueryAndItsChecksSpeakPortuguese) {
    struct {
        const char* Caso;
        QByteArray Resposta;
        QString Erro;
    } const casos[] = {
        {"ok", R"({"data":{"token":"t","refreshToken":"r"}})", {}},
        {"not json", "<html>", QStringLiteral("O servidor de atualizações não retornou os dados esperados")},
        {"status", R"({"statusCode":7,"message":"Senha"})",
         QStringLiteral("Ocorreu um erro tentando realizar operação: \r\nCódigo: 7 \r\nMensagem: Senha")},
        {"empty list", R"({"data":[]})", QStringLiteral("A lista de objetos retornou vazio")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        TServidorHttp servidor;
        servidor.Enfileirar(TRespostaHttp::Json(200, c.Resposta));
        const auto cliente = Cliente(servidor.Endereco());
        if (c.Erro.isEmpty()) {
            const TWmsLoginResponse r = cliente->Login({QStringLiteral("ana"), QStringLiteral("s3")});
            EXPECT_EQ(r.token, QStringLiteral("t"));
            EXPECT_EQ(r.refreshToken, QStringLiteral("r"));
        } else {
            try {
                cliente->Login({QStringLiteral("ana"), QStringLiteral("s3")});
                ADD_FAILURE() << "no error";
            } catch (const Exception& e) {
                EXPECT_EQ(e.Message(), c.Erro);
            }
        }
        EXPECT_EQ(servidor.Resumos().value(0), R"(POST /api/v1/login {"login":"ana","password":"s3"})");
    }
}

// Error answers: the server's message with its details, typed by status for
// a JSON POST, plain for the other verbs.
TEST(TWmsClient, ErrorAnswersBecomeTheServersMessageTypedByStatus) {
    const QByteArray detalhes = R"({"message":"M","detail":["A","B"]})";
    enum TTipo { NaoEncontrado, Invalida, Argumento, Seguranca, Simples };
    struct {
        const char* Caso;
        std::function<void(TWmsClient&)> Chamar;
        TRespostaHttp Resposta;
        TTipo Tipo;
        QString Mensagem;
    } const casos[] = {
        {"404 post", [](TWmsClient& c) { c.CreateOrder({}); }, TRespostaHttp::Json(404, detalhes), NaoEncontrado,
         QStringLiteral("M\nA\nB\n")},
        {"422 lock", [](TWmsClient& c) { c.LockOrder(QStringLiteral("o1")); },
         TRespostaHttp::Json(422, R"({"message":"Travado"})"), Invalida, QStringLiteral("Travado")},
        {"422 unlock", [](TWmsClient& c) { c.UnlockOrderByNumber(QStringLiteral("DAV1")); },
         TRespostaHttp::Json(422, R"({"message":"x"})"), Invalida, QStringLiteral("x")},
        {"400 post", [](TWmsClient& c) { c.StartOrderChecking(QStringLiteral("c")); },
         TRespostaHttp::Json(400, R"({"message":"Ruim","detail":"campo"})"), Argumento, QStringLiteral("Ruim\ncampo")},
        {"401 post", [](TWmsClient& c) { c.CancelOrder(QStringLiteral("o")); },
         TRespostaHttp::Json(401, R"({"message":"Chave"})"), Seguranca, QStringLiteral("Chave")},
        {"get 404 plain", [](TWmsClient& c) { c.GetOrder(QStringLiteral("o")); },
         TRespostaHttp::Json(404, R"({"message":"Sem pedido"})"), Simples, QStringLiteral("Sem pedido")},
        {"post not json", [](TWmsClient& c) { c.CancelOrder(QStringLiteral("o")); },
         TRespostaHttp::Texto(500, "<html>erro</html>"), Simples,
         QStringLiteral("Ocorreu um erro executando a operação")},
        {"patch not json", [](TWmsClient& c) { c.UpdateOrder(QStringLiteral("o"), {}); },
         TRespostaHttp::Texto(500, "<html>erro</html>"), Simples,
         QStringLiteral("Ocorreu um erro executando a operação PATCH")},
        {"empty list", [](TWmsClient& c) { c.GetProductBySku(QStringLiteral("1")); },
         TRespostaHttp::Json(200, R"({"data":[]})"), NaoEncontrado, QStringLiteral("Produto não encontrado")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        TServidorHttp servidor;
        servidor.Enfileirar(c.Resposta);
        try {
            c.Chamar(*Cliente(servidor.Endereco()));
            ADD_FAILURE() << "no error";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), c.Mensagem);
            switch (c.Tipo) {
                case NaoEncontrado: EXPECT_TRUE(dynamic_cast<const uAppCore::ERecNotFoundError*>(&e)); break;
                case Invalida: EXPECT_TRUE(dynamic_cast<const EInvalidOperation*>(&e)); break;
                case Argumento: EXPECT_TRUE(dynamic_cast<const EInvalidArgument*>(&e)); break;
                case Seguranca: EXPECT_TRUE(dynamic_cast<const ESecurityError*>(&e)); break;
                case Simples: EXPECT_EQ(e.ClassName(), QStringLiteral("Exception")); break;
            }
        }
    }
}

TEST(TWmsClient, RefusedConnectionSaysTheServerIsDown) {
    try {
        Cliente(TServidorHttp::EnderecoRecusado())->GetProducts();
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("O servidor WMS (Fotos, Separação e Conferência) está fora do ar"));
    }
}

TEST(TWmsClient, MissingSettingsAreRefusedBeforeAnyRequest) {
    auto semEndereco = std::make_shared<TConfiguration>();
    semEndereco->SetString(QStringLiteral("server.api_key"), Chave);
    EXPECT_THROW(TWmsClient{semEndereco}, uAppCore::EValidationError);
    auto semChave = std::make_shared<TConfiguration>();
    semChave->SetString(QStringLiteral("server.end_point"), QStringLiteral("http://127.0.0.1:1"));
    EXPECT_THROW(TWmsClient{semChave}, uAppCore::EValidationError);
}

// The server keeps seven pictures: of nine files the first seven go, numbered
// 1 to 7, and a file that is not there leaves its number free.
TEST(TWmsClient, UploadSendsAtMostSevenNumberedByPosition) {
    QTemporaryDir pasta;
    QStringList arquivos;
    for (int i = 1; i <= 9; ++i) {
        const QString nome = pasta.filePath(QStringLiteral("foto%1.jpg").arg(i));
        if (i != 3) QdTeste::GravarArquivo(nome, "JPEG" + QByteArray::number(i));
        arquivos << nome;
    }
    TServidorHttp servidor;
    for (int i = 0; i < 9; ++i) servidor.Enfileirar(TRespostaHttp::Json(201, {}));
    Cliente(servidor.Endereco())->UploadProductImages(QStringLiteral("p9"), arquivos);
    QStringList alvos;
    for (const QdTeste::TPedidoHttp& p : servidor.Pedidos()) {
        alvos << QString::fromUtf8(p.Metodo + ' ' + p.Alvo);
        EXPECT_TRUE(p.Cabecalho("content-type").startsWith("multipart/form-data; boundary="));
        EXPECT_TRUE(p.Corpo.contains("name=\"file\""));
        EXPECT_EQ(p.Cabecalho("x-api-key"), Chave.toUtf8());
    }
    QStringList esperados;
    for (int n : {1, 2, 4, 5, 6, 7}) esperados << QStringLiteral("POST /api/v1/products/p9/images/%1?").arg(n);
    EXPECT_EQ(alvos, esperados);
    EXPECT_TRUE(servidor.Pedidos().value(1).Corpo.contains("JPEG2"));
}

TEST(WmsUtils, UtcInstantBecomesStationTime) {
    const TDateTime utc = WmsStrToDateTime(QStringLiteral("2024-03-05T13:00:00.123Z"));
    EXPECT_EQ(utc, EncodeDateTime(2024, 3, 5, 13, 0, 0, 0));
    for (const QTimeZone& zona : {QTimeZone(-3 * 3600), QTimeZone("America/Sao_Paulo")}) {
        SCOPED_TRACE(zona.id().toStdString());
        EXPECT_EQ(UtcToLocal(utc, zona), EncodeDateTime(2024, 3, 5, 10, 0, 0, 0));
    }
    EXPECT_EQ(WmsDateTimeToStr(EncodeDateTime(2024, 3, 5, 10, 0, 7, 0)), QStringLiteral("2024-03-05 10:00:07"));
}

// What the answers carry is read whole or refused naming the member.
TEST(TWmsClient, AnswersThatCannotBeReadWholeAreRefusedNamingTheMember) {
    struct {
        const char* Caso;
        QByteArray Corpo;
        QString Trecho;  // empty: read
    } const casos[] = {
        {"no body", "", QStringLiteral("sem conteúdo")},
        {"no data", R"({"message":"ok"})", QStringLiteral("\"data\"")},
        {"data list", R"({"data":[]})", QStringLiteral("\"data\"")},
        {"short date", R"({"data":{"id":"c1","createdAt":"2024-03-05"}})", QStringLiteral("\"createdAt\"")},
        {"bad item date", R"({"data":{"id":"c1","items":[{"product":{"updatedAt":"2024-13-05T00:00:00"}}]}})",
         QStringLiteral("\"product.updatedAt\"")},
        {"object as text", R"({"data":{"id":{"x":1}}})", QStringLiteral("\"id\"")},
        {"text as number", R"({"data":{"id":"c1","items":[{"quantity":"2"}]}})", QStringLiteral("\"quantity\"")},
        {"null started", R"({"data":{"id":"c1","startedAt":null,"finishedAt":"2024-03-05T13:00:00Z"}})", {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        TServidorHttp servidor;
        servidor.Enfileirar(TRespostaHttp::Json(200, c.Corpo));
        const auto cliente = Cliente(servidor.Endereco());
        if (c.Trecho.isEmpty()) {
            const TWmsOrderChecking conf = cliente->GetOrderChecking(QStringLiteral("c1"));
            EXPECT_TRUE(VarIsNull(conf.startedAt));
            EXPECT_TRUE(VarIsNull(conf.canceledAt));
            EXPECT_EQ(VarToDateTime(conf.finishedAt), UtcToLocal(EncodeDateTime(2024, 3, 5, 13, 0, 0, 0)));
            continue;
        }
        try {
            cliente->GetOrderChecking(QStringLiteral("c1"));
            ADD_FAILURE() << "no error";
        } catch (const EConvertError& e) {
            EXPECT_TRUE(e.Message().contains(c.Trecho)) << e.Message().toStdString();
        }
    }
}

TEST(TWmsClient, HttpsPeerIsVerifiedAgainstTheConfiguredAuthority) {
    if (!QSslSocket::supportsSsl()) GTEST_SKIP() << "no TLS backend for the test server";
    const QdTeste::TPkiTeste& pki = QdTeste::TPkiTeste::Obter();
    if (pki.Pasta.isEmpty()) GTEST_SKIP() << "no openssl tool";
    TServidorHttp servidor(TServidorHttp::TModo::Tls);
    servidor.Rota("GET", "/api/v1/products/p9", TRespostaHttp::Json(200, "{\"data\":" + Produto + "}"));
    EXPECT_THROW(Cliente(servidor.Endereco())->GetProduct(QStringLiteral("p9")), Exception);
    EXPECT_TRUE(servidor.Pedidos().isEmpty());
    EXPECT_EQ(Cliente(servidor.Endereco(), pki.ArquivoCA)->GetProduct(QStringLiteral("p9")).sku,
              QStringLiteral("000034"));
}

// The access key travels in its header only: never in the client's own log.
TEST(TWmsClient, AccessKeyNeverReachesTheLog) {
    TServidorHttp servidor;
    servidor.Enfileirar(TRespostaHttp::Json(500, R"({"message":"x"})"));
    servidor.Enfileirar(TRespostaHttp::Json(200, R"({"data":{"id":"o1"}})"));
    {
        const auto cliente = Cliente(servidor.Endereco());
        EXPECT_THROW(cliente->GetProducts(), Exception);
        cliente->CreateOrder({});
    }
    ReleaseLogger();
    const QByteArray log = QdTeste::LerArquivo(QStringLiteral("./wms.log"));
    EXPECT_TRUE(log.contains("Realizando requisição GET em:"));
    EXPECT_FALSE(log.contains(Chave.toUtf8()));
}

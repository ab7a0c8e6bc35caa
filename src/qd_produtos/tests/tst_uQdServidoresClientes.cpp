#include <uQdAppServerClient.h>
#include <uHttpRemoto.h>
#include <uQdReportServerClient.h>

#include <uAppCore.h>

#include <QdServidorHttp.h>
#include <QdTesting.h>
#include <SysUtils.h>
#include <Variants.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace tst_uQdServidoresClientes_impl {

using QdTeste::TRespostaHttp;
using QdTeste::TServidorHttp;

IConfigurationPtr Configuracao(const char* ChaveEndereco, const QString& Endereco) {
    auto config = std::make_shared<TConfiguration>();
    config->SetString(QLatin1String(ChaveEndereco), Endereco);
    config->SetString(QStringLiteral("webserver.auth.type"), QStringLiteral("BASIC"));
    config->SetString(QStringLiteral("webserver.auth.username"), QStringLiteral("loja2"));
    config->SetString(QStringLiteral("webserver.auth.password"), QStringLiteral("s&nha"));
    return config;
}

QStringList PdfsTemporarios() {
    return QDir::temp().entryList({QStringLiteral("qdr*.pdf")}, QDir::Files);
}

}  // namespace tst_uQdServidoresClientes_impl

using namespace tst_uQdServidoresClientes_impl;

TEST(TQdAppServerClient, AsksTheStoreWithTheCodeInUpperCaseAndReadsTheStock) {
    TServidorHttp servidor;
    servidor.Enfileirar(TRespostaHttp::Json(
        200, R"({"code":"000","data":{"precoVendaVarejoAP":12.5,"dtUltCompra":null,"disp":3,"reser":1.5}})"));
    TQdAppServerClient cliente(Configuracao("server.end_point", servidor.Endereco() + QStringLiteral("/")));
    TEstoqueSimplificado estoque;
    estoque.Bloq = 9;
    cliente.ConsultarEstoque(QStringLiteral("abc 1/2"), QStringLiteral("P&x"), estoque);
    EXPECT_EQ(estoque.PrecoVendaVarejoAP.toDouble(), 12.5);
    EXPECT_TRUE(VarIsNull(estoque.DtUltCompra));
    EXPECT_EQ(estoque.Disp, 3);
    EXPECT_EQ(estoque.Reser, 1.5);
    EXPECT_EQ(estoque.Bloq, 0);  // a missing number reads as 0
    ASSERT_EQ(servidor.Pedidos().size(), 1);
    const QdTeste::TPedidoHttp pedido = servidor.Pedidos()[0];
    EXPECT_EQ(pedido.Alvo,
              "/api/v1/lojas/1/estoque/ABC%201%2F2?tipo=P%26x&formato=simplificado&filtros=apenasDispVenda");
    EXPECT_EQ(pedido.Cabecalho("authorization"), "Basic " + QByteArray("loja2:s&nha").toBase64());
}

TEST(TQdAppServerClient, StatusesAndAnswersThatAreNotStockAreRefused) {
    struct {
        const char* Caso;
        TRespostaHttp Resposta;
        QString Mensagem;  // empty: accepted
    } const casos[] = {
        {"no code", TRespostaHttp::Json(200, R"({"data":{"disp":1}})"), {}},
        {"500", TRespostaHttp::Json(500, "{}"),
         QStringLiteral("O Servidor retornou o seguinte erro: 500-Internal Server Error")},
        {"not json", TRespostaHttp::Texto(200, "<html>"), QStringLiteral("O servidor não retornou os dados esperados")},
        {"code", TRespostaHttp::Json(200, R"({"code":"017","msg":"Produto inativo"})"),
         QStringLiteral("O servidor retornou a(s) seguinte(s) mensagem(ns) de erro: \r\n017: Produto inativo")},
        {"disp as text", TRespostaHttp::Json(200, R"({"data":{"disp":"3"}})"),
         QStringLiteral("O servidor da loja enviou um valor ilegível no campo \"disp\"")},
        {"data as list", TRespostaHttp::Json(200, R"({"data":[]})"),
         QStringLiteral("O servidor da loja enviou um valor ilegível no campo \"data\"")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        TServidorHttp servidor;
        servidor.Enfileirar(c.Resposta);
        TQdAppServerClient cliente(Configuracao("server.end_point", servidor.Endereco()));
        TEstoqueSimplificado estoque;
        if (c.Mensagem.isEmpty()) {
            cliente.ConsultarEstoque(QStringLiteral("1"), QStringLiteral("T"), estoque);
            EXPECT_EQ(estoque.Disp, 1);
            continue;
        }
        try {
            cliente.ConsultarEstoque(QStringLiteral("1"), QStringLiteral("T"), estoque);
            ADD_FAILURE() << "no error";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), c.Mensagem);
        }
    }
}

TEST(TQdAppServerClient, WithoutAddressNothingIsAsked) {
    TQdAppServerClient cliente(std::make_shared<TConfiguration>());
    TEstoqueSimplificado estoque;
    EXPECT_THROW(cliente.ConsultarEstoque(QStringLiteral("1"), {}, estoque), uAppCore::EValidationError);
}

// A server that never answers, or never even accepts, is given up after the
// configured spans instead of holding the store's task; a slow one within
// them is waited for.
TEST(TQdAppServerClient, SilentServerIsGivenUpAfterTheConfiguredTimeOut) {
    TRespostaHttp silencio;
    silencio.SemResposta = true;
    TRespostaHttp lenta = TRespostaHttp::Json(200, R"({"data":{"disp":4}})");
    lenta.AtrasoMs = 50;
    struct {
        const char* Caso;
        TServidorHttp::TModo Modo;
        TRespostaHttp Resposta;
        bool Responde;
    } const casos[] = {
        {"silent", TServidorHttp::TModo::Normal, silencio, false},
        {"never accepts", TServidorHttp::TModo::NuncaAceita, silencio, false},
        {"slow", TServidorHttp::TModo::Normal, lenta, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        TServidorHttp servidor(c.Modo);
        servidor.Enfileirar(c.Resposta);
        const IConfigurationPtr config = Configuracao("server.end_point", servidor.Endereco());
        config->SetString(QStringLiteral("webserver.request.read_timeout"), QStringLiteral("300"));
        config->SetString(QStringLiteral("webserver.request.connect_timeout"), QStringLiteral("300"));
        TQdAppServerClient cliente(config);
        TEstoqueSimplificado estoque;
        if (c.Responde) {
            cliente.ConsultarEstoque(QStringLiteral("1"), {}, estoque);
            EXPECT_EQ(estoque.Disp, 4);
        } else {
            EXPECT_THROW(cliente.ConsultarEstoque(QStringLiteral("1"), {}, estoque), EFalhaHttp);
        }
    }
}

TEST(TQdReportServerClient, DownloadsEachDocumentIntoAFileOfItsOwn) {
    TServidorHttp servidor;
    servidor.Rota("GET", "/api/v1/compras/pedido", TRespostaHttp{200, "%PDF-1.4 pedido", "application/pdf"});
    servidor.Rota("GET", "/api/v1/compras/listagem", TRespostaHttp{200, "%PDF-1.4 listagem", "application/pdf"});
    TQdReportServerClient cliente(Configuracao("server.endpoint", servidor.Endereco() + QStringLiteral("/api/v1")));
    TBundle pedido;
    pedido.SetString(QStringLiteral("id"), QStringLiteral("7&lj=9"));
    const QString primeiro = cliente.BaixarPedidoCompra(pedido);
    TBundle listagem;
    listagem.SetString(QStringLiteral("status"), QStringLiteral("A"));
    const QString segundo = cliente.BaixarListagemCompras(listagem);
    EXPECT_NE(primeiro, segundo);
    EXPECT_TRUE(QFileInfo(primeiro).fileName().startsWith(QStringLiteral("qdr")));
    EXPECT_TRUE(primeiro.endsWith(QStringLiteral(".pdf")));
    EXPECT_EQ(QdTeste::LerArquivo(primeiro), "%PDF-1.4 pedido");
    EXPECT_EQ(QdTeste::LerArquivo(segundo), "%PDF-1.4 listagem");
    QFile::remove(primeiro);
    QFile::remove(segundo);
    const QString hoje = QString::fromLatin1(QUrl::toPercentEncoding(DateToStr(Date())));
    EXPECT_EQ(servidor.Resumos(),
              QStringList({QStringLiteral("GET /api/v1/compras/pedido?lj=&id=7%26lj%3D9&num="),
                           QStringLiteral("GET /api/v1/compras/listagem?lj=&dt_ini=%1&dt_fin=%1&cod_forn=&status=A")
                               .arg(hoje)}));
}

// A failed download leaves no file behind, partial or empty.
TEST(TQdReportServerClient, FailedDownloadRemovesItsFile) {
    struct {
        const char* Caso;
        TRespostaHttp Resposta;
        QString Mensagem;
    } const casos[] = {
        {"500", TRespostaHttp{500, "%PDF-1.4 meio", "application/pdf"},
         QStringLiteral("HTTP/1.1 500 Internal Server Error")},
        {"closed", [] {
             TRespostaHttp r;
             r.Fechar = true;
             return r;
         }(), {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        TServidorHttp servidor;
        servidor.Enfileirar(c.Resposta);
        TQdReportServerClient cliente(Configuracao("server.endpoint", servidor.Endereco()));
        const QStringList antes = PdfsTemporarios();
        try {
            cliente.BaixarPedidoCompra(TBundle());
            ADD_FAILURE() << "no error";
        } catch (const Exception& e) {
            if (!c.Mensagem.isEmpty()) {
                EXPECT_EQ(e.Message(), c.Mensagem);
            }
        }
        EXPECT_EQ(PdfsTemporarios(), antes);
    }
}

// The WMS product service against a scripted server on 127.0.0.1: what it
// asks, what it makes of the answers, and the messages of its failures.
#include "ServidorWmsTeste.h"

#include <uWmsConferenciaMercadorias.h>

#include <uAppCore.h>

#include <gtest/gtest.h>

#include <QTcpServer>

#include <functional>
#include <memory>

namespace tst_uWmsConferenciaMercadorias_impl {

using TResposta = TServidorWmsTeste::TResposta;

std::shared_ptr<TConfiguration> Configuracao(const QString& EndPoint, const QString& Chave = QStringLiteral("k-123")) {
    auto c = std::make_shared<TConfiguration>();
    c->SetString(QStringLiteral("server.end_point"), EndPoint);
    c->SetString(QStringLiteral("server.api_key"), Chave);
    return c;
}

// The message of the EValidationError Acao raises, or "<nada>".
QString Erro(const std::function<void()>& Acao) {
    try {
        Acao();
    } catch (const uAppCore::EValidationError& e) {
        return e.Message();
    }
    return QStringLiteral("<nada>");
}

// An address where nobody listens: a port just given back.
QString EnderecoSemServidor() {
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    const quint16 porta = s.serverPort();
    s.close();
    return QStringLiteral("http://127.0.0.1:%1").arg(porta);
}

const QByteArray Criado = R"({"data":{"id":"novo-1","sku":"0001"}})";

}  // namespace tst_uWmsConferenciaMercadorias_impl

using namespace tst_uWmsConferenciaMercadorias_impl;

TEST(TWmsConferenciaMercadoriasServicos, ObterOuCriarProdutoFindsBySkuOrCreates) {
    const QString busca = QStringLiteral("GET /api/v1/products?sku=0001");
    const QString criacao =
        QStringLiteral(R"(POST /api/v1/products {"sku":"0001","name":"PARAFUSO \"M8\"","partNumber":"REF-1",)"
                       R"("gtin14":"7891234567895"})");
    const struct {
        const char* Caso;
        QList<TResposta> Respostas;
        QString Id;
        QStringList Pedidos;
    } casos[] = {
        {"found", {{"200 OK", R"({"data":[{"id":"abc-9","sku":"0001"},{"id":"outro"}]})"}}, "abc-9", {busca}},
        {"not found", {{"200 OK", R"({"data":[]})"}, {"201 Created", Criado}}, "novo-1", {busca, criacao}},
        {"look-up failed",
         {{"500 Erro", R"({"message":"falhou"})"}, {"201 Created", Criado}},
         "novo-1",
         {busca, criacao}},
        {"blank id found",
         {{"200 OK", R"({"data":[{"id":" "}]})"}, {"201 Created", Criado}},
         "novo-1",
         {busca, criacao}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        TServidorWmsTeste servidor(c.Respostas);
        // one trailing "/" of the address is dropped
        TWmsConferenciaMercadoriasServicos wms(*Configuracao(servidor.Endereco() + u'/'));
        QString id = QStringLiteral("antigo");
        wms.ObterOuCriarProduto(QStringLiteral("0001"), QStringLiteral("PARAFUSO \"M8\""), QStringLiteral("REF-1"),
                                QStringLiteral("7891234567895"), id);
        EXPECT_EQ(id, c.Id);
        EXPECT_EQ(servidor.Pedidos(), c.Pedidos);
        EXPECT_EQ(servidor.Chaves(), QStringList(c.Pedidos.size(), QStringLiteral("k-123")).join(u';'));
    }
}

TEST(TWmsConferenciaMercadoriasServicos, TheCodeTravelsEncodedInTheQuery) {
    TServidorWmsTeste servidor(QList<TResposta>{{"200 OK", R"({"data":[{"id":"x"}]})"}});
    TWmsConferenciaMercadoriasServicos wms(*Configuracao(servidor.Endereco()));
    QString id;
    wms.ObterOuCriarProduto(QStringLiteral("A B&sku=2"), {}, {}, {}, id);
    EXPECT_EQ(servidor.Pedidos(), QStringList{QStringLiteral("GET /api/v1/products?sku=A%20B%26sku%3D2")});
}

TEST(TWmsConferenciaMercadoriasServicos, FailuresCarryTheServersMessage) {
    const QByteArray vazio = R"({"data":[]})";
    const struct {
        const char* Caso;
        QList<TResposta> Respostas;
        bool Atualizar;
        QString Mensagem;
    } casos[] = {
        {"creation refused with details",
         {{"200 OK", vazio},
          {"422 Unprocessable Entity", R"({"message":"Produto inválido","detail":["sku repetido","nome curto"]})"}},
         false,
         QStringLiteral("Produto inválido\r\nsku repetido\r\nnome curto")},
        {"creation refused without JSON",
         {{"200 OK", vazio}, {"500 Erro", "<html>erro</html>", "text/html"}},
         false,
         QStringLiteral("Ocorreu um erro executando a operação")},
        {"update refused with a detail",
         {{"400 Bad Request", R"({"message":"Id inválido","detail":"formato"})"}},
         true,
         QStringLiteral("Id inválido\r\nformato")},
        {"update refused without JSON",
         {{"404 Not Found", {}, {}}},
         true,
         QStringLiteral("Ocorreu um erro executando a operação PATCH")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        TServidorWmsTeste servidor(c.Respostas);
        TWmsConferenciaMercadoriasServicos wms(*Configuracao(servidor.Endereco()));
        QString id;
        EXPECT_EQ(Erro([&] {
                      if (c.Atualizar)
                          wms.AtualizarProduto(QStringLiteral("abc"), QStringLiteral("0001"), {}, {}, {});
                      else
                          wms.ObterOuCriarProduto(QStringLiteral("0001"), {}, {}, {}, id);
                  }),
                  c.Mensagem);
    }
}

TEST(TWmsConferenciaMercadoriasServicos, AtualizarProdutoPatchesEveryMember) {
    TServidorWmsTeste servidor(QList<TResposta>{{"204 No Content", {}, {}}});
    TWmsConferenciaMercadoriasServicos wms(*Configuracao(servidor.Endereco(), QStringLiteral("k\r\nX-Outro: 1")));
    wms.AtualizarProduto(QStringLiteral("id/1"), QStringLiteral("0001"), QString(), QStringLiteral("REF-2"), QString());
    EXPECT_EQ(servidor.Pedidos(),
              QStringList{QStringLiteral(
                  R"(PATCH /api/v1/products/id%2F1 {"sku":"0001","name":"","partNumber":"REF-2","gtin14":""})")});
    // a line break in the key adds no header
    EXPECT_EQ(servidor.Chaves(), QStringLiteral("kX-Outro: 1"));
}

TEST(TWmsConferenciaMercadoriasServicos, NoServerOrNoSettingsIsAValidationError) {
    TWmsConferenciaMercadoriasServicos wms(*Configuracao(EnderecoSemServidor()));
    QString id;
    EXPECT_EQ(Erro([&] { wms.ObterOuCriarProduto(QStringLiteral("0001"), {}, {}, {}, id); }),
              QStringLiteral("O servidor WMS (Fotos, Separação e Conferência) está fora do ar"));
    EXPECT_EQ(Erro([&] { wms.AtualizarProduto(QStringLiteral("a"), QStringLiteral("0001"), {}, {}, {}); }),
              QStringLiteral("O servidor WMS (Fotos, Separação e Conferência) está fora do ar"));

    const struct {
        const char* Sem;
        QString Mensagem;
    } casos[] = {
        {"server.end_point",
         QStringLiteral("Informe um endereço web válido nas configurações do sistema e tente novamente")},
        {"server.api_key",
         QStringLiteral("O token de acesso (api_key), não foi informado. Verifique e tente novamente")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Sem);
        auto config = Configuracao(QStringLiteral("http://127.0.0.1:1"));
        config->Remove(QLatin1String(c.Sem));
        EXPECT_EQ(Erro([&] { TWmsConferenciaMercadoriasServicos{*config}; }), c.Mensagem);
    }
}

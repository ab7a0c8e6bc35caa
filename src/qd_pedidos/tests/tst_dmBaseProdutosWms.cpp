// The product save path with the WMS conference service of the orders
// library registered, as the start-up module registers it.
#include "../../qd_produtos_regras/tests/BancoProdutos.h"
#include "ServidorWmsTeste.h"

#include <uWmsServicos.h>

#include <DBClient.h>
#include <Provider.h>

#include <gtest/gtest.h>

#include <functional>

namespace tst_dmBaseProdutosWms_impl {

// Rows a client dataset applies through the object's provider, with the WMS
// service of the company's settings on a scripted server.
class TProdutosProvedorTest : public TBancoProdutos {
protected:
    TProdutosProvedorTest() { RegistrarWmsConferenciaMercadorias(); }
    ~TProdutosProvedorTest() override { CriarWmsConferenciaMercadoriasServicos = nullptr; }

    class TProdutosPeloProvedor : public TBaseProdutos {
    public:
        using TBaseProdutos::TBaseProdutos;
        TDataSetProvider& Provedor() { return dspDados; }
    };

    void LigarWms(const TServidorWmsTeste& Servidor, const char* Integracao, const char* Fotos) {
        Parametro(QStringLiteral("tem_integracao_wms = :i, usa_fotos_servidor_wms = :f, end_point_wms = :e, "
                                 "api_key_wms = 'chave'"),
                  {{QStringLiteral("i"), QLatin1String(Integracao)},
                   {QStringLiteral("f"), QLatin1String(Fotos)},
                   {QStringLiteral("e"), Servidor.Endereco()}});
    }
    // Opens Codigo (Null: no row) in the client dataset, lets Alterar change
    // it and applies; the number of refused rows.
    int Aplicar(const QVariant& Codigo, const std::function<void(TClientDataSet&)>& Alterar) {
        Objeto.FindByKey(Codigo);
        TClientDataSet cds;
        cds.SetProvider(&Objeto.Provedor());
        cds.OnReconcileError = [this](TClientDataSet&, EReconcileError& E, TUpdateKind, TReconcileAction&) {
            Recusas << E.Message();
        };
        cds.Open();
        Alterar(cds);
        cds.Post();
        return cds.ApplyUpdates(0);
    }
    static void Novo(TClientDataSet& Cds) {
        Cds.Append();
        Cds.FieldByName(QStringLiteral("ID")).SetAsInteger(700);
        Cds.FieldByName(QStringLiteral("ACODEMPRESA")).SetAsString(QStringLiteral("1"));
        Cds.FieldByName(QStringLiteral("ADESCRICAO")).SetAsString(QStringLiteral("PARAFUSO"));
        Cds.FieldByName(QStringLiteral("AREFERENCIA")).SetAsString(QStringLiteral("R-1"));
        Cds.FieldByName(QStringLiteral("TIPOPRODUTO")).SetAsString(QStringLiteral("1"));
    }

    TProdutosPeloProvedor Objeto{nullptr, Sessao->Contexto(), false, 0};
    QStringList Recusas;
};

}  // namespace tst_dmBaseProdutosWms_impl

using namespace tst_dmBaseProdutosWms_impl;

TEST_F(TProdutosProvedorTest, ANewProductIsFoundOrCreatedOnTheWmsWhenPhotosAreServedThere) {
    const QList<TServidorWmsTeste::TResposta> respostas{{"200 OK", R"({"data":[]})"},
                                                        {"201 Created", R"({"data":{"id":"wms-7"}})"}};
    const struct {
        const char* Integracao;
        const char* Fotos;
        QStringList Pedidos;
        QString ProductId;
    } casos[] = {
        {"T", "T",
         {QStringLiteral("GET /api/v1/products?sku=1"),
          QStringLiteral(R"(POST /api/v1/products? {"sku":"1","name":"PARAFUSO","partNumber":"R-1","gtin14":"1"})")},
         QStringLiteral("wms-7")},
        {"T", "F", {}, QStringLiteral("<none>")},
        {"F", "T", {}, QStringLiteral("<none>")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.Integracao) + c.Fotos);
        Sessao->Rollback();
        Sessao->StartTransaction();
        TServidorWmsTeste servidor(respostas);
        LigarWms(servidor, c.Integracao, c.Fotos);
        // without a code: the next number, unpadded, is also the barcode
        ASSERT_EQ(Aplicar(QVariant(), &Novo), 0) << qPrintable(Recusas.join(u'\n'));
        EXPECT_EQ(servidor.Pedidos(), c.Pedidos);
        EXPECT_EQ(NaSessao(QStringLiteral("select coalesce(product_id, '<none>') from produtos where id = 700")),
                  c.ProductId);
    }
}

TEST_F(TProdutosProvedorTest, AFailureOfTheWmsRefusesTheNewRow) {
    TServidorWmsTeste servidor(QList<TServidorWmsTeste::TResposta>{
        {"200 OK", R"({"data":[]})"}, {"422 Unprocessable Entity", R"({"message":"SKU já existe"})"}});
    LigarWms(servidor, "T", "T");
    EXPECT_EQ(Aplicar(QVariant(), &Novo), 1);
    EXPECT_EQ(Recusas, QStringList{QStringLiteral("SKU já existe")});
    EXPECT_EQ(NaSessao(QStringLiteral("select count(*) from produtos")), QStringLiteral("0"));
}

TEST_F(TProdutosProvedorTest, TheFirstChangedIdentityFieldIsSentToTheWms) {
    const struct {
        const char* Caso;
        QVariantMap Alteracoes;
        QVariant ProductId;
        QStringList Pedidos;
    } casos[] = {
        {"description before barcode",
         {{"ADESCRICAO", "PORCA"}, {"ACODBARRAS", "789"}},
         "wms-1",
         {QStringLiteral(R"(PATCH /api/v1/products/wms-1? {"sku":"0001","name":"PORCA","partNumber":"","gtin14":""})")}},
        {"reference before barcode",
         {{"AREFERENCIA", "R-2"}, {"ACODBARRAS", "789"}},
         "wms-1",
         {QStringLiteral(R"(PATCH /api/v1/products/wms-1? {"sku":"0001","name":"","partNumber":"R-2","gtin14":""})")}},
        {"barcode", {{"ACODBARRAS", "789"}}, "wms-1",
         {QStringLiteral(R"(PATCH /api/v1/products/wms-1? {"sku":"0001","name":"","partNumber":"","gtin14":"789"})")}},
        {"none of the three", {{"NPRECOVENDA", 12}}, "wms-1", {}},
        // nothing there to update
        {"never sent", {{"ADESCRICAO", "PORCA"}}, QVariant(), {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Sessao->Rollback();
        Sessao->StartTransaction();
        Executar(QStringLiteral("delete from produtos_estoque"));
        Executar(QStringLiteral("delete from produtos"));
        NovoProduto(QStringLiteral("0001"), {{QStringLiteral("areferencia"), QStringLiteral("R-1")},
                                             {QStringLiteral("acodbarras"), QStringLiteral("0001")},
                                             {QStringLiteral("product_id"), c.ProductId}});
        TServidorWmsTeste servidor(QList<TServidorWmsTeste::TResposta>{{"204 No Content", {}, {}}});
        // photos elsewhere: the update follows the integration alone
        LigarWms(servidor, "T", "F");
        ASSERT_EQ(Aplicar(QStringLiteral("0001"),
                          [&](TClientDataSet& Cds) {
                              Cds.Edit();
                              for (auto it = c.Alteracoes.cbegin(); it != c.Alteracoes.cend(); ++it)
                                  Cds.FieldByName(it.key()).SetValue(*it);
                          }),
                  0)
            << qPrintable(Recusas.join(u'\n'));
        EXPECT_EQ(servidor.Pedidos(), c.Pedidos);
    }
}

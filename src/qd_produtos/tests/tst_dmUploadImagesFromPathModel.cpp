#include "../../qd_produtos_regras/tests/BancoProdutos.h"
#include "ServidorFotosTeste.h"

#include <dmUploadImagesFromPathModel.h>

#include <QDir>
#include <QDirIterator>
#include <QScopeGuard>

namespace tst_dmUploadImagesFromPathModel_impl {

using QdTeste::TRespostaHttp;

class TUploadFotosTest : public TServidorFotosBase<TBancoProdutos> {
protected:
    TUploadFotosTest() {
        Parametro(QStringLiteral("end_point_wms = :e, api_key_wms = 'k1'"), {{QStringLiteral("e"), Servidor.Endereco()}});
        Executar(QStringLiteral("insert into marcas (id, descricao) values (7, 'FREIOS')"));
        Executar(QStringLiteral("insert into marcas (id, descricao) values (8, 'AR/COND ..')"));
        Executar(QStringLiteral("insert into marcas (id, descricao) values (9, 'AMORTECEDORES')"));
        Model.OnEstatisticas = [this](int E, int C, int N, int I, int Env, int T) {
            Estatisticas = QStringLiteral("%1 %2 %3 %4 %5 %6").arg(E).arg(C).arg(N).arg(I).arg(Env).arg(T);
        };
    }
    // Files of the given names in a folder of their own.
    QString Pasta(const QStringList& Nomes) {
        const QString pasta = Temporaria.Arquivo(QStringLiteral("fotos"));
        QDir().mkpath(pasta);
        for (const QString& n : Nomes) QdTeste::GravarArquivo(pasta + u'/' + n, Jpeg(Qt::blue));
        return pasta;
    }
    // Each grid row as "key:index:code:description".
    QStringList Linhas() {
        QStringList l;
        TClientDataSet& c = Model.cdsProdutos;
        for (c.First(); !c.Eof(); c.Next())
            l << QStringLiteral("%1:%2:%3:%4")
                     .arg(c.FieldByName(QStringLiteral("cod_ident_arquivo")).AsString(),
                          c.FieldByName(QStringLiteral("image_index")).AsString(),
                          c.FieldByName(QStringLiteral("acodproduto")).AsString(),
                          c.FieldByName(QStringLiteral("adescricao")).AsString());
        return l;
    }

    TUploadImagesFromPathModel Model;
    QString Estatisticas;
};

}  // namespace tst_dmUploadImagesFromPathModel_impl

using namespace tst_dmUploadImagesFromPathModel_impl;

TEST_F(TUploadFotosTest, KeysComeFromTheExpressionAndNumberTheImagesOfOneProduct) {
    NovoProduto(QStringLiteral("000034"), {{QStringLiteral("adescricao"), QStringLiteral("ESTICADOR")}});
    Model.ListarArquivos(Pasta({QStringLiteral("000034.2 - B.JPG"), QStringLiteral("000034.1 - ESTICADOR 1298 DA BOMBA.jpg"),
                                QStringLiteral("000035.1 - C.png"), QStringLiteral("leia-me.txt")}));
    Model.TipoIdentificacao = 0;
    Model.ExpressaoRegular = QStringLiteral("\\d{6}");
    Model.CarregarArquivos();
    Model.LocalizarProdutos();
    EXPECT_EQ(Linhas(), (QStringList{QStringLiteral("000034:1:000034:ESTICADOR"), QStringLiteral("000034:2:000034:ESTICADOR"),
                                     QStringLiteral("000035:1::PRODUTO NÃO LOCALIZADO")}));
    EXPECT_EQ(Estatisticas, QStringLiteral("2 0 1 0 0 3"));

    const struct {
        const char* Expressao;
        QString Mensagem;
    } casos[] = {
        {"", QStringLiteral("A expressão regular não foi informada. Verifique e tente novamente")},
        {"\\d{7}", QStringLiteral("A expressão regular informada é inválida. Verifique e tente novamente")},
        {"(", QStringLiteral("A expressão regular informada é inválida. Verifique e tente novamente")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Expressao);
        Model.ExpressaoRegular = QLatin1String(c.Expressao);
        EXPECT_EQ(Erro<uAppCore::EValidationError>([&] { Model.CarregarArquivos(); }), c.Mensagem);
    }
}

// The key is a value of the statement, never part of its text.
TEST_F(TUploadFotosTest, AReferenceWithAnApostropheFindsItsProductAndSeveralGoByBrand) {
    NovoProduto(QStringLiteral("0001"), {{QStringLiteral("areferencia"), QStringLiteral("D'AGUA")},
                                         {QStringLiteral("adescricao"), QStringLiteral("BOMBA D'AGUA")}});
    NovoProduto(QStringLiteral("0002"), {{QStringLiteral("areferencia"), QStringLiteral("KIT-1")},
                                         {QStringLiteral("marca_id"), 7}, {QStringLiteral("adescricao"), QStringLiteral("KIT FREIO")}});
    NovoProduto(QStringLiteral("0003"), {{QStringLiteral("areferencia"), QStringLiteral("KIT-1")},
                                         {QStringLiteral("marca_id"), 9}, {QStringLiteral("adescricao"), QStringLiteral("KIT SUSPENSAO")}});
    Model.ListarArquivos(Pasta({QStringLiteral("D'AGUA.jpg"), QStringLiteral("KIT-1.jpg"), QStringLiteral("' or 1=1 --.jpg")}));
    Model.TipoIdentificacao = 1;
    Model.CarregarArquivos();
    Model.LocalizarProdutos();
    EXPECT_EQ(Linhas(), (QStringList{QStringLiteral("' or 1=1 --:1::PRODUTO NÃO LOCALIZADO"),
                                     QStringLiteral("D'AGUA:1:0001:BOMBA D'AGUA"),
                                     QStringLiteral("KIT-1:1:0003:KIT SUSPENSAO")}));
}

TEST_F(TUploadFotosTest, TheUploadLinksSendsReadsBackAndMarksEachProductOnce) {
    NovoProduto(QStringLiteral("0001"), {{QStringLiteral("areferencia"), QStringLiteral("R1")}});
    NovoProduto(QStringLiteral("0002"), {{QStringLiteral("areferencia"), QStringLiteral("R2")},
                                         {QStringLiteral("imagem_enviada"), QStringLiteral("T")},
                                         {QStringLiteral("product_id"), QStringLiteral("p2")}});
    Servidor.Rota("GET", "/api/v1/products", TRespostaHttp::Json(200, R"({"data":[{"id":"p1"}]})"));
    Servidor.Rota("DELETE", "/api/v1/products/p1/images/1", TRespostaHttp::Json(404, R"({"message":"sem foto"})"));
    Servidor.Rota("POST", "/api/v1/products/p1/images/1", TRespostaHttp::Json(201, R"({"data":{}})"));
    Servir(QStringLiteral("p1"), 1, Jpeg(Qt::blue));
    Model.ListarArquivos(Pasta({QStringLiteral("R1.jpg"), QStringLiteral("R2.jpg"), QStringLiteral("R3.jpg")}));
    Model.CarregarArquivos();
    Model.LocalizarProdutos();
    QStringList linhas;
    QList<int> etapas;
    Model.OnProgressoRegistro = [&](const QString& T, int A, int Tot, bool&) { linhas << QStringLiteral("%1/%2 %3").arg(A).arg(Tot).arg(T); };
    Model.OnProgressoEtapa = [&](int E, int, bool&) { etapas << E; };
    Model.EnviarImagens();
    EXPECT_EQ(linhas, (QStringList{QStringLiteral("1/3 Efetivando alterações no servidor remoto. Produto: 0001-PRODUTO 0001"),
                                   QStringLiteral("2/3 Nenhuma alteração efetuada. Produto: 0002-PRODUTO 0002"),
                                   QStringLiteral("3/3 Nenhuma alteração efetuada. Produto: -PRODUTO NÃO LOCALIZADO")}));
    EXPECT_EQ(etapas, (QList<int>{1, 2, 3, 4, 5, 6}));
    QStringList pedidos;
    for (const QdTeste::TPedidoHttp& p : Servidor.Pedidos()) pedidos << QString::fromUtf8(p.Metodo + ' ' + p.Alvo);
    EXPECT_EQ(pedidos, (QStringList{QStringLiteral("GET /api/v1/products?partNumber=R1"),
                                    QStringLiteral("DELETE /api/v1/products/p1/images/1?"),
                                    QStringLiteral("POST /api/v1/products/p1/images/1?"),
                                    QStringLiteral("GET /api/v1/products/p1/images/1?format=jpg&width=100")}));
    EXPECT_EQ(NaSessao(QStringLiteral("select product_id || imagem_enviada from produtos where acodproduto = '0001'")),
              QStringLiteral("p1T"));
    EXPECT_EQ(Estatisticas, QStringLiteral("2 2 1 0 2 3"));
}

// Both companies hold product 0001 of reference R1: each company's upload
// finds, links and marks its own product only.
TEST_F(TUploadFotosTest, EachCompanyLinksAndMarksItsOwnProduct) {
    for (const int e : {1, 2})
        NovoProduto(QStringLiteral("0001"), {{QStringLiteral("acodempresa"), QString::number(e)},
                                             {QStringLiteral("areferencia"), QStringLiteral("R1")},
                                             {QStringLiteral("adescricao"), QStringLiteral("BOMBA DA EMPRESA %1").arg(e)}});
    Servidor.Rota("GET", "/api/v1/products", TRespostaHttp::Json(200, R"({"data":[{"id":"p1"}]})"));
    Servidor.Rota("DELETE", "/api/v1/products/p1/images/1", TRespostaHttp::Json(404, R"({"message":"sem foto"})"));
    Servidor.Rota("POST", "/api/v1/products/p1/images/1", TRespostaHttp::Json(201, R"({"data":{}})"));
    Servir(QStringLiteral("p1"), 1, Jpeg(Qt::blue));
    const QString pasta = Pasta({QStringLiteral("R1.jpg")});
    const auto restaurar = qScopeGuard([this] { DefinirEmpresa("1"); });
    const struct {
        const char* Empresa;
        QString Linha;
        QString Gravado;  // product_id and imagem_enviada of company 1's product, then 2's
    } casos[] = {
        {"2", QStringLiteral("R1:1:0001:BOMBA DA EMPRESA 2"), QStringLiteral("F;p1T")},
        {"1", QStringLiteral("R1:1:0001:BOMBA DA EMPRESA 1"), QStringLiteral("p1T;p1T")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Empresa);
        DefinirEmpresa(c.Empresa);
        TUploadImagesFromPathModel model;
        model.ListarArquivos(pasta);
        model.TipoIdentificacao = 1;
        model.CarregarArquivos();
        model.LocalizarProdutos();
        TClientDataSet& l = model.cdsProdutos;
        l.First();
        EXPECT_EQ(QStringLiteral("%1:%2:%3:%4")
                      .arg(l.FieldByName(QStringLiteral("cod_ident_arquivo")).AsString(),
                           l.FieldByName(QStringLiteral("image_index")).AsString(),
                           l.FieldByName(QStringLiteral("acodproduto")).AsString(),
                           l.FieldByName(QStringLiteral("adescricao")).AsString()),
                  c.Linha);
        model.EnviarImagens();
        QStringList gravado;
        for (const fb::Row& r : Consultar(QStringLiteral("select coalesce(product_id, '') || coalesce(imagem_enviada, "
                                                         "'F') from produtos where acodproduto = '0001' order by "
                                                         "acodempresa")))
            gravado << r.value(0).toString();
        EXPECT_EQ(gravado.join(u';'), c.Gravado);
    }
}

TEST_F(TUploadFotosTest, StoppingEndsTheUploadAndStillPublishesTheCounts) {
    NovoProduto(QStringLiteral("0001"), {{QStringLiteral("areferencia"), QStringLiteral("R1")}});
    Servidor.Rota("GET", "/api/v1/products", TRespostaHttp::Json(200, R"({"data":[{"id":"p1"}]})"));
    Model.ListarArquivos(Pasta({QStringLiteral("R1.jpg")}));
    Model.CarregarArquivos();
    Model.LocalizarProdutos();
    Estatisticas.clear();
    Model.OnProgressoEtapa = [](int E, int, bool& Cancelar) { Cancelar = E == 2; };
    EXPECT_EQ(Erro<uAppCore::EValidationError>([&] { Model.EnviarImagens(); }),
              QStringLiteral("Operação cancelada pelo usuário"));
    EXPECT_EQ(Estatisticas, QStringLiteral("1 1 0 0 0 1"));
    EXPECT_FALSE(Model.Ocupado());

    Parametro(QStringLiteral("end_point_wms = ''"));
    EXPECT_EQ(Erro<uAppCore::EValidationError>([&] { Model.EnviarImagens(); }),
              QStringLiteral("O endpoint do servidor não foi configurado corretamente. Verifique nas configuracoes do "
                             "sistema e tente novamente"));
}

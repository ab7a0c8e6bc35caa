// "Enviar para servidor WMS" on a list of products as the bulk editing grid
// holds it, against a scripted WMS server on 127.0.0.1: what the server gets,
// what is stored, the repeated barcodes' report, the failures, and the list
// given back as it was.
#include "BancoCadastrosProdutos.h"
#include "../../qd_configuracoes_telas/tests/AcoesUsuario.h"
#include "../../qd_pedidos/tests/ServidorWmsTeste.h"

#include <uEnvioProdutosWmsTela.h>
#include <uWmsServicos.h>

#include <DBClient.h>
#include <IBQuery.h>
#include <Provider.h>
#include <Servicos.h>
#include <fmDlgStatus.h>
#include <uAppCoreExcecoes.h>
#include <ztButton.h>

#include <QApplication>
#include <QFile>
#include <QTimer>

namespace tst_uEnvioProdutosWmsTela_impl {

using TResposta = TServidorWmsTeste::TResposta;

class TEnvioWmsTelaTest : public TBancoCadastrosProdutos {
protected:
    TEnvioWmsTelaTest() {
        CriarWmsConferenciaMercadoriasServicos = [](const IConnectionSessionPtr& S, const IConfigurationPtr& C) {
            return std::make_shared<TWmsConferenciaMercadoriasServicos>(S, C);
        };
        // listed by description, as the screen may show them
        Produto("0001", "PORCA", "7891000000011");
        Produto("0002", "ARRUELA", "7891000000028", QStringLiteral("antigo"));
        Produto("0003", "BUCHA", "7891000000035");
        NovoProduto(QStringLiteral("0004"), {{QStringLiteral("acodempresa"), QStringLiteral("2")},
                                             {QStringLiteral("acodbarras"), QStringLiteral("7891000000011")}});
        FSessaoLista = Connection->NovaSessao();
        Consulta.SetDatabase(&FSessaoLista->GetDatabase());
        Consulta.SetTransaction(&FSessaoLista->GetTransaction());
        Consulta.SQL().SetText(QStringLiteral("select acodproduto, adescricao, acodbarras, areferencia, product_id "
                                              "from produtos where acodempresa = '1'"));
        Lista.SetProvider(&Provedor);
        Lista.Open();
        Lista.SetIndexFieldNames(QStringLiteral("ADESCRICAO"));
        Lista.Locate(QStringLiteral("ACODPRODUTO"), QStringLiteral("0003"));  // BUCHA, the second row
    }
    ~TEnvioWmsTelaTest() override {
        Lista.Close();
        CriarWmsConferenciaMercadoriasServicos = nullptr;
    }
    void Produto(const char* Codigo, const char* Descricao, const char* Barras, const QVariant& Id = {}) {
        NovoProduto(QLatin1String(Codigo), {{QStringLiteral("adescricao"), QLatin1String(Descricao)},
                                            {QStringLiteral("acodbarras"), QLatin1String(Barras)},
                                            {QStringLiteral("areferencia"), QStringLiteral("R") + QLatin1String(Codigo)},
                                            {QStringLiteral("product_id"), Id}});
    }
    void Apontar(const TServidorWmsTeste& Servidor) {
        Parametro(QStringLiteral("end_point_wms = :e, api_key_wms = 'k1'"), {{QStringLiteral("e"), Servidor.Endereco()}});
    }
    // "code=id" of company 1's products, committed.
    QString Gravados() {
        QStringList r;
        for (const fb::Row& l : Consultar(QStringLiteral("select acodproduto, coalesce(product_id, '-') from produtos "
                                                         "where acodempresa = '1' order by 1")))
            r << l.value(0).toString().trimmed() + u'=' + l.value(1).toString();
        return r.join(u';');
    }
    // The list as the screen shows it: its codes in order, the current one, and no status window left.
    QString Lista_() {
        const QWidgetList janelas = QApplication::topLevelWidgets();
        EXPECT_TRUE(std::none_of(janelas.begin(), janelas.end(), [](QWidget* W) { return qobject_cast<TfrmDlgStatus*>(W); }));
        QStringList codigos;
        const TBookmark atual = Lista.GetBookmark();
        for (Lista.First(); !Lista.Eof(); Lista.Next()) codigos << Lista.FieldByName(QStringLiteral("ACODPRODUTO")).AsString();
        Lista.GotoBookmark(atual);
        return codigos.join(u',') + u'@' + Lista.FieldByName(QStringLiteral("ACODPRODUTO")).AsString() +
               (Lista.ControlsDisabled() ? QStringLiteral(" disabled") : QString());
    }
    QString Enviar() {
        try {
            EnviarProdutosParaServidorWmsNaPasta(Lista, nullptr, Pasta.Caminho());
        } catch (const Exception& e) {
            return e.Message();
        }
        return {};
    }

    IConnectionSessionPtr FSessaoLista;
    TIBQuery Consulta;
    TDataSetProvider Provedor{Consulta};
    TClientDataSet Lista;
    QdTeste::TCaixasRoteirizadas Caixas;
};

const QByteArray Vazio = R"({"data":[]})";

}  // namespace tst_uEnvioProdutosWmsTela_impl

using namespace tst_uEnvioProdutosWmsTela_impl;

// The rows without an identifier go in code order; one the server knows gets
// its identifier without being created again.
TEST_F(TEnvioWmsTelaTest, TheListedProductsWithoutIdentifierReachTheServerAndKeepTheirIds) {
    TServidorWmsTeste servidor({{"200 OK", Vazio},
                                {"201 Created", R"({"data":{"id":"w-1"}})"},
                                {"200 OK", R"({"data":[{"id":"w-3","sku":"0003"}]})"}});
    Apontar(servidor);
    EXPECT_EQ(Enviar(), QString());
    EXPECT_EQ(servidor.Pedidos(),
              (QStringList{QStringLiteral("GET /api/v1/products?sku=0001"),
                           QStringLiteral(R"(POST /api/v1/products? {"sku":"0001","name":"PORCA","partNumber":"R0001",)"
                                          R"("gtin14":"7891000000011"})"),
                           QStringLiteral("GET /api/v1/products?sku=0003")}));
    EXPECT_EQ(Gravados(), QStringLiteral("0001=w-1;0002=antigo;0003=w-3"));
    EXPECT_EQ(Lista_(), QStringLiteral("0002,0003,0001@0003"));
    EXPECT_TRUE(Caixas.Caixas().isEmpty());
}

TEST_F(TEnvioWmsTelaTest, RepeatedBarcodesMayBeReportedInsteadOfSending) {
    Produto("0005", "PORCA M8", "7891000000011");
    TServidorWmsTeste servidor({});
    Apontar(servidor);
    AcoesUsuario::TShellRegistrado shell;
    Caixas.Responder(IDYES).Responder(IDYES);
    EXPECT_EQ(Enviar(), QString());
    ASSERT_EQ(Caixas.Caixas().size(), 2);
    EXPECT_EQ(Caixas.Caixas()[0],
              (QdTeste::TCaixa{QStringLiteral("Foram encontradas 1 repetições de código de barras.\r\nDeseja gerar um "
                                              "relatório detalhado?"),
                               QStringLiteral("Aviso"), MB_YESNO | MB_ICONWARNING}));
    EXPECT_EQ(Caixas.Caixas()[1].Titulo, QStringLiteral("Duplicidade de Código de Barras"));
    const QString arquivo = Pasta.Arquivo(QStringLiteral("ProdutosDuplicados.txt"));
    EXPECT_EQ(shell.Abertos, QStringList{arquivo});
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith("Código de Barras: 7891000000011\r\n  "));
    EXPECT_EQ(servidor.Pedidos(), QStringList());

    // No: the sending goes on, repetitions and all.
    Caixas.Limpar();
    Caixas.Responder(IDNO);
    EXPECT_TRUE(Enviar().startsWith(QStringLiteral("Ocorreu um erro executando a operação")));
    EXPECT_EQ(Caixas.Caixas().size(), 1);
    EXPECT_FALSE(servidor.Pedidos().isEmpty());
}

TEST_F(TEnvioWmsTelaTest, FailuresAndPendingChangesSendOrStoreNothingAndGiveTheListBack) {
    const struct {
        const char* Caso;
        bool Pendente;
        QString Mensagem;
        int Pedidos;
    } casos[] = {
        {"the server answers 500", false, QStringLiteral("Produto inválido"), 2},
        {"a change not saved", true, QStringLiteral("Existem alterações não salvas"), 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        TServidorWmsTeste servidor({{"500 Erro", R"({"message":"falhou"})"},
                                    {"500 Erro", R"({"message":"Produto inválido"})"}});
        Apontar(servidor);
        if (c.Pendente) {
            Lista.Edit();
            Lista.FieldByName(QStringLiteral("ADESCRICAO")).SetAsString(QStringLiteral("BUCHA 10"));
            Lista.Post();
        }
        const QString erro = Enviar();
        EXPECT_TRUE(erro.startsWith(c.Mensagem)) << erro.toStdString();
        EXPECT_EQ(servidor.Pedidos().size(), c.Pedidos);
        EXPECT_EQ(Gravados(), QStringLiteral("0001=-;0002=antigo;0003=-"));
        EXPECT_EQ(Lista_(), QStringLiteral("0002,0003,0001@0003"));
        EXPECT_FALSE(Lista.Filtered());
    }
}

TEST_F(TEnvioWmsTelaTest, CancellingKeepsTheIdentifiersStoredSoFar) {
    TServidorWmsTeste servidor({{"200 OK", R"({"data":[{"id":"w-1"}]})"}, {"200 OK", R"({"data":[{"id":"w-3"}]})"}});
    Apontar(servidor);
    // The status window's "Interromper", as soon as the window's events run.
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* s = qobject_cast<TfrmDlgStatus*>(w)) s->findChild<TztButton*>(QStringLiteral("btnCancelar"))->click();
    });
    Caixas.Responder(IDYES);
    EXPECT_EQ(Enviar(), QString());
    EXPECT_EQ(Caixas.Ultima(), (QdTeste::TCaixa{QStringLiteral("Tem certeza que deseja cancelar o processo?"),
                                                QStringLiteral("Sincronização de Produtos"),
                                                MB_YESNO | MB_ICONQUESTION}));
    EXPECT_EQ(Gravados(), QStringLiteral("0001=w-1;0002=antigo;0003=-"));
    EXPECT_EQ(servidor.Pedidos().size(), 1);
    EXPECT_EQ(Lista_().section(u'@', 0, 0), QStringLiteral("0002,0003,0001"));
}

TEST_F(TEnvioWmsTelaTest, OnlyTheUserOfCodeZeroWithTheIntegrationOnSeesTheCommand) {
    NovoUsuario(0, QStringLiteral("ADMINISTRADOR"));
    const struct {
        int Usuario;
        const char* Integracao;
        bool Visivel;
    } casos[] = {{0, "T", true}, {0, "F", false}, {7, "T", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Usuario);
        SCOPED_TRACE(c.Integracao);
        Logar(c.Usuario);
        Parametro(QStringLiteral("tem_integracao_wms = :t"), {{QStringLiteral("t"), QLatin1String(c.Integracao)}});
        EXPECT_EQ(EnvioParaServidorWmsVisivel(), c.Visivel);
    }
}

#include "../../qd_produtos_regras/tests/BancoProdutos.h"

#include <fmDlgConEstoqueLojas.h>
#include <frEstoqueLojas.h>

#include <CustomEdit.h>
#include <DBGrids.h>
#include <QdFotos.h>
#include <QdServidorHttp.h>
#include <QdTelas.h>

#include <QLabel>
#include <QProgressBar>
#include <QScopeGuard>

#include <gtest/gtest.h>

namespace tst_dmConsultaEstoqueLojasModel_impl {

using QdTeste::TRespostaHttp;

class TEstoqueLojasTest : public TBancoProdutos {
protected:
    TEstoqueLojasTest() {
        NovoProduto(QStringLiteral("0001"), {{QStringLiteral("adescricao"), QStringLiteral("ESTICADOR DA CORREIA")},
                                             {QStringLiteral("areferencia"), QStringLiteral("1298")},
                                             {QStringLiteral("acodbarras"), QStringLiteral("7891234567895")},
                                             {QStringLiteral("nprecovenda"), 45.9}},
                    {1, 1001});
        DefinirEstoque(QStringLiteral("0001"), 1, 5);
        Executar(QStringLiteral("update produtos_estoque set nestoqatual = 2 where setor_id = 1001"));
        Servidor.Rota("GET", "/api/v1/lojas/1/estoque/0001",
                      TRespostaHttp::Json(200, R"({"code":"000","data":{"disp":3,"precoVendaVarejoAP":47.5,)"
                                               R"("dtUltAtlzPreco":"2024-03-01","dtUltCompra":null}})"));
        Servidor.Rota("GET", "/api/v2/lojas/1/estoque/0001", TRespostaHttp::Json(200, R"({"code":"000","data":{"disp":4}})"));
    }
    void Loja(const QString& Nome, const QString& Endereco, const QVariant& Versao = {}, const char* Inativo = "F") {
        Executar(QStringLiteral("insert into empresas_end_remoto (nome, end_point, api_version, usuario, senha, inativo) "
                                "values (:n, :e, :v, 'loja', 'segredo', :i)"),
                 {{QStringLiteral("n"), Nome},
                  {QStringLiteral("e"), Endereco},
                  {QStringLiteral("v"), Versao},
                  {QStringLiteral("i"), QLatin1String(Inativo)}});
    }
    // Each row as "name|status|quantity|price".
    static QStringList Linhas(TClientDataSet& Cds) {
        QStringList linhas;
        for (Cds.First(); !Cds.Eof(); Cds.Next())
            linhas << QStringLiteral("%1|%2|%3|%4")
                          .arg(Cds.FieldByName(QStringLiteral("nome_empresa")).AsString(),
                               Cds.FieldByName(QStringLiteral("desc_status")).AsString(),
                               Cds.FieldByName(QStringLiteral("nestoqatual")).AsString(),
                               Cds.FieldByName(QStringLiteral("nprecovenda")).DisplayText());
        return linhas;
    }

    // The footer under "Qtde" as the grid paints it.
    static QString Total(TfmeEstoqueLojas& Frame) { return Frame.dbgEstoque->TextoRodape(Frame.ColunaQtde()); }
    // The quantities of the rows shown, summed here.
    static double SomaQtde(TClientDataSet& Cds) {
        double soma = 0;
        for (Cds.First(); !Cds.Eof(); Cds.Next()) soma += Cds.FieldByName(QStringLiteral("nestoqatual")).AsFloat();
        return soma;
    }

    QdTeste::TServidorHttp Servidor;
};

}  // namespace tst_dmConsultaEstoqueLojasModel_impl

using namespace tst_dmConsultaEstoqueLojasModel_impl;

TEST_F(TEstoqueLojasTest, TwoStoresOneUnreachableFillTheGaugeAndTheTotal) {
    Loja(QStringLiteral("FILIAL CENTRO"), Servidor.Endereco());
    Loja(QStringLiteral("FILIAL NORTE"), QdTeste::TServidorHttp::EnderecoRecusado(), QStringLiteral(" "));
    Loja(QStringLiteral("FECHADA"), QString(), {}, "T");  // inactive: not asked, its blank address is no error
    TfmeEstoqueLojas frame;
    QList<int> gauge;
    QObject::connect(frame.gauProgress, &QProgressBar::valueChanged, [&](int V) { gauge << V; });
    frame.Consultar(QStringLiteral("0001"));
    EXPECT_TRUE(frame.Model().GetCarregando());
    frame.Model().Aguardar();

    EXPECT_FALSE(frame.Model().GetCarregando());
    EXPECT_EQ(frame.gauProgress->maximum(), 3);
    EXPECT_EQ(gauge, (QList<int>{1, 2, 3, 0}));
    EXPECT_EQ(Total(frame), QStringLiteral("8"));
    EXPECT_EQ(frame.edtDescricao->Text(), QStringLiteral("ESTICADOR DA CORREIA"));
    TClientDataSet& cds = frame.Model().GetDataSet();
    // Under "Qtde" the sum of the rows' stock, beside "Total  " under "Status".
    EXPECT_EQ(Total(frame), QString::number(SomaQtde(cds)));
    TColumns& cols = frame.dbgEstoque->Columns();
    EXPECT_EQ(frame.dbgEstoque->TextoRodape(cols[cols.IndexOf(QStringLiteral("DESC_STATUS"))]), QStringLiteral("Total  "));
    EXPECT_FALSE(frame.dbgEstoque->RetanguloRodape(frame.ColunaQtde()).isEmpty());
    EXPECT_EQ(Linhas(cds), (QStringList{QStringLiteral("Esta Loja|Concluído|5|R$ 45,90"),
                                        QStringLiteral("FILIAL CENTRO|Concluído|3|R$ 47,50"),
                                        QStringLiteral("FILIAL NORTE|Inacessível|0|")}));
    ASSERT_TRUE(cds.Locate(QStringLiteral("nome_empresa"), QStringLiteral("FILIAL CENTRO"), {}));
    EXPECT_EQ(cds.FieldByName(QStringLiteral("dult_atlz_preco")).DisplayText(), QStringLiteral("01/03/2024"));
    EXPECT_TRUE(cds.FieldByName(QStringLiteral("dultimacompra")).IsNull());
    // The store's Basic login goes with the request.
    ASSERT_EQ(Servidor.Pedidos().size(), 1);
    EXPECT_EQ(Servidor.Pedidos().first().Cabecalho("Authorization"), QByteArray("Basic ") + QByteArray("loja:segredo").toBase64());
    FotografarWidget(frame, QStringLiteral("fmeEstoqueLojas"));
}

TEST_F(TEstoqueLojasTest, SettingsChooseTheSectorTheStockTypeAndTheApiVersion) {
    const struct {
        const char* Caso;
        const char* Romaneio;
        QVariant Versao;
        QString Total;
        QString Consulta;
    } casos[] = {
        {"plain, no version", "F", QVariant(), QStringLiteral("8"),
         QStringLiteral("/api/v1/lojas/1/estoque/0001?tipo=&formato=simplificado&filtros=apenasDispVenda")},
        {"packing slips, version 2", "T", QStringLiteral("v2"), QStringLiteral("6"),
         QStringLiteral("/api/v2/lojas/1/estoque/0001?tipo=F&formato=simplificado&filtros=apenasDispVenda")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Executar(QStringLiteral("delete from empresas_end_remoto"));
        Parametro(QStringLiteral("permite_emissao_romaneio = :r"), {{QStringLiteral("r"), QLatin1String(c.Romaneio)}});
        Loja(QStringLiteral("FILIAL"), Servidor.Endereco(), c.Versao);
        TfmeEstoqueLojas frame;
        frame.Consultar(QStringLiteral("0001"));
        frame.Model().Aguardar();
        EXPECT_EQ(Total(frame), c.Total);
        EXPECT_EQ(QString::fromUtf8(Servidor.Pedidos().last().Alvo), c.Consulta);
    }
}

TEST_F(TEstoqueLojasTest, WithoutOtherStoresOnlyThisStoreIsShownAndNothingRuns) {
    TfmeEstoqueLojas frame;
    int concluidos = 0;
    frame.Model().SetOnConcluido([&](IConsultaEstoqueLojasModel&) { ++concluidos; });
    frame.Consultar(QStringLiteral("9999"));  // not a product here
    EXPECT_FALSE(frame.Model().GetCarregando());
    EXPECT_EQ(Linhas(frame.Model().GetDataSet()), QStringList{QStringLiteral("Esta Loja|Concluído|0|")});
    EXPECT_EQ(Total(frame), QStringLiteral("0"));
    EXPECT_EQ(frame.edtDescricao->Text(), QString());
    EXPECT_EQ(concluidos, 0);
}

// Company 2 also holds 0001, at its own price, with its stock in its own
// store (sector 21): "this store" is the current company's.
TEST_F(TEstoqueLojasTest, ThisStoreIsTheCurrentCompanysProductAndSector) {
    Executar(QStringLiteral("insert into setores_emp (id, nome, acodempresa) values (21, 'LOJA DOIS', '2')"));
    NovoProduto(QStringLiteral("0001"), {{QStringLiteral("acodempresa"), QStringLiteral("2")},
                                         {QStringLiteral("adescricao"), QStringLiteral("ESTICADOR DA LOJA 2")},
                                         {QStringLiteral("nprecovenda"), 51.0}},
                {21});
    Executar(QStringLiteral("update produtos_estoque set nestoqatual = 7 where acodempresa = '2'"));
    const auto restaurar = qScopeGuard([this] { DefinirEmpresa("1"); });
    const struct {
        const char* Empresa;
        const char* Linha;
        const char* Descricao;
    } casos[] = {{"2", "Esta Loja|Concluído|7|R$ 51,00", "ESTICADOR DA LOJA 2"},
                 {"1", "Esta Loja|Concluído|5|R$ 45,90", "ESTICADOR DA CORREIA"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Empresa);
        DefinirEmpresa(c.Empresa);
        TfmeEstoqueLojas frame;
        frame.Consultar(QStringLiteral("0001"));
        EXPECT_EQ(Linhas(frame.Model().GetDataSet()), QStringList{QString::fromUtf8(c.Linha)});
        EXPECT_EQ(frame.edtDescricao->Text(), QString::fromUtf8(c.Descricao));
    }
}

TEST_F(TEstoqueLojasTest, AnActiveStoreWithoutAddressStopsTheQueryAndTheDialogIsNotShown) {
    Loja(QStringLiteral("FILIAL"), Servidor.Endereco());
    Loja(QStringLiteral("SEM ENDERECO"), QStringLiteral("  "));
    QdTeste::TModalRoteirizado modal;
    EXPECT_EQ(Erro<uAppCore::ERecNotFoundError>([] { TfrmDlgConEstoqueLojas::Executar(QStringLiteral("0001")); }),
              QStringLiteral("Não existe nenhum endereço remoto cadastrado para realizar a consulta.\r\nVerifique o "
                             "cadastro de endereços remotos das empresa e tente novamente."));
    EXPECT_EQ(modal.Executados(), 0);
    EXPECT_EQ(Servidor.Conexoes(), 0);
}

TEST_F(TEstoqueLojasTest, TheDialogShowsTheStoresAsTheyAnswer) {
    Loja(QStringLiteral("FILIAL CENTRO"), Servidor.Endereco());
    QdTeste::TModalRoteirizado modal;
    modal.Esperar([](TForm& F) {
        auto& d = static_cast<TfrmDlgConEstoqueLojas&>(F);
        d.fmeEstoqueLojas->Model().Aguardar();
        EXPECT_EQ(Total(*d.fmeEstoqueLojas), QStringLiteral("8"));
        FotografarWidget(F, QStringLiteral("frmDlgConEstoqueLojas"));
        return int(mrOk);
    });
    TfrmDlgConEstoqueLojas::Executar(QStringLiteral("0001"));
    EXPECT_EQ(modal.Executados(), 1);
}

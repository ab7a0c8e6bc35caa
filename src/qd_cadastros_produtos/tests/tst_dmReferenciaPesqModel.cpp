#include "BancoProdutosCadastro.h"

#include <dmReferenciaPesqModel.h>

#include <uAberturasProdutos.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QSemaphore>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace tst_dmReferenciaPesqModel_impl {

// An average task that answers Quantidade for every window once Liberar is
// released (at once when it is null).
class TTarefaMedia : public TCustomTask {
public:
    TTarefaMedia(double Quantidade, std::shared_ptr<QSemaphore> Liberar)
        : FQuantidade(Quantidade), FLiberar(std::move(Liberar)) {}
    void Execute() override {
        if (FLiberar) FLiberar->acquire();
        QJsonObject json;
        for (const char* m : {"3", "4", "6", "12"}) {
            json.insert(QStringLiteral("qtd_%1_meses").arg(QLatin1String(m)), FQuantidade);
            json.insert(QStringLiteral("qtd_media_%1_meses").arg(QLatin1String(m)), FQuantidade / 2);
        }
        SetResultJson(json);
    }

private:
    double FQuantidade;
    std::shared_ptr<QSemaphore> FLiberar;
};

class TReferenciaPesqModelTest : public TBancoProdutosCadastro {
protected:
    TReferenciaPesqModelTest() {
        for (const auto& [codigo, referencia] : {std::pair{"0001", "ABCD"}, std::pair{"0002", "ABD"},
                                                 std::pair{"0003", "D'AGUA 1/2"}, std::pair{"0004", "AB%X"}})
            NovoProduto(QLatin1String(codigo), {{QStringLiteral("areferencia"), QString::fromUtf8(referencia)}}, {1, 1001, 7});
        TAberturasProdutos::NovaTarefaMediaVendas = [this](const QString&, const QString& Produto) {
            return new TTarefaMedia(Quantidades.value(Produto), Travas.value(Produto));
        };
        TAberturasProdutos::NovaTarefaMediaCompras = TAberturasProdutos::NovaTarefaMediaVendas;
        Model = std::make_unique<TReferenciaPesqModel>();
    }
    ~TReferenciaPesqModelTest() override {
        for (const auto& t : Travas) t->release(2);
        Model.reset();
        // The tasks outlive the model; none is left for the next test.
        if (TBackgroundTaskRunner* runner = GetBackgroundTaskRunner(true)) runner->WaitAll();
        TAberturasProdutos::NovaTarefaMediaVendas = nullptr;
        TAberturasProdutos::NovaTarefaMediaCompras = nullptr;
    }
    // The averages grid as "period:bought:sold" rows.
    QString Medias() {
        QStringList linhas;
        TDataSet& m = Model->cdsMedias;
        for (m.First(); !m.Eof(); m.Next())
            linhas << QStringLiteral("%1:%2:%3").arg(m.FieldByName(QStringLiteral("periodo")).AsString(),
                                                    m.FieldByName(QStringLiteral("compras_total")).AsString(),
                                                    m.FieldByName(QStringLiteral("vendas_total")).AsString());
        return linhas.join(u';');
    }
    void EsperarMedias(const QString& Esperado) {
        QElapsedTimer relogio;
        relogio.start();
        while (Medias() != Esperado && relogio.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }

    QHash<QString, double> Quantidades;
    QHash<QString, std::shared_ptr<QSemaphore>> Travas;
    std::unique_ptr<TReferenciaPesqModel> Model;
};

}  // namespace tst_dmReferenciaPesqModel_impl

using namespace tst_dmReferenciaPesqModel_impl;

// References are bound: a quote or a "%" typed is searched as it is.
TEST_F(TReferenciaPesqModelTest, CountsAndFindsReferencesAsTyped) {
    const struct {
        const char* Texto;
        int Contagem;
        bool Achado;
    } casos[] = {{"ABC", 1, false},       // only ABCD starts with it, and ABC itself is no product
                 {"AB", 3, false},        // ABCD, ABD and AB%X
                 {"ABCD", 1, true},
                 {"D'AGUA 1/2", 1, true}, // the quote is a character like any other
                 {"AB%X", 1, true},
                 {"X' or '1'='1", 0, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Texto);
        EXPECT_EQ(Model->ContarReferencias(QString::fromUtf8(c.Texto)), c.Contagem);
        EXPECT_EQ(Model->LocalizarProduto(QString::fromUtf8(c.Texto), false), c.Achado);
    }
}

TEST_F(TReferenciaPesqModelTest, StockSummaryAlwaysShowsSectors1And1001) {
    Executar(QStringLiteral("update produtos_estoque set nestoqatual = 4 where acodproduto = '0002' and setor_id = 7"));
    const struct {
        const char* Codigo;
        const char* Setores;
    } casos[] = {{"0001", "LOJA;DISP VDA"}, {"0002", "VITRINE;LOJA;DISP VDA"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Codigo);
        ASSERT_TRUE(Model->LocalizarProduto(QLatin1String(c.Codigo), true));
        QStringList setores;
        for (Model->qryResumoEstoq.First(); !Model->qryResumoEstoq.Eof(); Model->qryResumoEstoq.Next())
            setores << Model->qryResumoEstoq.FieldByName(QStringLiteral("NOME")).AsString().trimmed();
        EXPECT_EQ(setores.join(u';'), QLatin1String(c.Setores));
    }
}

// A product found starts the two average tasks; one not found starts none.
TEST_F(TReferenciaPesqModelTest, AveragesComeFromTheTasksOfTheSearch) {
    Quantidades.insert(QStringLiteral("0001"), 6);
    Executar(QStringLiteral("update produtos set nprecocusto = 12.5 where acodproduto = '0001'"));
    ASSERT_TRUE(Model->LocalizarProduto(QStringLiteral("ABCD"), false));
    EsperarMedias(QStringLiteral("3:6:6;4:6:6;6:6:6;12:6:6"));
    EXPECT_EQ(Medias(), QStringLiteral("3:6:6;4:6:6;6:6:6;12:6:6"));
    EXPECT_EQ(Model->cdsMedias.FieldByName(QStringLiteral("compras_media")).AsFloat(), 3.0);
    EXPECT_EQ(Model->qryPesqProd.FieldByName(QStringLiteral("NPRECOCUSTO")).DisplayText(), QStringLiteral("12,50"));
    EXPECT_FALSE(Model->LocalizarProduto(QStringLiteral("NADA"), false));
    EXPECT_EQ(Medias(), QStringLiteral("3:0:0;4:0:0;6:0:0;12:0:0"));
}

// The regression of the old module: a slow task of an earlier search ended
// after a newer search began and wrote its numbers into the new grid.
TEST_F(TReferenciaPesqModelTest, NumbersOfAnEarlierSearchNeverReachTheNewerOne) {
    Quantidades.insert(QStringLiteral("0001"), 100);
    Quantidades.insert(QStringLiteral("0002"), 7);
    auto trava = std::make_shared<QSemaphore>(0);
    Travas.insert(QStringLiteral("0001"), trava);
    ASSERT_TRUE(Model->LocalizarProduto(QStringLiteral("ABCD"), false));  // its tasks wait
    ASSERT_TRUE(Model->LocalizarProduto(QStringLiteral("ABD"), false));
    EsperarMedias(QStringLiteral("3:7:7;4:7:7;6:7:7;12:7:7"));
    trava->release(2);
    // Let the first search's tasks end and report.
    QElapsedTimer relogio;
    relogio.start();
    while (relogio.elapsed() < 500) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(Medias(), QStringLiteral("3:7:7;4:7:7;6:7:7;12:7:7"));
}

// The model goes while its tasks still run: it neither waits for them nor
// runs the event loop inside its destruction (the window that owns it is
// half destroyed by then), and their answers reach nobody.
TEST_F(TReferenciaPesqModelTest, TheModelGoesWithoutWaitingForItsTasks) {
    Quantidades.insert(QStringLiteral("0001"), 5);
    auto trava = std::make_shared<QSemaphore>(0);
    Travas.insert(QStringLiteral("0001"), trava);
    ASSERT_TRUE(Model->LocalizarProduto(QStringLiteral("ABCD"), false));
    bool eventos = false;
    QTimer::singleShot(0, [&] {
        eventos = true;
        trava->release(2);  // so that a model that waits ends its wait
    });
    Model.reset();
    EXPECT_FALSE(eventos);
    trava->release(2);
    GetBackgroundTaskRunner()->WaitAll();  // the answers arrive: nobody to take them
}

TEST_F(TReferenciaPesqModelTest, HistoriesOfAReferenceWithItsCostsPerConversionUnit) {
    NovoTipoNota(2, "02");
    NovoTipoNota(1, "01");
    NovoFornecedor(60, QStringLiteral("FILIAL NORTE"), {{QStringLiteral("acgc"), QStringLiteral("11222333000262")},
                                                        {QStringLiteral("acidade"), QStringLiteral("MANAUS")}});
    NovaNota(1, "E", 2, QDateTime(QDate(2026, 11, 2), QTime(9, 0)), {{QStringLiteral("acodfornecedor"), 60}});
    // A line with nunid_trans 0 counts as factor 1.
    NovaLinhaNota(1, 1, 1, QStringLiteral("0001"),
                  {{QStringLiteral("nqtde"), 4},       {QStringLiteral("npreco"), 10},
                   {QStringLiteral("npercdesc"), 0},   {QStringLiteral("nvalorliquido"), 40},
                   {QStringLiteral("nunid_trans"), 0}, {QStringLiteral("astatus"), QStringLiteral("E")},
                   {QStringLiteral("cst"), QStringLiteral("060")}, {QStringLiteral("nvaloripi"), 0},
                   {QStringLiteral("vr_icms"), 0},     {QStringLiteral("vr_icms_st"), 0},
                   {QStringLiteral("vr_frete"), 8},    {QStringLiteral("vr_frete_ct"), 0},
                   {QStringLiteral("vr_seguro"), 0},   {QStringLiteral("vr_despesas"), 0},
                   {QStringLiteral("vr_custo_adic"), 0}, {QStringLiteral("vr_custo_adic_frete"), 0}});
    EXPECT_FALSE(Model->CarregarHistorico(QStringLiteral("ABCD")));  // bought, never sold
    TDataSet& compras = Model->HistCompras();
    ASSERT_EQ(compras.RecordCount(), 1);
    EXPECT_EQ(compras.FieldByName(QStringLiteral("QTDE_CONV")).AsFloat(), 4.0);
    EXPECT_EQ(compras.FieldByName(QStringLiteral("VR_UNIT_IPI_FRT")).AsFloat(), 12.0);
    EXPECT_EQ(compras.FieldByName(QStringLiteral("NPRECOCUSTO")).AsFloat(), 12.0);
    EXPECT_EQ(compras.FieldByName(QStringLiteral("ARAZAOSOCIAL")).AsString().trimmed(),
              QStringLiteral("FILIAL NORTE - MANAUS"));

    NovaNota(2, "S", 1, QDateTime(QDate(2026, 11, 5), QTime(9, 0)));
    NovaLinhaNota(2, 2, 1, QStringLiteral("0001"),
                  {{QStringLiteral("nqtde"), 1}, {QStringLiteral("npreco"), 29.9}, {QStringLiteral("astatus"), QStringLiteral("E")}});
    EXPECT_TRUE(Model->CarregarHistorico(QStringLiteral("ABCD")));
    EXPECT_EQ(Model->HistVendas().FieldByName(QStringLiteral("DESC_MODELO")).AsString().trimmed(), QString());
}

// Company 2 holds a product 0001 of the same reference, with its own stock
// and its own purchase and sale: company 1's search finds its own product
// once, with its own stock, and its histories list its own notes only.
TEST_F(TReferenciaPesqModelTest, TheSearchAndItsHistoriesAreTheCompanysOwn) {
    NovoTipoNota(2, "02");
    NovoTipoNota(1, "01");
    NovoFornecedor(60, QStringLiteral("FILIAL NORTE"));
    NovoProduto(QStringLiteral("0001"),
                {{QStringLiteral("acodempresa"), QStringLiteral("2")}, {QStringLiteral("areferencia"), QStringLiteral("ABCD")}},
                {1});
    for (const int e : {1, 2}) {
        Executar(QStringLiteral("update produtos_estoque set nestoqatual = :q where acodproduto = '0001' and "
                                "acodempresa = :e and setor_id = 1"),
                 {{QStringLiteral("q"), 10 * e}, {QStringLiteral("e"), QString::number(e)}});
        NovaNota(10 + e, "E", 2, QDateTime(QDate(2026, 11, 2), QTime(9, 0)),
                 {{QStringLiteral("acodfornecedor"), 60}, {QStringLiteral("acodempresa"), QString::number(e)}});
        NovaLinhaNota(10 + e, 10 + e, 1, QStringLiteral("0001"),
                      {{QStringLiteral("nqtde"), e},        {QStringLiteral("npreco"), 10},
                       {QStringLiteral("npercdesc"), 0},    {QStringLiteral("nvalorliquido"), 10 * e},
                       {QStringLiteral("nunid_trans"), 1},  {QStringLiteral("astatus"), QStringLiteral("E")},
                       {QStringLiteral("cst"), QStringLiteral("060")}, {QStringLiteral("nvaloripi"), 0},
                       {QStringLiteral("vr_icms"), 0},      {QStringLiteral("vr_icms_st"), 0},
                       {QStringLiteral("vr_frete"), 0},     {QStringLiteral("vr_frete_ct"), 0},
                       {QStringLiteral("vr_seguro"), 0},    {QStringLiteral("vr_despesas"), 0},
                       {QStringLiteral("vr_custo_adic"), 0}, {QStringLiteral("vr_custo_adic_frete"), 0}});
        NovaNota(20 + e, "S", 1, QDateTime(QDate(2026, 11, 5), QTime(9, 0)),
                 {{QStringLiteral("acodempresa"), QString::number(e)}});
        NovaLinhaNota(20 + e, 20 + e, 1, QStringLiteral("0001"),
                      {{QStringLiteral("nqtde"), e}, {QStringLiteral("npreco"), 29.9},
                       {QStringLiteral("astatus"), QStringLiteral("E")}});
    }
    ASSERT_TRUE(Model->LocalizarProduto(QStringLiteral("ABCD"), false));
    EXPECT_EQ(Model->qryPesqProd.RecordCount(), 1);
    EXPECT_EQ(Model->qryPesqProd.FieldByName(QStringLiteral("ACODEMPRESA")).AsString().trimmed(), QStringLiteral("1"));
    EXPECT_EQ(Model->qryPesqProd.FieldByName(QStringLiteral("NESTOQATUAL")).AsFloat(), 10.0);
    EXPECT_TRUE(Model->CarregarHistorico(QStringLiteral("ABCD")));
    const auto quantidades = [](TDataSet& D) {
        QStringList q;
        for (D.First(); !D.Eof(); D.Next()) q << QString::number(D.FieldByName(QStringLiteral("NQTDE")).AsFloat());
        return q.join(u';');
    };
    EXPECT_EQ(quantidades(Model->HistCompras()), QStringLiteral("1"));
    EXPECT_EQ(quantidades(Model->HistVendas()), QStringLiteral("1"));
}

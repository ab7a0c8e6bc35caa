#include "../../qd_produtos_regras/tests/BancoProdutos.h"

#include <dmMainFormController.h>
#include <uAppCorePermissoes.h>
#include <uFirebirdConnectionFactory.h>
#include <uQueryExecutor.h>
#include <uTasks.h>

#include <DateUtils.h>

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace tst_uAvisoPrecos_impl {

struct TAlerta {
    QString Cabecalho, Mensagem;
    std::function<void()> AoClicar;
};

// Company "1", its products and suppliers; the alerts recorded instead of shown.
class TAvisoPrecosTest : public TBancoProdutos {
protected:
    TAvisoPrecosTest() {
        // The counts are of this test's products alone, not the demo catalogue's.
        Executar(QStringLiteral("delete from inventarios_items"));
        Executar(QStringLiteral("delete from produtos_estoque"));
        Executar(QStringLiteral("delete from produtos"));
        const fb::ConnectParams p = Parametros();
        SetQueryConnectionFactory(
            std::make_shared<TFirebirdConnectionFactory>(QString(), p.database, p.user, p.password, p.charset));
        Hub = std::make_unique<TMainFormController>();
        Hub->MostrarAlerta = [this](const QString& Cabecalho, const QString& Mensagem, std::function<void()> Clique) {
            Alertas.append({Cabecalho, Mensagem, std::move(Clique)});
        };
        Permissoes.Add(std::make_shared<TPermissao>(QStringLiteral("AVISOPRECODESAT"), TPermissao::BitAcessar(),
                                                    QString()));
        Ctx.Permissoes = &Permissoes;
        Hub->AplicarPermissoes(Ctx);
    }
    ~TAvisoPrecosTest() override {
        GetBackgroundTaskRunner()->WaitAll();
        Hub.reset();
        SetQueryConnectionFactory(nullptr);
    }

    // A product of company "1" whose sale price was last updated Dias before
    // Hoje: the program's clock for customer 4, the database's for the others.
    void Produto(const char* Codigo, int Dias, const QVariant& Fornecedor = 1, double Estoque = 5,
                 const char* Inativo = "F") {
        NovoProduto(QString::fromLatin1(Codigo), {{QStringLiteral("dult_atlz_preco"), Hoje.addDays(-Dias)},
                                                  {QStringLiteral("nestoqatual"), Estoque},
                                                  {QStringLiteral("linativo"), QString::fromLatin1(Inativo)},
                                                  {QStringLiteral("icodforn"), Fornecedor}});
    }
    // One tick of the timer, with the background count (if any) answered.
    void Verificar() {
        Hub->tmrProdutosDesatualizadosTimer();
        GetBackgroundTaskRunner()->WaitAll();
    }
    QStringList Mensagens() const {
        QStringList r;
        for (const TAlerta& a : Alertas) r << a.Cabecalho + QStringLiteral(" | ") + a.Mensagem;
        return r;
    }

    // An open receivable of a customer, so the backup has a row.
    void ContaAberta() {
        NovoCliente(7, QStringLiteral("MARIA"));
        Executar(QStringLiteral("insert into contasreceber (id, documento, desdobramento, tipo_doc, cliente_id, "
                                "status, valor_nominal, data_vencto) values (1, '123', 1, 'D', 7, 'A', 150, "
                                "'2025-01-31')"));
    }

    QDate Hoje = ToQDateTime(Date()).date();
    std::unique_ptr<TMainFormController> Hub;
    TPermissoes Permissoes;
    TContextoAcesso Ctx;
    QList<TAlerta> Alertas;
};

const QString Titulo = QString::fromUtf8("Atenção! Preço de venda desatualizado");

TEST_F(TAvisoPrecosTest, Customer4CountsActiveProductsInStockPastTheTolerance) {
    Produto("0001", 20);
    Produto("0002", 20);
    Produto("0003", 10);              // within the tolerance
    Produto("0004", 20, 1, 0);        // out of stock
    Produto("0005", 20, 1, 5, "T");   // inactive
    const struct {
        const char* Caso;
        int Dias;
        QStringList Esperado;
    } Casos[] = {
        {"no tolerance: no warning", 0, {}},
        {"15 days", 15, {Titulo + QStringLiteral(" | Existe(m) 2 produto(s) desatualizado(s)")}},
        {"30 days: none old enough", 30, {}},
    };
    for (const auto& c : Casos) {
        SCOPED_TRACE(c.Caso);
        Alertas.clear();
        Parametro(QStringLiteral("cod_cliente = 4, dias_toleran_preco_prod_desat = :d"), {{QStringLiteral("d"), c.Dias}});
        Verificar();
        EXPECT_EQ(Mensagens(), c.Esperado);
    }
}

TEST_F(TAvisoPrecosTest, OtherCustomersUseTheSupplierLimitOrElseTheCompanys) {
    Hoje = QDate::currentDate();  // the count runs on the server's clock
    Executar(QStringLiteral("update fornecedor set dias_atualizacao_precos = 10 where acodfornecedor = 2"));
    Produto("0001", 15, 2);         // past its supplier's 10 days
    Produto("0002", 15, 1);         // within the company's 30
    Produto("0003", 40, QVariant());  // no supplier: never counted
    Produto("0004", 40, 3);         // past the company's 30
    const struct {
        const char* Caso;
        const char* Proibir;
        int Limite;
        QStringList Esperado;
    } Casos[] = {
        {"sale not refused: no warning", "F", 30, {}},
        {"no limit: no warning", "T", 0, {}},
        {"limit 30", "T", 30, {Titulo + QStringLiteral(" | Existe(m) 2 produto(s) desatualizado(s)")}},
    };
    for (const auto& c : Casos) {
        SCOPED_TRACE(c.Caso);
        Alertas.clear();
        Parametro(QStringLiteral("cod_cliente = 0, proibir_venda_prod_desat = :p, dias_limite_venda_prod_desat = :d"),
                  {{QStringLiteral("p"), QString::fromLatin1(c.Proibir)}, {QStringLiteral("d"), c.Limite}});
        Verificar();
        EXPECT_EQ(Mensagens(), c.Esperado);
    }
}

TEST_F(TAvisoPrecosTest, WithoutTheRightNothingIsCounted) {
    Produto("0001", 20);
    Parametro(QStringLiteral("cod_cliente = 4, dias_toleran_preco_prod_desat = 15"));
    TPermissoes nenhuma;
    Ctx.Permissoes = &nenhuma;
    Hub->AplicarPermissoes(Ctx);
    Verificar();
    EXPECT_TRUE(Alertas.isEmpty());
}

TEST_F(TAvisoPrecosTest, AFailedCountShowsOnlyTheErrorAlert) {
    const Exception erro(QStringLiteral("lost connection"));
    Hub->AvisarPrecosDesatualizados(nullptr, &erro);
    EXPECT_EQ(Mensagens(), QStringList{QStringLiteral("Erro | Erro consultando lista de produtos desatualizados")});
}

TEST_F(TAvisoPrecosTest, AClickOnTheAlertOpensTheProductQueryPreset) {
    Produto("0001", 20);
    Parametro(QStringLiteral("cod_cliente = 4, dias_toleran_preco_prod_desat = 15"));
    QList<TFiltroPrecosDesatualizados> abertas;
    Hub->AbrirConsultaProdutos = [&](const TFiltroPrecosDesatualizados& Filtro) { abertas << Filtro; };
    Verificar();
    ASSERT_EQ(Alertas.size(), 1);
    Alertas[0].AoClicar();
    ASSERT_EQ(abertas.size(), 1);
    EXPECT_TRUE(abertas[0].PorData);
    EXPECT_EQ(abertas[0].DataLimite, Date() - 15);
}

TEST_F(TAvisoPrecosTest, TheFirstCheckComesSoonAndTheNextOnesEveryHalfHour) {
    EXPECT_FALSE(Hub->tmrProdutosDesatualizados.isActive()) << "the main window enables it";
    EXPECT_EQ(Hub->tmrProdutosDesatualizados.interval(), 10000);
    Verificar();
    EXPECT_EQ(Hub->tmrProdutosDesatualizados.interval(), 1800000);
}

TEST_F(TAvisoPrecosTest, TheReceivablesBackupRunsOnlyWithAPositiveIntervalAndAnExistingFolder) {
    ContaAberta();
    const QString pasta = Pasta.Arquivo(QStringLiteral("backup"));
    const struct {
        const char* Caso;
        const char* Intervalo;
        bool CriarPasta;
        bool Ativo;
        int Arquivos;
    } Casos[] = {
        {"interval 0", "0", true, false, 1},
        {"60 minutes, folder missing", "60", false, true, 0},
        {"60 minutes", "60", true, true, 1},
    };
    for (const auto& c : Casos) {
        SCOPED_TRACE(c.Caso);
        QDir(pasta).removeRecursively();
        if (c.CriarPasta) QDir().mkpath(pasta);
        QdTeste::GravarArquivo(ArquivoConfig, QByteArray("[Backup_CR]\r\nIntervalo=") + c.Intervalo +
                                                  "\r\nDiretorio=" + pasta.toUtf8() + "\r\n");
        TMainFormController hub;
        EXPECT_EQ(hub.tmrExportar_CR.isActive(), c.Ativo);
        if (c.Ativo) { EXPECT_EQ(hub.tmrExportar_CR.interval(), 3600000); }
        // A tick runs the export whatever started the timer.
        hub.tmrExportar_CRTimer();
        const QStringList arquivos = QDir(pasta).entryList({QStringLiteral("BCK_CR_*")}, QDir::Files);
        EXPECT_EQ(arquivos.size(), c.Arquivos) << arquivos.join(QLatin1Char(' ')).toStdString();
    }
}

TEST_F(TAvisoPrecosTest, TheBackupNamesTheFileByTheMomentItWasWritten) {
    ContaAberta();
    const QString pasta = Pasta.Arquivo(QStringLiteral("bck"));
    QDir().mkpath(pasta);
    QdTeste::GravarArquivo(ArquivoConfig, "[Backup_CR]\r\nDiretorio=" + pasta.toUtf8() + "\r\n");
    Hub->tmrExportar_CRTimer();
    const QStringList arquivos = QDir(pasta).entryList(QDir::Files);
    ASSERT_EQ(arquivos.size(), 1);
    EXPECT_EQ(arquivos[0], QStringLiteral("BCK_CR_") + FormatDateTime(QStringLiteral("ddmmyyyy_hhnnss"), Now()) +
                               QStringLiteral(".xlsx"));
    EXPECT_GT(QFileInfo(QDir(pasta).filePath(arquivos[0])).size(), 0);
}

}  // namespace tst_uAvisoPrecos_impl

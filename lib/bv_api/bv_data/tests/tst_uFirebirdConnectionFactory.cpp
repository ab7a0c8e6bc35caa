#include <uFirebirdConnectionFactory.h>

#include <IB.h>
#include <QdFixtureBanco.h>
#include <QdTesting.h>
#include <Variants.h>

#include <QElapsedTimer>
#include <QStringList>

#include <atomic>
#include <memory>
#include <thread>

namespace tst_uFirebirdConnectionFactory_impl {

// A clock the clean-up thread may read while the test moves it.
using TRelogioCompartilhado = QdTeste::TRelogioMovel;

// Every row as "value|value|…", Null shown as "Null".
QStringList Linhas(IResultSet& Resultado, int Colunas) {
    QStringList linhas;
    for (; Resultado.HasRow(); Resultado.Next()) {
        QStringList valores;
        for (int i = 0; i < Colunas; ++i) {
            const QVariant v = Resultado.FieldValueByIndex(i);
            valores << (VarIsNull(v) ? QStringLiteral("Null") : VarToStr(v));
        }
        linhas << valores.join(u'|');
    }
    return linhas;
}

}  // namespace tst_uFirebirdConnectionFactory_impl

using namespace tst_uFirebirdConnectionFactory_impl;

class TConnectionPoolTest : public QdFixtureBanco {
protected:
    TConnectionPoolTest() {
        Executar(
            QStringLiteral("create table teste_item (id integer not null primary key, "
                           "nome varchar(20) character set ISO8859_1, preco numeric(15,2))"));
    }
    std::unique_ptr<TIBXConnectionPool> NovoPool(int Tamanho, int IntervaloSeg, int TimeoutMs,
                                                 const QString& Banco = {}) {
        const fb::ConnectParams p = Parametros();
        return std::make_unique<TIBXConnectionPool>(QString(), Banco.isEmpty() ? p.database : Banco, p.user, p.password,
                                                    p.charset, Tamanho, IntervaloSeg, TimeoutMs);
    }
    // Attachments to the copy other than the fixture's own.
    qint64 AnexosDoPool() {
        return Consultar(
                   QStringLiteral("select count(*) from mon$attachments "
                                  "where mon$system_flag = 0 and mon$attachment_id <> current_connection"))[0][0]
            .toLongLong();
    }
    qint64 Itens() { return Consultar(QStringLiteral("select count(*) from teste_item"))[0][0].toLongLong(); }
};

using TFirebirdConnectionFactoryTest = TConnectionPoolTest;

TEST_F(TFirebirdConnectionFactoryTest, QueryResultIsReadAfterTheConnectionWentBack) {
    Executar(QStringLiteral("insert into teste_item (id, nome, preco) values (1, 'PARAFUSO', 12.5)"));
    Executar(QStringLiteral("insert into teste_item (id, nome, preco) values (2, null, null)"));
    const fb::ConnectParams p = Parametros();
    TFirebirdConnectionFactory fabrica(QString(), p.database, p.user, p.password, QStringLiteral("ISO8859_1"));

    auto conexao = fabrica.GetConnection();
    conexao->StartTransaction(QString());
    IResultSetPtr resultado =
        conexao->ExecuteQuery(QStringLiteral("select id, nome as \"Descricao\", preco from teste_item order by id"));
    conexao->Commit();
    conexao.reset();

    ASSERT_FALSE(resultado->IsEmpty());
    EXPECT_EQ(resultado->FieldValue(QStringLiteral("DESCRICAO")), QVariant(QStringLiteral("PARAFUSO")));
    EXPECT_EQ(resultado->FieldValue(QStringLiteral("Id")), QVariant(1));
    EXPECT_EQ(Linhas(*resultado, 3), (QStringList{QStringLiteral("1|PARAFUSO|12,5"), QStringLiteral("2|Null|Null")}));
}

TEST_F(TFirebirdConnectionFactoryTest, ResultSetWithoutRowsOrClosedIsEmpty) {
    Executar(QStringLiteral("insert into teste_item (id, nome) values (1, 'ARRUELA')"));
    const fb::ConnectParams p = Parametros();
    TFirebirdConnectionFactory fabrica(QString(), p.database, p.user, p.password, QStringLiteral("ISO8859_1"));
    auto conexao = fabrica.GetConnection();

    auto vazio = conexao->ExecuteQuery(QStringLiteral("select id from teste_item where id < 0"));
    EXPECT_TRUE(vazio->IsEmpty());
    EXPECT_FALSE(vazio->HasRow());
    EXPECT_THROW(vazio->FieldValueByIndex(0), EVariantError);

    auto fechado = conexao->ExecuteQuery(QStringLiteral("select id, nome from teste_item"));
    ASSERT_TRUE(fechado->HasRow());
    EXPECT_THROW(fechado->FieldValue(QStringLiteral("preco")), EVariantError);
    fechado->Close();
    EXPECT_TRUE(fechado->IsEmpty());
    EXPECT_FALSE(fechado->HasRow());
    conexao->Commit();
}

TEST_F(TFirebirdConnectionFactoryTest, ExecuteQueryRunsStatementsWithoutCursor) {
    Executar(QStringLiteral("insert into teste_item (id, nome) values (1, 'ARRUELA')"));
    const fb::ConnectParams p = Parametros();
    TFirebirdConnectionFactory fabrica(QString(), p.database, p.user, p.password, QStringLiteral("ISO8859_1"));
    auto conexao = fabrica.GetConnection();

    auto alterado = conexao->ExecuteQuery(QStringLiteral("update teste_item set nome = 'PORCA' where id = 1"));
    EXPECT_TRUE(alterado->IsEmpty());
    auto devolvido =
        conexao->ExecuteQuery(QStringLiteral("update teste_item set preco = 2.5 where id = 1 returning nome, preco"));
    conexao->Commit();

    EXPECT_EQ(Linhas(*devolvido, 2), QStringList{QStringLiteral("PORCA|2,5")});
    EXPECT_EQ(Consultar(QStringLiteral("select nome from teste_item"))[0][0], QVariant(QStringLiteral("PORCA")));
}

TEST_F(TFirebirdConnectionFactoryTest, StartTransactionKeepsTheLastParametersWhenGivenBlank) {
    // 2: read committed record version (the default); 1: snapshot.
    struct {
        const char* Params;
        int Isolamento;
    } const casos[] = {{"", 2}, {"concurrency,nowait", 1}, {"  ", 1}, {"read_committed\nrec_version\nnowait", 2}};
    const fb::ConnectParams p = Parametros();
    TFirebirdConnectionFactory fabrica(QString(), p.database, p.user, p.password, QStringLiteral("ISO8859_1"));
    auto conexao = fabrica.GetConnection();
    auto isolamento = [&](const QString& Params) {
        conexao->StartTransaction(Params);
        auto r = conexao->ExecuteQuery(QStringLiteral(
            "select mon$isolation_mode from mon$transactions where mon$transaction_id = current_transaction"));
        conexao->Commit();
        return VarToInt(r->FieldValueByIndex(0));
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Params);
        EXPECT_EQ(isolamento(QString::fromUtf8(c.Params)), c.Isolamento);
    }
    EXPECT_THROW(conexao->StartTransaction(QStringLiteral("concurrency,nowiat")), EInvalidArgument);
    EXPECT_EQ(isolamento(QString()), 2) << "a list that was refused replaced the last good one";
}

TEST_F(TFirebirdConnectionFactoryTest, CommandsAreKeptOnlyWhenCommitted) {
    const fb::ConnectParams p = Parametros();
    TFirebirdConnectionFactory fabrica(QString(), p.database, p.user, p.password, QStringLiteral("ISO8859_1"));
    auto conexao = fabrica.GetConnection();

    conexao->StartTransaction(QString());
    EXPECT_TRUE(QdTeste::Lanca<EIBClientError>([&] { conexao->StartTransaction(QString()); },
                                               QStringLiteral("Transaction is active")));
    conexao->ExecuteCommand(QStringLiteral("insert into teste_item (id, nome) values (1, 'PORCA')"));
    conexao->Rollback();
    EXPECT_EQ(Itens(), 0);

    conexao->ExecuteCommand(QStringLiteral("insert into teste_item (id, nome) values (2, 'PINO')"));  // starts one
    conexao->Commit();
    EXPECT_EQ(Itens(), 1);
    EXPECT_TRUE(
        QdTeste::Lanca<EIBClientError>([&] { conexao->Commit(); }, QStringLiteral("Transaction is not active")));
    EXPECT_THROW(conexao->ExecuteQuery(QStringLiteral("select nada from tabela_inexistente")), EIBInterBaseError);
}

TEST_F(TConnectionPoolTest, BorrowerFindingEveryConnectionTakenTimesOut) {
    auto pool = NovoPool(2, 10, 200);
    auto a = pool->ObterConexao();
    auto b = pool->ObterConexao();
    EXPECT_TRUE(QdTeste::Lanca<EPoolConexoesError>([&] { pool->ObterConexao(); },
                                                   QStringLiteral("Estourado o tempo limite para obter uma conexão")));
    b.reset();
    EXPECT_NO_THROW(b = pool->ObterConexao());
    EXPECT_EQ(AnexosDoPool(), 2);
}

TEST_F(TConnectionPoolTest, ConnectionGivenBackReachesTheWaitingBorrowerOnItsThread) {
    auto pool = NovoPool(1, 10, 10000);
    auto emprestada = pool->ObterConexao();
    emprestada->ExecuteQuery(QStringLiteral("select 1 from rdb$database"));
    emprestada->Commit();

    QString resultado;
    std::thread outro([&] {
        try {
            auto conexao = pool->ObterConexao();
            auto r = conexao->ExecuteQuery(QStringLiteral("select 7 from rdb$database"));
            conexao->Commit();
            resultado = VarToStr(r->FieldValueByIndex(0));
        } catch (const Exception& e) {
            resultado = e.ClassName() + ": " + e.Message();
        }
    });
    // Given back only once the borrower waits: otherwise it might simply find it free.
    EXPECT_TRUE(QdTeste::EsperarAte([&] { return pool->Aguardando() == 1; })) << "the borrower never waited";
    emprestada.reset();
    outro.join();

    EXPECT_EQ(resultado, QStringLiteral("7"));
    EXPECT_EQ(AnexosDoPool(), 1) << "the attachment was not reused";
}

TEST_F(TConnectionPoolTest, ConnectionThatFailsToOpenGivesItsPlaceBack) {
    auto pool = NovoPool(1, 10, 200, CaminhoBanco() + QStringLiteral(".inexistente"));
    for (int tentativa = 1; tentativa <= 2; ++tentativa) {
        SCOPED_TRACE(tentativa);
        EXPECT_THROW(pool->ObterConexao(), EIBInterBaseError);  // not the time-out of a lost place
    }
}

TEST_F(TConnectionPoolTest, ConnectionGivenBackWithAnActiveTransactionIsRolledBack) {
    auto pool = NovoPool(1, 10, 1000);
    auto conexao = pool->ObterConexao();
    conexao->StartTransaction(QString());
    conexao->ExecuteCommand(QStringLiteral("insert into teste_item (id, nome) values (1, 'PORCA')"));
    conexao.reset();

    conexao = pool->ObterConexao();
    EXPECT_NO_THROW(conexao->StartTransaction(QString()));
    EXPECT_EQ(Itens(), 0);
    EXPECT_EQ(AnexosDoPool(), 1);
}

TEST_F(TConnectionPoolTest, CleanupClosesOnlyConnectionsIdleForTheInterval) {
    TRelogioCompartilhado relogio;
    auto pool = NovoPool(3, 1, 1000);
    auto emUso = pool->ObterConexao();
    auto ociosa = pool->ObterConexao();
    auto recente = pool->ObterConexao();
    ASSERT_EQ(AnexosDoPool(), 3);

    ociosa.reset();
    relogio.AvancarSegundos(2);  // emUso has been borrowed for as long
    recente.reset();

    EXPECT_TRUE(QdTeste::EsperarAte([&] { return AnexosDoPool() == 2; }));
    EXPECT_NO_THROW(emUso->ExecuteQuery(QStringLiteral("select 1 from rdb$database")));
    EXPECT_EQ(AnexosDoPool(), 2) << "the one given back last was closed too";
}

TEST_F(TConnectionPoolTest, FecharStopsTheCleanupAtOnceAndRefusesBorrowers) {
    auto pool = NovoPool(1, 10, 200);
    pool->ObterConexao().reset();  // meanwhile the clean-up thread has gone to sleep
    QElapsedTimer cronometro;
    cronometro.start();
    pool->Fechar();
    EXPECT_LT(cronometro.elapsed(), 4000) << "the clean-up thread was not woken";
    EXPECT_TRUE(QdTeste::Lanca<EPoolConexoesError>(
        [&] { pool->ObterConexao(); },
        QStringLiteral("Não é possível obter uma conexão: O Pool de conexões está fechado")));
}

TEST_F(TConnectionPoolTest, PoolGoneWhileAConnectionIsBorrowedClosesItWhenReleased) {
    auto pool = NovoPool(2, 10, 1000);
    auto emprestada = pool->ObterConexao();
    pool->ObterConexao().reset();  // idle in the pool
    ASSERT_EQ(AnexosDoPool(), 2);

    pool.reset();
    EXPECT_EQ(AnexosDoPool(), 1);
    EXPECT_NO_THROW(emprestada->ExecuteCommand(QStringLiteral("insert into teste_item (id) values (1)")));
    EXPECT_NO_THROW(emprestada->Commit());
    emprestada.reset();
    EXPECT_EQ(AnexosDoPool(), 0);
    EXPECT_EQ(Itens(), 1);
}

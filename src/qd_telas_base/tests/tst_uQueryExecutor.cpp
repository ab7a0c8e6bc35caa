/*
 * Runs SQL through TQueryExecutor against a Firebird test database and checks what its callback
 * receives and what stays committed. A call hands the statement to the background task runner;
 * when the task ends, the callback is run on the interface thread with either a result set or an
 * exception. The tests record that call in a TChamada, wait for the runner, and only then look at
 * it. The connection factory is global state: the fixture sets it and clears it again, and the
 * last test depends on its being clear.
 */
#include <uQueryExecutor.h>

#include <QdFixtureBanco.h>
#include <QdTesting.h>
#include <Variants.h>

#include <QCoreApplication>
#include <QObject>
#include <QScopeGuard>
#include <QStringList>
#include <QThread>

#include <memory>

namespace tst_uQueryExecutor_impl {

// What one callback received.
struct TChamada {
    // Stays false when the callback never ran, which tells a dropped call from one that brought an
    // empty result.
    bool Chamada = false;
    IResultSetPtr Resultado;
    QString Erro;  // "Class: message"; empty on success
    bool NaThreadDaInterface = false;
};

// The callback keeps a reference to Chamada, so the record must live until the runner has been
// waited for. The error is turned into text at once, and the pointer is not kept.
TQueryCallback Registrar(TChamada& Chamada) {
    return [&Chamada](IResultSetPtr Resultado, const Exception* Erro) {
        Chamada.Chamada = true;
        Chamada.Resultado = std::move(Resultado);
        if (Erro) Chamada.Erro = Erro->ClassName() + QStringLiteral(": ") + Erro->Message();
        Chamada.NaThreadDaInterface = QThread::currentThread() == QCoreApplication::instance()->thread();
    };
}

}  // namespace tst_uQueryExecutor_impl

using namespace tst_uQueryExecutor_impl;

class TQueryExecutorTest : public QdFixtureBanco {
protected:
    // Every test starts with one committed row, id 1 named PARAFUSO. The factory gets the
    // fixture's own connection parameters, so the executor and the fixture's queries see the same
    // database.
    TQueryExecutorTest() {
        Executar(QStringLiteral("create table teste_item (id integer not null primary key, "
                                "nome varchar(20) character set ISO8859_1)"));
        Executar(QStringLiteral("insert into teste_item (id, nome) values (1, 'PARAFUSO')"));
        const fb::ConnectParams p = Parametros();
        SetQueryConnectionFactory(std::make_shared<TFirebirdConnectionFactory>(QString(), p.database, p.user,
                                                                               p.password, p.charset));
    }
    ~TQueryExecutorTest() override {
        // Tasks still running use the factory and may call back with Dono, so they are finished
        // before either goes.
        GetBackgroundTaskRunner()->WaitAll();
        SetQueryConnectionFactory(nullptr);  // closes the pool before the copy goes
    }
    // Also lets the callbacks run: the tests read their records straight after this returns.
    void EsperarTarefas() { GetBackgroundTaskRunner()->WaitAll(); }
    // Reads through the fixture and not the executor, so a change shows up here only once it has
    // been committed.
    QStringList Nomes() {
        QStringList nomes;
        for (const fb::Row& linha : Consultar(QStringLiteral("select nome from teste_item order by id")))
            nomes << linha[0].toString();
        return nomes;
    }
    // The owner passed with the calls. As a member it outlives the destructor's body, and so the
    // wait made there.
    QObject Dono;
};

TEST_F(TQueryExecutorTest, SelectRowsReachTheCallbackOnTheUiThread) {
    TChamada chamada;
    TQueryExecutor::Executar(QStringLiteral("select id, nome from teste_item"), &Dono, Registrar(chamada));
    EsperarTarefas();

    ASSERT_TRUE(chamada.Chamada);
    EXPECT_TRUE(chamada.NaThreadDaInterface);
    EXPECT_EQ(chamada.Erro, QString());
    ASSERT_TRUE(chamada.Resultado);
    ASSERT_TRUE(chamada.Resultado->HasRow());
    // The column is asked for in upper case, the form Firebird gives to names written without
    // quotes.
    EXPECT_EQ(chamada.Resultado->FieldValue(QStringLiteral("NOME")), QVariant(QStringLiteral("PARAFUSO")));
}

TEST_F(TQueryExecutorTest, UpdateIsCommittedAndTheCallbackGetsAnEmptyResultSet) {
    TChamada chamada;
    TQueryExecutor::Executar(QStringLiteral("update teste_item set nome = 'PORCA' where id = 1"), &Dono,
                             Registrar(chamada));
    EsperarTarefas();

    ASSERT_TRUE(chamada.Chamada);
    EXPECT_EQ(chamada.Erro, QString());
    // Success without rows is a result set that is present but empty; a null one goes with an
    // error.
    ASSERT_TRUE(chamada.Resultado);
    EXPECT_TRUE(chamada.Resultado->IsEmpty());
    EXPECT_EQ(Nomes(), QStringList{QStringLiteral("PORCA")});
}

TEST_F(TQueryExecutorTest, SyntaxErrorReachesTheCallbackWithoutResultSet) {
    TChamada chamada;
    TQueryExecutor::Executar(QStringLiteral("selec nome from teste_item"), &Dono, Registrar(chamada));
    EsperarTarefas();

    ASSERT_TRUE(chamada.Chamada);
    EXPECT_TRUE(chamada.NaThreadDaInterface);
    EXPECT_FALSE(chamada.Resultado);
    EXPECT_TRUE(chamada.Erro.startsWith(QStringLiteral("EIBInterBaseError: "))) << chamada.Erro.toStdString();
    EXPECT_TRUE(chamada.Erro.contains(QStringLiteral("Token unknown"))) << chamada.Erro.toStdString();
}

// The rows a selectable block wrote before it failed outlive the failed
// fetch; committing then (as the old executor did) kept them.
TEST_F(TQueryExecutorTest, FailedStatementCommitsNothing) {
    TChamada chamada;
    // The first insert succeeds and its row is returned by suspend; the second repeats id 1 and
    // breaks the primary key on a later fetch. ARRUELA must then be missing as well, leaving
    // PARAFUSO alone.
    TQueryExecutor::Executar(QStringLiteral("execute block returns (n integer) as begin "
                                            "insert into teste_item (id, nome) values (2, 'ARRUELA'); n = 2; suspend; "
                                            "insert into teste_item (id, nome) values (1, 'REPETIDO'); n = 1; suspend; "
                                            "end"),
                             &Dono, Registrar(chamada));
    EsperarTarefas();

    ASSERT_TRUE(chamada.Chamada);
    EXPECT_FALSE(chamada.Resultado);
    EXPECT_TRUE(chamada.Erro.contains(QStringLiteral("PRIMARY"))) << chamada.Erro.toStdString();
    EXPECT_EQ(Nomes(), QStringList{QStringLiteral("PARAFUSO")});
}

TEST_F(TQueryExecutorTest, CallbackOfAnOwnerDestroyedMeanwhileIsDropped) {
    struct {
        const char* Caso;
        // One statement that works and one that fails, since the result and the error must both be
        // dropped.
        const char* SQL;
    } const casos[] = {
        {"success", "select nome from teste_item"},
        {"failure", "selec nome from teste_item"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        TChamada chamada;
        auto dono = std::make_unique<QObject>();
        TQueryExecutor::Executar(QString::fromLatin1(c.SQL), dono.get(), Registrar(chamada));
        dono.reset();  // the task's end is delivered through the event loop, so always after this
        EsperarTarefas();
        EXPECT_FALSE(chamada.Chamada);
    }
}

TEST_F(TQueryExecutorTest, TwoCallsInARowBothCallBack) {
    TChamada primeira, segunda;
    TQueryExecutor::Executar(QStringLiteral("select nome from teste_item where id = 1"), &Dono, Registrar(primeira));
    // Queued before the first has been waited for. The two answers differ, PARAFUSO and 0, so a
    // mixed-up result would be noticed.
    TQueryExecutor::Executar(QStringLiteral("select count(*) from teste_item where id = 2"), &Dono,
                             Registrar(segunda));
    EsperarTarefas();

    ASSERT_TRUE(primeira.Resultado);
    ASSERT_TRUE(segunda.Resultado);
    EXPECT_EQ(primeira.Resultado->FieldValueByIndex(0), QVariant(QStringLiteral("PARAFUSO")));
    EXPECT_EQ(segunda.Resultado->FieldValueByIndex(0).toInt(), 0);
}

TEST(TQueryExecutor, WithoutConnectionFactoryTheCallbackGetsTheError) {
    // Holds only if the fixture's destructor has put the factory back to null, whatever order the
    // tests run in.
    ASSERT_FALSE(GetQueryConnectionFactory());
    TChamada chamada;
    // With no owner there is nothing whose destruction could drop the callback, and it must still
    // be called, with the error in place of a result.
    TQueryExecutor::Executar(QStringLiteral("select 1 from rdb$database"), nullptr, Registrar(chamada));
    GetBackgroundTaskRunner()->WaitAll();

    ASSERT_TRUE(chamada.Chamada);
    EXPECT_FALSE(chamada.Resultado);
    EXPECT_EQ(chamada.Erro, QStringLiteral("EInvalidOperation: TQueryExecutor: no connection factory was set"));
}

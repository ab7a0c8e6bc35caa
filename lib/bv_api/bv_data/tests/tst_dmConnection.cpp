#include "ConexaoTeste.h"

#include <IB.h>
#include <uAppCore.h>

#include <QdTesting.h>

#include <QStringList>

#include <exception>
#include <set>
#include <thread>

namespace tst_dmConnection_impl {

QStringList Linhas(TStrings& Lista) { return Lista.ToStringList(); }

}  // namespace tst_dmConnection_impl

using namespace tst_dmConnection_impl;

using DmConnection = ConexaoTeste;

TEST_F(DmConnection, TwoConnectionsTakeGeneratorValuesAlternatelyWithoutRepeats) {
    Executar(QStringLiteral("create generator gen_teste_id"));
    auto outra = NovaConexao();
    std::set<int> vistos;
    for (int i = 0; i < 1000; ++i) {
        TConnection& c = (i % 2 == 0) ? *FConexao : *outra;
        vistos.insert(c.ProximoValorGerador(QStringLiteral("gen_teste_id"), 1));
    }
    ASSERT_EQ(vistos.size(), 1000u);
    EXPECT_EQ(*vistos.begin(), 1);
    EXPECT_EQ(*vistos.rbegin(), 1000);
    EXPECT_EQ(FConexao->ProximoValorGerador(QStringLiteral("GEN_TESTE_ID"), 0), 1000);
}

TEST_F(DmConnection, GeneratorPast32BitsRaisesInsteadOfWrapping) {
    Executar(QStringLiteral("create generator gen_teste_id"));
    Executar(QStringLiteral("set generator gen_teste_id to 2147483646"));
    EXPECT_EQ(FConexao->ProximoValorGerador(QStringLiteral("gen_teste_id"), 1), 2147483647);
    EXPECT_THROW(FConexao->ProximoValorGerador(QStringLiteral("gen_teste_id"), 1), EOperationError);
    Executar(QStringLiteral("set generator gen_teste_id to -2147483648"));
    EXPECT_THROW(FConexao->ProximoValorGerador(QStringLiteral("gen_teste_id"), -1), EOperationError);
}

TEST_F(DmConnection, NamesThatAreNotPlainIdentifiersAreRefused) {
    InserirPessoas();
    const QString nomes[] = {QStringLiteral("gen_x,0) from rdb$database; --"), QStringLiteral("1gen"),
                             QStringLiteral("gen x"), QString()};
    for (const QString& nome : nomes) {
        SCOPED_TRACE(nome.toStdString());
        EXPECT_THROW(FConexao->ProximoValorGerador(nome, 1), EInvalidArgument);
        EXPECT_THROW(FConexao->MaiorValor(nome, QStringLiteral("teste_pessoa")), EInvalidArgument);
        EXPECT_THROW(FConexao->MaiorValor(QStringLiteral("id"), nome), EInvalidArgument);
    }
}

TEST_F(DmConnection, UnknownGeneratorFailsWithTheDatabaseError) {
    EXPECT_THROW(FConexao->ProximoValorGerador(QStringLiteral("gen_inexistente"), 1), Exception);
}

TEST_F(DmConnection, MaiorValorIsZeroOnEmptyTableAndTheMaximumOtherwise) {
    EXPECT_EQ(FConexao->MaiorValor(QStringLiteral("id"), QStringLiteral("teste_pessoa")), 0);
    InserirPessoas();
    EXPECT_EQ(FConexao->MaiorValor(QStringLiteral("id"), QStringLiteral("teste_pessoa")), 4);
}

TEST_F(DmConnection, NovaSessaoParametersAreTheDefaultOrExactlyTheGivenLines) {
    auto padrao = FConexao->NovaSessao();
    EXPECT_EQ(Linhas(padrao->GetTransaction().Params()),
              (QStringList{"read_committed", "rec_version", "nowait", "no_auto_undo"}));
    EXPECT_FALSE(padrao->GetTransaction().InTransaction());
    auto leitura = FConexao->NovaSessao(QStringLiteral("concurrency\nnowait\nread"));
    EXPECT_EQ(Linhas(leitura->GetTransaction().Params()), (QStringList{"concurrency", "nowait", "read"}));
    EXPECT_NE(&leitura->GetTransaction(), &FConexao->IBTransaction1);
    EXPECT_EQ(&leitura->GetDatabase(), &FConexao->Database1);

    leitura->StartTransactionComParametros(QStringLiteral("read_committed\nrec_version\nwait"));
    EXPECT_EQ(Linhas(leitura->GetTransaction().Params()), (QStringList{"read_committed", "rec_version", "wait"}));
    EXPECT_TRUE(leitura->GetTransaction().InTransaction());
}

TEST_F(DmConnection, SessionCommitKeepsAndRollbackOrReleaseUndoes) {
    struct Caso {
        const char* nome;
        int fim;  // 0 commit, 1 rollback, 2 released while active
        qint64 esperado;
    } casos[] = {{"commit", 0, 1}, {"rollback", 1, 0}, {"released", 2, 0}};
    int id = 10;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ++id;
        {
            auto sessao = FConexao->NovaSessao();
            sessao->StartTransaction();
            auto q = sessao->NovaConsulta();
            q->GetSQL().SetText(QStringLiteral("insert into teste_pessoa (id, nome) values (:id, 'X')"));
            q->ParamByName(QStringLiteral("id")).SetAsInteger(id);
            q->Execute();
            EXPECT_EQ(ContarPessoas(QStringLiteral("id = %1").arg(id)), 0) << "visible before the end";
            if (c.fim == 0) sessao->Commit();
            if (c.fim == 1) sessao->Rollback();
        }
        EXPECT_EQ(ContarPessoas(QStringLiteral("id = %1").arg(id)), c.esperado);
    }
    // The rolled-back rows left no lock: another session writes them.
    auto sessao = FConexao->NovaSessao();
    sessao->StartTransaction();
    auto q = sessao->NovaConsulta();
    q->GetSQL().SetText(QStringLiteral("insert into teste_pessoa (id, nome) values (12, 'Y')"));
    q->Execute();
    EXPECT_EQ(q->RowsAffected(), 1);
    sessao->Commit();
}

// A look that writes nothing starts no read-write transaction: the engine
// would force its header to disk for it. What is read is the committed state;
// a write is refused; a failing look is rolled back and raised.
TEST_F(DmConnection, LerRunsInAReadOnlySessionOfItsOwn) {
    Executar(QStringLiteral("insert into teste_pessoa (id, nome) values (40, 'Lida')"));
    int somenteLeitura = -1;
    QString nome;
    FConexao->Ler([&](IConnectionSession& Leitura) {
        auto q = Leitura.NovaConsulta();
        q->GetSQL().SetText(QStringLiteral(
            "select mon$read_only from mon$transactions where mon$transaction_id = current_transaction"));
        q->Open();
        somenteLeitura = q->Fields()[0].AsInteger();
        q->Close();
        q->GetSQL().SetText(QStringLiteral("select nome from teste_pessoa where id = 40"));
        q->Open();
        nome = q->Fields()[0].AsString();
        q->Close();
    });
    EXPECT_EQ(somenteLeitura, 1);
    EXPECT_EQ(nome, QStringLiteral("Lida"));
    EXPECT_THROW(FConexao->Ler([](IConnectionSession& Leitura) {
        auto q = Leitura.NovaConsulta();
        q->GetSQL().SetText(QStringLiteral("insert into teste_pessoa (id, nome) values (41, 'B')"));
        q->Execute();
    }),
                 EIBError);
    EXPECT_EQ(ContarPessoas(QStringLiteral("id = 41")), 0);
}

// Open for the whole run, a read-write shared transaction held back garbage
// collection on every row the program touched.
TEST_F(DmConnection, SharedTransactionOnlyReadsWhateverItsParametersSay) {
    const char* const estacoes[] = {"read_committed,no_rec_version,wait", "write,concurrency,nowait",
                                    "isc_tpb_write,read_committed,rec_version,nowait"};
    for (const char* texto : estacoes) {
        SCOPED_TRACE(texto);
        TConnection conexao;
        TStrings& params = conexao.IBTransaction1.Params();
        params.Delimiter = u',';
        params.SetDelimitedText(QString::fromLatin1(texto));  // as the station settings set it
        conexao.SetDatabaseName(CaminhoBanco());
        conexao.SetLogin(Parametros().user, Parametros().password);
        conexao.Conectar();
        TConsulta leitura(nullptr, conexao.Contexto());
        leitura.GetSQL().SetText(QStringLiteral(
            "select mon$read_only from mon$transactions where mon$transaction_id = current_transaction"));
        leitura.Open();
        EXPECT_EQ(leitura.Fields()[0].AsInteger(), 1);
        leitura.Close();
        TConsulta escrita(nullptr, conexao.Contexto());
        escrita.GetSQL().SetText(QStringLiteral("insert into teste_pessoa (id, nome) values (1, 'A')"));
        EXPECT_THROW(escrita.Execute(), EIBError);
    }
}

TEST_F(DmConnection, RetainingFormsKeepTheSharedTransactionOpenAndSeeCommittedWork) {
    auto sessao = FConexao->GetSessao();
    ASSERT_TRUE(sessao);
    EXPECT_EQ(&sessao->GetTransaction(), &FConexao->IBTransaction1);
    EXPECT_TRUE(FConexao->IBTransaction1.InTransaction());
    InserirPessoas();
    sessao->CommitRetaining();
    EXPECT_TRUE(FConexao->IBTransaction1.InTransaction());
    sessao->RollbackRetaining();
    EXPECT_TRUE(FConexao->IBTransaction1.InTransaction());
    auto q = ConsultaFactory->NovaConsulta();
    q->GetSQL().SetText(QStringLiteral("select count(*) from teste_pessoa"));
    q->Open();
    EXPECT_EQ(q->Fields()[0].AsInteger(), 4);
}

TEST_F(DmConnection, SetDatabaseNameOnOpenConnectionClosesIt) {
    FConexao->SetDatabaseName(CaminhoBanco());
    EXPECT_FALSE(FConexao->Database1.Connected());
    EXPECT_FALSE(FConexao->IBTransaction1.InTransaction());
    EXPECT_FALSE(FConexao->GetSessao());

    FConexao->Conectar();
    ASSERT_TRUE(FConexao->GetSessao());
    EXPECT_TRUE(FConexao->GetSessao()->GetTransaction().InTransaction());
}

TEST_F(DmConnection, NamesWithQuotesAndAccentsAreBoundAsParameters) {
    const QString nomes[] = {QString::fromUtf8("D'ÁVILA"), QString::fromUtf8("O'CONNOR; DELETE FROM teste_pessoa"),
                             QString::fromUtf8("JOÃO DA CONCEIÇÃO")};
    auto sessao = FConexao->NovaSessao();
    sessao->StartTransaction();
    auto ins = sessao->NovaConsulta();
    ins->GetSQL().SetText(QStringLiteral("insert into teste_pessoa (id, nome) values (:id, :nome)"));
    for (int i = 0; i < 3; ++i) {
        ins->ParamByName(QStringLiteral("id")).SetAsInteger(i + 1);
        ins->ParamByName(QStringLiteral("nome")).SetAsString(nomes[i]);
        ins->Execute();
    }
    sessao->Commit();
    auto q = ConsultaFactory->NovaConsulta();
    q->GetSQL().SetText(QStringLiteral("select id, nome from teste_pessoa where nome = :nome"));
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(nomes[i].toStdString());
        q->Close();
        q->ParamByName(QStringLiteral("nome")).SetAsString(nomes[i]);
        q->Open();
        ASSERT_FALSE(q->IsEmpty());
        EXPECT_EQ(q->FieldByName(QStringLiteral("id")).AsInteger(), i + 1);
        EXPECT_EQ(q->FieldByName(QStringLiteral("nome")).AsString(), nomes[i]);
    }
}

TEST_F(DmConnection, WorkerThreadUsingTheConnectionRaises) {
#ifndef QD_THREAD_CHECKS
    GTEST_SKIP() << "thread checks are off in this build";
#endif
    Executar(QStringLiteral("create generator gen_teste_id"));
    std::exception_ptr erroGerador, erroSessao;
    std::thread worker([&] {
        try {
            FConexao->ProximoValorGerador(QStringLiteral("gen_teste_id"), 1);
        } catch (...) {
            erroGerador = std::current_exception();
        }
        try {
            FConexao->NovaSessao();
        } catch (...) {
            erroSessao = std::current_exception();
        }
    });
    worker.join();
    ASSERT_TRUE(erroGerador);
    ASSERT_TRUE(erroSessao);
    EXPECT_THROW(std::rethrow_exception(erroGerador), EInvalidOperation);
    EXPECT_THROW(std::rethrow_exception(erroSessao), EInvalidOperation);
    EXPECT_EQ(FConexao->ProximoValorGerador(QStringLiteral("gen_teste_id"), 0), 0);
}

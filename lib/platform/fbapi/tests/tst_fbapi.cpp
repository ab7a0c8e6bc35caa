#include <QdFixtureBanco.h>
#include <QdTesting.h>
#include <fbapi.h>
#include <fbinternal.h>

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QThread>

#include <chrono>
#include <csignal>
#include <exception>
#include <future>
#include <thread>
#include <vector>

#include <fcntl.h>

// ---- transaction parameters ----------------------------------------------------------------------------------------

TEST(TransactionParams, ParseBuildsTpb) {
    struct {
        const char* Texto;
        const char* TpbHex;
    } const casos[] = {
        {"", ""},  // server defaults
        {"read_committed,rec_version,nowait", "030f1107"},
        {"read_committed\r\nno_rec_version\r\nwait", "030f1206"},  // one per line, as components hold them
        {"ISC_TPB_CONCURRENCY", "0302"},                           // prefix and case
        {" concurrency , nowait , read ", "03020708"},
        {"consistency,write", "030109"},
        {"nowait,", "0307"},  // a trailing separator adds nothing
        {"read_committed,rec_version,wait,lock_timeout=5", "030f1106150405000000"},
        {"isc_tpb_lock_timeout = 300", "0315042c010000"},  // little-endian 4-byte value
        {"read_committed,rec_version,nowait,no_auto_undo", "030f110714"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Texto);
        EXPECT_EQ(fb::TransactionParams::Parse(QString::fromUtf8(c.Texto)).Tpb().toHex().toStdString(), c.TpbHex);
    }
}

TEST(TransactionParams, AutoUndoIsOffOnlyWithNoAutoUndo) {
    EXPECT_TRUE(fb::TransactionParams::Parse("").AutoUndo());
    EXPECT_TRUE(fb::TransactionParams::Parse("read_committed,lock_timeout=20").AutoUndo());  // 20 as a value
    EXPECT_FALSE(fb::TransactionParams::Parse("read_committed\nISC_TPB_NO_AUTO_UNDO").AutoUndo());
}

TEST(TransactionParams, WaitsUnlessNowait) {
    const struct {
        const char* Texto;
        bool Espera;
    } casos[] = {{"", true},
                 {"read_committed,rec_version", true},
                 {"read_committed,lock_timeout=5", true},
                 {"read_committed\nISC_TPB_NOWAIT", false},
                 {"nowait,wait", true}};
    for (const auto& c : casos) EXPECT_EQ(fb::TransactionParams::Parse(c.Texto).Waits(), c.Espera) << c.Texto;
}

// Only a read-committed transaction may try a conflicting statement again.
TEST(TransactionParams, ReadCommittedOnlyWhenTheLastIsolationNamedIsIt) {
    const struct {
        const char* Texto;
        bool Lidos;
    } casos[] = {{"", false},  // the server's default: a snapshot
                 {"read_committed,rec_version,nowait,no_auto_undo", true},
                 {"concurrency,wait", false},
                 {"consistency", false},
                 {"concurrency,read_committed", true}};
    for (const auto& c : casos)
        EXPECT_EQ(fb::TransactionParams::Parse(c.Texto).ReadCommitted(), c.Lidos) << c.Texto;
}

TEST(TransactionParams, ParseRejectsUnknownOrMalformedItems) {
    const char* const casos[] = {"read_commited",    "nowait,dirty_read", "lock_timeout",
                                 "lock_timeout=abc", "lock_timeout=-1",   "wait=5"};
    for (const char* texto : casos) {
        SCOPED_TRACE(texto);
        EXPECT_THROW(fb::TransactionParams::Parse(QString::fromUtf8(texto)), EInvalidArgument);
    }
}

// A text is read once per thread and kept: what comes back later, on this
// thread or another, and after many other texts have pushed it out, must be
// what a first reading gave, and a bad text must raise every time.
TEST(TransactionParams, AKeptReadingEqualsAFreshOne) {
    const auto igual = [](const fb::TransactionParams& A, const fb::TransactionParams& B) {
        return A.Tpb() == B.Tpb() && A.AutoUndo() == B.AutoUndo() && A.Waits() == B.Waits() &&
               A.ReadCommitted() == B.ReadCommitted();
    };
    const QStringList textos = {"read_committed\nrec_version\nnowait\nno_auto_undo",
                                "read_committed\nrec_version\nnowait\nread", "concurrency,wait,lock_timeout=7", ""};
    std::vector<fb::TransactionParams> primeiras;
    for (const QString& t : textos) primeiras.push_back(fb::TransactionParams::Parse(t));
    EXPECT_EQ(primeiras[0].Tpb().toHex().toStdString(), "030f110714");
    EXPECT_FALSE(primeiras[0].AutoUndo());
    EXPECT_FALSE(primeiras[1].Waits());

    for (int vez = 0; vez < 2; ++vez) {
        for (int i = 0; i < textos.size(); ++i) EXPECT_TRUE(igual(fb::TransactionParams::Parse(textos[i]), primeiras[size_t(i)])) << vez << ' ' << i;
        // More texts than are kept: the ones above are read again afterwards.
        for (int n = 0; n < 100; ++n)
            EXPECT_EQ(fb::TransactionParams::Parse(QStringLiteral("lock_timeout=%1").arg(n)).Tpb().mid(3, 1), QByteArray(1, char(n)));
    }
    // Another thread, its own readings: the same results.
    std::async(std::launch::async, [&] {
        for (int i = 0; i < textos.size(); ++i) EXPECT_TRUE(igual(fb::TransactionParams::Parse(textos[i]), primeiras[size_t(i)])) << i;
    }).get();
    for (int vez = 0; vez < 2; ++vez) EXPECT_THROW(fb::TransactionParams::Parse("read_commited"), EInvalidArgument) << vez;
}

class FbTransacaoTest : public QdFixtureBanco {
protected:
    FbTransacaoTest() {
        auto tra = Banco().Start();
        Banco().ExecuteImmediate(*tra, "create table ITENS (ID integer not null primary key, NOME varchar(20))");
        tra->Commit();
    }
    qint64 Contar() { return Consultar("select count(*) from ITENS")[0][0].toLongLong(); }
    void Inserir(fb::Transaction& Tra, int Id) {
        Banco().Prepare(Tra, "insert into ITENS (ID) values (:id)")->Execute(Tra, {{"id", Id}});
    }
};

// What the engine reports for the running transaction is the oracle that the
// parameter block was understood: isolation 1 = concurrency, 2 = read committed
// record version, 3 = read committed no record version; lock timeout -1 = wait;
// auto undo 0 = no undo log (a rollback marks the transaction dead).
// The files and sockets an attachment leaves open are close-on-exec: a viewer
// the program starts later does not hold the database.
TEST_F(FbTransacaoTest, AnAttachmentLeavesNoDescriptorAChildWouldInherit) {
    auto outra = fb::Attachment::Open(Parametros());
    QStringList herdaveis;
    for (const QFileInfo& f : QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::Files | QDir::System)) {
        const int fd = f.fileName().toInt();
        const int flags = fcntl(fd, F_GETFD);
        if (fd >= 3 && flags >= 0 && !(flags & FD_CLOEXEC)) herdaveis << f.fileName() + u'=' + f.symLinkTarget();
    }
    EXPECT_EQ(herdaveis, QStringList());
}

TEST_F(FbTransacaoTest, StartAppliesParametersAsTheEngineReportsThem) {
    struct {
        const char* Texto;
        int Isolamento, Espera, SoLeitura, AutoUndo;
    } const casos[] = {
        {"", 1, -1, 0, 1},
        {"read_committed,rec_version,nowait", 2, 0, 0, 1},
        {"read_committed,no_rec_version,wait", 3, -1, 0, 1},
        {"read_committed,rec_version,nowait,read", 2, 0, 1, 1},
        {"concurrency,wait,lock_timeout=7", 1, 7, 0, 1},
        {"read_committed,rec_version,nowait,no_auto_undo", 2, 0, 0, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Texto);
        auto tra = Banco().Start(fb::TransactionParams::Parse(QString::fromUtf8(c.Texto)));
        auto cursor = Banco()
                          .Prepare(*tra,
                                   "select mon$isolation_mode, mon$lock_timeout, mon$read_only, mon$auto_undo "
                                   "from mon$transactions where mon$transaction_id = current_transaction")
                          ->Open(*tra);
        fb::Row linha;
        ASSERT_TRUE(cursor->Fetch(linha));
        EXPECT_EQ(linha[0].toInt(), c.Isolamento);
        EXPECT_EQ(linha[1].toInt(), c.Espera);
        EXPECT_EQ(linha[2].toInt(), c.SoLeitura);
        EXPECT_EQ(linha[3].toInt(), c.AutoUndo);
    }
}

TEST_F(FbTransacaoTest, CommitRetainingMakesWorkDurableAndKeepsTransaction) {
    auto tra = Banco().Start();
    Inserir(*tra, 1);
    tra->CommitRetaining();
    ASSERT_TRUE(tra->Active());
    EXPECT_EQ(Contar(), 1);  // seen by another transaction
    Inserir(*tra, 2);
    tra->Rollback();
    EXPECT_EQ(Contar(), 1);  // the rollback undid only what came after
}

TEST_F(FbTransacaoTest, RollbackRetainingUndoesWorkAndKeepsTransaction) {
    auto tra = Banco().Start();
    Inserir(*tra, 1);
    tra->RollbackRetaining();
    ASSERT_TRUE(tra->Active());
    Inserir(*tra, 2);
    tra->Commit();
    EXPECT_FALSE(tra->Active());
    const auto linhas = Consultar("select ID from ITENS");
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_EQ(linhas[0][0].toInt(), 2);
}

TEST_F(FbTransacaoTest, OpenCursorSurvivesCommitRetainingButNotCommit) {
    for (int id = 1; id <= 3; ++id) Executar("insert into ITENS (ID) values (:id)", {{"id", id}});
    auto tra = Banco().Start();
    auto cursor = Banco().Prepare(*tra, "select ID from ITENS order by ID")->Open(*tra);
    fb::Row linha;
    ASSERT_TRUE(cursor->Fetch(linha));
    tra->CommitRetaining();
    ASSERT_TRUE(cursor->Fetch(linha));
    EXPECT_EQ(linha[0].toInt(), 2);
    tra->Commit();
    EXPECT_THROW(cursor->Fetch(linha), EInvalidOperation);
}

TEST_F(FbTransacaoTest, DestroyingAnActiveTransactionRollsItBack) {
    {
        auto tra = Banco().Start();
        Inserir(*tra, 1);
    }
    EXPECT_EQ(Contar(), 0);
}

TEST_F(FbTransacaoTest, EndedTransactionRefusesWork) {
    auto tra = Banco().Start();
    tra->Commit();
    EXPECT_THROW(tra->Commit(), EInvalidOperation);
    EXPECT_THROW(Inserir(*tra, 1), EInvalidOperation);
}

TEST_F(FbTransacaoTest, ObjectsOutlivingTheirAttachmentRefuseWork) {
    auto outro = fb::Attachment::Open(Parametros());
    auto tra = outro->Start();
    auto stmt = outro->Prepare(*tra, "select count(*) from ITENS");
    outro.reset();  // rolls back tra, frees stmt
    EXPECT_FALSE(tra->Active());
    auto minha = Banco().Start();
    EXPECT_THROW(stmt->Open(*minha), EInvalidOperation);
}

TEST_F(FbTransacaoTest, NowaitReportsAConflictAtOnce) {
    Executar("insert into ITENS (ID, NOME) values (1, 'A')");
    const auto params = fb::TransactionParams::Parse("read_committed,rec_version,nowait");
    auto t1 = Banco().Start(params);
    auto t2 = Banco().Start(params);
    Banco().Prepare(*t1, "update ITENS set NOME = 'B' where ID = 1")->Execute(*t1);
    try {
        Banco().Prepare(*t2, "update ITENS set NOME = 'C' where ID = 1")->Execute(*t2);
        FAIL() << "no conflict reported";
    } catch (const fb::Error& e) {
        EXPECT_EQ(e.SQLCode(), -913);
        EXPECT_TRUE(e.HasCode(335544451));  // isc_update_conflict
    }
}

// ---- errors --------------------------------------------------------------------------------------------------------

class FbErroTest : public FbTransacaoTest {};

TEST_F(FbErroTest, UniqueViolationCarriesSqlCodeAndMessageAndLeavesTransactionUsable) {
    auto tra = Banco().Start();
    Inserir(*tra, 1);
    try {
        Inserir(*tra, 1);
        FAIL() << "duplicate key accepted";
    } catch (const fb::Error& e) {
        EXPECT_EQ(e.SQLCode(), -803);
        EXPECT_EQ(e.IBErrorCode(), 335544665);  // isc_unique_key_violation
        EXPECT_TRUE(e.Message().contains("violation of PRIMARY or UNIQUE KEY constraint")) << e.Message().toStdString();
        EXPECT_TRUE(e.Message().contains("ITENS")) << e.Message().toStdString();
    }
    Inserir(*tra, 2);
    tra->Commit();
    EXPECT_EQ(Contar(), 2);
}

TEST_F(FbErroTest, ForeignKeyViolationCarriesSqlCode) {
    auto ddl = Banco().Start();
    Banco().ExecuteImmediate(*ddl,
                             "create table FILHOS (ID integer not null primary key, "
                             "ITEM integer references ITENS (ID))");
    ddl->Commit();
    try {
        Executar("insert into FILHOS (ID, ITEM) values (1, 99)");
        FAIL() << "orphan row accepted";
    } catch (const fb::Error& e) {
        EXPECT_EQ(e.SQLCode(), -530);
        EXPECT_EQ(e.IBErrorCode(), 335544466);  // isc_foreign_key
        EXPECT_TRUE(e.Message().contains("FOREIGN KEY")) << e.Message().toStdString();
    }
}

TEST_F(FbErroTest, PrepareErrorNamesTheProblem) {
    auto tra = Banco().Start();
    try {
        Banco().Prepare(*tra, "select NADA from ITENS");
        FAIL() << "unknown column accepted";
    } catch (const fb::Error& e) {
        EXPECT_EQ(e.SQLCode(), -206);
        EXPECT_TRUE(e.Message().contains("NADA")) << e.Message().toStdString();
        const fb::Error copia = e;  // the copy keeps the vector's strings alive
        EXPECT_EQ(copia.Message(), e.Message());
        EXPECT_EQ(copia.SQLCode(), -206);
    }
}

// ---- generators ----------------------------------------------------------------------------------------------------

TEST_F(FbTransacaoTest, GenIdGoesBeyond32Bits) {
    auto tra = Banco().Start();
    Banco().ExecuteImmediate(*tra, "create sequence GEN_TESTE");
    tra->Commit();
    Executar("alter sequence GEN_TESTE restart with 4294967295");
    tra = Banco().Start();
    EXPECT_EQ(Banco().GenId(*tra, "gen_teste", 1), Q_INT64_C(4294967296));
    EXPECT_EQ(Banco().GenId(*tra, "GEN_TESTE", 0), Q_INT64_C(4294967296));
    EXPECT_EQ(Banco().GenId(*tra, "GEN_TESTE", 10), Q_INT64_C(4294967306));
}

TEST_F(FbTransacaoTest, GenIdRefusesNamesThatAreNotIdentifiers) {
    auto tra = Banco().Start();
    EXPECT_THROW(Banco().GenId(*tra, "GEN_X, 1) from rdb$database union select 1", 1), EInvalidArgument);
    EXPECT_THROW(Banco().GenId(*tra, "", 1), EInvalidArgument);
}

// ---- statement cache -----------------------------------------------------------------------------------------------

TEST_F(FbTransacaoTest, PrepareReusesIdleStatementsButNotBusyOnes) {
    for (int id = 1; id <= 2; ++id) Executar("insert into ITENS (ID) values (:id)", {{"id", id}});
    auto tra = Banco().Start();
    const QString sql = "select ID from ITENS order by ID";
    auto a = Banco().Prepare(*tra, sql);
    EXPECT_EQ(Banco().Prepare(*tra, sql), a);

    auto c1 = a->Open(*tra);
    auto b = Banco().Prepare(*tra, sql);
    ASSERT_NE(b, a);
    auto c2 = b->Open(*tra);  // both cursors walk the same query independently
    fb::Row r1, r2;
    ASSERT_TRUE(c1->Fetch(r1));
    ASSERT_TRUE(c1->Fetch(r1));
    ASSERT_TRUE(c2->Fetch(r2));
    EXPECT_EQ(r1[0].toInt(), 2);
    EXPECT_EQ(r2[0].toInt(), 1);
}

// A station's round of work runs some hundred and fifty statements in turn:
// the second round finds every one prepared. Past the cache's size, the
// least recently used goes.
TEST_F(FbTransacaoTest, StatementCacheKeepsAStationsRoundOfStatements) {
    auto tra = Banco().Start();
    auto texto = [](size_t I) { return QStringLiteral("select %1 from rdb$database").arg(I); };
    std::vector<std::shared_ptr<fb::Statement>> rodada;
    for (size_t i = 0; i < 150; ++i) rodada.push_back(Banco().Prepare(*tra, texto(i)));
    for (size_t i = 0; i < 150; ++i) EXPECT_EQ(Banco().Prepare(*tra, texto(i)), rodada[i]) << i;

    rodada.clear();
    auto primeiro = Banco().Prepare(*tra, texto(0));
    for (size_t i = 1; i <= fb::Attachment::StatementCacheSize; ++i) Banco().Prepare(*tra, texto(i));
    EXPECT_NE(Banco().Prepare(*tra, texto(0)), primeiro);
    auto recente = Banco().Prepare(*tra, texto(fb::Attachment::StatementCacheSize));
    EXPECT_EQ(Banco().Prepare(*tra, texto(fb::Attachment::StatementCacheSize)), recente);
}

// A trigger another attachment of the program creates fires for statements
// this one prepared before: its cache is forgotten once the change commits.
TEST_F(FbTransacaoTest, AStructureChangeCommittedMakesEveryAttachmentPrepareAgain) {
    const QString insercao = QStringLiteral("insert into ITENS (ID, NOME) values (:id, :nome)");
    auto tra = Banco().Start();
    auto antes = Banco().Prepare(*tra, insercao);
    antes->Execute(*tra, {{"id", 1}, {"nome", QStringLiteral("antes")}});
    tra->Commit();

    auto outra = fb::Attachment::Open(Parametros());
    auto ddl = outra->Start();
    outra->Prepare(*ddl, "create trigger ITENS_MAIUSCULO for ITENS before insert as begin "
                         "new.NOME = upper(new.NOME); end")
        ->Execute(*ddl);
    auto mesma = Banco().Start();
    EXPECT_EQ(Banco().Prepare(*mesma, insercao), antes);  // not committed yet: nothing changed
    mesma->Commit();
    ddl->Commit();

    tra = Banco().Start();
    auto depois = Banco().Prepare(*tra, insercao);
    EXPECT_NE(depois, antes);
    depois->Execute(*tra, {{"id", 2}, {"nome", QStringLiteral("depois")}});
    tra->Commit();
    EXPECT_EQ(Consultar("select NOME from ITENS where ID = 2")[0][0].toString(), QStringLiteral("DEPOIS"));
}

// ---- threads -------------------------------------------------------------------------------------------------------

TEST_F(FbTransacaoTest, TwoAttachmentsWorkOnTwoThreadsAtOnce) {
    std::exception_ptr erros[2];
    auto trabalho = [&](int indice) {
        try {
            auto att = fb::Attachment::Open(Parametros());
            for (int i = 0; i < 100; ++i) {
                auto tra = att->Start(fb::TransactionParams::Parse("read_committed,rec_version,wait"));
                att->Prepare(*tra, "insert into ITENS (ID, NOME) values (:id, :nome)")
                    ->Execute(*tra, {{"id", indice * 1000 + i}, {"nome", QStringLiteral("T%1").arg(indice)}});
                tra->Commit();
            }
        } catch (...) {
            erros[indice] = std::current_exception();
        }
    };
    std::thread t0(trabalho, 0), t1(trabalho, 1);
    t0.join();
    t1.join();
    for (auto& e : erros)
        if (e) std::rethrow_exception(e);
    EXPECT_EQ(Consultar("select count(*) from ITENS where NOME = 'T0'")[0][0].toInt(), 100);
    EXPECT_EQ(Consultar("select count(*) from ITENS where NOME = 'T1'")[0][0].toInt(), 100);
}

#ifdef QD_THREAD_CHECKS
TEST_F(FbTransacaoTest, ThreadChecksRefuseForeignThreadsUntilAdopted) {
    auto att = fb::Attachment::Open(Parametros());
    bool recusou = false, adotado = false;
    std::thread t([&] {
        try {
            att->Start();
        } catch (const EInvalidOperation&) {
            recusou = true;
        }
        att->Adopt();
        adotado = att->Start()->Active();
    });
    t.join();
    EXPECT_TRUE(recusou);
    EXPECT_TRUE(adotado);
    EXPECT_THROW(att->Start(), EInvalidOperation);  // the main thread no longer owns it
    att->Adopt();
}
#endif

// Firebird's client would close every attachment on SIGTERM and leave the
// program running on dead handles; the handler lets the program end in order.
TEST_F(FbTransacaoTest, SignalGoesToTheHandlerAndAttachmentsStayOpen) {
    std::promise<void> chamado;
    std::atomic<bool> uma = false;
    fb::SetSignalHandler([&] {
        if (!uma.exchange(true)) chamado.set_value();
    });
    auto restaura = qScopeGuard([] { fb::SetSignalHandler({}); });
    std::raise(SIGTERM);
    ASSERT_EQ(chamado.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_EQ(Contar(), 0);
}

// ---- attachment parameters -----------------------------------------------------------------------------------------

namespace tst_fbapi_impl {

// The isc_dpb_config text of an attachment block, or the isc_spb_config
// text of a service manager's; empty when it has none.
QString ConfigDoBloco(const QByteArray& Bloco, unsigned Tipo, unsigned char Item) {
    return fb::detail::Call([&](Firebird::ThrowStatusWrapper* st) {
        Firebird::IXpbBuilder* b = fb::detail::Util()->getXpbBuilder(
            st, Tipo, reinterpret_cast<const unsigned char*>(Bloco.constData()), unsigned(Bloco.size()));
        const auto fim = qScopeGuard([&] { b->dispose(); });
        return b->findFirst(st, Item) ? QString::fromUtf8(b->getString(st)) : QString();
    });
}

QString ConfigDaConexao(const QString& Database) {
    fb::ConnectParams params;
    params.database = Database;
    params.user = QStringLiteral("QUINDORA");
    return ConfigDoBloco(fb::detail::AttachmentDpb(params), Firebird::IXpbBuilder::DPB, isc_dpb_config);
}

QString ConfigDoServico(const QString& Servidor) {
    fb::ServiceParams params;
    params.server = Servidor;
    params.user = QStringLiteral("QUINDORA");
    return ConfigDoBloco(fb::detail::ServiceAttachSpb(params), Firebird::IXpbBuilder::SPB_ATTACH, isc_spb_config);
}

}  // namespace tst_fbapi_impl

// A client whose firebird.conf disables WireCrypt would send the login and
// every row (or a whole backup) in clear; attachments and the service manager
// ask for encryption themselves. The embedded engine has no wire, and its
// attachments collect old row versions themselves instead of racing a
// background collector.
TEST(AttachmentDpb, ServerAttachmentAsksForWireEncryptionEmbeddedOneCollectsAsItGoes) {
    struct {
        const char* Database;
        const char* Config;
        const char* Servidor;  // the same station's service manager
        const char* ConfigServico;
    } const casos[] = {
        {"dbserver:/var/lib/firebird/data/quindora.fdb", "WireCrypt = Enabled", "dbserver", "WireCrypt = Enabled"},
        {"dbserver/3051:quindora", "WireCrypt = Enabled", "dbserver/3051", "WireCrypt = Enabled"},
        {"localhost:/tmp/quindora.fdb", "WireCrypt = Enabled", "localhost", "WireCrypt = Enabled"},
        {"/var/lib/quindora/quindora.fdb", "GCPolicy = cooperative", "", ""},
        {"quindora.fdb", "GCPolicy = cooperative", " ", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Database);
        EXPECT_EQ(tst_fbapi_impl::ConfigDaConexao(QString::fromUtf8(c.Database)), QString::fromUtf8(c.Config));
        EXPECT_EQ(tst_fbapi_impl::ConfigDoServico(QString::fromUtf8(c.Servidor)), QString::fromUtf8(c.ConfigServico));
    }
}

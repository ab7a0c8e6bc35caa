#include <QdFixtureBanco.h>
#include <QdTesting.h>
#include <fbapi.h>

#include <QFileInfo>
#include <QProcess>

#include <chrono>
#include <condition_variable>
#include <mutex>

class FbEventosTest : public QdFixtureBanco {
protected:
    // The engine calls from its own thread; the test thread waits for it.
    std::function<void()> Aviso() {
        return [this] {
            std::lock_guard lock(FMutex);
            ++FAvisos;
            FMudou.notify_all();
        };
    }
    bool EsperarAvisos(int Quantos) {
        std::unique_lock lock(FMutex);
        return FMudou.wait_for(lock, std::chrono::seconds(10), [&] { return FAvisos >= Quantos; });
    }
    // Posted from a second attachment; delivered when it commits.
    void Postar(const QString& Evento, int Vezes) {
        auto att = fb::Attachment::Open(Parametros());
        auto tra = att->Start();
        QString corpo;
        for (int i = 0; i < Vezes; ++i) corpo += QStringLiteral("post_event '%1'; ").arg(Evento);
        att->ExecuteImmediate(*tra, QStringLiteral("execute block as begin %1end").arg(corpo));
        tra->Commit();
    }

private:
    std::mutex FMutex;
    std::condition_variable FMudou;
    int FAvisos = 0;
};

TEST_F(FbEventosTest, TakeCountsGivesTheIncreaseOfEachNameSinceTheLastTake) {
    fb::EventListener ouvinte(Banco(), {"EV_A", "EV_B"});
    ouvinte.Queue(Aviso());
    ASSERT_TRUE(EsperarAvisos(1));  // armed: the counts as they stand, swallowed
    EXPECT_EQ(ouvinte.TakeCounts(), QList<int>({0, 0}));

    Postar("EV_A", 2);
    ASSERT_TRUE(EsperarAvisos(2));
    EXPECT_EQ(ouvinte.TakeCounts(), QList<int>({2, 0}));

    Postar("EV_B", 1);
    ASSERT_TRUE(EsperarAvisos(3));
    EXPECT_EQ(ouvinte.TakeCounts(), QList<int>({0, 1}));
}

TEST_F(FbEventosTest, TakeCountsWithoutDeliveryGivesZeros) {
    fb::EventListener ouvinte(Banco(), {"EV_A"});
    EXPECT_EQ(ouvinte.TakeCounts(), QList<int>({0}));
}

class FbBackupTest : public QdFixtureBanco {
protected:
    QString NaPasta(const QString& Nome) const { return QFileInfo(CaminhoBanco()).path() + u'/' + Nome; }
    fb::ServiceParams Servico() const {
        fb::ServiceParams p;
        p.user = QStringLiteral("QUINDORA");
        return p;
    }
};

TEST_F(FbBackupTest, BackupReportsEachLineAndGbakRestoresTheFile) {
    Executar("insert into CADEMP (ACODEMP, ARAZAOSOCIAL) values ('9', :nome)", {{"nome", QStringLiteral("AÇÃO LTDA")}});
    QStringList linhas;
    const QString copia = NaPasta("copia.fbk");
    fb::Services::Backup(Servico(), CaminhoBanco(), copia, [&](const QString& l) { linhas << l; });
    EXPECT_TRUE(linhas.filter("CADEMP").size() > 0) << linhas.join('\n').toStdString();

    // gbak, the engine's own tool, is the independent reader of the file.
    const QString restaurado = NaPasta("restaurado.fdb");
    QProcess gbak;
    gbak.start("gbak", {"-c", "-user", "QUINDORA", copia, restaurado});
    ASSERT_TRUE(gbak.waitForFinished(60000));
    ASSERT_EQ(gbak.exitCode(), 0) << gbak.readAllStandardError().toStdString();
    fb::ConnectParams p = Parametros();
    p.database = restaurado;
    auto att = fb::Attachment::Open(p);
    auto tra = att->Start();
    fb::Row linha;
    auto cursor = att->Prepare(*tra, "select ARAZAOSOCIAL from CADEMP where ACODEMP = '9'")->Open(*tra);
    ASSERT_TRUE(cursor->Fetch(linha));
    EXPECT_EQ(linha[0], QStringLiteral("AÇÃO LTDA"));
}

TEST_F(FbBackupTest, BackupOfAMissingDatabaseRaisesWithTheEnginesMessage) {
    try {
        fb::Services::Backup(Servico(), NaPasta("nao_existe.fdb"), NaPasta("x.fbk"), {});
        FAIL() << "backup of a missing file reported success";
    } catch (const fb::Error& e) {
        EXPECT_TRUE(e.Message().contains("nao_existe.fdb")) << e.Message().toStdString();
    }
}

// Through a server the service block carries the wire-encryption request too;
// the server takes it and writes the backup.
TEST_F(FbBackupTest, BackupThroughAServerWritesTheFile) {
    QdTeste::TServidorFirebird servidor;
    const fb::ConnectParams banco = servidor.NovoBanco(QStringLiteral("servidor.fdb"));
    const qsizetype separador = banco.database.indexOf(u':');
    fb::ServiceParams servico;
    servico.server = banco.database.left(separador);
    servico.user = banco.user;
    servico.password = banco.password;
    const QString caminho = banco.database.mid(separador + 1);
    const QString copia = QFileInfo(caminho).path() + QStringLiteral("/servidor.fbk");
    QStringList linhas;
    fb::Services::Backup(servico, caminho, copia, [&](const QString& l) { linhas << l; });
    EXPECT_TRUE(linhas.filter("CADEMP").size() > 0) << linhas.join('\n').toStdString();
    EXPECT_GT(QFileInfo(copia).size(), 0);
}

#include "ConexaoTeste.h"

#include <IB.h>

#include <QdTesting.h>
#include <SysUtils.h>

// Events written in a session's transaction, the caller's to end.
class UEventos : public ConexaoTeste {
protected:
    UEventos() { FSessao->StartTransaction(); }
    IConnectionSessionPtr FSessao = FConexao->NovaSessao();
};

TEST_F(UEventos, EventRowCarriesClockKindUserStationAndTruncatedText) {
    const QString longa = QString(250, u'Á');
    struct Caso {
        Byte tipo;
        QString descricao;
        const char* tipoGravado;
        QString gravada;
    } casos[] = {{4, QStringLiteral("Saldo alterado"), "04", QStringLiteral("Saldo alterado")},
                 {12, longa, "12", longa.left(200)},
                 {2, QStringLiteral("  com brancos "), "02", QStringLiteral("  com brancos ")}};
    TSysEventLogger log(FSessao->GetDatabase(), FSessao->GetTransaction());
    for (const Caso& c : casos) {
        SCOPED_TRACE(int(c.tipo));
        Executar(QStringLiteral("delete from log_sys"));
        log.RegistrarEvento(c.tipo, c.descricao, 7, 3);
        FSessao->CommitRetaining();
        const auto linhas = Consultar(
            QStringLiteral("select id, data, hora, observacoes, acodusuario, tipo, sestacao, arq_xml from log_sys"));
        ASSERT_EQ(linhas.size(), 1);
        const fb::Row& r = linhas[0];
        EXPECT_GT(r[0].toInt(), 0);
        EXPECT_EQ(r[1].value<TDateTime>(), EncodeDate(2026, 12, 13));
        EXPECT_EQ(r[2].value<TDateTime>(), EncodeTime(10, 30, 0, 0));
        EXPECT_EQ(r[3].toString(), c.gravada);
        EXPECT_EQ(r[4].toInt(), 7);
        EXPECT_EQ(r[5].toString(), QLatin1String(c.tipoGravado));
        EXPECT_EQ(r[6].toInt(), 3);
        EXPECT_TRUE(r[7].isNull());
    }
    EXPECT_EQ(log.Descricao(), casos[2].descricao);
    EXPECT_EQ(log.Usuario(), 7);
}

TEST_F(UEventos, BlankDescriptionRaisesAndWritesNothing) {
    TSysEventLogger log(FSessao->GetDatabase(), FSessao->GetTransaction());
    for (const QString& d : {QString(), QStringLiteral("   ")}) {
        try {
            log.RegistrarEvento(4, d, 1, 1);
            ADD_FAILURE() << "no exception";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8("Faltando a descrição do Evento"));
        }
    }
    FSessao->CommitRetaining();
    EXPECT_EQ(Consultar(QStringLiteral("select count(*) from log_sys"))[0][0].toInt(), 0);
}

// The shared transaction only reads, so the process-wide logger commits each
// event itself; a failed one leaves nothing behind it.
TEST_F(UEventos, ProcessWideLoggerIsCreatedOnceAndCommitsEachEvent) {
    EXPECT_EQ(GetSysEventLogger(true), nullptr);
    EXPECT_EQ(GetSysEventLogger(true), nullptr);
    TSysEventLogger* log = GetSysEventLogger(false);
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(GetSysEventLogger(true), log);
    EXPECT_EQ(GetSysEventLogger(false), log);

    log->RegistrarEvento(3, QStringLiteral("gravado"), 1, 1);
    EXPECT_THROW(log->RegistrarEvento(100, QStringLiteral("tipo grande"), 1, 1), EIBError);
    log->RegistrarEvento(4, QStringLiteral("depois"), 1, 1);
    FConexao->IBTransaction1.RollbackRetaining();
    const auto linhas = Consultar(QStringLiteral("select observacoes from log_sys order by id"));
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_EQ(linhas[0][0].toString(), QStringLiteral("gravado"));
    EXPECT_EQ(linhas[1][0].toString(), QStringLiteral("depois"));
}

TEST_F(UEventos, StationAndUserComeFromTheirProviders) {
    TSysEventLogger log(FSessao->GetDatabase(), FSessao->GetTransaction());
    TSysEventLogger::IdEstacao = nullptr;
    EXPECT_THROW(log.RegistrarEventoNaEstacao(4, QStringLiteral("x"), 1), EInvalidOperation);
    TSysEventLogger::IdEstacao = [] { return 9; };
    TSysEventLogger::CodigoUsuarioLogado = [] { return 5; };
    log.RegistrarEventoDoUsuario(4, QStringLiteral("x"));
    EXPECT_EQ(log.Estacao(), 9);
    EXPECT_EQ(log.Usuario(), 5);
    log.RegistrarEventoNaEstacao(4, QStringLiteral("y"), 2);
    EXPECT_EQ(log.Estacao(), 9);
    EXPECT_EQ(log.Usuario(), 2);
    TSysEventLogger::IdEstacao = nullptr;
    TSysEventLogger::CodigoUsuarioLogado = nullptr;
}

#include "IBBanco.h"

#include <IBEvents.h>
#include <IBQuery.h>
#include <IBSQL.h>
#include <IBStoredProc.h>
#include <IBTable.h>
#include <QdTesting.h>

#include <QCoreApplication>
#include <QThread>

#include <atomic>
#include <optional>
#include <thread>

namespace tst_IBComponentes_impl {

class TIBComponentesTest : public TIBBancoTest {};

TEST_F(TIBComponentesTest, TableWritesEachPostAndDeleteByItsPrimaryKey) {
    NovoPedido(1, QStringLiteral("ANA"));
    NovoPedido(2, QStringLiteral("BIA"));
    TIBTable tabela;
    tabela.SetDatabase(&Database);
    tabela.SetTableName(QStringLiteral("encomendas"));
    tabela.SetIndexFieldNames(QStringLiteral("ID"));
    tabela.Open();
    ASSERT_EQ(tabela.RecordCount(), 2);
    tabela.Edit();
    tabela.FieldByName(QStringLiteral("CLIENTE")).SetAsString(QStringLiteral("ANITA"));
    tabela.Post();
    tabela.Last();
    tabela.Delete();
    tabela.Append();
    tabela.FieldByName(QStringLiteral("ID")).SetAsInteger(3);
    tabela.FieldByName(QStringLiteral("MODIFY")).SetAsInteger(4);
    tabela.Post();
    EXPECT_EQ(tabela.ChangeCount(), 0);
    Transacao.Commit();
    EXPECT_EQ(PedidosGravados(), QStringLiteral("1:ANITA:0:;3::4:"));
    EXPECT_THROW(tabela.SetTableName(QStringLiteral("ENCOMENDAS; drop table ITENS")), EDatabaseError);
}

// The attachment begun on another thread is the one Open hands over, usable
// here; its error waits for Open; one begun with another name or user is
// dropped for a fresh one; Close drops one still on its way.
TEST_F(TIBComponentesTest, EarlyAttachIsTakenByOpenOrDroppedWhenItNoLongerFits) {
    NovoPedido(1, QStringLiteral("ANA"));
    int antes = 0, depois = 0;
    Database.BeforeConnect = [&antes](TIBDatabase&) { ++antes; };
    Database.AfterConnect = [&depois](TIBDatabase&) { ++depois; };
    const auto lerCliente = [this] {
        TIBSQL sql;
        sql.SetDatabase(&Database);
        sql.SQL().SetText(QStringLiteral("select CLIENTE from ENCOMENDAS"));
        sql.ExecQuery();
        const QString cliente = sql.Fields()[0].AsString();
        Transacao.Commit();
        return cliente;
    };

    Database.IniciarAbertura();
    EXPECT_FALSE(Database.Connected());
    Database.Open();
    EXPECT_TRUE(Database.Connected());
    EXPECT_EQ(lerCliente(), QStringLiteral("ANA"));
    EXPECT_EQ(Database.Attachment().OwnerThread(), QThread::currentThread());
    EXPECT_EQ(antes, 1);
    EXPECT_EQ(depois, 1);
    Database.Close();

    const QString caminho = CaminhoBanco();
    Database.SetDatabaseName(caminho + QStringLiteral(".nao-existe"));
    Database.IniciarAbertura();  // fails on its thread, quietly
    EXPECT_THROW(Database.Open(), EIBError);
    EXPECT_FALSE(Database.Connected());

    Database.IniciarAbertura();
    Database.SetDatabaseName(caminho);
    Database.Open();
    EXPECT_EQ(lerCliente(), QStringLiteral("ANA"));
    Database.Close();

    Database.IniciarAbertura();
    Database.Params().SetValues(QStringLiteral("user_name"), QStringLiteral("OUTRO"));
    Database.Open();
    EXPECT_EQ(Database.Attachment().Params().user, QStringLiteral("OUTRO"));
    Database.Close();
    Database.Params().SetValues(QStringLiteral("user_name"), QStringLiteral("QUINDORA"));

    Database.IniciarAbertura();
    Database.Close();
    EXPECT_FALSE(Database.Connected());
    Database.Open();
    EXPECT_EQ(lerCliente(), QStringLiteral("ANA"));
}

// Parameters worked out on the attach's thread, before the component has
// its own: the attachment is kept only when they turn out the same (the
// connect hook then ran once); otherwise, or when they give none or raise,
// Open attaches with the component's.
TEST_F(TIBComponentesTest, EarlyAttachWithParametersOfItsOwnIsKeptOnlyWhenTheyMatch) {
    NovoPedido(1, QStringLiteral("ANA"));
    const fb::ConnectParams iguais = Database.ConnectParams();
    fb::ConnectParams outroUsuario = iguais;
    outroUsuario.user = QStringLiteral("OUTRO");
    fb::ConnectParams semBanco = iguais;
    semBanco.database += QStringLiteral(".nao-existe");
    enum TParametros { Iguais, OutroUsuario, SemBanco, Nenhum, Lanca };
    struct {
        const char* Caso;
        TParametros Parametros;
        int Conexoes;  // connect hooks run by the start and Open together
    } const casos[] = {
        {"the same", Iguais, 1},
        {"another user", OutroUsuario, 2},
        {"another database, which does not open", SemBanco, 2},
        {"none", Nenhum, 2},
        {"raised", Lanca, 2},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        TIBDatabase banco;
        int conexoes = 0;
        banco.BeforeConnect = [&conexoes](TIBDatabase&) { ++conexoes; };
        std::atomic<bool> emOutraThread = false;
        banco.IniciarAbertura([&]() -> std::optional<fb::ConnectParams> {
            emOutraThread = QThread::currentThread() != qApp->thread();
            switch (c.Parametros) {
                case Iguais:
                    return iguais;
                case OutroUsuario:
                    return outroUsuario;
                case SemBanco:
                    return semBanco;
                case Nenhum:
                    return std::nullopt;
                case Lanca:
                    throw EIBClientError(QStringLiteral("station file unreadable"));
            }
            return std::nullopt;
        });
        EXPECT_FALSE(banco.Connected());
        banco.SetDatabaseName(iguais.database);
        banco.Params().Add(QStringLiteral("user_name=QUINDORA"));
        ASSERT_EQ(banco.ConnectParams(), iguais);
        banco.Open();
        EXPECT_TRUE(emOutraThread);
        EXPECT_EQ(conexoes, c.Conexoes);
        EXPECT_EQ(banco.Attachment().Params(), iguais);
        EXPECT_EQ(banco.Attachment().OwnerThread(), QThread::currentThread());
        TIBTransaction transacao;
        transacao.SetDefaultDatabase(&banco);
        TIBSQL sql;
        sql.SetDatabase(&banco);
        sql.SetTransaction(&transacao);
        sql.SQL().SetText(QStringLiteral("select CLIENTE from ENCOMENDAS"));
        sql.ExecQuery();
        EXPECT_EQ(sql.Fields()[0].AsString(), QStringLiteral("ANA"));
        transacao.Commit();
    }
}

TEST_F(TIBComponentesTest, SqlWalksASelectAndCountsTheRowsOfAnUpdate) {
    NovoPedido(1, QStringLiteral("ANA"));
    NovoPedido(2, QStringLiteral("BIA"));
    TIBSQL sql;
    sql.SetDatabase(&Database);
    sql.SQL().SetText(QStringLiteral("select ID, CLIENTE from ENCOMENDAS where ID >= :ID order by ID"));
    sql.ParamByName(QStringLiteral("ID")).SetAsInteger(1);
    sql.ExecQuery();
    QStringList lidos;
    for (; !sql.Eof(); sql.Next())
        lidos << sql.FieldByName(QStringLiteral("ID")).AsString() + u':' + sql.Fields()[1].AsString();
    EXPECT_EQ(lidos, (QStringList{QStringLiteral("1:ANA"), QStringLiteral("2:BIA")}));
    EXPECT_THROW(sql.FieldByName(QStringLiteral("NADA")), EIBClientError);

    sql.SQL().SetText(QStringLiteral("update ENCOMENDAS set OBS = 'X' where ID > :ID"));
    sql.ParamByName(QStringLiteral("ID")).SetAsInteger(1);
    sql.ExecQuery();
    EXPECT_EQ(sql.RowsAffected(), 1);
    EXPECT_FALSE(sql.Open());
}

TEST_F(TIBComponentesTest, StoredProcTakesInputsByNameAndFillsOutputs) {
    Executar(QStringLiteral(R"(create procedure SOMAR (A integer, B integer) returns (S integer, TEXTO varchar(20))
as
begin
  S = A + B;
  TEXTO = 'SOMA ' || S;
end)"));
    TIBStoredProc proc;
    proc.SetDatabase(&Database);
    proc.SetStoredProcName(QStringLiteral("somar"));
    proc.Prepare();
    ASSERT_EQ(proc.Params().Count(), 4);
    proc.ParamByName(QStringLiteral("B")).SetAsInteger(3);
    proc.ParamByName(QStringLiteral("A")).SetAsInteger(2);
    proc.ExecProc();
    EXPECT_EQ(proc.ParamByName(QStringLiteral("S")).AsInteger(), 5);
    EXPECT_EQ(proc.ParamByName(QStringLiteral("TEXTO")).AsString(), QStringLiteral("SOMA 5"));
    proc.SetStoredProcName(QStringLiteral("NAO_EXISTE"));
    EXPECT_THROW(proc.ExecProc(), EIBClientError);
}

// Events posted by another attachment arrive on this thread, one call per
// name whose count rose; the listener keeps listening after each delivery.
TEST_F(TIBComponentesTest, EventsPostedElsewhereArriveOnThisThreadAndKeepComing) {
    TIBEvents eventos;
    eventos.SetDatabase(&Database);
    eventos.Events().Add(QStringLiteral("NOTIF_EVENT"));
    eventos.Events().Add(QStringLiteral("OUTRO"));
    QStringList chegados;
    eventos.OnEventAlert = [&](const QString& Nome, int Vezes, bool&) {
        EXPECT_EQ(QThread::currentThread(), qApp->thread());
        chegados << QStringLiteral("%1x%2").arg(Nome).arg(Vezes);
    };
    const auto esperar = [&](int Quantos) { return QdTeste::EsperarAte([&] { return chegados.size() >= Quantos; }); };
    const auto postar = [&](const char* Corpo) {
        Executar(QStringLiteral("execute block as begin %1 end").arg(QLatin1String(Corpo)));
    };
    eventos.RegisterEvents();
    EXPECT_FALSE(Database.Connected());  // an attachment of its own
    postar("post_event 'NOTIF_EVENT'; post_event 'NOTIF_EVENT';");
    ASSERT_TRUE(esperar(1));
    postar("post_event 'OUTRO';");
    ASSERT_TRUE(esperar(2));
    EXPECT_EQ(chegados, (QStringList{QStringLiteral("NOTIF_EVENTx2"), QStringLiteral("OUTROx1")}));

    eventos.OnEventAlert = [&](const QString& Nome, int, bool& Cancelar) {
        chegados << Nome;
        Cancelar = true;
    };
    postar("post_event 'OUTRO';");
    ASSERT_TRUE(esperar(3));
    EXPECT_FALSE(eventos.Registered());
}

// Each thread has its own connection, transaction and datasets.
TEST_F(TIBComponentesTest, TwoAttachmentsWriteAndReadInTwoThreadsAtOnce) {
    const fb::ConnectParams p = Parametros();
    QString erros[2];
    const auto trabalho = [&](int Base, QString& Erro) {
        try {
            TIBDatabase db;
            db.SetDatabaseName(p.database);
            db.Params().Add(QStringLiteral("user_name=") + p.user);
            TIBTransaction tra;
            tra.SetDefaultDatabase(&db);
            db.SetDefaultTransaction(&tra);
            TIBQuery q;
            q.SetDatabase(&db);
            q.SetCachedUpdates(true);
            q.SQL().SetText(QStringLiteral("select * from ENCOMENDAS where ID between :A and :B"));
            q.ParamByName(QStringLiteral("A")).SetAsInteger(Base);
            q.ParamByName(QStringLiteral("B")).SetAsInteger(Base + 999);
            q.Open();
            q.FieldByName(QStringLiteral("MODIFY")).SetRequired(false);
            for (int i = 0; i < 200; ++i) {
                q.Append();
                q.FieldByName(QStringLiteral("ID")).SetAsInteger(Base + i);
                q.Post();
            }
            db.ApplyUpdates({&q});
            q.Close();
            q.Open();
            if (q.RecordCount() != 200) Erro = QStringLiteral("read %1 rows").arg(q.RecordCount());
        } catch (const std::exception& e) {
            Erro = QString::fromUtf8(e.what());
        }
    };
    std::thread a(trabalho, 1000, std::ref(erros[0]));
    std::thread b(trabalho, 5000, std::ref(erros[1]));
    a.join();
    b.join();
    EXPECT_EQ(erros[0], QString());
    EXPECT_EQ(erros[1], QString());
    EXPECT_EQ(Consultar(QStringLiteral("select count(*) from ENCOMENDAS"))[0][0].toInt(), 400);
}

}  // namespace tst_IBComponentes_impl

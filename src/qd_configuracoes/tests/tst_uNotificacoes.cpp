#include <uNotificacoes.h>

#include "BancoConfiguracoes.h"

#include <dmConfigEmpresa.h>
#include <dmUsuarios.h>

#include <DateUtils.h>
#include <IBDatabase.h>
#include <IBEvents.h>
#include <IBSQL.h>
#include <QdTesting.h>
#include <SysUtils.h>
#include <dmConnection.h>
#include <dmConsulta.h>
#include <uScheduler.h>
#include <uTasks.h>
#include <uVarConst.h>

#include <QCoreApplication>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QVariant>

#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace tst_uNotificacoes_impl {

TDateTime Dia(Word Dia, Word Mes, Word Ano = 2026) { return EncodeDate(Ano, Mes, Dia); }

// A fixture database with the process-wide connection, query factory,
// company settings and user 5 (ANA) logged on; user 7 (BRUNO) exists too.
// The check tasks are registered.
class TNotificacoesTest : public TBancoConfiguracoes {
protected:
    TNotificacoesTest() {
        NovoUsuario(5, QStringLiteral("ANA"));
        NovoUsuario(7, QStringLiteral("BRUNO"));
        Logar(5);
        FConfig = std::make_unique<TConfig>();
        FConfig->RecarregarParametros();
        Config = FConfig.get();
        InicializarNotificacoes();
    }
    ~TNotificacoesTest() override {
        if (TScheduler* agenda = GetScheduler(true))
            while (agenda->Count() > 0) agenda->Delete(0);
        FinalizarNotificacoes();
        FinalizarTasks();  // waits for tasks still running
        Config = nullptr;
        FConfig.reset();
    }

    void Configurar(const QString& Coluna, const QVariant& Valor) {
        Executar(QStringLiteral("update tabparam set %1 = :v").arg(Coluna), {{QStringLiteral("v"), Valor}});
        Config->RecarregarParametros();
    }
    void Notificacao(int Usuario, const QString& Nome, const QString& Lido = QStringLiteral("F")) {
        Executar(QStringLiteral("insert into usuarios_notificacoes (usuario_id, nome_notif, assunto, lido) "
                                "values (:u, :n, 'X', :l)"),
                 {{QStringLiteral("u"), Usuario}, {QStringLiteral("n"), Nome}, {QStringLiteral("l"), Lido}});
    }
    void ContaPagar(int Id, TDateTime Vencto, const QString& Status, const QString& Empresa = QStringLiteral("1")) {
        Executar(
            QStringLiteral("insert into contaspagar (id, data_vencto, status, acodempresa) values (:i, :d, :s, :e)"),
            {{QStringLiteral("i"), Id},
             {QStringLiteral("d"), QVariant::fromValue(Vencto)},
             {QStringLiteral("s"), Status},
             {QStringLiteral("e"), Empresa}});
    }
    void ConfigNotif(int Usuario, const QString& Nome, const QString& Configuracoes) {
        Executar(QStringLiteral("insert into usuarios_cfg_notif (usuario_id, nome_notif, configuracoes) "
                                "values (:u, :n, :c)"),
                 {{QStringLiteral("u"), Usuario}, {QStringLiteral("n"), Nome}, {QStringLiteral("c"), Configuracoes}});
    }

    // "usuario|nome|assunto|conteudo|lido" of every notification, in id order,
    // as committed data shows them.
    QStringList Notificacoes() {
        QStringList linhas;
        for (const fb::Row& r :
             Consultar(QStringLiteral("select usuario_id, nome_notif, assunto, cast(conteudo as varchar(500)), "
                                      "lido, dh_evento from usuarios_notificacoes order by id")))
            linhas << QStringLiteral("%1|%2|%3|%4|%5")
                          .arg(r[0].toInt())
                          .arg(r[1].toString(), r[2].toString(), r[3].toString(), r[4].toString());
        return linhas;
    }

    // Runs Task on the process-wide runner and waits for its handlers.
    static void Rodar(TCustomTask& Task) {
        GetBackgroundTaskRunner()->Run(&Task, false);
        GetBackgroundTaskRunner()->WaitAll();
    }

    std::unique_ptr<TConfig> FConfig;
};

// A statement in the caller's transaction on the process-wide connection.
void ExecutarNa(TIBTransaction& Transacao, const QString& Sql) {
    TIBSQL sql;
    sql.SetDatabase(&Connection->Database1);
    sql.SetTransaction(&Transacao);
    sql.SQL().SetText(Sql);
    sql.ExecQuery();
}

}  // namespace tst_uNotificacoes_impl

using namespace tst_uNotificacoes_impl;

// ---- GravarNotificacao -----------------------------------------------------------------------

TEST_F(TNotificacoesTest, GravarNotificacaoWritesUnreadRowWithDatabaseIdAndTime) {
    TNotificacoesUtils::GravarNotificacao(7, QStringLiteral("NTF_CMP_001"), QStringLiteral("Autorização"),
                                          QStringLiteral("Pedido 12 aguardando autorização"));

    EXPECT_EQ(Notificacoes(),
              QStringList{QStringLiteral("7|NTF_CMP_001|Autorização|Pedido 12 aguardando autorização|F")});
    const auto linha = Consultar(QStringLiteral("select id, dh_evento from usuarios_notificacoes"))[0];
    EXPECT_GT(linha[0].toInt(), 0);
    EXPECT_FALSE(linha[1].isNull());
}

TEST_F(TNotificacoesTest, GravarNotificacaoThatFailsWritesNothing) {
    const QString longo(300, u'x');  // past the subject column
    EXPECT_ANY_THROW(TNotificacoesUtils::GravarNotificacao(5, QStringLiteral("NTF_PRD_001"), longo, QString()));
    EXPECT_TRUE(Notificacoes().isEmpty());
}

// The old program committed the caller's transaction, and the caller's
// unfinished work with it; the notification now waits for the caller.
TEST_F(TNotificacoesTest, GravarNotificacaoInCallerTransactionLeavesCommitToCaller) {
    auto sessao = Connection->NovaSessao();  // the shared transaction only reads
    sessao->StartTransaction();
    TIBTransaction& transacao = sessao->GetTransaction();
    ExecutarNa(transacao, QStringLiteral("insert into contaspagar (id, status) values (1, 'A')"));

    TNotificacoesUtils::GravarNotificacao(5, QStringLiteral("NTF_FIN_001"), QStringLiteral("A"), QStringLiteral("B"),
                                          &transacao);

    EXPECT_TRUE(transacao.InTransaction());
    EXPECT_TRUE(Notificacoes().isEmpty());
    EXPECT_TRUE(Consultar(QStringLiteral("select id from contaspagar")).isEmpty());
    transacao.CommitRetaining();
    EXPECT_EQ(Notificacoes(), QStringList{QStringLiteral("5|NTF_FIN_001|A|B|F")});
    EXPECT_EQ(Consultar(QStringLiteral("select count(*) from contaspagar"))[0][0].toInt(), 1);
}

TEST_F(TNotificacoesTest, GravarNotificacaoFailingInCallerTransactionKeepsCallerWork) {
    auto sessao = Connection->NovaSessao();
    sessao->StartTransaction();
    TIBTransaction& transacao = sessao->GetTransaction();
    ExecutarNa(transacao, QStringLiteral("insert into contaspagar (id, status) values (1, 'A')"));

    EXPECT_ANY_THROW(TNotificacoesUtils::GravarNotificacao(5, QStringLiteral("NTF_FIN_001"), QString(300, u'x'),
                                                           QString(), &transacao));

    ASSERT_TRUE(transacao.InTransaction());
    transacao.CommitRetaining();
    EXPECT_EQ(Consultar(QStringLiteral("select count(*) from contaspagar"))[0][0].toInt(), 1);
    EXPECT_TRUE(Notificacoes().isEmpty());
}

TEST_F(TNotificacoesTest, GravarNotificacaoStartsAndCommitsInactiveCallerTransaction) {
    TIBTransaction transacao;
    transacao.SetDefaultDatabase(&Connection->Database1);

    TNotificacoesUtils::GravarNotificacao(5, QStringLiteral("NTF_INV_001"), QStringLiteral("A"), QStringLiteral("B"),
                                          &transacao);

    EXPECT_FALSE(transacao.InTransaction());
    EXPECT_EQ(Notificacoes(), QStringList{QStringLiteral("5|NTF_INV_001|A|B|F")});
}

// ---- Count-query checks ----------------------------------------------------------------------

TEST_F(TNotificacoesTest, TitulosPagarCountsOpenTitlesDueTodayByProcessClock) {
    ContaPagar(1, Dia(13, 12), QStringLiteral("A"));
    ContaPagar(2, Dia(13, 12), QStringLiteral("A"));
    ContaPagar(3, Dia(13, 12), QStringLiteral("P"));  // paid
    ContaPagar(4, Dia(12, 12), QStringLiteral("A"));
    ContaPagar(5, Dia(14, 12), QStringLiteral("A"));
    ContaPagar(6, Dia(13, 12), QStringLiteral("A"), QStringLiteral("2"));  // the other company's

    TChkTitulosPagarAbertoTask task;
    Rodar(task);

    ASSERT_EQ(task.State(), tsConcluida);
    EXPECT_TRUE(task.Result().isNull());
    EXPECT_EQ(Notificacoes(),
              QStringList{QStringLiteral("5|NTF_FIN_001|Existem títulos a pagar com vencimento para hoje|"
                                         "Existe(m) 2 títulos a pagar com vencimento para hoje|F")});
}

// While the user has not read it, each run rewrites the one notification;
// once read, the next run starts a new one. Nothing due still notifies.
TEST_F(TNotificacoesTest, TitulosPagarRewritesUnreadNotificationAndAddsAfterRead) {
    ContaPagar(1, Dia(13, 12), QStringLiteral("A"));
    ContaPagar(2, Dia(14, 12), QStringLiteral("A"));
    ContaPagar(3, Dia(14, 12), QStringLiteral("A"));
    Notificacao(5, QStringLiteral("NTF_FIN_001"), QStringLiteral("T"));  // an old one, read
    Notificacao(7, QStringLiteral("NTF_FIN_001"));                       // another user's
    const QString assunto = QStringLiteral("Existem títulos a pagar com vencimento para hoje");
    const auto conteudo = [&](int N) {
        return QStringLiteral("5|NTF_FIN_001|%1|Existe(m) %2 títulos a pagar com vencimento para hoje|")
            .arg(assunto)
            .arg(N);
    };
    const QStringList antigas{QStringLiteral("5|NTF_FIN_001|X||T"), QStringLiteral("7|NTF_FIN_001|X||F")};

    TChkTitulosPagarAbertoTask primeira;
    Rodar(primeira);
    QdTeste::Relogio().Definir(EncodeDateTime(2026, 12, 14, 8, 0, 0, 0));
    TChkTitulosPagarAbertoTask segunda;
    Rodar(segunda);
    ASSERT_EQ(Notificacoes(), antigas + QStringList{conteudo(2) + u'F'});

    Executar(QStringLiteral("update usuarios_notificacoes set lido = 'T' where usuario_id = 5"));
    QdTeste::Relogio().Definir(Dia(15, 12));
    TChkTitulosPagarAbertoTask terceira;
    Rodar(terceira);
    EXPECT_EQ(Notificacoes(), QStringList({QStringLiteral("5|NTF_FIN_001|X||T"), QStringLiteral("7|NTF_FIN_001|X||F"),
                                           conteudo(2) + u'T', conteudo(0) + u'F'}));
}

TEST_F(TNotificacoesTest, CountChecksWriteTheirCountedNotification) {
    Executar(QStringLiteral("insert into setores_emp (id, nome, tipo) values (1, 'LOJA', '01')"));
    Executar(QStringLiteral("insert into setores_emp (id, nome, tipo) values (2, 'OFICINA', '02')"));
    Executar(QStringLiteral("insert into setores_emp (id, nome, tipo) values (3, 'VITRINE', '01')"));
    Configurar(QStringLiteral("dias_toleran_preco_prod_desat"), 30);  // prices older than 13/11/2026
    // Company 2 holds the same codes in the same state (and their stock rows):
    // a user of company 1 counts none of them, nor joins his products to them.
    for (const QString& empresa : {QStringLiteral("1"), QStringLiteral("2")}) {
        const auto produto = [&](int Codigo, const QString& Inativo, double Estoque, const QVariant& Preco,
                                 const QVariant& Venda, double Minimo, double Ressup) {
            Executar(QStringLiteral("insert into produtos (acodempresa, acodproduto, linativo, nestoqatual, "
                                    "dult_atlz_preco, dultimavenda, nestoquemin, npontoressup) "
                                    "values (:e, :c, :i, :q, :p, :v, :m, :r)"),
                     {{QStringLiteral("e"), empresa},
                      {QStringLiteral("c"), Codigo},
                      {QStringLiteral("i"), Inativo},
                      {QStringLiteral("q"), Estoque},
                      {QStringLiteral("p"), Preco},
                      {QStringLiteral("v"), Venda},
                      {QStringLiteral("m"), Minimo},
                      {QStringLiteral("r"), Ressup}});
        };
        const auto estoque = [&](int Codigo, int Setor, double Atual, double Reservado) {
            Executar(QStringLiteral("insert into produtos_estoque (acodempresa, acodproduto, setor_id, nestoqatual, "
                                    "nestoqreserv) values (:e, :c, :s, :a, :r)"),
                     {{QStringLiteral("e"), empresa},
                      {QStringLiteral("c"), Codigo},
                      {QStringLiteral("s"), Setor},
                      {QStringLiteral("a"), Atual},
                      {QStringLiteral("r"), Reservado}});
        };
        const QVariant nulo;
        const auto d = [](Word D, Word M) { return QVariant::fromValue(Dia(D, M)); };
        //       code  inactive           stock price      last sale   min ressup
        produto(1, QStringLiteral("F"), 5, d(12, 11), nulo, 0, 0);  // old price; never sold; fine stock
        produto(2, QStringLiteral("F"), 5, d(13, 11), d(14, 10), 2,
                6);                                               // price on the edge; sold 60 days ago; below reorder
        produto(3, QStringLiteral("T"), 5, d(1, 1), nulo, 9, 9);  // inactive: counts nowhere
        produto(4, QStringLiteral("F"), 0, d(1, 1), d(15, 10), 1, 0);  // no stock; sold 59 days ago; below minimum
        produto(5, QStringLiteral("F"), 2, d(1, 1), nulo, 2, 2);       // old price; only in sector type 02; at minimum
        estoque(1, 1, 3, 0);
        estoque(1, 3, 1, 0);  // two shop-floor sectors hold it: still one product
        estoque(2, 1, 0, 1);  // reserved stock counts
        estoque(3, 1, 5, 0);
        estoque(4, 1, 5, 0);
        estoque(5, 2, 5, 0);
        for (int i = 1; i <= 3; ++i)
            Executar(QStringLiteral("insert into notas (id, acodempresa, ag_marc_precos) values (:i, :e, :a)"),
                     {{QStringLiteral("i"), empresa.toInt() * 10 + i},
                      {QStringLiteral("e"), empresa},
                      {QStringLiteral("a"), i < 3 ? QStringLiteral("T") : QStringLiteral("F")}});
    }

    struct {
        const char* Tarefa;
        const char* Esperado;
    } const casos[] = {
        {"TSK_PRD_001",
         "5|NTF_PRD_001|Existem produtos com o preço de venda desatualizado|"
         "Existe(m) 2 produto(s) com o preço de venda desatualizado|F"},
        {"TSK_PRD_002",
         "5|NTF_PRD_002|Existem produtos parados no estoque|Existe(m) 2 produto(s) sem saída há mais de 60 dias|F"},
        {"TSK_PRD_003",
         "5|NTF_PRD_003|Existem produtos que precisam serem comprados|"
         "Existe(m) 2 produto(s) que atingiram o ponto de ressuprimento/estoque mínimo|F"},
        {"TSK_NTS_001",
         "5|NTF_NTS_001|Existem notas de compra/transferência aguardando marcação de preços|"
         "Existe(m) 2 notas de compra aguardando marcação de preços para liberar o estoque|F"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Tarefa);
        Executar(QStringLiteral("delete from usuarios_notificacoes"));
        std::unique_ptr<TCustomTask> task = CreateTaskByName(QString::fromUtf8(c.Tarefa));
        ASSERT_TRUE(task);
        Rodar(*task);
        ASSERT_EQ(task->State(), tsConcluida);
        EXPECT_EQ(Notificacoes(), QStringList{QString::fromUtf8(c.Esperado)});
    }
}

// The worker never reads UsuarioLogado, Config or the current company: what
// they held when the task was created is what the check uses.
TEST_F(TNotificacoesTest, CountCheckUsesUserAndSettingsCopiedAtCreation) {
    Executar(QStringLiteral("insert into produtos (acodempresa, acodproduto, linativo, nestoqatual, dult_atlz_preco) "
                            "values ('1', 1, 'F', 1, :p)"),
             {{QStringLiteral("p"), QVariant::fromValue(Dia(1, 12))}});
    Configurar(QStringLiteral("dias_toleran_preco_prod_desat"), 5);  // 01/12 is older than 08/12

    TChkProdPrecoDesatTask task;
    Configurar(QStringLiteral("dias_toleran_preco_prod_desat"), 30);
    ASSERT_TRUE(FUsuario->FindByKey(7));
    DefinirEmpresa("2");
    Rodar(task);

    ASSERT_EQ(task.State(), tsConcluida);
    EXPECT_EQ(Notificacoes(), QStringList{QStringLiteral("5|NTF_PRD_001|Existem produtos com o preço de venda "
                                                         "desatualizado|Existe(m) 1 produto(s) com o preço de venda "
                                                         "desatualizado|F")});
}

TEST_F(TNotificacoesTest, CheckTasksAreCreatedOnTheUserInterfaceThreadOnly) {
    QString erro;
    std::thread outra([&] {
        try {
            TChkReplicacaoTask task;
        } catch (const EInvalidOperation& e) {
            erro = e.Message();
        }
    });
    outra.join();
    EXPECT_FALSE(erro.isEmpty());
}

TEST_F(TNotificacoesTest, FailedCountCheckReportsThroughFailedStateAndWritesNothing) {
    // The procedures and views that read the table, and those that call them,
    // go first (callers before callees), or it cannot be dropped.
    QMap<QString, int> dependentes;
    for (QStringList nomes{QStringLiteral("CONTASPAGAR")}; !nomes.isEmpty();) {
        const QString nome = nomes.takeFirst();
        for (const auto& d : Consultar(QStringLiteral("select distinct trim(rdb$dependent_name), rdb$dependent_type "
                                                      "from rdb$dependencies where rdb$depended_on_name = :n and "
                                                      "rdb$dependent_type in (1, 5)"),
                                       {{QStringLiteral("n"), nome}}))
            if (!dependentes.contains(d[0].toString())) {
                dependentes.insert(d[0].toString(), d[1].toInt());
                nomes << d[0].toString();
            }
    }
    for (int volta = 0; volta < 10 && !dependentes.isEmpty(); ++volta)
        for (const QString& nome : dependentes.keys()) try {
                Executar(QStringLiteral("drop %1 %2").arg(
                    dependentes[nome] == 5 ? QStringLiteral("procedure") : QStringLiteral("view"), nome));
                dependentes.remove(nome);
            } catch (const Exception&) {  // still called by another: next round
            }
    Executar(QStringLiteral("drop table contaspagar"));
    TChkTitulosPagarAbertoTask task;
    QString erro;
    task.SetOnError(nullptr, [&](TCustomTask&, const Exception& E) { erro = E.Message(); });

    Rodar(task);

    EXPECT_EQ(task.State(), tsFalhou);
    EXPECT_TRUE(erro.contains(QStringLiteral("CONTASPAGAR"), Qt::CaseInsensitive)) << erro.toStdString();
    EXPECT_TRUE(Notificacoes().isEmpty());
}

// ---- Database checks -------------------------------------------------------------------------

namespace tst_uNotificacoes_impl {
QString Descrever(const TCustomTask& Task) {
    const QJsonObject j = Task.ResultJson();
    return QStringLiteral("%1|%2|%3|%4|%5|%6")
        .arg(Task.Result().toInt())
        .arg(j[QStringLiteral("cod_ntf")].toString(), j[QStringLiteral("tit_ntf")].toString(),
             j[QStringLiteral("cod_res")].toString(), j[QStringLiteral("msg_ntf")].toString(),
             j[QStringLiteral("msg_ope")].toString());
}
}  // namespace tst_uNotificacoes_impl

TEST_F(TNotificacoesTest, TabelasEstoqueComparesProductTotalsWithItsStockRows) {
    const QString sucesso = QStringLiteral("Operação executada com sucesso");
    const QString nada = QStringLiteral(
                             "0|NTF_EST|Verificação do banco de dados|000|%1|Nenhuma falha de "
                             "sincronização das tabelas de estoque foi detectada")
                             .arg(sucesso);
    const QString problema =
        QStringLiteral(
            "1|NTF_EST|Verificação do banco de dados|001|%1|Foi detectado um problema de sincronismo "
            "das tabelas de estoque.\r\nPor favor, entre em contato com o suporte para a correção.")
            .arg(sucesso);
    struct {
        const char* Caso;
        double Atual, Reservado, Bloqueado;  // the product's totals
        bool Romaneio;
        const QString& Esperado;
    } const casos[] = {
        {"TotalsMatch", 7, 1, 0, false, nada},
        {"CurrentDiffers", 6, 1, 0, false, problema},
        {"BlockedDiffers", 7, 1, 2, false, problema},
        {"PackingSlipsCountOnlyFiscalSectors", 4, 0, 0, true, nada},
        {"PackingSlipsFiscalSectorsDiffer", 7, 1, 0, true, problema},
    };
    Executar(
        QStringLiteral("insert into produtos_estoque (acodempresa, acodproduto, setor_id, nestoqatual, "
                       "nestoqreserv) values ('1', 1, 1, 3, 1)"));
    Executar(
        QStringLiteral("insert into produtos_estoque (acodempresa, acodproduto, setor_id, nestoqatual) "
                       "values ('1', 1, 1001, 4)"));
    // Another company's product of the same code, in step with its own fiscal
    // sector: it counts for neither side of company '1'.
    Executar(
        QStringLiteral("insert into produtos_estoque (acodempresa, acodproduto, setor_id, nestoqatual) "
                       "values ('2', 1, 1021, 5)"));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Executar(QStringLiteral("delete from produtos"));
        Executar(
            QStringLiteral("insert into produtos (acodempresa, acodproduto, nestoqatual, nestoqreserv, nestoqbloq) "
                           "values ('2', 1, 5, 0, 0)"));
        Executar(
            QStringLiteral("insert into produtos (acodempresa, acodproduto, nestoqatual, nestoqreserv, "
                           "nestoqbloq) values ('1', 1, :a, :r, :b)"),
            {{QStringLiteral("a"), c.Atual}, {QStringLiteral("r"), c.Reservado}, {QStringLiteral("b"), c.Bloqueado}});
        Configurar(QStringLiteral("permite_emissao_romaneio"), c.Romaneio ? QStringLiteral("T") : QStringLiteral("F"));
        TChkTabelasEstoqueTask task;
        bool feito = false;
        task.SetOnDone(nullptr, [&](TCustomTask&) { feito = true; });
        Rodar(task);
        EXPECT_TRUE(feito);
        EXPECT_EQ(Descrever(task), c.Esperado);
    }
}

TEST_F(TNotificacoesTest, ReplicacaoCountsUnreadReplicationErrorsOfEveryUser) {
    const QString sucesso = QStringLiteral("Operação executada com sucesso");
    struct {
        const char* Caso;
        QStringList Notificacoes;  // "user:code:read"
        QString Esperado;          // result | cod_res | msg_ope
    } const casos[] = {
        {"None", {}, QStringLiteral("0|000|Nenhuma notificação sobre replicação encontrada")},
        {"OnlyReadOrOtherCodes",
         {QStringLiteral("5:NTF_RPL_001:T"), QStringLiteral("5:NTF_RPL_003:F")},
         QStringLiteral("0|000|Nenhuma notificação sobre replicação encontrada")},
        {"ConnectionErrorsOfTwoUsers",
         {QStringLiteral("5:NTF_RPL_001:F"), QStringLiteral("7:NTF_RPL_001:F")},
         QStringLiteral("1|001|Existe(m) 2 Notificação(ões) não lida(s) sobre erro(s) de conexão com o banco remoto")},
        {"GeneralErrors",
         {QStringLiteral("7:NTF_RPL_002:F")},
         QStringLiteral("1|001|Existe(m) 1 Notificação(ões) não lida(s) sobre erro(s) ao tentar replicar os dados")},
        {"Both",
         {QStringLiteral("5:NTF_RPL_001:F"), QStringLiteral("7:NTF_RPL_002:F"), QStringLiteral("7:NTF_RPL_002:F")},
         QStringLiteral("1|001|Existe(m) 3 Notificação(ões) importante(s)  não lida(s)")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Executar(QStringLiteral("delete from usuarios_notificacoes"));
        for (const QString& n : c.Notificacoes) {
            const QStringList partes = n.split(u':');
            Notificacao(partes[0].toInt(), partes[1], partes[2]);
        }
        TChkReplicacaoTask task;
        Rodar(task);
        ASSERT_EQ(task.State(), tsConcluida);
        const QJsonObject j = task.ResultJson();
        EXPECT_EQ(j[QStringLiteral("cod_ntf")].toString(), QStringLiteral("NTF_RPL"));
        EXPECT_EQ(j[QStringLiteral("tit_ntf")].toString(), QStringLiteral("Replicação de dados"));
        EXPECT_EQ(j[QStringLiteral("msg_ntf")].toString(), sucesso);
        EXPECT_EQ(QStringLiteral("%1|%2|%3")
                      .arg(task.Result().toInt())
                      .arg(j[QStringLiteral("cod_res")].toString(), j[QStringLiteral("msg_ope")].toString()),
                  c.Esperado);
    }
}

// A query that fails and a database that cannot be reached end the same way.
TEST_F(TNotificacoesTest, FailedDatabaseCheckLeavesResultTwoAndEndsFailed) {
    const auto semTabela = [&] {
        // What reads the table (procedures, functions, other tables' triggers)
        // goes first: the engine refuses to drop a table something depends on.
        Executar(QStringLiteral(
            "execute block as declare p varchar(63); declare t smallint; begin for select distinct "
            "trim(d.rdb$dependent_name), d.rdb$dependent_type from rdb$dependencies d where "
            "d.rdb$depended_on_name = 'PRODUTOS_ESTOQUE' and (d.rdb$dependent_type in (5, 15) or "
            "(d.rdb$dependent_type = 2 and exists(select 1 from rdb$triggers t where t.rdb$trigger_name = "
            "d.rdb$dependent_name and t.rdb$relation_name <> 'PRODUTOS_ESTOQUE' and "
            "coalesce(t.rdb$system_flag, 0) = 0))) into :p, :t do execute statement "
            "case t when 2 then 'drop trigger ' when 5 then 'drop procedure ' else 'drop function ' end || p; end"));
        Executar(QStringLiteral("drop table produtos_estoque"));
        return std::unique_ptr<TCustomTask>(new TChkTabelasEstoqueTask);
    };
    const auto semBanco = [&] {
        TConnection ausente;
        ausente.SetDatabaseName(CaminhoBanco() + QStringLiteral(".ausente"));
        Connection = &ausente;
        std::unique_ptr<TCustomTask> task(new TChkReplicacaoTask);
        Connection = FConexao.get();
        return task;
    };
    struct {
        const char* Caso;
        std::function<std::unique_ptr<TCustomTask>()> Criar;
        const char* CodNtf;
    } const casos[] = {{"QueryFails", semTabela, "NTF_EST"}, {"DatabaseUnreachable", semBanco, "NTF_RPL"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        std::unique_ptr<TCustomTask> task = c.Criar();
        bool feito = false;
        QString erro;
        task->SetOnDone(nullptr, [&](TCustomTask&) { feito = true; });
        task->SetOnError(nullptr, [&](TCustomTask&, const Exception& E) { erro = E.Message(); });

        Rodar(*task);

        EXPECT_EQ(task->State(), tsFalhou);
        EXPECT_FALSE(feito);
        ASSERT_FALSE(erro.isEmpty());
        EXPECT_EQ(task->Result().toInt(), 2);
        EXPECT_EQ(task->ResultJson()[QStringLiteral("cod_res")].toString(), QStringLiteral("002"));
        EXPECT_EQ(task->ResultJson()[QStringLiteral("msg_ntf")].toString(), erro);
        EXPECT_EQ(task->ResultJson()[QStringLiteral("cod_ntf")].toString(), QString::fromUtf8(c.CodNtf));
    }
}

// ---- The "NOTIF_EVENT" event ----------------------------------------------------------------

// What the inbox listens to: a notification written by a check on its
// worker's attachment arrives as "NOTIF_EVENT" on the UI thread; so does a
// notification written through the process-wide connection.
TEST_F(TNotificacoesTest, NotificationWrittenElsewhereArrivesAsNotifEventOnUiThread) {
    TIBEvents eventos;
    eventos.SetDatabase(&Connection->Database1);
    eventos.Events().Add(QStringLiteral("NOTIF_EVENT"));
    QStringList chegados;
    bool naInterface = true;
    eventos.OnEventAlert = [&](const QString& Nome, int, bool&) {
        naInterface = naInterface && QThread::currentThread() == qApp->thread();
        chegados << Nome;
    };
    eventos.RegisterEvents();

    TChkNFAgMarcPrecoTask task;
    GetBackgroundTaskRunner()->Run(&task, false);
    ASSERT_TRUE(QdTeste::EsperarAte([&] { return !chegados.isEmpty(); }));
    GetBackgroundTaskRunner()->WaitAll();
    TNotificacoesUtils::GravarNotificacao(7, QStringLiteral("NTF_CMP_001"), QStringLiteral("A"), QStringLiteral("B"));
    ASSERT_TRUE(QdTeste::EsperarAte([&] { return chegados.size() >= 2; }));

    EXPECT_EQ(chegados, (QStringList{QStringLiteral("NOTIF_EVENT"), QStringLiteral("NOTIF_EVENT")}));
    EXPECT_TRUE(naInterface);
}

// ---- Tasks manager ---------------------------------------------------------------------------

namespace tst_uNotificacoes_impl {

// A clock the schedule threads read while the test moves it.
class TRelogioMovel : public QdTeste::TRelogioMovel {
public:
    TRelogioMovel() : QdTeste::TRelogioMovel(NotifyClockChanged) {}
};

class TQuindoraTasksManagerTest : public TNotificacoesTest {
protected:
    TQuindoraTasksManagerTest() {
        Relogio.Definir(EncodeDateTime(2026, 12, 13, 7, 59, 59, 0));
    }
    ~TQuindoraTasksManagerTest() override {
        GetTasksManager()->StopTasks();
        if (auto* runner = GetBackgroundTaskRunner(true)) runner->WaitAll();
    }

    // "name:active" of every scheduled event, in order.
    static QStringList Eventos() {
        QStringList nomes;
        if (TScheduler* agenda = GetScheduler(true))
            for (int i = 0; i < agenda->Count(); ++i)
                nomes << QStringLiteral("%1:%2").arg((*agenda)[i]->Name()).arg((*agenda)[i]->Active());
        return nomes;
    }
    static QString Cfg(const QString& Plano) {
        return QStringLiteral(
                   "NomeNotificacao=X\r\nNomeDisparador=Diariamente\r\nPlano=%1\r\nNotificarNoSistema=True\r\n")
            .arg(Plano);
    }

    TRelogioMovel Relogio;
};

}  // namespace tst_uNotificacoes_impl

TEST_F(TQuindoraTasksManagerTest, StartTasksSchedulesOnlyTheUserRowsWithPlano) {
    ConfigNotif(5, QStringLiteral("NTF_FIN_001"), Cfg(QStringLiteral("0 0 8 * * 1,3,5 *")));
    ConfigNotif(5, QStringLiteral("NTF_PRD_001"), QStringLiteral("NomeNotificacao=NTF_PRD_001\r\nAssunto=Preços\r\n"));
    ConfigNotif(5, QStringLiteral("NTF_PRD_002"), Cfg(QString()));
    ConfigNotif(7, QStringLiteral("NTF_PRD_003"), Cfg(QStringLiteral("0 0 8 */1 * * *")));
    ConfigNotif(5, QStringLiteral("NTF_RPL_001"), Cfg(QStringLiteral("0 30 8 * * * *")));

    GetTasksManager()->StartTasks();

    QStringList eventos = Eventos();
    eventos.sort();
    EXPECT_EQ(eventos, (QStringList{QStringLiteral("SCH_NTF_FIN_001:1"), QStringLiteral("SCH_NTF_RPL_001:1")}));
}

TEST_F(TQuindoraTasksManagerTest, StartTasksWithoutConfiguredRowsSchedulesNothing) {
    ConfigNotif(7, QStringLiteral("NTF_FIN_001"), Cfg(QStringLiteral("0 0 8 */1 * * *")));
    GetTasksManager()->StartTasks();
    EXPECT_TRUE(Eventos().isEmpty());
}

// The old program stopped at the first bad schedule and left its event,
// never started, in the scheduler.
TEST_F(TQuindoraTasksManagerTest, StartTasksSkipsUnparsablePlanoAndSchedulesTheRest) {
    ConfigNotif(5, QStringLiteral("NTF_PRD_001"), Cfg(QStringLiteral("0 0 oito * * * *")));
    ConfigNotif(5, QStringLiteral("NTF_PRD_002"), Cfg(QStringLiteral("? ? ? ? ? ? ?")));
    ConfigNotif(5, QStringLiteral("NTF_FIN_001"), Cfg(QStringLiteral("0 0 8 */1 * * *")));

    EXPECT_NO_THROW(GetTasksManager()->StartTasks());

    EXPECT_EQ(Eventos(), QStringList{QStringLiteral("SCH_NTF_FIN_001:1")});
}

TEST_F(TQuindoraTasksManagerTest, StopTasksRemovesEveryEvent) {
    ConfigNotif(5, QStringLiteral("NTF_FIN_001"), Cfg(QStringLiteral("0 0 8 */1 * * *")));
    ConfigNotif(5, QStringLiteral("NTF_PRD_001"), Cfg(QStringLiteral("0 0 9 */1 * * *")));
    GetTasksManager()->StartTasks();
    ASSERT_EQ(Eventos().size(), 2);

    GetTasksManager()->StopTasks();

    EXPECT_TRUE(Eventos().isEmpty());
}

// The firing runs the check registered for the code; a code without a
// check ("NTF_RPL_001") fires and starts nothing.
TEST_F(TQuindoraTasksManagerTest, FiringAtScheduledTimeRunsTheCodeCheck) {
    ContaPagar(1, Dia(13, 12), QStringLiteral("A"));
    ConfigNotif(5, QStringLiteral("NTF_FIN_001"), Cfg(QStringLiteral("0 0 8 */1 * * *")));
    ConfigNotif(5, QStringLiteral("NTF_RPL_001"), Cfg(QStringLiteral("0 0 8 */1 * * *")));
    GetTasksManager()->StartTasks();
    ASSERT_EQ(Eventos().size(), 2);
    TScheduler* agenda = GetScheduler();
    ASSERT_TRUE(Notificacoes().isEmpty());

    Relogio.Definir(EncodeDateTime(2026, 12, 13, 8, 0, 0, 0));

    ASSERT_TRUE(QdTeste::EsperarAte(
        [&] { return (*agenda)[0]->ExecutionCount() == 1 && (*agenda)[1]->ExecutionCount() == 1; }));
    ASSERT_TRUE(QdTeste::EsperarAte([&] { return !Notificacoes().isEmpty(); }));
    GetBackgroundTaskRunner()->WaitAll();
    EXPECT_EQ(Notificacoes(),
              QStringList{QStringLiteral("5|NTF_FIN_001|Existem títulos a pagar com vencimento para hoje|"
                                         "Existe(m) 1 títulos a pagar com vencimento para hoje|F")});
}

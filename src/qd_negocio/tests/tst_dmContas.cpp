#include "BancoContas.h"
#include "BancoNegocio.h"

#include <dmContas.h>
#include <dmSequencias.h>

#include <DateUtils.h>
#include <IB.h>
#include <Math.h>
#include <MessageHook.h>
#include <QdTesting.h>
#include <SysUtils.h>
#include <Variants.h>

#include <QScopeGuard>

#include <optional>

#include <gtest/gtest.h>

namespace tst_dmContas_impl {

class TContasSessaoTest : public TContasFixture<TBancoNegocio> {
protected:
    // The movements name the accounts' own option, which the cashier holds.
    TContasSessaoTest() {
        NovoUsuario(9, QStringLiteral("CAIXA"));
        Conceder(9, QStringLiteral("CONTAS"));
        Logar(9);
        Contas.Direito = QStringLiteral("CONTAS");
    }

    // As committed, or as the session sees it while it is open.
    Currency Saldo(int Id) {
        Contas.FindByKey(Id);
        return Currency(Contas.GetSaldo());
    }
    Currency SaldoGravado(int Id) {
        return VarToCurr(
            Consultar(QStringLiteral("select saldo from contas where id = :id"), {{QStringLiteral("id"), Id}})[0][0]);
    }
    // "operacao|valor|contrapartida|descricao" of each history row of the account, as committed.
    QStringList Historico(int Id) {
        QStringList Linhas;
        for (const fb::Row& r : Consultar(QStringLiteral("select operacao, valor, contrapartida, descricao from "
                                                         "historicocontas where conta_id = :id order by id"),
                                          {{QStringLiteral("id"), Id}}))
            Linhas << QStringLiteral("%1|%2|%3|%4")
                          .arg(VarToStr(r[0]), FormatFloat(QStringLiteral("0.00"), VarToFloat(r[1])), VarToStr(r[2]),
                               VarToStr(r[3]));
        return Linhas;
    }
    // Names of the rows Contas shows, in its order.
    QStringList Nomes() {
        QStringList Lista;
        for (Contas.First(); !Contas.Eof(); Contas.Next()) Lista << Contas.GetNome();
        return Lista;
    }

    IConnectionSessionPtr Sessao = NovaSessaoIniciada();
    TContas Contas{nullptr, Sessao->Contexto()};
};

TEST_F(TContasSessaoTest, MovementsTakeAbsoluteAmountRoundedToCentsHalvesToEven) {
    struct {
        bool Debito;
        Currency Valor;
        Currency Mudanca;  // the signed change of the balance and of the history row
    } const casos[] = {
        {true, Currency(-50), Currency(-50)},  // the sign the caller gives is ignored
        {false, Currency(-50), Currency(50)},
        {false, Currency(0.004), Currency(0)},     // still a movement, with a history row of 0
        {false, Currency(0.005), Currency(0)},     // a tie: 0 is even
        {false, Currency(0.015), Currency(0.02)},  // a tie: 2 is even
        {false, Currency(0.125), Currency(0.12)},
        {true, Currency(2.675), Currency(-2.68)},  // decimal tie; as a double cent count it would be 267.4999
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Valor.ToDouble());
        const int Id = NovaConta({.Saldo = 100});
        Contas.FindByKey(Id);
        if (c.Debito)
            Contas.Debitar(QStringLiteral("AJUSTE"), 0, c.Valor, Now(), QStringLiteral("01"), 5);
        else
            Contas.Creditar(QStringLiteral("AJUSTE"), 0, c.Valor, Now(), QStringLiteral("01"), 5);
        EXPECT_EQ(Currency(Contas.GetSaldo()), Currency(100) + c.Mudanca);  // the current row shows it at once
        Sessao->CommitRetaining();
        EXPECT_EQ(SaldoGravado(Id), Currency(100) + c.Mudanca);
        EXPECT_EQ(Historico(Id), QStringList{QStringLiteral("%1|%2||AJUSTE")
                                                 .arg(QLatin1Char(c.Debito ? 'D' : 'R'))
                                                 .arg(FormatFloat(QStringLiteral("0.00"), c.Mudanca.ToDouble()))});
    }
}

TEST_F(TContasSessaoTest, DebitarKeepsTheFirstEightyCharactersOfTheDescription) {
    const int Id = NovaConta({});
    Contas.FindByKey(Id);
    Contas.Debitar(QString(90, u'X'), 0, 1, Now(), QVariant(), QVariant());
    Sessao->Commit();
    EXPECT_EQ(Historico(Id), QStringList{QStringLiteral("D|-1,00||") + QString(80, u'X')});
}

TEST_F(TContasSessaoTest, BlockRefusesOnlyTheMovementItsTypeForbids) {
    struct {
        const char* Tipo;
        bool Debito;
        bool IgnorarBloqueio;
        const char* Erro;  // null: accepted
    } const casos[] = {
        {"D", true, false, nullptr},
        {"D", false, false, "A conta CAIXA está bloqueada. Motivo: CHEQUE DEVOLVIDO"},
        {"C", true, false, "A conta está bloqueada. Motivo: CHEQUE DEVOLVIDO"},
        {"C", false, false, nullptr},
        {"G", true, false, nullptr},
        {"G", false, false, nullptr},
        {"D", false, true, nullptr},
        {"C", true, true, nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(
            QStringLiteral("%1 %2 %3").arg(QLatin1String(c.Tipo)).arg(c.Debito).arg(c.IgnorarBloqueio).toStdString());
        Contas.FindByKey(NovaConta({.Tipo = QLatin1String(c.Tipo), .Saldo = 100, .Bloqueada = true}));
        Contas.IgnorarBloqueio = c.IgnorarBloqueio;
        const auto Mover = [&] {
            if (c.Debito)
                Contas.Debitar(QStringLiteral("X"), 0, 10, Now(), QVariant(), QVariant());
            else
                Contas.Creditar(QStringLiteral("X"), 0, 10, Now(), QVariant(), QVariant());
        };
        if (c.Erro) {
            EXPECT_TRUE(QdTeste::Lanca<EContaError>(Mover, QString::fromUtf8(c.Erro)));
        }
        else
            EXPECT_NO_THROW(Mover());
    }
}

TEST_F(TContasSessaoTest, DebitBeyondTheLimitIsRefusedAndTheRollbackKeepsTheBalance) {
    const int Id = NovaConta({.Saldo = 100, .Limite = 500, .CheckLimite = true});
    Contas.FindByKey(Id);
    Contas.Debitar(QStringLiteral("SAQUE"), 0, 600, Now(), QVariant(), QVariant());
    EXPECT_EQ(Saldo(Id), Currency(-500));
    Sessao->Rollback();

    Sessao->StartTransaction();
    Contas.FindByKey(Id);
    EXPECT_TRUE(QdTeste::Lanca<EContaError>(
        [&] { Contas.Debitar(QStringLiteral("SAQUE"), 0, Currency(600.01), Now(), QVariant(), QVariant()); },
        QString::fromUtf8("Operação excede o limite da conta CAIXA. Limite: 500,00. Saldo atual: 100,00")));
    Sessao->Rollback();
    EXPECT_EQ(SaldoGravado(Id), Currency(100));
    EXPECT_TRUE(Historico(Id).isEmpty());
}

// Every settlement credits the same cash account: a movement waits for the
// station holding its row, in the same transaction, and past the wait tells
// the user in Portuguese, leaving nothing once rolled back.
TEST_F(TContasSessaoTest, AccountHeldByAnotherStationIsWaitedForThenRefused) {
    const int espera = EsperaRegistroOcupado;
    const auto restaurar = qScopeGuard([espera] { EsperaRegistroOcupado = espera; });
    const int Id = NovaConta({.Nome = QStringLiteral("CAIXA GERAL"), .Saldo = 100});
    const QString ocupar = QStringLiteral("update contas set saldo = saldo + 1 where id = :id");

    EsperaRegistroOcupado = 5000;
    {
        QdTeste::TEstacaoOcupando outra(Parametros(), ocupar, {{QStringLiteral("id"), Id}});
        outra.LiberarEm(300);
        Contas.FindByKey(Id);
        Contas.Creditar(QStringLiteral("RC 1"), 0, 10, Now(), QVariant(), QVariant());
        Sessao->CommitRetaining();
    }
    EXPECT_EQ(SaldoGravado(Id), Currency(111));

    EsperaRegistroOcupado = 300;
    {
        QdTeste::TEstacaoOcupando outra(Parametros(), ocupar, {{QStringLiteral("id"), Id}});
        Contas.FindByKey(Id);
        EXPECT_TRUE(QdTeste::Lanca<ERegistroOcupado>(
            [&] { Contas.Creditar(QStringLiteral("RC 2"), 0, 10, Now(), QVariant(), QVariant()); },
            QString::fromUtf8("Outra estação está alterando o saldo da conta CAIXA GERAL. Tente novamente.")));
        Sessao->Rollback();
    }
    EXPECT_EQ(SaldoGravado(Id), Currency(111));
    EXPECT_EQ(Historico(Id), QStringList{QStringLiteral("R|10,00||RC 1")});
}

// A save holds the account's row only for the short commit of its balance:
// another station's movement of the same account goes on meanwhile, and
// whatever each save's end, the balance is the opening one plus the history
// committed, with no amount left moved ahead.
TEST_F(TContasSessaoTest, AMovementDoesNotHoldTheAccountUntilTheSaveEnds) {
    const TDateTime Movimento = EncodeDateTime(2026, 4, 6, 10, 30, 0, 0);
    const int espera = EsperaRegistroOcupado;
    const auto restaurar = qScopeGuard([espera] { EsperaRegistroOcupado = espera; });
    EsperaRegistroOcupado = 300;
    const struct {
        const char* Caso;
        bool PrimeiraConfirma;
        Currency Saldo;
        QStringList Historico;
    } casos[] = {
        {"the first save committed after the second",
         true,
         Currency(135),
         {QStringLiteral("D|-15,00||SAQUE 2"), QStringLiteral("R|50,00||RC 1")}},
        {"the first save rolled back", false, Currency(85), {QStringLiteral("D|-15,00||SAQUE 2")}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        const int Id = NovaConta({.Nome = QStringLiteral("CAIXA GERAL"), .Saldo = 100});
        Contas.FindByKey(Id);
        Contas.Creditar(QStringLiteral("RC 1"), 0, 50, Movimento, QVariant(), QVariant());
        {
            IConnectionSessionPtr outra = NovaSessaoIniciada();
            TContas segunda(nullptr, outra->Contexto());
            segunda.Direito = QStringLiteral("CONTAS");
            segunda.FindByKey(Id);
            segunda.Debitar(QStringLiteral("SAQUE 2"), 0, 15, Movimento, QVariant(), QVariant());
            EXPECT_EQ(Currency(segunda.GetSaldo()), Currency(135)) << "the first save's amount is counted";
            outra->Commit();
        }
        if (c.PrimeiraConfirma)
            Sessao->Commit();
        else
            Sessao->Rollback();
        EXPECT_EQ(SaldoGravado(Id), c.Saldo);
        QStringList historico = Historico(Id);
        historico.sort();
        EXPECT_EQ(historico, c.Historico);
        EXPECT_EQ(Valor(QStringLiteral("select count(*) from contas_reservas")), QStringLiteral("0"));
        Sessao->StartTransaction();
    }
}

// What a station that died leaves: its amount moved into the balance, its
// row no save holds. Once older than the age, the account's next movement
// takes it off; one moved a moment ago (its save is about to take it) and
// one a running save holds stay.
TEST_F(TContasSessaoTest, AnAmountLeftByAStationThatDiedIsTakenOffTheBalance) {
    const TDateTime Movimento = EncodeDateTime(2026, 4, 6, 10, 30, 0, 0);
    const int idade = IdadeSaldoAbandonado;
    const auto restaurar = qScopeGuard([idade] { IdadeSaldoAbandonado = idade; });
    IdadeSaldoAbandonado = 60;
    const struct {
        const char* Caso;
        bool ContaOcupada;
    } casos[] = {
        {"the account free", false},
        {"the account held a moment by another station's movement", true},
    };
    qint64 primeira = 1;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        const int Id = NovaConta({.Nome = QStringLiteral("CAIXA GERAL"), .Saldo = 100});
        const int Outra = NovaConta({.Nome = QStringLiteral("BANCO"), .Saldo = 100});
        const auto deixar = [&](qint64 Transacao, int Conta, double Valor, int SegundosAtras) {
            Executar(
                QStringLiteral("insert into contas_reservas (transacao, conta_id, valor, reservado_em) values (:t, "
                               ":c, :v, dateadd(-cast(:s as integer) second to localtimestamp))"),
                {{QStringLiteral("t"), Transacao},
                 {QStringLiteral("c"), Conta},
                 {QStringLiteral("v"), Valor},
                 {QStringLiteral("s"), SegundosAtras}});
            Executar(QStringLiteral("update contas set saldo = saldo + :v where id = :c"),
                     {{QStringLiteral("c"), Conta}, {QStringLiteral("v"), Valor}});
        };
        const qint64 t = primeira;
        deixar(t, Id, 50, 120);         // its station died two minutes ago
        deixar(t + 1, Id, -20, 120);    // a debit, its station died too
        deixar(t + 2, Id, 7, 0);        // moved just now by a running save
        deixar(t + 3, Id, 30, 120);     // old, but a running save holds it
        deixar(t + 4, Outra, 40, 120);  // another account's: its own next movement's
        primeira += 5;
        QdTeste::TEstacaoOcupando salvando(Parametros(),
                                           QStringLiteral("delete from contas_reservas where transacao = :t"),
                                           {{QStringLiteral("t"), t + 3}});
        std::optional<QdTeste::TEstacaoOcupando> movendo;
        if (c.ContaOcupada) {
            movendo.emplace(Parametros(), QStringLiteral("update contas set motivo = motivo where id = :id"),
                            fb::ParamValues{{QStringLiteral("id"), Id}});
            movendo->LiberarEm(200);
        }
        Contas.FindByKey(Id);
        Contas.Creditar(QStringLiteral("RC 1"), 0, 10, Movimento, QVariant(), QVariant());
        EXPECT_EQ(Currency(Contas.GetSaldo()), Currency(100 + 7 + 30 + 10));
        Sessao->Commit();
        EXPECT_EQ(SaldoGravado(Id), Currency(147));
        EXPECT_EQ(SaldoGravado(Outra), Currency(140));
        EXPECT_EQ(Valor(QStringLiteral("select list(transacao) from (select transacao from contas_reservas where "
                                       "transacao between :a and :b order by 1)"),
                        {{QStringLiteral("a"), t}, {QStringLiteral("b"), t + 4}}),
                  QStringLiteral("%1,%2,%3").arg(t + 2).arg(t + 3).arg(t + 4));
        Sessao->StartTransaction();
    }
}

// A transaction that has itself changed the account's row moves its
// balance in that transaction (a short one of its own would wait for it);
// so does one with an undo log, whose rollback could not give it back, and
// a snapshot, which would not see the balance moved ahead of it.
TEST_F(TContasSessaoTest, ATransactionHoldingTheAccountMovesItsBalanceItself) {
    const TDateTime Movimento = EncodeDateTime(2026, 4, 6, 10, 30, 0, 0);
    const int espera = EsperaRegistroOcupado;
    const auto restaurar = qScopeGuard([espera] { EsperaRegistroOcupado = espera; });
    EsperaRegistroOcupado = 300;
    const struct {
        const char* Caso;
        const char* Parametros;  // none: a session's
        bool MudaAConta;
    } casos[] = {
        {"the account's row changed by the transaction", nullptr, true},
        {"an undo log", "read_committed\nrec_version\nwait\nlock_timeout=1", false},
        {"a snapshot", "concurrency\nwait\nlock_timeout=1\nno_auto_undo", false},
    };
    Sessao->Commit();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        const int Id = NovaConta({.Nome = QStringLiteral("CAIXA GERAL"), .Saldo = 100});
        IConnectionSessionPtr sessao =
            c.Parametros ? Connection->NovaSessao(QString::fromLatin1(c.Parametros)) : Connection->NovaSessao();
        sessao->StartTransaction();
        if (c.MudaAConta) {
            TIBSQL motivo;
            motivo.SetDatabase(sessao->Contexto().Database);
            motivo.SetTransaction(sessao->Contexto().Transaction);
            motivo.SQL().SetText(QStringLiteral("update contas set motivo = 'CONFERIDA' where id = :id"));
            motivo.ParamByName(QStringLiteral("id")).SetAsInteger(Id);
            motivo.ExecQuery();
        }
        TContas contas(nullptr, sessao->Contexto());
        contas.Direito = QStringLiteral("CONTAS");
        contas.FindByKey(Id);
        contas.Creditar(QStringLiteral("RC 1"), 0, 10, Movimento, QVariant(), QVariant());
        EXPECT_EQ(Currency(contas.GetSaldo()), Currency(110));
        EXPECT_EQ(Valor(QStringLiteral("select count(*) from contas_reservas")), QStringLiteral("0"));
        EXPECT_EQ(SaldoGravado(Id), Currency(100)) << "moved ahead of its transaction";
        sessao->Rollback();
        EXPECT_EQ(SaldoGravado(Id), Currency(100));
    }
    Sessao->StartTransaction();
}

TEST_F(TContasSessaoTest, NegativeBalanceIsRefusedBeforeTheLimitIsLookedAt) {
    Contas.FindByKey(NovaConta({.Saldo = 100, .PermiteNegativo = false, .Limite = 500, .CheckLimite = true}));
    EXPECT_TRUE(QdTeste::Lanca<EContaError>(
        [&] { Contas.Debitar(QStringLiteral("SAQUE"), 0, Currency(100.01), Now(), QVariant(), QVariant()); },
        QString::fromUtf8("A conta CAIXA não permite um saldo negativo")));
    EXPECT_TRUE(QdTeste::Lanca<EContaError>(
        [&] { Contas.Debitar(QStringLiteral("SAQUE"), 0, 700, Now(), QVariant(), QVariant()); },
        QString::fromUtf8("A conta CAIXA não permite um saldo negativo")));
}

TEST_F(TContasSessaoTest, LimitBoundsTheSignTheTypeAllowsAndBothForLinkedAccounts) {
    struct {
        const char* Caso;
        const char* Tipo;
        double Saldo;
        QVariant Cliente;
        bool Debito;
        bool Verificar;
        bool Recusa;
    } const casos[] = {
        {"linked D rising past the limit", "D", 1000, 7, false, true, true},
        {"linked D with the check off", "D", 1000, 7, false, false, false},
        {"plain D rising: no bound above zero", "D", 1000, QVariant(), false, true, false},
        {"plain C rising past the limit", "C", 1000, QVariant(), false, true, true},
        {"plain C falling below minus the limit", "C", -1000, QVariant(), true, true, false},
        {"plain G is never bound", "G", 1000, QVariant(), false, true, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Contas.FindByKey(NovaConta({.Tipo = QLatin1String(c.Tipo),
                                    .Saldo = c.Saldo,
                                    .Limite = 1000,
                                    .CheckLimite = true,
                                    .ClienteID = c.Cliente}));
        if (c.Verificar)
            Contas.LigarVerificacaoLimite();
        else
            Contas.DesligarVerificacaoLimite();
        EXPECT_EQ(Contas.MovimentoPermitido(c.Debito ? Currency(-0.01) : Currency(0.01)), !c.Recusa);
        const auto Mover = [&] {
            if (c.Debito)
                Contas.Debitar(QStringLiteral("X"), 0, Currency(0.01), Now(), QVariant(), QVariant());
            else
                Contas.Creditar(QStringLiteral("X"), 0, Currency(0.01), Now(), QVariant(), QVariant());
        };
        if (c.Recusa) {
            EXPECT_THROW(Mover(), EContaError);
        }
        else
            EXPECT_NO_THROW(Mover());
    }
}

TEST_F(TContasSessaoTest, TransferMovesBothBalancesByTypeWithTwoHistoryRows) {
    struct {
        const char* Origem;
        const char* Destino;
        int MudancaOrigem;  // equal to the history row's value, as is MudancaDestino
        int MudancaDestino;
    } const casos[] = {{"D", "C", -100, -100}, {"C", "D", 100, 100}, {"D", "D", -100, 100}, {"C", "C", 100, -100}};
    for (const auto& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 to %2").arg(QLatin1String(c.Origem), QLatin1String(c.Destino)).toStdString());
        const int IdOrigem =
            NovaConta({.Nome = QStringLiteral("BANCO"), .Tipo = QLatin1String(c.Origem), .Saldo = 500});
        const int IdDestino = NovaConta({.Tipo = QLatin1String(c.Destino), .Saldo = 500});
        TContas Destino(nullptr, Sessao->Contexto());
        Destino.FindByKey(IdDestino);
        Contas.FindByKey(IdOrigem);
        Contas.Transferir(Destino, QStringLiteral("DEPOSITO"), -100, Now(), 3);
        Sessao->CommitRetaining();
        EXPECT_EQ(SaldoGravado(IdOrigem), Currency(500 + c.MudancaOrigem));
        EXPECT_EQ(SaldoGravado(IdDestino), Currency(500 + c.MudancaDestino));
        EXPECT_EQ(Historico(IdOrigem),
                  QStringList{QStringLiteral("T|%1,00|%2|DEPOSITO").arg(c.MudancaOrigem).arg(IdDestino)});
        EXPECT_EQ(Historico(IdDestino),
                  QStringList{QStringLiteral("T|%1,00|%2|TRANSF. DA CTA BANCO").arg(c.MudancaDestino).arg(IdOrigem)});
    }
}

// Both balances and both history rows live in the caller's transaction: a
// failure after the first change leaves nothing once the caller rolls back.
TEST_F(TContasSessaoTest, TransferFailingMidwayLeavesNothingAfterTheRollback) {
    struct {
        const char* Caso;
        bool DestinoBloqueado;
        QString Descricao;
    } const casos[] = {
        {"destination refuses its balance change", true, QStringLiteral("DEPOSITO")},
        {"the history insert fails after both balances", false, QString(81, u'X')},  // not cut in transfers
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        const int IdOrigem = NovaConta({.Saldo = 500});
        const int IdDestino = NovaConta({.Tipo = QStringLiteral("D"), .Saldo = 500, .Bloqueada = c.DestinoBloqueado});
        TContas Destino(nullptr, Sessao->Contexto());
        Destino.FindByKey(IdDestino);
        Contas.FindByKey(IdOrigem);
        EXPECT_ANY_THROW(Contas.Transferir(Destino, c.Descricao, 100, Now(), 3));
        Sessao->Rollback();
        EXPECT_EQ(SaldoGravado(IdOrigem), Currency(500));
        EXPECT_EQ(SaldoGravado(IdDestino), Currency(500));
        EXPECT_TRUE(Historico(IdOrigem).isEmpty());
        EXPECT_TRUE(Historico(IdDestino).isEmpty());
        Sessao->StartTransaction();
    }
}

TEST_F(TContasSessaoTest, FindByKeyNullKeepsTheRowsAndMinusOneOpensEmpty) {
    const int Id = NovaConta({});
    ASSERT_TRUE(Contas.FindByKey(Id));
    EXPECT_FALSE(Contas.FindByKey(QVariant()));
    EXPECT_EQ(Contas.GetID(), Id);
    EXPECT_FALSE(Contas.FindByKey(-1));
    EXPECT_TRUE(Contas.IsEmpty());
}

TEST_F(TContasSessaoTest, FindAllFiltersByLinkTypeAndCompany) {
    const int Grupo = NovoGrupo(QStringLiteral("BANCOS"));
    NovaConta({.Nome = QStringLiteral("CLIENTE ANA"), .Tipo = QStringLiteral("C"), .ClienteID = 9});
    NovaConta({.Nome = QStringLiteral("BRADESCO"), .Tipo = QStringLiteral("D"), .GrupoID = Grupo});
    NovaConta({.Nome = QStringLiteral("ADIANTAMENTOS"), .Tipo = QStringLiteral("C")});
    NovaConta({.Nome = QStringLiteral("OUTRA EMPRESA"), .Tipo = QStringLiteral("D"), .Empresa = QStringLiteral("2")});
    struct {
        const char* Ordem;
        int Tipos;
        QStringList Nomes;
    } const casos[] = {
        {"NOME", 8, {"ADIANTAMENTOS", "BANCOS", "BRADESCO"}},
        {"NOME", 6, {"ADIANTAMENTOS", "BRADESCO", "CLIENTE ANA"}},
        {"NOME", 1, {"BANCOS"}},
        {"NOME", -1, {"ADIANTAMENTOS", "BANCOS", "BRADESCO", "CLIENTE ANA"}},
        {"NOME", 7, {"ADIANTAMENTOS", "BANCOS", "BRADESCO", "CLIENTE ANA"}},
        {"NOME", 10, {"BRADESCO"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Tipos);
        Contas.FindAll(QLatin1String(c.Ordem), c.Tipos);
        EXPECT_EQ(Nomes(), c.Nomes);
    }
    // Without an order the rows come as the server sends them.
    Contas.FindAll(QString(), 8);
    EXPECT_EQ(Contas.RecordCount(), 3);
}

TEST_F(TContasSessaoTest, FindByGrupoListsTheGroupsChildrenOrTheRoot) {
    const int Grupo = NovoGrupo(QStringLiteral("BANCOS"));
    NovaConta({.Nome = QStringLiteral("BRADESCO"), .GrupoID = Grupo});
    NovaConta({.Nome = QStringLiteral("ITAU"), .Tipo = QStringLiteral("C"), .GrupoID = Grupo});
    NovaConta({.Nome = QStringLiteral("CAIXA")});
    Contas.FindByGrupo(Grupo, -1);
    EXPECT_EQ(Nomes(), (QStringList{"BRADESCO", "ITAU"}));
    Contas.FindByGrupo(Grupo, 4);
    EXPECT_EQ(Nomes(), QStringList{"ITAU"});
    Contas.FindByGrupo(QVariant(), -1);
    EXPECT_EQ(Nomes(), (QStringList{"BANCOS", "CAIXA"}));
}

// The key used to be pasted into the statement as a quoted literal.
TEST_F(TContasSessaoTest, CheckExistBindsTheKey) {
    const int Id = NovaConta({});
    EXPECT_TRUE(Contas.CheckExist(Id));
    EXPECT_FALSE(Contas.CheckExist(Id + 1));
    bool Existe = false;
    try {
        Existe = Contas.CheckExist(QStringLiteral("0' or '1'='1"));
    } catch (const EDatabaseError&) {  // not a number: the engine refuses the conversion
    }
    EXPECT_FALSE(Existe);
}

TEST_F(TContasSessaoTest, CriarContaRoundTripsAQuotedAccentedNameUnderItsGroup) {
    const int Grupo = NovoGrupo(QStringLiteral("CLIENTES"));
    const QString Nome = QString::fromUtf8("D'ÁVILA AÇÚCAR");
    Contas.CriarConta(Nome, QStringLiteral("77"), EncodeDate(2026, 3, 1), 10, false, true, 200, true, Grupo);
    const int Id = Contas.GetID();
    Sessao->Commit();
    TContas Outra;
    ASSERT_TRUE(Outra.FindByKey(Id));
    EXPECT_EQ(Outra.GetNome(), Nome);
    EXPECT_EQ(Outra.GetNomeCompleto(), QString::fromUtf8("CLIENTES / D'ÁVILA AÇÚCAR"));
    EXPECT_EQ(Outra.GetNivel(), 1);
    EXPECT_EQ(Outra.GetTipo(), tcDebito);
    EXPECT_EQ(Currency(Outra.GetSaldo()), Currency(10));
    EXPECT_EQ(Currency(Outra.GetSaldoInicial()), Currency(10));
    EXPECT_EQ(Currency(Outra.GetLimite()), Currency(200));
    EXPECT_TRUE(Outra.GetCheckLimite());
    EXPECT_FALSE(Outra.GetPermiteSaldoNegat());
    EXPECT_FALSE(Outra.GetBloqueada());
    EXPECT_EQ(Outra.GetNumero(), QStringLiteral("77"));
    EXPECT_EQ(Outra.GetDataUltMov(), EncodeDate(2026, 3, 1));  // no history: the creation date
}

TEST_F(TContasSessaoTest, BlankNamesAreRefused) {
    EXPECT_TRUE(QdTeste::Lanca<EContaError>(
        [&] { Contas.CriarConta(QStringLiteral("  "), QString(), Now(), 0, false, true, 0, false, QVariant()); },
        QString::fromUtf8("Nome de Conta inválido")));
    EXPECT_TRUE(QdTeste::Lanca<EContaError>([&] { Contas.IncluirConta(QString(), QVariant(), Now()); },
                                            QString::fromUtf8("Nome de Conta inválido")));
}

TEST_F(TContasSessaoTest, IncluirContaAtTheRootGrantsTheLoggedOnUser) {
    NovoUsuario(5, QStringLiteral("ANA"));
    Logar(5);
    Contas.IncluirConta(QStringLiteral("DESPESAS"), QVariant(), Now());
    const int Grupo = Contas.GetID();
    EXPECT_EQ(Contas.GetTipo(), tcGrupo);
    EXPECT_TRUE(Contas.UsuarioTemAcesso(5));
    Contas.IncluirConta(QStringLiteral("ALUGUEL"), Grupo, Now());
    EXPECT_NE(Contas.GetID(), Grupo);
    EXPECT_TRUE(Contas.UsuarioTemAcesso(5));  // through its group
    Sessao->Commit();
    EXPECT_EQ(Consultar(QStringLiteral("select count(*) from contas_permissoes"))[0][0].toInt(), 1);
    EXPECT_EQ(Consultar(QStringLiteral("select grupo_id from contas where nome = 'ALUGUEL'"))[0][0].toInt(), Grupo);
}

TEST_F(TContasSessaoTest, ADenialAnywhereAboveWinsOverAGrant) {
    NovoUsuario(7, QStringLiteral("GERENTE"));
    Conceder(7, QStringLiteral("CONTAS"));
    Logar(7);
    const int Raiz = NovoGrupo(QStringLiteral("FINANCEIRO"));
    const int Grupo = NovoGrupo(QStringLiteral("BANCOS"), Raiz);
    const int Conta = NovaConta({.GrupoID = Grupo});
    Contas.FindByKey(Grupo);
    Contas.PermitirAcesso(5);
    Contas.FindByKey(Conta);
    EXPECT_TRUE(Contas.UsuarioTemAcesso(5));
    EXPECT_FALSE(Contas.UsuarioTemAcessoNegado(5));
    Contas.FindByKey(Raiz);
    Contas.NegarAcesso(5);
    Contas.FindByKey(Conta);
    EXPECT_FALSE(Contas.UsuarioTemAcesso(5));
    EXPECT_TRUE(Contas.UsuarioTemAcessoNegado(5));
    Contas.FindByKey(Raiz);
    Contas.RemoverNegacaoAcesso(5);
    Contas.FindByKey(Conta);
    EXPECT_TRUE(Contas.UsuarioTemAcesso(5));
    EXPECT_FALSE(Contas.UsuarioTemAcesso(6));  // nobody granted user 6 anything
}

// Granting or denying an account's use asks the accounts' right and the
// account's company: a clerk does not open an account to himself, nor an
// administrator another company's; nothing is written either way.
TEST_F(TContasSessaoTest, GrantingOrDenyingAccessAsksTheRightAndTheCompany) {
    const int Propria = NovaConta({.Nome = QStringLiteral("CAIXA 1")});
    const int Alheia = NovaConta({.Nome = QStringLiteral("CAIXA 2"), .Empresa = QStringLiteral("2")});
    NovoUsuario(5, QStringLiteral("JOAO"));
    NovoUsuario(7, QStringLiteral("GERENTE"));
    Conceder(7, QStringLiteral("CONTAS"));
    const std::pair<const char*, void (TContas::*)(int)> operacoes[] = {
        {"grant", &TContas::PermitirAcesso},
        {"deny", &TContas::NegarAcesso},
        {"lift the denial", &TContas::RemoverNegacaoAcesso},
    };
    const struct {
        const char* Caso;
        int Usuario;
        int Conta;
        const char* Recusa;  // the start of the message; null: done
    } casos[] = {
        {"clerk, own company", 5, Propria, "Acesso negado"},
        {"clerk, other company", 5, Alheia, "Acesso negado"},
        {"accounts' right, other company", 7, Alheia, "A conta CAIXA 2 pertence a outra empresa"},
        {"accounts' right, own company", 7, Propria, nullptr},
    };
    for (const auto& c : casos) {
        Logar(c.Usuario);
        for (const auto& [nome, operacao] : operacoes) {
            SCOPED_TRACE(QStringLiteral("%1, %2").arg(QLatin1String(c.Caso), QLatin1String(nome)).toStdString());
            ASSERT_TRUE(Contas.FindByKey(c.Conta));
            const QString antes = Valor(QStringLiteral("select list(conta_id || lpermite_acesso || lnega_acesso) "
                                                       "from contas_permissoes"));
            QString recusa;
            try {
                (Contas.*operacao)(5);
            } catch (const Exception& e) {
                recusa = e.Message();
            }
            if (c.Recusa) {
                EXPECT_TRUE(recusa.startsWith(QString::fromUtf8(c.Recusa))) << recusa.toStdString();
                Sessao->Commit();
                Sessao->StartTransaction();
                EXPECT_EQ(Valor(QStringLiteral("select list(conta_id || lpermite_acesso || lnega_acesso) from "
                                               "contas_permissoes")),
                          antes);
            } else {
                EXPECT_EQ(recusa, QString());
            }
        }
    }
    Sessao->Commit();
    EXPECT_EQ(Valor(QStringLiteral("select lpermite_acesso || lnega_acesso from contas_permissoes where conta_id = "
                                   ":c and acodusuario = 5"),
                    {{QStringLiteral("c"), Propria}}),
              QStringLiteral("TF"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from contas_permissoes where conta_id = :c"),
                    {{QStringLiteral("c"), Alheia}}),
              QStringLiteral("0"));
}

TEST_F(TContasSessaoTest, LinkingTwiceIsRefusedAndTheLinkIsFound) {
    Contas.FindByKey(NovaConta({}));
    EXPECT_EQ(Contas.GetVinculo(), 0);
    Contas.VincularCliente(42);
    EXPECT_EQ(Contas.GetVinculo(), 1);
    EXPECT_TRUE(QdTeste::Lanca<Exception>([&] { Contas.VincularFornecedor(8); },
                                          QString::fromUtf8("Esta conta já está vinculada")));
    Contas.FindByKey(NovaConta({}));
    Contas.VincularFornecedor(8);
    EXPECT_EQ(Contas.GetVinculo(), 2);
    ASSERT_TRUE(Contas.FindByCliente(42));
    EXPECT_EQ(VarToInt(Contas.GetClienteID()), 42);
    EXPECT_TRUE(Contas.FindByFornecedor(8));
    EXPECT_FALSE(Contas.FindByCliente(8));
    EXPECT_TRUE(QdTeste::Lanca<EAssertionFailed>([&] { Contas.FindByCliente(QVariant()); },
                                                 QString::fromUtf8("O código do cliente não pode ser NULL")));
    EXPECT_TRUE(QdTeste::Lanca<EAssertionFailed>([&] { Contas.FindByFornecedor(QVariant()); },
                                                 QString::fromUtf8("O código do fornecedor não pode ser NULL")));
}

TEST_F(TContasSessaoTest, SetNomeAndSetGrupoIDArePostedByTheCaller) {
    const int Grupo = NovoGrupo(QStringLiteral("BANCOS"));
    const int Id = NovaConta({.Saldo = 70});
    Contas.FindByKey(Id);
    Contas.Edit();
    Contas.SetNome(QString::fromUtf8("CAIXA D'ÁGUA"));
    Contas.SetGrupoID(Grupo);
    Contas.Post();
    Sessao->Commit();
    const fb::Row r = Consultar(QStringLiteral("select nome, grupo_id, saldo from contas where id = :id"),
                                {{QStringLiteral("id"), Id}})[0];
    EXPECT_EQ(r[0].toString(), QString::fromUtf8("CAIXA D'ÁGUA"));
    EXPECT_EQ(r[1].toInt(), Grupo);
    EXPECT_EQ(VarToCurr(r[2]), Currency(70));  // posting never writes the balance
}

TEST_F(TContasSessaoTest, BalanceBeforeADateAndLastMovement) {
    const int Id = NovaConta({.Saldo = 100});
    Contas.FindByKey(Id);
    Contas.Creditar(QStringLiteral("A"), 0, 50, EncodeDateTime(2026, 2, 1, 9, 0, 0, 0), QVariant(), QVariant());
    Contas.Debitar(QStringLiteral("B"), 0, 20, EncodeDateTime(2026, 2, 3, 15, 0, 0, 0), QVariant(), QVariant());
    EXPECT_EQ(Currency(Contas.GetSaldoAnterior(EncodeDateTime(2026, 2, 3, 18, 0, 0, 0))), Currency(150));
    EXPECT_EQ(Currency(Contas.GetSaldoAnterior(EncodeDate(2026, 2, 1))), Currency(100));
    EXPECT_EQ(Contas.GetDataUltMov(), EncodeDateTime(2026, 2, 3, 15, 0, 0, 0));
}

TEST_F(TContasSessaoTest, ObterCreditoUtilizadoSumsTheOtherOpenReceivableInvoices) {
    for (const auto& [Id, Cliente, Status, Tipo, Valor] : {std::tuple{1, 7, "A", "R", 100.0},
                                                           {2, 7, "A", "R", 30.5},
                                                           {3, 7, "F", "R", 1000.0},
                                                           {4, 7, "A", "P", 1000.0},
                                                           {5, 8, "A", "R", 1000.0}})
        Executar(QStringLiteral("insert into faturas (id, cliente_id, status, tipofatura, vr_credito_utilizado) "
                                "values (:i, :c, :s, :t, :v)"),
                 {{QStringLiteral("i"), Id},
                  {QStringLiteral("c"), Cliente},
                  {QStringLiteral("s"), QLatin1String(Status)},
                  {QStringLiteral("t"), QLatin1String(Tipo)},
                  {QStringLiteral("v"), Valor}});
    EXPECT_DOUBLE_EQ(TContas::ObterCreditoUtilizado(7, 0).ToDouble(), 130.5);
    EXPECT_DOUBLE_EQ(TContas::ObterCreditoUtilizado(7, 2).ToDouble(), 100);
    EXPECT_DOUBLE_EQ(TContas::ObterCreditoUtilizado(9, 0).ToDouble(), 0);
}

TEST_F(TContasSessaoTest, RefusedDeletionShowsWhyAndKeepsTheRow) {
    QStringList Avisos;
    SetMessageBoxHook([](const QString& Texto, const QString&, int) {
        ADD_FAILURE() << "a box was shown: " << Texto.toStdString();
        return IDOK;
    });
    const auto Restaura = qScopeGuard([] { SetMessageBoxHook({}); });
    Contas.OnPergunta = [&](const QString& Texto, const QString&, int) {
        Avisos << Texto;
        return IDOK;
    };
    const int Grupo = NovoGrupo(QStringLiteral("BANCOS"));
    NovaConta({.GrupoID = Grupo});
    Contas.FindByKey(Grupo);
    EXPECT_NO_THROW(Contas.Delete());
    EXPECT_EQ(
        Avisos,
        QStringList{QString::fromUtf8("Não é possível excluir este registro. Ele está sendo usado em outras tabelas")});
    EXPECT_EQ(Contas.GetID(), Grupo);
    Sessao->Commit();
    EXPECT_EQ(
        Consultar(QStringLiteral("select count(*) from contas where id = :id"), {{QStringLiteral("id"), Grupo}})[0][0]
            .toInt(),
        1);
}

}  // namespace tst_dmContas_impl

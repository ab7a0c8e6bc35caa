#include "BancoNegocio.h"

#include <dmContas.h>
#include <dmContasContabeis.h>
#include <uContabil.h>

#include <QdTesting.h>
#include <SysUtils.h>

#include <gtest/gtest.h>

namespace tst_uContabil_impl {

class TTransacaoContabilTest : public TBancoNegocio {
protected:
    TTransacaoContabilTest() {
        for (int id : {1, 2, 3})
            Executar(QStringLiteral("insert into contas_contabeis (row_id, codigo, nome, classificacao) values "
                                    "(:i, :c, 'CONTA', 'A')"),
                     {{QStringLiteral("i"), id}, {QStringLiteral("c"), QStringLiteral("1.%1").arg(id)}});
        NovoUsuario(7, QStringLiteral("CONTADOR"));
        Logar(7);
    }
    int Gravar(const QString& Status, const QVariant& Pedido, int Debito, int Credito, const char* Cartao) {
        IConnectionSessionPtr sessao = NovaSessaoIniciada();
        TTransacaoContabil t(sessao->Contexto(), QStringLiteral("BAIXA TITULO 10 - X"), QVariant(), Pedido,
                             EncodeDate(2026, 12, 10) + 0.5, Status);
        if (Debito) t.AdicionarLancamento(Debito, Credito, Currency(102.5), QString::fromLatin1(Cartao), true);
        const int id = t.GravarTransacao();
        sessao->Commit();
        return id;
    }
    QStringList Lancamentos() {
        QStringList linhas;
        for (const fb::Row& r :
             Consultar(QStringLiteral("select t.descricao, t.usuario_id, t.empresa_id, t.pedido_id, l.conta_deb_id, "
                                      "l.conta_cred_id, cast(l.valor as varchar(20)), coalesce(l.tipo_operacao_cartao, '<null>'), "
                                      "l.lancado_por_baixa_titulo, coalesce(l.status, '<null>'), "
                                      "cast(l.data as varchar(10)) "
                                      "from contas_contabeis_lanc l join contas_contabeis_trans t on "
                                      "(t.row_id = l.transacao_id) order by l.row_id")))
            linhas << QStringLiteral("%1|%2|%3|%4|%5>%6|%7|%8|%9|%10|%11")
                          .arg(r[0].toString(), r[1].toString(), r[2].toString(), r[3].toString(), r[4].toString(),
                               r[5].toString(), r[6].toString(), r[7].toString(), r[8].toString())
                          .arg(r[9].toString(), r[10].toString());
        return linhas;
    }
};

// A transaction without entries writes nothing; one with entries writes its
// row and one row per entry, a blank card type as null; a reversal marks
// every movement of its order cancelled, itself included.
TEST_F(TTransacaoContabilTest, GravarTransacaoWritesTheMovementAndItsEntries) {
    EXPECT_EQ(Gravar(QString(), 33, 0, 0, ""), 0);
    EXPECT_EQ(Consultar(QStringLiteral("select count(*) from contas_contabeis_trans"))[0][0].toInt(), 0);

    EXPECT_GT(Gravar(QString(), 33, 1, 2, "  "), 0);
    EXPECT_GT(Gravar(QString(), 34, 2, 3, "CREDITO"), 0);
    EXPECT_EQ(Lancamentos(), (QStringList{"BAIXA TITULO 10 - X|7|1|33|1>2|102.50|<null>|T|<null>|2026-12-10",
                                          "BAIXA TITULO 10 - X|7|1|34|2>3|102.50|CREDITO|T|<null>|2026-12-10"}));

    Gravar(QStringLiteral("C"), 33, 2, 1, "");
    const auto status =
        Consultar(QStringLiteral("select list(coalesce(status, '-'), '') from (select status from contas_contabeis_lanc "
                                 "order by row_id)"));
    EXPECT_EQ(status[0][0].toString(), QStringLiteral("C-C"));
}

// Entries keep the order they were added in, under one transaction; deleting
// the transaction takes its entries first and leaves other movements alone.
TEST_F(TTransacaoContabilTest, ExcluirRemovesOneTransactionWithItsEntries) {
    IConnectionSessionPtr sessao = NovaSessaoIniciada();
    TTransacaoContabil t(sessao->Contexto(), QStringLiteral("LANC. INICIAL"), QVariant(), QVariant(), Now(),
                         QStringLiteral("M"));
    t.AdicionarLancamento(1, 2, Currency(10), QString(), false);
    t.AdicionarLancamento(2, 3, Currency(20), QString(), false);
    t.AdicionarLancamento(3, 1, Currency(30), QString(), false);
    ASSERT_EQ(t.Lancamentos().size(), 3);
    EXPECT_EQ(t.Lancamentos()[1].GetContaCredito(), 3);
    const int id = t.GravarTransacao();
    const int outra = Gravar(QString(), 33, 1, 2, "");
    auto entradas = [&] {
        QStringList linhas;
        IConsultaPtr q = sessao->NovaConsulta();
        q->GetSQL().SetText(QStringLiteral("select transacao_id, conta_deb_id, valor, status from contas_contabeis_lanc "
                                           "order by row_id"));
        q->Open();
        for (q->First(); !q->Eof(); q->Next())
            linhas << QStringLiteral("%1:%2:%3:%4")
                          .arg(q->Fields()[0].AsInteger() == id ? QStringLiteral("T") : QStringLiteral("O"))
                          .arg(q->Fields()[1].AsInteger())
                          .arg(q->Fields()[2].AsInteger())
                          .arg(q->Fields()[3].AsString());
        return linhas.join(u' ');
    };
    EXPECT_EQ(entradas(), QStringLiteral("T:1:10:M T:2:20:M T:3:30:M O:1:102:"));

    TTransacaoContabil::CreateParaExclusao(sessao->Contexto(), 0).Excluir();
    TTransacaoContabil::CreateParaExclusao(sessao->Contexto(), id).Excluir();
    EXPECT_EQ(entradas(), QStringLiteral("O:1:102:"));
    IConsultaPtr q = sessao->NovaConsulta();
    q->GetSQL().SetText(QStringLiteral("select count(*) from contas_contabeis_trans where row_id = :i"));
    q->ParamByName(QStringLiteral("i")).SetAsInteger(outra);
    q->Open();
    EXPECT_EQ(q->Fields()[0].AsInteger(), 1);
    sessao->Rollback();
}

// A launch from the bank to the cash moves both balances and writes one
// ledger transaction, all in the caller's transaction: when the ledger
// refuses its posting the caller rolls back and neither balance has moved.
TEST_F(TTransacaoContabilTest, ALaunchMovesBothAccountsOrNeither) {
    NovoUsuario(71, QStringLiteral("TESOURARIA"));
    Conceder(71, QStringLiteral("CONTAS"));
    Logar(71);
    for (const auto& [id, nome, saldo] : {std::tuple{1, "BANCO", 5000}, std::tuple{2, "CAIXA", 0}})
        Executar(QStringLiteral("insert into contas (id, nome, saldo, saldoinicial, datacriacao, tipo, "
                                "permite_saldo_negat, bloqueada, acodempresa) values (:i, :n, :s, :s, "
                                "'2026-01-02', 'D', 'T', 'F', '1')"),
                 {{QStringLiteral("i"), id}, {QStringLiteral("n"), QString::fromLatin1(nome)}, {QStringLiteral("s"), saldo}});
    const auto lancar = [&](int ContaCredito) {
        IConnectionSessionPtr sessao = NovaSessaoIniciada();
        try {
            TContas banco(nullptr, sessao->Contexto());
            TContas caixa(nullptr, sessao->Contexto());
            banco.FindByKey(1);
            caixa.FindByKey(2);
            banco.Direito = QStringLiteral("CONTAS");
            banco.Transferir(caixa, QStringLiteral("SUPRIMENTO DE CAIXA"), Currency(1000), Now(), 7);
            TTransacaoContabil t(sessao->Contexto(), QStringLiteral("SUPRIMENTO DE CAIXA"), QVariant(), QVariant(),
                                 Now(), QStringLiteral("M"));
            t.AdicionarLancamento(1, ContaCredito, Currency(1000), QString(), false);
            t.GravarTransacao();
            sessao->Commit();
        } catch (const Exception&) {
            sessao->Rollback();
            throw;
        }
    };
    auto saldos = [&] {
        return Consultar(QStringLiteral("select list(cast(saldo as integer), '/') from (select saldo from contas "
                                        "order by id)"))[0][0]
            .toString();
    };
    EXPECT_ANY_THROW(lancar(999));  // no such ledger account
    EXPECT_EQ(saldos(), QStringLiteral("5000/0"));
    EXPECT_EQ(Consultar(QStringLiteral("select count(*) from contas_contabeis_trans"))[0][0].toInt(), 0);
    lancar(2);
    EXPECT_EQ(saldos(), QStringLiteral("4000/1000"));
    EXPECT_EQ(Consultar(QStringLiteral("select count(*) from contas_contabeis_trans"))[0][0].toInt(), 1);
}

// The ledger is read per company: what the second company posts is in its
// balances and not in the first's (it used to be written under company 1).
TEST_F(TTransacaoContabilTest, EntriesBelongToTheCompanyThatPostsThem) {
    DefinirEmpresa("2");
    EXPECT_GT(Gravar(QStringLiteral("M"), QVariant(), 1, 2, ""), 0);
    const TDateTime dia = EncodeDate(2026, 12, 31);
    EXPECT_EQ(TContasContabeis::ObterSaldoPorID(1, dia), Currency(102.5));
    EXPECT_EQ(Consultar(QStringLiteral("select t.empresa_id || '/' || l.codempresa from contas_contabeis_trans t "
                                       "join contas_contabeis_lanc l on (l.transacao_id = t.row_id)"))[0][0]
                  .toString(),
              QStringLiteral("2/2"));
    DefinirEmpresa("1");
    EXPECT_EQ(TContasContabeis::ObterSaldoPorID(1, dia), Currency());
}

}  // namespace tst_uContabil_impl

// Bank reconciliation: a statement line matched with ledger entries once,
// the line the ledger lacks launched and reconciled in one transaction, and
// everything within the company's own agents and entries.
#include "BancoContabil.h"

#include <SysUtils.h>
#include <uConciliacaoBancaria.h>
#include <uLancamentosFinanceiros.h>

#include <gtest/gtest.h>

#include <functional>

namespace tst_uConciliacaoBancaria_impl {

// The small chart with the roots the launches look for (available funds
// 1.1.01, expenses 3 with rent 3.1 under it); agent 10 of company 1 on the
// bank account (3), 11 of company 2 on the same bank, 12 without a ledger
// account. December's entries on the bank account.
class TConciliacaoTest : public TBancoContabil {
protected:
    TConciliacaoTest() {
        Executar(QStringLiteral("update contas_contabeis set codigo_cicc = '1.1.01' where row_id = 1"));
        Executar(QStringLiteral("insert into contas_contabeis (row_id, codigo, nome, tipo, classificacao, codigo_cicc) "
                                "values (5, '3', 'DESPESAS', 'D', 'S', '3')"));
        Executar(QStringLiteral("update contas_contabeis set conta_mae_id = 5 where row_id = 4"));
        const struct {
            int Id;
            const char* Empresa;
            QVariant Conta;
        } agentes[] = {{10, "1", 3}, {11, "2", 3}, {12, "1", QVariant()}};
        for (const auto& a : agentes)
            Executar(QStringLiteral("insert into agentes_cobranca (id, nome, cod_banco, acodempresa, agencia, dig_agencia, "
                                    "conta, dig_conta, conta_agente_cob_id) values (:i, 'AGENTE ' || :i, '001', :e, "
                                    "'3358', '1', '12345', '', :c)"),
                     {{QStringLiteral("i"), a.Id}, {QStringLiteral("e"), QString::fromLatin1(a.Empresa)}, {QStringLiteral("c"), a.Conta}});
        // Debits of the bank (3) are money in; credits money out.
        Lancamento(101, 1, "2026-11-30 10:00", 1000, 3, 2);   // before the period: opening balance
        Lancamento(102, 1, "2026-12-01 08:00", 1200, 3, 2);
        Lancamento(103, 1, "2026-12-10 09:00", 100, 4, 3);
        Lancamento(104, 1, "2026-12-10 09:05", 50, 4, 3);
        Lancamento(105, 1, "2026-12-31 23:30", 70, 4, 3);
        Lancamento(106, 1, "2027-01-01 00:00", 5, 4, 3);     // after the period
        Lancamento(107, 2, "2026-12-15 12:00", 999, 3, 2);   // the other company's
    }

    void Lancamento(int Id, int Empresa, const char* Quando, int Valor, int Debito, int Credito) {
        Executar(QStringLiteral("insert into contas_contabeis_trans (row_id, descricao, dt_ocorrencia, empresa_id) "
                                "values (:i, 'TRANSACAO ' || :i, :d, :e)"),
                 {{QStringLiteral("i"), Id}, {QStringLiteral("d"), QString::fromLatin1(Quando)}, {QStringLiteral("e"), Empresa}});
        Executar(QStringLiteral("insert into contas_contabeis_lanc (row_id, codempresa, data, valor, conta_deb_id, "
                                "conta_cred_id, transacao_id) values (:i, :e, :d, :v, :deb, :cred, :i)"),
                 {{QStringLiteral("i"), Id},
                  {QStringLiteral("e"), Empresa},
                  {QStringLiteral("d"), QString::fromLatin1(Quando).left(10)},
                  {QStringLiteral("v"), Valor},
                  {QStringLiteral("deb"), Debito},
                  {QStringLiteral("cred"), Credito}});
    }

    static TOFXItem Item(const char* FitId, int Reais, const char* Data = "10/12/2026") {
        TOFXItem i;
        i.ID = QString::fromLatin1(FitId);
        i.Value = Currency(Reais);
        i.MovDate = StrToDate(QString::fromLatin1(Data));
        i.Description = QStringLiteral("TARIFA");
        return i;
    }

    TAgenteConciliacao Agente() {
        const auto agentes = TConciliacaoBancaria::Agentes(1);
        return agentes.isEmpty() ? TAgenteConciliacao() : agentes.first();
    }

    QString Conciliar(const TOFXItem& I, const QList<int>& Lancamentos) {
        try {
            GravarNumaTransacao([&](TDBContext Ctx) { return TConciliacaoBancaria::Conciliar(Ctx, Agente(), I, Lancamentos); });
            return {};
        } catch (const Exception& e) {
            return e.Message();
        }
    }

    QString Conciliados() {
        QStringList ids;
        for (const auto& r : Consultar(QStringLiteral("select row_id from contas_contabeis_lanc where is_conciliado = 'T' "
                                                      "order by row_id")))
            ids << r[0].toString();
        return ids.join(u',');
    }
};

}  // namespace tst_uConciliacaoBancaria_impl

using namespace tst_uConciliacaoBancaria_impl;

TEST_F(TConciliacaoTest, AgentsAndEntriesOfTheCompanyInThePeriod) {
    const auto agentes = TConciliacaoBancaria::Agentes(1);
    ASSERT_EQ(agentes.size(), 1) << "company 1's agent with a ledger account only";
    EXPECT_EQ(agentes[0].Codigo, 10);
    EXPECT_EQ(agentes[0].AgenciaDig(), QStringLiteral("3358-1"));
    EXPECT_EQ(agentes[0].ContaDig(), QStringLiteral("12345"));
    EXPECT_TRUE(TConciliacaoBancaria::Agentes(341).isEmpty());

    const auto lancamentos =
        TConciliacaoBancaria::Lancamentos(agentes[0], StrToDate(QStringLiteral("01/12/2026")), StrToDate(QStringLiteral("31/12/2026")));
    QStringList lidos;
    for (const auto& l : lancamentos) lidos << QStringLiteral("%1:%2:%3").arg(l.LancamentoID).arg(l.Valor.ToDouble()).arg(l.ContaNome);
    // The last day's entry at 23:30 is in; January's and the other company's are not.
    EXPECT_EQ(lidos.join(u' '), QStringLiteral("102:1200:CAIXA 103:-100:ALUGUEL 104:-50:ALUGUEL 105:-70:ALUGUEL"));
    EXPECT_EQ(TConciliacaoBancaria::SaldoAnterior(agentes[0], StrToDate(QStringLiteral("01/12/2026"))).ToDouble(), 1000);
}

TEST_F(TConciliacaoTest, AStatementLineIsReconciledOnce) {
    const QString naoCoincidem = QStringLiteral("Os valores dos movimentos não coincidem");
    const struct {
        const char* Caso;
        TOFXItem Linha;
        QList<int> Lancamentos;
        QString Recusa;
        const char* Conciliados;
    } passos[] = {
        {"soma diferente", Item("F1", -150), {103}, naoCoincidem, ""},
        {"sinal trocado", Item("F1", 150), {103, 104}, naoCoincidem, ""},
        {"nenhum lançamento", Item("F1", -150), {}, QStringLiteral("Selecione os movimentos a conciliar"), ""},
        {"outra empresa", Item("F9", 999), {107}, QStringLiteral("O lançamento 107 não é da conta do agente AGENTE 10"), ""},
        {"duas saídas numa linha", Item("F1", -150), {103, 104}, QString(), "103,104"},
        {"a mesma linha outra vez", Item("F1", -70), {105},
         QStringLiteral("O movimento do extrato de 10/12/2026 no valor de -70,00 já foi conciliado em "), "103,104"},
        {"lançamento já conciliado", Item("F2", -100), {103}, QStringLiteral("O lançamento 103 já está conciliado"),
         "103,104"},
        {"entrada", Item("F3", 1200, "01/12/2026"), {102}, QString(), "102,103,104"},
    };
    for (const auto& p : passos) {
        const QString recusa = Conciliar(p.Linha, p.Lancamentos);
        if (p.Recusa.isEmpty())
            EXPECT_EQ(recusa, QString()) << p.Caso;
        else
            EXPECT_TRUE(recusa.startsWith(p.Recusa)) << p.Caso << ": " << recusa.toStdString();
        EXPECT_EQ(Conciliados(), QString::fromLatin1(p.Conciliados)) << p.Caso;
    }
    // Read again, the statement shows which of its lines are done.
    const auto feitos = TConciliacaoBancaria::ItensConciliados(Agente(), {Item("F1", -150), Item("F3", 1200), Item("F4", 1)});
    EXPECT_EQ(feitos, (QSet<QString>{QStringLiteral("F1"), QStringLiteral("F3")}));
    const auto linhas = Consultar(QStringLiteral("select count(*) from conciliacoes_bancarias"));
    EXPECT_EQ(linhas[0][0].toInt(), 2);
}

// Undone, the entry and its line can be reconciled again.
TEST_F(TConciliacaoTest, UndoingFreesTheEntryAndTheLine) {
    ASSERT_EQ(Conciliar(Item("F1", -150), {103, 104}), QString());
    GravarNumaTransacao([](TDBContext Ctx) {
        TConciliacaoBancaria::Desconciliar(Ctx, 103);
        return 0;
    });
    EXPECT_EQ(Conciliados(), QStringLiteral("104"));
    EXPECT_TRUE(Conciliar(Item("F1", -100), {103}).startsWith(QStringLiteral("O movimento do extrato")))
        << "entry 104 still stands for the line";
    GravarNumaTransacao([](TDBContext Ctx) {
        TConciliacaoBancaria::Desconciliar(Ctx, 104);
        return 0;
    });
    EXPECT_EQ(Conciliados(), QString());
    EXPECT_EQ(Conciliar(Item("F1", -100), {103}), QString());
}

// A bank fee the ledger lacks becomes an expense against the bank account,
// reconciled with its line; when the reconciliation fails, the launch goes too.
TEST_F(TConciliacaoTest, UnmatchedLineIsLaunchedAndReconciledInOneTransaction) {
    const int transacoes = Consultar(QStringLiteral("select count(*) from contas_contabeis_trans"))[0][0].toInt();
    const TOFXItem tarifa = Item("TAR1", -40, "15/12/2026");
    const int id = GravarNumaTransacao(
        [&](TDBContext Ctx) { return TConciliacaoBancaria::LancarEConciliar(Ctx, Agente(), tarifa, QStringLiteral("3.1")); });
    const auto novo = Consultar(QStringLiteral("select cast(l.valor as varchar(20)), l.conta_deb_id, l.conta_cred_id, l.is_conciliado, "
                                               "l.codempresa, t.descricao from contas_contabeis_lanc l join "
                                               "contas_contabeis_trans t on t.row_id = l.transacao_id where l.row_id = :i"),
                                {{QStringLiteral("i"), id}});
    ASSERT_EQ(novo.size(), 1);
    EXPECT_EQ(novo[0][0].toString(), QStringLiteral("40.00"));
    EXPECT_EQ(novo[0][1].toInt(), 4) << "the expense is debited";
    EXPECT_EQ(novo[0][2].toInt(), 3) << "the bank credited";
    EXPECT_EQ(novo[0][3].toString(), QStringLiteral("T"));
    EXPECT_EQ(novo[0][4].toInt(), 1);
    EXPECT_EQ(novo[0][5].toString(), QStringLiteral("TARIFA"));

    // The same line again: refused, and its launch is not left behind.
    EXPECT_ANY_THROW(GravarNumaTransacao(
        [&](TDBContext Ctx) { return TConciliacaoBancaria::LancarEConciliar(Ctx, Agente(), tarifa, QStringLiteral("3.1")); }));
    EXPECT_EQ(Consultar(QStringLiteral("select count(*) from contas_contabeis_trans"))[0][0].toInt(), transacoes + 1);
    // A counterpart outside the expenses is refused before anything is written.
    EXPECT_THROW(GravarNumaTransacao([&](TDBContext Ctx) {
                     return TConciliacaoBancaria::LancarEConciliar(Ctx, Agente(), Item("TAR2", -5), QStringLiteral("1.1.01.01"));
                 }),
                 ELancamentoInvalido);
    EXPECT_EQ(Consultar(QStringLiteral("select count(*) from contas_contabeis_trans"))[0][0].toInt(), transacoes + 1);
}

// Two equal fees of a day without FITID are two lines: each is reconciled
// with its own entry. A key stored by an earlier import still finds its line.
TEST_F(TConciliacaoTest, LinesWrittenAlikeWithoutFitidAreToldApart) {
    Lancamento(108, 1, "2026-12-10 09:10", 50, 4, 3);
    const QByteArray linha = "<STMTTRN>\n<TRNTYPE>FEE\n<DTPOSTED>20261210\n<TRNAMT>-50.00\n<MEMO>TARIFA\n</STMTTRN>\n";
    const auto extrato = TOFXReader::Read(
        "<OFX><BANKMSGSRSV1><STMTTRNRS><STMTRS><BANKACCTFROM><BANKID>001<ACCTID>12345</BANKACCTFROM>\n"
        "<BANKTRANLIST>\n" + linha + linha + "</BANKTRANLIST></STMTRS></STMTTRNRS></BANKMSGSRSV1></OFX>\n");
    ASSERT_EQ(extrato->Count(), 2);
    const TOFXItem primeira = extrato->Get(0), segunda = extrato->Get(1);
    EXPECT_NE(TConciliacaoBancaria::ChaveItem(primeira), TConciliacaoBancaria::ChaveItem(segunda));
    EXPECT_EQ(Conciliar(primeira, {104}), QString());
    EXPECT_EQ(Conciliar(segunda, {108}), QString());
    EXPECT_EQ(Conciliados(), QStringLiteral("104,108"));
    EXPECT_EQ(TConciliacaoBancaria::ItensConciliados(Agente(), extrato->Items).size(), 2);

    // The key an earlier version stored for such a line (date, amount in
    // units, memo) marks the first line done, not both.
    GravarNumaTransacao([](TDBContext Ctx) {
        TConciliacaoBancaria::Desconciliar(Ctx, 108);
        return 0;
    });
    Executar(QStringLiteral("update conciliacoes_bancarias set chave_extrato = '20261210|-500000|TARIFA'"));
    const auto feitos = TConciliacaoBancaria::ItensConciliados(Agente(), extrato->Items);
    EXPECT_EQ(feitos, QSet<QString>{TConciliacaoBancaria::ChaveItem(primeira)});
}

// A memo is stored as the bank wrote it, whatever its characters, and a line
// without FITID is keyed on all of its memo: two memos alike for their first
// hundred characters are two lines, each reconciled with its own entry.
TEST_F(TConciliacaoTest, AnyMemoIsStoredAndKeyedWhole) {
    Lancamento(108, 1, "2026-12-10 09:10", 50, 4, 3);
    const QString comum = QStringLiteral("PIX € ") + QString::fromUtf8("\xF0\x9F\x98\x80") + QString(100, u'A');
    TOFXItem euro = Item("", -50), outra = Item("", -50);
    euro.Description = comum + QStringLiteral(" 1");
    outra.Description = comum + QStringLiteral(" 2");
    EXPECT_NE(TConciliacaoBancaria::ChaveItem(euro), TConciliacaoBancaria::ChaveItem(outra));
    ASSERT_EQ(Conciliar(euro, {104}), QString());
    ASSERT_EQ(Conciliar(outra, {108}), QString());
    EXPECT_EQ(Conciliados(), QStringLiteral("104,108"));
    const auto gravadas =
        Consultar(QStringLiteral("select chave_extrato, descricao from conciliacoes_bancarias order by id"));
    ASSERT_EQ(gravadas.size(), 2);
    // The driver speaks Windows-1252: "€" goes through, a character it has
    // no byte for is sent as "?", and the line is stored all the same.
    EXPECT_TRUE(gravadas[0][1].toString().startsWith(QStringLiteral("PIX € "))) << gravadas[0][1].toString().toStdString();
    EXPECT_EQ(gravadas[0][0].toString(), TConciliacaoBancaria::ChaveItem(euro));
    EXPECT_NE(gravadas[0][0], gravadas[1][0]);
    EXPECT_EQ(TConciliacaoBancaria::ItensConciliados(Agente(), {euro, outra}).size(), 2);

    // The memo read again with its blanks changed is the same line.
    TOFXItem espacada = euro;
    espacada.Description = QStringLiteral("  ") + comum + QStringLiteral("   1 ");
    EXPECT_EQ(TConciliacaoBancaria::ChaveItem(espacada), TConciliacaoBancaria::ChaveItem(euro));
}

// Reconciling and posting are two rights: with the reconciliation's alone a
// user matches lines but launches nothing; without it he does neither. Each
// refusal names the option and leaves the ledger as it was.
TEST_F(TConciliacaoTest, LaunchingNeedsTheLedgerRightAndReconcilingItsOwn) {
    NovoUsuario(8, QStringLiteral("CONCILIADOR"));
    Conceder(8, QStringLiteral("CONCIL_BANCARIA"));
    NovoUsuario(9, QStringLiteral("CAIXA"));
    const QString semLancamento =
        QStringLiteral("Acesso negado. Por favor, solicite acesso à opção \"LAN_FINANCEIROS\" ao Administrador do sistema");
    const QString semConciliacao =
        QStringLiteral("Acesso negado. Por favor, solicite acesso à opção \"CONCIL_BANCARIA\" ao Administrador do sistema");
    const auto tentar = [&](const std::function<void(TDBContext)>& Acao) {
        try {
            GravarNumaTransacao([&](TDBContext Ctx) {
                Acao(Ctx);
                return 0;
            });
            return QString();
        } catch (const Exception& e) {
            return e.Message();
        }
    };
    const auto lancar = [&](TDBContext Ctx) {
        TConciliacaoBancaria::LancarEConciliar(Ctx, Agente(), Item("TAR1", -40, "15/12/2026"), QStringLiteral("3.1"));
    };
    const auto conciliar = [&](TDBContext Ctx) {
        TConciliacaoBancaria::Conciliar(Ctx, Agente(), Item("F1", -150), {103, 104});
    };
    const auto desconciliar = [](TDBContext Ctx) { TConciliacaoBancaria::Desconciliar(Ctx, 103); };
    const QStringList antes = Lancamentos();
    const struct {
        const char* Caso;
        int Usuario;
        std::function<void(TDBContext)> Acao;
        QString Recusa;
        const char* Conciliados;
    } casos[] = {
        {"launch with the reconciliation's right only", 8, lancar, semLancamento, ""},
        {"reconcile without its right", 9, conciliar, semConciliacao, ""},
        {"reconcile with it", 8, conciliar, QString(), "103,104"},
        {"undo without its right", 9, desconciliar, semConciliacao, "103,104"},
        {"launch without either", 9, lancar, semConciliacao, "103,104"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Logar(c.Usuario);
        EXPECT_EQ(tentar(c.Acao), c.Recusa);
        EXPECT_EQ(Conciliados(), QString::fromLatin1(c.Conciliados));
        EXPECT_EQ(Lancamentos(), antes);
        EXPECT_EQ(Consultar(QStringLiteral("select count(*) from conciliacoes_bancarias"))[0][0].toInt(),
                  *c.Conciliados ? 1 : 0);
    }
}

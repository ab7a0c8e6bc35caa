/*
 * Checks in which order the saving helpers write, commit and roll back, without any database. A
 * fake session notes each transaction request in a list, and the write callbacks add "post" to the
 * same list, so comparing it with an expected list proves the order. The helpers differ in who
 * owns the transaction: GravarNaSessao and AplicarNaSessao work inside one already open and use
 * the retaining calls, while GravarEmTransacao starts and ends its own.
 */
#include <uGravacaoNaSessao.h>

#include <dmConnection.h>

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <stdexcept>

namespace tst_uGravacaoNaSessao_impl {

// Records what the screen asked of its transaction; the rollback can be made to fail.
class TSessaoAnotada : public IConnectionSession {
public:
    QStringList Pedidos;
    // Affects RollbackRetaining only; a plain Rollback still succeeds.
    bool FalharDesfazer = false;

    IConsultaPtr NovaConsulta() override { return nullptr; }
    IConsultaPtr CriarConsulta() override { return nullptr; }
    // Throws because there is nothing to return a reference to; a helper that reached for the
    // database itself would fail its test.
    TIBDatabase& GetDatabase() override { throw std::logic_error("sem banco"); }
    TIBTransaction& GetTransaction() override { throw std::logic_error("sem transação"); }
    void StartTransactionComParametros(const QString&) override { Pedidos << QStringLiteral("start"); }
    void StartTransaction() override { Pedidos << QStringLiteral("start"); }
    void Commit() override { Pedidos << QStringLiteral("commit"); }
    void CommitRetaining() override { Pedidos << QStringLiteral("commit retaining"); }
    void Rollback() override { Pedidos << QStringLiteral("rollback"); }
    void RollbackRetaining() override {
        // Noted before the throw, so a rollback that fails is still seen as asked for.
        Pedidos << QStringLiteral("rollback retaining");
        if (FalharDesfazer) throw std::runtime_error("rollback");
    }
};

TEST(GravacaoNaSessao, EscritaConfirmadaComATransacaoAberta) {
    TSessaoAnotada s;
    GravarNaSessao(&s, [&] { s.Pedidos << QStringLiteral("post"); });
    EXPECT_EQ(s.Pedidos, (QStringList{QStringLiteral("post"), QStringLiteral("commit retaining")}));
}

TEST(GravacaoNaSessao, FalhaDesfazOTrabalhoEChegaAQuemChamou) {
    // Both ways of treating a failed rollback must give the same result while the rollback itself
    // succeeds.
    for (TFalhaDesfazer falha : {TFalhaDesfazer::Propagar, TFalhaDesfazer::Mostrar}) {
        TSessaoAnotada s;
        try {
            GravarNaSessao(&s, [] { throw std::runtime_error("post"); }, falha);
            // Reached only if the helper swallowed the exception.
            ADD_FAILURE() << "a falha não chegou";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "post");
        }
        EXPECT_EQ(s.Pedidos, QStringList{QStringLiteral("rollback retaining")});
    }
}

// When the write and then the rollback fail, the caller gets "rollback" and the first error,
// "post", is lost. This holds for the default of the last argument, which is left out here.
TEST(GravacaoNaSessao, DesfazerQueFalhaTomaOLugarDoErro) {
    TSessaoAnotada s;
    s.FalharDesfazer = true;
    try {
        GravarNaSessao(&s, [] { throw std::runtime_error("post"); });
        ADD_FAILURE() << "a falha não chegou";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "rollback");
    }
}

// A null session is allowed: the write still runs, exactly once, with no transaction around it.
TEST(GravacaoNaSessao, SemSessaoSoAEscrita) {
    int escritas = 0;
    GravarNaSessao(nullptr, [&] { ++escritas; });
    EXPECT_EQ(escritas, 1);
}

TEST(GravacaoNaSessao, AplicacaoRecusadaDesfazSemConfirmar) {
    TSessaoAnotada s;
    // Any callback result other than 0 shown here means refusal: 2 gives false and a rollback,
    // with no exception, while 0 below gives true and a commit.
    EXPECT_FALSE(AplicarNaSessao(&s, [] { return 2; }));
    EXPECT_EQ(s.Pedidos, QStringList{QStringLiteral("rollback retaining")});
    TSessaoAnotada t;
    EXPECT_TRUE(AplicarNaSessao(&t, [] { return 0; }));
    EXPECT_EQ(t.Pedidos, QStringList{QStringLiteral("commit retaining")});
}

TEST(GravacaoNaSessao, TransacaoPropriaAbertaEFechadaEmVolta) {
    TSessaoAnotada s;
    GravarEmTransacao(s, [&] { s.Pedidos << QStringLiteral("post"); });
    EXPECT_EQ(s.Pedidos, (QStringList{QStringLiteral("start"), QStringLiteral("post"), QStringLiteral("commit")}));
    TSessaoAnotada t;
    // The write's exception still reaches the caller, after a full rollback and not a retaining
    // one, since the helper opened this transaction itself.
    EXPECT_THROW(GravarEmTransacao(t, [] { throw std::runtime_error("post"); }), std::runtime_error);
    EXPECT_EQ(t.Pedidos, (QStringList{QStringLiteral("start"), QStringLiteral("rollback")}));
}

}  // namespace tst_uGravacaoNaSessao_impl

#include <uRessarcimentos.h>

#include "BancoCreditosDevolucao.h"

#include <uAppCoreExcecoes.h>

#include <gtest/gtest.h>

namespace tst_uRessarcimentos_impl {

TDadosRessarcimento Refund(double Valor, const QString& Codigo = QString(), int Conta = 30) {
    TDadosRessarcimento d;
    d.CpfCnpj = QStringLiteral("52998224725");
    d.ClienteId = 10;
    d.Valor = Currency(Valor);
    d.ContaId = Conta;
    d.Observacoes = QStringLiteral("DEVOLVIDO EM DINHEIRO");
    d.CodigoAutorizacao = Codigo;
    return d;
}

}  // namespace tst_uRessarcimentos_impl

using namespace tst_uRessarcimentos_impl;

class TRessarcimentosTest : public TBancoCreditosDevolucao {
protected:
    TRessarcimentosTest() {
        Conceder(1, QStringLiteral("MAN_CREDITOS"));
        Logar(1);
        Executar(QStringLiteral("insert into creditos_autz (id, cpf_cnpj, codigo, valor, status) values (1, "
                                "'52998224725', 'RS-1', 60, 'A')"));
    }
    // Balance and refundable part of the holder, and the cash account's
    // balance, in the session's transaction.
    QString Saldos() {
        return NaSessao(QStringLiteral("select c.vr_saldo, c.vr_ressarcivel, k.saldo from creditos c, contas k "
                                       "where c.id = 5 and k.id = 30"));
    }
    QString Recusa(const TDadosRessarcimento& Dados) {
        try {
            TRessarcimentos(Ctx).Gravar(Dados);
        } catch (const uAppCore::EValidationError& e) {
            return e.Message();
        }
        return QString();
    }
};

// 50,00 of 150,00 paid back: the holder keeps 100,00, all refundable; the
// refund document carries its voucher and the "31" movement points at it;
// the money left the cash account.
TEST_F(TRessarcimentosTest, ARefundTakesTheCreditAndTheCash) {
    const TRessarcimentoGravado r = TRessarcimentos(Ctx).Gravar(Refund(50));
    EXPECT_EQ(Saldos(), QStringLiteral("100:100:950"));
    EXPECT_EQ(NaSessao(QStringLiteral("select cod_op, valor, vr_ressarcivel, ressarcimento_id from creditos_lanc "
                                      "where id = %1").arg(r.LancamentoId)),
              QStringLiteral("31:-50:-50:%1").arg(r.Id));
    EXPECT_EQ(NaSessao(QStringLiteral("select numero, cliente_id, valor, conta_id from ressarcimentos where id = %1")
                           .arg(r.Id)),
              QStringLiteral("%1:10:50:30").arg(r.Numero));
    EXPECT_TRUE(r.Comprovante.contains(QStringLiteral("COMPROVANTE DE RESSARCIMENTO")));
    EXPECT_TRUE(r.Comprovante.contains(QStringLiteral("Nome: 00010 - MARIA DA SILVA")));
    EXPECT_EQ(NaSessao(QStringLiteral("select comprovante from ressarcimentos where id = %1").arg(r.Id)),
              r.Comprovante.trimmed());
}

// Refusals come before anything is written.
TEST_F(TRessarcimentosTest, RefusesWhatCannotBePaid) {
    Executar(QStringLiteral("update creditos_autz set valor = 20 where id = 1"));
    const struct {
        const char* Caso;
        TDadosRessarcimento Dados;
        QString Mensagem;
    } casos[] = {
        {"zero", Refund(0), QStringLiteral("O valor do ressarcimento não foi informado corretamente")},
        {"negative", Refund(-5), QStringLiteral("O valor do ressarcimento não foi informado corretamente")},
        {"no account", Refund(10, QString(), 0), QStringLiteral("Informe uma conta válida e tente novamente")},
        {"above the refundable balance", Refund(150.01),
         QStringLiteral("O valor do ressarcimento informado (R$ 150,01) é maior que o saldo ressarcível disponível "
                        "(R$ 150,00).")},
        {"unknown authorisation", Refund(10, QStringLiteral("RS-9")),
         QStringLiteral("Código de autorização não localizada para o CPF/CNPJ informado")},
        {"above the authorised value", Refund(25, QStringLiteral("RS-1")),
         QStringLiteral("Valor do ressarcimento é maior que o valor autorizado")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        EXPECT_EQ(Recusa(c.Dados), c.Mensagem);
        EXPECT_EQ(Saldos(), QStringLiteral("150:150:1000"));
        EXPECT_EQ(NaSessao(QStringLiteral("select count(*) from ressarcimentos")), QStringLiteral("0"));
    }
}

// Only what came in as money may go out as money: 150,00 of balance of
// which 40,00 refundable refuses 50,00 and pays 40,00.
TEST_F(TRessarcimentosTest, TheRefundableBalanceIsTheLimit) {
    Executar(QStringLiteral("update creditos set vr_ressarcivel = 40 where id = 5"));
    EXPECT_FALSE(Recusa(Refund(50)).isEmpty());
    EXPECT_TRUE(Recusa(Refund(40)).isEmpty());
    EXPECT_EQ(Saldos(), QStringLiteral("110:0:960"));
}

// An authorisation pays once: the second refund on the same code is
// refused, and the first marked it used with the refund itself.
TEST_F(TRessarcimentosTest, AnAuthorisationPaysOnce) {
    const TRessarcimentoGravado r = TRessarcimentos(Ctx).Gravar(Refund(30, QStringLiteral("RS-1")));
    EXPECT_EQ(NaSessao(QStringLiteral("select status from creditos_autz where id = 1")), QStringLiteral("B"));
    EXPECT_EQ(NaSessao(QStringLiteral("select autz_id from ressarcimentos where id = %1").arg(r.Id)),
              QStringLiteral("1"));
    EXPECT_EQ(Recusa(Refund(30, QStringLiteral("RS-1"))),
              QStringLiteral("Esta autorização de ressarcimento já foi utilizada"));
    EXPECT_EQ(Saldos(), QStringLiteral("120:120:970"));
}

// A refund the account refuses (10,00 in a till that may not go below
// zero) is rolled back by its caller whole: the authorisation is open
// again, the credit as it was, no document.
TEST_F(TRessarcimentosTest, ARefusedWithdrawalLeavesTheAuthorisationOpen) {
    Executar(QStringLiteral("update contas set saldo = 10 where id = 30"));
    EXPECT_ANY_THROW(TRessarcimentos(Ctx).Gravar(Refund(30, QStringLiteral("RS-1"))));
    Sessao->Rollback();
    Sessao->StartTransaction();
    EXPECT_EQ(NaSessao(QStringLiteral("select status from creditos_autz where id = 1")), QStringLiteral("A"));
    EXPECT_EQ(Saldos(), QStringLiteral("150:150:10"));
    EXPECT_EQ(NaSessao(QStringLiteral("select count(*) from ressarcimentos")), QStringLiteral("0"));
}

// The reversal gives both balances back and the money to the account; a
// second reversal is refused.
TEST_F(TRessarcimentosTest, AReversalRestoresBothBalances) {
    const TRessarcimentoGravado r = TRessarcimentos(Ctx).Gravar(Refund(50));
    const int estorno = TRessarcimentos(Ctx).Estornar(r.Id);
    EXPECT_EQ(Saldos(), QStringLiteral("150:150:1000"));
    EXPECT_EQ(NaSessao(QStringLiteral("select cod_op, valor, vr_ressarcivel, lanc_estornado_id from creditos_lanc "
                                      "where id = %1").arg(estorno)),
              QStringLiteral("21:50:50:%1").arg(r.LancamentoId));
    EXPECT_THROW(TRessarcimentos(Ctx).Estornar(r.Id), uAppCore::EValidationError);
    EXPECT_EQ(Saldos(), QStringLiteral("150:150:1000"));
}

#include "BancoReceber.h"

#include <dmConnection.h>
#include <uAppCore.h>
#include <uCreditoCliente.h>

#include <QScopeGuard>

#include <gtest/gtest.h>

namespace tst_uCreditoCliente_impl {

// The credit check with nobody at a screen: GERENTE may approve credit and
// the company controls it; customer 7 has no financial account yet.
class TCreditoClienteTest : public TBancoReceber {
protected:
    TCreditoClienteTest() {
        Ajustar(QStringLiteral("controlar_credito"), QStringLiteral("T"));
        FSessao = Connection->NovaSessao();
    }
    ~TCreditoClienteTest() override {
        DefinirAprovarCredito({});
        DefinirAutorizarSupervisorCredito({});
    }
    TAnaliseCredito Analisar(const QVariant& Cliente, const TPergunta& Pergunta = {}) {
        return AnalisarCreditoCliente(*FSessao, Cliente, QVariant(), false, Currency(100), Pergunta);
    }
    // Customer 7 owes a returned cheque: the bad standing the check asks about.
    void ChequeDevolvido() {
        Executar(QStringLiteral(
            "create or alter procedure SITUACAO_CLIENTE_CR (CLIENTE_ID integer) returns (DIAS_ATRASO integer, "
            "EM_ATRASO integer, EM_ADVOGADO integer, EM_PROTESTO integer, DEVOLVIDOS integer, SLOT1 integer, "
            "SLOT2 integer, SLOT3 integer, SLOT4 integer, SLOT5 integer) as begin DIAS_ATRASO = 0; EM_ATRASO = 0; "
            "EM_ADVOGADO = 0; EM_PROTESTO = 0; DEVOLVIDOS = 1; SLOT1 = 0; SLOT2 = 0; SLOT3 = 0; SLOT4 = 0; "
            "SLOT5 = 0; suspend; end"));
    }
    IConnectionSessionPtr FSessao;
};

}  // namespace tst_uCreditoCliente_impl

using namespace tst_uCreditoCliente_impl;

// A refusal names its field, so the screen can take the focus there.
TEST_F(TCreditoClienteTest, ATitleWithoutCustomerIsRefusedOnTheCustomer) {
    const TAnaliseCredito a = Analisar(QVariant());
    EXPECT_FALSE(a.Aceito);
    EXPECT_EQ(a.Campo, ccCliente);
    EXPECT_EQ(a.Motivo, QStringLiteral("Indique o cliente devedor desta conta"));
}

// Without the approval wizard (a batch) no account is opened: credit is never
// granted without somebody's answer.
TEST_F(TCreditoClienteTest, NoCreditIsApprovedWithoutTheWizard) {
    EXPECT_THROW(Analisar(7), uAppCore::EValidationError);
    EXPECT_TRUE(Consultar(QStringLiteral("select id from contas where cliente_id = 7")).isEmpty());

    DefinirAprovarCredito([](Currency& Limite, QVariant&) {
        Limite = Currency(500);
        return true;
    });
    EXPECT_TRUE(Analisar(7).Aceito);
    EXPECT_EQ(VarToCurr(Consultar(QStringLiteral("select limite from contas where cliente_id = 7")).value(0).value(0)),
              Currency(500));
}

// A customer in bad standing goes on only with a Yes and a supervisor's
// release; nobody to answer, or no supervisor, refuses without a message.
TEST_F(TCreditoClienteTest, BadStandingNeedsAYesAndASupervisor) {
    ContaDoCliente(7, Currency(1000));
    ChequeDevolvido();
    const TPergunta sim = [](const QString&, const QString&, int) { return IDYES; };
    const struct {
        const char* Caso;
        TPergunta Pergunta;
        bool Supervisor;
        bool Aceito;
    } casos[] = {
        {"nobody asked", {}, true, false},
        {"yes, no supervisor", sim, false, false},
        {"yes and a supervisor", sim, true, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        DefinirAutorizarSupervisorCredito([&c](QString&, bool) { return c.Supervisor; });
        const TAnaliseCredito a = Analisar(7, c.Pergunta);
        EXPECT_EQ(a.Aceito, c.Aceito);
        EXPECT_TRUE(a.Motivo.isEmpty()) << qPrintable(a.Motivo);
    }
    DefinirAutorizarSupervisorCredito({});
    EXPECT_FALSE(Analisar(7, sim).Aceito);
}

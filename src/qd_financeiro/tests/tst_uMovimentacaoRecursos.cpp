#include "BancoContabil.h"

#include <SysUtils.h>
#include <uAppCore.h>
#include <uMovimentacaoRecursos.h>

#include <gtest/gtest.h>

namespace tst_uMovimentacaoRecursos_impl {

class TMovimentacaoRecursosTest : public TBancoContabil {
protected:
    void Lancar(const TMovimentacaoRecursos& M) {
        IConnectionSessionPtr sessao = NovaSessaoIniciada();
        LancarMovimentacaoRecursos(sessao->Contexto(), M);
        sessao->Commit();
    }
};

// A movement of 1.000,00 from the bank to the cash: one transaction whose one
// entry debits the destination and credits the origin.
TEST_F(TMovimentacaoRecursosTest, LancarDebitsTheDestinationAndCreditsTheOrigin) {
    Lancar({QStringLiteral(" 1.1.01.02"), QStringLiteral("1.1.01.01 "), Currency(1000), EncodeDate(2026, 12, 1),
            QStringLiteral("SALDO INICIAL"), QString()});
    Lancar({QStringLiteral("1.1.01.01"), QStringLiteral("3.1"), Currency(12.5), EncodeDate(2026, 12, 2),
            QStringLiteral("ALUGUEL"), QStringLiteral("M")});
    EXPECT_EQ(Lancamentos(), (QStringList{"2>3 1000.00 -|SALDO INICIAL", "4>2 12.50 M|ALUGUEL"}));
    EXPECT_EQ(Consultar(QStringLiteral("select cast(saldo_atual as varchar(20)) from contas_contabeis_saldos where conta_id = 1"))[0][0]
                  .toString(),
              QStringLiteral("-12.50"))
        << "the move inside the group leaves its balance; the rent takes from it";
    EXPECT_EQ(Consultar(QStringLiteral("select cast(saldo_atual as varchar(20)) from contas_contabeis_saldos where conta_id = 2"))[0][0]
                  .toString(),
              QStringLiteral("987.50"));
}

// What the old screen wrote without a question is refused, and nothing is written.
TEST_F(TMovimentacaoRecursosTest, LancarRefusesBadInputAndWritesNothing) {
    const struct {
        const char* Origem;
        const char* Destino;
        double Valor;
        const char* Mensagem;
    } casos[] = {
        {"  ", "1.1.01.01", 10, "Defina a origem do recurso"},
        {"1.1.01.02", "", 10, "Defina o destino do recurso"},
        {"1.1.01.02", " 1.1.01.02", 10, "A origem e o destino dos recursos estão iguais"},
        {"9.9", "1.1.01.01", 10, "Conta de origem não cadastrada: 9.9"},
        {"1.1.01.02", "9.9", 10, "Conta de destino não cadastrada: 9.9"},
        {"1.1.01.02", "1.1.01.01", 0, "Informe um valor maior que zero"},
        {"1.1.01.02", "1.1.01.01", -5, "Informe um valor maior que zero"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Mensagem);
        try {
            Lancar({QString::fromUtf8(c.Origem), QString::fromUtf8(c.Destino), Currency(c.Valor),
                    EncodeDate(2026, 12, 1), QStringLiteral("X"), QString()});
            ADD_FAILURE() << "accepted";
        } catch (const uAppCore::EValidationError& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.Mensagem));
        }
    }
    EXPECT_EQ(Consultar(QStringLiteral("select count(*) from contas_contabeis_trans"))[0][0].toInt(), 0);
    EXPECT_TRUE(Lancamentos().isEmpty());
}

}  // namespace tst_uMovimentacaoRecursos_impl

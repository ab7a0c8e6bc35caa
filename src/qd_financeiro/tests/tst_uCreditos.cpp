#include "BancoFinanceiro.h"

#include <uCreditos.h>

#include <DateUtils.h>
#include <QdTesting.h>
#include <uAppCore.h>

#include <gtest/gtest.h>

namespace tst_uCreditos_impl {

using QdTeste::Lanca;

const QString Cpf = QStringLiteral("52998224725");
const QString Cnpj = QStringLiteral("11222333000181");

class TCreditosTest : public TBancoFinanceiro {
protected:
    TCreditosTest() {
        Conceder(7, QStringLiteral("MAN_CREDITOS"));
        Logar(7);
        NovoTitular(2, Cpf);
        NovoTitular(3, QString(), Cnpj);
        NovoTitular(4, QString(), Cnpj);  // the same firm registered twice
    }
    TCreditos Creditos{Sessao->Contexto()};

    QString Saldos(const QString& Numero) {
        Currency saldo, ressarcivel;
        Creditos.ObterSaldos(Numero, saldo, ressarcivel);
        return QStringLiteral("%1/%2").arg(saldo.ToDouble(), 0, 'f', 2).arg(ressarcivel.ToDouble(), 0, 'f', 2);
    }
    int Lancar(const QString& Numero, double Valor, double Ressarcivel) {
        return Creditos.LancarCredito(Numero, QStringLiteral("00"), Currency(Valor), Currency(Ressarcivel), Now(), 7,
                                      QVariant(), QVariant(), QVariant());
    }
    int Usar(const QString& Numero, double Valor) {
        return Creditos.BaixarCredito(Numero, QStringLiteral("10"), Currency(Valor), Now(), 7, QVariant(), QVariant(),
                                      QVariant(), QVariant());
    }
};

// The ledger read as a table: each step and the balance and refundable part
// it leaves. The second reversal of the same use would give the 30,00 back
// twice.
TEST_F(TCreditosTest, MovementsMoveBalanceAndRefundablePartInStep) {
    Lancar(Cpf, 100, 100);
    EXPECT_EQ(Saldos(Cpf), QStringLiteral("100.00/100.00"));
    const int uso = Usar(Cpf, 30);
    EXPECT_EQ(Saldos(Cpf), QStringLiteral("70.00/70.00"));
    const int estorno = Creditos.EstornarLancamento(uso, 7, false);
    EXPECT_EQ(Saldos(Cpf), QStringLiteral("100.00/100.00"));
    EXPECT_TRUE(Lanca<uAppCore::EValidationError>([&] { Creditos.EstornarLancamento(uso, 7, true); },
                                                  QString::fromUtf8("Lançamento já estornado")));
    EXPECT_EQ(Saldos(Cpf), QStringLiteral("100.00/100.00"));

    const QStringList movimentos = LinhasNaSessao(
        QStringLiteral("select cod_op, valor, vr_ressarcivel, coalesce(lanc_estornado_id, 0), acodempresa from "
                       "creditos_lanc order by id"));
    EXPECT_EQ(movimentos, (QStringList{QStringLiteral("00|100|100|0|1"), QStringLiteral("10|-30|-30|0|1"),
                                       QStringLiteral("21|30|30|%1|1").arg(uso)}));
    EXPECT_GT(estorno, uso);
}

// A use eats the refundable part first and never more than there is.
TEST_F(TCreditosTest, BaixarCreditoTakesTheRefundablePartFirst) {
    Lancar(Cpf, 100, 30);
    Usar(Cpf, 50);
    EXPECT_EQ(Saldos(Cpf), QStringLiteral("50.00/0.00"));
}

// Credit belongs to the number: both rows of the firm see one balance, and a
// customer with both columns filled is found by the CPF.
TEST_F(TCreditosTest, CustomersShareTheBalanceOfTheirNumber) {
    NovoTitular(5, Cpf, Cnpj);
    Lancar(QStringLiteral("11.222.333/0001-81"), 40, 0);
    Lancar(QStringLiteral("529.982.247-25"), 15, 15);
    EXPECT_EQ(Creditos.ObterSaldoCliente(3), Currency(40));
    EXPECT_EQ(Creditos.ObterSaldoCliente(4), Currency(40));
    EXPECT_EQ(Creditos.ObterSaldoCliente(5), Currency(15));
    EXPECT_EQ(Creditos.ObterSaldoRessarcivelCliente(5), Currency(15));
    EXPECT_EQ(NaSessao(QStringLiteral("select count(*) from creditos")), QStringLiteral("2"));
}

TEST_F(TCreditosTest, RefusalsLeaveTheLedgerAsItWas) {
    Lancar(Cpf, 100, 0);
    const struct {
        const char* Caso;
        std::function<void()> Acao;
        const char* Mensagem;
    } casos[] = {
        {"twelve digits", [&] { Lancar(QStringLiteral("529982247251"), 1, 0); }, "CPF/CNPJ inválido"},
        {"wrong check digit", [&] { Lancar(QStringLiteral("52998224724"), 1, 0); }, "CPF inválido"},
        {"negative value", [&] { Usar(Cpf, -1); }, "Valor inválido"},
        {"a cent above the balance", [&] { Usar(Cpf, 100.01); }, "Saldo insuficiente para realizar operação"},
        {"ten on a number without credit", [&] { Usar(Cnpj, 10); }, "Saldo insuficiente para realizar operação"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        EXPECT_TRUE(Lanca<Exception>(c.Acao, QString::fromUtf8(c.Mensagem)));
    }
    EXPECT_TRUE(Lanca<Exception>([&] { Usar(Cnpj, 0); },
                                 QString::fromUtf8("Não há nenhum crédito para o CPF/CNPJ informado")));
    EXPECT_TRUE(Lanca<uAppCore::ERecNotFoundError>([&] { Lancar(QStringLiteral("39053344705"), 1, 0); },
                                                   QStringLiteral("Cliente não cadastrado")));
    EXPECT_EQ(Saldos(Cpf), QStringLiteral("100.00/0.00"));
    // Within a ten-thousandth the balance is all there is.
    Usar(Cpf, 100.0001);
    EXPECT_EQ(Creditos.ObterSaldo(Cpf), Currency::FromUnits(-1));
}

// The object writes in its caller's transaction and never commits: a rollback
// takes balance and movements back together.
TEST_F(TCreditosTest, ChangesLiveAndDieWithTheCallersTransaction) {
    Lancar(Cpf, 100, 100);
    Sessao->Commit();
    Sessao->StartTransaction();
    const int uso = Usar(Cpf, 30);
    Creditos.EstornarLancamento(uso, 7, false);
    Sessao->Rollback();
    EXPECT_EQ(Valor(QStringLiteral("select cast(vr_saldo as varchar(20)) from creditos")), QStringLiteral("100.0000"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from creditos_lanc")), QStringLiteral("1"));
}

// Age counts in whole days; the company of the movement counts always.
TEST_F(TCreditosTest, EstornarLancamentoHonoursAgeAndCompany) {
    Lancar(Cpf, 100, 0);
    const auto usoEm = [&](double DiasAtras, const char* Empresa) {
        const int id = Usar(Cpf, 1);
        NaSessaoExecutar(QStringLiteral("update creditos_lanc set dh_lanc = :d, acodempresa = :e where id = :i"),
                 {{QStringLiteral("d"), ToQDateTime(Now() - DiasAtras)},
                  {QStringLiteral("e"), QString::fromLatin1(Empresa)},
                  {QStringLiteral("i"), id}});
        return id;
    };
    const QString naoEstornavel = QString::fromUtf8("O lançamento não é estornável");
    EXPECT_NO_THROW(Creditos.EstornarLancamento(usoEm(30, "1"), 7, false));
    const int velho = usoEm(31, "1");
    EXPECT_TRUE(Lanca<uAppCore::EValidationError>([&] { Creditos.EstornarLancamento(velho, 7, false); },
                                                  naoEstornavel));
    EXPECT_NO_THROW(Creditos.EstornarLancamento(velho, 7, true));
    const int outra = usoEm(1, "2");
    EXPECT_TRUE(
        Lanca<uAppCore::EValidationError>([&] { Creditos.EstornarLancamento(outra, 7, true); }, naoEstornavel));
}

TEST_F(TCreditosTest, EfetuarPagamentoSpendsTheAuthorisationOnce) {
    Lancar(Cpf, 100, 100);
    Executar(QStringLiteral("insert into creditos_autz (cpf_cnpj, codigo, valor, status) values (:c, 'AB12', 60, 'A')"),
             {{QStringLiteral("c"), Cpf}});
    EXPECT_TRUE(Lanca<EArgumentoInvalido>([&] { Creditos.EfetuarPagamento(Cpf, QStringLiteral("AB12"), QStringLiteral("30"), Currency(61)); },
                                          QString::fromUtf8("Valor do ressarcimento é maior que o valor autorizado")));
    Creditos.EfetuarPagamento(Cpf, QStringLiteral("AB12"), QStringLiteral("30"), Currency(60));
    EXPECT_EQ(Saldos(Cpf), QStringLiteral("40.00/100.00"));
    EXPECT_TRUE(Lanca<uAppCore::EValidationError>(
        [&] { Creditos.EfetuarPagamento(Cpf, QStringLiteral("AB12"), QStringLiteral("30"), Currency(1)); },
        QString::fromUtf8("Código de autorização não localizada para o CPF/CNPJ informado")));
    EXPECT_TRUE(Lanca<uAppCore::EValidationError>(
        [&] { Creditos.EfetuarPagamento(Cpf, QStringLiteral("ZZ99"), QStringLiteral("30"), Currency(1)); },
        QString::fromUtf8("Codigo de autorização inexistente")));
}

TEST_F(TCreditosTest, ObterSaldoNaDataSumsUpToTheEndOfTheDay) {
    Lancar(Cpf, 100, 0);
    Usar(Cpf, 25);
    ExecutarNaSessao(QStringLiteral("update creditos_lanc set dh_lanc = dateadd(1 day to dh_lanc) where cod_op = '10'"));
    EXPECT_EQ(Creditos.ObterSaldoNaData(Cpf, Now()), Currency(100));
    EXPECT_EQ(Creditos.ObterSaldoNaData(Cpf, Now() + 1), Currency(75));
    EXPECT_EQ(Creditos.ObterSaldoNaData(Cnpj, Now()), Currency(0));
}

}  // namespace tst_uCreditos_impl

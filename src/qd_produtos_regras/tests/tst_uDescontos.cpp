/*
 * Checks line discounts and surcharges under two rules, cutting to cents and rounding halves to
 * the even cent, and the factories that hand them out. The table tests share one routine that runs
 * a strategy over quantity, price and percentage and compares the amount and the line total. The
 * factory tests look at the class of the object returned; one of them goes through the global
 * Config, which its fixture points at settings reloaded from the database.
 */
#include <uDescontos.h>

#include "../../qd_negocio/tests/BancoNegocio.h"

#include <dmConfigEmpresa.h>

#include <gtest/gtest.h>

#include <memory>
#include <span>

namespace tst_uDescontos_impl {

struct TCaso {
    double Quantidade, Preco, Percentual;
    double Valor, Total;   // discount or surcharge, line total
};

// The tolerance only absorbs the conversion to double; a cent of difference still fails.
void Conferir(Currency Obtido, double Esperado) { EXPECT_NEAR(Obtido.ToDouble(), Esperado, 1e-9); }

// T is TDesconto or TAcrescimo; Valor is its amount operation.
template <class T>
void ConferirCasos(std::span<const TCaso> Casos, T& Estrategia, Currency (T::*Valor)(double, Currency, double)) {
    for (const TCaso& c : Casos) {
        SCOPED_TRACE(testing::Message() << c.Quantidade << " x " << c.Preco << " @ " << c.Percentual);
        // The call through the member pointer is virtual, so &TDesconto::CalcularDesconto reaches
        // the class under test.
        Conferir((Estrategia.*Valor)(c.Quantidade, Currency(c.Preco), c.Percentual), c.Valor);
        Conferir(Estrategia.CalcularTotal(c.Quantidade, Currency(c.Preco), c.Percentual), c.Total);
    }
}

}  // namespace tst_uDescontos_impl

using namespace tst_uDescontos_impl;

TEST(TDescontoPadrao, TruncatesTheDiscountAndTheTotalToCents) {
    // The discount is cut first and then taken from the line: 3 × 3.33 = 9.99, and 9.99 - 0.99 =
    // 9.00.
    const TCaso casos[] = {
        {3, 3.33, 10, 0.99, 9.00},      // 0.999 is cut, not rounded
        {1, 19.99, 7, 1.39, 18.60},     // 1.3993
        {2, 7.5, 15, 2.25, 12.75},
        {1, 10.13, 0, 0, 10.13},        // 10.1299999… in binary stays 10.13
        {-3, 3.33, 10, -0.99, -9.00},   // returns: towards zero
    };
    TDescontoPadrao desconto;
    ConferirCasos<TDesconto>(casos, desconto, &TDesconto::CalcularDesconto);
}

TEST(TDescontoABNT, RoundsHalvesToTheEvenCent) {
    // The total is the line less the rounded discount: 10.70 - 0.54 = 10.16 and 9.99 - 1.00 =
    // 8.99.
    const TCaso casos[] = {
        {1, 10.125, 0, 0, 10.12},       // tie, 12 even
        {1, 10.135, 0, 0, 10.14},       // tie, 13 odd
        {2, 5.5555, 10, 1.11, 10.00},   // 11.111 → 11.11, 1.111 → 1.11
        {1, 10.70, 5, 0.54, 10.16},     // 0.535: tie, 53 odd (truncation would keep 0.53)
        {1, 10.50, 5, 0.52, 9.98},      // 0.525: tie, 52 even
        {3, 3.33, 10, 1.00, 8.99},      // 0.999 rounds up
    };
    TDescontoABNT desconto;
    ConferirCasos<TDesconto>(casos, desconto, &TDesconto::CalcularDesconto);
}

TEST(TAcrescimoPadrao, TruncatesTheSurchargeAndTheTotalToCents) {
    const TCaso casos[] = {
        {1, 100, 2.5, 2.50, 102.50},
        {3, 3.33, 10, 0.99, 10.98},
        {-3, 3.33, 10, -0.99, -10.98},
    };
    TAcrescimoPadrao acrescimo;
    ConferirCasos<TAcrescimo>(casos, acrescimo, &TAcrescimo::CalcularAcrescimo);
}

// The truncating total goes through the (overridable) discount operation.
TEST(TDescontoPadrao, TotalUsesTheDiscountOperation) {
    struct TDescontoFixo : TDescontoPadrao {
        Currency CalcularDesconto(double, Currency, double) override { return 1; }
    } desconto;
    // 10 - 1 = 9, where 50 % would have left 5.
    Conferir(desconto.CalcularTotal(1, 10, 50), 9.00);
}

TEST(TDescontoFactory, OnlyAnUpperCaseASelectsTheABNTRule) {
    const struct {
        const char* Metodo;
        bool ABNT;
    } casos[] = {{"A", true}, {"a", false}, {"", false}, {"T", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Metodo);
        const TDescontoPtr d = TDescontoFactory::CriarDesconto(QString::fromLatin1(c.Metodo));
        // Both casts are checked, so an object that is neither class, or both, fails.
        EXPECT_EQ(dynamic_cast<TDescontoABNT*>(d.get()) != nullptr, c.ABNT);
        EXPECT_EQ(dynamic_cast<TDescontoPadrao*>(d.get()) != nullptr, !c.ABNT);
    }
}

TEST(TAcrescimoFactory, GivesTheTruncatingSurchargeAndSurvivesRelease) {
    TAcrescimoFactory& fabrica = TAcrescimoFactory::GetInstance();
    EXPECT_EQ(&fabrica, &TAcrescimoFactory::GetInstance());
    EXPECT_NE(dynamic_cast<TAcrescimoPadrao*>(fabrica.CriarAcrescimo().get()), nullptr);
    // After the release GetInstance is asked again; the reference fabrica is not used past this
    // point.
    TAcrescimoFactory::Liberar();
    EXPECT_NE(dynamic_cast<TAcrescimoPadrao*>(TAcrescimoFactory::GetInstance().CriarAcrescimo().get()), nullptr);
}

// The factory follows the company setting of the rounding method.
class TDescontoFactoryConfig : public TBancoNegocio {
protected:
    // The body runs before Cfg is destroyed, so the global Config is cleared while its object
    // still exists.
    ~TDescontoFactoryConfig() override { Config = nullptr; }
    void Metodo(const QString& Valor) {
        Executar(QStringLiteral("update tabparam set metodo_arred = :v"), {{QStringLiteral("v"), Valor}});
        // The row is updated before the reload, and Config is set last, once the parameters have
        // been read.
        Cfg = std::make_unique<TConfig>();
        Cfg->RecarregarParametros();
        Config = Cfg.get();
    }
    std::unique_ptr<TConfig> Cfg;
};

TEST_F(TDescontoFactoryConfig, CriarDescontoReadsTheCompanySetting) {
    Metodo(QStringLiteral("A"));
    TDescontoPtr d = TDescontoFactory::GetInstance().CriarDesconto();
    EXPECT_NE(dynamic_cast<TDescontoABNT*>(d.get()), nullptr);
    // The setting is read when the discount is created: the same accessor, asked again, now gives
    // the other rule.
    Metodo(QStringLiteral("T"));
    d = TDescontoFactory::GetInstance().CriarDesconto();
    EXPECT_NE(dynamic_cast<TDescontoPadrao*>(d.get()), nullptr);
    TDescontoFactory::Liberar();
    EXPECT_NE(dynamic_cast<TDescontoPadrao*>(TDescontoFactory::GetInstance().CriarDesconto().get()), nullptr);
}

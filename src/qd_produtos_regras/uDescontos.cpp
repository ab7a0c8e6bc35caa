/*
 * Computes discounts and surcharges on quantity times price, under a rounding rule chosen by the
 * class. Callers reach a factory through GetInstance and get a new calculator from it; for
 * discounts the company's rounding method, or one passed in, picks the class. Each factory is a
 * single shared object, made on first use and dropped by Liberar.
 */
#include "uDescontos.h"

#include <dmConfigEmpresa.h>
#include <uAppCore.h>

#include <Dinheiro.h>

namespace uDescontos_impl {
std::unique_ptr<TDescontoFactory> FabricaDesconto;
std::unique_ptr<TAcrescimoFactory> FabricaAcrescimo;
}  // namespace uDescontos_impl

using namespace uDescontos_impl;

// A cut by whole cents moves with the cents added or taken before it, so the
// total is the cut gross amount less (or plus) the already cut part.
Currency TDescontoPadrao::CalcularTotal(double Quantidade, Currency Preco, double Percentual) {
    // For 3 × 1.97 at 10 %, the gross is 5.91, the discount 0.591 is cut to 0.59, and the total is
    // 5.32.
    return AplicarTaxa(Preco, Quantidade, TRegraDinheiro::TruncarComFolga) -
           CalcularDesconto(Quantidade, Preco, Percentual);
}

Currency TDescontoPadrao::CalcularDesconto(double Quantidade, Currency Preco, double Percentual) {
    // Price, quantity and percentage go in together, so the gross is not cut before the percentage
    // is taken.
    return AplicarPercentual(Preco, Quantidade, Percentual, TRegraDinheiro::TruncarComFolga);
}

Currency TDescontoABNT::CalcularTotal(double Quantidade, Currency Preco, double Percentual) {
    const Currency bruto = AplicarTaxa(Preco, Quantidade, TRegraDinheiro::ABNT);
    // The percentage is taken from the rounded gross, as in CalcularDesconto, so total and
    // discount add up to that gross.
    return bruto - AplicarPercentual(bruto, Percentual, TRegraDinheiro::ABNT);
}

Currency TDescontoABNT::CalcularDesconto(double Quantidade, Currency Preco, double Percentual) {
    return AplicarPercentual(AplicarTaxa(Preco, Quantidade, TRegraDinheiro::ABNT), Percentual, TRegraDinheiro::ABNT);
}

Currency TAcrescimoPadrao::CalcularTotal(double Quantidade, Currency Preco, double Percentual) {
    // The same figures as a surcharge give 5.91 + 0.59 = 6.50.
    return AplicarTaxa(Preco, Quantidade, TRegraDinheiro::TruncarComFolga) +
           CalcularAcrescimo(Quantidade, Preco, Percentual);
}

Currency TAcrescimoPadrao::CalcularAcrescimo(double Quantidade, Currency Preco, double Percentual) {
    return AplicarPercentual(Preco, Quantidade, Percentual, TRegraDinheiro::TruncarComFolga);
}

TDescontoFactory& TDescontoFactory::GetInstance() {
    if (!FabricaDesconto)
        FabricaDesconto = std::make_unique<TDescontoFactory>();
    return *FabricaDesconto;
}

// References from an earlier GetInstance die here; the next call makes a new factory.
void TDescontoFactory::Liberar() { FabricaDesconto.reset(); }

TDescontoPtr TDescontoFactory::CriarDesconto() {
    // Only this overload needs the settings; the one taking the method works without them.
    if (!Config)
        throw EOperacaoInvalida(QStringLiteral("TDescontoFactory::CriarDesconto: no company settings (Config)"));
    return CriarDesconto(Config->GetMetodoArred());
}

TDescontoPtr TDescontoFactory::CriarDesconto(const QString& MetodoArred) {
    // The comparison is case-sensitive, and an empty or unknown method falls to the truncating
    // rule.
    if (MetodoArred == QLatin1String("A"))
        return std::make_unique<TDescontoABNT>();
    return std::make_unique<TDescontoPadrao>();
}

TAcrescimoFactory& TAcrescimoFactory::GetInstance() {
    if (!FabricaAcrescimo)
        FabricaAcrescimo = std::make_unique<TAcrescimoFactory>();
    return *FabricaAcrescimo;
}

void TAcrescimoFactory::Liberar() { FabricaAcrescimo.reset(); }

// Surcharges have one rule, so no setting is read.
TAcrescimoPtr TAcrescimoFactory::CriarAcrescimo() { return std::make_unique<TAcrescimoPadrao>(); }

// Unit uCalcPrecos: the sale price of a cost by mark-up, and the margin a
// given sale price leaves, from percentages the caller puts in the
// calculator's bundle.
#pragma once

#include <uAppCore.h>

#include <QString>

#include <memory>

// The keys the callers use; values are percentages (10 = 10 %) except the
// reduction factor of the ICMS base (0 = none).
namespace ChavesCalcPrecos {
inline const QString PercIcmsVenda = QStringLiteral("calc.tributos.perc_icms_venda");
inline const QString FatorRed = QStringLiteral("outros.tributos.fator_red");
inline const QString PercPis = QStringLiteral("calc.tributos.perc_pis");
inline const QString PercCofins = QStringLiteral("calc.tributos.perc_cofins");
inline const QString PercIrpj = QStringLiteral("calc.tributos.perc_irpj");
inline const QString PercCsll = QStringLiteral("calc.tributos.perc_csll");
inline const QString PercDespFixas = QStringLiteral("calc.despesas.perc_desp_fixas");
inline const QString PercPerdas = QStringLiteral("calc.despesas.perc_perdas");
inline const QString PercComissoes = QStringLiteral("calc.despesas.perc_comissoes");
inline const QString PercMargemLucro = QStringLiteral("calc.outros.perc_margem_lucro");
inline const QString PercDesc = QStringLiteral("calc.outros.perc_desc");
}  // namespace ChavesCalcPrecos

// Every "calc." key counts in the mark-up except the discount; the margin
// leaves out every "calc.outros." key. Other prefixes are parameters only.
// The computations work on a copy of the bundle: the caller's is untouched.
class ICalcPrecos {
public:
    virtual ~ICalcPrecos() = default;
    // The calculator's own bundle, the same instance each time.
    virtual IBundle& GetParametros() = 0;
    // The mark-up price divided by (1 - discount / 100), rounded up to 4 places.
    virtual Currency CalcularPrecoVenda(Currency Custo) = 0;
    // Custo / (1 - the "calc." sum / 100), rounded up to 4 places, the
    // quotient exact (DividirPorTaxa). EArgumentoInvalido for a cost at or
    // below zero; EValidationError when the sum is 100 % (a sum above 100
    // gives a negative price).
    virtual Currency CalcularPrecoVendaSemDesconto(Currency Custo) = 0;
    // Margin in percent (a rate, so a double), not rounded.
    virtual double CalcularMargem(Currency Custo, Currency PrecoVenda) = 0;
};
using ICalcPrecosPtr = std::shared_ptr<ICalcPrecos>;

class ICalcPrecosFactory {
public:
    virtual ~ICalcPrecosFactory() = default;
    // A new calculator with an empty bundle.
    virtual ICalcPrecosPtr CriarCalculadora() = 0;
};
using ICalcPrecosFactoryPtr = std::shared_ptr<ICalcPrecosFactory>;

class TCalcPrecos : public ICalcPrecos {
public:
    IBundle& GetParametros() override;
    Currency CalcularPrecoVenda(Currency Custo) override;
    Currency CalcularPrecoVendaSemDesconto(Currency Custo) override;
    double CalcularMargem(Currency Custo, Currency PrecoVenda) override;

private:
    // The copy the computations read, the ICMS reduced by the factor.
    void PrepararCopia(TBundle& Copia) const;

    TBundle FParametros;
};

class TCalcPrecosFactory : public ICalcPrecosFactory {
public:
    ICalcPrecosPtr CriarCalculadora() override;
};

// A new factory on every call.
ICalcPrecosFactoryPtr GetCalcPrecosFactory();

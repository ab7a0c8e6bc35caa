#include "uCalcPrecos.h"

#include <Dinheiro.h>

#include <cmath>

namespace uCalcPrecos_impl {
constexpr double Tolerancia = 0.0001;

bool Zero(double Valor) { return std::abs(Valor) <= Tolerancia; }

// Up to the next 0.0001 of the exact quotient: 9 / 0.45 is 20, never 20.0001.
Currency DividirParaCima4(Currency Valor, double Divisor) {
    return DividirPorTaxa(Valor, Divisor, TRegraDinheiro::Teto, 4);
}

// Zero within the tolerance the amounts have always been compared with: a
// cost or price of 0,0001 or less counts as none.
bool ZeroOuMenos(Currency Valor) { return Valor <= Currency::FromUnits(1); }

void ValidarCusto(Currency Custo) {
    if (ZeroOuMenos(Custo))
        throw EArgumentoInvalido(QStringLiteral("O preço de custo não pode ser menor ou igual a zero"));
}
}  // namespace uCalcPrecos_impl

using namespace uCalcPrecos_impl;

IBundle& TCalcPrecos::GetParametros() { return FParametros; }

void TCalcPrecos::PrepararCopia(TBundle& Copia) const {
    Copia.Assign(FParametros);
    const double fator = Copia.GetFloatDef(ChavesCalcPrecos::FatorRed, 0);
    if (!Zero(fator))
        Copia.SetFloat(ChavesCalcPrecos::PercIcmsVenda, Copia.GetFloatDef(ChavesCalcPrecos::PercIcmsVenda, 0) * fator);
}

Currency TCalcPrecos::CalcularPrecoVendaSemDesconto(Currency Custo) {
    ValidarCusto(Custo);
    TBundle copia;
    PrepararCopia(copia);
    double soma = 0;
    for (int i = 0; i < copia.Count(); ++i) {
        const QString chave = copia.KeyAt(i);
        if (chave.left(5) == QLatin1String("calc.") && chave != ChavesCalcPrecos::PercDesc)
            soma += copia.GetFloat(chave);
    }
    const double divisor = 1 - soma / 100;
    if (Zero(divisor))
        throw uAppCore::EValidationError(
            QStringLiteral("Mark-up resultou zero. Soma dos percentuais de cálculo próximos de 100%"));
    return DividirParaCima4(Custo, divisor);
}

Currency TCalcPrecos::CalcularPrecoVenda(Currency Custo) {
    const Currency preco = CalcularPrecoVendaSemDesconto(Custo);
    const double desconto = FParametros.GetFloatDef(ChavesCalcPrecos::PercDesc, 0);
    if (Zero(desconto))
        return preco;
    return DividirParaCima4(preco, 1 - desconto / 100);
}

// The margin is a rate: of the price less its discount, P, what the cost and
// each "calc." share leave, (P - Custo - P × S / 100) / P × 100, which is
// 100 × (1 - Custo / P) - S: the two amounts meet only in their ratio.
double TCalcPrecos::CalcularMargem(Currency CustoMoeda, Currency PrecoVenda) {
    ValidarCusto(CustoMoeda);
    if (ZeroOuMenos(PrecoVenda))
        throw EArgumentoInvalido(QStringLiteral("O preço de venda não pode ser menor ou igual a zero"));
    TBundle copia;
    PrepararCopia(copia);
    const double desconto = copia.GetFloatDef(ChavesCalcPrecos::PercDesc, 0);
    const double custoSobreP = Razao(CustoMoeda, PrecoVenda) / (Zero(desconto) ? 1 : 1 - desconto / 100);
    double margem = 100 * (1 - custoSobreP);
    for (int i = 0; i < copia.Count(); ++i) {
        const QString chave = copia.KeyAt(i);
        if (chave.left(5) == QLatin1String("calc.") && chave.left(12) != QLatin1String("calc.outros."))
            margem -= copia.GetFloat(chave);
    }
    return margem;
}

ICalcPrecosPtr TCalcPrecosFactory::CriarCalculadora() { return std::make_shared<TCalcPrecos>(); }

ICalcPrecosFactoryPtr GetCalcPrecosFactory() { return std::make_shared<TCalcPrecosFactory>(); }

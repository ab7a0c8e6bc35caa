#include "uCalcPrecos.h"

#include <Math.h>

#include <algorithm>
#include <cmath>

namespace uCalcPrecos_impl {
constexpr double Tolerancia = 0.0001;

bool Zero(double Valor) { return std::abs(Valor) <= Tolerancia; }

// Up to the next 0.0001. A quotient a binary hair above a whole number of
// ten-thousandths (70 / 0.7 = 100.00000000000001) counts as that number,
// or the price would gain 0.0001 from representation error alone.
double ArredondarParaCima4(double Valor) {
    double unidades = Valor * 10000.0;
    const double inteiro = std::round(unidades);
    if (std::abs(unidades - inteiro) <= 1e-9 * std::max(1.0, std::abs(unidades)))
        unidades = inteiro;
    return double(Ceil(unidades)) / 10000.0;
}

void ValidarCusto(double Custo) {
    if (Custo <= Tolerancia)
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

double TCalcPrecos::CalcularPrecoVendaSemDesconto(double Custo) {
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
    return ArredondarParaCima4(Custo / divisor);
}

double TCalcPrecos::CalcularPrecoVenda(double Custo) {
    const double preco = CalcularPrecoVendaSemDesconto(Custo);
    const double desconto = FParametros.GetFloatDef(ChavesCalcPrecos::PercDesc, 0);
    if (Zero(desconto))
        return preco;
    return ArredondarParaCima4(preco / (1 - desconto / 100));
}

double TCalcPrecos::CalcularMargem(double Custo, double PrecoVenda) {
    ValidarCusto(Custo);
    if (PrecoVenda <= Tolerancia)
        throw EArgumentoInvalido(QStringLiteral("O preço de venda não pode ser menor ou igual a zero"));
    TBundle copia;
    PrepararCopia(copia);
    const double desconto = copia.GetFloatDef(ChavesCalcPrecos::PercDesc, 0);
    const double p = Zero(desconto) ? PrecoVenda : PrecoVenda * (1 - desconto / 100);
    double lucro = p - Custo;
    for (int i = 0; i < copia.Count(); ++i) {
        const QString chave = copia.KeyAt(i);
        if (chave.left(5) == QLatin1String("calc.") && chave.left(12) != QLatin1String("calc.outros."))
            lucro -= p * copia.GetFloat(chave) / 100;
    }
    return lucro / p * 100;
}

ICalcPrecosPtr TCalcPrecosFactory::CriarCalculadora() { return std::make_shared<TCalcPrecos>(); }

ICalcPrecosFactoryPtr GetCalcPrecosFactory() { return std::make_shared<TCalcPrecosFactory>(); }

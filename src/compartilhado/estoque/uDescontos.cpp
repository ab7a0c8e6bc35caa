#include "uDescontos.h"

#include <dmConfigEmpresa.h>
#include <uAppCore.h>
#include <uAppCoreString.h>

namespace uDescontos_impl {
std::unique_ptr<TDescontoFactory> FabricaDesconto;
std::unique_ptr<TAcrescimoFactory> FabricaAcrescimo;

double Cortar(double Valor) { return TruncarValor(-2, Valor); }
double ABNT(double Valor) { return ArredondarABNT(2, Valor); }
}  // namespace uDescontos_impl

using namespace uDescontos_impl;

double TDescontoPadrao::CalcularTotal(double Quantidade, double Preco, double Percentual) {
    return Cortar(Quantidade * Preco - CalcularDesconto(Quantidade, Preco, Percentual));
}

double TDescontoPadrao::CalcularDesconto(double Quantidade, double Preco, double Percentual) {
    return Cortar(Quantidade * Preco * Percentual * 0.01);
}

double TDescontoABNT::CalcularTotal(double Quantidade, double Preco, double Percentual) {
    const double bruto = ABNT(Quantidade * Preco);
    return bruto - ABNT(bruto * Percentual * 0.01);
}

double TDescontoABNT::CalcularDesconto(double Quantidade, double Preco, double Percentual) {
    return ABNT(ABNT(Quantidade * Preco) * Percentual * 0.01);
}

double TAcrescimoPadrao::CalcularTotal(double Quantidade, double Preco, double Percentual) {
    const double bruto = Quantidade * Preco;
    return Cortar(bruto + Cortar(bruto * Percentual * 0.01));
}

double TAcrescimoPadrao::CalcularAcrescimo(double Quantidade, double Preco, double Percentual) {
    return Cortar(Quantidade * Preco * Percentual * 0.01);
}

TDescontoFactory& TDescontoFactory::GetInstance() {
    if (!FabricaDesconto)
        FabricaDesconto = std::make_unique<TDescontoFactory>();
    return *FabricaDesconto;
}

void TDescontoFactory::Liberar() { FabricaDesconto.reset(); }

TDescontoPtr TDescontoFactory::CriarDesconto() {
    if (!Config)
        throw EOperacaoInvalida(QStringLiteral("TDescontoFactory::CriarDesconto: no company settings (Config)"));
    return CriarDesconto(Config->GetMetodoArred());
}

TDescontoPtr TDescontoFactory::CriarDesconto(const QString& MetodoArred) {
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

TAcrescimoPtr TAcrescimoFactory::CriarAcrescimo() { return std::make_unique<TAcrescimoPadrao>(); }

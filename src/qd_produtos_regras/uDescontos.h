// Unit uDescontos: the line discount and surcharge strategies, so that the
// company's rounding rule (truncation to cents, or ABNT for discounts)
// applies to every line of orders, notes, returns and price tables.
#pragma once

#include <Currency.h>

#include <QString>

#include <memory>

// Percentual 10 means 10 %. Each amount is the exact product, cut once
// (Dinheiro.h).
class TDesconto {
public:
    virtual ~TDesconto() = default;
    // The line total after the discount.
    virtual Currency CalcularTotal(double Quantidade, Currency Preco, double Percentual) = 0;
    virtual Currency CalcularDesconto(double Quantidade, Currency Preco, double Percentual) = 0;
};
using TDescontoPtr = std::unique_ptr<TDesconto>;

// Truncation to cents after adding 0.05 of a cent (TruncarDinheiroComFolga).
class TDescontoPadrao : public TDesconto {
public:
    // The gross amount minus CalcularDesconto (this object's), truncated.
    Currency CalcularTotal(double Quantidade, Currency Preco, double Percentual) override;
    Currency CalcularDesconto(double Quantidade, Currency Preco, double Percentual) override;
};

// ABNT rounding (half to even) of the gross amount and of the discount; the
// total is their difference, not rounded again.
class TDescontoABNT : public TDesconto {
public:
    Currency CalcularTotal(double Quantidade, Currency Preco, double Percentual) override;
    Currency CalcularDesconto(double Quantidade, Currency Preco, double Percentual) override;
};

class TAcrescimo {
public:
    virtual ~TAcrescimo() = default;
    // The line total with the surcharge.
    virtual Currency CalcularTotal(double Quantidade, Currency Preco, double Percentual) = 0;
    virtual Currency CalcularAcrescimo(double Quantidade, Currency Preco, double Percentual) = 0;
};
using TAcrescimoPtr = std::unique_ptr<TAcrescimo>;

class TAcrescimoPadrao : public TAcrescimo {
public:
    Currency CalcularTotal(double Quantidade, Currency Preco, double Percentual) override;
    Currency CalcularAcrescimo(double Quantidade, Currency Preco, double Percentual) override;
};

// Process-wide, created on the first GetInstance; Liberar drops it, so a
// later GetInstance creates a new one.
class TDescontoFactory {
public:
    static TDescontoFactory& GetInstance();
    static void Liberar();
    // The company setting metodo_arred (Config) "A" gives the ABNT strategy,
    // anything else (lower-case "a" included) the truncating one.
    TDescontoPtr CriarDesconto();
    // The choice itself, for callers that already hold the setting.
    static TDescontoPtr CriarDesconto(const QString& MetodoArred);
};

class TAcrescimoFactory {
public:
    static TAcrescimoFactory& GetInstance();
    static void Liberar();
    TAcrescimoPtr CriarAcrescimo();
};

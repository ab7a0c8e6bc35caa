// Unit uDescontos: the line discount and surcharge strategies, so that the
// company's rounding rule (truncation to cents, or ABNT for discounts)
// applies to every line of orders, notes, returns and price tables.
#pragma once

#include <QString>

#include <memory>

// Percentual 10 means 10 %.
class TDesconto {
public:
    virtual ~TDesconto() = default;
    // The line total after the discount.
    virtual double CalcularTotal(double Quantidade, double Preco, double Percentual) = 0;
    virtual double CalcularDesconto(double Quantidade, double Preco, double Percentual) = 0;
};
using TDescontoPtr = std::unique_ptr<TDesconto>;

// Truncation to cents (after adding 0.05 of a cent, which absorbs binary error).
class TDescontoPadrao : public TDesconto {
public:
    // The gross amount minus CalcularDesconto (this object's), truncated.
    double CalcularTotal(double Quantidade, double Preco, double Percentual) override;
    double CalcularDesconto(double Quantidade, double Preco, double Percentual) override;
};

// ABNT rounding (half to even) of the gross amount and of the discount; the
// total is their difference, not rounded again.
class TDescontoABNT : public TDesconto {
public:
    double CalcularTotal(double Quantidade, double Preco, double Percentual) override;
    double CalcularDesconto(double Quantidade, double Preco, double Percentual) override;
};

class TAcrescimo {
public:
    virtual ~TAcrescimo() = default;
    // The line total with the surcharge.
    virtual double CalcularTotal(double Quantidade, double Preco, double Percentual) = 0;
    virtual double CalcularAcrescimo(double Quantidade, double Preco, double Percentual) = 0;
};
using TAcrescimoPtr = std::unique_ptr<TAcrescimo>;

class TAcrescimoPadrao : public TAcrescimo {
public:
    double CalcularTotal(double Quantidade, double Preco, double Percentual) override;
    double CalcularAcrescimo(double Quantidade, double Preco, double Percentual) override;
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

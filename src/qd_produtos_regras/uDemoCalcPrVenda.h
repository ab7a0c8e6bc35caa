// Unit uDemoCalcPrVenda: the plain-text account of how a sale price was
// formed from the cost and a calculator's percentages, with the
// profitability of the price without and with the discount.
#pragma once

#include "uCalcPrecos.h"

#include <QString>

class TDemoCalcPrVenda {
public:
    TDemoCalcPrVenda() = delete;

    // PrecoVendaAV is the cash price, PrecoVendaAP the instalment price that
    // leaves room for the discount. The federal-tax lines follow the current
    // company's tax regime (EmpresaAtual): none under code "1".
    static void GerarDemonstrativo(ICalcPrecos& Calculadora, QString& Texto, Currency Custo, Currency PrecoVendaAV,
                                   Currency PrecoVendaAP);
    // Desconto only says whether the bundle's discount applies (zero or not).
    // A price of zero shows a profit percentage of 0.
    static void GerarAnaliseLucratividade(ICalcPrecos& Calculadora, QString& Texto, Currency Custo, Currency Preco,
                                          double Desconto);

    // The same, the tax regime code given.
    static void GerarDemonstrativo(ICalcPrecos& Calculadora, QString& Texto, Currency Custo, Currency PrecoVendaAV,
                                   Currency PrecoVendaAP, const QString& CRT);
    static void GerarAnaliseLucratividade(ICalcPrecos& Calculadora, QString& Texto, Currency Custo, Currency Preco,
                                          double Desconto, const QString& CRT);
};

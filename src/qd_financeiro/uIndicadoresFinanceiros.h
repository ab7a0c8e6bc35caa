// Unit uIndicadoresFinanceiros: twenty financial indicators of a period in
// four groups (profitability, turnover, capital structure, liquidity), read
// from the income statement of the same period and from balances of the
// ledger accounts that stand for reference codes (CICC). Eleven are
// computed; the other nine are reported as 0 with their explanatory texts.
#pragma once

#include <Currency.h>
#include <System.h>

#include <QString>

#include <array>

class TDRE;

struct TIndicador {
    QString TipoIndice;  // "LU", "RO", "EC", "LI"
    QString NomeIndice;
    QString Nome;
    double Valor = 0;
    QString Descricao;   // printed
    QString Observacao;  // kept, not printed
};

class TIndicadoresFinanceiros {
public:
    TIndicadoresFinanceiros();

    // The indicators of the whole days DataIni to DataFim. "Período
    // inválido" when the start comes after the end; the statement's and the
    // reference codes' errors as they come.
    void Calcular(TDateTime DataIni, TDateTime DataFim);

    // (balance before the first day + balance at the end of the last) ÷ 2,
    // rounded to two decimals, of the account standing for CodigoCICC.
    static Currency ObterSaldoMedio(const QString& CodigoCICC, TDateTime DataIni, TDateTime DataFim);
    // The purchases of the period from the stock account and the costs of
    // sales: cost of sales = opening stock + purchases − closing stock, each
    // stock taken once.
    static Currency ObterCompras(TDateTime DataIni, TDateTime DataFim);

    // The value as the report prints it: general number format with a comma,
    // "%" after the profitability ones.
    static QString TextoValor(const TIndicador& Indicador);

    const std::array<TIndicador, 20>& Dados() const { return FDados; }
    const TIndicador& MargemBruta() const { return FDados[0]; }
    const TIndicador& MargemOperacional() const { return FDados[1]; }
    const TIndicador& MargemAntesImposto() const { return FDados[2]; }
    const TIndicador& ImpostoSobreLucro() const { return FDados[3]; }
    const TIndicador& MargemLiquida() const { return FDados[4]; }
    const TIndicador& GiroContasReceber() const { return FDados[5]; }
    const TIndicador& PrazoMedioContasReceber() const { return FDados[6]; }
    const TIndicador& GiroContasPagar() const { return FDados[7]; }
    const TIndicador& PrazoMedioContasPagar() const { return FDados[8]; }
    const TIndicador& GiroEstoque() const { return FDados[9]; }
    const TIndicador& PrazoMedioEstoque() const { return FDados[10]; }
    const TIndicador& GiroCaixa() const { return FDados[11]; }
    const TIndicador& NecessidadeCapitalGiro() const { return FDados[12]; }
    const TIndicador& SaldoTesouraria() const { return FDados[13]; }
    const TIndicador& PontoEquilibrioFinanceiro() const { return FDados[14]; }
    const TIndicador& PontoEquilibrioEconomico() const { return FDados[15]; }
    const TIndicador& LiquidezSeca() const { return FDados[16]; }
    const TIndicador& LiquidezCorrente() const { return FDados[17]; }
    const TIndicador& LiquidezGeral() const { return FDados[18]; }
    const TIndicador& LiquidezImediata() const { return FDados[19]; }

    // A margin: the line over the net operating revenue, rounded, in percent;
    // 0 when the quotient is exactly 1 or the revenue is zero.
    static double Margem(Currency Linha, Currency ReceitaLiquida);
    // Dividend ÷ divisor rounded to two decimals; 0 for a zero divisor.
    static double Quociente(double Dividendo, double Divisor);

private:
    std::array<TIndicador, 20> FDados;
};

/*
 * Builds two fixed-width texts from a calculator's percentages: the formation of a price, from
 * cost up to price, and its profitability, from price down to profit. Both read the calculator's
 * bundle directly and never ask it to compute a price, so the prices come from the caller. The
 * formation ends by embedding the profitability text, once without the discount and once more when
 * there is one. The overloads without a tax regime code look it up and hand over to those that
 * take it.
 */
#include "uDemoCalcPrVenda.h"

#include <dmEmpresas.h>
#include <uAppCoreString.h>

#include <Dinheiro.h>
#include <SysUtils.h>

#include <cmath>

namespace uDemoCalcPrVenda_impl {
const QString Fim = QStringLiteral("\r\n");

struct TLinhaPerc {
    // UTF-8 text, so it goes through QString::fromUtf8 before it is printed; the accent in one
    // label depends on that.
    const char* Rotulo;
    // A reference, not a copy: the key must outlive the table, as the ChavesCalcPrecos constants
    // do.
    const QString& Chave;
};

// The ICMS percentage as given and as it counts, and the reduction line's
// extra when the base is reduced (factor neither 0 nor 1).
struct TIcms {
    double Percentual = 0;
    // The percentage the amounts are computed with; the printed percentage stays the one given.
    double Efetivo = 0;
    bool Reduzido = false;
    double Reducao = 0;   // percent of the base left out
};

TIcms LerIcms(IBundle& P) {
    TIcms icms;
    icms.Percentual = P.GetFloatDef(ChavesCalcPrecos::PercIcmsVenda, 0);
    icms.Efetivo = icms.Percentual;
    const double fator = P.GetFloatDef(ChavesCalcPrecos::FatorRed, 0);
    // Both 0 and 1 leave the base whole. With 18 % and a factor of 0.6, the effective rate is 10.8
    // % and the reduction 40 %.
    if (std::abs(fator) > 0.0001 && std::abs(fator - 1) > 0.00001) {
        icms.Reduzido = true;
        icms.Efetivo = icms.Percentual * fator;
        icms.Reducao = (1 - fator) * 100;
    }
    return icms;
}

// Only the exact code counts; an empty one keeps the federal lines.
bool SemTributosFederais(const QString& CRT) { return CRT == QLatin1String("1"); }

// Casas: 4 in the formation, 2 in the analysis.
QString LinhaValor(const QString& Rotulo, Currency Valor, int Casas) {
    // The asterisk takes the number of places from Casas. Seven blanks and two spaces fill the
    // room of the percentage, its sign and a space in LinhaPerc, which keeps the amounts in one
    // column.
    return Format(QStringLiteral("%-35.35s %7.7s  %15.*m"), {Rotulo, QString(), Casas, Valor}) + Fim;
}
QString LinhaPerc(const QString& Rotulo, double Percentual, Currency Valor, int Casas) {
    return Format(QStringLiteral("%-35.35s %7.4n%% %15.*m"), {Rotulo, Percentual, Casas, Valor}) + Fim;
}
// A reduced line shows the full percentage beside an amount computed on the effective one, and the
// note at the end explains the difference.
QString LinhaIcms(const QString& Rotulo, const TIcms& Icms, Currency Valor, int Casas) {
    if (!Icms.Reduzido)
        return LinhaPerc(Rotulo, Icms.Percentual, Valor, Casas);
    return Format(QStringLiteral("%-35.35s %7.4n%% %15.*m (Redução na base de %.2n%%)"),
                  {Rotulo, Icms.Percentual, Casas, Valor, Icms.Reducao}) +
           Fim;
}
QString Separador() {
    return Format(QStringLiteral("%-35.35s %7.7s  %15.15s"), {QString(), QString(), QStringLiteral("---------------")}) +
           Fim;
}
// Puts the total built from the lines next to the price the caller gave, so the reader can compare
// them.
QString LinhaTotal(const QString& Rotulo, Currency Total, Currency Preco) {
    return Format(QStringLiteral("%-35.35s %7.7s  %15.4m -> (%.2m)"), {Rotulo, QString(), Total, Preco}) + Fim;
}
// The lines show a percentage of an amount to the ten-thousandth; the profit
// takes each to the cent.
Currency Parte(Currency Valor, double Percentual, int Casas = 4) {
    return AplicarPercentual(Valor, Percentual, TRegraDinheiro::ABNT, Casas);
}

QString Titulo(const QString& Texto) { return TString::CenterWith(Texto, 75, u'-') + Fim; }

// The tables set the print order and serve both texts; a percentage added here appears in the
// formation and in the profitability.
const TLinhaPerc Federais[] = {{"PIS", ChavesCalcPrecos::PercPis},
                               {"COFINS", ChavesCalcPrecos::PercCofins},
                               {"IRPJ", ChavesCalcPrecos::PercIrpj},
                               {"Contrb Social", ChavesCalcPrecos::PercCsll}};
const TLinhaPerc Despesas[] = {{"Despesas Fixas", ChavesCalcPrecos::PercDespFixas},
                               {"Perdas/Outros", ChavesCalcPrecos::PercPerdas},
                               {"Comissão", ChavesCalcPrecos::PercComissoes}};

// Runs before the full overload is entered, so when it throws, the caller's text is still
// unchanged.
QString CRTEmpresaAtual() {
    if (!EmpresaAtual)
        throw EOperacaoInvalida(QStringLiteral("TDemoCalcPrVenda: no current company (EmpresaAtual)"));
    return EmpresaAtual->GetCRT();
}
}  // namespace uDemoCalcPrVenda_impl

using namespace uDemoCalcPrVenda_impl;

void TDemoCalcPrVenda::GerarDemonstrativo(ICalcPrecos& Calculadora, QString& Texto, Currency Custo, Currency PrecoVendaAV,
                                          Currency PrecoVendaAP) {
    GerarDemonstrativo(Calculadora, Texto, Custo, PrecoVendaAV, PrecoVendaAP, CRTEmpresaAtual());
}

void TDemoCalcPrVenda::GerarAnaliseLucratividade(ICalcPrecos& Calculadora, QString& Texto, Currency Custo, Currency Preco,
                                                 double Desconto) {
    GerarAnaliseLucratividade(Calculadora, Texto, Custo, Preco, Desconto, CRTEmpresaAtual());
}

// The percentages apply to the cash price, not to the cost, because the mark-up divides the cost:
// a cost of 80 with 20 % in all gives 100, and the lines show 20 on top of 80.
void TDemoCalcPrVenda::GerarDemonstrativo(ICalcPrecos& Calculadora, QString& Texto, Currency Custo, Currency PrecoVendaAV,
                                          Currency PrecoVendaAP, const QString& CRT) {
    IBundle& p = Calculadora.GetParametros();
    const TIcms icms = LerIcms(p);
    const double desconto = p.GetFloatDef(ChavesCalcPrecos::PercDesc, 0);

    Texto = LinhaValor(QStringLiteral("Preço Base"), Custo, 4);
    Texto += LinhaIcms(QStringLiteral("(+) ICMS de Venda"), icms, Parte(PrecoVendaAV, icms.Efetivo), 4);
    // Starts from the effective ICMS, so a reduced base lowers the total as well as its line.
    double soma = icms.Efetivo;
    auto somar = [&](const TLinhaPerc& Linha) {
        const double perc = p.GetFloatDef(Linha.Chave, 0);
        Texto += LinhaPerc(QStringLiteral("(+) ") + QString::fromUtf8(Linha.Rotulo), perc, Parte(PrecoVendaAV, perc), 4);
        soma += perc;
    };
    if (!SemTributosFederais(CRT))
        for (const TLinhaPerc& l : Federais)
            somar(l);
    for (const TLinhaPerc& l : Despesas)
        somar(l);
    // The margin is an input only in this text; the profitability works out the profit instead.
    somar({"Margem", ChavesCalcPrecos::PercMargemLucro});

    // Applies the summed percentage in one step, so rounding happens once and the total can differ
    // in the last place from the sum of the printed lines.
    const Currency totalAV = Custo + Parte(PrecoVendaAV, soma);
    Texto += Separador();
    Texto += LinhaTotal(QStringLiteral("(=) Pr Venda AV"), totalAV, PrecoVendaAV);
    const bool comDesconto = std::abs(desconto) > 0.0001;
    if (comDesconto) {
        // The discount is a share of the instalment price. With 90 in cash and 10 %, that price is
        // 100, the discount 10, and 90 + 10 meets it again.
        const Currency valorDesconto = Parte(PrecoVendaAP, desconto);
        Texto += LinhaPerc(QStringLiteral("(+) Desconto"), desconto, valorDesconto, 4);
        Texto += Separador();
        Texto += LinhaTotal(QStringLiteral("(=) Pr Venda AP"), totalAV + valorDesconto, PrecoVendaAP);
    }

    // A separate string, because GerarAnaliseLucratividade overwrites the text it is given and
    // would wipe the formation.
    QString analise;
    Texto += Fim + Titulo(QStringLiteral("ANALISE DA LUCRATIVIDADE (S/ DESCONTO)")) + Fim;
    // Even the analysis without discount starts from the instalment price; the zero only switches
    // the discount off.
    GerarAnaliseLucratividade(Calculadora, analise, Custo, PrecoVendaAP, 0, CRT);
    Texto += analise;
    if (comDesconto) {
        Texto += Fim + Titulo(QStringLiteral("ANALISE DA LUCRATIVIDADE (C/ DESCONTO)")) + Fim;
        GerarAnaliseLucratividade(Calculadora, analise, Custo, PrecoVendaAP, desconto, CRT);
        Texto += analise;
    }
}

// Replaces Texto, then takes cost, taxes and expenses off the net price while the profit is kept
// alongside.
void TDemoCalcPrVenda::GerarAnaliseLucratividade(ICalcPrecos& Calculadora, QString& Texto, Currency Custo, Currency Preco,
                                                 double Desconto, const QString& CRT) {
    IBundle& p = Calculadora.GetParametros();
    const TIcms icms = LerIcms(p);
    Currency liquido = Preco;
    if (std::abs(Desconto) > 0.0001) {
        const double desconto = p.GetFloatDef(ChavesCalcPrecos::PercDesc, 0);
        const Currency valorDesconto = Parte(Preco, desconto);
        // The deductions below are taken from this net price: 200 less 10 % leaves 180, and a 5 %
        // tax is then 9, not 10.
        liquido = Preco - valorDesconto;
        Texto = LinhaValor(QStringLiteral("Preço de Venda Normal"), Preco, 2);
        Texto += LinhaPerc(QStringLiteral("(-) Desconto"), desconto, valorDesconto, 2);
        Texto += LinhaValor(QStringLiteral("Preço de Venda (c/ desconto)"), liquido, 2);
    } else {
        Texto = LinhaValor(QStringLiteral("Preço de Venda"), Preco, 2);
    }

    // Only the profit takes the amounts to cents; the lines show them whole.
    Currency lucro = liquido - Custo;
    Texto += LinhaIcms(QStringLiteral("(-) ICMS de Venda"), icms, Parte(liquido, icms.Efetivo), 2);
    // 1.65 % of 33.33 is 0.549945: the line receives 0.5499 while the profit loses 0.55.
    lucro -= Parte(liquido, icms.Efetivo, 2);
    auto deduzir = [&](const TLinhaPerc& Linha) {
        const double perc = p.GetFloatDef(Linha.Chave, 0);
        Texto += LinhaPerc(QStringLiteral("(-) ") + QString::fromUtf8(Linha.Rotulo), perc, Parte(liquido, perc), 2);
        lucro -= Parte(liquido, perc, 2);
    };
    if (!SemTributosFederais(CRT))
        for (const TLinhaPerc& l : Federais)
            deduzir(l);
    for (const TLinhaPerc& l : Despesas)
        deduzir(l);
    // Only printed here, since the cost already left the profit when it was initialised.
    Texto += LinhaValor(QStringLiteral("(-) Custo da Merc Vendida(CMV)"), Custo, 2);
    Texto += Separador();
    // The test avoids dividing by a zero price. A profit of 27 on 180 gives 15; a loss gives a
    // negative percentage.
    const double margem = liquido == Currency() ? 0.0 : Razao(lucro, liquido) * 100;
    Texto += LinhaPerc(QStringLiteral("(=) Lucro"), margem, lucro, 2);
}

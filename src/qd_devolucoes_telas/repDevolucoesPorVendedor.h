// Unit repDevolucoesPorVendedor: the company's returned lines of a period by
// the seller of the sale note they came from, with the commission each
// return took back: one line per seller (synthetic) or each line under its
// seller with the return's details when asked for (analytic, landscape).
#pragma once

#include <Currency.h>
#include <repCustomListagemPeriodo.h>

class TqrDevolucoesPorVendedorSintetico : public TqrCustomListagemPeriodo {
public:
    TqrDevolucoesPorVendedorSintetico();
    void Definir(TDateTime Inicio, TDateTime Fim, int Vendedor);
    static void Executar(TDateTime Inicio, TDateTime Fim, const QVariant& Params);

protected:
    void qrGenericoBeforePrint(bool& PrintReport) override;

private:
    int FQuantDev = 0, FQuantItens = 0;
    ::Currency FValor, FComissao;
};

class TqrDevolucoesPorVendedorAnalitico : public TqrCustomListagemPeriodo {
public:
    TqrDevolucoesPorVendedorAnalitico();
    void Definir(TDateTime Inicio, TDateTime Fim, int Vendedor, bool Detalhes);
    static void Executar(TDateTime Inicio, TDateTime Fim, const QVariant& Params);

protected:
    void qrGenericoBeforePrint(bool& PrintReport) override;

private:
    bool FDetalhes = false;
    ::Currency FDesc, FSubtotal, FComissao;
};

// "-" without commission taken back, else its share of the value with one
// decimal; a value of zero with commission prints "-" too.
QString PercentualComissao(::Currency Comissao, ::Currency Valor);

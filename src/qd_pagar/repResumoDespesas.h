// Unit repResumoDespesas: the expenses of a period summed by financial
// category and by cost centre, largest first, with their share of the total
// and the Pareto chart. Expenses without a category (or cost centre) form
// one line "*** Não informado ***".
#pragma once

#include <repCustomResumo.h>

class TqrCustomResumoDespesas : public TqrCustomResumoVendas {
public:
    void Executar(IPeriodoPtr Periodo, const QVariant& Filtros) override;

protected:
    TqrCustomResumoDespesas(const QString& Titulo, const QString& Nota);
};

class TqrResumoDespesasPorCategorias : public TqrCustomResumoDespesas {
public:
    TqrResumoDespesasPorCategorias();
    QString ObterSQLTotal() const override;
    QString ObterSQLDados() const override;
    // The period dialog's executor; Filtros is not used.
    static void Imprimir(IPeriodoPtr Periodo, const QVariant& Filtros);
};

class TqrResumoDespesasPorCentrosCusto : public TqrCustomResumoDespesas {
public:
    TqrResumoDespesasPorCentrosCusto();
    QString ObterSQLTotal() const override;
    QString ObterSQLDados() const override;
    static void Imprimir(IPeriodoPtr Periodo, const QVariant& Filtros);
};

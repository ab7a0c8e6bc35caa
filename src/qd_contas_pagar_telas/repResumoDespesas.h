// Unit repResumoDespesas: the expenses of a period summed by financial
// category and by cost centre, largest first, with their share of the total
// and the Pareto chart. Expenses without a category (or cost centre) form
// one line "*** Não informado ***".
#pragma once

#include <repCustomResumo.h>

class TqrCustomResumoDespesas : public TqrCustomResumoVendas {
public:
    QString ObterSQLTotal() const override;
    QString ObterSQLDados() const override;
    void Executar(IPeriodoPtr Periodo, const QVariant& Filtros) override;

protected:
    // Juncao: the grouping table's join; Chave: its code and description columns.
    TqrCustomResumoDespesas(const QString& Titulo, const QString& Nota, const QString& Juncao, const QString& Chave);
    void AtribuirParametros(TParams& Params) override;

private:
    QString FJuncao, FChave;
};

class TqrResumoDespesasPorCategorias : public TqrCustomResumoDespesas {
public:
    TqrResumoDespesasPorCategorias();
    // The period dialog's executor; Filtros is not used.
    static void Imprimir(IPeriodoPtr Periodo, const QVariant& Filtros);
};

class TqrResumoDespesasPorCentrosCusto : public TqrCustomResumoDespesas {
public:
    TqrResumoDespesasPorCentrosCusto();
    static void Imprimir(IPeriodoPtr Periodo, const QVariant& Filtros);
};

// Unit repResumoDevolucoesPorMotivo: "RESUMO DE DEVOLUCOES NO PERIODO POR
// MOTIVO": the company's returns of the period per reason (count, value and
// share of the total) with their Pareto chart; cancelled returns stay out.
#pragma once

#include <repCustomResumo.h>

class TqrResumoDevolucoesPorMotivo : public TqrCustomResumo {
public:
    TqrResumoDevolucoesPorMotivo();

    QString ObterSQLTotal() const override;
    QString ObterSQLDados() const override;
    void Executar(IPeriodoPtr Periodo, const QVariant& Filtros) override;
    static void Imprimir(IPeriodoPtr Periodo, const QVariant& Filtros);

protected:
    void AtribuirParametros(TParams& Params) override;
};

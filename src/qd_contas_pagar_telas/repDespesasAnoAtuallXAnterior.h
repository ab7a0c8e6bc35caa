// Unit repDespesasAnoAtuallXAnterior: the expenses of the chosen year beside
// those of the year before, month by month with quarter and year totals and
// a bar chart of the two years. Parametros[0] is the year.
#pragma once

#include "repCustomDespesasMensais.h"

class TqrDespesasAnoAtuallXAnterior : public TqrCustomDespesasMensais {
public:
    TqrDespesasAnoAtuallXAnterior();
    static void Executar(IPeriodoPtr Periodo, const QVariant& Parametros);

    void Preencher(int Ano);
};

// Unit repFechamentoCaixaSintetico: the synthetic closing of one register
// session as text: counters per document kind, totals, the amounts per
// payment form and, for a closed session, the counted cash and the difference.
#pragma once

#include <repCustomRelatorioTextual.h>

class TqrFechamentoCaixaSintetico : public TqrCustomRelatorioTextual {
public:
    TqrFechamentoCaixaSintetico();
    // "Sessão não encontrada" (a validation error) before anything prints
    // when the register has no such session.
    static void Visualizar(int Caixa, int Sessao);

    int Caixa = 0, Sessao = 0;

protected:
    void GerarLinhas() override;
};

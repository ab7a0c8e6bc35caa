// Unit repFechamentoCaixa: the closing of one register session for
// conference: the session line, then the session's sections.
#pragma once

#include "repCustomFechamentoCaixa.h"

class TqrFechamentoCaixa : public TqrCustomFechamentoCaixa {
public:
    TqrFechamentoCaixa();

    // Previews the closing of session Sessao of register Caixa, with the
    // sales, refund, receipt and payment detail lines when ExibirDetalhes.
    static void Visualizar(int Caixa, int Sessao, bool ExibirDetalhes);

    int Caixa = 0, Sessao = 0;

protected:
    void qrGenericoBeforePrint(bool& PrintReport) override;
};

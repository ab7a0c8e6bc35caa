// Unit repListagemSolicitacaoTroca: "LISTAGEM SOLICITACAO DE TROCA/DEVOLUÇÃO":
// the current company's exchange and return requests filed in a period.
#pragma once

#include <repCustomListagemPeriodo.h>
#include <uRelatoriosDevolucoes.h>

class TqrListagemSolicitacaoTroca : public TqrCustomListagemPeriodo {
public:
    TqrListagemSolicitacaoTroca();

    void Definir(const uRelatoriosDevolucoes::TFiltrosSolicitacoes& Filtros);
    static void Executar(const uRelatoriosDevolucoes::TFiltrosSolicitacoes& Filtros);
};

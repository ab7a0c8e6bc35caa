// Unit repOrdemProducao: the printed production order, the work sheet that
// goes to the floor: the order's description, quantities and dates, its
// requisition's materials with blanks for the losses and re-use written by
// hand, and the minutes of each resource.
#pragma once

#include <repCustomListagem.h>

class TqrOrdemProducao : public TqrCustomListagem {
public:
    // The order of that id of the current company.
    explicit TqrOrdemProducao(int IdOrdem);
    // Previews it (TOrdemProducao.Imprimir).
    static void Imprimir(int IdOrdem, bool Visualizar = true);
    // A resource's time as printed: 90 MIN "1,5 HOR", 45 SEG "45 SEG",
    // 7200 SEG "2 HOR"; "UN" as stored.
    static QString TempoRecurso(double Qtde, const QString& Unidade);
};

// The order's history, one line per move in the order it was written.
class TqrHistoricoOrdemProducao : public TqrCustomListagem {
public:
    explicit TqrHistoricoOrdemProducao(int IdOrdem);
    static void Imprimir(int IdOrdem, bool Visualizar = true);
};

// The printed requisition that goes with the materials to the floor.
class TqrRequisicaoProducao : public TqrCustomListagem {
public:
    explicit TqrRequisicaoProducao(int RequisicaoId);
    static void Imprimir(int RequisicaoId, bool Visualizar = true);
};

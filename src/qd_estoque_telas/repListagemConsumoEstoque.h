// Unit repListagemConsumoEstoque: "CONSUMO DO ESTOQUE DE
// MERCADORIAS/PRODUTOS": per product of the current company, what left the
// stock in a period: sold and transferred by regular notes, and consumed by
// the requisitions attended in it.
#pragma once

#include <repCustomListagemPeriodo.h>
#include <uAppCoreValores.h>

class TqrListagemConsumoEstoque : public TqrCustomListagemPeriodo {
public:
    TqrListagemConsumoEstoque();

    // The period's ends for the period line; the statement from the start of
    // the first day to the end of the last.
    void DefinirPeriodo(const IPeriodo& Periodo);

    // The period dialog's report callback: previews and frees the listing.
    static void Imprimir(IPeriodoPtr Periodo, const QVariant& Parametros = {});
};

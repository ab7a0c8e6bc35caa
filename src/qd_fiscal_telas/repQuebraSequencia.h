// Unit repQuebraSequencia: "QUEBRAS DE SEQUENCIA", the numbers missing from
// the sequences of the fiscal documents of a period, one line per run, a run
// voided at SEFAZ marked as voided.
#pragma once

#include <uQuebraSequencia.h>

#include <DBClient.h>
#include <repCustomListagemPeriodo.h>

class TqrQuebraSequencia : public TqrCustomListagemPeriodo {
public:
    TqrQuebraSequencia();

    TFiltroQuebraSequencia Filtro;
    TClientDataSet cdsDados;

    // Previews the report of Filtro and frees it.
    static void Executar(const TFiltroQuebraSequencia& Filtro);

protected:
    // The rows are the search's, in cdsDados; the base's query has none.
    void qrGenericoBeforePrint(bool& PrintReport) override;
};

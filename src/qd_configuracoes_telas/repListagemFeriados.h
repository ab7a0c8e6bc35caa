// Unit repListagemFeriados: the holidays of a period, of every company, in
// date order.
#pragma once

#include <repCustomListagemPeriodo.h>
#include <uAppCoreValores.h>

class TqrListagemFeriados : public TqrCustomListagemPeriodo {
public:
    TqrListagemFeriados();

    // Keeps the period's ends for the period line and lists whole days: from
    // the start of the first to the end of the last.
    void DefinirPeriodo(const IPeriodo& Periodo);

    // The period dialog's executor: lists Periodo on the station's report
    // printer's preview and frees the report.
    static void Executar(IPeriodoPtr Periodo, const QVariant& Parametros);
};

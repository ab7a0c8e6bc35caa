// Unit uFluxoCaixa: the rows of the cash-flow reports. The database gives
// them (FLUXO_CX_ANALITICO, one row per open title due in the period;
// FLUXO_CX_SINTETICO, one per day) for the current company; the period runs
// from the start of its first day to 23:59:59.999 of its last, so a title due
// on the last day counts whatever time it carries.
#pragma once

#include <Currency.h>
#include <System.h>

#include <QString>
#include <QVariantMap>

enum class TTipoFluxoCaixa { Analitico = 0, Sintetico = 1 };

struct TFluxoCaixa {
    // The report's statement and its bound values (dt_ini, dt_fin, empresa).
    static QString SQL(TTipoFluxoCaixa Tipo);
    static QVariantMap Parametros(TDateTime DataIni, TDateTime DataFin);
    // The balance after a row: what came in added, what went out taken.
    static Currency Saldo(Currency Anterior, Currency Entrada, Currency Saida) { return Anterior + Entrada - Saida; }
};

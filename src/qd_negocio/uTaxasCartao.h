// A card administrator's fee for a brand and a number of instalments, from
// his fee table in force on a day: the one look-up the sale's card receipt
// and the fee registry's callers share.
#pragma once

#include <SysUtils.h>

#include <QList>

class IConnectionSession;

// The fee (percent) and the days to each instalment's credit, by the
// administrator's terms (days to pay, 30 when "monthly"; in sequence one
// instalment every 30 days, or all on the same day).
struct TTaxaCartao {
    double Taxa = 0;
    QList<int> Dias;  // one per instalment (one for debit)
};

// On the caller's session. EValidationError naming administrator, brand and
// instalments when either is not registered, no table is in force on Data or
// it has no row for Parcelas (0 is debit).
TTaxaCartao ObterTaxaCartao(IConnectionSession& Sessao, int AdmId, int BandeiraId, int Parcelas, TDateTime Data);

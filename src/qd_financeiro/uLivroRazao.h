// Unit uLivroRazao: the statement of the ledger extract ("Livro Razão") and
// the account it is asked for. Each posting line of the current company
// appears twice, once for its debited account (value in vr_debito) and once
// for its credited one (vr_credito), with the other account as the
// counterpart; lines of one day with the same accounts and description are
// summed. Rows come by account code, then day.
#pragma once

#include <DB.h>
#include <System.h>

#include <QString>

struct TLivroRazao {
    // ContaID 0: every account.
    static QString SQL(int ContaID);
    // :empresa, :dt_ini from 00:00 of the first day, :dt_fin to the end of the
    // last and :conta_id when one account is asked.
    static void AtribuirParametros(TParams& Params, TDateTime DataIni, TDateTime DataFim, int ContaID);
    // The balance of the account in the current company before the first day.
    static Currency SaldoAnterior(int ContaID, TDateTime DataIni);
    // The running balance after a line, in the account's nature: debits add
    // to a "D" account, credits to any other.
    static Currency Acumular(Currency Saldo, const QString& Tipo, Currency Debito, Currency Credito);

    // The row id of the account with the code typed (trimmed). An empty code
    // is 0, every account; a code no account has raises
    // uAppCore::EValidationError "Conta inválida", never all accounts.
    static int ContaDoCodigo(const QString& Codigo);
};

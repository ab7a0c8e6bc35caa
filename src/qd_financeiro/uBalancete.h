// Unit uBalancete: the trial balance ("Balancete Financeiro") of a period:
// every ledger account in tree order (code order under each parent, each
// account followed by its subtree) with its balance before the period, its
// entries and exits in the period and its closing balance. An entry is a
// posting on the side of the account's nature (a debit on a "D" account, a
// credit on a "C" one), an exit one on the other side; a synthetic account
// totals its subtree in its own nature. The customers' and suppliers' own
// accounts (names "C-…", "F-…") and what lies below them are not listed,
// yet count in their parents, whose balances are those of the ledger.
#pragma once

#include <Currency.h>
#include <System.h>

#include <QString>

#include <vector>

struct TLinhaBalancete {
    QString CodConta;
    QString NomeConta;
    Currency SaldoInicial;
    Currency VrTotalEntradas;
    Currency VrTotalSaidas;
    Currency SaldoFinal;
    int RowIDConta = 0;
    int IDContaMae = 0;  // 0 for a root
    QString ClassificacaoConta;  // "A" analytic, "S" synthetic
    QString TipoConta;           // "D" or "C"
    int Nivel = 0;               // 0 for a root
};

class TBalancete {
public:
    // The rows of the current company over the whole days DataIni to
    // DataFim; SomenteTotalizadores keeps the synthetic accounts alone.
    static std::vector<TLinhaBalancete> Gerar(TDateTime DataIni, TDateTime DataFim, bool SomenteTotalizadores);
};

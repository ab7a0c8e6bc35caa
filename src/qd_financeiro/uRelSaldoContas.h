// The "Relatório de Saldo de Contas" as 132-column text for a dot-matrix
// printer: the stock at purchase price, then every debit account's balance
// as a credit and every credit account's as a debit, with the totals.
#pragma once

#include <QByteArray>

class TRelSaldoContas {
public:
    // Lines ended by CR LF in Windows-1252; the ESC/P sequences only when
    // Imprimir. Pages outside PagIni..PagFin are counted but not written; the
    // totals cover every row and are written when the last page is in the
    // range. Empty when there is no row.
    static QByteArray Gerar(int PagIni, int PagFin, bool Imprimir);

    static constexpr int LinhasPorPagina = 63;  // the rows end at line 63 of each 66-line page
};

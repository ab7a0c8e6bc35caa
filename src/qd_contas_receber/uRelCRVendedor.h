// Unit uRelCRVendedor: the receivables of a period by seller as 132-column
// text for a dot-matrix printer: each seller's titles (open value as of today
// for open titles, amount paid, due and payment dates, customer, status and
// kind) with the seller's totals, 56 lines a page, and the grand totals.
// The seller is the one of the title's note, so titles without a note are not
// listed; only the current company's titles are.
#pragma once

#include <DateUtils.h>

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

struct TParamRelCRVendedor {
    enum TStatus { stTodos = 0, stAbertos = 1, stBaixados = 2 };
    TDateTime DataIni, DataFin;  // due dates, whole days
    TStatus Status = stTodos;
    int VendedorId = 0;  // 0: every seller
};

class TRelCRVendedor {
public:
    // The printer set-up bytes, then the lines ended by CR LF, in
    // Windows-1252; a form feed after each full page.
    static QByteArray Gerar(const TParamRelCRVendedor& Parametros);
    static constexpr int LinhasPorPagina = 56;
    // The sellers to choose from: code and name, by name.
    static QList<QPair<int, QString>> Vendedores();
};

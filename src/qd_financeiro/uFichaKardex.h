// Unit uFichaKardex: a product's stock card (Ficha Kardex) built in the
// database: the work table TBL_TMP_FICHA_KARDEX (a connection sees only its
// own rows, gone at commit) filled with the inventory line and every entry
// and exit of the product in the current company's fiscal notes from a
// start date on, then valued by one execute block at the moving average
// cost, and read back in line order.
#pragma once

#include <Currency.h>
#include <System.h>

#include <QList>
#include <QString>
#include <QVariant>

struct TLinhaFichaKardex {
    int Id = 0;
    TDateTime Data;
    // "Saldo Inicial" for the inventory line, else the note's kind, "NF" or
    // "CF" and its number.
    QString Descricao;
    QVariant NotaItemId;  // Null on the inventory line
    // The totals are money in centavos; a unit cost is the moving average
    // to full precision, a rate: a total is cut from it once (1 000 units at
    // a third of a centavo leave 33,33, not 1 000 times 0,0333).
    double QtdEnt = 0, VrUnitEnt = 0;
    Currency VrTotEnt;
    double QtdSai = 0, VrUnitSai = 0;
    Currency VrTotSai;
    double QtdSaldo = 0, VrCustoMedio = 0;
    Currency VrSaldo;
};

class TFichaKardex {
public:
    // The card of CodProduto from the start of Inicio's day, built and read
    // in a session of its own: the starting line is the product's earliest
    // inventory dated before the start. Notes cancelled or denied ("C", "D"),
    // of the kinds "09" and "10", and exits of CFOP 5929/6929 are left out; a
    // sales return ("03") enters at the average cost of the moment, and every
    // exit after the first line leaves at it, its total cut to centavos; the
    // exit that brings the quantity to zero takes the whole value left.
    static QList<TLinhaFichaKardex> Gerar(TDateTime Inicio, const QString& CodProduto);
};

// Unit uRelQuantitativaProdutos: the "RELACAO QUANTITATIVA DE PRODUTOS" as
// 133-column text for a dot-matrix printer: per product group, every active
// product of the current company with its last purchase, purchase, cost and
// sale prices, margin and stock; per group and overall, the stock valued at
// the three prices.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

struct TParamRelQuantProd {
    bool PorClasse = false;
    QList<int> Classes;  // the groups ticked; none ticked lists none
    bool ApenasEmEstoque = false;
};

class TRelQuantitativaProdutos {
public:
    // Lines ended by CR LF, in Windows-1252; the ESC/P set-up, double strike
    // and page ends only when Imprimir. Pages outside PagIni..PagFin are
    // counted and summed but not written. Empty when no product is listed.
    static QByteArray Gerar(const TParamRelQuantProd& Parametros, int PagIni, int PagFin, bool Imprimir);
    // The groups the dialog offers, by description: code and description.
    static QList<std::pair<int, QString>> Classes();

    static constexpr int LinhasPorPagina = 60;  // counted lines after which a page ends
};

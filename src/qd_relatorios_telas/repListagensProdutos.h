// Unit repListagensProdutos: the product listings over the statements of
// uRelProdutos: "PRODUTOS SEMELHANTES" (each main product over its similar
// products) and "PRODUTOS SEM SAIDA A MAIS DE N DIA(S)".
#pragma once

#include "repListagemVendas.h"

#include <uRelProdutos.h>

// The main product prints in its group's header on the left, each similar
// product under it on the right; the filters used and the user stand under
// the page header.
class TqrProdutosSemelhantes : public TqrListagemVendas {
public:
    TqrProdutosSemelhantes();
    uRelProdutos::TFiltrosSemelhantes Semelhantes;
    static void Visualizar(const QVariant& Parametros);

protected:
    uRelVendas::TConsulta Consulta() const override;
};

// One line per product and sales sector: its last sale, the days since it,
// the stock and its value at cost; the values' total at the end.
class TqrProdSemSaida : public TqrListagemVendas {
public:
    TqrProdSemSaida();
    TDateTime Hoje;
    uRelProdutos::TFiltrosSemSaida SemSaida;
    static void Executar(const uRelProdutos::TFiltrosSemSaida& Filtros);

protected:
    uRelVendas::TConsulta Consulta() const override;
};

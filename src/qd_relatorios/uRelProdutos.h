// Unit uRelProdutos: the statements of the product listings of the current
// company: the resale goods with stock in the sales sectors and no sale for a
// number of days, and each product with the products registered as similar
// to it, with the filter line that report prints.
//
// Every filter a dialog takes reaches the statement as a parameter, never as
// text.
#pragma once

#include "uRelVendas.h"

namespace uRelProdutos {

using uRelVendas::TConsulta;

// The resale goods whose stock (available and reserved) in a sector of type
// "01" is positive and whose last sale is on or before the day Dias days
// before Hoje: the day counts to its last moment, so a sale at any hour of it
// is that day's sale. One row per sector.
struct TFiltrosSemSaida {
    int Dias = 30;
    int Ordem = 4;      // 0 code, 1 description, 2 stock, 3 last sale, 4 value
    int TipoOrdem = 1;  // 1 descending
    bool IncluirNuncaVendidos = true;
};
TConsulta ProdutosSemSaida(TDateTime Hoje, const TFiltrosSemSaida& Filtros);
// The last instant of the day Dias days before Hoje.
TDateTime LimiteSemSaida(TDateTime Hoje, int Dias);

// The similar-products dialog's array: 0 product code (text), 1 group,
// 2 usual supplier, 3 manufacturer (Null: not used).
struct TFiltrosSemelhantes {
    QVariant Produto = {};
    QVariant Classe = {};
    QVariant Fornecedor = {};
    QVariant Fabricante = {};

    static TFiltrosSemelhantes DeParametros(const QVariant& Parametros);
    QVariantList Parametros() const;
};
// Each main product (with a manufacturer and a usual supplier registered)
// beside each of its similar products that has a manufacturer, by main and
// similar code.
TConsulta ProdutosSemelhantes(const TFiltrosSemelhantes& Filtros);
// " Código do Produto: …; Classe: 005-…; Fornecedor: 00012-…; Fabricante: …"
// for the filters used, "* * *" for a code the registry lacks.
QString TextoFiltrosSemelhantes(const TFiltrosSemelhantes& Filtros);
// What the look-ups below give for a code the registry lacks: "* * *".
QString SemCadastro();
// The group's description, SemCadastro when there is none.
QString DescricaoGrupo(const QVariant& Codigo);
// The supplier's (or manufacturer's) name, SemCadastro when there is none.
QString NomeFornecedor(const QVariant& Codigo);

}  // namespace uRelProdutos

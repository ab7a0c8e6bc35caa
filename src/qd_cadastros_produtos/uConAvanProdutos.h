// Unit uConAvanProdutos: the database side of the product advanced query:
// its result statement (prices, stock, classification and tax data of the
// company's products) and the four actions over every listed product: mark
// for stock count, mark inactive or active, and readjust the sale prices.
// Each action runs in one transaction of a session of its own: the first
// refused product undoes the whole batch and its error is raised.
#pragma once

#include <Currency.h>

#include <QString>

class TDataSet;

// The result statement over the company at work (parameter :acodempresa).
// Condicao: the product filter frame's condition over "produtos p", left out
// when blank. The stock available for sale comes from sector 1001 when the
// company issues packing slips (ComRomaneio), else from sector 1.
QString SQLConAvanProdutos(const QString& Condicao, bool ComRomaneio);
// The same, with the company setting for the sector.
QString SQLConAvanProdutos(const QString& Condicao);

// Preco raised by Percentual percent (lowered for a negative one), rounded
// half up to Decimais places with Arredondar, to cents without it. A cut of
// more than 100 % gives 0, never a negative price.
Currency PrecoReajustadoConAvan(Currency Preco, double Percentual, bool Arredondar, int Decimais);

// Every row of Produtos (column acodproduto, from the first) is a product of
// the company at work; each action answers the number of products changed.
// Stock count marks (refused for a product with reserved or blocked stock).
int MarcarListadosParaBalanco(TDataSet& Produtos);
// linativo of each listed product.
int DefinirListadosInativos(TDataSet& Produtos, bool Inativo);
// Retail term and cash prices of each listed product (PrecoReajustadoConAvan),
// through the product object, in a read-committed no-wait transaction.
int ReajustarPrecosListados(TDataSet& Produtos, double Percentual, bool Arredondar, int Decimais);

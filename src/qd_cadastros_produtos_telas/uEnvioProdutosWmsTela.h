// Unit uEnvioProdutosWmsTela: "Enviar para servidor WMS" of the bulk product
// editing screen: the questions, the status window with its cancel button and
// the listed products registered on the WMS server (uEnvioProdutosWms).
#pragma once

#include <QString>

class QWidget;
class TClientDataSet;

// Produtos: the screen's grid rows (acodproduto, adescricao, acodbarras,
// areferencia, product_id), refreshed from the database first: pending
// changes refuse the refresh and nothing is sent. Only the rows without
// product_id are sent. The row order, filter and current row are given back
// whatever happens; failures reach the caller. Pai: the screen, which stops
// repainting meanwhile. The duplicates' report goes to the program's folder.
void EnviarProdutosParaServidorWms(TClientDataSet& Produtos, QWidget* Pai);
// Whether "Enviar para servidor WMS" is shown: only to the user of code 0 (the
// one holding every right) and only with the company's WMS integration on.
bool EnvioParaServidorWmsVisivel();
// The same with the report written in PastaRelatorio (a name of its own, so that
// the hook takes the one above without a cast).
void EnviarProdutosParaServidorWmsNaPasta(TClientDataSet& Produtos, QWidget* Pai, const QString& PastaRelatorio);

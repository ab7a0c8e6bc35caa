// Unit uRelLucratividade: the profitability report ("Relatório de
// Lucratividade") of the regular sales of a period, as 133-column text for
// a condensed dot-matrix printer: each item's cost against its sale value,
// discount and paid value, the gross profit and its percentage, by order or
// by product, one line per item (analytic) or per group (synthetic).
//
// The statement is built with the reports' SELECT builder; the order number
// and the product reach it as parameters. The text is written from the rows
// alone, so the same rows always give the same bytes.
#pragma once

#include "uSQL.h"

#include <Currency.h>
#include <System.h>

#include <QByteArray>
#include <QString>

class TDataSet;

namespace uRelLucratividade {

enum class TVariante { PorPedidoAnalitico, PorPedidoSintetico, PorProdutoAnalitico, PorProdutoSintetico };

struct TParametros {
    TVariante Variante = TVariante::PorProdutoAnalitico;
    TDateTime DataIni, DataFin;
    int NumeroPedido = 0;     // above zero: one order
    QString Produto;          // a product code, or empty for all
    bool Impressora = false;  // printer control codes around the text
};

// What the page header prints besides the title.
struct TCabecalho {
    QString RazaoSocial;
    QString Endereco;
    TDateTime Agora;
    QString TextoIni, TextoFin;  // the period's dates as typed
};

// The variant's statement, its conditions and parameters set afresh.
void MontarConsulta(uSQL::TSQL& Montador, const TParametros& Parametros);

// gross / divisor × 100 as "##0.00"; "(erro)" when the divisor is within
// 0.0001 of zero, and no division is made.
QString Percentual(::Currency LucroBruto, ::Currency Divisor);

// The report's bytes from rows the variant's statement returned, in order.
QByteArray Escrever(TDataSet& Linhas, const TParametros& Parametros, const TCabecalho& Cabecalho);

// Runs the statement for the current company on the shared connection in a
// read-only transaction of its own and writes the text; empty when there are
// no rows.
QByteArray Gerar(const TParametros& Parametros, const TCabecalho& Cabecalho);

// The current company's product typed as Digitado, by code, reference or
// barcode: its code and description; false when none has it.
bool LocalizarProduto(const QString& Digitado, QString& Codigo, QString& Descricao);

}  // namespace uRelLucratividade

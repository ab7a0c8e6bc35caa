// Unit uCriteriosConProdutos: what the product query screen asks of the
// database, apart from its widgets: the conditions of a search, each value a
// bound parameter; the sort expression of a title click; the colour rule of
// a result row. The listings take the same conditions and values, so no
// typed text ever becomes SQL.
#pragma once

#include <Currency.h>
#include <DateUtils.h>

#include <uCondicoesNotas.h>

#include <QString>

// Columns and comparisons offered by the screen's lists, by position; the
// SQL side of each comes from these tables, never from the list's text.
struct TColunaConsulta {
    const char* Titulo;
    const char* Coluna;
};
extern const TColunaConsulta ColunasProcuraProdutos[8];  // cboCampo
extern const TColunaConsulta ColunasEstoqueProdutos[4];  // cboEstoque; the last is "Quantidade"
extern const TColunaConsulta ColunasDataProdutos[5];     // cboData
extern const TColunaConsulta ColunasPrecoProdutos[7];    // cboPreco
// "=", ">", "<", ">=", "<=", "<>", "Entre": the comparison lists' items.
extern const char* const OperadoresConsulta[7];
constexpr int OperadorEntre = 6;
constexpr int EstoqueQuantidade = 3;

// The state of the screen's filters; a code left empty is not a filter.
struct TFiltroConProdutos {
    int ColunaProcura = 1;  // index in ColunasProcuraProdutos
    QString Procura;        // trimmed and upper-cased by the builder
    bool Semelhantes = true;
    bool Inativos = false;
    QString Classe, SubClasse, Fornecedor, Fabricante, Marca;
    bool PrecoDesatualizado = false;
    int DiasLimitePreco = 0;  // the company's, when the supplier has none
    bool Localizacao = false;
    QString TextoLocalizacao;
    bool SomenteMaes = false, EmBalanco = false, SemNCM = false, SemContaContabil = false;
    bool Estoque = false;
    int ColunaEstoque = 0, OperadorEstoque = 0;
    QString Estoque1, Estoque2;  // as typed: read here as numbers
    bool Data = false;
    int ColunaData = 0, OperadorData = 0;
    TDateTime Data1 = 0, Data2 = 0;
    bool Preco = false;
    int ColunaPreco = 0, OperadorPreco = 0;
    Currency Preco1, Preco2;
    QString TipoProduto;  // empty: every type
};

// The conditions of a search, in the order the screen applies them, and
// their values. "Quantidade" that is not a number raises EValidationError
// naming the field.
TCondicoesNotas MontarCriteriosConProdutos(const TFiltroConProdutos& Filtro);

// The ORDER BY after a click on the title of Campo, given the current one:
// the column's expression, or it in lower case with " desc" when it is
// already the current order.
QString OrdemTituloConProdutos(const QString& Campo, const QString& OrdemAtual);

enum class TCorLinhaProduto { Normal, EstoqueNegativo, AbaixoMinimo, AcimaMaximo };
TCorLinhaProduto CorLinhaProduto(double Estoque, double Minimo, double Maximo);

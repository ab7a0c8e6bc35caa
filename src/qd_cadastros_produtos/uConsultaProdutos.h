// Unit uConsultaProdutos: the database side of the product query screen and
// of its actions: the result statement's parts, the stock sectors and a
// product's stock in each, the names behind the filter codes, the bulk price
// readjustment and the price list by group.
#pragma once

#include <Currency.h>
#include <uCondicoesNotas.h>

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class TztIBQuery;

// Select list and FROM of the result, and the FROM of its count (no rates).
extern const char* const CamposConProdutos;
extern const char* const TabelasConProdutos;
extern const char* const TabelasContagemConProdutos;

struct TSetorEstoque {
    int Id;
    QString Nome;
};
// Every stock sector by id; packing-slip sectors (1000 on) only when the
// company issues packing slips.
QList<TSetorEstoque> LerSetoresEstoque(bool ComRomaneio);
// The product's stock per sector id; a sector without a row is absent.
QHash<int, double> EstoquePorSetor(const QString& CodProduto);

enum class TCodigoConProdutos { Classe, SubClasse, Fornecedor, Fabricante, Marca };
// The description or company name behind a filter code; false when none.
bool NomeDoCodigo(TCodigoConProdutos Tipo, int Codigo, QString& Nome);
// What the name box says of a code not registered.
QString CodigoNaoCadastrado(TCodigoConProdutos Tipo);

// Preco raised (or lowered, for a negative percentage) by Percentual percent;
// with Arredondar cut to Decimais places, halves away from zero (9,99 + 10 %
// at 2 places is 10,99), otherwise kept to Currency's four places.
Currency ReajustarPreco(Currency Preco, double Percentual, bool Arredondar, int Decimais);

// Raises every listed product's sale and net sale prices by Percentual
// (ReajustarPreco) through the product object, in one transaction of a
// session of its own: any error undoes every row and is raised.
void ReajustarPrecosProdutos(const QStringList& Codigos, double Percentual, bool Arredondar, int Decimais);
// Every listed product's sale prices recomputed from its cost and margins
// (TBaseProdutos::RecalcularPrecos; Forcar also lowers them), in one
// read-committed no-wait transaction of a session of its own: a product not
// found or any error undoes every row and is raised. Progresso hears each
// product before it is computed.
void RecalcularPrecosProdutos(const QStringList& Codigos, bool Forcar,
                              const std::function<void(const QString& Codigo, const QString& Descricao)>& Progresso);

// A product's line of the dot-matrix labels.
struct TEtiquetaMatricial {
    QString Codigo, Descricao, Localizacao, Referencia, Unidade, Preco;  // the price as displayed
};
// The raw job of the dot-matrix price labels (Windows-1252, ESC/P). With
// LayoutEmpresa: Copias blocks per product of five lines cut to 34
// characters (company, location, reference, description, phone) and a blank
// line; otherwise one block per product: code, description, a blank line,
// the price in double width, four blank lines.
QByteArray TextoEtiquetasMatricial(const QList<TEtiquetaMatricial>& Produtos, bool LayoutEmpresa, int Copias,
                                   const QString& Empresa, const QString& Fone);

// Query turned into the price list by group: the products on the price list
// that also meet Criterios, by group, description and package.
void PrepararListaPrecoPorClasse(TztIBQuery& Query, const TCondicoesNotas& Criterios);
// Conditions and values handed to a query built by MontarSQL.
void AplicarCriterios(TztIBQuery& Query, const TCondicoesNotas& Criterios);

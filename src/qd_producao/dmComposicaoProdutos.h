// Unit dmComposicaoProdutos: bills of materials (pcp_composicao). An item is
// a sub-assembly exactly when it has composition rows of its own; the
// explosion follows them through every level.
#pragma once

#include <dmConnection.h>

#include <Currency.h>

#include <QList>
#include <QString>

struct TNivelComposicao {
    QString CodPai;
    QString CodFilho;
    QString Nivel;   // "001", "001.002", ...
    double Qtde = 0; // for the quantity asked of the top product, in UndFilho
    QString UndFilho;
};

struct TMateriaPrimaComposicao {
    QString CodProd;
    QString UnidProd;     // the unit of its first occurrence
    double QtdeProd = 0;  // per unit of the product, summed over every path
};

class TComposicaoProdutos {
public:
    // The raw materials (type "P") of one unit of the current company's
    // product, in the order first met. Semi-finished and other items are
    // passed over (their own components follow them); the first item that is
    // goods for resale (type "1") stops the list: its code goes to Revenda
    // and nothing is returned, for the caller to tell in its own words.
    static QList<TMateriaPrimaComposicao> ListarMateriaPrima(const QString& CodProduto, QString& Revenda,
                                                             TDBContext Ctx = TDBContext::Compartilhado());
    // The rows in depth-first order, each parent followed by its sub-tree.
    // A product reached again below itself (A uses B, B uses A) stops the
    // explosion with EValidationError naming it, instead of running forever.
    static QList<TNivelComposicao> MontarNiveis(const QString& CodProduto, double Fator = 1,
                                                TDBContext Ctx = TDBContext::Compartilhado());
    // A composition quantity of the item in its stock unit: × the factor of
    // produtos_unidades_composicao for the unit; 0 without one.
    static double ConverterParaUnidadeEstoque(const QString& CodItem, const QString& Unidade, double Qtde,
                                              TDBContext Ctx = TDBContext::Compartilhado());
    // A stock quantity of the item in the composition unit (÷ the factor); 0 without one.
    static double ConverterParaUnidadeComposicao(const QString& CodItem, const QString& Unidade, double Qtde,
                                                 TDBContext Ctx = TDBContext::Compartilhado());
    // A price per stock unit of the item per composition unit (× the same
    // factor), to 4 decimals half to even; 0 without a factor.
    static Currency ConverterPrecoUnidadeComposicao(const QString& CodItem, const QString& Unidade, Currency Preco,
                                                    TDBContext Ctx = TDBContext::Compartilhado());
    // The material cost of Fator units of the product (Fator not above 0
    // counts as 1, at every level): per composition row, its quantity × the
    // item's price per composition unit, plus the cost of the item's own
    // composition for that quantity. TipoPreco "C" takes the cost price,
    // anything else the last purchase price. Each row's amount is kept to
    // 4 decimals and the total is rounded once to the centavo. An item
    // without a price for its unit (no factor, or a price of 0) is refused
    // with EValidationError naming the unit and the item.
    static Currency CalcularCusto(const QString& CodProduto, const QString& TipoPreco, double Fator,
                                  TDBContext Ctx = TDBContext::Compartilhado());
};

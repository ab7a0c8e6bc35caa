// Unit uRelatoriosProducao: what the production reports print: the orders
// finished in a period grouped by product with their material cost, and the
// raw materials lost in the orders of a period, summed per material or
// listed per order, valued at the materials' cost price. Only the current
// company's orders and products. It only reads.
#pragma once

#include <Currency.h>
#include <System.h>
#include <dmConnection.h>

#include <QDate>
#include <QList>
#include <QString>

struct TOrdemProduzida {
    QString CodOrdem;
    TDateTime Inicio, Fim;
    double QtdeProduzir = 0, QtdeProduzida = 0, QtdeNaoProduzida = 0;
    QString Lote;
    int DuracaoDias = 0;
    Currency Custo;  // produced quantity × the product's unit material cost
};

struct TProducaoProduto {
    QString CodProduto, Referencia, Descricao, Unidade;
    Currency CustoUnitario;  // the composition at acquisition prices, one unit
    QList<TOrdemProduzida> Ordens;
    double QtdeProduzir = 0, QtdeProduzida = 0, QtdeNaoProduzida = 0;
    Currency Subtotal;
};

struct TProducaoPorProduto {
    QList<TProducaoProduto> Produtos;  // by code, each product's orders by end date
    int QtdeOrdens = 0;
    Currency Total;
};

// Which date of the order puts it in the period of the losses report.
enum class TDataPerdas { Lancamento, Inicio, Finalizacao };

struct TPerdaMaterial {
    QString CodProduto, Descricao, Referencia, Unidade;  // the material and the unit lost in
    double QtdePerdida = 0;
    Currency Valor;  // cost price × the quantity in the stock unit
};

struct TPerdaOrdem : TPerdaMaterial {
    QString CodOrdem;
    QString CodProdutoOrdem, ReferenciaOrdem, DescricaoOrdem, UnidadeOrdem;
};

class TRelatoriosProducao {
public:
    // Orders finished ("FE") from the first moment of Inicio to the last of
    // Fim, of one product when CodProduto is not empty. A composition
    // without a price for a unit raises its EValidationError.
    static TProducaoPorProduto ProducaoPorProduto(TDBContext Ctx, const QDate& Inicio, const QDate& Fim,
                                                  const QString& CodProduto = {});

    // "Lançamento", "Inicialização", "Finalização".
    static QString RotuloData(TDataPerdas Data);
    // "Período de dd/mm/yyyy a dd/mm/yyyy - Considerando a Data de ... e o preço de custo".
    static QString DescricaoPerdas(const QDate& Inicio, const QDate& Fim, TDataPerdas Data);
    // The quantity of the material lost in Unidade over the orders whose
    // chosen date lies in the period.
    static double SomarPerdas(TDBContext Ctx, const QString& CodMaterial, const QString& Unidade, TDataPerdas Data,
                              const QDate& Inicio, const QDate& Fim);
    // One line per material and unit lost, by description. A unit with no
    // transformation factor for the material raises EValidationError "A
    // unidade de transformação para produção '..', da matéria-prima ..,
    // não está cadastrada"; none lost raises "Não há perdas de
    // Matéria-prima nesse período".
    static QList<TPerdaMaterial> PerdasSintetico(TDBContext Ctx, const QDate& Inicio, const QDate& Fim,
                                                 TDataPerdas Data, const QString& CodMaterial = {});
    // One line per order material lost, by the material's description, then
    // the order; the same refusals.
    static QList<TPerdaOrdem> PerdasAnalitico(TDBContext Ctx, const QDate& Inicio, const QDate& Fim,
                                              TDataPerdas Data, const QString& CodMaterial = {});
};

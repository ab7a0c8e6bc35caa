// Unit uConsultaCustosProducao: what it costs to make a quantity of a
// product on a line: its bill of materials with the price, cost and stock of
// every component, the line's processes and stages with the cost of their
// resources, and the summary the cost query shows. It only reads.
#pragma once

#include "dmProcessosProducao.h"

#include <Currency.h>
#include <dmConnection.h>

#include <QList>
#include <QString>
#include <QStringList>

struct TNoCustoComposicao {
    QString Codigo;
    QString Descricao;
    QString Unid;            // the composition row's unit
    double Qtde = 0;         // for the quantity asked
    Currency ValorUnitario;  // per composition unit, 4 decimals
    Currency Custo;          // of a sub-assembly: its whole sub-tree
    double Estoque = 0;      // in the composition unit
    QList<TNoCustoComposicao> Itens;
};

struct TEtapaCusto {
    int EtapaId = 0;
    QString Descricao;
    QString Recurso;
    QString Un;
    double Qtde = 0;
    Currency ValorUnitario;  // of the resource per unit of the stage, 4 decimals
    Currency Custo;          // the resource's value × the stage's quantity, 4 decimals
};

struct TProcessoCusto {
    QString Descricao;
    double Qtde = 0;  // the process's quantity
    Currency Custo;   // the sum of its stages
    QList<TEtapaCusto> Etapas;
};

// What a production query is about: the product, the quantity, the line.
struct TCabecalhoConsultaProducao {
    QString CodProduto;
    QString Descricao;
    QString Unidade;
    QString DescLinha;
    int Qtde = 0;

    // The current company's product (else EValidationError) and the line's
    // description (empty for no line).
    void Ler(TDBContext Ctx, const QString& Produto, int Quantidade, int LinhaId);
};

struct TCustoProducao : TCabecalhoConsultaProducao {
    bool UltimaAquisicao = true;  // else the average cost
    QList<TNoCustoComposicao> Composicao;
    Currency CustoMateriais;  // (A)
    QList<TProcessoCusto> Processos;
    int QtdeProcessos = 0;  // processes and stages together
    Currency CustoProcessos;  // the stages' costs, to the centavo
    TCustosLinha Custos;
    double PesoUnitario = 0;  // kg, the direct components' weights

    Currency CustoProcessosComDepreciacao() const { return CustoProcessos + Custos.Depreciacao; }  // (B)
    Currency CustoProducao() const { return CustoMateriais + CustoProcessosComDepreciacao(); }
    // None for a quantity of 0: "-" is shown instead of a division by zero.
    bool TemCustoUnitario() const { return Qtde > 0; }
    Currency CustoUnitario() const;
    // The summary's lines as the screen shows them.
    QStringList Resumo() const;
};

class TCustosProducao {
public:
    // The product of the current company on line LinhaId for Qtde units.
    // A component without a price for its composition unit is refused with
    // EValidationError naming the unit and the component.
    static TCustoProducao Consultar(TDBContext Ctx, const QString& CodProduto, int Qtde, int LinhaId,
                                    bool UltimaAquisicao);
    // The line's processes in their sequence with the stages whose resource
    // exists, each stage's quantity and cost for Qtde units.
    static QList<TProcessoCusto> Processos(TDBContext Ctx, int LinhaId, double Qtde);
};

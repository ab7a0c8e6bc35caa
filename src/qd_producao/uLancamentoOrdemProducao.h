// Unit uLancamentoOrdemProducao: the launch of a production order. The
// analysis explodes the product's bill of materials into the raw materials
// a quantity needs, with their stock in sector 6 and what is short, and adds
// up the minutes of each resource of the line; the launch writes the
// requisition with its stock moves, the lot, the order with its materials
// and resources and both history rows in the caller's transaction, so a
// failure anywhere leaves no order, no stock moved and no number used once
// the caller rolls back.
#pragma once

#include "dmProcessosProducao.h"

#include <System.h>
#include <dmConnection.h>

#include <QList>
#include <QString>

struct TMaterialLancamento {
    QString CodProd;
    QString RefProd;
    QString DescProd;
    QString UnidComposicao;
    double QtdeProd = 0;       // per unit of the product, in UnidComposicao
    double QtdComposicao = 0;  // for the whole order, in the stock unit
    double QtdAtual = 0;       // available in sector 6
    double QtdFalta = 0;
    QString UndMedida;
};

struct TDadosLancamento {
    QString CodProduto;
    int Quantidade = 0;
    int LinhaId = 0;
    TDateTime PrevInicio;
    TDateTime PrevFim;
    QString Prioridade = QStringLiteral("Normal");  // "Alta", "Normal", "Baixa"
    int SituacaoId = 0;
    QString Observacao;
    QString ObservacaoRequisicao;
};

struct TResultadoLancamento {
    int OrdemId = 0;
    QString CodOrdem;
    int LoteId = 0;
    QString Lote;
    int RequisicaoId = 0;
};

class TLancamentoOrdemProducao {
public:
    explicit TLancamentoOrdemProducao(TDBContext Ctx) : FCtx(Ctx) {}

    // Checks the header (EValidationError naming the field) and fills
    // Materiais and Recursos; a component that is goods for resale, or a
    // material without a conversion for its unit, empties both and raises.
    void Analisar(const TDadosLancamento& Dados);
    // Dates checked, analysis run again, refused when anything is short;
    // then everything written in the caller's transaction.
    TResultadoLancamento Lancar(const TDadosLancamento& Dados);

    const QList<TMaterialLancamento>& Materiais() const { return FMateriais; }
    const QList<TRecursoLinha>& Recursos() const { return FRecursos; }
    const TLinhaProducao& Linha() const { return FLinha; }

    // "1", "2", "3" for "Alta", "Normal", "Baixa".
    static QString CodigoPrioridade(const QString& Prioridade);
    // The product's type ("P" raw material, "1" goods for resale); "0" when none.
    static QString ObterTipoProduto(TDBContext Ctx, const QString& CodProduto);

private:
    void ExplodirMateriaPrima(const QString& CodProduto);
    void CalcularMateriais(const TDadosLancamento& Dados);
    TDBContext FCtx;
    TLinhaProducao FLinha;
    QList<TMaterialLancamento> FMateriais;
    QList<TRecursoLinha> FRecursos;
};

// Unit repResumoContas: the payables and receivables summaries of a period
// by category, situation and document type, on the summary page. Their
// statements and the receivables' open values are the rules library's
// (uResumoContas); each class's Imprimir is the executor the hub hands to the
// period dialog.
#pragma once

#include <repCustomResumo.h>
#include <uResumoContas.h>

class TqrResumoContas : public TqrCustomResumo {
public:
    explicit TqrResumoContas(uResumoContas::TAgrupamento Agrupamento);

    // For receivables, computes the rows afresh: the total is asked first at
    // every generation.
    QString ObterSQLTotal() const override;
    QString ObterSQLDados() const override;
    // Filtros is not used.
    void Executar(IPeriodoPtr Periodo, const QVariant& Filtros) override;

    template <class T>
    static void ExecutarResumo(IPeriodoPtr Periodo, const QVariant& Filtros) {
        T relatorio;
        relatorio.Executar(std::move(Periodo), Filtros);
    }

protected:
    void AtribuirParametros(TParams& Params) override;

private:
    uResumoContas::TAgrupamento FAgrupamento;
    mutable QList<uResumoContas::TLinhaResumo> FLinhas;
};

template <uResumoContas::TAgrupamento A>
class TqrResumoContasPor : public TqrResumoContas {
public:
    TqrResumoContasPor() : TqrResumoContas(A) {}
    static void Imprimir(IPeriodoPtr Periodo, const QVariant& Filtros) {
        ExecutarResumo<TqrResumoContasPor>(std::move(Periodo), Filtros);
    }
};

using TqrResumoContasPagarPorCategoria = TqrResumoContasPor<uResumoContas::TAgrupamento::PagarCategoria>;
using TqrResumoContasPagarPorSituacao = TqrResumoContasPor<uResumoContas::TAgrupamento::PagarSituacao>;
using TqrResumoContasPagarPorTipoDoc = TqrResumoContasPor<uResumoContas::TAgrupamento::PagarTipoDoc>;
using TqrResumoContasReceberPorSituacao = TqrResumoContasPor<uResumoContas::TAgrupamento::ReceberSituacao>;
using TqrResumoContasReceberPorTipoDoc = TqrResumoContasPor<uResumoContas::TAgrupamento::ReceberTipoDoc>;
using TqrResumoContasReceberPorCategoria = TqrResumoContasPor<uResumoContas::TAgrupamento::ReceberCategoria>;

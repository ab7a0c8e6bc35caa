// Unit repDemonstEstoque: the stock and sales demonstratives of a period,
// drawn on the table-driven listing base over the statements of
// uDemonstrativosEstoque: "DEMONSTRATIVO DO ESTOQUE - CUSTOS", "... -
// VENDAS" (exits and balance at sale price, with each product's share of
// the company's exits) and "DEMONSTRATIVO DE VENDAS - SIMPLIFICADO" (the
// daily average and the purchase suggestion). Each Executar is the executor
// of its dialog in fmDlgParamRelDemonstrativo.
#pragma once

#include "repListagemVendas.h"

#include <IBQuery.h>
#include <uAppCoreValores.h>
#include <uDemonstrativosEstoque.h>

// The three share the filters and the period line that names them.
class TqrDemonstrativoBase : public TqrListagemVendas {
public:
    TqrDemonstrativoBase();
    uDemonstrativosEstoque::TFiltrosDemonstrativo Demonstrativo;

protected:
    // Takes the period and the filters and reads the filters' names once.
    template <class R>
    static void Exibir(const QString& Titulo, const IPeriodoPtr& Periodo, const QVariant& Parametros, bool ComMargem);
    // Campo as Mascara, "-" when nil.
    std::function<QString()> Celula(const char* Campo, const char* Mascara);
    // The group band per ACLASSE, "00000-DESC_CLASSE", and its footer: Rotulo and the sums.
    void GrupoClasse(const QString& Rotulo, std::initializer_list<TSomaListagem> Somas, qreal LeftRotulo);

private:
    QString FTextoFiltros;
};

class TqrDemonstEstoq : public TqrDemonstrativoBase {
public:
    TqrDemonstEstoq();
    static void Executar(IPeriodoPtr Periodo, const QVariant& Parametros);

protected:
    uRelVendas::TConsulta Consulta() const override;
};

class TqrDemonstEstoqVendas : public TqrDemonstrativoBase {
public:
    TqrDemonstEstoqVendas();
    static void Executar(IPeriodoPtr Periodo, const QVariant& Parametros);

protected:
    uRelVendas::TConsulta Consulta() const override;
    // The company's totals first: a failure there raises and nothing prints.
    void qrGenericoBeforePrint(bool& PrintReport) override;

private:
    TIBQuery qrySoma;
    Currency FVendaTotal;
    double FQtdeTotal = 0;
};

class TqrDemonstVendasSimplificado : public TqrDemonstrativoBase {
public:
    TqrDemonstVendasSimplificado();
    static void Executar(IPeriodoPtr Periodo, const QVariant& Parametros);

protected:
    uRelVendas::TConsulta Consulta() const override;
    void qrGenericoBeforePrint(bool& PrintReport) override;

private:
    int FDias = 1;
    double Margem() const;
};

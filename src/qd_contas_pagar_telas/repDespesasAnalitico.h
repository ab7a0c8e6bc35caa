// Unit repDespesasAnalitico: the expenses of a period one by one, grouped
// by cost centre or by financial category, with group totals and a grand
// total, previewed or exported. Parametros (nine elements, built by the
// dialog TfrmDlgParamRelDespesas): cost-centre code, category code and
// supplier code (each Null for all), group order, expense order, date kind
// (0 movement, 1 competence), export, searched field (0 number,
// 1 description, 2 observations) and searched text.
#pragma once

#include <repGenHeader.h>

#include <uAppCoreValores.h>

class TqrCustomDespesasAnalitico : public TqrGenHeader {
public:
    struct TDefinicao;
    // Builds the statement, its conditions and order, and the three lines
    // under the header; EValidationError for an unknown searched field.
    void Preencher(IPeriodoPtr Periodo, const QVariant& Parametros);

protected:
    explicit TqrCustomDespesasAnalitico(const TDefinicao& Definicao);
    template <class T>
    static void Rodar(IPeriodoPtr Periodo, const QVariant& Parametros);
    void qryDadosAfterOpen(TDataSet& DataSet);

    TQRLabel* qrlPeriodo{};
    TQRLabel* qrlFiltros{};
    TQRLabel* qrlOrdem{};

private:
    void CriarComponentes();
    const TDefinicao& FDefinicao;
};

class TqrDespesasPorCentrosCustosAnalitico : public TqrCustomDespesasAnalitico {
public:
    TqrDespesasPorCentrosCustosAnalitico();
    static void Executar(IPeriodoPtr Periodo, const QVariant& Parametros);
};

class TqrDespesasPorCategoriasAnalitico : public TqrCustomDespesasAnalitico {
public:
    TqrDespesasPorCategoriasAnalitico();
    static void Executar(IPeriodoPtr Periodo, const QVariant& Parametros);
};

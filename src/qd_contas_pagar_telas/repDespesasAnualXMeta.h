// Unit repDespesasAnualXMeta: the year's expenses against the monthly
// budgets, by cost centre, by financial category and for the whole company,
// month by month with the quarter and year totals and a chart. Each report
// is run by its Executar with the year in Parametros[0] and, but for the
// general one, the cost centre's id or the category's code (Null: all) in
// Parametros[1].
#pragma once

#include "repCustomDespesasMensais.h"

class TqrCustomDespesasXMetas : public TqrCustomDespesasMensais {
public:
    // What tells the three reports apart.
    struct TDefinicao {
        const char* Classe;
        const char* Titulo;
        const char* TabelaMetas;  // metas_centro_custos or metas_categoria
        const char* Chave;        // centro_custo_id, categoria_id, or "" (general)
        const char* SqlChave;     // codigo and descricao of the chosen key
        const char* FormatoChave;
        const char* TextoTodos;
        bool Acumulado;  // the chart plots running totals
        bool Barras;
        const char* TituloGrafico;
        const char* SerieDespesas;
        const char* SerieMetas;
    };
    explicit TqrCustomDespesasXMetas(const TDefinicao& Definicao);

    // Builds the statement and the filters line, opens the rows and fills the chart.
    void Preencher(int Ano, const QVariant& Chave);

protected:
    template <class T>
    static void Rodar(const QVariant& Parametros) {
        const int ano = AnoInformado(Parametros);
        T relatorio;
        relatorio.Preencher(ano, Parametro(Parametros, 1));
        Mostrar(relatorio);
    }

private:
    QString DescreverChave(const QVariant& Chave) const;
    const TDefinicao& FDefinicao;
};

class TqrDespesasAnualXMetaPorCentrosCusto : public TqrCustomDespesasXMetas {
public:
    TqrDespesasAnualXMetaPorCentrosCusto();
    static void Executar(IPeriodoPtr Periodo, const QVariant& Parametros);
};

class TqrDespesasAnualXMetaPorCategorias : public TqrCustomDespesasXMetas {
public:
    TqrDespesasAnualXMetaPorCategorias();
    static void Executar(IPeriodoPtr Periodo, const QVariant& Parametros);
};

class TqrDespesasXMetasCentrosCustoGeral : public TqrCustomDespesasXMetas {
public:
    TqrDespesasXMetasCentrosCustoGeral();
    static void Executar(IPeriodoPtr Periodo, const QVariant& Parametros);
};

// Unit uResumoVendas: the statements of the sales summaries. Every summary
// reads the regular sales of the current company in :dt_ini..:dt_fin; what
// differs is the dimension the rows are grouped by and whether the value is
// summed over note lines or over notes.
//
// The seller and broker typed in the dialog reach the statements as the
// parameters :acodvendedor and :acodcorretor, never as text.
#pragma once

#include <QString>
#include <QVariant>

class TParams;

namespace uResumoVendas {

enum class TDimensao {
    Fabricante,
    Classe,
    Subclasse,
    Municipio,
    Vendedor,
    Regiao,
    Modelo,
    UF,
    FormaPgto,
    Marca,
    Produto  // rows (codigo, referencia, descricao, quant, valor)
};

struct TDefinicao {
    const char* Classe;  // the report class, named in the statements' comment
    const char* Titulo;
    const char* LegendaCodigo;
    const char* LegendaDescricao;
    bool PorItem;            // value summed over note lines, else over notes (or payments)
    const char* Observacao;  // the note under the chart; null keeps the base's
};

const TDefinicao& Definicao(TDimensao Dimensao);

struct TFiltros {
    QVariant Vendedor;  // code as typed, or Null
    QVariant Corretor;
    // The product summary's: codes or Null, and the type (0 every product,
    // 1 goods, 2 services).
    QVariant Grupo, Subgrupo, Fabricante, Marca;
    int TipoProduto = 0;
};

QString SQLTotal(TDimensao Dimensao, const TFiltros& Filtros);
QString SQLDados(TDimensao Dimensao, const TFiltros& Filtros);
// The company and the filters the statements of Filtros name.
void AtribuirParametros(TParams& Params, const TFiltros& Filtros);

// The CASE over n.auf giving the macro-region of the note's state, its
// initials (Sigla) or its name; a state outside them gives Senao (SQL text).
QString CasoRegiao(bool Sigla, const QString& Senao);

// A filter code as typed: digits only, else Null (the dialog has refused it).
QVariant CodigoFiltro(const QVariant& Valor);

}  // namespace uResumoVendas

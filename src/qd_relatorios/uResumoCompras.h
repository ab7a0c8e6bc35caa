// Unit uResumoCompras: the statements of the purchase summaries. Each reads
// the regular purchase notes ("E", "T" of type "02") entered in
// :dt_ini..:dt_fin by the company :acodempresa; the groupings differ in what
// they group on and whether they sum notes or note lines.
#pragma once

#include <QString>

namespace uResumoCompras {

enum class TAgrupamento { Fornecedor, Classe, UF, Regiao, Fabricante };

struct TDefinicao {
    const char* Classe;  // the report class, named in the statements' comment
    const char* Titulo;
    const char* LegendaCodigo;  // null keeps the page's "Código"
    const char* LegendaDescricao;
};

const TDefinicao& Definicao(TAgrupamento Agrupamento);
QString SQLTotal(TAgrupamento Agrupamento);
QString SQLDados(TAgrupamento Agrupamento);

}  // namespace uResumoCompras

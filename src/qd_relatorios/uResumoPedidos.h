// Unit uResumoPedidos: the statements of the order summaries: the sales
// orders of the company :empresa issued in :dt_ini..:dt_fin by seller, by
// broker or by status. The seller and broker summaries take the order type,
// the checked statuses and the invoicing status of their dialog; every value
// reaches the statements as a parameter.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

class TParams;

namespace uResumoPedidos {

enum class TAgrupamento { Vendedor, Corretor, Status };

struct TDefinicao {
    const char* Classe;  // the report class, named in the statements' comment
    const char* Titulo;
    const char* LegendaDescricao;  // null keeps the page's "Descrição"
};

const TDefinicao& Definicao(TAgrupamento Agrupamento);

struct TFiltros {
    QVariant TipoPedido;  // "V", "P" or "S"; Null for every type
    QStringList Status;   // the checked status codes; empty for all but cancelled
    QVariant Faturamento; // 1 awaiting invoicing, 2 invoiced; Null for both
};

// The dialog's three-element array [type, statuses, invoicing], each Null
// when not chosen.
TFiltros FiltrosDe(const QVariant& Parametros);

QString SQLTotal(TAgrupamento Agrupamento, const TFiltros& Filtros);
QString SQLDados(TAgrupamento Agrupamento, const TFiltros& Filtros);
void AtribuirParametros(TParams& Params, const TFiltros& Filtros);

}  // namespace uResumoPedidos

// The "Relatório de Inventário" as 132-column text for a dot-matrix printer:
// a stored inventory of the current company, or its stock position, with
// quantity, price and total per product and the grand total at the end.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// A left join of the open sales orders paid "A Faturar" (type "V", not
// cancelled) of the current company (:acodempresa), per product as
// pf.quant_a_fat, for a query over "produtos p": goods sold that way still
// belong to the stock until invoiced.
extern const char* const JuncaoQuantAFaturar;

struct TParamRelInventario {
    int InventarioId = 0;  // 0: the current stock position
    bool PrecoVenda = false;
    bool OrdemDescricao = false;
    QStringList Tipos;  // the ticked product types' codes; none: every type
    // Both only for the stock position: a stored inventory lists what it holds.
    bool IncluirAFaturar = false;
    bool IncluirInativos = false;
};

class TRelInventarioMatricial {
public:
    // Lines of 132 columns (and the header's border) ended by CR LF, in
    // Windows-1252; the ESC/P sequences only when Imprimir. Pages outside
    // PagIni..PagFin are counted but not written, and the grand total covers
    // every row. Empty when there is no row.
    static QByteArray Gerar(const TParamRelInventario& Parametros, int PagIni, int PagFin, bool Imprimir);
    // The description of the current company's inventory Id; false when it has none.
    static bool DescricaoInventario(int Id, QString& Descricao);

    static constexpr int LinhasPorPagina = 63;  // the detail ends at line 63 of each 66-line page
};

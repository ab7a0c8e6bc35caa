// Unit uExportacaoInventario: one stored inventory written to a file the
// other installation or a spreadsheet reads: "inventario.qd" (CAB, INV, IIV
// and TRA lines of the data transfer file), "inventario.csv" (";", quoted as
// RFC 4180 asks) or "inventario.txt" (bars). No value can add a field: bars
// and line breaks of a text are replaced where the format has no quoting.
#pragma once

#include <QString>
#include <QStringList>

class TIBSQL;

enum class TFormatoExportacaoInventario { Transferencia, CSV, Texto };

struct TFiltroExportacaoInventario {
    bool ItensZerados = false;      // items with quantity 0 or less too
    bool ProdutosInativos = false;  // items of inactive products too
    // Product type codes to keep; none, or every type, keeps all.
    QStringList TiposProduto;
};

namespace ExportacaoInventario {

// "inventario.qd", "inventario.csv" or "inventario.txt".
QString NomeArquivo(TFormatoExportacaoInventario Formato);
// The items query of the filter, in product code order; parameters
// :inventario_id and :acodempresa (the type codes are bound as :tipoN).
QString SqlItens(const TFiltroExportacaoInventario& Filtro);
// Writes inventory InventarioId of the current company into Pasta, replacing
// the file of that name; returns the file's path. An inventory that does not
// exist raises a validation error.
QString Exportar(int InventarioId, const QString& Pasta, TFormatoExportacaoInventario Formato,
                 const TFiltroExportacaoInventario& Filtro);
// A CSV field: quoted, inner quotes doubled, when it holds ";", a quote or a
// line break.
QString CampoCSV(const QString& Texto);

}  // namespace ExportacaoInventario

// Unit uExportarTabela: a table widget of the screens through the grid
// exporter (mxDCDBGridExport), which reads data grids only: the table as
// shown, its titles and each cell's text, a tick column as "Sim"/"Não".
#pragma once

#include <mxDCDBGridExport.h>

#include <QString>

class QTableWidget;

// Escolher: the exporter's format chooser first, Tipo preselected. Arquivo
// empty: the exporter asks the file's name. False when the user gave up or
// the table has no rows; errors raise.
bool ExportarTabela(const QTableWidget& Tabela, TmxExportType Tipo, const QString& Arquivo = {},
                    bool Escolher = false);

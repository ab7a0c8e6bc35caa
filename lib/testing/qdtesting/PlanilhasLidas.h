// The cells of the spreadsheets the exports write, read back by the tests
// as the formats' own rules say, not as the writer writes them.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace QdTeste {

// The first sheet of a workbook, row by row, read from its parts as the
// Office Open XML layout names them (shared or inline strings); needs unzip.
QList<QStringList> CelulasXlsx(const QString& Arquivo);

// Delimited text by RFC 4180: a quoted field may hold the separator, line
// breaks and doubled quotes; CR LF or LF ends a record.
QList<QStringList> CelulasCsv(const QString& Texto, QChar Separador = u';');

}  // namespace QdTeste

// Unit uCelulaPlanilha: the text of a cell of a CSV or tab-separated export,
// made safe for the spreadsheet that opens it.
#pragma once

#include <QString>

// A text cell a spreadsheet would take for a formula ("=HYPERLINK(...)",
// "+", "-", "@", or a tab or CR before one) goes out behind a single quote,
// which the spreadsheet shows as text and does not run. Only for text
// columns: a numeric one, a negative amount included, must stay a number.
QString SemFormulaPlanilha(const QString& Texto);

// A cell as a delimited file writes it: between double quotes (doubled
// inside) when it holds the separator, a quote or a line break, else as it is.
QString CelulaDelimitada(const QString& Texto, QChar Separador = u';');

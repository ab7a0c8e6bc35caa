// The exports of a prepared report that are text: what the preview's save
// writes for its CSV, text and HTML filters (UTF-8, Windows line ends).
#pragma once

#include <QString>

class TQRPreparedReport;

// One line per band instance: its name, then its texts, separated by ";".
QString QRCsvExportado(const TQRPreparedReport& Report);

// Each page's texts laid out on a character grid, as a printer of plain text
// would put them: a column is a character of the report's most used font, a
// line the smallest step between two rows of text; pages are separated by a
// form feed. A text never overwrites the one before it on its line: it moves
// right instead, so nothing printed is lost.
QString QRTextoExportado(const TQRPreparedReport& Report);

// One HTML document (well-formed XML as well) with a sheet per page: texts,
// band fills, lines, boxes and pictures at their printed places, in CSS
// pixels, which are the report's own 1/96 inch.
QString QRHtmlExportado(const TQRPreparedReport& Report, const QString& Titulo);

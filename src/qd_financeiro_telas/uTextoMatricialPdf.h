// A dot-matrix text report as a PDF: the printer's bytes, pages ended by
// ESC FF, drawn in a fixed-pitch font on landscape A4 pages.
#pragma once

#include <QByteArray>
#include <QString>

// The ESC/P sequences the text reports write (set-up, draft, spacing, page
// length, condensed, double strike) are left out of the drawing. EInOutError
// "Não foi possível gravar o arquivo %s" when the file cannot be written.
void SalvarTextoMatricialPDF(const QByteArray& TextoImpressora, const QString& Arquivo);

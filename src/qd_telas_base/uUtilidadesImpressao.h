// Unit uUtilidadesImpressao: the report-printer parts of uUtilidades, which
// need the report engine: pointing a report at the station's report printer
// and saving a report as a PDF file. (qd_negocio, where the rest of
// uUtilidades lives, does not see the engine; balv_impressao's TUtilitariosImpressao
// neither, so SalvarRelatorioPDF is a function of its own here.)
#pragma once

#include <QString>

class TQuickRep;

// NomeImpressora, or the station's report printer when empty; still empty:
// the system's default printer. A name that is not an installed printer
// (letter case ignored) raises EPrinter "Impressora p/ relatórios não
// definida ou inválida" and leaves the report as it was. Top and bottom
// margins become 5 and 15 mm; left and right are kept.
void ConfigurarImpressoraRelatorio(TQuickRep& Report, const QString& NomeImpressora);

// ConfigurarImpressoraRelatorio with the station's printer, then the modal
// preview (Visualizar) or the print at once; the windows catch up afterwards,
// also when something failed on the way.
void ExibirRelatorio(TQuickRep& Report, bool Visualizar = true);

// Prepares the report and writes every page into one PDF of A4 pages
// (turned when the report is landscape), each page's picture at full size
// from the top left corner. A file that cannot be created raises
// EFCreateError.
void SalvarRelatorioPDF(TQuickRep& Report, const QString& NomeArquivo);

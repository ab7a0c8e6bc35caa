// The program's own data transfer file: the data import, which checks a
// "*.qd" file and writes its script, with the import-file viewer; the
// inventories imported from and exported to files.
#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <fmDlgGerarSPED_SINTEGRA.h>
#include <fmDlgImportarDados.h>
#include <fmDlgInventarioArquivo.h>
#include <fmDlgVisualizarArquivoImportacao.h>
#include <uFileImporter.h>

void RegistrarTelasIntercambioDados(TMainFormController& Hub) {
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgImportarDados"), [](TAction&) { TfrmDlgImportarDados::Exibir(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgImportarInventario"),
                          [](TAction&) { TfrmDlgImportarInventario::Exibir(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgExportarInventario"),
                          [](TAction&) { TfrmDlgExportarInventario::Exibir(); });
    // The SPED generation's log opens in the same viewer, with line numbers.
    TfrmDlgGerarSPED_SINTEGRA::VisualizarLog = [](const QString& Arquivo) {
        TfrmDlgVisualizarArquivoImportacao::Visualizar(Arquivo, TFileImporter::ArquivoErros(Arquivo),
                                                       ovrExibirSalvar | ovrNomeArquivoNoTitulo, 137);
    };
}

#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <Forms.h>
#include <dmRelatorios.h>
#include <fmDlgCustomParamRelNotasFiscaisNoPeriodo.h>
#include <fmDlgParamRelDocFiscEmitPeriodo.h>
#include <fmDlgParamRelQuebraSequencia.h>
#include <repApuracaoIPI.h>
#include <repDocFiscEmitNoPeriodo.h>
#include <repNFEntPorProduto.h>
#include <repNotas.h>

void RegistrarTelasLivrosFiscais(TMainFormController& Hub) {
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgParamRelNotasFiscaisSaiNoPeriodo"),
                          [](TAction&) { TfrmDlgParamRelNotasFiscaisSaiNoPeriodo::Abrir(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgParamRelNotasFiscaisEntNoPeriodo"),
                          [](TAction&) { TfrmDlgParamRelNotasFiscaisEntNoPeriodo::Abrir(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgParamRelQuebraSequencia"),
                          [](TAction&) { TfrmDlgParamRelQuebraSequencia::Abrir(); });
    Hub.RegistrarDialogoRelatorio(QStringLiteral("TfrmDlgParamRelDocFiscEmitPeriodo"), [](const QVariant&) {
        return static_cast<TfrmDlgParamRelPeriodo*>(TForm::Create<TfrmDlgParamRelDocFiscEmitPeriodo>());
    });
    Hub.RegistrarRelatorio(QStringLiteral("TqrDocFiscEmitNoPeriodo"), &TqrDocFiscEmitNoPeriodo::Executar);
    Hub.RegistrarRelatorio(QStringLiteral("TqrCFEmitNoPeriodo"), &TqrCFEmitNoPeriodo::Executar);
    Hub.RegistrarRelatorio(QStringLiteral("TqrApuracaoICMS"), &TqrApuracaoICMS::Executar);
    Hub.RegistrarRelatorio(QStringLiteral("TqrApuracaoIPI"), &TqrApuracaoIPI::Executar);
    // The note listings the note dialogs launch through the report service.
    if (!Relatorios) return;
    Relatorios->RegistrarRelatorio(QStringLiteral("TqrNotas"), &TqrNotas::Visualizar);
    Relatorios->RegistrarRelatorio(QStringLiteral("TqrNotas_Sintetico"), &TqrNotas_Sintetico::Visualizar);
    Relatorios->RegistrarRelatorio(QStringLiteral("TqrNotasSaida"), &TqrNotasSaida::Visualizar);
    Relatorios->RegistrarRelatorio(QStringLiteral("TqrNFEntPorProduto"), &TqrNFEntPorProduto::VisualizarPedido);
}

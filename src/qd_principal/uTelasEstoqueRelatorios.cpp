#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <fmDlgParamRelAuditoria.h>
#include <fmDlgParamRelAuxBalanco.h>
#include <fmDlgParamRelResumoEstoqueVendido.h>
#include <repDemonstFiscalEstoque.h>
#include <repListagemConsumoEstoque.h>

void RegistrarTelasEstoqueRelatorios(TMainFormController& Hub) {
    // The hub's audit action starts without a product.
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgParamRelAuditoria"),
                          [](TAction&) { TfrmDlgParamRelAuditoria::Exibir(QString()); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgParamRelAuxBalanco"), [](TAction&) { TfrmDlgParamRelAuxBalanco::Exibir(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgParamRelResumoEstoqueVendido"),
                          [](TAction&) { TfrmDlgParamRelResumoEstoqueVendido::Exibir(); });
    Hub.RegistrarRelatorio(QStringLiteral("TqrListagemConsumoEstoque"), &TqrListagemConsumoEstoque::Imprimir);
    Hub.RegistrarRelatorio(QStringLiteral("TqrDemonstFiscalEstoque"), &TqrDemonstFiscalEstoque::Imprimir);
}

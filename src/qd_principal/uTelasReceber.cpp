#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <dmConfigEmpresa.h>
#include <fmConRecebimentos.h>
#include <fmDlgParamRelCRCobranca.h>
#include <fmDlgParamRelCRLocalidade.h>
#include <fmDlgParamRelCRVendedor.h>
#include <fmDlgParamRelTitulosPorCategoria.h>
#include <fmLanContasReceber.h>
#include <fmLanFaturasReceber.h>
#include <fmLanFaturasReceberServicos.h>

namespace uTelasReceber_impl {

// The receivable invoices: the parts and services form when the company bills
// them apart, the goods form otherwise.
void AbrirFaturasReceber() {
    if (Config && Config->GetTemOpcaoFaturasPorServicos())
        TForm::Create<TfrmLanFaturasReceberServicos>()->Show();
    else
        TForm::Create<TfrmLanFaturasReceber>()->Show();
}

}  // namespace uTelasReceber_impl

using namespace uTelasReceber_impl;

void RegistrarTelasReceber(TMainFormController& Hub) {
    // A registry is an MDI child: Show hands it to the main window, which
    // frees it when it closes.
    RegistrarAberturas(Hub, {
                                {"TfrmLanContasReceber", [] { TForm::Create<TfrmLanContasReceber>()->Show(); }},
                                {"actAbrirLanFaturasCR", &AbrirFaturasReceber},
                                {"TfrmConRecebimentos", [] { TForm::Create<TfrmConRecebimentos>()->Show(); }},
                                // Receivables reports of the financial menu.
                                {"TfrmDlgParamRelCRVendedor", [] { TfrmDlgParamRelCRVendedor::Executar(); }},
                                {"TfrmDlgParamRelCRLocalidade", [] { TfrmDlgParamRelCRLocalidade::Executar(); }},
                                {"TfrmDlgParamRelCRCobranca", [] { TfrmDlgParamRelCRCobranca::Executar(); }},
                            });
    // The category dialog of the receivables and payables reports by category (their reports register apart).
    Hub.RegistrarDialogoRelatorio(QStringLiteral("TfrmDlgParamRelTitulosPorCategoria"),
                                  [](const QVariant&) { return TForm::Create<TfrmDlgParamRelTitulosPorCategoria>(); });
}

#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <Forms.h>
#include <fmConLancFinanceiros.h>
#include <fmDlgLanTransferenciasFinanceiras.h>

void RegistrarTelasFinanceiroConsultas(TMainFormController& Hub) {
    // "Excluir Lançamento..." of the query: the launches' own deletion dialog.
    TfrmConLancFinanceiros::ExcluirTransacao = [](int Transacao) { TfrmDlgExclusaoTransFinanceiras::Executar(Transacao); };
    Hub.RegistrarAbertura(QStringLiteral("TfrmConLancFinanceiros"),
                          [](TAction&) { TForm::Create<TfrmConLancFinanceiros>()->Show(); });
}

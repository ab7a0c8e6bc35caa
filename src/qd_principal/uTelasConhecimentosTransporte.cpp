#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <Forms.h>
#include <fmConConhecimentoTransp.h>
#include <fmDlgPesquisaNotaEntrada.h>
#include <fmLanConhecimentosTransporte.h>

void RegistrarTelasConhecimentosTransporte(TMainFormController& Hub) {
    // Every model of inbound note a bill can carry, without the period filter.
    TfrmLanConhecimentosTransporte::Servicos().PesquisarNotaEntrada = [](IBundlePtr& Dados) {
        return TfrmDlgPesquisaNotaEntrada::Pesquisar(Dados, 255999);
    };
    Hub.RegistrarAbertura(QStringLiteral("TfrmLanConhecimentosTransporte"),
                          [](TAction&) { TForm::Create<TfrmLanConhecimentosTransporte>()->Show(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmConConhecimentoTransp"),
                          [](TAction&) { TForm::Create<TfrmConConhecimentoTransp>()->Show(); });
}

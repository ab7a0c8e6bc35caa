#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <Forms.h>
#include <fmConConhecimentoTransp.h>
#include <fmDlgPesquisaConhecimentoTransp.h>
#include <fmDlgPesquisaNotaEntrada.h>
#include <fmLanConhecimentosTransporte.h>
#include <uReferenciasNota.h>

void RegistrarTelasConhecimentosTransporte(TMainFormController& Hub) {
    // F3 on a CT-e reference of the emission and entry forms.
    ReferenciasNota::PesquisarConhecimentoTransp = [](IBundlePtr& Dados) {
        return TfrmDlgPesquisaConhecimentoTransp::Pesquisar(Dados);
    };
    // Every model of inbound note a bill can carry, without the period filter.
    TfrmLanConhecimentosTransporte::Servicos().PesquisarNotaEntrada = [](IBundlePtr& Dados) {
        return TfrmDlgPesquisaNotaEntrada::Pesquisar(Dados, 255999);
    };
    Hub.RegistrarAbertura(QStringLiteral("TfrmLanConhecimentosTransporte"),
                          [](TAction&) { TForm::Create<TfrmLanConhecimentosTransporte>()->Show(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmConConhecimentoTransp"),
                          [](TAction&) { TForm::Create<TfrmConConhecimentoTransp>()->Show(); });
}

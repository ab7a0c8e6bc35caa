#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <dmConfigEmpresa.h>
#include <fmCadGruposUsuarios.h>
#include <fmCadUsuarios.h>
#include <fmDlgAuditoriaExclusao.h>
#include <fmDlgBRWizard.h>
#include <fmDlgConfigImpressoras.h>
#include <fmDlgConfiguracoes.h>
#include <fmDlgEnviarEmail.h>
#include <fmDlgNotificacoes.h>
#include <fmDlgParamRelPermissoes.h>
#include <fmDlgRegistro.h>
#include <fmDlgSobreSistema.h>
#include <fmWizardNotificacoes.h>
#include <repListagemEstacoes.h>
#include <repListagemFeriados.h>
#include <repListagemUsuarios.h>

namespace uTelasConfiguracoes_impl {

// "Enviar email..." sends through the company's general account.
void AbrirEnvioEmail() {
    TSMTPData Smtp;
    if (Config) Config->PreencherDadosSMTP(0, Smtp);
    TfrmDlgEnviarEmail::Exibir(Smtp);
}

}  // namespace uTelasConfiguracoes_impl

using namespace uTelasConfiguracoes_impl;

void RegistrarTelasConfiguracoes(TMainFormController& Hub) {
    // A registry is an MDI child: Show hands it to the main window, which
    // frees it when it closes.
    RegistrarAberturas(Hub, {
                                {"TfrmDlgConfiguracoes", [] { TfrmDlgConfiguracoes::Exibir(); }},
                                {"TfrmDlgConfigImpressoras", [] { TfrmDlgConfigImpressoras::Executar(); }},
                                // The about box picks its look itself, so its action has its own opener.
                                {"actAbrirAjudaSobre", [] { TfrmDlgSobreSistema::Exibir(); }},
                                {"TfrmCadUsuarios", [] { TForm::Create<TfrmCadUsuarios>()->Show(); }},
                                {"TfrmCadGruposUsuarios", [] { TForm::Create<TfrmCadGruposUsuarios>()->Show(); }},
                                {"TfrmWizardNotificacoes", [] { TfrmWizardNotificacoes::Exibir(); }},
                                {"TfrmDlgBRWizard", [] { TfrmDlgBRWizard::Executar(); }},
                                {"TfrmDlgRegistro", [] { TfrmDlgRegistro::Exibir(); }},
                                {"TfrmDlgNotificacoes", [] { TfrmDlgNotificacoes::Exibir(); }},
                                {"TfrmDlgAuditoriaExclusao", [] { TfrmDlgAuditoriaExclusao::Executar(); }},
                                {"TqrListagemEstacoes", [] { TqrListagemEstacoes::Visualizar(); }},
                                {"TqrListagemUsuarios", [] { TqrListagemUsuarios::Visualizar(); }},
                                {"TfrmDlgParamRelPermissoes", [] { TfrmDlgParamRelPermissoes::Executar(); }},
                                {"TfrmDlgEnviarEmail", &AbrirEnvioEmail},
                            });
    // Reports run from the hub's report dialogs: the row names the class.
    Hub.RegistrarRelatorio(QStringLiteral("TqrListagemFeriados"), &TqrListagemFeriados::Executar);
}

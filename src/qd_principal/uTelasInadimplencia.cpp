#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <fmDlgParamRelInadimplencia.h>
#include <repInadimplencia.h>

void RegistrarTelasInadimplencia(TMainFormController& Hub) {
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgParamRelInadimplencia"),
                          [](TAction&) { TfrmDlgParamRelInadimplencia::Abrir(); });
    Hub.RegistrarRelatorio(QStringLiteral("TqrInadimplenciaAnual"), &TqrInadimplenciaAnual::Executar);
    Hub.RegistrarAbertura(QStringLiteral("TqrPerfilRiscoCredito"),
                          [](TAction&) { TqrPerfilRiscoCredito::Visualizar(); });
    Hub.RegistrarAbertura(QStringLiteral("TqrListagemDevedores"), [](TAction&) { TqrListagemDevedores::Visualizar(); });
}

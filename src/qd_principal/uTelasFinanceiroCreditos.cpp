#include "dm1_ger.h"
#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <fmDlgEstornarPGTO_NFe.h>
#include <fmDlgValidaAutenticacao.h>
#include <uCreditos.h>

void RegistrarTelasFinanceiroCreditos(TMainFormController& Hub) {
    // Every credit movement names the run that wrote it; the reports read
    // the user from that row.
    TCreditos::ObterSessao = [] { return IdSessaoSistema; };
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgEstornarPgtoNFe"),
                          [](TAction&) { TfrmDlgEstornarPgtoNFe::Executar(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgValidaAutenticacao"),
                          [](TAction&) { TfrmDlgValidaAutenticacao::Executar(); });
}

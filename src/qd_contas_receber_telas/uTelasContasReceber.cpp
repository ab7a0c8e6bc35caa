#include "uTelasContasReceber.h"

#include "KitBoletoFCQR.h"

#include <Servicos.h>
#include <dmBoletos.h>
#include <fmDlgAprovCred.h>
#include <fmDlgAutorizacao.h>
#include <uCreditoCliente.h>

void RegistrarTelasContasReceber() {
    DefinirAutorizarSupervisorCredito(&AutorizarSupervisor);
    DefinirAprovarCredito(&TfrmDlgAprovCred::Executar);
    TBoletosKit::DefinirTelas(
        {[] { return std::make_unique<TKitBoletoFCQR>(); }, [] { return TServicos::Impressao().Impressoras(); }});
}

void RemoverTelasContasReceber() {
    TBoletosKit::DefinirTelas({});
    DefinirAprovarCredito({});
    DefinirAutorizarSupervisorCredito({});
}

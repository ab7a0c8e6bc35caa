#include "uTelasNFe.h"

#include "fmDlgNFeException.h"
#include "fmDlgSelecCertificado.h"
#include "fmDlgSenhaCertificado.h"

#include <NfeCoreCertificados.h>
#include <uNFeException.h>

void RegistrarTelasNFe() {
    DefinirExibirErroNFe(&TfrmDlgNFeException::Exibir);
    TCertificadosDigitais::DefinirEscolha(&TfrmDlgSelecCertificado::Escolher);
    DefinirPedidoSenhaCertificado(&TfrmDlgSenhaCertificado::Pedir);
}

void RemoverTelasNFe() {
    DefinirPedidoSenhaCertificado({});
    TCertificadosDigitais::DefinirEscolha({});
    DefinirExibirErroNFe({});
}

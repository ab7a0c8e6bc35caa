#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <fmCadProdutos.h>
#include <fmConAvanCupons.h>
#include <fmConPagamentos.h>
#include <fmConRecebimentos.h>
#include <fmDlgMarcacaoPrecoNF.h>
#include <fmLanConhecimentosTransporte.h>
#include <uVisNotasFormsFactory.h>

void RegistrarTelasVisNotas(TMainFormController& Hub) {
    (void)Hub;
    const auto abrir = [](int NotaId) { TVisNotasFormsFactory::AbrirNota(NotaId); };
    TfrmCadProdutos::Servicos().AbrirNota = abrir;
    TfrmConRecebimentos::Servicos().AbrirNota = abrir;
    TfrmConAvanCupons::Servicos().AbrirNota = abrir;
    TfrmConPagamentos::Servicos().AbrirNota = abrir;
    TfrmDlgMarcacaoPrecoNF::AbrirNota() = abrir;
    TfrmLanConhecimentosTransporte::Servicos().AbrirNota = abrir;
}

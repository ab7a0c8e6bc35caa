#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <fmCadProdutosComposicao.h>
#include <fmConCustosProducao.h>
#include <fmConNecesCompraProducao.h>
#include <fmConTemposProducao.h>
#include <fmDlgManMapaProducao.h>

void RegistrarTelasPlanejamentoProducao(TMainFormController& Hub) {
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgManMapaProducao"),
                          [](TAction&) { TForm::Create<TfrmDlgManMapaProducao>()->Show(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmConNecesCompraProducao"),
                          [](TAction&) { TForm::Create<TfrmConNecesCompraProducao>()->Show(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmCadProdutosComposicao"),
                          [](TAction&) { TForm::Create<TfrmCadProdutosComposicao>()->Show(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmConCustosProducao"),
                          [](TAction&) { TForm::Create<TfrmConCustosProducao>()->Show(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmConTemposProducao"),
                          [](TAction&) { TForm::Create<TfrmConTemposProducao>()->Show(); });
}

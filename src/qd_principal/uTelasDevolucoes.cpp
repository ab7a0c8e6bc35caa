#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <fmCadMotivosDevolucoes.h>
#include <fmCadRMA.h>
#include <fmCadRMAMotivos.h>
#include <fmDlgParamRelDevolucoes.h>

void RegistrarTelasDevolucoes(TMainFormController& Hub) {
    Hub.RegistrarAbertura(QStringLiteral("TfrmCadRMA"), [](TAction&) { TForm::Create<TfrmCadRMA>()->Show(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmCadMotivosDevolucoes"),
                          [](TAction&) { TForm::Create<TfrmCadMotivosDevolucoes>()->Show(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmCadRMAMotivos"),
                          [](TAction&) { TForm::Create<TfrmCadRMAMotivos>()->Show(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgParamRelDevolucoesNoPeriodoPorProduto"),
                          [](TAction&) { TfrmDlgParamRelDevolucoesNoPeriodoPorProduto::Abrir(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgParamRelAcompProdutoEmRMA"),
                          [](TAction&) { TfrmDlgParamRelAcompProdutoEmRMA::Abrir(); });
}

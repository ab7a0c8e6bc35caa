#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <fmConCapacidadesProducao.h>
#include <fmDlgParamRelProducao.h>

void RegistrarTelasRelatoriosProducao(TMainFormController& Hub) {
    Hub.RegistrarAbertura(QStringLiteral("TfrmConCapacidadesProducao"),
                          [](TAction&) { TForm::Create<TfrmConCapacidadesProducao>()->Show(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgParamRelProducaoPorProduto"),
                          [](TAction&) { TfrmDlgParamRelProducaoPorProduto::Abrir(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgParamRelPerdasMateriaPrimaProducao"),
                          [](TAction&) { TfrmDlgParamRelPerdasMateriaPrimaProducao::Abrir(); });
}

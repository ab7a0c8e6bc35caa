#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <fmDlgFerramentaCalcEstoqueMin.h>
#include <fmDlgFerramentaCalcSugestaoCompra.h>
#include <fmDlgParamRelSugestaoCompra.h>

void RegistrarTelasSugestaoCompra(TMainFormController& Hub) {
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgFerramentaCalcSugestaoCompra"),
                          [](TAction&) { TfrmDlgFerramentaCalcSugestaoCompra::Abrir(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgFerramentaCalcEstoqueMin"),
                          [](TAction&) { TfrmDlgFerramentaCalcEstoqueMin::Abrir(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgParamRelSugestaoCompra"),
                          [](TAction&) { TfrmDlgParamRelSugestaoCompra::Abrir(); });
}

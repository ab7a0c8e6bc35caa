#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <fmDlgParamRelMovCaixaPDVs.h>
#include <fmDlgParamRelMovCaixaPDVsNoPeriodo.h>

void RegistrarTelasRelatoriosCaixa(TMainFormController& Hub) {
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgParamRelMovCaixaPDVs"),
                          [](TAction&) { TfrmDlgParamRelMovCaixaPDVs::Abrir(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgParamRelMovCaixaPDVsNoPeriodo"),
                          [](TAction&) { TfrmDlgParamRelMovCaixaPDVsNoPeriodo::Abrir(); });
}

#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <Forms.h>
#include <fmCadAliquotasIcms.h>
#include <fmCadCstIbsCbs.h>
#include <fmDlgParamListagensTributarias.h>
#include <repListagensTributarias.h>

void RegistrarTelasSped(TMainFormController& Hub) {
    Hub.RegistrarAbertura(QStringLiteral("TfrmCadAliquotasIcms"),
                          [](TAction&) { TForm::Create<TfrmCadAliquotasIcms>()->Show(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmCadANP"), [](TAction&) { TForm::Create<TfrmCadANP>()->Show(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmCadCstIbsCbs"),
                          [](TAction&) { TForm::Create<TfrmCadCstIbsCbs>()->Show(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmCadClassTribIbsCbs"),
                          [](TAction&) { TForm::Create<TfrmCadClassTribIbsCbs>()->Show(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgParamListagemNCM"), [](TAction&) { TfrmDlgParamListagemNCM::Exibir(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgParamRelListagemProdParamTrib"),
                          [](TAction&) { TfrmDlgParamRelListagemProdParamTrib::Exibir(); });
    Hub.RegistrarRelatorio(QStringLiteral("TqrResumoPisCofinsPorNCM"), &TqrResumoPisCofinsPorNCM::Executar);
}

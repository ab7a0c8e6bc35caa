#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <Forms.h>
#include <fmCadFeriados.h>
#include <fmCadMetasVenda.h>
#include <fmCadMetasVendasMecanicos.h>
#include <fmConVolVendasMecanicos.h>
#include <fmDlgParamRelEvolRecLiqVendas.h>
#include <repEvolucaoReceitaLiqVendas.h>

void RegistrarTelasMetas(TMainFormController& Hub) {
    Hub.RegistrarAbertura(QStringLiteral("TfrmCadFeriados"),
                          [](TAction&) { TForm::Create<TfrmCadFeriados>()->Show(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmCadMetasVenda"),
                          [](TAction&) { TForm::Create<TfrmCadMetasVenda>()->Show(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmCadMetasVendaMecanicos"),
                          [](TAction&) { TForm::Create<TfrmCadMetasVendaMecanicos>()->Show(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmConVolVendasMecanicos"),
                          [](TAction&) { TForm::Create<TfrmConVolVendasMecanicos>()->Show(); });
    Hub.RegistrarDialogoRelatorio(QStringLiteral("TfrmDlgParamRelEvolRecLiqVendas"),
                                  [](const QVariant&) { return TForm::Create<TfrmDlgParamRelEvolRecLiqVendas>(); });
    Hub.RegistrarRelatorio(QStringLiteral("TqrEvolucaoReceitaLiqVendas"), &TqrEvolucaoReceitaLiqVendas::Executar);
}

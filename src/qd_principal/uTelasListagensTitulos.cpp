#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <Forms.h>
#include <fmDlgCustomParamRelFinanceiro.h>
#include <repListagemTitulos.h>

void RegistrarTelasListagensTitulos(TMainFormController& Hub) {
    Hub.RegistrarDialogoRelatorio(QStringLiteral("TfrmDlgParamRelContasAReceberAnalitico"), [](const QVariant&) {
        return static_cast<TfrmDlgParamRelPeriodo*>(TForm::Create<TfrmDlgParamRelContasAReceberAnalitico>());
    });
    Hub.RegistrarDialogoRelatorio(QStringLiteral("TfrmDlgParamRelContasAPagarAnalitico"), [](const QVariant&) {
        return static_cast<TfrmDlgParamRelPeriodo*>(TForm::Create<TfrmDlgParamRelContasAPagarAnalitico>());
    });
    Hub.RegistrarRelatorio(QStringLiteral("TqrContasAReceberAnalitico"), &TqrContasAReceberAnalitico::Executar);
    Hub.RegistrarRelatorio(QStringLiteral("TqrContasAPagarAnalitico"), &TqrContasAPagarAnalitico::Executar);
    Hub.RegistrarRelatorio(QStringLiteral("TqrContasAReceberPorCategoriaAnalitico"),
                           &TqrContasAReceberPorCategoriaAnalitico::Executar);
    Hub.RegistrarRelatorio(QStringLiteral("TqrContasAPagarPorCategoriaAnalitico"),
                           &TqrContasAPagarPorCategoriaAnalitico::Executar);
    Hub.RegistrarRelatorio(QStringLiteral("TqrContasAReceberLancEfetuados"), &TqrContasAReceberLancEfetuados::Executar);
    Hub.RegistrarRelatorio(QStringLiteral("TqrContasAPagarLancEfetuados"), &TqrContasAPagarLancEfetuados::Executar);
}

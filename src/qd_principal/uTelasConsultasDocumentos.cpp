#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <fmConAvanDocPorProdutos.h>
#include <fmConAvanNotasItems.h>
#include <fmConAvanRecbtoEletr.h>

void RegistrarTelasConsultasDocumentos(TMainFormController& Hub) {
    Hub.RegistrarAbertura(QStringLiteral("TfrmConAvanDocSaidaPorProdutos"),
                          [](TAction&) { TForm::Create<TfrmConAvanDocSaidaPorProdutos>()->Show(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmConAvanDocEntradaPorProdutos"),
                          [](TAction&) { TForm::Create<TfrmConAvanDocEntradaPorProdutos>()->Show(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmConAvanNotasItems"),
                          [](TAction&) { TForm::Create<TfrmConAvanNotasItems>()->Show(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmConAvanRecebEletr"),
                          [](TAction&) { TForm::Create<TfrmConAvanRecebEletr>()->Show(); });
}

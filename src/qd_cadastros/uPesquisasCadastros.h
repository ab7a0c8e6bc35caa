// Unit uPesquisasCadastros: what the code-and-description searches of the
// financial registries share: the modal run of a dialog and the bundle the
// caller receives.
#pragma once

#include <Forms.h>
#include <uAppCore.h>

#include <memory>

// Dados is always a new bundle; on Ok, Preencher fills it from the dialog
// (its chosen row is Query1's current one) and the result is true.
template <class TDialogo, class TPreencher>
bool ExecutarPesquisaCodDesc(IBundlePtr& Dados, TPreencher Preencher) {
    Dados = std::make_shared<TBundle>();
    TFormPtr<TDialogo> dialogo(TForm::Create<TDialogo>());
    if (dialogo->ShowModal() != mrOk) return false;
    Preencher(*dialogo, *Dados);
    return true;
}

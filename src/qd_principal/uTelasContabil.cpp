#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <fmCadContasContabeis.h>
#include <fmConContasCTB.h>
#include <fmConfigContasContabeis.h>
#include <fmConfigOperacoesContabeis.h>
#include <fmDlgLanContabeis.h>

namespace uTelasContabil_impl {

template <class T>
void AbrirMDI(TMainFormController& Hub, const char* Classe) {
    Hub.RegistrarAbertura(QLatin1String(Classe), [](TAction&) { TForm::Create<T>()->Show(); });
}

}  // namespace uTelasContabil_impl

void RegistrarTelasContabil(TMainFormController& Hub) {
    using namespace uTelasContabil_impl;
    AbrirMDI<TfrmCadContasContabeis>(Hub, "TfrmCadContasContabeis");
    AbrirMDI<TfrmConContasContabeis>(Hub, "TfrmConContasContabeis");
    AbrirMDI<TfrmConfigOperacoesContabeis>(Hub, "TfrmConfigOperacoesContabeis");
    AbrirMDI<TfrmConfigContasContabeis>(Hub, "TfrmConfigContasContabeis");
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgLanContabeis"), [](TAction&) { TfrmDlgLanContabeis::Executar(); });
}

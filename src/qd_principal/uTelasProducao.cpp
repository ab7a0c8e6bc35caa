#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <fmCadRecursos.h>
#include <fmDlgLanDiasUteis.h>
#include <fmDlgLancHistOrdemProducao.h>
#include <fmDlgMovApontarOP.h>
#include <fmDlgMovFinalizarOP.h>
#include <fmDlgMovIniciarOP.h>
#include <fmDlgParamRelOrdemProducao.h>
#include <fmEngenhariaProcessos.h>
#include <fmLanOrdemProducao.h>
#include <fmLanRequisicaoProducao.h>
#include <fmManLotes.h>
#include <fmManSituacoesOP.h>

namespace uTelasProducao_impl {

template <class T>
void AbrirModal() {
    TFormPtr<T> f(TForm::Create<T>());
    f->ShowModal();
}

}  // namespace uTelasProducao_impl

using namespace uTelasProducao_impl;

void RegistrarTelasProducao(TMainFormController& Hub) {
    Hub.RegistrarAbertura(QStringLiteral("TfrmLanOrdemProducao"),
                          [](TAction&) { TForm::Create<TfrmLanOrdemProducao>()->Show(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmLanRequisicaoProducao"),
                          [](TAction&) { TfrmLanRequisicaoProducao::Exibir(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgMovIniciarOP"), [](TAction&) { AbrirModal<TfrmDlgMovIniciarOP>(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgMovPausarOP"), [](TAction&) { AbrirModal<TfrmDlgMovPausarOP>(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgMovCancelarOP"), [](TAction&) { AbrirModal<TfrmDlgMovCancelarOP>(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgMovApontarOP"), [](TAction&) { AbrirModal<TfrmDlgMovApontarOP>(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgMovFinalizarOP"),
                          [](TAction&) { AbrirModal<TfrmDlgMovFinalizarOP>(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgLancHistOrdemProducao"),
                          [](TAction&) { TfrmDlgLancHistOrdemProducao::Executar(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmCadRecursos"),
                          [](TAction&) { TForm::Create<TfrmCadRecursos>()->Show(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgLanDiasUteis"),
                          [](TAction&) { TForm::Create<TfrmDlgLanDiasUteis>()->Show(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmEngenhariaProcessos"),
                          [](TAction&) { TForm::Create<TfrmEngenhariaProcessos>()->Show(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmManLotes"), [](TAction&) { TForm::Create<TfrmManLotes>()->Show(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmManSituacoesOP"),
                          [](TAction&) { TForm::Create<TfrmManSituacoesOP>()->Show(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgParamRelOrdemProducao"),
                          [](TAction&) { TfrmDlgParamRelOrdemProducao::Executar(); });
    Hub.RegistrarAbertura(QStringLiteral("TfrmDlgParamRelHistoricoOrdemProducao"),
                          [](TAction&) { TfrmDlgParamRelHistoricoOrdemProducao::Executar(); });
}

#include "dmMainFormController.h"
#include "uTelasRegistradas.h"

#include <fmDlgBaixaOcorrencia.h>
#include <fmDlgInventario.h>
#include <fmDlgManItensInventario.h>
#include <fmDlgMovEstoq.h>
#include <fmDlgParamRelInventario.h>
#include <fmDlgParamRelInventarioQuantitativo.h>
#include <fmDlgParamRelOcorrencias.h>
#include <fmDlgRequisicoes.h>
#include <fmLanOcorrencias.h>
#include <fmLanRequisicao.h>
#include <fmManInventarios.h>
#include <repInventario.h>
#include <repRequisicao.h>

namespace uTelasEstoque_impl {

// The requisition-number prompt of the hub's requisition actions: it stays
// open after each confirmation.
void PedirNumeroRequisicao(const QString& Caption, std::function<void(int Numero)> AoConfirmar) {
    TFormPtr<TfrmDlgGetNumRequisicao> f(TForm::Create<TfrmDlgGetNumRequisicao>());
    f->SetCaption(Caption);
    f->DefinirAoConfirmar([AoConfirmar](TfrmDlgGetNumRequisicao& d) { AoConfirmar(d.GetNumero()); });
    f->ShowModal();
}

}  // namespace uTelasEstoque_impl

using namespace uTelasEstoque_impl;

void RegistrarTelasEstoque(TMainFormController& Hub) {
    // A registry is an MDI child: Show hands it to the main window, which
    // frees it when it closes.
    RegistrarAberturas(
        Hub, {
                 {"TfrmManInventarios", [] { TForm::Create<TfrmManInventarios>()->Show(); }},
                 {"TfrmDlgLanBalanco", [] { TfrmDlgLanBalanco::Exibir(); }},
                 {"TfrmDlgMovEstoq", [] { TfrmDlgMovEstoq::Abrir(); }},
                 {"TfrmDlgMovEstoqTransf", [] { TfrmDlgMovEstoqTransf::Exibir(); }},
                 {"TfrmLanRequisicao", [] { TForm::Create<TfrmLanRequisicao>()->Show(); }},
                 {"TfrmDlgLancHistRequisicao", [] { TfrmDlgLancHistRequisicao::Abrir(); }},
                 {"TfrmLanOcorrencias", [] { TForm::Create<TfrmLanOcorrencias>()->Show(); }},
                 {"TfrmDlgBaixaOcorrencia", [] { TfrmDlgBaixaOcorrencia::Abrir(); }},
                 {"TfrmDlgParamRelOcorrencias", [] { TfrmDlgParamRelOcorrencias::Abrir(); }},
                 {"TfrmDlgManItensInventario", [] { TForm::Create<TfrmDlgManItensInventario>()->Show(); }},
                 {"TfrmDlgParamRelInventario", [] { TfrmDlgParamRelInventario::Executar(); }},
                 {"TfrmDlgParamRelInventarioQuantitativo", [] { TfrmDlgParamRelInventarioQuantitativo::Executar(); }},
             });
    Hub.DlgInventario = [](bool ExibirSetor, TMainFormController::TParamInventario& Escolha) {
        return TfrmDlgInventario::Executar(ExibirSetor, Escolha.TipoPreco, Escolha.FornecedorId, Escolha.TipoProduto,
                                           Escolha.SetorId, Escolha.Ordem);
    };
    Hub.RegistrarRelatorio(QStringLiteral("TqrInventario"),
                           [](IPeriodoPtr, const QVariant& Parametros) { TqrInventario::Executar(Parametros); });
    Hub.DlgGetNumRequisicao = &PedirNumeroRequisicao;
    Hub.RegistrarRelatorio(QStringLiteral("TqrRequisicoesHist"),
                           [](IPeriodoPtr, const QVariant& Parametros) { TqrRequisicoesHist::Executar(Parametros); });
}

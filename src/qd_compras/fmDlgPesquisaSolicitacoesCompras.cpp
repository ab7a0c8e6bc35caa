/*
 * Runs the purchase request search as a modal dialog and returns the chosen request's id, code and
 * description in a bundle, which the caller may supply or leave null.
 */
#include "fmDlgPesquisaSolicitacoesCompras.h"

#include "uCompras.h"

#include <QCheckBox>

using uCompras::Tx;

TfrmDlgPesquisaSolicitacoesCompras::TfrmDlgPesquisaSolicitacoesCompras(QWidget* Owner)
    : TfrmDlgCustomPesquisaDataSet(Owner) {
    CriarComponentes();
}

void TfrmDlgPesquisaSolicitacoesCompras::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgPesquisaSolicitacoesCompras"));
    SetCaption(Tx("Pesquisa de Solicitações de Compras"));
}

void TfrmDlgPesquisaSolicitacoesCompras::ValidarPesquisa() {}

void TfrmDlgPesquisaSolicitacoesCompras::CampoAlterado() {}

void TfrmDlgPesquisaSolicitacoesCompras::MontarSQL() {}

bool TfrmDlgPesquisaSolicitacoesCompras::Pesquisar(IBundlePtr& Dados, int Opcoes) {
    // The bundle is made before the dialog opens, so a cancelled search can still turn a null
    // Dados into an empty bundle: test the returned bool, not the pointer.
    if (!Dados) Dados = std::make_shared<TBundle>();
    TFormPtr<TfrmDlgPesquisaSolicitacoesCompras> f(TForm::Create<TfrmDlgPesquisaSolicitacoesCompras>());
    f->Opcoes = Opcoes;
    if (f->ShowModal() != mrOk) return false;
    TClientDataSet& d = f->cdsDados;
    Dados->SetInteger(QStringLiteral("id"), d.FieldByName(QStringLiteral("ID")).AsInteger());
    Dados->SetInteger(QStringLiteral("codigo"), d.FieldByName(QStringLiteral("CODIGO")).AsInteger());
    Dados->SetString(QStringLiteral("descricao"), d.FieldByName(QStringLiteral("DESCRICAO")).AsString());
    return true;
}

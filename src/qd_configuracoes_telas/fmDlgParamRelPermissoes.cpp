#include "fmDlgParamRelPermissoes.h"

#include "repListagemPermissoes.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <MessageHook.h>
#include <dmUsuarios.h>
#include <fmDlgPesquisaCodDesc.h>
#include <ztButton.h>

#include <QGridLayout>
#include <QLabel>

namespace fmDlgParamRelPermissoes_impl {

// The users (groups left out) by code or name.
class TfrmDlgPesquisaUsuarios : public TfrmDlgPesquisaCodDesc {
public:
    using TfrmDlgPesquisaCodDesc::TfrmDlgPesquisaCodDesc;

protected:
    QString CampoCodigo() const override { return QStringLiteral("acodusuario"); }
    QString CampoDescricao() const override { return QStringLiteral("anomeusuario"); }
    QString NomeTabela() const override {
        return QStringLiteral("(select acodusuario, anomeusuario from usuarios where tipo = 'U') u");
    }
};

}  // namespace fmDlgParamRelPermissoes_impl

using namespace fmDlgParamRelPermissoes_impl;

TfrmDlgParamRelPermissoes::TfrmDlgParamRelPermissoes(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) {
    setObjectName(QStringLiteral("frmDlgParamRelPermissoes"));
    SetCaption(QStringLiteral("Listagem de permissões do usuário"));
    CriarComponentes();
}

void TfrmDlgParamRelPermissoes::CriarComponentes() {
    auto* grade = new QGridLayout(Corpo());
    grade->setContentsMargins(16, 16, 16, 8);
    lblCodigo = new QLabel(QStringLiteral("Usuário (F3 pesquisa):"), Corpo());
    lblCodigo->setObjectName(QStringLiteral("lblCodigo"));
    edtCodigo = new TztEdit(Corpo(), QStringLiteral("edtCodigo"));
    edtCodigo->SetEditStyle(esInteger);
    edtCodigo->setFixedWidth(60);
    edtCodigo->setToolTip(QStringLiteral("Código do usuário; F3 abre a pesquisa"));
    lblCodigo->setBuddy(edtCodigo);
    lblNome = new QLabel(Corpo());
    lblNome->setObjectName(QStringLiteral("lblNome"));
    lblNome->setMinimumWidth(260);
    grade->addWidget(lblCodigo, 0, 0, 1, 2);
    grade->addWidget(edtCodigo, 1, 0);
    grade->addWidget(lblNome, 1, 1);
    grade->setColumnStretch(1, 1);
    grade->setRowStretch(2, 1);
    edtCodigo->SetAsInteger(0);
    lblNome->clear();
    btnOk->SetModalResult(mrNone);
    btnAjuda->setVisible(false);
    Ligar(edtCodigo, &TztCustomEdit::Exit, this, &TfrmDlgParamRelPermissoes::edtCodigoExit);
    Ligar(btnOk, &TButton::clicked, this, &TfrmDlgParamRelPermissoes::btnOkClick);
    SetActiveControl(edtCodigo);
}

void TfrmDlgParamRelPermissoes::Executar() {
    TFormPtr<TfrmDlgParamRelPermissoes> f(TForm::Create<TfrmDlgParamRelPermissoes>());
    f->ShowModal();
}

void TfrmDlgParamRelPermissoes::edtCodigoExit() {
    QString nome;
    lblNome->setText(TUsuarios::ObterNomeUsuario(int(edtCodigo->AsInteger()), nome)
                         ? nome
                         : QStringLiteral("(USUÁRIO NÃO CADASTRADO)"));
}

void TfrmDlgParamRelPermissoes::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F3 && focusWidget() == edtCodigo) {
        Key = 0;
        int codigo = 0;
        QString nome;
        if (PesquisarUsuario(codigo, nome)) {
            edtCodigo->SetAsInteger(codigo);
            lblNome->setText(nome);
        }
        return;
    }
    TfrmDlgOkCancelHelpApp::FormKeyDown(Key, Shift);
}

bool TfrmDlgParamRelPermissoes::PesquisarUsuario(int& Codigo, QString& Nome) {
    TFormPtr<TfrmDlgPesquisaUsuarios> f(TForm::Create<TfrmDlgPesquisaUsuarios>(this));
    if (f->ShowModal() != mrOk) return false;
    Codigo = f->GetCodigo().toInt();
    Nome = f->GetDescricao();
    return true;
}

void TfrmDlgParamRelPermissoes::btnOkClick() {
    const int codigo = int(edtCodigo->AsInteger());
    TUsuarios usuarios;
    if (!usuarios.CheckExist(codigo)) {
        Application->MessageBox(QStringLiteral("Usuário não cadastrado"), QStringLiteral("Listagem de Permissões"),
                                MB_OK | MB_ICONERROR);
        return;
    }
    Visualizar(codigo);
}

void TfrmDlgParamRelPermissoes::Visualizar(int Codigo) { TqrListagemPermissoes::Visualizar(Codigo); }

#include "fmDlgAlterarSenha.h"

#include "uControlesConfiguracoes.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <MessageHook.h>
#include <dmUsuarios.h>
#include <ztButton.h>

#include <QGridLayout>
#include <QLabel>

TfrmDlgAlterarSenha::TfrmDlgAlterarSenha(QWidget* Owner, bool ExigirSenhaAnterior, TConferirSenha ConferirAnterior)
    : TfrmDlgOkCancelHelpApp(Owner),
      FExigirSenhaAnterior(ExigirSenhaAnterior),
      FConferirAnterior(std::move(ConferirAnterior)) {
    CriarComponentes();
}

void TfrmDlgAlterarSenha::CriarComponentes() {
    using ControlesConfiguracoes::NovoRotulo;
    setObjectName(QStringLiteral("frmDlgAlterarSenha"));
    SetCaption(QString::fromUtf8("Alteração de Senha"));
    SetClientSize(360, 250);

    QWidget* corpo = Corpo();
    auto novaSenha = [corpo](const char* Nome) {
        auto* e = new TztEdit(corpo, QLatin1String(Nome));
        e->setEchoMode(QLineEdit::Password);
        e->SetMaxLength(TCustomUsuarios::MaxTamanhoSenha());
        e->clear();
        return e;
    };
    edtSenhaAnterior = novaSenha("edtSenhaAnterior");
    edtNovaSenha = novaSenha("edtNovaSenha");
    edtConfirmeSenha = novaSenha("edtConfirmeSenha");
    lblSenhaAnterior =
        NovoRotulo(corpo, QStringLiteral("lblSenhaAnterior"), QStringLiteral("Senha Anterior:"), edtSenhaAnterior);
    lblNovaSenha = NovoRotulo(corpo, QStringLiteral("lblNovaSenha"), QStringLiteral("Nova Senha:"), edtNovaSenha);
    lblConfirmeSenha = NovoRotulo(corpo, QStringLiteral("lblConfirmeSenha"), QStringLiteral("Confirme a Nova Senha:"),
                                  edtConfirmeSenha);
    edtSenhaAnterior->setEnabled(FExigirSenhaAnterior);
    lblSenhaAnterior->setEnabled(FExigirSenhaAnterior);

    auto* grade = new QGridLayout(corpo);
    grade->setContentsMargins(16, 10, 16, 4);
    grade->setVerticalSpacing(8);
    int linha = 0;
    for (auto [rotulo, campo] : {std::pair<QLabel*, TztEdit*>{lblSenhaAnterior, edtSenhaAnterior},
                                 {lblNovaSenha, edtNovaSenha},
                                 {lblConfirmeSenha, edtConfirmeSenha}}) {
        grade->addWidget(rotulo, linha, 0);
        grade->addWidget(campo, linha++, 1);
    }
    grade->setColumnStretch(1, 1);
    grade->setRowStretch(linha, 1);

    // The dialog closes only once the passwords pass the checks.
    btnOk->SetModalResult(mrNone);
    Ligar(btnOk, &TButton::clicked, this, &TfrmDlgAlterarSenha::btnOkClick);
    setTabOrder(edtSenhaAnterior, edtNovaSenha);
    setTabOrder(edtNovaSenha, edtConfirmeSenha);
    setTabOrder(edtConfirmeSenha, btnOk);
    SetActiveControl(FExigirSenhaAnterior ? edtSenhaAnterior : edtNovaSenha);
}

QString TfrmDlgAlterarSenha::NovaSenha() const { return edtNovaSenha->Text(); }

void TfrmDlgAlterarSenha::btnOkClick() {
    auto recusar = [](const QString& Texto, TztEdit* Campo) {
        Application->MessageBox(Texto, QStringLiteral("Aviso"), MB_OK | MB_ICONWARNING);
        Campo->setFocus(Qt::OtherFocusReason);
        Campo->selectAll();
    };
    if (FExigirSenhaAnterior && !(FConferirAnterior && FConferirAnterior(edtSenhaAnterior->Text())))
        return recusar(QString::fromUtf8("Senha anterior não confere"), edtSenhaAnterior);
    if (edtNovaSenha->Text() != edtConfirmeSenha->Text())
        return recusar(QString::fromUtf8("A senha não foi confirmada exatamente. Por favor, assegure-se de que a "
                                         "nova senha e a confirmação são exatamente iguais"),
                       edtConfirmeSenha);
    // An empty password can never be typed back in at the logon.
    if (edtNovaSenha->Text().isEmpty()) return recusar(QStringLiteral("Informe a nova senha."), edtNovaSenha);
    SetModalResult(mrOk);
}

bool TfrmDlgAlterarSenha::SolicitarNovaSenha(bool ExigirSenhaAnterior, const TConferirSenha& ConferirAnterior,
                                             QString& NovaSenha) {
    TFormPtr<TfrmDlgAlterarSenha> dialogo(
        TForm::Create<TfrmDlgAlterarSenha>(nullptr, ExigirSenhaAnterior, ConferirAnterior));
    if (dialogo->ShowModal() != mrOk) return false;
    NovaSenha = dialogo->NovaSenha();
    return true;
}

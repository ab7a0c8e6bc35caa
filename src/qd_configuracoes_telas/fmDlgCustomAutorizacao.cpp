#include "fmDlgCustomAutorizacao.h"

#include "uCredenciais.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <MessageHook.h>
#include <StdCtrls.h>
#include <dmUsuarios.h>
#include <uAppCoreLogger.h>
#include <ztButton.h>

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

TfrmDlgCustomAutorizacao::TfrmDlgCustomAutorizacao(QWidget* Owner) : TfrmDlgOkCancelHelp(Owner) {
    FUsuarios = std::make_unique<TUsuarios>();  // finding a user loads its rights
    CriarComponentes();
}

TfrmDlgCustomAutorizacao::~TfrmDlgCustomAutorizacao() = default;

void TfrmDlgCustomAutorizacao::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgCustomAutorizacao"));
    SetCaption(QString::fromUtf8("Autorizar operação"));
    SetHelpContext(1120);
    SetClientSize(420, 330);

    QWidget* corpo = Corpo();
    auto* coluna = new QVBoxLayout(corpo);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);

    pnlTopo = new QFrame(corpo);
    pnlTopo->setObjectName(QStringLiteral("pnlTopo"));
    pnlTopo->setStyleSheet(QStringLiteral("#pnlTopo { background: #1f4e79; }"));
    lblTopo = new QLabel(QString::fromUtf8("Executar como usuário diferente"), pnlTopo);
    lblTopo->setObjectName(QStringLiteral("lblTopo"));
    lblTopo->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
    auto* topo = new QHBoxLayout(pnlTopo);
    topo->setContentsMargins(12, 6, 12, 6);
    topo->addWidget(lblTopo);
    coluna->addWidget(pnlTopo);

    pnlMsg = new QFrame(corpo);
    pnlMsg->setObjectName(QStringLiteral("pnlMsg"));
    pnlMsg->setStyleSheet(QStringLiteral("#pnlMsg { background: #fff4e5; border-bottom: 1px solid #e0c090; }"));
    lblMsg = new QLabel(QStringLiteral("Acesso Negado!"), pnlMsg);
    lblMsg->setObjectName(QStringLiteral("lblMsg"));
    lblMsg->setWordWrap(true);
    lblMsg->setStyleSheet(QStringLiteral("color: #a00000; font-weight: bold;"));
    auto* msg = new QHBoxLayout(pnlMsg);
    msg->setContentsMargins(12, 8, 12, 8);
    msg->addWidget(lblMsg);
    coluna->addWidget(pnlMsg);

    auto* credenciais = new QWidget(corpo);
    auto* grade = new QGridLayout(credenciais);
    grade->setContentsMargins(12, 8, 12, 4);
    edtPermissaoNecessaria = new TztEdit(credenciais, QStringLiteral("edtPermissaoNecessaria"));
    edtPermissaoNecessaria->SetReadOnly(true);
    edtPermissaoNecessaria->setFocusPolicy(Qt::NoFocus);
    edtPermissaoNecessaria->SetColor(QColor(240, 240, 240));
    lblPermissaoNecessaria = new QLabel(QStringLiteral("Permissão Necessaria:"), credenciais);
    lblPermissaoNecessaria->setObjectName(QStringLiteral("lblPermissaoNecessaria"));
    lblNota = new QLabel(
        QString::fromUtf8("É necessário que alguém com autoridade para autorizar esta operação o faça"), credenciais);
    lblNota->setObjectName(QStringLiteral("lblNota"));
    lblNota->setWordWrap(true);
    grade->addWidget(lblPermissaoNecessaria, 0, 0);
    grade->addWidget(edtPermissaoNecessaria, 1, 0);
    grade->addWidget(lblNota, 2, 0);

    grpCredenciais = new QGroupBox(QStringLiteral("Informe suas credenciais"), credenciais);
    grpCredenciais->setObjectName(QStringLiteral("grpCredenciais"));
    auto* campos = new QGridLayout(grpCredenciais);
    edtCodigo = Credenciais::NovoCampoCodigo(grpCredenciais);
    edtCodigo->setFixedWidth(60);
    lblCodigo = new QLabel(QStringLiteral("Operador:"), grpCredenciais);
    lblCodigo->setObjectName(QStringLiteral("lblCodigo"));
    lblCodigo->setBuddy(edtCodigo);
    edtNomeUsuario = new TztEdit(grpCredenciais, QStringLiteral("edtNomeUsuario"));
    edtNomeUsuario->SetReadOnly(true);
    edtNomeUsuario->setFocusPolicy(Qt::NoFocus);
    edtNomeUsuario->SetColor(QColor(240, 240, 240));
    edtNomeUsuario->clear();
    edtSenha = Credenciais::NovoCampoSenha(grpCredenciais);
    lblSenha = new QLabel(QStringLiteral("Senha:"), grpCredenciais);
    lblSenha->setObjectName(QStringLiteral("lblSenha"));
    lblSenha->setBuddy(edtSenha);
    campos->addWidget(lblCodigo, 0, 0);
    campos->addWidget(edtCodigo, 0, 1);
    campos->addWidget(edtNomeUsuario, 0, 2);
    campos->addWidget(lblSenha, 1, 0);
    campos->addWidget(edtSenha, 1, 1, 1, 2);
    campos->setColumnStretch(2, 1);
    grade->addWidget(grpCredenciais, 3, 0);
    grade->setRowStretch(4, 1);
    coluna->addWidget(credenciais, 1);

    btnOk->SetModalResult(mrNone);
    Ligar(btnOk, &TButton::clicked, this, &TfrmDlgCustomAutorizacao::btnOkClick);
    Ligar(edtCodigo, &TztCustomEdit::Exit, this, &TfrmDlgCustomAutorizacao::edtCodigoExit);
    Ligar(edtSenha, &TztCustomEdit::Enter, this, &TfrmDlgCustomAutorizacao::edtSenhaEnter);
    Ligar(edtSenha, &TztCustomEdit::Exit, this, &TfrmDlgCustomAutorizacao::edtSenhaExit);
    setTabOrder(edtCodigo, edtSenha);
    setTabOrder(edtSenha, btnOk);
    setTabOrder(btnOk, btnCancela);
    SetActiveControl(edtCodigo);
}

void TfrmDlgCustomAutorizacao::SetPermissao(const QString& Chave, const QString& Descricao) {
    FPermissao = Chave;
    edtPermissaoNecessaria->SetText(QStringLiteral("%1 (%2)").arg(Descricao, Chave));
}

void TfrmDlgCustomAutorizacao::SetMensagem(const QString& Texto) {
    if (!Texto.trimmed().isEmpty()) {
        lblMsg->setText(Texto);
        return;
    }
    const int altura = pnlMsg->sizeHint().height();
    pnlMsg->setVisible(false);
    SetClientSize(width(), height() - altura);
}

int TfrmDlgCustomAutorizacao::CodigoUsuario() const { return FUsuarios->GetCodigo().toInt(); }
QString TfrmDlgCustomAutorizacao::NomeUsuario() const { return FUsuarios->GetNome(); }

void TfrmDlgCustomAutorizacao::edtCodigoExit() {
    if (focusWidget() == btnCancela) return;
    Credenciais::LocalizarOperador(*FUsuarios, edtCodigo, edtNomeUsuario, edtSenha);
}

void TfrmDlgCustomAutorizacao::edtSenhaEnter() { Credenciais::EntrarSenha(edtSenha, btnOk); }
void TfrmDlgCustomAutorizacao::edtSenhaExit() { Credenciais::SairSenha(edtSenha, btnOk); }

bool TfrmDlgCustomAutorizacao::ConferirUsuario() {
    // The code typed now, even when Ok was pressed without leaving its field.
    if (!FUsuarios->GetCodigo().isNull() && FUsuarios->GetCodigo().toString() == edtCodigo->Text().trimmed() &&
        !FUsuarios->GetInativo())
        return true;
    edtCodigoExit();
    return !FUsuarios->GetCodigo().isNull() && FUsuarios->GetCodigo().toString() == edtCodigo->Text().trimmed();
}

void TfrmDlgCustomAutorizacao::btnOkClick() {
    if (!ConferirUsuario()) return;
    const int codigo = CodigoUsuario();
    auto registrar = [codigo](const char* Texto) {
        if (auto log = GetLogger()) log->Info(QString::fromUtf8(Texto).arg(codigo));
    };
    if (!FUsuarios->ConferirSenha(Credenciais::SenhaDigitada(edtSenha))) {
        Credenciais::AvisarSenhaInvalida(edtSenha);
        registrar("Falha na autorização: Senha inválida. Código do Usuário = %1");
        // Guessing passwords here gets as far as at the logon.
        if (++FFalhas >= MaxTentativas()) SetModalResult(mrCancel);
        return;
    }
    if (FUsuarios->Permissoes().PodeAcessar(FPermissao)) {
        SetModalResult(mrOk);
        return;
    }
    Application->MessageBox(QString::fromUtf8("Desculpe, mas você não tem permissão para autorizar esta operação"),
                            QStringLiteral("Aviso"), MB_OK | MB_ICONWARNING);
    edtSenha->setFocus(Qt::OtherFocusReason);
    edtSenha->selectAll();
    registrar("Falha na autorização: Usuário não tem a permissão necessária. Código do Usuário = %1");
}

#include "uCredenciais.h"

#include <CustomEdit.h>
#include <Forms.h>
#include <MessageHook.h>
#include <StdCtrls.h>
#include <dmUsuarios.h>
#include <uAppCore.h>
#include <uAppCoreLogger.h>

#include <QApplication>
#include <QPalette>

namespace Credenciais {

QString TextoSenhaInvalida() {
    return QString::fromUtf8(
        "Senha inválida. Por favor, verifique se a tecla CAPS LOCK não está ativada por engano e tente novamente");
}

TztEdit* NovoCampoCodigo(QWidget* Pai) {
    auto* e = new TztEdit(Pai, QStringLiteral("edtCodigo"));
    e->SetEditStyle(esInteger);
    e->SetText(QStringLiteral("1"));
    e->setToolTip(QString::fromUtf8("Código do usuário"));
    return e;
}

TztEdit* NovoCampoSenha(QWidget* Pai) {
    auto* e = new TztEdit(Pai, QStringLiteral("edtSenha"));
    e->setToolTip(QString::fromUtf8("Senha do usuário"));
    e->SetAutoSelect(false);
    SairSenha(e, nullptr);
    return e;
}

namespace uCredenciais_impl {
void Colorir(TztEdit* Senha, const QColor& Cor) {
    QPalette p = Senha->palette();
    p.setColor(QPalette::Text, Cor);
    Senha->setPalette(p);
}
}  // namespace uCredenciais_impl
using namespace uCredenciais_impl;

void EntrarSenha(TztEdit* Senha, TButton* Ok) {
    if (Ok) Ok->SetDefault(true);
    if (Senha->echoMode() == QLineEdit::Normal &&
        (Senha->Text() == QLatin1String(MarcadorSenha) || Senha->Text().isEmpty())) {
        Senha->clear();
        Senha->setEchoMode(QLineEdit::Password);
        Senha->SetMaxLength(TCustomUsuarios::MaxTamanhoSenha());
        Colorir(Senha, QApplication::palette().color(QPalette::Text));
    }
}

void SairSenha(TztEdit* Senha, TButton* Ok) {
    if (Ok) Ok->SetDefault(false);
    if (Senha->Text().trimmed().isEmpty()) {
        // The placeholder is longer than any password.
        Senha->SetMaxLength(0);
        Senha->setEchoMode(QLineEdit::Normal);
        Senha->SetText(QLatin1String(MarcadorSenha));
        Colorir(Senha, QColor(Qt::gray));
    }
}

QString SenhaDigitada(const TztEdit* Senha) {
    return Senha->echoMode() == QLineEdit::Password ? Senha->Text() : QString();
}

bool LocalizarOperador(TUsuarios& Usuarios, TztEdit* Codigo, TztEdit* Nome, TztEdit* Senha) {
    bool ok = false;
    const int codigo = Codigo->Text().trimmed().toInt(&ok);
    if (ok && Usuarios.FindByKey(codigo)) {
        Nome->SetText(Usuarios.GetNome());
        if (Usuarios.GetInativo()) {
            Codigo->setFocus(Qt::OtherFocusReason);
            throw ESecurityError(QStringLiteral("Acesso negado"));
        }
        Senha->setFocus(Qt::OtherFocusReason);
        return true;
    }
    Nome->clear();
    Codigo->setFocus(Qt::OtherFocusReason);
    if (auto log = GetLogger()) log->Info(QString::fromUtf8("Aviso: Usuário não cadastrado"));
    Application->MessageBox(QString::fromUtf8("Usuário não cadastrado"), QStringLiteral("Aviso"),
                            MB_OK | MB_ICONINFORMATION);
    return false;
}

void AvisarSenhaInvalida(TztEdit* Senha) {
    Application->MessageBox(TextoSenhaInvalida(), QStringLiteral("Aviso"), MB_OK | MB_ICONWARNING);
    Senha->setFocus(Qt::OtherFocusReason);
    Senha->selectAll();
}

}  // namespace Credenciais

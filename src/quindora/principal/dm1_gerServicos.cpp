// The services of the start-up module every screen relies on.
#include "dm1_ger.h"

#include <Forms.h>
#include <MessageHook.h>
#include <dmUsuarios.h>
#include <uAppCore.h>
#include <uNFeException.h>
#include <uVarConst.h>
#include <ztDialogs.h>

#include <QApplication>
#include <QPalette>
#include <QToolTip>
#include <QWidget>

#include <memory>

namespace dm1_gerServicos_impl {

void Registrar(TLogLevel Nivel, const QString& Texto) {
    try {
        if (auto log = GetLogger()) log->Log(Byte(Nivel), Texto);
    } catch (...) {
        // The handler never raises: a broken logger loses the line only.
    }
}

void RepintarFormPrincipal() {
    if (auto* principal = Application ? dynamic_cast<QWidget*>(Application->MainForm()) : nullptr) principal->update();
}

}  // namespace dm1_gerServicos_impl

void Tdm1::ApplicationEvents1Exception(const std::exception& E) {
    using namespace dm1_gerServicos_impl;
    Screen->SetCursor(crDefault);
    const auto* excecao = dynamic_cast<const Exception*>(&E);
    const QString mensagem = excecao ? excecao->Message() : QString::fromLocal8Bit(E.what());
    if (dynamic_cast<const uAppCore::EValidationError*>(&E)) {
        Registrar(llDebug, mensagem);
        MessageBox(mensagem, QString::fromUtf8("Validação de dados"), MB_OK | MB_ICONINFORMATION);
        return;
    }
    Registrar(llError, mensagem);
    if (const auto* nfe = dynamic_cast<const ENfeException*>(&E))
        ExibirErroNFe(*nfe, &Tdm1::EnviarRelatorioErro);
    else
        Application->ShowException(E);
}

// Only a supervisor may release what needs one: a plain user's own password
// must not open the supervisor's door.
void Tdm1::ztPwdDlgValidate(QObject*, const QString& NomeUsuario, const QString& Senha, bool& Valido) {
    TUsuarios usuarios;
    usuarios.SetCarregarPermissoes(false);
    Valido = usuarios.LocalizarPorNome(NomeUsuario) && usuarios.GetSupervisor() && !usuarios.GetInativo() &&
             usuarios.ConferirSenha(Senha);
    if (!Valido)
        MostrarAviso(
            QString::fromUtf8("Senha inválida. Por favor, verifique se a tecla CAPS LOCK não está ativada "
                              "por engano e tente novamente"));
}

void Tdm1::UsuarioChanged(QObject*) {
    ILoggerPtr log = GetLogger();
    log->Enter(QStringLiteral("Tdm1.UsuarioChanged"));
    log->Debug(QString::fromUtf8("Usuário alterado"));
    if (OpcoesPesquisaCliente && UsuarioLogado)
        OpcoesPesquisaCliente->SetBoolean(QStringLiteral("ExibirFone"),
                                          UsuarioLogado->Permissoes().PodeAcessar(QStringLiteral("VER_FONECEL_CLI")));
    dm1_gerServicos_impl::RepintarFormPrincipal();
    log->Leave();
}

void Tdm1::EmpresaChanged(QObject*) {
    CopiarEmpresaAtual();
    dm1_gerServicos_impl::RepintarFormPrincipal();
}

void Tdm1::ConfigurarAplicacao() {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    QPalette dicas = QToolTip::palette();
    dicas.setColor(QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xDF));  // the old $DFFFFF, a light yellow
    dicas.setColor(QPalette::ToolTipText, Qt::black);
    QToolTip::setPalette(dicas);
}

std::unique_ptr<TQdReportServerClient> TQdReportServerFactory::CriarCliente() {
    auto Configuracao = std::make_shared<TConfiguration>();
    Configuracao->SetString(QStringLiteral("server.endpoint"), QStringLiteral("http://localhost:8080/api/v1"));
    return std::make_unique<TQdReportServerClient>(Configuracao);
}

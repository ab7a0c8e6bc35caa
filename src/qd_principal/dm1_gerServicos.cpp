// The services of the start-up module every screen relies on.
#include "dm1_ger.h"

#include <Forms.h>
#include <MessageHook.h>
#include <dmUsuarios.h>
#include <uAppCore.h>
#include <uNFeException.h>
#include <uVarConst.h>
#include <ztDialogs.h>
#include <ztFunc.h>

#include <QApplication>
#include <QHelpEvent>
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

// The settings pages a supervisor may open besides the ones everybody sees.
constexpr const char* AbasSupervisor[] = {"ExibirAbaGeral",       "ExibirAbaPreferencias", "ExibirAbaVendas",
                                          "ExibirAbaFaturamento", "ExibirAbaFinanceiro",   "ExibirAbaEmail"};

// How long a hint stays up (the old Application.HintHidePause); Qt's own
// time grows with the text's length.
constexpr int PausaDicasMs = 8000;

// Shows each widget's hint for PausaDicasMs. Menus show their entries' hints
// themselves, so only widgets with a hint of their own are taken.
class TPausaDicas : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* Alvo, QEvent* Evento) override {
        if (Evento->type() != QEvent::ToolTip || !Alvo->isWidgetType()) return false;
        auto* controle = static_cast<QWidget*>(Alvo);
        if (controle->toolTip().isEmpty()) return false;
        QToolTip::showText(static_cast<QHelpEvent*>(Evento)->globalPos(), controle->toolTip(), controle, QRect(),
                           PausaDicasMs);
        return true;
    }
};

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
        ExibirErroNFe(*nfe, &Tdm1::EnviarRelatorioErro, MessageBox);
    else if (TApplication* aplicacao = TApplication::Instancia())
        aplicacao->ShowException(E);
    else
        // Off the main thread or before Qt's application: still told, never dropped.
        MessageBox(mensagem, QCoreApplication::applicationName(), MB_OK | MB_ICONERROR);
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
    if (OpcoesAbasConfiguracoes && UsuarioLogado) {
        // Every logon starts again from the pages everybody sees: after a log-off
        // a plain user must not keep the previous supervisor's.
        if (!FAbasPadrao) {
            FAbasPadrao = std::make_shared<TConfiguration>();
            FAbasPadrao->Assign(*OpcoesAbasConfiguracoes);
        }
        OpcoesAbasConfiguracoes->Assign(*FAbasPadrao);
        if (UsuarioLogado->GetSupervisor())
            for (const char* chave : dm1_gerServicos_impl::AbasSupervisor)
                OpcoesAbasConfiguracoes->SetBoolean(QString::fromLatin1(chave), true);
        const QVariant codigo = UsuarioLogado->GetCodigo();
        OpcoesAbasConfiguracoes->SetBoolean(QStringLiteral("ExibirAbaCustomizacao"),
                                            !codigo.isNull() && codigo.toInt() == 0);
    }
    dm1_gerServicos_impl::RepintarFormPrincipal();
    log->Leave();
}

void Tdm1::EmpresaChanged(QObject*) {
    CopiarEmpresaAtual();
    dm1_gerServicos_impl::RepintarFormPrincipal();
}

void Tdm1::ConfigurarAplicacao() {
    ArquivoAjuda = IncludeTrailingPathDelimiter(PastaDoPrograma()) + QStringLiteral("quindora.hlp");
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    QPalette dicas = QToolTip::palette();
    dicas.setColor(QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xDF));  // the old $DFFFFF, a light yellow
    dicas.setColor(QPalette::ToolTipText, Qt::black);
    QToolTip::setPalette(dicas);
    if (!FPausaDicas) {
        FPausaDicas = std::make_unique<dm1_gerServicos_impl::TPausaDicas>();
        QCoreApplication::instance()->installEventFilter(FPausaDicas.get());
    }
}

std::unique_ptr<TQdReportServerClient> TQdReportServerFactory::CriarCliente() {
    auto Configuracao = std::make_shared<TConfiguration>();
    Configuracao->SetString(QStringLiteral("server.endpoint"), QStringLiteral("http://localhost:8080/api/v1"));
    return std::make_unique<TQdReportServerClient>(Configuracao);
}

#include "fmDlgLogon.h"

#include "fmDlgAlterarSenha.h"
#include "fmDlgPesquisaUsuario.h"
#include "uCredenciais.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <MessageHook.h>
#include <StdCtrls.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmConnection.h>
#include <dmImageLists.h>
#include <dmUsuarios.h>
#include <uAppCore.h>
#include <uAppCoreLogger.h>
#include <uQD_Proc.h>
#include <uTemaSistema.h>
#include <ztButton.h>

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QToolButton>
#include <QVBoxLayout>

namespace fmDlgLogon_impl {

int IdSessaoMonitor = 0;
TfrmDlgLogon::TEsperaInicio EsperaInicio;

void Registrar(void (ILogger::*Nivel)(const QString&, IBundlePtr), const QString& Texto) {
    if (auto log = GetLogger()) ((*log).*Nivel)(Texto, {});
}

QString Codigo3(const QVariant& Codigo) { return QStringLiteral("%1").arg(Codigo.toInt(), 3, 10, QChar(u'0')); }

// The operator who last got in at this station, kept in its station file.
const QString ChaveUltimoOperador = QStringLiteral("logon.UltimoOperador");

// Operator 0 (the administrator) is a code like any other.
QString UltimoOperador() {
    if (ArquivoConfig.isEmpty()) return {};
    bool ok = false;
    const int codigo = GetLocalConfig().LerString(ChaveUltimoOperador, QString()).trimmed().toInt(&ok);
    return ok && codigo >= 0 ? QString::number(codigo) : QString();
}

void GuardarUltimoOperador(int Codigo) {
    if (ArquivoConfig.isEmpty()) return;
    try {
        GetLocalConfig().GravarString(ChaveUltimoOperador, QString::number(Codigo));
    } catch (const Exception& E) {
        // Only a convenience for the next logon: this one goes on.
        if (auto log = GetLogger()) log->LogException(E);
    }
}

// Letters and digits a person reads back without doubt (no 0/O, 1/l/I).
QString NovaSenhaProvisoria() {
    static const QString Simbolos = QStringLiteral("ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnpqrstuvwxyz23456789");
    QString senha;
    for (int i = 0; i < 8; ++i)
        senha += Simbolos.at(int(QRandomGenerator::system()->bounded(quint32(Simbolos.size()))));
    return senha;
}

}  // namespace fmDlgLogon_impl

using namespace fmDlgLogon_impl;

TfrmDlgLogon::TfrmDlgLogon(QWidget* Owner) : TfrmDlgOkCancelHelp(Owner) {
    Registrar(&ILogger::Debug, QStringLiteral("Inicializando tela de login..."));
    FUsuarios = std::make_unique<TUsuarios>();
    FUsuarios->SetCarregarPermissoes(false);
    CriarComponentes();
    Registrar(&ILogger::Debug, QStringLiteral("Tela de login inicializada com sucesso"));
}

TfrmDlgLogon::~TfrmDlgLogon() = default;

void TfrmDlgLogon::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgLogon"));
    SetCaption(QStringLiteral("Acesso ao Sistema"));
    setWindowFlag(Qt::FramelessWindowHint, true);
    SetClientSize(470, 300);
    setFixedSize(470, 300);
    SetHelpContext(1120);
    btnAjuda->setVisible(false);

    QWidget* corpo = Corpo();
    auto* coluna = new QVBoxLayout(corpo);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);

    pnlTitulo = new QFrame(corpo);
    pnlTitulo->setObjectName(QStringLiteral("pnlTitulo"));
    pnlTitulo->setFixedHeight(44);
    pnlTitulo->setStyleSheet(QStringLiteral(
        "#pnlTitulo { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #1f4e79, stop:1 #5b9bd5); "
        "border-bottom: 2px solid #17375e; }"));
    lblTitulo = new QLabel(QStringLiteral("Seja Bem Vindo ao Quindora"), pnlTitulo);
    lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
    lblTitulo->setStyleSheet(QStringLiteral("color: white; font-size: 15pt; font-weight: bold;"));
    auto* titulo = new QHBoxLayout(pnlTitulo);
    titulo->setContentsMargins(14, 0, 14, 0);
    titulo->addWidget(lblTitulo);
    coluna->addWidget(pnlTitulo);

    auto* meio = new QWidget(corpo);
    auto* grade = new QGridLayout(meio);
    grade->setContentsMargins(14, 12, 14, 6);
    grade->setHorizontalSpacing(6);
    grade->setVerticalSpacing(4);

    pnlFoto = new QFrame(meio);
    pnlFoto->setObjectName(QStringLiteral("pnlFoto"));
    pnlFoto->setFixedSize(110, 120);
    pnlFoto->setStyleSheet(QStringLiteral("#pnlFoto { border: 1px solid #a0a0a0; border-radius: 16px; }"));
    imgFotoUsuario = new QLabel(pnlFoto);
    imgFotoUsuario->setObjectName(QStringLiteral("imgFotoUsuario"));
    imgFotoUsuario->setAlignment(Qt::AlignCenter);
    imgFotoUsuario->setScaledContents(false);
    auto* foto = new QVBoxLayout(pnlFoto);
    foto->setContentsMargins(6, 6, 6, 6);
    foto->addWidget(imgFotoUsuario);
    grade->addWidget(pnlFoto, 0, 0, 6, 1, Qt::AlignTop);

    edtCodigo = Credenciais::NovoCampoCodigo(meio);
    // Operator 1 is often not registered: the station's last one, or nothing.
    edtCodigo->SetText(UltimoOperador());
    edtCodigo->setFixedWidth(60);
    lblCodigo = new QLabel(QStringLiteral("Operador:"), meio);
    lblCodigo->setObjectName(QStringLiteral("lblCodigo"));
    lblCodigo->setBuddy(edtCodigo);
    edtNomeUsuario = new TztEdit(meio, QStringLiteral("edtNomeUsuario"));
    edtNomeUsuario->SetReadOnly(true);
    edtNomeUsuario->setFocusPolicy(Qt::NoFocus);
    edtNomeUsuario->SetColor(QColor(240, 240, 240));
    edtSenha = Credenciais::NovoCampoSenha(meio);
    lblSenha = new QLabel(QStringLiteral("Senha:"), meio);
    lblSenha->setObjectName(QStringLiteral("lblSenha"));
    lblSenha->setBuddy(edtSenha);

    auto novoLink = [meio](const char* Nome, const QString& Texto) {
        auto* l = new QLabel(QStringLiteral("<a href=\"#\">%1</a>").arg(Texto), meio);
        l->setObjectName(QLatin1String(Nome));
        l->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
        l->setEnabled(false);
        return l;
    };
    lnkAlterarSenha = novoLink("lnkAlterarSenha", QStringLiteral("Alterar senha"));
    lnkEsqueciSenha = novoLink("lnkEsqueciSenha", QStringLiteral("Esqueci minha senha"));

    grade->addWidget(lblCodigo, 0, 1, 1, 2);
    grade->addWidget(edtCodigo, 1, 1);
    grade->addWidget(edtNomeUsuario, 1, 2);
    spdFindUsuario = new TSpeedButton(meio, QStringLiteral("spdFindUsuario"));
    spdFindUsuario->setToolTip(QStringLiteral("Clique aqui para pesquisar os Usuários."));
    spdFindUsuario->setFocusPolicy(Qt::NoFocus);
    if (ImageLists) spdFindUsuario->SetGlyph(ImageLists->ImagesDaBarra.Imagem(24));
    grade->addWidget(spdFindUsuario, 1, 3);
    grade->addWidget(lblSenha, 2, 1, 1, 2);
    grade->addWidget(edtSenha, 3, 1, 1, 2);
    auto* links = new QHBoxLayout;
    links->addWidget(lnkAlterarSenha);
    links->addStretch();
    links->addWidget(lnkEsqueciSenha);
    grade->addLayout(links, 4, 1, 1, 2);
    grade->setColumnStretch(2, 1);
    grade->setRowStretch(5, 1);
    coluna->addWidget(meio, 1);

    pnlSuporte = new QFrame(corpo);
    pnlSuporte->setObjectName(QStringLiteral("pnlSuporte"));
    pnlSuporte->setStyleSheet(QStringLiteral("#pnlSuporte { background: #eef3f8; border-top: 1px solid #c8d4e0; }"));
    lblNomeAplicativo = new QLabel(pnlSuporte);
    lblNomeAplicativo->setObjectName(QStringLiteral("lblNomeAplicativo"));
    lblNomeAplicativo->setStyleSheet(QStringLiteral("font-weight: bold;"));
    lblSuporte = new QLabel(QString::fromUtf8("Suporte: segunda a sexta, das 8h às 18h"), pnlSuporte);
    lblSuporte->setObjectName(QStringLiteral("lblSuporte"));
    auto* suporte = new QHBoxLayout(pnlSuporte);
    suporte->setContentsMargins(14, 4, 14, 4);
    suporte->addWidget(lblNomeAplicativo);
    suporte->addStretch();
    suporte->addWidget(lblSuporte);
    coluna->addWidget(pnlSuporte);

    quint16 major = 0, minor = 0, release = 0, build = 0;
    GetFileVersion(QCoreApplication::applicationFilePath(), major, minor, release, build);
    AjustarLinks();
    lblNomeAplicativo->setText(QStringLiteral("Quindora %1.%2.%3.%4").arg(major).arg(minor).arg(release).arg(build));

    edtNomeUsuario->clear();
    MostrarFoto();

    btnOk->SetModalResult(mrNone);
    Ligar(btnOk, &TButton::clicked, this, &TfrmDlgLogon::btnOkClick);
    Ligar(edtCodigo, &TztCustomEdit::Exit, this, &TfrmDlgLogon::edtCodigoExit);
    Ligar(edtSenha, &TztCustomEdit::Enter, this, &TfrmDlgLogon::edtSenhaEnter);
    Ligar(edtSenha, &TztCustomEdit::Exit, this, &TfrmDlgLogon::edtSenhaExit);
    Ligar(spdFindUsuario, &QToolButton::clicked, this, &TfrmDlgLogon::spdFindUsuarioClick);
    Ligar(lnkAlterarSenha, &QLabel::linkActivated, this, [this](const QString&) { lnkAlterarSenhaClick(); });
    Ligar(lnkEsqueciSenha, &QLabel::linkActivated, this, [this](const QString&) { lnkEsqueciSenhaClick(); });
    setTabOrder(edtCodigo, edtSenha);
    setTabOrder(edtSenha, btnOk);
    setTabOrder(btnOk, btnCancela);
    SetActiveControl(edtCodigo);
}

void TfrmDlgLogon::FormShow() {
    TfrmDlgOkCancelHelp::FormShow();
    // The themed look drops the title band for the plain one.
    // Shown before the settings load, it goes by the theme the entry read.
    const bool tema = (Config ? Config->GetTemaSistema() : TemaSistemaAtual) == 1;
    pnlTitulo->setVisible(!tema);
}

void TfrmDlgLogon::FormKeyPress(QChar& Key) {
    TfrmDlgOkCancelHelp::FormKeyPress(Key);
    if (FSequencia.Digitar(Key)) PersonalizarCliente();
}

void TfrmDlgLogon::FormKeyDown(Word& Key, TShiftState Shift) {
    TfrmDlgOkCancelHelp::FormKeyDown(Key, Shift);
    if (Key != VK_F3 || Shift != 0 || !edtCodigo->hasFocus()) return;
    Key = 0;
    spdFindUsuarioClick();
}

void TfrmDlgLogon::spdFindUsuarioClick() {
    IBundlePtr escolhido;
    if (!TfrmDlgPesquisaUsuario::PesquisarUsuario(escolhido, TfrmDlgPesquisaUsuario::fpSoUsuarios)) return;
    edtCodigo->SetText(QString::number(escolhido->GetInteger(QStringLiteral("codigo"))));
    edtCodigoExit();
}

void TfrmDlgLogon::DefinirSessaoMonitor(int Id) { IdSessaoMonitor = Id; }
int TfrmDlgLogon::SessaoMonitor() { return IdSessaoMonitor; }
void TfrmDlgLogon::DefinirEsperaInicio(TEsperaInicio Espera) { EsperaInicio = std::move(Espera); }

QString TfrmDlgLogon::CodigoDigitado() const { return edtCodigo->Text().trimmed(); }

bool TfrmDlgLogon::UsuarioEncontrado() const { return !FUsuarios->GetCodigo().isNull(); }

void TfrmDlgLogon::MostrarFoto() {
    QPixmap foto;
    if (UsuarioEncontrado())
        FUsuarios->CarregarFoto(foto);
    else if (ImageLists && !ImageLists->imgSemFotoUsuario.isEmpty())
        foto = ImageLists->imgSemFotoUsuario.first();
    imgFotoUsuario->setPixmap(foto.isNull() ? QPixmap()
                                            : foto.scaled(96, 106, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void TfrmDlgLogon::edtCodigoExit() {
    ILoggerPtr log = GetLogger();
    if (log) log->Enter(QStringLiteral("TfrmDlgLogon.edtCodigoExit"));
    const auto sair = qScopeGuard([&log] {
        if (log) log->Leave();
    });
    if (focusWidget() == btnCancela) return;
    // The users are read once the start-up has gone through; OK looks the
    // code up again when it has not.
    if (EsperaInicio && !EsperaInicio(nullptr)) return;
    bool encontrado = false;
    try {
        encontrado = Credenciais::LocalizarOperador(*FUsuarios, edtCodigo, edtNomeUsuario, edtSenha);
    } catch (...) {
        lnkAlterarSenha->setEnabled(true);
        lnkEsqueciSenha->setEnabled(true);
        MostrarFoto();
        throw;
    }
    lnkAlterarSenha->setEnabled(encontrado);
    lnkEsqueciSenha->setEnabled(encontrado);
    MostrarFoto();
}

void TfrmDlgLogon::edtSenhaEnter() { Credenciais::EntrarSenha(edtSenha, btnOk); }
void TfrmDlgLogon::edtSenhaExit() { Credenciais::SairSenha(edtSenha, btnOk); }

bool TfrmDlgLogon::ConferirUsuario() {
    // Ctrl+Enter presses Ok without leaving the code field: the typed code,
    // not a user found earlier, is the one that logs on.
    if (UsuarioEncontrado() && FUsuarios->GetCodigo().toString() == CodigoDigitado() && !FUsuarios->GetInativo())
        return true;
    edtCodigoExit();
    return UsuarioEncontrado() && FUsuarios->GetCodigo().toString() == CodigoDigitado();
}

void TfrmDlgLogon::btnOkClick() {
    // The user is never let into a program whose start-up has not finished.
    if (EsperaInicio && !EsperaInicio(this)) return;
    if (!ConferirUsuario()) return;
    if (!FUsuarios->ConferirSenha(Credenciais::SenhaDigitada(edtSenha))) {
        Registrar(&ILogger::Warn, Credenciais::TextoSenhaInvalida());
        Credenciais::AvisarSenhaInvalida(edtSenha);
        if (++FTentativas > 3) {
            Registrar(&ILogger::Warn, QString::fromUtf8("Falha de logon: Número de tentativas esgotadas"));
            SetModalResult(mrCancel);
        } else {
            Registrar(&ILogger::Info, QString::fromUtf8("Falha de logon: Senha inválida"));
        }
        return;
    }
    if (!TrocarSenhaProvisoria()) return;
    const QVariant codigo = FUsuarios->GetCodigo();
    Registrar(&ILogger::Debug, QStringLiteral("Efetuando logon do usuario %1...").arg(codigo.toString()));
    if (UsuarioLogado) UsuarioLogado->FindByKey(codigo);
    Registrar(&ILogger::Info,
              QString::fromUtf8("Sucesso de logon: usuário %1-%2").arg(Codigo3(codigo), FUsuarios->GetNome()));
    AtualizarSessaoMonitor();
    GuardarUltimoOperador(codigo.toInt());
    SetModalResult(mrOk);
}

bool TfrmDlgLogon::TrocarSenhaProvisoria() {
    const int codigo = FUsuarios->GetCodigo().toInt();
    if (!TUsuarios::TemSenhaProvisoria(codigo)) return true;
    Application->MessageBox(
        QString::fromUtf8("Você entrou com uma senha provisória. Cadastre agora a sua nova senha para continuar."),
        QStringLiteral("Aviso"), MB_OK | MB_ICONINFORMATION);
    QString nova;
    if (!SolicitarNovaSenha(false, nova)) {
        edtSenha->setFocus(Qt::OtherFocusReason);
        return false;
    }
    GravarSenha(nova);
    return true;
}

void TfrmDlgLogon::GravarSenha(const QString& Senha) {
    const QVariant codigo = FUsuarios->GetCodigo();
    TUsuarios::GravarSenha(codigo, Senha);
    FUsuarios->FindByKey(codigo);
}

void TfrmDlgLogon::AtualizarSessaoMonitor() {
    if (IdSessaoMonitor == 0) return;
    try {
        FUsuarios->RegistrarNaSessaoMonitor(IdSessaoMonitor);
    } catch (const Exception& E) {
        // The session row only informs the monitor: the logon goes on.
        if (auto log = GetLogger()) log->LogException(E);
    }
}

bool TfrmDlgLogon::SolicitarNovaSenha(bool ExigirSenhaAnterior, QString& NovaSenha) {
    return TfrmDlgAlterarSenha::SolicitarNovaSenha(
        ExigirSenhaAnterior, [this](const QString& Senha) { return FUsuarios->ConferirSenha(Senha); }, NovaSenha);
}

void TfrmDlgLogon::lnkAlterarSenhaClick() {
    if (!UsuarioEncontrado()) return;
    QString nova;
    if (!SolicitarNovaSenha(true, nova)) return;
    GravarSenha(nova);
    Application->MessageBox(QStringLiteral("Senha alterada com sucesso."), QStringLiteral("Alterar senha"),
                            MB_OK | MB_ICONINFORMATION);
}

void TfrmDlgLogon::lnkEsqueciSenhaClick() {
    if (!UsuarioEncontrado()) return;
    const QString titulo = QStringLiteral("Esqueci a minha senha");
    const QString email = FUsuarios->GetFieldValue(QStringLiteral("AEMAIL")).toString().trimmed();
    if (email.isEmpty()) {
        Application->MessageBox(QString::fromUtf8("Desculpe, você não tem um email cadastrado. Dirija-se ao "
                                                  "Administrador e solicite a alteração de senha"),
                                titulo, MB_OK | MB_ICONINFORMATION);
        return;
    }
    if (Application->MessageBox(
            QString::fromUtf8("Uma senha provisória será enviada para o email cadastrado e deverá ser trocada no "
                              "próximo acesso. Caso continue tendo problemas, dirija-se ao Administrador e "
                              "solicite a alteração de senha"),
            titulo, MB_OKCANCEL | MB_ICONINFORMATION) != IDOK)
        return;
    TSMTPData smtp;
    if (Config) Config->PreencherDadosSMTP(0, smtp);
    if (smtp.Host.trimmed().isEmpty()) {
        Application->MessageBox(QString::fromUtf8("Não há uma conta de email da empresa configurada para enviar a "
                                                  "senha. Dirija-se ao Administrador e solicite a alteração de senha"),
                                titulo, MB_OK | MB_ICONWARNING);
        return;
    }
    // The old password can't be read back from its hash: a new temporary one
    // is stored, mailed, and must be replaced at the next logon. Nothing is
    // committed unless the e-mail went out.
    const QVariant codigo = FUsuarios->GetCodigo();
    QString provisoria = NovaSenhaProvisoria();
    TUsuarios::GravarSenhaProvisoria(codigo, provisoria, [&] {
        Enviar(smtp, email, QString::fromUtf8("Solicitação de lembrete de senha"),
               QString::fromUtf8("<p>Sua senha provisória é: <b>%1</b></p><p>Ela deverá ser trocada no próximo "
                                 "acesso ao sistema.</p>")
                   .arg(provisoria));
    });
    provisoria.fill(QChar(u'\0'));
    Registrar(&ILogger::Info,
              QString::fromUtf8("Senha provisória enviada por email ao usuário %1").arg(Codigo3(codigo)));
    FUsuarios->FindByKey(codigo);
}

void TfrmDlgLogon::Enviar(const TSMTPData& Smtp, const QString& Destinatario, const QString& Assunto,
                          const QString& Corpo) {
    EnviarEmail(Smtp, Destinatario, Assunto, true, nullptr, Corpo);
}

void TfrmDlgLogon::AjustarLinks() {
    // The links show for the program's later editions and one customer's layout.
    quint16 major = 0, minor = 0, release = 0, build = 0;
    GetFileVersion(QCoreApplication::applicationFilePath(), major, minor, release, build);
    const bool links8 = major >= 8 || (Config && Config->GetCodCliente() == 4);
    lnkAlterarSenha->setVisible(links8);
    lnkEsqueciSenha->setVisible(links8);
}

bool TfrmDlgLogon::ExibirLogon() {
    int resultado = mrCancel;
    QString codigo;
    {
        TFormPtr<TfrmDlgLogon> dialogo(TForm::Create<TfrmDlgLogon>());
        resultado = dialogo->ShowModal();
        codigo = dialogo->CodigoDigitado();
    }
    if (resultado != mrOk) return false;
    Registrar(&ILogger::Debug, QString::fromUtf8("Carregando informações do usuário %1").arg(Codigo3(codigo.toInt())));
    if (UsuarioLogado) {
        UsuarioLogado->FindByKey(codigo.toInt());
        Registrar(&ILogger::Debug, QString::fromUtf8("Informações do usuário carregadas com sucesso: %1-%2")
                                       .arg(Codigo3(codigo.toInt()), UsuarioLogado->GetNome()));
        // Who entered, where and when, for the audit report; the session goes
        // on when the row cannot be written, and the program's log says why.
        try {
            GravarLogSistema(QString::fromUtf8("Entrada no sistema: usuário %1-%2")
                                 .arg(Codigo3(codigo.toInt()), UsuarioLogado->GetNome()),
                             2, true);
        } catch (const Exception& e) {
            Registrar(&ILogger::Error,
                      QString::fromUtf8("Não foi possível registrar a entrada no log do sistema: %1").arg(e.Message()));
        }
    }
    return true;
}

void TfrmDlgLogon::mousePressEvent(QMouseEvent* Evento) {
    // A borderless dialog: dragged by any point that is no button.
    if (Evento->button() == Qt::LeftButton) FArrasto = Evento->globalPosition().toPoint() - frameGeometry().topLeft();
    TfrmDlgOkCancelHelp::mousePressEvent(Evento);
}

void TfrmDlgLogon::mouseMoveEvent(QMouseEvent* Evento) {
    if (Evento->buttons() & Qt::LeftButton) move(Evento->globalPosition().toPoint() - FArrasto);
    TfrmDlgOkCancelHelp::mouseMoveEvent(Evento);
}

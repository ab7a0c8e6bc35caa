#include "fmCustomMain.h"

#include "dm1_ger.h"
#include "dmMainFormController.h"
#include "uBaixaAutomatica.h"

#include <Guard.h>
#include <IBDatabase.h>
#include <IBSQL.h>
#include <SysUtils.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmConnection.h>
#include <dmEmpresas.h>
#include <dmImageLists.h>
#include <dmProdutos.h>
#include <dmUsuarios.h>
#include <fmDlgBRWizard.h>
#include <fmDlgLogoff.h>
#include <fmDlgLogon.h>
#include <fmDlgNotificacoes.h>
#include <fmPopUp.h>
#include <uAppCore.h>
#include <uAppCoreSistema.h>
#include <uNotificacoes.h>
#include <uQD_Proc.h>
#include <uTasks.h>
#include <MessageHook.h>
#include <ztDialogs.h>

#include <QApplication>
#include <QBoxLayout>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QImageReader>
#include <QJsonObject>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStyle>
#include <QTimer>
#include <QToolBar>

#include <algorithm>
#include <memory>

namespace fmCustomMain_impl {

// Counts the user's unread notifications on an attachment of its own: the
// worker never touches the shared connection.
class TChkNotifTask : public TCustomTask {
public:
    TChkNotifTask() {
        if (Connection) {
            FBanco = Connection->GetDatabase().DatabaseName();
            FParametros = Connection->GetDatabase().Params().Text();
        }
        if (UsuarioLogado) FUsuario = UsuarioLogado->GetCodigo();
    }
    void Execute() override {
        if (FUsuario.isNull() || FBanco.isEmpty()) {
            SetResult(-1);
            return;
        }
        TIBDatabase banco;  // declared before the transaction, which must go first
        banco.SetDatabaseName(FBanco);
        banco.Params().SetText(FParametros);
        banco.SetLoginPrompt(false);
        banco.Open();
        TIBTransaction transacao;
        transacao.SetDefaultDatabase(&banco);
        transacao.Params().SetText(QStringLiteral("concurrency\nnowait\nread"));
        transacao.StartTransaction();
        TIBSQL sql;
        sql.SetDatabase(&banco);
        sql.SetTransaction(&transacao);
        sql.SQL().Add(QStringLiteral("select count(*)"));
        sql.SQL().Add(QStringLiteral("from usuarios_notificacoes"));
        sql.SQL().Add(QStringLiteral("where usuario_id = :usuario_id and lido = 'F'"));
        sql.ParamByName(QStringLiteral("usuario_id")).SetAsInteger(FUsuario.toInt());
        sql.ExecQuery();
        const int n = sql.Fields()[0].AsInteger();
        sql.Close();
        transacao.Commit();
        SetResult(n);
    }

private:
    QString FBanco;
    QString FParametros;
    QVariant FUsuario;
};

const int LargurasPaineis[] = {350, 130, 250, 30, 70, 165, 50};

// The background checks' alert: white, the program's icon, moved by
// dragging, closed by its button or after TempoAlertaMs.
constexpr int TempoAlertaMs = 5000;
class TAlertaTarefa : public QFrame {
public:
    TAlertaTarefa(const QString& Cabecalho, const QString& Mensagem)
        : QFrame(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                              Qt::WindowDoesNotAcceptFocus) {
        setObjectName(QStringLiteral("AlertaTarefa"));
        setAttribute(Qt::WA_DeleteOnClose);
        setAttribute(Qt::WA_ShowWithoutActivating);
        setFrameShape(QFrame::Box);
        setAutoFillBackground(true);
        QPalette cores = palette();
        cores.setColor(QPalette::Window, Qt::white);
        cores.setColor(QPalette::WindowText, Qt::black);
        setPalette(cores);
        setFixedSize(350, 100);
        auto* icone = new QLabel(this);
        QIcon programa;
        if (ExtrairIcone(QCoreApplication::applicationFilePath(), 32, programa)) icone->setPixmap(programa.pixmap(32));
        auto* cabecalho = new QLabel(Cabecalho, this);
        cabecalho->setObjectName(QStringLiteral("lblCabecalho"));
        cabecalho->setStyleSheet(QStringLiteral("font-weight: bold;"));
        auto* fechar = new QPushButton(QStringLiteral("×"), this);
        fechar->setObjectName(QStringLiteral("btnFechar"));
        fechar->setFlat(true);
        fechar->setFixedSize(20, 20);
        fechar->setToolTip(QStringLiteral("Fechar"));
        Ligar(fechar, &QPushButton::clicked, this, [this] { close(); });
        auto* mensagem = new QLabel(Mensagem, this);
        mensagem->setObjectName(QStringLiteral("lblMensagem"));
        mensagem->setWordWrap(true);
        auto* grade = new QGridLayout(this);
        grade->addWidget(icone, 0, 0, 2, 1, Qt::AlignTop);
        grade->addWidget(cabecalho, 0, 1);
        grade->addWidget(fechar, 0, 2, Qt::AlignTop);
        grade->addWidget(mensagem, 1, 1, 1, 2, Qt::AlignTop);
        grade->setColumnStretch(1, 1);
        grade->setRowStretch(1, 1);
        if (const QScreen* tela = QGuiApplication::primaryScreen()) {
            const QRect area = tela->availableGeometry();
            move(area.right() - width() - 8, area.bottom() - height() - 8);
        }
        QTimer::singleShot(TempoAlertaMs, this, &QWidget::close);
    }

protected:
    void mousePressEvent(QMouseEvent* Evento) override {
        FArraste = Evento->globalPosition().toPoint() - pos();
    }
    void mouseMoveEvent(QMouseEvent* Evento) override {
        if (Evento->buttons() & Qt::LeftButton) move(Evento->globalPosition().toPoint() - FArraste);
    }

private:
    QPoint FArraste;
};

QString TextoContingencia(int Modo) {
    switch (Modo) {
        case 1:
            return QString::fromUtf8("NFe em modo Contingência");
        case 5:
            return QStringLiteral("NFe em modo SVC-AN");
        case 6:
            return QStringLiteral("NFe em modo SVC-RS");
        case 4:
            return QStringLiteral("NFe em modo FSDA");
        default:
            return {};
    }
}

// The company's state as its row holds it now: it may have changed while
// nobody was logged on.
void AtualizarUFEmpresa() {
    if (!EmpresaAtual) return;
    const QVariant codigo = EmpresaAtual->GetCodigo();
    if (codigo.isNull() || !EmpresaAtual->FindByKey(codigo)) return;
    UFEmpresa = EmpresaAtual->GetUF().trimmed();
}

void Depurar(const QString& Texto) {
    if (auto log = GetLogger()) log->Debug(Texto);
}

QIcon Icone(int Indice) {
    if (!ImageLists || Indice < 0) return {};
    QIcon icone(ImageLists->imgMainMenu.Imagem(Indice));
    icone.addPixmap(ImageLists->imgMainMenuDisabled.Imagem(Indice), QIcon::Disabled);
    return icone;
}

// Hidden or disabled by the frame, whatever the entry is.
void Exibir(QAction* Item, bool Visivel) {
    if (!Item) return;
    if (auto* i = qobject_cast<TItemAcao*>(Item))
        i->SetOculto(!Visivel);
    else
        Item->setVisible(Visivel);
}
void Habilitar(QAction* Item, bool Habilitado) {
    if (!Item) return;
    if (auto* i = qobject_cast<TItemAcao*>(Item))
        i->SetDesligado(!Habilitado);
    else
        Item->setEnabled(Habilitado);
}

}  // namespace fmCustomMain_impl

using namespace fmCustomMain_impl;

// ---- TItemAcao -----------------------------------------------------------------

TItemAcao::TItemAcao(TAction& Acao, QObject* Owner, const QString& Nome) : QAction(Owner), FAcao(&Acao) {
    setObjectName(Nome);
    setIcon(Icone(Acao.ImageIndex()));
    Sincronizar();
    Ligar(&Acao, &QAction::changed, this, &TItemAcao::Sincronizar);
    Ligar(this, &QAction::triggered, this, [this] {
        FAcao->Execute();
        Sincronizar();  // opening a new screen clears the hub's mark
    });
}

void TItemAcao::SetOculto(bool Valor) {
    FOculto = Valor;
    Sincronizar();
}

void TItemAcao::SetDesligado(bool Valor) {
    FDesligado = Valor;
    Sincronizar();
}

// The shortcut is the hub action's own (a window shortcut of the main
// window); the entry only shows it.
void TItemAcao::Sincronizar() {
    const QKeySequence atalho = FAcao->shortcut();
    setText(atalho.isEmpty() ? FAcao->Caption()
                             : FAcao->Caption() + QLatin1Char('\t') + atalho.toString(QKeySequence::NativeText));
    setToolTip(FAcao->Hint());
    setStatusTip(FAcao->Hint());
    // A command is never drawn as a switch: the hub's mark (a screen new on
    // this station, not opened here yet) shows as a bold entry.
    setCheckable(false);
    QFont fonte = font();
    fonte.setBold(FAcao->isCheckable() && FAcao->isChecked());
    setFont(fonte);
    setEnabled(FAcao->isEnabled() && !FDesligado);
    setVisible(FAcao->isVisible() && !FOculto);
}

// ---- TAssistenteDicas ----------------------------------------------------------

TAssistenteDicas::TAssistenteDicas(QWidget* Owner) : QFrame(Owner) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setAutoFillBackground(true);
    QPalette cores = palette();
    cores.setColor(QPalette::Window, QColor(217, 235, 255));  // the old balloon colour 16772313
    cores.setColor(QPalette::WindowText, Qt::black);
    setPalette(cores);
    setFixedWidth(340);
    auto* layout = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    auto* titulo = new QLabel(QStringLiteral("Novidades"), this);
    titulo->setObjectName(QStringLiteral("lblTitulo"));
    titulo->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 11pt;"));
    topo->addWidget(titulo, 1);
    auto* fechar = new QPushButton(QStringLiteral("Fechar"), this);
    fechar->setObjectName(QStringLiteral("btnFechar"));
    Ligar(fechar, &QPushButton::clicked, this, &QWidget::hide);
    topo->addWidget(fechar);
    layout->addLayout(topo);
    lblTexto = new QLabel(this);
    lblTexto->setObjectName(QStringLiteral("lblTexto"));
    lblTexto->setWordWrap(true);
    lblTexto->setMinimumHeight(60);
    lblTexto->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(lblTexto, 1);
    auto* base = new QHBoxLayout;
    lblPosicao = new QLabel(this);
    base->addWidget(lblPosicao, 1);
    btnAnterior = new QPushButton(QStringLiteral("< Anterior"), this);
    btnAnterior->setObjectName(QStringLiteral("btnAnterior"));
    Ligar(btnAnterior, &QPushButton::clicked, this, &TAssistenteDicas::Anterior);
    base->addWidget(btnAnterior);
    btnProxima = new QPushButton(QString::fromUtf8("Próxima >"), this);
    btnProxima->setObjectName(QStringLiteral("btnProxima"));
    Ligar(btnProxima, &QPushButton::clicked, this, &TAssistenteDicas::Proxima);
    base->addWidget(btnProxima);
    layout->addLayout(base);
    chkNaoMostrar = new QCheckBox(QString::fromUtf8("Não mostrar novamente"), this);
    chkNaoMostrar->setObjectName(QStringLiteral("chkNaoMostrar"));
    Ligar(chkNaoMostrar, &QCheckBox::toggled, this, [this](bool Marcado) {
        if (OnNaoMostrar) OnNaoMostrar(Marcado);
    });
    layout->addWidget(chkNaoMostrar);
    hide();
}

void TAssistenteDicas::Limpar() {
    FDicas.clear();
    FIndice = -1;
    hide();
}

void TAssistenteDicas::Adicionar(const QString& Texto, int Id) { FDicas.append({Texto, Id}); }

QString TAssistenteDicas::Texto() const { return FIndice < 0 ? QString() : FDicas[FIndice].Texto; }

void TAssistenteDicas::ExibirDicas() {
    if (FDicas.isEmpty()) return;
    {
        const QSignalBlocker semAviso(chkNaoMostrar);
        chkNaoMostrar->setChecked(false);
    }
    show();
    raise();
    Mover(0);
}

void TAssistenteDicas::Proxima() { Mover(FIndice + 1); }
void TAssistenteDicas::Anterior() { Mover(FIndice - 1); }

void TAssistenteDicas::Mover(int Indice) {
    if (Indice < 0 || Indice >= FDicas.size()) return;
    FIndice = Indice;
    lblTexto->setText(FDicas[Indice].Texto);
    lblPosicao->setText(QStringLiteral("%1/%2").arg(Indice + 1).arg(FDicas.size()));
    btnAnterior->setEnabled(Indice > 0);
    btnProxima->setEnabled(Indice + 1 < FDicas.size());
    adjustSize();
    Posicionar();
    if (OnMover) OnMover(FDicas[Indice].Id);
}

void TAssistenteDicas::Posicionar() {
    if (!parentWidget()) return;
    const QRect area = parentWidget()->rect();
    move(area.right() - width() - 12, area.bottom() - height() - 12);
}

// ---- TfrmCustomMain ------------------------------------------------------------

TfrmCustomMain::TfrmCustomMain(TMainFormController& Hub, QWidget* Owner) : TForm(Owner), FHub(Hub) {
    setObjectName(QStringLiteral("frmCustomMain"));
    // The one window whose closing ends the program.
    setAttribute(Qt::WA_QuitOnClose, true);
    setWindowState(Qt::WindowMaximized);
    CriarComponentes();
    Application->SetMainForm(this);
}

TfrmCustomMain::~TfrmCustomMain() {
    // The MDI area outlives this class's members and announces its last
    // activation change while dying.
    QObject::disconnect(ClientArea, nullptr, this, nullptr);
    // The filtered widgets die with the base class, after this class's
    // members: their last events (a child leaving) must not reach eventFilter,
    // which reads the panels' list.
    removeEventFilter(this);
    if (ClientArea) ClientArea->viewport()->removeEventFilter(this);
    if (FBarraPaineis) FBarraPaineis->removeEventFilter(this);
    for (QLabel* painel : std::as_const(FPaineis)) painel->removeEventFilter(this);
    if (Config) Config->SetOnModoEmissaoAlterado(nullptr);
    if (Application && Application->MainForm() == this) Application->SetMainForm(nullptr);
}

void TfrmCustomMain::CriarComponentes() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    MainMenu1->setNativeMenuBar(false);
    layout->setMenuBar(MainMenu1);
    tlbMainToolbar = new QToolBar(this);
    tlbMainToolbar->setObjectName(QStringLiteral("tlbMainToolbar"));
    tlbMainToolbar->setIconSize(QSize(32, 32));
    tlbMainToolbar->setStyleSheet(QStringLiteral("QToolBar { border-bottom: 1px solid gray; }"));
    layout->addWidget(tlbMainToolbar);

    auto* meio = new QHBoxLayout;
    meio->setSpacing(0);
    layout->addLayout(meio, 1);
    pnlFavoritos = new QWidget(this);
    pnlFavoritos->setObjectName(QStringLiteral("pnlFavoritos"));
    pnlFavoritos->setFixedWidth(90);
    pnlFavoritos->setMinimumWidth(60);
    pnlFavoritos->setMaximumWidth(300);
    pnlFavoritos->setAutoFillBackground(true);
    auto* favoritos = new QVBoxLayout(pnlFavoritos);
    favoritos->setContentsMargins(0, 0, 0, 0);
    pnlSiglaEmpresa = new QLabel(pnlFavoritos);
    pnlSiglaEmpresa->setObjectName(QStringLiteral("pnlSiglaEmpresa"));
    pnlSiglaEmpresa->setFixedHeight(25);
    pnlSiglaEmpresa->setAlignment(Qt::AlignCenter);
    pnlSiglaEmpresa->hide();
    favoritos->addWidget(pnlSiglaEmpresa);
    pnlBotoes = new QWidget(pnlFavoritos);
    pnlBotoes->setObjectName(QStringLiteral("pnlBotoes"));
    new QVBoxLayout(pnlBotoes);
    favoritos->addWidget(pnlBotoes, 1);
    meio->addWidget(pnlFavoritos);

    ClientArea = new TAreaMDI(this);
    ClientArea->setObjectName(QStringLiteral("ClientArea"));
    ClientArea->setBackground(QColor(117, 167, 221));
    meio->addWidget(ClientArea, 1);
    lblTestVersion = new QLabel(QString::fromUtf8("Esta é uma versão de testes, não pode ser usada em produção"));
    lblTestVersion->setObjectName(QStringLiteral("lblTestVersion"));
    lblTestVersion->setAlignment(Qt::AlignCenter);
    lblTestVersion->setWordWrap(true);
    lblTestVersion->setAttribute(Qt::WA_TransparentForMouseEvents);
    lblTestVersion->setStyleSheet(QStringLiteral("color: #684568; font-size: 60px;"));
    (new QVBoxLayout(ClientArea->viewport()))->addWidget(lblTestVersion);
    lblTestVersion->hide();
    FAssistant1 = new TAssistenteDicas(ClientArea->viewport());
    FAssistant1->setObjectName(QStringLiteral("Assistant1"));
    FAssistant1->OnMover = [this](int Id) { MarcarDicaLida(Id); };
    FAssistant1->OnNaoMostrar = [this](bool Marcado) { AlterarExibirDicas(!Marcado); };
    Ligar(ClientArea, &QMdiArea::subWindowActivated, this, &TfrmCustomMain::ScreenActiveFormChange);
    ClientArea->viewport()->installEventFilter(this);

    CriarBarraDeStatus();
    layout->addWidget(StatusBar1);
    CriarAcoes();
    CriarMenus();
    CriarBarra();
    installEventFilter(this);

    tmrContingencia.setObjectName(QStringLiteral("tmrContingencia"));
    tmrContingencia.setInterval(1000);
    Ligar(&tmrContingencia, &QTimer::timeout, this, &TfrmCustomMain::tmrContingenciaTimer);
    IBEvents1.setObjectName(QStringLiteral("IBEvents1"));
    IBEvents1.Events().Add(QStringLiteral("NOTIF_EVENT"));
    IBEvents1.OnEventAlert = [this](const QString&, int, bool&) { VerificarNotificacoes(); };
    resize(1024, 700);
}

void TfrmCustomMain::CriarBarraDeStatus() {
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    // Panels keep their widths and are cut at the right edge, as the old
    // status bar's were: a layout would squeeze them over each other.
    FBarraPaineis = new QWidget(StatusBar1);
    FBarraPaineis->setMinimumSize(0, QFontMetrics(font()).height() + 4);
    FBarraPaineis->installEventFilter(this);
    StatusBar1->addWidget(FBarraPaineis, 1);
    for (int i = 0; i < 7; ++i) {
        auto* painel = new QLabel(FBarraPaineis);
        painel->setObjectName(QStringLiteral("Panel%1").arg(i));
        painel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        if (i == 3) {
            painel->setAlignment(Qt::AlignCenter);
            painel->installEventFilter(this);
        }
        FPaineis.append(painel);
    }
    SetHaNotificacoes(false);
}

// The last panel reaches the right edge. A panel other than the hints' is at
// least as wide as its text: the operator, the company and the version are
// never cut, whatever the font; the hints give way to them on a narrow screen.
void TfrmCustomMain::PosicionarPaineis() {
    QList<int> larguras;
    int outros = 0;
    for (int i = 0; i < FPaineis.size(); ++i) {
        const QLabel* painel = FPaineis[i];
        int largura = LargurasPaineis[i];
        if (i > 0 && !painel->text().isEmpty())
            largura = std::max(largura, painel->fontMetrics().horizontalAdvance(painel->text()) +
                                            2 * painel->frameWidth() + 2 * painel->margin() + 10);
        larguras << largura;
        if (i > 0) outros += largura;
    }
    larguras[0] = std::clamp(FBarraPaineis->width() - outros, std::min(120, larguras[0]), larguras[0]);
    int x = 0;
    const int altura = FBarraPaineis->height();
    for (int i = 0; i < FPaineis.size(); ++i) {
        const int largura = i + 1 < FPaineis.size() ? larguras[i] : std::max(larguras[i], FBarraPaineis->width() - x);
        FPaineis[i]->setGeometry(x, 0, largura - 2, altura);
        x += largura;
    }
}

void TfrmCustomMain::CriarAcoes() {
    const auto nova = [this](const char* Nome, const QString& Caption, const char* Tecla) {
        auto* a = new TAction(&ActionList1, QString::fromLatin1(Nome));
        a->SetCaption(Caption);
        if (*Tecla) a->SetShortCut(QKeySequence(QString::fromLatin1(Tecla)));
        // A window shortcut: it works wherever the focus is inside the frame.
        addAction(a);
        return a;
    };
    actFecharCortinas = nova("actFecharCortinas", QStringLiteral("Fechar cortinas"), "");
    actFecharCortinas->OnExecute = [this](TAction&) { FecharCortinas(); };
    actMenuEstoque = nova("actMenuEstoque", QStringLiteral("Estoque/Fiscal"), "F5");
    actMenuVendas = nova("actMenuVendas", QStringLiteral("Vendas"), "F6");
    actMenuRecebimentos = nova("actMenuRecebimentos", QStringLiteral("Recebimentos"), "F7");
    actMenuPagamentos = nova("actMenuPagamentos", QStringLiteral("Pagamentos"), "F8");
    TAction* const cortinas[] = {actMenuEstoque, actMenuVendas, actMenuRecebimentos, actMenuPagamentos};
    for (int i = 0; i < 4; ++i) cortinas[i]->OnExecute = [this, i](TAction&) { AlternarCortina(Cortina(i)); };
    // The hub's own shortcuts work in the frame and in its children.
    for (TAction* a : FHub.ActionList1.Actions())
        if (!a->shortcut().isEmpty()) addAction(a);
}

void TfrmCustomMain::CriarBarra() {
    // The glyph shows what the button opens, its colour the group:
    // registries, launches, queries, note history.
    const QColor cadastro(0x1c, 0x71, 0xd8), lancamento(0x2e, 0x8b, 0x57), consulta(0xc2, 0x7c, 0x0e),
        outros(0x3c, 0x44, 0x52);
    struct TBotao {
        const char* Nome;
        const char* Acao;
        bool Separador;  // a separator comes before the button
        const char* Glifo;
        QColor Cor;
    };
    const TBotao Botoes[] = {
        {"tbCadClientes", "actAbrirCadClientes", false, "avatar-default", cadastro},
        {"tbCadFornecedores", "actAbrirCadFornecedores", false, "call-start", cadastro},
        {"tbCadProdutos", "actAbrirCadProdutos", false, "folder", cadastro},
        {"tbLanContasReceber", "actAbrirLanContasReceber", true, "list-add", lancamento},
        {"tbLanContasPagar", "actAbrirLanContasPagar", false, "list-remove", lancamento},
        {"tbLanConhecimentosTransp", "actAbrirLanConhecimentosTransporte", false, "go-jump", lancamento},
        {"tbLanNFeCompra", "actAbrirLanNFeEntCompra", false, "document-new", lancamento},
        {"tbConClientes", "actAbrirConClientes", true, "avatar-default", consulta},
        {"tbConFornecedores", "actAbrirConFornecedores", false, "call-start", consulta},
        {"tbConProdutos", "actAbrirConProdutos", false, "folder", consulta},
        {"tbConProdutosReferencia", "actAbrirConReferencia", false, "edit-find", consulta},
        {"tbConContasReceber", "actAbrirConContasReceber", false, "list-add", consulta},
        {"tbConContasPagar", "actAbrirConContasPagar", false, "list-remove", consulta},
        {"tbConNotas", "actAbrirConNotasFiscaisSai", false, "document-open", consulta},
        {"tbConConhecimentosTransp", "actAbrirConConhecimentosTransp", false, "go-jump", consulta},
        {"tbLanHistNotas", "actAbrirLanHistoricoNotas", true, "document-edit", outros},
        {"tbExtornarPgto", "actAbrirEstornarPgtoNFe", false, "edit-undo", QColor(0xc0, 0x39, 0x2b)},
    };
    for (const TBotao& b : Botoes) {
        TAction* acao = FHub.Acao(QString::fromLatin1(b.Acao));
        Assert(acao != nullptr, QStringLiteral("TfrmCustomMain: the hub has no action %1").arg(QLatin1String(b.Acao)));
        if (b.Separador) tlbMainToolbar->addSeparator();
        auto* botao = new TItemAcao(*acao, tlbMainToolbar, QString::fromLatin1(b.Nome));
        if (acao->ImageIndex() < 0) botao->setIcon(GlifoPrincipal(b.Glifo, b.Cor));
        tlbMainToolbar->addAction(botao);
    }
}

QAction* TfrmCustomMain::ItemMenu(const QString& Nome) const { return findChild<QAction*>(Nome); }

void TfrmCustomMain::MostrarMDI(TForm* Filho) { ClientArea->Mostrar(Filho); }

void TfrmCustomMain::FormCreate() {
    CriarCortinas();
    if (Connection) {
        try {
            IBEvents1.SetDatabase(&Connection->GetDatabase());
            IBEvents1.RegisterEvents();
        } catch (const Exception& E) {
            // Without the listener the notifications are still checked at each showing.
            if (auto log = GetLogger()) log->LogException(E);
        }
    }
    if (Config) Config->SetOnModoEmissaoAlterado([this](QObject*) { ConfigChanged(); });
}

bool TfrmCustomMain::FlagsVersao(bool& SpecialBuild, bool& PrivateBuild, bool& Debug, bool& PreRelease) {
    return GetFileVersionFlags(QCoreApplication::applicationFilePath(), SpecialBuild, PrivateBuild, Debug, PreRelease);
}

void TfrmCustomMain::FormShow() {
    bool especial = false, privada = false, depuracao = false, preliminar = false;
    if (FlagsVersao(especial, privada, depuracao, preliminar) && preliminar) lblTestVersion->show();
    ILoggerPtr log = GetLogger();
    if (log) log->Enter(QStringLiteral("TfrmCustomMain.FormShow"));
    const auto sair = qScopeGuard([&] {
        if (log) log->Leave();
    });
    SetCaption(Application->Title());
    ConfigurarMenus();
    ConfigChanged();
    VerificarNotificacoes();
    AtualizarPaineis();
    if (UsuarioLogado) {
        GetTasksManager()->StopTasks();
        GetTasksManager()->StartTasks();
    }
    if (Config && Config->GetBaixaAuto()) {
        TBaixaAutomatica baixa;
        baixa.Executar();
    }
    VerificarBanco();
    QAction* dicas = ItemMenu(QStringLiteral("mnuExibirDicasAoEntrar"));
    dicas->setChecked(GetLocalConfig().LerBool(QStringLiteral("baloes.ExibirDicasAoEntrar"), true));
    if (dicas->isChecked()) ExibirDicas();
}

void TfrmCustomMain::ConfigurarMenus() {
    if (!Config) return;
    const int cliente = Config->GetCodCliente();
    const bool cliente4 = cliente == 4;
    const QVariant codigo = UsuarioLogado ? UsuarioLogado->GetCodigo() : QVariant();
    const bool usuario0 = !codigo.isNull() && codigo.toInt() == 0;
    for (const char* n : {"mnuManutencoesFinanceiro", "mnuConsultasFinanceiro", "mnuAbrirRelResumoReceitas",
                          "mnuAbrirRelFaturamentoAnalitico", "mnuAbrirRelConfLancFinanceiros", "mnuRequisicoes"})
        Exibir(ItemMenu(QString::fromLatin1(n)), cliente4);
    const bool faturamento =
        QList<int>{4, 11, 21, 34, 36}.contains(cliente) || usuario0 || Config->GetTemFaturamentoNoQuindora();
    Habilitar(ItemMenu(QStringLiteral("mnuNFe")), Config->GetEmiteNFe());
    for (const char* n : {"mnuNFe", "mnuEmiNotasFiscais", "mnuEmiNotasFiscaisModelo1"})
        Exibir(ItemMenu(QString::fromLatin1(n)), faturamento);
    for (const char* n :
         {"mnuLogistica", "mnuGraficos", "mnuGraficosFinanceiro", "mnuRelRequisicoes", "mnuCobranca",
          "mnuCurvaABCVendas", "mnuSincProdutos", "mnuGerarArqTransfAltInc", "mnuGerarArqTransfTodos", "mnuN54"})
        Exibir(ItemMenu(QString::fromLatin1(n)), true);
    Exibir(ItemMenu(QStringLiteral("mnuPrevisaoConsumoPorPeriodo")), false);
    Exibir(ItemMenu(QStringLiteral("mnuComissoes")), Config->GetUsarFaturaComissoes());
    const bool producao = Config->TemModuloProducao();
    for (const char* n : {"mnuProducao", "mnuRelProducao"}) Exibir(ItemMenu(QString::fromLatin1(n)), producao);
    for (const char* n : {"mnuIniciarOP", "mnuPausarOP", "mnuFinalizarOP"})
        Habilitar(ItemMenu(QString::fromLatin1(n)), producao);
}

void TfrmCustomMain::AtualizarUsuarioLogado() {
    if (!UsuarioLogado) return;
    const QString nome = UsuarioLogado->GetNome();
    FPaineis[1]->setText(QStringLiteral("Op.: ") + nome);
    PosicionarPaineis();
    if (QAction* logoff = ItemMenu(QStringLiteral("mnuArquivoEfetuarLogoff")))
        logoff->setText(Format(QStringLiteral("Efetuar logoff de %s..."), {nome}));
    FHub.AplicarPermissoes(*UsuarioLogado);
}

void TfrmCustomMain::AtualizarPaineis() {
    bool mudou = false;
    const auto definir = [&mudou](QLabel* Painel, const QString& Texto) {
        if (Painel->text() == Texto) return;
        Painel->setText(Texto);
        mudou = true;
    };
    const auto reposicionar = qScopeGuard([this, &mudou] {
        if (mudou) PosicionarPaineis();
    });
    if (UsuarioLogado) definir(FPaineis[1], QStringLiteral("Op.: ") + UsuarioLogado->GetNome());
    QString sigla;
    if (EmpresaAtual) {
        sigla = EmpresaAtual->GetSigla().trimmed();
        const QString razao = EmpresaAtual->GetNome();
        definir(FPaineis[2], sigla.isEmpty() ? razao : Format(QStringLiteral("%s (%s)"), {razao, sigla}));
    }
    definir(FPaineis[4], Application->Version());
    definir(FPaineis[5], QString::number(GetLocalConfig().GetIdEstacao()));
    pnlSiglaEmpresa->setVisible(!sigla.isEmpty());
    if (sigla.isEmpty()) return;
    pnlSiglaEmpresa->setStyleSheet(
        QStringLiteral("background-color: rgb(230, 239, 44); color: palette(window-text); font-weight: bold; "
                       "font-size: 10pt;"));
    definir(pnlSiglaEmpresa, sigla.toUpper());
}

void TfrmCustomMain::paintEvent(QPaintEvent* Evento) {
    TForm::paintEvent(Evento);
    Guard([this] { AtualizarPaineis(); });
}

bool TfrmCustomMain::eventFilter(QObject* Alvo, QEvent* Evento) {
    // The hint of the control under the mouse goes to panel 0.
    if (Alvo == this && Evento->type() == QEvent::StatusTip) {
        FPaineis[0]->setText(static_cast<QStatusTipEvent*>(Evento)->tip());
        return true;
    }
    if (Alvo == FBarraPaineis && Evento->type() == QEvent::Resize) PosicionarPaineis();
    if (Alvo == ClientArea->viewport() && Evento->type() == QEvent::Resize) FAssistant1->Posicionar();
    if (Alvo == FPaineis.value(3) && Evento->type() == QEvent::MouseButtonRelease) {
        const auto* e = static_cast<QMouseEvent*>(Evento);
        const Qt::KeyboardModifiers teclas =
            e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        if (e->button() == Qt::LeftButton && teclas == Qt::NoModifier) Guard([this] { StatusBar1Click(3); });
        return true;
    }
    return TForm::eventFilter(Alvo, Evento);
}

void TfrmCustomMain::StatusBar1Click(int Painel) {
    if (Painel != 3) return;
    SetHaNotificacoes(false);
    TfrmDlgNotificacoes::Exibir();
}

void TfrmCustomMain::VerificarNotificacoes() {
    if (!FHub.tmrProdutosDesatualizados.isActive()) FHub.tmrProdutosDesatualizados.start();
    Depurar(QString::fromUtf8("Verificando se há notificações para o usuário..."));
    if (!Connection || !UsuarioLogado) return;
    auto* tarefa = new TChkNotifTask;
    tarefa->SetOnDone(this, [this](TCustomTask& T) { NotificacoesVerificadas(T); });
    GetBackgroundTaskRunner()->Run(tarefa, true);
}

void TfrmCustomMain::NotificacoesVerificadas(TCustomTask& Task) {
    const bool ha = Task.Result().toInt() > 0;
    SetHaNotificacoes(ha);
    if (!ha) return;
    TfrmDlgNotificacoes* caixa = TfrmDlgNotificacoes::Instancia();
    if (caixa && caixa->isVisible())
        caixa->Recarregar();
    else
        QApplication::beep();
}

void TfrmCustomMain::VerificarBanco() {
    if (!Connection || !UsuarioLogado) return;
    std::unique_ptr<TCustomTask> tarefas[] = {std::make_unique<TChkTabelasEstoqueTask>(),
                                              std::make_unique<TChkReplicacaoTask>()};
    for (auto& tarefa : tarefas) {
        tarefa->SetOnDone(this, [this](TCustomTask& T) { TarefaConcluida(T); });
        GetBackgroundTaskRunner()->Run(tarefa.get(), true);
        tarefa.release();  // the runner's now
    }
}

void TfrmCustomMain::TarefaConcluida(TCustomTask& Task) {
    if (Task.Result().toInt() == 0) return;
    const QJsonObject resultado = Task.ResultJson();
    ExibirAlertaDesktop(resultado.value(QStringLiteral("tit_ntf")).toString(),
                        resultado.value(QStringLiteral("msg_ope")).toString());
}

void TfrmCustomMain::SetHaNotificacoes(bool Flag) {
    FHaNotificacoes = Flag;
    const QIcon icone = style()->standardIcon(QStyle::SP_MessageBoxInformation);
    FPaineis[3]->setPixmap(icone.pixmap(16, 16, Flag ? QIcon::Normal : QIcon::Disabled));
    FPaineis[3]->setToolTip(Flag ? QString::fromUtf8("Há notificações não lidas") : QString());
    StatusBar1->repaint();
}

void TfrmCustomMain::ConfigChanged() {
    if (!Config) return;
    Config->RecarregarParametros();
    FContingencia = TextoContingencia(Config->GetModoEmissaoNFe());
    if (FContingencia.isEmpty()) {
        tmrContingencia.stop();
        FPaineis[6]->clear();
    } else if (!tmrContingencia.isActive()) {
        tmrContingencia.start();
    }
}

void TfrmCustomMain::tmrContingenciaTimer() {
    QLabel* painel = FPaineis[6];
    painel->setText(painel->text().isEmpty() ? FContingencia : QString());
}

void TfrmCustomMain::TiposDocBaixaAutomatica(QStringList& Lista) {
    Lista = TBaixaAutomatica::TiposDoc(Config ? Config->GetTiposDoc() : QString());
}

void TfrmCustomMain::FecharJanelas() { ClientArea->closeAllSubWindows(); }

void TfrmCustomMain::LiberarJanelas() {
    for (QMdiSubWindow* sub : ClientArea->subWindowList()) delete sub;
}

void TfrmCustomMain::mnuJanelasFecharTodasClick() { FecharJanelas(); }

// The entry is checkable: the menu has already toggled the mark.
void TfrmCustomMain::mnuExibirDicasAoEntrarClick() {
    AlterarExibirDicas(ItemMenu(QStringLiteral("mnuExibirDicasAoEntrar"))->isChecked());
}

void TfrmCustomMain::AlterarExibirDicas(bool Exibir) {
    ItemMenu(QStringLiteral("mnuExibirDicasAoEntrar"))->setChecked(Exibir);
    GetLocalConfig().GravarBool(QStringLiteral("baloes.ExibirDicasAoEntrar"), Exibir);
}

// ---- tips ------------------------------------------------------------------------

// The unread tips of this edition's modules and those the user never saw.
void TfrmCustomMain::ExibirDicas() {
    FAssistant1->Limpar();
    if (!Connection || !UsuarioLogado) return;
    TIBSQL sql;
    sql.SetDatabase(&Connection->GetDatabase());
    sql.SetTransaction(&Connection->GetTransaction());
    for (const char* linha : {"select d.*", "from dicas d", "  full outer join (", "    select du.*",
                              "    from dicas_usuarios du inner join usuarios u on (du.usuario_id = u.acodusuario)",
                              "    where du.usuario_id = :usuario_id) du on (d.id = du.dica_id)",
                              "where du.lido is null or du.lido = 'F' and d.modulo in ('00','01')"})
        sql.SQL().Add(QString::fromLatin1(linha));
    sql.ParamByName(QStringLiteral("usuario_id")).SetAsInteger(UsuarioLogado->GetCodigo().toInt());
    sql.ExecQuery();
    for (; !sql.Eof(); sql.Next()) {
        const int id = sql.FieldByName(QStringLiteral("ID")).AsInteger();
        FAssistant1->Adicionar(
            Format(QStringLiteral("%d: %s"), {id, sql.FieldByName(QStringLiteral("TEXTO")).AsString()}), id);
    }
    sql.Close();
    if (FAssistant1->Quantidade() > 0) FAssistant1->ExibirDicas();
}

void TfrmCustomMain::MarcarDicaLida(int Id) {
    if (!Connection || !UsuarioLogado) return;
    TUsuarios::MarcarDicaLida(UsuarioLogado->GetCodigo().toInt(), Id);
}

void TfrmCustomMain::mnuArquivoEfetuarLogoffClick() { EfetuarLogoff(false); }

void TfrmCustomMain::EfetuarLogoff(bool SetorPadrao) {
    if (!Confirmar(QStringLiteral("Efetuar logoff do Quindora"), QStringLiteral("Quer realmente efetuar logoff?")))
        return;
    FecharJanelas();
    hide();
    // With this window hidden the logon, a form, is all that shows, and forms
    // never keep the program alive: the first message box the logon closed was
    // the last window to Qt, whose automatic quit cancelled the logon. The
    // logon's answer decides instead.
    const bool encerrarSozinho = QGuiApplication::quitOnLastWindowClosed();
    QGuiApplication::setQuitOnLastWindowClosed(false);
    const auto restaurar =
        qScopeGuard([encerrarSozinho] { QGuiApplication::setQuitOnLastWindowClosed(encerrarSozinho); });
    if (!TfrmDlgLogon::ExibirLogon()) {
        Application->Terminate();
        return;
    }
    LiberarJanelas();
    AtualizarUsuarioLogado();
    Show();
    if (SetorPadrao && Produtos) Produtos->SetSetor(1);
    AtualizarUFEmpresa();
}

void TfrmCustomMain::FormCloseQuery(bool& CanClose) {
    int resultado = mrCancel;
    int opcao = TfrmDlgLogoff::opSair;
    {
        TFormPtr<TfrmDlgLogoff> dialogo(TForm::Create<TfrmDlgLogoff>());
        resultado = dialogo->ShowModal();
        opcao = dialogo->Opcao();
    }
    if (resultado != mrOk) {
        CanClose = false;
        return;
    }
    if (opcao == TfrmDlgLogoff::opLogoff) {
        CanClose = false;
        EfetuarLogoff(true);
        return;
    }
    CanClose = Sair(opcao);
}

// Leaving with "backup and leave" runs the backup wizard first. A backup not
// made (the wizard has said why) leaves only when the user agrees to leave
// without it, and is then recorded.
bool TfrmCustomMain::Sair(int Opcao) {
    if (Opcao != TfrmDlgLogoff::opBackupESair || TfrmDlgBRWizard::Executar()) return true;
    if (MessageBox(QString::fromUtf8("O backup não foi concluído. Deseja sair do sistema sem o backup?"),
                   QStringLiteral("Sair do sistema"), MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
        return false;
    GravarLogSistema(QStringLiteral("O backup não foi concluido ao sair do sistema"), 2, true);
    return true;
}

void TfrmCustomMain::FormClose(TCloseAction& Action) {
    FHub.tmrProdutosDesatualizados.stop();
    tmrContingencia.stop();
    FecharCortinas();
    Action = caHide;
}

// ---- side menus --------------------------------------------------------------

TfmeCortina* TfrmCustomMain::CriarCortina(const QString& Nome) {
    auto* c = new TfmeCortina(this);
    c->setObjectName(Nome);
    c->move(pnlFavoritos->x() + pnlFavoritos->width() + 1, pnlFavoritos->y());
    return c;
}

void TfrmCustomMain::AlternarCortina(TfmeCortina* Cortina) {
    if (!Cortina) return;
    if (Cortina->isVisible()) {
        Cortina->hide();
        return;
    }
    FecharCortinas();
    // Placed again: the left panel's position is known only once laid out.
    Cortina->move(pnlFavoritos->x() + pnlFavoritos->width() + 1, pnlFavoritos->y());
    Cortina->show();
    Cortina->raise();
}

void TfrmCustomMain::FecharCortinas() {
    for (const QPointer<TfmeCortina>& c : FCortinas)
        if (c) c->hide();
}

void TfrmCustomMain::ScreenActiveFormChange() { FecharCortinas(); }

QIcon GlifoPrincipal(const char* Arquivo, const QColor& Cor, int Lado) {
    QPixmap mascara = LerPngDoPrograma(QStringLiteral(":/imagens/%1.png").arg(QLatin1String(Arquivo)));
    if (mascara.isNull()) return {};
    const auto pintar = [&](const QColor& C) {
        QPixmap imagem = mascara.scaled(Lado, Lado, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QPainter p(&imagem);
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(imagem.rect(), C);
        return imagem;
    };
    QIcon icone(pintar(Cor));
    icone.addPixmap(pintar(QColor(0xa0, 0xa4, 0xaa)), QIcon::Disabled);
    return icone;
}

// ---- icons ---------------------------------------------------------------------

bool ExtrairIcone(const QString& Arquivo, int Tamanho, QIcon& Icone) {
    if (Arquivo.isEmpty() || Tamanho <= 0) return false;
    const QFileInfo info(Arquivo);
    const QString programa = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
    if (!programa.isEmpty() && info.canonicalFilePath() == programa) {
        const QIcon proprio = QApplication::windowIcon();
        if (proprio.isNull()) return false;
        Icone = QIcon(proprio.pixmap(Tamanho, Tamanho));
        return true;
    }
    QImageReader leitor(Arquivo);
    // An .ico holds several sizes: the first is the one asked for.
    const QImage imagem = leitor.read();
    if (imagem.isNull()) return false;
    Icone = QIcon(QPixmap::fromImage(
        imagem.scaled(Tamanho, Tamanho, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    return true;
}

// ---- pop-up notice -------------------------------------------------------------

QWidget* ExibirAlertaDesktop(const QString& Cabecalho, const QString& Mensagem) {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return nullptr;
    auto* alerta = new TAlertaTarefa(Cabecalho, Mensagem);  // frees itself when closed
    alerta->show();
    return alerta;
}

TfrmPopUp* ExibirPopupAviso(const QString& Texto) {
    auto* popup = new TfrmPopUp;  // frees itself when closed
    popup->SetTexto(Texto);
    QScreen* tela = QGuiApplication::primaryScreen();
    const QRect area = tela ? tela->availableGeometry() : QRect(0, 0, 1024, 768);
    int topo = area.bottom() - 45;
    int altura = 44;
    popup->setGeometry(area.right() - popup->width() - 5, topo, popup->width(), altura);
    popup->Show();
    for (int i = 0; i < 20; ++i) {
        topo -= 4;
        altura += 4;
        popup->setGeometry(popup->x(), topo, popup->width(), altura);
        popup->repaint();
    }
    return popup;
}

#include "Forms.h"

#include "ActnList.h"
#include "Dialogs.h"
#include "Guard.h"
#include "Servicos.h"
#include "StdCtrls.h"

#include <MessageHook.h>
#include <System.h>

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QList>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScopeGuard>
#include <QScreen>
#include <QShowEvent>
#include <QStringList>
#include <QThread>

#include <cstdio>

TApplication* Application = nullptr;

namespace Forms_impl {

// The nearest form holding W; a window that is not a form (a popup, a
// message box, the main window) ends the search.
TForm* FormDe(QObject* Alvo) {
    for (QWidget* w = qobject_cast<QWidget*>(Alvo); w; w = w->parentWidget()) {
        if (auto* f = qobject_cast<TForm*>(w)) return f;
        if (w->isWindow()) return nullptr;
    }
    return nullptr;
}

bool TeclaDeCaractere(const QKeyEvent& E) {
    if (E.text().size() != 1 || (E.modifiers() & Qt::AltModifier)) return false;
    return E.key() != Qt::Key_Tab && E.key() != Qt::Key_Backtab;
}

// The Qt key of a character a KeyPress handler put in place of the typed one.
int TeclaDoCaractere(QChar C, int Original) {
    if (C == QLatin1Char('\r')) return Qt::Key_Return;
    if (C == QLatin1Char('\x1b')) return Qt::Key_Escape;
    if (C == QLatin1Char('\b')) return Qt::Key_Backspace;
    const QChar maiuscula = C.toUpper();
    if (maiuscula.unicode() >= 0x20 && maiuscula.unicode() <= 0xFF) return maiuscula.unicode();
    return Original;
}

// Esc clicks the enabled Cancel button; Enter the focused push button, else
// the Default one. True when a button took the key.
bool AplicarTeclaDeDialogo(TForm& F, QWidget* W, int Tecla) {
    TButton* alvo = nullptr;
    const bool enter = Tecla == Qt::Key_Return || Tecla == Qt::Key_Enter;
    if (enter) {
        if (auto* botao = qobject_cast<QPushButton*>(W)) {
            if (!botao->isEnabled()) return false;
            Guard([&] { botao->click(); });
            return true;
        }
    }
    for (TButton* b : F.findChildren<TButton*>()) {
        if (!b->isEnabled() || !b->isVisibleTo(&F)) continue;
        if (enter ? b->Default() : b->Cancel()) {
            alvo = b;
            break;
        }
    }
    if (!alvo) return false;
    Guard([&] { alvo->Click(); });
    return true;
}

// The VCL key order for forms: an application-wide filter sees a key before
// the focused widget W; with KeyPreview the form's FormKeyDown/FormKeyPress/
// FormKeyUp come first, then W gets the key (delivered from here, so we know
// whether it took it), then the form's dialog keys apply to what W left.
class TKeyDispatcher : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* Alvo, QEvent* Evento) override;

private:
    bool Despachar(QWidget* W, TForm* F, QKeyEvent* E);
    bool Previa(TForm& F, QKeyEvent& E, QChar& Caractere);
    struct TEmCurso {
        QEvent* Evento;
        QPointer<TForm> Form;
    };
    QList<TEmCurso> FEmCurso;
    // After our own delivery Qt still offers an unaccepted key to the
    // parents of W, one by one up to the window: those hops are swallowed.
    QEvent* FSubindo = nullptr;
    QPointer<QWidget> FProximo;
};

// A screen inside a window (an MDI child in the main window) sees its keys
// before the window's shortcuts: the window's action with this key, when the
// key is pressed inside such a screen; the window gets it only when the
// screen leaves it (its actions, its key handler, the focused control).
QAction* AtalhoDaJanela(const QWidget& W, const QKeyEvent& E) {
    TForm* f = FormDe(const_cast<QWidget*>(&W));
    if (!f || f->isWindow()) return nullptr;
    const QKeySequence tecla(QKeyCombination(E.modifiers() & ~Qt::KeypadModifier, Qt::Key(E.key())));
    for (QAction* a : f->window()->actions())
        if (a->shortcutContext() != Qt::WidgetShortcut && a->shortcuts().contains(tecla)) return a;
    return nullptr;
}

bool TKeyDispatcher::eventFilter(QObject* Alvo, QEvent* Evento) {
    if (Evento->type() == QEvent::ShortcutOverride) {
        auto* w = qobject_cast<QWidget*>(Alvo);
        if (!w || !AtalhoDaJanela(*w, *static_cast<QKeyEvent*>(Evento))) return false;
        // The key comes as a key press, to the screen first.
        Evento->accept();
        return true;
    }
    if (Evento->type() != QEvent::KeyPress && Evento->type() != QEvent::KeyRelease) return false;
    auto* e = static_cast<QKeyEvent*>(Evento);
    for (const TEmCurso& c : FEmCurso)
        if (c.Evento == Evento) return false;
    if (Evento == FSubindo && FProximo && Alvo == FProximo.data()) {
        QWidget* w = FProximo.data();
        FProximo = w->isWindow() ? nullptr : w->parentWidget();
        if (!FProximo) FSubindo = nullptr;
        e->ignore();
        return true;
    }
    FSubindo = nullptr;
    FProximo = nullptr;
    auto* w = qobject_cast<QWidget*>(Alvo);
    TForm* f = FormDe(w);
    if (!f) return false;
    // A widget forwarding a copy of the key it is handling (inside the same
    // form) is not a new key press.
    if (!FEmCurso.isEmpty() && FEmCurso.last().Form == f) return false;

    QPointer<QWidget> alvo(w);
    QPointer<QAction> daJanela = Evento->type() == QEvent::KeyPress ? AtalhoDaJanela(*w, *e) : nullptr;
    bool aceito = Despachar(w, f, e);
    if (!aceito && daJanela) {
        if (daJanela->isEnabled()) Guard([&] { daJanela->trigger(); });
        aceito = true;
    }
    e->setAccepted(aceito);
    if (!aceito && alvo && !alvo->isWindow()) {
        FSubindo = Evento;
        FProximo = alvo->parentWidget();
    }
    return true;
}

// FormKeyDown/FormKeyUp, then FormKeyPress for a character. False when the
// form consumed the key (or its handler raised); Caractere may be replaced.
bool TKeyDispatcher::Previa(TForm& F, QKeyEvent& E, QChar& Caractere) {
    QPointer<TForm> f(&F);
    const bool press = E.type() == QEvent::KeyPress;
    Word tecla = VirtualKey(E.key());
    if (tecla != 0) {
        const TShiftState shift = ShiftState(E.modifiers());
        if (!Guard([&] { press ? F.FormKeyDown(tecla, shift) : F.FormKeyUp(tecla, shift); }) || tecla == 0 || !f)
            return false;
    }
    if (press && TeclaDeCaractere(E)) {
        Caractere = E.text().at(0);
        if (!Guard([&] { F.FormKeyPress(Caractere); }) || Caractere.isNull() || !f) return false;
    }
    return true;
}

// The form's action shortcuts come before its KeyPreview, as in the VCL.
bool ExecutarAtalho(TForm& F, const QKeyEvent& E) {
    switch (E.key()) {
        case Qt::Key_unknown:
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_Meta:
            return false;
        default:
            break;
    }
    const QKeySequence tecla(QKeyCombination(E.modifiers() & ~Qt::KeypadModifier, Qt::Key(E.key())));
    for (TActionList* lista : F.findChildren<TActionList*>())
        if (lista->ExecutarAtalho(tecla)) return true;
    return false;
}

bool TKeyDispatcher::Despachar(QWidget* W, TForm* F, QKeyEvent* E) {
    QPointer<QWidget> w(W);
    QPointer<TForm> f(F);
    if (E->type() == QEvent::KeyPress && ExecutarAtalho(*F, *E)) return true;
    if (!f || !w) return true;
    QChar caractere;
    if (F->KeyPreview() && !Previa(*F, *E, caractere)) return true;
    if (!w) return true;

    QKeyEvent* entregue = E;
    std::unique_ptr<QKeyEvent> trocado;
    if (!caractere.isNull() && caractere != E->text().at(0)) {
        trocado = std::make_unique<QKeyEvent>(E->type(), TeclaDoCaractere(caractere, E->key()), E->modifiers(),
                                              E->nativeScanCode(), E->nativeVirtualKey(), E->nativeModifiers(),
                                              QString(caractere), E->isAutoRepeat(), E->count());
        entregue = trocado.get();
    }
    FEmCurso.append({entregue, f});
    const auto fim = qScopeGuard([&] { FEmCurso.removeLast(); });
    entregue->accept();
    QCoreApplication::instance()->notify(W, entregue);  // keeps the event's spontaneous flag
    bool aceito = entregue->isAccepted();

    const Qt::KeyboardModifiers shift = E->modifiers() & ~Qt::KeypadModifier;
    const bool teclaDeDialogo = E->key() == Qt::Key_Return || E->key() == Qt::Key_Enter || E->key() == Qt::Key_Escape;
    if (E->type() == QEvent::KeyPress && !aceito && f && teclaDeDialogo && shift == Qt::NoModifier)
        aceito = AplicarTeclaDeDialogo(*f, w, E->key());
    return aceito;
}

QRect AreaDaTela(const QWidget& W) {
    QScreen* tela = W.screen() ? W.screen() : QGuiApplication::primaryScreen();
    return tela ? tela->availableGeometry() : QRect();
}

void Centralizar(QWidget& W, const QRect& Area) {
    if (!Area.isValid()) return;
    QRect quadro = W.frameGeometry();
    quadro.moveCenter(Area.center());
    W.move(quadro.topLeft());
}

bool BordaFixa(TFormBorderStyle Borda) { return Borda == bsSingle || Borda == bsDialog || Borda == bsToolWindow; }

Qt::CursorShape Forma(TCursor Cursor) {
    switch (Cursor) {
        case crHourGlass:
        case crSQLWait:
            return Qt::WaitCursor;
        case crHandPoint:
            return Qt::PointingHandCursor;
        default:
            return Qt::ArrowCursor;
    }
}

TScreen TelaUnica;

}  // namespace Forms_impl

TScreen* Screen = &Forms_impl::TelaUnica;

// ---- keys -------------------------------------------------------------------

Word VirtualKey(int QtKey) {
    if ((QtKey >= Qt::Key_A && QtKey <= Qt::Key_Z) || (QtKey >= Qt::Key_0 && QtKey <= Qt::Key_9)) return Word(QtKey);
    if (QtKey >= Qt::Key_F1 && QtKey <= Qt::Key_F24) return Word(VK_F1 + (QtKey - Qt::Key_F1));
    switch (QtKey) {
        case Qt::Key_Backspace:
            return VK_BACK;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return VK_TAB;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return VK_RETURN;
        case Qt::Key_Shift:
            return VK_SHIFT;
        case Qt::Key_Control:
            return VK_CONTROL;
        case Qt::Key_Alt:
            return VK_MENU;
        case Qt::Key_Escape:
            return VK_ESCAPE;
        case Qt::Key_Space:
            return VK_SPACE;
        case Qt::Key_PageUp:
            return VK_PRIOR;
        case Qt::Key_PageDown:
            return VK_NEXT;
        case Qt::Key_End:
            return VK_END;
        case Qt::Key_Home:
            return VK_HOME;
        case Qt::Key_Left:
            return VK_LEFT;
        case Qt::Key_Up:
            return VK_UP;
        case Qt::Key_Right:
            return VK_RIGHT;
        case Qt::Key_Down:
            return VK_DOWN;
        case Qt::Key_Insert:
            return VK_INSERT;
        case Qt::Key_Delete:
            return VK_DELETE;
        case Qt::Key_Pause:
            return 0x13;
        case Qt::Key_CapsLock:
            return 0x14;
        case Qt::Key_Print:
            return 0x2C;
        case Qt::Key_Menu:
            return 0x5D;  // VK_APPS
        case Qt::Key_Plus:
        case Qt::Key_Equal:
            return 0xBB;  // VK_OEM_PLUS
        case Qt::Key_Comma:
            return 0xBC;
        case Qt::Key_Minus:
            return 0xBD;
        case Qt::Key_Period:
            return 0xBE;
        default:
            return 0;
    }
}

TShiftState ShiftState(Qt::KeyboardModifiers Modifiers) {
    TShiftState s = 0;
    if (Modifiers & Qt::ShiftModifier) s |= ssShift;
    if (Modifiers & Qt::AltModifier) s |= ssAlt;
    if (Modifiers & Qt::ControlModifier) s |= ssCtrl;
    return s;
}

// ---- TForm ------------------------------------------------------------------

TForm::TForm(QWidget* Owner) : QWidget(Owner, Qt::Window) {
    TApplication::Instancia();
    // The main window is not a TForm: closing a dialog never quits the program.
    setAttribute(Qt::WA_QuitOnClose, false);
}

TForm::~TForm() = default;

void TForm::DoCreate() {
    Guard([this] { AfterConstruction(); });
}

void TForm::AfterConstruction() { FormCreate(); }

int TForm::ShowModal() {
    if (FModal || isVisible()) throw EInvalidOperation(QStringLiteral("Cannot make a visible window modal"));
    TApplication::Instancia();
    // A dialog opened under the hourglass gets the normal cursor back.
    const TCursor cursor = Screen->Cursor();
    Screen->SetCursor(crDefault);
    QPointer<TForm> self(this);
    FModalResult = mrNone;
    FModal = true;
    const auto fim = qScopeGuard([&] {
        if (self) self->FModal = false;
        Screen->SetCursor(cursor);
    });
    return TServicos::Modal().Executar(*this);
}

void TForm::Show() {
    if (FFormStyle == fsMDIChild && Application && Application->MainForm()) {
        Application->MainForm()->MostrarMDI(this);
        return;
    }
    const bool jaVisivel = isVisible();
    show();
    if (jaVisivel) raise();   // the VCL's Show brings a shown form to the front
    activateWindow();
}

void TForm::Close() {
    if (FModal) {
        SetModalResult(mrCancel);
        return;
    }
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();  // asks the child through closeEvent
    else
        close();
}

void TForm::Release() { deleteLater(); }

void TForm::SetModalResult(int Valor) {
    FModalResult = TModalResult(Valor);
    if (FModal && Valor != mrNone && FLacoModal) FLacoModal->exit(FimDaEspera);
}

void TForm::SetCaption(const QString& Texto) {
    if (Texto == windowTitle()) return;
    setWindowTitle(Texto);
    emit CaptionChanged(Texto);
}

void TForm::SetBorderStyle(TFormBorderStyle Valor) {
    const bool eraFixa = Forms_impl::BordaFixa(FBorderStyle);
    FBorderStyle = Valor;
    if (isWindow()) setWindowFlag(Qt::FramelessWindowHint, Valor == bsNone);
    if (eraFixa && !Forms_impl::BordaFixa(Valor)) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    AplicarBorda();
}

void TForm::SetClientSize(int Largura, int Altura) {
    FTamanhoCliente = QSize(Largura, Altura);
    resize(FTamanhoCliente);
    AplicarBorda();
}

// A fixed frame keeps the design size, or what the layout needs when the
// substituted fonts are wider. Without a design size it waits for the first
// show, when Qt has fitted the window to its layout.
void TForm::AplicarBorda() {
    if (!Forms_impl::BordaFixa(FBorderStyle)) return;
    QSize base = FTamanhoCliente;
    if (!base.isValid()) {
        if (!isVisible() && !testAttribute(Qt::WA_Resized)) return;
        base = size();
    }
    setFixedSize(base.expandedTo(minimumSizeHint()));
    // An MDI sub-window sizes itself from the form's size hint, which counts
    // the controls' preferred sizes: taller than the fixed form, it would
    // centre the form between two empty bands.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()); sub && !sub->isMaximized() && !sub->isMinimized())
        sub->resize(size().grownBy(sub->contentsMargins()));
}

void TForm::Posicionar() {
    if (FPosicionado || !isWindow()) return;
    FPosicionado = true;
    switch (FPosition) {
        case poScreenCenter:
        case poDesktopCenter:
            Forms_impl::Centralizar(*this, Forms_impl::AreaDaTela(*this));
            break;
        case poMainFormCenter:
        case poOwnerFormCenter:
            Forms_impl::Centralizar(
                *this, parentWidget() ? parentWidget()->window()->frameGeometry() : Forms_impl::AreaDaTela(*this));
            break;
        default:
            break;
    }
}

QWidget* TForm::ActiveControl() const {
    QWidget* foco = focusWidget();
    if (foco && foco != this && isAncestorOf(foco)) return foco;
    return FUltimoFoco;
}

void TForm::SetActiveControl(QWidget* Controle) {
    FUltimoFoco = Controle;
    if (Controle) Controle->setFocus(Qt::OtherFocusReason);
}

QWidget* TForm::ProximoControle(QWidget* Atual, bool GoForward, bool CheckTabStop) const {
    const QWidget* inicio = Atual && isAncestorOf(Atual) ? Atual : this;
    const QWidget* w = inicio;
    for (;;) {
        w = GoForward ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == inicio) return nullptr;
        if (w == this || !isAncestorOf(w) || w->focusProxy()) continue;
        if (!w->isEnabled() || !w->isVisibleTo(this)) continue;
        if (CheckTabStop ? !(w->focusPolicy() & Qt::TabFocus) : w->focusPolicy() == Qt::NoFocus) continue;
        return const_cast<QWidget*>(w);
    }
}

void TForm::SelectNext(QWidget* Atual, bool GoForward, bool CheckTabStop) {
    QWidget* w = ProximoControle(Atual, GoForward, CheckTabStop);
    if (!w) return;
    FUltimoFoco = w;
    w->setFocus(GoForward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

void TForm::FormKeyDown(Word& Key, TShiftState Shift) {
    (void)Key;
    (void)Shift;
}

void TForm::FormKeyPress(QChar& Key) { (void)Key; }

void TForm::FormKeyUp(Word& Key, TShiftState Shift) {
    (void)Key;
    (void)Shift;
}

void TForm::closeEvent(QCloseEvent* Evento) {
    if (FModal) {  // the modal loop runs the close path (FormCloseQuery, FormClose)
        Evento->ignore();
        SetModalResult(mrCancel);
        return;
    }
    if (FFechando) {
        Evento->ignore();
        return;
    }
    FFechando = true;
    const auto fim = qScopeGuard([this] { FFechando = false; });
    bool fechar = false;
    TCloseAction acao = FFormStyle == fsMDIChild ? caFree : caHide;
    Guard([&] {
        bool podeFechar = true;
        FormCloseQuery(podeFechar);
        if (!podeFechar) return;
        FormClose(acao);
        fechar = acao != caNone;
    });
    if (!fechar) {
        Evento->ignore();
        return;
    }
    if (acao == caMinimize) {
        Evento->ignore();
        (qobject_cast<QMdiSubWindow*>(parentWidget()) ? parentWidget() : this)->showMinimized();
        return;
    }
    Evento->accept();
    if (acao == caFree) deleteLater();
}

void TForm::showEvent(QShowEvent* Evento) {
    QWidget::showEvent(Evento);
    if (Evento->spontaneous()) return;
    Guard([this] {
        AplicarBorda();
        Posicionar();
        FormShow();
    });
}

void TForm::changeEvent(QEvent* Evento) {
    QWidget::changeEvent(Evento);
    if (Evento->type() == QEvent::ParentChange) AcompanharSubJanela();
    // An MDI child is activated through its sub-window (AcompanharSubJanela).
    if (Evento->type() != QEvent::ActivationChange || !isWindow()) return;
    Guard([this] { isActiveWindow() ? FormActivate() : FormDeactivate(); });
}

// In an MDI area the form's activation is its sub-window's.
void TForm::AcompanharSubJanela() {
    disconnect(FSubJanela);
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (!sub) return;
    FSubJanela =
        connect(sub, &QMdiSubWindow::windowStateChanged, this, [this](Qt::WindowStates Antes, Qt::WindowStates Agora) {
            if (!((Antes ^ Agora) & Qt::WindowActive)) return;
            Guard([&] { (Agora & Qt::WindowActive) ? FormActivate() : FormDeactivate(); });
        });
}

// ---- TFrame, TScreen, TCursorGuard -------------------------------------------

TFrame::TFrame(QWidget* Owner) : QWidget(Owner) {}

void TScreen::SetCursor(TCursor Valor) {
    if (Valor == FCursor) return;
    const bool temGui = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
    if (temGui && FCursor != crDefault) QGuiApplication::restoreOverrideCursor();
    FCursor = Valor;
    if (temGui && Valor != crDefault) QGuiApplication::setOverrideCursor(QCursor(Forms_impl::Forma(Valor)));
}

TForm* TScreen::ActiveForm() const {
    if (TForm* f = Forms_impl::FormDe(QApplication::focusWidget())) return f;
    return qobject_cast<TForm*>(QApplication::activeWindow());
}

QWidget* TScreen::ActiveControl() const { return QApplication::focusWidget(); }

TCursorGuard::TCursorGuard(TCursor Cursor) : FAnterior(Screen->Cursor()) { Screen->SetCursor(Cursor); }

TCursorGuard::~TCursorGuard() { Screen->SetCursor(FAnterior); }

// ---- TApplication -----------------------------------------------------------

TApplication* TApplication::Instancia() {
    QCoreApplication* app = QCoreApplication::instance();
    if (!Application && app && QThread::currentThread() == app->thread()) new TApplication(app);
    return Application;
}

TApplication::TApplication(QObject* Parent) : QObject(Parent) {
    Application = this;
    Parent->installEventFilter(new Forms_impl::TKeyDispatcher(this));
    if (auto* despachante = QAbstractEventDispatcher::instance(thread()))
        connect(despachante, &QAbstractEventDispatcher::aboutToBlock, this, [this] { CicloOcioso(); });
}

TApplication::~TApplication() {
    if (Application == this) Application = nullptr;
}

QString TApplication::Title() const { return FTitle.isEmpty() ? QGuiApplication::applicationDisplayName() : FTitle; }

void TApplication::SetTitle(const QString& Texto) { FTitle = Texto; }

QString TApplication::ExeName() const { return QCoreApplication::applicationFilePath(); }

QString TApplication::Version() const {
    QStringList partes = QCoreApplication::applicationVersion().split(QLatin1Char('.'));
    int numeros[4] = {0, 0, 0, 0};
    for (int i = 0; i < 4 && i < partes.size(); ++i) numeros[i] = partes[i].trimmed().toInt();
    return QStringLiteral("%1.%2.%3.%4").arg(numeros[0]).arg(numeros[1]).arg(numeros[2]).arg(numeros[3]);
}

QIcon TApplication::Icon() const { return QApplication::windowIcon(); }

void TApplication::SetIcon(const QIcon& Icone) { QApplication::setWindowIcon(Icone); }

void TApplication::HandleException(const std::exception& E) {
    Screen->SetCursor(crDefault);
    if (dynamic_cast<const EAbort*>(&E)) return;
    try {
        if (OnException)
            OnException(E);
        else
            ShowException(E);
    } catch (const std::exception& outra) {
        std::fprintf(stderr, "Application::HandleException: the handler raised: %s\n", outra.what());
    } catch (...) {
        std::fprintf(stderr, "Application::HandleException: the handler raised an unknown exception\n");
    }
}

void TApplication::ShowException(const std::exception& E) {
    const auto* excecao = dynamic_cast<const Exception*>(&E);
    const QString texto = excecao ? excecao->Message() : QString::fromUtf8(E.what());
    ::MessageBox(texto, Title(), MB_OK | MB_ICONERROR);
}

int TApplication::MessageBox(const QString& Texto, const QString& Titulo, int Flags) {
    return ::MessageBox(Texto, Titulo, Flags);
}

void TApplication::ProcessMessages() { QCoreApplication::processEvents(); }

void TApplication::Terminate() { QCoreApplication::quit(); }

void TApplication::CicloOcioso() {
    if (FNoCiclo || (FUltimoCiclo.isValid() && FUltimoCiclo.elapsed() < 50)) return;
    QWidget* janela = QApplication::activeWindow();
    if (!janela) return;
    FNoCiclo = true;
    const auto fim = qScopeGuard([this] {
        FNoCiclo = false;
        FUltimoCiclo.start();
    });
    QList<QPointer<TActionList>> listas;
    for (TActionList* l : janela->findChildren<TActionList*>()) listas.append(l);
    for (const QPointer<TActionList>& l : listas) {
        if (!l) continue;
        auto* dono = qobject_cast<QWidget*>(l->parent());
        if (dono && !dono->isVisible()) continue;
        l->UpdateActions();
    }
}

// ---- TAplicacaoQt -----------------------------------------------------------

TAplicacaoQt::TAplicacaoQt(int& argc, char** argv) : QApplication(argc, argv) {
    TApplication::Instancia();
    InstalarDialogos();
}

bool TAplicacaoQt::notify(QObject* Receiver, QEvent* Evento) {
    try {
        return QApplication::notify(Receiver, Evento);
    } catch (...) {
        // The receiver may be gone by now: only the event type is safe to name.
        std::fprintf(stderr, "exception escaped a guard (event type %d)\n", int(Evento->type()));
        Guard_impl::ReportarExcecaoAtual();
        return false;
    }
}

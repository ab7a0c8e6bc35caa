// Delphi's Forms unit on Qt Widgets: one form base for dialogs and MDI
// children, frames, the application object and the screen's cursor.
//
// Forms are created in two phases (TForm::Create<T>): the constructor builds
// the widgets, then the creation step runs FormCreate and AfterConstruction,
// which may call virtuals of the most derived class, as the old program's
// creation handlers do. Nothing a handler raises crosses a Qt frame: every
// entry from Qt into a form goes through Guard (Guard.h).
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QIcon>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <exception>
#include <functional>
#include <memory>
#include <utility>

class QEventLoop;
class QMdiArea;

using Word = quint16;

// The shift keys and mouse buttons held with a key, as the old program tested them.
enum TShiftStateFlag { ssShift = 0x01, ssAlt = 0x02, ssCtrl = 0x04, ssLeft = 0x08, ssRight = 0x10, ssMiddle = 0x20 };
using TShiftState = int;

// Windows virtual-key codes: code reads "the key is Enter (13)".
inline constexpr Word VK_BACK = 0x08;
inline constexpr Word VK_TAB = 0x09;
inline constexpr Word VK_RETURN = 0x0D;
inline constexpr Word VK_SHIFT = 0x10;
inline constexpr Word VK_CONTROL = 0x11;
inline constexpr Word VK_MENU = 0x12;
inline constexpr Word VK_ESCAPE = 0x1B;
inline constexpr Word VK_SPACE = 0x20;
inline constexpr Word VK_PRIOR = 0x21;  // Page Up
inline constexpr Word VK_NEXT = 0x22;   // Page Down
inline constexpr Word VK_END = 0x23;
inline constexpr Word VK_HOME = 0x24;
inline constexpr Word VK_LEFT = 0x25;
inline constexpr Word VK_UP = 0x26;
inline constexpr Word VK_RIGHT = 0x27;
inline constexpr Word VK_DOWN = 0x28;
inline constexpr Word VK_INSERT = 0x2D;
inline constexpr Word VK_DELETE = 0x2E;
inline constexpr Word VK_F1 = 0x70;
inline constexpr Word VK_F2 = 0x71;
inline constexpr Word VK_F3 = 0x72;
inline constexpr Word VK_F4 = 0x73;
inline constexpr Word VK_F5 = 0x74;
inline constexpr Word VK_F6 = 0x75;
inline constexpr Word VK_F7 = 0x76;
inline constexpr Word VK_F8 = 0x77;
inline constexpr Word VK_F9 = 0x78;
inline constexpr Word VK_F10 = 0x79;
inline constexpr Word VK_F11 = 0x7A;
inline constexpr Word VK_F12 = 0x7B;
// Letters and digits are their upper-case character codes ('A' = 0x41, '0' = 0x30).

// The virtual-key code of a Qt key (0 when Windows has none) and the shift
// state of Qt modifiers.
Word VirtualKey(int QtKey);
TShiftState ShiftState(Qt::KeyboardModifiers Modifiers);

enum TModalResult { mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6, mrNo = 7 };
enum TCloseAction { caNone, caHide, caFree, caMinimize };
enum TFormStyle { fsNormal, fsMDIChild };
enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum TPosition { poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter, poDesktopCenter,
                 poMainFormCenter, poOwnerFormCenter };

class TForm;

// Where a form's MDI children live: the main window implements it and
// registers itself with TApplication::SetMainForm.
class IMDIHost {
public:
    virtual ~IMDIHost() = default;
    virtual void MostrarMDI(TForm* Filho) = 0;   // wraps the child in a sub-window that frees it on close
    virtual QMdiArea* MDIClient() = 0;          // Voltar/Avançar: activatePrevious/NextSubWindow
};

class TForm : public QWidget {
    Q_OBJECT
public:
    // new T(args…), then the creation step (FormCreate, AfterConstruction),
    // guarded: an error is shown and the form still exists, as the old
    // program's creation handlers behaved.
    template <class T, class... A>
    static T* Create(A&&... Args) {
        T* f = new T(std::forward<A>(Args)...);
        static_cast<TForm*>(f)->DoCreate();
        return f;
    }
    ~TForm() override;

    // Runs the form modally through the modal-runner service (tests script
    // it) and returns ModalResult: mrCancel when the form was closed otherwise.
    int ShowModal();
    // Shows the form; an MDI child goes into the main window's MDI area.
    void Show();
    // The close path of the old program: FormCloseQuery, then FormClose and
    // its action (caFree deletes the form later, caHide hides it).
    void Close();
    void Release();   // deletes the form once control is back in the event loop

    bool Modal() const { return FModal; }
    TModalResult ModalResult() const { return FModalResult; }
    // Non-zero ends ShowModal once the running handler returns.
    void SetModalResult(int Valor);

    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString& Texto);
    bool KeyPreview() const { return FKeyPreview; }
    void SetKeyPreview(bool Valor) { FKeyPreview = Valor; }
    TFormStyle FormStyle() const { return FFormStyle; }
    void SetFormStyle(TFormStyle Valor) { FFormStyle = Valor; }
    TFormBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TFormBorderStyle Valor);
    TPosition Position() const { return FPosition; }
    void SetPosition(TPosition Valor) { FPosition = Valor; }
    int HelpContext() const { return FHelpContext; }
    void SetHelpContext(int Valor) { FHelpContext = Valor; }
    // The design's client size: the initial size of the form.
    void SetClientSize(int Largura, int Altura);

    // The control of this form that has (or last had) the focus.
    QWidget* ActiveControl() const;
    void SetActiveControl(QWidget* Controle);
    // Moves the focus to the next (or previous) control after Atual in tab
    // order, staying inside the form; CheckTabStop skips controls that take no
    // Tab focus. The Enter-as-Tab rules call it.
    void SelectNext(QWidget* Atual, bool GoForward = true, bool CheckTabStop = true);
    // The control SelectNext would move to, or null when there is none.
    QWidget* ProximoControle(QWidget* Atual, bool GoForward = true, bool CheckTabStop = true) const;

    // Called by the key dispatcher (guarded) when KeyPreview is on; Key = 0
    // (or a null character) consumes the key.
    virtual void FormKeyDown(Word& Key, TShiftState Shift);
    virtual void FormKeyPress(QChar& Key);
    virtual void FormKeyUp(Word& Key, TShiftState Shift);

signals:
    void CaptionChanged(const QString& Texto);

protected:
    explicit TForm(QWidget* Owner = nullptr);

    // Delphi events as virtuals; an override calls the base like `inherited`.
    virtual void FormCreate() {}
    // The creation step: FormCreate; descendants that act after it (the
    // banner of the dialogs) override and call the base first.
    virtual void AfterConstruction();
    virtual void FormShow() {}
    virtual void FormActivate() {}
    virtual void FormDeactivate() {}
    virtual void FormCloseQuery(bool& CanClose) { (void)CanClose; }
    virtual void FormClose(TCloseAction& Action) { (void)Action; }

    void closeEvent(QCloseEvent* Evento) override;
    void showEvent(QShowEvent* Evento) override;
    void changeEvent(QEvent* Evento) override;

private:
    void DoCreate();
    void AplicarBorda();
    void Posicionar();
    void AcompanharSubJanela();
    // The exit code the form's own wake-ups give the modal loop; any other
    // code means the application is quitting.
    static constexpr int FimDaEspera = 0x51D0;
    bool FKeyPreview = false;
    bool FModal = false;
    bool FFechando = false;
    TFormStyle FFormStyle = fsNormal;
    TFormBorderStyle FBorderStyle = bsSizeable;
    TPosition FPosition = poDesigned;
    int FHelpContext = 0;
    TModalResult FModalResult = mrNone;
    QPointer<QWidget> FUltimoFoco;
    QEventLoop* FLacoModal = nullptr;   // not owned; the default modal runner's loop while it runs
    QSize FTamanhoCliente;
    bool FPosicionado = false;
    QMetaObject::Connection FSubJanela;
    friend class TModalRunnerPadrao;
};

// Modal dialogs are freed by their caller.
struct TFormDeleter {
    void operator()(TForm* Form) const noexcept { delete Form; }
};
template <class T>
using TFormPtr = std::unique_ptr<T, TFormDeleter>;

// Delphi's TFrame: a panel of controls embedded in forms.
class TFrame : public QWidget {
    Q_OBJECT
public:
    explicit TFrame(QWidget* Owner = nullptr);
};

enum TCursor { crDefault = 0, crArrow = -2, crHourGlass = -11, crSQLWait = -17, crHandPoint = -21 };

// The screen: the cursor of the whole program and the active form.
class TScreen {
public:
    TCursor Cursor() const { return FCursor; }
    void SetCursor(TCursor Valor);
    TForm* ActiveForm() const;
    QWidget* ActiveControl() const;

private:
    TCursor FCursor = crDefault;
};
extern TScreen* Screen;

// The hourglass for a scope: the normal cursor comes back also after an error.
class TCursorGuard {
public:
    explicit TCursorGuard(TCursor Cursor = crHourGlass);
    ~TCursorGuard();
    TCursorGuard(const TCursorGuard&) = delete;
    TCursorGuard& operator=(const TCursorGuard&) = delete;

private:
    TCursor FAnterior;
};

// The application object (Application.Title, OnException, HandleException …).
// It lives beside the QApplication: the first TForm (or the program) creates
// it as a child of qApp, and it installs the key dispatcher. The program
// runs on TAplicacaoQt, whose notify is the last backstop for an exception
// that escaped a guard (a bug: shown, never unwound through Qt).
class TApplication : public QObject {
    Q_OBJECT
public:
    // The one instance, created on first use; null before a QApplication exists.
    static TApplication* Instancia();
    ~TApplication() override;

    QString Title() const;
    void SetTitle(const QString& Texto);
    QString ExeName() const;
    // The executable's four-part version, "%d.%d.%d.%d".
    QString Version() const;
    QIcon Icon() const;
    void SetIcon(const QIcon& Icone);

    IMDIHost* MainForm() const { return FMainForm; }
    void SetMainForm(IMDIHost* Host) { FMainForm = Host; }

    // Application.OnException: a higher layer installs the program's own
    // handling (validation boxes, the NF-e error dialog, the log); without
    // one ShowException shows the standard error box.
    using TExceptionHandler = std::function<void(const std::exception& E)>;
    TExceptionHandler OnException;
    // Shows E (restoring the cursor first); never raises. EAbort is silent.
    void HandleException(const std::exception& E);
    // The standard exception box: error icon, the application's title.
    void ShowException(const std::exception& E);
    int MessageBox(const QString& Texto, const QString& Titulo, int Flags);
    void ProcessMessages();
    void Terminate();

private:
    explicit TApplication(QObject* Parent);
    // The idle cycle: the enabling rules of the active window's actions.
    void CicloOcioso();
    QString FTitle;
    IMDIHost* FMainForm = nullptr;
    QElapsedTimer FUltimoCiclo;
    bool FNoCiclo = false;
};
// Application->X reads as in the old program; set by Instancia().
extern TApplication* Application;

class TAplicacaoQt : public QApplication {
    Q_OBJECT
public:
    TAplicacaoQt(int& argc, char** argv);
    bool notify(QObject* Receiver, QEvent* Evento) override;
};

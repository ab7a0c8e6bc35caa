// Unit fmCustomMain: the MDI frame of the program. Every command of its menu,
// toolbar and side menus is one of the action hub's actions; the frame only
// arranges them, keeps the status bar, the notifications and the exit and
// log-off path, and offers the automatic settlement of overdue receivables
// each time it is shown.
#pragma once

#include "frCortina.h"

#include <ActnList.h>
#include <AreaMDI.h>
#include <Forms.h>
#include <IBEvents.h>

#include <QCheckBox>
#include <QColor>
#include <QFrame>
#include <QIcon>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

class QAbstractButton;
class QLabel;
class QMenu;
class QMenuBar;
class QStatusBar;
class QToolBar;
class TCustomTask;
class TfrmPopUp;
class TMainFormController;

// A menu entry or toolbar button bound to a hub action: it takes the action's
// caption, picture, enabled and visible state, and runs it. Hidden or
// disabled here, it stays so whatever the action's state.
class TItemAcao : public QAction {
    Q_OBJECT
public:
    TItemAcao(TAction& Acao, QObject* Owner, const QString& Nome = {});
    TAction& Acao() const { return *FAcao; }
    void SetOculto(bool Valor);
    void SetDesligado(bool Valor);

private:
    void Sincronizar();
    TAction* FAcao;  // not owned; the hub outlives the main window
    bool FOculto = false;
    bool FDesligado = false;
};

// The tips assistant: a non-modal balloon over the bottom right of the
// client area showing one tip at a time. OnMover runs with the tip's id each
// time a tip comes into view; OnNaoMostrar when the user ticks "Não mostrar
// novamente" (or clears it).
class TAssistenteDicas : public QFrame {
    Q_OBJECT
public:
    explicit TAssistenteDicas(QWidget* Owner);
    void Limpar();
    void Adicionar(const QString& Texto, int Id);
    int Quantidade() const { return FDicas.size(); }
    // Shows the balloon at the first tip.
    void ExibirDicas();
    void Proxima();
    void Anterior();
    int Indice() const { return FIndice; }
    QString Texto() const;
    QCheckBox* NaoMostrar() const { return chkNaoMostrar; }
    // Keeps the balloon in the bottom right corner of its parent.
    void Posicionar();

    std::function<void(int Id)> OnMover;
    std::function<void(bool Marcado)> OnNaoMostrar;

private:
    void Mover(int Indice);
    struct TDica {
        QString Texto;
        int Id;
    };
    QList<TDica> FDicas;
    int FIndice = -1;
    QLabel* lblTexto{};
    QLabel* lblPosicao{};
    QCheckBox* chkNaoMostrar{};
    QAbstractButton* btnAnterior{};
    QAbstractButton* btnProxima{};
};

class TfrmCustomMain : public TForm, public IMDIHost {
    Q_OBJECT
public:
    // Hub: the action hub, which outlives the window.
    explicit TfrmCustomMain(TMainFormController& Hub, QWidget* Owner = nullptr);
    ~TfrmCustomMain() override;

    void MostrarMDI(TForm* Filho) override;
    QMdiArea* MDIClient() override { return ClientArea; }

    virtual void AlternarCortina(TfmeCortina* Cortina);
    virtual TfmeCortina* CriarCortina(const QString& Nome);

    // After every logon.
    void AtualizarUsuarioLogado();
    void ConfigurarMenus();
    // Asks every child window to close; each may refuse.
    void FecharJanelas();
    void VerificarNotificacoes();
    void SetHaNotificacoes(bool Flag);
    bool HaNotificacoes() const { return FHaNotificacoes; }
    void ConfigChanged();
    void TiposDocBaixaAutomatica(QStringList& Lista);
    void CriarCortinas();
    void FecharCortinas();
    // The status bar's texts and the company's short name (the old FormPaint).
    void AtualizarPaineis();
    // Loads the user's unread tips into the assistant and shows it when there is one.
    void ExibirDicas();
    TAssistenteDicas* Assistant1() const { return FAssistant1; }

    // Handlers, public so tests drive them as the user and the timers do.
    void tmrContingenciaTimer();
    void mnuArquivoEfetuarLogoffClick();
    void mnuJanelasFecharTodasClick();
    void mnuExibirDicasAoEntrarClick();
    void NotificacoesVerificadas(TCustomTask& Task);
    // The database checks' completion: a problem found (a result other than
    // 0) shows its title and message in a desktop alert.
    void TarefaConcluida(TCustomTask& Task);
    void StatusBar1Click(int Painel);

    // The menu entry, toolbar button or submenu named Nome, or null.
    QAction* ItemMenu(const QString& Nome) const;
    QLabel* Painel(int Indice) const { return FPaineis.value(Indice); }
    TfmeCortina* Cortina(int Indice) const { return FCortinas.value(Indice); }

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormCloseQuery(bool& CanClose) override;
    void FormClose(TCloseAction& Action) override;
    void paintEvent(QPaintEvent* Evento) override;
    bool eventFilter(QObject* Alvo, QEvent* Evento) override;
    // The running program's version flags (GetFileVersionFlags); false when it has none.
    virtual bool FlagsVersao(bool& SpecialBuild, bool& PrivateBuild, bool& Debug, bool& PreRelease);

    QMenuBar* MainMenu1{};
    QMenu* mnuJanelas{};
    QToolBar* tlbMainToolbar{};
    QWidget* pnlFavoritos{};
    QLabel* pnlSiglaEmpresa{};
    QWidget* pnlBotoes{};
    TAreaMDI* ClientArea{};
    QLabel* lblTestVersion{};
    QStatusBar* StatusBar1{};
    TActionList ActionList1{this};
    TAction* actFecharCortinas{};
    TAction* actMenuEstoque{};
    TAction* actMenuVendas{};
    TAction* actMenuRecebimentos{};
    TAction* actMenuPagamentos{};
    QTimer tmrContingencia{this};
    TIBEvents IBEvents1;
    TMainFormController& FHub;

private:
    void CriarComponentes();
    void CriarMenus();
    void CriarBarra();
    void CriarBarraDeStatus();
    void CriarAcoes();
    void MontarListaJanelas();
    void PosicionarPaineis();
    // Exit dialog option 2 (which also puts the products back on sector 1)
    // and the menu's log-off.
    void EfetuarLogoff(bool SetorPadrao);
    // The stock and replication checks of each showing, on the task runner.
    void VerificarBanco();
    // False when the user stays.
    bool Sair(int Opcao);
    // Frees every remaining child window (after a new logon).
    void LiberarJanelas();
    void ScreenActiveFormChange();
    void MarcarDicaLida(int Id);
    void AlterarExibirDicas(bool Exibir);

    QWidget* FBarraPaineis{};
    QList<QLabel*> FPaineis;
    TAssistenteDicas* FAssistant1{};
    QList<QPointer<TfmeCortina>> FCortinas;
    bool FHaNotificacoes = false;
    bool FSaindo = false;
    QString FContingencia;  // the emission mode's text while the indicator blinks
};

// A glyph of the shared image resources (":/imagens/<Arquivo>.png", a
// single-colour mask) painted in Cor: the pictures of the frame's buttons
// whose actions carry none. Blank until the image lists exist.
QIcon GlifoPrincipal(const char* Arquivo, const QColor& Cor, int Lado = 32);

// The first icon of Arquivo at Tamanho pixels: the program's own icon for the
// running executable, else the first image of an icon or picture file. True
// when exactly one icon was loaded; Icone is untouched otherwise.
bool ExtrairIcone(const QString& Arquivo, int Tamanho, QIcon& Icone);

// A sliding notice at the bottom right of the screen; it closes itself.
TfrmPopUp* ExibirPopupAviso(const QString& Texto);

// The desktop alert of the background checks: a small white window at the
// bottom right of the screen with the program's icon, Cabecalho and
// Mensagem; it can be moved and closed, never takes the focus and closes
// itself after 5 s. Null without a screen to show it on.
QWidget* ExibirAlertaDesktop(const QString& Cabecalho, const QString& Mensagem);

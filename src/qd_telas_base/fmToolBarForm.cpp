/*
 * Provides the base of the record screens: an MDI child with a title strip, a toolbar and a set of
 * actions working on the linked dataset. The toolbar buttons for records run TAction objects,
 * whose OnExecute checks the user's rights before a write and then calls Incluir, Gravar, Excluir
 * and the like. Their OnUpdate handlers enable them from the dataset's state, chiefly through
 * ExistemAlteracoes. Per-control key filters refuse or replace typed characters, and Enter can
 * move the focus like Tab. A second, smaller base at the end offers the MDI and Enter behaviour
 * without toolbar or data.
 */
#include "fmToolBarForm.h"

#include "fmDlgGeneric.h"
#include "ztDialogs.h"

#include <DBClient.h>
#include <Guard.h>
#include <IBQuery.h>
#include <MessageHook.h>
#include <SysUtils.h>
#include <dmImageLists.h>
#include <dmUsuarios.h>
#include <uAppCore.h>
#include <ztDBUtils.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace fmToolBarForm_impl {

// Returns an empty icon while ImageLists does not exist, so buttons can be built without it. The
// disabled picture comes from its own list; otherwise Qt would derive one from the normal picture.
QIcon Glifo(int Indice) {
    QIcon icone;
    if (!ImageLists) return icone;
    icone.addPixmap(ImageLists->ImagesDaBarra.Imagem(Indice), QIcon::Normal);
    icone.addPixmap(ImageLists->ImagesDaBarraDisabled.Imagem(Indice), QIcon::Disabled);
    return icone;
}

// Runs a key filter on the characters typed into one control.
class TFiltroDeTeclas : public QObject {
public:
    // The filter is a child of the control and dies with it. The form is only referenced, so it
    // must outlive the control's key events.
    TFiltroDeTeclas(TfrmToolBarForm* Form, QWidget* Controle, TfrmToolBarForm::TFiltroTecla Filtro)
        : QObject(Controle), FForm(Form), FFiltro(Filtro) {}

protected:
    // Returning false lets the key go on to the control, returning true swallows it. The filter
    // method receives the character by reference and answers through it: unchanged accepts, null
    // refuses, anything else replaces.
    bool eventFilter(QObject* Alvo, QEvent* Evento) override {
        if (Evento->type() != QEvent::KeyPress) return false;
        auto* tecla = static_cast<QKeyEvent*>(Evento);
        const QString texto = tecla->text();
        // Arrows and function keys carry no single character and pass untouched. Ctrl combinations
        // such as Ctrl+C do carry one, a control code, so they are let through by their modifier.
        if (texto.size() != 1 || (tecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) return false;
        QChar c = texto.at(0);
        const QChar original = c;
        // When the filter method fails, the key is swallowed and never reaches the control
        // unchecked.
        if (!Guard([&] { (FForm->*FFiltro)(c); })) return true;
        if (c.isNull()) {
            QApplication::beep();
            return true;
        }
        if (c == original) return false;
        // The replacement goes through the control's event filters again, this one included. An
        // "a" turned into "A" comes back as "A", is left unchanged and then passes. A filter
        // method must therefore leave its own output alone; one that kept changing it would
        // recurse without end.
        QKeyEvent trocada(QEvent::KeyPress, tecla->key(), tecla->modifiers(), QString(c));
        QCoreApplication::sendEvent(Alvo, &trocada);
        return true;
    }

private:
    TfrmToolBarForm* FForm;
    TfrmToolBarForm::TFiltroTecla FFiltro;
};

// Backspace (8), Tab (9), Enter (13) and Esc (27) arrive as characters below 32. The restrictive
// filters accept them first, or those keys would stop working in the field.
bool Controle(QChar c) { return c.unicode() < 32; }
bool Digito(QChar c) { return c >= u'0' && c <= u'9'; }
bool LetraAZ(QChar c) { return c >= u'A' && c <= u'Z'; }
// Converts plain a to z only. An accented letter stays as it is and then fails LetraAZ.
QChar Maiuscula(QChar c) { return c >= u'a' && c <= u'z' ? c.toUpper() : c; }

// A null character is the sign of refusal that TFiltroDeTeclas looks for.
void Aceitar(QChar& Key, bool Aceita) {
    if (!Aceita) Key = QChar();
}

}  // namespace fmToolBarForm_impl

TfrmToolBarForm::TfrmToolBarForm(QWidget* Owner) : TForm(Owner), ActionList1(this) {
    CriarComponentes();
}

// Appends to the toolbar, so the order of the calls is the order of the buttons. MainToolBar must
// already exist and owns the button.
QToolButton* TfrmToolBarForm::NovoBotao(const char* Nome, const QString& Legenda, const QString& Dica, int Imagem) {
    auto* botao = new QToolButton(MainToolBar);
    botao->setObjectName(QLatin1String(Nome));
    botao->setText(Legenda);
    botao->setToolTip(Dica);
    botao->setIcon(fmToolBarForm_impl::Glifo(Imagem));
    botao->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    botao->setAutoRaise(true);
    botao->setMinimumSize(56, 36);
    botao->setIconSize(QSize(20, 20));
    MainToolBar->addWidget(botao);
    return botao;
}

// The order matters: the toolbar has to exist before NovoBotao is called, and the actions before
// ComAcao ties them to their buttons.
void TfrmToolBarForm::CriarComponentes() {
    using namespace fmToolBarForm_impl;
    setObjectName(QStringLiteral("frmToolBarForm"));
    SetFormStyle(fsMDIChild);
    SetBorderStyle(bsSingle);
    SetKeyPreview(true);
    SetClientSize(784, 491);
    setAutoFillBackground(true);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, Qt::white);
    setPalette(paleta);
    QFont fonte(QStringLiteral("Tahoma"));
    fonte.setPixelSize(11);
    setFont(fonte);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    pnlTituloDaJanela = new QLabel(this);
    pnlTituloDaJanela->setObjectName(QStringLiteral("pnlTituloDaJanela"));
    pnlTituloDaJanela->setFixedHeight(31);
    pnlTituloDaJanela->setAutoFillBackground(true);
    pnlTituloDaJanela->setStyleSheet(QStringLiteral("QLabel { background: rgb(87,108,147); color: rgb(248,248,248); "
                                                    "font-family: Tahoma; font-weight: bold; font-size: 16px; "
                                                    "padding-left: 8px; }"));
    pnlTituloDaJanela->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(pnlTituloDaJanela);
    // The strip repeats the form's caption, so setting the caption is enough to change both.
    Ligar(this, &TForm::CaptionChanged, pnlTituloDaJanela, &QLabel::setText);

    MainToolBar = new QToolBar(QStringLiteral("Botões"), this);
    MainToolBar->setObjectName(QStringLiteral("MainToolBar"));
    MainToolBar->setMovable(false);
    MainToolBar->setFloatable(false);
    MainToolBar->setAutoFillBackground(true);
    MainToolBar->setStyleSheet(QStringLiteral("QToolBar { background: rgb(195,195,195); border: none; spacing: 0px; } "
                                             "QToolButton:disabled { color: rgb(120,120,120); }"));
    layout->addWidget(MainToolBar);
    // This stretch must stay the last item of the layout: AdicionarAoCorpo inserts just before it.
    layout->addStretch(1);

    auto NovaAcao = [this](TAction*& Acao, const char* Nome, const QString& Legenda, const QString& Dica,
                           const QString& Categoria) {
        Acao = new TAction(&ActionList1, QLatin1String(Nome));
        Acao->SetCaption(Legenda);
        Acao->SetHint(Dica);
        Acao->SetCategory(Categoria);
    };
    const QString dataset = QStringLiteral("Dataset");
    NovaAcao(actDataSetDelete, "actDataSetDelete", QStringLiteral("&Excluir"), QStringLiteral("Exclui o registro atual"),
             dataset);
    NovaAcao(actDataSetCancel, "actDataSetCancel", QStringLiteral("&Cancelar"),
             QStringLiteral("Cancela as alterações feitas"), dataset);
    NovaAcao(actDataSetInsert, "actDataSetInsert", QStringLiteral("&Incluir"), QStringLiteral("Inclui um novo registro"),
             dataset);
    NovaAcao(actDataSetPost, "actDataSetPost", QStringLiteral("&Gravar"), QStringLiteral("Salva as alterações feitas"),
             dataset);
    NovaAcao(actCopiar, "actCopiar", QStringLiteral("Copiar"), QStringLiteral("Copia os dados"), {});
    NovaAcao(actColar, "actColar", QStringLiteral("Colar"), QStringLiteral("Cola os dados copiados"), {});
    NovaAcao(actImprimir, "actImprimir", QStringLiteral("Im&primir"), QStringLiteral("Clique aqui para imprimir"), {});

    // The user's rights may have changed since the hub enabled the screen:
    // each write asks again, whatever the concrete form does in it.
    actDataSetInsert->OnExecute = [this](TAction&) {
        ExigirDireitoDoPrograma(&TPermissoes::PodeIncluir);
        Incluir();
    };
    actDataSetPost->OnExecute = [this](TAction&) {
        // The right is checked outside the try, so a refused right leaves the dataset untouched.
        // When the save itself fails, the record is put back into edit mode and the same error is
        // passed on to the user.
        ExigirDireitoDeGravar();
        try {
            Gravar();
        } catch (...) {
            RetomarEdicao();
            throw;
        }
    };
    actDataSetDelete->OnExecute = [this](TAction&) {
        ExigirDireitoDoPrograma(&TPermissoes::PodeExcluir);
        Excluir();
    };
    actDataSetCancel->OnExecute = [this](TAction&) { Cancelar(); };
    actCopiar->OnExecute = [this](TAction&) { CopiarRegistro(); };
    actColar->OnExecute = [this](TAction&) { ColarClick(); };

    // The enabling table of the record forms.
    auto Vinculado = [this] { return DadosVinculados() != nullptr; };
    // Dereferences the dataset without a test, so each caller must evaluate Vinculado first and
    // rely on && stopping there.
    auto Vazio = [this] { return !DadosVinculados()->Active() || DadosVinculados()->IsEmpty(); };
    // A delete the user holds no right to is not offered; run anyway, it still asks.
    auto PodeExcluir = [this] {
        // A form without a program key is not subject to rights. With a key, having no logged user
        // counts as having no right.
        return FChavePrograma.isEmpty() || (UsuarioLogado && UsuarioLogado->Permissoes().PodeExcluir(FChavePrograma));
    };
    // The helpers are locals of CriarComponentes, while the handlers run long after it returns.
    // They are therefore captured by copy; a capture by reference would dangle.
    actDataSetDelete->OnUpdate = [=, this](TAction& a) {
        a.SetEnabled(Vinculado() && !Vazio() && !ExistemAlteracoes() && PodeExcluir());
    };
    actDataSetInsert->OnUpdate = [=, this](TAction& a) { a.SetEnabled(Vinculado() && !ExistemAlteracoes()); };
    actDataSetPost->OnUpdate = [=, this](TAction& a) { a.SetEnabled(Vinculado() && ExistemAlteracoes()); };
    actDataSetCancel->OnUpdate = [=, this](TAction& a) { a.SetEnabled(Vinculado() && ExistemAlteracoes()); };
    // Pasting needs a copied record and a dataset already in edit or insert mode, because it only
    // fills fields and does not start the edit.
    actColar->OnUpdate = [=, this](TAction& a) {
        a.SetEnabled(!FBufferVazio && Vinculado() && EmEdicao(*DadosVinculados()));
    };
    actImprimir->OnUpdate = [=, this](TAction& a) { a.SetEnabled(Vinculado() && !Vazio() && !ExistemAlteracoes()); };

    tbVoltar = NovoBotao("tbVoltar", QStringLiteral("Voltar"), QStringLiteral("Volta p/ a tela anterior"), 55);
    tbAvancar = NovoBotao("tbAvancar", QStringLiteral("Avançar"), QStringLiteral("Avança p/ a próxima tela"), 56);
    auto ComAcao = [](QToolButton* Botao, TAction* Acao) {
        // setDefaultAction replaces the button's icon with the action's, so the picture loaded by
        // NovoBotao has to be handed to the action first.
        Acao->setIcon(Botao->icon());
        Botao->setDefaultAction(Acao);
        if (!Botao->toolTip().isEmpty()) Acao->SetHint(Botao->toolTip());
    };
    tbIncluir = NovoBotao("tbIncluir", {}, {}, 49);
    ComAcao(tbIncluir, actDataSetInsert);
    tbSalvar = NovoBotao("tbSalvar", {}, {}, 63);
    ComAcao(tbSalvar, actDataSetPost);
    ToolButton1 = NovoBotao("ToolButton1", {}, QStringLiteral("Copia os dados"), 62);
    ComAcao(ToolButton1, actCopiar);
    ToolButton2 = NovoBotao("ToolButton2", {}, QStringLiteral("Cola os dados copiados"), 66);
    ComAcao(ToolButton2, actColar);
    tbExcluir = NovoBotao("tbExcluir", {}, {}, 65);
    ComAcao(tbExcluir, actDataSetDelete);
    actDataSetDelete->SetCaption(QStringLiteral("E&xcluir"));
    tbCancelar = NovoBotao("tbCancelar", {}, {}, 58);
    ComAcao(tbCancelar, actDataSetCancel);
    actDataSetCancel->SetCaption(QStringLiteral("Ca&ncelar"));
    tbLocalizar = NovoBotao("tbLocalizar", QStringLiteral("Localizar"), {}, 64);
    // A toolbar shows and hides a widget through the action that wraps it. last() is that of
    // tbLocalizar only while no further button has been added, so this line must stay right after
    // it.
    MainToolBar->actions().last()->setVisible(false);
    tbImprimir = NovoBotao("tbImprimir", {}, QStringLiteral("Clique aqui para imprimir"), 68);
    ComAcao(tbImprimir, actImprimir);
    tbFechar = NovoBotao("tbFechar", QStringLiteral("Fechar"), QStringLiteral("Fecha esta tela"), 60);
    // The help is not part of this build yet: the button says so instead of
    // doing nothing when pressed.
    tbAjuda = NovoBotao("tbAjuda", QStringLiteral("Ajuda"), QString::fromUtf8("Disponível em uma próxima versão"), 57);
    tbAjuda->setEnabled(false);

    Ligar(tbVoltar, &QToolButton::clicked, this, [this] { Navegar(false); });
    Ligar(tbAvancar, &QToolButton::clicked, this, [this] { Navegar(true); });
    Ligar(tbFechar, &QToolButton::clicked, this, [this] { Close(); });
}

void TfrmToolBarForm::AdicionarAoCorpo(QWidget* Painel) {
    // The cast relies on the QVBoxLayout made in CriarComponentes. With title, toolbar and stretch
    // the count is 3, so the first panel goes in at index 2, before the stretch; the next one goes
    // in at 3, below the first.
    auto* caixa = static_cast<QVBoxLayout*>(layout());
    caixa->insertWidget(caixa->count() - 1, Painel);
}

void TfrmToolBarForm::FormCreate() {
    TForm::FormCreate();
    // The dataset is opened before its fields are counted for the buffer. The buffer starts out
    // marked as empty, which keeps the paste action disabled until something is copied.
    AbrirDados();
    if (TDataSet* ds = DadosVinculados()) FBuffer = QList<QVariant>(ds->FieldCount());
    FBufferVazio = true;
    AtualizarAcoes();
}

void TfrmToolBarForm::AbrirDados() {
    if (TDataSet* ds = DadosVinculados(); ds && !ds->Active()) ds->Open();
}

// Edit or insert mode counts as a change even if nothing has been typed yet. In browse mode a
// positive change count still does, which covers rows posted locally but not yet stored.
bool TfrmToolBarForm::ExistemAlteracoes() const {
    const TDataSet* ds = DSDados.DataSet();
    if (!ds) return false;
    if (EmEdicao(*ds)) return true;
    // Only the datasets that keep a change log can hold changes while browsing.
    if (dynamic_cast<const TIBQuery*>(ds) || dynamic_cast<const TClientDataSet*>(ds)) return ds->ChangeCount() > 0;
    return false;
}

void TfrmToolBarForm::ExigirDireitoDoPrograma(bool (TPermissoes::*Teste)(const QString&) const) const {
    // An empty program key means that this form has no rights to check.
    if (!FChavePrograma.isEmpty()) ExigirDireito(FChavePrograma, Teste);
}

bool TfrmToolBarForm::IncluindoRegistro() const {
    const TDataSet* ds = DadosVinculados();
    if (!ds) return false;
    // The second case is a new row that was posted locally, is still pending and has been reopened
    // for editing. It still counts as an insertion, so saving it asks for the right to include,
    // not the right to alter.
    return ds->State() == dsInsert || (ds->State() == dsEdit && ds->UpdateStatus() == usInserted);
}

void TfrmToolBarForm::ExigirDireitoDeGravar() const {
    ExigirDireitoDoPrograma(IncluindoRegistro() ? &TPermissoes::PodeIncluir : &TPermissoes::PodeAlterar);
}

// Runs after a failed save. It acts only when the dataset has fallen back to browse on a row still
// pending as inserted or modified; a dataset still in edit mode, an empty one or an untouched row
// is left alone.
void TfrmToolBarForm::RetomarEdicao() {
    TDataSet* ds = DadosVinculados();
    if (!ds || !ds->Active() || EmEdicao(*ds) || ds->IsEmpty()) return;
    if (ds->UpdateStatus() != usInserted && ds->UpdateStatus() != usModified) return;
    try {
        ds->Edit();
    } catch (...) {
        // The row stays pending in browse: the save's own error is the one to show.
    }
}

// Needs a linked dataset. The insert action is enabled only when there is one; other callers must
// make sure of it themselves.
void TfrmToolBarForm::Incluir() { DadosVinculados()->Insert(); }

void TfrmToolBarForm::Gravar() {
    // Outside edit or insert mode there is nothing to post, so the call does nothing.
    if (TDataSet* ds = DadosVinculados(); ds && EmEdicao(*ds)) ds->Post();
}

// Like Incluir, it relies on the caller for a linked dataset; the delete action also requires a
// row and no pending changes.
void TfrmToolBarForm::Excluir() { DadosVinculados()->Delete(); }

void TfrmToolBarForm::Cancelar() {
    TDataSet* ds = DadosVinculados();
    if (!ds) return;
    // With TIBQuery the open edit is dropped first, then the whole set of pending updates and not
    // just the current row.
    if (dynamic_cast<TIBQuery*>(ds)) {
        if (EmEdicao(*ds)) ds->Cancel();
        ds->CancelUpdates();
    }
    ds->Cancel();
    // A record whose save was refused is still pending as typed: cancelling
    // it goes back to what is stored.
    if (dynamic_cast<TClientDataSet*>(ds) && ds->Active() && !ds->IsEmpty() &&
        (ds->UpdateStatus() == usInserted || ds->UpdateStatus() == usModified))
        ds->RevertRecord();
}

void TfrmToolBarForm::CopiarRegistro() {
    TDataSet* ds = DadosVinculados();
    if (!ds) return;
    // Leaving the edit being typed in hands its text to its field.
    if (QWidget* atual = ActiveControl()) {
        SelectNext(atual, true, true);
        atual->setFocus(Qt::OtherFocusReason);
    }
    // Values are kept by field position, not by name, so the buffer fits only a dataset with the
    // same field order.
    FBuffer = QList<QVariant>(ds->FieldCount());
    for (int i = 0; i < ds->FieldCount(); ++i) FBuffer[i] = ds->Fields()[i].Value();
    FBufferVazio = false;
}

void TfrmToolBarForm::ColarClick() {
    if (Confirmar(QStringLiteral("Quer substituir o registro atual?"), QStringLiteral("Colar"))) ColarRegistro();
}

// FColando is true only while the fields are being filled, so code reacting to field changes can
// tell a paste from typing. It is cleared on the error path as well, or the form would look as if
// it were pasting for good.
void TfrmToolBarForm::ColarRegistro() {
    TDataSet* ds = DadosVinculados();
    if (!ds) return;
    FColando = true;
    try {
        // Stops at the shorter of the two: with 10 fields and 8 copied values, the last two fields
        // keep what they have.
        for (int i = 0; i < ds->FieldCount() && i < FBuffer.size(); ++i) ds->Fields()[i].SetValue(FBuffer.at(i));
    } catch (...) {
        FColando = false;
        throw;
    }
    FColando = false;
}

void TfrmToolBarForm::Navegar(bool Avancar) {
    IMDIHost* principal = Application->MainForm();
    QMdiArea* area = principal ? principal->MDIClient() : nullptr;
    // Without a main form or its MDI area there are no sibling windows to move between.
    if (!area) return;
    if (Avancar)
        area->activateNextSubWindow();
    else
        area->activatePreviousSubWindow();
}

void TfrmToolBarForm::FormCloseQuery(bool& CanClose) {
    TDataSet* ds = DadosVinculados();
    // Outside edit or insert mode the form closes without asking.
    if (!ds || !EmEdicao(*ds)) return;
    switch (MessageBox(QStringLiteral("Há dados ainda não gravados. Quer gravá-los agora?"), QStringLiteral("Fechar"),
                       MB_YESNOCANCEL | MB_ICONWARNING)) {
        case IDYES:
            // Saving on the way out asks for the same right as the save button. A refusal raised
            // here leaves before Post, so nothing is written.
            ExigirDireitoDeGravar();
            ds->Post();   // an error here stops the close
            break;
        case IDNO:
            ds->Cancel();
            break;
        // Any answer other than yes or no keeps the form open and the edit untouched.
        default:
            CanClose = false;
    }
}

// The form is destroyed on closing, so pointers to it must not be used afterwards.
void TfrmToolBarForm::FormClose(TCloseAction& Action) { Action = caFree; }

void TfrmToolBarForm::FormKeyDown(Word& Key, TShiftState Shift) {
    TForm::FormKeyDown(Key, Shift);
    auto Clicar = [](QToolButton* Botao) {
        if (Botao->isEnabled()) Botao->click();
    };
    // Letter keys arrive as their uppercase codes. The comparison with ssCtrl is exact, so
    // Ctrl+Shift+S is not taken. The key is consumed even when the button is disabled, so it goes
    // no further.
    if ((Key == 'S' || Key == 'G') && Shift == ssCtrl) {
        Clicar(tbSalvar);
        Key = 0;
    } else if (Key == VK_F9 && Shift == 0) {
        Clicar(tbIncluir);
        Key = 0;
    }
}

void TfrmToolBarForm::FormKeyPress(QChar& Key) {
    TForm::FormKeyPress(Key);
    // Enter acts as Tab only when that setting is on and the focused control has no use for Enter
    // itself.
    if (Key != QChar(u'\r') || !TabEnterLigado()) return;
    QWidget* atual = ActiveControl();
    if (ControleUsaEnter(atual, this)) return;
    // Cleared before the focus moves on, so that the Enter is not delivered as well.
    Key = QChar();
    SelectNext(atual, true, true);
}

void TfrmToolBarForm::InstalarFiltro(QWidget* Controle, TFiltroTecla Filtro) {
    // Each call adds one more filter and none is replaced; the control's ownership frees them.
    // With several on one control, Qt runs the last installed first.
    Controle->installEventFilter(new fmToolBarForm_impl::TFiltroDeTeclas(this, Controle, Filtro));
}

void TfrmToolBarForm::SomenteNumerosKeyPress(QChar& Key) {
    using namespace fmToolBarForm_impl;
    Aceitar(Key, Controle(Key) || Digito(Key));
}

void TfrmToolBarForm::FoneKeyPress(QChar& Key) {
    using namespace fmToolBarForm_impl;
    // Accepts a number typed as (11)5555-1234; a space is refused.
    Aceitar(Key, Controle(Key) || Digito(Key) || QStringLiteral("()-/").contains(Key));
}

void TfrmToolBarForm::DataKeyPress(QChar& Key) {
    using namespace fmToolBarForm_impl;
    // The separator is read at each key, so the filter follows the current format settings.
    Aceitar(Key, Controle(Key) || Digito(Key) || Key == FormatSettings.DateSeparator);
}

// Refuses nothing and converts accented letters too, so "ç" becomes "Ç".
void TfrmToolBarForm::ObservacaoKeyPress(QChar& Key) { Key = Key.toUpper(); }

void TfrmToolBarForm::MinusculasKeyPress(QChar& Key) { Key = Key.toLower(); }

void TfrmToolBarForm::PalavraKeyPress(QChar& Key) {
    using namespace fmToolBarForm_impl;
    // Uses the Unicode classes, so accented letters pass; spaces and punctuation do not.
    Aceitar(Key, Controle(Key) || Key.isLetterOrNumber());
}

void TfrmToolBarForm::AlfanumericoKeyPress(QChar& Key) { PalavraKeyPress(Key); }

void TfrmToolBarForm::PercentualKeyPress(QChar& Key) {
    using namespace fmToolBarForm_impl;
    // Lets the thousands key serve as the decimal key. With "." for thousands and "," for
    // decimals, typing 12.5 enters 12,5. The number of separators is not checked here.
    if (Key == FormatSettings.ThousandSeparator) Key = FormatSettings.DecimalSeparator;
    Aceitar(Key, Controle(Key) || Digito(Key) || Key == FormatSettings.DecimalSeparator);
}

void TfrmToolBarForm::ReferenciaKeyPress(QChar& Key) {
    using namespace fmToolBarForm_impl;
    // Has to come before the test, since LetraAZ knows only capitals: "b" becomes "B" and passes,
    // while "ç" is refused.
    Key = Maiuscula(Key);
    Aceitar(Key, Controle(Key) || Digito(Key) || LetraAZ(Key) || QStringLiteral(" -./@").contains(Key));
}

void TfrmToolBarForm::LocalizacaoKeyPress(QChar& Key) {
    using namespace fmToolBarForm_impl;
    Key = Maiuscula(Key);
    // Follows ReferenciaKeyPress but refuses the space and "@".
    Aceitar(Key, Controle(Key) || Digito(Key) || LetraAZ(Key) || QStringLiteral("-./").contains(Key));
}

void TfrmToolBarForm::NomesKeyPress(QChar& Key) {
    using namespace fmToolBarForm_impl;
    Aceitar(Key, Controle(Key) || Key == u' ' || Key.isLetterOrNumber() || QStringLiteral("\"&',-./").contains(Key));
}

void TfrmToolBarForm::NomesMaiusculosKeyPress(QChar& Key) {
    // Converted first, so NomesKeyPress judges the capital and the character sent on is already
    // the final one.
    Key = Key.toUpper();
    NomesKeyPress(Key);
}

TfrmCustomMDI::TfrmCustomMDI(QWidget* Owner) : TForm(Owner) {
    setObjectName(QStringLiteral("frmCustomMDI"));
    SetBorderStyle(bsSingle);
    SetKeyPreview(true);
    SetPosition(poDefault);
    SetClientSize(584, 453);
    setAutoFillBackground(true);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, Qt::white);
    setPalette(paleta);
}

void TfrmCustomMDI::FormCreate() {
    TForm::FormCreate();
    // Becomes an MDI child only here, after the base class has finished its own creation step, and
    // not in the constructor.
    SetFormStyle(fsMDIChild);
}

void TfrmCustomMDI::FormClose(TCloseAction& Action) { Action = caFree; }

void TfrmCustomMDI::FormKeyDown(Word& Key, TShiftState Shift) {
    TForm::FormKeyDown(Key, Shift);
    // Works on the key-down event, so it tests the key code VK_RETURN instead of the character
    // that TfrmToolBarForm checks in FormKeyPress.
    if (Key != VK_RETURN || !TabEnterLigado()) return;
    QWidget* atual = ActiveControl();
    if (ControleUsaEnter(atual, this)) return;
    SelectNext(atual, true, true);
    // Consumes the Enter once the focus has moved, so it is not handled a second time.
    Key = 0;
}

/*
 * Shows a text file in a modal, read-only viewer and can save it elsewhere or send it to the
 * printer. Callers go through the static Visualizar, which builds the form, sets margin, title and
 * options, loads the file and blocks until the user closes it. Loading records whether the bytes
 * were UTF-8, and saving encodes with that same choice. Buttons, notice, special characters and
 * caption are derived in one place, AplicarOpcoes, from the option bits, the title, the file name
 * and the editor's modified flag. Saving and printing both take their text from Linhas, so they
 * agree on where the last line ends.
 */
#include "fmDlgVisualizaRelatorio.h"

#include <Cp1252.h>
#include <Guard.h>
#include <Servicos.h>
#include <System.h>
#include <uImpressoraRaw.h>
#include <ztButton.h>

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QStatusBar>
#include <QStringDecoder>
#include <QTextBlock>
#include <QVBoxLayout>

namespace fmDlgVisualizaRelatorio_impl {

// Used as a modulus on a line number that starts at 1 in btnCancelaClick.
constexpr int LinhasPorPagina = 90;

// The read-only editor with the right-edge marker.
class TEditor : public QPlainTextEdit {
public:
    explicit TEditor(QWidget* Pai) : QPlainTextEdit(Pai) {
        setObjectName(QStringLiteral("Memo1"));
        setReadOnly(true);
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        setLineWrapMode(QPlainTextEdit::NoWrap);
        setFont(QFont(QStringLiteral("Courier New"), 10));
        setStyleSheet(QStringLiteral("QPlainTextEdit { background-color: #c0c0c0; }"));
        setContextMenuPolicy(Qt::CustomContextMenu);
    }
    // Counted in characters, not pixels. 132 holds until SetMargem replaces it.
    int Margem = 132;

protected:
    // The base class paints the text first, so the marker lies on top of it. Adding contentOffset
    // keeps the line at the same text column when the editor scrolls sideways. The column is
    // measured by the width of "M", which suits the fixed-pitch font set in the constructor; a
    // proportional font would put the marker away from the real column.
    void paintEvent(QPaintEvent* Evento) override {
        QPlainTextEdit::paintEvent(Evento);
        Guard([&] {
            QPainter p(viewport());
            const qreal x = contentOffset().x() + document()->documentMargin() +
                            QFontMetricsF(font()).horizontalAdvance(QLatin1Char('M')) * Margem;
            p.setPen(QColor(128, 128, 128));
            p.drawLine(QPointF(x, 0), QPointF(x, viewport()->height()));
        });
    }
};

// Delphi's InputQuery: a caption, a prompt and a line of text.
class TfrmPedirTexto : public TForm {
public:
    TfrmPedirTexto(const QString& Titulo, const QString& Rotulo, const QString& Texto) {
        setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
        SetPosition(poScreenCenter);
        SetCaption(Titulo);
        auto* layout = new QVBoxLayout(this);
        auto* lblRotulo = new QLabel(Rotulo, this);
        lblRotulo->setObjectName(QStringLiteral("lblRotulo"));
        layout->addWidget(lblRotulo);
        edtTexto = new QLineEdit(Texto, this);
        edtTexto->setObjectName(QStringLiteral("edtTexto"));
        edtTexto->selectAll();
        lblRotulo->setBuddy(edtTexto);
        layout->addWidget(edtTexto);
        auto* botoes = new QHBoxLayout;
        botoes->addStretch();
        // One pass per button. The result code also decides the keyboard role: mrOk answers Enter,
        // the other one answers Esc.
        for (const auto& [nome, legenda, resultado] :
             {std::tuple{"btnOk", "Ok", mrOk}, std::tuple{"btnCancel", "Cancelar", mrCancel}}) {
            auto* botao = new TztButton(this, QString::fromLatin1(nome));
            botao->SetCaption(QString::fromLatin1(legenda));
            botao->SetModalResult(resultado);
            botao->setFixedSize(75, 25);
            if (resultado == mrOk)
                botao->SetDefault(true);
            else
                botao->SetCancel(true);
            botoes->addWidget(botao);
        }
        layout->addLayout(botoes);
        SetBorderStyle(bsDialog);
        SetClientSize(300, 95);
        SetActiveControl(edtTexto);
    }
    // Public because PedirTexto reads it after ShowModal returns. It belongs to the form, so it is
    // valid only while the form lives.
    QLineEdit* edtTexto;
};

// Texto goes in as the initial value and comes out as the answer. It is written only on mrOk, so
// after a cancel the caller still has its old text. An empty answer confirmed with Ok also returns
// true.
bool PedirTexto(const QString& Titulo, const QString& Rotulo, QString& Texto) {
    TFormPtr<TfrmPedirTexto> form(TForm::Create<TfrmPedirTexto>(Titulo, Rotulo, Texto));
    if (form->ShowModal() != mrOk) return false;
    Texto = form->edtTexto->text();
    return true;
}

// The editor's lines as TStrings has them: a final line break ends the last
// line instead of starting an empty one.
QStringList Linhas(const QPlainTextEdit& Editor) {
    // "a\nb\n" splits into "a", "b" and an empty piece, and dropping that piece leaves two lines.
    // Only one piece is dropped, so "a\n\n" keeps its blank second line. An empty editor splits
    // into one empty piece, which the last test turns into no lines at all.
    QStringList linhas = Editor.toPlainText().split(u'\n');
    if (linhas.size() > 1 && linhas.last().isEmpty()) linhas.removeLast();
    if (linhas.size() == 1 && linhas.first().isEmpty()) linhas.clear();
    return linhas;
}

// Finds the layout that directly holds Filho by asking every layout under Form. The result is null
// when none holds it or when the holder is not a box layout, so callers must test it.
QBoxLayout* LayoutDe(QWidget* Form, QWidget* Filho) {
    for (QLayout* l : Form->findChildren<QLayout*>())
        if (l->indexOf(Filho) >= 0) return qobject_cast<QBoxLayout*>(l);
    return nullptr;
}

}  // namespace fmDlgVisualizaRelatorio_impl

TfrmDlgVisualizaRelatorio::TfrmDlgVisualizaRelatorio(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) {
    using namespace fmDlgVisualizaRelatorio_impl;
    setObjectName(QStringLiteral("frmDlgVisualizaRelatorio"));
    SetCaption(QStringLiteral("Visualizando Relatório"));
    SetBorderStyle(bsSizeable);
    setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    SetClientSize(1037, 619);

    // Corpo, btnOk, btnCancela and btnAjuda are inherited; this constructor fills the first and
    // gives the buttons new roles.
    auto* corpo = new QVBoxLayout(Corpo());
    corpo->setContentsMargins(4, 4, 4, 0);
    Memo1 = new TEditor(Corpo());
    corpo->addWidget(Memo1, 1);
    lblAvisoCaractEspec = new QLabel(Corpo());
    lblAvisoCaractEspec->setObjectName(QStringLiteral("lblAvisoCaractEspec"));
    lblAvisoCaractEspec->setWordWrap(true);
    corpo->addWidget(lblAvisoCaractEspec);

    // Enter and Esc both end in btnOk, since a viewer has nothing to discard.
    btnOk->SetDefault(true);
    btnOk->SetCancel(true);
    btnCancela->SetCaption(QStringLiteral("Imprimir"));
    // btnCancela becomes the print button. Without mrNone a click would still carry a modal result
    // and close the viewer, and without dropping the cancel role Esc would print.
    btnCancela->SetModalResult(mrNone);
    btnCancela->SetCancel(false);
    btnCancela->hide();
    btnAjuda->hide();
    btnSalvar = new TztButton(this, QStringLiteral("btnSalvar"));
    btnSalvar->SetCaption(QStringLiteral("Salvar (F2)"));
    btnSalvar->setFixedSize(75, 25);
    btnSalvar->hide();
    // Right after "Imprimir": with it hidden, "Salvar (F2)" takes its place.
    if (QBoxLayout* botoes = LayoutDe(this, btnCancela))
        botoes->insertWidget(botoes->indexOf(btnCancela) + 1, btnSalvar);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    // Paineis.size() is read before the append, so the labels are named Panel0 and Panel1. The
    // second one takes the spare width. Memo1StatusChange writes to index 0, so the order matters.
    for (int largura : {150, 50}) {
        auto* painel = new QLabel(StatusBar1);
        painel->setObjectName(QStringLiteral("Panel%1").arg(Paineis.size()));
        painel->setMinimumWidth(largura);
        StatusBar1->addWidget(painel, largura == 50 ? 1 : 0);
        Paineis << painel;
    }
    layout()->addWidget(StatusBar1);

    popEditorMenu = new QMenu(this);
    popEditorMenu->setObjectName(QStringLiteral("popEditorMenu"));
    mnuExibirCaractEspeciais = popEditorMenu->addAction(QStringLiteral("Exibir caracteres &especiais"));
    mnuExibirCaractEspeciais->setObjectName(QStringLiteral("mnuExibirCaractEspeciais"));
    mnuExibirCaractEspeciais->setCheckable(true);
    popEditorMenu->addSeparator();
    actLocalizar = popEditorMenu->addAction(QStringLiteral("&Localizar..."));
    actLocalizar->setObjectName(QStringLiteral("actLocalizar"));
    actLocalizar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    actLocalizarProximo = popEditorMenu->addAction(QStringLiteral("Localizar &proximo"));
    actLocalizarProximo->setObjectName(QStringLiteral("actLocalizarProximo"));
    actLocalizarProximo->setShortcut(QKeySequence(Qt::Key_F3));
    // An action that lives only in a popup menu does not answer its shortcut from the window.
    // Adding both to the form makes Ctrl+L and F3 work with the menu closed.
    for (QAction* a : {actLocalizar, actLocalizarProximo}) {
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
    }

    Ligar(mnuExibirCaractEspeciais, &QAction::triggered, this,
          &TfrmDlgVisualizaRelatorio::mnuExibirCaractEspeciaisClick);
    Ligar(actLocalizar, &QAction::triggered, this, &TfrmDlgVisualizaRelatorio::actLocalizarExecute);
    Ligar(actLocalizarProximo, &QAction::triggered, this, &TfrmDlgVisualizaRelatorio::actLocalizarProximoExecute);
    // The point arrives in viewport coordinates, hence the mapping through the viewport and not
    // through the editor.
    Ligar(Memo1, &QPlainTextEdit::customContextMenuRequested, this,
          [this](const QPoint& Ponto) { popEditorMenu->popup(Memo1->viewport()->mapToGlobal(Ponto)); });
    Ligar(Memo1, &QPlainTextEdit::cursorPositionChanged, this, &TfrmDlgVisualizaRelatorio::Memo1StatusChange);
    // Keeps the "*" in the caption in step with the document's modified flag.
    Ligar(Memo1, &QPlainTextEdit::modificationChanged, this, &TfrmDlgVisualizaRelatorio::AplicarOpcoes);
    Ligar(btnSalvar, &QPushButton::clicked, this, &TfrmDlgVisualizaRelatorio::btnSalvarClick);
    Ligar(btnCancela, &QPushButton::clicked, this, &TfrmDlgVisualizaRelatorio::btnCancelaClick);
    SetActiveControl(Memo1);
    // Comes last because it touches the editor, the notice and both optional buttons, which must
    // exist by now.
    AplicarOpcoes();
}

// Options and margin are set before the file is loaded, and CarregarArquivo refreshes the caption
// again once the file name is known. ShowModal blocks, and the form is released when this returns.
void TfrmDlgVisualizaRelatorio::Visualizar(const QString& Arquivo, int Margem, int Opcoes) {
    TFormPtr<TfrmDlgVisualizaRelatorio> form(TForm::Create<TfrmDlgVisualizaRelatorio>());
    form->SetMargem(Margem);
    form->SetOpcoes(Opcoes);
    form->CarregarArquivo(Arquivo);
    form->ShowModal();
}

void TfrmDlgVisualizaRelatorio::Visualizar(const QString& Arquivo, int Margem, int Opcoes, const QString& Titulo) {
    TFormPtr<TfrmDlgVisualizaRelatorio> form(TForm::Create<TfrmDlgVisualizaRelatorio>());
    form->SetMargem(Margem);
    form->SetTitulo(Titulo);
    form->SetOpcoes(Opcoes);
    form->CarregarArquivo(Arquivo);
    form->ShowModal();
}

void TfrmDlgVisualizaRelatorio::SetTitulo(const QString& Titulo) {
    FTitulo = Titulo;
    AplicarOpcoes();
}

void TfrmDlgVisualizaRelatorio::CarregarArquivo(const QString& Arquivo) {
    // Remembered before the existence test, so the name is kept even when nothing is loaded; it is
    // also what btnSalvarClick hands to the save dialog.
    FArquivo = Arquivo;
    if (Arquivo.isEmpty() || !QFileInfo(Arquivo).isFile()) return;
    QFile f(Arquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw EFOpenError(QStringLiteral("Cannot open file \"%1\". %2").arg(Arquivo, f.errorString()));
    const QByteArray bytes = f.readAll();
    // Text reports are Windows-1252; logs of newer parts may be UTF-8.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The conversion runs on this assignment, so hasError is meaningful only afterwards. Stateless
    // makes a sequence cut off at the end count as an error too. Example: "ç" in Windows-1252 is
    // the single byte E7, which followed by a plain letter is not valid UTF-8, so the bytes are
    // decoded again as Windows-1252. Plain ASCII passes as UTF-8, which makes no difference to the
    // bytes saved.
    QString texto = utf8(bytes);
    FUtf8 = !utf8.hasError();
    if (!FUtf8) texto = Cp1252::Decode(bytes);
    // The editor and Linhas work with a bare line feed; btnSalvarClick puts the carriage returns
    // back.
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Memo1->setPlainText(texto);
    AplicarOpcoes();
}

void TfrmDlgVisualizaRelatorio::SetOpcoes(int Opcoes) {
    FOpcoes = Opcoes;
    AplicarOpcoes();
}

// The margin affects nothing but the marker, so a repaint is enough and AplicarOpcoes is not
// needed.
void TfrmDlgVisualizaRelatorio::SetMargem(int Coluna) {
    Memo1->Margem = Coluna;
    Memo1->viewport()->update();
}

// Recomputes everything from the current fields and changes none of them, so it can be called
// after any change. Example: options 9 are 1 + 8, which shows the save button, hides the print
// button and puts the file name in the caption, unless a title is set.
void TfrmDlgVisualizaRelatorio::AplicarOpcoes() {
    btnCancela->setVisible(FOpcoes & ovrExibirImprimir);
    btnSalvar->setVisible(FOpcoes & ovrExibirSalvar);
    const bool especiais = FOpcoes & ovrCaracteresEspeciais;
    // The current option is read, changed and written back so that its other settings, such as
    // wrapping, survive.
    QTextOption opcao = Memo1->document()->defaultTextOption();
    opcao.setFlags(especiais ? QTextOption::ShowTabsAndSpaces | QTextOption::ShowLineAndParagraphSeparators
                             : QTextOption::Flags());
    Memo1->document()->setDefaultTextOption(opcao);
    lblAvisoCaractEspec->setText(
        especiais ? QStringLiteral("ATENCÃO! Os caracteres especiais (espaços em branco, quebra de linha, TAB, etc) "
                                   "estão sendo exibidos. Para ocultá-los, clique com o botão direito sobre o editor "
                                   "e desmarque a opção <Exibir caracteres especiais>")
                  : QStringLiteral("ATENCÃO! Os caracteres especiais (espaços em branco, quebra de linha, TAB, etc) "
                                   "não estão sendo exibidos. Para mostrá-los, clique com o botão direito sobre o "
                                   "editor e marque a opção <Exibir caracteres especiais>"));
    if (!FTitulo.isEmpty())
        SetCaption((Memo1->document()->isModified() ? QStringLiteral("*") : QString()) + FTitulo);
    else if (FOpcoes & ovrNomeArquivoNoTitulo)
        SetCaption((Memo1->document()->isModified() ? QStringLiteral("*") : QString()) + FArquivo);
    else
        SetCaption(QStringLiteral("Visualizador de Arquivos"));
}

void TfrmDlgVisualizaRelatorio::FormShow() {
    TfrmDlgOkCancelHelpApp::FormShow();
    // The options may have been set by code, so the menu's check mark is brought in line here.
    // setChecked does not emit triggered, so this does not call back into SetOpcoes.
    mnuExibirCaractEspeciais->setChecked(FOpcoes & ovrCaracteresEspeciais);
    Memo1StatusChange();
}

void TfrmDlgVisualizaRelatorio::FormKeyDown(Word& Key, TShiftState Shift) {
    TfrmDlgOkCancelHelpApp::FormKeyDown(Key, Shift);
    if (Key == VK_F2) {
        // Zero marks the key as consumed.
        Key = 0;
        btnSalvarClick();
    }
}

void TfrmDlgVisualizaRelatorio::mnuExibirCaractEspeciaisClick() {
    // The check mark has already flipped when triggered arrives. With options 5, unchecking gives
    // 5 & ~4 = 1, so the other bits stay as they were.
    SetOpcoes(mnuExibirCaractEspeciais->isChecked() ? FOpcoes | ovrCaracteresEspeciais
                                                    : FOpcoes & ~ovrCaracteresEspeciais);
}

void TfrmDlgVisualizaRelatorio::Memo1StatusChange() {
    const QTextCursor cursor = Memo1->textCursor();
    Paineis[0]->setText(
        QStringLiteral("Linha: %1  Coluna: %2").arg(cursor.blockNumber() + 1).arg(cursor.positionInBlock() + 1));
}

void TfrmDlgVisualizaRelatorio::actLocalizarExecute() {
    // FTextoBusca is both the initial text and the answer, so the last search is offered again.
    if (fmDlgVisualizaRelatorio_impl::PedirTexto(QStringLiteral("Localizar"), QStringLiteral("Texto a localizar:"),
                                                 FTextoBusca))
        actLocalizarProximoExecute();
}

void TfrmDlgVisualizaRelatorio::actLocalizarProximoExecute() {
    // Searches forward from the cursor and selects the match, so each F3 moves on to the next one.
    // When nothing is found the cursor stays where it is. Before any search has been typed, F3
    // does nothing.
    if (!FTextoBusca.isEmpty()) Memo1->find(FTextoBusca);
}

void TfrmDlgVisualizaRelatorio::btnSalvarClick() {
    const QString arquivo = TServicos::Arquivos().SalvarArquivo(
        QString(), FArquivo, QStringLiteral("Arquivos texto (*.txt);;Arquivos de relatório (*.prn)"));
    // An empty name means there is no target to write to, so nothing is saved.
    if (arquivo.isEmpty()) return;
    QString texto;
    // Every line gets a CRLF, the last one included, whether or not the loaded file ended with
    // one.
    for (const QString& linha : fmDlgVisualizaRelatorio_impl::Linhas(*Memo1)) texto += linha + QStringLiteral("\r\n");
    // QSaveFile writes to a temporary file and replaces the target only in commit. If opening,
    // writing or committing fails, an existing file keeps its old contents and the user gets the
    // exception below.
    QSaveFile f(arquivo);
    const QByteArray bytes = FUtf8 ? texto.toUtf8() : Cp1252::Encode(texto);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw EFCreateError(QStringLiteral("Não foi possível gravar o arquivo \"%1\". Verifique se a pasta existe e "
                                           "se você tem permissão para gravar nela.")
                                .arg(arquivo));
}

// The old viewer swallowed a failed print: the user never learnt that
// nothing came out. The document is dropped and the error shown.
void TfrmDlgVisualizaRelatorio::btnCancelaClick() {
    TImpressoraRaw& impressora = Printer();
    impressora.SetTitle(QStringLiteral("Relatório"));
    impressora.BeginDoc();
    try {
        // Read inside the try, so that any failure after BeginDoc reaches Abort.
        const QStringList linhas = fmDlgVisualizaRelatorio_impl::Linhas(*Memo1);
        for (int i = 1; i <= linhas.size(); ++i) {
            if (i % fmDlgVisualizaRelatorio_impl::LinhasPorPagina == 0) impressora.PassThrough("\f");
            // The printer gets Windows-1252 even when the file was UTF-8; FUtf8 matters only for
            // saving.
            impressora.PassThrough(Cp1252::Encode(linhas[i - 1]) + "\r\n");
        }
    } catch (...) {
        // Drops the started document before the error travels on; EndDoc is reached only when
        // every line went through.
        impressora.Abort();
        throw;
    }
    impressora.EndDoc();
}

/*
 * Builds a modal editor for a text import file, with a read-only list of errors under it.
 * Visualizar creates the form, applies the options, loads the file and then the errors, and blocks
 * until the user closes it. FArquivoAtual, FDigest and FUtf8 describe the loaded file; Gravar
 * relies on them to write back in the same encoding, and VerificarAlteracaoExterna to notice a
 * change on disk. Validation is a round trip: save, check with the importer, load both files
 * again, put the caret back on its line. Caret moves look up the record layout through Registro to
 * fill the status bar.
 */
#include "fmDlgVisualizarArquivoImportacao.h"

#include <Cp1252.h>
#include <Forms.h>
#include <Guard.h>
#include <MessageHook.h>
#include <Servicos.h>
#include <SysUtils.h>
#include <uQuindoraFileImporter.h>
#include <ztButton.h>

#include <QAction>
#include <QBoxLayout>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QShortcut>
#include <QSplitter>
#include <QStatusBar>
#include <QStringDecoder>
#include <QTextBlock>

namespace fmDlgVisualizarArquivoImportacao_impl {

// The line numbers to the left of an editor, read from what it shows.
class TNumerosLinha : public QWidget {
public:
    // Becomes a sibling of the editor, so the editor must already sit in its final parent;
    // paintEvent compares the two y positions inside that shared parent. The width is fixed for
    // five digits plus 8 pixels, measured with the font the editor has at this moment.
    explicit TNumerosLinha(QPlainTextEdit* Editor) : QWidget(Editor->parentWidget()), FEditor(Editor) {
        setObjectName(Editor->objectName() + QStringLiteral("Numeros"));
        setFont(Editor->font());
        setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 8);
        Ligar(Editor, &QPlainTextEdit::updateRequest, this, [this] { update(); });
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), QColor(0xe4, 0xe4, 0xe4));
        p.setPen(QColor(0x60, 0x60, 0x60));
        const QWidget* area = FEditor->viewport();
        // Distance from the top of this widget to the top of the editor's viewport. cursorRect
        // answers in viewport coordinates, so without this shift the numbers would sit off by the
        // editor's frame.
        const int topo = area->mapTo(FEditor, QPoint(0, 0)).y() + FEditor->y() - y();
        // One text line per step down the viewport; the minimum of 1 keeps the loop moving if the
        // font reports no height.
        const int passo = qMax(1, FEditor->fontMetrics().lineSpacing());
        int ultimo = -1;
        for (int yv = 0; yv < area->height(); yv += passo) {
            const QTextCursor c = FEditor->cursorForPosition(QPoint(0, yv));
            // A line wrapped over several rows, or the empty space under the last line, gives the
            // same block again and gets one number. Blocks count from 0, so block 11 is drawn as
            // 12.
            if (c.blockNumber() == ultimo) continue;
            ultimo = c.blockNumber();
            const QRect r = FEditor->cursorRect(c);
            p.drawText(QRect(0, topo + r.top(), width() - 4, r.height()), Qt::AlignRight | Qt::AlignVCenter,
                       QString::number(ultimo + 1));
        }
    }

private:
    QPlainTextEdit* FEditor;
};

// The editor and its numbers side by side, as one widget.
QWidget* ComNumeros(QPlainTextEdit* Editor, QWidget* Pai) {
    auto* caixa = new QWidget(Pai);
    auto* linha = new QHBoxLayout(caixa);
    linha->setContentsMargins(0, 0, 0, 0);
    linha->setSpacing(0);
    // The new parent comes before the number column is built, since TNumerosLinha takes its own
    // parent from the editor.
    Editor->setParent(caixa);
    linha->addWidget(new TNumerosLinha(Editor));
    linha->addWidget(Editor, 1);
    return caixa;
}

// Letter shown in the status bar for a field type. The numeric types share N, and a type without a
// case of its own is shown as C.
QString LetraTipo(Byte Tipo) {
    switch (Tipo) {
        case tciSmallInt:
        case tciInteger:
        case tciWord:
        case tciFloat:
        case tciCurrency:
        case tciNumero:
            return QStringLiteral("N");
        case tciSimNao:
            return QStringLiteral("L");
        case tciData:
            return QStringLiteral("D");
        case tciHora:
            return QStringLiteral("H");
        case tciDataHora:
            return QStringLiteral("DH");
        default:
            return QStringLiteral("C");
    }
}

// Raw MD5 of the whole file, used to compare contents for equality. A file that cannot be opened
// throws instead of giving an empty digest, since an empty FDigest means that there is no file to
// watch.
QByteArray Digest(const QString& Arquivo) {
    QFile f(Arquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw EFOpenError(Format(QStringLiteral("Não foi possível abrir o arquivo \"%s\". %s"),
                                 {Arquivo, f.errorString()}));
    QCryptographicHash md5(QCryptographicHash::Md5);
    md5.addData(&f);
    return md5.result();
}

// Record codes whose layout Registro may create. Other text at the start of a line, such as a code
// half typed, stops at this list.
const QStringList CodigosDescritos = {QStringLiteral("CAB"), QStringLiteral("FRN"), QStringLiteral("VDR"),
                                      QStringLiteral("CLI"), QStringLiteral("CLS"), QStringLiteral("SCL"),
                                      QStringLiteral("PRO"), QStringLiteral("INV"), QStringLiteral("IIV"),
                                      QStringLiteral("TRA")};

}  // namespace fmDlgVisualizarArquivoImportacao_impl

using namespace fmDlgVisualizarArquivoImportacao_impl;

TfrmDlgVisualizarArquivoImportacao::TfrmDlgVisualizarArquivoImportacao(QWidget* Owner)
    : TfrmDlgVisualizaRelatorio(Owner) {
    setObjectName(QStringLiteral("frmDlgVisualizarArquivoImportacao"));
    SetClientSize(1037, 640);
    QPlainTextEdit* editor = Editor();
    editor->setReadOnly(false);
    editor->setTextInteractionFlags(Qt::TextEditorInteraction);
    editor->setStyleSheet(QStringLiteral("QPlainTextEdit { background-color: white; }"));

    memErros = new QPlainTextEdit(Corpo());
    memErros->setObjectName(QStringLiteral("memErros"));
    memErros->setReadOnly(true);
    memErros->setLineWrapMode(QPlainTextEdit::NoWrap);
    memErros->setFont(editor->font());
    memErros->setStyleSheet(QStringLiteral("QPlainTextEdit { background-color: #c0c0c0; }"));

    // The editor leaves the dialog's column for a splitter: file above, errors below.
    auto* corpo = qobject_cast<QBoxLayout*>(Corpo()->layout());
    // The slot is read before the editor leaves the layout, so the splitter can take the same
    // place; afterwards indexOf would give -1.
    const int posicao = corpo->indexOf(editor);
    corpo->removeWidget(editor);
    FDivisao = new QSplitter(Qt::Vertical, Corpo());
    FDivisao->setObjectName(QStringLiteral("splErros"));
    FDivisao->setChildrenCollapsible(false);
    FDivisao->addWidget(ComNumeros(editor, FDivisao));
    // CarregarErros reaches this panel as memErros's parent and shows or hides it together with
    // its numbers.
    QWidget* erros = ComNumeros(memErros, FDivisao);
    erros->setObjectName(QStringLiteral("pnlErros"));
    FDivisao->addWidget(erros);
    corpo->insertWidget(posicao, FDivisao, 1);
    erros->hide();
    // Mouse events of a scrolling text widget arrive at its viewport, so the filter that catches
    // the double click goes there and not on memErros.
    memErros->viewport()->installEventFilter(this);

    btnValidar = new TztButton(this, QStringLiteral("btnValidar"));
    btnValidar->SetCaption(QStringLiteral("Validar"));
    btnValidar->setFixedSize(75, 25);
    for (QBoxLayout* l : findChildren<QBoxLayout*>())
        if (const int i = l->indexOf(btnSalvar); i >= 0) {
            l->insertWidget(i + 1, btnValidar);
            break;
        }

    // Four panels: caret, field, "Modificado", record.
    auto* campo = new QLabel(StatusBar1);
    campo->setObjectName(QStringLiteral("PanelCampo"));
    campo->setMinimumWidth(330);
    auto* modificado = new QLabel(StatusBar1);
    modificado->setObjectName(QStringLiteral("PanelModificado"));
    modificado->setMinimumWidth(70);
    StatusBar1->insertWidget(1, campo);
    StatusBar1->insertWidget(2, modificado);
    // The former second panel moves from index 1 to 3. PainelCampo, PainelModificado and
    // PainelRegistro read fixed positions, so this order and those accessors must change together.
    Paineis = {Paineis[0], campo, modificado, Paineis[1]};

    popModelos = new QMenu(this);
    popModelos->setObjectName(QStringLiteral("popModelos"));
    const auto modelos = Modelos();
    // Menu entry i and Modelos()[i] are the same template; the handler keeps just the index, and
    // InserirModelo builds the list again.
    for (int i = 0; i < modelos.size(); ++i) {
        QAction* a = popModelos->addAction(modelos[i].first);
        Ligar(a, &QAction::triggered, this, [this, i] { InserirModelo(i); });
    }
    // WidgetShortcut limits Ctrl+J to the time when the editor itself has the focus.
    auto* ctrlJ = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_J), editor, nullptr, nullptr, Qt::WidgetShortcut);
    Ligar(ctrlJ, &QShortcut::activated, this, [this, editor] {
        popModelos->popup(editor->viewport()->mapToGlobal(editor->cursorRect().bottomLeft()));
    });

    // Drops every receiver of the button's click before the new one is connected; a handler left
    // from the base would otherwise run on the same click.
    QObject::disconnect(btnSalvar, &QPushButton::clicked, nullptr, nullptr);
    Ligar(btnSalvar, &QPushButton::clicked, this, &TfrmDlgVisualizarArquivoImportacao::btnSalvarArquivoClick);
    Ligar(btnValidar, &QPushButton::clicked, this, &TfrmDlgVisualizarArquivoImportacao::btnValidarClick);
    Ligar(editor, &QPlainTextEdit::cursorPositionChanged, this, &TfrmDlgVisualizarArquivoImportacao::AtualizarCampo);
    Ligar(editor, &QPlainTextEdit::modificationChanged, this,
          &TfrmDlgVisualizarArquivoImportacao::AtualizarModificado);
    // Coming back from another program is the moment to look for a change on disk. A hidden form
    // does not ask.
    Ligar(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState Estado) {
        if (Estado == Qt::ApplicationActive && isVisible()) VerificarAlteracaoExterna();
    });
    SetCaption(QStringLiteral("Visualizador do arquivo de importação"));
}

TfrmDlgVisualizarArquivoImportacao::~TfrmDlgVisualizarArquivoImportacao() = default;

QPlainTextEdit* TfrmDlgVisualizarArquivoImportacao::Editor() const {
    // The base's editor type is its own; its widget is what the viewer needs.
    return findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
}

void TfrmDlgVisualizarArquivoImportacao::Visualizar(const QString& Arquivo, const QString& ArquivoErros, int Opcoes,
                                                    int Margem) {
    TFormPtr<TfrmDlgVisualizarArquivoImportacao> form(TForm::Create<TfrmDlgVisualizarArquivoImportacao>());
    form->SetMargem(Margem);
    form->SetOpcoes(Opcoes);
    form->CarregarArquivo(Arquivo);
    form->CarregarErros(ArquivoErros);
    form->ShowModal();
}

void TfrmDlgVisualizarArquivoImportacao::CarregarArquivo(const QString& Arquivo) {
    TfrmDlgVisualizaRelatorio::CarregarArquivo(Arquivo);
    FArquivoAtual = Arquivo;
    // Cleared first, so a path that is no file leaves the digest empty and
    // VerificarAlteracaoExterna has nothing to compare.
    FDigest.clear();
    if (QFileInfo(Arquivo).isFile()) {
        FDigest = Digest(Arquivo);
        QFile f(Arquivo);
        QByteArray bytes;
        if (f.open(QIODevice::ReadOnly)) bytes = f.readAll();
        // Saved back as it came: UTF-8 when it decodes as such and is not
        // plain ASCII, else Windows-1252, the file's own encoding.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        // Stateless makes a sequence cut off at the end count as an error. A difference in size
        // reveals multi-byte characters: "é" is 2 bytes but 1 QChar, so that file is saved as
        // UTF-8, while pure ASCII has equal sizes and leaves FUtf8 false.
        const QString texto = utf8(bytes);
        FUtf8 = !utf8.hasError() && texto.size() != bytes.size();
    }
    // Loading is not an edit. The two updates are called directly because their signals fire on a
    // change, and a reload may leave the flag and the caret as they were.
    Editor()->document()->setModified(false);
    AtualizarModificado();
    AtualizarCampo();
}

void TfrmDlgVisualizarArquivoImportacao::CarregarErros(const QString& ArquivoErros) {
    // Kept even when the file does not exist, so a later validation looks in the same place.
    FArquivoErros = ArquivoErros;
    QWidget* painel = memErros->parentWidget();
    if (!ArquivoErros.isEmpty() && QFileInfo(ArquivoErros).isFile()) {
        QFile f(ArquivoErros);
        if (!f.open(QIODevice::ReadOnly))
            throw EFOpenError(Format(QStringLiteral("Não foi possível abrir o arquivo \"%s\". %s"),
                                     {ArquivoErros, f.errorString()}));
        const QByteArray bytes = f.readAll();
        QString texto = QString::fromUtf8(bytes);
        // Bytes that are not valid UTF-8 become replacement characters and no longer encode back
        // to the same bytes; that mismatch selects Windows-1252.
        if (texto.toUtf8() != bytes) texto = Cp1252::Decode(bytes);
        memErros->setPlainText(texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        painel->show();
        // Relative shares, which the splitter scales to its real height: 305 and 172 add up to the
        // 477 that the editor gets alone when the panel is hidden.
        FDivisao->setSizes({305, 172});
    } else {
        memErros->clear();
        painel->hide();
        FDivisao->setSizes({477, 0});
    }
}

void TfrmDlgVisualizarArquivoImportacao::Gravar(const QString& Arquivo) {
    QStringList linhas = Editor()->toPlainText().split(u'\n');
    // A final line break yields an empty last piece, which would become an extra line: "a\nb\n"
    // splits into three pieces and is written as two lines, just like "a\nb". One such piece is
    // removed, so further blank lines at the end survive. An empty editor writes zero bytes.
    if (linhas.size() > 1 && linhas.last().isEmpty()) linhas.removeLast();
    if (linhas.size() == 1 && linhas.first().isEmpty()) linhas.clear();
    QString texto;
    for (const QString& l : linhas) texto += l + QStringLiteral("\r\n");
    const QByteArray bytes = FUtf8 ? texto.toUtf8() : Cp1252::Encode(texto);
    // QSaveFile writes to a temporary file and replaces the target in commit, so a failed write
    // leaves the previous contents in place.
    QSaveFile f(Arquivo);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw EFCreateError(Format(QStringLiteral("Não foi possível gravar o arquivo \"%s\". Verifique se a pasta existe "
                                                  "e se você tem permissão para gravar nela."),
                                   {Arquivo}));
    // A copy under another name leaves the loaded file's digest and modified mark alone. For the
    // loaded file, the new digest keeps the form's own save from being taken for an outside
    // change.
    if (Arquivo == FArquivoAtual) {
        FDigest = Digest(Arquivo);
        Editor()->document()->setModified(false);
    }
}

void TfrmDlgVisualizarArquivoImportacao::btnSalvarArquivoClick() {
    const QString arquivo = TServicos::Arquivos().SalvarArquivo(
        QString(), FArquivoAtual, QStringLiteral("Arquivos de Importação de Dados (*.qd)"));
    // An empty name means that no file was chosen, and nothing is written.
    if (arquivo.isEmpty()) return;
    Gravar(arquivo);
}

void TfrmDlgVisualizarArquivoImportacao::btnValidarClick() {
    if (MessageBox(QStringLiteral("Para efetuar a validação é necessário salvar o arquivo. Confirma?"),
                   QStringLiteral("Validação"), MB_YESNO | MB_ICONWARNING) != IDYES)
        return;
    // The importer gets the file's name, not the editor's text, so unsaved lines would be missing
    // from the check. Gravar throws on failure, and then neither the check nor the reload runs.
    Gravar(FArquivoAtual);
    TQuindoraFileImporter importador;
    importador.Execute(FArquivoAtual, true);
    // Loading puts the text in again, so the caret is remembered as a line number and set back at
    // the start of that line.
    const int linha = Editor()->textCursor().blockNumber();
    CarregarArquivo(FArquivoAtual);
    // Without a given error file, the importer's own name for it is used; CarregarErros stores
    // that name, and later runs reuse it.
    CarregarErros(FArquivoErros.isEmpty() ? TFileImporter::ArquivoErros(FArquivoAtual) : FArquivoErros);
    QTextCursor c(Editor()->document()->findBlockByNumber(linha));
    Editor()->setTextCursor(c);
}

void TfrmDlgVisualizarArquivoImportacao::VerificarAlteracaoExterna() {
    if (FArquivoAtual.isEmpty() || FDigest.isEmpty()) return;
    // Contents are compared, not dates: a file saved again with the same bytes raises no question.
    if (Digest(FArquivoAtual) == FDigest) return;
    if (MessageBox(QStringLiteral("Esse arquivo foi alterado por outro programa.\r\nDeseja carregá-lo novamente?\r\n"
                                  "Atenção! Todas as alterações serão perdidas."),
                   QStringLiteral("Arquivo Alterado"), MB_YESNO | MB_ICONQUESTION) == IDYES)
        CarregarArquivo(FArquivoAtual);
}

void TfrmDlgVisualizarArquivoImportacao::memErrosDblClick() {
    const QString linha = memErros->textCursor().block().text();
    bool ok = false;
    // The first ten characters must hold just a number, with spaces around it allowed: 12 leads to
    // block 11. 0 goes to the first line, as 1 does. Text that is no number, or a line past the
    // end of the file, does nothing.
    const int numero = linha.left(10).toInt(&ok);
    if (!ok || numero < 0) return;
    QPlainTextEdit* editor = Editor();
    const QTextBlock bloco = editor->document()->findBlockByNumber(qMax(0, numero - 1));
    if (!bloco.isValid()) return;
    editor->setTextCursor(QTextCursor(bloco));
    editor->centerCursor();
    editor->setFocus();
}

QList<QPair<QString, QString>> TfrmDlgVisualizarArquivoImportacao::Modelos() {
    // The first string selects the record for CriarRegistro, the second is the menu text. The
    // order here is the order of the menu and gives InserirModelo's index its meaning.
    const std::pair<const char*, const char*> titulos[] = {
        {"FRN", "[FRN| Registro de Fornecedor]"},
        {"VDR", "[VDR| Registro de Vendedor]"},
        {"CLI", "[CLI| Registro de Cliente]"},
        {"CLS", "[GRP| Registro de Classe de Produto]"},
        {"SCL", "[SGP| Registro de Subclasse de Produto]"},
        {"PRO", "[PRO| Registro de Produto]"},
        {"INV", "[INV| Registro de Inventário]"},
        {"IIV", "[IIV| Registro de Item de Inventário]"},
    };
    QList<QPair<QString, QString>> modelos;
    for (const auto& [codigo, titulo] : titulos)
        modelos.append({QString::fromUtf8(titulo),
                        ArquivoQD::MontarModeloRegistro(*ArquivoQD::CriarRegistro(QString::fromLatin1(codigo)))});
    return modelos;
}

void TfrmDlgVisualizarArquivoImportacao::InserirModelo(int Indice) {
    const auto modelos = Modelos();
    if (Indice < 0 || Indice >= modelos.size()) return;
    // Text selected in the editor is replaced by the template.
    Editor()->insertPlainText(modelos[Indice].second);
}

// Layouts are created on first use and kept, because this runs at each caret move. FRegistros owns
// them, so the pointer must not be deleted or outlive the form; nullptr means that the code is not
// in CodigosDescritos.
ArquivoQD::TRegistroQD* TfrmDlgVisualizarArquivoImportacao::Registro(const QString& Codigo) {
    if (!CodigosDescritos.contains(Codigo)) return nullptr;
    auto& r = FRegistros[Codigo];
    if (!r) r = ArquivoQD::CriarRegistro(Codigo);
    return r.get();
}

void TfrmDlgVisualizarArquivoImportacao::AtualizarCampo() {
    const QTextCursor cursor = Editor()->textCursor();
    const QString texto = cursor.block().text();
    ArquivoQD::TRegistroQD* registro = Registro(texto.left(3));
    if (!registro) {
        PainelCampo()->clear();
        return;
    }
    PainelRegistro()->setText(Format(QStringLiteral("Registro %s - %s"), {registro->GetNome(), registro->GetDescricao()}));
    // The number of bars left of the caret is the field number. In PRO|123|Caneta, a caret inside
    // 123 has one bar before it and shows campos[0]; inside Caneta it has two and shows campos[1].
    // On the code itself there is none, and the field panel stays empty.
    const int campo = int(texto.left(cursor.positionInBlock()).count(u'|'));
    TDataExchangeItemFields& campos = registro->GetFields();
    if (campo < 1) {
        PainelCampo()->clear();
    } else if (campo > campos.Count()) {
        PainelCampo()->setText(QStringLiteral("(Campo inválido)"));
    } else {
        const TDataExchangeItemField& c = campos[campo - 1];
        PainelCampo()->setText(Format(QStringLiteral("Campo: %s(%d) - Tipo: %s(%d) "),
                                      {c.NomeExibicao(), campo, LetraTipo(c.Tipo()), c.Tamanho()}));
    }
}

// modificationChanged fires when the flag flips, so typing runs this once per transition and not
// per key.
void TfrmDlgVisualizarArquivoImportacao::AtualizarModificado() {
    PainelModificado()->setText(Editor()->document()->isModified() ? QStringLiteral("Modificado") : QString());
    AplicarOpcoes();
}

void TfrmDlgVisualizarArquivoImportacao::FormKeyDown(Word& Key, TShiftState Shift) {
    // Enter belongs to the editor: neither the next-field rule nor Ctrl+Enter's Ok.
    if (Key == VK_RETURN && Editor()->hasFocus()) return;
    if (Key == VK_F2) {
        // Zero marks the key as handled, in the manner of the VCL.
        Key = 0;
        btnSalvarArquivoClick();
        return;
    }
    TfrmDlgVisualizaRelatorio::FormKeyDown(Key, Shift);
}

bool TfrmDlgVisualizarArquivoImportacao::eventFilter(QObject* Objeto, QEvent* Evento) {
    // The base sees the event first and its answer is returned unchanged. The first press of the
    // double click has already moved the caret, so memErrosDblClick reads the line that was
    // clicked.
    const bool resultado = TfrmDlgVisualizaRelatorio::eventFilter(Objeto, Evento);
    if (Objeto == memErros->viewport() && Evento->type() == QEvent::MouseButtonDblClick) memErrosDblClick();
    return resultado;
}

/*
 * Checks the report viewer on a generated file of 200 lines in Windows-1252: its options, saving,
 * raw printing and text search. The fixture writes the file and creates a form but does not load
 * it, so tests that need the text call CarregarArquivo themselves. Tests of the static Visualizar
 * drop that form and script the modal one instead. File choosers, printing and message boxes are
 * replaced by objects that record what they receive and must exist before the action they capture.
 */
#include <QdFotos.h>
#include <fmDlgVisualizaRelatorio.h>

#include <QdTelas.h>
#include <QdTesting.h>
#include <uImpressoraRaw.h>
#include <ztButton.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>

namespace tst_fmDlgVisualizaRelatorio_impl {

// The file chooser answers Resposta and records the filters it was shown.
class TArquivosDoVisualizador : public IFileDialogs {
public:
    // Installs itself as the file dialog service and keeps the previous one, which the destructor
    // puts back. Nested instances must therefore be destroyed in reverse order, as local variables
    // are.
    explicit TArquivosDoVisualizador(QString Resposta) : FResposta(std::move(Resposta)) {
        FAnterior = TServicos::SetArquivos(this);
    }
    ~TArquivosDoVisualizador() override { TServicos::SetArquivos(FAnterior); }
    QString AbrirArquivo(const QString&, const QString&, const QString&) override { return {}; }
    // The filter text is recorded on each call, which lets a test see both that the chooser was
    // opened and what it offered.
    QString SalvarArquivo(const QString&, const QString&, const QString& Filtro) override {
        Filtros << Filtro;
        return FResposta;
    }
    QString EscolherPasta(const QString&, const QString&) override { return {}; }
    QStringList Filtros;

private:
    QString FResposta;
    IFileDialogs* FAnterior;
};

// Lines "L001" .. of a report file in Windows-1252, the first with accents.
QByteArray LinhasDeRelatorio(int Linhas) {
    QByteArray dados;
    for (int i = 1; i <= Linhas; ++i) {
        dados += QByteArray("L") + QByteArray::number(i).rightJustified(3, '0');
        // Byte 80 is the euro sign in Windows-1252 but a control character in Latin-1, so this
        // line shows which of the two the viewer decodes with.
        if (i == 1) dados += " A\xC7\xC3O \x80";  // "AÇÃO €"
        // The last line ends with a line break too, which the comparisons of saved and printed
        // bytes rely on.
        dados += "\r\n";
    }
    return dados;
}

const QString AvisoOcultos = QStringLiteral(
    "ATENCÃO! Os caracteres especiais (espaços em branco, quebra de linha, TAB, etc) não estão sendo exibidos. Para "
    "mostrá-los, clique com o botão direito sobre o editor e marque a opção <Exibir caracteres especiais>");
const QString AvisoExibidos = QStringLiteral(
    "ATENCÃO! Os caracteres especiais (espaços em branco, quebra de linha, TAB, etc) estão sendo exibidos. Para "
    "ocultá-los, clique com o botão direito sobre o editor e desmarque a opção <Exibir caracteres especiais>");

class TfrmDlgVisualizaRelatorioTest : public ::testing::Test {
protected:
    // Pasta is declared before Arquivo and so is ready when the path is built from it. Changing
    // the order of these members would use the folder before it is constructed.
    TfrmDlgVisualizaRelatorioTest() : Arquivo(Pasta.Arquivo(QStringLiteral("relatorio.prn"))) {
        QdTeste::GravarArquivo(Arquivo, LinhasDeRelatorio(200));
        Form.reset(TForm::Create<TfrmDlgVisualizaRelatorio>());
    }
    template <class T>
    T* Filho(const char* Nome) const {
        T* w = Form->findChild<T*>(QString::fromLatin1(Nome));
        // Names the missing child in the failure, but does not end the test: the null pointer is
        // still returned.
        EXPECT_NE(w, nullptr) << Nome;
        return w;
    }
    QPlainTextEdit* Memo() const { return Filho<QPlainTextEdit>("Memo1"); }
    void Mostrar() { ASSERT_TRUE(QdTeste::Ativar(Form.get())); }

    QdTeste::TPastaTemporaria Pasta;
    QString Arquivo;
    TFormPtr<TfrmDlgVisualizaRelatorio> Form;
};

}  // namespace tst_fmDlgVisualizaRelatorio_impl

using namespace tst_fmDlgVisualizaRelatorio_impl;

TEST_F(TfrmDlgVisualizaRelatorioTest, OptionsDecideButtonsNoteAndCaption) {
    Form->CarregarArquivo(Arquivo);
    const struct {
        int Opcoes;
        bool Salvar, Imprimir;
        // Refers to one of the two namespace-level texts, which outlive the table.
        const QString& Aviso;
        QString Titulo;
        // The default lets a row leave the title out. A given title wins over the file name, even
        // with ovrNomeArquivoNoTitulo set.
        QString TituloDado = {};  // what the caller says the file is
    } casos[] = {
        {0, false, false, AvisoOcultos, QStringLiteral("Visualizador de Arquivos")},
        {ovrExibirSalvar | ovrExibirImprimir, true, true, AvisoOcultos, QStringLiteral("Visualizador de Arquivos")},
        {ovrCaracteresEspeciais, false, false, AvisoExibidos, QStringLiteral("Visualizador de Arquivos")},
        {ovrNomeArquivoNoTitulo | ovrExibirImprimir, false, true, AvisoOcultos, Arquivo},
        {0, false, false, AvisoOcultos, QStringLiteral("Romaneio de Carga"), QStringLiteral("Romaneio de Carga")},
        {ovrNomeArquivoNoTitulo, false, false, AvisoOcultos, QStringLiteral("Romaneio de Carga"),
         QStringLiteral("Romaneio de Carga")},
    };
    // A child reports itself visible only when its window is shown, so the form must be on screen
    // before the buttons are checked.
    Mostrar();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Opcoes);
        // One form serves all cases, so title and options are set each time, and an empty title
        // must clear the one before.
        Form->SetTitulo(c.TituloDado);
        Form->SetOpcoes(c.Opcoes);
        EXPECT_EQ(Filho<TztButton>("btnSalvar")->isVisible(), c.Salvar);
        // btnCancela bears the caption Imprimir and follows ovrExibirImprimir.
        EXPECT_EQ(Filho<TztButton>("btnCancela")->isVisible(), c.Imprimir);
        EXPECT_FALSE(Filho<TztButton>("btnAjuda")->isVisible());
        EXPECT_EQ(Filho<QLabel>("lblAvisoCaractEspec")->text(), c.Aviso);
        EXPECT_EQ(Form->Caption(), c.Titulo);
        const bool mostraEspacos = Memo()->document()->defaultTextOption().flags() & QTextOption::ShowTabsAndSpaces;
        EXPECT_EQ(mostraEspacos, bool(c.Opcoes & ovrCaracteresEspeciais));
    }
    EXPECT_EQ(Filho<TztButton>("btnCancela")->text(), QStringLiteral("Imprimir"));
    EXPECT_EQ(Filho<TztButton>("btnSalvar")->text(), QStringLiteral("Salvar (F2)"));
}

TEST_F(TfrmDlgVisualizaRelatorioTest, MenuItemTogglesSpecialCharactersThroughTheOptions) {
    // Starts with another option set, so the test also shows that the menu item changes its own
    // bit and leaves the rest alone.
    Form->SetOpcoes(ovrNomeArquivoNoTitulo);
    Mostrar();
    QAction* item = Filho<QAction>("mnuExibirCaractEspeciais");
    ASSERT_FALSE(item->isChecked());
    item->trigger();
    EXPECT_EQ(Form->Opcoes(), ovrNomeArquivoNoTitulo | ovrCaracteresEspeciais);
    EXPECT_EQ(Filho<QLabel>("lblAvisoCaractEspec")->text(), AvisoExibidos);
    item->trigger();
    EXPECT_EQ(Form->Opcoes(), ovrNomeArquivoNoTitulo);
}

// The callers' options 8: file name in the caption, no buttons, and F2 still saves.
TEST_F(TfrmDlgVisualizaRelatorioTest, VisualizarWithOptions8ShowsTheNameAndSavesWithF2) {
    // Visualizar creates its own form; the fixture's is destroyed first so that it cannot take
    // part.
    Form.reset();
    const QString copia = Pasta.Arquivo(QStringLiteral("copia.txt"));
    TArquivosDoVisualizador arquivos(copia);
    QdTeste::TModalRoteirizado modal;
    QString titulo, linha1;
    // Starts as true, so the later check fails if the function never ran.
    bool algumBotao = true;
    // The form is only reachable while the modal run lasts, so what is to be checked is copied
    // into locals here.
    modal.Esperar([&](TForm& F) {
        titulo = F.Caption();
        linha1 = F.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->document()->firstBlock().text();
        algumBotao = F.findChild<TztButton*>(QStringLiteral("btnSalvar"))->isVisible() ||
                     F.findChild<TztButton*>(QStringLiteral("btnCancela"))->isVisible();
        // The key goes to whichever widget has the focus. Saving must work although the save
        // button is hidden.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        return int(mrOk);
    });
    TfrmDlgVisualizaRelatorio::Visualizar(Arquivo, 137, 8);
    EXPECT_EQ(titulo, Arquivo);
    EXPECT_EQ(linha1, QStringLiteral("L001 AÇÃO €"));
    EXPECT_FALSE(algumBotao);
    EXPECT_EQ(arquivos.Filtros, QStringList{QStringLiteral("Arquivos texto (*.txt);;Arquivos de relatório (*.prn)")});
    // The saved copy must match byte for byte, so decoding to Unicode and encoding again may lose
    // neither the accents nor the final line break.
    EXPECT_EQ(QdTeste::LerArquivo(copia), LinhasDeRelatorio(200));
}

TEST_F(TfrmDlgVisualizaRelatorioTest, VisualizarOfAMissingFileOpensEmpty) {
    Form.reset();
    QdTeste::TModalRoteirizado modal;
    // A text that is not empty, so an empty result can only come from the dialog's editor.
    QString texto = QStringLiteral("?");
    modal.Esperar([&](TForm& F) {
        texto = F.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->toPlainText();
        return int(mrOk);
    });
    TfrmDlgVisualizaRelatorio::Visualizar(Pasta.Arquivo(QStringLiteral("nao-existe.txt")), 137, 8);
    EXPECT_EQ(texto, QString());
    // The missing file does not stop the dialog from opening; it is shown once, with no text.
    EXPECT_EQ(modal.Executados(), 1);
}

// 200 lines: form feeds before lines 90 and 180, the text in Windows-1252.
TEST_F(TfrmDlgVisualizaRelatorioTest, PrintSendsTheLinesRawWithAFormFeedBeforeEvery90th) {
    TCapturaImpressao impressao;
    Form->CarregarArquivo(Arquivo);
    Form->SetOpcoes(ovrExibirImprimir);
    Mostrar();
    Filho<TztButton>("btnCancela")->Click();
    ASSERT_EQ(impressao.Jobs().size(), 1);
    EXPECT_EQ(impressao.Jobs()[0].Title, QStringLiteral("Relatório"));
    const QByteArray dados = impressao.Jobs()[0].Data;
    const QList<QByteArray> paginas = dados.split('\f');
    ASSERT_EQ(paginas.size(), 3);
    EXPECT_EQ(paginas[0].count("\r\n"), 89);
    EXPECT_EQ(paginas[1].count("\r\n"), 90);
    EXPECT_EQ(paginas[2].count("\r\n"), 21);
    EXPECT_TRUE(paginas[1].startsWith("L090\r\n"));
    EXPECT_TRUE(paginas[2].startsWith("L180\r\n"));
    EXPECT_TRUE(paginas[2].endsWith("L200\r\n"));
    // Apart from the form feeds, the bytes are the file's.
    EXPECT_EQ(QByteArray(dados).replace('\f', QByteArray()), LinhasDeRelatorio(200));
}

// The old viewer dropped a failed print without a word.
TEST_F(TfrmDlgVisualizaRelatorioTest, FailedPrintIsShownAndTheDocumentDropped) {
    TCapturaImpressao impressao;
    // Makes the capturing printer fail with this text, which must reach the user inside a message
    // that also names the printer.
    impressao.Captura().SetFailure(QStringLiteral("A impressora \"Captura\" não respondeu."));
    QdTeste::TCaixasRoteirizadas caixas;
    Form->CarregarArquivo(Arquivo);
    Form->SetOpcoes(ovrExibirImprimir);
    Mostrar();
    Filho<TztButton>("btnCancela")->Click();
    EXPECT_EQ(caixas.Ultima().Texto,
              QStringLiteral("Falha ao imprimir em \"Captura\": A impressora \"Captura\" não respondeu."));
    EXPECT_TRUE(caixas.Ultima().Flags & MB_ICONERROR);
    // After the failure the printer must not be left in the middle of a document, and no job may
    // have been recorded.
    EXPECT_FALSE(Printer().Printing());
    EXPECT_TRUE(impressao.Jobs().isEmpty());
}

TEST_F(TfrmDlgVisualizaRelatorioTest, FindAsksTheTextAndF3FindsTheNextCaseInsensitive) {
    // Replaces the 200 lines with three that contain the word in different cases, none written
    // exactly like the searched "Total".
    QdTeste::GravarArquivo(Arquivo, "total geral\r\nsubtotal\r\nTOTAL\r\n");
    Form->CarregarArquivo(Arquivo);
    Mostrar();
    QdTeste::TModalRoteirizado modal;
    QString titulo, rotulo;
    modal.Esperar([&](TForm& F) {
        titulo = F.Caption();
        rotulo = F.findChild<QLabel*>(QStringLiteral("lblRotulo"))->text();
        F.findChild<QLineEdit*>(QStringLiteral("edtTexto"))->setText(QStringLiteral("Total"));
        return int(mrOk);
    });
    // Ctrl+L opens the input box, whose answer was queued above, and the first match is selected
    // as soon as it closes.
    QTest::keyClick(Memo(), Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(titulo, QStringLiteral("Localizar"));
    EXPECT_EQ(rotulo, QStringLiteral("Texto a localizar:"));
    EXPECT_EQ(Filho<QLabel>("Panel0")->text(), QStringLiteral("Linha: 1  Coluna: 6"));
    ASSERT_TRUE(QdTeste::Ativar(Form.get()));  // the input box had taken the activation
    QTest::keyClick(Memo(), Qt::Key_F3);
    EXPECT_EQ(Filho<QLabel>("Panel0")->text(), QStringLiteral("Linha: 2  Coluna: 9"));
    QTest::keyClick(Memo(), Qt::Key_F3);
    EXPECT_EQ(Filho<QLabel>("Panel0")->text(), QStringLiteral("Linha: 3  Coluna: 6"));
    EXPECT_EQ(Memo()->textCursor().selectedText(), QStringLiteral("TOTAL"));
    // A picture is taken only when the variable is set and not empty. It comes last because it
    // changes the form's options.
    if (!qgetenv("QD_FOTOS").isEmpty()) {
        Form->SetOpcoes(ovrExibirSalvar | ovrExibirImprimir | ovrNomeArquivoNoTitulo);
        FotografarWidget(*Form, QStringLiteral("frmDlgVisualizaRelatorio"));
    }
}

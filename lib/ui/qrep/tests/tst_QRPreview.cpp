#include <QRExport.h>
#include <QRPreview.h>
#include <QuickRpt.h>

#include <DBClient.h>
#include <QdTelas.h>
#include <QdTesting.h>

#include <QLabel>
#include <QPointer>
#include <QPrinter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFontMetricsF>
#include <QAbstractItemView>
#include <QPainter>

namespace tst_QRPreview_impl {

// Rows tall enough that three fill a page: Linhas rows give ceil(Linhas / 3)
// pages, each headed by "Página n de N".
class TRelatorioPaginas : public TQuickRep {
public:
    explicit TRelatorioPaginas(int Linhas) {
        Dados.FieldDefs().Add(QStringLiteral("NOME"), ftString, 30);
        Dados.CreateDataSet();
        for (int i = 1; i <= Linhas; ++i) {
            Dados.Append();
            Dados.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("ITEM %1").arg(i));
            Dados.Post();
        }
        Dados.MergeChangeLog();
        DataSet = &Dados;
        ReportTitle = QStringLiteral("LISTAGEM DE ITENS");
        TQRBand* cabecalho = AddBand(rbPageHeader, 30, QStringLiteral("Cabecalho"));
        cabecalho->AddSysData(qrsReportTitle, 0, 4, 300);
        cabecalho->AddSysData(qrsPageNumberOfCount, 500, 4, 150);
        AddBand(rbDetail, 300, QStringLiteral("Detalhe"))->AddDBText(Dados, QStringLiteral("NOME"), 0, 0, 300);
    }
    TClientDataSet Dados;
};


// The file chooser answers Resposta and records the filters it was shown;
// given a Filtro, the save chooser says that entry was chosen.
class TArquivosRoteirizados : public IFileDialogs {
public:
    explicit TArquivosRoteirizados(QString Resposta, QString Filtro = {})
        : FResposta(std::move(Resposta)), FFiltro(std::move(Filtro)) {
        FAnterior = TServicos::SetArquivos(this);
    }
    ~TArquivosRoteirizados() override { TServicos::SetArquivos(FAnterior); }
    QString AbrirArquivo(const QString& Titulo, const QString&, const QString& Filtro) override {
        Pedidos << Titulo + u'|' + Filtro;
        return FResposta;
    }
    QString SalvarArquivo(const QString& Titulo, const QString&, const QString& Filtro) override {
        Pedidos << Titulo + u'|' + Filtro;
        return FResposta;
    }
    QString SalvarArquivoComFiltro(const QString& Titulo, const QString& Nome, const QString& Filtro,
                                   QString& Escolhido) override {
        Escolhido = FFiltro;
        return SalvarArquivo(Titulo, Nome, Filtro);
    }
    QString EscolherPasta(const QString&, const QString&) override { return {}; }
    QStringList Pedidos;

private:
    QString FResposta;
    QString FFiltro;
    IFileDialogs* FAnterior;
};

// The printer dialog: records the printer it was given; accepting sends the
// job into a PDF file.
class TImpressaoRoteirizada : public IPrintDialogs {
public:
    TImpressaoRoteirizada(QString ArquivoPdf, bool Aceitar) : FArquivo(std::move(ArquivoPdf)), FAceitar(Aceitar) {
        FAnterior = TServicos::SetImpressao(this);
    }
    ~TImpressaoRoteirizada() override { TServicos::SetImpressao(FAnterior); }
    bool EscolherImpressora(QPrinter& Impressora) override {
        Documentos << Impressora.docName();
        Orientacoes << Impressora.pageLayout().orientation();
        if (!FAceitar) return false;
        Impressora.setOutputFormat(QPrinter::PdfFormat);
        Impressora.setOutputFileName(FArquivo);
        return true;
    }
    QStringList Impressoras() override { return {QStringLiteral("HP LaserJet")}; }
    QString ImpressoraPadrao() override { return QStringLiteral("HP LaserJet"); }
    QStringList Documentos;
    QList<QPageLayout::Orientation> Orientacoes;

private:
    QString FArquivo;
    bool FAceitar;
    IPrintDialogs* FAnterior;
};

// A preview window over a report prepared beforehand, shown and active.
class TfrmQRPreviewTest : public ::testing::Test {
protected:
    explicit TfrmQRPreviewTest(int Linhas = 10) : Relatorio(Linhas) {
        auto* impressora = new TQRPrinter;
        impressora->Preparar(Relatorio);
        Janela.reset(TForm::Create<TfrmQRPreview>(impressora));
        Janela->resize(800, 600);
        EXPECT_TRUE(QdTeste::Ativar(Janela.get()));
    }
    template <class T = QToolButton>
    T* Filho(const char* Nome) const {
        T* w = Janela->findChild<T*>(QString::fromLatin1(Nome));
        EXPECT_NE(w, nullptr) << Nome;
        return w;
    }
    QString Painel(int I) const { return Filho<QLabel>(qPrintable(QStringLiteral("Panel%1").arg(I)))->text(); }
    TQRPreviewWidget* Preview() const { return Filho<TQRPreviewWidget>("QRPreview"); }

    TRelatorioPaginas Relatorio;
    TFormPtr<TfrmQRPreview> Janela;
};

}  // namespace tst_QRPreview_impl

using namespace tst_QRPreview_impl;

TEST_F(TfrmQRPreviewTest, ButtonsAndKeysMoveBetweenPagesAndRefreshThePagePanel) {
    ASSERT_EQ(Janela->QRPrinterObj()->PageCount(), 4);
    ASSERT_EQ(Painel(1), QStringLiteral("1/4"));
    struct TPasso {
        const char* Acao;  // a button's name, or a key
        int Tecla;
        Qt::KeyboardModifiers Modificadores;
        int Pagina;  // where the preview stands afterwards
    };
    const TPasso passos[] = {
        {"tbNextPage", 0, {}, 2},
        {"tbLastPage", 0, {}, 4},
        {"tbNextPage", 0, {}, 4},  // past the last page it stays there
        {"tbPreviousPage", 0, {}, 3},
        {"tbFirstPage", 0, {}, 1},
        {"tbPreviousPage", 0, {}, 1},
        {"PageDown", Qt::Key_PageDown, {}, 2},
        {"Ctrl+PageDown", Qt::Key_PageDown, Qt::ControlModifier, 4},
        {"PageUp", Qt::Key_PageUp, {}, 3},
        {"Ctrl+PageUp", Qt::Key_PageUp, Qt::ControlModifier, 1},
        {"Ctrl+Shift+PageDown", Qt::Key_PageDown, Qt::ControlModifier | Qt::ShiftModifier, 2},  // not Ctrl alone
        {"End", Qt::Key_End, {}, 4},
        {"Home", Qt::Key_Home, {}, 1},
    };
    for (const TPasso& p : passos) {
        SCOPED_TRACE(p.Acao);
        if (p.Tecla)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(p.Tecla), p.Modificadores);
        else
            Filho(p.Acao)->click();
        EXPECT_EQ(Preview()->PageNumber(), p.Pagina);
        EXPECT_EQ(Painel(1), QStringLiteral("%1/4").arg(p.Pagina));
    }
}

TEST_F(TfrmQRPreviewTest, ArrowKeysScrollBy50AndEscClosesAndFreesTheWindow) {
    Filho("tbZoom100")->click();
    Preview()->SetZoom(300);  // room to scroll both ways
    QScrollBar* vertical = Preview()->verticalScrollBar();
    QScrollBar* horizontal = Preview()->horizontalScrollBar();
    vertical->setValue(100);
    horizontal->setValue(100);
    const struct {
        Qt::Key Tecla;
        int Vertical, Horizontal;
    } casos[] = {{Qt::Key_Down, 150, 100}, {Qt::Key_Up, 100, 100}, {Qt::Key_Right, 100, 150}, {Qt::Key_Left, 100, 100}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Tecla);
        QTest::keyClick(QApplication::focusWidget(), c.Tecla);
        EXPECT_EQ(vertical->value(), c.Vertical);
        EXPECT_EQ(horizontal->value(), c.Horizontal);
    }
    // Esc closes; the non-modal window frees itself (and its printer).
    QPointer<TQRPrinter> impressora(Janela->QRPrinterObj());
    QPointer<TfrmQRPreview> janela(Janela.release());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(janela.isNull());
    EXPECT_TRUE(impressora.isNull());
}

TEST_F(TfrmQRPreviewTest, ZoomButtonsSetTheZoomAndKeepExactlyOneModeDown) {
    TQRPreviewWidget* p = Preview();
    const int util = p->viewport()->width() - 20;  // the grey border on both sides

    // Shown zoomed to the width (whole per cents: within 1 % of the page), its button down.
    const int umPorCento = p->TamanhoPagina(1).width() + 1;
    EXPECT_LE(p->PaginaAtual().width(), util);
    EXPECT_GT(p->PaginaAtual().width(), util - umPorCento);
    EXPECT_TRUE(Filho("tbZoomToWidth")->isChecked());

    Filho("tbZoom100")->click();
    EXPECT_EQ(p->Zoom(), 100);
    EXPECT_EQ(p->PaginaAtual().size(), p->TamanhoPagina(100));
    Filho("tbZoomIn")->click();
    EXPECT_EQ(p->Zoom(), 120);
    Filho("tbZoomOut")->click();
    Filho("tbZoomOut")->click();
    EXPECT_EQ(p->Zoom(), 80);

    Filho("tbZoomToFit")->click();
    const QSize inteira = p->PaginaAtual().size();
    EXPECT_LE(inteira.height(), p->viewport()->height() - 20);
    EXPECT_GE(inteira.height(), p->viewport()->height() - 20 - inteira.height() / 50) << "as big as fits";

    Filho("tbZoomToWidth")->click();
    EXPECT_LE(p->PaginaAtual().width(), util);
    EXPECT_GT(p->PaginaAtual().width(), util - umPorCento);
    for (const char* modo : {"tbZoomToWidth", "tbZoom100", "tbZoomToFit"}) {
        SCOPED_TRACE(modo);
        EXPECT_EQ(Filho(modo)->isChecked(), qstrcmp(modo, "tbZoomToWidth") == 0);
    }
}

TEST_F(TfrmQRPreviewTest, CtrlWheelZoomsByAQuarterOfTheDeltaAndPlainWheelScrolls) {
    TQRPreviewWidget* p = Preview();
    p->SetZoom(100);
    auto girar = [&](int Delta, Qt::KeyboardModifiers Modificadores) {
        const QPointF centro(p->viewport()->rect().center());
        QWheelEvent e(centro, p->viewport()->mapToGlobal(centro), QPoint(), QPoint(0, Delta), Qt::NoButton,
                      Modificadores, Qt::NoScrollPhase, false);
        QApplication::sendEvent(p->viewport(), &e);
    };
    girar(120, Qt::ControlModifier);
    EXPECT_EQ(p->Zoom(), 130);
    girar(-130, Qt::ControlModifier);  // -32.5 truncates towards zero
    EXPECT_EQ(p->Zoom(), 98);
    p->SetZoom(200);
    p->verticalScrollBar()->setValue(300);
    girar(-120, Qt::NoModifier);
    EXPECT_EQ(p->verticalScrollBar()->value(), 420);
    girar(120, Qt::ControlModifier | Qt::ShiftModifier);  // not Ctrl alone: scrolls
    EXPECT_EQ(p->Zoom(), 200);
    EXPECT_EQ(p->verticalScrollBar()->value(), 300);
}

// Page 1 is on screen, with its panels, while the rest is still being laid out.
TEST(TQRPrinter, PreviewShowsTheFirstPageBeforeTheRestIsPrepared) {
    TRelatorioPaginas relatorio(10);
    auto* impressora = new TQRPrinter;
    TFormPtr<TfrmQRPreview> janela(TQRSimplePreviewInterface::Show(impressora));
    auto* preview = janela->findChild<TQRPreviewWidget*>(QStringLiteral("QRPreview"));
    auto painel = [&](int I) { return janela->findChild<QLabel*>(QStringLiteral("Panel%1").arg(I))->text(); };
    ASSERT_EQ(painel(2), QStringLiteral("Gerando o relatório"));
    QStringList vistos;
    QObject::connect(impressora, &TQRPrinter::Mudou, [&] {
        if (impressora->Status() == mpBusy && impressora->PageCount() == 1)
            vistos << painel(0) + u'|' + painel(1) + u'|' + painel(2) + u'|' +
                          (preview->PaginaAtual().isNull() ? QStringLiteral("sem imagem") : QStringLiteral("imagem"));
    });
    impressora->Preparar(relatorio);
    // Page 1 closes when the 4th of 10 rows needs page 2.
    EXPECT_EQ(vistos, QStringList{QStringLiteral("40%|1/1|Gerando o relatório|imagem")});
    EXPECT_EQ(painel(0), QString()) << "only the zoom panel shows a percentage once it is ready";
    EXPECT_EQ(painel(1), QStringLiteral("1/4"));
    EXPECT_EQ(painel(2), QStringLiteral("Concluído"));
    EXPECT_FALSE(relatorio.OnPageReady) << "the report's own hook is back";
    // The count resolved at the end reaches the page already on screen.
    EXPECT_TRUE(impressora->Report().DumpText().contains(QStringLiteral("\"Página 1 de 4\"")));
    if (auto pasta = qgetenv("QD_FOTOS"); !pasta.isEmpty())
        janela->grab().save(QString::fromLocal8Bit(pasta) + QStringLiteral("/frmQRPreview.png"));
}

TEST(TQRPrinter, ModalPreviewPreparesOnceOnScreen) {
    TRelatorioPaginas relatorio(4);
    QdTeste::TModalRoteirizado modal;
    QString visto, titulo;
    modal.Esperar([&](TForm& Form) {
        titulo = Form.Caption();
        auto painel = [&](int I) { return Form.findChild<QLabel*>(QStringLiteral("Panel%1").arg(I))->text(); };
        EXPECT_TRUE(QdTeste::EsperarAte([&] { return painel(2) == QStringLiteral("Concluído"); }));
        visto = painel(1);
        return int(mrCancel);
    });
    QRPreviewModal(relatorio);
    EXPECT_EQ(visto, QStringLiteral("1/2"));
    EXPECT_EQ(titulo, QStringLiteral("LISTAGEM DE ITENS"));
}

TEST(TQRPrinter, SavedReportLoadsBackWithTheSameDumpText) {
    TRelatorioPaginas relatorio(7);
    relatorio.Page.Orientation = poLandscape;
    relatorio.Page.LeftMargin = 12.5;
    TQRPrinter origem;
    origem.Preparar(relatorio);
    ASSERT_EQ(origem.PageCount(), 4);
    QdTeste::TPastaTemporaria pasta;
    const QString arquivo = pasta.Arquivo(QStringLiteral("listagem.QRP"));
    origem.Save(arquivo);

    TQRPrinter lido;
    lido.Load(arquivo);
    EXPECT_EQ(lido.Report().DumpText(), origem.Report().DumpText());
    EXPECT_EQ(lido.Title(), QStringLiteral("LISTAGEM DE ITENS"));
    EXPECT_EQ(lido.Status(), mpFinished);
}

TEST(TQRPrinter, LoadRefusesWhatIsNotASavedReport) {
    QdTeste::TPastaTemporaria pasta;
    const struct {
        const char* Nome;
        QByteArray Conteudo;  // null: the file is missing
    } casos[] = {{"faltando.QRP", {}},
                 {"texto.QRP", "not json at all"},
                 {"outro.QRP", R"({"format":"other","version":1,"pages":[]})"},
                 {"futuro.QRP", R"({"format":"Quindora QRP","version":2,"pages":[]})"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        const QString arquivo = pasta.Arquivo(QString::fromLatin1(c.Nome));
        if (!c.Conteudo.isNull()) QdTeste::GravarArquivo(arquivo, c.Conteudo);
        TQRPrinter impressora;
        EXPECT_TRUE(QdTeste::Lanca<Exception>(
            [&] { impressora.Load(arquivo); },
            QStringLiteral("O arquivo \"%1\" não pôde ser lido como um relatório salvo. Escolha um arquivo .QRP "
                           "gravado pela pré-visualização.")
                .arg(arquivo)));
        EXPECT_EQ(impressora.PageCount(), 0);
    }
}

class TfrmQRPreviewUmaPagina : public TfrmQRPreviewTest {
protected:
    TfrmQRPreviewUmaPagina() : TfrmQRPreviewTest(1) {}
};

TEST_F(TfrmQRPreviewUmaPagina, LoadingAOnePageReportShowsCountInCaptionAndPanel) {
    QdTeste::TPastaTemporaria pasta;
    const QString arquivo = pasta.Arquivo(QStringLiteral("um.QRP"));
    Janela->QRPrinterObj()->Save(arquivo);
    TArquivosRoteirizados arquivos(arquivo);
    Filho("tbLoadFromFile")->click();
    EXPECT_EQ(arquivos.Pedidos, QStringList{QStringLiteral("Abrir|Relatório Quindora (*.QRP)")});
    EXPECT_EQ(Janela->Caption(), QStringLiteral("LISTAGEM DE ITENS - 1 página"));
    EXPECT_EQ(Painel(1), QStringLiteral("1/1"));
    EXPECT_TRUE(Filho("tbZoomToWidth")->isChecked());
}

TEST_F(TfrmQRPreviewTest, SaveDispatchesOnTheChosenFilterAndReportsFailures) {
    QdTeste::TPastaTemporaria pasta;
    {
        // PDF leads the list, the library's own format comes last.
        TArquivosRoteirizados arquivos(pasta.Arquivo(QStringLiteral("rel.pdf")));
        Filho("tbSaveToFile")->click();
        EXPECT_EQ(arquivos.Pedidos,
                  QStringList{QStringLiteral("Salvar para Arquivo|Arquivo PDF (*.pdf);;Arquivo CSV (*.csv);;"
                                             "Arquivo texto (*.txt);;Página HTML (*.html);;"
                                             "Relatório Quindora (*.QRP)")});
        EXPECT_EQ(QdTeste::LerPdfArquivo(pasta.Arquivo(QStringLiteral("rel.pdf"))).MediaBoxes.size(), 4);
    }
    {
        // No extension: the first entry, PDF, with its extension added.
        TArquivosRoteirizados arquivos(pasta.Arquivo(QStringLiteral("sem-extensao")));
        Filho("tbSaveToFile")->click();
        EXPECT_EQ(QdTeste::LerPdfArquivo(pasta.Arquivo(QStringLiteral("sem-extensao.pdf"))).MediaBoxes.size(), 4);
    }
    {
        // The library's own format, told by its extension.
        TArquivosRoteirizados arquivos(pasta.Arquivo(QStringLiteral("copia.QRP")));
        Filho("tbSaveToFile")->click();
        TQRPrinter lido;
        lido.Load(pasta.Arquivo(QStringLiteral("copia.QRP")));
        EXPECT_EQ(lido.Report().DumpText(), Janela->QRPrinterObj()->Report().DumpText());
    }
    {
        // CSV: one line per band instance, its name and then its texts.
        TArquivosRoteirizados arquivos(pasta.Arquivo(QStringLiteral("rel.csv")));
        Filho("tbSaveToFile")->click();
        const QList<QByteArray> linhas = QdTeste::LerArquivo(pasta.Arquivo(QStringLiteral("rel.csv"))).split('\n');
        ASSERT_GE(linhas.size(), 3);
        EXPECT_EQ(linhas[0], QStringLiteral("Cabecalho;LISTAGEM DE ITENS;Página 1 de 4\r").toUtf8());
        EXPECT_EQ(linhas[1], QByteArray("Detalhe;ITEM 1\r"));
    }
    {
        QdTeste::TCaixasRoteirizadas caixas;
        const QString invalido = pasta.Arquivo(QStringLiteral("nao-existe/rel.CSV"));
        TArquivosRoteirizados arquivos(invalido);
        Filho("tbSaveToFile")->click();
        EXPECT_EQ(caixas.Ultima().Texto,
                  QStringLiteral("Ocorreu um erro inesperado tentando executar operação. Erro: Não foi possível "
                                 "gravar o arquivo \"%1\". Verifique se a pasta existe e se você tem permissão para "
                                 "gravar nela.")
                      .arg(invalido));
    }
}

TEST_F(TfrmQRPreviewTest, PrintGoesThroughThePrintDialogAndPrintsEveryPage) {
    QdTeste::TPastaTemporaria pasta;
    const QString arquivo = pasta.Arquivo(QStringLiteral("impresso.pdf"));
    {
        TImpressaoRoteirizada cancelada(arquivo, false);
        Filho("tbPrint")->click();
        EXPECT_EQ(cancelada.Documentos, QStringList{QStringLiteral("LISTAGEM DE ITENS")});
        EXPECT_FALSE(QFile::exists(arquivo));
    }
    TImpressaoRoteirizada aceita(arquivo, true);
    Filho("tbPrint")->click();
    const QList<QList<int>> paginas = QdTeste::LerPdfArquivo(arquivo).MediaBoxes;
    EXPECT_EQ(paginas.size(), 4);
    for (const QList<int>& p : paginas) EXPECT_EQ(p, (QList<int>{0, 0, 595, 842}));
}

TEST(TQRPrinter, PrintKeepsTheReportsOrientationAndPrinterSetupIsKept) {
    TRelatorioPaginas relatorio(4);
    relatorio.Page.Orientation = poLandscape;
    QdTeste::TPastaTemporaria pasta;
    const QString arquivo = pasta.Arquivo(QStringLiteral("paisagem.pdf"));
    TImpressaoRoteirizada dialogo(arquivo, true);
    TQRPrinter impressora;
    impressora.Preparar(relatorio);
    impressora.PrinterSetup();
    impressora.Print();
    EXPECT_EQ(dialogo.Orientacoes, (QList<QPageLayout::Orientation>{QPageLayout::Landscape, QPageLayout::Landscape}));
    const QList<QList<int>> paginas = QdTeste::LerPdfArquivo(arquivo).MediaBoxes;
    EXPECT_EQ(paginas.size(), 2);
    for (const QList<int>& p : paginas) EXPECT_EQ(p, (QList<int>{0, 0, 842, 595}));
}


// The filter the user picks decides the format; its extension is added to a
// name typed without it; a file that exists is replaced only on "Sim".
TEST_F(TfrmQRPreviewTest, TheChosenFilterDecidesTheFormatAndOverwritingAsks) {
    QdTeste::TPastaTemporaria pasta;
    const QString pdf = QStringLiteral("Arquivo PDF (*.pdf)");
    {
        TArquivosRoteirizados arquivos(pasta.Arquivo(QStringLiteral("relatorio")), pdf);
        Filho("tbSaveToFile")->click();
        EXPECT_TRUE(QdTeste::LerArquivo(pasta.Arquivo(QStringLiteral("relatorio.pdf"))).startsWith("%PDF"));
        EXPECT_FALSE(QFile::exists(pasta.Arquivo(QStringLiteral("relatorio.QRP"))));
        EXPECT_FALSE(QFile::exists(pasta.Arquivo(QStringLiteral("relatorio"))));
    }
    const QString existente = pasta.Arquivo(QStringLiteral("antigo.pdf"));
    QdTeste::GravarArquivo(existente, "conteúdo anterior");
    const struct {
        int Resposta;
        bool Substitui;
    } casos[] = {{IDNO, false}, {IDYES, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Resposta);
        QdTeste::TCaixasRoteirizadas caixas;
        caixas.Responder(c.Resposta);
        TArquivosRoteirizados arquivos(pasta.Arquivo(QStringLiteral("antigo")), pdf);
        Filho("tbSaveToFile")->click();
        ASSERT_EQ(caixas.Caixas().size(), 1);
        EXPECT_EQ(caixas.Ultima().Texto,
                  QStringLiteral("O arquivo \"%1\" já existe. Deseja substituí-lo?").arg(existente));
        EXPECT_EQ(caixas.Ultima().Flags, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
        EXPECT_EQ(QdTeste::LerArquivo(existente).startsWith("%PDF"), c.Substitui);
    }
    {
        // A name with another filter's extension still gets the chosen format.
        TArquivosRoteirizados arquivos(pasta.Arquivo(QStringLiteral("rel.csv")), QStringLiteral("Arquivo texto (*.txt)"));
        Filho("tbSaveToFile")->click();
        EXPECT_EQ(QdTeste::LerArquivo(pasta.Arquivo(QStringLiteral("rel.csv.txt"))),
                  QRTextoExportado(Janela->QRPrinterObj()->Report()).toUtf8());
    }
}

// At the page's width the whole page is in sight, and the status bar says
// the zoom it took, not the 100 % of the finished progress.
TEST_F(TfrmQRPreviewTest, FitWidthShowsTheWholePageWidthAndItsZoom) {
    for (const QSize tamanho : {QSize(800, 600), QSize(1366, 768), QSize(640, 900)}) {
        SCOPED_TRACE(tamanho.width());
        Janela->resize(tamanho);
        Filho("tbZoomToWidth")->click();
        QApplication::processEvents();
        TQRPreviewWidget* p = Preview();
        EXPECT_LE(p->PaginaAtual().width() + 20, p->viewport()->width());
        EXPECT_EQ(p->horizontalScrollBar()->maximum(), 0) << "nothing of the page hides to the right";
        EXPECT_NE(p->Zoom(), 100);
        EXPECT_EQ(Painel(3), QStringLiteral("Zoom: %1%").arg(p->Zoom()));
    }
    Filho("tbZoom100")->click();
    EXPECT_EQ(Painel(3), QStringLiteral("Zoom: 100%"));
}

// Glyphs snap to whole pixels on a screen, so a text the layout fitted in
// its box may come out a little wider there: it must show whole.
TEST(TQRPreparedReport, ATextTheLayoutFittedIsNotCutWhereItDrawsWider) {
    TQRPreparedReport r;
    r.Page.LeftMargin = r.Page.TopMargin = 0;
    TQRPrimitive t;
    t.Font = QFont(QStringLiteral("Arial"), 8);
    t.Text = QStringLiteral("Data/Hora: 13/12/2026 10:30  Página 1 de 4");
    t.Rect = QRectF(QPointF(10, 10), QRMeasureText(t.Font, t.Text));
    TQRPrimitive longo = t;  // longer than a box that does not grow: cut
    longo.Rect.moveTop(40);
    longo.Rect.setWidth(t.Rect.width() / 2);
    r.Pages.resize(1);
    r.Pages[0].Bands.push_back({QStringLiteral("Banda"), 1, rbDetail, 0, 80, {}, {t, longo}});
    // A resolution where this text draws wider than its box.
    qreal dpi = 0;
    for (int z = 50; z <= 200 && dpi == 0; ++z) {
        QImage medida(1, 1, QImage::Format_RGB32);
        const qreal d = 96.0 * z / 100;
        medida.setDotsPerMeterX(qRound(d / 0.0254));
        medida.setDotsPerMeterY(qRound(d / 0.0254));
        if (QFontMetricsF(QRDrawingFont(t.Font), &medida).horizontalAdvance(t.Text) > t.Rect.width() * d / 96 + 2)
            dpi = d;
    }
    ASSERT_GT(dpi, 0) << "no resolution draws the text wider";
    QImage imagem(qRound(400 * dpi / 96), qRound(80 * dpi / 96), QImage::Format_RGB32);
    imagem.setDotsPerMeterX(qRound(dpi / 0.0254));
    imagem.setDotsPerMeterY(qRound(dpi / 0.0254));
    imagem.fill(Qt::white);
    {
        QPainter pintor(&imagem);
        r.Render(pintor, 0, dpi);
    }
    auto tintaAlemDe = [&](const QRectF& Caixa) {
        const int x0 = int(std::ceil(Caixa.right() * dpi / 96)) + 1;
        for (int y = int(Caixa.top() * dpi / 96); y < int(Caixa.bottom() * dpi / 96); ++y)
            for (int x = x0; x < imagem.width(); ++x)
                if (qGray(imagem.pixel(x, y)) < 128) return true;
        return false;
    };
    EXPECT_TRUE(tintaAlemDe(t.Rect)) << "the last letters show";
    EXPECT_FALSE(tintaAlemDe(longo.Rect)) << "a text longer than its fixed box is cut";
}

// A picture for the documentation: the preview at the page's width and the
// save dialog (Qt's own, as the program shows it) with its filter list open.
TEST_F(TfrmQRPreviewTest, PictureOfTheSaveDialogsFilters) {
    const QByteArray pasta = qgetenv("QD_FOTOS");
    if (pasta.isEmpty()) GTEST_SKIP() << "QD_FOTOS not set";
    Janela->resize(1000, 640);
    Filho("tbZoomToWidth")->click();
    QApplication::processEvents();
    QImage foto = Janela->grab().toImage();
    QStringList filtros;
    for (const TQRExportFilter& f : QRExportFilters())
        filtros << TFormatoArquivo{f.Descricao, {f.Extensao}}.Filtro();
    QdTeste::TPastaTemporaria vazia;
    QFileDialog dialogo(Janela.get(), QStringLiteral("Salvar para Arquivo"), vazia.Arquivo(QString()));
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setNameFilters(filtros);
    dialogo.selectNameFilter(filtros[1]);
    dialogo.resize(620, 380);
    dialogo.show();
    QApplication::processEvents();
    auto* tipos = dialogo.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    ASSERT_NE(tipos, nullptr);
    tipos->showPopup();
    QApplication::processEvents();
    QPainter p(&foto);
    const QPoint origem(190, 140);
    p.drawImage(origem, dialogo.grab().toImage());
    const QPoint lista = origem + tipos->mapTo(&dialogo, QPoint(0, tipos->height()));
    p.drawImage(lista, tipos->view()->window()->grab().toImage());
    p.end();
    tipos->hidePopup();
    foto.save(QString::fromLocal8Bit(pasta) + QStringLiteral("/frmQRPreview-salvar.png"));
}

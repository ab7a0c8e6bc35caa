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


// The file chooser answers Resposta and records the filters it was shown.
class TArquivosRoteirizados : public IFileDialogs {
public:
    explicit TArquivosRoteirizados(QString Resposta) : FResposta(std::move(Resposta)) {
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
    QString EscolherPasta(const QString&, const QString&) override { return {}; }
    QStringList Pedidos;

private:
    QString FResposta;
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
    EXPECT_EQ(painel(0), QStringLiteral("100%"));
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
    EXPECT_EQ(arquivos.Pedidos, QStringList{QStringLiteral("Abrir|Quick Report File (*.QRP)")});
    EXPECT_EQ(Janela->Caption(), QStringLiteral("LISTAGEM DE ITENS - 1 page"));
    EXPECT_EQ(Painel(1), QStringLiteral("1/1"));
    EXPECT_TRUE(Filho("tbZoomToWidth")->isChecked());
}

TEST_F(TfrmQRPreviewTest, SaveDispatchesOnTheChosenFilterAndReportsFailures) {
    QdTeste::TPastaTemporaria pasta;
    {
        // The second entry of the list is the first export filter: PDF.
        TArquivosRoteirizados arquivos(pasta.Arquivo(QStringLiteral("rel.pdf")));
        Filho("tbSaveToFile")->click();
        EXPECT_EQ(arquivos.Pedidos,
                  QStringList{QStringLiteral("Salvar para Arquivo|Quick Report File (*.QRP);;Arquivo PDF (*.PDF);;"
                                             "Arquivo CSV (*.CSV)")});
        EXPECT_EQ(QdTeste::LerPdfArquivo(pasta.Arquivo(QStringLiteral("rel.pdf"))).MediaBoxes.size(), 4);
    }
    {
        // No extension: the library's own format, with its extension added.
        TArquivosRoteirizados arquivos(pasta.Arquivo(QStringLiteral("copia")));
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

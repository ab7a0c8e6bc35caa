/*
 * Builds an advanced query window with a filter tab and a result tab, and moves between them. A
 * search runs Pesquisar, switches to the results, lets the grid paint and only then counts the
 * matches; FContagemAdiada holds the count back until that point. The grid shows cdsDados through
 * DSDados, and printing, sorting and counting ask DadosDaGrade for the dataset, so they do
 * nothing, or show zero, while none is open. Exporting and the printed listing work from the grid
 * itself.
 */
#include "fmCustomConAvan.h"

#include "fmDlgMarcarCampos.h"
#include "repListagemConAvan.h"
#include "uUtilidadesImpressao.h"

#include <DBGrids.h>
#include <Guard.h>
#include <dmConnection.h>
#include <ztButton.h>
#include <ztCtrls.h>
#include <ztDBCtrls.h>
#include <ztDialogs.h>

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

TfrmCustomConAvan::TfrmCustomConAvan(QWidget* Owner) : TfrmCustomMDI(Owner), ActionList1(this) {
    CriarComponentes();
}

TfrmCustomConAvan::~TfrmCustomConAvan() {
    mxDBGridExport1.SetDBGrid(nullptr);
    // Member objects are destroyed before the child widgets, which the QWidget destructor deletes
    // later, so the links between them are cut here. The handler goes before the dataset, as
    // detaching the dataset is itself a data change and would run the count on a window being torn
    // down.
    DSDados.OnDataChange = nullptr;
    DSDados.SetDataSet(nullptr);
}

void TfrmCustomConAvan::CriarComponentes() {
    setObjectName(QStringLiteral("frmCustomConAvan"));
    SetCaption(QStringLiteral("Consulta Avançada"));
    SetClientSize(900, 560);
    auto* vertical = new QVBoxLayout(this);
    vertical->setContentsMargins(0, 0, 0, 0);
    vertical->setSpacing(0);

    pnlTopo = new QWidget(this);
    pnlTopo->setObjectName(QStringLiteral("pnlTopo"));
    pnlTopo->setFixedHeight(41);
    pnlTopo->setAutoFillBackground(true);
    QPalette azul = pnlTopo->palette();
    azul.setColor(QPalette::Window, QColor(0x45, 0x55, 0x76));  // TColor 7755333
    pnlTopo->setPalette(azul);
    auto* topo = new QHBoxLayout(pnlTopo);
    topo->setContentsMargins(8, 4, 8, 4);
    lblNomeConsulta = new TztLabel(pnlTopo, QStringLiteral("lblNomeConsulta"));
    lblNomeConsulta->setText(QStringLiteral("Consulta Avançada de ..."));
    QFont fonte(QStringLiteral("Tahoma"));
    fonte.setPixelSize(21);
    lblNomeConsulta->setFont(fonte);
    QPalette claro = lblNomeConsulta->palette();
    claro.setColor(QPalette::WindowText, QColor(0xF5, 0xF5, 0xF5));  // TColor 16119285
    lblNomeConsulta->setPalette(claro);
    lblNomeConsulta->SetShadowColor(QColor(0x52, 0x52, 0x52));
    lblNomeConsulta->SetShadowDepth(1);
    topo->addWidget(lblNomeConsulta);
    topo->addStretch();
    vertical->addWidget(pnlTopo);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setDocumentMode(true);
    tbsResultados = new QWidget;
    tbsResultados->setObjectName(QStringLiteral("tbsResultados"));
    tbsFiltros = new QWidget;
    tbsFiltros->setObjectName(QStringLiteral("tbsFiltros"));
    PageControl1->addTab(tbsResultados, QStringLiteral("Resultados"));
    PageControl1->addTab(tbsFiltros, QStringLiteral("Filtros"));
    vertical->addWidget(PageControl1, 1);

    auto* filtros = new QVBoxLayout(tbsFiltros);
    filtros->setContentsMargins(8, 8, 8, 8);
    pnlFiltros = new QWidget(tbsFiltros);
    pnlFiltros->setObjectName(QStringLiteral("pnlFiltros"));
    filtros->addWidget(pnlFiltros, 1);
    auto* rodapeFiltros = new QHBoxLayout;
    rodapeFiltros->addStretch();
    btnPesquisar = new TztButton(tbsFiltros, QStringLiteral("btnPesquisar"));
    btnPesquisar->SetCaption(QStringLiteral("&Pesquisar"));
    rodapeFiltros->addWidget(btnPesquisar);
    filtros->addLayout(rodapeFiltros);
    Ligar(btnPesquisar, &TztButton::clicked, this, [this] { btnPesquisarClick(); });

    auto* resultados = new QVBoxLayout(tbsResultados);
    resultados->setContentsMargins(4, 4, 4, 4);
    dbgResultados = new TztDBGrid(tbsResultados, QStringLiteral("dbgResultados"));
    dbgResultados->SetOptions(dgTitles | dgColumnResize | dgColLines | dgRowLines | dgRowSelect | dgAlwaysShowSelection |
                              dgMultiSelect);
    dbgResultados->SetReadOnly(true);
    dbgResultados->SetDataSource(&DSDados);
    dbgResultados->OnTitleClick = [this](TColumn& Column) { dbgResultadosTitleClick(Column); };
    resultados->addWidget(dbgResultados, 1);
    auto* rodape = new QHBoxLayout;
    lblQtdRegistros = new QLabel(QStringLiteral("Qtde de Registros:"), tbsResultados);
    lblQtdRegistros->setObjectName(QStringLiteral("lblQtdRegistros"));
    edtQtdRegistros = new QLabel(QStringLiteral("0"), tbsResultados);
    edtQtdRegistros->setObjectName(QStringLiteral("edtQtdRegistros"));
    QFont negrito = edtQtdRegistros->font();
    negrito.setBold(true);
    edtQtdRegistros->setFont(negrito);
    rodape->addWidget(lblQtdRegistros);
    rodape->addWidget(edtQtdRegistros);
    rodape->addStretch();
    btnListagem = new TztButton(tbsResultados, QStringLiteral("btnListagem"));
    btnListagem->SetCaption(QStringLiteral("&Listagem"));
    btnListagem->hide();
    btnVoltar = new TztButton(tbsResultados, QStringLiteral("btnVoltar"));
    btnVoltar->SetCaption(QStringLiteral("&Voltar"));
    rodape->addWidget(btnListagem);
    rodape->addWidget(btnVoltar);
    resultados->addLayout(rodape);
    Ligar(btnVoltar, &TztButton::clicked, this, [this] { btnVoltarClick(); });

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    vertical->addWidget(StatusBar1);

    qryDados.setObjectName(QStringLiteral("qryDados"));
    // With no connection the window still opens, with its query left unbound.
    if (Connection) {
        qryDados.SetDatabase(&Connection->GetDatabase());
        qryDados.SetTransaction(&Connection->GetTransaction());
    }
    dspDados.setObjectName(QStringLiteral("dspDados"));
    dspDados.SetOptions(poIncFieldProps);
    cdsDados.setObjectName(QStringLiteral("cdsDados"));
    cdsDados.SetProvider(&dspDados);
    // Only the first 100 matches are loaded on opening; more follow as the grid scrolls. This is
    // why the row count needs a step of its own and why printing first goes to the last row.
    cdsDados.SetPacketRecords(100);
    cdsDados.SetReadOnly(true);
    DSDados.setObjectName(QStringLiteral("DSDados"));
    DSDados.SetDataSet(&cdsDados);
    DSDados.OnDataChange = [this](QObject*, TField* Campo) {
        // A null field stands for a change of the whole record or dataset, such as a reopening,
        // and not for an edit of one field. During a search the count is skipped, or it would run
        // before the first rows are seen.
        if (!Campo && !FContagemAdiada) AtualizarQtdRegistros();
    };

    actClicarPesquisar = new TAction(&ActionList1, QStringLiteral("actClicarPesquisar"));
    actClicarPesquisar->SetShortCut(QKeySequence(Qt::CTRL | Qt::Key_Return));
    actClicarPesquisar->OnExecute = [this](TAction&) { actClicarPesquisarExecute(); };
    actImprimirListagem = new TAction(&ActionList1, QStringLiteral("actImprimirListagem"));
    actImprimirListagem->SetCaption(QStringLiteral("Imprimir Listagem"));
    actImprimirListagem->OnExecute = [this](TAction&) { actImprimirListagemExecute(); };
    // The listing is offered only while an open dataset has rows. This sets the look of the menu
    // item; actImprimirListagemExecute tests the same again.
    actImprimirListagem->OnUpdate = [this](TAction& A) {
        TDataSet* dados = DadosDaGrade();
        A.SetEnabled(dados && !dados->IsEmpty());
    };

    popGrid = new QMenu(this);
    popGrid->setObjectName(QStringLiteral("popGrid"));
    popGrid->addSeparator();
    mnuExportar = popGrid->addAction(QStringLiteral("Exportar..."));
    mnuExportar->setObjectName(QStringLiteral("mnuExportar"));
    Ligar(mnuExportar, &QAction::triggered, this, [this] { mnuExportarClick(); });
    // Both names point to one object, so a caption or state set through either changes the other.
    mnuImprimirListagem = actImprimirListagem;
    popGrid->addAction(actImprimirListagem);
    mnuEscolherCampos = popGrid->addAction(QStringLiteral("Escolher Campos"));
    mnuEscolherCampos->setObjectName(QStringLiteral("mnuEscolherCampos"));
    Ligar(mnuEscolherCampos, &QAction::triggered, this, [this] { EscolherCampos(); });
    dbgResultados->setContextMenuPolicy(Qt::CustomContextMenu);
    Ligar(dbgResultados, &QWidget::customContextMenuRequested, this, [this](const QPoint& P) {
        // The menu opens only after the actions are refreshed, so the listing item shows whether
        // there are rows now and not at some earlier moment.
        ActionList1.UpdateActions();
        // A scroll area reports this point in the coordinates of its viewport; mapping from the
        // grid itself would shift the menu by the title row and the frame.
        popGrid->popup(dbgResultados->viewport()->mapToGlobal(P));
    });
    Ligar(PageControl1, &QTabWidget::currentChanged, this, [this](int) {
        // On reaching the results the keyboard goes straight to the grid, so the arrow keys move
        // through the rows without a click.
        if (PageControl1->currentWidget() == tbsResultados) dbgResultados->setFocus();
    });

    mxDBGridExport1.setObjectName(QStringLiteral("mxDBGridExport1"));
    mxDBGridExport1.ExportType = xtExcel;
    mxDBGridExport1.Options = xoClipboardMessage | xoFooterLine | xoHeaderLine | xoRowNumbers | xoShowExportDate |
                              xoShowHeader | xoShowProgress | xoUseAlignments;
    mxDBGridExport1.OnBeginExport = [this] {
        QCoreApplication::processEvents();
        // The dataset is looked up again at the end of the export, so the grid must keep the same
        // one throughout; otherwise one would stay disabled and another be enabled without cause.
        if (TDataSet* dados = dbgResultados->DataSet()) dados->DisableControls();
    };
    mxDBGridExport1.OnEndExport = [this] {
        if (TDataSet* dados = dbgResultados->DataSet()) dados->EnableControls();
    };
}

void TfrmCustomConAvan::FormCreate() {
    TfrmCustomMDI::FormCreate();
    // The window opens on the filters, though the results are the first tab.
    PageControl1->setCurrentWidget(tbsFiltros);
    VincularExportacao();
}

void TfrmCustomConAvan::VincularExportacao() { mxDBGridExport1.SetDBGrid(dbgResultados); }

// A closed dataset counts as none, so callers have a single null test and may then ask for rows.
TDataSet* TfrmCustomConAvan::DadosDaGrade() const {
    TDataSet* dados = DSDados.DataSet();
    return dados && dados->Active() ? dados : nullptr;
}

void TfrmCustomConAvan::AtualizarQtdRegistros() {
    TDataSet* dados = DadosDaGrade();
    edtQtdRegistros->setText(QString::number(dados ? QtdRegistros(*dados) : 0));
}

void TfrmCustomConAvan::MostrarResultados() {
    // The tab is switched first because the repaint below is done only for a visible grid. It
    // paints at once instead of queuing, so with 5000 matches the first 100 are on screen while
    // the count still runs.
    PageControl1->setCurrentWidget(tbsResultados);
    // The user sees the first packet before a count over every match is run.
    if (dbgResultados->isVisible()) dbgResultados->viewport()->repaint();
    // Lowered before the count, not left to the guard in btnPesquisarClick, so that data changes
    // from here on refresh the quantity again.
    FContagemAdiada = false;
    MostrarContagem();
}

void TfrmCustomConAvan::btnPesquisarClick() {
    FContagemAdiada = true;
    // Covers a search that raises: the flag is lowered all the same, or later data changes would
    // never update the quantity. MostrarResultados is then not reached, and the user remains on
    // the filters.
    const auto liberar = qScopeGuard([this] { FContagemAdiada = false; });
    Pesquisar();
    MostrarResultados();
}

void TfrmCustomConAvan::btnVoltarClick() { PageControl1->setCurrentWidget(tbsFiltros); }

void TfrmCustomConAvan::actClicarPesquisarExecute() {
    // The shortcut belongs to the whole window, so on the results tab it is ignored instead of
    // repeating the search.
    if (PageControl1->currentWidget() == tbsFiltros) btnPesquisarClick();
}

void TfrmCustomConAvan::dbgResultadosTitleClick(TColumn& Column) {
    // Sorting needs a client dataset; with a dataset of another kind, a closed one or an empty
    // one, the click on the title does nothing.
    auto* dados = qobject_cast<TClientDataSet*>(DadosDaGrade());
    if (!dados || dados->IsEmpty()) return;
    OrdenarPorColuna(Column, *dbgResultados, *dados);
}

// DataSet must be the one Grid shows: the sort reaches its data through the grid, while the
// controls are held on DataSet. The guard releases them also when the sort raises.
void TfrmCustomConAvan::OrdenarPorColuna(TColumn& Column, TDBGrid& Grid, TClientDataSet& DataSet) {
    DataSet.DisableControls();
    const auto liberar = qScopeGuard([&] { DataSet.EnableControls(); });
    // The grid's title sorting is this very toggle over "idx_<field>" on the dataset it shows.
    OrdenarPelaColuna(Grid, Column);
}

bool TfrmCustomConAvan::EscolherCampos() { return EscolherColunasDaGrade(*dbgResultados); }

void TfrmCustomConAvan::mnuExportarClick() {
    mxDBGridExport1.FileName.clear();
    mxDBGridExport1.Execute();
}

// The caller owns the report. The print action keeps it in a local variable, so it is destroyed
// once ExibirRelatorio returns.
std::unique_ptr<TQuickRep> TfrmCustomConAvan::CriarListagem(const QString& Titulo) {
    return std::make_unique<TqrListagemConAvan>(*dbgResultados, Titulo);
}

void TfrmCustomConAvan::actImprimirListagemExecute() {
    TDataSet* dados = DadosDaGrade();
    // Tested here too, since the action's state is only as fresh as its last update.
    if (!dados || dados->IsEmpty()) return;
    {
        // The inner block ends before the title is asked for, so the grid is live again while the
        // dialog is open.
        dados->DisableControls();
        const auto liberar = qScopeGuard([dados] { dados->EnableControls(); });
        // Going to the last row makes the client dataset fetch all remaining packets: of 250
        // matches only 100 may be loaded so far, and the listing would lack the other 150. First
        // then puts the cursor back at the top.
        dados->Last();
        dados->First();
    }
    // Serves as the suggested title and receives the typed one. A cancel leaves before any report
    // is built.
    QString titulo = QStringLiteral("Listagem");
    if (!PedirTexto(QStringLiteral("Imprimir listagem"), QStringLiteral("Título do Relatório:"), titulo)) return;
    // Lets the closed dialog disappear from the screen before the report is prepared.
    QCoreApplication::processEvents();
    std::unique_ptr<TQuickRep> listagem = CriarListagem(titulo);
    ExibirRelatorio(*listagem);
}

/*
 * Builds a query screen of filter tabs, a search line and a result grid, and reloads the grid on
 * request. Rows travel from qry_Pesquisa through dspDados into cdsDados, which DataSource1 shows
 * in the grid, while qry_Count feeds the quantity box through DSCount. The caller sets OrdemAtual
 * and then uses ExecutarConsulta, or ReabrirComCriterios when the conditions must be rebuilt; both
 * end in ReabrirResultado. Selection, column choice and font handling are passed on to
 * GradeConsulta, with AplicarFonteGrade as the point where a concrete screen puts the font to use.
 */
#include "fmConGenerica.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <dmConfig.h>
#include <dmConnection.h>
#include <ztButton.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>
#include <ztDialogs.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

TfrmConGenerica::TfrmConGenerica(QWidget* Owner) : TfrmToolBarForm(Owner) {
    setObjectName(QStringLiteral("frmConGenerica"));
    SetCaption(QStringLiteral("Consulta"));
    CriarComponentes();
}

void TfrmConGenerica::CriarComponentes() {
    // A query's grid takes the room the main window gives it (FormCreate),
    // and the filters of the larger queries need more than the toolbar
    // form's design size: a fixed frame would refuse both and cut them.
    SetBorderStyle(bsSizeable);
    // The toolbar's record buttons mean nothing on a query.
    for (QAction* a : MainToolBar->actions()) {
        QWidget* w = MainToolBar->widgetForAction(a);
        // The action is hidden rather than the button: a toolbar lays its widgets out by their
        // actions, and hiding the widget alone would not hold.
        if (w && (w == tbIncluir || w == tbSalvar || w == tbExcluir || w == tbCancelar)) a->setVisible(false);
    }

    // actImprimirUpdate: the print action keeps whatever state the screen gives it.
    actImprimir->OnUpdate = [](TAction&) {};

    qry_Pesquisa.setObjectName(QStringLiteral("qry_Pesquisa"));
    qry_Count.setObjectName(QStringLiteral("qry_Count"));
    // Without a connection the screen is still built in full; the two queries are just left
    // unbound.
    if (Connection) {
        qry_Pesquisa.SetDatabase(&Connection->GetDatabase());
        qry_Pesquisa.SetTransaction(&Connection->GetTransaction());
        qry_Count.SetDatabase(&Connection->GetDatabase());
        qry_Count.SetTransaction(&Connection->GetTransaction());
    }
    // The starting statement, which counts CLIENTE. A screen that replaces it must keep the alias
    // QTD, because edtQtdeRegistros is bound to that field name.
    qry_Count.SQL().SetText(QStringLiteral("SELECT COUNT(*) AS QTD\r\nFROM CLIENTE"));
    DSCount.SetDataSet(&qry_Count);
    dspDados.setObjectName(QStringLiteral("dspDados"));
    // Field properties travel with the rows, and poAllowCommandText lets the client dataset send a
    // statement of its own in place of the query's.
    dspDados.SetOptions(poIncFieldProps | poAllowCommandText);
    cdsDados.setObjectName(QStringLiteral("cdsDados"));
    cdsDados.SetProvider(&dspDados);
    // Rows arrive in blocks as the grid asks for them: a result of 250 comes as 100, 100 and 50.
    // Until the last block is in, cdsDados holds only part of the matches.
    cdsDados.SetPacketRecords(100);
    DataSource1.SetDataSet(&cdsDados);

    auto* painel = new QWidget(this);
    painel->setObjectName(QStringLiteral("pnlPesquisa"));
    auto* caixa = new QVBoxLayout(painel);
    caixa->setContentsMargins(4, 4, 4, 4);

    PageControl1 = new QTabWidget(painel);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setDocumentMode(true);
    tbsSimples = new QWidget;
    tbsSimples->setObjectName(QStringLiteral("tbsSimples"));
    tbsAvancada = new QWidget;
    tbsAvancada->setObjectName(QStringLiteral("tbsAvancada"));
    PageControl1->addTab(tbsSimples, QStringLiteral("Simples"));
    PageControl1->addTab(tbsAvancada, QStringLiteral("Avançada"));
    auto* simples = new QHBoxLayout(tbsSimples);
    // Used for the boxes of the simple tab and again for the counting box of the search line,
    // which is why the parent is a parameter.
    auto NovaCaixa = [](QWidget* Pai, const char* Nome, const QString& Texto) {
        auto* c = new QCheckBox(Texto, Pai);
        c->setObjectName(QString::fromLatin1(Nome));
        return c;
    };
    chkLike = NovaCaixa(tbsSimples, "chkLike", QStringLiteral("Listar semelhantes*"));
    chkLike->setChecked(true);
    chkCaseSensitive = NovaCaixa(tbsSimples, "chkCaseSensitive", QStringLiteral("Coincidir Maiús./Minúsc.*"));
    // Hidden, but still placed in the layout below, so a screen that shows it finds it in
    // position; until then it takes no room.
    chkCaseSensitive->hide();
    chkOnResults = NovaCaixa(tbsSimples, "chkOnResults", QStringLiteral("Procurar dentro do resultado"));
    Label2 = new QLabel(QStringLiteral("* Desmarque para uma procura mais rápida"), tbsSimples);
    Label2->setObjectName(QStringLiteral("Label2"));
    simples->addWidget(chkLike);
    simples->addWidget(chkCaseSensitive);
    simples->addWidget(chkOnResults);
    simples->addWidget(Label2);
    simples->addStretch();
    caixa->addWidget(PageControl1);

    auto* linha = new QHBoxLayout;
    cboCampo = new QComboBox(painel);
    cboCampo->setObjectName(QStringLiteral("cboCampo"));
    cboCampo->addItems({QStringLiteral("Código"), QStringLiteral("Cód. Barras"), QStringLiteral("Referência"),
                        QStringLiteral("Descricão")});
    // The index counts from zero, so 3 is "Descricão". An item inserted above it would shift the
    // default and the meaning of every later index.
    cboCampo->setCurrentIndex(3);
    edtProcura = new TztEdit(painel, QStringLiteral("edtProcura"));
    btnPesquisar = new TztButton(painel, QStringLiteral("btnPesquisar"));
    btnPesquisar->SetCaption(QStringLiteral("Pesquisar"));
    btnPesquisar->SetDefault(true);
    chkContarRegistros = NovaCaixa(painel, "chkContarRegistros", QStringLiteral("Contar registros"));
    auto* rotuloQtde = new QLabel(QStringLiteral("Quantidade:"), painel);
    rotuloQtde->setObjectName(QStringLiteral("lblQtdeRegistros"));
    edtQtdeRegistros = new TDBEdit(painel, QStringLiteral("edtQtdeRegistros"));
    edtQtdeRegistros->SetDataSource(&DSCount);
    edtQtdeRegistros->SetDataField(QStringLiteral("QTD"));
    edtQtdeRegistros->SetReadOnly(true);
    edtQtdeRegistros->setFixedWidth(80);
    QPalette verde = edtQtdeRegistros->palette();
    verde.setColor(QPalette::Base, QColor(0xC0, 0xDC, 0xC0));  // Delphi's clMoneyGreen
    edtQtdeRegistros->setPalette(verde);
    rotuloQtde->setBuddy(edtQtdeRegistros);
    linha->addWidget(cboCampo);
    linha->addWidget(edtProcura, 1);
    linha->addWidget(btnPesquisar);
    linha->addWidget(chkContarRegistros);
    linha->addWidget(rotuloQtde);
    linha->addWidget(edtQtdeRegistros);
    caixa->addLayout(linha);

    dbgResultados = new TztDBGrid(painel, QStringLiteral("dbgResultados"));
    dbgResultados->SetDataSource(&DataSource1);
    dbgResultados->SetOptions(dgTitles | dgColumnResize | dgColLines | dgRowLines | dgRowSelect |
                              dgAlwaysShowSelection | dgMultiSelect);
    dbgResultados->SetReadOnly(true);
    dbgResultados->setToolTip(QStringLiteral("Dê um duplo-clique no produto para acessar o cadastro"));
    caixa->addWidget(dbgResultados, 1);
    // The clip button ends the search line; a right click on the grid opens the same menu.
    btnClip = new QToolButton(painel);
    btnClip->setObjectName(QStringLiteral("btnClip"));
    btnClip->setText(QStringLiteral("…"));
    btnClip->setToolTip(QStringLiteral("Opções da grade"));
    linha->addWidget(btnClip);
    // The handler expects a point in the grid's coordinates, so the button's lower left corner is
    // converted to them. With that corner at screen (700, 150) and the grid's origin at (20, 180),
    // it receives (680, -30) and maps it back to (700, 150): the menu opens just under the button.
    Ligar(btnClip, &QToolButton::clicked, this, [this] {
        dbgResultadosClipClick(dbgResultados->mapFromGlobal(btnClip->mapToGlobal(btnClip->rect().bottomLeft())));
    });
    dbgResultados->setContextMenuPolicy(Qt::CustomContextMenu);
    Ligar(dbgResultados, &QWidget::customContextMenuRequested, this, &TfrmConGenerica::dbgResultadosClipClick);
    AdicionarAoCorpo(painel);
    // The result grid takes the free space below the toolbar.
    auto* corpo = static_cast<QBoxLayout*>(layout());
    // The last item loses its stretch before the panel gets one, so that it claims no share of the
    // height. The order matters: if the panel is itself the last item, the next line gives it back
    // its 1.
    corpo->setStretch(corpo->count() - 1, 0);
    corpo->setStretchFactor(painel, 1);

    popGridClip = new QMenu(this);
    popGridClip->setObjectName(QStringLiteral("popGridClip"));
    // Accepts only handlers that take nothing and return nothing, hence mnuEscolherCamposClick as
    // a wrapper around EscolherCampos, which returns a bool.
    auto NovoItem = [this](QMenu* Menu, const char* Nome, const QString& Texto, void (TfrmConGenerica::*Acao)()) {
        QAction* a = Menu->addAction(Texto);
        a->setObjectName(QString::fromLatin1(Nome));
        Ligar(a, &QAction::triggered, this, Acao);
        return a;
    };
    mnuSelecionarTodos = NovoItem(popGridClip, "mnuSelecionarTodos", QStringLiteral("Selecionar Todos"),
                                  &TfrmConGenerica::mnuSelecionarTodosClick);
    mnuInverterSelecao = NovoItem(popGridClip, "mnuInverterSelecao", QStringLiteral("Inverter Seleção"),
                                  &TfrmConGenerica::mnuInverterSelecaoClick);
    popGridClip->addSeparator();
    QMenu* acao = popGridClip->addMenu(QStringLiteral("Ação"));
    acao->setObjectName(QStringLiteral("mnuAcao"));
    mnuExportar = NovoItem(acao, "mnuExportar", QStringLiteral("Exportar..."), &TfrmConGenerica::mnuExportarClick);
    popGridClip->addSeparator();
    QMenu* config = popGridClip->addMenu(QStringLiteral("Configurações"));
    config->setObjectName(QStringLiteral("mnuConfiguracoes"));
    QMenu* fonte = config->addMenu(QStringLiteral("Fonte"));
    fonte->setObjectName(QStringLiteral("mnuFonte"));
    AlterarFonte1 = NovoItem(fonte, "AlterarFonte1", QStringLiteral("Alterar Fonte"), &TfrmConGenerica::AlterarFonte1Click);
    Restaurar1 = NovoItem(fonte, "Restaurar1", QStringLiteral("Restaurar Padrão"), &TfrmConGenerica::Restaurar1Click);
    mnuEscolherCampos = NovoItem(config, "mnuEscolherCampos", QStringLiteral("Escolher Campos"),
                                 &TfrmConGenerica::mnuEscolherCamposClick);

    mxDCDBGridExport1.setObjectName(QStringLiteral("mxDCDBGridExport1"));
    mxDCDBGridExport1.SetDBGrid(dbgResultados);
    mxDCDBGridExport1.ExportType = xtExcel;
    mxDCDBGridExport1.Options = xoClipboardMessage | xoFooterLine | xoHeaderLine | xoRowNumbers | xoShowExportDate |
                                xoShowHeader | xoShowProgress | xoUseAlignments;
    // Pending events are processed first so the window can repaint before the grid stops following
    // the dataset. Each DisableControls here counts on the EnableControls in OnEndExport; without
    // that one the grid would stay frozen.
    mxDCDBGridExport1.OnBeginExport = [this] {
        QCoreApplication::processEvents();
        cdsDados.DisableControls();
    };
    mxDCDBGridExport1.OnEndExport = [this] { cdsDados.EnableControls(); };
}

void TfrmConGenerica::FormCreate() {
    TfrmToolBarForm::FormCreate();
    // The size follows the main window's inner area: 1200 by 800 gives 1050 by 700. With no main
    // form, or one that is not a widget, the size set earlier stands.
    if (auto* principal = dynamic_cast<QWidget*>(Application->MainForm())) {
        const QSize area = principal->contentsRect().size();
        resize(area.width() - 150, area.height() - 100);
    }
}

// Keeps the conditions already in the query and changes only the order. Ordem must be set before
// MontarSQL, which assembles the statement from it.
void TfrmConGenerica::ExecutarConsulta() {
    qry_Pesquisa.Ordem = OrdemAtual;
    qry_Pesquisa.MontarSQL();
    ReabrirResultado();
}

void TfrmConGenerica::ReabrirComCriterios(const std::function<void(TztIBQuery& Consulta)>& Aplicar) {
    qry_Pesquisa.Close();
    // The old conditions go first, otherwise those added by Aplicar would pile up on the previous
    // search. MontarSQL is not called after Aplicar, as that would lose the values it has just
    // bound. If Aplicar raises, cdsDados has not been touched and keeps the earlier rows.
    qry_Pesquisa.Condicoes.Clear();
    qry_Pesquisa.Ordem = OrdemAtual;
    Aplicar(qry_Pesquisa);
    ReabrirResultado();
}

void TfrmConGenerica::ReabrirResultado() {
    cdsDados.DisableControls();
    try {
        // An open client dataset keeps the rows it already has, so it must be closed for the new
        // statement to be read. When Open fails the dataset stays closed, and the error goes on to
        // the caller after the controls are released.
        cdsDados.Close();
        cdsDados.Open();
    } catch (...) {
        cdsDados.EnableControls();
        throw;
    }
    cdsDados.EnableControls();
}

// The function passed gets a row's present mark and returns the new one; a constant true marks the
// row whatever it was before.
void TfrmConGenerica::mnuSelecionarTodosClick() {
    GradeConsulta::PercorrerSelecao(cdsDados, *dbgResultados, [](bool) { return true; });
}

void TfrmConGenerica::mnuInverterSelecaoClick() {
    GradeConsulta::PercorrerSelecao(cdsDados, *dbgResultados, [](bool Selecionada) { return !Selecionada; });
}

void TfrmConGenerica::mnuExportarClick() {
    // Cleared so that the name used by the previous export is not carried into this one.
    mxDCDBGridExport1.FileName.clear();
    mxDCDBGridExport1.Execute();
}

void TfrmConGenerica::dbgResultadosClipClick(const QPoint& Posicao) {
    popGridClip->popup(dbgResultados->mapToGlobal(Posicao));
}

bool TfrmConGenerica::EscolherCampos() { return GradeConsulta::EscolherCampos(*dbgResultados, cdsDados); }

bool TfrmConGenerica::EscolherFonte(QFont& Fonte) { return GradeConsulta::EscolherFonte(this, Fonte); }

void TfrmConGenerica::AlterarFonte1Click() {
    // The chooser starts from the font the grid shows now and changes this copy, so a cancel
    // leaves the grid and the stored font as they were.
    QFont fonte = dbgResultados->font();
    if (!EscolherFonte(fonte)) return;
    // Adopting comes before saving because GravarFonte is given no font: it can only store what
    // GradeConsulta already holds.
    GradeConsulta::AdotarFonte(*dbgResultados, fonte);
    SalvarFonteGrade(*dbgResultados);
}

void TfrmConGenerica::Restaurar1Click() {
    // A false result stores nothing and leaves the grid's font alone.
    if (GradeConsulta::RestaurarPadrao()) SalvarFonteGrade(*dbgResultados);
}

void TfrmConGenerica::SalvarFonteGrade(TDBGrid& Grade) {
    GradeConsulta::GravarFonte();
    AplicarFonteGrade(Grade);
}

// Does nothing by default, so saving a font here only stores it; a screen overrides this to put
// the stored font on its grid.
void TfrmConGenerica::AplicarFonteGrade(TDBGrid&) {}

// With Salvar the font is stored and then applied; without it the stored font is only applied, as
// when a screen opens.
void TfrmConGenerica::AtualizarFonteGrade(TDBGrid& Grade, bool Salvar) {
    if (Salvar)
        SalvarFonteGrade(Grade);
    else
        AplicarFonteGrade(Grade);
}

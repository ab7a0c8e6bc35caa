/*
 * Edits the quantities and prices of an inventory's items in a grid, keeping the changes in memory
 * until they are saved. FItens holds the loaded inventory and the result dataset, and the grid,
 * the menu actions and the row counter all work on that one dataset. The user first gives an
 * inventory code, which loads the header and the totals, then searches with the filters, edits the
 * rows and saves. Unsaved changes block a switch to another inventory and make closing ask first.
 * FormCreate must run before the handlers, because it creates FItens.
 */
#include "fmDlgManItensInventario.h"

#include "dmManItensInventario.h"
#include "fmDlgPesquisaInventarios.h"
#include "frFiltrosItensInventario.h"

#include <CustomEdit.h>
#include <Forms.h>
#include <Guard.h>
#include <MessageHook.h>
#include <SysUtils.h>
#include <fmCadProdutos.h>
#include <mxDCDBGridExport.h>
#include <uAppCore.h>
#include <ztDBCtrls.h>
#include <ztDBUtils.h>
#include <ztDialogs.h>

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace fmDlgManItensInventario_impl {

const char* const TituloSalvar = "Manutenção de preços";

// The designed grid: field, title, width, editable. Titles are two lines, the
// first the group a pair of columns belongs to.
const struct {
    const char *Campo, *Titulo;
    int Largura;
    // Governs typing in the grid only. The menu's copy action asks
    // TManItensInventario::CampoEditavel instead, so a change to the editable fields has to be
    // made with both in view.
    bool Editavel;
} ColunasResultado[] = {
    {"ACODPRODUTO", "\nCódigo", 90, false},
    {"AREFERENCIA", "\nReferência", 90, false},
    {"ADESCRICAO", "Identificação do Item\nDescrição", 260, false},
    {"QUANT_OLD", "Quantidade\nAnterior", 80, false},
    {"QUANT", "Quantidade\nNova", 80, true},
    {"AUNIDADE", "\nUn", 34, false},
    {"PRECO_VENDA_OLD", "Preço de Venda\nAnterior", 100, false},
    {"PRECO_VENDA", "Preço de Venda\nNovo", 100, true},
    {"PRECO_CUSTO_OLD", "Preço de Custo\nAnterior", 100, false},
    {"PRECO_CUSTO", "Preço de Custo\nNovo", 100, true},
    {"PRECO_CONTABIL_OLD", "Preço Contábil\nAnterior", 100, false},
    {"PRECO_CONTABIL", "Preço Contábil\nNovo", 100, true},
    {"PRECO_COMPRA_OLD", "Preço de Compra\nAnterior", 100, false},
    {"PRECO_COMPRA", "Preço de Compra\nNovo", 100, true},
    {"FORNECEDOR", "\nFornecedor", 160, false},
    {"FABRICANTE", "\nFabricante", 160, false},
    {"CLASSE", "\nClasse", 120, false},
    {"SUBCLASSE", "\nSubclasse", 120, false},
    {"AOBSERVACAO", "\nObservações", 200, false},
};

QPushButton* NovoBotao(QWidget* Pai, const char* Nome, const char* Texto) {
    auto* b = new QPushButton(QString::fromUtf8(Texto), Pai);
    b->setObjectName(QString::fromLatin1(Nome));
    return b;
}

}  // namespace fmDlgManItensInventario_impl

using namespace fmDlgManItensInventario_impl;

TfrmDlgManItensInventario::TfrmDlgManItensInventario(QWidget* Owner) : TfrmCustomMDI(Owner) { CriarComponentes(); }

// The order matters: the handler goes first because detaching a dataset may signal a data change,
// and AtualizarContagem would then use FItens. Both sources are released before the objects behind
// them disappear. If FormCreate never ran, FItens is null and the delete does nothing.
TfrmDlgManItensInventario::~TfrmDlgManItensInventario() {
    DSResultado.OnDataChange = nullptr;
    DSResultado.SetDataSet(nullptr);
    DSTotais.SetDataSet(nullptr);
    delete FItens;
}

void TfrmDlgManItensInventario::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgManItensInventario"));
    SetCaption(QStringLiteral("Manutenção de Itens do Inventário"));
    SetClientSize(1000, 600);
    auto* vertical = new QVBoxLayout(this);
    vertical->setContentsMargins(8, 8, 8, 8);

    auto* cabecalho = new QGridLayout;
    auto* lblCodigo = new QLabel(QStringLiteral("Código"), this);
    edtCodigo = new TztEdit(this, QStringLiteral("edtCodigo"));
    edtCodigo->SetEditStyle(esInteger);
    edtCodigo->SetDecimalPlaces(6);
    edtCodigo->SetMaxLength(6);
    edtCodigo->setFixedWidth(80);
    edtCodigo->setToolTip(QStringLiteral("Informe o inventário ou pressione F3 para pesquisar"));
    lblCodigo->setBuddy(edtCodigo);
    auto* lblDescricao = new QLabel(QStringLiteral("Descrição"), this);
    edtDescricao = new TztEdit(this, QStringLiteral("edtDescricao"));
    auto* lblData = new QLabel(QStringLiteral("Data:"), this);
    edtData = new TztEdit(this, QStringLiteral("edtData"));
    edtData->setFixedWidth(150);
    for (TztEdit* e : {edtDescricao, edtData}) {
        e->SetReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
    }
    cabecalho->addWidget(lblCodigo, 0, 0);
    cabecalho->addWidget(lblDescricao, 0, 1);
    cabecalho->addWidget(lblData, 0, 2);
    cabecalho->addWidget(edtCodigo, 1, 0);
    cabecalho->addWidget(edtDescricao, 1, 1);
    cabecalho->addWidget(edtData, 1, 2);
    cabecalho->setColumnStretch(1, 1);
    vertical->addLayout(cabecalho);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // The pages are created without a parent; addTab hands them to the tab control, which then
    // owns them.
    tsFiltros = new QWidget;
    tsFiltros->setObjectName(QStringLiteral("tsFiltros"));
    auto* filtros = new QVBoxLayout(tsFiltros);
    fmeFiltros = new TfmeFiltrosItensInventario(tsFiltros);
    btnPesquisar = NovoBotao(tsFiltros, "btnPesquisar", "&Pesquisar");
    filtros->addWidget(fmeFiltros);
    filtros->addStretch();
    filtros->addWidget(btnPesquisar, 0, Qt::AlignRight);
    PageControl1->addTab(tsFiltros, QStringLiteral("Filtros"));

    tsTotalizadores = new QWidget;
    tsTotalizadores->setObjectName(QStringLiteral("tsTotalizadores"));
    auto* totais = new QVBoxLayout(tsTotalizadores);
    dbgTotais = new TztDBGrid(tsTotalizadores, QStringLiteral("dbgTotais"));
    dbgTotais->SetReadOnly(true);
    dbgTotais->SetDataSource(&DSTotais);
    btnAtualizar = NovoBotao(tsTotalizadores, "btnAtualizar", "Atualizar");
    totais->addWidget(dbgTotais, 1);
    totais->addWidget(btnAtualizar, 0, Qt::AlignRight);
    PageControl1->addTab(tsTotalizadores, QStringLiteral("Totalizadores do Inventário"));

    tsResultados = new QWidget;
    tsResultados->setObjectName(QStringLiteral("tsResultados"));
    auto* resultados = new QVBoxLayout(tsResultados);
    dbgResultados = new TztDBGrid(tsResultados, QStringLiteral("dbgResultados"));
    // Editing is allowed for the grid as a whole and MontarColunas narrows it column by column.
    // Multiple selection is what actDesfazerSelecionados works on.
    dbgResultados->SetOptions(dgEditing | dgTitles | dgColumnResize | dgColLines | dgRowLines | dgMultiSelect);
    dbgResultados->SetDataSource(&DSResultado);
    lblQtdeRegistros = new QLabel(QStringLiteral("Qtde de Registros: 0"), tsResultados);
    lblQtdeRegistros->setObjectName(QStringLiteral("lblQtdeRegistros"));
    btnVoltar = NovoBotao(tsResultados, "btnVoltar", "&Voltar");
    auto* rodape = new QHBoxLayout;
    rodape->addWidget(lblQtdeRegistros);
    rodape->addStretch();
    rodape->addWidget(btnVoltar);
    resultados->addWidget(dbgResultados, 1);
    resultados->addLayout(rodape);
    PageControl1->addTab(tsResultados, QStringLiteral("Resultados"));
    vertical->addWidget(PageControl1, 1);

    auto* botoes = new QHBoxLayout;
    btnSalvar = NovoBotao(this, "btnSalvar", "&Salvar");
    btnFechar = NovoBotao(this, "btnFechar", "&Fechar");
    botoes->addStretch();
    botoes->addWidget(btnSalvar);
    botoes->addWidget(btnFechar);
    vertical->addLayout(botoes);

    // The totals list: texts only, the values already formatted.
    cdsTotais.setObjectName(QStringLiteral("cdsTotais"));
    cdsTotais.FieldDefs().Add(QStringLiteral("DESCRICAO"), ftString, 50);
    cdsTotais.FieldDefs().Add(QStringLiteral("VALOR"), ftString, 30);
    // The field definitions must be complete before this call, and the fields used below exist
    // only after it.
    cdsTotais.CreateDataSet();
    cdsTotais.FieldByName(QStringLiteral("DESCRICAO")).SetDisplayLabel(QStringLiteral("Descrição"));
    cdsTotais.FieldByName(QStringLiteral("VALOR")).SetDisplayLabel(QStringLiteral("Valor"));
    cdsTotais.FieldByName(QStringLiteral("VALOR")).SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
    DSTotais.SetDataSet(&cdsTotais);
    TColumns& colunas = dbgTotais->Columns();
    colunas.Add(QStringLiteral("DESCRICAO"), QStringLiteral("Descrição")).SetWidth(320);
    colunas.Add(QStringLiteral("VALOR"), QStringLiteral("Valor")).SetWidth(180);
    colunas[1].SetAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // Needs dbgResultados, which is the parent of the menu and its actions, so it can't run before
    // the grid is created.
    CriarMenu();
    Ligar(edtCodigo, &TztCustomEdit::Exit, this, [this] { edtCodigoExit(); });
    Ligar(btnPesquisar, &QPushButton::clicked, this, [this] { btnPesquisarClick(); });
    Ligar(btnAtualizar, &QPushButton::clicked, this, [this] { btnAtualizarClick(); });
    // Only changes the page: the results and their unsaved changes stay as they are.
    Ligar(btnVoltar, &QPushButton::clicked, this, [this] { PageControl1->setCurrentWidget(tsFiltros); });
    Ligar(btnSalvar, &QPushButton::clicked, this, [this] { btnSalvarClick(); });
    Ligar(btnFechar, &QPushButton::clicked, this, [this] { Close(); });
    Ligar(dbgResultados, &QAbstractItemView::doubleClicked, this, [this] { actAbrirCadastroExecute(); });
    dbgResultados->OnTitleClick = [this](TColumn& Coluna) { dbgResultadosTitleClick(Coluna); };
    // A row with a change not yet saved is drawn in bold.
    dbgResultados->OnGetCellStyle = [this](int, TColumn&, TCellStyle& Estilo) {
        // The row number is ignored and the status is read from the dataset's current record, so
        // this relies on the grid placing the dataset on the row it is drawing. The Active and
        // IsEmpty tests come first because without a record there is no status to ask for.
        TClientDataSet& r = FItens->Resultado();
        Estilo.Bold = r.Active() && !r.IsEmpty() && r.UpdateStatus() == usModified;
    };
}

void TfrmDlgManItensInventario::CriarMenu() {
    popResultados = new QMenu(dbgResultados);
    popResultados->setObjectName(QStringLiteral("popResultados"));
    // Builds one action, puts it in the popup and connects it. An empty Atalho means that it can
    // be reached through the menu only.
    auto Acao = [this](const char* Nome, const char* Texto, const QKeySequence& Atalho, auto Handler) {
        auto* a = new QAction(QString::fromUtf8(Texto), dbgResultados);
        a->setObjectName(QString::fromLatin1(Nome));
        if (!Atalho.isEmpty()) {
            a->setShortcut(Atalho);
            a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            // A shortcut works only through a widget that holds the action, so the grid gets it
            // besides the popup. With this context the keys act when the focus is in the grid or
            // in one of its children, and Ctrl+Z elsewhere in the window is left alone.
            dbgResultados->addAction(a);
        }
        popResultados->addAction(a);
        Ligar(a, &QAction::triggered, this, Handler);
        return a;
    };
    actAbrirCadastro = Acao("actAbrirCadastro", "Abrir cadastro do produto", {}, [this] { actAbrirCadastroExecute(); });
    // The default action is the one a double click on a row runs, and the menu highlights it.
    popResultados->setDefaultAction(actAbrirCadastro);
    popResultados->addSeparator();
    actCopiarValor =
        Acao("actCopiarValor", "Copiar valor para todos os registros", {}, [this] { actCopiarValorExecute(); });
    actDesfazerRegistro =
        Acao("actDesfazerRegistro", "Desfazer alterações do registro", QKeySequence(Qt::CTRL | Qt::Key_Z), [this] {
            TClientDataSet& r = FItens->Resultado();
            // There are two layers to undo: Cancel drops what is being typed and not yet posted,
            // then RevertRecord takes back the posted changes of the same row. Without the Cancel
            // the row would still be in edit when it is reverted.
            if (EmEdicao(r)) r.Cancel();
            if (r.Active() && !r.IsEmpty()) r.RevertRecord();
        });
    actDesfazerTudo =
        Acao("actDesfazerTudo", "Desfazer todas as alterações", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Z), [this] {
            TClientDataSet& r = FItens->Resultado();
            if (EmEdicao(r)) r.Cancel();
            // Discards the whole change log, so rows outside the selection are restored too.
            r.CancelUpdates();
        });
    actDesfazerSelecionados = Acao("actDesfazerSelecionados", "Desfazer alterações dos registros selecionados", {},
                                   [this] { actDesfazerSelecionadosExecute(); });
    popResultados->addSeparator();
    actExportar = Acao("actExportar", "Exportar...", {}, [this] {
        TmxDCDBGridExport exportador;
        exportador.SetDBGrid(dbgResultados);
        if (exportador.Select()) exportador.Execute();
    });
    dbgResultados->setContextMenuPolicy(Qt::CustomContextMenu);
    Ligar(dbgResultados, &QWidget::customContextMenuRequested, this, [this](const QPoint& Ponto) {
        const TColumn* coluna = dbgResultados->SelectedField();
        // With no current column, or one that can't be edited, the copy action disappears from the
        // menu. This is decided at each opening, as the column may have changed since the last
        // one.
        actCopiarValor->setVisible(coluna && TManItensInventario::CampoEditavel(coluna->FieldName()));
        // The point comes in viewport coordinates, as usual for Qt scroll areas, so the viewport
        // has to translate it; the grid itself would be off by its headers.
        popResultados->popup(dbgResultados->viewport()->mapToGlobal(Ponto));
    });
}

void TfrmDlgManItensInventario::FormCreate() {
    // Comes first because the data source, its handler and AtualizarContagem all reach through
    // FItens.
    FItens = new TManItensInventario;
    DSResultado.SetDataSet(&FItens->Resultado());
    DSResultado.OnDataChange = [this](QObject*, TField*) { AtualizarContagem(); };
    MontarColunas();
    AtualizarContagem();
    PageControl1->setCurrentWidget(tsFiltros);
    TfrmCustomMDI::FormCreate();
}

void TfrmDlgManItensInventario::MontarColunas() {
    TColumns& colunas = dbgResultados->Columns();
    // Clearing first lets the method run again without doubling the columns.
    colunas.Clear();
    for (const auto& c : ColunasResultado) {
        TColumn& coluna = colunas.Add(QString::fromLatin1(c.Campo), QString::fromUtf8(c.Titulo));
        coluna.SetWidth(c.Largura);
        coluna.SetReadOnly(!c.Editavel);
    }
}

void TfrmDlgManItensInventario::AtualizarContagem() {
    TClientDataSet& r = FItens->Resultado();
    // A closed dataset counts as 0, which is the state before the first search.
    lblQtdeRegistros->setText(QStringLiteral("Qtde de Registros: %1").arg(r.Active() ? r.RecordCount() : 0));
}

void TfrmDlgManItensInventario::edtCodigoExit() {
    // An emptied code does not unload anything; the current inventory stays in use.
    if (edtCodigo->Text().trimmed().isEmpty()) return;
    const int id = int(edtCodigo->AsInteger());
    // Passing through the field without changing the code must neither reload the inventory nor
    // complain about pending changes.
    if (id == FItens->InventarioId()) return;
    // Changes belong to the inventory they were made on.
    if (FItens->AlteracoesPendentes()) {
        // The old code is put back before the exception, so the field matches the loaded inventory
        // again. With 12 loaded and 15 typed, the field returns to 12 and the next exit stops at
        // the equality test above instead of raising the same error.
        edtCodigo->SetAsInteger(FItens->InventarioId());
        throw uAppCore::EValidationError(QStringLiteral("Salve as alterações pendentes e tente novamente"));
    }
    if (!FItens->CarregarInventario(id)) {
        // A failed load leaves no header or totals of the previous inventory on the screen, and
        // the focus returns to the code for another try.
        edtDescricao->clear();
        edtData->clear();
        cdsTotais.EmptyDataSet();
        MostrarAviso(QStringLiteral("Registro não encontrado"));
        edtCodigo->setFocus(Qt::OtherFocusReason);
        return;
    }
    edtDescricao->SetText(FItens->Descricao());
    edtData->SetText(DateTimeToStr(FItens->Data()));
    // The totals belong to the inventory, not to a search, so they are filled as soon as it is
    // loaded.
    btnAtualizarClick();
}

void TfrmDlgManItensInventario::btnPesquisarClick() {
    if (!FItens->Carregado())
        throw uAppCore::EValidationError(QStringLiteral("Informe um inventário válido e tente novamente"));
    TCursorGuard ampulheta;
    QString condicao;
    // The filter frame writes the search condition into condicao, which goes to Pesquisar as it
    // is.
    fmeFiltros->MontarCriterios(condicao);
    FItens->Pesquisar(condicao);
    // The remembered order is dropped with the markers, so the first title click after a search
    // sorts ascending, even on the column sorted before.
    FOrdem.clear();
    dbgResultados->ClearSortMarkers();
    AtualizarContagem();
    PageControl1->setCurrentWidget(tsResultados);
}

void TfrmDlgManItensInventario::btnAtualizarClick() {
    // The totals are calculated before the list is emptied, so an exception in the calculation
    // leaves the old ones on display. The lambda also limits the hourglass to the calculation.
    const QList<TManItensInventario::TTotal> totais = [this] {
        TCursorGuard ampulheta;
        return FItens->CalcularTotais();
    }();
    cdsTotais.EmptyDataSet();
    for (const auto& t : totais) {
        cdsTotais.Append();
        cdsTotais.FieldByName(QStringLiteral("DESCRICAO")).SetAsString(t.Descricao);
        cdsTotais.FieldByName(QStringLiteral("VALOR")).SetAsString(t.Valor);
        cdsTotais.Post();
    }
    // Appending leaves the cursor on the last total; this brings the list back to its top.
    cdsTotais.First();
}

void TfrmDlgManItensInventario::btnSalvarClick() {
    if (MessageBox(QStringLiteral("As alterações feitas serão salvas. Confirma?"), QString::fromUtf8(TituloSalvar),
                   MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    // The guard lives inside the try block, so the normal cursor is back before either message
    // appears. After an error the method ends here, without the success message, and the form
    // stays open.
    try {
        TCursorGuard ampulheta;
        FItens->Salvar();
    } catch (const Exception& E) {
        MessageBox(E.Message(), QStringLiteral("Erro aplicando alterações"), MB_OK | MB_ICONERROR);
        return;
    }
    AtualizarContagem();
    MessageBox(QStringLiteral("As alterações foram salvas com sucesso"), QString::fromUtf8(TituloSalvar),
               MB_OK | MB_ICONINFORMATION);
}

void TfrmDlgManItensInventario::actCopiarValorExecute() {
    const TColumn* coluna = dbgResultados->SelectedField();
    if (!coluna) return;
    TCursorGuard ampulheta;
    // Only the field name is passed on; FItens does the copying on the dataset the grid shows.
    FItens->CopiarValorParaTodos(coluna->FieldName());
}

void TfrmDlgManItensInventario::actDesfazerSelecionadosExecute() {
    TClientDataSet& r = FItens->Resultado();
    if (!r.Active() || r.IsEmpty()) return;
    // Must come before the first move: leaving a record that is still in edit would post the typed
    // values instead of dropping them.
    if (EmEdicao(r)) r.Cancel();
    // The loop moves the dataset itself, so the user's row is remembered and restored afterwards.
    // With nothing selected the loop does not run and no row is reverted, not even the current
    // one.
    const TBookmark atual = r.GetBookmark();
    TBookmarkList& selecionados = dbgResultados->SelectedRows();
    for (int i = 0; i < selecionados.Count(); ++i) {
        r.GotoBookmark(selecionados[i]);
        r.RevertRecord();
    }
    r.GotoBookmark(atual);
}

void TfrmDlgManItensInventario::actAbrirCadastroExecute() {
    TClientDataSet& r = FItens->Resultado();
    if (!r.Active() || r.IsEmpty()) return;
    TfrmCadProdutos::Exibir(r.FieldByName(QStringLiteral("ACODPRODUTO")).AsString());
}

// Sorts by the clicked column and reverses the order on a second click. On QUANT the first click
// finds FOrdem different from "idx_QUANT" and uses that ascending index; the second finds it equal
// and uses "idx_QUANT$Desc"; the third finds it different again and returns to ascending.
void TfrmDlgManItensInventario::dbgResultadosTitleClick(TColumn& Coluna) {
    TClientDataSet& r = FItens->Resultado();
    if (!r.Active()) return;
    const QString campo = Coluna.FieldName();
    const QString crescente = QStringLiteral("idx_") + campo;
    const bool decrescente = FOrdem == crescente;
    const QString nome = decrescente ? crescente + QStringLiteral("$Desc") : crescente;
    // An index is created the first time its field and direction are asked for and is reused after
    // that, since adding the same name twice would fail.
    if (r.IndexDefs().IndexOf(nome) < 0) r.AddIndex(nome, campo, {}, decrescente ? campo : QString());
    r.SetIndexName(nome);
    FOrdem = nome;
    dbgResultados->ClearSortMarkers();
    dbgResultados->SetSortMarker(Coluna, decrescente ? smDown : smUp);
}

void TfrmDlgManItensInventario::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F3 && Shift == 0 && focusWidget() == edtCodigo) {
        Key = 0;
        IBundlePtr dados;
        if (TfrmDlgPesquisaInventarios::Pesquisar(dados)) {
            edtCodigo->SetAsInteger(dados->GetInteger(QStringLiteral("codigo")));
            // Setting the code by program is no exit from the field, so the handler is called
            // here. A picked inventory thus meets the same check for pending changes as a typed
            // one.
            edtCodigoExit();
        }
        // F3 counts as handled even when the search is cancelled, so the base class never sees it
        // here.
        return;
    }
    TfrmCustomMDI::FormKeyDown(Key, Shift);
}

void TfrmDlgManItensInventario::FormCloseQuery(bool& CanClose) {
    // CanClose keeps the value it came with when there is nothing to lose. The null test covers a
    // form closed before FormCreate has made FItens.
    if (!FItens || !FItens->AlteracoesPendentes()) return;
    // Yes closes the form and drops the changes; nothing is saved on this path.
    CanClose = MessageBox(QStringLiteral("Existem alterações que ainda não foram salvas. Se você fechar a tela as "
                                         "alterações serão perdidas. Confirma?"),
                          QStringLiteral("Fechar"), MB_YESNO | MB_ICONQUESTION) == IDYES;
}

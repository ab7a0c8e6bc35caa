/*
 * Builds the form that searches the NCM table, lets the user edit the rows in a grid and saves
 * them. The data belongs to FModelo: Pesquisar hands it the filters, its client data set feeds the
 * grid through DSDados, and edits stay pending there until btnSalvarClick calls Salvar. The
 * constructor creates the widgets, FormCreate then attaches the data set and its events, and the
 * destructor detaches them before the model goes. AtualizarEstado follows those events to refresh
 * the row count and the enabled state. The undo and import actions work on the same data set and
 * first close a row still being edited.
 */
#include "fmManTabelaNCM.h"

#include "frFiltrosNCM.h"

#include <Forms.h>
#include <Guard.h>
#include <MessageHook.h>
#include <Servicos.h>
#include <SysUtils.h>
#include <dmManTabelaNCM.h>
#include <dmUsuarios.h>
#include <fmCadNCM.h>
#include <mxDCDBGridExport.h>
#include <repListagensTributarias.h>
#include <uAppCore.h>
#include <uAppCorePermissoes.h>
#include <uTabelaCEST.h>
#include <ztDBCtrls.h>
#include <ztDBUtils.h>

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace fmManTabelaNCM_impl {

const QString TituloSalvar = QStringLiteral("Manutenção de NCM");

QPushButton* NovoBotao(QWidget* Pai, const char* Nome, const char* Texto) {
    auto* b = new QPushButton(QString::fromUtf8(Texto), Pai);
    b->setObjectName(QString::fromLatin1(Nome));
    return b;
}

// The group over a column: the first line of its two-line title.
QString Grupo(const QString& Campo) {
    // Built once, on the first call. The keys are lower-case field names and the lookup is
    // case-sensitive, so callers must pass the name before changing its case.
    static const QHash<QString, QString> grupos = [] {
        QHash<QString, QString> g;
        for (const char* c : {"nat_receita_pis", "perc_pis", "codigo_cst_pis", "codigo_cst_pis_entrada"})
            g.insert(QLatin1String(c), QStringLiteral("PIS"));
        for (const char* c : {"nat_receita_cofins", "perc_cofins", "codigo_cst_cofins", "codigo_cst_cofins_entrada"})
            g.insert(QLatin1String(c), QStringLiteral("COFINS"));
        const struct {
            const char* Regiao;
            QStringList UFs;
        } regioes[] = {
            {"FCP (Região Nordeste)", {"ce", "pi", "ma", "pe", "pb", "rn", "ba", "se", "al"}},
            {"FCP (Região Sudeste)", {"mg", "sp", "es", "rj"}},
            {"FCP (Região Norte)", {"rr", "ap", "ac", "pa", "am", "ro", "to"}},
            {"FCP (Região Centro-Oeste)", {"ms", "mt", "df", "go"}},
            {"FCP (Região Sul)", {"pr", "sc", "rs"}},
        };
        // The FCP keys are made from the state code: ce gives perc_fcp_ce, under "FCP (Região
        // Nordeste)".
        for (const auto& r : regioes)
            for (const QString& uf : r.UFs) g.insert(QStringLiteral("perc_fcp_") + uf, QString::fromUtf8(r.Regiao));
        return g;
    }();
    // A field in no group gives an empty string, which leaves the first title line blank and keeps
    // the label on the second.
    return grupos.value(Campo);
}

}  // namespace fmManTabelaNCM_impl

using namespace fmManTabelaNCM_impl;

TfrmManTabelaNCM::TfrmManTabelaNCM(QWidget* Owner) : TfrmCustomMDI(Owner) {
    setObjectName(QStringLiteral("frmManTabelaNCM"));
    SetCaption(QStringLiteral("Manutenção da Tabela NCM (Nomenclatura Comum do Mercosul)"));
    SetClientSize(1000, 620);
    // Created before the widgets because the filter frame below takes its lists of situations from
    // the model.
    FModelo = new TManTabelaNCMModel;
    // The model puts its questions through this callback and leaves the message box to the form;
    // only Yes counts as true.
    FModelo->Perguntar = [](const QString& Texto, const QString& Titulo) {
        return MessageBox(Texto, Titulo, MB_YESNO | MB_ICONQUESTION) == IDYES;
    };

    auto* vertical = new QVBoxLayout(this);
    vertical->setContentsMargins(8, 8, 8, 8);
    pgcPaginas = new QTabWidget(this);
    pgcPaginas->setObjectName(QStringLiteral("pgcPaginas"));

    tsFiltros = new QWidget;
    tsFiltros->setObjectName(QStringLiteral("tsFiltros"));
    auto* filtros = new QVBoxLayout(tsFiltros);
    auto* rolagem = new QScrollArea(tsFiltros);
    rolagem->setWidgetResizable(true);
    rolagem->setFrameShape(QFrame::NoFrame);
    fmeFiltros = new TfmeFiltrosNCM(rolagem, FModelo->Situacoes(false), FModelo->Situacoes(true));
    rolagem->setWidget(fmeFiltros);
    btnPesquisar = NovoBotao(tsFiltros, "btnPesquisar", "&Pesquisar");
    filtros->addWidget(rolagem, 1);
    filtros->addWidget(btnPesquisar, 0, Qt::AlignRight);
    pgcPaginas->addTab(tsFiltros, QStringLiteral("Filtros"));

    tsResultados = new QWidget;
    tsResultados->setObjectName(QStringLiteral("tsResultados"));
    auto* resultados = new QVBoxLayout(tsResultados);
    dbgResultados = new TztDBGrid(tsResultados, QStringLiteral("dbgResultados"));
    // dgMultiSelect provides the row selection that DesfazerSelecionados walks through.
    dbgResultados->SetOptions(dgEditing | dgTitles | dgColumnResize | dgColLines | dgRowLines | dgMultiSelect);
    dbgResultados->SetTitleLines(3);
    // DSDados has no data set yet; FormCreate attaches it.
    dbgResultados->SetDataSource(&DSDados);
    lblQtdeRegistros = new QLabel(QStringLiteral("Qtde de Registros: 0"), tsResultados);
    lblQtdeRegistros->setObjectName(QStringLiteral("lblQtdeRegistros"));
    btnVoltar = NovoBotao(tsResultados, "btnVoltar", "&Voltar");
    auto* rodape = new QHBoxLayout;
    rodape->addWidget(lblQtdeRegistros);
    rodape->addStretch();
    rodape->addWidget(btnVoltar);
    resultados->addWidget(dbgResultados, 1);
    resultados->addLayout(rodape);
    pgcPaginas->addTab(tsResultados, QStringLiteral("Resultados"));
    vertical->addWidget(pgcPaginas, 1);

    auto* botoes = new QHBoxLayout;
    btnImportarCEST = NovoBotao(this, "btnImportarCEST", "Importar tabela CEST");
    btnSalvar = NovoBotao(this, "btnSalvar", "&Salvar");
    btnFechar = NovoBotao(this, "btnFechar", "&Fechar");
    botoes->addWidget(btnImportarCEST);
    botoes->addStretch();
    botoes->addWidget(btnSalvar);
    botoes->addWidget(btnFechar);
    vertical->addLayout(botoes);

    // Needs the grid, which is the parent of the menu and of its actions.
    CriarMenu();
    Ligar(btnPesquisar, &QPushButton::clicked, this, [this] { Pesquisar(); });
    Ligar(btnVoltar, &QPushButton::clicked, this, [this] { pgcPaginas->setCurrentWidget(tsFiltros); });
    Ligar(btnSalvar, &QPushButton::clicked, this, [this] { btnSalvarClick(); });
    Ligar(btnFechar, &QPushButton::clicked, this, [this] { Close(); });
    Ligar(btnImportarCEST, &QPushButton::clicked, this, [this] { btnImportarCESTClick(); });
    Ligar(dbgResultados, &QAbstractItemView::doubleClicked, this, [this] { AbrirCadastroNCM(); });
    // Bold marks rows with changes not yet saved. The tests before UpdateStatus keep it from being
    // asked of a closed or empty data set. Inserted rows have another status and stay plain.
    dbgResultados->OnGetCellStyle = [this](int, TColumn&, TCellStyle& Estilo) {
        TClientDataSet& d = FModelo->Dados();
        Estilo.Bold = d.Active() && !d.IsEmpty() && d.UpdateStatus() == usModified;
    };
}

// The events go first, so that detaching the data set cannot call AtualizarEstado on a form being
// destroyed. The model is deleted last because DSDados points to the data set it provides.
TfrmManTabelaNCM::~TfrmManTabelaNCM() {
    DSDados.OnDataChange = nullptr;
    DSDados.OnStateChange = nullptr;
    DSDados.SetDataSet(nullptr);
    delete FModelo;
}

void TfrmManTabelaNCM::FormCreate() {
    DSDados.SetDataSet(&FModelo->Dados());
    // The handlers are set after the data set is attached, so AtualizarEstado is called once by
    // hand below for the initial state.
    DSDados.OnDataChange = [this](QObject*, TField*) { AtualizarEstado(); };
    DSDados.OnStateChange = [this](QObject*) { AtualizarEstado(); };
    MontarColunas();
    AtualizarEstado();
    pgcPaginas->setCurrentWidget(tsFiltros);
    TfrmCustomMDI::FormCreate();
}

void TfrmManTabelaNCM::CriarMenu() {
    popResultados = new QMenu(dbgResultados);
    popResultados->setObjectName(QStringLiteral("popResultados"));
    auto Acao = [this](const char* Nome, const char* Texto, const QKeySequence& Atalho, auto Handler) {
        auto* a = new QAction(QString::fromUtf8(Texto), dbgResultados);
        a->setObjectName(QString::fromLatin1(Nome));
        // A shortcut works on a widget that holds the action, so actions with a key are added to
        // the grid as well as to any menu. The context includes the grid's children, so the key
        // also works while one of them has the focus.
        if (!Atalho.isEmpty()) {
            a->setShortcut(Atalho);
            a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            dbgResultados->addAction(a);
        }
        Ligar(a, &QAction::triggered, this, Handler);
        return a;
    };
    actAbrirCadastro = Acao("actAbrirCadastro", "Abrir cadastro de NCM", {}, [this] { AbrirCadastroNCM(); });
    actCopiarValor =
        Acao("actCopiarValor", "Copiar valor para todos os registros", {}, [this] { CopiarValorParaTodos(); });
    actDesfazerTudo =
        Acao("actDesfazerTudo", "Desfazer todas as alterações", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Z), [this] {
            TClientDataSet& d = FModelo->Dados();
            // An edit not yet posted is outside the change log, so it is cancelled first;
            // CancelUpdates then drops the logged changes of all rows.
            if (EmEdicao(d)) d.Cancel();
            d.CancelUpdates();
        });
    actDesfazerSelecionados = Acao("actDesfazerSelecionados", "Desfazer alterações dos registros selecionados", {},
                                   [this] { DesfazerSelecionados(); });
    actExportar = Acao("actExportar", "Exportar...", {}, [this] {
        TmxDCDBGridExport exportador;
        exportador.SetDBGrid(dbgResultados);
        // A false answer from Select ends the action without an export.
        if (exportador.Select()) exportador.Execute();
    });
    actListagemProdutos = Acao("actListagemProdutos", "Listagem de produtos", {}, [this] { ListagemProdutos(); });
    // Ctrl+Z in the grid takes the current row back; not on the menu.
    actDesfazerRegistro = Acao("actDesfazerRegistro", "Desfazer alterações do registro",
                               QKeySequence(Qt::CTRL | Qt::Key_Z), [this] {
                                   TClientDataSet& d = FModelo->Dados();
                                   // The unposted edit goes first, then RevertRecord takes back
                                   // the posted changes of this row alone.
                                   if (EmEdicao(d)) d.Cancel();
                                   if (d.Active() && !d.IsEmpty()) d.RevertRecord();
                               });
    for (QAction* a : {actAbrirCadastro, actCopiarValor, actDesfazerTudo, actDesfazerSelecionados, actExportar,
                       actListagemProdutos})
        popResultados->addAction(a);
    popResultados->setDefaultAction(actAbrirCadastro);
    dbgResultados->setContextMenuPolicy(Qt::CustomContextMenu);
    Ligar(dbgResultados, &QWidget::customContextMenuRequested, this, [this](const QPoint& Ponto) {
        // Decided each time the menu opens, since the current column may have changed: the copy
        // entry is hidden when there is no column or a read-only one such as codigo.
        const TColumn* coluna = dbgResultados->SelectedField();
        actCopiarValor->setVisible(coluna && !coluna->ReadOnly());
        popResultados->popup(dbgResultados->viewport()->mapToGlobal(Ponto));
    });
}

void TfrmManTabelaNCM::MontarColunas() {
    TColumns& colunas = dbgResultados->Columns();
    colunas.Clear();
    for (const auto& [campo, rotulo] : TManTabelaNCMModel::Colunas()) {
        // Grupo gets the name before toUpper, because its keys are lower-case. So perc_pis becomes
        // the field PERC_PIS with PIS above its label, 84 wide; codigo is read-only and 80 wide,
        // and descricao is 280.
        TColumn& c = colunas.Add(campo.toUpper(), Grupo(campo) + u'\n' + rotulo);
        c.SetReadOnly(campo == QStringLiteral("codigo"));
        c.SetWidth(campo == QStringLiteral("descricao") ? 280 : campo == QStringLiteral("codigo") ? 80 : 84);
    }
}

// Runs on the data set's change events as well as after a search or a save, so it must stay cheap
// and must not move or edit the data set, which would call it again. A closed data set counts as 0
// rows, and without rows the CEST import and the product list are disabled.
void TfrmManTabelaNCM::AtualizarEstado() {
    TClientDataSet& d = FModelo->Dados();
    const bool linhas = d.Active() && !d.IsEmpty();
    lblQtdeRegistros->setText(QStringLiteral("Qtde de Registros: %1").arg(d.Active() ? d.RecordCount() : 0));
    btnImportarCEST->setEnabled(linhas);
    actListagemProdutos->setEnabled(linhas);
}

void TfrmManTabelaNCM::Pesquisar() {
    const TFiltrosNCM filtros = fmeFiltros->Filtros();
    // The results page comes to the front before the search runs, so it stays there even if the
    // search throws.
    pgcPaginas->setCurrentWidget(tsResultados);
    TCursorGuard ampulheta;
    FModelo->Pesquisar(filtros);
    AtualizarEstado();
}

void TfrmManTabelaNCM::btnSalvarClick() {
    // The right to change the table is demanded before the user is asked to confirm.
    ExigirDireito(QStringLiteral("TABELA_NCM"), &TPermissoes::PodeAlterar);
    if (MessageBox(QStringLiteral("As alterações feitas serão salvas. Confirma?"), TituloSalvar,
                   MB_YESNO | MB_ICONWARNING) != IDYES)
        return;
    try {
        // The guard lives inside the try block, so it ends before either the error or the success
        // message appears.
        TCursorGuard ampulheta;
        FModelo->Salvar();
    } catch (const Exception& E) {
        MessageBox(E.Message(), QStringLiteral("Erro aplicando alterações"), MB_OK | MB_ICONERROR);
        // A failed save skips the success message and leaves the form open.
        return;
    }
    AtualizarEstado();
    MessageBox(QStringLiteral("As alterações foram salvas com sucesso"), TituloSalvar, MB_OK | MB_ICONINFORMATION);
}

void TfrmManTabelaNCM::btnImportarCESTClick() {
    const QString arquivo =
        TServicos::Arquivos().AbrirArquivo(QStringLiteral("Importar tabela CEST"), {}, QStringLiteral("Arquivo CSV (*.csv)"));
    if (arquivo.isEmpty()) return;
    // The 1 is the number of heading lines at the top of the CSV file.
    ImportarTabelaCEST(arquivo, 1);
}

void TfrmManTabelaNCM::ImportarTabelaCEST(const QString& Arquivo, int LinhasCabecalho) {
    // The file is read before the data set is touched: if reading throws, the rows and an edit in
    // progress stay as they were.
    const TTabelaCEST tabela = TTabelaCEST::LerArquivo(Arquivo, LinhasCabecalho);
    TCursorGuard ampulheta;
    TClientDataSet& d = FModelo->Dados();
    // A row being edited is posted, not cancelled, so what the user typed is kept before the table
    // is applied.
    if (EmEdicao(d)) d.Post();
    tabela.Aplicar(d);
    // The repaint shows new values and bold marks at once. Nothing here calls Salvar; that is left
    // to the save button.
    dbgResultados->viewport()->update();
}

void TfrmManTabelaNCM::CopiarValorParaTodos() {
    const TColumn* coluna = dbgResultados->SelectedField();
    // The menu hides its entry just when it opens; this test also holds if the action is triggered
    // in another way.
    if (!coluna || coluna->ReadOnly()) return;
    TCursorGuard ampulheta;
    FModelo->CopiarValorParaTodos(coluna->FieldName());
}

void TfrmManTabelaNCM::DesfazerSelecionados() {
    TClientDataSet& d = FModelo->Dados();
    if (!d.Active() || d.IsEmpty()) return;
    // Drops the open edit of the current row even when that row is not among the selected ones.
    if (EmEdicao(d)) d.Cancel();
    // The loop moves the data set from one selected row to the next, so the current row is
    // remembered to return to it.
    const TBookmark atual = d.GetBookmark();
    TBookmarkList& selecionados = dbgResultados->SelectedRows();
    for (int i = 0; i < selecionados.Count(); ++i) {
        d.GotoBookmark(selecionados[i]);
        d.RevertRecord();
    }
    // Reverting an inserted row removes it, and its bookmark is then no longer valid; in that case
    // the position stays where the loop left it.
    if (d.BookmarkValid(atual)) d.GotoBookmark(atual);
}

void TfrmManTabelaNCM::AbrirCadastroNCM() {
    TClientDataSet& d = FModelo->Dados();
    // A double click or the menu's default entry can arrive here with no rows loaded, and then
    // there is no code to open.
    if (!d.Active() || d.IsEmpty()) return;
    TfrmCadNCM::Exibir(d.FieldByName(QStringLiteral("codigo")).AsString());
}

void TfrmManTabelaNCM::ListagemProdutos() {
    TClientDataSet& d = FModelo->Dados();
    // AtualizarEstado already disables the action without rows; this test covers a direct call.
    if (!d.Active() || d.IsEmpty()) return;
    TqrListagemNCM::Exibir(d.FieldByName(QStringLiteral("codigo")).AsString(), false, 0, 1, 0);
}

void TfrmManTabelaNCM::FormCloseQuery(bool& CanClose) {
    // With nothing pending, CanClose keeps the value the caller gave it. With pending changes only
    // Yes lets the form close; another answer keeps it open with the edits intact.
    if (!FModelo || !FModelo->TemAlteracoes()) return;
    CanClose = MessageBox(QStringLiteral("Existem alterações que ainda não foram salvas. Se você fechar a tela as "
                                         "alterações serão perdidas. Confirma?"),
                          QStringLiteral("Fechar"), MB_YESNO | MB_ICONWARNING) == IDYES;
}

/*
 * Shows records by group and moves them between groups. A change of the tree's current node
 * rewrites and reopens the one query behind the grid. Rows dragged from the grid onto a group node
 * reach MoverSelecionados, which edits them locally, applies them in one pass and commits on the
 * screen's own session. A concrete screen must have called Definir by the time its CarregarArvore
 * returns, because FormCreate then selects the root and that opens the query. Without a Connection
 * there is no query, and the handlers that need one return at once.
 */
#include "fmCustomManGrupos.h"

#include <DBClient.h>
#include <Forms.h>
#include <Guard.h>
#include <dmImageLists.h>
#include <uAppCoreSistema.h>
#include <uAppCoreString.h>
#include <ztDBCtrls.h>
#include <ztDBUtils.h>

#include <QCoreApplication>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QScopeGuard>
#include <QSplitter>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace fmCustomManGrupos_impl {

// With no ImageLists the result is a null pixmap, so nodes simply show no icon.
QPixmap ImagemMenu(int Indice) { return ImageLists ? ImageLists->imgMainMenu.Imagem(Indice) : QPixmap(); }

// The tree as a drop target: the screen decides what it accepts and does.
class TArvoreGrupos : public QTreeWidget {
public:
    TArvoreGrupos(QWidget* Pai, TfrmCustomManGrupos* Tela) : QTreeWidget(Pai), FTela(Tela) {
        setAcceptDrops(true);
        viewport()->setAcceptDrops(true);
        setDragDropMode(DropOnly);
    }

protected:
    // Looks at the data format only, since the node under the mouse changes as the drag goes on.
    // An ignored enter event would keep Qt from sending the moves that follow.
    void dragEnterEvent(QDragEnterEvent* Event) override {
        if (Event->mimeData()->hasFormat(TDBGrid::DragMimeType()))
            Event->acceptProposedAction();
        else
            Event->ignore();
    }
    void dragMoveEvent(QDragMoveEvent* Event) override {
        // Starts as false, so a test that ends in an exception refuses the drop.
        bool aceita = false;
        Guard([&] { FTela->TreeView1DragOver(Event->source(), Event->position().toPoint(), aceita); });
        if (aceita)
            Event->acceptProposedAction();
        else
            Event->ignore();
    }
    void dropEvent(QDropEvent* Event) override {
        Event->acceptProposedAction();
        Guard([&] { FTela->TreeView1DragDrop(Event->source(), Event->position().toPoint()); });
    }

private:
    TfrmCustomManGrupos* FTela;  // not owned; the tree's own window
};

}  // namespace fmCustomManGrupos_impl

using namespace fmCustomManGrupos_impl;

TfrmCustomManGrupos::TfrmCustomManGrupos(QWidget* Owner) : TfrmCustomMDI(Owner) { CriarComponentes(); }

TfrmCustomManGrupos::~TfrmCustomManGrupos() {
    // The query is destroyed before dsConsulta, because members go in reverse order of
    // declaration, and the child grids outlive both exporters. The links are cut here, while both
    // ends still exist.
    mxExportar.SetDBGrid(nullptr);
    mxExportarCompleto.SetDBGrid(nullptr);
    dsConsulta.SetDataSet(nullptr);
}

void TfrmCustomManGrupos::CriarComponentes() {
    setObjectName(QStringLiteral("frmCustomManGrupos"));
    SetClientSize(760, 480);
    auto* vertical = new QVBoxLayout(this);
    vertical->setContentsMargins(0, 0, 0, 0);
    vertical->setSpacing(0);

    pnlCabecalho = new QFrame(this);
    pnlCabecalho->setObjectName(QStringLiteral("pnlCabecalho"));
    auto* cabecalho = new QHBoxLayout(pnlCabecalho);
    imgIcone = new QLabel(pnlCabecalho);
    imgIcone->setObjectName(QStringLiteral("imgIcone"));
    imgIcone->setPixmap(QGuiApplication::windowIcon().pixmap(32, 32));
    auto* textos = new QVBoxLayout;
    lblProduto = new QLabel(
        QStringLiteral("Quindora    ") + GetFileVersionString(QCoreApplication::applicationFilePath()), pnlCabecalho);
    lblProduto->setObjectName(QStringLiteral("lblProduto"));
    QFont negrito = lblProduto->font();
    negrito.setBold(true);
    negrito.setPointSize(negrito.pointSize() + 2);
    lblProduto->setFont(negrito);
    lblDescricao = new QLabel(QStringLiteral("Sistema de Controle para empresas comerciais"), pnlCabecalho);
    lblDescricao->setObjectName(QStringLiteral("lblDescricao"));
    textos->addWidget(lblProduto);
    textos->addWidget(lblDescricao);
    cabecalho->addWidget(imgIcone);
    cabecalho->addLayout(textos, 1);
    vertical->addWidget(pnlCabecalho);
    Shape1 = new QFrame(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setFixedHeight(4);
    Shape1->setStyleSheet(QStringLiteral("background-color: rgb(87, 108, 147);"));
    vertical->addWidget(Shape1);

    auto* divisor = new QSplitter(Qt::Horizontal, this);
    PageControl1 = new QTabWidget(divisor);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    tsArvore = new QWidget(PageControl1);
    tsArvore->setObjectName(QStringLiteral("tsArvore"));
    auto* arvore = new QVBoxLayout(tsArvore);
    arvore->setContentsMargins(2, 2, 2, 2);
    TreeView1 = new TArvoreGrupos(tsArvore, this);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setHeaderHidden(true);
    arvore->addWidget(TreeView1);
    PageControl1->addTab(tsArvore, QStringLiteral("Árvore"));
    // The root is made with the widgets, so Raiz() is valid from the constructor on; Definir gives
    // it its text later.
    auto* raiz = new QTreeWidgetItem(TreeView1);
    raiz->setIcon(0, QIcon(ImagemMenu(35)));

    dbgResultados = new TztDBGrid(divisor, QStringLiteral("dbgResultados"));
    // Multiple selection is what fills SelectedRows, the list that MoverSelecionados walks.
    dbgResultados->SetOptions(dgTitles | dgColumnResize | dgColLines | dgRowLines | dgRowSelect |
                              dgAlwaysShowSelection | dgMultiSelect);
    dbgResultados->SetReadOnly(true);
    dbgResultados->SetDragMode(dmAutomatic);
    dbgResultados->SetDragThreshold(5);
    dbgResultados->SetDataSource(&dsConsulta);
    dbgResultados->setContextMenuPolicy(Qt::CustomContextMenu);
    divisor->addWidget(PageControl1);
    divisor->addWidget(dbgResultados);
    divisor->setStretchFactor(1, 1);
    // 220 + 540 makes the 760 of the client width set above; the stretch factor gives later growth
    // to the grid.
    divisor->setSizes({220, 540});
    vertical->addWidget(divisor, 1);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // "Imprimir listagem" and "Propriedades" have no action.
    PopupMenu1->addAction(QStringLiteral("Imprimir listagem"))->setObjectName(QStringLiteral("mnuImprimirListagem"));
    QAction* exportar = PopupMenu1->addAction(QStringLiteral("Exportar..."));
    exportar->setObjectName(QStringLiteral("mnuExportar"));
    QAction* completo = PopupMenu1->addAction(QStringLiteral("Exportar Completo"));
    completo->setObjectName(QStringLiteral("mnuExportarCompleto"));
    QMenu* selecao = PopupMenu1->addMenu(QStringLiteral("Seleção"));
    QAction* todos = selecao->addAction(QStringLiteral("Selecionar Todos"));
    todos->setObjectName(QStringLiteral("mnuSelecionarTodos"));
    PopupMenu1->addAction(QStringLiteral("Propriedades"))->setObjectName(QStringLiteral("mnuPropriedades"));
    // The exporter keeps its FileName between runs, so it is emptied first and the last export's
    // name is not used again.
    Ligar(exportar, &QAction::triggered, this, [this] {
        mxExportar.FileName.clear();
        mxExportar.Execute();
    });
    Ligar(completo, &QAction::triggered, this, [this] {
        mxExportarCompleto.FileName.clear();
        mxExportarCompleto.Execute();
    });
    Ligar(todos, &QAction::triggered, this, &TfrmCustomManGrupos::mnuSelecionarTodosClick);
    Ligar(dbgResultados, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& P) { PopupMenu1->popup(dbgResultados->viewport()->mapToGlobal(P)); });
    Ligar(TreeView1, &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem* Atual, QTreeWidgetItem*) { TreeView1Change(Atual); });
    dbgResultados->OnTitleClick = [this](TColumn& C) { Guard([&] { dbgResultadosTitleClick(C); }); };
    mxExportar.SetDBGrid(dbgResultados);
}

void TfrmCustomManGrupos::FormCreate() {
    TfrmCustomMDI::FormCreate();
    if (Connection) {
        // The query is created in this session's context, so the commit or rollback in
        // MoverSelecionados covers exactly its writes.
        FSessao = Connection->NovaSessao();
        FConsulta = NovaConsultaNoContexto(FSessao->Contexto());
        dsConsulta.SetDataSet(FConsulta->GetDataSet());
    }
    // The full export reads every field of the query, shown or not.
    auto* completa = new TDBGrid(this, QStringLiteral("dbgCompleto"));
    completa->setVisible(false);
    completa->SetDataSource(&dsConsulta);
    mxExportarCompleto.SetDBGrid(completa);
    CarregarArvore();
    Raiz()->setExpanded(true);
    // Makes currentItemChanged fire, and TreeView1Change opens the first result. It has to come
    // after CarregarArvore, the last point at which Definir can still supply the select and the
    // column.
    TreeView1->setCurrentItem(Raiz());  // the records without a group
}

QTreeWidgetItem* TfrmCustomManGrupos::Raiz() const { return TreeView1->topLevelItem(0); }

// Only stores the texts; no query runs here. SelectRegistros gets " where " appended, so it can't
// end in a condition or an "order by". ColunaGrupo serves both in the SQL and in FieldByName, so a
// qualified name such as p.grupo would suit the first but not the second.
void TfrmCustomManGrupos::Definir(const QString& TextoRaiz, const QString& SelectRegistros,
                                  const QString& ColunaGrupo) {
    Raiz()->setText(0, TextoRaiz);
    FSelect = SelectRegistros;
    FColunaGrupo = ColunaGrupo;
}

// Uses a query of its own, apart from the one behind the grid. Nodes are appended without clearing
// the tree, so a second call with the same SQL would list the groups twice.
void TfrmCustomManGrupos::CarregarGrupos(const QString& Sql) {
    IConsultaPtr Q = ConsultaFactory->NovaConsulta();
    Q->GetSQL().SetText(Sql);
    Q->Open();
    for (; !Q->Eof(); Q->Next())
        AdicionarGrupo(Q->FieldByName(QStringLiteral("codigo")).AsInteger(),
                       Q->FieldByName(QStringLiteral("descricao")).AsString());
}

void TfrmCustomManGrupos::AdicionarGrupo(int Codigo, const QString& Descricao) {
    auto* no = new QTreeWidgetItem(Raiz());
    no->setText(0, TString::ProperCase(Descricao.toLower()));
    // This code is what identifies the group later: TreeView1Change binds it as the parameter and
    // a drop passes it on as the new group.
    no->setData(0, Qt::UserRole, Codigo);
    QIcon icone(ImagemMenu(30));
    // The second image is drawn while the node is selected.
    icone.addPixmap(ImagemMenu(31), QIcon::Selected);
    no->setIcon(0, icone);
}

TField& TfrmCustomManGrupos::CampoGrupo() { return FConsulta->FieldByName(FColunaGrupo); }

// Works on the row the dataset stands on, so the caller positions it first. Post leaves the change
// pending in the dataset; the database gets it at ApplyUpdates.
void TfrmCustomManGrupos::AtribuirGrupo(int GrupoID) {
    FConsulta->Edit();
    CampoGrupo().SetAsInteger(GrupoID);
    FConsulta->Post();
}

void TfrmCustomManGrupos::TreeView1Change(QTreeWidgetItem* Node) {
    // Qt also reports a null node when the tree is left with no current item; the grid then keeps
    // what it shows.
    if (!FConsulta || !Node) return;
    FConsulta->Close();
    if (Node == Raiz()) {
        // Records without a group need "is null", as a comparison with null matches no row in SQL.
        FConsulta->GetSQL().SetText(FSelect + QStringLiteral(" where ") + FColunaGrupo + QStringLiteral(" is null"));
    } else {
        // The parameter is called grupo whatever the column's name. For a node with code 7 and the
        // column cod_grupo, the condition is "where cod_grupo = :grupo" with 7 bound to it.
        FConsulta->GetSQL().SetText(FSelect + QStringLiteral(" where ") + FColunaGrupo + QStringLiteral(" = :grupo"));
        FConsulta->ParamByName(QStringLiteral("grupo")).SetAsInteger(Node->data(0, Qt::UserRole).toInt());
    }
    FConsulta->Open();
}

// Only a data grid's rows, and only onto a group: the root is no group.
void TfrmCustomManGrupos::TreeView1DragOver(QObject* Source, const QPoint& Ponto, bool& Accept) {
    // Empty space below the nodes gives no item, the root has no parent, and a drag from another
    // program has a null Source; each of these refuses the drop.
    const QTreeWidgetItem* no = TreeView1->itemAt(Ponto);
    Accept = qobject_cast<TDBGrid*>(Source) && no && no->parent();
}

void TfrmCustomManGrupos::TreeView1DragDrop(QObject* Source, const QPoint& Ponto) {
    // The same test is made again at the point of release, which also ensures that itemAt below
    // finds a node.
    bool aceita = false;
    TreeView1DragOver(Source, Ponto, aceita);
    if (!aceita) return;
    MoverSelecionados(TreeView1->itemAt(Ponto)->data(0, Qt::UserRole).toInt());
}

// All the selected rows move, or none: the query's changes are written in
// one apply and committed together; any error rolls everything back and the
// rows stay in their old groups.
void TfrmCustomManGrupos::MoverSelecionados(int GrupoID) {
    if (!FConsulta || !FSessao) return;
    TDataSet& ds = *FConsulta->GetDataSet();
    // Only a TClientDataSet has the reconcile event that tells why a row was refused.
    auto* cds = dynamic_cast<TClientDataSet*>(&ds);
    TBookmarkList& selecionadas = dbgResultados->SelectedRows();
    ds.DisableControls();
    // Runs on every way out, exceptions included. On success it comes after the query was
    // reopened, so the grid doesn't follow the steps between.
    auto religar = qScopeGuard([&] { ds.EnableControls(); });
    QString erro;
    try {
        for (int i = 0; i < selecionadas.Count(); ++i) {
            ds.GotoBookmark(selecionadas[i]);
            AtribuirGrupo(GrupoID);
        }
        // The bookmarks belong to the current result and would mean nothing once the query is
        // reopened.
        selecionadas.Clear();
        if (cds)
            cds->OnReconcileError = [&erro](TClientDataSet&, EReconcileError& E, TUpdateKind, TReconcileAction& A) {
                // Keeps the first message only; raSkip passes over the refused row so that the
                // apply can go on and count the errors.
                if (erro.isEmpty()) erro = E.Message();
                A = raSkip;
            };
        const int erros = FConsulta->ApplyUpdates();
        // The handler holds a reference to the local erro, so it must be gone before this method
        // returns; the catch block removes it for the same reason.
        if (cds) cds->OnReconcileError = nullptr;
        // Thrown inside the try, so a single refused row takes the same rollback path as any other
        // failure.
        if (erros > 0) throw EDatabaseError(erro);
        FSessao->CommitRetaining();
    } catch (...) {
        if (cds) cds->OnReconcileError = nullptr;
        // First the database is rolled back, then a row still between Edit and Post is cancelled,
        // and last the changes already posted locally are dropped. The error goes on to the
        // caller.
        FSessao->RollbackRetaining();
        if (EmEdicao(ds)) ds.Cancel();
        ds.CancelUpdates();
        throw;
    }
    // The moved rows no longer meet the node's condition. With group 3 on show and two rows
    // dropped on group 7, the reopened list of group 3 comes back without them.
    FConsulta->Close();
    FConsulta->Open();
}

void TfrmCustomManGrupos::mnuSelecionarTodosClick() {
    if (!FConsulta) return;
    TDataSet& ds = *FConsulta->GetDataSet();
    if (!ds.Active()) return;
    const TBookmark posicao = ds.GetBookmark();
    ds.DisableControls();
    // Goes back to the user's row before the controls are enabled, so the grid doesn't jump to the
    // end of the data.
    auto religar = qScopeGuard([&] {
        ds.GotoBookmark(posicao);
        ds.EnableControls();
    });
    // SetCurrentRowSelected marks the row the dataset stands on, so selecting all means visiting
    // each row.
    for (ds.First(); !ds.Eof(); ds.Next()) dbgResultados->SelectedRows().SetCurrentRowSelected(true);
}

// Sorts the loaded rows in ascending order without running the query again; another click on the
// same title does not reverse it.
void TfrmCustomManGrupos::dbgResultadosTitleClick(TColumn& Column) {
    if (FConsulta && FConsulta->GetDataSet()->Active()) FConsulta->GetDataSet()->SetIndexFieldNames(Column.FieldName());
}

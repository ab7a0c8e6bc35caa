// Unit fmCustomManGrupos: the base of the group managers, MDI screens that
// move records between groups by drag and drop: a tree lists the groups under
// one root, the grid lists the records of the selected node, and the selected
// grid rows dropped on a group move into it, all or none.
#pragma once

#include "fmToolBarForm.h"
#include "mxDCDBGridExport.h"

#include <dmConnection.h>
#include <dmConsulta.h>

#include <QString>
#include <QVariant>

class QFrame;
class QLabel;
class QMenu;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class TDBGrid;
class TztDBGrid;

class TfrmCustomManGrupos : public TfrmCustomMDI {
    Q_OBJECT
public:
    ~TfrmCustomManGrupos() override;

    QFrame* pnlCabecalho{};
    QLabel* imgIcone{};
    QLabel* lblProduto{};
    QLabel* lblDescricao{};
    QFrame* Shape1{};
    QTabWidget* PageControl1{};
    QWidget* tsArvore{};
    QTreeWidget* TreeView1{};
    TztDBGrid* dbgResultados{};
    QMenu* PopupMenu1{};
    TDataSource dsConsulta;
    TmxDCDBGridExport mxExportar;
    TmxDCDBGridExport mxExportarCompleto;

    IConsulta& Consulta() { return *FConsulta; }
    QTreeWidgetItem* Raiz() const;

    // What the tree does when something is dragged over a node or dropped on
    // it; Ponto is in the tree's viewport.
    void TreeView1DragOver(QObject* Source, const QPoint& Ponto, bool& Accept);
    void TreeView1DragDrop(QObject* Source, const QPoint& Ponto);
    void TreeView1Change(QTreeWidgetItem* Node);
    void mnuSelecionarTodosClick();

protected:
    explicit TfrmCustomManGrupos(QWidget* Owner = nullptr);
    void FormCreate() override;

    // Fills the tree with the groups.
    virtual void CarregarArvore() {}
    // Puts the query's current row into group GrupoID (the column the
    // concrete screen named) and posts it.
    virtual void AtribuirGrupo(int GrupoID);

    // Set by the concrete screen: the root's text, the select of its records
    // (with no condition) and the column that holds a record's group.
    void Definir(const QString& TextoRaiz, const QString& SelectRegistros, const QString& ColunaGrupo);
    // The groups Sql lists (columns codigo and descricao), under the root.
    void CarregarGrupos(const QString& Sql);
    // One group under the root: its description in proper case, its code as data.
    void AdicionarGrupo(int Codigo, const QString& Descricao);
    // The field of the current row that holds the group.
    TField& CampoGrupo();

private:
    void CriarComponentes();
    void MoverSelecionados(int GrupoID);
    void dbgResultadosTitleClick(TColumn& Column);

    IConnectionSessionPtr FSessao;  // the writes' transaction; before the query
    IConsultaPtr FConsulta;
    QString FSelect;
    QString FColunaGrupo;
};

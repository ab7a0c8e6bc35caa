// Delphi's DBGrids on Qt: one grid with the union of what the screens used
// from DBGrid, XDBGrid and DCDBGrid, over the dataset platform's
// TDataSetModel. The grid's current row is the dataset's current record, both
// ways: moving in the grid scrolls the dataset (posting a pending edit, as
// DBGrid did; an error is shown and the grid stays on the row), and moving
// the dataset moves the grid.
#pragma once

#include <DataSetModel.h>
#include <IniFiles.h>

#include <QHash>
#include <QList>
#include <QString>
#include <QTableView>

#include <functional>
#include <initializer_list>
#include <vector>

class TDBGrid;
class QPainter;
namespace DBGrids_impl {
class TGridDelegate;
class TFaixaDaGrade;
}

enum TDBGridOption {
    dgEditing = 0x001,
    dgTitles = 0x002,
    dgColumnResize = 0x004,  // titles resize their columns and drag them to another place
    dgColLines = 0x008,
    dgRowLines = 0x010,
    dgRowSelect = 0x020,
    dgAlwaysShowSelection = 0x040,
    dgMultiSelect = 0x080,
};
using TDBGridOptions = int;

enum TSortMarker { smNone, smUp, smDown };

// VCL's drag modes: dmAutomatic starts a drag from a left press in the grid.
enum TDragMode { dmManual, dmAutomatic };

class QDrag;

// The rows the user selected in a multi-select grid, as bookmarks in the
// order they were selected; they survive sorting (rows that leave the view
// leave the selection).
class TBookmarkList {
public:
    int Count() const { return int(FItems.size()); }
    TBookmark operator[](int Index) const;  // EListError "List index out of bounds (%d)"
    TBookmark Items(int Index) const { return (*this)[Index]; }
    int IndexOf(TBookmark Item) const { return int(FItems.indexOf(Item)); }
    // Whether the dataset's current row is selected; false outside multi-select.
    bool CurrentRowSelected() const;
    void SetCurrentRowSelected(bool Value);
    void Clear();

private:
    friend class TDBGrid;
    explicit TBookmarkList(TDBGrid* Grid) : FGrid(Grid) {}
    TDBGrid* FGrid;
    QList<TBookmark> FItems;
};

class TDBGrid : public QTableView {
    Q_OBJECT
public:
    explicit TDBGrid(QWidget* Parent = nullptr, const QString& Nome = {});
    ~TDBGrid() override;

    TDataSource* DataSource() const { return FModel.DataSource(); }
    void SetDataSource(TDataSource* Value);  // not owned
    TDataSet* DataSet() const;
    TColumns& Columns() { return FModel.Columns(); }
    TDataSetModel& Model() { return FModel; }
    TDBGridOptions Options() const { return FOptions; }
    void SetOptions(TDBGridOptions Value);
    bool ReadOnly() const { return FModel.ReadOnly(); }
    void SetReadOnly(bool Value);
    // The column shown at the grid's current cell (null without columns).
    TColumn* SelectedField() const { return ColumnOf(currentIndex().column()); }
    TColumn* ColumnOf(int VisibleColumn) const;
    TBookmarkList& SelectedRows() { return FSelectedRows; }

    // The grid as a drag source of its selected rows. With dmAutomatic a left
    // press arms a drag that starts once the pointer has moved DragThreshold
    // pixels (-1: the platform's distance) with the button held; pressing a
    // selected row keeps the selection, so several rows travel together. The
    // drag carries DragMimeType and its source() is the grid: drop targets
    // ask the grid itself for SelectedRows().
    TDragMode DragMode() const { return FDragMode; }
    void SetDragMode(TDragMode Value);
    int DragThreshold() const { return FDragThreshold; }
    void SetDragThreshold(int Value) { FDragThreshold = Value; }
    static QString DragMimeType() { return QStringLiteral("application/x-quindora-dbgrid-rows"); }

    // Lines of text in the title row (1 by default). With more, the row is
    // that tall, long titles wrap at blanks and a column's own width is the
    // narrowest that holds its title in those lines.
    int TitleLines() const { return FTitleLines; }
    void SetTitleLines(int Value);

    // The title's sort arrow; one column shows it at a time.
    TSortMarker SortMarker(const TColumn& Column) const;
    void SetSortMarker(const TColumn& Column, TSortMarker Value);
    void ClearSortMarkers();

    // The column layout in a text file of our own (INI sections per column, in
    // display order: field, title, alignments, width, visibility). Loading
    // keeps what the code set on each column (check values, pick lists, read
    // only), takes order, titles, widths and visibility from the file, drops
    // fields the dataset no longer has and appends columns the file lacks.
    // A bare file name is the user's (ArquivoLayoutColunas), never the working folder's.
    void SaveColumnsToFile(const QString& FileName);
    void LoadColumnsFromFile(const QString& FileName);

    // Runs while the dataset's active record is the painted row (the old
    // OnDrawColumnCell colouring rules).
    std::function<void(int Row, TColumn& Column, TCellStyle& Style)> OnGetCellStyle;
    std::function<void(TColumn& Column)> OnTitleClick;
    std::function<void(TColumn& Column)> OnCellClick;

    // Whether plain cells of text are painted by the grid itself (the
    // default) or each by the style, as the grid's own tests compare.
    bool PinturaDireta() const { return FPinturaDireta; }
    void SetPinturaDireta(bool Value);

    // True while the grid sets its columns' widths and titles from the
    // columns and fields: a follower of the header's sections (a band over
    // the columns) waits for LayoutApplied instead of redoing itself per
    // column.
    bool LayingOut() const { return FLayingOut > 0; }

    // The column groups (TColumn::Faixa) in a strip over the titles, and the
    // footers (TColumn::Rodape) in a strip under the rows: each band spans
    // the neighbouring shown columns of one group as they stand (widths,
    // order, scrolling), each footer cell sits under its column. A strip
    // shows only while some column asks for it.
    struct TTrechoFaixa {
        QString Titulo;
        QRect Retangulo;  // in the grid's coordinates
    };
    std::vector<TTrechoFaixa> TrechosFaixas() const;
    bool TemFaixas() const;
    bool TemRodape() const;
    // The footer of Coluna over the rows shown now (every row of the result,
    // as filtered): recomputed first when the rows changed since. Sums of
    // money and other fractions are Currency, of integers qint64; a count
    // is an int. Before the rows open a sum is a Currency
    // zero and a count 0 ("0,00" under the values, as before a search).
    QVariant ValorRodape(const TColumn& Coluna);
    QString TextoRodape(const TColumn& Coluna);
    // How the footer's text sits in its cell: as the column's values, a
    // text or a count left or right.
    Qt::Alignment AlinhamentoRodape(const TColumn& Coluna) const;
    // Where the footer cell of Coluna is painted; empty when not shown.
    QRect RetanguloRodape(const TColumn& Coluna) const;
    // The footers are read again (soon, or at the next question).
    void RecalcularRodape();

signals:
    void SelectedRowsChanged();
    void LayoutApplied();

protected:
    void paintEvent(QPaintEvent* Event) override;
    void currentChanged(const QModelIndex& Current, const QModelIndex& Previous) override;
    void selectionChanged(const QItemSelection& Selected, const QItemSelection& Deselected) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void startDrag(Qt::DropActions SupportedActions) override;
    void updateGeometries() override;
    bool event(QEvent* Event) override;
    // Runs the drag until it is dropped or abandoned; tests replace it.
    virtual Qt::DropAction ExecutarArrasto(QDrag& Drag);

private:
    friend class DBGrids_impl::TFaixaDaGrade;
    void PintarLinhas(const QRegion& Regiao);
    void AjustarFaixas();
    void PintarFaixas(QPainter& P);
    void PintarRodape(QPainter& P);
    void CalcularRodape();
    struct TCelulaRodape {
        const TColumn* Coluna;
        QRect Retangulo;
    };
    std::vector<TCelulaRodape> CelulasRodape() const;
    int AlturaFaixa() const;
    void IniciarArrasto();
    friend class TBookmarkList;
    friend class DBGrids_impl::TGridDelegate;  // whether a cell is being edited
    void DataSetMoved(int Row);
    void ModelReset();
    void ApplyLayout();
    void ColumnResized(int Section, int NewSize);
    void ColumnMoved(int Section, int NewVisual);
    void TitleClicked(int Section);
    void SelectionFromBookmarks();
    TBookmark BookmarkOf(int Row) const;
    void ShowError(std::exception_ptr Error);

    TDataSetModel FModel;
    TBookmarkList FSelectedRows{this};
    TDBGridOptions FOptions = dgEditing | dgTitles | dgColumnResize | dgColLines | dgRowLines;
    QString FSortField;
    TSortMarker FSortMarker = smNone;
    int FTitleLines = 1;
    int FSyncing = 0;
    int FLayingOut = 0;
    TDragMode FDragMode = dmManual;
    int FDragThreshold = -1;
    bool FArrastoArmado = false;
    bool FPinturaDireta = true;
    QPoint FInicioArrasto;
    DBGrids_impl::TFaixaDaGrade* FFaixas = nullptr;
    DBGrids_impl::TFaixaDaGrade* FRodape = nullptr;
    bool FRodapeSujo = true;
    bool FRecalculoPedido = false;
    int FCalculando = 0;
    QHash<const TColumn*, std::pair<QVariant, QString>> FValoresRodape;
    QList<QMetaObject::Connection> FLigacoesTotais;
};

// The columns of Campos (those the list holds) in the group Faixa.
void AgruparColunas(TColumns& Colunas, const QString& Faixa, std::initializer_list<const char*> Campos);

// A click on a column title of a grid over a client dataset: the other sort
// marks go and the rows are sorted by that column on the index "idx_<field>",
// ascending; a click on the column already sorted ascending sorts descending
// ("idx_<field>$Desc"), the next one ascending again. Indexes are created,
// case-insensitive, the first time they are needed. Nothing without open rows.
void OrdenarPelaColuna(TDBGrid& Grade, TColumn& Coluna);


// The grid adapter: a table model over a TDataSource whose rows are the
// dataset's grid rows (its view plus an unposted new row) and whose columns
// are a TColumns list (or, while that is empty, the visible fields).
#pragma once

#include "DB.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class TColumns;

// What OnGetCellStyle may change; invalid colours leave the view's own.
struct TCellStyle {
    QColor Background;
    QColor Foreground;
    bool Bold = false;
    bool Italic = false;
};

// What a cell of text shows, as data() gives it role by role: the displayed
// text, the alignment (with AlignVCenter) and what OnGetCellStyle set.
struct TCellText {
    QString Text;
    Qt::Alignment Alignment;
    TCellStyle Style;
};

class TColumnTitle {
public:
    QString Caption() const { return FCaption; }  // empty: the field's DisplayLabel
    void SetCaption(const QString& Value);
    Qt::Alignment Alignment() const { return FAlignment; }
    void SetAlignment(Qt::Alignment Value);
    // What the title's tooltip says (a short caption spelt out); empty: none.
    QString Hint() const { return FHint; }
    void SetHint(const QString& Value);

private:
    friend class TColumn;
    friend class TColumns;
    TColumns* FOwner = nullptr;
    QString FCaption;
    QString FHint;
    Qt::Alignment FAlignment = Qt::AlignLeft;
};

// What a column shows under its rows: nothing, a fixed text, the count of
// the rows shown, the sum of its own field over them, or a field of the
// current row of a totals query. Formato is a Format mask ("%12n", "%.2n",
// "Qtde Reg.: %d"); empty, a sum shows as the field shows its values and a
// count as a number.
enum TTipoRodape { trNenhum, trTexto, trContagem, trSoma, trCampo };

struct TRodapeColuna {
    TTipoRodape Tipo = trNenhum;
    QString Texto;  // trTexto; trCampo: shown while the totals are not open
    QString Formato;
    QPointer<TDataSet> Totais;  // trCampo: not owned
    QString CampoTotais;
    // trSoma: the field naming whose value a row carries; rows repeating a
    // name (an order shown once per delivery) count once. Empty: every row.
    QString Chave;
};

class TColumn {
public:
    QString FieldName() const { return FFieldName; }
    void SetFieldName(const QString& Value);
    TColumnTitle& Title() { return FTitle; }
    const TColumnTitle& Title() const { return FTitle; }
    int Width() const { return FWidth; }  // pixels; -1: from the field's DisplayWidth
    void SetWidth(int Value);
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value);
    std::optional<Qt::Alignment> Alignment() const { return FAlignment; }  // none: the field's
    void SetAlignment(Qt::Alignment Value);
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool Value);
    QStringList PickList() const { return FPickList; }
    void SetPickList(const QStringList& Value);
    // A check column when ValueChecked is set: the cell is checked when the
    // field's text equals it ("T"/"F" flags).
    QString ValueChecked() const { return FValueChecked; }
    void SetValueChecked(const QString& Value);
    QString ValueUnchecked() const { return FValueUnchecked; }
    void SetValueUnchecked(const QString& Value);
    // The caption of the group the column belongs to: neighbouring columns
    // with the same one share a band over their titles.
    QString Faixa() const { return FFaixa; }
    void SetFaixa(const QString& Value);
    const TRodapeColuna& Rodape() const { return FRodape; }
    void SetRodape(const TRodapeColuna& Value);
    void SetRodapeTexto(const QString& Texto);
    void SetRodapeContagem(const QString& Formato = QStringLiteral("%d"));
    void SetRodapeSoma(const QString& Formato = {}, const QString& Chave = {});
    void SetRodapeCampo(TDataSet& Totais, const QString& Campo, const QString& Formato = {},
                        const QString& SemTotais = {});

private:
    friend class TColumns;
    void Changed(bool Layout);
    QString FFaixa;
    TRodapeColuna FRodape;
    TColumns* FOwner = nullptr;
    QString FFieldName;
    TColumnTitle FTitle;
    int FWidth = -1;
    bool FVisible = true;
    std::optional<Qt::Alignment> FAlignment;
    bool FReadOnly = false;
    QStringList FPickList;
    QString FValueChecked, FValueUnchecked;
};

class TColumns {
public:
    TColumns() = default;
    TColumns(const TColumns&) = delete;
    TColumns& operator=(const TColumns&) = delete;

    int Count() const { return int(FItems.size()); }
    TColumn& operator[](int Index) const;  // EListError "List index out of bounds (%d)"
    TColumn& Add();
    TColumn& Add(const QString& FieldName, const QString& Caption = {});
    // A new column at Index (0..Count), the later ones moving right.
    TColumn& Insert(int Index, const QString& FieldName, const QString& Caption = {});
    void Delete(int Index);
    // The column at From taken out and put back at To (VCL's Index := To):
    // moved right it lands after the column that stood at To, left before.
    void Move(int From, int To);
    void Clear();
    int IndexOf(const QString& FieldName) const;
    int IndexOf(const TColumn& Column) const;

    // Changes between BeginUpdate and its EndUpdate (they nest) are told
    // once, at the last EndUpdate, as a layout change when any of them was
    // one: a screen building or restoring its columns lays its grid out once
    // instead of once per column and property.
    void BeginUpdate() { ++FUpdating; }
    void EndUpdate();

    // Layout: columns added, removed or shown/hidden; otherwise a property.
    std::function<void(bool Layout)> OnChange;

private:
    friend class TColumn;
    friend class TColumnTitle;
    void Changed(bool Layout);
    std::vector<std::unique_ptr<TColumn>> FItems;
    int FUpdating = 0;
    bool FChanged = false, FLayoutChanged = false;  // while updating
};

// TColumns::BeginUpdate for its scope.
class TColumnsUpdate {
public:
    explicit TColumnsUpdate(TColumns& Columns) : FColumns(Columns) { FColumns.BeginUpdate(); }
    ~TColumnsUpdate() { FColumns.EndUpdate(); }
    TColumnsUpdate(const TColumnsUpdate&) = delete;
    TColumnsUpdate& operator=(const TColumnsUpdate&) = delete;

private:
    TColumns& FColumns;
};

class TDataSetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TDataSetModel(QObject* Parent = nullptr);
    ~TDataSetModel() override;

    TDataSource* DataSource() const;
    void SetDataSource(TDataSource* Value);  // not owned
    TColumns& Columns() { return FColumns; }
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool Value) { FReadOnly = Value; }
    const TColumn* ColumnAt(int Column) const;  // the visible column shown at Column
    TField* ColumnField(int Column) const;
    int CurrentRow() const;  // the dataset's current grid row, -1 when none
    // Moves the dataset there (posting an edit, as DBGrid did); false when
    // the dataset refused, after OnError reported why.
    bool SetCurrentRow(int Row);
    // True while the dataset adds, removes or moves a row: the view then
    // moves its current cell to follow, which must not move the dataset (a
    // cancelled insert would be posted again from inside its own cancel).
    bool MudandoLinhas() const { return FMudandoLinhas > 0; }

    // Runs while the dataset's active record is Row, so handlers read
    // FieldByName as in OnDrawColumnCell.
    std::function<void(int Row, int Column, TCellStyle& Style)> OnGetCellStyle;
    // Errors raised by the dataset while the view reads or edits (the grid
    // hands them to the application's error box).
    std::function<void(std::exception_ptr Error)> OnError;

    int rowCount(const QModelIndex& Parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& Parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& Index, int Role = Qt::DisplayRole) const override;
    // The cell's text, alignment and style read in one pass over its row
    // (data() reads the row once for each role the view asks): how the grid
    // paints its plain cells. False for a check column or an index off the
    // rows; an error while reading is reported and leaves the text empty.
    bool CellText(const QModelIndex& Index, TCellText& Cell) const;
    // The roles a view's delegate asks together, answered from one CellText
    // (a check column's from data() role by role).
    void multiData(const QModelIndex& Index, QModelRoleDataSpan RoleDataSpan) const override;
    bool setData(const QModelIndex& Index, const QVariant& Value, int Role = Qt::EditRole) override;
    QVariant headerData(int Section, Qt::Orientation Orientation, int Role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& Index) const override;
    // The view asks for the next packet when it scrolls to the last row read.
    bool canFetchMore(const QModelIndex& Parent) const override;
    void fetchMore(const QModelIndex& Parent) override;

signals:
    void currentRowChanged(int Row);

private:
    class TLink;
    friend class TLink;
    TDataSet* DataSet() const;
    void Attach();  // follows the data source's dataset
    void Reset();
    void ColumnsChanged(bool Layout);
    void RebuildDefaultColumns();
    void CheckCurrent();
    void Report(std::exception_ptr Error) const;
    const TCellStyle& CellStyle(int Row, int Column) const;

    std::unique_ptr<TLink> FLink;
    TColumns FColumns;
    TColumns FDefaultColumns;  // the visible fields, while FColumns is empty
    std::vector<const TColumn*> FVisible;
    QPointer<TDataSet> FConnected;
    int FRowCount = 0;
    int FLastCurrent = -1;
    int FMudandoLinhas = 0;
    bool FReadOnly = false;
    mutable int FStyleRow = -1, FStyleColumn = -1;
    mutable TCellStyle FStyle;
};

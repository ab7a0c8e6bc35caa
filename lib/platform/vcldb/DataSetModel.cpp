#include "DataSetModel.h"

#include <QFont>

#include <utility>

namespace DataSetModel_impl {
void ListIndexError(int Index) { throw EListError(Format(QStringLiteral("List index out of bounds (%d)"), {Index})); }
}  // namespace DataSetModel_impl

// ---------------------------------------------------------------------------------------------------------------
void TColumnTitle::SetCaption(const QString& Value) {
    FCaption = Value;
    if (FOwner) FOwner->Changed(false);
}

void TColumnTitle::SetAlignment(Qt::Alignment Value) {
    FAlignment = Value;
    if (FOwner) FOwner->Changed(false);
}

void TColumnTitle::SetHint(const QString& Value) {
    FHint = Value;
    if (FOwner) FOwner->Changed(false);
}

void TColumn::Changed(bool Layout) {
    if (FOwner) FOwner->Changed(Layout);
}

void TColumn::SetFieldName(const QString& Value) {
    FFieldName = Value;
    Changed(true);
}

void TColumn::SetWidth(int Value) {
    FWidth = Value;
    Changed(false);
}

void TColumn::SetVisible(bool Value) {
    FVisible = Value;
    Changed(true);
}

void TColumn::SetAlignment(Qt::Alignment Value) {
    FAlignment = Value;
    Changed(false);
}

void TColumn::SetReadOnly(bool Value) {
    FReadOnly = Value;
    Changed(false);
}

void TColumn::SetPickList(const QStringList& Value) {
    FPickList = Value;
    Changed(false);
}

void TColumn::SetValueChecked(const QString& Value) {
    FValueChecked = Value;
    Changed(false);
}

void TColumn::SetValueUnchecked(const QString& Value) {
    FValueUnchecked = Value;
    Changed(false);
}

void TColumn::SetFaixa(const QString& Value) {
    FFaixa = Value;
    Changed(false);
}

void TColumn::SetRodape(const TRodapeColuna& Value) {
    FRodape = Value;
    Changed(false);
}

void TColumn::SetRodapeTexto(const QString& Texto) {
    TRodapeColuna r;
    r.Tipo = trTexto;
    r.Texto = Texto;
    SetRodape(r);
}

void TColumn::SetRodapeContagem(const QString& Formato) {
    TRodapeColuna r;
    r.Tipo = trContagem;
    r.Formato = Formato;
    SetRodape(r);
}

void TColumn::SetRodapeSoma(const QString& Formato, const QString& Chave) {
    TRodapeColuna r;
    r.Tipo = trSoma;
    r.Formato = Formato;
    r.Chave = Chave;
    SetRodape(r);
}

void TColumn::SetRodapeCampo(TDataSet& Totais, const QString& Campo, const QString& Formato,
                             const QString& SemTotais) {
    TRodapeColuna r;
    r.Texto = SemTotais;
    r.Tipo = trCampo;
    r.Totais = &Totais;
    r.CampoTotais = Campo;
    r.Formato = Formato;
    SetRodape(r);
}

TColumn& TColumns::operator[](int Index) const {
    if (Index < 0 || Index >= Count()) DataSetModel_impl::ListIndexError(Index);
    return *FItems[size_t(Index)];
}

TColumn& TColumns::Add() { return Insert(Count(), {}); }

TColumn& TColumns::Add(const QString& FieldName, const QString& Caption) {
    return Insert(Count(), FieldName, Caption);
}

TColumn& TColumns::Insert(int Index, const QString& FieldName, const QString& Caption) {
    if (Index < 0 || Index > Count()) DataSetModel_impl::ListIndexError(Index);
    auto c = std::make_unique<TColumn>();
    c->FOwner = this;
    c->FTitle.FOwner = this;
    c->FFieldName = FieldName;
    c->FTitle.FCaption = Caption;
    TColumn& inserida = **FItems.insert(FItems.begin() + Index, std::move(c));
    Changed(true);
    return inserida;
}

void TColumns::Delete(int Index) {
    if (Index < 0 || Index >= Count()) DataSetModel_impl::ListIndexError(Index);
    FItems.erase(FItems.begin() + Index);
    Changed(true);
}

void TColumns::Move(int From, int To) {
    if (From < 0 || From >= Count()) DataSetModel_impl::ListIndexError(From);
    if (To < 0 || To >= Count()) DataSetModel_impl::ListIndexError(To);
    if (From == To) return;
    auto c = std::move(FItems[size_t(From)]);
    FItems.erase(FItems.begin() + From);
    FItems.insert(FItems.begin() + To, std::move(c));
    Changed(true);
}

void TColumns::Clear() {
    FItems.clear();
    Changed(true);
}

int TColumns::IndexOf(const QString& FieldName) const {
    for (int i = 0; i < Count(); ++i)
        if (FItems[size_t(i)]->FieldName().compare(FieldName, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

int TColumns::IndexOf(const TColumn& Column) const {
    for (int i = 0; i < Count(); ++i)
        if (FItems[size_t(i)].get() == &Column) return i;
    return -1;
}

void TColumns::EndUpdate() {
    if (FUpdating == 0 || --FUpdating > 0 || !std::exchange(FChanged, false)) return;
    Changed(std::exchange(FLayoutChanged, false));
}

void TColumns::Changed(bool Layout) {
    if (FUpdating > 0) {
        FChanged = true;
        FLayoutChanged = FLayoutChanged || Layout;
        return;
    }
    if (OnChange) OnChange(Layout);
}

// ---------------------------------------------------------------------------------------------------------------
// The model's link: data-source notices become model signals.
class TDataSetModel::TLink : public TDataLink {
public:
    explicit TLink(TDataSetModel* Model) : FModel(Model) {}

    // The field of visible column Column of DataSet, looked up by name once:
    // the view asks for it on every cell of every row it paints.
    TField* Campo(const TDataSet& DataSet, int Column) {
        if (FCampos.size() != FModel->FVisible.size()) FCampos.assign(FModel->FVisible.size(), TCampo());
        TCampo& c = FCampos[size_t(Column)];
        // A field list rebuilt while the dataset's controls were disabled
        // leaves another field (or none) in the slot: looked up again.
        const bool noLugar = c.Campo && c.Indice < DataSet.FieldCount() && &DataSet.Fields()[c.Indice] == c.Campo;
        if (!c.Lido || (c.Campo && !noLugar)) {
            c.Campo = DataSet.FindField(FModel->FVisible[size_t(Column)]->FieldName());
            c.Indice = c.Campo ? DataSet.Fields().IndexOf(c.Campo) : -1;
            c.Lido = true;
        }
        return c.Campo;
    }
    // Whenever the columns or the dataset's fields may have changed.
    void EsquecerCampos() { FCampos.clear(); }

protected:
    void ActiveChanged() override { FModel->Attach(); }
    void LayoutChanged() override { FModel->Attach(); }
    void DataSetChanged() override {
        // Reopened with its controls disabled, the dataset tells only this.
        EsquecerCampos();
        if (FModel->FRowCount != FModel->DataSet()->GridRowCount()) {
            FModel->Reset();
            return;
        }
        FModel->FStyleRow = -1;
        if (FModel->FRowCount > 0 && FModel->columnCount() > 0)
            emit FModel->dataChanged(FModel->index(0, 0),
                                     FModel->index(FModel->FRowCount - 1, FModel->columnCount() - 1));
        FModel->CheckCurrent();
    }
    void DataSetScrolled(int) override { FModel->CheckCurrent(); }
    void RecordChanged(TField*) override {
        // A source let go of its dataset in edit or insert state tells the
        // editing's end with no dataset left to ask.
        const TDataSet* dados = FModel->DataSet();
        if (!dados) return;
        const int row = dados->GridRow();
        FModel->FStyleRow = -1;
        if (row >= 0 && row < FModel->FRowCount && FModel->columnCount() > 0)
            emit FModel->dataChanged(FModel->index(row, 0), FModel->index(row, FModel->columnCount() - 1));
    }
    void EditingChanged() override { RecordChanged(nullptr); }

private:
    struct TCampo {
        TField* Campo = nullptr;
        int Indice = -1;
        bool Lido = false;
    };
    TDataSetModel* FModel;
    std::vector<TCampo> FCampos;  // by visible column
};

TDataSetModel::TDataSetModel(QObject* Parent) : QAbstractTableModel(Parent), FLink(std::make_unique<TLink>(this)) {
    FColumns.OnChange = [this](bool Layout) { ColumnsChanged(Layout); };
}

TDataSetModel::~TDataSetModel() {
    FColumns.OnChange = nullptr;
    FLink.reset();
}

TDataSource* TDataSetModel::DataSource() const { return FLink->DataSource(); }

void TDataSetModel::SetDataSource(TDataSource* Value) {
    FLink->SetDataSource(Value);
    Attach();
}

TDataSet* TDataSetModel::DataSet() const { return FLink->Active() ? FLink->DataSet() : nullptr; }

void TDataSetModel::Attach() {
    TDataSet* ds = DataSet();
    if (FConnected != ds) {
        if (FConnected) FConnected->disconnect(this);
        FConnected = ds;
        if (ds) {
            connect(ds, &TDataSet::rowsAboutToBeInserted, this, [this](int First, int Last) {
                ++FMudandoLinhas;
                beginInsertRows(QModelIndex(), First, Last);
            });
            connect(ds, &TDataSet::rowsInserted, this, [this](int First, int Last) {
                FRowCount += Last - First + 1;
                FStyleRow = -1;
                endInsertRows();
                FMudandoLinhas = qMax(0, FMudandoLinhas - 1);
                CheckCurrent();
            });
            connect(ds, &TDataSet::rowsAboutToBeRemoved, this, [this](int First, int Last) {
                ++FMudandoLinhas;
                beginRemoveRows(QModelIndex(), First, Last);
            });
            connect(ds, &TDataSet::rowsRemoved, this, [this](int First, int Last) {
                FRowCount -= Last - First + 1;
                FStyleRow = -1;
                endRemoveRows();
                FMudandoLinhas = qMax(0, FMudandoLinhas - 1);
                CheckCurrent();
            });
            connect(ds, &TDataSet::rowAboutToBeMoved, this, [this](int From, int To) {
                ++FMudandoLinhas;
                beginMoveRows(QModelIndex(), From, From, QModelIndex(), To > From ? To + 1 : To);
            });
            connect(ds, &TDataSet::rowMoved, this, [this](int, int) {
                FStyleRow = -1;
                endMoveRows();
                FMudandoLinhas = qMax(0, FMudandoLinhas - 1);
                CheckCurrent();
            });
            connect(ds, &TDataSet::rowsReset, this, [this] { Reset(); });
            connect(ds, &TDataSet::rowChanged, this, [this](int Row) {
                FStyleRow = -1;
                if (Row >= 0 && Row < FRowCount && columnCount() > 0)
                    emit dataChanged(index(Row, 0), index(Row, columnCount() - 1));
            });
        }
    }
    Reset();
}

void TDataSetModel::Reset() {
    FMudandoLinhas = 0;
    beginResetModel();
    TDataSet* ds = DataSet();
    FRowCount = ds ? ds->GridRowCount() : 0;
    FStyleRow = -1;
    RebuildDefaultColumns();
    FLink->EsquecerCampos();
    endResetModel();
    CheckCurrent();
}

void TDataSetModel::RebuildDefaultColumns() {
    FDefaultColumns.Clear();
    FVisible.clear();
    const TColumns& source = FColumns.Count() > 0 ? FColumns : FDefaultColumns;
    if (FColumns.Count() == 0)
        if (TDataSet* ds = DataSet())
            for (const auto& f : ds->Fields())
                if (f->Visible()) FDefaultColumns.Add(f->FieldName());
    for (int i = 0; i < source.Count(); ++i)
        if (source[i].Visible()) FVisible.push_back(&source[i]);
}

void TDataSetModel::ColumnsChanged(bool Layout) {
    if (Layout) {
        Reset();
        return;
    }
    FStyleRow = -1;
    if (columnCount() > 0) emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    if (FRowCount > 0 && columnCount() > 0) emit dataChanged(index(0, 0), index(FRowCount - 1, columnCount() - 1));
}

void TDataSetModel::CheckCurrent() {
    const int row = CurrentRow();
    if (row == FLastCurrent) return;
    FLastCurrent = row;
    emit currentRowChanged(row);
}

void TDataSetModel::Report(std::exception_ptr Error) const {
    if (OnError) {
        OnError(Error);
        return;
    }
    try {
        std::rethrow_exception(Error);
    } catch (const Exception& e) {
        qWarning("TDataSetModel: %s", qUtf8Printable(e.Message()));
    } catch (const std::exception& e) {
        qWarning("TDataSetModel: %s", e.what());
    } catch (...) {
        qWarning("TDataSetModel: unknown error");
    }
}

const TColumn* TDataSetModel::ColumnAt(int Column) const {
    return Column >= 0 && Column < int(FVisible.size()) ? FVisible[size_t(Column)] : nullptr;
}

TField* TDataSetModel::ColumnField(int Column) const {
    const TDataSet* ds = DataSet();
    return ColumnAt(Column) && ds ? FLink->Campo(*ds, Column) : nullptr;
}

int TDataSetModel::CurrentRow() const {
    TDataSet* ds = DataSet();
    return ds ? ds->GridRow() : -1;
}

bool TDataSetModel::SetCurrentRow(int Row) {
    TDataSet* ds = DataSet();
    if (!ds) return false;
    try {
        ds->SetGridRow(Row);
    } catch (...) {
        Report(std::current_exception());
        CheckCurrent();
        return false;
    }
    CheckCurrent();
    return ds->GridRow() == Row;
}

int TDataSetModel::rowCount(const QModelIndex& Parent) const { return Parent.isValid() ? 0 : FRowCount; }

bool TDataSetModel::canFetchMore(const QModelIndex& Parent) const {
    const TDataSet* ds = DataSet();
    return !Parent.isValid() && ds && ds->MoreRows();
}

void TDataSetModel::fetchMore(const QModelIndex& Parent) {
    TDataSet* ds = DataSet();
    if (Parent.isValid() || !ds) return;
    try {
        ds->FetchMore();
    } catch (...) {
        Report(std::current_exception());
    }
}

int TDataSetModel::columnCount(const QModelIndex& Parent) const { return Parent.isValid() ? 0 : int(FVisible.size()); }

const TCellStyle& TDataSetModel::CellStyle(int Row, int Column) const {
    if (Row != FStyleRow || Column != FStyleColumn) {
        FStyle = TCellStyle();
        FStyleRow = Row;
        FStyleColumn = Column;
        if (OnGetCellStyle) DataSet()->ReadGridRow(Row, [&] { OnGetCellStyle(Row, Column, FStyle); });
    }
    return FStyle;
}

QVariant TDataSetModel::data(const QModelIndex& Index, int Role) const {
    TDataSet* ds = DataSet();
    if (!ds || !Index.isValid() || Index.row() >= FRowCount || Index.column() >= columnCount()) return {};
    const TColumn* column = ColumnAt(Index.column());
    TField* field = ColumnField(Index.column());
    const bool check = !column->ValueChecked().isEmpty();
    try {
        switch (Role) {
            case Qt::DisplayRole:
            case Qt::EditRole: {
                if (!field || (check && Role == Qt::DisplayRole)) return QString();
                QString text;
                ds->ReadGridRow(Index.row(),
                                [&] { text = Role == Qt::DisplayRole ? field->DisplayText() : field->Text(); });
                return text;
            }
            case Qt::CheckStateRole: {
                if (!field || !check) return {};
                QString text;
                ds->ReadGridRow(Index.row(), [&] { text = field->AsString(); });
                return text.compare(column->ValueChecked(), Qt::CaseInsensitive) == 0 ? Qt::Checked : Qt::Unchecked;
            }
            case Qt::TextAlignmentRole: {
                const Qt::Alignment h = column->Alignment() ? *column->Alignment()
                                        : field             ? field->Alignment()
                                                            : Qt::AlignLeft;
                return QVariant::fromValue(Qt::Alignment(h | Qt::AlignVCenter));
            }
            case Qt::BackgroundRole: {
                const TCellStyle& s = CellStyle(Index.row(), Index.column());
                return s.Background.isValid() ? QVariant(s.Background) : QVariant();
            }
            case Qt::ForegroundRole: {
                const TCellStyle& s = CellStyle(Index.row(), Index.column());
                return s.Foreground.isValid() ? QVariant(s.Foreground) : QVariant();
            }
            case Qt::FontRole: {
                const TCellStyle& s = CellStyle(Index.row(), Index.column());
                if (!s.Bold && !s.Italic) return {};
                QFont font;
                font.setBold(s.Bold);
                font.setItalic(s.Italic);
                return font;
            }
            default:
                return {};
        }
    } catch (...) {
        Report(std::current_exception());
        return {};
    }
}

bool TDataSetModel::CellText(const QModelIndex& Index, TCellText& Cell) const {
    TDataSet* ds = DataSet();
    if (!ds || !Index.isValid() || Index.row() >= FRowCount || Index.column() >= columnCount()) return false;
    const TColumn* column = ColumnAt(Index.column());
    if (!column->ValueChecked().isEmpty()) return false;
    TField* field = ColumnField(Index.column());
    const Qt::Alignment h = column->Alignment() ? *column->Alignment() : field ? field->Alignment() : Qt::AlignLeft;
    Cell.Alignment = h | Qt::AlignVCenter;
    Cell.Text.clear();
    const int row = Index.row(), col = Index.column();
    const bool known = row == FStyleRow && col == FStyleColumn;
    if (!known) {
        FStyle = TCellStyle();
        FStyleRow = row;
        FStyleColumn = col;
    }
    // As data() does: a failing style rule still lets the text show, and
    // each failure is reported once.
    std::exception_ptr styleError;
    try {
        if (field || (!known && OnGetCellStyle))
            ds->ReadGridRow(row, [&] {
                if (!known && OnGetCellStyle) try {
                        OnGetCellStyle(row, col, FStyle);
                    } catch (...) {
                        styleError = std::current_exception();
                    }
                if (field) Cell.Text = field->DisplayText();
            });
    } catch (...) {
        Cell.Text.clear();
        Report(std::current_exception());
    }
    if (styleError) Report(styleError);
    Cell.Style = FStyle;
    return true;
}

void TDataSetModel::multiData(const QModelIndex& Index, QModelRoleDataSpan RoleDataSpan) const {
    TCellText cell;
    if (!CellText(Index, cell)) {
        QAbstractTableModel::multiData(Index, RoleDataSpan);
        return;
    }
    const TCellStyle& s = cell.Style;
    for (QModelRoleData& d : RoleDataSpan) switch (d.role()) {
            case Qt::DisplayRole:
                d.setData(cell.Text);
                break;
            case Qt::TextAlignmentRole:
                d.setData(QVariant::fromValue(cell.Alignment));
                break;
            case Qt::CheckStateRole:
            case Qt::DecorationRole:
                d.clearData();
                break;
            case Qt::BackgroundRole:
                d.setData(s.Background.isValid() ? QVariant(s.Background) : QVariant());
                break;
            case Qt::ForegroundRole:
                d.setData(s.Foreground.isValid() ? QVariant(s.Foreground) : QVariant());
                break;
            case Qt::FontRole:
                if (s.Bold || s.Italic) {
                    QFont font;
                    font.setBold(s.Bold);
                    font.setItalic(s.Italic);
                    d.setData(font);
                } else {
                    d.clearData();
                }
                break;
            default:
                d.setData(data(Index, d.role()));
        }
}

bool TDataSetModel::setData(const QModelIndex& Index, const QVariant& Value, int Role) {
    TDataSet* ds = DataSet();
    TField* field = ColumnField(Index.column());
    if (!ds || !field || !Index.isValid() || !(flags(Index) & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable)))
        return false;
    const TColumn* column = ColumnAt(Index.column());
    try {
        ds->SetGridRow(Index.row());
        if (ds->GridRow() != Index.row()) return false;
        ds->Edit();
        if (Role == Qt::CheckStateRole)
            field->SetAsString(Value.toInt() == Qt::Checked ? column->ValueChecked() : column->ValueUnchecked());
        else if (Role == Qt::EditRole)
            field->SetText(Value.toString());
        else
            return false;
    } catch (...) {
        Report(std::current_exception());
        return false;
    }
    return true;
}

QVariant TDataSetModel::headerData(int Section, Qt::Orientation Orientation, int Role) const {
    if (Orientation != Qt::Horizontal) return {};
    const TColumn* column = ColumnAt(Section);
    if (!column) return {};
    if (Role == Qt::DisplayRole) {
        if (!column->Title().Caption().isEmpty()) return column->Title().Caption();
        const TField* field = ColumnField(Section);
        return field ? field->DisplayLabel() : column->FieldName();
    }
    if (Role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(column->Title().Alignment() | Qt::AlignVCenter));
    if (Role == Qt::ToolTipRole && !column->Title().Hint().isEmpty()) return column->Title().Hint();
    return {};
}

Qt::ItemFlags TDataSetModel::flags(const QModelIndex& Index) const {
    if (!Index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const TColumn* column = ColumnAt(Index.column());
    const TField* field = ColumnField(Index.column());
    if (!column || !field || FReadOnly || column->ReadOnly() || !field->CanModify()) return f;
    return f | (column->ValueChecked().isEmpty() ? Qt::ItemIsEditable : Qt::ItemIsUserCheckable);
}

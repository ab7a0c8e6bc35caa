#include "DBGrids.h"

#include "Guard.h"

#include <DBClient.h>

#include <IniFiles.h>
#include <SysUtils.h>

#include <QApplication>
#include <Math.h>
#include <QComboBox>
#include <QDir>
#include <QDrag>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QSet>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QStyledItemDelegate>
#include <QTextLayout>

#include <optional>
#include <vector>

namespace DBGrids_impl {

// Qt measures the titles' height from their text again after every model
// reset, that is after every open of the grid's dataset, and a search dialog
// opens it at every search: shaping the titles cost more than fetching a
// page of rows. The hint depends on the titles, the font, the style and the
// sort arrow, so it is measured again only when one of them has changed.
class TGridHeader : public QHeaderView {
public:
    explicit TGridHeader(QWidget* Parent) : QHeaderView(Qt::Horizontal, Parent) {}

    QSize sizeHint() const override {
        QString key = font().key() + u'|' + QString::number(isSortIndicatorShown() ? sortIndicatorSection() : -1) +
                      u'|' + QString::number(Linhas);
        if (const QAbstractItemModel* m = model())
            for (int i = 0; i < count(); ++i)
                key += (isSectionHidden(i) ? u'\x1e' : u'\x1f') + m->headerData(i, orientation()).toString();
        if (key != FKey) {
            FHint = QHeaderView::sizeHint();
            // Qt measures the titles on one line.
            FHint.rheight() += (Linhas - 1) * fontMetrics().lineSpacing();
            FKey = key;
        }
        return FHint;
    }

    int Linhas = 1;

protected:
    void initStyleOptionForIndex(QStyleOptionHeader* Option, int LogicalIndex) const override {
        QHeaderView::initStyleOptionForIndex(Option, LogicalIndex);
        if (Linhas <= 1) return;
        // Wrapped, not cut short with an ellipsis on the first line.
        Option->textAlignment = Qt::Alignment(int(Option->textAlignment) | Qt::TextWordWrap);
        if (auto* v2 = qstyleoption_cast<QStyleOptionHeaderV2*>(Option)) v2->textElideMode = Qt::ElideNone;
    }

    bool event(QEvent* E) override {
        if (E->type() == QEvent::FontChange || E->type() == QEvent::StyleChange) FKey.clear();
        return QHeaderView::event(E);
    }

private:
    mutable QString FKey;
    mutable QSize FHint;
};

// Whether Style draws a view's item as Qt's common style does (the style the
// program runs with on its desktops): only then may a cell be painted
// without it. A proxy or a style sheet may change any part, so only the
// exact class counts.
bool EstiloComum(const QStyle* Style) {
    return Style && qstrcmp(Style->metaObject()->className(), "QFusionStyle") == 0;
}

// Whether Text lays out on one line and elides as QFontMetrics does it:
// line breaks and the "\x9c" length variants go through the style.
bool TextoDeUmaLinha(const QString& Text) {
    for (const QChar c : Text)
        if (c.unicode() < 0x20 || c.unicode() == 0x9c || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            return false;
    return true;
}

// Pick-list columns edit in a combo box; string fields limit the typed length.
// A plain cell of text (no check box, no focus frame, not being edited) is
// painted here rather than by the style: the style measures and lays its text
// out five times a cell and the view asks the model for each role apart,
// which made painting a page of rows cost more than fetching it. It draws
// what the common style draws: the cell's panel (selection or background),
// the text with its margins, colour, font, alignment and elision, laid out
// once. TDBGridPinturaTest holds both ways to the same pixels.
class TGridDelegate : public QStyledItemDelegate {
public:
    explicit TGridDelegate(TDBGrid* Grid) : QStyledItemDelegate(Grid), FGrid(Grid) {}

    void paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override {
        if (!PintarCelulaDeTexto(Painter, Option, Index)) QStyledItemDelegate::paint(Painter, Option, Index);
    }

    QWidget* createEditor(QWidget* Parent, const QStyleOptionViewItem& Option,
                          const QModelIndex& Index) const override {
        const TColumn* column = FGrid->Model().ColumnAt(Index.column());
        if (column && !column->PickList().isEmpty()) {
            auto* combo = new QComboBox(Parent);
            combo->setEditable(true);
            combo->addItems(column->PickList());
            return combo;
        }
        QWidget* editor = QStyledItemDelegate::createEditor(Parent, Option, Index);
        const TField* field = FGrid->Model().ColumnField(Index.column());
        if (auto* edit = qobject_cast<QLineEdit*>(editor);
            edit && field && field->DataType() == ftString && field->Size() > 0)
            edit->setMaxLength(field->Size());
        return editor;
    }
    void setEditorData(QWidget* Editor, const QModelIndex& Index) const override {
        if (auto* combo = qobject_cast<QComboBox*>(Editor)) {
            combo->setCurrentText(Index.data(Qt::EditRole).toString());
            return;
        }
        QStyledItemDelegate::setEditorData(Editor, Index);
    }
    void setModelData(QWidget* Editor, QAbstractItemModel* Model, const QModelIndex& Index) const override {
        if (auto* combo = qobject_cast<QComboBox*>(Editor)) {
            Model->setData(Index, combo->currentText(), Qt::EditRole);
            return;
        }
        QStyledItemDelegate::setModelData(Editor, Model, Index);
    }

private:
    bool PintarCelulaDeTexto(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const {
        if (!FGrid->PinturaDireta()) return false;
        const QWidget* widget = Option.widget;
        QStyle* estilo = widget ? widget->style() : QApplication::style();
        if (!EstiloComum(estilo)) return false;
        constexpr auto outros = QStyleOptionViewItem::WrapText | QStyleOptionViewItem::HasCheckIndicator |
                                QStyleOptionViewItem::HasDecoration;
        if ((Option.state & (QStyle::State_HasFocus | QStyle::State_Editing)) || (Option.features & outros) ||
            Option.direction != Qt::LeftToRight || Option.textElideMode != Qt::ElideRight)
            return false;
        if (FGrid->state() == TDBGrid::EditingState && Index == FGrid->currentIndex()) return false;
        const TColumn* coluna = FGrid->Model().ColumnAt(Index.column());
        if (!coluna || !coluna->PickList().isEmpty()) return false;
        if (!FGrid->Model().CellText(Index, FCelula) || !TextoDeUmaLinha(FCelula.Text)) return false;
        const TCellStyle& s = FCelula.Style;

        // Kept to the cell, as the style keeps it; a painter without a clip
        // (the view's) gets back its pen and no clip, cheaper than a save.
        const bool recortado = Painter->hasClipping();
        const QPen caneta = recortado ? QPen() : Painter->pen();
        if (recortado) Painter->save();
        Painter->setClipRect(Option.rect, recortado ? Qt::IntersectClip : Qt::ReplaceClip);
        // The common style's panel: the selection's colour over a selected
        // cell of a view that shows its whole cell selected (a table does),
        // else the cell's own background; nothing under a plain cell.
        const bool selecionada = Option.state & QStyle::State_Selected;
        if (selecionada && Option.showDecorationSelected) {
            QPalette::ColorGroup grupo = (widget ? widget->isEnabled() : (Option.state & QStyle::State_Enabled))
                                             ? QPalette::Normal
                                             : QPalette::Disabled;
            if (grupo == QPalette::Normal && !(Option.state & QStyle::State_Active)) grupo = QPalette::Inactive;
            Painter->fillRect(Option.rect, Option.palette.brush(grupo, QPalette::Highlight));
        } else if (selecionada) {
            QStyleOptionViewItem opcao = Option;
            opcao.index = Index;
            opcao.backgroundBrush = s.Background.isValid() ? QBrush(s.Background) : QBrush();
            estilo->drawPrimitive(QStyle::PE_PanelItemViewItem, &opcao, Painter, widget);
        } else if (s.Background.isValid()) {
            const QPointF origem = Painter->brushOrigin();
            Painter->setBrushOrigin(Option.rect.topLeft());
            Painter->fillRect(Option.rect, QBrush(s.Background));
            Painter->setBrushOrigin(origem);
        }
        if (!FCelula.Text.isEmpty()) {
            QFont fonte = Option.font;
            if (s.Bold || s.Italic) {
                QFont f;
                f.setBold(s.Bold);
                f.setItalic(s.Italic);
                fonte = f.resolve(Option.font);
            }
            QPalette::ColorGroup grupo = (Option.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
            if (grupo == QPalette::Normal && !(Option.state & QStyle::State_Active)) grupo = QPalette::Inactive;
            Painter->setPen((Option.state & QStyle::State_Selected)
                                ? Option.palette.color(grupo, QPalette::HighlightedText)
                            : s.Foreground.isValid() ? s.Foreground
                                                     : Option.palette.color(grupo, QPalette::Text));
            // The style's margins and placement: the line centred on its
            // rounded height, elided when it is wider than the cell.
            const int margem = estilo->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
            const QRect area = Option.rect.adjusted(margem, 0, -margem, 0);
            QTextOption opcoes;
            opcoes.setWrapMode(QTextOption::ManualWrap);
            opcoes.setTextDirection(Option.direction);
            opcoes.setAlignment(QStyle::visualAlignment(Option.direction, FCelula.Alignment));
            // Kept shaped from the layout to the draw, which would shape the
            // text again.
            const auto dispor = [&](QTextLayout& Layout) {
                Layout.setCacheEnabled(true);
                Layout.setTextOption(opcoes);
                Layout.beginLayout();
                QTextLine linha = Layout.createLine();
                if (linha.isValid()) {
                    linha.setLineWidth(area.width());
                    linha.setPosition(QPointF(0, 0));
                }
                Layout.endLayout();
                return linha;
            };
            QTextLayout texto(FCelula.Text, fonte);
            const QTextLine linha = dispor(texto);
            const QRect ocupado = QStyle::alignedRect(Qt::LayoutDirectionAuto, FCelula.Alignment,
                                                      texto.boundingRect().size().toSize(), area);
            const QPointF origem(area.x(), ocupado.top());
            if (linha.isValid() && linha.naturalTextWidth() > area.width()) {
                QTextLayout cortado(QFontMetrics(fonte).elidedText(FCelula.Text, Option.textElideMode, area.width()),
                                    fonte);
                dispor(cortado);
                cortado.draw(Painter, origem);
            } else {
                texto.draw(Painter, origem);
            }
        }
        if (recortado) {
            Painter->restore();
        } else {
            Painter->setClipping(false);
            Painter->setPen(caneta);
        }
        return true;
    }

    TDBGrid* FGrid;
    mutable TCellText FCelula;  // kept between cells: its text reuses its buffer
};

// The narrowest width that holds Title in Lines lines wrapped at blanks (a
// word is never broken).
int LarguraTitulo(const QFontMetrics& Fm, const QString& Title, int Lines) {
    const int inteira = Fm.horizontalAdvance(Title);
    if (Lines <= 1) return inteira;
    int menor = 0;
    for (const QString& palavra : Title.split(u' ', Qt::SkipEmptyParts))
        menor = qMax(menor, Fm.horizontalAdvance(palavra));
    const auto cabe = [&](int Largura) {
        return Fm.boundingRect(QRect(0, 0, Largura, 1 << 20), Qt::TextWordWrap, Title).height() <=
               Lines * Fm.lineSpacing();
    };
    int maior = inteira;
    while (menor < maior) {
        const int meio = (menor + maior) / 2;
        if (cabe(meio))
            maior = meio;
        else
            menor = meio + 1;
    }
    return maior;
}

// LarguraTitulo remembered: the grid lays its columns out again after every
// open of its dataset, and shaping every title again cost more than a packet
// of rows before the first paint. Fonte keys the font and its measures on the
// screen (a grid's font may be chosen by the user; see ChaveFonte); the GUI
// thread alone lays grids out.
QString ChaveFonte(const QFont& Fonte, const QFontMetrics& Fm) {
    return Fonte.key() + u'\x1f' + QString::number(Fm.lineSpacing()) + u'\x1f' +
           QString::number(Fm.horizontalAdvance(QLatin1Char('0'))) + u'\x1f';
}

int LarguraTituloLembrada(const QString& Fonte, const QFontMetrics& Fm, const QString& Title, int Lines) {
    static QHash<QString, int> larguras;
    const QString chave = Fonte + QString::number(Lines) + u'\x1f' + Title;
    if (const auto i = larguras.constFind(chave); i != larguras.constEnd()) return *i;
    if (larguras.size() >= 4096) larguras.clear();
    const int largura = LarguraTitulo(Fm, Title, Lines);
    larguras.insert(chave, largura);
    return largura;
}

// Delphi's TAlignment in the layout file: 0 left, 1 right, 2 centre.
int AlinhamentoDelphi(Qt::Alignment Value) {
    if (Value & Qt::AlignRight) return 1;
    if (Value & Qt::AlignHCenter) return 2;
    return 0;
}

Qt::Alignment AlinhamentoQt(int Value) {
    switch (Value) {
        case 1:
            return Qt::AlignRight;
        case 2:
            return Qt::AlignHCenter;
        default:
            return Qt::AlignLeft;
    }
}

// What a column holds, to rebuild the list in another order.
struct TColunaSalva {
    QString FieldName, Caption;
    Qt::Alignment TitleAlignment = Qt::AlignLeft;
    std::optional<Qt::Alignment> Alignment;
    int Width = -1;
    bool Visible = true;
    bool ReadOnly = false;
    QStringList PickList;
    QString ValueChecked, ValueUnchecked;
    QString Faixa;
    TRodapeColuna Rodape;
    QString TitleHint;
};

TColunaSalva Copiar(const TColumn& C) {
    return {C.FieldName(), C.Title().Caption(), C.Title().Alignment(), C.Alignment(),    C.Width(),
            C.Visible(),   C.ReadOnly(),        C.PickList(),          C.ValueChecked(), C.ValueUnchecked(),
            C.Faixa(),     C.Rodape(),          C.Title().Hint()};
}

void Restaurar(TColumn& C, const TColunaSalva& S) {
    C.SetFieldName(S.FieldName);
    C.Title().SetCaption(S.Caption);
    C.Title().SetAlignment(S.TitleAlignment);
    if (S.Alignment) C.SetAlignment(*S.Alignment);
    C.SetWidth(S.Width);
    C.SetVisible(S.Visible);
    C.SetReadOnly(S.ReadOnly);
    C.SetPickList(S.PickList);
    C.SetValueChecked(S.ValueChecked);
    C.SetValueUnchecked(S.ValueUnchecked);
    C.SetFaixa(S.Faixa);
    C.SetRodape(S.Rodape);
    C.Title().SetHint(S.TitleHint);
}

// The strip over the titles or under the rows; the grid paints it.
class TFaixaDaGrade : public QWidget {
public:
    TFaixaDaGrade(TDBGrid* Grade, bool Rodape) : QWidget(Grade), FGrade(Grade), FEhRodape(Rodape) {
        setObjectName(Rodape ? QStringLiteral("pnlRodape") : QStringLiteral("pnlFaixas"));
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (FEhRodape)
            FGrade->PintarRodape(p);
        else
            FGrade->PintarFaixas(p);
    }

private:
    TDBGrid* FGrade;
    bool FEhRodape;
};

// The conversion letter of the first argument of a Format mask ("%12n": n).
QChar Conversao(const QString& Mascara) {
    for (qsizetype i = 0; i + 1 < Mascara.size(); ++i) {
        if (Mascara[i] != u'%') continue;
        if (Mascara[i + 1] == u'%') {
            ++i;
            continue;
        }
        for (qsizetype k = i + 1; k < Mascara.size(); ++k)
            if (Mascara[k].isLetter()) return Mascara[k].toLower();
    }
    return {};
}

bool CampoMoeda(TFieldType Tipo) { return Tipo == ftCurrency || Tipo == ftBCD || Tipo == ftFMTBcd; }
bool CampoFracao(TFieldType Tipo) { return Tipo == ftFloat; }
bool CampoInteiro(TFieldType Tipo) {
    return Tipo == ftSmallint || Tipo == ftInteger || Tipo == ftWord || Tipo == ftAutoInc || Tipo == ftLargeint;
}

// A footer's value as its mask asks, or as the field shows its values.
QString TextoDoValor(const QVariant& Valor, const QString& Mascara, const TField* Campo) {
    if (!Valor.isValid()) return {};
    const QString exibicao = Campo ? Campo->DisplayFormat() : QString();
    if (Valor.typeId() == qMetaTypeId<Currency>()) {
        const Currency v = Valor.value<Currency>();
        if (!Mascara.isEmpty()) return Format(Mascara, {v});
        if (!exibicao.isEmpty()) return FormatCurr(exibicao, v);
        // As the column shows its money: "R$ 1.234,50".
        const bool dinheiro = Campo && (Campo->Currency() || Campo->DataType() == ftCurrency);
        return CurrToStrF(v, dinheiro ? ffCurrency : ffNumber, FormatSettings.CurrencyDecimals);
    }
    if (Valor.typeId() == QMetaType::Double) {
        const double v = Valor.toDouble();
        if (!Mascara.isEmpty()) return Format(Mascara, {v});
        return exibicao.isEmpty() ? FloatToStrF(v, ffNumber, 15, 2) : FormatFloat(exibicao, v);
    }
    if (Valor.typeId() == QMetaType::LongLong || Valor.typeId() == QMetaType::Int) {
        const qint64 v = Valor.toLongLong();
        if (Mascara.isEmpty()) return exibicao.isEmpty() ? IntToStr(v) : FormatFloat(exibicao, double(v));
        // "%d" takes the integer; "%n" and the other number masks a double.
        const QChar c = Conversao(Mascara);
        if (c == u'd' || c == u'u' || c == u'x') return Format(Mascara, {v});
        return Format(Mascara, {double(v)});
    }
    const QString texto = Valor.toString();
    return Mascara.isEmpty() ? texto : Format(Mascara, {texto});
}

QString Secao(int Index) { return QStringLiteral("Coluna%1").arg(Index + 1); }

}  // namespace DBGrids_impl

// ---------------------------------------------------------------------------------------------------------------
TBookmark TBookmarkList::operator[](int Index) const {
    if (Index < 0 || Index >= Count())
        throw EListError(Format(QStringLiteral("List index out of bounds (%d)"), {Index}));
    return FItems[Index];
}

bool TBookmarkList::CurrentRowSelected() const {
    const TDataSet* ds = FGrid->DataSet();
    if (!(FGrid->Options() & dgMultiSelect) || !ds) return false;
    const TBookmark current = ds->GetBookmark();
    return current && FItems.contains(current);
}

void TBookmarkList::SetCurrentRowSelected(bool Value) {
    const TDataSet* ds = FGrid->DataSet();
    if (!(FGrid->Options() & dgMultiSelect) || !ds) return;
    const TBookmark current = ds->GetBookmark();
    if (!current || FItems.contains(current) == Value) return;
    if (Value)
        FItems.append(current);
    else
        FItems.removeAll(current);
    FGrid->SelectionFromBookmarks();
    emit FGrid->SelectedRowsChanged();
}

void TBookmarkList::Clear() {
    if (FItems.isEmpty()) return;
    FItems.clear();
    FGrid->SelectionFromBookmarks();
    emit FGrid->SelectedRowsChanged();
}

// ---------------------------------------------------------------------------------------------------------------
TDBGrid::TDBGrid(QWidget* Parent, const QString& Nome) : QTableView(Parent) {
    setObjectName(Nome);
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    FModel.OnError = [this](std::exception_ptr Error) { ShowError(Error); };
    FModel.OnGetCellStyle = [this](int Row, int Column, TCellStyle& Style) {
        if (!OnGetCellStyle) return;
        if (TColumn* c = ColumnOf(Column)) OnGetCellStyle(Row, *c, Style);
        // A screen colouring every row paints most of them in the grid's own
        // text colour: handed to the view, that colour made it copy its
        // palette for each cell it painted. Left out, the cell looks the same
        // (an enabled grid paints its text in that colour, active or not).
        const QPalette& p = palette();
        if (Style.Foreground.isValid() && isEnabled() && Style.Foreground == p.color(QPalette::Active, QPalette::Text) &&
            Style.Foreground == p.color(QPalette::Inactive, QPalette::Text))
            Style.Foreground = QColor();
    };
    setHorizontalHeader(new DBGrids_impl::TGridHeader(this));
    setModel(&FModel);
    setItemDelegate(new DBGrids_impl::TGridDelegate(this));
    setGridStyle(Qt::NoPen);  // the grid draws its lines itself (paintEvent)
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    setWordWrap(false);
    Ligar(&FModel, &TDataSetModel::currentRowChanged, this, &TDBGrid::DataSetMoved);
    Ligar(&FModel, &QAbstractItemModel::modelReset, this, &TDBGrid::ModelReset);
    Ligar(&FModel, &QAbstractItemModel::headerDataChanged, this, [this] {
        if (!FSyncing) ApplyLayout();
    });
    Ligar(horizontalHeader(), &QHeaderView::sectionClicked, this, &TDBGrid::TitleClicked);
    Ligar(horizontalHeader(), &QHeaderView::sectionMoved, this,
          [this](int Section, int, int NewVisual) { ColumnMoved(Section, NewVisual); });
    Ligar(horizontalHeader(), &QHeaderView::sectionResized, this,
          [this](int Section, int, int NewSize) { ColumnResized(Section, NewSize); });
    Ligar(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& Index) {
        if (TColumn* c = ColumnOf(Index.column()); c && OnCellClick) OnCellClick(*c);
    });
    FFaixas = new DBGrids_impl::TFaixaDaGrade(this, false);
    FRodape = new DBGrids_impl::TFaixaDaGrade(this, true);
    const auto redesenhar = [this] {
        if (FFaixas->isVisible()) FFaixas->update();
        if (FRodape->isVisible()) FRodape->update();
    };
    Ligar(horizontalHeader(), &QHeaderView::sectionResized, this, redesenhar);
    Ligar(horizontalHeader(), &QHeaderView::sectionMoved, this, redesenhar);
    Ligar(horizontalHeader(), &QHeaderView::geometriesChanged, this, redesenhar);
    Ligar(horizontalScrollBar(), &QScrollBar::valueChanged, this, redesenhar);
    // The rows read again, added, removed or changed: the footers follow.
    Ligar(&FModel, &QAbstractItemModel::modelReset, this, [this] { RecalcularRodape(); });
    Ligar(&FModel, &QAbstractItemModel::rowsInserted, this, [this] { RecalcularRodape(); });
    Ligar(&FModel, &QAbstractItemModel::rowsRemoved, this, [this] { RecalcularRodape(); });
    Ligar(&FModel, &QAbstractItemModel::dataChanged, this, [this] { RecalcularRodape(); });
    Ligar(this, &TDBGrid::LayoutApplied, this, [this] {
        AjustarFaixas();
        RecalcularRodape();  // a footer declared or a column shown since
    });
    ApplyLayout();
}

TDBGrid::~TDBGrid() {
    for (const QMetaObject::Connection& c : FLigacoesTotais) disconnect(c);
    FModel.OnError = nullptr;
    FModel.OnGetCellStyle = nullptr;
    setModel(nullptr);
}

void TDBGrid::SetDataSource(TDataSource* Value) { FModel.SetDataSource(Value); }

TDataSet* TDBGrid::DataSet() const {
    TDataSource* s = FModel.DataSource();
    return s ? s->DataSet() : nullptr;
}

void TDBGrid::SetOptions(TDBGridOptions Value) {
    const bool multi = (Value & dgMultiSelect) != 0;
    FOptions = Value;
    if (!multi) FSelectedRows.FItems.clear();
    ApplyLayout();
    SelectionFromBookmarks();
}

void TDBGrid::SetReadOnly(bool Value) {
    FModel.SetReadOnly(Value);
    ApplyLayout();
}

TColumn* TDBGrid::ColumnOf(int VisibleColumn) const {
    // The model's default columns (no persistent ones) are real columns too,
    // handed to handlers as VCL handed its default columns.
    return const_cast<TColumn*>(FModel.ColumnAt(VisibleColumn));
}

void TDBGrid::SetPinturaDireta(bool Value) {
    FPinturaDireta = Value;
    // The view's own lines, or none from the view and the grid's (paintEvent).
    setGridStyle(Value ? Qt::NoPen : Qt::SolidLine);
    viewport()->update();
}

// The grid lines the view draws, drawn as filled rectangles: the view draws
// each as a stroked line, and a column's line down the whole page was split
// among Qt's painting threads and waited for, which cost more than painting
// the rows' text. Drawn first, as nothing of a cell covers its lines and the
// drop indicator goes over them. TDBGridPinturaTest holds both ways to the
// same pixels.
void TDBGrid::paintEvent(QPaintEvent* Event) {
    if (FPinturaDireta && showGrid()) PintarLinhas(Event->region());
    QTableView::paintEvent(Event);
}

void TDBGrid::PintarLinhas(const QRegion& Regiao) {
    const QHeaderView* vertical = verticalHeader();
    const QHeaderView* horizontal = horizontalHeader();
    if (horizontal->count() == 0 || vertical->count() == 0) return;
    QStyleOptionViewItem opcao;
    initViewItemOption(&opcao);
    const QColor cor =
        QColor::fromRgba(static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &opcao, this)));
    const bool direitaParaEsquerda = isRightToLeft();
    const int x = horizontal->length() - horizontal->offset() - (direitaParaEsquerda ? 0 : 1);
    const int y = vertical->length() - vertical->offset() - 1;
    const bool semCabecalhos = style()->styleHint(QStyle::SH_Table_AlwaysDrawLeftTopGridLines, &opcao, this);
    QPainter pintor(viewport());
    for (QRect area : Regiao) {
        area.setBottom(qMin(area.bottom(), y));
        if (direitaParaEsquerda)
            area.setLeft(qMax(area.left(), viewport()->width() - x));
        else
            area.setRight(qMin(area.right(), x));
        if (!area.isValid()) continue;
        int esquerda = horizontal->visualIndexAt(area.left());
        int direita = horizontal->visualIndexAt(area.right());
        if (direitaParaEsquerda) qSwap(esquerda, direita);
        if (esquerda == -1) esquerda = 0;
        if (direita == -1) direita = horizontal->count() - 1;
        int baixo = vertical->visualIndexAt(area.bottom());
        if (baixo == -1) baixo = vertical->count() - 1;
        const int topo = vertical->visualIndexAt(area.top());
        if (topo == -1 || topo > baixo) continue;
        while (baixo > topo && vertical->isSectionHidden(vertical->logicalIndex(baixo))) --baixo;
        for (int v = topo; v <= baixo; ++v) {
            const int linha = vertical->logicalIndex(v);
            if (vertical->isSectionHidden(linha)) continue;
            pintor.fillRect(QRect(area.left(), rowViewportPosition(linha) + rowHeight(linha) - 1, area.width(), 1), cor);
        }
        for (int h = esquerda; h <= direita; ++h) {
            const int coluna = horizontal->logicalIndex(h);
            if (horizontal->isSectionHidden(coluna)) continue;
            int posicao = columnViewportPosition(coluna);
            if (!direitaParaEsquerda) posicao += columnWidth(coluna) - 1;
            pintor.fillRect(QRect(posicao, area.top(), 1, area.height()), cor);
        }
        // Where the view has no headers the style may ask for the first lines too.
        if (semCabecalhos && horizontal->isHidden()) {
            const int linha = vertical->logicalIndex(topo);
            if (!vertical->isSectionHidden(linha) && rowViewportPosition(linha) == area.top())
                pintor.fillRect(QRect(area.left(), area.top(), area.width(), 1), cor);
        }
        if (semCabecalhos && vertical->isHidden()) {
            const int coluna = horizontal->logicalIndex(esquerda);
            if (!horizontal->isSectionHidden(coluna)) {
                int posicao = columnViewportPosition(coluna);
                if (direitaParaEsquerda) posicao += columnWidth(esquerda) - 1;
                if ((!direitaParaEsquerda && posicao == area.left()) || (direitaParaEsquerda && posicao == area.right()))
                    pintor.fillRect(QRect(posicao, area.top(), 1, area.height()), cor);
            }
        }
    }
}

void TDBGrid::SetTitleLines(int Value) {
    FTitleLines = qMax(1, Value);
    if (auto* cab = dynamic_cast<DBGrids_impl::TGridHeader*>(horizontalHeader())) cab->Linhas = FTitleLines;
    ApplyLayout();
    updateGeometries();
}

TSortMarker TDBGrid::SortMarker(const TColumn& Column) const {
    return Column.FieldName().compare(FSortField, Qt::CaseInsensitive) == 0 ? FSortMarker : smNone;
}

void TDBGrid::SetSortMarker(const TColumn& Column, TSortMarker Value) {
    FSortField = Value == smNone ? QString() : Column.FieldName();
    FSortMarker = Value;
    ApplyLayout();
}

void TDBGrid::ClearSortMarkers() {
    FSortField.clear();
    FSortMarker = smNone;
    ApplyLayout();
}

void TDBGrid::ApplyLayout() {
    ++FSyncing;
    ++FLayingOut;
    const auto done = qScopeGuard([this] {
        --FSyncing;
        if (--FLayingOut == 0) emit LayoutApplied();
    });
    horizontalHeader()->setVisible(FOptions & dgTitles);
    horizontalHeader()->setSectionResizeMode((FOptions & dgColumnResize) ? QHeaderView::Interactive
                                                                         : QHeaderView::Fixed);
    // A column dragged by its title moves in Columns (ColumnMoved): the
    // header itself always shows them in Columns' order, so the listing, the
    // export and the saved layout read the order the user sees.
    QHeaderView* cab = horizontalHeader();
    for (int l = 0; l < cab->count(); ++l)
        if (cab->visualIndex(l) != l) cab->moveSection(cab->visualIndex(l), l);
    cab->setSectionsMovable((FOptions & dgColumnResize) && Columns().Count() > 0);
    setShowGrid(FOptions & (dgColLines | dgRowLines));
    const bool multi = FOptions & dgMultiSelect;
    setSelectionBehavior(multi || (FOptions & dgRowSelect) ? SelectRows : SelectItems);
    setSelectionMode(multi ? ExtendedSelection : SingleSelection);
    setEditTriggers((FOptions & dgEditing) && !ReadOnly() && !(FOptions & dgRowSelect)
                        ? EditTriggers(AnyKeyPressed | EditKeyPressed | DoubleClicked)
                        : NoEditTriggers);
    const QFontMetrics fm = fontMetrics();
    const QString fonte = DBGrids_impl::ChaveFonte(font(), fm);
    int sorted = -1;
    for (int i = 0; i < FModel.columnCount(); ++i) {
        const TColumn* c = FModel.ColumnAt(i);
        int width = c->Width();
        if (width < 0) {
            const TField* f = FModel.ColumnField(i);
            const int chars = f ? f->DisplayWidth() : 10;
            const QString title = FModel.headerData(i, Qt::Horizontal).toString();
            width = qMax(chars * fm.horizontalAdvance(QLatin1Char('0')),
                         DBGrids_impl::LarguraTituloLembrada(fonte, fm, title, FTitleLines)) +
                    12;
        }
        setColumnWidth(i, width);
        if (FSortMarker != smNone && c->FieldName().compare(FSortField, Qt::CaseInsensitive) == 0) sorted = i;
    }
    horizontalHeader()->setSortIndicatorShown(sorted >= 0);
    if (sorted >= 0)
        horizontalHeader()->setSortIndicator(sorted, FSortMarker == smUp ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void TDBGrid::ColumnResized(int Section, int NewSize) {
    if (FSyncing) return;
    if (TColumn* c = ColumnOf(Section)) {
        ++FSyncing;
        const auto done = qScopeGuard([this] { --FSyncing; });
        c->SetWidth(NewSize);
    }
}

void TDBGrid::ColumnMoved(int Section, int NewVisual) {
    if (FSyncing) return;
    // Before the move the header stood in Columns' order (ApplyLayout), so
    // the column it lands on is the one the model shows at NewVisual.
    TColumn* movida = ColumnOf(Section);
    TColumn* alvo = ColumnOf(NewVisual);
    const int de = movida ? Columns().IndexOf(*movida) : -1;
    const int para = alvo ? Columns().IndexOf(*alvo) : -1;
    if (de < 0 || para < 0 || de == para) {
        ApplyLayout();
        return;
    }
    Columns().Move(de, para);  // the model lays out again: ApplyLayout
}

void TDBGrid::TitleClicked(int Section) {
    TColumn* c = ColumnOf(Section);
    if (c && OnTitleClick) OnTitleClick(*c);
    ApplyLayout();  // the header flips its own arrow on a click: ours stands
}

void TDBGrid::ModelReset() {
    ApplyLayout();
    SelectionFromBookmarks();
    DataSetMoved(FModel.CurrentRow());
}

void TDBGrid::DataSetMoved(int Row) {
    if (Row < 0 || Row >= FModel.rowCount() || FModel.columnCount() == 0) return;
    const QModelIndex current = currentIndex();
    if (current.isValid() && current.row() == Row) return;
    ++FSyncing;
    const auto done = qScopeGuard([this] { --FSyncing; });
    const QModelIndex target = FModel.index(Row, current.isValid() ? current.column() : 0);
    QItemSelectionModel::SelectionFlags command = QItemSelectionModel::NoUpdate;
    if (!(FOptions & dgMultiSelect))
        command = QItemSelectionModel::ClearAndSelect |
                  ((FOptions & dgRowSelect) ? QItemSelectionModel::Rows : QItemSelectionModel::NoUpdate);
    selectionModel()->setCurrentIndex(target, command);
    scrollTo(target);
}

void TDBGrid::currentChanged(const QModelIndex& Current, const QModelIndex& Previous) {
    QTableView::currentChanged(Current, Previous);
    if (FSyncing || FModel.MudandoLinhas() || !Current.isValid() || Current.row() == FModel.CurrentRow()) return;
    // SetCurrentRow posts a pending edit; when that fails (already shown) the
    // grid goes back to the dataset's row.
    Guard([&] {
        if (!FModel.SetCurrentRow(Current.row())) DataSetMoved(FModel.CurrentRow());
    });
}

void TDBGrid::selectionChanged(const QItemSelection& Selected, const QItemSelection& Deselected) {
    QTableView::selectionChanged(Selected, Deselected);
    if (FSyncing || !(FOptions & dgMultiSelect)) return;
    Guard([&] {
        bool changed = false;
        for (const QModelIndex& i : Deselected.indexes())
            if (!selectionModel()->isRowSelected(i.row(), QModelIndex()))
                changed |= FSelectedRows.FItems.removeAll(BookmarkOf(i.row())) > 0;
        for (const QModelIndex& i : Selected.indexes()) {
            const TBookmark b = BookmarkOf(i.row());
            if (b && !FSelectedRows.FItems.contains(b)) {
                FSelectedRows.FItems.append(b);
                changed = true;
            }
        }
        if (changed) emit SelectedRowsChanged();
    });
}

void TDBGrid::keyPressEvent(QKeyEvent* Event) {
    TDataSet* ds = DataSet();
    if (Event->key() == Qt::Key_Escape && state() != EditingState && ds &&
        (ds->State() == dsEdit || ds->State() == dsInsert)) {
        // VCL: Esc outside the cell editor cancels the row being edited.
        Guard([ds] { ds->Cancel(); });
        Event->accept();
        return;
    }
    // VCL: in a grid the user may edit, Insert opens a new row and Down past
    // the last row appends one; an empty list has no other way to its first
    // row. An appended row still untouched is not appended again.
    // The typed new row is the last one: Down ends it, as moving off a row
    // does (the next Down opens another); the cell still being typed (Tab
    // left the editor open on the next one) goes in first.
    if (Event->key() == Qt::Key_Down && Event->modifiers() == Qt::NoModifier && ds && ds->State() == dsInsert &&
        ds->Modified() && !ReadOnly()) {
        if (state() == EditingState)
            if (QWidget* editor = focusWidget(); editor && editor != this && isAncestorOf(editor)) {
                commitData(editor);
                closeEditor(editor, QAbstractItemDelegate::NoHint);
            }
        Guard([ds] { ds->Post(); });
        Event->accept();
        return;
    }
    const bool nova = Event->key() == Qt::Key_Insert || Event->key() == Qt::Key_Down;
    if (nova && Event->modifiers() == Qt::NoModifier && state() != EditingState && ds && ds->Active() &&
        (FOptions & dgEditing) && !(FOptions & dgRowSelect) && !ReadOnly() && ds->CanModify()) {
        if (Event->key() == Qt::Key_Insert) {
            Guard([ds] { ds->Insert(); });
            Event->accept();
            return;
        }
        if (ds->State() == dsInsert && !ds->Modified()) {
            Event->accept();
            return;
        }
        if (ds->IsEmpty() || (ds->State() != dsInsert && ds->RecNo() >= ds->RecordCount())) {
            Guard([ds] { ds->Append(); });
            Event->accept();
            return;
        }
    }
    QTableView::keyPressEvent(Event);
}

void TDBGrid::SelectionFromBookmarks() {
    ++FSyncing;
    const auto done = qScopeGuard([this] { --FSyncing; });
    QItemSelection selection;
    if ((FOptions & dgMultiSelect) && !FSelectedRows.FItems.isEmpty()) {
        QHash<TBookmark, int> rows;
        for (int r = 0; r < FModel.rowCount(); ++r)
            if (const TBookmark b = BookmarkOf(r)) rows.insert(b, r);
        // Rows that left the view (a filter, a delete) leave the selection.
        const int before = int(FSelectedRows.FItems.size());
        FSelectedRows.FItems.removeIf([&](TBookmark b) { return !rows.contains(b); });
        for (TBookmark b : FSelectedRows.FItems) {
            const int r = rows.value(b);
            selection.select(FModel.index(r, 0), FModel.index(r, qMax(0, FModel.columnCount() - 1)));
        }
        if (before != FSelectedRows.FItems.size()) emit SelectedRowsChanged();
    }
    if (selectionModel()) {
        if (FOptions & dgMultiSelect)
            selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
}

TBookmark TDBGrid::BookmarkOf(int Row) const {
    TDataSet* ds = DataSet();
    TBookmark b;
    if (ds && ds->Active()) ds->ReadGridRow(Row, [&] { b = ds->GetBookmark(); });
    return b;
}

void TDBGrid::ShowError(std::exception_ptr Error) {
    Guard([&] { std::rethrow_exception(Error); });
}

void TDBGrid::SaveColumnsToFile(const QString& FileName) {
    const QString arquivo = ArquivoLayoutColunas(FileName);
    QDir().mkpath(QFileInfo(arquivo).absolutePath());
    TMemIniFile ini(arquivo);
    ini.Clear();
    std::vector<DBGrids_impl::TColunaSalva> columns;
    if (Columns().Count() > 0)
        for (int i = 0; i < Columns().Count(); ++i) columns.push_back(DBGrids_impl::Copiar(Columns()[i]));
    else
        for (int i = 0; i < FModel.columnCount(); ++i) columns.push_back(DBGrids_impl::Copiar(*FModel.ColumnAt(i)));
    ini.WriteInteger(QStringLiteral("Colunas"), QStringLiteral("Count"), int(columns.size()));
    for (int i = 0; i < int(columns.size()); ++i) {
        const DBGrids_impl::TColunaSalva& c = columns[size_t(i)];
        const QString s = DBGrids_impl::Secao(i);
        int width = c.Width;
        if (width < 0 && c.Visible) {
            const int shown = FModel.columnCount();
            for (int v = 0; v < shown; ++v)
                if (FModel.ColumnAt(v)->FieldName() == c.FieldName) width = columnWidth(v);
        }
        ini.WriteString(s, QStringLiteral("FieldName"), c.FieldName);
        ini.WriteString(s, QStringLiteral("Title"), c.Caption);
        ini.WriteInteger(s, QStringLiteral("TitleAlignment"), DBGrids_impl::AlinhamentoDelphi(c.TitleAlignment));
        if (c.Alignment)
            ini.WriteInteger(s, QStringLiteral("Alignment"), DBGrids_impl::AlinhamentoDelphi(*c.Alignment));
        ini.WriteInteger(s, QStringLiteral("Width"), width);
        ini.WriteBool(s, QStringLiteral("Visible"), c.Visible);
    }
    ini.UpdateFile();
}

void TDBGrid::LoadColumnsFromFile(const QString& FileName) {
    using DBGrids_impl::TColunaSalva;
    const TMemIniFile ini(ArquivoLayoutColunas(FileName));
    const int count = ini.ReadInteger(QStringLiteral("Colunas"), QStringLiteral("Count"), 0);
    if (count <= 0) return;
    std::vector<TColunaSalva> current;
    for (int i = 0; i < Columns().Count(); ++i) current.push_back(DBGrids_impl::Copiar(Columns()[i]));
    std::vector<bool> used(current.size(), false);
    const TDataSet* ds = DataSet();
    std::vector<TColunaSalva> result;
    for (int i = 0; i < count; ++i) {
        const QString s = DBGrids_impl::Secao(i);
        const QString field = ini.ReadString(s, QStringLiteral("FieldName"), QString());
        if (field.isEmpty() || (ds && ds->Active() && !ds->FindField(field))) continue;
        TColunaSalva c;
        for (size_t k = 0; k < current.size(); ++k)
            if (!used[k] && current[k].FieldName.compare(field, Qt::CaseInsensitive) == 0) {
                c = current[k];
                used[k] = true;
                break;
            }
        c.FieldName = field;
        c.Caption = ini.ReadString(s, QStringLiteral("Title"), c.Caption);
        c.TitleAlignment = DBGrids_impl::AlinhamentoQt(ini.ReadInteger(s, QStringLiteral("TitleAlignment"), 0));
        if (ini.ValueExists(s, QStringLiteral("Alignment")))
            c.Alignment = DBGrids_impl::AlinhamentoQt(ini.ReadInteger(s, QStringLiteral("Alignment"), 0));
        c.Width = ini.ReadInteger(s, QStringLiteral("Width"), c.Width);
        c.Visible = ini.ReadBool(s, QStringLiteral("Visible"), c.Visible);
        result.push_back(c);
    }
    for (size_t k = 0; k < current.size(); ++k)
        if (!used[k]) result.push_back(current[k]);  // added to the screen after the file was saved
    const TColumnsUpdate umaVez(Columns());
    Columns().Clear();
    for (const TColunaSalva& c : result) DBGrids_impl::Restaurar(Columns().Add(), c);
}

void AgruparColunas(TColumns& Colunas, const QString& Faixa, std::initializer_list<const char*> Campos) {
    const TColumnsUpdate umaVez(Colunas);
    for (const char* campo : Campos)
        if (const int i = Colunas.IndexOf(QLatin1String(campo)); i >= 0) Colunas[i].SetFaixa(Faixa);
}

void OrdenarPelaColuna(TDBGrid& Grade, TColumn& Coluna) {
    auto* cds = qobject_cast<TClientDataSet*>(Grade.DataSource() ? Grade.DataSource()->DataSet() : nullptr);
    if (!cds || !cds->Active()) return;
    Grade.ClearSortMarkers();
    QString indice = QStringLiteral("idx_") + Coluna.FieldName();
    if (cds->IndexName() == indice) indice += QStringLiteral("$Desc");
    const bool descendente = indice.endsWith(QLatin1String("$Desc"));
    if (cds->IndexDefs().IndexOf(indice) < 0)
        cds->AddIndex(indice, Coluna.FieldName(),
                      descendente ? TIndexOptions(ixDescending | ixCaseInsensitive) : TIndexOptions(ixCaseInsensitive));
    cds->SetIndexName(indice);
    Grade.SetSortMarker(Coluna, descendente ? smDown : smUp);
}

void TDBGrid::SetDragMode(TDragMode Value) {
    FDragMode = Value;
    // Qt then leaves a pressed selected row's selection alone until release.
    setDragEnabled(Value == dmAutomatic);
    setDragDropMode(Value == dmAutomatic ? DragOnly : NoDragDrop);
}

void TDBGrid::mousePressEvent(QMouseEvent* Event) {
    QTableView::mousePressEvent(Event);
    FArrastoArmado = FDragMode == dmAutomatic && Event->button() == Qt::LeftButton &&
                     indexAt(Event->position().toPoint()).isValid();
    FInicioArrasto = Event->position().toPoint();
}

void TDBGrid::mouseMoveEvent(QMouseEvent* Event) {
    if (FArrastoArmado && (Event->buttons() & Qt::LeftButton)) {
        const int limiar = FDragThreshold >= 0 ? FDragThreshold : QApplication::startDragDistance();
        if ((Event->position().toPoint() - FInicioArrasto).manhattanLength() >= limiar) {
            FArrastoArmado = false;
            IniciarArrasto();
        }
        return;  // moving to start a drag is no range selection
    }
    QTableView::mouseMoveEvent(Event);
}

void TDBGrid::mouseReleaseEvent(QMouseEvent* Event) {
    FArrastoArmado = false;
    QTableView::mouseReleaseEvent(Event);
}

void TDBGrid::startDrag(Qt::DropActions) { IniciarArrasto(); }

Qt::DropAction TDBGrid::ExecutarArrasto(QDrag& Drag) { return Drag.exec(Qt::MoveAction); }

void TDBGrid::IniciarArrasto() {
    if (!DataSet() || FSelectedRows.Count() == 0) return;
    auto* dados = new QMimeData;
    dados->setData(DragMimeType(), objectName().toUtf8());
    // On the heap, as Qt's own views do: the platform may still touch it
    // while the event loop turns after exec.
    auto* arrasto = new QDrag(this);
    arrasto->setMimeData(dados);
    Guard([&] { ExecutarArrasto(*arrasto); });
    arrasto->deleteLater();
}

// ---------------------------------------------------------------------------------------------------------------
// Column groups and footers

bool TDBGrid::TemFaixas() const {
    TDBGrid& g = const_cast<TDBGrid&>(*this);
    for (int i = 0; i < g.Columns().Count(); ++i)
        if (g.Columns()[i].Visible() && !g.Columns()[i].Faixa().isEmpty()) return true;
    return false;
}

bool TDBGrid::TemRodape() const {
    TDBGrid& g = const_cast<TDBGrid&>(*this);
    for (int i = 0; i < g.Columns().Count(); ++i)
        if (g.Columns()[i].Visible() && g.Columns()[i].Rodape().Tipo != trNenhum) return true;
    return false;
}

int TDBGrid::AlturaFaixa() const { return fontMetrics().height() + 6; }

std::vector<TDBGrid::TTrechoFaixa> TDBGrid::TrechosFaixas() const {
    std::vector<TTrechoFaixa> r;
    if (!TemFaixas()) return r;
    const QHeaderView* cab = horizontalHeader();
    const int altura = AlturaFaixa();
    bool aberto = false;
    for (int v = 0; v < cab->count(); ++v) {
        const int secao = cab->logicalIndex(v);
        if (cab->isSectionHidden(secao)) continue;
        const TColumn* c = ColumnOf(secao);
        const QString titulo = c ? c->Faixa() : QString();
        const QRect ret(cab->x() + cab->sectionViewportPosition(secao), 0, cab->sectionSize(secao), altura);
        // Neighbours of one group share a band; a column without one has its own empty band.
        if (aberto && !titulo.isEmpty() && r.back().Titulo == titulo)
            r.back().Retangulo.setRight(ret.right());
        else
            r.push_back({titulo, ret});
        aberto = true;
    }
    return r;
}

std::vector<TDBGrid::TCelulaRodape> TDBGrid::CelulasRodape() const {
    std::vector<TCelulaRodape> r;
    const QHeaderView* cab = horizontalHeader();
    const int altura = AlturaFaixa();
    for (int v = 0; v < cab->count(); ++v) {
        const int secao = cab->logicalIndex(v);
        if (cab->isSectionHidden(secao)) continue;
        const QRect ret(cab->x() + cab->sectionViewportPosition(secao), height() - altura, cab->sectionSize(secao),
                        altura);
        r.push_back({ColumnOf(secao), ret});
    }
    return r;
}

QRect TDBGrid::RetanguloRodape(const TColumn& Coluna) const {
    if (!TemRodape()) return {};
    for (const TCelulaRodape& c : CelulasRodape())
        if (c.Coluna == &Coluna) return c.Retangulo;
    return {};
}

void TDBGrid::AjustarFaixas() {
    if (!FFaixas) return;
    const int altura = AlturaFaixa();
    const int faixas = TemFaixas() ? altura : 0;
    const int rodape = TemRodape() ? altura : 0;
    const int moldura = frameWidth();
    // The strips take the grid's own edges: the frame, titles, rows and
    // scroll bars stay between them, laid out by the view as ever.
    const QMargins margens(moldura, moldura + faixas, moldura, moldura + rodape);
    if (contentsMargins() != margens) setContentsMargins(margens);
    FFaixas->setGeometry(0, 0, width(), faixas);
    FFaixas->setVisible(faixas > 0);
    FRodape->setGeometry(0, height() - rodape, width(), rodape);
    FRodape->setVisible(rodape > 0);
    FFaixas->update();
    FRodape->update();
}

void TDBGrid::updateGeometries() {
    QTableView::updateGeometries();
    AjustarFaixas();
}

bool TDBGrid::event(QEvent* Event) {
    const bool r = QTableView::event(Event);
    switch (Event->type()) {
        // The frame sets the edges again after these: the strips take theirs back.
        case QEvent::Polish:
        case QEvent::StyleChange:
        case QEvent::FontChange:
        case QEvent::Resize:
        case QEvent::Show:
            AjustarFaixas();
            break;
        default:
            break;
    }
    return r;
}

void TDBGrid::PintarFaixas(QPainter& P) {
    const QHeaderView* cab = horizontalHeader();
    const QRect area(cab->x(), 0, cab->width(), FFaixas->height());
    QStyleOptionHeader vazio;
    vazio.initFrom(this);
    vazio.rect = FFaixas->rect();
    style()->drawControl(QStyle::CE_HeaderEmptyArea, &vazio, &P, this);
    P.setClipRect(area);
    for (const TTrechoFaixa& t : TrechosFaixas()) {
        QStyleOptionHeader op;
        op.initFrom(this);
        op.state |= QStyle::State_Raised | QStyle::State_Horizontal;
        op.orientation = Qt::Horizontal;
        op.rect = t.Retangulo;
        op.position = QStyleOptionHeader::Middle;
        style()->drawControl(QStyle::CE_HeaderSection, &op, &P, this);
        // A band scrolled halfway out keeps its caption in the part in view.
        const QRect texto = t.Retangulo.intersected(area).adjusted(4, 0, -4, 0);
        style()->drawItemText(&P, texto, Qt::AlignCenter, palette(), isEnabled(),
                              P.fontMetrics().elidedText(t.Titulo, Qt::ElideRight, texto.width()), QPalette::ButtonText);
    }
}

void TDBGrid::PintarRodape(QPainter& P) {
    if (FRodapeSujo) RecalcularRodape();
    const QHeaderView* cab = horizontalHeader();
    P.fillRect(FRodape->rect(), palette().color(QPalette::Window));
    P.setClipRect(QRect(cab->x(), 0, cab->width(), FRodape->height()));
    const QPoint origem = FRodape->pos();
    for (const TCelulaRodape& c : CelulasRodape()) {
        const QRect ret = c.Retangulo.translated(-origem);
        P.setPen(palette().color(QPalette::Mid));
        P.drawRect(ret.adjusted(0, 0, -1, -1));
        if (!c.Coluna || c.Coluna->Rodape().Tipo == trNenhum) continue;
        const auto achado = FValoresRodape.constFind(c.Coluna);
        if (achado == FValoresRodape.constEnd()) continue;
        const Qt::Alignment alinhamento = AlinhamentoRodape(*c.Coluna);
        P.setPen(palette().color(QPalette::WindowText));
        const QRect texto = ret.adjusted(4, 0, -4, 0);
        P.drawText(texto, int(alinhamento) | Qt::AlignVCenter,
                   P.fontMetrics().elidedText(achado->second, Qt::ElideLeft, texto.width()));
    }
}

Qt::Alignment TDBGrid::AlinhamentoRodape(const TColumn& Coluna) const {
    Qt::Alignment a = Qt::AlignRight;
    if (Coluna.Alignment())
        a = *Coluna.Alignment();
    else if (const TDataSet* ds = DataSet())
        if (const TField* f = ds->FindField(Coluna.FieldName())) a = f->Alignment();
    if (Coluna.Rodape().Tipo == trTexto || Coluna.Rodape().Tipo == trContagem)
        a = a & Qt::AlignRight ? Qt::AlignRight : Qt::AlignLeft;
    return a & Qt::AlignHorizontal_Mask;
}

void TDBGrid::RecalcularRodape() {
    if (FCalculando) return;
    FRodapeSujo = true;
    if (FRecalculoPedido || !TemRodape()) return;
    FRecalculoPedido = true;
    // Once after a burst of changes (a load appends row after row).
    QMetaObject::invokeMethod(
        this,
        [this] {
            FRecalculoPedido = false;
            if (!FRodapeSujo) return;
            Guard([&] { CalcularRodape(); });
            if (FRodape->isVisible()) FRodape->update();
        },
        Qt::QueuedConnection);
}

void TDBGrid::CalcularRodape() {
    ++FCalculando;
    const auto fim = qScopeGuard([this] { --FCalculando; });
    FRodapeSujo = false;
    FValoresRodape.clear();
    for (const QMetaObject::Connection& c : FLigacoesTotais) disconnect(c);
    FLigacoesTotais.clear();
    TDataSet* ds = DataSet();
    const bool aberto = ds && ds->Active();
    // The totals come from every row of the result, not just the packets read.
    bool lidas = false;
    for (int i = 0; i < Columns().Count(); ++i) {
        const TColumn& c = Columns()[i];
        const TRodapeColuna& r = c.Rodape();
        QVariant valor;
        const TField* campo = nullptr;
        switch (r.Tipo) {
            case trNenhum:
                continue;
            case trTexto:
                valor = r.Texto;
                break;
            case trContagem:
                if (!aberto) {
                    valor = 0;
                    break;
                }
                if (!lidas && ds->MoreRows()) ds->FetchAll();
                lidas = true;
                valor = ds->GridRowCount();
                break;
            case trSoma: {
                if (!aberto) {
                    valor = QVariant::fromValue(Currency());
                    break;
                }
                TField* f = ds->FindField(c.FieldName());
                if (!f) break;
                campo = f;
                if (!lidas && ds->MoreRows()) ds->FetchAll();
                lidas = true;
                const int linhas = ds->GridRowCount();
                const TFieldType tipo = f->DataType();
                // A row whose key was already counted adds nothing: the value
                // is its master's, repeated on each of its detail rows.
                TField* chave = r.Chave.isEmpty() ? nullptr : ds->FindField(r.Chave);
                QSet<QString> contadas;
                const auto conta = [&] {
                    if (f->IsNull()) return false;
                    if (!chave || chave->IsNull()) return true;
                    const QString k = chave->AsString();
                    if (contadas.contains(k)) return false;
                    contadas.insert(k);
                    return true;
                };
                // Fractions too add up in Currency: money kept in a double
                // column sums exactly, quantities keep their four decimals.
                if (DBGrids_impl::CampoMoeda(tipo) || DBGrids_impl::CampoFracao(tipo)) {
                    Currency soma;
                    for (int l = 0; l < linhas; ++l)
                        ds->ReadGridRow(l, [&] {
                            if (conta()) soma += f->AsCurrency();
                        });
                    valor = QVariant::fromValue(soma);
                } else if (DBGrids_impl::CampoInteiro(tipo)) {
                    qint64 soma = 0;
                    for (int l = 0; l < linhas; ++l)
                        ds->ReadGridRow(l, [&] {
                            if (conta()) soma += f->AsLargeInt();
                        });
                    valor = soma;
                }
                break;
            }
            case trCampo: {
                TDataSet* totais = r.Totais.data();
                if (!totais) break;
                // The totals query read again or moved: the footer follows.
                const auto seguir = [this] { RecalcularRodape(); };
                FLigacoesTotais << connect(totais, &TDataSet::dataSetChanged, this, seguir)
                                << connect(totais, &TDataSet::rowsReset, this, seguir)
                                << connect(totais, &TDataSet::recordChanged, this, seguir)
                                << connect(totais, &TDataSet::dataSetScrolled, this, seguir)
                                << connect(totais, &TDataSet::stateChanged, this, seguir);
                if (!totais->Active() || totais->IsEmpty()) {
                    if (!r.Texto.isEmpty()) valor = r.Texto;
                    break;
                }
                const TField& f = totais->FieldByName(r.CampoTotais);
                campo = &f;
                // A sum over no rows comes back null: nothing to add is zero.
                const bool nulo = f.IsNull();
                if (DBGrids_impl::CampoMoeda(f.DataType()))
                    valor = nulo ? QVariant::fromValue(Currency()) : QVariant::fromValue(f.AsCurrency());
                else if (DBGrids_impl::CampoInteiro(f.DataType()))
                    valor = nulo ? qint64(0) : f.AsLargeInt();
                else if (DBGrids_impl::CampoFracao(f.DataType()))
                    valor = nulo ? 0.0 : f.AsFloat();
                else if (!nulo)
                    valor = f.AsString();
                break;
            }
        }
        const bool semTotais = r.Tipo == trCampo && valor.typeId() == QMetaType::QString;
        FValoresRodape.insert(&c, {valor, semTotais ? r.Texto : DBGrids_impl::TextoDoValor(valor, r.Formato, campo)});
    }
}

QVariant TDBGrid::ValorRodape(const TColumn& Coluna) {
    if (FRodapeSujo) CalcularRodape();
    return FValoresRodape.value(&Coluna).first;
}

QString TDBGrid::TextoRodape(const TColumn& Coluna) {
    if (FRodapeSujo) CalcularRodape();
    return FValoresRodape.value(&Coluna).second;
}

#include "ztDBEdits.h"

#include <Guard.h>
#include <SysUtils.h>
#include <uAppCoreString.h>

#include <QApplication>
#include <QIdentityProxyModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStringList>

namespace ztDBEdits_impl {

// Keys that change a combo's value: the usual ones, and the arrows that move
// its selection.
bool MudaCombo(const QKeyEvent& Key) {
    return TDBControlLink::IsEditKey(Key) || Key.key() == Qt::Key_Up || Key.key() == Qt::Key_Down;
}

// A value of a "T;S"-style list.
bool ValorDaLista(const QString& Lista, const QString& Valor) {
    const QStringList valores = Lista.split(u';');
    for (const QString& v : valores)
        if (v.compare(Valor, Qt::CaseInsensitive) == 0) return true;
    return false;
}

// The list's fields of a row as the one text the combo shows: its first
// column joined with the others, an empty one left out.
class TCamposJuntos : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& Index, int Role) const override {
        if (Role != Qt::DisplayRole && Role != Qt::EditRole && Role != Qt::AccessibleTextRole)
            return QIdentityProxyModel::data(Index, Role);
        const QAbstractItemModel* fonte = sourceModel();
        if (!fonte || Index.column() != 0) return QIdentityProxyModel::data(Index, Role);
        const QModelIndex origem = mapToSource(Index);
        QStringList partes;
        for (int c = 0; c < fonte->columnCount(); ++c) {
            const QString texto = fonte->index(origem.row(), c).data(Qt::DisplayRole).toString().trimmed();
            if (!texto.isEmpty()) partes << texto;
        }
        return partes.join(QStringLiteral(" - "));
    }
};

}  // namespace ztDBEdits_impl

// ---------------------------------------------------------------------------------------------------------------
TDBEdit::TDBEdit(QWidget* Parent, const QString& Nome) : TztEdit(Parent, Nome), TDBControl(this) {
    FDataLink.WatchFocus = false;
    // Characters reach the link through KeyPress, after the edit's own filter.
    FDataLink.ChangesValue = [](const QKeyEvent& Key) {
        return TDBControlLink::IsEditKey(Key) && (Key.text().isEmpty() || Key.key() == Qt::Key_Delete);
    };
    FDataLink.Show = [this](TField* Field) { Mostrar(Field); };
    FDataLink.Write = [this](TField& Field) { Field.SetText(Valor()); };
    FDataLink.SetControlReadOnly = [this](bool Valor) { setReadOnly(Valor); };
    FDataLink.SelectAll = [this] { selectAll(); };
    Ligar(this, &QLineEdit::textEdited, this, [this] { FDataLink.Modified(); });
}

QString TDBEdit::Valor() const { return FMascara.IsEmpty() ? text() : FMascara.Value(displayText()); }

void TDBEdit::Mostrar(TField* Field) {
    if (const QString mascara = Field ? Field->EditMask() : QString(); mascara != FEditMask) {
        FEditMask = mascara;
        FMascara = TEditMask::FromDelphi(mascara);
        setInputMask(FMascara.InputMask());
    }
    const int tamanho = Field && Field->DataType() == ftString ? Field->Size() : 0;
    // setMaxLength drops the selection: only when it changes.
    if (const int maximo = tamanho > 0 ? tamanho : 32767; maxLength() != maximo) setMaxLength(maximo);
    // The field's alignment while showing its DisplayText, as VCL's TDBEdit painted it.
    const Qt::Alignment alinhamento = Field && !FDataLink.Focused() ? Field->Alignment() : Qt::AlignLeft;
    SetAlignment((alinhamento & Qt::AlignRight)     ? taRightJustify
                 : (alinhamento & Qt::AlignHCenter) ? taCenter
                                                    : taLeftJustify);
    const QString texto = FDataLink.FieldText();
    // Unchanged text keeps the caret where the user put it.
    if (texto != Valor()) setText(texto);
}

void TDBEdit::DoEnter() {
    FDataLink.Enter();
    TztEdit::DoEnter();
}

void TDBEdit::DoExit() {
    if (!text().isEmpty() && (Options() & foCaptalizeFirst)) {
        const QString proprio = TString::ProperCase(text());
        if (proprio != text()) {
            setText(proprio);
            FDataLink.Modified();
        }
    }
    FDataLink.Exit();
    EmitirEvento(&TztCustomEdit::Exit);
}

bool TDBEdit::Sobrescreve() const {
    if (TztEdit::Sobrescreve()) return true;
    const TField* campo = Field();
    if (!campo || !inputMask().isEmpty()) return false;
    const TFieldType tipo = campo->DataType();
    return tipo == ftDate || tipo == ftDateTime || tipo == ftTimeStamp;
}

void TDBEdit::KeyPress(QChar& Key) {
    TztEdit::KeyPress(Key);
    if (!Key.isNull() && !FDataLink.AcceptChar(Key)) Key = QChar();
}

// ---------------------------------------------------------------------------------------------------------------
TDBMemo::TDBMemo(QWidget* Parent, const QString& Nome) : QPlainTextEdit(Parent), TDBControl(this) {
    setObjectName(Nome);
    setTabChangesFocus(true);
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    FDataLink.ChangesValue = [](const QKeyEvent& Key) {
        return TDBControlLink::IsEditKey(Key) || Key.key() == Qt::Key_Return || Key.key() == Qt::Key_Enter;
    };
    FDataLink.Show = [this](TField* Field) {
        QString texto = Field ? (Field->IsBlob() ? Field->AsString() : FDataLink.FieldText()) : QString();
        texto.replace(sLineBreak, QStringLiteral("\n"));
        if (texto != toPlainText()) setPlainText(texto);
    };
    FDataLink.Write = [this](TField& Field) {
        QString texto = toPlainText();
        Field.SetAsString(texto.replace(u'\n', sLineBreak));
    };
    FDataLink.SetControlReadOnly = [this](bool Valor) { setReadOnly(Valor); };
    FDataLink.SelectAll = [this] { selectAll(); };
    Ligar(this, &QPlainTextEdit::textChanged, this, [this] { FDataLink.Modified(); });
}

// ---------------------------------------------------------------------------------------------------------------
TDBCheckBox::TDBCheckBox(QWidget* Parent, const QString& Nome) : QCheckBox(Parent), TDBControl(this) {
    setObjectName(Nome);
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    FDataLink.ClickChangesValue = true;
    FDataLink.ChangesValue = [](const QKeyEvent& Key) { return Key.key() == Qt::Key_Space; };
    FDataLink.Show = [this](TField* Field) { Mostrar(Field); };
    FDataLink.Write = [this](TField& Field) { Gravar(Field); };
    Ligar(this, &QAbstractButton::clicked, this, [this] { FDataLink.Modified(); });
}

void TDBCheckBox::SetValueChecked(const QString& Value) {
    FValueChecked = Value;
    Mostrar(Field());
}

void TDBCheckBox::SetValueUnchecked(const QString& Value) {
    FValueUnchecked = Value;
    Mostrar(Field());
}

void TDBCheckBox::Mostrar(TField* Field) {
    bool marcado = false;
    if (Field && !Field->IsNull())
        marcado = Field->DataType() == ftBoolean ? Field->AsBoolean()
                                                 : ztDBEdits_impl::ValorDaLista(FValueChecked, Field->AsString());
    setChecked(marcado);
}

void TDBCheckBox::Gravar(TField& Field) {
    if (Field.DataType() == ftBoolean) {
        Field.SetAsBoolean(isChecked());
        return;
    }
    const QString lista = isChecked() ? FValueChecked : FValueUnchecked;
    const QString valor = lista.section(u';', 0, 0);
    if (valor.isEmpty())
        Field.Clear();
    else
        Field.SetAsString(valor);
}

// ---------------------------------------------------------------------------------------------------------------
TDBComboBox::TDBComboBox(QWidget* Parent, const QString& Nome) : QComboBox(Parent), TDBControl(this) {
    setObjectName(Nome);
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    setMaxVisibleItems(8);
    setInsertPolicy(NoInsert);
    SetStyle(csDropDown);
    FDataLink.ClickChangesValue = true;
    FDataLink.ChangesValue = &ztDBEdits_impl::MudaCombo;
    FDataLink.Show = [this](TField* Field) { ShowField(Field); };
    FDataLink.Write = [this](TField& Field) { WriteField(Field); };
    FDataLink.SetControlReadOnly = [this](bool Valor) {
        if (lineEdit()) lineEdit()->setReadOnly(Valor);
    };
    FDataLink.SelectAll = [this] {
        if (lineEdit()) lineEdit()->selectAll();
    };
    // A choice while the dataset cannot edit is dropped: Modified shows the field again.
    Ligar(this, &QComboBox::activated, this, [this] { FDataLink.Modified(); });
}

void TDBComboBox::SetStyle(TComboBoxStyle Value) {
    FStyle = Value;
    setEditable(Editable());
    if (lineEdit() && lineEdit() != FEditLigado) {
        FEditLigado = lineEdit();
        Ligar(lineEdit(), &QLineEdit::textEdited, this, [this] { FDataLink.Modified(); });
    }
    if (lineEdit()) lineEdit()->setReadOnly(!FDataLink.CanModify());
    ShowField(Field());
}

QStringList TDBComboBox::Items() const {
    QStringList itens;
    for (int i = 0; i < count(); ++i) itens << itemText(i);
    return itens;
}

void TDBComboBox::SetItems(const QStringList& Value) {
    clear();
    addItems(Value);
    ShowField(Field());
}

void TDBComboBox::showPopup() {
    // Guarded: Qt calls it from its own mouse and key handling.
    if (!FDataLink.Edit()) {
        QApplication::beep();
        return;
    }
    QComboBox::showPopup();
}

int TDBComboBox::ChosenIndex() const {
    if (!Editable()) return currentIndex();
    const QString texto = currentText();
    const QStringList itens = Items();
    for (int i = 0; i < itens.size(); ++i)
        if (itens[i].compare(texto, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

void TDBComboBox::ShowField(TField* Field) {
    const QString texto = Field ? Field->Text() : QString();
    const QStringList itens = Items();
    int indice = -1;
    for (int i = 0; i < itens.size() && indice < 0; ++i)
        if (itens[i].compare(texto, Qt::CaseInsensitive) == 0) indice = i;
    setCurrentIndex(indice);
    if (Editable()) setEditText(texto);
}

void TDBComboBox::WriteField(TField& Field) {
    const int indice = ChosenIndex();
    Field.SetText(Editable() ? currentText() : indice >= 0 ? itemText(indice) : QString());
}

// ---------------------------------------------------------------------------------------------------------------
TDBLookupComboBox::TDBLookupComboBox(QWidget* Parent, const QString& Nome) : QComboBox(Parent), TDBControl(this) {
    setObjectName(Nome);
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    setMaxVisibleItems(8);
    auto* linhas = new ztDBEdits_impl::TCamposJuntos(this);
    linhas->setSourceModel(&FListModel);
    FLinhas = linhas;
    setModel(FLinhas);
    FDataLink.ClickChangesValue = true;
    FDataLink.FreeWhenUnbound = true;
    FDataLink.ChangesValue = &ztDBEdits_impl::MudaCombo;
    FDataLink.Show = [this](TField*) { Mostrar(); };
    FDataLink.Write = [this](TField& Field) { Gravar(Field); };
    Ligar(this, &QComboBox::activated, this, [this] { FDataLink.Modified(); });
    // The list's rows changed: the field's row may sit elsewhere now. An
    // unbound list keeps the row the user chose while rows are fetched or
    // others go (the combo itself would move to a neighbour, a row nobody chose).
    Ligar(&FListModel, &QAbstractItemModel::modelReset, this, &TDBLookupComboBox::Mostrar);
    Ligar(&FListModel, &QAbstractItemModel::rowsAboutToBeInserted, this,
          [this] { FManterEscolha = FDataLink.Free() && currentIndex() >= 0; });
    Ligar(&FListModel, &QAbstractItemModel::rowsAboutToBeRemoved, this,
          [this](const QModelIndex&, int Primeira, int Ultima, auto&&...) {
              const int atual = currentIndex();
              FManterEscolha = FDataLink.Free() && atual >= 0 && (atual < Primeira || atual > Ultima);
          });
    for (auto sinal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        Ligar(&FListModel, sinal, this, [this] {
            if (!FManterEscolha) Mostrar();
            FManterEscolha = false;
        });
}

void TDBLookupComboBox::SetListSource(TDataSource* Value) {
    FListModel.SetDataSource(Value);
    Mostrar();
}

void TDBLookupComboBox::SetKeyField(const QString& Value) {
    FKeyField = Value;
    Mostrar();
}

void TDBLookupComboBox::SetListField(const QString& Value) {
    FListField = Value;
    FListModel.Columns().Clear();
    for (const QString& campo : Value.split(u';', Qt::SkipEmptyParts))
        if (!campo.trimmed().isEmpty()) FListModel.Columns().Add(campo.trimmed());
    Mostrar();
}

QVariant TDBLookupComboBox::KeyOf(int Row) const {
    TDataSource* fonte = FListModel.DataSource();
    TDataSet* lista = fonte ? fonte->DataSet() : nullptr;
    QVariant chave;
    if (lista && lista->Active() && !FKeyField.isEmpty())
        lista->ReadGridRow(Row, [&] { chave = lista->FieldByName(FKeyField).Value(); });
    return chave;
}

QVariant TDBLookupComboBox::KeyValue() const { return KeyOf(currentIndex()); }

void TDBLookupComboBox::showPopup() {
    // Without a field the list is a choice the screen reads itself
    // (KeyValue): Edit asks nothing then.
    if (!FDataLink.Edit()) {
        QApplication::beep();
        return;
    }
    QComboBox::showPopup();
}

void TDBLookupComboBox::Mostrar() {
    TField* campo = Field();
    int indice = -1;
    if (campo && !campo->IsNull()) {
        const QVariant valor = campo->Value();
        for (int r = 0; r < FListModel.rowCount() && indice < 0; ++r)
            if (KeyOf(r) == valor) indice = r;
    }
    setCurrentIndex(indice);
}

void TDBLookupComboBox::Gravar(TField& Field) {
    const QVariant chave = KeyValue();
    if (chave.isValid())
        Field.SetValue(chave);
    else
        Field.Clear();
}

// ---------------------------------------------------------------------------------------------------------------
TDBText::TDBText(QWidget* Parent, const QString& Nome) : QLabel(Parent) {
    setObjectName(Nome);
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    FDataLink.OnDataChange = [this] { Mostrar(); };
    FDataLink.OnActiveChange = [this] { Mostrar(); };
}

void TDBText::SetDataSource(TDataSource* Value) {
    FDataLink.SetDataSource(Value);
    Mostrar();
}

void TDBText::SetDataField(const QString& Value) {
    FDataLink.SetFieldName(Value);
    Mostrar();
}

void TDBText::Mostrar() {
    const TField* campo = Field();
    setText(campo ? campo->DisplayText() : QString());
}

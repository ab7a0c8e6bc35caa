// The data-aware edits of the screens (Delphi's DBCtrls): each holds a
// TDBControlLink, which carries the VCL contract (edit on the first key,
// write on exit and before Post, Esc reverts, a failed write keeps the focus).
#pragma once

#include "CustomEdit.h"

#include <DBCtrls.h>
#include <DataSetModel.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QString>
#include <QStringList>

class TDBEdit : public TztEdit, public TDBControl {
    Q_OBJECT
public:
    explicit TDBEdit(QWidget* Parent = nullptr, const QString& Nome = {});
    // The link's flag, as VCL's TDBEdit.ReadOnly (the edit follows it).
    using TDBControl::ReadOnly;
    using TDBControl::SetReadOnly;

protected:
    // The edit's own steps carry the link's: the field is written before the
    // Exit handlers run (they read it), and a failed write keeps the focus
    // through the edit's exit rules.
    void DoEnter() override;
    void DoExit() override;
    void KeyPress(QChar& Key) override;
    // A date field without a mask of its own is typed over as well.
    bool Sobrescreve() const override;

private:
    void Mostrar(TField* Field);
    // The text to store: with the field's edit mask, without its blanks (and literals, when it says so).
    QString Valor() const;
    QString FEditMask;  // the field's, as last applied
    TEditMask FMascara;
};

// Memo fields: line breaks are stored as the old program stored them (CR LF).
class TDBMemo : public QPlainTextEdit, public TDBControl {
    Q_OBJECT
public:
    explicit TDBMemo(QWidget* Parent = nullptr, const QString& Nome = {});

private:
};

// Checked while the field holds ValueChecked ("T"), written as ValueChecked
// or ValueUnchecked ("F"); either may list several values ("S;T"): any of
// them reads, the first is written. Boolean fields read and write booleans.
class TDBCheckBox : public QCheckBox, public TDBControl {
    Q_OBJECT
public:
    explicit TDBCheckBox(QWidget* Parent = nullptr, const QString& Nome = {});
    QString Caption() const { return text(); }
    void SetCaption(const QString& Value) { setText(Value); }
    QString ValueChecked() const { return FValueChecked; }
    void SetValueChecked(const QString& Value);
    QString ValueUnchecked() const { return FValueUnchecked; }
    void SetValueUnchecked(const QString& Value);

private:
    void Mostrar(TField* Field);
    void Gravar(TField& Field);
    QString FValueChecked = QStringLiteral("T");
    QString FValueUnchecked = QStringLiteral("F");
};

enum TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };

// The field's text chosen from Items or (drop-down and simple styles) typed.
class TDBComboBox : public QComboBox, public TDBControl {
    Q_OBJECT
public:
    explicit TDBComboBox(QWidget* Parent = nullptr, const QString& Nome = {});
    TComboBoxStyle Style() const { return FStyle; }
    void SetStyle(TComboBoxStyle Value);
    QStringList Items() const;
    virtual void SetItems(const QStringList& Value);
    int ItemIndex() const { return currentIndex(); }
    void SetItemIndex(int Value) { setCurrentIndex(Value); }
    QString Text() const { return currentText(); }
    int DropDownCount() const { return maxVisibleItems(); }
    void SetDropDownCount(int Value) { setMaxVisibleItems(Value); }

    // Opening the list puts the dataset in edit mode; refused when it cannot.
    void showPopup() override;

protected:
    // Field to display and display to field; the value combo translates.
    virtual void ShowField(TField* Field);
    virtual void WriteField(TField& Field);
    // The typed text's position in the list for the editable styles, the
    // selected one otherwise.
    int ChosenIndex() const;
    bool Editable() const { return FStyle == csDropDown || FStyle == csSimple; }

private:
    TComboBoxStyle FStyle = csDropDown;
    QPointer<QLineEdit> FEditLigado;  // the edit part whose typing is watched
};

// Picks the key of a row of another dataset (ListSource) by showing its
// ListField; the field (DataField) receives the row's KeyField. A ListField
// naming several fields ("CODIGO;DESCRICAO") shows each row as all of them,
// in that order, joined by " - ".
class TDBLookupComboBox : public QComboBox, public TDBControl {
    Q_OBJECT
public:
    explicit TDBLookupComboBox(QWidget* Parent = nullptr, const QString& Nome = {});
    TDataSource* ListSource() const { return FListModel.DataSource(); }
    void SetListSource(TDataSource* Value);  // not owned
    QString KeyField() const { return FKeyField; }
    void SetKeyField(const QString& Value);
    QString ListField() const { return FListField; }
    void SetListField(const QString& Value);
    // The key of the shown row; Null when none.
    QVariant KeyValue() const;
    void showPopup() override;

private:
    void Mostrar();
    void Gravar(TField& Field);
    QVariant KeyOf(int Row) const;
    TDataSetModel FListModel;
    QAbstractItemModel* FLinhas = nullptr;  // FListModel's fields as one text a row, owned by the combo
    QString FKeyField, FListField;
    bool FManterEscolha = false;  // the rows about to change leave the user's choice in the list
};

// The field's DisplayText as a label.
class TDBText : public QLabel {
    Q_OBJECT
public:
    explicit TDBText(QWidget* Parent = nullptr, const QString& Nome = {});
    TDataSource* DataSource() const { return FDataLink.DataSource(); }
    void SetDataSource(TDataSource* Value);
    QString DataField() const { return FDataLink.FieldName(); }
    void SetDataField(const QString& Value);
    TField* Field() const { return FDataLink.Field(); }

private:
    void Mostrar();
    TFieldDataLink FDataLink;
};

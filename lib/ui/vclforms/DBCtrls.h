// Delphi's DBCtrls contract for any Qt editor: the control side of a
// TFieldDataLink. A data-aware control owns one TDBControlLink, tells it how
// to show the field, how to write its value and how to become read-only, and
// calls Modified() when the user changed it; the link does the rest the VCL
// way:
//  - unfocused the control shows the field's DisplayText, focused its Text;
//  - the first key that changes the value puts the dataset in edit mode, and
//    is refused (with a beep) when that is not possible: read-only field,
//    dataset or link, AutoEdit off, or Edit raised;
//  - the value is written on exit and whenever the dataset asks its controls
//    (UpdateRecord, which Post runs), so Post sees what was typed even while
//    the focus is still in the control;
//  - a write that raises is shown and the focus stays in the control;
//  - Esc shows the field again, dropping what was typed.
#pragma once

#include <DB.h>

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <QString>

#include <functional>

class QChar;
class QKeyEvent;
class QWidget;

class TDBControlLink : public QObject {
    Q_OBJECT
public:
    // The control holds the link as a member (so the link goes before the
    // widget's own destructor sends its last focus events) and gets its
    // event filter.
    explicit TDBControlLink(QWidget* Control);
    ~TDBControlLink() override;

    QWidget* Control() const { return FControl; }
    TDataSource* DataSource() const { return FDataLink.DataSource(); }
    void SetDataSource(TDataSource* Value);  // not owned
    QString DataField() const { return FDataLink.FieldName(); }
    void SetDataField(const QString& Value);
    bool ReadOnly() const { return FDataLink.ReadOnly(); }
    void SetReadOnly(bool Value);
    TField* Field() const { return FDataLink.Field(); }
    TFieldDataLink& DataLink() { return FDataLink; }

    bool Focused() const { return FFocused; }
    // No data source or no field name: nothing to show or write.
    bool Unbound() const { return !FDataLink.DataSource() || FDataLink.FieldName().isEmpty(); }
    bool Editing() const { return FDataLink.Editing(); }
    bool CanModify() const { return FDataLink.CanModify(); }
    // Puts the dataset in edit mode; false (after showing why, when Edit
    // raised) when the field cannot be changed now. True without asking
    // anything for an unbound control that is a choice of its own.
    bool Edit();
    // The user changed the control. A change that reached the control without
    // a key (a paste from the context menu, a drop) also asks for edit mode;
    // when refused the control shows the field again.
    void Modified();
    bool IsModified() const { return FDataLink.IsModified(); }
    // Shows the field again, dropping what was typed (Esc).
    void Reset();
    // Writes a pending change now; raises what the field raises.
    void UpdateRecord();
    // The focus arrived: the control shows the field's Text.
    void Enter();
    // The focus leaves: writes a pending change (raising what the field
    // raises, the control still counting as focused), then shows DisplayText.
    void Exit();
    // A typed character: true when the control may take it (the dataset is
    // now editing and the field stores the character); false after a beep.
    bool AcceptChar(QChar Key);
    // The text the control shows for the field: Text while focused and
    // editable, DisplayText otherwise; empty without a field.
    QString FieldText() const;
    // True while Show runs: change signals of the control then are not the user's.
    bool Showing() const { return FShowing > 0; }
    // True when the link leaves the control alone: unbound, and a choice of its own.
    bool Free() const { return FreeWhenUnbound && Unbound(); }

    // The control's side. Show receives the field (null when unbound or
    // inactive) and displays it; Write stores the control's value in the field.
    std::function<void(TField* Field)> Show;
    std::function<void(TField& Field)> Write;
    // The control takes input only while the link edits (VCL: ReadOnly :=
    // not Editing), so nothing reaches the field behind the link's back.
    std::function<void(bool ReadOnly)> SetControlReadOnly;
    // Keys that change the value; default: printable text, Backspace,
    // Delete, Ctrl+V, Ctrl+X and Shift+Insert.
    std::function<bool(const QKeyEvent& Key)> ChangesValue;
    // Selects the control's text (after Esc, and when a write failed).
    std::function<void()> SelectAll;
    // A left click changes the value (check boxes; combo boxes open their
    // list): it asks for edit mode first and is refused like a key.
    bool ClickChangesValue = false;
    // Unbound, the control is a plain choice the screen reads itself (a
    // look-up list of accounts): keys, clicks and choices are its own, with
    // no dataset to put in edit mode and no field to show again. Bound to a
    // field of a closed or read-only dataset it still refuses them.
    bool FreeWhenUnbound = false;
    // False for a control that runs Enter and Exit from its own focus steps
    // (and keeps the focus itself when Exit raises).
    bool WatchFocus = true;
    // The dataset's state changed (controls that enable parts of themselves).
    std::function<void()> OnEditingChange;

    // The default ChangesValue.
    static bool IsEditKey(const QKeyEvent& Key);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void DataChanged();
    void EditingChanged();
    bool KeyPressed(QKeyEvent& Key);
    void Refuse();
    QPointer<QWidget> FControl;
    // Takes the focus when the dataset asks for its field (a required field
    // left empty on Post).
    class TLink : public TFieldDataLink {
    public:
        explicit TLink(TDBControlLink* Owner) : FOwner(Owner) {}

    protected:
        void FocusControl(TField* Field) override;

    private:
        TDBControlLink* FOwner;
    };
    TLink FDataLink{this};
    bool FFocused = false;
    int FShowing = 0;
};

// The data-aware properties of a control, for a control class that derives
// from its Qt widget first and from this second (the link then goes before
// the widget's destructor runs).
class TDBControl {
public:
    TDataSource* DataSource() const { return FDataLink.DataSource(); }
    void SetDataSource(TDataSource* Value) { FDataLink.SetDataSource(Value); }  // not owned
    QString DataField() const { return FDataLink.DataField(); }
    void SetDataField(const QString& Value) { FDataLink.SetDataField(Value); }
    bool ReadOnly() const { return FDataLink.ReadOnly(); }
    void SetReadOnly(bool Value) { FDataLink.SetReadOnly(Value); }
    TField* Field() const { return FDataLink.Field(); }
    TDBControlLink& DataLink() { return FDataLink; }

protected:
    explicit TDBControl(QWidget* Control) : FDataLink(Control) {}
    ~TDBControl() = default;
    TDBControlLink FDataLink;
};

// A Delphi edit mask ("000.000.000-00;0;_") in Qt's form. Delphi's 0 is a
// required digit and 9 an optional one, Qt the reverse; the second field (0)
// says the literals are not stored, the third is the blank character.
class TEditMask {
public:
    static TEditMask FromDelphi(const QString& EditMask);
    bool IsEmpty() const { return FInputMask.isEmpty(); }
    QString InputMask() const { return FInputMask; }  // for QLineEdit::setInputMask
    bool SaveLiterals() const { return FSaveLiterals; }
    // The value to store from the edit's displayText(): without blanks, and
    // without the mask's literals unless SaveLiterals.
    QString Value(const QString& DisplayText) const;

private:
    QString FInputMask;
    QList<bool> FLiteral;  // per position of the text
    QChar FBlank = u'_';
    bool FSaveLiterals = true;
};

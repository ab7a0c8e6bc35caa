// The maker's one-line edit family: a key filter by style, an editing form
// while focused and a display form otherwise (Brazilian separators), typed
// values parsed back from the text, and a look shared by the edits of a group.
#pragma once

#include <Guard.h>
#include <SysUtils.h>

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QString>

#include <concepts>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

enum TAlignment { taLeftJustify, taRightJustify, taCenter };

// TEditType, TFilterEditOption and TFilterEditOptions (a QFlags set).
#include <CustomEditTypes.h>

class TztCustomEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TztCustomEdit(QWidget* Parent = nullptr, const QString& Nome = {});

    TEditType EditStyle() const { return FEditStyle; }
    void SetEditStyle(TEditType Valor);
    int DecimalPlaces() const { return FDecimalPlaces; }
    void SetDecimalPlaces(int Valor);  // 0 to 18
    bool DisplaySymbol() const { return FDisplaySymbol; }
    void SetDisplaySymbol(bool Valor);
    QString DateFormat() const { return FDateFormat; }
    void SetDateFormat(const QString& Valor) { FDateFormat = Valor; }
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Valor);
    QString AcceptChars() const { return FAcceptChars; }
    void SetAcceptChars(const QString& Valor) { FAcceptChars = Valor; }
    TFilterEditOptions Options() const { return FOptions; }
    void SetOptions(TFilterEditOptions Valor) { FOptions = Valor; }
    bool ActiveFocus() const { return FActiveFocus; }
    void SetActiveFocus(bool Valor) { FActiveFocus = Valor; }
    int GroupIndex() const { return FGroupIndex; }
    void SetGroupIndex(int Valor);

    // The toolkit edit's properties the screens use.
    QString Text() const { return text(); }
    void SetText(const QString& Valor) { setText(Valor); }
    bool AutoSelect() const { return FAutoSelect; }
    void SetAutoSelect(bool Valor) { FAutoSelect = Valor; }
    bool ReadOnly() const { return isReadOnly(); }
    void SetReadOnly(bool Valor) { setReadOnly(Valor); }
    int MaxLength() const { return maxLength(); }
    void SetMaxLength(int Valor) { setMaxLength(Valor > 0 ? Valor : 32767); }
    // Shared with the group, like the font.
    QColor Color() const;
    void SetColor(const QColor& Valor);
    bool Ctl3D() const { return hasFrame(); }
    void SetCtl3D(bool Valor);

    double AsFloat() const;
    void SetAsFloat(double Valor);
    // The typed amount read straight to four places, never through a double.
    ::Currency AsCurrency() const;
    qint64 AsInteger() const;
    void SetAsInteger(qint64 Valor);
    // EConvertError for a text that is no date, in Portuguese, naming the
    // field by its label.
    TDateTime AsDateTime() const;
    void SetAsDateTime(TDateTime Valor);
    bool IsEmpty() const;
    // Never raises: a text that is no number reads 0.
    double TextToFloat(const QString& S) const;
    // The digits, separator and sign TextToFloat reads, "0" when none.
    QString TextoNumerico(const QString& S) const;
    // The editing form while focused (with ActiveFocus), the display form otherwise.
    void UpdateDisplay();

    // Used by the Ligar overload below: while this edit runs its Enter or Exit
    // handlers, what they raise comes back to the edit (the exit rules keep
    // the focus) instead of being shown where it arose. True when taken.
    bool RecolherErroDoEvento(std::exception_ptr Erro);

signals:
    // OnEnter and OnExit: focus moving between controls of the window (not
    // the window losing activation or a popup opening).
    void Enter();
    void Exit();

protected:
    virtual void DoEnter();
    // Proper case, the bare day completed, the display form, then Exit; what
    // raises here puts the focus back (see SairDoControle).
    virtual void DoExit();
    // The control's own key event (OnKeyPress), after the style's filter; Key
    // set to a null character discards the key.
    virtual void KeyPress(QChar& Key);
    // True when a typed character replaces the one after the caret, as in a
    // masked field: dates, whose length is fixed.
    virtual bool Sobrescreve() const;
    // The field's name for a message: the label that points at it, else its
    // accessible name, else its object name.
    QString Rotulo() const;
    void ShowFormattedText();
    void ShowEditText();
    // Emits Sinal; the first error one of its handlers raised is raised here.
    void EmitirEvento(void (TztCustomEdit::*Sinal)());

    void focusInEvent(QFocusEvent* Evento) override;
    void focusOutEvent(QFocusEvent* Evento) override;
    void keyPressEvent(QKeyEvent* Evento) override;
    void changeEvent(QEvent* Evento) override;
    bool event(QEvent* Evento) override;

private:
    bool FiltrarTecla(QChar& Key);
    void PrepararSobrescrita(QChar Key);
    bool FiltrarNumero(QChar& Key);
    void SairDoControle();
    void RetomarFoco();
    void DivulgarAparencia();
    bool DataValida(const QString& S) const;

    TEditType FEditStyle = esGeneral;
    int FDecimalPlaces = 0;
    bool FDisplaySymbol = true;
    QString FDateFormat;
    TAlignment FAlignment = taLeftJustify;
    QString FAcceptChars;
    TFilterEditOptions FOptions = foAlpha | foNumeric | foChar;
    bool FDentro = false;  // entered (Enter ran) and not yet left
    bool FActiveFocus = true;
    int FGroupIndex = 0;
    bool FAutoSelect = true;
    bool FCopiandoGrupo = false;  // copying a group member's look: no re-broadcast
    bool FSaindo = false;
    int FEmitindo = 0;
    std::exception_ptr FErroEvento;
};

class TztEdit : public TztCustomEdit {
    Q_OBJECT
public:
    explicit TztEdit(QWidget* Parent = nullptr, const QString& Nome = {});
};

// A decimal edit, two places unless told otherwise.
class TNumEdit : public TztCustomEdit {
    Q_OBJECT
public:
    explicit TNumEdit(QWidget* Parent = nullptr, const QString& Nome = {});
    int Decimals() const { return DecimalPlaces(); }
    void SetDecimals(int Valor) { SetDecimalPlaces(Valor); }
};

enum TLabelPosition { lpAbove, lpBelow, lpLeft, lpRight };

class TztCustomLabeledEdit;

// The caption of a labelled edit; a new caption re-places it beside the edit.
class TBoundLabel : public QLabel {
    Q_OBJECT
public:
    TBoundLabel(TztCustomLabeledEdit* Edit, QWidget* Parent);
    QString Caption() const { return text(); }
    void SetCaption(const QString& Valor);

private:
    TztCustomLabeledEdit* FEdit;  // the owner
};

// An edit with its caption: the label lives beside it in the edit's parent,
// follows its moves, visibility and enabled state, and dies with it.
class TztCustomLabeledEdit : public TztCustomEdit {
    Q_OBJECT
public:
    explicit TztCustomLabeledEdit(QWidget* Parent = nullptr, const QString& Nome = {});
    ~TztCustomLabeledEdit() override;

    TBoundLabel* EditLabel() const { return FEditLabel; }
    TLabelPosition LabelPosition() const { return FLabelPosition; }
    void SetLabelPosition(TLabelPosition Valor);
    int LabelSpacing() const { return FLabelSpacing; }
    void SetLabelSpacing(int Valor);
    // Places the label by the edit's geometry; runs on every move and resize.
    void SetLabelPosicao();

protected:
    void moveEvent(QMoveEvent* Evento) override;
    void resizeEvent(QResizeEvent* Evento) override;
    void changeEvent(QEvent* Evento) override;
    bool event(QEvent* Evento) override;

private:
    QPointer<TBoundLabel> FEditLabel;
    TLabelPosition FLabelPosition = lpAbove;
    int FLabelSpacing = 3;
};

class TztLabeledEdit : public TztCustomLabeledEdit {
    Q_OBJECT
public:
    explicit TztLabeledEdit(QWidget* Parent = nullptr, const QString& Nome = {});
};

// Ligar for the edits' Enter and Exit: the handler's error goes back to the
// edit that is running it, so a handler that raises keeps the focus where it
// is (the old OnExit rule) and a bad date gets "Data inválida". Picked over
// the general Ligar because its signal parameter is more specialised.
template <class S, class R, class M>
requires std::derived_from<S, TztCustomEdit> QMetaObject::Connection Ligar(S* Emissor, void (TztCustomEdit::*Sinal_)(),
                                                                           R* Receptor, M Manipulador) {
    TztCustomEdit* edit = Emissor;
    auto repassar = [edit, Receptor, Manipulador] {
        try {
            if constexpr (std::is_member_function_pointer_v<M>) {
                std::invoke(Manipulador, Receptor);
            } else {
                (void)Receptor;
                std::invoke(Manipulador);
            }
        } catch (...) {
            if (!edit->RecolherErroDoEvento(std::current_exception())) throw;
        }
    };
    // The general Ligar (four template arguments) guards what is not taken.
    return Ligar<TztCustomEdit, void (TztCustomEdit::*)(), R, decltype(repassar)>(edit, Sinal_, Receptor,
                                                                                  std::move(repassar));
}

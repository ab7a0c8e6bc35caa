// The buttons the form's dialog keys know: Esc presses the enabled button
// marked Cancel, Enter the one marked Default (unless the focus is on another
// button), and a click gives the form the button's ModalResult.
#pragma once

#include <QPushButton>
#include <QToolButton>

#include "Forms.h"

class TButton : public QPushButton {
    Q_OBJECT
public:
    explicit TButton(QWidget* Parent = nullptr, const QString& Nome = {});

    QString Caption() const { return text(); }
    void SetCaption(const QString& Texto) { setText(Texto); }
    bool Default() const { return FDefault; }
    void SetDefault(bool Valor);
    bool Cancel() const { return FCancel; }
    void SetCancel(bool Valor) { FCancel = Valor; }
    TModalResult ModalResult() const { return FModalResult; }
    void SetModalResult(TModalResult Valor) { FModalResult = Valor; }

    // The VCL Click: nothing when disabled; otherwise the owning form takes
    // ModalResult, then the clicked signal's handlers run (the constructor
    // connects the modal result first, so a mouse click keeps that order too).
    void Click();

private:
    bool FDefault = false;
    bool FCancel = false;
    TModalResult FModalResult = mrNone;
};

// A flat button with a glyph, beside edits (search, calendar, month back and forth).
class TSpeedButton : public QToolButton {
    Q_OBJECT
public:
    explicit TSpeedButton(QWidget* Parent = nullptr, const QString& Nome = {});
    QString Caption() const { return text(); }
    void SetCaption(const QString& Texto) { setText(Texto); }
    bool Flat() const { return autoRaise(); }
    void SetFlat(bool Valor) { setAutoRaise(Valor); }
    void SetGlyph(const QPixmap& Imagem);
    void Click();   // nothing when disabled
};

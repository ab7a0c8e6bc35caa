// Unit fmDlgOkCancelHelp: the generic dialog with the Ok, Cancela and Ajuda
// buttons at the bottom right.
#pragma once

#include "fmDlgGeneric.h"

class QWidget;
class TztButton;

class TfrmDlgOkCancelHelp : public TfrmDlgGeneric {
    Q_OBJECT
public:
    explicit TfrmDlgOkCancelHelp(QWidget* Owner = nullptr);
    // Ctrl+Enter clicks btnOk, then the generic Enter rule runs.
    void FormKeyDown(Word& Key, TShiftState Shift) override;

protected:
    // Where descendants put their controls: the area above the buttons
    // (below the banner of the banner base). It has no layout of its own.
    QWidget* Corpo() const { return FCorpo; }

    TztButton* btnOk{};
    TztButton* btnCancela{};
    TztButton* btnAjuda{};

private:
    QWidget* FCorpo{};
};

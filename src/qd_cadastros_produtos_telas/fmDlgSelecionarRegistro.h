// Unit fmDlgSelecionarRegistro: a borderless chooser of one row of a grid:
// Enter takes the current row, Esc gives up.
#pragma once

#include <Forms.h>

#include <DB.h>

class TDBGrid;

class TfrmDlgSelecionarRegistro : public TForm {
    Q_OBJECT
public:
    explicit TfrmDlgSelecionarRegistro(QWidget* Owner = nullptr);

    TDataSource DSDados;  // bound by the caller
    TDBGrid* grdDados{};

protected:
    void FormShow() override;
    void FormKeyDown(Word& Key, TShiftState Shift) override;
};

// Unit fmDlgParamDuplicatas: what the second duplicate form prints beside a
// single duplicate: the discount, the date it holds until (printed only with
// "Imp. Data?") and the special conditions. The console reads the edits
// after Ok; the dialog has no Ok logic of its own.
#pragma once

#include <fmDlgOkCancelHelpApp.h>

class QCheckBox;
class TNumEdit;
class TSpeedButton;
class TztEdit;

class TfrmDlgParamDuplicatas : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgParamDuplicatas(QWidget* Owner = nullptr);

    // Up and Down move "Até:" a day, Page Up and Page Down ten days.
    void FormKeyDown(Word& Key, TShiftState Shift) override;
    void MudarAte(int Dias);

    TNumEdit* edtDesconto{};
    TztEdit* edtAte{};
    TSpeedButton* spdAteMais{};
    TSpeedButton* spdAteMenos{};
    TztEdit* edtCond_Especial{};
    QCheckBox* chkImprimirData{};

protected:
    void FormShow() override;

private:
    void CriarComponentes();
};

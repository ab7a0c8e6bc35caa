// Unit fmDlgOkCancelHelpApp: the Ok/Cancela/Ajuda dialog with the product
// banner at the top, the base of the parameter, search and data-entry dialogs.
#pragma once

#include "fmDlgOkCancelHelp.h"

class QFrame;
class QLabel;
class TztLabel;

class TfrmDlgOkCancelHelpApp : public TfrmDlgOkCancelHelp {
    Q_OBJECT
public:
    explicit TfrmDlgOkCancelHelpApp(QWidget* Owner = nullptr);
    // Fills the banner: product name and version, the application's icon, the colour.
    virtual void ExibirIdentificacao();

protected:
    // The creation step, then the banner (after the form's own FormCreate).
    void AfterConstruction() override;

    QFrame* shpMain{};
    QLabel* imgAppIcon{};
    TztLabel* lblProductName{};
    TztLabel* lblAppDescription{};
    TztLabel* lblCopyright{};
    QFrame* shpBehind{};
};

// Unit fmDlgConfiguracoesPesquisaProduto: the station's settings of the
// product search: the field a new search opens on, or the last one used,
// and whether references are also sought among the additional ones. They
// take effect the next time a search opens.
#pragma once

#include <fmDlgOkCancelHelpApp.h>

class QCheckBox;
class QComboBox;
class QLabel;

class TfrmDlgConfiguracoesPesquisaProduto : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgConfiguracoesPesquisaProduto(QWidget* Owner = nullptr);
    // True when the user confirmed (and the settings were written).
    static bool Exibir();

    QLabel* lblCampo{};
    QComboBox* cboCampo{};
    QCheckBox* chkRefAdicionais{};

protected:
    void FormCreate() override;
    void btnOkClick();
};

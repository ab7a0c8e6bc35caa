// Unit frFiltrosTabelaPrecos: the product filter frame of the price-table
// screens: the margin filter added, the observation filter hidden.
#pragma once

#include "frCustomFiltrosProduto.h"

class TfmeFiltrosTabelaPrecos : public TfmeCustomFiltrosProduto {
    Q_OBJECT
public:
    explicit TfmeFiltrosTabelaPrecos(QWidget* Owner = nullptr);

    QCheckBox* chkMargem{};
    QComboBox* cboMargem{};
    QComboBox* cboComparaMargem{};
    TNumEdit* edtMargem1{};
    QLabel* lblE_Margem{};
    TNumEdit* edtMargem2{};

    void chkMargemClick();
    void cboMargemChange();
    void cboComparaMargemChange();

protected:
    // The margin restriction, after all of the base's.
    void AdicionarCriterios(ICriteria& Criteria) override;
};

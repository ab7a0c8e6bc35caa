// Unit frFiltrosManProdutos: the filter frame of the bulk product editing:
// the product frame with six fiscal-code filters (NCM, CST of ICMS and of
// IPI, ANP, CEST, FCI: equal, different or similar) and the fractional-sale
// and weighable flags. Its restriction list is its own, rebuilt whole: the
// search field list names the free-text brand where the base has the NCM.
#pragma once

#include "frCustomFiltrosProduto.h"

class TfmeFiltrosManProdutos : public TfmeCustomFiltrosProduto {
    Q_OBJECT
public:
    explicit TfmeFiltrosManProdutos(QWidget* Owner = nullptr);

    QCheckBox* chkNCM{};
    QComboBox* cboComparaNCM{};
    TztEdit* edtNCM{};
    TSpeedButton* spdFindNCM{};
    QCheckBox* chkCSTIcms{};
    QComboBox* cboComparaCSTIcms{};
    TztEdit* edtCSTIcms{};
    TSpeedButton* spdFindCstIcms{};
    QCheckBox* chkCSTIpi{};
    QComboBox* cboComparaCSTIpi{};
    TztEdit* edtCSTIpi{};
    TSpeedButton* spdFindCSTIPI{};
    QCheckBox* chkANP{};
    QComboBox* cboComparaANP{};
    TztEdit* edtANP{};
    TSpeedButton* spdFindANP{};
    QCheckBox* chkCEST{};
    QComboBox* cboComparaCEST{};
    TztEdit* edtCEST{};
    QCheckBox* chkFCI{};
    QComboBox* cboComparaFCI{};
    TztEdit* edtFCI{};
    QComboBox* cboVendaFracionada{};
    QComboBox* cboPesavel{};

    // The code box's length and characters by its comparator: "Semelhante
    // à..." admits "%" and a longer text.
    void cboComparaNCMChange();
    void cboComparaCSTIcmsChange();
    void cboComparaCSTIpiChange();
    void cboComparaANPChange();
    void cboComparaCESTChange();
    // ESecurityError "Acesso negado" without the query right ("MAN_NCM", "ANP").
    void spdFindNCMClick();
    void spdFindANPClick();
    void spdFindCstIcmsClick();
    void spdFindCSTIPIClick();

protected:
    void AdicionarCriterios(ICriteria& Criteria) override;
    // The second stock choice has no effect here: the typed numbers are always compared.
    void AtualizarVisibilidadeEstoque() override;
    bool eventFilter(QObject* Alvo, QEvent* Evento) override;
};

#include "frFiltrosItensInventario.h"

#include <CustomEdit.h>
#include <uCriteriaImpl.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

namespace frFiltrosItensInventario_impl {

const struct {
    const char *Texto, *Coluna;
} PrecosItem[] = {{"Compra", "i.preco_compra"},
                  {"Custo", "i.preco_custo"},
                  {"Custo Médio (Contábil)", "i.preco_contabil"},
                  {"Venda", "i.preco_venda"}};

}  // namespace frFiltrosItensInventario_impl

using namespace frFiltrosItensInventario_impl;

TfmeFiltrosItensInventario::TfmeFiltrosItensInventario(QWidget* Owner) : TfmeCustomFiltrosProduto(Owner) {
    setObjectName(QStringLiteral("fmeFiltrosItensInventario"));
    chkEstoque->setText(QStringLiteral("Quantidade"));
    cboPreco->clear();
    for (const auto& p : PrecosItem) cboPreco->addItem(QString::fromUtf8(p.Texto), QString::fromLatin1(p.Coluna));
    cboPreco->setCurrentIndex(0);
    AtualizarVisibilidadeEstoque();
}

void TfmeFiltrosItensInventario::AtualizarVisibilidadeEstoque() {
    const bool ligado = chkEstoque->isChecked();
    const bool entre = cboComparacao->currentIndex() == cmpEntre;
    cboEstoque->hide();
    cboEstoque2->hide();
    cboComparacao->setVisible(ligado);
    edtEstoque1->setVisible(ligado);
    lblE->setVisible(ligado && entre);
    edtEstoque2->setVisible(ligado && entre);
}

void TfmeFiltrosItensInventario::MontarCriterios(QString& Where) {
    ICriteriaPtr criteria = CriteriaFactory->NovaCriteria();
    CriterioProcura(*criteria, QStringLiteral("i.acodproduto"));
    CriterioObservacao(*criteria);
    CriteriosCodigos(*criteria, true);
    CriterioLocalizacao(*criteria);
    CriterioEmBalanco(*criteria);
    if (chkEstoque->isChecked())
        CriterioComparado(*criteria, QStringLiteral("i.quant"), cboComparacao->currentIndex(), edtEstoque1->AsFloat(),
                          edtEstoque2->AsFloat());
    CriterioInativos(*criteria);
    CriterioData(*criteria);
    if (chkPreco->isChecked())
        CriterioComparado(*criteria, ColunaPreco(), cboComparaPreco->currentIndex(), edtPreco1->AsFloat(),
                          edtPreco2->AsFloat());
    CriterioTipoProduto(*criteria);
    DoAdicionarCriterios(*criteria);
    const QString texto = criteria->GetWhere();
    if (!texto.trimmed().isEmpty()) Where = texto;
}

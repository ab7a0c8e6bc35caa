#include "frFiltrosTabelaPrecos.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <uCriteriaImpl.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace frFiltrosTabelaPrecos_impl {

// Both retail prices share one margin, and so do both wholesale ones.
const struct {
    const char *Texto, *Coluna;
} Margens[] = {
    {"Margem Varejo ", "nlucro"}, {"Margem A", "nlucro_a"}, {"Margem B", "nlucro_b"}, {"Margem Atacado", "nlucro2"}};

}  // namespace frFiltrosTabelaPrecos_impl

using namespace frFiltrosTabelaPrecos_impl;

TfmeFiltrosTabelaPrecos::TfmeFiltrosTabelaPrecos(QWidget* Owner) : TfmeCustomFiltrosProduto(Owner) {
    setObjectName(QStringLiteral("fmeFiltrosTabelaPrecos"));
    chkObservacao->setChecked(false);
    chkObservacao->hide();
    edtObservacao->hide();

    chkMargem = new QCheckBox(QStringLiteral("Margem"), this);
    chkMargem->setObjectName(QStringLiteral("chkMargem"));
    cboMargem = new QComboBox(this);
    cboMargem->setObjectName(QStringLiteral("cboMargem"));
    for (const auto& m : Margens) cboMargem->addItem(QString::fromUtf8(m.Texto), QString::fromLatin1(m.Coluna));
    cboComparaMargem = NovoComparador(this, "cboComparaMargem");
    edtMargem1 = NovoValor(this, "edtMargem1");
    lblE_Margem = new QLabel(QStringLiteral("E"), this);
    lblE_Margem->setObjectName(QStringLiteral("lblE_Margem"));
    edtMargem2 = NovoValor(this, "edtMargem2");
    auto* controles = new QHBoxLayout;
    controles->setSpacing(4);
    for (QWidget* w :
         std::initializer_list<QWidget*>{cboMargem, cboComparaMargem, edtMargem1, lblE_Margem, edtMargem2}) {
        controles->addWidget(w);
        w->hide();
    }
    controles->addStretch();
    // Appended under the base's rows.
    const int linha = GradeDireita()->rowCount();
    GradeDireita()->addWidget(chkMargem, linha, 0);
    GradeDireita()->addLayout(controles, linha, 1);

    Ligar(chkMargem, &QCheckBox::clicked, this, [this] { chkMargemClick(); });
    Ligar(cboMargem, &QComboBox::activated, this, [this] { cboMargemChange(); });
    Ligar(cboComparaMargem, &QComboBox::activated, this, [this] { cboComparaMargemChange(); });
}

void TfmeFiltrosTabelaPrecos::AdicionarCriterios(ICriteria& Criteria) {
    if (chkMargem->isChecked())
        CriterioComparado(Criteria, cboMargem->currentData().toString(), cboComparaMargem->currentIndex(),
                          edtMargem1->AsFloat(), edtMargem2->AsFloat());
}

void TfmeFiltrosTabelaPrecos::chkMargemClick() {
    MostrarLinha(chkMargem, {cboComparaMargem, cboMargem, edtMargem1}, cboComparaMargem, lblE_Margem, edtMargem2);
}

void TfmeFiltrosTabelaPrecos::cboMargemChange() {
    AplicarRegraEntre(chkMargem, cboComparaMargem, lblE_Margem, edtMargem2);
}

void TfmeFiltrosTabelaPrecos::cboComparaMargemChange() {
    chkMargem->setChecked(true);
    chkMargemClick();
}

/*
 * Adds grouping, CFOP and model options to the period dialog, for a direction fixed at
 * construction. One table feeds both the model names in the combo and the codes returned by
 * CodigosModelos, so the selected index links name and code. ObterParametros packs the choices
 * into a list of four.
 */
#include "fmDlgParamRelDocFiscPorCSTCFOP.h"

#include <CustomEdit.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QVBoxLayout>

namespace fmDlgParamRelDocFiscPorCSTCFOP_impl {

// The row order is shared by the combo and CodigosModelos. A new row placed before NF-e also moves
// the default index 3 set in the constructor.
const struct {
    const char* Nome;
    const char* Codigo;
} Modelos[] = {{"NF1", "01"}, {"Nota Fiscal ao Consumidor", "02"}, {"Cupom Fiscal", "37"},
               {"NF-e", "55"}, {"CF-e", "59"},                     {"NFC-e", "65"}};

}  // namespace fmDlgParamRelDocFiscPorCSTCFOP_impl

using namespace fmDlgParamRelDocFiscPorCSTCFOP_impl;

// The comparison is exact, so a missing Tipo or a lowercase e also gives S. FTipo does not change
// afterwards.
TfrmDlgParamRelDocFiscPorCSTCFOP::TfrmDlgParamRelDocFiscPorCSTCFOP(QWidget* Owner, const QVariant& Tipo)
    : TfrmDlgParamRelPeriodo(Owner), FTipo(Tipo.toString() == QLatin1String("E") ? QStringLiteral("E")
                                                                                    : QStringLiteral("S")) {
    setObjectName(QStringLiteral("frmDlgParamRelDocFiscPorCSTCFOP"));
    SetCaption(QStringLiteral("Documentos Fiscais Por CST/CFOP"));
    auto* g = new QGridLayout;
    chkAgruparPorData = new QCheckBox(QStringLiteral("Agrupar por data"), Corpo());
    chkAgruparPorData->setObjectName(QStringLiteral("chkAgruparPorData"));
    chkCFOP = new QCheckBox(QStringLiteral("CFOP"), Corpo());
    chkCFOP->setObjectName(QStringLiteral("chkCFOP"));
    edtCFOP = new TztEdit(Corpo(), QStringLiteral("edtCFOP"));
    edtCFOP->SetOptions(foNumeric);
    edtCFOP->SetMaxLength(4);
    edtCFOP->setMaximumWidth(70);
    edtCFOP->SetText(QStringLiteral("0000"));
    chkModelo = new QCheckBox(QStringLiteral("Modelo"), Corpo());
    chkModelo->setObjectName(QStringLiteral("chkModelo"));
    cboModelo = new QComboBox(Corpo());
    cboModelo->setObjectName(QStringLiteral("cboModelo"));
    for (const auto& m : Modelos) cboModelo->addItem(QString::fromUtf8(m.Nome));
    cboModelo->setCurrentIndex(3);  // NF-e
    g->addWidget(chkAgruparPorData, 0, 0, 1, 2);
    g->addWidget(chkCFOP, 1, 0);
    g->addWidget(edtCFOP, 1, 1, Qt::AlignLeft);
    g->addWidget(chkModelo, 2, 0);
    g->addWidget(cboModelo, 2, 1);
    g->setColumnStretch(1, 1);
    auto* corpo = static_cast<QVBoxLayout*>(Corpo()->layout());
    // Requires the base body to use a QVBoxLayout; the options go in after its first item.
    corpo->insertLayout(1, g);
}

QStringList TfrmDlgParamRelDocFiscPorCSTCFOP::CodigosModelos() {
    QStringList c;
    for (const auto& m : Modelos) c << QLatin1String(m.Codigo);
    return c;
}

// The places do not follow the screen, where CFOP stands above the model: here the model comes
// first. With only the model checked and left at NF-e, the result is [false, 55, Null, S]. The
// CFOP edit stays enabled while its box is off, but its text is then ignored. A combo without a
// selection gives Null as well.
void TfrmDlgParamRelDocFiscPorCSTCFOP::ObterParametros(QVariant& Parametros) {
    const int modelo = cboModelo->currentIndex();
    Parametros = QVariantList{
        chkAgruparPorData->isChecked(),
        chkModelo->isChecked() && modelo >= 0 ? QVariant(CodigosModelos().value(modelo)) : QVariant(),
        chkCFOP->isChecked() ? QVariant(edtCFOP->Text().trimmed()) : QVariant(), FTipo};
}

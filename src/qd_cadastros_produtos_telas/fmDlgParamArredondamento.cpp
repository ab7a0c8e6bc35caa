/*
 * Runs a one-field modal dialog and hands its number back through a reference. Executar creates
 * the form, waits for the user and copies the spin box value only after Ok, so a cancelled dialog
 * leaves the caller's variable as it was.
 */
#include "fmDlgParamArredondamento.h"

#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>

TfrmDlgParamArredondamento::TfrmDlgParamArredondamento(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) {
    setObjectName(QStringLiteral("frmDlgParamArredondamento"));
    SetCaption(QStringLiteral("Parâmetros de arredondamento"));
    SetClientSize(340, 150);
    edtQtdeCasasDecimais = new QSpinBox(Corpo());
    edtQtdeCasasDecimais->setObjectName(QStringLiteral("edtQtdeCasasDecimais"));
    edtQtdeCasasDecimais->setRange(0, 2);
    // Each run builds a new form, so the box starts at 1 and not at the caller's present value,
    // which Executar never reads.
    edtQtdeCasasDecimais->setValue(1);
    auto* g = new QGridLayout(Corpo());
    g->setContentsMargins(24, 12, 24, 4);
    g->addWidget(new QLabel(QStringLiteral("Quantidade de casas decimais:"), Corpo()), 0, 0);
    g->addWidget(edtQtdeCasasDecimais, 0, 1);
    g->setRowStretch(1, 1);
}

bool TfrmDlgParamArredondamento::Executar(int& QtdeCasasDecimais) {
    TFormPtr<TfrmDlgParamArredondamento> f(TForm::Create<TfrmDlgParamArredondamento>());
    if (f->ShowModal() != mrOk) return false;
    QtdeCasasDecimais = f->edtQtdeCasasDecimais->value();
    return true;
}

#include "fmDlgReajustePrecos.h"

#include <CustomEdit.h>
#include <Guard.h>

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>

TfrmDlgReajustePrecos::TfrmDlgReajustePrecos(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) {
    setObjectName(QStringLiteral("frmDlgReajustePrecos"));
    SetCaption(QStringLiteral("Reajuste de Preços"));
    SetClientSize(340, 190);
    edtPercentual = new TNumEdit(Corpo(), QStringLiteral("edtPercentual"));
    edtPercentual->SetDecimals(4);
    edtPercentual->SetAsFloat(0);
    chkArredondar = new QCheckBox(QStringLiteral("Arredondar"), Corpo());
    chkArredondar->setObjectName(QStringLiteral("chkArredondar"));
    chkArredondar->setChecked(true);
    edtDecimais = new QSpinBox(Corpo());
    edtDecimais->setObjectName(QStringLiteral("edtDecimais"));
    edtDecimais->setRange(0, 2);
    edtDecimais->setValue(1);
    lblDecimais = new QLabel(QStringLiteral("Decimais:"), Corpo());
    auto* g = new QGridLayout(Corpo());
    g->setContentsMargins(24, 12, 24, 4);
    g->addWidget(new QLabel(QStringLiteral("Percentual:"), Corpo()), 0, 0);
    g->addWidget(edtPercentual, 0, 1);
    g->addWidget(chkArredondar, 1, 0, 1, 2);
    g->addWidget(lblDecimais, 2, 0);
    g->addWidget(edtDecimais, 2, 1);
    g->setRowStretch(3, 1);
    Ligar(chkArredondar, &QCheckBox::toggled, this, &TfrmDlgReajustePrecos::chkArredondarClick);
}

void TfrmDlgReajustePrecos::chkArredondarClick() {
    edtDecimais->setEnabled(chkArredondar->isChecked());
    lblDecimais->setEnabled(chkArredondar->isChecked());
}

bool TfrmDlgReajustePrecos::Obter(double& Percentual, bool& Arredondar, int& Decimais) {
    TFormPtr<TfrmDlgReajustePrecos> f(TForm::Create<TfrmDlgReajustePrecos>());
    if (f->ShowModal() != mrOk) return false;
    Percentual = f->edtPercentual->AsFloat();
    Arredondar = f->chkArredondar->isChecked();
    Decimais = f->edtDecimais->value();
    return true;
}

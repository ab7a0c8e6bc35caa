#include "fmDlgParamRelFluxoCaixa.h"

#include <CustomEdit.h>
#include <Forms.h>
#include <Guard.h>
#include <fmDlgParamRelPeriodo.h>
#include <frPeriodo.h>
#include <ztButton.h>

#include <QComboBox>
#include <QFormLayout>
#include <QVBoxLayout>

TfrmDlgParamRelFluxoCaixa::TfrmDlgParamRelFluxoCaixa(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) {
    setObjectName(QStringLiteral("frmDlgParamRelFluxoCaixa"));
    SetCaption(QString::fromUtf8("Relatório de Fluxo de Caixa"));
    SetClientSize(340, 220);
    btnAjuda->hide();
    btnOk->SetModalResult(mrNone);
    auto* v = new QVBoxLayout(Corpo());
    v->setContentsMargins(24, 8, 24, 4);
    fmePeriodo1 = new TfmePeriodo(Corpo());
    fmePeriodo1->setObjectName(QStringLiteral("fmePeriodo1"));
    v->addWidget(fmePeriodo1);
    auto* f = new QFormLayout();
    cboTipo = new QComboBox(Corpo());
    cboTipo->setObjectName(QStringLiteral("cboTipo"));
    cboTipo->addItems({QString::fromUtf8("Analítico"), QString::fromUtf8("Sintético")});
    cboTipo->setCurrentIndex(0);
    f->addRow(QStringLiteral("Tipo:"), cboTipo);
    edtSaldoIni = new TztEdit(Corpo(), QStringLiteral("edtSaldoIni"));
    edtSaldoIni->SetEditStyle(esCurrency);
    edtSaldoIni->SetDecimalPlaces(2);
    edtSaldoIni->SetDisplaySymbol(true);
    edtSaldoIni->SetAsFloat(0);
    f->addRow(QStringLiteral("Saldo Inicial"), edtSaldoIni);
    v->addLayout(f);
    v->addStretch();
    Ligar(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
}

void TfrmDlgParamRelFluxoCaixa::btnOkClick() {
    RecusarPeriodoInvertido(*fmePeriodo1);
    SetModalResult(mrOk);
}

bool TfrmDlgParamRelFluxoCaixa::EscolherParametros(IPeriodoPtr& Periodo, int& Tipo, Currency& SaldoInicial) {
    TFormPtr<TfrmDlgParamRelFluxoCaixa> f(TForm::Create<TfrmDlgParamRelFluxoCaixa>());
    if (f->ShowModal() != mrOk) return false;
    Periodo = f->fmePeriodo1->GetPeriodo();
    Tipo = f->cboTipo->currentIndex();
    SaldoInicial = f->edtSaldoIni->AsCurrency();
    return true;
}

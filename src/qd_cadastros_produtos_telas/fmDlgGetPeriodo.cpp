#include "fmDlgGetPeriodo.h"

#include <Guard.h>
#include <Variants.h>
#include <frPeriodo.h>
#include <ztButton.h>
#include <ztDialogs.h>

#include <QVBoxLayout>

TfrmDlgGetPeriodo::TfrmDlgGetPeriodo(QWidget* Owner) : TfrmDlgOkCancelHelp(Owner) {
    setObjectName(QStringLiteral("frmDlgGetPeriodo"));
    SetCaption(QStringLiteral("Período"));
    SetClientSize(322, 110);
    auto* layout = new QVBoxLayout(Corpo());
    layout->setContentsMargins(36, 8, 36, 4);
    fmePeriodo = new TfmePeriodo(Corpo());
    fmePeriodo->setObjectName(QStringLiteral("fmePeriodo"));
    layout->addWidget(fmePeriodo);
    layout->addStretch();
    btnOk->SetModalResult(mrNone);
    Ligar(btnOk, &QPushButton::clicked, this, &TfrmDlgGetPeriodo::btnOkClick);
}

void TfrmDlgGetPeriodo::btnOkClick() {
    if (fmePeriodo->GetDataInicial().isNull() || fmePeriodo->GetDataFinal().isNull()) {
        MostrarAviso(QStringLiteral("Informe as duas datas do período."));
        return;
    }
    SetModalResult(mrOk);
}

bool TfrmDlgGetPeriodo::Obter(TDateTime& DataIni, TDateTime& DataFin) {
    TFormPtr<TfrmDlgGetPeriodo> f(TForm::Create<TfrmDlgGetPeriodo>());
    if (f->ShowModal() != mrOk) return false;
    DataIni = VarToDateTime(f->fmePeriodo->GetDataInicial());
    DataFin = VarToDateTime(f->fmePeriodo->GetDataFinal());
    return true;
}

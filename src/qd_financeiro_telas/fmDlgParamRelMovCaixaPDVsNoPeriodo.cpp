#include "fmDlgParamRelMovCaixaPDVsNoPeriodo.h"

#include "repMovimentacaoCaixaNoPeriodo.h"

#include <Forms.h>
#include <Guard.h>
#include <fmDlgParamRelPeriodo.h>
#include <frPeriodo.h>
#include <uCamposRelatorios.h>
#include <ztButton.h>

#include <QCheckBox>
#include <QComboBox>
#include <QVBoxLayout>

TfrmDlgParamRelMovCaixaPDVsNoPeriodo::TfrmDlgParamRelMovCaixaPDVsNoPeriodo(QWidget* Owner)
    : TfrmDlgOkCancelHelpApp(Owner) {
    setObjectName(QStringLiteral("frmDlgParamRelMovCaixaPDVsNoPeriodo"));
    SetCaption(QString::fromUtf8("Movimentação dos caixas no período por estação"));
    SetClientSize(440, 260);
    QVBoxLayout* v = CorpoComPeriodo(*Corpo(), fmePeriodo1);
    dlcbEstacao = CampoEstacao(*Corpo(), *v, QString::fromUtf8("&Estação:"));
    chkExibirDetalhes = new QCheckBox(QStringLiteral("Exibir detalhes"), Corpo());
    chkExibirDetalhes->setObjectName(QStringLiteral("chkExibirDetalhes"));
    v->addWidget(chkExibirDetalhes);
    v->addStretch();
    btnOk->SetModalResult(mrNone);
    Ligar(btnOk, &QPushButton::clicked, this, &TfrmDlgParamRelMovCaixaPDVsNoPeriodo::btnOkClick);
}

void TfrmDlgParamRelMovCaixaPDVsNoPeriodo::btnOkClick() {
    RecusarPeriodoInvertido(*fmePeriodo1);
    TqrMovimentacaoCaixaNoPeriodo::Visualizar(EstacaoEscolhida(*dlcbEstacao).toInt(), fmePeriodo1->GetPeriodo(),
                                              chkExibirDetalhes->isChecked());
}

void TfrmDlgParamRelMovCaixaPDVsNoPeriodo::Abrir() {
    TFormPtr<TfrmDlgParamRelMovCaixaPDVsNoPeriodo> f(TForm::Create<TfrmDlgParamRelMovCaixaPDVsNoPeriodo>());
    f->ShowModal();
}

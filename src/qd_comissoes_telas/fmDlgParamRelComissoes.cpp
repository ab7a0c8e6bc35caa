#include "fmDlgParamRelComissoes.h"

#include <CustomEdit.h>
#include <DateUtils.h>
#include <Forms.h>
#include <Guard.h>
#include <MessageHook.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmRelatorios.h>
#include <frPeriodo.h>
#include <uCamposRelatorios.h>
#include <ztButton.h>

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

TfrmDlgParamRelComissoes::TfrmDlgParamRelComissoes(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) {
    CriarComponentes();
}

void TfrmDlgParamRelComissoes::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgParamRelComissoes"));
    SetCaption(QString::fromUtf8("Relatório de Comissões"));
    btnOk->SetModalResult(mrNone);
    Ligar(btnOk, &QPushButton::clicked, this, &TfrmDlgParamRelComissoes::btnOkClick);
    QVBoxLayout* corpo = CorpoComPeriodo(*Corpo(), fmePeriodo1);
    auto* tipo = new QHBoxLayout;
    tipo->addWidget(new QLabel(QStringLiteral("Tipo:"), Corpo()));
    cboTipo = new QComboBox(Corpo());
    cboTipo->setObjectName(QStringLiteral("cboTipo"));
    cboTipo->addItems({QString::fromUtf8("Analítico"), QString::fromUtf8("Sintético")});
    tipo->addWidget(cboTipo);
    tipo->addStretch(1);
    corpo->addLayout(tipo);
    const auto caixa = [this](const char* Nome, const char* Texto, bool Marcada) {
        auto* c = new QCheckBox(QString::fromUtf8(Texto), Corpo());
        c->setObjectName(QLatin1String(Nome));
        c->setChecked(Marcada);
        return c;
    };
    chkVendedores = caixa("chkVendedores", "Vendedores", true);
    chkCorretores = caixa("chkCorretores", "Corretores", true);
    chkConsAtual = caixa("chkConsAtual", "Considerar comissão atual", true);
    chkConsAtual->hide();
    chkDigitador = caixa("chkDigitador", "Digitador", false);
    edtComissao = new TztEdit(Corpo(), QStringLiteral("edtComissao"));
    edtComissao->SetEditStyle(esPercentage);
    edtComissao->SetText(QStringLiteral("0,00%"));
    edtComissao->setFixedWidth(80);
    edtComissao->hide();
    auto* pessoas = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{chkVendedores, chkCorretores, chkDigitador, edtComissao})
        pessoas->addWidget(w);
    pessoas->addStretch(1);
    corpo->addLayout(pessoas);
    corpo->addStretch(1);
    Ligar(chkDigitador, &QCheckBox::clicked, this, &TfrmDlgParamRelComissoes::chkDigitadorClick);
    Ligar(chkVendedores, &QCheckBox::clicked, this, &TfrmDlgParamRelComissoes::chkPessoasClick);
    Ligar(chkCorretores, &QCheckBox::clicked, this, &TfrmDlgParamRelComissoes::chkPessoasClick);
    SetClientSize(440, 230);
}

bool TfrmDlgParamRelComissoes::Exibir() {
    TFormPtr<TfrmDlgParamRelComissoes> dialogo(TForm::Create<TfrmDlgParamRelComissoes>());
    return dialogo->ShowModal() == mrOk;
}

void TfrmDlgParamRelComissoes::chkDigitadorClick() {
    if (chkDigitador->isChecked()) {
        chkVendedores->setChecked(false);
        chkCorretores->setChecked(false);
    }
    edtComissao->setVisible(chkDigitador->isChecked());
}

void TfrmDlgParamRelComissoes::chkPessoasClick() {
    chkDigitador->setChecked(!chkVendedores->isChecked() && !chkCorretores->isChecked());
    edtComissao->setVisible(chkDigitador->isChecked());
}

int TfrmDlgParamRelComissoes::Opcoes() const {
    if (chkDigitador->isChecked()) return 8;
    return (chkVendedores->isChecked() ? 1 : 0) | (chkCorretores->isChecked() ? 2 : 0) |
           (chkConsAtual->isChecked() ? 4 : 0);
}

void TfrmDlgParamRelComissoes::btnOkClick() {
    const double percentual = edtComissao->AsFloat();
    if (chkDigitador->isChecked() && qAbs(percentual) < 0.000001) {
        MessageBox(QStringLiteral("Informe a comissão do digitador"), Caption(), MB_OK | MB_ICONWARNING);
        edtComissao->setFocus();
        return;
    }
    TDateTime inicio, fim;
    LerPeriodo(*fmePeriodo1, inicio, fim);
    if (Relatorios)
        Relatorios->VisualizarComissoes(cboTipo->currentIndex(), Opcoes(), StartOfTheDay(inicio), EndOfTheDay(fim),
                                        percentual);
}

/*
 * Builds the locality filter dialog and turns its controls into the parameter record that the
 * report runs on. CriarComponentes lays out the controls and connects Ok to GerarRelatorio, which
 * calls Parametros and passes the result on. Parametros throws when the period is incomplete, so
 * no report starts in that case. A derived dialog can add rows through the kept grid and replace
 * the report by overriding GerarRelatorio.
 */
#include "fmDlgParamRelCRLocalidade.h"

#include <CustomEdit.h>
#include <Forms.h>
#include <Guard.h>
#include <Variants.h>
#include <frPeriodo.h>
#include <uAppCore.h>
#include <uUFsComNome.h>
#include <ztButton.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace fmDlgParamRelCRLocalidade_impl {

}  // namespace fmDlgParamRelCRLocalidade_impl

using namespace fmDlgParamRelCRLocalidade_impl;

TfrmDlgParamRelCRLocalidade::TfrmDlgParamRelCRLocalidade(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) {
    CriarComponentes();
}

void TfrmDlgParamRelCRLocalidade::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgParamRelCRLocalidade"));
    SetCaption(QStringLiteral("Contas a Receber por Localidade"));
    SetClientSize(440, 300);
    auto* v = new QVBoxLayout(Corpo());
    v->setContentsMargins(12, 8, 12, 4);
    FGrade = new QGridLayout;
    cboTipoData = new QComboBox(Corpo());
    cboTipoData->setObjectName(QStringLiteral("cboTipoData"));
    cboTipoData->addItems({QString::fromUtf8("Data Emissão"), QStringLiteral("Data Vencimento")});
    // Parametros casts the combo index straight to TTipoData, so the items above must stay in the
    // order of that enum.
    cboTipoData->setCurrentIndex(TParamRelCRLocalidade::tdVencimento);
    fmePeriodo1 = new TfmePeriodo(Corpo());
    fmePeriodo1->setObjectName(QStringLiteral("fmePeriodo1"));
    cboEstado = new QComboBox(Corpo());
    cboEstado->setObjectName(QStringLiteral("cboEstado"));
    // Index 0 stands for no state filter; Parametros depends on this entry coming before the
    // states.
    cboEstado->addItem(QString::fromUtf8("Todas as Regiões"));
    cboEstado->addItems(UFsComNome());
    chkBairro = new QCheckBox(QStringLiteral("Bairro"), Corpo());
    chkBairro->setObjectName(QStringLiteral("chkBairro"));
    edtBairro = new TztEdit(Corpo(), QStringLiteral("edtBairro"));
    chkCidade = new QCheckBox(QStringLiteral("Cidade"), Corpo());
    chkCidade->setObjectName(QStringLiteral("chkCidade"));
    edtCidade = new TztEdit(Corpo(), QStringLiteral("edtCidade"));
    FGrade->addWidget(new QLabel(QStringLiteral("Tipo Data"), Corpo()), 0, 0);
    FGrade->addWidget(cboTipoData, 0, 1);
    FGrade->addWidget(fmePeriodo1, 1, 0, 1, 2);
    FGrade->addWidget(new QLabel(QStringLiteral("Estado:"), Corpo()), 2, 0);
    FGrade->addWidget(cboEstado, 2, 1);
    FGrade->addWidget(chkBairro, 3, 0);
    FGrade->addWidget(edtBairro, 3, 1);
    FGrade->addWidget(chkCidade, 4, 0);
    FGrade->addWidget(edtCidade, 4, 1);
    FGrade->setColumnStretch(1, 1);
    v->addLayout(FGrade);
    v->addStretch();
    // Text made of spaces alone counts as empty and unticks the box. The init-capture is there
    // because a lambda could not capture a structured binding by name before C++20.
    for (auto [check, edit] : {std::pair{chkBairro, edtBairro}, std::pair{chkCidade, edtCidade}})
        Ligar(edit, &QLineEdit::textChanged, this,
              [check = check](const QString& Texto) { check->setChecked(!Texto.trimmed().isEmpty()); });
    setTabOrder(cboTipoData, fmePeriodo1);
    setTabOrder(fmePeriodo1, cboEstado);
    setTabOrder(cboEstado, edtBairro);
    setTabOrder(edtBairro, edtCidade);
    // With no modal result, Ok does not close the dialog, and the user can change the filters and
    // run the report again.
    btnOk->SetModalResult(mrNone);
    // The call is virtual and made at click time, so a derived dialog gets its own report without
    // connecting Ok again.
    Ligar(btnOk, &QPushButton::clicked, this, [this] { GerarRelatorio(); });
}

TParamRelCRLocalidade TfrmDlgParamRelCRLocalidade::Parametros() const {
    const QVariant ini = fmePeriodo1->GetDataInicial(), fin = fmePeriodo1->GetDataFinal();
    if (ini.isNull() || fin.isNull())
        throw uAppCore::EValidationError(QString::fromUtf8("Informe o período do relatório."));
    TParamRelCRLocalidade p;
    // A combo with nothing selected has index -1, which is raised to 0, the first date kind.
    p.TipoData = TParamRelCRLocalidade::TTipoData(std::max(0, cboTipoData->currentIndex()));
    p.DataIni = VarToDateTime(ini);
    p.DataFin = VarToDateTime(fin);
    // The first two characters of the item are taken as the state code: an item starting with SP
    // gives SP. At index 0 the field keeps its default.
    if (cboEstado->currentIndex() > 0) p.UF = cboEstado->currentText().left(2);
    // The box decides, not the text: a box unticked by hand drops the filter although its text is
    // still there.
    if (chkBairro->isChecked()) p.Bairro = edtBairro->Text().trimmed();
    if (chkCidade->isChecked()) p.Cidade = edtCidade->Text().trimmed();
    return p;
}

void TfrmDlgParamRelCRLocalidade::GerarRelatorio() { TqrCRLocalidade::Imprimir(Parametros()); }

void TfrmDlgParamRelCRLocalidade::Executar() {
    TFormPtr<TfrmDlgParamRelCRLocalidade> dialogo(TForm::Create<TfrmDlgParamRelCRLocalidade>());
    dialogo->ShowModal();
}

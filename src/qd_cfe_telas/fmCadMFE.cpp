#include "fmCadMFE.h"

#include "dmMFE.h"
#include "fmDlgPesquisaMFE.h"

#include <CustomEdit.h>
#include <Math.h>
#include <StdCtrls.h>
#include <SysUtils.h>
#include <dmUsuarios.h>
#include <ztDBEdits.h>
#include <ztDBUtils.h>
#include <ztDialogs.h>

#include <QGridLayout>
#include <QLabel>
#include <QToolBar>
#include <QToolButton>

TfrmCadMFE::TfrmCadMFE(QWidget* Owner) : TfrmCad2Flds(Owner) { CriarComponentes(); }

// The object's queries run on the form's session, which goes before the
// form's children do.
TfrmCadMFE::~TfrmCadMFE() {
    DSDados.SetDataSet(nullptr);
    delete FMFE;
}

void TfrmCadMFE::Exibir() { TForm::Create<TfrmCadMFE>()->Show(); }

void TfrmCadMFE::CriarComponentes() {
    setObjectName(QStringLiteral("frmCadMFE"));
    SetCaption(QStringLiteral("Cadastro de MFE (Módulo fiscal eletrônico)"));
    SetChavePrograma(QStringLiteral("MFE"));
    edtCodigo->SetOptions(foNumeric);
    edtCodigo->SetMaxLength(5);
    edtCodigo->SetText(QStringLiteral("00000"));
    Label2->setText(QStringLiteral("No. Série"));
    edtDescricao->SetDataField(QStringLiteral("NUM_SERIE"));
    edtDescricao->SetMaxLength(9);
    edtDescricao->setFixedWidth(120);
    for (QAction* a : MainToolBar->actions())
        if (MainToolBar->widgetForAction(a) == tbImprimir) a->setVisible(false);

    auto* painel = new QWidget(this);
    auto* grade = new QGridLayout(painel);
    grade->setContentsMargins(16, 0, 16, 16);
    chkInativo = new TDBCheckBox(painel, QStringLiteral("chkInativo"));
    chkInativo->SetCaption(QStringLiteral("Inativo"));
    chkInativo->SetDataSource(&DSDados);
    chkInativo->SetDataField(QStringLiteral("INATIVO"));
    chkInativo->SetValueChecked(QStringLiteral("T"));
    chkInativo->SetValueUnchecked(QStringLiteral("F"));
    grade->addWidget(chkInativo, 0, 0);
    grade->setColumnStretch(1, 1);
    AdicionarAoCorpo(painel);
    setTabOrder(edtCodigo, edtDescricao);
    setTabOrder(edtDescricao, chkInativo);
}

// The object is bound before the base creation, which opens the screen's dataset.
void TfrmCadMFE::FormCreate() {
    FMFE = new TMFE(this, FSessao ? FSessao->Contexto() : TDBContext::Compartilhado());
    SetBizObj(FMFE);
    FMFE->FindByKey(-1);
    DSDados.SetDataSet(&FMFE->GetDataSet());
    TfrmCad2Flds::FormCreate();
    spdFind->setToolTip(QStringLiteral("Clique aqui para pesquisar os MFE"));
}

void TfrmCadMFE::ExigirConsulta() const {
    TDataSet* ds = DadosVinculados();
    if (!ds || ds->State() != dsInsert) ExigirDireitoDoPrograma(&TPermissoes::PodeConsultar);
}

// The length is checked on what was typed; a nine-character text with a
// letter passes here and is refused by the field when it reaches the row.
void TfrmCadMFE::Gravar() {
    TDataSet& ds = FMFE->GetDataSet();
    if (edtCodigo->Text().trimmed().isEmpty()) throw uAppCore::EValidationError(QStringLiteral("Codigo inválido"));
    const QString serie = edtDescricao->Text().trimmed();
    if (serie.isEmpty() || edtDescricao->Text().size() != 9) {
        edtDescricao->setFocus(Qt::OtherFocusReason);
        throw uAppCore::EValidationError(QStringLiteral("Número de série inválido"));
    }
    // "(Auto)" reads as 0: the object takes the key from the generator.
    if (ds.State() == dsInsert)
        ds.FieldByName(QStringLiteral("id")).SetAsInteger(StrToIntDef(edtCodigo->Text().trimmed(), 0));
    TfrmCad2Flds::Gravar();
    edtCodigo->SetText(FormatFloat(QStringLiteral("00000"), ds.FieldByName(QStringLiteral("id")).AsInteger()));
}

// The code typed before stays, so the same device is a Tab away.
void TfrmCadMFE::Cancelar() {
    TfrmCadDataSet::Cancelar();
    edtCodigo->setEnabled(true);
    spdFind->setEnabled(true);
    edtCodigo->setFocus(Qt::OtherFocusReason);
}

void TfrmCadMFE::Pesquisar() {
    ExigirConsulta();
    IBundlePtr dados;
    if (!TfrmDlgPesquisaMFE::Pesquisar(dados)) return;
    edtCodigo->setEnabled(true);
    spdFind->setEnabled(true);
    edtCodigo->SetText(FormatFloat(QStringLiteral("00000"), dados->GetInteger(QStringLiteral("id"))));
    edtDescricao->setFocus(Qt::OtherFocusReason);  // leaving the code loads the device
}

// Disabling the code edit when a record starts being edited takes its
// focus: that is no request to load.
void TfrmCadMFE::edtCodigoExit() {
    if (TDataSet* ds = DadosVinculados(); ds && ds->State() == dsEdit) return;
    ExigirConsulta();
    TfrmCad2Flds::edtCodigoExit();
}

void TfrmCadMFE::DSDadosStateChange() {
    TfrmCad2Flds::DSDadosStateChange();
    TDataSet* ds = DadosVinculados();
    edtCodigo->setEnabled(!ds || !EmEdicao(*ds));
}

#include "fmCadSetores.h"

#include "fmDlgPesquisaSetor.h"

#include <CustomEdit.h>
#include <Math.h>
#include <StdCtrls.h>
#include <dmSetores.h>
#include <dmUsuarios.h>
#include <fmDlgStatus.h>
#include <ztDBEdits.h>
#include <ztDBUtils.h>

#include <QGridLayout>
#include <QLabel>

TfrmCadSetores::TfrmCadSetores(QWidget* Owner) : TfrmCad2Flds(Owner) { CriarComponentes(); }

// The object's queries run on the form's session, which goes before the
// form's children do.
TfrmCadSetores::~TfrmCadSetores() {
    DSDados.SetDataSet(nullptr);
    delete FSetores;
}

void TfrmCadSetores::CriarComponentes() {
    setObjectName(QStringLiteral("frmCadSetores"));
    SetCaption(QStringLiteral("Cadastro de Setores"));
    SetChavePrograma(QStringLiteral("SETORES"));
    edtCodigo->SetOptions(foNumeric);
    Label2->setText(QStringLiteral("Nome"));
    edtDescricao->SetDataField(QStringLiteral("NOME"));
    edtDescricao->SetMaxLength(30);

    auto* painel = new QWidget(this);
    auto* grade = new QGridLayout(painel);
    grade->setContentsMargins(16, 0, 16, 16);
    lblSigla = new QLabel(QStringLiteral("Abreviatura"), painel);
    lblSigla->setObjectName(QStringLiteral("lblSigla"));
    edtSigla = new TDBEdit(painel, QStringLiteral("edtSigla"));
    edtSigla->setFixedWidth(70);
    edtSigla->SetDataSource(&DSDados);
    edtSigla->SetDataField(QStringLiteral("SIGLA"));
    edtSigla->SetMaxLength(5);
    lblSigla->setBuddy(edtSigla);
    InstalarFiltro(edtSigla, &TfrmToolBarForm::ObservacaoKeyPress);
    grade->addWidget(lblSigla, 0, 0);
    grade->addWidget(edtSigla, 1, 0);
    grade->setColumnStretch(1, 1);
    AdicionarAoCorpo(painel);
}

// The object is bound before the base creation, which opens the screen's dataset.
void TfrmCadSetores::FormCreate() {
    FSetores = new TSetores(this, FSessao ? FSessao->Contexto() : TDBContext::Compartilhado());
    SetBizObj(FSetores);
    FSetores->FindByKey(QVariant());
    DSDados.SetDataSet(&FSetores->GetDataSet());
    SetPesquisa(&TfrmDlgPesquisaSetor::Pesquisar);
    TfrmCad2Flds::FormCreate();
    spdFind->setToolTip(QStringLiteral("Clique aqui para pesquisar os setores"));
}

void TfrmCadSetores::ExigirConsulta() const {
    TDataSet* ds = DadosVinculados();
    if (!ds || ds->State() != dsInsert) ExigirDireitoDoPrograma(&TPermissoes::PodeConsultar);
}

// The database prepares a new sector's stock while it is saved, which may
// take a while: the status window says so.
void TfrmCadSetores::Gravar() {
    TfrmDlgStatus* status = MostrarStatus(QStringLiteral(
        "Aguarde enquanto o sistema configura o estoque do novo setor.\r\nIsto pode levar vários minutos."));
    try {
        TfrmCad2Flds::Gravar();
    } catch (...) {
        FecharStatus(status);
        throw;
    }
    FecharStatus(status);
    edtCodigo->SetText(
        FormatFloat(QStringLiteral("000"), FSetores->GetDataSet().FieldByName(QStringLiteral("ID")).AsInteger()));
}

void TfrmCadSetores::Pesquisar() {
    ExigirConsulta();
    TfrmCad2Flds::Pesquisar();
}

// Disabling the code edit when a record starts being edited takes its
// focus: that is no request to load.
void TfrmCadSetores::edtCodigoExit() {
    if (TDataSet* ds = DadosVinculados(); ds && ds->State() == dsEdit) return;
    ExigirConsulta();
    TfrmCad2Flds::edtCodigoExit();
}

void TfrmCadSetores::DSDadosStateChange() {
    TfrmCad2Flds::DSDadosStateChange();
    TDataSet* ds = DadosVinculados();
    edtCodigo->setEnabled(!ds || !EmEdicao(*ds));
}

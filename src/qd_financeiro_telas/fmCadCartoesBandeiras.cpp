/*
 * Edits one card brand at a time, with the controls bound through DSDados to the dataset held by
 * FBandeiras. The constructor builds the controls alone; FormCreate then makes the data object,
 * binds its dataset and only then runs the base FormCreate. Leaving the code field or searching
 * asks for the right to consult, except while a row is being inserted. Saving checks code and name
 * before the base class posts, and the code field is open only while no row is in insert or edit.
 */
#include "fmCadCartoesBandeiras.h"

#include "fmDlgPesquisaCartoesBandeiras.h"

#include <CustomEdit.h>
#include <Math.h>
#include <StdCtrls.h>
#include <SysUtils.h>
#include <dmCartoesBandeiras.h>
#include <dmUsuarios.h>
#include <uVarConst.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>
#include <ztDBUtils.h>

#include <QGridLayout>
#include <QLabel>
#include <QToolBar>
#include <QToolButton>

TfrmCadCartoesBandeiras::TfrmCadCartoesBandeiras(QWidget* Owner) : TfrmCad2Flds(Owner) { CriarComponentes(); }

// The object's queries run on the form's session, which goes before the
// form's children do.
TfrmCadCartoesBandeiras::~TfrmCadCartoesBandeiras() {
    // DSDados lets go of the dataset first, because the bound controls outlive FBandeiras and
    // would otherwise still point into it.
    DSDados.SetDataSet(nullptr);
    delete FBandeiras;
}

void TfrmCadCartoesBandeiras::CriarComponentes() {
    setObjectName(QStringLiteral("frmCadCartoesBandeiras"));
    SetCaption(QStringLiteral("Cadastro de Bandeiras de Cartões"));
    SetChavePrograma(QStringLiteral("CARTOES_BAND"));
    edtCodigo->SetOptions(foNumeric);
    edtCodigo->SetMaxLength(6);  // room for "(Auto)"
    edtCodigo->setFixedWidth(60);
    edtCodigo->setToolTip(QStringLiteral("Informe o código da bandeira ou pressione F3 para pesquisar"));
    edtDescricao->SetDataField(QStringLiteral("DESCRICAO"));
    edtDescricao->SetMaxLength(40);
    edtDescricao->setFixedWidth(300);
    // A widget placed in a QToolBar is shown or hidden through its action, so the action that
    // carries tbImprimir is looked up and hidden.
    for (QAction* a : MainToolBar->actions())
        if (MainToolBar->widgetForAction(a) == tbImprimir) a->setVisible(false);

    auto* painel = new QWidget(this);
    auto* grade = new QGridLayout(painel);
    grade->setContentsMargins(16, 0, 16, 16);
    grade->addWidget(new QLabel(QStringLiteral("Cód. Bandeira Sefaz (TAG: tBand)"), painel), 0, 0);
    cboBandeira = new TztDbValueCombobox(painel, QStringLiteral("cboBandeira"));
    cboBandeira->SetStyle(csDropDownList);
    // Both lists are filled in the same pass: the text at a position and the code at that position
    // must belong together, since the combo shows one and works with the other.
    QStringList textos, codigos;
    for (const auto& [codigo, texto] : TCartoesBandeiras::CodigosSefaz()) {
        codigos << codigo;
        textos << texto;
    }
    cboBandeira->SetItems(textos);
    cboBandeira->SetValues(codigos);
    cboBandeira->SetDataSource(&DSDados);
    cboBandeira->SetDataField(QStringLiteral("CODIGO_BANDEIRA"));
    grade->addWidget(cboBandeira, 1, 0);
    grade->addWidget(new QLabel(QStringLiteral("Habilitado"), painel), 0, 1);
    cboHabilitado = new TztDbValueCombobox(painel, QStringLiteral("cboHabilitado"));
    cboHabilitado->SetStyle(csDropDownList);
    cboHabilitado->SetItems({QStringLiteral("Sim"), QStringLiteral("Não")});
    cboHabilitado->SetValues({QStringLiteral("T"), QStringLiteral("F")});
    cboHabilitado->SetDataSource(&DSDados);
    cboHabilitado->SetDataField(QStringLiteral("HABILITADO"));
    grade->addWidget(cboHabilitado, 1, 1);
    lblIdEquals = new QLabel(QStringLiteral("Id Equals"), painel);
    grade->addWidget(lblIdEquals, 0, 2);
    edtIdEquals = new TDBEdit(painel, QStringLiteral("edtIdEquals"));
    edtIdEquals->SetDataSource(&DSDados);
    edtIdEquals->SetDataField(QStringLiteral("ID_EQUALS"));
    edtIdEquals->SetMaxLength(40);
    edtIdEquals->setToolTip(QStringLiteral("Id da Bandeira do Cartão na plataforma Equals"));
    grade->addWidget(edtIdEquals, 1, 2);
    grade->setColumnStretch(3, 1);
    AdicionarAoCorpo(painel);
    setTabOrder(edtCodigo, edtDescricao);
    setTabOrder(edtDescricao, cboBandeira);
    setTabOrder(cboBandeira, cboHabilitado);
    setTabOrder(cboHabilitado, edtIdEquals);
}

void TfrmCadCartoesBandeiras::FormCreate() {
    // Uses the form's own session when it has one, otherwise the shared context.
    FBandeiras = new TCartoesBandeiras(this, FSessao ? FSessao->Contexto() : TDBContext::Compartilhado());
    SetBizObj(FBandeiras);
    FBandeiras->FindByKey(-1);
    DSDados.SetDataSet(&FBandeiras->GetDataSet());
    SetPesquisa(&TfrmDlgPesquisaCartoesBandeiras::Pesquisar);
    TfrmCad2Flds::FormCreate();
    // Without a configuration object or without the key the integration counts as off. The two
    // controls are only hidden; they stay bound to ID_EQUALS.
    const bool equals =
        ConfiguracaoAplicacao && ConfiguracaoAplicacao->GetBooleanDef(QStringLiteral("integracoes.equals.ativa"), false);
    lblIdEquals->setVisible(equals);
    edtIdEquals->setVisible(equals);
}

void TfrmCadCartoesBandeiras::ExigirConsulta() const {
    TDataSet* ds = DadosVinculados();
    // Having no dataset also demands the right; only a row in insert is exempt.
    if (!ds || ds->State() != dsInsert) ExigirDireitoDoPrograma(&TPermissoes::PodeConsultar);
}

// The name is checked before the row is posted, so a refused one keeps the
// row in insert or edit with what was typed.
void TfrmCadCartoesBandeiras::Gravar() {
    if (edtCodigo->Text().trimmed().isEmpty()) throw uAppCore::EValidationError(QStringLiteral("Codigo inválido"));
    if (edtDescricao->Text().trimmed().isEmpty()) {
        edtDescricao->setFocus(Qt::OtherFocusReason);
        throw uAppCore::EValidationError(QStringLiteral("Descrição inválida"));
    }
    TfrmCad2Flds::Gravar();
    // The code is read back from the data object after the post and padded, so 7 is shown as
    // "007".
    edtCodigo->SetText(FormatFloat(QStringLiteral("000"), FBandeiras->GetCodigo()));
}

// The code typed before stays, so the same brand is a Tab away.
void TfrmCadCartoesBandeiras::Cancelar() {
    TfrmCadDataSet::Cancelar();
    // Enabled before focused, because Qt gives no focus to a disabled widget.
    edtCodigo->setEnabled(true);
    spdFind->setEnabled(true);
    edtCodigo->setFocus(Qt::OtherFocusReason);
}

void TfrmCadCartoesBandeiras::Pesquisar() {
    ExigirConsulta();
    TfrmCad2Flds::Pesquisar();
}

void TfrmCadCartoesBandeiras::edtCodigoExit() {
    // Leaving the code looks a brand up only when no row is being edited or inserted, so work in
    // progress is not replaced.
    if (TDataSet* ds = DadosVinculados(); ds && ds->State() == dsEdit) return;
    if (IncluindoRegistro()) return;
    ExigirConsulta();
    TfrmCad2Flds::edtCodigoExit();
}

void TfrmCadCartoesBandeiras::DSDadosStateChange() {
    // The base handler goes first, so the enabling of the code field decided here is the one that
    // stands.
    TfrmCad2Flds::DSDadosStateChange();
    TDataSet* ds = DadosVinculados();
    edtCodigo->setEnabled(!ds || !EmEdicao(*ds));
}

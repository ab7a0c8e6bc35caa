/*
 * Drives the CFOP screen: the constructor builds the controls, FormCreate creates the TCFOPs
 * object and ties its dataset to them through DSDados, and from then on the code edit decides
 * which record is shown. Leaving that edit or running the search loads a record, while Incluir
 * turns the same edit into the place where a new key is typed. The dataset's state is what the
 * methods share: insert state lifts the query right, skips the lookup on exit and keeps the code
 * edit open. FormCreate has to run before the others, since they use FCFOPs without testing it.
 */
#include "fmCadOperacoes.h"

#include "repListagemCFOPs.h"

#include <CustomEdit.h>
#include <Math.h>
#include <StdCtrls.h>
#include <SysUtils.h>
#include <dmCFOPs.h>
#include <dmUsuarios.h>
#include <uAppCore.h>
#include <ztDBEdits.h>
#include <ztDBUtils.h>
#include <ztDialogs.h>

#include <QGridLayout>
#include <QLabel>

TfrmCadOperacoes::TfrmCadOperacoes(QWidget* Owner) : TfrmCad2Flds(Owner) { CriarComponentes(); }

// The object's queries run on the form's session, which goes before the
// form's children do.
TfrmCadOperacoes::~TfrmCadOperacoes() {
    // DSDados comes from the base class and outlives this body, so it lets go of the dataset
    // before the object holding it is deleted.
    DSDados.SetDataSet(nullptr);
    delete FCFOPs;
}

// The static local is one hook shared by every instance of the form, and it exists from the first
// call on, so it can be assigned before a form is created.
TfrmCad2Flds::TPesquisa& TfrmCadOperacoes::PesquisaCFOP() {
    static TPesquisa Pesquisa;
    return Pesquisa;
}

void TfrmCadOperacoes::CriarComponentes() {
    setObjectName(QStringLiteral("frmCadOperacoes"));
    SetCaption(QStringLiteral("Cadastro de CFOPs"));
    SetChavePrograma(QStringLiteral("CFOS"));
    Label1->setText(QStringLiteral("Código do CFOP"));
    edtCodigo->SetOptions(foNumeric);
    edtCodigo->SetMaxLength(4);
    edtCodigo->setFixedWidth(60);
    edtCodigo->SetText(QStringLiteral("0000"));
    edtDescricao->SetDataField(QStringLiteral("ADESCNATOPE"));
    edtDescricao->setToolTip(QStringLiteral("Descrição do CFOP"));

    auto* painel = new QWidget(this);
    auto* grade = new QGridLayout(painel);
    grade->setContentsMargins(16, 0, 16, 16);
    chkCalcICMSInter = new TDBCheckBox(painel, QStringLiteral("chkCalcICMSInter"));
    chkCalcICMSInter->SetCaption(QStringLiteral("Calcula ICMS Interestadual para consumidor final"));
    chkCalcICMSInter->SetDataSource(&DSDados);
    chkCalcICMSInter->SetDataField(QStringLiteral("CALC_ICMS_INTER"));
    lblAplicacao = new QLabel(QStringLiteral("Aplicação"), painel);
    lblAplicacao->setObjectName(QStringLiteral("lblAplicacao"));
    memAplicacao = new TDBMemo(painel, QStringLiteral("memAplicacao"));
    memAplicacao->SetDataSource(&DSDados);
    memAplicacao->SetDataField(QStringLiteral("APLICACAO"));
    lblAplicacao->setBuddy(memAplicacao);
    grade->addWidget(chkCalcICMSInter, 0, 0);
    grade->addWidget(lblAplicacao, 1, 0);
    grade->addWidget(memAplicacao, 2, 0);
    grade->setRowStretch(2, 1);
    AdicionarAoCorpo(painel);
    setTabOrder(edtDescricao, chkCalcICMSInter);
    setTabOrder(chkCalcICMSInter, memAplicacao);

    actImprimir->OnExecute = [this](TAction&) { actImprimirExecute(); };
}

// The object is bound before the base creation, which opens the screen's dataset.
void TfrmCadOperacoes::FormCreate() {
    FCFOPs = new TCFOPs(this, FSessao ? FSessao->Contexto() : TDBContext::Compartilhado());
    SetBizObj(FCFOPs);
    FCFOPs->FindByKey(-1);
    DSDados.SetDataSet(&FCFOPs->GetDataSet());
    // The hook is read when a search runs, not here, so one assigned after the form was created
    // still takes effect.
    SetPesquisa([](IBundlePtr& Dados) { return PesquisaCFOP() && PesquisaCFOP()(Dados); });
    TfrmCad2Flds::FormCreate();
}

// With no dataset bound the right is demanded as well; only the insert state waives it.
void TfrmCadOperacoes::ExigirConsulta() const {
    TDataSet* ds = DadosVinculados();
    if (!ds || ds->State() != dsInsert) ExigirDireitoDoPrograma(&TPermissoes::PodeConsultar);
}

// A code with a dot is shown as stored, "1.102"; others are padded, so "102" becomes "0102". Text
// that is no number, the empty one included, shows as "0000", because toInt gives 0.
void TfrmCadOperacoes::MostrarCodigo(const QString& Codigo) {
    const QString digitos = QString(Codigo).remove(u'.');
    edtCodigo->SetText(Codigo.contains(u'.') ? Codigo : FormatFloat(QStringLiteral("0000"), digitos.toInt()));
}

// The base Incluir is not called. The insert comes first, so the dataset is already in insert
// state when the focus moves and edtCodigoExit does not take the typed code for a lookup. The edit
// must be enabled before setFocus, as Qt gives no focus to a disabled widget.
void TfrmCadOperacoes::Incluir() {
    FCFOPs->Insert();
    edtDescricao->clear();
    edtCodigo->setEnabled(true);
    edtCodigo->setFocus(Qt::OtherFocusReason);
    edtCodigo->SetText(QStringLiteral("0"));
    spdFind->setEnabled(false);
}

void TfrmCadOperacoes::Gravar() {
    TDataSet& ds = FCFOPs->GetDataSet();
    if (edtDescricao->text().trimmed().isEmpty()) {
        MostrarAviso(QString::fromUtf8("Atenção! O código da operação não pode estar vazio."));
        Abort();
    }
    // Only a new record takes its key from the edit, "102" being stored as "0102"; saving an
    // existing one leaves its key alone.
    if (ds.State() == dsInsert)
        ds.FieldByName(QStringLiteral("ACODNATOPE")).SetAsString(FormatFloat(QStringLiteral("0000"), edtCodigo->Text().trimmed().toInt()));
    TfrmCad2Flds::Gravar();
    MostrarCodigo(ds.FieldByName(QStringLiteral("ACODNATOPE")).AsString());
}

void TfrmCadOperacoes::Pesquisar() {
    ExigirConsulta();
    TfrmCad2Flds::Pesquisar();
}

// The typed code is looked up zero-padded to four digits; codes written with
// a dot by older installations ("1.102") are found by their digits too.
void TfrmCadOperacoes::edtCodigoExit() {
    // The code of a new record is not in the table yet, so there is nothing to load.
    if (IncluindoRegistro()) return;
    ExigirConsulta();
    const QString digitos = FormatFloat(QStringLiteral("0000"), QString(edtCodigo->Text()).remove(u'.').toInt());
    // The first digit, a dot and the rest: "1102" gives "1.102".
    const QString comPonto = digitos.left(1) + u'.' + digitos.mid(1);
    // The plain form wins when both exist and also when neither does; the dotted one is used only
    // if it alone is found.
    const QString chave = !FCFOPs->CheckExist(digitos) && FCFOPs->CheckExist(comPonto) ? comPonto : digitos;
    edtCodigo->SetText(chave);
    if (FCFOPs->FindByKey(chave)) return;
    MostrarAviso(QStringLiteral("Registro não encontrado"));
    Abort();  // the edit keeps the focus
}

void TfrmCadOperacoes::DSDadosStateChange() {
    TfrmCad2Flds::DSDadosStateChange();
    TDataSet* ds = DadosVinculados();
    // Returning here keeps the code edit as Incluir sets it; the line below would disable it,
    // since inserting counts as editing.
    if (ds && ds->State() == dsInsert) return;  // the insert opened it for the new code
    edtCodigo->setEnabled(!ds || !EmEdicao(*ds));
}

void TfrmCadOperacoes::actImprimirExecute() {
    ExigirDireitoDoPrograma(&TPermissoes::PodeImprimir);
    TqrListagemCFOPs::Visualizar();
}

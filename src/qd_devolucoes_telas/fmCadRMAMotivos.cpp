#include "fmCadRMAMotivos.h"

#include "fmDlgPesquisaRmaMotivos.h"
#include "repListagemRMAMotivos.h"

#include <CustomEdit.h>
#include <dmRMAMotivos.h>
#include <dmUsuarios.h>
#include <ztDBEdits.h>
#include <ztDBUtils.h>

TfrmCadRMAMotivos::TfrmCadRMAMotivos(QWidget* Owner) : TfrmCad2Flds(Owner) { CriarComponentes(); }

// The object's queries run on the form's session, which goes before the
// form's children do.
TfrmCadRMAMotivos::~TfrmCadRMAMotivos() {
    DSDados.SetDataSet(nullptr);
    delete FMotivos;
}

void TfrmCadRMAMotivos::CriarComponentes() {
    setObjectName(QStringLiteral("frmCadRMAMotivos"));
    SetCaption(QString::fromUtf8("Cadastro de Motivos de RMA (Autorização de Retorno de Mercadoria)"));
    SetChavePrograma(QStringLiteral("RMA_MOTIVOS"));
    SetClientSize(640, 200);
    edtCodigo->SetOptions(foNumeric);
    edtCodigo->SetMaxLength(6);  // room for "(Auto)"
    edtCodigo->setFixedWidth(60);
    edtCodigo->setToolTip(QStringLiteral("Informe o código do motivo ou pressione F3 para pesquisar"));
    edtDescricao->SetDataField(QStringLiteral("DESCRICAO"));
    edtDescricao->SetMaxLength(80);
    edtDescricao->setFixedWidth(460);
    actImprimir->OnExecute = [](TAction&) { TqrListagemRMAMotivos::Imprimir(); };
}

void TfrmCadRMAMotivos::FormCreate() {
    FMotivos = new TRMAMotivos(this, FSessao ? FSessao->Contexto() : TDBContext::Compartilhado());
    SetBizObj(FMotivos);
    FMotivos->FindByKey(QVariant());
    DSDados.SetDataSet(&FMotivos->GetDataSet());
    SetPesquisa(&TfrmDlgPesquisaRmaMotivos::Pesquisar);
    TfrmCad2Flds::FormCreate();
}

void TfrmCadRMAMotivos::ExigirConsulta() const {
    TDataSet* ds = DadosVinculados();
    if (!ds || ds->State() != dsInsert) ExigirDireitoDoPrograma(&TPermissoes::PodeConsultar);
}

void TfrmCadRMAMotivos::Gravar() {
    TfrmCad2Flds::Gravar();
    edtCodigo->SetText(QStringLiteral("%1").arg(FMotivos->GetCodigo(), 5, 10, QLatin1Char('0')));
}

void TfrmCadRMAMotivos::Pesquisar() {
    ExigirConsulta();
    TfrmCad2Flds::Pesquisar();
}

void TfrmCadRMAMotivos::edtCodigoExit() {
    if (IncluindoRegistro()) return;
    ExigirConsulta();
    TfrmCad2Flds::edtCodigoExit();
}

void TfrmCadRMAMotivos::DSDadosStateChange() {
    TfrmCad2Flds::DSDadosStateChange();
    TDataSet* ds = DadosVinculados();
    edtCodigo->setEnabled(!ds || !EmEdicao(*ds));
}

#include "fmCadGruposClientes.h"

#include "dmGruposClientes.h"
#include "fmDlgPesquisaGruposClientes.h"

#include <CustomEdit.h>
#include <dmUsuarios.h>
#include <uAppCorePermissoes.h>
#include <ztDBEdits.h>
#include <ztDBUtils.h>
#include <ztDialogs.h>

#include <QLabel>

TfrmCadGruposClientes::TfrmCadGruposClientes(QWidget* Owner) : TfrmCad2Flds(Owner) {
    setObjectName(QStringLiteral("frmCadGruposClientes"));
    SetCaption(QStringLiteral("Cadastro de grupos de clientes"));
    SetChavePrograma(QStringLiteral("CAD_GRUPOS_CLI"));
    edtCodigo->SetOptions(foNumeric);
    edtDescricao->SetDataField(QStringLiteral("DESCRICAO"));
}

// The object's queries run on the form's session, which goes before the
// form's children do.
TfrmCadGruposClientes::~TfrmCadGruposClientes() {
    DSDados.SetDataSet(nullptr);
    delete FGrupos;
}

void TfrmCadGruposClientes::Exibir() { TForm::Create<TfrmCadGruposClientes>()->Show(); }

void TfrmCadGruposClientes::FormCreate() {
    FGrupos = new TGruposClientes(this, FSessao ? FSessao->Contexto() : TDBContext::Compartilhado());
    SetBizObj(FGrupos);
    FGrupos->FindByKey(QVariant());
    DSDados.SetDataSet(&FGrupos->GetDataSet());
    SetPesquisa(&TfrmDlgPesquisaGruposClientes::Pesquisar);
    TfrmCad2Flds::FormCreate();
}

void TfrmCadGruposClientes::ExigirConsulta() const {
    TDataSet* ds = DadosVinculados();
    if (!ds || ds->State() != dsInsert) ExigirDireitoDoPrograma(&TPermissoes::PodeConsultar);
}

void TfrmCadGruposClientes::Gravar() {
    TDataSet& ds = FGrupos->GetDataSet();
    ds.UpdateRecord();
    if (EmEdicao(ds) && ds.FieldByName(QStringLiteral("DESCRICAO")).AsString().trimmed().isEmpty()) {
        edtDescricao->setFocus(Qt::OtherFocusReason);
        throw uAppCore::EValidationError(QString::fromUtf8("Informe a descrição do grupo"));
    }
    TfrmCad2Flds::Gravar();
    QVariant codigo;
    FGrupos->GetCodigo(codigo);
    edtCodigo->SetText(codigo.toString());
}

// The customers of a group must move to another first.
void TfrmCadGruposClientes::Excluir() {
    if (!Confirmar(QStringLiteral("Quer realmente excluir o registro?"), QString::fromUtf8("Exclusão"))) return;
    QVariant codigo;
    FGrupos->GetCodigo(codigo);
    TGruposClientes::ValidarExclusao(codigo.toInt());
    TDataSet& ds = FGrupos->GetDataSet();
    ds.Delete();
    AplicarAlteracoes(ds);
    LimparCodigo();
}

void TfrmCadGruposClientes::Pesquisar() {
    ExigirConsulta();
    TfrmCad2Flds::Pesquisar();
}

// Disabling the code edit when a record starts being edited takes its
// focus: that is no request to load.
void TfrmCadGruposClientes::edtCodigoExit() {
    if (TDataSet* ds = DadosVinculados(); ds && ds->State() == dsEdit) return;
    ExigirConsulta();
    TfrmCad2Flds::edtCodigoExit();
}

#include "fmCadPOS.h"

#include "fmDlgPesquisaPOS.h"

#include <CustomEdit.h>
#include <Math.h>
#include <StdCtrls.h>
#include <SysUtils.h>
#include <dmPOS.h>
#include <dmUsuarios.h>
#include <fmDlgPesquisaCliente.h>
#include <ztDBEdits.h>
#include <ztDBUtils.h>

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QToolBar>
#include <QToolButton>

TfrmCadPOS::TfrmCadPOS(QWidget* Owner) : TfrmCad2Flds(Owner) { CriarComponentes(); }

// The object's queries run on the form's session, which goes before the
// form's children do.
TfrmCadPOS::~TfrmCadPOS() {
    DSDados.SetDataSet(nullptr);
    delete FPOS;
}

void TfrmCadPOS::CriarComponentes() {
    setObjectName(QStringLiteral("frmCadPOS"));
    SetCaption(QStringLiteral("Cadastro de POS"));
    SetChavePrograma(QStringLiteral("POS"));
    edtCodigo->SetOptions(foNumeric);
    edtCodigo->SetMaxLength(10);
    edtCodigo->setFixedWidth(80);
    Label2->setText(QStringLiteral("Nome"));
    edtDescricao->SetDataField(QStringLiteral("NOME"));
    edtDescricao->SetMaxLength(60);
    edtDescricao->setFixedWidth(360);
    for (QAction* a : MainToolBar->actions())
        if (MainToolBar->widgetForAction(a) == tbImprimir) a->setVisible(false);

    auto* painel = new QWidget(this);
    auto* grade = new QGridLayout(painel);
    grade->setContentsMargins(16, 0, 16, 16);
    grade->addWidget(new QLabel(QStringLiteral("Nº Série Equipamento"), painel), 0, 0);
    edtSerial = new TDBEdit(painel, QStringLiteral("edtSerial"));
    edtSerial->SetDataSource(&DSDados);
    edtSerial->SetDataField(QStringLiteral("SERIAL"));
    edtSerial->SetMaxLength(40);
    grade->addWidget(edtSerial, 1, 0);
    chkInativo = new TDBCheckBox(painel, QStringLiteral("chkInativo"));
    chkInativo->SetCaption(QStringLiteral("Inativo"));
    chkInativo->SetDataSource(&DSDados);
    chkInativo->SetDataField(QStringLiteral("INATIVO"));
    chkInativo->SetValueChecked(QStringLiteral("T"));
    chkInativo->SetValueUnchecked(QStringLiteral("F"));
    grade->addWidget(chkInativo, 1, 1);
    grade->addWidget(new QLabel(QStringLiteral("Administradora Cartão"), painel), 2, 0);
    edtCodigoADM = new TDBEdit(painel, QStringLiteral("edtCodigoADM"));
    edtCodigoADM->SetDataSource(&DSDados);
    edtCodigoADM->SetDataField(QStringLiteral("ADM_CARTAO_ID"));
    edtCodigoADM->setToolTip(QStringLiteral("Informe o código da administradora ou pressione F3 para pesquisar"));
    edtCodigoADM->installEventFilter(this);
    grade->addWidget(edtCodigoADM, 3, 0);
    edtDescricaoADM = new TDBEdit(painel, QStringLiteral("edtDescricaoADM"));
    edtDescricaoADM->SetDataSource(&DSDados);
    edtDescricaoADM->SetDataField(QStringLiteral("NOME_ADM"));
    edtDescricaoADM->SetReadOnly(true);
    edtDescricaoADM->setFocusPolicy(Qt::NoFocus);
    grade->addWidget(edtDescricaoADM, 3, 1, 1, 2);
    grade->setColumnStretch(2, 1);
    AdicionarAoCorpo(painel);
    setTabOrder(edtCodigo, edtDescricao);
    setTabOrder(edtDescricao, edtSerial);
    setTabOrder(edtSerial, chkInativo);
    setTabOrder(chkInativo, edtCodigoADM);
}

void TfrmCadPOS::FormCreate() {
    FPOS = new TPOS(this, FSessao ? FSessao->Contexto() : TDBContext::Compartilhado());
    SetBizObj(FPOS);
    FPOS->FindByKey(-1);
    DSDados.SetDataSet(&FPOS->GetDataSet());
    SetPesquisa(&TfrmDlgPesquisaPOS::Pesquisar);
    TfrmCad2Flds::FormCreate();
}

void TfrmCadPOS::ExigirConsulta() const {
    TDataSet* ds = DadosVinculados();
    if (!ds || ds->State() != dsInsert) ExigirDireitoDoPrograma(&TPermissoes::PodeConsultar);
}

// Blank name or serial is refused before anything reaches the database; a
// new terminal's key is the generator's ("(Auto)" reads as 0).
void TfrmCadPOS::Gravar() {
    TDataSet& ds = FPOS->GetDataSet();
    if (edtCodigo->Text().trimmed().isEmpty()) throw uAppCore::EValidationError(QStringLiteral("Codigo inválido"));
    try {
        TPOS::Validar(edtDescricao->Text(), edtSerial->Text());
    } catch (const uAppCore::EValidationError&) {
        (edtDescricao->Text().trimmed().isEmpty() ? static_cast<QWidget*>(edtDescricao) : edtSerial)
            ->setFocus(Qt::OtherFocusReason);
        throw;
    }
    if (ds.State() == dsInsert)
        ds.FieldByName(QStringLiteral("id")).SetAsInteger(StrToIntDef(edtCodigo->Text().trimmed(), 0));
    TfrmCad2Flds::Gravar();
    edtCodigo->SetText(QString::number(ds.FieldByName(QStringLiteral("id")).AsInteger()));
}

void TfrmCadPOS::Cancelar() {
    TfrmCadDataSet::Cancelar();
    edtCodigo->setEnabled(true);
    spdFind->setEnabled(true);
    edtCodigo->setFocus(Qt::OtherFocusReason);
}

void TfrmCadPOS::Pesquisar() {
    ExigirConsulta();
    TfrmCad2Flds::Pesquisar();
}

void TfrmCadPOS::edtCodigoExit() {
    if (TDataSet* ds = DadosVinculados(); ds && ds->State() == dsEdit) return;
    if (IncluindoRegistro()) return;
    ExigirConsulta();
    TfrmCad2Flds::edtCodigoExit();
}

void TfrmCadPOS::DSDadosStateChange() {
    TfrmCad2Flds::DSDadosStateChange();
    TDataSet* ds = DadosVinculados();
    edtCodigo->setEnabled(!ds || !EmEdicao(*ds));
}

bool TfrmCadPOS::eventFilter(QObject* Objeto, QEvent* Evento) {
    if (Objeto == edtCodigoADM && Evento->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(Evento)->key() == Qt::Key_F3) {
        PesquisarAdministradora();
        return true;
    }
    return TfrmCad2Flds::eventFilter(Objeto, Evento);
}

void TfrmCadPOS::PesquisarAdministradora() {
    ExigirDireito(QStringLiteral("CLIENTES"), &TPermissoes::PodeConsultar);
    IBundlePtr dados;
    if (!TfrmDlgPesquisaCliente::PesquisarComFiltro(dados, QStringLiteral("ExibirAdmCartao=true"), false)) return;
    TDataSet& ds = FPOS->GetDataSet();
    if (!EmEdicao(ds)) ds.Edit();
    ds.FieldByName(QStringLiteral("adm_cartao_id")).SetAsInteger(dados->GetInteger(QStringLiteral("codigo")));
}

#include "fmCadCentroCustos.h"

#include "repListagemCentrosCusto.h"

#include <CustomEdit.h>
#include <StdCtrls.h>
#include <dmCentroCustos.h>
#include <dmUsuarios.h>
#include <fmDlgPesquisaCentroCustos.h>
#include <ztDBEdits.h>

#include <QGridLayout>
#include <QLabel>

TfrmCadCentroCustos::TfrmCadCentroCustos(QWidget* Owner) : TfrmCad2Flds(Owner) { CriarComponentes(); }

// The object's queries run on the form's session, which goes before the
// form's children do.
TfrmCadCentroCustos::~TfrmCadCentroCustos() {
    DSDados.SetDataSet(nullptr);
    delete FCentroCustos;
}

void TfrmCadCentroCustos::CriarComponentes() {
    setObjectName(QStringLiteral("frmCadCentroCustos"));
    SetCaption(QStringLiteral("Cadastro de Centros de Custo"));
    SetChavePrograma(QStringLiteral("CENTRO_CUSTOS"));
    edtCodigo->SetOptions(foNumeric);
    edtCodigo->setFixedWidth(60);
    edtDescricao->SetDataField(QStringLiteral("DESCRICAO"));

    auto* painel = new QWidget(this);
    auto* grade = new QGridLayout(painel);
    grade->setContentsMargins(16, 0, 16, 16);
    lblDescricaoCurta = new QLabel(QString::fromUtf8("Descrição Abreviada"), painel);
    lblDescricaoCurta->setObjectName(QStringLiteral("lblDescricaoCurta"));
    edtDescricaoCurta = new TDBEdit(painel, QStringLiteral("edtDescricaoCurta"));
    edtDescricaoCurta->setFixedWidth(220);
    edtDescricaoCurta->SetDataSource(&DSDados);
    edtDescricaoCurta->SetDataField(QStringLiteral("DESCRICAO_CURTA"));
    edtDescricaoCurta->setToolTip(
        QStringLiteral("Informe aqui uma descrição abreviada para ser exibida no dashboard financeiro "));
    lblDescricaoCurta->setBuddy(edtDescricaoCurta);
    InstalarFiltro(edtDescricaoCurta, &TfrmToolBarForm::ObservacaoKeyPress);
    grade->addWidget(lblDescricaoCurta, 0, 0);
    grade->addWidget(edtDescricaoCurta, 1, 0, Qt::AlignLeft);
    grade->setColumnStretch(1, 1);
    AdicionarAoCorpo(painel);

    actImprimir->OnExecute = [this](TAction&) { actImprimirExecute(); };
}

// The object is bound before the base creation, which opens the screen's dataset.
void TfrmCadCentroCustos::FormCreate() {
    FCentroCustos = new TCentroCustos(this, FSessao ? FSessao->Contexto() : TDBContext::Compartilhado());
    SetBizObj(FCentroCustos);
    FCentroCustos->FindByKey(-1);
    SetPesquisa(&TfrmDlgPesquisaCentroCustos::Pesquisar);
    DSDados.SetDataSet(&FCentroCustos->GetDataSet());
    TfrmCad2Flds::FormCreate();
}

void TfrmCadCentroCustos::ExigirConsulta() const {
    TDataSet* ds = DadosVinculados();
    if (!ds || ds->State() != dsInsert) ExigirDireitoDoPrograma(&TPermissoes::PodeConsultar);
}

void TfrmCadCentroCustos::Gravar() {
    TfrmCad2Flds::Gravar();
    edtCodigo->SetText(FCentroCustos->FieldByName(QStringLiteral("CODIGO")).DisplayText());
}

// The code typed stays: a cancel gives the code edit back as it was.
void TfrmCadCentroCustos::Cancelar() {
    TfrmCadDataSet::Cancelar();
    edtCodigo->setEnabled(true);
    spdFind->setEnabled(true);
    edtCodigo->setFocus(Qt::OtherFocusReason);
}

void TfrmCadCentroCustos::Pesquisar() {
    ExigirConsulta();
    TfrmCad2Flds::Pesquisar();
}

void TfrmCadCentroCustos::edtCodigoExit() {
    ExigirConsulta();
    TfrmCad2Flds::edtCodigoExit();
}

void TfrmCadCentroCustos::actImprimirExecute() {
    ExigirDireitoDoPrograma(&TPermissoes::PodeImprimir);
    TqrListagemCentrosCusto::Visualizar();
}

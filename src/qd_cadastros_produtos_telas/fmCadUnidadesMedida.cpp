#include "fmCadUnidadesMedida.h"

#include "dmUnidadesMedida.h"
#include "fmCadCodigoManual.h"
#include "fmDlgPesquisaUnidadesMedida.h"

#include <CustomEdit.h>
#include <StdCtrls.h>
#include <dmUsuarios.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>
#include <ztDBUtils.h>

#include <QGridLayout>
#include <QLabel>

TfrmCadUnidadesMedida::TfrmCadUnidadesMedida(QWidget* Owner) : TfrmCadCodigoDigitado(Owner) { CriarComponentes(); }

TfrmCadUnidadesMedida::~TfrmCadUnidadesMedida() {
    DSDados.SetDataSet(nullptr);
    delete FUnidades;
}

void TfrmCadUnidadesMedida::CriarComponentes() {
    setObjectName(QStringLiteral("frmCadUnidadesMedida"));
    SetCaption(QStringLiteral("Cadastro de Unidades de Medida"));
    SetChavePrograma(QStringLiteral("UNIDADES_MEDIDA"));
    Label1->setText(QStringLiteral("Unidade"));
    edtCodigo->SetMaxLength(6);
    edtCodigo->setFixedWidth(60);
    edtCodigo->setToolTip(QStringLiteral("Unidade como sai impressa nos documentos"));
    InstalarFiltro(edtCodigo, &TfrmToolBarForm::ObservacaoKeyPress);
    edtDescricao->SetDataField(QStringLiteral("DESCRICAO"));
    OcultarImpressao(*this);

    auto* painel = new QWidget(this);
    auto* grade = new QGridLayout(painel);
    grade->setContentsMargins(16, 0, 16, 16);
    lblVendaFracionada = new QLabel(QStringLiteral("Venda Fracionada?"), painel);
    cboVendaFracionada = new TztDbValueCombobox(painel, QStringLiteral("cboVendaFracionada"));
    cboVendaFracionada->SetStyle(csDropDownList);
    cboVendaFracionada->SetItems({QStringLiteral("Não"), QStringLiteral("Sim")});
    cboVendaFracionada->SetValues({QStringLiteral("F"), QStringLiteral("T")});
    cboVendaFracionada->SetDataSource(&DSDados);
    cboVendaFracionada->SetDataField(QStringLiteral("VENDA_FRACIONADA"));
    cboVendaFracionada->setFixedWidth(90);
    lblVendaFracionada->setBuddy(cboVendaFracionada);
    grade->addWidget(lblVendaFracionada, 0, 0);
    grade->addWidget(cboVendaFracionada, 1, 0);
    grade->setColumnStretch(1, 1);
    grade->setRowStretch(2, 1);
    AdicionarAoCorpo(painel);
}

void TfrmCadUnidadesMedida::FormCreate() {
    FUnidades = new TUnidadesMedida(this, FSessao ? FSessao->Contexto() : TDBContext::Compartilhado());
    SetBizObj(FUnidades);
    FUnidades->FindByKey(QVariant());
    SetPesquisa([](IBundlePtr& Dados) {
        if (!TfrmDlgPesquisaUnidadesMedida::Pesquisar(Dados)) return false;
        Dados->SetString(QStringLiteral("codigo"), Dados->GetString(QStringLiteral("unidade")));
        return true;
    });
    DSDados.SetDataSet(&FUnidades->GetDataSet());
    TfrmCadCodigoDigitado::FormCreate();
}

void TfrmCadUnidadesMedida::Gravar() {
    TDataSet& ds = FUnidades->GetDataSet();
    if (ds.State() == dsInsert) FUnidades->SetUnidade(edtCodigo->Text().trimmed().toUpper());
    TfrmCadCodigoDigitado::Gravar();
    if (ds.Active() && !ds.IsEmpty()) edtCodigo->SetText(ds.FieldByName(QStringLiteral("UNIDADE")).AsString());
}

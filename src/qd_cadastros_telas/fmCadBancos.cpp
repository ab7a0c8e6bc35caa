#include "fmCadBancos.h"

#include "fmDlgPesquisaBanco.h"
#include "repListagemBancos.h"

#include <CustomEdit.h>
#include <Math.h>
#include <SysUtils.h>
#include <dmBancos.h>
#include <dmUsuarios.h>
#include <uAppCore.h>
#include <ztDBEdits.h>
#include <ztDBUtils.h>

#include <QGridLayout>
#include <QLabel>

TfrmCadBancos::TfrmCadBancos(QWidget* Owner) : TfrmCad2Flds(Owner) { CriarComponentes(); }

// The object's queries run on the form's session, which goes before the
// form's children do.
TfrmCadBancos::~TfrmCadBancos() {
    DSDados.SetDataSet(nullptr);
    delete FBancos;
}

void TfrmCadBancos::CriarComponentes() {
    setObjectName(QStringLiteral("frmCadBancos"));
    SetCaption(QStringLiteral("Cadastro de Bancos"));
    SetChavePrograma(QStringLiteral("BANCOS"));
    edtCodigo->SetOptions(foNumeric);
    edtCodigo->SetMaxLength(3);
    edtCodigo->SetText(QStringLiteral("000"));
    edtCodigo->setToolTip(QStringLiteral("Código do banco"));
    edtDescricao->setToolTip(QStringLiteral("Nome do banco"));

    auto* painel = new QWidget(this);
    auto* grade = new QGridLayout(painel);
    grade->setContentsMargins(16, 0, 16, 16);
    lblDigitoBanco = new QLabel(QStringLiteral("Dig."), painel);
    lblDigitoBanco->setObjectName(QStringLiteral("lblDigitoBanco"));
    edtDigitoBanco = new TDBEdit(painel, QStringLiteral("edtDigitoBanco"));
    edtDigitoBanco->setFixedWidth(30);
    edtDigitoBanco->SetDataSource(&DSDados);
    edtDigitoBanco->SetDataField(QStringLiteral("ADIGITOBANCO"));
    edtDigitoBanco->setToolTip(QStringLiteral("Dígito verificador do código do banco"));
    lblDigitoBanco->setBuddy(edtDigitoBanco);
    InstalarFiltro(edtDigitoBanco, &TfrmToolBarForm::ObservacaoKeyPress);
    grade->addWidget(lblDigitoBanco, 0, 0);
    grade->addWidget(edtDigitoBanco, 1, 0);
    grade->setColumnStretch(1, 1);
    AdicionarAoCorpo(painel);

    actImprimir->OnExecute = [this](TAction&) { actImprimirExecute(); };
}

// The object is bound before the base creation, which opens the screen's dataset.
void TfrmCadBancos::FormCreate() {
    FBancos = new TBancos(this, FSessao ? FSessao->Contexto() : TDBContext::Compartilhado());
    SetBizObj(FBancos);
    FBancos->FindByKey(QVariant());
    DSDados.SetDataSet(&FBancos->GetDataSet());
    SetPesquisa(&TfrmDlgPesquisaBanco::Pesquisar);
    TfrmCad2Flds::FormCreate();
}

void TfrmCadBancos::ExigirConsulta() const {
    TDataSet* ds = DadosVinculados();
    if (!ds || ds->State() != dsInsert) ExigirDireitoDoPrograma(&TPermissoes::PodeConsultar);
}

// The user types the code of a new bank: the code edit stays open.
void TfrmCadBancos::Incluir() {
    FBancos->Insert();
    edtCodigo->setEnabled(true);
    edtCodigo->SetText(QString());
    edtCodigo->setFocus(Qt::OtherFocusReason);
}

void TfrmCadBancos::Gravar() {
    TDataSet& ds = FBancos->GetDataSet();
    if (ds.State() == dsInsert) {
        bool numero = false;
        const int codigo = edtCodigo->Text().trimmed().toInt(&numero);
        if (!numero || codigo <= 0) {
            edtCodigo->setFocus(Qt::OtherFocusReason);
            throw uAppCore::EValidationError(QString::fromUtf8("Informe o código do banco"));
        }
        ds.FieldByName(QStringLiteral("ACODBANCO")).SetAsString(FormatFloat(QStringLiteral("000"), codigo));
    }
    TfrmCad2Flds::Gravar();
    edtCodigo->SetText(ds.FieldByName(QStringLiteral("ACODBANCO")).AsString());
}

void TfrmCadBancos::Pesquisar() {
    ExigirConsulta();
    TfrmCad2Flds::Pesquisar();
}

void TfrmCadBancos::edtCodigoExit() {
    ExigirConsulta();
    TfrmCad2Flds::edtCodigoExit();
}

void TfrmCadBancos::DSDadosStateChange() {
    TfrmCad2Flds::DSDadosStateChange();
    TDataSet* ds = DadosVinculados();
    edtCodigo->setEnabled(!ds || !EmEdicao(*ds));
}

void TfrmCadBancos::actImprimirExecute() {
    ExigirDireitoDoPrograma(&TPermissoes::PodeImprimir);
    TqrListagemBancos::Visualizar();
}

#include "fmCadAliquotasIcms.h"

#include "fmDlgPesquisaAliqIcms.h"

#include <StdCtrls.h>
#include <CustomEdit.h>
#include <dmANP.h>
#include <dmAliquotasIcms.h>
#include <dmUsuarios.h>
#include <fmDlgPesquisaANP.h>
#include <uAppCoreExcecoes.h>
#include <ztDBEdits.h>

#include <QLabel>

// ---------------------------------------------------------------- typed code

void TfrmCadCodigoFiscal::Gravar() {
    TDataSet& ds = *DadosVinculados();
    if (ds.State() == dsEdit) ExigirDireitoDoPrograma(&TPermissoes::PodeAlterar);
    if (const QString recusa = Recusa(); !recusa.isEmpty()) throw uAppCore::EValidationError(recusa);
    if (ds.State() == dsInsert) ds.FieldByName(ColunaCodigo()).SetAsString(edtCodigo->Text().trimmed());
    TfrmCad2Flds::Gravar();
    edtCodigo->SetText(CodigoExibido(ds.FieldByName(ColunaCodigo()).AsString()));
}

void TfrmCadCodigoFiscal::Cancelar() {
    TfrmCadDataSet::Cancelar();
    edtCodigo->setEnabled(true);
    spdFind->setEnabled(true);
    edtCodigo->setFocus(Qt::OtherFocusReason);
}

void TfrmCadCodigoFiscal::Pesquisar() {
    TfrmCadCodigoDigitado::Pesquisar();
    edtCodigo->SetText(CodigoExibido(edtCodigo->Text()));
}

// Disabling the code box when a row starts being edited takes its focus:
// that is no request to load (it would drop what was typed).
void TfrmCadCodigoFiscal::edtCodigoExit() {
    if (TDataSet* ds = DadosVinculados(); ds && ds->State() == dsEdit) return;
    TfrmCadCodigoDigitado::edtCodigoExit();
}

// ---------------------------------------------------------------- ICMS rates

TfrmCadAliquotasIcms::TfrmCadAliquotasIcms(QWidget* Owner) : TfrmCadCodigoFiscal(Owner) {
    setObjectName(QStringLiteral("frmCadAliquotasIcms"));
    SetCaption(QStringLiteral("Cadastro de Alíquotas de ICMS"));
    SetChavePrograma(QStringLiteral("ALIQ_ICMS"));
    edtCodigo->SetOptions(foNumeric);
    edtCodigo->SetMaxLength(2);
    Label2->setText(QStringLiteral("Alíquota"));
    edtDescricao->SetDataField(QStringLiteral("PERCENTUAL"));
    edtDescricao->setFixedWidth(90);
}

// The object's queries run on the form's session, which goes before the
// form's children do.
TfrmCadAliquotasIcms::~TfrmCadAliquotasIcms() {
    DSDados.SetDataSet(nullptr);
    delete FAliquotas;
}

void TfrmCadAliquotasIcms::FormCreate() {
    FAliquotas = new TAliquotasIcms(nullptr, FSessao ? FSessao->Contexto() : TDBContext::Compartilhado());
    SetBizObj(FAliquotas);
    FAliquotas->FindByKey(-1);
    DSDados.SetDataSet(&FAliquotas->GetDataSet());
    SetPesquisa(&TfrmDlgPesquisaAliqIcms::Pesquisar);
    TfrmCad2Flds::FormCreate();
    spdFind->setToolTip(QStringLiteral("Clique aqui para pesquisar as alíquotas de ICMS"));
}

QString TfrmCadAliquotasIcms::Recusa() const {
    if (edtCodigo->Text().trimmed().size() < 2) return QStringLiteral("Codigo inválido");
    if (edtDescricao->Text().trimmed().isEmpty()) return QStringLiteral("Aliquota inválida");
    return {};
}

// ---------------------------------------------------------------- ANP codes

TfrmCadANP::TfrmCadANP(QWidget* Owner) : TfrmCadCodigoFiscal(Owner) {
    setObjectName(QStringLiteral("frmCadANP"));
    SetCaption(QStringLiteral("Cadastro de ANP (Combustíveis e Lubrificantes)"));
    SetChavePrograma(QStringLiteral("ANP"));
    edtCodigo->SetOptions(foNumeric);
    edtCodigo->SetMaxLength(9);
    edtCodigo->setFixedWidth(90);
    edtDescricao->SetDataField(QStringLiteral("DESCRICAO"));
    edtDescricao->SetMaxLength(95);
    edtDescricao->setFixedWidth(480);
    actImprimir->OnExecute = [](TAction&) { throw Exception(QStringLiteral("Função não implementada")); };
}

TfrmCadANP::~TfrmCadANP() {
    DSDados.SetDataSet(nullptr);
    delete FANP;
}

void TfrmCadANP::FormCreate() {
    FANP = new TANP(nullptr, FSessao ? FSessao->Contexto() : TDBContext::Compartilhado());
    SetBizObj(FANP);
    FANP->FindByKey(-1);
    DSDados.SetDataSet(&FANP->GetDataSet());
    SetPesquisa(&TfrmDlgPesquisaANP::Pesquisar);
    TfrmCad2Flds::FormCreate();
    spdFind->setToolTip(QStringLiteral("Clique aqui para pesquisar os códigos ANP"));
    edtCodigo->setFocus(Qt::OtherFocusReason);
}

QString TfrmCadANP::Recusa() const {
    if (edtCodigo->Text().trimmed().isEmpty()) return QStringLiteral("Codigo inválido");
    if (edtDescricao->Text().trimmed().isEmpty()) return QString::fromUtf8("Descrição inválida");
    return {};
}

void TfrmCadANP::Incluir() {
    const QString digitado = edtCodigo->Text();
    TfrmCadCodigoFiscal::Incluir();
    edtCodigo->SetText(digitado);
}

QString TfrmCadANP::CodigoExibido(const QString& Codigo) const {
    const QString t = Codigo.trimmed();
    return t.isEmpty() ? t : t.rightJustified(9, u'0');
}

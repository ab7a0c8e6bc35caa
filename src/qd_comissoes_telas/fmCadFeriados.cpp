#include "fmCadFeriados.h"

#include "fmDlgPesquisaFeriado.h"

#include <CustomEdit.h>
#include <DateUtils.h>
#include <SysUtils.h>
#include <dmFeriados.h>
#include <dmUsuarios.h>
#include <uAppCoreExcecoes.h>
#include <ztDBEdits.h>
#include <ztDBUtils.h>
#include <ztDialogs.h>

#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

TfrmCadFeriados::TfrmCadFeriados(QWidget* Owner) : TfrmCad2Flds(Owner) { CriarComponentes(); }

// The object's queries run on the form's session, which goes before the
// form's children do.
TfrmCadFeriados::~TfrmCadFeriados() {
    DSDados.SetDataSet(nullptr);
    delete FFeriados;
}

void TfrmCadFeriados::CriarComponentes() {
    setObjectName(QStringLiteral("frmCadFeriados"));
    SetCaption(QStringLiteral("Cadastro de Feriados"));
    setToolTip(QStringLiteral("Cadastro de Feriados do ano"));
    SetChavePrograma(QStringLiteral("FERIADOS"));
    SetClientSize(640, 200);
    Label1->setText(QStringLiteral("Data"));
    edtCodigo->SetEditStyle(esDateTime);
    edtCodigo->setFixedWidth(90);
    edtCodigo->setToolTip(QStringLiteral("Informe a data do feriado ou pressione F3 para pesquisar"));
    InstalarFiltro(edtDescricao, &TfrmToolBarForm::NomesMaiusculosKeyPress);
    edtDescricao->SetMaxLength(60);

    auto* grade = qobject_cast<QGridLayout*>(edtCodigo->parentWidget()->layout());
    lblPesoDia = new QLabel(QStringLiteral("Peso/Dia"), edtCodigo->parentWidget());
    edtPesoDia = new TDBEdit(edtCodigo->parentWidget(), QStringLiteral("edtPesoDia"));
    edtPesoDia->SetDataSource(&DSDados);
    edtPesoDia->SetDataField(QStringLiteral("PESO_DIA"));
    edtPesoDia->setFixedWidth(60);
    edtPesoDia->setAlignment(Qt::AlignRight);
    edtPesoDia->setToolTip(
        QString::fromUtf8("Informe um valor entre 0 e 1\n\n0: Empresa fechada, sem funcionamento\n"
                          "0,5: Empresa funcionando até meio dia \n"
                          "1: Empresa funcionando normalmente"));
    lblPesoDia->setBuddy(edtPesoDia);
    grade->addWidget(lblPesoDia, 0, 4);
    grade->addWidget(edtPesoDia, 1, 4);
    grade->setColumnStretch(3, 0);
    grade->setColumnStretch(5, 1);
    tbImprimir->setVisible(false);
    // Nothing is printed from here (the listing has an action of its own);
    // the right is still asked, as every registry asks it.
    actImprimir->OnExecute = [this](TAction&) { ExigirDireitoDoPrograma(&TPermissoes::PodeImprimir); };
}

void TfrmCadFeriados::FormCreate() {
    FFeriados = new TFeriados(this, FSessao ? FSessao->Contexto() : TDBContext::Compartilhado());
    SetBizObj(FFeriados);
    FFeriados->FindByKey(QVariant());
    DSDados.SetDataSet(&FFeriados->GetDataSet());
    SetPesquisa(&TfrmDlgPesquisaFeriado::Pesquisar);
    TfrmCad2Flds::FormCreate();
}

void TfrmCadFeriados::ExigirConsulta() const {
    if (!IncluindoRegistro()) ExigirDireitoDoPrograma(&TPermissoes::PodeConsultar);
}

void TfrmCadFeriados::Pesquisar() {
    ExigirConsulta();
    TfrmCad2Flds::Pesquisar();
}

void TfrmCadFeriados::Incluir() {
    TfrmCad2Flds::Incluir();
    edtCodigo->setEnabled(true);
    edtCodigo->SetText(QString());
    edtCodigo->setFocus(Qt::OtherFocusReason);
}

void TfrmCadFeriados::Gravar() {
    const QString texto = edtCodigo->Text().trimmed();
    TDateTime data;
    if (texto.isEmpty() || !TryStrToDate(texto, data))
        throw uAppCore::EValidationError(QString::fromUtf8("Codigo inválido"));
    TDataSet& ds = *DadosVinculados();
    if (edtDescricao->text().trimmed().isEmpty())
        throw uAppCore::EValidationError(QString::fromUtf8("Descrição inválida"));
    if (IncluindoRegistro()) ds.FieldByName(QStringLiteral("DATA")).SetAsDateTime(DateOf(data));
    TfrmCad2Flds::Gravar();
    edtCodigo->SetText(DateToStr(ds.FieldByName(QStringLiteral("DATA")).AsDateTime()));
}

void TfrmCadFeriados::edtCodigoExit() {
    if (IncluindoRegistro()) return;
    ExigirConsulta();
    const QString texto = edtCodigo->Text().trimmed();
    TDateTime data;
    if (texto.isEmpty()) return;
    if (!TryStrToDate(texto, data) || !FFeriados->FindByKey(QVariant::fromValue(data))) {
        MostrarAviso(QString::fromUtf8("Registro não encontrado"));
        Abort();  // the date keeps the focus
    }
}

void TfrmCadFeriados::DSDadosStateChange() {
    TfrmCad2Flds::DSDadosStateChange();
    TDataSet* ds = DadosVinculados();
    edtCodigo->setEnabled(!ds || !EmEdicao(*ds));
}

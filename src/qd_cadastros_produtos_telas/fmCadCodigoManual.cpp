#include "fmCadCodigoManual.h"

#include <CustomEdit.h>
#include <StdCtrls.h>
#include <Variants.h>
#include <dmConfigEmpresa.h>
#include <dmDataSetBizObj.h>
#include <uAppCore.h>
#include <ztDBEdits.h>
#include <ztDBUtils.h>

#include <QAction>
#include <QToolBar>
#include <QToolButton>

void OcultarImpressao(TfrmToolBarForm& Form) {
    for (QAction* a : Form.MainToolBar->actions())
        if (Form.MainToolBar->widgetForAction(a) == Form.tbImprimir) a->setVisible(false);
}

void TfrmCadCodigoDigitado::ExigirConsulta() const {
    const TDataSet* ds = DadosVinculados();
    if (!FConsultaLivre && (!ds || ds->State() != dsInsert)) ExigirDireitoDoPrograma(&TPermissoes::PodeConsultar);
}

void TfrmCadCodigoDigitado::Incluir() {
    if (NumeracaoAutomatica()) {
        TfrmCad2Flds::Incluir();
        return;
    }
    TDataSet& ds = *DadosVinculados();
    if (!ds.Active()) BizObj()->FindByKey(QVariant());
    ds.Insert();
    edtCodigo->setEnabled(true);
    edtCodigo->SetText(QString());
    edtCodigo->setFocus(Qt::OtherFocusReason);
    spdFind->setEnabled(false);
}

void TfrmCadCodigoDigitado::Pesquisar() {
    ExigirConsulta();
    TfrmCad2Flds::Pesquisar();
}

void TfrmCadCodigoDigitado::edtCodigoExit() {
    if (IncluindoRegistro()) return;
    ExigirConsulta();
    TfrmCad2Flds::edtCodigoExit();
}

void TfrmCadCodigoDigitado::DSDadosStateChange() {
    TfrmCad2Flds::DSDadosStateChange();
    TDataSet* ds = DadosVinculados();
    const bool digitando = ds && ds->State() == dsInsert && !NumeracaoAutomatica();
    edtCodigo->setEnabled(!ds || !EmEdicao(*ds) || digitando);
}

TfrmCadCodigoManual::TfrmCadCodigoManual(QWidget* Owner) : TfrmCadCodigoDigitado(Owner) {
    edtCodigo->SetOptions(foNumeric);
    edtCodigo->SetMaxLength(10);
}

bool TfrmCadCodigoManual::NumeracaoAutomatica() const { return Config && Config->GetClasseSubclasseAuto(); }

void TfrmCadCodigoManual::MostrarCodigo() {
    TDataSet* ds = DadosVinculados();
    if (!ds || !ds->Active() || ds->IsEmpty()) return;
    edtCodigo->SetText(ds->FieldByName(CampoChave()).DisplayText());
}

void TfrmCadCodigoManual::CarregarCodigo(const QVariant& Codigo) {
    if (VarIsClear(Codigo) || !BizObj() || !BizObj()->FindByKey(Codigo)) return;
    MostrarCodigo();
}

void TfrmCadCodigoManual::Gravar() {
    TDataSet& ds = *DadosVinculados();
    const QString codigo = edtCodigo->Text().trimmed();
    if (codigo.isEmpty()) RecusarCodigo();
    if (ds.FieldByName(QStringLiteral("ADESCRICAO")).AsString().trimmed().isEmpty()) RecusarDescricao();
    if (ds.State() == dsInsert && !NumeracaoAutomatica()) {
        bool ok = false;
        const int numero = codigo.toInt(&ok);
        if (!ok || numero <= 0) RecusarCodigo();
        ds.FieldByName(CampoChave()).SetAsInteger(numero);
    }
    TfrmCad2Flds::Gravar();
    MostrarCodigo();
}

void TfrmCadCodigoManual::edtCodigoExit() {
    TfrmCadCodigoDigitado::edtCodigoExit();
    MostrarCodigo();
}

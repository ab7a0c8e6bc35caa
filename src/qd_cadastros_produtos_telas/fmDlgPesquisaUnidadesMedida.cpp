#include "fmDlgPesquisaUnidadesMedida.h"

#include <CustomEdit.h>
#include <ztDBCtrls.h>

#include <QComboBox>

TfrmDlgPesquisaUnidadesMedida::TfrmDlgPesquisaUnidadesMedida(QWidget* Owner) : TfrmDlgPesquisaCodigoExato(Owner) {
    setObjectName(QStringLiteral("frmDlgPesquisaUnidadesMedida"));
    SetCaption(QStringLiteral("Pesquisa de Unidades de Medida"));
    cboCampo->setItemText(CampoPorCodigo, QStringLiteral("Unidade"));
    DBGrid1->Columns()[0].SetFieldName(QStringLiteral("UNIDADE"));
    DBGrid1->Columns()[0].Title().SetCaption(QStringLiteral("Unidade"));
    DBGrid1->Columns()[1].SetFieldName(QStringLiteral("DESCRICAO"));
}

void TfrmDlgPesquisaUnidadesMedida::CampoAlterado() {
    TfrmDlgPesquisaCodigoExato::CampoAlterado();
    const bool porUnidade = cboCampo->currentIndex() == CampoPorCodigo;
    edtWhat->SetOptions(foAlpha | foNumeric | foChar);
    edtWhat->SetMaxLength(porUnidade ? 6 : 60);
}

bool TfrmDlgPesquisaUnidadesMedida::Pesquisar(IBundlePtr& Dados) {
    return ExecutarPesquisaCodDesc<TfrmDlgPesquisaUnidadesMedida>(
        Dados, [](TfrmDlgPesquisaUnidadesMedida& Dialogo, IBundle& D) {
            D.SetString(QStringLiteral("unidade"), Dialogo.GetCodigo().toString());
            D.SetString(QStringLiteral("descricao"), Dialogo.GetDescricao());
        });
}

#include "fmDlgPesquisaUF.h"

#include <CustomEdit.h>
#include <ztDBCtrls.h>

#include <QComboBox>

TfrmDlgPesquisaUF::TfrmDlgPesquisaUF(QWidget* Owner) : TfrmDlgPesquisaCodigoExato(Owner) {
    setObjectName(QStringLiteral("frmDlgPesquisaUF"));
    SetCaption(QStringLiteral("Pesquisa UF"));
    DBGrid1->Columns()[0].SetFieldName(QStringLiteral("AUF"));
    DBGrid1->Columns()[1].SetFieldName(QStringLiteral("ANOMEUF"));
}

void TfrmDlgPesquisaUF::CampoAlterado() {
    TfrmDlgPesquisaCodigoExato::CampoAlterado();
    const bool porCodigo = cboCampo->currentIndex() == CampoPorCodigo;
    edtWhat->SetOptions(porCodigo ? foAlpha : foAlpha | foNumeric | foChar);
    edtWhat->SetMaxLength(porCodigo ? 2 : 30);
}

bool TfrmDlgPesquisaUF::Pesquisar(IBundlePtr& Dados) {
    return ExecutarPesquisaCodDesc<TfrmDlgPesquisaUF>(Dados, [](TfrmDlgPesquisaUF& Dialogo, IBundle& D) {
        D.SetString(QStringLiteral("codigo"), Dialogo.GetCodigo().toString());
        D.SetString(QStringLiteral("nome"), Dialogo.GetDescricao());
        D.SetString(QStringLiteral("descricao"), Dialogo.GetDescricao());
    });
}

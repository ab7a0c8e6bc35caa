#include "fmDlgPesquisaRmaMotivos.h"

#include <ztDBCtrls.h>

TfrmDlgPesquisaRmaMotivos::TfrmDlgPesquisaRmaMotivos(QWidget* Owner) : TfrmDlgPesquisaCodDesc(Owner) {
    setObjectName(QStringLiteral("frmDlgPesquisaRmaMotivos"));
    SetCaption(QStringLiteral("Pesquisa RMA Motivos"));
    DBGrid1->Columns()[0].SetFieldName(CampoCodigo().toUpper());
    DBGrid1->Columns()[1].SetFieldName(CampoDescricao().toUpper());
}

void TfrmDlgPesquisaRmaMotivos::MontarSQL() {
    TfrmDlgPesquisaCodDesc::MontarSQL();
    Query1.Campos = QStringLiteral("id, codigo, descricao");
}

bool TfrmDlgPesquisaRmaMotivos::Pesquisar(IBundlePtr& Dados) {
    return ExecutarPesquisaCodDesc<TfrmDlgPesquisaRmaMotivos>(
        Dados, [](TfrmDlgPesquisaRmaMotivos& Dialogo, IBundle& D) {
            D.SetInteger(QStringLiteral("codigo"), Dialogo.GetCodigo().toInt());
            D.SetInteger(QStringLiteral("id"), Dialogo.Query1.FieldByName(QStringLiteral("id")).AsInteger());
            D.SetString(QStringLiteral("descricao"), Dialogo.GetDescricao());
        });
}

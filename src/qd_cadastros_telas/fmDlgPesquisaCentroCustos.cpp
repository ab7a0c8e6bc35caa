#include "fmDlgPesquisaCentroCustos.h"

#include "uPesquisasCadastros.h"

#include <ztDBCtrls.h>

TfrmDlgPesquisaCentroCustos::TfrmDlgPesquisaCentroCustos(QWidget* Owner) : TfrmDlgPesquisaCodDesc(Owner) {
    setObjectName(QStringLiteral("frmDlgPesquisaCentroCustos"));
    SetCaption(QStringLiteral("Pesquisa de centro de custos"));
    DBGrid1->Columns()[0].SetFieldName(CampoCodigo().toUpper());
    DBGrid1->Columns()[1].SetFieldName(CampoDescricao().toUpper());
}

bool TfrmDlgPesquisaCentroCustos::Pesquisar(IBundlePtr& Dados) {
    return ExecutarPesquisaCodDesc<TfrmDlgPesquisaCentroCustos>(
        Dados, [](TfrmDlgPesquisaCentroCustos& Dialogo, IBundle& D) {
            D.SetInteger(QStringLiteral("codigo"), Dialogo.GetCodigo().toInt());
            D.SetString(QStringLiteral("descricao"), Dialogo.GetDescricao());
        });
}

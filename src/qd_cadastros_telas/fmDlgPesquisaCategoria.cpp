#include "fmDlgPesquisaCategoria.h"

#include "uPesquisasCadastros.h"

#include <ztDBCtrls.h>

TfrmDlgPesquisaCategoria::TfrmDlgPesquisaCategoria(QWidget* Owner) : TfrmDlgPesquisaCodDesc(Owner) {
    setObjectName(QStringLiteral("frmDlgPesquisaCategoria"));
    SetCaption(QStringLiteral("Pesquisa Categoria"));
    DBGrid1->Columns()[0].SetFieldName(CampoCodigo().toUpper());
    DBGrid1->Columns()[1].SetFieldName(CampoDescricao().toUpper());
}

bool TfrmDlgPesquisaCategoria::Pesquisar(IBundlePtr& Dados) {
    return ExecutarPesquisaCodDesc<TfrmDlgPesquisaCategoria>(Dados, [](TfrmDlgPesquisaCategoria& Dialogo, IBundle& D) {
        D.SetInteger(QStringLiteral("codigo"), Dialogo.GetCodigo().toInt());
        D.SetString(QStringLiteral("nome"), Dialogo.GetDescricao());
        D.SetString(QStringLiteral("descricao"), Dialogo.GetDescricao());
    });
}

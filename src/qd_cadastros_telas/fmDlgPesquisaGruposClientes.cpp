#include "fmDlgPesquisaGruposClientes.h"

#include "uPesquisasCadastros.h"

#include <ztDBCtrls.h>

TfrmDlgPesquisaGruposClientes::TfrmDlgPesquisaGruposClientes(QWidget* Owner) : TfrmDlgPesquisaCodDesc(Owner) {
    setObjectName(QStringLiteral("frmDlgPesquisaGruposClientes"));
    SetCaption(QStringLiteral("Pesquisa de grupos de clientes"));
    DBGrid1->Columns()[0].SetFieldName(CampoCodigo().toUpper());
    DBGrid1->Columns()[1].SetFieldName(CampoDescricao().toUpper());
}

bool TfrmDlgPesquisaGruposClientes::Pesquisar(IBundlePtr& Dados) {
    return ExecutarPesquisaCodDesc<TfrmDlgPesquisaGruposClientes>(
        Dados, [](TfrmDlgPesquisaGruposClientes& Dialogo, IBundle& D) {
            D.SetInteger(QStringLiteral("codigo"), Dialogo.GetCodigo().toInt());
            D.SetString(QStringLiteral("descricao"), Dialogo.GetDescricao());
        });
}

#include "fmDlgPesquisaInventarios.h"

#include <CustomEdit.h>
#include <ztDBCtrls.h>

TfrmDlgPesquisaInventarios::TfrmDlgPesquisaInventarios(QWidget* Owner) : TfrmDlgPesquisaCodDesc(Owner) {
    setObjectName(QStringLiteral("frmDlgPesquisaInventarios"));
    SetCaption(QStringLiteral("Pesquisa de Inventários"));
    DBGrid1->Columns()[0].SetFieldName(CampoCodigo().toUpper());
    DBGrid1->Columns()[1].SetFieldName(CampoDescricao().toUpper());
}

bool TfrmDlgPesquisaInventarios::Pesquisar(IBundlePtr& Dados) {
    return ExecutarPesquisaCodDesc<TfrmDlgPesquisaInventarios>(Dados, [](TfrmDlgPesquisaInventarios& Dialogo, IBundle& D) {
        D.SetInteger(QStringLiteral("codigo"), Dialogo.GetCodigo().toInt());
        D.SetString(QStringLiteral("nome"), Dialogo.GetDescricao());
        D.SetString(QStringLiteral("descricao"), Dialogo.GetDescricao());
    });
}

bool TfrmDlgPesquisaInventarios::PesquisarCodigo(TztEdit& Codigo) {
    IBundlePtr dados;
    if (!Pesquisar(dados)) return false;
    Codigo.SetAsInteger(dados->GetInteger(QStringLiteral("codigo")));
    return true;
}

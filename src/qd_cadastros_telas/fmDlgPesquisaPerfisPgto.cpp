#include "fmDlgPesquisaPerfisPgto.h"

#include "uPesquisasCadastros.h"

#include <CustomEdit.h>
#include <SysUtils.h>
#include <ztDBCtrls.h>

#include <QComboBox>

TfrmDlgPesquisaPerfisPgto::TfrmDlgPesquisaPerfisPgto(QWidget* Owner) : TfrmDlgPesquisaCodigoExato(Owner) {
    setObjectName(QStringLiteral("frmDlgPesquisaPerfisPgto"));
    SetCaption(QStringLiteral("Pesquisa Perfis de Pagamento"));
    DBGrid1->Columns()[0].SetFieldName(CampoCodigo().toUpper());
    DBGrid1->Columns()[1].SetFieldName(CampoDescricao().toUpper());
}

void TfrmDlgPesquisaPerfisPgto::CampoAlterado() {
    TfrmDlgPesquisaCodigoExato::CampoAlterado();
    LimitarCodigoNumerico(10, 100);
}

QVariant TfrmDlgPesquisaPerfisPgto::ValorCodigo(const QString& Texto) const { return StrToInt64(Texto); }

bool TfrmDlgPesquisaPerfisPgto::Pesquisar(IBundlePtr& Dados) {
    return ExecutarPesquisaCodDesc<TfrmDlgPesquisaPerfisPgto>(
        Dados, [](TfrmDlgPesquisaPerfisPgto& Dialogo, IBundle& D) {
            D.SetInteger(QStringLiteral("codigo"), Dialogo.GetCodigo().toInt());
            D.SetString(QStringLiteral("nome"), Dialogo.GetDescricao());
            D.SetString(QStringLiteral("descricao"), Dialogo.GetDescricao());
        });
}

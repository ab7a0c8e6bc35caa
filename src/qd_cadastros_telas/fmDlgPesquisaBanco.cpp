#include "fmDlgPesquisaBanco.h"

#include "uPesquisasCadastros.h"

#include <CustomEdit.h>
#include <Math.h>
#include <SysUtils.h>
#include <ztDBCtrls.h>

#include <QComboBox>

TfrmDlgPesquisaBanco::TfrmDlgPesquisaBanco(QWidget* Owner) : TfrmDlgPesquisaCodDesc(Owner) {
    setObjectName(QStringLiteral("frmDlgPesquisaBanco"));
    SetCaption(QStringLiteral("Pesquisa Banco"));
    DBGrid1->Columns()[0].SetFieldName(CampoCodigo().toUpper());
    DBGrid1->Columns()[1].SetFieldName(CampoDescricao().toUpper());
}

void TfrmDlgPesquisaBanco::MontarSQL() {
    TfrmDlgPesquisaCodDesc::MontarSQL();
    const QString texto = edtWhat->Text().trimmed();
    if (cboCampo->currentIndex() == CampoPorCodigo && !texto.isEmpty())
        DefinirParametro(QStringLiteral("codigo"), FormatFloat(QStringLiteral("000"), StrToInt(texto)));
}

bool TfrmDlgPesquisaBanco::Pesquisar(IBundlePtr& Dados) {
    return ExecutarPesquisaCodDesc<TfrmDlgPesquisaBanco>(Dados, [](TfrmDlgPesquisaBanco& Dialogo, IBundle& D) {
        D.SetString(QStringLiteral("codigo"), Dialogo.GetCodigo().toString());
        D.SetString(QStringLiteral("nome"), Dialogo.GetDescricao());
        D.SetString(QStringLiteral("descricao"), Dialogo.GetDescricao());
    });
}

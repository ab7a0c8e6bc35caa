#include "fmDlgPesquisaSetor.h"

#include <dmConfig.h>
#include <ztDBCtrls.h>

#include <QComboBox>

TfrmDlgPesquisaSetor::TfrmDlgPesquisaSetor(QWidget* Owner) : TfrmDlgPesquisaCodDesc(Owner) {
    setObjectName(QStringLiteral("frmDlgPesquisaSetor"));
    SetCaption(QStringLiteral("Pesquisa Setor"));
    DBGrid1->Columns()[0].SetFieldName(CampoCodigo().toUpper());
    DBGrid1->Columns()[1].SetFieldName(CampoDescricao().toUpper());
    DBGrid1->Columns()[1].Title().SetCaption(QStringLiteral("Nome"));
    cboCampo->setItemText(CampoPorDescricao, QStringLiteral("Nome"));
}

void TfrmDlgPesquisaSetor::MontarSQL() {
    TfrmDlgPesquisaCodDesc::MontarSQL();
    if (Config && Config->GetPermiteEmissaoRomaneio()) Query1.Condicoes.Add(QStringLiteral("id < 1000"));
}

bool TfrmDlgPesquisaSetor::Pesquisar(IBundlePtr& Dados) {
    return ExecutarPesquisaCodDesc<TfrmDlgPesquisaSetor>(Dados, [](TfrmDlgPesquisaSetor& Dialogo, IBundle& D) {
        D.SetInteger(QStringLiteral("codigo"), Dialogo.GetCodigo().toInt());
        D.SetString(QStringLiteral("nome"), Dialogo.GetDescricao());
        D.SetString(QStringLiteral("descricao"), Dialogo.GetDescricao());
    });
}

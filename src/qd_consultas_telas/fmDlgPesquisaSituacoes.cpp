#include "fmDlgPesquisaSituacoes.h"

#include <ztDBCtrls.h>

#include <QComboBox>

TfrmDlgPesquisaSituacoes::TfrmDlgPesquisaSituacoes(QWidget* Owner) : TfrmDlgPesquisaCodDesc(Owner) {
    setObjectName(QStringLiteral("frmDlgPesquisaSituacoes"));
    SetCaption(QString::fromUtf8("Pesquisa Situações"));
    cboCampo->setItemText(CampoPorCodigo, QStringLiteral("Codigo "));
    cboCampo->setItemText(CampoPorDescricao, QString::fromUtf8("Descrição"));
    TColumns& colunas = DBGrid1->Columns();
    colunas[0].SetFieldName(QStringLiteral("ID"));
    colunas[0].Title().SetCaption(QString::fromUtf8("Código"));
    colunas[1].SetFieldName(QStringLiteral("DESCRICAO"));
    colunas[1].Title().SetCaption(QString::fromUtf8("Descrição"));
    colunas[1].SetWidth(300);
}

bool TfrmDlgPesquisaSituacoes::Pesquisar(int& Codigo, QString& Descricao) {
    IBundlePtr dados;
    if (!ExecutarPesquisaCodDesc<TfrmDlgPesquisaSituacoes>(dados, [](TfrmDlgPesquisaSituacoes& Dialogo, IBundle& D) {
            D.SetInteger(QStringLiteral("codigo"), Dialogo.GetCodigo().toInt());
            D.SetString(QStringLiteral("descricao"), Dialogo.GetDescricao());
        }))
        return false;
    Codigo = dados->GetInteger(QStringLiteral("codigo"));
    Descricao = dados->GetString(QStringLiteral("descricao"));
    return true;
}

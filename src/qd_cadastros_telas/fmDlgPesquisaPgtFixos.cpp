#include "fmDlgPesquisaPgtFixos.h"

TfrmDlgPesquisaPgtFixos::TfrmDlgPesquisaPgtFixos(QWidget* Owner)
    : TfrmDlgPesquisaFixos(
          Owner, {QStringLiteral("o.id, o.descricao, o.documento, o.fornecedor_id, o.dia_vencto, "
                                 "o.valor, f.arazaosocial"),
                  QStringLiteral("pgtos_fixos o inner join fornecedor f on (o.fornecedor_id = "
                                 "f.acodfornecedor)"),
                  QStringLiteral("o.id"), QStringLiteral("o.descricao"), QStringLiteral("f.arazaosocial"),
                  QStringLiteral("o.id"), QStringLiteral("o.descricao"), QStringLiteral("f.arazaosocial"), false,
                  "ARAZAOSOCIAL", "Fornecedor"}) {
    setObjectName(QStringLiteral("frmDlgPesquisaPgtFixos"));
    SetCaption(QStringLiteral("Pesquisa Pagamentos Fixos"));
}

bool TfrmDlgPesquisaPgtFixos::Pesquisar(IBundlePtr& Dados) {
    Dados = std::make_shared<TBundle>();
    TFormPtr<TfrmDlgPesquisaPgtFixos> dialogo(TForm::Create<TfrmDlgPesquisaPgtFixos>());
    if (dialogo->ShowModal() != mrOk) return false;
    const TztIBQuery& q = dialogo->Query1;
    Dados->SetInteger(QStringLiteral("codigo"), q.FieldByName(QStringLiteral("ID")).AsInteger());
    Dados->SetString(QStringLiteral("descricao"), q.FieldByName(QStringLiteral("DESCRICAO")).AsString());
    return true;
}

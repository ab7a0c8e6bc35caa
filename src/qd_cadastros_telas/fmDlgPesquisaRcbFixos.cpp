#include "fmDlgPesquisaRcbFixos.h"

TfrmDlgPesquisaRcbFixos::TfrmDlgPesquisaRcbFixos(QWidget* Owner)
    : TfrmDlgPesquisaFixos(
          Owner, {QStringLiteral("r.id, r.descricao, r.documento, r.cliente_id, r.dia_vencto, "
                                 "r.valor, c.anome"),
                  QStringLiteral("recbtos_fixos r inner join cliente c on  (r.cliente_id = "
                                 "c.acodcliente)"),
                  QStringLiteral("r.id"), QStringLiteral("upper(r.descricao)"), QStringLiteral("upper(c.anome)"),
                  QStringLiteral("r.id"), QStringLiteral("r.descricao"), QStringLiteral("c.anome"), true, "ANOME",
                  "Cliente"}) {
    setObjectName(QStringLiteral("frmDlgPesquisaRcbFixos"));
    SetCaption(QStringLiteral("Pesquisa Recebimentos Fixos"));
}

bool TfrmDlgPesquisaRcbFixos::Pesquisar(int& Codigo, QString& Descricao, int& ClienteID) {
    TFormPtr<TfrmDlgPesquisaRcbFixos> dialogo(TForm::Create<TfrmDlgPesquisaRcbFixos>());
    if (dialogo->ShowModal() != mrOk) return false;
    const TztIBQuery& q = dialogo->Query1;
    Codigo = q.FieldByName(QStringLiteral("ID")).AsInteger();
    Descricao = q.FieldByName(QStringLiteral("DESCRICAO")).AsString();
    ClienteID = q.FieldByName(QStringLiteral("CLIENTE_ID")).AsInteger();
    return true;
}

#include "fmDlgPesquisaPOS.h"

#include <ztDBCtrls.h>

#include <QComboBox>

TfrmDlgPesquisaPOS::TfrmDlgPesquisaPOS(QWidget* Owner) : TfrmDlgPesquisaCodDesc(Owner) {
    setObjectName(QStringLiteral("frmDlgPesquisaPOS"));
    SetCaption(QStringLiteral("Pesquisa de POS"));
    cboCampo->setItemText(CampoPorDescricao, QStringLiteral("Nome"));
    TColumns& colunas = DBGrid1->Columns();
    colunas.Clear();
    colunas.Add(QStringLiteral("ID"), QStringLiteral("Código"));
    colunas.Add(QStringLiteral("NOME"), QStringLiteral("Nome")).SetWidth(240);
    colunas.Add(QStringLiteral("SERIAL"), QStringLiteral("Serial")).SetWidth(160);
}

void TfrmDlgPesquisaPOS::MontarSQL() {
    TfrmDlgPesquisaCodDesc::MontarSQL();
    Query1.Campos = QStringLiteral("id, nome, serial, inativo");
}

bool TfrmDlgPesquisaPOS::Pesquisar(IBundlePtr& Dados) {
    return ExecutarPesquisaCodDesc<TfrmDlgPesquisaPOS>(Dados, [](TfrmDlgPesquisaPOS& Dialogo, IBundle& D) {
        const auto& q = Dialogo.Query1;
        D.SetInteger(QStringLiteral("id"), q.FieldByName(QStringLiteral("id")).AsInteger());
        D.SetString(QStringLiteral("nome"), q.FieldByName(QStringLiteral("nome")).AsString());
        D.SetString(QStringLiteral("serial"), q.FieldByName(QStringLiteral("serial")).AsString());
        D.SetBoolean(QStringLiteral("inativo"), q.FieldByName(QStringLiteral("inativo")).AsString() == u"T");
    });
}

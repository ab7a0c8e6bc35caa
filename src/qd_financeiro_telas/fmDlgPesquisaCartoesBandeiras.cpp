#include "fmDlgPesquisaCartoesBandeiras.h"

#include <dmCartoesBandeiras.h>
#include <ztDBCtrls.h>

#include <QComboBox>

TfrmDlgPesquisaCartoesBandeiras::TfrmDlgPesquisaCartoesBandeiras(QWidget* Owner) : TfrmDlgPesquisaCodDesc(Owner) {
    setObjectName(QStringLiteral("frmDlgPesquisaCartoesBandeiras"));
    SetCaption(QStringLiteral("Pesquisa de Bandeiras de Cartões"));
    TColumns& colunas = DBGrid1->Columns();
    colunas.Clear();
    colunas.Add(QStringLiteral("CODIGO"), QStringLiteral("Código"));
    colunas.Add(QStringLiteral("DESCRICAO"), QStringLiteral("Descrição")).SetWidth(220);
    colunas.Add(QStringLiteral("DESCR_BANDEIRA"), QStringLiteral("Bandeira SEFAZ")).SetWidth(160);
    colunas.Add(QStringLiteral("DESCR_HABILITADO"), QStringLiteral("Habilitado"));
}

void TfrmDlgPesquisaCartoesBandeiras::MontarSQL() {
    TfrmDlgPesquisaCodDesc::MontarSQL();
    // The SEFAZ texts come from the code's own list, not from typed text.
    QString caso = QStringLiteral("case codigo_bandeira");
    for (const auto& [codigo, texto] : TCartoesBandeiras::CodigosSefaz())
        caso += QStringLiteral(" when '%1' then '%2'").arg(codigo, texto);
    caso += QStringLiteral(" else codigo_bandeira end descr_bandeira");
    Query1.Campos = QStringLiteral("id, codigo, descricao, codigo_bandeira, ") + caso +
                    QStringLiteral(", case when habilitado = 'T' then 'Sim' else 'Não' end descr_habilitado, habilitado");
}

bool TfrmDlgPesquisaCartoesBandeiras::Pesquisar(IBundlePtr& Dados) {
    return ExecutarPesquisaCodDesc<TfrmDlgPesquisaCartoesBandeiras>(
        Dados, [](TfrmDlgPesquisaCartoesBandeiras& Dialogo, IBundle& D) {
            D.SetInteger(QStringLiteral("id"), Dialogo.Query1.FieldByName(QStringLiteral("id")).AsInteger());
            D.SetInteger(QStringLiteral("codigo"), Dialogo.GetCodigo().toInt());
            D.SetString(QStringLiteral("descricao"), Dialogo.GetDescricao());
            D.SetString(QStringLiteral("codigo_bandeira"),
                        Dialogo.Query1.FieldByName(QStringLiteral("codigo_bandeira")).AsString());
        });
}

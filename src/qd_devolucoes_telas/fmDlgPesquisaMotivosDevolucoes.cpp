#include "fmDlgPesquisaMotivosDevolucoes.h"

#include <CustomEdit.h>
#include <ztDBCtrls.h>

#include <QComboBox>

TfrmDlgPesquisaMotivosDevolucoes::TfrmDlgPesquisaMotivosDevolucoes(QWidget* Owner) : TfrmDlgPesquisaCodDesc(Owner) {
    setObjectName(QStringLiteral("frmDlgPesquisaMotivosDevolucoes"));
    SetCaption(QString::fromUtf8("Pesquisa de Motivos de Devoluções"));
    DBGrid1->Columns()[0].SetFieldName(CampoCodigo().toUpper());
    DBGrid1->Columns()[1].SetFieldName(CampoDescricao().toUpper());
}

void TfrmDlgPesquisaMotivosDevolucoes::MontarSQL() {
    const QString texto = edtWhat->Text().trimmed();
    if (cboCampo->currentIndex() != CampoPorCodigo || texto.isEmpty()) {
        TfrmDlgPesquisaCodDesc::MontarSQL();
        return;
    }
    Query1.Campos = QStringLiteral("codigo, descricao");
    Query1.Tabelas = NomeTabela();
    Query1.Condicoes.Clear();
    Query1.Condicoes.Add(QStringLiteral("(codigo = :codigo)"));
    DefinirParametro(QStringLiteral("codigo"), texto);
    OrdemAtual = QStringLiteral("codigo");
}

bool TfrmDlgPesquisaMotivosDevolucoes::Pesquisar(IBundlePtr& Dados) {
    return ExecutarPesquisaCodDesc<TfrmDlgPesquisaMotivosDevolucoes>(
        Dados, [](TfrmDlgPesquisaMotivosDevolucoes& Dialogo, IBundle& D) {
            D.SetString(QStringLiteral("codigo"), Dialogo.GetCodigo().toString().trimmed());
            D.SetString(QStringLiteral("descricao"), Dialogo.GetDescricao());
        });
}

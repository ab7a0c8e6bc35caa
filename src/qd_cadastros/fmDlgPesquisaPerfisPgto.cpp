#include "fmDlgPesquisaPerfisPgto.h"

#include "uPesquisasCadastros.h"

#include <CustomEdit.h>
#include <SysUtils.h>
#include <ztDBCtrls.h>

#include <QComboBox>

TfrmDlgPesquisaPerfisPgto::TfrmDlgPesquisaPerfisPgto(QWidget* Owner) : TfrmDlgPesquisaCodDesc(Owner) {
    setObjectName(QStringLiteral("frmDlgPesquisaPerfisPgto"));
    SetCaption(QStringLiteral("Pesquisa Perfis de Pagamento"));
    DBGrid1->Columns()[0].SetFieldName(CampoCodigo().toUpper());
    DBGrid1->Columns()[1].SetFieldName(CampoDescricao().toUpper());
}

void TfrmDlgPesquisaPerfisPgto::CampoAlterado() {
    TfrmDlgPesquisaCodDesc::CampoAlterado();
    if (cboCampo->currentIndex() == CampoPorCodigo) {
        edtWhat->SetOptions(foNumeric);
        edtWhat->SetMaxLength(10);
    } else {
        edtWhat->SetOptions(foAlpha | foNumeric | foChar);
        edtWhat->SetMaxLength(100);
    }
}

void TfrmDlgPesquisaPerfisPgto::MontarSQL() {
    const QString texto = edtWhat->Text().trimmed();
    if (cboCampo->currentIndex() != CampoPorCodigo || texto.isEmpty()) {
        TfrmDlgPesquisaCodDesc::MontarSQL();
        return;
    }
    Query1.Campos = CampoCodigo() + QStringLiteral(", ") + CampoDescricao();
    Query1.Tabelas = NomeTabela();
    Query1.Condicoes.Clear();
    Query1.Condicoes.Add(QStringLiteral("(%1 = :codigo)").arg(CampoCodigo()));
    DefinirParametro(QStringLiteral("codigo"), StrToInt64(texto));
    OrdemAtual = CampoCodigo();
}

bool TfrmDlgPesquisaPerfisPgto::Pesquisar(IBundlePtr& Dados) {
    return ExecutarPesquisaCodDesc<TfrmDlgPesquisaPerfisPgto>(
        Dados, [](TfrmDlgPesquisaPerfisPgto& Dialogo, IBundle& D) {
            D.SetInteger(QStringLiteral("codigo"), Dialogo.GetCodigo().toInt());
            D.SetString(QStringLiteral("nome"), Dialogo.GetDescricao());
            D.SetString(QStringLiteral("descricao"), Dialogo.GetDescricao());
        });
}

#include "fmDlgPesquisaAliqIcms.h"

#include <CustomEdit.h>
#include <ztDBCtrls.h>

#include <QComboBox>

TfrmDlgPesquisaAliqIcms::TfrmDlgPesquisaAliqIcms(QWidget* Owner) : TfrmDlgPesquisaCodDesc(Owner) {
    setObjectName(QStringLiteral("frmDlgPesquisaAliqIcms"));
    SetCaption(QStringLiteral("Pesquisa Alíquota de ICMS"));
    cboCampo->setItemText(CampoPorDescricao, QStringLiteral("Alíquota"));
    DBGrid1->Columns()[0].SetFieldName(QStringLiteral("ALIQUOTA"));
    DBGrid1->Columns()[1].SetFieldName(QStringLiteral("PERCENTUAL"));
    DBGrid1->Columns()[1].Title().SetCaption(QStringLiteral("Alíquota"));
    DBGrid1->Columns()[1].SetAlignment(Qt::AlignLeft);
}

void TfrmDlgPesquisaAliqIcms::CampoAlterado() {
    TfrmDlgPesquisaCodDesc::CampoAlterado();
    edtWhat->SetOptions(foNumeric);
    edtWhat->SetMaxLength(9);
}

// Codes are texts ("01", "T1" on older printers): compared as text, a row
// whose code is no number cannot break the search.
void TfrmDlgPesquisaAliqIcms::MontarSQL() {
    Query1.Campos = QStringLiteral("aliquota, percentual");
    Query1.Tabelas = NomeTabela();
    Query1.Condicoes.Clear();
    const QString texto = edtWhat->Text().trimmed();
    const bool porCodigo = cboCampo->currentIndex() == CampoPorCodigo;
    if (!texto.isEmpty()) {
        if (porCodigo) {
            Query1.Condicoes.Add(QStringLiteral("(aliquota = :codigo)"));
            DefinirParametro(QStringLiteral("codigo"), texto);
        } else {
            Query1.Condicoes.Add(QStringLiteral("(cast(percentual as varchar(30)) like :percentual)"));
            DefinirParametro(QStringLiteral("percentual"), TextoLike(texto));
        }
    }
    OrdemAtual = porCodigo ? CampoCodigo() : CampoDescricao();
}

bool TfrmDlgPesquisaAliqIcms::Pesquisar(IBundlePtr& Dados) {
    return ExecutarPesquisaCodDesc<TfrmDlgPesquisaAliqIcms>(
        Dados, [](TfrmDlgPesquisaAliqIcms& Dialogo, IBundle& D) {
            D.SetString(QStringLiteral("codigo"), Dialogo.GetCodigo().toString());
            D.SetString(QStringLiteral("aliquota"), Dialogo.GetDescricao());
        });
}

#include "fmDlgPesquisaCnae.h"

#include <CustomEdit.h>
#include <ztDBCtrls.h>

#include <QComboBox>

TfrmDlgPesquisaCnae::TfrmDlgPesquisaCnae(QWidget* Owner) : TfrmDlgPesquisaCodDesc(Owner) {
    setObjectName(QStringLiteral("frmDlgPesquisaCnae"));
    SetCaption(QStringLiteral("Pesquisa de CNAE"));
    DefinirColunas({
        {"CODIGO", "Código", 80},
        {"DESCRICAO", "Descrição", 480},
    });
}

void TfrmDlgPesquisaCnae::CampoAlterado() {
    edtWhat->SetMaxLength(cboCampo->currentIndex() == CampoPorCodigo ? 8 : 150);
    if (isVisible()) edtWhat->setFocus();
}

// Codes are text ("4744001"): a code search is a prefix search too.
void TfrmDlgPesquisaCnae::MontarSQL() {
    Query1.Campos = QStringLiteral("codigo, descricao");
    Query1.Tabelas = QStringLiteral("cnae");
    Query1.Condicoes.Clear();
    const bool porCodigo = cboCampo->currentIndex() == CampoPorCodigo;
    OrdemAtual = porCodigo ? QStringLiteral("codigo") : QStringLiteral("descricao");
    const QString texto = edtWhat->Text().trimmed();
    if (texto.isEmpty()) return;
    if (porCodigo) {
        Query1.Condicoes.Add(QStringLiteral("codigo like :codigo"));
        DefinirParametro(QStringLiteral("codigo"), TextoLike(texto));
    } else {
        Query1.Condicoes.Add(QStringLiteral("(cast(substring(descricao from 1 for 5000) as varchar(5000) character set "
                                            "ISO8859_1) collate PT_BR) like :descricao"));
        DefinirParametro(QStringLiteral("descricao"), TextoLike(texto));
    }
}

bool TfrmDlgPesquisaCnae::Pesquisar(IBundlePtr& Dados) {
    return ExecutarPesquisaCodDesc<TfrmDlgPesquisaCnae>(Dados, [](TfrmDlgPesquisaCnae& d, IBundle& b) {
        b.SetString(QStringLiteral("codigo"), d.GetCodigo().toString());
        b.SetString(QStringLiteral("descricao"), d.GetDescricao());
    });
}

#include "fmDlgPesquisarCICC.h"

#include <CustomEdit.h>

#include <QComboBox>

TfrmDlgPesquisarCICC::TfrmDlgPesquisarCICC(QWidget* Owner) : TfrmDlgPesquisa(Owner) {
    setObjectName(QStringLiteral("frmDlgPesquisarCICC"));
    SetCaption(QStringLiteral("Pesquisar CICC- Codigo Interno de Contas Contabeis"));
    cboCampo->clear();
    cboCampo->addItems({QStringLiteral("CICC"), QStringLiteral("Descrição")});
    DefinirColunas({{"CODIGO", "Código", 110}, {"DESCRICAO", "Descrição", 380}});
}

void TfrmDlgPesquisarCICC::CampoAlterado() { edtWhat->SetMaxLength(72); }

// The descriptions are kept in mixed case, so both sides are compared upper-cased.
void TfrmDlgPesquisarCICC::MontarSQL() {
    Query1.Campos = QStringLiteral("codigo, descricao");
    Query1.Tabelas = QStringLiteral("tabela_CICC");
    Query1.Condicoes.Clear();
    const bool porCodigo = cboCampo->currentIndex() != CampoPorDescricao;
    OrdemAtual = porCodigo ? QStringLiteral("codigo") : QStringLiteral("descricao");
    const QString texto = edtWhat->Text().trimmed();
    if (texto.isEmpty()) return;
    Query1.Condicoes.Add(porCodigo ? QStringLiteral("(codigo like :texto)")
                                   : QStringLiteral("(upper(descricao) like :texto)"));
    DefinirParametro(QStringLiteral("texto"), TextoLike(texto.toUpper()));
}

bool TfrmDlgPesquisarCICC::Pesquisar(IBundlePtr& Dados) {
    Dados = std::make_shared<TBundle>();
    TFormPtr<TfrmDlgPesquisarCICC> dialogo(TForm::Create<TfrmDlgPesquisarCICC>());
    if (dialogo->ShowModal() != mrOk) return false;
    Dados->SetString(QStringLiteral("codigo"), dialogo->Query1.FieldByName(QStringLiteral("codigo")).AsString());
    Dados->SetString(QStringLiteral("descricao"), dialogo->Query1.FieldByName(QStringLiteral("descricao")).AsString());
    return true;
}

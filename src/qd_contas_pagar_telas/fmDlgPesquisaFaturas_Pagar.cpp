/*
 * Adapts the invoice search to supplier invoices by replacing the search fields, grid columns and
 * query of its base class. Supplier codes are stored in cliente_id, so that column is joined to
 * the supplier table and shown under a supplier heading. Pesquisar shows the dialog and copies the
 * chosen invoice into a new bundle.
 */
#include "fmDlgPesquisaFaturas_Pagar.h"

#include <CustomEdit.h>
#include <ztDBCtrls.h>

#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>

TfrmDlgPesquisaFaturas_Pagar::TfrmDlgPesquisaFaturas_Pagar(QWidget* Owner) : TfrmDlgPesquisaFaturas(Owner) {
    setObjectName(QStringLiteral("frmDlgPesquisaFaturas_Pagar"));
    cboCampo->clear();
    cboCampo->addItems(
        {QStringLiteral("Documento"), QString::fromUtf8("Data de Emissão"), QStringLiteral("Fornecedor")});
    TColumns& colunas = DBGrid1->Columns();
    // The inherited columns are removed first, or the new ones would be added after them.
    colunas.Clear();
    colunas.Add(QStringLiteral("DOCUMENTO"), QStringLiteral("Documento")).SetWidth(90);
    colunas.Add(QStringLiteral("CLIENTE_ID"), QString::fromUtf8("Cód. Forn.")).SetWidth(70);
    colunas.Add(QStringLiteral("ARAZAOSOCIAL"), QStringLiteral("Nome Fornecedor")).SetWidth(240);
    colunas.Add(QStringLiteral("OBSERVACAO"), QString::fromUtf8("Observação")).SetWidth(160);
    colunas.Add(QStringLiteral("DATA_EMISSAO"), QString::fromUtf8("Data Emissão")).SetWidth(90);
    // Payables invoices are never finalised: their status is no criterion.
    rgpStatus->setVisible(false);
    // The hidden group gives the user no way to change the status, so the choice stays on rbAmbos.
    rbAmbos->setChecked(true);
}

void TfrmDlgPesquisaFaturas_Pagar::MontarSQL() {
    Query1.Campos = QStringLiteral("o.id, o.documento, o.cliente_id, o.observacao, o.data_emissao, fr.arazaosocial");
    // The inner join leaves out invoices whose cliente_id matches no supplier.
    Query1.Tabelas = QStringLiteral("faturas o inner join fornecedor fr on (o.cliente_id = fr.acodfornecedor)");
    Query1.Condicoes.Clear();
    // A receivables invoice whose customer code matches a supplier's is no supplier invoice.
    Query1.Condicoes.Add(QStringLiteral("o.tipofatura = 'P'"));
    AplicarCriterio(QStringLiteral("fr.arazaosocial"));
}

QString TfrmDlgPesquisaFaturas_Pagar::CampoOrdenacao(TColumn& Column) {
    // The column gets its table alias here, whatever the case of the field name; other columns are
    // left to the base class.
    if (Column.FieldName().compare(QLatin1String("CLIENTE_ID"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("o.cliente_id");
    return TfrmDlgPesquisaFaturas::CampoOrdenacao(Column);
}

bool TfrmDlgPesquisaFaturas_Pagar::Pesquisar(IBundlePtr& Dados) {
    // The bundle is replaced before the dialog opens, so on a false result the caller holds an
    // empty one, not its earlier contents.
    Dados = std::make_shared<TBundle>();
    TFormPtr<TfrmDlgPesquisaFaturas_Pagar> dialogo(TForm::Create<TfrmDlgPesquisaFaturas_Pagar>());
    // Ok on an empty result counts as no choice, since there is no record to read.
    if (dialogo->ShowModal() != mrOk || dialogo->Query1.IsEmpty()) return false;
    const TztIBQuery& q = dialogo->Query1;
    Dados->SetString(QStringLiteral("documento"), q.FieldByName(QStringLiteral("DOCUMENTO")).AsString());
    Dados->SetString(QStringLiteral("data_emissao"), q.FieldByName(QStringLiteral("DATA_EMISSAO")).AsString());
    Dados->SetString(QStringLiteral("nome"), q.FieldByName(QStringLiteral("ARAZAOSOCIAL")).AsString());
    Dados->SetInteger(QStringLiteral("cliente_id"), q.FieldByName(QStringLiteral("CLIENTE_ID")).AsInteger());
    return true;
}

/*
 * Searches invoices joined with their customers through the inherited search dialog, narrowed by
 * one typed criterion and by status. MontarSQL rebuilds the query pieces for a search and lets
 * AplicarCriterio add the condition and the sort order of the chosen field. Clicking a status
 * button runs the search again. The static Pesquisar wraps the whole exchange: it shows the dialog
 * and copies the current row into a bundle for the caller.
 */
#include "fmDlgPesquisaFaturas.h"

#include <CustomEdit.h>
#include <DateUtils.h>
#include <Guard.h>
#include <SysUtils.h>
#include <ztDBCtrls.h>

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>

TfrmDlgPesquisaFaturas::TfrmDlgPesquisaFaturas(QWidget* Owner) : TfrmDlgPesquisa(Owner) {
    setObjectName(QStringLiteral("frmDlgPesquisaFaturas"));
    SetCaption(QStringLiteral("Pesquisa Faturas"));
    SetClientSize(640, 460);
    // The items must keep the order of the Campo... constants, because AplicarCriterio switches on
    // the combo's index.
    cboCampo->clear();
    cboCampo->addItems({QStringLiteral("Documento"), QString::fromUtf8("Data de Emissão"), QStringLiteral("Nome Cliente")});
    TColumns& colunas = DBGrid1->Columns();
    colunas.Clear();
    colunas.Add(QStringLiteral("DOCUMENTO"), QStringLiteral("Documento")).SetWidth(90);
    colunas.Add(QStringLiteral("CLIENTE_ID"), QString::fromUtf8("Cód. Cliente")).SetWidth(80);
    colunas.Add(QStringLiteral("ANOME"), QStringLiteral("Nome Cliente")).SetWidth(280);
    colunas.Add(QStringLiteral("DATA_EMISSAO"), QString::fromUtf8("Data Emissão")).SetWidth(90);
    rgpStatus = new QGroupBox(QStringLiteral("Status"), AreaDetalhes());
    rgpStatus->setObjectName(QStringLiteral("rgpStatus"));
    auto* linha = new QHBoxLayout(rgpStatus);
    rbAberta = new QRadioButton(QStringLiteral("Aberta"), rgpStatus);
    rbFinalizada = new QRadioButton(QStringLiteral("Finalizada"), rgpStatus);
    rbAmbos = new QRadioButton(QStringLiteral("Ambos"), rgpStatus);
    for (QRadioButton* b : {rbAberta, rbFinalizada, rbAmbos}) {
        linha->addWidget(b);
        // A new status runs the search again at once.
        Ligar(b, &QRadioButton::clicked, this, [this] { ExecutarPesquisa(); });
    }
    // setChecked does not emit clicked, so this default runs no search while the form is still
    // being built.
    rbAberta->setChecked(true);
    auto* area = new QHBoxLayout(AreaDetalhes());
    area->setContentsMargins(0, 0, 0, 0);
    area->addWidget(rgpStatus);
    area->addStretch();
}

void TfrmDlgPesquisaFaturas::FormShow() {
    TfrmDlgPesquisa::FormShow();
    cboCampo->setCurrentIndex(CampoNomeCliente);
}

void TfrmDlgPesquisaFaturas::MontarSQL() {
    Query1.Campos = QStringLiteral("o.id, o.documento, o.cliente_id, o.observacao, o.data_emissao, c.anome");
    Query1.Tabelas = QStringLiteral("faturas o inner join cliente c on (o.cliente_id = c.acodcliente)");
    // The conditions of the previous search would otherwise pile up on the new ones.
    Query1.Condicoes.Clear();
    AplicarCriterio(QStringLiteral("c.anome"));
    // With rbAmbos checked neither branch runs, so invoices of every status are listed.
    if (rbAberta->isChecked()) Query1.Condicoes.Add(QStringLiteral("o.status = 'A'"));
    else if (rbFinalizada->isChecked()) Query1.Condicoes.Add(QStringLiteral("o.status = 'F'"));
}

// Empty text adds no condition but still sets OrdemAtual, so it lists everything sorted by the
// chosen field. Each parameter is defined in the same branch as the condition that uses it.
void TfrmDlgPesquisaFaturas::AplicarCriterio(const QString& ColunaNome) {
    const QString texto = edtWhat->Text().trimmed();
    switch (cboCampo->currentIndex()) {
        case CampoDocumento:
            if (!texto.isEmpty()) {
                DefinirParametro(QStringLiteral("documento"), TextoLike(texto));
                Query1.Condicoes.Add(QStringLiteral("o.documento like :documento"));
            }
            OrdemAtual = QStringLiteral("o.documento");
            break;
        case CampoDataEmissao:
            if (!texto.isEmpty()) {
                const TDateTime dia = DateOf(StrToDate(texto));
                DefinirParametro(QStringLiteral("dt_ini"), QVariant::fromValue(dia));
                // TDateTime counts days and a day has 86400000 milliseconds, so the range ends 1
                // ms before the next midnight: 10/03 runs from 00:00:00.000 to 23:59:59.999.
                DefinirParametro(QStringLiteral("dt_fin"), QVariant::fromValue(TDateTime(dia.Value() + 1 - 1.0 / 86400000)));
                Query1.Condicoes.Add(QStringLiteral("o.data_emissao between :dt_ini and :dt_fin"));
            }
            OrdemAtual = QStringLiteral("o.data_emissao");
            break;
        default:
            if (!texto.isEmpty()) {
                // Just the typed text is put in upper case, not the column, so the match counts on
                // names being stored that way or on a collation that ignores case.
                DefinirParametro(QStringLiteral("nome"), TextoLike(texto.toUpper()));
                Query1.Condicoes.Add(ColunaNome + QStringLiteral(" like :nome"));
            }
            OrdemAtual = ColunaNome;
            break;
    }
}

bool TfrmDlgPesquisaFaturas::Pesquisar(IBundlePtr& Dados) {
    // The bundle is created before the dialog opens, so the caller gets an empty one, not a null
    // pointer, when the result is false.
    Dados = std::make_shared<TBundle>();
    TFormPtr<TfrmDlgPesquisaFaturas> dialogo(TForm::Create<TfrmDlgPesquisaFaturas>());
    // Ok over an empty result counts as a cancel, since there is no row to read.
    if (dialogo->ShowModal() != mrOk || dialogo->Query1.IsEmpty()) return false;
    const TztIBQuery& q = dialogo->Query1;
    Dados->SetString(QStringLiteral("documento"), q.FieldByName(QStringLiteral("DOCUMENTO")).AsString());
    Dados->SetString(QStringLiteral("nome"), q.FieldByName(QStringLiteral("ANOME")).AsString());
    Dados->SetString(QStringLiteral("data_emissao"), q.FieldByName(QStringLiteral("DATA_EMISSAO")).AsString());
    Dados->SetInteger(QStringLiteral("cliente_id"), q.FieldByName(QStringLiteral("CLIENTE_ID")).AsInteger());
    return true;
}

/*
 * Searches the fiscal operations by code or description and shows the current record in three
 * read-only fields bound to DataSource1. The index of the field combo governs both the typing
 * limits and the SQL, and Tipos narrows the result to entries or exits. PesquisarPorTipo sets
 * Tipos, runs the dialog and copies the record out; Pesquisar is the same call without a
 * restriction.
 */
#include "fmDlgPesquisaCFOP.h"

#include <CustomEdit.h>
#include <Forms.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>

TfrmDlgPesquisaCFOP::TfrmDlgPesquisaCFOP(QWidget* Owner) : TfrmDlgPesquisa(Owner) {
    setObjectName(QStringLiteral("frmDlgPesquisaCFOP"));
    SetCaption(QStringLiteral("Pesquisa CFOP"));
    cboCampo->clear();
    // The order must follow CampoPorCodigo (0) and CampoPorDescricao (1), since the current index
    // is compared with them.
    cboCampo->addItems({QStringLiteral("Codigo"), QString::fromUtf8("Descrição")});
    DefinirColunas({
        {"ACODNATOPE", "Código", 70},
        {"ADESCNATOPE", "Descrição", 420},
    });
    auto* form = new QFormLayout(AreaDetalhes());
    form->setContentsMargins(0, 0, 0, 0);
    auto novo = [this](const char* Nome, const char* Campo) {
        auto* e = new TDBEdit(AreaDetalhes(), QLatin1String(Nome));
        e->SetDataSource(&DataSource1);
        e->SetDataField(QLatin1String(Campo));
        e->SetReadOnly(true);
        return e;
    };
    edtCodigo = novo("edtCodigo", "ACODNATOPE");
    edtDescricao = novo("edtDescricao", "ADESCNATOPE");
    memAplicacao = new TDBMemo(AreaDetalhes(), QStringLiteral("memAplicacao"));
    memAplicacao->SetDataSource(&DataSource1);
    memAplicacao->SetDataField(QStringLiteral("APLICACAO"));
    memAplicacao->SetReadOnly(true);
    memAplicacao->setMaximumHeight(60);
    form->addRow(QString::fromUtf8("Código:"), edtCodigo);
    form->addRow(QString::fromUtf8("Descrição:"), edtDescricao);
    form->addRow(QString::fromUtf8("Aplicação:"), memAplicacao);
    // ClickFocus keeps the detail fields out of the Tab order, yet their text can still be clicked
    // and selected. The casts give the braced list a single element type.
    for (QWidget* w : {static_cast<QWidget*>(edtCodigo), static_cast<QWidget*>(edtDescricao),
                       static_cast<QWidget*>(memAplicacao)})
        w->setFocusPolicy(Qt::ClickFocus);
}

// The fields are child widgets, deleted by the QWidget destructor, which runs after the members of
// the form classes are gone. They are detached here, while DataSource1 still exists.
TfrmDlgPesquisaCFOP::~TfrmDlgPesquisaCFOP() {
    edtCodigo->SetDataSource(nullptr);
    edtDescricao->SetDataSource(nullptr);
    memAplicacao->SetDataSource(nullptr);
}

void TfrmDlgPesquisaCFOP::FormCreate() {
    TfrmDlgPesquisa::FormCreate();
    cboCampo->setCurrentIndex(CampoPorDescricao);
    edtWhat->SetText(QString());
    // Called outright because setCurrentIndex signals nothing when the index is already the wanted
    // one, and the typing limits must be set in that case too.
    CampoAlterado();
}

void TfrmDlgPesquisaCFOP::CampoAlterado() {
    edtWhat->SetOptions(foAlpha | foNumeric | foChar);
    edtWhat->SetAcceptChars(QString());
    edtWhat->SetMaxLength(60);
    // The general limits come first and the code search narrows them to four digits. The text is
    // emptied only on this side, as a description would not fit those limits.
    if (cboCampo->currentIndex() == CampoPorCodigo) {
        edtWhat->SetText(QString());
        edtWhat->SetOptions(foNumeric);
        edtWhat->SetMaxLength(4);
    }
    // FormCreate also calls this method, when the form may not be on screen yet; the focus is
    // moved only once it is.
    if (isVisible()) edtWhat->setFocus();
}

// Codes are stored with or without the dot ("5.102", "5102"): the typed code
// and the direction are compared with the code without it, as text (entries
// below "500", exits from it); with the dot, "5.102" would sort as an entry.
void TfrmDlgPesquisaCFOP::MontarSQL() {
    Query1.Campos = QStringLiteral("o.*");
    Query1.Tabelas = QStringLiteral("operacoes o");
    Query1.Condicoes.Clear();
    const QString texto = edtWhat->Text().trimmed();
    const bool porCodigo = cboCampo->currentIndex() == CampoPorCodigo;
    OrdemAtual = porCodigo ? QStringLiteral("o.acodnatope") : QStringLiteral("o.adescnatope");
    if (!texto.isEmpty()) {
        if (porCodigo) {
            Query1.Condicoes.Add(QStringLiteral("cast(o.cfop as varchar(20)) like :codigo"));
            DefinirParametro(QStringLiteral("codigo"), TextoLike(texto));
        } else {
            Query1.Condicoes.Add(QStringLiteral("cast(o.adescnatope as varchar(120)) like :descricao"));
            DefinirParametro(QStringLiteral("descricao"), TextoLike(texto));
        }
    }
    const bool entradas = (Tipos & 1) != 0;
    const bool saidas = (Tipos & 2) != 0;
    // Tipos 1 adds only this filter and 2 only the next; 3 and -1 have both bits set and 0 has
    // neither, so no filter is added. Compared as text, "1102" is below "500" because "1" sorts
    // before "5", and "5102" is above it because its second character "1" follows "0".
    if (entradas && !saidas) Query1.Condicoes.Add(QStringLiteral("o.cfop < '500'"));
    if (saidas && !entradas) Query1.Condicoes.Add(QStringLiteral("o.cfop >= '500'"));
}

bool TfrmDlgPesquisaCFOP::PesquisarPorTipo(IBundlePtr& Dados, int Tipos) {
    Dados = std::make_shared<TBundle>();
    TFormPtr<TfrmDlgPesquisaCFOP> dialogo(TForm::Create<TfrmDlgPesquisaCFOP>());
    // Must be set before the dialog is shown, because MontarSQL reads it when it builds a search.
    dialogo->Tipos = Tipos;
    if (dialogo->ShowModal() != mrOk) return false;
    // Query1 belongs to the dialog, so its fields are copied before dialogo is destroyed on
    // return.
    const TztIBQuery& q = dialogo->Query1;
    const QString descricao = q.FieldByName(QStringLiteral("ADESCNATOPE")).AsString();
    Dados->SetString(QStringLiteral("codigo"), q.FieldByName(QStringLiteral("ACODNATOPE")).AsString());
    Dados->SetString(QStringLiteral("nome"), descricao);
    Dados->SetString(QStringLiteral("descricao"), descricao);
    return true;
}

bool TfrmDlgPesquisaCFOP::Pesquisar(IBundlePtr& Dados) { return PesquisarPorTipo(Dados, -1); }

/*
 * Lets the user find one freight bill and hands its key data back to the caller. Pesquisar runs
 * the dialog modally and, on OK, PreencherResultado copies the row the query stands on into the
 * bundle. CampoAlterado limits what can be typed for the chosen field, MontarSQL turns that text
 * into conditions and parameters, and AposPesquisar sets the display formats. The index of
 * cboCampo ties the typing rules to the statement.
 */
#include "fmDlgPesquisaConhecimentoTransp.h"

#include <CustomEdit.h>
#include <DateUtils.h>
#include <Forms.h>
#include <SysUtils.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QScopeGuard>

TfrmDlgPesquisaConhecimentoTransp::TfrmDlgPesquisaConhecimentoTransp(QWidget* Owner) : TfrmDlgPesquisa(Owner) {
    setObjectName(QStringLiteral("frmDlgPesquisaConhecimentoTransp"));
    SetCaption(QStringLiteral("Pesquisa de Conhecimento de Transporte"));
    SetClientSize(860, 520);
    cboCampo->clear();
    // The items stand in the order of the Campo enum in the header, because both switches below
    // compare the raw index with it. A new field needs the same position in both places.
    cboCampo->addItems({QStringLiteral("Documento"), QStringLiteral("Nome Transportador"),
                        QStringLiteral("Data Emissão"), QStringLiteral("Chave de Acesso")});
    DefinirColunas({{"DOCUMENTO", "No. Documento", 90},
                    {"TRANSPORTADORA_ID", "Cod Transp.", 70},
                    {"ARAZAOSOCIAL", "Transportadora", 220},
                    {"AFANTASIA", "Nome Fantasia", 150},
                    {"DT_EMISSAO", "Data Emissão", 110},
                    {"MODELO", "Modelo", 50},
                    {"CHAVE_ACESSO", "Ch. Acesso", 300}});
    auto* grade = new QGridLayout(AreaDetalhes());
    grade->setContentsMargins(0, 0, 0, 0);
    // The label goes in Coluna and its editor in Coluna + 1, across Largura columns. For "Razão
    // Social" (1, 2, 3) the label lands in column 2 and the editor covers columns 3 to 5, ending
    // under the access key.
    const struct {
        const char* Rotulo;
        const char* Campo;
        int Linha, Coluna, Largura;
    } campos[] = {{"No. Documento", "DOCUMENTO", 0, 0, 1},
                  {"Data Emissão", "DT_EMISSAO", 0, 2, 1},
                  {"Chave de Acesso", "CHAVE_ACESSO", 0, 4, 1},
                  {"Cód. Transp.", "TRANSPORTADORA_ID", 1, 0, 1},
                  {"Razão Social", "ARAZAOSOCIAL", 1, 2, 3}};
    for (const auto& c : campos) {
        auto* e = new TDBEdit(AreaDetalhes(), QStringLiteral("edt") + QLatin1String(c.Campo));
        e->SetDataSource(&DataSource1);
        e->SetDataField(QLatin1String(c.Campo));
        e->SetReadOnly(true);
        // The editors only mirror the current row, so they are kept out of the tab order.
        e->setFocusPolicy(Qt::NoFocus);
        auto* l = new QLabel(QString::fromUtf8(c.Rotulo), AreaDetalhes());
        l->setBuddy(e);
        grade->addWidget(l, c.Linha, c.Coluna);
        grade->addWidget(e, c.Linha, c.Coluna + 1, 1, c.Largura);
    }
    grade->setColumnStretch(5, 1);
}

// Starts from the loosest rules and then narrows them, so a limit set for the previous field does
// not linger. The text is cleared as well, since it may not suit the new field. The carrier name
// takes the default branch and keeps the 55 characters.
void TfrmDlgPesquisaConhecimentoTransp::CampoAlterado() {
    edtWhat->SetText(QString());
    edtWhat->SetOptions(foAlpha | foNumeric | foChar);
    edtWhat->SetAcceptChars({});
    edtWhat->SetMaxLength(55);
    switch (cboCampo->currentIndex()) {
        case CampoDocumento:
            edtWhat->SetOptions(foNumeric);
            edtWhat->SetMaxLength(10);
            break;
        case CampoDataEmissao:
            edtWhat->SetOptions(foNumeric);
            edtWhat->SetAcceptChars(QStringLiteral("/"));
            edtWhat->SetMaxLength(10);
            break;
        case CampoChaveAcesso:
            edtWhat->SetOptions(foAlpha | foNumeric);
            edtWhat->SetMaxLength(44);
            break;
        default: break;
    }
}

// Every typed value is a parameter; the bills of every company are listed.
void TfrmDlgPesquisaConhecimentoTransp::MontarSQL() {
    Query1.Campos = QStringLiteral("/* TfrmDlgPesquisaConhecimentoTransp */ o.id nota_id, o.*, op.adescnatope "
                                   "desc_cfop, f.arazaosocial, f.afantasia, f.aendereco, f.acidade, f.abairro, "
                                   "f.auf, f.acep, f.nnumero, f.acgc, f.acgf ");
    // The inner join leaves out a bill whose carrier has no row in fornecedor, while the left join
    // keeps one without a matching operation, with desc_cfop null. Dots are removed from the
    // bill's CFOP before the comparison, so 5.353 meets 5353.
    Query1.Tabelas = QStringLiteral("conhecimento_transp o  inner join fornecedor f on (o.transportadora_id = "
                                    "f.acodfornecedor)  left join operacoes op on (op.cfop = replace(o.cfop, '.', ''))");
    // The previous search's conditions must go before new ones are added. Each field below sets
    // OrdemAtual before its early return, so blank text still gives an ordered list, just without
    // a filter.
    Query1.Condicoes.Clear();
    const QString texto = edtWhat->Text().trimmed();
    switch (cboCampo->currentIndex()) {
        case CampoDocumento:
            // Without a number the list starts at the highest one; with a number the match is
            // exact.
            OrdemAtual = texto.isEmpty() ? QStringLiteral("o.documento desc") : QStringLiteral("o.documento");
            if (texto.isEmpty()) return;
            DefinirParametro(QStringLiteral("documento"), texto);
            Query1.Condicoes.Add(QStringLiteral("o.documento = :documento"));
            return;
        case CampoNomeTransportador:
            OrdemAtual = QStringLiteral("f.arazaosocial");
            if (texto.isEmpty()) return;
            DefinirParametro(QStringLiteral("nome"), TextoLike(texto));
            Query1.Condicoes.Add(QStringLiteral("f.arazaosocial like :nome"));
            return;
        case CampoDataEmissao: {
            OrdemAtual = QStringLiteral("o.dt_emissao");
            if (texto.isEmpty()) return;
            TDateTime dia;
            if (!TryStrToDate(texto, dia))
                throw uAppCore::EValidationError(
                    QStringLiteral("Data inválida: %1. Informe no formato dd/mm/aaaa").arg(texto));
            // The issue date carries a time, so one typed day becomes a range with both ends
            // included: 10/03/2024 runs from 00:00:00 to the last millisecond of that same day.
            // Comparing for equality would find just the bills issued at midnight.
            DefinirParametro(QStringLiteral("inicio"), QVariant::fromValue(DateOf(dia)));
            DefinirParametro(QStringLiteral("fim"), QVariant::fromValue(EndOfTheDay(dia)));
            Query1.Condicoes.Add(QStringLiteral("o.dt_emissao between :inicio and :fim"));
            return;
        }
        case CampoChaveAcesso:
            OrdemAtual = QStringLiteral("o.chave_acesso");
            if (texto.isEmpty()) return;
            DefinirParametro(QStringLiteral("chave"), texto);
            Query1.Condicoes.Add(QStringLiteral("o.chave_acesso = :chave"));
            return;
        default: throw uAppCore::EValidationError(QStringLiteral("Campo de pesquisa não implementado."));
    }
}

void TfrmDlgPesquisaConhecimentoTransp::AposPesquisar() {
    TfrmDlgPesquisa::AposPesquisar();
    Query1.DisableControls();
    // The guard turns the controls back on however the method is left, an exception included;
    // otherwise the grid and the editors would stay frozen.
    auto mostrar = qScopeGuard([this] { Query1.EnableControls(); });
    // Changes the display alone: carrier 123 shows as 00123, while AsInteger still gives 123 to
    // PreencherResultado.
    if (TField* f = Query1.FindField(QStringLiteral("TRANSPORTADORA_ID"))) f->SetDisplayFormat(QStringLiteral("00000"));
    if (TField* f = Query1.FindField(QStringLiteral("DT_EMISSAO")))
        f->SetDisplayFormat(QStringLiteral("dd/mm/yyyy hh:nn"));
}

// Reads the current row, so the query must be open and not empty; Pesquisar checks both before
// calling it.
void TfrmDlgPesquisaConhecimentoTransp::PreencherResultado(IBundle& Dados) {
    const TztIBQuery& q = Query1;
    Dados.SetString(QStringLiteral("num_documento"), q.FieldByName(QStringLiteral("DOCUMENTO")).AsString().trimmed());
    Dados.SetInteger(QStringLiteral("transportadora_id"), q.FieldByName(QStringLiteral("TRANSPORTADORA_ID")).AsInteger());
    Dados.SetString(QStringLiteral("modelo"), q.FieldByName(QStringLiteral("MODELO")).AsString().trimmed());
    Dados.SetString(QStringLiteral("chave_acesso"), q.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString().trimmed());
}

bool TfrmDlgPesquisaConhecimentoTransp::Pesquisar(IBundlePtr& Dados) {
    Dados = std::make_shared<TBundle>();
    TFormPtr<TfrmDlgPesquisaConhecimentoTransp> dialogo(TForm::Create<TfrmDlgPesquisaConhecimentoTransp>());
    // The order of the tests matters: the dialog has to close before its query is examined, and OK
    // can come with no search done or no row found. In those cases the result is false and the new
    // bundle stays empty.
    if (dialogo->ShowModal() != mrOk || !dialogo->Query1.Active() || dialogo->Query1.IsEmpty()) return false;
    dialogo->PreencherResultado(*Dados);
    return true;
}

/*
 * Adapts the shared fixed-entries screen of TfrmCadFixos to receipts from customers and adds the
 * collection agent. FormCreate creates two objects on one context, the receipts and the list of
 * agents, and binds both before the base creation. Document type "B" (boleto) switches the rules:
 * AtualizarCobranca then opens the agent instead of the bank, and Gravar demands a listed agent
 * and takes the bank from it. The agents loaded at creation serve both the combo and that check.
 */
#include "fmCadRecbtosFixos.h"

#include "fmDlgPesquisaRcbFixos.h"
#include "repRecbtosFixos.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <StdCtrls.h>
#include <Variants.h>
#include <dmAgentesCobranca.h>
#include <dmFixos.h>
#include <uAppCorePermissoes.h>
#include <uQD_Proc.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>
#include <ztDBUtils.h>

#include <QGridLayout>
#include <QLabel>

namespace fmCadRecbtosFixos_impl {

// The title document types, in the order the screen offers them.
const TTipoDocumento TiposDocRecebimento[] = {
    {"C", "Cheque"},        {"D", "Duplicata"}, {"T", "Cartão"}, {"B", "Boleto"}, {"P", "Depósito"},
    {"E", "Carteira"},      {"V", "Convênio"},  {"L", "Vale"},   {"O", "Outro"},  {"F", "A Faturar"},
    {"0", "Fatura"},        {"1", "DARF"},      {"2", "DAE"},    {"3", "DAS"},    {"4", "DAM"},
    {"H", "Contra-Cheque"}, {"N", "Carnê"},     {"X", "Pix"},
};

}  // namespace fmCadRecbtosFixos_impl

using namespace fmCadRecbtosFixos_impl;

TfrmCadRecbtosFixos::TfrmCadRecbtosFixos(QWidget* Owner) : TfrmCadFixos(Owner) { CriarComponentes(); }

TfrmCadRecbtosFixos::~TfrmCadRecbtosFixos() {
    // Members are destroyed in reverse order of declaration, so FAgentes and FRecbtosFixos go
    // before dsAgentesCobranca and before the inherited sources. Each source is therefore detached
    // here, while its dataset still exists.
    dsAgentesCobranca.SetDataSet(nullptr);
    DSTotal.SetDataSet(nullptr);
    DSDados.SetDataSet(nullptr);
}

void TfrmCadRecbtosFixos::CriarComponentes() {
    setObjectName(QStringLiteral("frmCadRecbtosFixos"));
    SetCaption(QStringLiteral("Cadastro de Recebimentos Fixos"));
    SetChavePrograma(QStringLiteral("RECBTOSFIXOS"));
    lblParticipante->setText(QStringLiteral("Cliente:"));
    // The base's supplier edit is reused for the customer: despite its name it reads and writes
    // CLIENTE_ID on this screen.
    dbeFornecedor_ID->SetDataField(QStringLiteral("CLIENTE_ID"));
    spdFindForn->setToolTip(QStringLiteral("Clique aqui para pesquisar os Clientes."));
    SpeedButton3->setToolTip(QStringLiteral("Clique aqui para pesquisar os Recebimentos."));
    DefinirTiposDoc(TiposDocRecebimento);

    lblAgenteCobranca = new QLabel(QString::fromUtf8("Agente de Cobrança"));
    lblAgenteCobranca->setObjectName(QStringLiteral("lblAgenteCobranca"));
    dlcbAgentesCobranca = new TDBLookupComboBox(nullptr, QStringLiteral("dlcbAgentesCobranca"));
    dlcbAgentesCobranca->SetListSource(&dsAgentesCobranca);
    // The combo shows NOME from the agents' list and stores the matching ID in AGENTE_COBRANCA_ID
    // of the receipt.
    dlcbAgentesCobranca->SetKeyField(QStringLiteral("ID"));
    dlcbAgentesCobranca->SetListField(QStringLiteral("NOME"));
    dlcbAgentesCobranca->SetDataSource(&DSDados);
    dlcbAgentesCobranca->SetDataField(QStringLiteral("AGENTE_COBRANCA_ID"));
    AdicionarLinha(lblAgenteCobranca, dlcbAgentesCobranca, 3);

    actImprimir->OnExecute = [this](TAction&) {
        ExigirDireitoDoPrograma(&TPermissoes::PodeImprimir);
        TqrRecbtosFixos::Visualizar();
    };
    PerguntarGravarAoSair(dbeValor, QStringLiteral("Recebimentos Fixos"));
}

void TfrmCadRecbtosFixos::FormCreate() {
    const TDBContext contexto = FSessao ? FSessao->Contexto() : TDBContext::Compartilhado();
    FRecbtosFixos = std::make_unique<TRecbtosFixos>(nullptr, contexto);
    FAgentes = std::make_unique<TAgentesCobranca>(nullptr, contexto);
    // The agents are loaded and attached before the base creation, so the combo already has its
    // list when the receipt's data arrives.
    FAgentes->FindAll(QStringLiteral("id"), 0);
    dsAgentesCobranca.SetDataSet(&FAgentes->GetDataSet());
    Vincular(FRecbtosFixos.get());
    TfrmCadFixos::FormCreate();
}

void TfrmCadRecbtosFixos::PesquisarFixo() {
    if (DadosVinculados()->State() != dsInsert) ExigirDireitoDoPrograma(&TPermissoes::PodeConsultar);
    // The dialog fills all three, but only the code is needed: MostrarCodigo receives it, and a
    // cancelled search changes nothing.
    int codigo = 0, cliente = 0;
    QString descricao;
    if (TfrmDlgPesquisaRcbFixos::Pesquisar(codigo, descricao, cliente)) MostrarCodigo(codigo);
}

void TfrmCadRecbtosFixos::PesquisarParticipante() {
    const QVariant codigo = PesquisarTabela("acodcliente", "anome", "cliente", "Pesquisa de Clientes");
    // A Null result means no customer was picked, and the present one stays.
    if (!VarIsNull(codigo)) Atribuir(QStringLiteral("CLIENTE_ID"), codigo);
}

void TfrmCadRecbtosFixos::AtualizarCobranca() {
    const TDataSet* ds = DSDados.DataSet();
    // With no record to show, the controls stay as they are. An insert into an empty table still
    // counts as a record, hence the test of the state.
    if (!ds || !ds->Active() || (ds->IsEmpty() && ds->State() != dsInsert)) return;
    // The type is read from the combo, not from the field. With nothing selected the index is -1
    // and value() returns an empty string, which counts as not boleto.
    const bool boleto = cboTipoDoc->Values().value(cboTipoDoc->ItemIndex()) == u"B";
    lblAgenteCobranca->setEnabled(boleto);
    dlcbAgentesCobranca->setEnabled(boleto);
    // The bank controls take the opposite state, so either the agent or the bank can be filled in,
    // not both.
    for (QWidget* w : {static_cast<QWidget*>(dbeBanco), static_cast<QWidget*>(edtNomeBanco),
                       static_cast<QWidget*>(spdFindBanco), static_cast<QWidget*>(lblBanco)})
        w->setEnabled(!boleto);
}

void TfrmCadRecbtosFixos::Gravar() {
    TDataSet& ds = *DadosVinculados();
    if (EmEdicao(ds) && ds.FieldByName(QStringLiteral("TIPO_DOC")).AsString() == u"B") {
        const QVariant agente = ds.FieldByName(QStringLiteral("AGENTE_COBRANCA_ID")).Value();
        // An agent must be chosen and also be in the loaded list. Locate does more than test: it
        // leaves the agents' dataset on that row, and GetCodBanco, which takes no key, depends on
        // it.
        if (VarIsNull(agente) || !FAgentes->GetDataSet().Locate(QStringLiteral("ID"), agente))
            throw EOperacaoInvalida(QString::fromUtf8("Informe um agente de cobraça válido e tente novamente"));
        // The agent's bank replaces whatever ACODBANCO held; for other document types the field is
        // left as the user filled it.
        ds.FieldByName(QStringLiteral("ACODBANCO")).SetValue(FAgentes->GetCodBanco());
    }
    TfrmCadFixos::Gravar();
}

// Logged from the edits while they still show the record, and on the session's transaction, so
// undoing that transaction removes the entry too.
void TfrmCadRecbtosFixos::AntesExcluir() {
    GravarLogSistemaNaTransacao(
        QString::fromUtf8("Recebimento Fixo Excluído: %1-%2").arg(edtCodigo->Text(), dbeDescricao->Text()), 3,
        FSessao->GetTransaction());
}

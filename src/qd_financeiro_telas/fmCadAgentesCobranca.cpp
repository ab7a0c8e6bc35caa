/*
 * Registers collection agents: bank data, slip messages, protest settings, remittance data and,
 * where the configured client code is 4, a ledger account. CriarComponentes builds the form and
 * binds most controls to DSDados; FormCreate then creates FAgentes and hands its dataset to that
 * data source, so the bound controls follow the current agent. The ledger account is not bound:
 * MostrarContaFinanceira turns the stored row id into a code, and Gravar turns the typed code back
 * into an id. The bank, instruction and folder choices put the dataset in edit before they write
 * to it. Leaving the code edit loads an agent, provided it belongs to the current company.
 */
#include "fmCadAgentesCobranca.h"

#include "fmDlgPesquisaCobranca.h"

#include <CustomEdit.h>
#include <Servicos.h>
#include <StdCtrls.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmAgentesCobranca.h>
#include <dmConfig.h>
#include <dmContasContabeis.h>
#include <dmImageLists.h>
#include <dmUsuarios.h>
#include <fmDlgPesquisaBanco.h>
#include <uAppCore.h>
#include <uEmpresaAtual.h>
#include <ztButton.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>
#include <ztDBUtils.h>
#include <ztDialogs.h>

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QToolBar>
#include <QVBoxLayout>

#include <utility>

namespace fmCadAgentesCobranca_impl {

// The group of the agents' ledger accounts (banks with collection).
const QString CiccAgentes = QStringLiteral("1.1.01.02");
// Filter handed to the account search. It repeats the value of CiccAgentes, so both must change
// together: otherwise the search would offer accounts that ConferirContaFinanceira and Gravar turn
// down.
const QString FiltroContas = QStringLiteral("ExibirCtasSinteticas=False;CICCContaMae=1.1.01.02");

}  // namespace fmCadAgentesCobranca_impl

using namespace fmCadAgentesCobranca_impl;

// Only the widgets exist after this. FAgentes comes in FormCreate, so nothing built here may use
// the business object before then.
TfrmCadAgentesCobranca::TfrmCadAgentesCobranca(QWidget* Owner) : TfrmCad2Flds(Owner) { CriarComponentes(); }

// The object's queries run on the form's session, which goes before the
// form's children do.
TfrmCadAgentesCobranca::~TfrmCadAgentesCobranca() {
    // The bound controls reach the dataset through DSDados, and the dataset belongs to FAgentes;
    // unbinding first keeps them from touching it once it is deleted.
    DSDados.SetDataSet(nullptr);
    delete FAgentes;
}

// Builds the whole screen in code. The lambdas at the top make the bound controls and groups; the
// blocks below call them group by group, and the click and exit handlers are connected beside the
// controls they serve.
void TfrmCadAgentesCobranca::CriarComponentes() {
    setObjectName(QStringLiteral("frmCadAgentesCobranca"));
    SetCaption(QStringLiteral("Cadastro de agentes de cobrança / pagadores"));
    SetChavePrograma(QStringLiteral("CAD_AGENTES_COB"));
    SetClientSize(1100, 700);
    Label2->setText(QStringLiteral("Nome"));
    edtCodigo->SetOptions(foNumeric);
    edtCodigo->SetMaxLength(6);
    edtCodigo->setFixedWidth(60);
    edtCodigo->setToolTip(QStringLiteral("Informe o código do agente ou pressione F3 para pesquisar"));
    edtDescricao->SetDataField(QStringLiteral("NOME"));
    edtDescricao->SetMaxLength(60);
    edtDescricao->setFixedWidth(420);
    // The agents have no listing.
    for (QAction* a : MainToolBar->actions())
        if (MainToolBar->widgetForAction(a) == tbImprimir) a->setVisible(false);

    // The groups are stacked in this vertical layout in the order they are created; only the
    // account and the instructions are moved at the end.
    auto* painel = new QWidget(this);
    auto* vertical = new QVBoxLayout(painel);
    vertical->setContentsMargins(16, 0, 16, 16);
    QPixmap glifo;
    CarregarImagemDaBarra(24, glifo);
    // Makes an edit bound to a dataset field. Tamanho limits the characters and Largura fixes the
    // pixels, where 0 leaves the width to the layout: edtCodBanco, with 3 and 45, takes three
    // characters in 45 pixels.
    const auto campo = [this](QWidget* Pai, const char* Nome, const char* Campo, int Tamanho, int Largura) {
        auto* e = new TDBEdit(Pai, QLatin1String(Nome));
        e->SetDataSource(&DSDados);
        e->SetDataField(QLatin1String(Campo));
        e->SetMaxLength(Tamanho);
        if (Largura > 0) e->setFixedWidth(Largura);
        return e;
    };
    // Shows a description that goes with a code, such as the bank's name. It refuses typing and
    // focus, so Tab goes from one editable field to the next.
    const auto leitura = [&](QWidget* Pai, const char* Nome, const char* Campo) {
        TDBEdit* e = campo(Pai, Nome, Campo, 100, 0);
        e->SetReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        return e;
    };
    // Without a focus policy the button leaves the focus in the edit beside it when clicked, and
    // Tab passes over it.
    const auto botao = [&](QWidget* Pai, const char* Nome) {
        auto* b = new TSpeedButton(Pai, QLatin1String(Nome));
        b->SetFlat(true);
        b->SetGlyph(glifo);
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    // Returns the group and its grid for the caller to fill. The title may carry accents, as it is
    // read as UTF-8; the object name is read as Latin-1 and should stay plain ASCII.
    const auto grupo = [&](const char* Titulo, const char* Nome) {
        auto* g = new QGroupBox(QString::fromUtf8(Titulo), painel);
        g->setObjectName(QLatin1String(Nome));
        auto* grade = new QGridLayout(g);
        vertical->addWidget(g);
        return std::pair{g, grade};
    };
    // Label above, control below, from column Coluna on.
    const auto rotular = [](QGridLayout* Grade, int Linha, int Coluna, const char* Texto, QWidget* Controle,
                            int Colunas = 1) {
        // One call takes two grid rows, Linha for the label and Linha + 1 for the control, so the
        // next labelled row after 0 is 2. The label takes the control's parent, which must
        // therefore be the group already.
        auto* r = new QLabel(QString::fromUtf8(Texto), Controle->parentWidget());
        r->setBuddy(Controle);
        Grade->addWidget(r, Linha, Coluna, 1, Colunas);
        Grade->addWidget(Controle, Linha + 1, Coluna, 1, Colunas);
    };
    // Itens are the texts shown and Valores what the field stores, matched by position: in
    // cboTipoCarteira, "Registrada" stands for "1". Both lists need the same length and order.
    const auto valores = [this](QWidget* Pai, const char* Nome, const char* Campo, const QStringList& Itens,
                                const QStringList& Valores) {
        auto* c = new TztDbValueCombobox(Pai, QLatin1String(Nome));
        c->SetStyle(csDropDownList);
        c->SetItems(Itens);
        c->SetValues(Valores);
        c->SetDataSource(&DSDados);
        c->SetDataField(QLatin1String(Campo));
        return c;
    };

    {
        const auto par = grupo("DADOS DO AGENTE PAGADOR/RECEBEDOR", "grpDadosAgente");
        QGroupBox* g = par.first;
        QGridLayout* grade = par.second;
        edtCodBanco = campo(g, "edtCodBanco", "COD_BANCO", 3, 45);
        InstalarFiltro(edtCodBanco, &TfrmToolBarForm::SomenteNumerosKeyPress);
        spdFindBanco = botao(g, "spdFindBanco");
        edtNomeBanco = leitura(g, "edtNomeBanco", "NOME_BANCO");
        // Code, button and name share one container because rotular places a single control under
        // its label; here it spans columns 0 to 3.
        auto* banco = new QWidget(g);
        auto* hb = new QHBoxLayout(banco);
        hb->setContentsMargins(0, 0, 0, 0);
        hb->addWidget(edtCodBanco);
        hb->addWidget(spdFindBanco);
        hb->addWidget(edtNomeBanco, 1);
        rotular(grade, 0, 0, "Banco", banco, 4);
        edtConta = campo(g, "edtConta", "CONTA", 15, 110);
        edtDigConta = campo(g, "edtDigConta", "DIG_CONTA", 2, 30);
        edtAgencia = campo(g, "edtAgencia", "AGENCIA", 10, 80);
        edtDigAgencia = campo(g, "edtDigAgencia", "DIG_AGENCIA", 2, 30);
        edtConvenio = campo(g, "edtConvenio", "CONVENIO", 20, 120);
        edtNossoNumero = campo(g, "edtNossoNumero", "NOSSO_NUMERO", 18, 140);
        edtQtdeDigNossoNumero = campo(g, "edtQtdeDigNossoNumero", "QTDE_DIG_NOSSO_NUMERO", 2, 40);
        InstalarFiltro(edtQtdeDigNossoNumero, &TfrmToolBarForm::SomenteNumerosKeyPress);
        rotular(grade, 0, 4, "Conta", edtConta);
        rotular(grade, 0, 5, "Díg.", edtDigConta);
        rotular(grade, 0, 6, "Agência", edtAgencia);
        rotular(grade, 0, 7, "Díg.", edtDigAgencia);
        rotular(grade, 2, 0, "Convênio", edtConvenio);
        rotular(grade, 2, 1, "Nosso número", edtNossoNumero);
        rotular(grade, 2, 2, "Qtde díg. nosso número", edtQtdeDigNossoNumero);
        edtEspecie = campo(g, "edtEspecie", "ESPECIE", 5, 50);
        edtCarteira = campo(g, "edtCarteira", "CARTEIRA", 18, 100);
        cboTipoCarteira =
            valores(g, "cboTipoCarteira", "TIPO_CARTEIRA", {QStringLiteral("Simples"), QStringLiteral("Registrada")},
                    {QStringLiteral("0"), QStringLiteral("1")});
        edtModalidade = campo(g, "edtModalidade", "MODALIDADE", 10, 60);
        rotular(grade, 2, 3, "Espécie", edtEspecie);
        rotular(grade, 2, 4, "Carteira", edtCarteira);
        rotular(grade, 2, 5, "Tipo de carteira", cboTipoCarteira, 2);
        rotular(grade, 2, 7, "Modalidade", edtModalidade);
        // Column 8 lies past the last one used, 7. It takes up the spare width, so the fixed-width
        // edits stay together on the left.
        grade->setColumnStretch(8, 1);
    }
    {
        const auto par = grupo("INFORMAÇÕES DE RESPONSABILIDADE DO CENDENTE", "grpResponsabilidade");
        QGroupBox* g = par.first;
        QGridLayout* grade = par.second;
        edtMsgInstrucao1 = campo(g, "edtMsgInstrucao1", "MSG_INSTRUCAO1", 100, 0);
        edtMsgInstrucao2 = campo(g, "edtMsgInstrucao2", "MSG_INSTRUCAO2", 100, 0);
        edtMsgInstrucao3 = campo(g, "edtMsgInstrucao3", "MSG_INSTRUCAO3", 100, 0);
        edtMsgProtesto = campo(g, "edtMsgProtesto", "MSG_PROTESTO", 100, 0);
        edtLocalPagamento = campo(g, "edtLocalPagamento", "LOCAL_PAGAMENTO", 100, 0);
        // Label beside its field: five rows of them fit the shops' 768 lines.
        int linha = 0;
        // The row advances only in the second addWidget, after the label has used it, so label and
        // edit share a row: the first message lands on row 0 and the place of payment on row 4.
        for (const auto& [texto, edit] : {std::pair{"Mensagem 1", edtMsgInstrucao1}, std::pair{"Mensagem 2", edtMsgInstrucao2},
                                          std::pair{"Mensagem 3", edtMsgInstrucao3},
                                          std::pair{"Mensagem de protesto", edtMsgProtesto},
                                          std::pair{"Local de pagamento", edtLocalPagamento}}) {
            auto* r = new QLabel(QString::fromUtf8(texto), g);
            r->setBuddy(edit);
            grade->addWidget(r, linha, 0);
            grade->addWidget(edit, linha++, 1);
        }
        grade->setColumnStretch(1, 1);
    }
    {
        const auto par = grupo("OUTRAS CONFIGURAÇÕES", "grpOutras");
        QGroupBox* g = par.first;
        QGridLayout* grade = par.second;
        edtDiasProtesto = campo(g, "edtDiasProtesto", "DIAS_PROTESTO", 3, 50);
        InstalarFiltro(edtDiasProtesto, &TfrmToolBarForm::SomenteNumerosKeyPress);
        chkEmiteBoleto = new TDBCheckBox(g, QStringLiteral("chkEmiteBoleto"));
        chkEmiteBoleto->SetCaption(QStringLiteral("Emite Boleto?"));
        chkEmiteBoleto->SetDataSource(&DSDados);
        chkEmiteBoleto->SetDataField(QStringLiteral("EMITE_BOLETO"));
        cboTipoImpressaoBoleto =
            valores(g, "cboTipoImpressaoBoleto", "TIPO_IMPRESSAO_BOLETO",
                    {QStringLiteral("Formulario Contínuo (Pré-impresso)"), QStringLiteral("Laser/Jato de tinta")},
                    {QStringLiteral("F"), QStringLiteral("L")});
        cboTipoDiasProtesto =
            valores(g, "cboTipoDiasProtesto", "TIPO_DIAS_PROTESTO",
                    {QStringLiteral("Corridos"), QStringLiteral("Úteis")}, {QStringLiteral("0"), QStringLiteral("1")});
        chkImprimirMsgProtestoAuto = new TDBCheckBox(g, QStringLiteral("chkImprimirMsgProtestoAuto"));
        chkImprimirMsgProtestoAuto->SetCaption(QStringLiteral("Imprimir mensagem de protesto automaticamente"));
        chkImprimirMsgProtestoAuto->SetDataSource(&DSDados);
        chkImprimirMsgProtestoAuto->SetDataField(QStringLiteral("IMPRIMIR_MSG_PROTESTO_AUTO"));
        rotular(grade, 0, 0, "Dias p/ protesto", edtDiasProtesto);
        rotular(grade, 0, 1, "Tipo de dias", cboTipoDiasProtesto);
        // The check boxes carry their own caption, so they skip rotular and go straight to row 1,
        // level with the controls whose labels are on row 0.
        grade->addWidget(chkEmiteBoleto, 1, 2);
        rotular(grade, 0, 3, "Impressão do boleto", cboTipoImpressaoBoleto);
        grade->addWidget(chkImprimirMsgProtestoAuto, 1, 4);
        grade->setColumnStretch(5, 1);
        // clicked comes from the user's action, not from a state set by code. That is why
        // edtCodigoExit and Incluir call chkEmiteBoletoClick themselves after the record changes.
        Ligar(chkEmiteBoleto, &QCheckBox::clicked, this, [this] { chkEmiteBoletoClick(); });
    }
    {
        const auto par = grupo("CONTA FINANCEIRA", "grpContaFinanceira");
        QGroupBox* g = par.first;
        QGridLayout* grade = par.second;
        // Kept in a member because the end of this method moves the group and FormCreate shows or
        // hides it.
        grpContaFinanceira = g;
        // This edit has no data field. Its text reaches the record only through Gravar, so
        // whatever changes the current agent has to refresh or clear it by hand.
        ContaFinanceira.Criar(g, "edtCodContaFinanceira", "spdFindContaFinanceira", "lblNomeContaFinanceira",
                              FiltroContas);
        grade->addWidget(new QLabel(QStringLiteral("Conta:"), g), 0, 0);
        AdicionarCampoConta(*grade, 0, ContaFinanceira);
        lblGrupo = new QLabel(QStringLiteral("Grupo:"), g);
        lblGrupo->setObjectName(QStringLiteral("lblGrupo"));
        lblGrupo->setWordWrap(true);
        grade->addWidget(lblGrupo, 1, 0, 1, 4);
        grade->setColumnStretch(3, 1);
        // Leaving the edit only updates the name and group shown; it never blocks the user.
        Ligar(ContaFinanceira.edtCodigo, &TztCustomEdit::Exit, this, [this] { ConferirContaFinanceira(); });
        // Typing a code while the agent is browsed starts its edit.
        Ligar(ContaFinanceira.edtCodigo, &QLineEdit::textEdited, this, [this] {
            // textEdited is not emitted when code sets the text, so MostrarContaFinanceira can
            // fill the edit without starting an edit of the agent. The tests skip a missing or
            // closed dataset and one already being edited or inserted.
            if (TDataSet* d = DadosVinculados(); d && d->Active() && !EmEdicao(*d)) d->Edit();
        });
    }
    {
        const auto par = grupo("DADOS PARA GERAÇÃO DO ARQUIVO DE REMESSA", "grpRemessa");
        QGroupBox* g = par.first;
        QGridLayout* grade = par.second;
        edtNumUltLote = campo(g, "edtNumUltLote", "NUM_ULT_LOTE", 9, 70);
        edtLocalArqRemessa = campo(g, "edtLocalArqRemessa", "LOCAL_ARQ_REMESSA", 255, 0);
        btnPasta = new TztButton(g, QStringLiteral("btnPasta"));
        btnPasta->SetCaption(QStringLiteral("..."));
        btnPasta->setFixedWidth(30);
        edtNomeArqRemessa = campo(g, "edtNomeArqRemessa", "NOME_ARQ_REMESSA", 60, 160);
        edtCodigoTransmissao = campo(g, "edtCodigoTransmissao", "CODIGO_TRANSMISSAO", 20, 160);
        // The path edit and its button go in one container, as with the bank, so that the pair
        // sits under a single label and the edit takes the free width.
        auto* pasta = new QWidget(g);
        auto* hp = new QHBoxLayout(pasta);
        hp->setContentsMargins(0, 0, 0, 0);
        hp->addWidget(edtLocalArqRemessa, 1);
        hp->addWidget(btnPasta);
        rotular(grade, 0, 0, "Último lote", edtNumUltLote);
        rotular(grade, 0, 1, "Pasta do arquivo de remessa", pasta);
        rotular(grade, 0, 2, "Nome do arquivo de remessa", edtNomeArqRemessa);
        rotular(grade, 0, 3, "Código de transmissão", edtCodigoTransmissao);
        grade->setColumnStretch(1, 1);
        Ligar(btnPasta, &QPushButton::clicked, this, [this] { btnPastaClick(); });
    }
    {
        const auto par = grupo("INFORMAÇÕES PARA O ENVIO DO ARQUIVO REMESSA", "grpInstrucoes");
        QGroupBox* g = par.first;
        QGridLayout* grade = par.second;
        // Builds one row of code, search button and description. The last three parameters are
        // references to pointers, so the call fills the form's own members, which FormKeyDown and
        // the connections below rely on.
        const auto instrucao = [&](int Linha, const char* Rotulo, const char* NomeCod, const char* Campo,
                                   const char* NomeBotao, const char* NomeDescr, const char* CampoDescr, TDBEdit*& Cod,
                                   TSpeedButton*& Botao, TDBEdit*& Descr) {
            Cod = campo(g, NomeCod, Campo, 2, 40);
            Botao = botao(g, NomeBotao);
            Descr = leitura(g, NomeDescr, CampoDescr);
            grade->addWidget(new QLabel(QString::fromUtf8(Rotulo), g), Linha, 0);
            grade->addWidget(Cod, Linha, 1);
            grade->addWidget(Botao, Linha, 2);
            grade->addWidget(Descr, Linha, 3);
        };
        instrucao(0, "Instrução 1", "edtCodInstrCob1", "COD_INSTR_COB1", "spdFindInstrCob1", "edtDescrInstrCob1",
                  "DESCR_INSTR_COB1", edtCodInstrCob1, spdFindInstrCob1, edtDescrInstrCob1);
        instrucao(1, "Instrução 2", "edtCodInstrCob2", "COD_INSTR_COB2", "spdFindInstrCob2", "edtDescrInstrCob2",
                  "DESCR_INSTR_COB2", edtCodInstrCob2, spdFindInstrCob2, edtDescrInstrCob2);
        grade->setColumnStretch(3, 1);
        // The number tells PesquisarInstrucao which of the two codes to write. These connections
        // must follow the instrucao calls, which create the buttons.
        Ligar(spdFindInstrCob1, &QToolButton::clicked, this, [this] { PesquisarInstrucao(1); });
        Ligar(spdFindInstrCob2, &QToolButton::clicked, this, [this] { PesquisarInstrucao(2); });
    }
    // The financial account beside the remittance's instructions, last.
    if (auto* instrucoes = painel->findChild<QGroupBox*>(QStringLiteral("grpInstrucoes")); instrucoes && grpContaFinanceira) {
        // Both groups were added to the vertical layout by grupo and have to leave it before
        // joining the horizontal one. They share the width 2 to 3; where the account group is
        // hidden, the instructions take the whole row.
        vertical->removeWidget(instrucoes);
        vertical->removeWidget(grpContaFinanceira);
        auto* lado = new QHBoxLayout;
        lado->addWidget(grpContaFinanceira, 2);
        lado->addWidget(instrucoes, 3);
        vertical->addLayout(lado);
    }
    // Absorbs the spare height, so the groups stay at the top instead of spreading out.
    vertical->addStretch();
    AdicionarAoCorpo(painel);
    Ligar(spdFindBanco, &QToolButton::clicked, this, [this] { spdFindBancoClick(); });
}

// Sets up the object, its dataset and the search before the inherited FormCreate runs. The object
// uses the form's session when there is one and the shared context otherwise.
void TfrmCadAgentesCobranca::FormCreate() {
    FAgentes = new TAgentesCobranca(this, FSessao ? FSessao->Contexto() : TDBContext::Compartilhado());
    SetBizObj(FAgentes);
    // Key -1 stands for no agent: the form starts empty, and edtCodigoExit uses the same key to
    // empty it again when a code is refused.
    FAgentes->FindByKey(-1);
    DSDados.SetDataSet(&FAgentes->GetDataSet());
    SetPesquisa(&TfrmDlgPesquisaAgentesCobranca::Pesquisar);
    TfrmCad2Flds::FormCreate();
    grpContaFinanceira->setVisible(ComContaFinanceira());
}

// Decides whether the ledger account takes part at all: the group's visibility, its loading and
// its validation on saving depend on it. With no Config the answer is false.
bool TfrmCadAgentesCobranca::ComContaFinanceira() const { return Config && Config->GetCodCliente() == 4; }

// Asks for the right to consult except while a record is being included, when no existing agent is
// being looked up.
void TfrmCadAgentesCobranca::ExigirConsulta() const {
    if (!IncluindoRegistro()) ExigirDireitoDoPrograma(&TPermissoes::PodeConsultar);
}

// Clears only what is shown. CONTA_AGENTE_COB_ID in the dataset is left as it is, so this is no
// way to remove an agent's account.
void TfrmCadAgentesCobranca::LimparContaFinanceira() {
    ContaFinanceira.edtCodigo->SetText(QString());
    ContaFinanceira.lblNome->clear();
    lblGrupo->setText(QStringLiteral("Grupo:"));
}

// Goes from the stored row id to the account's code and full group name. Clearing first matters:
// the early returns then leave the fields blank instead of showing the previous agent's account.
void TfrmCadAgentesCobranca::MostrarContaFinanceira() {
    LimparContaFinanceira();
    if (!ComContaFinanceira() || FAgentes->GetDataSet().IsEmpty()) return;
    const int id = FAgentes->GetContaAgenteCobId();
    TContasContabeis contas;
    // An id of zero or less means the agent has no account; an id whose account cannot be found is
    // treated the same way.
    if (id <= 0 || !contas.FindByRowID(id)) return;
    const QString codigo = contas.GetCodigo().trimmed();
    ContaFinanceira.edtCodigo->SetText(codigo);
    lblGrupo->setText(QStringLiteral("Grupo: ") + TContasContabeis::ObterNomeCompleto(codigo));
}

void TfrmCadAgentesCobranca::ConferirContaFinanceira() {
    const QString codigo = ContaFinanceira.Codigo();
    // The chart's own code for the group is looked up from its CICC, because descent is tested
    // between account codes.
    const QString grupo = TContasContabeis::ObterCodigoPorCICC(CiccAgentes);
    // What was typed stays for correcting; saving refuses it.
    if (codigo.isEmpty() || !TContasContabeis::EhContaDescendente(grupo, codigo) ||
        TContasContabeis::ObterRowID(codigo) <= 0) {
        ContaFinanceira.lblNome->clear();
        lblGrupo->setText(QStringLiteral("Grupo:"));
        return;
    }
    ContaFinanceira.MostrarNome();
    lblGrupo->setText(QStringLiteral("Grupo: ") + TContasContabeis::ObterNomeCompleto(codigo));
}

// The kind of printing can be chosen only while the agent issues slips. Only the control's state
// changes; the stored value stays.
void TfrmCadAgentesCobranca::chkEmiteBoletoClick() { cboTipoImpressaoBoleto->setEnabled(chkEmiteBoleto->isChecked()); }

// Another company's agent is as good as none here.
void TfrmCadAgentesCobranca::edtCodigoExit() {
    // While including, the code does not select an agent, and a lookup would replace the record
    // being filled in.
    if (IncluindoRegistro()) return;
    // Likewise, moving through the code edit in the middle of a change must not load another agent
    // over the unsaved data.
    if (TDataSet* ds = DadosVinculados(); ds && ds->State() == dsEdit) return;
    ExigirConsulta();
    if (edtCodigo->Text().trimmed().isEmpty())
        throw uAppCore::EValidationError(QStringLiteral("Informe um código válido e tente novamente."));
    // Text that is not a valid integer becomes 0 and is looked up as such, so it takes the same
    // not-found path as an unknown code.
    const QVariant codigo = StrToIntDef(edtCodigo->Text().trimmed(), 0);
    // The company is compared only after a successful lookup, since the field has to be read from
    // the agent just loaded.
    if (!FAgentes->FindByKey(codigo) ||
        FAgentes->GetDataSet().FieldByName(QStringLiteral("ACODEMPRESA")).AsString().trimmed() !=
            DadosEmpresaAtual().Codigo) {
        // An agent of another company has already been loaded at this point, so the form is
        // emptied before the warning appears. Abort then leaves the method without a further
        // message, and the refresh below does not run.
        FAgentes->FindByKey(-1);
        MostrarAviso(QStringLiteral("Registro não encontrado"));
        Abort();
    }
    // The bound controls follow the dataset, but the account and the enabled state of the printing
    // combo do not, so both are refreshed here.
    MostrarContaFinanceira();
    chkEmiteBoletoClick();
}

// The right is asked for before the inherited search opens, so a refusal comes before any agent is
// listed.
void TfrmCadAgentesCobranca::Pesquisar() {
    ExigirConsulta();
    TfrmCad2Flds::Pesquisar();
}

// The inherited method starts the new record first; then the account left on screen by the
// previous agent is cleared, so that it cannot be saved with the new one.
void TfrmCadAgentesCobranca::Incluir() {
    TfrmCad2Flds::Incluir();
    LimparContaFinanceira();
    chkEmiteBoletoClick();
}

// The account is validated and written to the dataset before the inherited Gravar stores the
// record. A missing or invalid account throws with the focus on its edit, so nothing is saved.
// Where the account is not used, the block is skipped.
void TfrmCadAgentesCobranca::Gravar() {
    if (ComContaFinanceira()) {
        const QString codigo = ContaFinanceira.Codigo();
        if (codigo.isEmpty()) {
            ContaFinanceira.edtCodigo->setFocus(Qt::OtherFocusReason);
            throw uAppCore::EValidationError(QStringLiteral("Informe a conta financeira"));
        }
        const int id = TContasContabeis::ObterRowID(codigo);
        // The same two tests as in ConferirContaFinanceira, a descendant of the agents' group and
        // an existing row id, but here a failure stops the saving.
        if (!TContasContabeis::EhContaDescendente(TContasContabeis::ObterCodigoPorCICC(CiccAgentes), codigo) ||
            id <= 0) {
            ContaFinanceira.edtCodigo->setFocus(Qt::OtherFocusReason);
            throw uAppCore::EValidationError(QStringLiteral("Conta financeira inválida"));
        }
        TDataSet& d = FAgentes->GetDataSet();
        // The dataset may still be browsing here, as an account set by code does not emit
        // textEdited; a field can be written only in edit or insert.
        if (!EmEdicao(d)) d.Edit();
        d.FieldByName(QStringLiteral("CONTA_AGENTE_COB_ID")).SetAsInteger(id);
    }
    TfrmCad2Flds::Gravar();
    // Runs only if the inherited saving did not throw. It shows the code the object now holds,
    // which matters for an agent just included.
    edtCodigo->SetText(QString::number(FAgentes->GetCodigo()));
    edtCodigo->setFocus(Qt::OtherFocusReason);
    MessageBox(QStringLiteral("Agente de cobrança salvo com sucesso"), QStringLiteral("Informação"),
               MB_OK | MB_ICONINFORMATION);
}

void TfrmCadAgentesCobranca::Excluir() {
    // Read before deleting, because afterwards the object may no longer stand on this agent.
    const int codigo = FAgentes->GetCodigo();
    TfrmCad2Flds::Excluir();
    // The inherited method can return with the agent still there; in that case its account stays
    // on screen.
    if (!FAgentes->CheckExist(codigo)) LimparContaFinanceira();
}

// Cancelling restores the dataset but not the unbound account edit, so the account is shown again
// from the stored id and a typed code is dropped.
void TfrmCadAgentesCobranca::Cancelar() {
    TfrmCadDataSet::Cancelar();
    MostrarContaFinanceira();
}

void TfrmCadAgentesCobranca::spdFindBancoClick() {
    IBundlePtr dados;
    // Leaving the dialog without a choice changes nothing. The edit starts only after this line,
    // so a cancelled search does not put the agent in edit.
    if (!TfrmDlgPesquisaBanco::Pesquisar(dados)) return;
    TDataSet& d = FAgentes->GetDataSet();
    if (!EmEdicao(d)) d.Edit();
    FAgentes->SetCodBanco(dados->GetString(QStringLiteral("codigo")));
}

void TfrmCadAgentesCobranca::PesquisarInstrucao(int Numero) {
    IBundlePtr dados;
    // The search receives the agent's current bank code, so the bank should be chosen before its
    // instructions.
    if (!TfrmDlgPesquisaInstrucoesCobranca::Pesquisar(dados, FAgentes->GetCodBanco())) return;
    TDataSet& d = FAgentes->GetDataSet();
    if (!EmEdicao(d)) d.Edit();
    const QString codigo = dados->GetString(QStringLiteral("codigo"));
    // 1 writes the first instruction; any other number writes the second.
    Numero == 1 ? FAgentes->SetCodInstrCob1(codigo) : FAgentes->SetCodInstrCob2(codigo);
}

void TfrmCadAgentesCobranca::btnPastaClick() {
    // The dialog receives the folder now in the edit. An empty answer counts as no choice and
    // keeps the stored path.
    const QString pasta =
        TServicos::Arquivos().EscolherPasta(QStringLiteral("Selecione a pasta"), edtLocalArqRemessa->Text());
    if (pasta.isEmpty()) return;
    TDataSet& d = FAgentes->GetDataSet();
    if (!EmEdicao(d)) d.Edit();
    d.FieldByName(QStringLiteral("LOCAL_ARQ_REMESSA")).SetAsString(pasta);
}

// F3 without modifiers runs the search of the focused edit: bank, account or one of the
// instructions. Any other key or focus, the agent's code included, goes on to the inherited
// handler.
void TfrmCadAgentesCobranca::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F3 && Shift == 0) {
        QWidget* foco = QApplication::focusWidget();
        if (foco == edtCodBanco || foco == edtCodInstrCob1 || foco == edtCodInstrCob2 ||
            foco == ContaFinanceira.edtCodigo) {
            // Zeroing the key marks it as handled, and the return below keeps the inherited
            // handler from acting on the same F3.
            Key = 0;
            if (foco == edtCodBanco)
                spdFindBancoClick();
            else if (foco == ContaFinanceira.edtCodigo)
                ContaFinanceira.Pesquisar();
            else
                PesquisarInstrucao(foco == edtCodInstrCob1 ? 1 : 2);
            return;
        }
    }
    TfrmCad2Flds::FormKeyDown(Key, Shift);
}

#include "fmLanContasReceber.h"

#include "uCreditoClienteTela.h"
#include "uCreditoCliente.h"

#include <CustomEdit.h>
#include <DateUtils.h>
#include <Guard.h>
#include <StdCtrls.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmAgentesCobranca.h>
#include <dmClientes.h>
#include <dmConfigEmpresa.h>
#include <dmContas.h>
#include <dmFeriados.h>
#include <dmImageLists.h>
#include <dmUsuarios.h>
#include <fmCadClientes.h>
#include <fmDlgPesquisaCliente.h>
#include <uAppCore.h>
#include <uGravacaoTitulos.h>
#include <uQD_Proc.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>
#include <ztDBUtils.h>
#include <ztDialogs.h>

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QToolBar>
#include <QLabel>
#include <QPixmap>
#include <QSpinBox>
#include <QTreeWidget>

namespace fmLanContasReceber_impl {

constexpr int IndiceCartao = 2;

}  // namespace fmLanContasReceber_impl

using namespace fmLanContasReceber_impl;

TfrmLanContasReceber::TfrmLanContasReceber(QWidget* Owner) : TfrmLanTitulos(Owner) {
    SetChavePrograma(QStringLiteral("CADRECEBIMENTOS"));
    Titulos.SQL().SetText(QStringLiteral("SELECT * FROM CONTASRECEBER WHERE ID = :ID"));
    PrepararGravacaoContasReceber(Titulos, IBUpdateSQL1);
    qry_Notas.setObjectName(QStringLiteral("qry_Notas"));
    if (Connection) {
        qry_Notas.SetDatabase(&FSessao->GetDatabase());
        qry_Notas.SetTransaction(&FSessao->GetTransaction());
    }
    qry_Notas.SQL().SetText(QStringLiteral(
        "SELECT ID, DOCUMENTO, VALOR_CONTABIL, DVENDA FROM NOTAS WHERE ACODCLIENTE = :ACODCLIENTE ORDER BY DVENDA DESC"));
    DSNotas.SetDataSet(&qry_Notas);
    CriarComponentes();
}

TfrmLanContasReceber::~TfrmLanContasReceber() { DSNotas.SetDataSet(nullptr); }

void TfrmLanContasReceber::CriarComponentes() {
    setObjectName(QStringLiteral("frmLanContasReceber"));
    SetCaption(QStringLiteral("Lançamento de Contas a Receber"));
    lblResponsavel->setText(QStringLiteral("Cliente:"));
    lvwTitulos->headerItem()->setText(2, QStringLiteral("Cliente"));
    // Buttons of a tool bar are hidden through their place in it.
    for (QAction* a : MainToolBar->actions())
        for (QToolButton* b : {tbIncluir, tbSalvar, tbExcluir, tbCancelar})
            if (MainToolBar->widgetForAction(a) == b) a->setVisible(false);
    QWidget* pai = dbeDocumento->parentWidget();
    auto rotulo = [pai](const char* Nome, const char* Texto) {
        auto* l = new QLabel(QString::fromUtf8(Texto), pai);
        l->setObjectName(QLatin1String(Nome));
        return l;
    };
    auto edit = [this, pai](const char* Nome, const char* Campo, int Largura) {
        auto* e = new TDBEdit(pai, QLatin1String(Nome));
        e->SetDataSource(&DSDados);
        e->SetDataField(QLatin1String(Campo));
        e->setFixedWidth(Largura);
        return e;
    };
    auto leitura = [pai](const char* Nome, int Largura) {
        auto* e = new TztEdit(pai, QLatin1String(Nome));
        e->SetReadOnly(true);
        e->SetColor(QColor(0xC0, 0xC0, 0xC0));
        e->setFocusPolicy(Qt::NoFocus);
        e->setFixedWidth(Largura);
        return e;
    };
    spdFindCliente = new TSpeedButton(pai, QStringLiteral("spdFindCliente"));
    edtRGCliente = leitura("edtRGCliente", 110);
    edtFoneCliente = leitura("edtFoneCliente", 110);
    AdicionarLinha(rotulo("lblRGFone", "RG/Fone:"), {edtRGCliente, edtFoneCliente});
    // The customer's search sits beside its code.
    auto* grade = static_cast<QGridLayout*>(pai->layout());
    for (int i = 0; i < grade->count(); ++i)
        if (auto* linha = qobject_cast<QHBoxLayout*>(grade->itemAt(i)->layout());
            linha && linha->indexOf(edtNomeCredorDevedor) >= 0) {
            linha->insertWidget(linha->indexOf(edtNomeCredorDevedor), spdFindCliente);
            break;
        }

    lblEmitente = rotulo("lblEmitente", "Emitente:");
    dbeEmitente = edit("dbeEmitente", "EMIT_CHQ_ID", 80);
    spdFindEmitente = new TSpeedButton(pai, QStringLiteral("spdFindEmitente"));
    edtNomeEmit = leitura("edtNomeEmit", 260);
    spdCadEmitentes = new TSpeedButton(pai, QStringLiteral("spdCadEmitentes"));
    spdCadEmitentes->setText(QStringLiteral("..."));
    AdicionarLinha(lblEmitente, {dbeEmitente, spdFindEmitente, edtNomeEmit, spdCadEmitentes});
    lblCPFEmit = rotulo("lblCPFEmit", "CPF Emit.:");
    edtCPFEmit = new TztEdit(pai, QStringLiteral("edtCPFEmit"));
    edtCPFEmit->SetAcceptChars(QStringLiteral("-"));
    edtCPFEmit->setFixedWidth(130);
    lblCNPJEmit = rotulo("lblCNPJEmit", "CNPJ Emit.:");
    edtCNPJEmit = new TztEdit(pai, QStringLiteral("edtCNPJEmit"));
    edtCNPJEmit->SetAcceptChars(QStringLiteral("./-"));
    edtCNPJEmit->setFixedWidth(150);
    lblChequeC3 = rotulo("lblChequeC3", "C3:");
    dbeChequeC3 = edit("dbeChequeC3", "CHEQUE_C3", 30);
    AdicionarLinha(lblCPFEmit, {edtCPFEmit, lblCNPJEmit, edtCNPJEmit, lblChequeC3, dbeChequeC3});

    lblNSU = rotulo("lblNSU", "Código NSU:");
    edtNSU = edit("edtNSU", "CRT_NSU", 150);
    lblRedeAdq = rotulo("lblRedeAdq", "Rede Adquirente:");
    edtRedeAdq = edit("edtRedeAdq", "CRT_REDE_ADQ", 150);
    AdicionarLinha(lblNSU, {edtNSU, lblRedeAdq, edtRedeAdq});
    lblNomeAdm = rotulo("lblNomeAdm", "Nome Adm");
    edtNomeAdm = edit("edtNomeAdm", "CRT_NOME_ADM", 150);
    lblNumAutorizacao = rotulo("lblNumAutorizacao", "Autorização:");
    edtNumAutorizacao = edit("edtNumAutorizacao", "CRT_NUM_AUTZ", 100);
    AdicionarLinha(lblNomeAdm, {edtNomeAdm, lblNumAutorizacao, edtNumAutorizacao});
    for (auto [e, tamanho] : {std::pair{edtNSU, 20}, {edtRedeAdq, 20}, {edtNomeAdm, 20}, {edtNumAutorizacao, 10}}) {
        e->SetMaxLength(tamanho);
        InstalarFiltro(e, &TfrmToolBarForm::ObservacaoKeyPress);
    }

    lblSituacao = rotulo("lblSituacao", "Situação:");
    dvcbSituacao = new TztDbValueCombobox(pai, QStringLiteral("dvcbSituacao"));
    dvcbSituacao->SetStyle(csDropDownList);
    dvcbSituacao->SetDataSource(&DSDados);
    dvcbSituacao->SetDataField(QStringLiteral("SITUACAO"));
    dvcbSituacao->setFixedWidth(160);
    lblNotas = rotulo("lblNotas", "Nota/Emissão/Valor:");
    dlcbNotas = new TDBLookupComboBox(pai, QStringLiteral("dlcbNotas"));
    dlcbNotas->SetDataSource(&DSDados);
    dlcbNotas->SetDataField(QStringLiteral("VENDA_ID"));
    dlcbNotas->SetListSource(&DSNotas);
    dlcbNotas->SetKeyField(QStringLiteral("ID"));
    dlcbNotas->SetListField(QStringLiteral("DOCUMENTO"));
    dlcbNotas->setFixedWidth(160);
    AdicionarLinha(lblSituacao, {dvcbSituacao, lblNotas, dlcbNotas});

    lblDataVenctoReal = rotulo("lblDataVenctoReal", "Vencto Real:");
    edtDataVenctoReal = edit("edtDataVenctoReal", "DATA_VENCTO_REAL", 100);
    edtDataVenctoReal->SetReadOnly(true);
    edtDataVenctoReal->setFocusPolicy(Qt::NoFocus);
    lblVrAbatimento = rotulo("lblVrAbatimento", "Valor do Abatimento:");
    edtVrAbatimento = edit("edtVrAbatimento", "VR_ABATIMENTO", 110);
    AdicionarLinha(lblDataVenctoReal, {edtDataVenctoReal, lblVrAbatimento, edtVrAbatimento});

    InstalarFiltro(dbeChequeC3, &TfrmToolBarForm::SomenteNumerosKeyPress);
    Ligar(edtCPFEmit, &TztCustomEdit::Exit, this, [this] { edtCPFEmitExit(); });
    Ligar(edtCNPJEmit, &TztCustomEdit::Exit, this, [this] { edtCNPJEmitExit(); });
    Ligar(spdFindCliente, &QToolButton::clicked, this, [this] { PesquisarCliente("CLIENTE_ID"); });
    Ligar(spdFindEmitente, &QToolButton::clicked, this, [this] { PesquisarCliente("EMIT_CHQ_ID"); });
    Ligar(spdCadEmitentes, &QToolButton::clicked, this,
          [this] { TfrmCadClientes::Exibir(Titulos.FieldByName(QStringLiteral("EMIT_CHQ_ID")).Value()); });
}

void TfrmLanContasReceber::FormCreate() {
    TfrmLanTitulos::FormCreate();
    qry_Notas.ParamByName(QStringLiteral("ACODCLIENTE")).Clear();
    qry_Notas.Open();
    QPixmap lupa;
    CarregarImagemDaBarra(24, lupa);
    spdFindCliente->setIcon(lupa);
    spdFindEmitente->setIcon(lupa);
    TStringList nomes, codigos;
    ListarNomesSituacaoCheque(nomes);
    ListarCodigosSituacaoCheque(codigos);
    dvcbSituacao->SetItems(nomes.ToStringList());
    dvcbSituacao->SetValues(codigos.ToStringList());
    AjustarCamposCheque();
    edtNomeEmit->SetText(QString());
    lblDespRec->setText(QStringLiteral("Conta de Receita:"));
    RaizContasDespRec = QStringLiteral("4");
}

void TfrmLanContasReceber::TitulosNewRecord(TDataSet& D) {
    TfrmLanTitulos::TitulosNewRecord(D);
    for (const char* c : {"VALOR_PAGO", "DESCONTO", "JUROS", "MULTA", "VR_ABATIMENTO"})
        D.FieldByName(QLatin1String(c)).SetAsCurrency(Currency());
    if (edtCPFEmit) edtCPFEmit->SetText(QString());
    if (edtCNPJEmit) edtCNPJEmit->SetText(QString());
}

void TfrmLanContasReceber::TitulosAfterOpen(TDataSet& D) {
    D.FieldByName(QStringLiteral("CLIENTE_ID")).OnValidate = [](TField& F) {
        if (!F.IsNull() && !F.AsString().trimmed().isEmpty() && !TClientes(nullptr).CheckExist(F.Value()))
            throw uAppCore::ERecNotFoundError(QStringLiteral("Cliente não cadastrado"));
    };
}

void TfrmLanContasReceber::TitulosBeforePost(TDataSet& D) {
    TfrmLanTitulos::TitulosBeforePost(D);
    const TDateTime vencto = D.FieldByName(QStringLiteral("DATA_VENCTO")).AsDateTime();
    D.FieldByName(QStringLiteral("DATA_VENCTO_REAL"))
        .SetAsDateTime(TDateTime(TFeriados::ProximoDiaUtil(TDateTime(vencto.Value() - 1)).Value() + Time().Value()));
    if (D.FieldByName(QStringLiteral("ID")).IsNull() && FSessao)
        D.FieldByName(QStringLiteral("ID")).SetAsInteger(NovoIdTitulo(*FSessao));
}

void TfrmLanContasReceber::btnSalvarClick() {
    if (EmEdicao(Titulos) && Titulos.FieldByName(QStringLiteral("VR_ABATIMENTO")).IsNull())
        Titulos.FieldByName(QStringLiteral("VR_ABATIMENTO")).SetAsCurrency(Currency());
    TfrmLanTitulos::btnSalvarClick();
}

void TfrmLanContasReceber::AdicionarTituloNaLista() {
    AdicionarItem(NomeDoCliente(Titulos.FieldByName(QStringLiteral("CLIENTE_ID")).Value()));
}

void TfrmLanContasReceber::AtualizarTituloNaLista() {
    if (QTreeWidgetItem* item = ItemDoTitulo(Titulos.FieldByName(QStringLiteral("ID")).AsInteger()))
        PreencherItem(item, NomeDoCliente(Titulos.FieldByName(QStringLiteral("CLIENTE_ID")).Value()));
}

bool TfrmLanContasReceber::ValidarTitulo() {
    if (!TfrmLanTitulos::ValidarTitulo()) return false;
    if (Titulos.FieldByName(QStringLiteral("VALOR_NOMINAL")).AsCurrency() <
        Titulos.FieldByName(QStringLiteral("VR_ABATIMENTO")).AsCurrency()) {
        edtVrAbatimento->setFocus();
        MostrarAviso(QStringLiteral("O Valor do Abatimento não pode ser maior que o Valor Nominal"));
        return false;
    }
    const Currency valor = Titulos.FieldByName(QStringLiteral("VALOR_NOMINAL")).AsCurrency();
    const Currency movimento = Titulos.State() == dsInsert
                                   ? (Frequencia() != fpUnico ? valor * QtdeParcelas() : valor)
                                   : valor - FValorNominalAnterior;
    return ValidarCreditoCliente(*FSessao, Titulos.FieldByName(QStringLiteral("CLIENTE_ID")).Value(),
                                 Titulos.FieldByName(QStringLiteral("EMIT_CHQ_ID")).Value(),
                                 CodigoTipoDoc() == QLatin1String("C"), movimento, dbeResponsavel, dbeEmitente);
}

void TfrmLanContasReceber::GravarTitulo() {
    TDataSet& t = Titulos;
    const QVariant cliente = t.FieldByName(QStringLiteral("CLIENTE_ID")).Value();
    const QString documento = t.FieldByName(QStringLiteral("DOCUMENTO")).AsString();
    const TDateTime emissao = t.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime();
    TContas contas(nullptr, FSessao->Contexto());
    contas.Direito = QStringLiteral("CADRECEBIMENTOS");
    bool temConta = contas.FindByCliente(cliente);
    if (!temConta) {
        const int codigo = int(VarToInt(cliente));
        contas.CriarConta(Format(QStringLiteral("C/%.4d - %s"), {codigo, edtNomeCredorDevedor->Text().left(20)}),
                          QString::number(codigo), emissao, Currency(), false, true, Currency(), false, QVariant());
        contas.VincularCliente(codigo);
        temConta = contas.FindByCliente(cliente);
    }
    if (temConta) t.FieldByName(QStringLiteral("CONTA_ID")).SetAsInteger(contas.GetID());
    const Currency antes = ContaTotal();
    const QString observacao = t.FieldByName(QStringLiteral("OBSERVACAO")).AsString();
    TfrmLanTitulos::GravarTitulo();
    const Currency valor = ContaTotal() - antes;
    if (!temConta || (valor < Currency(0.001) && valor > Currency(-0.001))) return;
    const QString descricao = GetLocalConfig().GetObsCpCrParaContas() && !observacao.trimmed().isEmpty()
                                  ? QStringLiteral("CR ") + documento + QStringLiteral(": ") + observacao
                                  : QString::fromUtf8("CR DOC Nº ") + documento;
    if (valor > Currency())
        contas.Creditar(descricao, CodigoUsuarioAtual(), valor, Now(), QVariant(), QVariant());
    else
        contas.Debitar(descricao, CodigoUsuarioAtual(), -valor, Now(), QVariant(), QVariant());
}

void TfrmLanContasReceber::PreencherDadosBoleto() {
    TAgentesCobranca agente(nullptr, FSessao->Contexto());
    if (!Config || !agente.FindByKey(Config->GetAgenteCobrancaEmissaoBoleto()))
        throw uAppCore::EValidationError(QString::fromUtf8(
            "Agente de cobrança não cadastrado ou não foi informado corretamente nas configurações do sistema"));
    int nossoNumero = 0;
    agente.ReservarNossoNumero(1, nossoNumero);
    Titulos.FieldByName(QStringLiteral("NOSSO_NUMERO")).SetAsString(QString::number(nossoNumero));
    Titulos.FieldByName(QStringLiteral("AGENTE_COBRANCA_ID")).SetAsInteger(agente.GetCodigo());
    Titulos.FieldByName(QStringLiteral("BANCO")).SetAsString(agente.GetCodBanco());
    Titulos.FieldByName(QStringLiteral("AGENCIA")).SetAsString(agente.GetAgencia() + agente.GetDigAgencia());
    Titulos.FieldByName(QStringLiteral("CONTA_NO")).SetAsString(agente.GetConta() + agente.GetDigConta());
}

void TfrmLanContasReceber::AjustarCamposCheque() {
    TfrmLanTitulos::AjustarCamposCheque();
    if (!dbeEmitente) return;
    const int indice = cboTipoDoc->currentIndex();
    const bool cartao = indice == IndiceCartao;
    const bool cheque = indice == 0;
    for (QWidget* w : std::initializer_list<QWidget*>{lblNSU, edtNSU, lblRedeAdq, edtRedeAdq, lblNomeAdm, edtNomeAdm,
                                                      lblNumAutorizacao, edtNumAutorizacao}) {
        w->setVisible(cartao);
        w->setEnabled(cartao);
    }
    for (QWidget* w :
         std::initializer_list<QWidget*>{lblChequeC3, dbeChequeC3, lblEmitente, dbeEmitente, edtNomeEmit, spdFindEmitente,
                                         spdCadEmitentes, lblCPFEmit, edtCPFEmit, lblCNPJEmit, edtCNPJEmit})
        w->setVisible(cheque);
    for (QWidget* w : std::initializer_list<QWidget*>{lblVrAbatimento, edtVrAbatimento, lblDataVenctoReal,
                                                      edtDataVenctoReal})
        w->setVisible(!cheque && !cartao);
}

void TfrmLanContasReceber::DSDadosDataChange(TField* Field) {
    TfrmLanTitulos::DSDadosDataChange(Field);
    if (!edtNomeEmit) return;
    const auto mudou = [Field](const char* Nome) {
        return !Field || Field->FieldName().compare(QLatin1String(Nome), Qt::CaseInsensitive) == 0;
    };
    if (mudou("EMIT_CHQ_ID")) edtNomeEmit->SetText(NomeDoCliente(Titulos.FieldByName(QStringLiteral("EMIT_CHQ_ID")).Value()));
    if (!mudou("CLIENTE_ID")) return;
    const QVariant codigo = Titulos.FieldByName(QStringLiteral("CLIENTE_ID")).Value();
    TClientes clientes(nullptr, FSessao->Contexto());
    const bool achou = !VarIsNull(codigo) && clientes.FindByKey(codigo);
    edtNomeCredorDevedor->SetText(achou ? clientes.GetNome() : QString());
    edtRGCliente->SetText(achou ? clientes.GetRG() : QString());
    edtFoneCliente->SetText(achou ? clientes.GetFone() : QString());
    qry_Notas.Close();
    if (achou) qry_Notas.ParamByName(QStringLiteral("ACODCLIENTE")).SetAsInteger(int(VarToInt(codigo)));
    else qry_Notas.ParamByName(QStringLiteral("ACODCLIENTE")).Clear();
    qry_Notas.Open();
}

void TfrmLanContasReceber::PesquisarCliente(const char* Campo) {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaCliente::Pesquisar(dados)) return;
    if (!EmEdicao(Titulos)) Titulos.Edit();
    Titulos.FieldByName(QLatin1String(Campo)).SetAsInteger(dados->GetInteger(QStringLiteral("codigo")));
}

void TfrmLanContasReceber::edtCPFEmitExit() { EmitentePorDocumento(edtCPFEmit, false); }

void TfrmLanContasReceber::edtCNPJEmitExit() { EmitentePorDocumento(edtCNPJEmit, true); }

void TfrmLanContasReceber::EmitentePorDocumento(TztEdit* Caixa, bool CNPJ) {
    bool achado = false;
    if (Caixa->IsEmpty() || !GravarEmitentePorDocumento(*FSessao, Titulos, Caixa->Text(), CNPJ, achado)) return;
    if (achado && !CNPJ && QApplication::focusWidget() == edtCNPJEmit) dbeResponsavel->setFocus();
}

void TfrmLanContasReceber::FormKeyDown(Word& Key, TShiftState Shift) {
    QWidget* foco = QApplication::focusWidget();
    if (Key == VK_F3 && Shift == 0 && (foco == dbeResponsavel || foco == dbeEmitente)) {
        Key = 0;
        PesquisarCliente(foco == dbeResponsavel ? "CLIENTE_ID" : "EMIT_CHQ_ID");
        return;
    }
    if (Key == VK_DELETE && Shift == 0 && foco == dlcbNotas) {
        Key = 0;
        if (!EmEdicao(Titulos)) Titulos.Edit();
        Titulos.FieldByName(QStringLiteral("VENDA_ID")).Clear();
        return;
    }
    TfrmLanTitulos::FormKeyDown(Key, Shift);
}

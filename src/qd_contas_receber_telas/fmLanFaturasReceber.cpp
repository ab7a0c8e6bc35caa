/*
 * Edits one customer invoice that lives in memory as FFatura, while the boxes and grids are just a
 * view of it. MostrarFatura redraws the view from the invoice, and LerCabecalho and the exit
 * handlers carry typed values back. Notes and existing titles are found by search and moved into
 * the invoice. It is then saved, split into instalments, saved again and finalised. FAlterada
 * tells whether edits are pending, and generating instalments, finalising, printing and deleting
 * from the toolbar wait until it is false. Writes to the database go through NaTransacao, after
 * which the invoice is usually loaded again so the screen shows what was stored.
 */
#include "fmLanFaturasReceber.h"

#include "fmDlgNFCPCR_Completo.h"
#include "fmDlgPesquisaFaturas.h"
#include "fmDlgPesquisaNF_FaturasCli.h"
#include "repFaturas.h"
#include "uCreditoCliente.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <MessageHook.h>
#include <StdCtrls.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmClientes.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmConsulta.h>
#include <dmContas.h>
#include <Math.h>
#include <dmImageLists.h>
#include <dmVendedores.h>
#include <fmDlgAutorizacao.h>
#include <fmDlgPesquisaCliente.h>
#include <fmDlgPesquisaVendedor.h>
#include <frPeriodo.h>
#include <uAppCore.h>
#include <uContaItemGen.h>
#include <uQD_Proc.h>
#include <uUtilidadesImpressao.h>
#include <ztButton.h>
#include <ztDialogs.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QToolBar>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace fmLanFaturasReceber_impl {

// Turns one end of a search period into a date. An empty end raises a validation error, so a
// search that calls this does not run with half a period.
TDateTime DataDoPeriodo(const QVariant& Data) {
    if (Data.isNull())
        throw uAppCore::EValidationError(QString::fromUtf8("Informe as duas datas do período."));
    return VarToDateTime(Data);
}

QString Data(TDateTime D) { return D.Value() == 0 ? QString() : FormatDateTime(QStringLiteral("dd/mm/yyyy"), D); }

// Counts the days from 30/12/1899, the zero day of TDateTime, so 01/01/1900 gives 2. The result
// has no time of day. MostrarFatura does the reverse when it fills the date box.
TDateTime DataDoEdit(const QDateEdit* E) {
    return TDateTime(double(QDate(1899, 12, 30).daysTo(E->date())));
}

}  // namespace fmLanFaturasReceber_impl

using namespace fmLanFaturasReceber_impl;

namespace fmLanFaturasReceber_impl {

// The invoices' instalment dialog: the amount to split, no freight.
bool MostrarDialogoParcelas(const TPedidoParcelas& Pedido, std::vector<TContaItemGen>& Linhas,
                            TRespostaParcelas& Resposta) {
    // The smart pointer owns the dialog and destroys it on return, so the lines and answers below
    // are copied out before the function ends.
    TFormPtr<TfrmDlgNFCPCR_Completo> dialogo(TForm::Create<TfrmDlgNFCPCR_Completo>());
    dialogo->chkFrete->setVisible(false);
    dialogo->edtFrete->setVisible(false);
    dialogo->SetTipo(QStringLiteral("CR"));
    dialogo->SetDataEmissao(Pedido.DataEmissao);
    dialogo->SetDocumento(Pedido.Documento);
    dialogo->SetValores(Pedido.Valor, Currency(), Currency(), Currency(), Currency(), Currency());
    // A blank default bank is not passed on, which leaves the dialog with its own initial bank.
    if (!Pedido.BancoPadrao.trimmed().isEmpty()) dialogo->SetBanco(Pedido.BancoPadrao);
    // Cancelling returns before Linhas and Resposta are touched, so the caller keeps what it had
    // in them.
    if (dialogo->ShowModal() != mrOk) return false;
    const QList<TContaItemGen> parcelas = dialogo->Parcelas();
    Linhas.assign(parcelas.begin(), parcelas.end());
    Resposta.Situacao = dialogo->Situacao();
    Resposta.AgenteCobranca = dialogo->Agente();
    Resposta.EmitChqId = dialogo->Emitente();
    Resposta.Agencia = dialogo->Agencia();
    Resposta.ContaNo = dialogo->Conta();
    Resposta.ChequeNo = dialogo->NumCheque();
    Resposta.ChequeC3 = dialogo->C3();
    return true;
}

}  // namespace fmLanFaturasReceber_impl

// Returns a reference to a single function object shared by the whole process. Assigning to it
// swaps the instalment dialog for every form that asks through PedirParcelas; until then it is the
// real modal dialog.
TfrmLanFaturasReceber::TDialogoParcelas& TfrmLanFaturasReceber::DialogoParcelas() {
    static TDialogoParcelas dialogo = &fmLanFaturasReceber_impl::MostrarDialogoParcelas;
    return dialogo;
}

// The plain form is the one with Servicos false: it handles a seller and applies the deletion
// guards in Excluir.
TfrmLanFaturasReceber::TfrmLanFaturasReceber(QWidget* Owner) : TfrmLanFaturasReceber(Owner, false) {}

// Servicos goes both to the invoice object and to FServicos. When it is true the form does not
// read the seller from its box on saving, and Excluir skips its checks on instalments and on
// finalised invoices.
TfrmLanFaturasReceber::TfrmLanFaturasReceber(QWidget* Owner, bool Servicos)
    : TfrmCustomLanFaturas(Owner), FServicos(Servicos) {
    // Without a connection neither the session nor the invoice is created. MostrarFatura and
    // AceitaNotas test FFatura for that case, and FormCreate tests FSessao before listing
    // accounts.
    if (Connection) {
        FSessao = Connection->NovaSessao();
        FFatura = std::make_unique<TFaturaReceber>(*FSessao, Servicos);
    }
    SetChavePrograma(QStringLiteral("LAN_FATURASRECE"));
    CriarComponentes();
}

TfrmLanFaturasReceber::~TfrmLanFaturasReceber() = default;

void TfrmLanFaturasReceber::CriarComponentes() {
    setObjectName(QStringLiteral("frmLanFaturasReceber"));
    SetCaption(QString::fromUtf8("Lançamento de Faturas a Receber"));
    // A widget placed in a QToolBar is shown and hidden through the action that wraps it, so the
    // loop looks up the action behind each button and hides that instead of the button.
    for (QToolButton* b : {ToolButton1, ToolButton2})
        for (QAction* a : MainToolBar->actions())
            if (MainToolBar->widgetForAction(a) == b) a->setVisible(false);
    auto* lateral = new QVBoxLayout(pnlLateral);
    lateral->setContentsMargins(0, 0, 0, 0);
    // Makes a box for a calculated or looked-up amount: read-only, right aligned and without
    // focus, so Tab moves past it to the boxes that accept typing.
    const auto leitura = [](QWidget* Pai, const char* Nome) {
        auto* e = new TztEdit(Pai, QLatin1String(Nome));
        e->SetReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        e->SetAlignment(taRightJustify);
        e->setFixedWidth(120);
        return e;
    };
    auto* situacao = new QGridLayout;
    lateral->addLayout(situacao);
    const auto rotulo = [](QWidget* Pai, const char* Texto) { return new QLabel(QString::fromUtf8(Texto), Pai); };
    cboStaus = new QComboBox(pnlLateral);
    cboStaus->setObjectName(QStringLiteral("cboStaus"));
    cboStaus->addItems({QStringLiteral("Aberta"), QStringLiteral("Finalizada")});
    // The status is shown, not chosen. MostrarFatura sets index 0 for an open invoice and 1 for a
    // finalised one, so the two items must stay in this order.
    cboStaus->setEnabled(false);
    situacao->addWidget(rotulo(pnlLateral, "Status:"), 0, 0);
    situacao->addWidget(cboStaus, 0, 1);
    edtCreditoDisponivel = leitura(pnlLateral, "edtCreditoDisponivel");
    situacao->addWidget(rotulo(pnlLateral, "Crédito (Saldo disponível):"), 1, 0);
    situacao->addWidget(edtCreditoDisponivel, 1, 1);
    lblVendedor = rotulo(pnlLateral, "Vendedor:");
    lblVendedor->setObjectName(QStringLiteral("lblVendedor"));
    edtCodVendedor = new TztEdit(pnlLateral, QStringLiteral("edtCodVendedor"));
    edtCodVendedor->setFixedWidth(60);
    spdFindVendedor = new TSpeedButton(pnlLateral, QStringLiteral("spdFindVendedor"));
    edtVendedor = new TztEdit(pnlLateral, QStringLiteral("edtVendedor"));
    edtVendedor->SetReadOnly(true);
    edtVendedor->setFocusPolicy(Qt::NoFocus);
    auto* vendedor = new QHBoxLayout;
    vendedor->addWidget(edtCodVendedor);
    vendedor->addWidget(spdFindVendedor);
    vendedor->addWidget(edtVendedor);
    situacao->addWidget(lblVendedor, 2, 0);
    situacao->addLayout(vendedor, 2, 1);
    lblAssinatura = new QLabel(pnlLateral);
    lblAssinatura->setObjectName(QStringLiteral("lblAssinatura"));
    situacao->addWidget(lblAssinatura, 3, 0, 1, 2);

    gpbPrestacaoContas = new QGroupBox(QString::fromUtf8("Prestação de Contas"), pnlLateral);
    gpbPrestacaoContas->setObjectName(QStringLiteral("gpbPrestacaoContas"));
    lateral->addWidget(gpbPrestacaoContas, 1);
    auto* g = new QGridLayout(gpbPrestacaoContas);
    edtVrContabil = leitura(gpbPrestacaoContas, "edtVrContabil");
    edtSaldoCliente = leitura(gpbPrestacaoContas, "edtSaldoCliente");
    edtVrEntrada = new TNumEdit(gpbPrestacaoContas, QStringLiteral("edtVrEntrada"));
    edtSaldoConta = new TNumEdit(gpbPrestacaoContas, QStringLiteral("edtSaldoConta"));
    for (TNumEdit* e : {edtVrEntrada, edtSaldoConta}) {
        e->setFixedWidth(120);
        e->SetAlignment(taRightJustify);
    }
    edtVrDuplicata = leitura(gpbPrestacaoContas, "edtVrDuplicata");
    edtRestoAPagar = leitura(gpbPrestacaoContas, "edtRestoAPagar");
    // The rows follow the sum that the user reads from top to bottom, with the sign of each value
    // in its label. For example, notes of 1000, titles of 200, cash of 100, account credit of 50
    // and instalments of 650 leave 0 to pay.
    const struct {
        const char* Rotulo;
        TztCustomEdit* Edit;
    } valores[] = {
        {"Valor Fatura (+):", edtVrContabil},           {"Saldo (CR) ( - ):", edtSaldoCliente},
        {"Entrada (Dinheiro) ( - ):", edtVrEntrada},    {"Saldo (Conta) ( - ):", edtSaldoConta},
        {"Valor Financeiro ( - ):", edtVrDuplicata},    {"Resto à Pagar (=):", edtRestoAPagar},
    };
    int linha = 0;
    for (const auto& v : valores) {
        g->addWidget(rotulo(gpbPrestacaoContas, v.Rotulo), linha, 0);
        // The row number advances here, after the label and its box have both used it, and carries
        // on into the account list and the grid below.
        g->addWidget(v.Edit, linha++, 1);
    }
    dlcbContas = new QComboBox(gpbPrestacaoContas);
    dlcbContas->setObjectName(QStringLiteral("dlcbContas"));
    g->addWidget(rotulo(gpbPrestacaoContas, "Enviar p/ Conta:"), linha, 0);
    g->addWidget(dlcbContas, linha++, 1);
    dbgContas_Receber = new TGradeFatura(gpbPrestacaoContas, QStringLiteral("dbgContas_Receber"));
    // These column names are the keys that MostrarParcelas uses when it adds a row, so a name
    // changed here has to change there too.
    dbgContas_Receber->Definir({{"DOCUMENTO", ftString, 25, "Nº Doc", 85, ""},
                                {"DESDOBRAMENTO", ftString, 1, "Desd.", 45, ""},
                                {"TIPODOC", ftString, 30, "Tipo Doc", 85, ""},
                                {"DATA_VENCTO", ftDateTime, 0, "Vencimento", 85, "dd/mm/yyyy"},
                                {"VALOR_NOMINAL", ftBCD, 0, "Valor", 85, "###,###,##0.00"}});
    dbgContas_Receber->RodapeQtde({"VALOR_NOMINAL"});
    dbgContas_Receber->setMinimumSize(420, 96);
    g->addWidget(new QLabel(QStringLiteral("Financeiro"), gpbPrestacaoContas), linha++, 0, 1, 2);
    g->addWidget(dbgContas_Receber, linha++, 0, 1, 2);
    auto* botoes = new QHBoxLayout;
    btnGerarDuplicatas = new TztButton(gpbPrestacaoContas, QStringLiteral("btnGerarDuplicatas"));
    btnGerarDuplicatas->SetCaption(QStringLiteral("Gerar Duplicatas"));
    btnFinalizar = new TztButton(gpbPrestacaoContas, QStringLiteral("btnFinalizar"));
    btnFinalizar->SetCaption(QStringLiteral("Finalizar"));
    btnUsarSaldoConta = new TztButton(gpbPrestacaoContas, QStringLiteral("btnUsarSaldoConta"));
    btnUsarSaldoConta->SetCaption(QStringLiteral("Usar Saldo Conta"));
    for (TztButton* b : {btnGerarDuplicatas, btnFinalizar, btnUsarSaldoConta}) botoes->addWidget(b);
    g->addLayout(botoes, linha++, 0, 1, 2);

    // The title search's situation and the removal of an included title.
    auto* contas = static_cast<QVBoxLayout*>(tbsContas->layout());
    auto* situacoes = new QHBoxLayout;
    cboSituacoes = new QComboBox(tbsContas);
    cboSituacoes->setObjectName(QStringLiteral("cboSituacoes"));
    // The position of each item matters: btnPesquisarContasClick turns the index into a one-letter
    // code. FormCreate appends five configured names after these eight, so a new item in between
    // would shift the codes of those that follow.
    cboSituacoes->addItems({QStringLiteral("OK"), QStringLiteral("EM CARTEIRA"), QStringLiteral("EM ADVOGADO"),
                            QStringLiteral("EM PROTESTO"), QStringLiteral("CUSTODIADO"), QStringLiteral("DEVOLVIDO 1 VEZ"),
                            QStringLiteral("DEVOLVIDO 2 VEZES"), QStringLiteral("EM COMPENSACAO")});
    spdExcluirUmaCR = new TztButton(tbsContas, QStringLiteral("spdExcluirUmaCR"));
    spdExcluirUmaCR->SetCaption(QStringLiteral("Excluir Título"));
    situacoes->addWidget(new QLabel(QString::fromUtf8("Situação:"), tbsContas));
    situacoes->addWidget(cboSituacoes);
    situacoes->addWidget(spdExcluirUmaCR);
    situacoes->addStretch();
    // Index 2 places the row after the first two entries of the layout that the base form built
    // for this tab, so it depends on the order used there.
    contas->insertLayout(2, situacoes);

    // Limits the seller box to digits, because its text is later converted with toInt, which would
    // turn other text into 0.
    InstalarFiltro(edtCodVendedor, &TfrmToolBarForm::SomenteNumerosKeyPress);
    PermitirDigitarDocumento([this](int Nota, const QString& Texto) { DigitarDocumento(Nota, Texto); });
    Ligar(edtNumeroFatura, &TztCustomEdit::Exit, this, [this] { edtNumeroFaturaExit(); });
    Ligar(edtCodParticipante, &TztCustomEdit::Exit, this, [this] { edtCodParticipanteExit(); });
    Ligar(edtCodVendedor, &TztCustomEdit::Exit, this, [this] { edtCodVendedorExit(); });
    Ligar(edtVrEntrada, &TztCustomEdit::Exit, this, [this] { edtVrEntradaExit(); });
    Ligar(edtSaldoConta, &TztCustomEdit::Exit, this, [this] { edtSaldoContaExit(); });
    // textEdited fires for typing and not for text set by code, so MostrarFatura can fill the box
    // without marking the invoice as changed.
    Ligar(edtOBSERVACAO, &QLineEdit::textEdited, this, [this] { Alterar(); });
    // dateChanged also fires when code sets the date, so MostrarFatura blocks the signal while it
    // does so. For a stored invoice the date is not an edit, as LerCabecalho reads it just for a
    // new one.
    Ligar(dtpDataFatura, &QDateEdit::dateChanged, this, [this] {
        if (FFatura && FFatura->EhNova()) Alterar();
    });
    // A picked seller takes the same path as a typed one: the code goes into the box and the exit
    // handler is run by hand to compare it, store it and look up the name.
    Ligar(spdFindVendedor, &QToolButton::clicked, this, [this] {
        IBundlePtr dados;
        if (!TfrmDlgPesquisaVendedor::Pesquisar(dados, TfrmDlgPesquisaVendedor::fvVendedores)) return;
        edtCodVendedor->SetText(QString::number(dados->GetInteger(QStringLiteral("codigo"))));
        edtCodVendedorExit();
    });
    Ligar(btnPesquisarContas, &QPushButton::clicked, this, [this] { btnPesquisarContasClick(); });
    Ligar(spdExcluirUmaCR, &QPushButton::clicked, this, [this] { spdExcluirUmaCRClick(); });
    Ligar(btnGerarDuplicatas, &QPushButton::clicked, this, [this] { actGerarDuplicatasExecute(); });
    Ligar(btnFinalizar, &QPushButton::clicked, this, [this] { btnFinalizarClick(); });
    Ligar(btnUsarSaldoConta, &QPushButton::clicked, this, [this] { btnUsarSaldoContaClick(); });

    // The toolbar follows the invoice in memory rather than a dataset.
    actDataSetInsert->OnUpdate = [this](TAction& a) { a.SetEnabled(!FAlterada); };
    // Saving and cancelling are offered while edits are pending, and inserting while there are
    // none, so a new invoice cannot be started from the toolbar over unsaved work.
    actDataSetPost->OnUpdate = [this](TAction& a) { a.SetEnabled(FAlterada); };
    actDataSetCancel->OnUpdate = [this](TAction& a) { a.SetEnabled(FAlterada); };
    // Deleting needs an invoice that is already stored and has no pending edits.
    actDataSetDelete->OnUpdate = [this](TAction& a) { a.SetEnabled(FFatura && !FFatura->EhNova() && !FAlterada); };
    // The report is given the invoice's id, so printing also waits for a stored invoice without
    // pending edits.
    actImprimir->OnUpdate = [this](TAction& a) { a.SetEnabled(FFatura && !FFatura->EhNova() && !FAlterada); };
}

void TfrmLanFaturasReceber::FormCreate() {
    TfrmCustomLanFaturas::FormCreate();
    QPixmap lupa;
    CarregarImagemDaBarra(24, lupa);
    spdFindVendedor->setIcon(lupa);
    // The five situations named in the settings take positions 8 to 12, right after the fixed
    // ones, and match the last five letters of the code string in btnPesquisarContasClick.
    if (Config)
        for (int i = 1; i <= 5; ++i) cboSituacoes->addItem(Config->GetSituacao(i));
    // The first entry is blank and holds a null value, which stands for no account chosen.
    // btnFinalizarClick refuses a cash entry while it is selected.
    dlcbContas->addItem(QString(), QVariant());
    if (FSessao) {
        // The current company's deposit accounts ('D') linked to no customer or supplier (8).
        TContas contas(nullptr, FSessao->Contexto());
        contas.FindAll(QStringLiteral("NOME"), 8 | 2);
        for (TDataSet& d = contas.GetDataSet(); !d.Eof(); d.Next())
            dlcbContas->addItem(contas.GetNome() + QStringLiteral(" - ") + contas.GetNumero() + QStringLiteral(" - ") +
                                    Dinheiro(contas.GetSaldo()),
                                contas.GetID());
    }
    // The settlement panel stays closed until a stored, open invoice is loaded or saved.
    gpbPrestacaoContas->setEnabled(false);
    MostrarFatura();
    edtNumeroFatura->setFocus();
}

// Gives the number used as the document of the instalments. A new invoice has no id yet, so the
// text is empty.
QString TfrmLanFaturasReceber::NumeroTexto() const {
    return FFatura->EhNova() ? QString() : TFaturaReceber::NumeroFatura(FFatura->Id());
}

// Runs F and commits, or rolls back and returns false. The retaining forms keep the transaction
// context open, so the session can go on being used. An EAbort ends quietly, while other library
// exceptions show their message. The rollback covers the database; what F changed in the invoice
// object is not undone here, so a caller that needs a matching object has to load it again.
bool TfrmLanFaturasReceber::NaTransacao(const std::function<void()>& F) {
    try {
        F();
        FSessao->CommitRetaining();
        return true;
    } catch (const EAbort&) {
        // EAbort is itself an Exception, so its handler has to come first; in the other order a
        // silent cancel would show an error message.
        FSessao->RollbackRetaining();
        return false;
    } catch (const Exception& e) {
        FSessao->RollbackRetaining();
        MostrarErro(e.Message());
        return false;
    }
}

// Decides between loading and starting afresh from the text of the number box. A number such as 12
// loads that invoice, while blank text, 0 or "(Auto)", which does not convert, starts a new one.
// Search results are cleared first, since they belong to the previous customer.
void TfrmLanFaturasReceber::edtNumeroFaturaExit() {
    LimparPesquisaNotas();
    const QString texto = edtNumeroFatura->Text().trimmed();
    bool ok = false;
    const int numero = texto.toInt(&ok);
    if (ok && numero != 0) {
        // When the number is not found the form is redrawn from the invoice object and the focus
        // returns to the number box, so another number can be tried at once.
        if (!FFatura->Carregar(numero)) {
            MostrarAviso(QString::fromUtf8("Fatura não cadastrada!"));
            FAlterada = false;
            MostrarFatura();
            edtNumeroFatura->setEnabled(true);
            edtNumeroFatura->setFocus();
            return;
        }
        FAlterada = false;
        // The customer and the date are fixed once an invoice has been stored, so their boxes are
        // closed here and opened again by Incluir.
        edtCodParticipante->setEnabled(false);
        dtpDataFatura->setEnabled(false);
        MostrarFatura();
        gpbPrestacaoContas->setEnabled(!FFatura->Finalizada());
        edtOBSERVACAO->setFocus();
    } else {
        Incluir();
        edtNumeroFatura->setEnabled(true);
    }
    // The buttons depend on whether the settlement panel is enabled, and that was settled after
    // MostrarFatura had already updated them. This call works them out again; without it they
    // would keep the state of the previous invoice.
    AtualizarSaldo();
}

// Replaces the invoice in memory with an empty one and puts the form in the state for a new entry:
// customer and date open, settlement closed. It does not ask about pending edits, so the caller
// has to have dealt with them.
void TfrmLanFaturasReceber::Incluir() {
    LimparFatura();
    LimparPesquisaNotas();
    FFatura->Nova();
    FAlterada = false;
    edtCodParticipante->setEnabled(true);
    dtpDataFatura->setEnabled(true);
    gpbPrestacaoContas->setEnabled(false);
    MostrarFatura();
    edtNumeroFatura->SetText(QStringLiteral("(Auto)"));
    // The focus moves on to the customer unless the user is in the number box, where it would stop
    // them from typing a number to load.
    if (QApplication::focusWidget() != edtNumeroFatura) edtCodParticipante->setFocus();
}

// Drops the pending edits. A new invoice is simply started again, while a stored one is read back
// from the database, which replaces the edits held in memory.
void TfrmLanFaturasReceber::Cancelar() {
    const bool nova = FFatura->EhNova();
    const int numero = nova ? 0 : int(VarToInt(FFatura->Id()));
    FAlterada = false;
    if (nova) {
        Incluir();
    } else {
        FFatura->Carregar(numero);
        MostrarFatura();
    }
    edtNumeroFatura->setEnabled(true);
    edtNumeroFatura->setFocus();
}

// Copies the header boxes into the invoice before a search or a save, so both work with what the
// screen shows at that moment. An empty code becomes null and not 0, and the null tests on the
// customer rely on this.
void TfrmLanFaturasReceber::LerCabecalho() {
    TFaturaReceber& f = *FFatura;
    const QString cliente = edtCodParticipante->Text().trimmed();
    f.ClienteId = cliente.isEmpty() ? QVariant() : QVariant(cliente.toInt());
    f.Observacao = edtOBSERVACAO->Text().toUpper();
    // The date box counts just for a new invoice; a stored one keeps its own date.
    if (f.EhNova()) f.DataEmissao = DataDoEdit(dtpDataFatura);
    const QString vendedor = edtCodVendedor->Text().trimmed();
    if (!FServicos) f.VendedorId = vendedor.isEmpty() ? QVariant() : QVariant(vendedor.toInt());
}

void TfrmLanFaturasReceber::edtCodParticipanteExit() {
    const QString texto = edtCodParticipante->Text().trimmed();
    const QVariant anterior = FFatura->ClienteId;
    FFatura->ClienteId = texto.isEmpty() ? QVariant() : QVariant(texto.toInt());
    // Both values are compared as text, where null becomes an empty string. Leaving the box
    // without changing the customer therefore does not mark the invoice as edited.
    if (VarToStr(anterior) != VarToStr(FFatura->ClienteId)) {
        Alterar();
        // A new invoice takes the customer's seller.
        if (!FServicos && FFatura->EhNova() && !VarIsNull(FFatura->ClienteId)) {
            TClientes clientes(nullptr, FSessao->Contexto());
            if (clientes.FindByKey(FFatura->ClienteId) && !VarIsNull(clientes.GetVendedorID()))
                edtCodVendedor->SetText(VarToStr(clientes.GetVendedorID()));
        }
    }
    MostrarFatura();
}

// Stores the seller code and shows the name that goes with it. A code that is not registered is
// still stored, with "NÃO CADASTRADO" in the name box as the warning.
void TfrmLanFaturasReceber::edtCodVendedorExit() {
    const QString texto = edtCodVendedor->Text().trimmed();
    const QVariant novo = texto.isEmpty() ? QVariant() : QVariant(texto.toInt());
    if (VarToStr(novo) != VarToStr(FFatura->VendedorId)) Alterar();
    FFatura->VendedorId = novo;
    TVendedores vendedores(nullptr, FSessao->Contexto());
    edtVendedor->SetText(VarIsNull(novo) ? QString()
                         : vendedores.FindByKey(novo) ? vendedores.GetApelido()
                                                      : QString::fromUtf8("NÃO CADASTRADO"));
}

// Redraws the whole form from the invoice in memory: header, customer, seller, notes, titles,
// instalments, totals and buttons. Code that changes the invoice calls it, or one of its parts,
// instead of setting boxes one by one. A box value not yet copied into the invoice is overwritten
// here.
void TfrmLanFaturasReceber::MostrarFatura() {
    if (!FFatura) return;
    TFaturaReceber& f = *FFatura;
    edtNumeroFatura->SetText(f.EhNova() ? QStringLiteral("(Auto)") : f.Documento);
    // Without the block, setting the date of a new invoice would fire dateChanged and mark it as
    // edited although nobody typed anything.
    dtpDataFatura->blockSignals(true);
    // Adds the whole days to the zero day of TDateTime, so 2 becomes 01/01/1900; the cast drops
    // the time of day.
    dtpDataFatura->setDate(QDate(1899, 12, 30).addDays(qint64(f.DataEmissao.Value())));
    dtpDataFatura->blockSignals(false);
    edtCodParticipante->SetText(VarToStr(f.ClienteId));
    edtOBSERVACAO->SetText(f.Observacao);
    QString nome;
    Currency credito;
    // Name and credit are looked up only when there is a customer; otherwise the name stays empty
    // and the credit shows as zero.
    if (!VarIsNull(f.ClienteId)) {
        TClientes clientes(nullptr, FSessao->Contexto());
        nome = clientes.FindByKey(f.ClienteId) ? clientes.GetNome() : QString::fromUtf8("Cliente não cadastrado");
        credito = f.CreditoDisponivel();
    }
    edtNomeParticipante->SetText(nome);
    edtCreditoDisponivel->SetText(Dinheiro(credito));
    edtCodVendedor->SetText(VarToStr(f.VendedorId));
    if (!FServicos) {
        TVendedores vendedores(nullptr, FSessao->Contexto());
        edtVendedor->SetText(VarIsNull(f.VendedorId)                  ? QString()
                             : vendedores.FindByKey(f.VendedorId) ? vendedores.GetApelido()
                                                                  : QString::fromUtf8("NÃO CADASTRADO"));
    }
    cboStaus->setCurrentIndex(f.Finalizada() ? 1 : 0);
    // The signature line appears only for a finalised invoice that has a signer, and is emptied
    // otherwise so that the previous invoice's name does not stay on screen.
    lblAssinatura->setText(f.Finalizada() && !f.Assinatura.trimmed().isEmpty()
                               ? QStringLiteral("Finalizado por: ") + f.Assinatura.toUpper()
                               : QString());
    edtVrEntrada->SetText(Dinheiro(f.VrEntrada));
    edtSaldoConta->SetText(Dinheiro(f.VrCreditoUtilizado));
    MostrarNotas();
    dbgContas_Items->Limpar();
    // Each row carries the title's own id, which spdExcluirUmaCRClick later reads back to know
    // what to remove.
    for (const auto& t : f.Titulos) dbgContas_Items->Adicionar(t.CrId, LinhaTitulo(t));
    dbgContas_Items->Dados().First();
    MostrarParcelas();
    AtualizarRodape();
    AtualizarSaldo();
    AtualizarAcoes();
}

// Notes can be added while the invoice is open and has no instalments. The instalments are
// calculated from the remainder, so adding notes afterwards would leave them out of step with the
// total.
bool TfrmLanFaturasReceber::AceitaNotas() const {
    return FFatura && !FFatura->Finalizada() && FFatura->Parcelas.empty();
}

// Rebuilds the grid of notes, each row carrying its note id. When notes are accepted, a last row
// with id 0 is added, and the other methods treat 0 as no note.
void TfrmLanFaturasReceber::MostrarNotas() {
    dbgFaturas_Items->Limpar();
    for (const auto& n : FFatura->Notas) dbgFaturas_Items->Adicionar(n.NotaId, LinhaNota(n));
    const bool aceita = AceitaNotas();
    dbgFaturas_Items->SetReadOnly(!aceita);
    // The blank row at the end, where a number is typed; it counts as no note.
    if (aceita) dbgFaturas_Items->Adicionar(0, {});
    dbgFaturas_Items->Dados().First();
}

// Handles a document number typed into the grid. NotaDaLinha is the note already on that row, or 0
// for the blank row at the end. The lookup is passed in as a function, so DigitarNota searches
// through this invoice.
void TfrmLanFaturasReceber::DigitarDocumento(int NotaDaLinha, const QString& Texto) {
    if (!AceitaNotas()) return;
    bool mudou = false;
    try {
        mudou = DigitarNota(*FFatura, NotaDaLinha, Texto, [this](int Numero) { return FFatura->LocalizarNota(Numero); });
    } catch (...) {
        // On failure the grid still holds the typed text, so it is redrawn from the invoice before
        // the error goes on to the caller.
        MostrarFatura();
        throw;
    }
    if (mudou) {
        // The search no longer offers a note the invoice holds.
        std::erase_if(FBuscaNotas, [this](const TNotaFatura& n) {
            return FFatura->TemNota(n.NotaId);
        });
        Alterar();
        MostrarBusca();
    }
    // Runs even when nothing changed, so that the typed text gives way to what the invoice really
    // holds.
    MostrarFatura();
}

// Lets the user choose one of the customer's notes in a dialog. Unlike PesquisarNotas, an empty
// end of the period is accepted and just leaves the dialog's own date in place.
void TfrmLanFaturasReceber::PesquisarNotaDoCliente() {
    if (!AceitaNotas()) return;
    LerCabecalho();
    if (VarIsNull(FFatura->ClienteId)) {
        MessageBox(QStringLiteral("Escolha um cliente para realizar uma pesquisa!"),
                   QStringLiteral("Pesquisa de Nota Fiscal"), MB_OK | MB_ICONINFORMATION);
        return;
    }
    TFormPtr<TfrmDlgPesquisaNF_FaturasCli> dialogo(TForm::Create<TfrmDlgPesquisaNF_FaturasCli>());
    dialogo->ClienteId = int(VarToInt(FFatura->ClienteId));
    if (!fmePeriodo1->GetDataInicial().isNull()) dialogo->DataIni = VarToDateTime(fmePeriodo1->GetDataInicial());
    if (!fmePeriodo1->GetDataFinal().isNull()) dialogo->DataFin = VarToDateTime(fmePeriodo1->GetDataFinal());
    if (dialogo->ShowModal() != mrOk || !dialogo->Query1.Active() || dialogo->Query1.IsEmpty()) return;
    const int id = dialogo->Query1.FieldByName(QStringLiteral("ID")).AsInteger();
    const QString documento = dialogo->Query1.FieldByName(QStringLiteral("DOCUMENTO")).AsString();
    // Stops a note that is already in the invoice before it reaches the grid, with a message that
    // says so.
    if (FFatura->TemNota(id)) {
        MessageBox(QString::fromUtf8("Esse documento já foi lançado"), QStringLiteral("Lançamento de NF"),
                   MB_OK | MB_ICONWARNING);
        return;
    }
    // The chosen number goes through the same path as a typed one, on the current row, so lookup,
    // search list and redraw behave alike.
    DigitarDocumento(IdAtual(dbgFaturas_Items), documento);
}

// The rows get a running number from 1 as their id, as their order is enough to tell them apart
// here. A document type without a known name shows its raw code, and a zero due date shows as
// blank.
void TfrmLanFaturasReceber::MostrarParcelas() {
    dbgContas_Receber->Limpar();
    int i = 1;
    for (const auto& p : FFatura->Parcelas) {
        const QString nome = NomeTipoDocumento(p.TipoDoc);
        dbgContas_Receber->Adicionar(
            i++, {{QStringLiteral("DOCUMENTO"), p.Documento},
                  {QStringLiteral("DESDOBRAMENTO"), p.Desdobramento},
                  {QStringLiteral("TIPODOC"), nome == QLatin1String("*ERRO*") ? p.TipoDoc : nome},
                  {QStringLiteral("DATA_VENCTO"), p.DataVencto.Value() == 0 ? QVariant() : QVariant::fromValue(p.DataVencto)},
                  {QStringLiteral("VALOR_NOMINAL"), QVariant::fromValue(p.Valor)}});
    }
    dbgContas_Receber->Dados().First();
}

void TfrmLanFaturasReceber::MostrarBusca() { ExibirBusca(FBuscaNotas, FBuscaTitulos); }

void TfrmLanFaturasReceber::spdFindFaturaClick() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaFaturas::Pesquisar(dados)) return;
    edtNumeroFatura->SetText(dados->GetString(QStringLiteral("documento")));
    // Runs the exit handler directly, so a picked invoice loads exactly as a typed number does.
    edtNumeroFaturaExit();
}

void TfrmLanFaturasReceber::spdFindParticipanteClick() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaCliente::Pesquisar(dados)) return;
    edtCodParticipante->SetText(QString::number(dados->GetInteger(QStringLiteral("codigo"))));
    edtCodParticipanteExit();
}

// Searches the customer's notes in the chosen period. If either date is missing the error is
// raised before the assignment, so the earlier results stay as they were.
void TfrmLanFaturasReceber::PesquisarNotas() {
    LerCabecalho();
    if (VarIsNull(FFatura->ClienteId)) {
        MessageBox(QStringLiteral("Escolha um cliente para realizar uma pesquisa!"),
                   QStringLiteral("Pesquisa de Nota Fiscal"), MB_OK | MB_ICONINFORMATION);
        return;
    }
    FBuscaNotas = FFatura->PesquisarNotas(DataDoPeriodo(fmePeriodo1->GetDataInicial()),
                                          DataDoPeriodo(fmePeriodo1->GetDataFinal()));
    // The list is redrawn before the empty result is reported, so old rows are already gone when
    // the message appears.
    MostrarBusca();
    if (FBuscaNotas.empty())
        MessageBox(QString::fromUtf8("Não há NF´s ou já foram geradas as faturas \rdesse cliente no período selecionado!"),
                   QStringLiteral("Pesquisa de Nota Fiscal"), MB_OK | MB_ICONINFORMATION);
}

void TfrmLanFaturasReceber::btnPesquisarContasClick() {
    LerCabecalho();
    if (VarIsNull(FFatura->ClienteId)) {
        MessageBox(QStringLiteral("Escolha um cliente para realizar uma pesquisa!"),
                   QStringLiteral("Pesquisa de Contas a Receber"), MB_OK | MB_ICONINFORMATION);
        return;
    }
    // Each item maps to the situation code at its position.
    const QString codigos = QStringLiteral("OEVPC12D34567");
    // With nothing selected currentIndex is -1 and is raised to 0, the letter O. Index 5,
    // "DEVOLVIDO 1 VEZ", takes the character 1, and index 8, the first situation from the
    // settings, takes 3.
    const int indice = qMax(0, cboSituacoes->currentIndex());
    FBuscaTitulos = FFatura->PesquisarTitulos(DataDoPeriodo(fmprd2->GetDataInicial()),
                                              DataDoPeriodo(fmprd2->GetDataFinal()), codigos.mid(indice, 1));
    MostrarBusca();
    if (FBuscaTitulos.empty())
        MessageBox(QString::fromUtf8("Não há Contas a Receber desse cliente no período selecionado!"),
                   QStringLiteral("Pesquisa de Contas a Receber"), MB_OK | MB_ICONINFORMATION);
}

// The last argument tells the selected note (false) from the whole result (true). When the call
// returns false nothing is marked or redrawn. The search list is drawn again along with the
// invoice, since the entry can change both.
void TfrmLanFaturasReceber::LancarNotaSelecionada() {
    if (!LancarNotasDaBusca(*FFatura, FBuscaNotas, false)) return;
    Alterar();
    MostrarBusca();
    MostrarFatura();
}

void TfrmLanFaturasReceber::LancarTodasNotas() {
    if (!LancarNotasDaBusca(*FFatura, FBuscaNotas, true)) return;
    Alterar();
    MostrarBusca();
    MostrarFatura();
}

// Does for existing titles what LancarNotaSelecionada does for notes, with the caption to use in
// the messages passed along.
void TfrmLanFaturasReceber::LancarContaSelecionada() {
    if (!LancarTitulosDaBusca(*FFatura, FBuscaTitulos, false, QString::fromUtf8("Lançamento de Contas a Receber"))) return;
    Alterar();
    MostrarBusca();
    MostrarFatura();
}

void TfrmLanFaturasReceber::LancarTodasContas() {
    if (!LancarTitulosDaBusca(*FFatura, FBuscaTitulos, true, QString::fromUtf8("Lançamento de Contas a Receber"))) return;
    Alterar();
    MostrarBusca();
    MostrarFatura();
}

void TfrmLanFaturasReceber::spdExcluirUmaCRClick() {
    if (FFatura->Titulos.empty()) {
        MessageBox(QString::fromUtf8("Não há títulos lançados no momento!"),
                   QString::fromUtf8("Lançamento de Contas a Receber"), MB_OK | MB_ICONINFORMATION);
        return;
    }
    int id = IdAtual(dbgContas_Items);
    // If the grid has no current title, the first one of the invoice is removed.
    if (id == 0) id = FFatura->Titulos.front().CrId;
    // A stored row goes at once, in a transaction of its own.
    if (!NaTransacao([&] { FFatura->RemoverTitulo(id); })) return;
    MostrarFatura();
}

// Removes the current note after asking. The blank last row has id 0 and is ignored, as is a
// finalised invoice. Unlike the removal of a title, this opens no transaction and is marked as a
// pending edit.
void TfrmLanFaturasReceber::ExcluirNotaSelecionada() {
    const int id = IdAtual(dbgFaturas_Items);
    if (id == 0 || FFatura->Finalizada()) return;
    if (MessageBox(QString::fromUtf8("Confirma a exclusão do registro?"), QStringLiteral("Confirmação"),
                   MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    FFatura->RemoverNota(id);
    Alterar();
    MostrarFatura();
}

Currency TfrmLanFaturasReceber::CalcularResto() { return FFatura->CalcularResto(); }

// Shows the sum of the titles and then refreshes the remainder, which in turn refreshes the
// buttons, so one call here updates the whole settlement panel.
void TfrmLanFaturasReceber::AtualizarSaldo() {
    const Currency saldo = FFatura->SomaTitulos();
    edtSaldoCliente->SetText(Dinheiro(saldo > Currency() ? saldo : Currency()));
    AtualizarResto();
}

// The boxes do not show negative amounts, and a finalised invoice shows nothing left to pay. This
// affects the display alone: the buttons are decided from the unrounded result of CalcularResto,
// sign included.
void TfrmLanFaturasReceber::AtualizarResto() {
    const Currency resto = CalcularResto();
    edtRestoAPagar->SetText(Dinheiro(resto > Currency() && !FFatura->Finalizada() ? resto : Currency()));
    const Currency parcelas = FFatura->SomaParcelas();
    edtVrDuplicata->SetText(Dinheiro(parcelas > Currency() ? parcelas : Currency()));
    AtualizarBotoes();
}

void TfrmLanFaturasReceber::AtualizarRodape() {
    // The grid counts and sums its rows itself; the box shows the invoice's value.
    edtVrContabil->SetText(Dinheiro(FFatura->SomaNotas()));
}

// Decides which settlement steps are open. With notes of 1000, titles of 200 and nothing else, 800
// remains: instalments can be generated and the account balance used, but finalising is closed.
// Once 800 of instalments exist the remainder is 0, generating closes and finalising opens.
void TfrmLanFaturasReceber::AtualizarBotoes() {
    const TFaturaReceber& f = *FFatura;
    const bool aberta = f.Parcelas.empty();
    // Includes the state of the panel, so callers have to enable or disable the panel before this
    // method runs, or run it again afterwards.
    const bool ativa = !f.Finalizada() && gpbPrestacaoContas->isEnabled();
    const Currency notas = f.SomaNotas(), saldo = f.SomaTitulos(), resto = CalcularResto();
    btnGerarDuplicatas->setEnabled(aberta && saldo < notas && ativa);
    btnGerarDuplicatas->SetCaption(aberta ? QStringLiteral("Gerar Duplicatas") : QStringLiteral("Duplicatas Geradas"));
    btnPesquisar->setEnabled(aberta && !f.Finalizada());
    btnPesquisarContas->setEnabled(aberta && !f.Finalizada());
    // Finalising needs a remainder of zero or less and using the balance needs one above zero, so
    // these two buttons are not enabled together.
    btnFinalizar->setEnabled(resto <= Currency() && ativa);
    btnUsarSaldoConta->setEnabled(resto > Currency() && ativa);
    // The cash box closes only when the titles already cover the notes and there are no
    // instalments.
    edtVrEntrada->setEnabled(saldo < notas || !aberta);
}

void TfrmLanFaturasReceber::LimparFatura() {
    edtNomeParticipante->SetText(QString());
    edtVrContabil->SetText(Dinheiro(Currency()));
    edtSaldoCliente->SetText(Dinheiro(Currency()));
    lblAssinatura->clear();
}

// Empties the stored results along with the grids. If the lists stayed, entering all of them later
// could put one customer's notes or titles into another customer's invoice.
void TfrmLanFaturasReceber::LimparPesquisaNotas() {
    TfrmCustomLanFaturas::LimparPesquisaNotas();
    FBuscaNotas.clear();
    FBuscaTitulos.clear();
    dbgPesquisaContas->Limpar();
}

// Puts the typed cash into the invoice first, because CalcularResto takes it from there, and
// withdraws it if the remainder falls below zero. With 300 left and no cash yet, typing 350 gives
// -50, so a warning appears and the cash returns to 0, not to its former value.
void TfrmLanFaturasReceber::edtVrEntradaExit() {
    const Currency entrada(edtVrEntrada->AsFloat());
    if (entrada != FFatura->VrEntrada) Alterar();
    FFatura->VrEntrada = entrada;
    if (CalcularResto() < Currency()) {
        MostrarAviso(QString::fromUtf8("Valor inválido!"));
        FFatura->VrEntrada = Currency();
        edtVrEntrada->SetAsFloat(0);
    }
    AtualizarResto();
}

void TfrmLanFaturasReceber::edtSaldoContaExit() {
    const Currency credito(edtSaldoConta->AsFloat());
    if (credito != FFatura->VrCreditoUtilizado) Alterar();
    FFatura->VrCreditoUtilizado = credito;
    // The second condition keeps the warning for a credit that was really entered. With a credit
    // of 0 a negative remainder has another cause, and setting the credit to 0 again would not
    // help.
    if (CalcularResto() < Currency() && credito > Currency()) {
        MostrarAviso(QString::fromUtf8("Valor inválido!"));
        FFatura->VrCreditoUtilizado = Currency();
        edtSaldoConta->SetAsFloat(0);
    }
    AtualizarResto();
}

// Fills in as much of the customer's account credit as the invoice can take. If the customer or
// the credit account is not found, a warning appears and the amount available stays at zero, so
// the credit used becomes zero as well.
void TfrmLanFaturasReceber::btnUsarSaldoContaClick() {
    TFaturaReceber& f = *FFatura;
    Currency disponivel;
    TClientes clientes(nullptr, FSessao->Contexto());
    if (VarIsNull(f.ClienteId) || !clientes.FindByKey(f.ClienteId)) {
        MostrarAviso(QStringLiteral("Cliente não encontrado"));
    } else if (clientes.GetContaCreditoID() <= 0) {
        MostrarAviso(QString::fromUtf8("Atenção, Não foi encontrada nenhuma conta crédito para este cliente."));
    } else {
        disponivel = f.CreditoDisponivel();
    }
    // Adds back the credit already used, so that a second click starts from the full amount. A
    // remainder of 300 with 200 of credit in use counts as 500.
    const Currency resto = f.CalcularResto() + f.VrCreditoUtilizado;
    // Takes the smaller of the two amounts. For a need of 500, an available 800 gives 500 and an
    // available 350 gives 350. The margin of 0.001 treats nearly equal amounts as equal.
    f.VrCreditoUtilizado = disponivel - resto > Currency(0.001) ? resto : disponivel;
    try {
        f.ValidarCreditoUtilizado(f.VrCreditoUtilizado);
    } catch (...) {
        // A refused credit must not stay in the invoice, so it is set to zero before the error is
        // passed on.
        f.VrCreditoUtilizado = Currency();
        edtSaldoConta->setFocus();
        throw;
    }
    Alterar();
    edtSaldoConta->SetAsFloat(f.VrCreditoUtilizado.ToDouble());
    AtualizarResto();
}

// Asks for the instalments through the shared function object and returns false when the user
// cancels. An empty function object raises an error here, before it could be called.
bool TfrmLanFaturasReceber::PedirParcelas(Currency Valor, const QString& Documento, std::vector<TContaItemGen>& Linhas,
                                          TRespostaParcelas& Resposta) {
    if (!DialogoParcelas())
        throw uAppCore::EValidationError(QString::fromUtf8("O diálogo de parcelas não está disponível."));
    TPedidoParcelas pedido{Valor, FFatura->DataEmissao, Documento, GetLocalConfig().GetBancoPadrao()};
    return DialogoParcelas()(pedido, Linhas, Resposta);
}

// Returns true when the account is blocked, after showing the reason, so the caller only has to
// stop.
bool TfrmLanFaturasReceber::AvisarContaBloqueada(TContas& Contas) {
    if (!Contas.GetBloqueada()) return false;
    MostrarAviso(QString::fromUtf8("A conta deste cliente de No. ") + Contas.GetNome() +
                 QString::fromUtf8(" está bloqueada. Motivo: ") + Contas.GetMotivo() +
                 QString::fromUtf8(", regularize a situação do cliente."));
    return true;
}

// Splits the remainder into instalments. It requires a saved invoice, a customer account that
// exists and is not blocked, and enough credit limit. The instalments are then a pending edit, so
// the invoice has to be saved again before it can be finalised.
void TfrmLanFaturasReceber::actGerarDuplicatasExecute() {
    if (FAlterada) {
        MessageBox(QStringLiteral("Salve as alterações e tente novamente!"), QStringLiteral("Gerar Duplicatas"),
                   MB_OK | MB_ICONINFORMATION);
        return;
    }
    TContas contas(nullptr, FSessao->Contexto());
    if (!contas.FindByCliente(FFatura->ClienteId))
        throw uAppCore::EValidationError(QString::fromUtf8("Cliente ainda não tem conta."));
    if (AvisarContaBloqueada(contas)) return;
    // The limit is checked only when the account forbids a negative balance and has the limit
    // check turned on.
    if (!contas.GetPermiteSaldoNegat() && contas.GetCheckLimite()) {
        // The titles in this invoice are taken off the limit first. A limit of 1000 with titles of
        // 300 leaves 700, so notes of 800 are refused.
        const Currency livre = contas.GetLimite() - FFatura->SomaTitulos();
        if (livre < FFatura->SomaNotas()) {
            MostrarAviso(QString::fromUtf8("O valor total da nota excede o saldo do cliente, que é de R$ ") +
                         FormatarNumero(livre.ToDouble(), 2) + QString::fromUtf8(", verifique a conta No: ") +
                         contas.GetNome());
            return;
        }
    }
    std::vector<TContaItemGen> linhas;
    TRespostaParcelas resposta;
    const Currency resto = CalcularResto();
    // A negative remainder is sent as zero. Cancelling the dialog leaves the invoice untouched.
    if (!PedirParcelas(resto > Currency() ? resto : Currency(), NumeroTexto(), linhas, resposta)) return;
    FFatura->GerarParcelas(linhas, resposta);
    Alterar();
    MostrarParcelas();
    AtualizarResto();
}

// Reads the header and refuses an invoice without notes or one that is already finalised. The
// print option for saving is read from the local settings.
void TfrmLanFaturasReceber::Gravar() {
    LerCabecalho();
    if (FFatura->Notas.empty()) {
        MostrarAviso(QString::fromUtf8("Não é possível gravar se não tiver notas fiscais lançadas!"));
        return;
    }
    if (FFatura->Finalizada()) {
        MostrarAviso(QString::fromUtf8("Não é possível alterar uma fatura finalizada!"));
        return;
    }
    GravarFatura(GetLocalConfig().GetImpFaturaSalvar());
}

bool TfrmLanFaturasReceber::GravarFatura(int Imprimir) {
    // On failure the method stops with FAlterada unchanged, so the edits stay on screen and saving
    // can be tried again.
    if (!NaTransacao([this] { FFatura->Gravar(); })) return false;
    FAlterada = false;
    // The id is read after saving, because a new invoice has none before that.
    const int numero = int(VarToInt(FFatura->Id()));
    FFatura->Carregar(numero);
    edtNumeroFatura->setEnabled(true);
    edtCodParticipante->setEnabled(false);
    dtpDataFatura->setEnabled(false);
    // The panel is set before MostrarFatura, whose last steps work out the buttons from the
    // panel's state.
    gpbPrestacaoContas->setEnabled(!FFatura->Finalizada());
    LimparPesquisaNotas();
    MostrarFatura();
    ImprimirConforme(Imprimir);
    edtNumeroFatura->setFocus();
    return true;
}

// Option 0 asks the user first, 1 prints straight away and other values print nothing.
void TfrmLanFaturasReceber::ImprimirConforme(int Opcao) {
    if (Opcao == 0) {
        if (MessageBox(QStringLiteral("Deseja imprimir a Fatura?"), QString::fromUtf8("Impressão de Fatura"),
                       MB_YESNO | MB_ICONQUESTION) == IDYES)
            ImprimirFatura();
    } else if (Opcao == 1) {
        ImprimirFatura();
    }
}

// Closes the invoice for good. The checks run from the cheapest to the supervisor's authorisation,
// so nobody is asked for a password when the invoice could not be finalised anyway.
void TfrmLanFaturasReceber::btnFinalizarClick() {
    if (FAlterada)
        throw uAppCore::EValidationError(
            QString::fromUtf8("Não é possível FINALIZAR no momento, grave a fatura e tente novamente."));
    // Checked again at this point, since the customer's balance may have changed after the credit
    // was entered and saved.
    FFatura->ValidarCreditoUtilizado(FFatura->VrCreditoUtilizado);
    if (FFatura->VrEntrada > Currency() && dlcbContas->currentData().isNull())
        throw uAppCore::EValidationError(QStringLiteral("Escolha a conta"));
    QString supervisor;
    if (!AutorizarSupervisor(supervisor, true)) throw uAppCore::EValidationError(QStringLiteral("Acesso Negado!"));
    // The number is kept in a variable before the transaction, because both outcomes load the
    // invoice again with it.
    const int numero = int(VarToInt(FFatura->Id()));
    if (!NaTransacao([&] { FFatura->Finalizar(supervisor); })) {
        // The rollback restores the database but not the object, so the invoice is read back to
        // drop anything Finalizar had already changed in memory.
        FFatura->Carregar(numero);
        MostrarFatura();
        return;
    }
    FFatura->Carregar(numero);
    gpbPrestacaoContas->setEnabled(false);
    MostrarFatura();
    ImprimirConforme(GetLocalConfig().GetImpFaturaFinalizar());
}

// Deletes a stored invoice and goes on to a new one. Invoices with instalments and finalised ones
// are refused, except when FServicos is set, which skips both checks.
void TfrmLanFaturasReceber::Excluir() {
    if (FFatura->EhNova()) return;
    if (!FServicos && !FFatura->Parcelas.empty()) {
        MessageBox(QString::fromUtf8("Não é possivel excluir uma fatura que já tenha sido gerado as duplicatas! "),
                   QStringLiteral("Excluir"), MB_OK | MB_ICONERROR);
        return;
    }
    if (!FServicos && FFatura->Finalizada()) {
        MostrarAviso(QString::fromUtf8("Não é possível excluir uma fatura finalizada!"));
        return;
    }
    if (!NaTransacao([this] { FFatura->Excluir(); })) return;
    FAlterada = false;
    LimparFatura();
    Incluir();
    MessageBox(QStringLiteral("Fatura excluida com sucesso!"), QStringLiteral("Excluir"), MB_OK | MB_ICONINFORMATION);
}

// Takes the amounts as text from the boxes, so the form must already be showing this invoice.
// GravarFatura and btnFinalizarClick both call MostrarFatura before they print.
std::unique_ptr<TqrFaturas> TfrmLanFaturasReceber::PrepararRelatorio() {
    auto relatorio = std::make_unique<TqrFaturas>();
    relatorio->SetTitulo(FFatura->Finalizada() ? QStringLiteral("FATURA FINALIZADA") : QStringLiteral("FATURA ABERTA"));
    relatorio->FaturaId = int(VarToInt(FFatura->Id()));
    relatorio->ValorFatura = edtVrContabil->Text();
    relatorio->Resto = edtRestoAPagar->Text();
    relatorio->Credito = edtSaldoCliente->Text();
    return relatorio;
}

void TfrmLanFaturasReceber::ImprimirFatura() {
    // A new invoice has no id for the report to look up, so it is refused with a message.
    if (FFatura->EhNova()) {
        MessageBox(QString::fromUtf8("Não há nenhuma uma fatura aberta no momento! "), QStringLiteral("Imprimir Fatura"),
                   MB_OK | MB_ICONWARNING);
        return;
    }
    std::unique_ptr<TqrFaturas> relatorio = PrepararRelatorio();
    ConfigurarImpressoraRelatorio(*relatorio, QString());
    relatorio->PreviewModal();
}

// Handles the keys of the notes grid and the seller box, and leaves the others to the base form.
// Key is set to 0 to mark a key as used.
void TfrmLanFaturasReceber::FormKeyDown(Word& Key, TShiftState Shift) {
    // The test asks for the grid itself to have the focus. While a cell is being edited the focus
    // is in its editor, so Delete erases text there instead of removing the note.
    if (Key == VK_DELETE && Shift == 0 && QApplication::focusWidget() == dbgFaturas_Items) {
        Key = 0;
        ExcluirNotaSelecionada();
        return;
    }
    // Column 0 holds the document, and -1 is what an empty selection returns; both open the
    // customer's note search.
    if (Key == VK_F3 && Shift == 0 && QApplication::focusWidget() == dbgFaturas_Items &&
        dbgFaturas_Items->currentIndex().column() <= 0) {
        Key = 0;
        PesquisarNotaDoCliente();
        return;
    }
    if (Key == VK_F3 && Shift == 0 && QApplication::focusWidget() == edtCodVendedor) {
        Key = 0;
        spdFindVendedor->click();
        return;
    }
    TfrmCustomLanFaturas::FormKeyDown(Key, Shift);
}

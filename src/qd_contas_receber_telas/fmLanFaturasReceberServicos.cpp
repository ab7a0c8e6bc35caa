/*
 * Reworks the receivable invoice screen for invoices that carry both parts and services, keeping a
 * separate entry, rest and set of instalments for each kind. The kinds travel as "N" for parts and
 * "S" for services. The boxes, grids and buttons made by the base class are hidden or rewired
 * first. From then on the entry boxes feed FFatura->VrEntrada, the generation buttons add
 * instalments to FFatura in memory, and Gravar finalises when needed and stores everything in one
 * transaction. AtualizarResto must run after a change to notes, entries or instalments, because
 * the rest boxes are derived and not updated by themselves.
 */
#include "fmLanFaturasReceberServicos.h"

#include "repFaturas.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <Math.h>
#include <MessageHook.h>
#include <StdCtrls.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConfig.h>
#include <dmContas.h>
#include <fmDlgAutorizacao.h>
#include <uAppCore.h>
#include <uContaItemGen.h>
#include <uUtilidadesImpressao.h>
#include <ztButton.h>
#include <ztDialogs.h>

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QSettings>
#include <QTabWidget>
#include <QVBoxLayout>

namespace fmLanFaturasReceberServicos_impl {

// The setting is read when the screen is built and written when it closes: 1 means Cobrança, and
// other values fall back to Faturamento.
const char* const ChaveTipoEndereco = "TipoEnderecoFatura";

// The user's screen preferences, as the program keeps them per user.
QSettings Preferencias() { return QSettings(QStringLiteral("Balvenforge"), QStringLiteral("Quindora")); }

// Only "N" is tested, so whatever else is passed comes out as services.
QString NomeEspecie(const QString& Especie) {
    return Especie == QLatin1String("N") ? QString::fromUtf8("peças") : QString::fromUtf8("serviços");
}

}  // namespace fmLanFaturasReceberServicos_impl

using namespace fmLanFaturasReceberServicos_impl;

// The true passed up selects the base constructor meant for this screen. CriarComponentes has to
// come after it, since it works on widgets the base has already made, such as gpbPrestacaoContas
// and dbgContas_Receber.
TfrmLanFaturasReceberServicos::TfrmLanFaturasReceberServicos(QWidget* Owner) : TfrmLanFaturasReceber(Owner, true) {
    CriarComponentes();
}

TfrmLanFaturasReceberServicos::~TfrmLanFaturasReceberServicos() = default;

void TfrmLanFaturasReceberServicos::CriarComponentes() {
    setObjectName(QStringLiteral("frmLanFaturasReceberServicos"));
    SetCaption(QString::fromUtf8("Lançamento de faturas à receber (Serviços)"));
    // No seller, titles or customer credit on this invoice.
    auto* grade = static_cast<QGridLayout*>(gpbPrestacaoContas->layout());
    // Each box is located in the grid by its row, and the widget in column 0 of that row is hidden
    // with it, otherwise its label would stay behind alone. This relies on the base keeping labels
    // in column 0.
    for (QWidget* w : std::initializer_list<QWidget*>{edtSaldoCliente, edtSaldoConta}) {
        int linha = 0, coluna = 0, ls = 0, cs = 0;
        grade->getItemPosition(grade->indexOf(w), &linha, &coluna, &ls, &cs);
        if (QLayoutItem* rotulo = grade->itemAtPosition(linha, 0); rotulo && rotulo->widget()) rotulo->widget()->hide();
        w->hide();
    }
    // Hidden and not deleted, because the base class still holds pointers to these widgets.
    for (QWidget* w : std::initializer_list<QWidget*>{btnUsarSaldoConta, btnFinalizar, lblVendedor, edtCodVendedor,
                                                      spdFindVendedor, edtVendedor})
        w->hide();
    // removeTab takes the page out of the tab widget without deleting it, so the page is hidden
    // separately.
    pgcMain->removeTab(pgcMain->indexOf(tbsContas));
    tbsContas->hide();
    // The total entry becomes a result: EntradaAlterada writes it as the sum of the parts and
    // services entries, so typing here would be overwritten.
    edtVrEntrada->SetReadOnly(true);
    edtVrEntrada->setFocusPolicy(Qt::NoFocus);
    btnGerarDuplicatas->SetCaption(QString::fromUtf8("Gerar Duplicatas (Serviços)"));

    // Read-only boxes also refuse focus, so the Tab key goes directly between the boxes that can
    // be typed in.
    const auto leitura = [this](const char* Nome) {
        auto* e = new TztEdit(gpbPrestacaoContas, QLatin1String(Nome));
        e->SetReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        e->SetAlignment(taRightJustify);
        e->setFixedWidth(120);
        return e;
    };
    const auto entrada = [this](const char* Nome) {
        auto* e = new TNumEdit(gpbPrestacaoContas, QLatin1String(Nome));
        e->SetAlignment(taRightJustify);
        e->setFixedWidth(120);
        return e;
    };
    edtVrPecas = leitura("edtVrPecas");
    edtVrServicos = leitura("edtVrServicos");
    edtVrISS = leitura("edtVrISS");
    edtVrEntradaPecas = entrada("edtVrEntradaPecas");
    edtVrEntradaServicos = entrada("edtVrEntradaServicos");
    edtVrRestPecas = leitura("edtVrRestPecas");
    edtVrRestServicos = leitura("edtVrRestServicos");
    auto* tipos = new QGridLayout;
    const struct {
        const char* Rotulo;
        QWidget* Caixa;
        int Linha, Coluna;
    } caixas[] = {
        {"Vr. Peças:", edtVrPecas, 0, 0},          {"Vr. Serviços:", edtVrServicos, 0, 2},
        {"Entrada:", edtVrEntradaPecas, 1, 0},     {"Entrada:", edtVrEntradaServicos, 1, 2},
        {"Vr.Rest.Peças:", edtVrRestPecas, 2, 0},  {"Vr.Rest.Serv.:", edtVrRestServicos, 2, 2},
        {"Vr. ISS (-):", edtVrISS, 3, 0},
    };
    // A label sits at its column and its box one to the right, so the columns 0 and 2 of the table
    // give the pairs 0-1 and 2-3. Two entries sharing a row and column would overlap.
    for (const auto& c : caixas) {
        tipos->addWidget(new QLabel(QString::fromUtf8(c.Rotulo), gpbPrestacaoContas), c.Linha, c.Coluna);
        tipos->addWidget(c.Caixa, c.Linha, c.Coluna + 1);
    }
    // rowCount() is the first row past the existing ones, so the block goes below them, across
    // both columns.
    grade->addLayout(tipos, grade->rowCount(), 0, 1, 2);
    btnGerarDuplicatasPecas = new TztButton(gpbPrestacaoContas, QStringLiteral("btnGerarDuplicatasPecas"));
    btnGerarDuplicatasPecas->SetCaption(QString::fromUtf8("Gerar Duplicatas (Peças)"));
    // Beside the services' button, in the row the hidden ones leave: a row of
    // its own would make the screen taller than a 768-pixel screen.
    bool aoLado = false;
    // indexOf answers -1 for a layout that does not hold the services' button, which is how the
    // right row is found. If none holds it, the new button falls back to a row of its own below.
    for (QHBoxLayout* botoes : gpbPrestacaoContas->findChildren<QHBoxLayout*>())
        if (botoes->indexOf(btnGerarDuplicatas) >= 0) {
            botoes->insertWidget(botoes->indexOf(btnGerarDuplicatas) + 1, btnGerarDuplicatasPecas);
            aoLado = true;
            break;
        }
    if (!aoLado) grade->addWidget(btnGerarDuplicatasPecas, grade->rowCount(), 0, 1, 2);

    auto* endereco = new QGroupBox(QString::fromUtf8("Tipo de Endereço"), pnlLateral);
    endereco->setObjectName(QStringLiteral("rgpTipoEndereco"));
    auto* linha = new QHBoxLayout(endereco);
    rbFaturamento = new QRadioButton(QStringLiteral("Faturamento"), endereco);
    rbCobranca = new QRadioButton(QString::fromUtf8("Cobrança"), endereco);
    linha->addWidget(rbFaturamento);
    linha->addWidget(rbCobranca);
    // With no stored preference the default 0 selects Faturamento. The second button is set from
    // the first, so exactly one starts checked.
    rbFaturamento->setChecked(Preferencias().value(QLatin1String(ChaveTipoEndereco), 0).toInt() != 1);
    rbCobranca->setChecked(!rbFaturamento->isChecked());
    // The cast is unchecked: pnlLateral must keep a QVBoxLayout. Index 1 places the group second
    // from the top.
    static_cast<QVBoxLayout*>(pnlLateral->layout())->insertWidget(1, endereco);

    popCR = new QMenu(dbgContas_Receber);
    popCR->setObjectName(QStringLiteral("popCR"));
    const struct {
        const char* Legenda;
        const char* Especie;
    } remocoes[] = {{"Excluir Duplicatas de Peças", "N"},
                    {"Excluir Duplicatas de Serviços", "S"},
                    {"Excluir Todas as Duplicatas", ""}};
    for (const auto& r : remocoes) {
        QAction* a = popCR->addAction(QString::fromUtf8(r.Legenda));
        // Copies are made for the lambda to capture by value, since the menu entry is triggered
        // long after this loop and its table are gone.
        const QString especie = QLatin1String(r.Especie), legenda = QString::fromUtf8(r.Legenda);
        Ligar(a, &QAction::triggered, this, [this, especie, legenda] { ExcluirDuplicatas(especie, legenda); });
    }
    dbgContas_Receber->setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll area reports this position relative to its viewport, so the viewport does the
    // mapping to the screen; mapping from the grid itself would shift the menu by the header and
    // frame.
    Ligar(dbgContas_Receber, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& P) { popCR->popup(dbgContas_Receber->viewport()->mapToGlobal(P)); });

    // The goods screen's generation is replaced by one per kind.
    btnGerarDuplicatas->disconnect();
    // Connected only after the disconnect above, which drops every connection of the button's
    // signals; in the other order this one would be lost too.
    Ligar(btnGerarDuplicatas, &QPushButton::clicked, this, [this] { GerarDuplicatasDaEspecie(QStringLiteral("S")); });
    Ligar(btnGerarDuplicatasPecas, &QPushButton::clicked, this,
          [this] { GerarDuplicatasDaEspecie(QStringLiteral("N")); });
    Ligar(edtVrEntradaPecas, &TztCustomEdit::Exit, this, [this] { edtVrEntradaPecasExit(); });
    Ligar(edtVrEntradaServicos, &TztCustomEdit::Exit, this, [this] { edtVrEntradaServicosExit(); });
    // Amounts are shown per kind in both grids. The ISS appears on the included notes, while the
    // search grid shows the note's whole value instead.
    dbgFaturas_Items->Definir({{"DOCUMENTO", ftString, 10, "Nº Documento", 88, ""},
                               {"DVENDA", ftDateTime, 0, "Data", 72, "dd/mm/yyyy"},
                               {"VALOR_PECAS", ftBCD, 0, "Vr. Peças", 80, "###,###,##0.00"},
                               {"VALOR_SERVICOS", ftBCD, 0, "Vr. Serviços", 80, "###,###,##0.00"},
                               {"VR_ISS", ftBCD, 0, "Vr. ISS", 80, "###,###,##0.00"},
                               {"NUMERO", ftInteger, 0, "N° Ped./OS", 70, "000000"}});
    dbgFaturas_Items->RodapeQtde({"VALOR_PECAS", "VALOR_SERVICOS"});
    dbgPesquisaNF->Definir({{"DOCUMENTO", ftString, 10, "Nº Documento", 88, ""},
                            {"DVENDA", ftDateTime, 0, "Data", 72, "dd/mm/yyyy"},
                            {"VALOR_PECAS", ftBCD, 0, "Vr. Peças", 80, "###,###,##0.00"},
                            {"VALOR_SERVICOS", ftBCD, 0, "Vr. Serviços", 80, "###,###,##0.00"},
                            {"VALOR_CONTABIL", ftBCD, 0, "Vr. Nota", 80, "###,###,##0.00"},
                            {"NUMERO", ftInteger, 0, "N° Pedido", 64, "000000"}});
    dbgPesquisaNF->RodapeQtde({"VALOR_PECAS", "VALOR_SERVICOS", "VALOR_CONTABIL"});
}

// Saves the address choice before the base handles the closing, using the same 0 and 1 the
// constructor reads back.
void TfrmLanFaturasReceberServicos::FormClose(TCloseAction& Action) {
    Preferencias().setValue(QLatin1String(ChaveTipoEndereco), rbCobranca->isChecked() ? 1 : 0);
    TfrmLanFaturasReceber::FormClose(Action);
}

// May be reached before CriarComponentes has made the boxes, hence the test on edtVrPecas. While
// there are unsaved changes the typed split is kept; on an unchanged invoice an entry of 70 shows
// as 70 for parts and 0 for services. The entry boxes are filled before AtualizarResto because it
// reads them.
void TfrmLanFaturasReceberServicos::MostrarFatura() {
    TfrmLanFaturasReceber::MostrarFatura();
    if (!edtVrPecas) return;
    // The entries per kind are not stored: a loaded invoice shows its whole entry as parts.
    if (!FAlterada) {
        edtVrEntradaPecas->SetText(Dinheiro(FFatura->VrEntrada));
        edtVrEntradaServicos->SetText(Dinheiro(Currency()));
    }
    AtualizarResto();
}

// Uses the invoice's own calculation in place of the goods screen's override; FinalizarFatura
// depends on this result.
Currency TfrmLanFaturasReceberServicos::CalcularResto() { return FFatura->CalcularResto(); }

// Each kind's rest is its sum less its own entry: parts of 300 with an entry of 50 show 250.
// Generated instalments do not lower these two boxes, since they show the amount that is to be
// split.
void TfrmLanFaturasReceberServicos::AtualizarResto() {
    TfrmLanFaturasReceber::AtualizarResto();
    if (!edtVrPecas) return;
    edtVrPecas->SetText(Dinheiro(FFatura->SomaPecas()));
    edtVrServicos->SetText(Dinheiro(FFatura->SomaServicos()));
    edtVrISS->SetText(Dinheiro(FFatura->SomaIss()));
    edtVrRestPecas->SetText(Dinheiro(FFatura->SomaPecas() - edtVrEntradaPecas->AsCurrency()));
    edtVrRestServicos->SetText(Dinheiro(FFatura->SomaServicos() - edtVrEntradaServicos->AsCurrency()));
}

// Replaces the base version without calling it. Instalments need an invoice that is neither new
// nor finalised, while the note search is open on a new one as well.
void TfrmLanFaturasReceberServicos::AtualizarBotoes() {
    if (!btnGerarDuplicatasPecas) return;
    const bool aberta = !FFatura->Finalizada() && !FFatura->EhNova();
    btnGerarDuplicatas->setEnabled(aberta);
    btnGerarDuplicatasPecas->setEnabled(aberta);
    btnPesquisar->setEnabled(!FFatura->Finalizada());
}

// Common handling when either entry box is left. An entry equal to the kind's total is accepted:
// with 300 in parts, 300 passes and 300.01 is refused. The box is zeroed before the exception so
// the refused amount does not stay in it. Otherwise the invoice's entry is rebuilt from both
// boxes, so 50 and 20 give 70.
void TfrmLanFaturasReceberServicos::EntradaAlterada(TNumEdit* Caixa, Currency Total, const char* Mensagem) {
    if (Caixa->AsCurrency() > Total) {
        Caixa->SetAsFloat(0);
        throw uAppCore::EValidationError(QString::fromUtf8(Mensagem));
    }
    Alterar();
    FFatura->VrEntrada = edtVrEntradaPecas->AsCurrency() + edtVrEntradaServicos->AsCurrency();
    edtVrEntrada->SetAsFloat(FFatura->VrEntrada.ToDouble());
    AtualizarResto();
}

void TfrmLanFaturasReceberServicos::edtVrEntradaPecasExit() {
    EntradaAlterada(edtVrEntradaPecas, FFatura->SomaPecas(),
                    "O valor da entrada para peças ultrapassa o valor necessário, por favor tente novamente.");
}

void TfrmLanFaturasReceberServicos::edtVrEntradaServicosExit() {
    EntradaAlterada(edtVrEntradaServicos, FFatura->SomaServicos(),
                    "O valor da entrada para serviços ultrapassa o valor necessário, por favor tente novamente.");
}

// Generates the instalments of one kind. A kind is generated once; its instalments must be removed
// before it can be generated again. The order of the checks matters, as the dialog opens only
// after the amount, the customer's account and the credit limit have passed.
void TfrmLanFaturasReceberServicos::GerarDuplicatasDaEspecie(const QString& Especie) {
    TFaturaReceber& f = *FFatura;
    if (std::any_of(f.Parcelas.begin(), f.Parcelas.end(), [&](const TParcelaFatura& p) { return p.Especie == Especie; }))
        throw uAppCore::EValidationError(
            QString::fromUtf8("Erro: Já foram geradas as duplicatas paras as notas de %1").arg(NomeEspecie(Especie)));
    const bool pecas = Especie == QLatin1String("N");
    const Currency valor = pecas ? f.SomaPecas() - edtVrEntradaPecas->AsCurrency()
                                 : f.SomaServicos() - edtVrEntradaServicos->AsCurrency();
    // Amounts within a thousandth of zero count as zero, so parts of 300 with an entry of 300 stop
    // here, while 0.01 goes on.
    if (valor < Currency(0.001) && valor > Currency(-0.001))
        throw uAppCore::EValidationError(QString::fromUtf8("O valor para gerar as duplicatas não pode ser 0(zero)"));
    TContas contas(nullptr, FSessao->Contexto());
    // The null test comes first so that the lookup is not run without a customer.
    if (VarIsNull(f.ClienteId) || !contas.FindByCliente(f.ClienteId)) {
        MostrarAviso(QString::fromUtf8("Ainda não foi aprovado o crédito deste cliente"));
        return;
    }
    if (AvisarContaBloqueada(contas)) return;
    // The limit applies only when the account forbids a negative balance and has limit checking
    // on. With a limit of 1000 and a balance of 400, a value of 600 passes and 600.01 is refused.
    // Only this kind's value is compared, not the whole invoice.
    if (!contas.GetPermiteSaldoNegat() && contas.GetCheckLimite() &&
        valor - (contas.GetLimite() - contas.GetSaldo()) > Currency(0.0001))
        throw uAppCore::EValidationError(QStringLiteral("O valor total %1 excede o saldo do cliente")
                                             .arg(pecas ? QString::fromUtf8("das peças") : QString::fromUtf8("dos serviços")));
    std::vector<TContaItemGen> linhas;
    TRespostaParcelas resposta;
    // The kind's letter goes before the invoice number, which keeps the documents of the two kinds
    // apart. Cancelling the dialog returns before the invoice is touched.
    if (!PedirParcelas(valor, Especie + NumeroTexto(), linhas, resposta)) return;
    f.GerarParcelas(linhas, resposta, Especie);
    Alterar();
    MostrarParcelas();
    AtualizarResto();
}

// Any answer but Yes leaves the instalments alone. Removing a kind's instalments is what lets
// GerarDuplicatasDaEspecie accept that kind again.
void TfrmLanFaturasReceberServicos::ExcluirDuplicatas(const QString& Especie, const QString& Legenda) {
    if (MessageBox(QString::fromUtf8("Confirma operação?"), Legenda, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    FFatura->RemoverParcelas(Especie);
    MostrarParcelas();
    AtualizarResto();
}

// Marks the invoice as finalised in memory only; Gravar stores it. The rest is checked before the
// supervisor is asked, and the three fields are set after both checks, so a refusal leaves them
// untouched. A rest of exactly zero is enough.
void TfrmLanFaturasReceberServicos::FinalizarFatura() {
    if (CalcularResto() > Currency())
        throw uAppCore::EValidationError(
            QString::fromUtf8("Não é possível finalizar no momento, o valor do pagamento é insuficiente."));
    QString supervisor;
    if (!AutorizarSupervisor(supervisor, true)) throw uAppCore::EValidationError(QStringLiteral("Acesso Negado!"));
    FFatura->Assinatura = supervisor;
    FFatura->DataFinal = Date();
    FFatura->Status = QStringLiteral("F");
}

// Reads the header boxes first, so that the checks and the stored record use what is on the
// screen.
void TfrmLanFaturasReceberServicos::Gravar() {
    LerCabecalho();
    if (FFatura->Notas.empty()) {
        MostrarAviso(QString::fromUtf8("Não é possível gravar se não tiver notas fiscais lançadas!"));
        return;
    }
    if (FFatura->Finalizada()) {
        MostrarAviso(QString::fromUtf8("Não é possível alterar uma fatura finalizada!"));
        return;
    }
    // A down payment needs an account chosen for it; with no entry the account may stay empty.
    if (FFatura->VrEntrada > Currency() && dlcbContas->currentData().isNull())
        throw uAppCore::EValidationError(QStringLiteral("Escolha a conta"));
    // Kept to undo FinalizarFatura, both when it throws and when the store fails, so the invoice
    // in memory does not look finalised when it was not stored.
    const QString status = FFatura->Status, assinatura = FFatura->Assinatura;
    try {
        // Existing instalments mean finalising without a question. With none the user decides, and
        // answering No stores the invoice still open.
        if (!FFatura->Parcelas.empty())
            FinalizarFatura();
        else if (MessageBox(QStringLiteral("Deseja finalizar a fatura?"), QStringLiteral("Finalizar Fatura"),
                            MB_YESNO | MB_ICONQUESTION) == IDYES)
            FinalizarFatura();
    } catch (...) {
        // Nothing is stored and the instalments stay on the screen.
        FFatura->Status = status;
        FFatura->Assinatura = assinatura;
        FFatura->DataFinal = TDateTime();
        throw;
    }
    if (!NaTransacao([this] { FFatura->Gravar(); })) {
        FFatura->Status = status;
        FFatura->Assinatura = assinatura;
        FFatura->DataFinal = TDateTime();
        return;
    }
    // Cleared before MostrarFatura, which then treats the invoice as freshly loaded: entries of 50
    // for parts and 20 for services come back as 70 and 0.
    FAlterada = false;
    FFatura->Carregar(int(VarToInt(FFatura->Id())));
    edtNumeroFatura->setEnabled(true);
    edtCodParticipante->setEnabled(false);
    dtpDataFatura->setEnabled(false);
    // Once finalised, the whole payment group is locked, including the entry boxes and both
    // generation buttons.
    gpbPrestacaoContas->setEnabled(!FFatura->Finalizada());
    LimparPesquisaNotas();
    MostrarFatura();
    ImprimirConforme(0);
    edtNumeroFatura->setFocus();
}

// Builds this screen's own report from the invoice in memory and the address choice as it stands
// now, even if not yet saved as a preference. The value is the sum of the notes, with no entry
// deducted.
std::unique_ptr<TqrFaturas> TfrmLanFaturasReceberServicos::PrepararRelatorio() {
    auto relatorio = std::make_unique<TqrFaturasServicos>();
    relatorio->SetTitulo(FFatura->Finalizada() ? QStringLiteral("FATURA FINALIZADA") : QStringLiteral("FATURA ABERTA"));
    relatorio->FaturaId = int(VarToInt(FFatura->Id()));
    relatorio->TipoEndereco = rbCobranca->isChecked() ? 1 : 0;
    relatorio->ValorFatura = Dinheiro(FFatura->SomaNotas());
    // Rest and credit are fixed texts here, not calculated from the invoice.
    relatorio->Resto = QStringLiteral("0,00");
    relatorio->Credito = QStringLiteral("0,00");
    return relatorio;
}


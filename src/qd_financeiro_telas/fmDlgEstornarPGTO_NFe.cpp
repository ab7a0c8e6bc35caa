#include "fmDlgEstornarPGTO_NFe.h"

#include <CustomEdit.h>
#include <Forms.h>
#include <Guard.h>
#include <MessageHook.h>
#include <SysUtils.h>
#include <dmConnection.h>
#include <dmUsuarios.h>
#include <fmDlgPesquisaOrcamento.h>
#include <fmDlgPesquisaPedido.h>
#include <fmDlgStatus.h>
#include <uAppCore.h>
#include <uEstornoPgtoPedido.h>
#include <ztButton.h>
#include <ztDBEdits.h>

#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QScopeGuard>
#include <QToolButton>
#include <QVBoxLayout>

TfrmDlgEstornarPgtoNFe::TfrmDlgEstornarPgtoNFe(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) {
    setObjectName(QStringLiteral("frmDlgEstornarPgtoNFe"));
    SetCaption(QStringLiteral("Estornar Pagamento"));
    SetClientSize(640, 340);
    cboTipo = new QComboBox(Corpo());
    cboTipo->setObjectName(QStringLiteral("cboTipo"));
    cboTipo->addItems(TEstornoPgtoPedido::TiposPedido());
    edtNumero = new TztEdit(Corpo(), QStringLiteral("edtNumero"));
    edtNumero->SetEditStyle(esInteger);
    edtNumero->SetMaxLength(8);
    edtCliente = new TztEdit(Corpo(), QStringLiteral("edtCliente"));
    edtCliente->SetReadOnly(true);
    lstPagamentos = new QListWidget(Corpo());
    lstPagamentos->setObjectName(QStringLiteral("lstPagamentos"));
    lstPagamentos->setFont(QFont(QStringLiteral("Liberation Mono"), 9));
    lstPagamentos->setSelectionMode(QAbstractItemView::NoSelection);
    lblConta = new QLabel(QStringLiteral("Informe a conta a ser debitada:"), Corpo());
    lblConta->setObjectName(QStringLiteral("lblConta"));
    dlcbConta = new TDBLookupComboBox(Corpo(), QStringLiteral("dlcbConta"));
    lblConta->setBuddy(dlcbConta);
    FContas = TEstornoPgtoPedido(TDBContext::Compartilhado(), TEstornoPgtoPedido::tiDAV).ContasDebitaveis();
    dsContas.SetDataSet(FContas->GetDataSet());
    dlcbConta->SetListSource(&dsContas);
    dlcbConta->SetKeyField(QStringLiteral("ID"));
    dlcbConta->SetListField(QStringLiteral("NOME"));
    auto* aviso = new QLabel(QString::fromUtf8("Ao confirmar o estorno, o sistema irá:\r\n\r\n1. Retirar os valores pagos da "
                                               "conta informada\r\n2. Cancelar o pedido e as reservas de estoque "
                                               "relacionadas\r\n3. Cancelar os títulos gerados pelo pagamento (se houver)"),
                             Corpo());
    aviso->setObjectName(QStringLiteral("lblAviso"));
    aviso->setWordWrap(true);
    aviso->setFixedWidth(200);

    auto* campos = new QFormLayout;
    campos->addRow(QStringLiteral("Tipo de Pedido"), cboTipo);
    spdPesquisar = new QToolButton(Corpo());
    spdPesquisar->setObjectName(QStringLiteral("spdPesquisar"));
    spdPesquisar->setText(QStringLiteral("..."));
    spdPesquisar->setToolTip(QStringLiteral("Pesquisar (F3)"));
    auto* numero = new QHBoxLayout;
    numero->addWidget(edtNumero, 1);
    numero->addWidget(spdPesquisar);
    campos->addRow(QString::fromUtf8("Nº DAV/PV"), numero);
    campos->addRow(QStringLiteral("Cliente"), edtCliente);
    auto* esquerda = new QVBoxLayout;
    esquerda->addLayout(campos);
    esquerda->addWidget(new QLabel(QStringLiteral("Forma de pagamento:"), Corpo()));
    esquerda->addWidget(lstPagamentos, 1);
    esquerda->addWidget(lblConta);
    esquerda->addWidget(dlcbConta);
    auto* h = new QHBoxLayout(Corpo());
    h->setContentsMargins(10, 8, 10, 4);
    h->addLayout(esquerda, 1);
    h->addWidget(aviso, 0, Qt::AlignTop);

    btnOk->SetModalResult(mrNone);
    Ligar(btnOk, &QPushButton::clicked, this, &TfrmDlgEstornarPgtoNFe::btnOkClick);
    Ligar(edtNumero, &TztCustomEdit::Exit, this, [this] { edtNumeroExit(); });
    Ligar(spdPesquisar, &QToolButton::clicked, this, [this] { Guard([this] { PesquisarPedido(); }); });
    LimparCampos();
    MostrarConta(false);
}

TfrmDlgEstornarPgtoNFe::~TfrmDlgEstornarPgtoNFe() { dsContas.SetDataSet(nullptr); }

void TfrmDlgEstornarPgtoNFe::Executar() {
    TFormPtr<TfrmDlgEstornarPgtoNFe> dialogo(TForm::Create<TfrmDlgEstornarPgtoNFe>());
    dialogo->ShowModal();
}

void TfrmDlgEstornarPgtoNFe::PesquisarPedido() {
    // "DAV" and "PV" search their own orders; both service-order items the
    // service orders.
    static const char* const Tipos[] = {"V", "P"};
    const int tipo = cboTipo->currentIndex();
    int numero = 0;
    const bool escolhido = tipo >= 0 && tipo < 2 ? TfrmDlgPesquisaPedido::Pesquisar(QLatin1String(Tipos[tipo]), numero, 95)
                                                 : TfrmDlgPesquisaOrcamento::Pesquisar(true, numero, 31);
    if (!escolhido) return;
    edtNumero->SetAsInteger(numero);
    edtNumero->setFocus();
    edtNumeroExit();
}

void TfrmDlgEstornarPgtoNFe::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F3 && Shift == TShiftState() && focusWidget() == edtNumero) {
        Key = 0;
        PesquisarPedido();
        return;
    }
    TfrmDlgOkCancelHelpApp::FormKeyDown(Key, Shift);
}

void TfrmDlgEstornarPgtoNFe::LimparCampos() {
    edtNumero->SetAsInteger(0);
    edtCliente->clear();
    lstPagamentos->clear();
}

void TfrmDlgEstornarPgtoNFe::MostrarConta(bool Visivel) {
    lblConta->setVisible(Visivel);
    dlcbConta->setVisible(Visivel);
}

QVariant TfrmDlgEstornarPgtoNFe::ContaEscolhida() const {
    return dlcbConta->isVisible() && dlcbConta->currentIndex() >= 0 ? dlcbConta->KeyValue() : QVariant();
}

void TfrmDlgEstornarPgtoNFe::edtNumeroExit() {
    // Leaving for Cancela or the type does not look the number up.
    const QWidget* destino = QApplication::focusWidget();
    if (destino == btnCancela || destino == cboTipo) return;
    edtCliente->clear();
    lstPagamentos->clear();
    TEstornoPgtoPedido estorno(TDBContext::Compartilhado(), cboTipo->currentIndex());
    QString nome;
    const int id = estorno.LocalizarPedido(int(edtNumero->AsInteger()), nome);
    edtCliente->SetText(nome);
    Currency aVista;
    lstPagamentos->addItems(estorno.ListarPagamentos(id, aVista));
    MostrarConta(qAbs(aVista.ToDouble()) > 0.001);
}

void TfrmDlgEstornarPgtoNFe::btnOkClick() {
    if (!UsuarioLogado || !UsuarioLogado->Permissoes().PodeAcessar(QStringLiteral("ESTORN_PGTO_PED")))
        throw ESecurityError(QStringLiteral("Acesso negado"));
    const QVariant conta = ContaEscolhida();
    const int numero = int(edtNumero->AsInteger());
    bool comLancamentos = true;
    {
        TfrmDlgStatus* status = MostrarStatus(QString::fromUtf8("Aguarde. Validando informações..."));
        const auto fechar = qScopeGuard([status] { FecharStatus(status); });
        lstPagamentos->clear();
        IConnectionSessionPtr sessao = Connection->NovaSessao();
        sessao->StartTransaction();
        // The commit is inside: one that raises rolls everything back and
        // the reversal is reported as failed, never as done.
        try {
            TEstornoPgtoPedido estorno(sessao->Contexto(), cboTipo->currentIndex());
            comLancamentos = estorno.Estornar(numero, conta, [status](const QString& Passo) {
                status->SetMensagem(Passo);
            });
            status->SetMensagem(QStringLiteral("Concluindo..."));
            sessao->Commit();
        } catch (...) {
            sessao->Rollback();
            throw;
        }
    }
    if (!comLancamentos)
        MessageBox(QString::fromUtf8("Não há lançamentos financeiros registrados."), Caption(), MB_OK | MB_ICONINFORMATION);
    FContas->Refresh();
    LimparCampos();
    MostrarConta(false);
    MessageBox(QStringLiteral("Estorno de pagamento realizado com sucesso"), Caption(), MB_OK | MB_ICONINFORMATION);
    edtNumero->setFocus();
}

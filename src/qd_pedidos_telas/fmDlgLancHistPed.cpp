#include "fmDlgLancHistPed.h"

#include <dmEmpresas.h>
#include <dmPedidos.h>
#include "fmDlgPesquisaPedido.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <SysUtils.h>
#include <dmConnection.h>
#include <dmConsulta.h>
#include <dmImageLists.h>
#include <uAppCore.h>
#include <uGravacaoNaSessao.h>
#include <ztButton.h>
#include <ztDialogs.h>

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QToolButton>

namespace fmDlgLancHistPed_impl {

struct TTipoPedido {
    const char* Texto;  // UTF-8
    const char* Codigo;
};
// The list's entries, then the types the list lacks that other queries pass.
constexpr TTipoPedido TiposHistorico[] = {
    {"PV (Pré-venda)", "P"},
    {"DAV (Documento Auxiliar de Venda)", "V"},
    {"DAV-ORC (Orçamento)", "O"},
    {"DAT (Documento Auxiliar de Transferência)", "T"},
};
constexpr int QtdTiposDaLista = 4;
constexpr TTipoPedido TiposExtras[] = {
    {"PC (Pedido de Compra)", "C"},
    {"OS (Ordem de Serviço)", "R"},
    {"OS-ORC (Orçamento de Serviço)", "X"},
};

// Every order of the types above: the search's status set 91 keeps "A", "P" and "C".
constexpr int StatusPesquisa = 91;

}  // namespace fmDlgLancHistPed_impl

using namespace fmDlgLancHistPed_impl;

TfrmDlgLancHistPed::TfrmDlgLancHistPed(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) {
    setObjectName(QStringLiteral("frmDlgLancHistPed"));
    SetCaption(QStringLiteral("Lançamento do Histórico do Pedido"));
    SetClientSize(526, 346);
    SetKeyPreview(true);
    cboTipoPedido = new QComboBox(Corpo());
    cboTipoPedido->setObjectName(QStringLiteral("cboTipoPedido"));
    for (int i = 0; i < QtdTiposDaLista; ++i)
        cboTipoPedido->addItem(QString::fromUtf8(TiposHistorico[i].Texto), QString::fromLatin1(TiposHistorico[i].Codigo));
    cboTipoPedido->setCurrentIndex(0);
    edtNumPedido = new TztEdit(Corpo(), QStringLiteral("edtNumPedido"));
    edtNumPedido->SetEditStyle(esInteger);
    edtNumPedido->SetMaxLength(9);
    edtNumPedido->SetAlignment(taRightJustify);
    edtNumPedido->setFixedWidth(100);
    spdFindPedido = new QToolButton(Corpo());
    spdFindPedido->setObjectName(QStringLiteral("spdFindPedido"));
    spdFindPedido->setFocusPolicy(Qt::NoFocus);
    QPixmap lupa;
    CarregarImagemDaBarra(24, lupa);
    spdFindPedido->setIcon(lupa);
    edtNomeCliente = new TztEdit(Corpo(), QStringLiteral("edtNomeCliente"));
    edtNomeCliente->SetReadOnly(true);
    edtNomeCliente->setFocusPolicy(Qt::NoFocus);
    edtNomeCliente->SetColor(QColor(192, 192, 192));
    memObservacoes = new QPlainTextEdit(Corpo());
    memObservacoes->setObjectName(QStringLiteral("memObservacoes"));
    memObservacoes->setTabChangesFocus(true);
    auto* numero = new QHBoxLayout;
    numero->addWidget(edtNumPedido);
    numero->addWidget(spdFindPedido);
    numero->addWidget(edtNomeCliente, 1);
    auto* f = new QFormLayout(Corpo());
    f->setContentsMargins(12, 10, 12, 4);
    f->addRow(QStringLiteral("Tipo Pedido"), cboTipoPedido);
    f->addRow(QStringLiteral("Nº Pedido"), numero);
    f->addRow(QStringLiteral("Observações"), memObservacoes);
    btnOk->SetModalResult(mrNone);
    Ligar(edtNumPedido, &TztCustomEdit::Exit, this, &TfrmDlgLancHistPed::edtNumPedidoExit);
    Ligar(spdFindPedido, &QToolButton::clicked, this, &TfrmDlgLancHistPed::spdFindPedidoClick);
    Ligar(btnOk, &QPushButton::clicked, this, &TfrmDlgLancHistPed::btnOkClick);
}

void TfrmDlgLancHistPed::FormCreate() {
    TfrmDlgOkCancelHelpApp::FormCreate();
    Limpar();
}

void TfrmDlgLancHistPed::Abrir(const QString& Tipo, int Numero) {
    TFormPtr<TfrmDlgLancHistPed> f(TForm::Create<TfrmDlgLancHistPed>());
    f->SelecionarTipo(Tipo);
    f->edtNumPedido->SetAsInteger(Numero);
    try {
        f->edtNumPedidoExit();
    } catch (const uAppCore::ERecNotFoundError&) {
        // The number went back to 0: the user types or searches another one.
    }
    f->memObservacoes->setFocus();
    f->ShowModal();
}

QString TfrmDlgLancHistPed::TipoSelecionado() const { return cboTipoPedido->currentData().toString(); }

void TfrmDlgLancHistPed::SelecionarTipo(const QString& Tipo) {
    int i = cboTipoPedido->findData(Tipo);
    if (i < 0)
        for (const TTipoPedido& t : TiposExtras)
            if (Tipo == QLatin1String(t.Codigo)) {
                cboTipoPedido->addItem(QString::fromUtf8(t.Texto), Tipo);
                i = cboTipoPedido->count() - 1;
            }
    if (i < 0) {
        cboTipoPedido->addItem(Tipo, Tipo);
        i = cboTipoPedido->count() - 1;
    }
    cboTipoPedido->setCurrentIndex(i);
}

void TfrmDlgLancHistPed::Limpar() {
    edtNumPedido->SetAsInteger(0);
    memObservacoes->clear();
    edtNomeCliente->SetText(QString());
}

void TfrmDlgLancHistPed::edtNumPedidoExit() {
    const int numero = int(edtNumPedido->AsInteger());
    if (numero == 0 || focusWidget() == btnCancela) {
        edtNomeCliente->SetText(QString());
        return;
    }
    const auto nome = TBasePedidos::NomeClienteDoPedido(CodigoEmpresaAtual(), TipoSelecionado(), numero);
    if (!nome) {
        edtNumPedido->SetAsInteger(0);
        edtNomeCliente->SetText(QString());
        edtNumPedido->setFocus();
        throw uAppCore::ERecNotFoundError(Format(QStringLiteral("Pedido não encontrado (%.10d)"), {numero}));
    }
    edtNomeCliente->SetText(*nome);
}

void TfrmDlgLancHistPed::spdFindPedidoClick() {
    int numero = 0;
    if (!TfrmDlgPesquisaPedido::Pesquisar(TipoSelecionado(), numero, StatusPesquisa)) return;
    edtNumPedido->SetAsInteger(numero);
    edtNumPedidoExit();
}

void TfrmDlgLancHistPed::btnOkClick() {
    // The shared transaction only reads: the note goes through a session of its own.
    IConnectionSessionPtr sessao = Connection->NovaSessao();
    GravarEmTransacao(*sessao, [&] {
        TBasePedidos::RegistrarHistorico(false, TipoSelecionado(), int(edtNumPedido->AsInteger()),
                                         memObservacoes->toPlainText(), QString(), -1, sessao->Contexto());
    });
    MostrarInformacao(QStringLiteral("Histórico lançado com sucesso"));
    Limpar();
    edtNumPedido->setFocus();
}

void TfrmDlgLancHistPed::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F3 && Shift == TShiftState() && focusWidget() == edtNumPedido) {
        Key = 0;
        spdFindPedidoClick();
        return;
    }
    TfrmDlgOkCancelHelpApp::FormKeyDown(Key, Shift);
}

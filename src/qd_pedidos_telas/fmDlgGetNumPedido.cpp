/*
 * Asks for an order by kind and number, shows the customer name found for that pair, and passes
 * confirmation to a callback. The combo keeps each kind's letter as item data, and GetTipoPedido
 * reads it back for both the name lookup and the search. A number typed by hand and one picked in
 * a search go through the same check, edtPedidoExit.
 */
#include "fmDlgGetNumPedido.h"

#include <dmEmpresas.h>
#include <dmPedidos.h>
#include "fmDlgPesquisaOrcamento.h"
#include "fmDlgPesquisaPedido.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <dmConsulta.h>
#include <dmImageLists.h>
#include <uVarConst.h>
#include <ztButton.h>

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QToolButton>

TfrmDlgGetNumPedido::TfrmDlgGetNumPedido(QWidget* Owner, quint8 Tipos) : TfrmDlgOkCancelHelpApp(Owner) {
    CriarComponentes(Tipos);
}

void TfrmDlgGetNumPedido::CriarComponentes(quint8 Tipos) {
    setObjectName(QStringLiteral("frmDlgGetNumPedido"));
    SetCaption(QStringLiteral("Escolha o documento"));
    SetClientSize(460, 200);
    cboTipoPedido = new QComboBox(Corpo());
    cboTipoPedido->setObjectName(QStringLiteral("cboTipoPedido"));
    const struct {
        char Tipo;
        const char* Texto;
    } tipos[] = {{'P', "PV (Pré-venda)"},      {'V', "DAV (Documento Auxiliar de Venda)"},
                 {'O', "DAV-ORC (Orçamento)"}, {'R', "Ordem de serviço (Service)"},
                 {'X', "Orçamento (Service)"}, {'T', "DAT (Documento Auxiliar de Transferência)"}};
    // A kind is offered only when its bit is set in Tipos. The lookups use the letter stored as
    // item data, never the visible text, so the texts can be reworded freely.
    for (const auto& t : tipos)
        if (Tipos & TBasePedidos::BitTipo(QString(QLatin1Char(t.Tipo))))
            cboTipoPedido->addItem(QString::fromUtf8(t.Texto), QString(QLatin1Char(t.Tipo)));
    cboTipoPedido->setCurrentIndex(0);
    edtPedido = new TztEdit(Corpo(), QStringLiteral("edtPedido"));
    edtPedido->SetEditStyle(esInteger);
    edtPedido->SetMaxLength(9);
    edtNomeCliente = new TztEdit(Corpo(), QStringLiteral("edtNomeCliente"));
    edtNomeCliente->SetReadOnly(true);
    edtNomeCliente->setFocusPolicy(Qt::NoFocus);
    spdFindPedido = new QToolButton(Corpo());
    spdFindPedido->setObjectName(QStringLiteral("spdFindPedido"));
    auto* numero = new QHBoxLayout;
    numero->addWidget(edtPedido);
    numero->addWidget(spdFindPedido);
    auto* f = new QFormLayout(Corpo());
    f->setContentsMargins(16, 12, 16, 4);
    f->addRow(QStringLiteral("Tipo:"), cboTipoPedido);
    f->addRow(QStringLiteral("Número:"), numero);
    f->addRow(QStringLiteral("Cliente:"), edtNomeCliente);
    // With mrNone the button itself does not end the modal loop; btnOkClick just runs the
    // callback.
    btnOk->SetModalResult(mrNone);
    Ligar(edtPedido, &TztCustomEdit::Exit, this, &TfrmDlgGetNumPedido::edtPedidoExit);
    Ligar(spdFindPedido, &QToolButton::clicked, this, &TfrmDlgGetNumPedido::spdFindPedidoClick);
    Ligar(btnOk, &QPushButton::clicked, this, &TfrmDlgGetNumPedido::btnOkClick);
}

void TfrmDlgGetNumPedido::FormCreate() {
    TfrmDlgOkCancelHelpApp::FormCreate();
    QPixmap imagem;
    CarregarImagemDaBarra(24, imagem);
    spdFindPedido->setIcon(imagem);
    Limpar();
}

QString TfrmDlgGetNumPedido::GetTipoPedido() const { return cboTipoPedido->currentData().toString(); }

int TfrmDlgGetNumPedido::GetNumero() const { return int(edtPedido->AsInteger()); }

void TfrmDlgGetNumPedido::Limpar() {
    edtPedido->SetAsInteger(0);
    edtNomeCliente->SetText(QString());
}

void TfrmDlgGetNumPedido::edtPedidoExit() {
    // Moving to Cancel or leaving the number at 0 skips the lookup, so the user can back out of a
    // wrong number without an error.
    if (focusWidget() == btnCancela || GetNumero() == 0) return;
    const auto nome = TBasePedidos::NomeClienteDoPedido(CodigoEmpresaAtual(), GetTipoPedido(), GetNumero());
    if (!nome) throw uAppCore::ERecNotFoundError(QStringLiteral("Pedido/OS"), edtPedido->Text());
    edtNomeCliente->SetText(*nome);
}

void TfrmDlgGetNumPedido::spdFindPedidoClick() {
    const QString tipo = GetTipoPedido();
    int numero = 0;
    bool escolhido = false;
    // P, V, O and T share one search; R and X use the other, told apart by its first argument. Any
    // other type, such as the empty text of an empty combo, searches nothing and leaves the number
    // alone.
    if (QStringLiteral("P,V,O,T").split(u',').contains(tipo))
        escolhido = TfrmDlgPesquisaPedido::Pesquisar(tipo, numero, 95);
    else if (tipo == u'R' || tipo == u'X')
        escolhido = TfrmDlgPesquisaOrcamento::Pesquisar(tipo == u'R', numero, 31);
    if (!escolhido) return;
    edtPedido->SetAsInteger(numero);
    // Called directly so that the customer name is looked up at once for the chosen number.
    edtPedidoExit();
}

void TfrmDlgGetNumPedido::FormKeyDown(Word& Key, TShiftState Shift) {
    // Zeroing Key marks F3 as used, and the inherited handler is not run for it.
    if (Key == VK_F3 && !(Shift & ssShift) && focusWidget() == edtPedido) {
        Key = 0;
        spdFindPedidoClick();
        return;
    }
    TfrmDlgOkCancelHelpApp::FormKeyDown(Key, Shift);
}

void TfrmDlgGetNumPedido::btnOkClick() {
    if (FOnConfirmar) FOnConfirmar(*this);
}

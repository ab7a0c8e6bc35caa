#include "fmDlgParamRelReserPorPedidoVenda.h"

#include "repEntregasReservas.h"
#include "uCamposRelatorios.h"

#include <CustomEdit.h>
#include <Forms.h>
#include <Guard.h>
#include <fmDlgPesquisaPedido.h>
#include <uAppCore.h>
#include <ztButton.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

namespace fmDlgParamRelReserPorPedidoVenda_impl {

struct TTipo {
    const char* Texto;
    const char* Codigo;
};
constexpr TTipo Tipos[] = {{"(Todos)", ""}, {"Pré-Venda", "P"}, {"DAV", "V"}, {"Ped-OS", "S"}, {"Serv-OS", "R"}};

// The order search's status argument: every status.
constexpr int TodosStatus = 95;

}  // namespace fmDlgParamRelReserPorPedidoVenda_impl

namespace rpv = fmDlgParamRelReserPorPedidoVenda_impl;

TfrmDlgParamRelReserPorPedidoVenda::TfrmDlgParamRelReserPorPedidoVenda(QWidget* Owner)
    : TfrmDlgOkCancelHelpApp(Owner) {
    setObjectName(QStringLiteral("frmDlgParamRelReserPorPedidoVenda"));
    SetCaption(QString::fromUtf8("Relatório de reservas por Pedidos de vendas / Ordens de serviços"));
    SetClientSize(470, 190);
    SetKeyPreview(true);
    auto* g = new QGridLayout(Corpo());
    g->setContentsMargins(12, 8, 12, 4);
    cboTipoPedido = new QComboBox(Corpo());
    cboTipoPedido->setObjectName(QStringLiteral("cboTipoPedido"));
    for (const rpv::TTipo& t : rpv::Tipos) cboTipoPedido->addItem(QString::fromUtf8(t.Texto), QString::fromLatin1(t.Codigo));
    edtNumPedido = new TztEdit(Corpo(), QStringLiteral("edtNumPedido"));
    edtNumPedido->SetMaxLength(9);
    edtNumPedido->SetAcceptChars(QStringLiteral("0123456789"));
    edtNumPedido->SetText(QStringLiteral("000000000"));
    spdFindPedido = BotaoPesquisa(*Corpo(), QStringLiteral("spdFindPedido"), QString());
    chkSomenteDif = new QCheckBox(
        QString::fromUtf8("Somente itens com difença entre a quantidade pedida e reservada"), Corpo());
    chkSomenteDif->setObjectName(QStringLiteral("chkSomenteDif"));
    auto* tipo = new QLabel(QStringLiteral("Tipo "), Corpo());
    tipo->setBuddy(cboTipoPedido);
    auto* numero = new QLabel(QString::fromUtf8("Número"), Corpo());
    numero->setBuddy(edtNumPedido);
    g->addWidget(tipo, 0, 0);
    g->addWidget(numero, 0, 1);
    g->addWidget(cboTipoPedido, 1, 0);
    g->addWidget(edtNumPedido, 1, 1);
    g->addWidget(spdFindPedido, 1, 2);
    g->addWidget(chkSomenteDif, 2, 0, 1, 4);
    g->setColumnStretch(3, 1);
    g->setRowStretch(3, 1);
    cboTipoPedidoChange();
    Ligar(cboTipoPedido, &QComboBox::currentIndexChanged, this, &TfrmDlgParamRelReserPorPedidoVenda::cboTipoPedidoChange);
    Ligar(spdFindPedido, &QToolButton::clicked, this, &TfrmDlgParamRelReserPorPedidoVenda::spdFindPedidoClick);
    btnOk->SetModalResult(mrNone);
    Ligar(btnOk, &QPushButton::clicked, this, &TfrmDlgParamRelReserPorPedidoVenda::btnOkClick);
}

QString TfrmDlgParamRelReserPorPedidoVenda::TipoEscolhido() const { return cboTipoPedido->currentData().toString(); }

void TfrmDlgParamRelReserPorPedidoVenda::cboTipoPedidoChange() {
    edtNumPedido->SetText(QStringLiteral("000000000"));
    const bool umPedido = !TipoEscolhido().isEmpty();
    edtNumPedido->setEnabled(umPedido);
    spdFindPedido->setEnabled(umPedido);
}

void TfrmDlgParamRelReserPorPedidoVenda::spdFindPedidoClick() {
    int numero = 0;
    if (TipoEscolhido().isEmpty() || !TfrmDlgPesquisaPedido::Pesquisar(TipoEscolhido(), numero, rpv::TodosStatus)) return;
    edtNumPedido->SetText(QStringLiteral("%1").arg(numero, 9, 10, QLatin1Char('0')));
}

void TfrmDlgParamRelReserPorPedidoVenda::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F3 && Shift == 0 && edtNumPedido->hasFocus()) {
        spdFindPedidoClick();
        Key = 0;
        return;
    }
    TfrmDlgOkCancelHelpApp::FormKeyDown(Key, Shift);
}

void TfrmDlgParamRelReserPorPedidoVenda::btnOkClick() {
    if (TipoEscolhido().isEmpty()) {
        edtNumPedido->SetText(QStringLiteral("000000000"));
        TqrReservasPorPedidoDeVenda::ExecutarTodos(chkSomenteDif->isChecked());
        return;
    }
    if (edtNumPedido->Text().trimmed().toLongLong() <= 0) {
        edtNumPedido->setFocus();
        throw uAppCore::EValidationError(QString::fromUtf8("Informe um número válido e tente novamente"));
    }
    TqrReservasPorPedidoDeVenda::ExecutarPedido(TipoEscolhido(), edtNumPedido->Text(), chkSomenteDif->isChecked());
}

void TfrmDlgParamRelReserPorPedidoVenda::Abrir() {
    TFormPtr<TfrmDlgParamRelReserPorPedidoVenda> f(TForm::Create<TfrmDlgParamRelReserPorPedidoVenda>());
    f->ShowModal();
}

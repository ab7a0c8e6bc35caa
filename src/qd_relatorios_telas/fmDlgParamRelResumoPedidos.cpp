#include "fmDlgParamRelResumoPedidos.h"

#include "uCamposRelatorios.h"

#include <uVarConst.h>

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace fmDlgParamRelResumoPedidos_impl {

// The order types by position of the type choice; "(Todos)" has none.
const char* const TiposPedido[] = {"", "V", "P", "S"};

}  // namespace fmDlgParamRelResumoPedidos_impl

using namespace fmDlgParamRelResumoPedidos_impl;

TfrmDlgParamRelResumoPedidos::TfrmDlgParamRelResumoPedidos(QWidget* Owner) : TfrmDlgParamRelPeriodo(Owner) {
    CriarComponentes();
    PreencherStatus();
}

void TfrmDlgParamRelResumoPedidos::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgParamRelResumoPedidos"));
    SetCaption(QStringLiteral("Resumo de Pedidos"));
    SetClientSize(440, 400);
    auto* g = new QGridLayout;
    const auto combo = [&](int L, const char* Rotulo, const char* Nome, std::initializer_list<const char*> Itens) {
        return CampoEscolha(*Corpo(), *g, L, Rotulo, Nome, Itens);
    };
    cbxTipo = combo(0, "Tipo", "cbxTipo", {"(Todos)", "DAV", "PV", "DAV-OS"});
    g->addWidget(new QLabel(QStringLiteral("Status"), Corpo()), 1, 0, Qt::AlignTop);
    ckbStatus = ListaDuasColunas(*Corpo(), QStringLiteral("ckbStatus"));
    g->addWidget(ckbStatus, 1, 1);
    cbxStatusFat = combo(2, "Status Fatur.", "cbxStatusFat", {"(Todos)", "Ag. Faturamento", "Faturado"});
    g->setColumnStretch(1, 1);
    auto* corpo = static_cast<QVBoxLayout*>(Corpo()->layout());
    corpo->setContentsMargins(12, 8, 12, 4);
    corpo->insertLayout(1, g);
}

void TfrmDlgParamRelResumoPedidos::PreencherStatus() {
    ckbStatus->clear();
    for (int i = 0; i < TStatusPedido::Count(); ++i) {
        auto* item = new QListWidgetItem(TStatusPedido::Descricao(i), ckbStatus);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

void TfrmDlgParamRelResumoPedidos::ObterParametros(QVariant& Parametros) {
    QVariantList p{QVariant(), QVariant(), QVariant()};
    if (cbxTipo->currentIndex() > 0) p[0] = QString::fromLatin1(fmDlgParamRelResumoPedidos_impl::TiposPedido[cbxTipo->currentIndex()]);
    QVariantList status;
    for (int i = 0; i < ckbStatus->count(); ++i)
        if (ckbStatus->item(i)->checkState() == Qt::Checked) status << TStatusPedido::Codigo(i);
    if (!status.isEmpty()) p[1] = status;
    if (cbxStatusFat->currentIndex() > 0) p[2] = cbxStatusFat->currentIndex();
    Parametros = p;
}

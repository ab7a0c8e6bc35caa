#include "fmCustomConAvanPedidos.h"

#include <frPeriodo.h>

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

TfrmCustomConAvanPedidos::TfrmCustomConAvanPedidos(QWidget* Owner) : TfrmCustomConAvan(Owner) {
    setObjectName(QStringLiteral("frmCustomConAvanPedidos"));
    SetCaption(QStringLiteral("Consulta avançada de pedidos"));
    auto* vertical = new QVBoxLayout(pnlFiltros);
    vertical->setContentsMargins(0, 0, 0, 0);
    auto* topo = new QHBoxLayout;
    fmePeriodo1 = new TfmePeriodo(pnlFiltros);
    fmePeriodo1->setObjectName(QStringLiteral("fmePeriodo1"));
    topo->addWidget(fmePeriodo1);
    auto* tipo = new QVBoxLayout;
    lblTipoData = new QLabel(QStringLiteral("Tipo de data"), pnlFiltros);
    lblTipoData->setObjectName(QStringLiteral("lblTipoData"));
    cboTipoData = new QComboBox(pnlFiltros);
    cboTipoData->setObjectName(QStringLiteral("cboTipoData"));
    cboTipoData->addItems({QStringLiteral("Data de Emissão"), QStringLiteral("Data de Faturamento")});
    cboTipoData->setCurrentIndex(0);
    lblTipoData->setBuddy(cboTipoData);
    tipo->addWidget(lblTipoData);
    tipo->addWidget(cboTipoData);
    tipo->addStretch();
    topo->addLayout(tipo);
    topo->addStretch(1);
    vertical->addLayout(topo);
    pnlFiltrosPedidos = new QWidget(pnlFiltros);
    pnlFiltrosPedidos->setObjectName(QStringLiteral("pnlFiltrosPedidos"));
    vertical->addWidget(pnlFiltrosPedidos, 1);
}

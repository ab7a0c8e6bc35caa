#include "fmLanNFeEntDevVenda.h"

#include <fmDlgPreLanNFeEnt.h>

#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QToolButton>

TfrmLanNFeEntDevVenda::TfrmLanNFeEntDevVenda(QWidget* Owner) : TfrmCustomLanNotaFiscalEnt(Owner) {
    DireitoEntrada = QStringLiteral("LAN_NF_DEV_VDA");
    setObjectName(QStringLiteral("frmLanNFeEntDevVenda"));
    SetCaption(QString::fromUtf8("Lançamento de notas fiscais de devolução de VENDA - Entrada"));
    // The order's widgets live in the toolbar: their actions hide them.
    for (QAction* a : MainToolBar->actions())
        if (QWidget* w = MainToolBar->widgetForAction(a); w == lblPedCompra || w == edtPedCompra || w == spdFindPedido)
            a->setVisible(false);
}

QString TfrmLanNFeEntDevVenda::GetSQLTiposNota() {
    return QStringLiteral("select * from tipos_nota where atipo in ('") + QStringLiteral("03") +
           QStringLiteral("') ") + QStringLiteral("order by atipo,id");
}

QString TfrmLanNFeEntDevVenda::GetTextoHistorico() {
    return QString::fromUtf8("NOTA FISCAL LANÇADA VIA LANÇAMENTO DE NF DE DEVOLUÇÃO DE VENDA - ENTRADA");
}

void TfrmLanNFeEntDevVenda::PrepararPreLancamento(TfrmDlgPreLanNFeEnt& Dialogo) { Dialogo.ValidarPedidoCompra = false; }

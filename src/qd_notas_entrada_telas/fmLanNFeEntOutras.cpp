#include "fmLanNFeEntOutras.h"

#include <fmDlgPreLanNFeEnt.h>

#include <QGroupBox>
#include <QLayout>

TfrmLanNFeEntOutras::TfrmLanNFeEntOutras(QWidget* Owner) : TfrmCustomLanNotaFiscalEnt(Owner) {
    DireitoEntrada = QStringLiteral("LAN_NF_OUTRAS");
    setObjectName(QStringLiteral("frmLanNFeEntOutras"));
    SetCaption(QString::fromUtf8("Lançamento de NF-e de Entrada - Outras"));
    for (QWidget* w : grpNumerosSeguranca->findChildren<QWidget*>()) w->setVisible(false);
}

QString TfrmLanNFeEntOutras::GetSQLTiposNota() {
    return QStringLiteral("select * from tipos_nota where atipo in ('") + QStringLiteral("07") +
           QStringLiteral("') ") + QStringLiteral("order by atipo,id");
}

QString TfrmLanNFeEntOutras::GetTextoHistorico() {
    return QString::fromUtf8("NOTA FISCAL LANÇADA VIA LANÇAMENTO DE NF DE ENTRADA");
}

void TfrmLanNFeEntOutras::PrepararPreLancamento(TfrmDlgPreLanNFeEnt& Dialogo) { Dialogo.ValidarPedidoCompra = false; }

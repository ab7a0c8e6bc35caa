#include "fmLanNFeEntTransf.h"

TfrmLanNFeEntTransf::TfrmLanNFeEntTransf(QWidget* Owner) : TfrmCustomLanNotaFiscalEnt(Owner) {
    DireitoEntrada = QStringLiteral("LAN_NF_TRANSF");
    setObjectName(QStringLiteral("frmLanNFeEntTransf"));
    SetCaption(QString::fromUtf8("Lançamento de NFe de Entrada - Transferência"));
}

QString TfrmLanNFeEntTransf::GetSQLTiposNota() {
    return QStringLiteral("select * from tipos_nota where atipo in ('") + QStringLiteral("06") +
           QStringLiteral("') ") + QStringLiteral("order by atipo,id");
}

QString TfrmLanNFeEntTransf::GetTextoHistorico() {
    return QString::fromUtf8("NOTA FISCAL LANÇADA VIA LANÇAMENTO DE NF DE ENTRADA");
}

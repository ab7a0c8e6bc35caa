#include "fmLanNF1EntTransf.h"

#include <QGroupBox>
#include <QLineEdit>
#include <ztDBEdits.h>

TfrmLanNF1EntTransf::TfrmLanNF1EntTransf(QWidget* Owner) : TfrmCustomLanNotaFiscalEnt(Owner) {
    DireitoEntrada = QStringLiteral("LAN_NF_TRANSF");
    setObjectName(QStringLiteral("frmLanNF1EntTransf"));
    SetCaption(QString::fromUtf8("Lançamento de NF1 de Entrada - Transferência"));
    edtChaveAcesso->setVisible(false);
    DefinirDigitos(edtSerie, 1);
    DefinirDigitos(edtNumNota, 6);
    grpNumerosSeguranca->setVisible(true);
}

QString TfrmLanNF1EntTransf::GetSQLTiposNota() {
    return QStringLiteral("select * from tipos_nota where atipo in ('") + QStringLiteral("06") +
           QStringLiteral("') ") + QStringLiteral("order by atipo,id");
}

QString TfrmLanNF1EntTransf::GetTextoHistorico() {
    return QString::fromUtf8("NOTA FISCAL LANÇADA VIA LANÇAMENTO DE NF DE ENTRADA");
}

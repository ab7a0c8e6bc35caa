#include "fmLanNFAEntOutras.h"

#include <QLabel>
#include <ztDBEdits.h>

TfrmLanNFAEntOutras::TfrmLanNFAEntOutras(QWidget* Owner) : TfrmCustomLanNotaFiscalEnt(Owner) {
    DireitoEntrada = QStringLiteral("LAN_NF_OUTRAS");
    setObjectName(QStringLiteral("frmLanNFAEntOutras"));
    SetCaption(QString::fromUtf8("Lançamento de NFA de Entrada - Outras"));
    OcultarImportacaoXML();
    for (QLabel* r : findChildren<QLabel*>())
        if (r->buddy() == edtChaveAcesso) r->setText(QStringLiteral("Chave Acesso NFA-e:"));
}

QString TfrmLanNFAEntOutras::GetSQLTiposNota() {
    return QStringLiteral("select * from tipos_nota where atipo = '") + QStringLiteral("07") + QStringLiteral("' ") +
           QStringLiteral("order by atipo,id");
}

QString TfrmLanNFAEntOutras::GetTextoHistorico() {
    return QString::fromUtf8("NOTA FISCAL LANÇADA VIA LANÇAMENTO DE NF AVULSA - ENTRADA");
}

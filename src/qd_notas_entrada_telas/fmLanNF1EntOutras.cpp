#include "fmLanNF1EntOutras.h"

#include <QGroupBox>
#include <QLineEdit>
#include <ztDBEdits.h>

TfrmLanNF1EntOutras::TfrmLanNF1EntOutras(QWidget* Owner) : TfrmCustomLanNotaFiscalEnt(Owner) {
    DireitoEntrada = QStringLiteral("LAN_NF_OUTRAS");
    setObjectName(QStringLiteral("frmLanNF1EntOutras"));
    SetCaption(QString::fromUtf8("Emissão de NF-1 de Entrada - Outras"));
    OcultarImportacaoXML();
    edtChaveAcesso->setVisible(false);
    DefinirDigitos(edtSerie, 1);
    DefinirDigitos(edtNumNota, 6);
    grpNumerosSeguranca->setVisible(true);
}

QString TfrmLanNF1EntOutras::GetSQLTiposNota() {
    return QStringLiteral("select * from tipos_nota where atipo in ('") + QStringLiteral("07") +
           QStringLiteral("') ") + QStringLiteral("order by atipo,id");
}

QString TfrmLanNF1EntOutras::GetTextoHistorico() {
    return QString::fromUtf8("NOTA FISCAL LANÇADA VIA LANÇAMENTO DE NF1 DE ENTRADA");
}

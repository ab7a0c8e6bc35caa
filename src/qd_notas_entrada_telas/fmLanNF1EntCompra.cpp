#include "fmLanNF1EntCompra.h"

#include <QGroupBox>
#include <ztDBEdits.h>

TfrmLanNF1EntCompra::TfrmLanNF1EntCompra(QWidget* Owner) : TfrmLanEntCompra(Owner) {
    setObjectName(QStringLiteral("frmLanNF1EntCompra"));
    SetCaption(QString::fromUtf8("Lançamento de NF-1 de entrada - COMPRA"));
    OcultarImportacaoXML();
    OcultarComRotulo(edtChaveAcesso);
    DefinirDigitos(edtNumNota, 6);
    grpNumerosSeguranca->setVisible(true);
}

QString TfrmLanNF1EntCompra::GetTextoHistorico() {
    return QString::fromUtf8("NOTA FISCAL LANÇADA VIA LANÇAMENTO DE NF1 DE ENTRADA - COMPRA");
}

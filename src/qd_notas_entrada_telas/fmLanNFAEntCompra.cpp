#include "fmLanNFAEntCompra.h"

TfrmLanNFAEntCompra::TfrmLanNFAEntCompra(QWidget* Owner) : TfrmLanEntCompra(Owner) {
    setObjectName(QStringLiteral("frmLanNFAEntCompra"));
    SetCaption(QString::fromUtf8("Lançamento de NFA de Entrada - COMPRA"));
    OcultarImportacaoXML();
}

QString TfrmLanNFAEntCompra::GetTextoHistorico() {
    return QString::fromUtf8("NOTA FISCAL LANÇADA VIA LANÇAMENTO DE NFA DE ENTRADA - COMPRA");
}

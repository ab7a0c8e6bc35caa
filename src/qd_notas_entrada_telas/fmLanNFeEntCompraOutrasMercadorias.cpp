#include "fmLanNFeEntCompraOutrasMercadorias.h"

TfrmLanNFeEntCompraOutrasMercadorias::TfrmLanNFeEntCompraOutrasMercadorias(QWidget* Owner) : TfrmLanNFeEntCompra(Owner) {
    setObjectName(QStringLiteral("frmLanNFeEntCompraOutrasMercadorias"));
    SetCaption(QString::fromUtf8("Lançamento de NF-e de Entrada  - OUTRAS MERCADORIAS"));
    VarianteEntrada = TGravacaoNotaEntrada::TVariante::OutrasMercadorias;
}

QString TfrmLanNFeEntCompraOutrasMercadorias::GetTextoHistorico() {
    return QString::fromUtf8("NOTA FISCAL LANÇADA VIA LANÇAMENTO DE NFe DE ENTRADA - COMPRA DE OUTRAS MERCADORIAS");
}

void TfrmLanNFeEntCompraOutrasMercadorias::AfterConstruction() {
    TfrmLanNFeEntCompra::AfterConstruction();
    IniciarSetorOutrasMercadorias();
}

#include "fmLanNFeEntCompraOutrasMercadorias.h"

#include <dmProdutos.h>

TfrmLanNFeEntCompraOutrasMercadorias::TfrmLanNFeEntCompraOutrasMercadorias(QWidget* Owner) : TfrmLanNFeEntCompra(Owner) {
    setObjectName(QStringLiteral("frmLanNFeEntCompraOutrasMercadorias"));
    SetCaption(QString::fromUtf8("Lançamento de NF-e de Entrada  - OUTRAS MERCADORIAS"));
}

QString TfrmLanNFeEntCompraOutrasMercadorias::GetTextoHistorico() {
    return QString::fromUtf8("NOTA FISCAL LANÇADA VIA LANÇAMENTO DE NFe DE ENTRADA - COMPRA DE OUTRAS MERCADORIAS");
}

TfrmCustomLanNotaFiscalEnt::TClasseProdutos TfrmLanNFeEntCompraOutrasMercadorias::GetClasseProdutos() {
    return &ClasseProdutos<TProdutosEx>;
}

void TfrmLanNFeEntCompraOutrasMercadorias::AfterConstruction() {
    TfrmLanNFeEntCompra::AfterConstruction();
    IniciarSetorOutrasMercadorias();
}

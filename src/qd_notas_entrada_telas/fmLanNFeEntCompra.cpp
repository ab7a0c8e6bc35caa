#include "fmLanNFeEntCompra.h"

#include <DBClient.h>
#include <SysUtils.h>
#include <uQD_Classes.h>

TfrmLanNFeEntCompra::TfrmLanNFeEntCompra(QWidget* Owner) : TfrmLanEntCompra(Owner) {
    setObjectName(QStringLiteral("frmLanNFeEntCompra"));
    SetCaption(QString::fromUtf8("Lançamento de NF-e de Entrada  - COMPRA"));
}

QString TfrmLanNFeEntCompra::GetTextoHistorico() {
    return QString::fromUtf8("NOTA FISCAL LANÇADA VIA LANÇAMENTO DE NFe DE ENTRADA - COMPRA");
}

void TfrmLanNFeEntCompra::ValidarItens() {
    TfrmLanEntCompra::ValidarItens();
    TClientDataSet itens;
    itens.CloneCursor(cdsItens, true);
    for (itens.First(); !itens.Eof(); itens.Next())
        if (itens.FieldByName(QStringLiteral("cod_ncm")).AsString().trimmed().isEmpty())
            throw uQD_Classes::EValidationError(
                Format(QString::fromUtf8("Código NCM inválido, Produto: %s"),
                       {itens.FieldByName(QStringLiteral("acodproduto")).AsString()}));
}

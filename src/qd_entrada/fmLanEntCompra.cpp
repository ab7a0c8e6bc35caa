#include "fmLanEntCompra.h"

#include <fmDlgPreLanNFeEnt.h>
#include <uQD_Classes.h>

TfrmLanEntCompra::TfrmLanEntCompra(QWidget* Owner) : TfrmCustomLanNotaFiscalEnt(Owner) {
    setObjectName(QStringLiteral("frmLanEntCompra"));
    SetCaption(QString::fromUtf8("Emissão de NF-e de Entrada "));
}

QString TfrmLanEntCompra::GetSQLTiposNota() {
    return QStringLiteral("select * from tipos_nota where atipo in ('02') order by atipo,id");
}

QString TfrmLanEntCompra::GetTextoHistorico() {
    return QString::fromUtf8("NOTA FISCAL LANÇADA VIA LANÇAMENTO DE NF DE ENTRADA");
}

void TfrmLanEntCompra::ValidarCabecalho() {
    // Every item row counts, not only those a partial fetch would show.
    cdsItens.Last();
    if (cdsItens.RecordCount() == 0)
        throw uQD_Classes::EValidationError(
            QString::fromUtf8("Não foi informado nenhum item, informe o(s) item(s) e tente novamente."));
    TfrmCustomLanNotaFiscalEnt::ValidarCabecalho();
}

void TfrmLanEntCompra::PrepararPreLancamento(TfrmDlgPreLanNFeEnt& Dialogo) { Dialogo.ValidarPedidoCompra = true; }

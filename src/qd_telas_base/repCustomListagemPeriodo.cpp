/*
 * Switches on the band under the page header and prints the period there; both dates are read as
 * the label prints, so they may be set after construction.
 */
#include "repCustomListagemPeriodo.h"

#include <SysUtils.h>

TqrCustomListagemPeriodo::TqrCustomListagemPeriodo() {
    qrbInfoComplementar->Enabled = true;
    qrlPeriodo = qrbInfoComplementar->AddLabel(QStringLiteral("Período de %s a %s"), 0, 1, Page.WidthPx());
    qrlPeriodo->Font = FonteRelatorio(11, true);
    qrlPeriodo->Alignment = Qt::AlignHCenter;
    qrlPeriodo->OnPrint = [this](TQRCustomLabel&, QString& Valor) {
        Valor = Format(qrlPeriodo->Caption, {TextoDataCurta(DataInicial), TextoDataCurta(DataFinal)});
    };
}

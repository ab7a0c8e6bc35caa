#include "repResumoCompras.h"

#include <QRCtrls.h>
#include <uUtilidadesImpressao.h>

TqrResumoCompras::TqrResumoCompras(uResumoCompras::TAgrupamento Agrupamento)
    : TqrCustomResumoCompras(uResumoCompras::SQLTotal(Agrupamento), uResumoCompras::SQLDados(Agrupamento)) {
    const uResumoCompras::TDefinicao& d = uResumoCompras::Definicao(Agrupamento);
    SetTitulo(QString::fromUtf8(d.Titulo));
    if (d.LegendaCodigo) qrlCodigo->Caption = QString::fromUtf8(d.LegendaCodigo);
    qrlDescricao->Caption = QString::fromUtf8(d.LegendaDescricao);
}

void TqrResumoCompras::Executar(IPeriodoPtr Periodo, const QVariant&) {
    SetPeriodo(Periodo ? Periodo->GetDataInicial() : QVariant(), Periodo ? Periodo->GetDataFinal() : QVariant());
    ExibirRelatorio(*this);
}

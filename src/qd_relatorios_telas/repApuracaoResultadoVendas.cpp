/*
 * Turns a period into the text lines of a sales result report: Executar stores the period and
 * shows the report, and GerarLinhas computes the result and fills the band with its lines. The
 * dialog class only sets a caption and supplies the parameters, which Executar ignores.
 */
#include "repApuracaoResultadoVendas.h"

#include <QRCtrls.h>
#include <Variants.h>
#include <uApuracaoResultadoVendas.h>
#include <uUtilidadesImpressao.h>

#include <QVariantList>

TqrApuracaoResultadoVendas::TqrApuracaoResultadoVendas() { SetTitulo(QString::fromUtf8("APURAÇÃO DO RESULTADO DAS VENDAS")); }

void TqrApuracaoResultadoVendas::GerarLinhas() {
    const IPeriodoPtr p = Periodo();
    if (!p) return;
    qrsStringsBand->Items = uApuracaoResultadoVendas::Linhas(uApuracaoResultadoVendas::Apurar(
        VarToDateTime(p->GetDataInicial()), VarToDateTime(p->GetDataFinal())));
}

void TqrApuracaoResultadoVendas::Executar(IPeriodoPtr Periodo, const QVariant&) {
    TqrApuracaoResultadoVendas rel;
    // Must come before the report is shown, because GerarLinhas produces no lines without a
    // period.
    rel.SetPeriodo(std::move(Periodo));
    ExibirRelatorio(rel);
}

TfrmDlgParamRelApuracaoResultadoVendasPeriodo::TfrmDlgParamRelApuracaoResultadoVendasPeriodo(QWidget* Owner)
    : TfrmDlgParamRelPeriodo(Owner) {
    setObjectName(QStringLiteral("frmDlgParamRelApuracaoResultadoVendasPeriodo"));
    SetCaption(QString::fromUtf8("Relatório de Apuracao do Resultado das Vendas no Período"));
}

void TfrmDlgParamRelApuracaoResultadoVendasPeriodo::ObterParametros(QVariant& Parametros) {
    Parametros = QVariantList{QVariant()};
}

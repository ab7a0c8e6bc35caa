#include "repResumoPedidos.h"

#include <QRCtrls.h>
#include <uUtilidadesImpressao.h>

TqrResumoPedidos::TqrResumoPedidos(uResumoPedidos::TAgrupamento Agrupamento) : FAgrupamento(Agrupamento) {
    const uResumoPedidos::TDefinicao& d = uResumoPedidos::Definicao(Agrupamento);
    SetTitulo(QString::fromUtf8(d.Titulo));
    if (d.LegendaDescricao) qrlDescricao->Caption = QString::fromUtf8(d.LegendaDescricao);
    SetMarcaTotalZero(QStringLiteral("#ERRO#"));
    SetNotaGrafico(QString::fromUtf8("# A coluna Quant refere-se à quantidade pedidos gerados"));
}

QString TqrResumoPedidos::ObterSQLTotal() const { return uResumoPedidos::SQLTotal(FAgrupamento, FFiltros); }

QString TqrResumoPedidos::ObterSQLDados() const { return uResumoPedidos::SQLDados(FAgrupamento, FFiltros); }

void TqrResumoPedidos::AtribuirParametros(TParams& Params) { uResumoPedidos::AtribuirParametros(Params, FFiltros); }

void TqrResumoPedidos::Executar(IPeriodoPtr Periodo, const QVariant& Filtros) {
    if (FAgrupamento != uResumoPedidos::TAgrupamento::Status) FFiltros = uResumoPedidos::FiltrosDe(Filtros);
    SetDataIni(Periodo ? Periodo->GetDataInicial() : QVariant());
    SetDataFin(Periodo ? Periodo->GetDataFinal() : QVariant());
    ExibirRelatorio(*this);
}

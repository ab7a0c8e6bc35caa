#include "repResumoContas.h"

#include <DB.h>
#include <dmEmpresas.h>
#include <uUtilidadesImpressao.h>

TqrResumoContas::TqrResumoContas(uResumoContas::TAgrupamento Agrupamento) : FAgrupamento(Agrupamento) {
    SetTitulo(QString::fromUtf8(uResumoContas::Definicao(Agrupamento).Titulo));
    SetMarcaTotalZero(QStringLiteral("#ERRO#"));
    SetNotaGrafico(QString::fromUtf8("# A coluna Quant refere-se à quantidade de títulos."));
}

QString TqrResumoContas::ObterSQLTotal() const {
    if (uResumoContas::DeReceber(FAgrupamento)) FLinhas = uResumoContas::LinhasReceber(FAgrupamento, DataIni(), DataFin());
    return uResumoContas::SQLTotal(FAgrupamento);
}

QString TqrResumoContas::ObterSQLDados() const {
    return uResumoContas::SQLDados(FAgrupamento, int(FLinhas.size()));
}

void TqrResumoContas::AtribuirParametros(TParams& Params) {
    if (uResumoContas::DeReceber(FAgrupamento))
        uResumoContas::AtribuirLinhas(Params, FLinhas);
    else
        Params.ParamByName(QStringLiteral("empresa")).SetAsString(CodigoEmpresaAtual());
}

void TqrResumoContas::Executar(IPeriodoPtr Periodo, const QVariant&) {
    SetDataIni(Periodo ? Periodo->GetDataInicial() : QVariant());
    SetDataFin(Periodo ? Periodo->GetDataFinal() : QVariant());
    ExibirRelatorio(*this);
}

#include "repCustomResumoCompras.h"

#include <DB.h>
#include <dmEmpresas.h>

TqrCustomResumoCompras::TqrCustomResumoCompras(const QString& SqlTotal, const QString& SqlLinhas)
    : FSQLTotal(SqlTotal), FSQLDados(SqlLinhas) {
    SetMarcaTotalZero(QStringLiteral("#ERRO#"));
    SetNotaGrafico(
        QString::fromUtf8("# A coluna Quant refere-se à quant. de itens comprados ou à quant. de compras realizadas."));
}

void TqrCustomResumoCompras::AtribuirParametros(TParams& Params) {
    if (TParam* empresa = Params.FindParam(QStringLiteral("acodempresa"))) empresa->SetAsString(CodigoEmpresaAtual());
}

#include "uFluxoCaixa.h"

#include <DateUtils.h>
#include <dmEmpresas.h>

QString TFluxoCaixa::SQL(TTipoFluxoCaixa Tipo) {
    if (Tipo == TTipoFluxoCaixa::Sintetico)
        return QStringLiteral("select data, valor_ent, valor_sai from fluxo_cx_sintetico (:dt_ini, :dt_fin, :empresa) "
                              "order by data");
    return QStringLiteral("select * from fluxo_cx_analitico (:dt_ini, :dt_fin, :empresa) order by data asc, valor_ent "
                          "desc, valor_sai asc");
}

QVariantMap TFluxoCaixa::Parametros(TDateTime DataIni, TDateTime DataFin) {
    return {{QStringLiteral("dt_ini"), QVariant(ToQDateTime(StartOfTheDay(DataIni)))},
            {QStringLiteral("dt_fin"), QVariant(ToQDateTime(EndOfTheDay(DataFin)))},
            {QStringLiteral("empresa"), CodigoEmpresaAtual()}};
}

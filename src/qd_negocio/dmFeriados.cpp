#include "dmFeriados.h"

#include "dmEmpresas.h"

#include <dmConsulta.h>

namespace dmFeriados_impl {

struct TCache {
    QList<TDateTime> Datas;
    bool Carregado = false;
};

TCache& Cache() {
    static TCache cache;
    return cache;
}

}  // namespace dmFeriados_impl

void TFeriados::InicializarCache() {
    dmFeriados_impl::TCache& Cache = dmFeriados_impl::Cache();
    Cache.Datas.clear();
    IConsultaPtr Q = ConsultaFactory->NovaConsulta();
    Q->GetSQL().SetText(QStringLiteral("select data from feriados where acodempresa = :acodempresa order by 1"));
    Q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    Q->Open();
    for (Q->First(); !Q->Eof(); Q->Next()) Cache.Datas.append(Q->Fields()[0].AsDateTime());
    Q->Close();
    Cache.Carregado = true;
}

bool TFeriados::CacheCarregado() { return dmFeriados_impl::Cache().Carregado; }

QList<TDateTime> TFeriados::DatasEmCache() { return dmFeriados_impl::Cache().Datas; }

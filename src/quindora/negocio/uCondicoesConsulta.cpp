#include "uCondicoesConsulta.h"

#include <ztDBUtils.h>
#include <ztIBQuery.h>

bool AbrirComCondicoes(TztIBQuery& Query, const QStringList& Condicoes, const QVariantMap& Parametros) {
    Query.Close();
    Query.Condicoes.Clear();
    for (const QString& Condicao : Condicoes) Query.Condicoes.Add(Condicao);
    Query.MontarSQL();
    for (auto it = Parametros.cbegin(); it != Parametros.cend(); ++it) Query.ParamByName(it.key()).SetValue(*it);
    Query.Open();
    return !DataSetVazio(Query);
}

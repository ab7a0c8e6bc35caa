#include "ztDBUtils.h"

#include <DB.h>
#include <ztIBQuery.h>

bool EmEdicao(const TDataSet& DataSet) {
    const TDataSetState s = DataSet.State();
    return s == dsEdit || s == dsInsert || s == dsSetKey;
}

bool DataSetVazio(const TDataSet& DataSet) { return DataSet.Bof() && DataSet.Eof(); }

bool AbrirConsultaComCondicoes(TztIBQuery& Query, TDataSet& Dados, const QStringList& Condicoes,
                               const QVariantMap& Parametros) {
    Dados.Close();
    Query.Close();
    Query.Condicoes.Clear();
    for (const QString& Condicao : Condicoes) Query.Condicoes.Add(Condicao);
    Query.MontarSQL();
    for (auto it = Parametros.cbegin(); it != Parametros.cend(); ++it) Query.ParamByName(it.key()).SetValue(*it);
    Dados.Open();
    return !DataSetVazio(Dados);
}

// Unit ztDBUtils: dataset-state questions any dataset answers, and the
// reopening of a query on a new condition list.
#pragma once

#include <QStringList>
#include <QVariantMap>

class TDataSet;
class TztIBQuery;

bool EmEdicao(const TDataSet& DataSet);      // edit, insert or set-key
bool DataSetVazio(const TDataSet& DataSet);  // at both its beginning and its end

// Closes Dados and Query, replaces Query's conditions (text from code, values
// as :name parameters), rebuilds its statement, binds Parametros and opens
// Dados: Query itself, or a client dataset reading it through a provider
// (closing Query makes the provider read again). The order list in force
// stays; true when a row came.
bool AbrirConsultaComCondicoes(TztIBQuery& Query, TDataSet& Dados, const QStringList& Condicoes,
                               const QVariantMap& Parametros = {});

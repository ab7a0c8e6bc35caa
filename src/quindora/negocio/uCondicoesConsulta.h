// Unit uCondicoesConsulta: reopening a business object's main query on a new
// condition list whose values travel as parameters.
#pragma once

#include <QStringList>
#include <QVariantMap>

class TztIBQuery;

// Closes Query, replaces its conditions (text from code, values as :name
// parameters), rebuilds the statement, binds Parametros and opens it; true
// when a row came back. The order list in force stays.
bool AbrirComCondicoes(TztIBQuery& Query, const QStringList& Condicoes, const QVariantMap& Parametros = {});

// Unit uAssinaturaNotas: the record digest of a fiscal document's header
// (table notas). The emission and entry screens insert headers with their own
// statements and sign them with the same function the header object uses.
#pragma once

#include <QString>
#include <QStringList>

class TDataSet;

// The notas columns of the digest, in order, as DataSet names them: a dataset
// carrying modelo_cf or astatus_cf (the consumer-receipt views) supplies those
// in place of modelo and astatus.
QStringList ColunasAssinaturaNotas(TDataSet& DataSet);

// The digest of the notas row DataSet stands on (or is writing); a dataset
// lacking a listed column raises its field-not-found error.
QString AssinaturaNota(TDataSet& DataSet);

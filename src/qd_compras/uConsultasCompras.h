// Unit uConsultasCompras: what the purchasing query models build alike: the
// conditions of their filters, bound as parameters, and the display formats
// of the rows they read.
#pragma once

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <utility>

class TDataSet;
class TParams;
class IPeriodo;
class QVariant;

// The fields' display formats (field, Delphi format); the bound controls
// show the current row again with them.
void FormatarCampos(TDataSet& Dados, std::initializer_list<std::pair<const char*, const char*>> Formatos);

// "<Coluna> in (:<Prefixo>0, …)" with one bound parameter per letter, in
// order; empty without letters.
QString CondicaoEmLista(TParams& Parametros, const QString& Coluna, const QString& Prefixo, const QStringList& Letras);
// A list filter of a query model: "" for no filter (Null), "1 = 0" for a
// list with nothing ticked (it lists nothing, never everything), else the
// "in" condition.
QString CondicaoLetras(TParams& Parametros, const QVariant& Lista, const QString& Coluna, const QString& Prefixo);
// A number filter: Comparador 0 equal, 1 different (both bound as
// :<Parametro>, EValidationError ErroNumero for 0), 2 empty, 3 not empty;
// another one raises ErroComparador.
QString CondicaoNumero(TParams& Parametros, const QString& Coluna, int Comparador, int Numero, const QString& Parametro,
                       const QString& ErroNumero, const QString& ErroComparador);
// "<Coluna> between" the start day at 00:00 and the end of the end day,
// bound as :<Prefixo>_ini and :<Prefixo>_fin; an open end raises
// "Informe um período válido e tente novamente".
QString CondicaoPeriodo(TParams& Parametros, const IPeriodo& Periodo, const QString& Coluna, const QString& Prefixo);

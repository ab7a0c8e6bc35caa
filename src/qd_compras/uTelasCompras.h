// Unit uTelasCompras: what the purchasing screens build the same way: grid
// columns from a table, read-only boxes bound to a field, display formats set
// after a dataset opens, and an "in" condition of bound letters.
#pragma once

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <utility>

class QToolButton;
class QWidget;
class TDBEdit;
class TDBGrid;
class TDataSet;
class TDataSource;
class TParams;

struct TColunaGrade {
    const char* Campo;
    const char* Titulo;  // UTF-8
    int Largura;
};
void DefinirColunas(TDBGrid& Grade, std::initializer_list<TColunaGrade> Colunas);

// Read-only, silver, out of the tab order.
TDBEdit* NovaCaixaSomenteLeitura(QWidget* Pai, const char* Nome, TDataSource& Fonte, const char* Campo);

// The fields' display formats (field, Delphi format); the bound controls
// show the current row again with them.
void FormatarCampos(TDataSet& Dados, std::initializer_list<std::pair<const char*, const char*>> Formatos);

// "<Coluna> in (:<Prefixo>0, …)" with one bound parameter per letter, in
// order; empty without letters.
QString CondicaoEmLista(TParams& Parametros, const QString& Coluna, const QString& Prefixo, const QStringList& Letras);

// A search button beside a code: the magnifier of the toolbar's images, out
// of the tab order.
QToolButton* NovoBotaoPesquisa(QWidget* Pai, const char* Nome);

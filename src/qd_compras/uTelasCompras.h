// Unit uTelasCompras: what the purchasing screens build the same way: grid
// columns from a table, read-only boxes bound to a field, display formats set
// after a dataset opens, and an "in" condition of bound letters.
#pragma once

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <utility>

class QComboBox;
class QToolButton;
class QWidget;
class TztEdit;
class TDBEdit;
class TDBGrid;
class TDataSet;
class TDataSource;
class TParams;
class IPeriodo;
class QVariant;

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

// The filter rows of the advanced queries: the magnifier button beside a
// code, a right-aligned code of Digitos digits, the grey name it finds, and
// the test of a number ("Igual à...", "Diferente de...", "Vazio", "Não vazio").
QToolButton* BotaoPesquisa(QWidget* Pai, const char* Nome);
TztEdit* CaixaCodigo(QWidget* Pai, const char* Nome, int Digitos);
TztEdit* CaixaNome(QWidget* Pai, const char* Nome);
QComboBox* ComboComparador(QWidget* Pai, const char* Nome);

// The logged-on user's access (or, with Consulta, query) right of Chave;
// ExigirDireitoCompras raises "Acesso negado" without it.
bool TemDireitoCompras(const QString& Chave, bool Consulta = false);
void ExigirDireitoCompras(const char* Chave, bool Consulta = false);

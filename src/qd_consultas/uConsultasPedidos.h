// Unit uConsultasPedidos: what the order queries build alike: the query,
// provider and read-only result of a model, the texts of coded columns, the
// "Faturado" choices as conditions, the customer's document as shown and the
// names of the filter codes.
#pragma once

#include <QString>
#include <QVariant>

#include <initializer_list>

class QObject;
class TClientDataSet;
class TDataSetProvider;
class TParams;
class TztIBQuery;

namespace uConsultasPedidos {

// The "Faturado" choices, in the screens' order.
enum TFaturado { fatTodos = 0, fatSim = 1, fatNao = 2 };

struct TTexto {
    const char* Codigo;
    const char* Texto;  // UTF-8
};

// The query on the shared connection, the provider and the read-only result
// fetched in packets of 100 rows.
void PrepararResultado(TztIBQuery& Query, TDataSetProvider& Provider, TClientDataSet& Dados);

// "case <Coluna> when '<código>' then '<texto>' … [else '<Senao>'] end <Nome>":
// codes and texts come from the code's tables, never from input.
QString Caso(const char* Coluna, std::initializer_list<TTexto> Textos, const char* Nome, const char* Senao = nullptr);

// Sim: "<Coluna> = :<Parametro>"; Não: everything not marked "T", also no
// mark at all; Todos: "" (no condition).
QString CondicaoFaturado(TParams& Parametros, int Escolha, const QString& Coluna, const QString& Parametro);

// The codes ticked in a list as a condition: Null: no condition; an empty
// list: nothing; the code "" stands for a column left empty (NULL), which a
// user can keep or leave out like any other value.
QString CondicaoValores(TParams& Parametros, const QVariant& Lista, const QString& Coluna, const QString& Prefixo);

// A CPF (11 characters) or CNPJ (14) with its mask; any other length shows nothing.
QString DocumentoFormatado(const QString& Numero);

// The Coluna of Sql's row for :codigo; "" for a code of 0 or less, "(NÃO CADASTRADO)" without a row.
QString NomeDoCodigo(const char* Sql, const char* Coluna, int Codigo);

}  // namespace uConsultasPedidos

// Unit uCompras: what the purchasing objects share: statements in a
// context, the logged-on user and company, and the product code as typed.
#pragma once

#include <Currency.h>
#include <dmConnection.h>

#include <QString>
#include <QVariant>

#include <initializer_list>
#include <memory>
#include <utility>

class IConsulta;
using IConsultaPtr = std::shared_ptr<IConsulta>;
class TField;
class TDeltaDataSet;
class TClientDataSet;
class TDataSetProvider;

namespace uCompras {

inline QString Tx(const char* Utf8) { return QString::fromUtf8(Utf8); }
// A value as a note shows it: trimmed text, a date and time in Brazilian form.
QString Texto(const QVariant& V);

// Ctx's transaction, or the shared one when Ctx names none.
TDBContext Contexto(TDBContext Ctx);
// A statement in Ctx with its text and parameters bound by name.
IConsultaPtr Consulta(TDBContext Ctx, const QString& Sql,
                      std::initializer_list<std::pair<const char*, QVariant>> Parametros = {});
// Runs it; the rows it changed.
int Executar(TDBContext Ctx, const QString& Sql, std::initializer_list<std::pair<const char*, QVariant>> Parametros);
int ProximoValorGerador(TDBContext Ctx, const char* Gerador);

// The logged-on user's code (Null without one) and name; Usuario -1 is him.
QVariant CodigoUsuario();
QVariant Usuario(int Usuario);
QString NomeUsuario();
QString CodigoEmpresa();
int IdEstacao();
// The current company's store sector (uSetorLoja.h).
int SetorLoja(TDBContext Ctx);
// The sector whose stock purchasing shows: the store's fiscal twin where the
// shop issues packing lists, the store otherwise.
int SetorEstoqueCompras(TDBContext Ctx);

// A product code as typed: padded with zeros to the company's code length
// unless products go by reference, the station reads barcodes in code fields
// or the length is not fixed; a text that is not a number is refused then.
void FormatarCodigoProduto(TField& Campo, const QString& Texto);

// A column of a row being written: whether its value changed, and its value
// after the write (the old one when it did not change).
bool Mudou(TDeltaDataSet& Delta, const char* Campo);
QVariant ValorDelta(TDeltaDataSet& Delta, const char* Campo);

// Applies Dados' log through Provedor; the first refused row's error is
// raised as it came (a screen shows its message), nothing written.
void AplicarAlteracoes(TClientDataSet& Dados, TDataSetProvider& Provedor);

// The money of one order line. SubTotal and ValorIpi are the line's as
// printed (two places, ABNT); Bruto, Desconto and Ipi keep four places, so
// that an order's sums round once, when shown.
struct TValoresItem {
    ::Currency Bruto, Desconto, Ipi, SubTotal, ValorIpi;
    ::Currency Total() const { return SubTotal + ValorIpi; }
};
TValoresItem ValoresItem(double Qtde, ::Currency Unitario, double Desconto, double PercIpi);

// "1.234,5" for quantities in messages (",0.###").
QString FormatarQtde(double Valor);

}  // namespace uCompras

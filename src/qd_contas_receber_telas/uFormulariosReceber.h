// Unit uFormulariosReceber: what the receivables' printed documents share:
// the title query of one title, typed reads of its fields and of a form's
// positions, money, masks and amounts in words as the forms print them, and
// the raw document on the station's boleto printer.
#pragma once

#include <Currency.h>
#include <dmConsulta.h>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <initializer_list>
#include <utility>

namespace uFormulariosReceber {

// The titles with their customer, the company's rates, their bank row (b.*),
// and the payment form and seller of the note they came from; without WHERE.
extern const QString ConsultaTitulos;
// One title of the current company by its id (parameter "id").
extern const QString SqlTitulo;

// Sql opened on the shared connection with its parameters bound.
IConsultaPtr Consulta(const QString& Sql, const QVariantMap& Parametros = {});
// The title Id of the current company; empty when it is another company's.
IConsultaPtr AbrirTitulo(int Id);
// Each title of the current company among Ids, in their order.
void ParaCadaTitulo(const QList<int>& Ids, const std::function<void(IConsulta&)>& Imprimir);

QString Texto(IConsulta& Q, const char* Campo);
// A position of a form's row; a Null column, or none, reads 0.
int Posicao(IConsulta& Q, const char* Campo);
// Empty for a Null date.
QString Data(IConsulta& Q, const char* Campo, const QString& Formato = QStringLiteral("dd/mm/yyyy"));
Currency Valor(IConsulta& Q, const char* Campo);
// With thousands separators and two decimals: 1.234,56.
QString Moeda(Currency V);

// The letters and digits of Valor in the "9" places of Mascara, blanks
// where Valor runs out.
QString Mascarar(QStringView Mascara, const QString& Valor);
QString MascaraCNPJ(const QString& Valor);
QString MascaraCPF(const QString& Valor);

// The amount in words (REAL, REAIS, CENTAVO, CENTAVOS) in lines of Largura,
// every line but the last justified to the full width.
QStringList Extenso(Currency V, int Largura);
// Line I of Linhas padded with "*" to Largura, or Largura "*" past their end.
QString LinhaExtenso(const QStringList& Linhas, int I, int Largura);

// The company's monthly interest rate and fine, in percent.
double JurosMora();
double PercMulta();
// The accounting value (money text) and number of the title's note; "0,00"
// and Vazio when it has none, or a note without number.
std::pair<QString, QString> NotaDoTitulo(IConsulta& Titulo, const QString& Vazio);

QByteArray Bytes(std::initializer_list<int> B);
bool JatoDeTinta();
// The station's boleto printer, when it is one of the installed printers;
// EQDPrintError(Mensagem) otherwise.
QString ImpressoraBoletos(const QString& Mensagem);
// The OK/Cancel box naming the printer; true on OK.
bool ConfirmarImpressora(const QString& Nome, const QString& Titulo);
// The row of a pseudo-bank holding a form's positions; Exception(Mensagem)
// when it is missing.
IConsultaPtr LerPosicoes(const QString& Codigo, const QString& Mensagem);
// One raw document on the printer Nome: any error drops the document whole
// and reaches the caller; after it the pass-through line is 0.
void NoDocumento(const QString& Nome, const std::function<void()>& Imprimir);

}  // namespace uFormulariosReceber

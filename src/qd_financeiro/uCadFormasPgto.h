// Unit uCadFormasPgto: what saving a payment form changes beyond its own
// row: a new form is open in every cash session already running, and an
// inactive form is no customer's default any more. Both run in the caller's
// transaction, so the form and its consequences are kept or lost together.
#pragma once

#include <dmConnection.h>

#include <QString>

namespace CadFormasPgto {

// The NF-e tPag codes with the texts the registry shows ("01. Dinheiro" ...
// "99. Outros"); CFe leaves out the four the CF-e does not know (14, 20, 21, 22).
QList<QPair<QString, QString>> CodigosFiscais(bool CFe);

// Every open cash session (status 1) gets a zero drawer row for form Codigo,
// under the session's own company; a session that has one keeps it. The
// number of rows written.
int IncluirNosCaixasAbertos(TDBContext Ctx, const QString& Codigo);

// Customers whose default payment was Codigo lose it; how many.
int RetirarPadraoDosClientes(TDBContext Ctx, const QString& Codigo);

}  // namespace CadFormasPgto

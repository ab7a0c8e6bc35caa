// Unit uPesquisaCredito: the statement of the credit search: the current
// company's credit movements given by sales returns, each with its holder's
// customer, note, order and return, under one condition chosen by field.
#pragma once

#include <uPesquisaRMA.h>

namespace uPesquisaCredito {

enum TCampo { CodigoCliente, CpfCnpj, NomeCliente, DataLancamento, NumeroDevolucao, ChaveAcesso, NumeroPedido };

// The field names the search offers, in TCampo's order.
QStringList NomesCampos();

using TConsulta = uPesquisaRMA::TConsulta;

// The statement's parts for Campo and the typed Texto (empty: every credit
// of a return), within Empresa. A holder carried by two customer rows is
// listed once, with the lowest code. A date or number that is none finds
// nothing rather than raising.
TConsulta Montar(int Campo, const QString& Texto, const QString& Empresa);

}  // namespace uPesquisaCredito

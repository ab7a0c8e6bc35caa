// Unit uCadastroEntregadores: the rules the delivery-person registry runs on
// the row of TEntregadores it edits: the address from the postal code, the
// company's data from the federal register, and the checks of a save.
#pragma once

#include <DB.h>
#include <KitConsultaCNPJ.h>

#include <QString>

namespace uCadastroEntregadores {

// Street, district, city, city code and state from the postal-code table
// for the row's ACEP; all five cleared when it is empty or unknown.
void PreencherEndereco(TDataSet& D);

// The company of CNPJ copied into the row (put in edit). Empty when done;
// otherwise the message to show, and the row is left as it was: a number
// that is not 14 digits, a look-up that failed (no network, refused,
// unreadable), a company not active ("Empresa inativa"), a city the table
// does not know.
QString CarregarEmpresa(TDataSet& D, IConsultaCNPJ& Consulta, const QString& CNPJ);

// Before a save: the name, the nickname and the CPF or CNPJ of the type;
// uAppCore::EValidationError (or Exception for the name) with the message.
void ValidarGravacao(TDataSet& D);

}  // namespace uCadastroEntregadores

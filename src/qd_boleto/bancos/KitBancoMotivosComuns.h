// What HSBC, Banco do Nordeste and Bic share: the return reasons they describe
// alike, the CNAB 400 remittance movement codes, and having no CNAB 240
// remittance.
#pragma once

#include "KitBoletoTipos.h"

#include <QString>

namespace KitBancoMotivosComuns {

// The bank's text of reason CodMotivo under an occurrence of kind Tipo; a
// kind or code the table lacks gives "NN - Outros Motivos".
QString Descricao(TKitTipoOcorrencia Tipo, int CodMotivo);

// The remittance movement code of an occurrence ("01" to register) and back.
QString CodigoRemessa(TKitTipoOcorrencia Tipo);
TKitTipoOcorrencia TipoRemessa(int Codigo);

// EKitBoleto: Banco has no CNAB 240 remittance; no file is written.
[[noreturn]] void RecusarRemessa240(const QString& Banco);

}  // namespace KitBancoMotivosComuns

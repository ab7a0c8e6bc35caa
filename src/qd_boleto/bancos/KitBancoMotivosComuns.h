// What HSBC, Banco do Nordeste and Bic share: the return reasons they describe
// alike, the CNAB 400 remittance movement codes, and having no CNAB 240
// remittance; and the return occurrence codes Bic and HSBC read alike.
#pragma once

#include "KitBoletoTipos.h"

#include <QString>

#include <span>

namespace KitBancoMotivosComuns {

// The bank's text of reason CodMotivo under an occurrence of kind Tipo; a
// kind or code the table lacks gives "NN - Outros Motivos".
QString Descricao(TKitTipoOcorrencia Tipo, int CodMotivo);

// The remittance movement code of an occurrence ("01" to register) and back.
QString CodigoRemessa(TKitTipoOcorrencia Tipo);
TKitTipoOcorrencia TipoRemessa(int Codigo);

// A return occurrence code as a bank reads and writes it; a null Texto marks a
// code only read, never written back.
struct TOcorrenciaRetorno {
    int Codigo;
    TKitTipoOcorrencia Tipo;
    const char* Texto;  // UTF-8
};

// Bic and HSBC read one table of return codes, but for a few codes each words
// or maps its own way: Proprias holds those, and is looked up before the table
// they share. The row of Codigo, or null when neither lists it.
const TOcorrenciaRetorno* OcorrenciaRetorno(std::span<const TOcorrenciaRetorno> Proprias, int Codigo);
// The lowest code, the bank's own rows first, that writes Tipo; 0 when none does.
int CodigoRetorno(std::span<const TOcorrenciaRetorno> Proprias, TKitTipoOcorrencia Tipo);
// The text of Codigo; empty for a code only read or listed by neither.
QString TextoRetorno(std::span<const TOcorrenciaRetorno> Proprias, int Codigo);

// EKitBoleto: Banco has no CNAB 240 remittance; no file is written.
[[noreturn]] void RecusarRemessa240(const QString& Banco);

}  // namespace KitBancoMotivosComuns

// Unit uCadastroEntregadores: the rules the delivery-person registry runs on
// the row of TEntregadores it edits: the address from the postal code, the
// company's data from the federal register, and the checks of a save.
#pragma once

#include <DB.h>
#include <KitConsultaCNPJ.h>

#include <QString>

namespace uCadastroEntregadores {

// The columns of a row's address.
struct TColunasEndereco {
    const char* CEP = "ACEP";
    const char* Endereco = "AENDERECO";
    const char* Bairro = "ABAIRRO";
    const char* Cidade = "ACIDADE";
    const char* CodMunicipio = "ACOD_MUNICIPIO";
    const char* UF = "AUF";
};
// The driver's: CEP, ENDERECO, BAIRRO, CIDADE, COD_MUNICIPIO, UF.
TColunasEndereco ColunasMotorista();

// Street, district, city, city code and state from the postal-code table
// for the row's postal code; all five cleared when it is empty or unknown.
void PreencherEndereco(TDataSet& D, const TColunasEndereco& Colunas = {});
// The IBGE code of the row's city in its state into the city-code column;
// untouched when the city is blank or the state has no such city.
void CodigoDaCidade(TDataSet& D, const TColunasEndereco& Colunas = {});

// The company of CNPJ copied into the row (put in edit). Empty when done;
// otherwise the message to show, and the row is left as it was: a number
// that is not 14 digits, a look-up that failed (no network, refused,
// unreadable), a company not active ("Empresa inativa"), a city the table
// does not know.
QString CarregarEmpresa(TDataSet& D, IConsultaCNPJ& Consulta, const QString& CNPJ);

// Before a save: the name and the nickname; Exception for the name,
// uAppCore::EValidationError for the nickname.
void ValidarGravacao(TDataSet& D);
// The CPF (may be blank) or CNPJ of the person type; uAppCore::EValidationError.
void ValidarDocumento(TDataSet& D);

// Whether the row's postal code needs the user's word: not blank, not 8
// digits in the state's range, and not marked as not to be warned about.
bool CepDuvidoso(TDataSet& D);
// The city, when one is given: known ("Cidade do endereço inválida"), and its
// code one of the state's.
void ValidarCidade(TDataSet& D);

}  // namespace uCadastroEntregadores

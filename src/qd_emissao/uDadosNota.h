// Unit uDadosNota: the note being typed, in memory. One header row (the
// columns of notas and the header's own transient fields) holds, as nested
// datasets, its items (with their import declarations and those declarations'
// additions), payments, receivable instalments and referenced documents; the
// production serials chosen for the note live in a dataset of their own. The
// emission form and the tax engine both reach these rows by the field names
// defined here, so a test can build the same note without the form.
//
// Money is fixed-point with four decimals (Currency); rates, factors, weights
// and quantities are doubles.
#pragma once

#include <QString>

class TClientDataSet;
class TDataSet;
class TFieldDefs;

namespace DadosNota {

// The dataset fields that nest one dataset in another.
inline QString CampoItens() { return QStringLiteral("Itens"); }
inline QString CampoPgtos() { return QStringLiteral("Pgtos"); }
inline QString CampoContasReceber() { return QStringLiteral("cdsContasReceber"); }
inline QString CampoNotasRef() { return QStringLiteral("cdsNotasRef"); }
inline QString CampoItensDI() { return QStringLiteral("ItensDI"); }
inline QString CampoAdicao() { return QStringLiteral("cdsAdicao"); }

// The structure of each dataset (nested ones included as their dataset fields).
void DefinirCamposCabecalho(TFieldDefs& Defs);
void DefinirCamposItens(TFieldDefs& Defs);
void DefinirCamposItensDI(TFieldDefs& Defs);
void DefinirCamposAdicao(TFieldDefs& Defs);
void DefinirCamposPgtos(TFieldDefs& Defs);
void DefinirCamposContasReceber(TFieldDefs& Defs);
void DefinirCamposNotasRef(TFieldDefs& Defs);
void DefinirCamposSeriaisProducao(TFieldDefs& Defs);

// The item fields that are not kept with the row: fator_red, CSOSN,
// AliqTrib, npreco_trans and nqtde_trans (filled by OnCalcFields, see
// TMotorFiscalNota::CalcularCamposItem), and the aggregates QtdeItens
// ("SUM(NQTDE)") and QtdeProdutos ("COUNT(acodproduto)"), active. Call on the
// item dataset before it is bound to its header.
void CriarCamposCalculadosItens(TDataSet& Itens);

// The header's calculated NVALORMERC and NVALORSERV (filled by the form's
// CalcularCamposNota). Call before the header is created.
void CriarCamposCalculadosCabecalho(TDataSet& Dados);

}  // namespace DadosNota

// The whole in-memory note: Dados is created empty and open, with the
// calculated header fields; Itens, Pgtos, ContasReceber and NotasRef are bound
// to its dataset fields, ItensDI to the items' and Adicao to the
// declarations'; SeriaisProducao is created empty on its own. Every dataset
// must be closed and without structure when called.
void CriarCamposNota(TClientDataSet& Dados, TClientDataSet& Itens, TClientDataSet& Pgtos,
                     TClientDataSet& ContasReceber, TClientDataSet& NotasRef, TClientDataSet& ItensDI,
                     TClientDataSet& Adicao, TClientDataSet& SeriaisProducao);

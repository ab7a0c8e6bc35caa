// Unit uDadosLancamento: the note being recorded, in memory. It keeps the
// emission's columns (uDadosNota: the header with its nested items, payments
// and references) and adds what an entry screen shows beside them: the names
// its header search joins in, the item's situation halves as the supplier's
// note printed them, the note's titles as rows of contasreceber, and the
// titles still to be generated. Loading a stored note copies the rows of the
// header search into these datasets, so their fields (and the form's
// reactions bound to them) stay the same from one note to the next.
#pragma once

#include <QString>

class TClientDataSet;
class TDataSet;

namespace DadosLancamento {

// The nested dataset field of the note's titles.
QString CampoTitulos();

}  // namespace DadosLancamento

// Dados created empty and open; Itens, Pgtos, Titulos and NotasRef bound to
// its dataset fields, ItensDI to the items' and Adicao to the declarations'
// (the emission's structure, left empty here); GerarContas created empty on
// its own. Every dataset must be closed and without structure when called.
void CriarCamposLancamento(TClientDataSet& Dados, TClientDataSet& Itens, TClientDataSet& Pgtos,
                           TClientDataSet& Titulos, TClientDataSet& NotasRef, TClientDataSet& ItensDI,
                           TClientDataSet& Adicao, TClientDataSet& GerarContas);

// Every data field of De that Para has too, by name, nulls included (dataset
// fields left out); Para must be in edit or insert state.
void CopiarCampos(TDataSet& De, TDataSet& Para);

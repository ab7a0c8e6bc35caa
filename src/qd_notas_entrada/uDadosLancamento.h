// Unit uDadosLancamento: the note being recorded, in memory. It keeps the
// emission's header columns (uDadosNota) and adds what an entry screen shows
// beside them: the names its header search joins in, the items as the entry
// computations know them (uItensNotaEntrada), the note's titles as rows of
// contasreceber, and the titles still to be generated. Loading a stored note copies the rows of the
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

// Dados created empty and open; Itens (the entry items' columns), Pgtos,
// Titulos and NotasRef bound to its dataset fields; GerarContas created
// empty on its own. Every dataset must be closed and without structure.
void CriarCamposLancamento(TClientDataSet& Dados, TClientDataSet& Itens, TClientDataSet& Pgtos,
                           TClientDataSet& Titulos, TClientDataSet& NotasRef, TClientDataSet& GerarContas);

// Every data field of De that Para has too, by name, nulls included (dataset
// fields left out); Para must be in edit or insert state.
void CopiarCampos(TDataSet& De, TDataSet& Para);

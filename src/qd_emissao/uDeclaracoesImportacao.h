// Unit uDeclaracoesImportacao: the import declarations (DI) of a note line and
// their additions as the emission forms hold them: the checks of a row before
// it is posted, the two code lists of the import grids, and the writing of an
// item's declarations inside the note's save transaction.
#pragma once

#include <DB.h>
#include <DBClient.h>
#include <IBDatabase.h>

#include <QString>

namespace DeclaracoesImportacao {

// The first failed check of the current declaration row, with ItemId in the
// message; empty when the row passes.
QString ProblemaDI(TDataSet& DIs, int ItemId);
// Likewise for the current addition row.
QString ProblemaAdicao(TDataSet& Adicoes, int ItemId);

// The look-up lists of the grids (Codigo integer, Descricao text 40).
void PreencherViasTransporte(TClientDataSet& Lista);
void PreencherFormasImportacao(TClientDataSet& Lista);

// Writes every declaration of DIs (and its additions) on the given
// transaction; additions are numbered 1, 2, 3 … in list order.
void GravarDI(TIBDatabase& Banco, TIBTransaction& Transacao, TClientDataSet& DIs, int NotaId, int NotaItemId);
void GravarAdicoes(TIBDatabase& Banco, TIBTransaction& Transacao, TClientDataSet& Adicoes, int DiId);

}  // namespace DeclaracoesImportacao

// Unit uFormularioNota: what printing a model-1 note on pre-numbered forms
// writes on the note row: the form numbers (and fiscal stamps) its pages
// took, and that it was printed. Runs on the print's own session and
// transaction, which it never starts, commits nor rolls back.
#pragma once

class IConnectionSession;

namespace FormularioNota {

// Forms FormIni to FormFin, no stamp.
void MarcarImpressa(IConnectionSession& Sessao, int NotaId, int FormIni, int FormFin);
// Forms FormIni to FormFin and stamps SeloIni to SeloFin.
void MarcarImpressaComSelo(IConnectionSession& Sessao, int NotaId, int FormIni, int FormFin, int SeloIni,
                           int SeloFin);

}  // namespace FormularioNota

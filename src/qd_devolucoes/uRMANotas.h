// Unit uRMANotas: what the three RMA note forms hold a note to before they
// fill it from an RMA and before they save it: the RMA's status each form
// takes and the operation codes it allows. The forms move the RMA (TRMA's
// forward steps) only once their note is stored, in the note's transaction.
#pragma once

#include <QString>

enum class TNotaRMA {
    Remessa,  // shipment for repair, status "2" to "3", CFOP 5915/6915
    Retorno,  // warranty return entry, "3" to "8"
    Entrega   // delivery to the customer, "8" to "9", CFOP 5949/6949
};

namespace uRMANotas {

// The status the form takes ("2", "3", "8").
QString StatusAceito(TNotaRMA Nota);
// EValidationError with the form's message when the RMA's Status is not the
// one it takes ("RMA aguardando retorno do fabricante", "RMA cancelado", ...).
void ConferirStatus(TNotaRMA Nota, const QString& Status);
// Before the RMA fills the note: an empty code asks for the operation, another
// code names the ones allowed. Nothing for the inbound form.
void ConferirCFOPCarga(TNotaRMA Nota, const QString& Cfop);
// Before the note is saved: "CFOP inválido. Só serão permitidos ...".
void ConferirCFOPGravacao(TNotaRMA Nota, const QString& Cfop);
// The sector list every RMA note offers (:acodempresa, :id): sector 9 alone,
// where their goods move.
QString SqlSetores();

}  // namespace uRMANotas

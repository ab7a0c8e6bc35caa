// Unit uServicosRomaneio: what the packing slips of the notes ask of a person
// (the printer question, a supervisor's release) and the slips drawn as
// reports (the inkjet slip in a preview, the delivery-note set printed at
// once), answered by the screens; set at start-up.
#pragma once

#include <QRPrntr.h>

#include <functional>

class QPrinter;
class TRomaneioNota;

void RegistrarServicosRomaneio();
void RemoverServicosRomaneio();

// The delivery-note set of the note Romaneio holds: the slip twice and the
// receipt stub, in this order, as one A4 document.
TQRPreparedReport PrepararNotaEntrega(TRomaneioNota& Romaneio);

// The set goes to the station's slip printer ("ImpressoraOrcamento" among the
// installed printers, else the default one) as one job, without a dialog.
// DestinoNotaEntrega, when set, gets the printer and the name chosen for it
// before the job starts, and may turn the job elsewhere (a PDF file).
void ImprimirNotaEntrega(TRomaneioNota& Romaneio);
std::function<void(QPrinter&, const QString& Impressora)>& DestinoNotaEntrega();

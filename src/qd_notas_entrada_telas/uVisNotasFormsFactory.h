// Unit uVisNotasFormsFactory: TVisNotasFormsFactory.AbrirNota, the door the
// screens of other subsystems use to show a stored note: it picks the viewer
// for the note's direction and model (inbound, outbound, consumer receipt),
// opens it on the note and, when asked, starts its cancellation.
#pragma once

#include <QString>

class TVisNotasFormsFactory {
public:
    enum TVisualizador { vnEntrada, vnSaida, vnCupom };

    // The viewer of a note of direction Tipo ("E" or "S") and model Modelo.
    // A model not below "79" in text order (receipts and reports such as
    // "79" to "83"): EValidationError "Não é possível abrir esse tipo de
    // documento.".
    static TVisualizador EscolherVisualizador(const QString& Tipo, const QString& Modelo);

    // The note NotaId in its viewer, an MDI child that frees itself on close;
    // Cancelar runs the viewer's cancellation right after. A note that does
    // not exist or cannot be shown raises before any form is created.
    static void AbrirNota(int NotaId, bool Cancelar = false);
};

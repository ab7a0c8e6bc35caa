// Unit dmRMA: what a fiscal note's cancellation asks of the warranty
// authorisations (table RMA): each authorisation keeps the notes of its
// goods entry, its shipment to the manufacturer, the return from it and the
// delivery back to the customer, and its status follows them. Unlinking a
// cancelled note steps the status back one stage and writes the history
// (RMA_HIST), in the caller's transaction, never committing.
#pragma once

#include <dmConnection.h>

class TRMA {
public:
    // Each acts only on the authorisations pointing at NotaId through its
    // link: the link cleared, the status stepped back (9 to 8 for the
    // delivery, 8 to 3 for the return, 3 to 2 for the shipment, 2 to 1 for the
    // entry) and a history line naming the note's number. An authorisation
    // pointing at the note in another status is refused (EOperacaoInvalida).
    // UsuarioId -1 is the logged-on user.
    static void DesvincularNotaSaida(int NotaId, int UsuarioId, TDBContext Ctx);
    static void DesvincularNotaRetorno(int NotaId, int UsuarioId, TDBContext Ctx);
    static void DesvincularNotaRemessa(int NotaId, int UsuarioId, TDBContext Ctx);
    static void DesvincularNotaEntrada(int NotaId, int UsuarioId, TDBContext Ctx);
};

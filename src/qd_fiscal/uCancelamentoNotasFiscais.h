// Unit uCancelamentoNotasFiscais: what the cancellation of a posted note
// writes besides its stock, order and commissions: the note and its lines
// marked cancelled, and its open titles cancelled with their sum given back
// to the participant's account. Every step runs in its caller's transaction,
// asks the cancellation's right ("CANC_NF") and refuses another company's note.
#pragma once

#include <dmConsulta.h>

class TCancelamentoNotasFiscais {
public:
    // The note and its lines with status "C".
    static void MarcarCancelada(int NotaId, TDBContext Ctx);
    // The note's open titles cancelled and their sum given back to the
    // participant's account (Direcao 0 inbound, any other outbound); without
    // that account the audit log says so and the titles are cancelled all the same.
    static void CancelarTitulos(int NotaId, int Direcao, TDBContext Ctx);
};

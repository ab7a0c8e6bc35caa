// Unit dmTiposNota: what the start-up needs of the note types: dropping the
// CFOPs a type was given that do not fit its kind of operation.
#pragma once

#include <QString>

class TTiposNota {
public:
    TTiposNota() = delete;

    // True when CFOP does not fit the operation kind Tipo (tipos_nota.atipo:
    // "01" sale, "02" purchase, "03" sale return, "04" purchase return, "05"
    // outgoing transfer, "06" incoming transfer, "07" other entries, "08"
    // other exits, "09" plain issue, "10" plain entry). 5929 and 6929 (the
    // note that goes with a fiscal receipt) fit only kind 09. A dot in the
    // code ("5.102") is ignored.
    static bool CFOPIncompativel(const QString& Tipo, const QString& CFOP);

    // Deletes every TIPOS_NOTA_CFOPS row whose CFOP does not fit its type, in
    // a transaction of its own: all of them or, on an error, none.
    static void CorrigirInconsistenciasCFOP();
};

// Unit repCanhotoRomaneioVantreck: the receipt stub of the delivery-note set:
// customer, slip number, date and the receiver's identification and
// signature, in one framed band.
#pragma once

#include <QuickRpt.h>

class TqrCanhotoRomaneioVantreck : public TQuickRep {
public:
    TqrCanhotoRomaneioVantreck();

    QString Cliente;   // "12 - NAME"
    QString Romaneio;  // the note's number; the date is when it prints
};

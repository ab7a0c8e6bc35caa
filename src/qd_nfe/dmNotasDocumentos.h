// Unit dmNotasDocumentos: the stored documents' procedures are class
// procedures of TNotas (dmNotas.h); this is what they take from the screens.
#pragma once

#include <QString>

#include <functional>

// The status window of the processed NF-e's e-mail: called with each text to
// show (the first opens the window with the hourglass cursor), then with an
// empty text to close it and restore the cursor, also after a failure. The
// screens install it; unset, nothing is shown.
using TStatusEmailNFe = std::function<void(const QString& Mensagem)>;
void DefinirStatusEmailNFe(TStatusEmailNFe Status);

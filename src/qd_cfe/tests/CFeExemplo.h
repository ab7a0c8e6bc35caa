// A sale with every group of the CF-e filled.
#pragma once

#include <uCFe.h>

#include <QString>

namespace CFeExemplo {

inline const QString Chave = QStringLiteral("35241211222333000181590009000040190000721234");

// Every field set to a value the writers keep (regime normal, PIS by rate,
// COFINS and both ST groups by quantity, two-decimal money).
void Preencher(uCFe::TCFe& CFe);

}  // namespace CFeExemplo

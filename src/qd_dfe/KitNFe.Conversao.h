// The NF-e event-type converter of the component kit.
#pragma once

#include "dfeConversao.h"

#include <QString>

// The NF-e event book read leniently (the same pairs as StrTotpEventoNFe).
TtpEvento ConverterTipoEvento(bool& Ok, const QString& Codigo);

// Start-up, after RegistrarConversaoTipoEventoNFe: registers ConverterTipoEvento
// under "NFe". The registry keeps the first registration, so NF-e codes keep
// converting through StrTotpEventoNFe; the call is kept to mirror the modules'
// initialisation order.
void RegistrarConverterTipoEvento();

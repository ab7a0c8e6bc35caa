// Text rules shared by the CNAB writers: remittance text travels as
// Windows-1252 and banks refuse accents and control characters.
#pragma once

#include <QString>

namespace KitCnabTexto {

// Latin letters with accents become their base letters (and a few symbols
// their look-alikes); every other character outside blank to "~" becomes a
// blank, except backspace, line feed and carriage return.
QString DobrarAcentos(const QString& Texto);

} // namespace KitCnabTexto

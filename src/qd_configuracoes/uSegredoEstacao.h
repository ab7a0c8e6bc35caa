// Unit uSegredoEstacao: the secrets a station file keeps (the points of
// sale's database login), never in clear. A value is ciphered with
// AES-256-GCM under the installation's key, 32 random bytes drawn once and
// kept in the database (CHAVE_SEGREDOS), so the station file alone, copied
// or read over a shoulder, gives nothing away, and a value altered in the
// file is refused rather than used.
#pragma once

#include <QString>

namespace SegredoEstacao {

// "gcm1:" followed by base64 of nonce (12 bytes), tag (16) and cipher text.
// An empty text stays empty (nothing to keep).
QString Cifrar(const QString& Texto);

// The text Cifrar ciphered into Valor; empty for an empty Valor.
// uAppCore::EValidationError naming Campo when Valor is not such a value or
// does not open with this installation's key.
QString Decifrar(const QString& Valor, const QString& Campo);

bool Cifrado(const QString& Valor);

}  // namespace SegredoEstacao

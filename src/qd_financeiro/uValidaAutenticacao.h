// Unit uValidaAutenticacao: tells whether a document-authentication code is
// one this system printed, and which document it names.
#pragma once

#include <QString>

class TValidadorAutenticacao {
public:
    TValidadorAutenticacao() = delete;

    // The code is deciphered with the process-wide cipher and split at each
    // "-" (a delimited list: blanks separate too, a quoted piece stays
    // whole). Genuine when the first and last pieces are the authentication
    // marker; Documento then holds the pieces between them, joined by "-".
    // Any failure (no cipher, a code that is not hex pairs) is "not genuine".
    static bool Validar(const QString& Chave, QString& Documento);
    // The same on a deciphered text.
    static bool ValidarTexto(const QString& Texto, QString& Documento);
};

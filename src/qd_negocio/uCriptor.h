// Unit uCriptor: the cipher of the documents' authentication codes. The
// code printed under a settled title's authentication is its text ciphered
// here, and the validation screen reads a typed code back the same way.
//
// It is a check code, not a signature: whoever knows the key can make one.
// The key is the company's personalisation number followed by a word drawn at
// random once per installation and kept in the settings row
// (TABPARAM.CHAVE_AUTENTICACAO), never in the program, so codes of one
// installation cannot be made with a copy of the program.
#pragma once

#include <QString>

class TCriptor {
public:
    TCriptor() = default;
    TCriptor(const TCriptor&) = delete;
    TCriptor& operator=(const TCriptor&) = delete;

    // Modo "E" ciphers Texto (bytes 1 to 254: Latin-1 characters) into hex
    // pairs, the first a random start value; "D" deciphers such pairs. Modo is
    // compared in upper case; any other mode answers an empty text. A cipher
    // text that is not whole hex pairs raises uAppCore::EValidationError.
    static QString Processar(const QString& Modo, const QString& Texto, const QString& Chave);
    QString Cifrar(const QString& Texto);
    QString Decifrar(const QString& Texto);

    // The run-time key: the personalisation number, then the installation's
    // word (drawn and stored the first time, in a transaction of its own).
    QString Chave();

private:
    QString FPalavra;  // the stored word, read once
};

// The text that opens and closes every document-authentication code this
// system prints ("BV7-QD-4711-BV7"); the validation screen looks for it.
inline constexpr char MarcadorAutenticacao[] = "BV7";

// The process-wide instance, owned by the start-up module (Tdm1).
extern TCriptor* Criptor;

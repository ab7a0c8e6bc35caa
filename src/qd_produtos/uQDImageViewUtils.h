// Unit uQDImageViewUtils: file helpers of the image screens and the image
// cache: temporary file names and names safe to use as files or folders.
#pragma once

#include <QString>

class TQDImageViewUtils {
public:
    // A new temporary file "TMP…" in the temporary folder (created empty, as
    // the system call did) with its extension replaced by Ext (".png"); the
    // name returned is that of a file that does not exist yet. A failure
    // raises EInOutError with the system's message.
    static QString TempFileName(const QString& Ext);
    // Texto as one file or folder name: every character other than letters,
    // digits, space, "-", "_" and "." becomes "_", and a name made of dots
    // only ("..") becomes underscores, so a server's id or a brand can never
    // reach outside the folder it is put in.
    static QString NomeArquivoSeguro(const QString& Texto);
};

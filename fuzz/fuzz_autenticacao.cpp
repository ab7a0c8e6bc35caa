// An authentication code typed into the validation screen: either refused
// with its message or read back into a text; and a text ciphered always reads
// back the same, for every byte but 0 and 255.
#include "FuzzComum.h"

#include <uAppCore.h>
#include <uCriptor.h>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Dados, size_t Tamanho) {
    QdFuzz::Iniciar();
    const QByteArray bytes = QdFuzz::Bytes(Dados, Tamanho);
    const QString chave = QStringLiteral("4QDXYZ");
    try {
        TCriptor::Processar(QStringLiteral("D"), QString::fromLatin1(bytes), chave);
    } catch (const uAppCore::EValidationError&) {
    }
    QString texto;
    for (const char c : bytes)
        if (uchar(c) != 0 && uchar(c) != 255) texto += QChar(uchar(c));
    const QString codigo = TCriptor::Processar(QStringLiteral("E"), texto, chave);
    if (TCriptor::Processar(QStringLiteral("D"), codigo, chave) != texto) std::abort();
    return 0;
}

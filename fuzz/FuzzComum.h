// What every fuzz target shares: the process set up once as the program sets
// itself up (Brazilian formats, an application object), and the bytes handed
// to the readers as the files they read.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace QdFuzz {

// Idempotent; every target calls it first.
void Iniciar();

inline QByteArray Bytes(const uint8_t* Dados, size_t Tamanho) {
    return QByteArray(reinterpret_cast<const char*>(Dados), qsizetype(Tamanho));
}

// A file of the target's own in a private temporary folder, rewritten at
// each input, for readers that only take a file name.
QString Arquivo(const QByteArray& Conteudo, const QString& Nome = QStringLiteral("entrada"));

}  // namespace QdFuzz

// The label chooser's file of product codes: every code it returns is a
// whole line of one to 14 characters without control characters; what it
// refuses names the line.
#include "FuzzComum.h"

#include <uCodigosEtiquetas.h>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Dados, size_t Tamanho) {
    QdFuzz::Iniciar();
    try {
        for (const QString& c : LerCodigosEtiquetas(QdFuzz::Bytes(Dados, Tamanho))) {
            if (c.trimmed().isEmpty() || c.size() > 14) std::abort();
            for (const QChar ch : c)
                if (ch.unicode() < 32) std::abort();
        }
    } catch (const EArquivoCodigos& e) {
        if (!e.Message().startsWith(QStringLiteral("Linha "))) std::abort();
    }
    return 0;
}

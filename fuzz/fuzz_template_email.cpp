// An e-mail body template placed beside the program: any bytes are read as
// Windows-1252 and expanded; text outside tags comes through unchanged and
// every tag's value is HTML-escaped.
#include "FuzzComum.h"

#include <Cp1252.h>
#include <uPedidoEmailUtils.h>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Dados, size_t Tamanho) {
    QdFuzz::Iniciar();
    const QString documento = Cp1252::Decode(QdFuzz::Bytes(Dados, Tamanho));
    int tags = 0;
    const QString corpo = ExpandirTags(documento, [&tags](const QString& Tag, const QStringList& Parametros) {
        ++tags;
        return EscaparHtml(Tag + Parametros.join(u' '));
    });
    if (tags == 0 && corpo != documento) std::abort();
    if (corpo.contains(QStringLiteral("<#")) && !documento.contains(QStringLiteral("<#"))) std::abort();
    return 0;
}

// A note file as the signing tool reads it: UTF-8 checked line by line,
// parsed with no DOCTYPE, the root checked; anything else is refused with a
// message, never misread.
#include "FuzzComum.h"

#include <AssinaturaNota.h>
#include <NfeCoreXml.h>
#include <SysUtils.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Dados, size_t Tamanho) {
    QdFuzz::Iniciar();
    try {
        TArquivoXml nota;
        LerNota(nota, QdFuzz::Bytes(Dados, Tamanho));
        nota.TextoNoCaminho({QStringLiteral("infNFe"), QStringLiteral("ide"), QStringLiteral("nNF")});
        nota.ObterXml();
    } catch (const Exception&) {
    }
    return 0;
}

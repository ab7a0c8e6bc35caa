// A stored CF-e as the receipt tools and the coupon queries read it: read into
// the document, and, when the read is whole, written again in the full form;
// and its layout as the consumer-receipt registration reads it first.
#include "FuzzComum.h"

#include <Classes.h>
#include <SysUtils.h>
#include <uCFe.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Dados, size_t Tamanho) {
    QdFuzz::Iniciar();
    try {
        uCFe::LerVersaoLayout(QdFuzz::Bytes(Dados, Tamanho));
    } catch (const Exception&) {
    }
    try {
        const auto cfe = uCFe::TCFeFactory::CriarCFe(QStringLiteral("0.09"), QString(), QString(), false);
        TMemoryStream fluxo(QdFuzz::Bytes(Dados, Tamanho));
        if (cfe->LerXml(fluxo)) {
            QString xml;
            cfe->GerarXml(false, xml);
        }
    } catch (const Exception&) {
    }
    return 0;
}

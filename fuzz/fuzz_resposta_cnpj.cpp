// The company-number service's answer: read whole or refused with a
// Portuguese message naming the line and the field.
#include "FuzzComum.h"

#include <KitConsultaCNPJ.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Dados, size_t Tamanho) {
    QdFuzz::Iniciar();
    try {
        const TEmpresaCNPJ e = LerRespostaCNPJ(QdFuzz::Bytes(Dados, Tamanho));
        // What the reader lets through is what the registry may copy.
        if (e.RazaoSocial.isEmpty() || (!e.CEP.isEmpty() && e.CEP.size() != 8) || (!e.UF.isEmpty() && e.UF.size() != 2))
            __builtin_trap();
    } catch (const EKitConsultaCNPJ&) {
    }
    return 0;
}

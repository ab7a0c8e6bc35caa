// The collector's count file "Importa.txt": read whole or refused with a
// message that names its line, never an exception of another kind, and every
// line read keeps an identification and a quantity that is not negative.
#include "FuzzComum.h"

#include <uContagemBalanco.h>

#include <cmath>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Dados, size_t Tamanho) {
    QdFuzz::Iniciar();
    try {
        int anterior = 0;
        for (const TLinhaContagem& l : LerArquivoContagem(QdFuzz::Bytes(Dados, Tamanho))) {
            if (l.Linha <= anterior || l.Identificacao.trimmed().isEmpty()) std::abort();
            if (!std::isfinite(l.Quantidade) || l.Quantidade < 0) std::abort();
            anterior = l.Linha;
        }
    } catch (const EArquivoContagem& e) {
        if (!e.Message().contains(QStringLiteral("Linha "))) std::abort();
    }
    return 0;
}

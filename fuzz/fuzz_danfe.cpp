// The DANFE program's input: a processed note, a correction letter or an
// EPEC answer, as the DANFE folder hands them over. The first byte chooses
// the reader; a note read is laid out whole, as printing it would.
#include "FuzzComum.h"

#include <DanfeDados.h>
#include <DanfeRelatorios.h>
#include <SysUtils.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Dados, size_t Tamanho) {
    QdFuzz::Iniciar();
    if (Tamanho == 0) return 0;
    const QByteArray xml = QdFuzz::Bytes(Dados + 1, Tamanho - 1);
    try {
        switch (Dados[0] % 3) {
        case 0: {
            const TDanfeNota nota = LerNotaDANFE(xml);
            if (nota.Modelo == QStringLiteral("65"))
                TqrDANFCe(nota).Prepare();
            else
                TqrDANFE(nota).Prepare();
            break;
        }
        case 1: {
            TDanfeNota nota;
            const TDanfeCartaCorrecao carta = LerCartaCorrecao(xml);
            TqrCartaCorrecao(carta, nota).Prepare();
            break;
        }
        default: {
            TDanfeNota nota;
            LerRetornoEPEC(xml, nota);
        }
        }
    } catch (const Exception&) {
    }
    return 0;
}

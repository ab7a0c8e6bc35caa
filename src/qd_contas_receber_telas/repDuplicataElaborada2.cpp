#include "repDuplicataElaborada2.h"

TqrDuplicataElaborada2::TqrDuplicataElaborada2() {
    Definir(QStringLiteral("qrlTituloFatura"), QStringLiteral("DUPLICATA"));
    Definir(QStringLiteral("qrlTituloDuplicatas"), QStringLiteral("DUPLICATA "));
}

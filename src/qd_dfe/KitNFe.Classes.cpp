#include "KitNFe.Classes.h"

TNFe::TNFe() {
    Emit.enderEmit.xPais = QStringLiteral("BRASIL");
    Emit.enderEmit.cPais = 1058;
    dest.enderDest.xPais = QStringLiteral("BRASIL");
    dest.enderDest.cPais = 1058;
}

#include "uDriversEcf.h"

#include "uBematechEcfImpl.h"
#include "uDarumaEcfImpl.h"

void RegistrarDriversEcf() {
    static bool registrados = false;
    if (registrados) return;
    registrados = true;
    RegistrarBematechEcf();
    RegistrarDarumaEcf();
}

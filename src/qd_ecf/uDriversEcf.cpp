#include "uDriversEcf.h"

#include "uBematechEcfImpl.h"

void RegistrarDriversEcf() {
    static bool registrados = false;
    if (registrados) return;
    registrados = true;
    RegistrarBematechEcf();
}

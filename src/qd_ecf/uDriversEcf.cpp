#include "uDriversEcf.h"

#include "uBematechEcfImpl.h"
#include "uDarumaEcfImpl.h"
#include "uElginEcfImpl.h"

void RegistrarDriversEcf() {
    static bool registrados = false;
    if (registrados) return;
    registrados = true;
    RegistrarBematechEcf();
    RegistrarDarumaEcf();
    RegistrarElginEcf();
}

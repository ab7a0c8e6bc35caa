// The fiscal-printer drivers the program offers, entered in the registry at
// start-up in the order Bematech, Daruma, Elgin. Nothing asks the registry
// for a driver: the program itself creates none.
#pragma once

// Registers the drivers once for the process; later calls add nothing.
void RegistrarDriversEcf();

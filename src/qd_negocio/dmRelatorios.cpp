#include "dmRelatorios.h"

TRelatorios* Relatorios = nullptr;

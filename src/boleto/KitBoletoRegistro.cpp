#include "KitBoletoRegistro.h"

#include "KitBancoBradesco.h"
#include "KitBancoBrasil.h"
#include "KitBancoMercantil.h"
#include "KitBancosParte2.h"

void RegistrarLayoutsBoleto() {
    RegistrarKitBancoBrasil();
    RegistrarKitBancoBradesco();
    RegistrarKitBancoMercantil();
    RegistrarKitBancosParte2();
}

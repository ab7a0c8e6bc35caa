#include "KitBoletoRegistro.h"

#include "KitBancoBradesco.h"
#include "KitBancoBrasil.h"
#include "KitBancoMercantil.h"

void RegistrarLayoutsBoleto() {
    RegistrarKitBancoBrasil();
    RegistrarKitBancoBradesco();
    RegistrarKitBancoMercantil();
}

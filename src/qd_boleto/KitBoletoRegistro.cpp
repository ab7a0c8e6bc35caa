#include "KitBoletoRegistro.h"

#include "KitBancoBRB.h"
#include "KitBancoBanestes.h"
#include "KitBancoBradesco.h"
#include "KitBancoBrasil.h"
#include "KitBancoCaixa.h"
#include "KitBancoItau.h"
#include "KitBancoMercantil.h"
#include "KitBancoSafra.h"
#include "KitBancoSantander.h"
#include "KitBancoSicredi.h"
#include "KitBancosSemLeiaute.h"

void RegistrarLayoutsBoleto() {
    RegistrarKitBancoBrasil();
    RegistrarKitBancoBanestes();
    RegistrarKitBancoBRB();
    RegistrarKitBancoBradesco();
    RegistrarKitBancoCaixa();
    RegistrarKitBancoItau();
    RegistrarKitBancoMercantil();
    RegistrarKitBancoSafra();
    RegistrarKitBancoSantander();
    RegistrarKitBancoSicredi();
    RegistrarKitBancosSemLeiaute();
}

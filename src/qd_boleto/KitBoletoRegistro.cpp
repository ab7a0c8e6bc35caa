#include "KitBoletoRegistro.h"

#include "KitBancoBanestes.h"
#include "KitBancoBradesco.h"
#include "KitBancoBrasil.h"
#include "KitBancoCaixa.h"
#include "KitBancoItau.h"
#include "KitBancoMercantil.h"
#include "KitBancoSantander.h"
#include "KitBancoSicredi.h"
#include "KitBancosSemLeiaute.h"

void RegistrarLayoutsBoleto() {
    RegistrarKitBancoBrasil();
    RegistrarKitBancoBanestes();
    RegistrarKitBancoBradesco();
    RegistrarKitBancoCaixa();
    RegistrarKitBancoItau();
    RegistrarKitBancoMercantil();
    RegistrarKitBancoSantander();
    RegistrarKitBancoSicredi();
    RegistrarKitBancosSemLeiaute();
}

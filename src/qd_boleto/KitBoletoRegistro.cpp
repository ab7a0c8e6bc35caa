#include "KitBoletoRegistro.h"

#include "KitBancoAilos.h"
#include "KitBancoBRB.h"
#include "KitBancoBanestes.h"
#include "KitBancoBanrisul.h"
#include "KitBancoBic.h"
#include "KitBancoBradesco.h"
#include "KitBancoBrasil.h"
#include "KitBancoCaixa.h"
#include "KitBancoHSBC.h"
#include "KitBancoItau.h"
#include "KitBancoMercantil.h"
#include "KitBancoNordeste.h"
#include "KitBancoSicoob.h"
#include "KitBancoSafra.h"
#include "KitBancoSantander.h"
#include "KitBancoSicredi.h"

void RegistrarLayoutsBoleto() {
    RegistrarKitBancoBrasil();
    RegistrarKitBancoAilos();
    RegistrarKitBancoBanestes();
    RegistrarKitBancoBanrisul();
    RegistrarKitBancoBic();
    RegistrarKitBancoBRB();
    RegistrarKitBancoBradesco();
    RegistrarKitBancoCaixa();
    RegistrarKitBancoHSBC();
    RegistrarKitBancoItau();
    RegistrarKitBancoMercantil();
    RegistrarKitBancoNordeste();
    RegistrarKitBancoSicoob();
    RegistrarKitBancoSafra();
    RegistrarKitBancoSantander();
    RegistrarKitBancoSicredi();
}

// The second group of bank layouts as the selector knows them so far: each
// answers with its bank's code and name and the base behaviour for the rest,
// so a company collecting through one of these banks can pick it today. Their
// own layouts replace these classes when they are built.
#pragma once

#include "KitBancoClass.h"

// One class per bank, named as the rest of the system names them.
#define QD_BANCO_PARTE2(Classe)                                                                                        \
    class Classe : public TKitBancoClass {                                                                             \
    public:                                                                                                            \
        explicit Classe(TKitBanco* AOwner);                                                                            \
    };

QD_BANCO_PARTE2(TKitBancoSantander)
QD_BANCO_PARTE2(TKitBanrisul)
QD_BANCO_PARTE2(TKitBancoSicoob)
QD_BANCO_PARTE2(TKitBancoHSBC)
QD_BANCO_PARTE2(TKitBancoNordeste)
QD_BANCO_PARTE2(TKitBancoBRB)
QD_BANCO_PARTE2(TKitBancoBic)
QD_BANCO_PARTE2(TKitBancoSafra)
QD_BANCO_PARTE2(TKitBancoAilos)

#undef QD_BANCO_PARTE2

// Makes the nine collection types available to the bank selector.
void RegistrarKitBancosParte2();

// The banks known by code and name only: each answers with its bank's code
// and name and the base behaviour for the rest, so a company collecting
// through one of them can pick it; having neither free field nor record
// layout, they refuse a slip and a remittance. A bank's own layout replaces its
// class here when it is built.
#pragma once

#include "KitBancoClass.h"

// One class per bank, named as the rest of the system names them.
#define QD_BANCO_SEM_LEIAUTE(Classe)                                                                                   \
    class Classe : public TKitBancoClass {                                                                             \
    public:                                                                                                            \
        explicit Classe(TKitBanco* AOwner);                                                                            \
    };

QD_BANCO_SEM_LEIAUTE(TKitBanrisul)

#undef QD_BANCO_SEM_LEIAUTE

// Makes these collection types available to the bank selector.
void RegistrarKitBancosSemLeiaute();

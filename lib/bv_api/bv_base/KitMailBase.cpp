#include "KitMailBase.h"

#include <algorithm>

TKitMail::~TKitMail() {
    for (TKitMail** r : FReferencias)
        *r = nullptr;
}

void TKitMail::Vincular(TKitMail** Referencia) {
    FReferencias.push_back(Referencia);
}

void TKitMail::Desvincular(TKitMail** Referencia) {
    std::erase(FReferencias, Referencia);
}

#include "KitBoletoWS.h"

#include "KitBoletoException.h"

void TKitWebService::SetCertificado(const QString& Value) {
    FCertificado = Value;
    ArquivoCRT.clear();
}

void TKitWebService::SetChavePrivada(const QString& Value) {
    FChavePrivada = Value;
    ArquivoKEY.clear();
}

void TKitWebService::Enviar() {
    throw EKitBoleto(QStringLiteral("Método Enviar não implementado no KitBoleto!"));
}

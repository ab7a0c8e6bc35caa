// The answers of the remote services read by the product side: the WMS
// server's "data" (products, orders, order checkings, login) and another
// store's stock. Each is read whole or refused with a Portuguese message.
#include "FuzzComum.h"

#include <SysUtils.h>
#include <uQdAppServerClient.h>
#include <uWmsClientImpl.h>

#include <QJsonArray>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Dados, size_t Tamanho) {
    QdFuzz::Iniciar();
    const QByteArray corpo = QdFuzz::Bytes(Dados, Tamanho);
    try {
        const QJsonObject j = DadosWms(corpo, false).toObject();
        TMapper::ToProduct(j);
        TMapper::ToOrder(j);
        TMapper::ToOrderChecking(j);
        TMapper::ToLoginResponse(j);
    } catch (const Exception&) {
    }
    try {
        for (const QJsonValue& v : DadosWms(corpo, true).toArray()) TMapper::ToOrderChecking(v.toObject());
    } catch (const Exception&) {
    }
    try {
        TEstoqueSimplificado estoque;
        TQdAppServerClient::LerResposta(corpo, estoque);
    } catch (const Exception&) {
    }
    return 0;
}

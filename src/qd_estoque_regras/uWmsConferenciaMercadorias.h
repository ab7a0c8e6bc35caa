// Unit uWmsConferenciaMercadorias: the product side of the outside WMS
// service, as the product save path uses it: find a product there by its
// code or create it, and send it a change. The server speaks JSON over HTTP
// under "api/v1/" and takes the installation's key in the header "x-api-key".
#pragma once

#include <QString>

class IConfiguration;

// Each call is one blocking request on the calling thread; errors reach the
// caller as uAppCore::EValidationError with the server's message.
class TWmsConferenciaMercadoriasServicos {
public:
    // Config must hold "server.end_point" (the base address; one trailing
    // "/" dropped) and "server.api_key"; EValidationError otherwise.
    explicit TWmsConferenciaMercadoriasServicos(const IConfiguration& Config);

    // Id of the server's product with that code (sku); when it has none, or
    // the look-up fails, the product is created there and Id is the new one.
    void ObterOuCriarProduto(const QString& Codigo, const QString& Descricao, const QString& Referencia,
                             const QString& CodBarras, QString& Id);
    // All four values are sent; an empty text for a value not changed.
    void AtualizarProduto(const QString& Id, const QString& Codigo, const QString& Descricao, const QString& Referencia,
                          const QString& CodBarras);

private:
    QString FEndPoint;
    QString FApiKey;
};

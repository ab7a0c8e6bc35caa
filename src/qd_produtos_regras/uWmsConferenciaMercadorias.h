// Unit uWmsConferenciaMercadorias: the WMS conference service as the layers
// below the orders reach it. The service itself (TWmsConferenciaMercadoriasServicos,
// unit uWmsServicos of the orders library) keeps products and sales orders in
// step with the outside WMS server; the product save path asks it to find or
// create a product there and to send a product's changes. It is registered at
// start-up through CriarWmsConferenciaMercadoriasServicos.
#pragma once

#include <dmConnection.h>
#include <uAppCore.h>

#include <QString>

#include <functional>
#include <memory>

class IWmsConferenciaMercadoriasServicos {
public:
    using TStatusEvent = std::function<void(const QString& Mensagem)>;

    virtual ~IWmsConferenciaMercadoriasServicos() = default;
    virtual void SetOnStatus(TStatusEvent Handler) = 0;
    virtual TStatusEvent GetOnStatus() const = 0;
    // ProductId of the server's product with that code (sku); when none, the
    // product is created there. A failed creation raises EValidationError
    // with the server's message; a failed look-up is only logged.
    virtual void SincronizarProduto(const QString& CodProduto, const QString& Descricao, const QString& Referencia,
                                    const QString& CodBarras, QString& ProductId) = 0;
    // All four members are sent, empty ones included; EValidationError on failure.
    virtual void AtualizarProduto(const QString& ProductId, const QString& CodProduto, const QString& Descricao,
                                  const QString& Referencia, const QString& CodBarras) = 0;
    // Writes produtos.product_id in Contexto, or in the service's session when
    // none is given (in a session of its own, committed, without either). No
    // commit in the first two cases.
    virtual void GravarProductId(const QString& CodProduto, const QString& ProductId,
                                 const TDBContext* Contexto = nullptr) = 0;
    virtual bool EnviarConferenciaEntrada(int PedidoId) = 0;
    virtual bool VerificarConferenciaEntrada(const QString& ConferenciaId) = 0;
    virtual bool ProcessarPedido(int PedidoId) = 0;
    virtual bool EnviarPedido(int PedidoId) = 0;
    virtual bool AtualizarPedido(int PedidoId) = 0;
    virtual bool BloquearPedido(int PedidoId) = 0;
    virtual bool DesbloquearPedido(int PedidoId) = 0;
    virtual bool CancelarPedido(int PedidoId) = 0;
};
using IWmsConferenciaMercadoriasServicosPtr = std::shared_ptr<IWmsConferenciaMercadoriasServicos>;

// The service's constructor (Sessao may be null for the product operations;
// Configuracao must hold "server.end_point" and "server.api_key", whose
// checks raise). Set by the start-up module, cleared when it goes.
using TCriarWmsConferenciaMercadorias = std::function<IWmsConferenciaMercadoriasServicosPtr(
    const IConnectionSessionPtr& Sessao, const IConfigurationPtr& Configuracao)>;
extern TCriarWmsConferenciaMercadorias CriarWmsConferenciaMercadoriasServicos;

// A new service through the registered constructor; EInvalidOperation when
// none is registered.
IWmsConferenciaMercadoriasServicosPtr NovoWmsConferenciaMercadorias(const IConnectionSessionPtr& Sessao,
                                                                    const IConfigurationPtr& Configuracao);

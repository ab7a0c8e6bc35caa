// A WMS service with no server behind it, for tests of what the product
// screens ask of it: every operation does nothing and answers false; a test
// overrides the product registration it looks at.
#pragma once

#include <uWmsConferenciaMercadorias.h>

class TWmsSemServidor : public IWmsConferenciaMercadoriasServicos {
public:
    void SetOnStatus(TStatusEvent) override {}
    TStatusEvent GetOnStatus() const override { return {}; }
    void AtualizarProduto(const QString&, const QString&, const QString&, const QString&, const QString&) override {}
    void GravarProductId(const QString&, const QString&, const TDBContext*) override {}
    bool EnviarConferenciaEntrada(int) override { return false; }
    bool VerificarConferenciaEntrada(const QString&) override { return false; }
    bool ProcessarPedido(int) override { return false; }
    bool EnviarPedido(int) override { return false; }
    bool AtualizarPedido(int) override { return false; }
    bool BloquearPedido(int) override { return false; }
    bool DesbloquearPedido(int) override { return false; }
    bool CancelarPedido(int) override { return false; }
};

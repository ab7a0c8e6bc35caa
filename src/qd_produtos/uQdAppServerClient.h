// Unit uQdAppServerClient: asks another store's application server for the
// stock of one product. One client per store and thread, owned by its caller.
#pragma once

#include <uQdAppServerClientIntf.h>

#include <uAppCore.h>

#include <QByteArray>
#include <QString>

class TQdAppServerClient {
public:
    explicit TQdAppServerClient(const IConfigurationPtr& Configuration);

    void ConsultarEstoque(const QString& CodProduto, const QString& Tipo, TEstoqueSimplificado& Estoque);

    // Fills Estoque from the answer's "data" and checks its "code"; refuses
    // what it cannot read whole naming the member (also the fuzz entry).
    static void LerResposta(const QByteArray& Corpo, TEstoqueSimplificado& Estoque);

private:
    IConfigurationPtr FConfig;
};

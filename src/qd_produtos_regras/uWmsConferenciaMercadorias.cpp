#include "uWmsConferenciaMercadorias.h"

TCriarWmsConferenciaMercadorias CriarWmsConferenciaMercadoriasServicos;

IWmsConferenciaMercadoriasServicosPtr NovoWmsConferenciaMercadorias(const IConnectionSessionPtr& Sessao,
                                                                    const IConfigurationPtr& Configuracao) {
    if (!CriarWmsConferenciaMercadoriasServicos)
        throw EInvalidOperation(QStringLiteral("O serviço de conferência do servidor WMS não está disponível"));
    return CriarWmsConferenciaMercadoriasServicos(Sessao, Configuracao);
}

// Unit uQdReportServerClient: downloads the PDF documents the report server
// renders (the printed purchase order, the purchase listing).
#pragma once

#include <uQdReportServerClientIntf.h>

class TQdReportServerClient : public IReportServerClient {
public:
    explicit TQdReportServerClient(const IConfigurationPtr& Configuration);

    QString GetEndpoint() const { return FEndpoint; }
    QString BaixarPedidoCompra(const IBundle& Parametros) override;
    QString BaixarListagemCompras(const IBundle& Parametros) override;

private:
    QString Baixar(const QByteArray& Url);

    IConfigurationPtr FConfig;
    QString FEndpoint;
};

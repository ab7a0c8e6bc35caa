// Unit uQdReportServer: the client of the report server, the local HTTP
// service that renders some documents as PDF, and the interface of the
// process-wide factory that hands clients out. No request is made yet.
#pragma once

#include <uAppCore.h>

#include <QString>

#include <memory>

class TQdReportServerClient {
public:
    // Reads the server's base address from the key "server.endpoint".
    explicit TQdReportServerClient(IConfigurationPtr Config);

    QString GetEndpoint() const { return FEndpoint; }

private:
    IConfigurationPtr FConfig;
    QString FEndpoint;
};

class IReportServerFactory {
public:
    virtual ~IReportServerFactory() = default;
    virtual std::unique_ptr<TQdReportServerClient> CriarCliente() = 0;
};
using IReportServerFactoryPtr = std::shared_ptr<IReportServerFactory>;

// The process-wide factory, set by the start-up module (Tdm1) at its end.
extern IReportServerFactoryPtr ReportServerFactory;

#include "uQdReportServer.h"

IReportServerFactoryPtr ReportServerFactory;

TQdReportServerClient::TQdReportServerClient(IConfigurationPtr Config)
    : FConfig(std::move(Config)), FEndpoint(FConfig->GetString(QStringLiteral("server.endpoint"))) {
    if (ILoggerPtr Log = GetLogger()) Log->Debug(QStringLiteral("Client criado com sucesso"));
}

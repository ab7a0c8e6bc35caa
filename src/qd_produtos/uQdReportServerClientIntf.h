// Unit uQdReportServerClientIntf: the report server's client as its callers
// see it, and the process-wide factory that hands clients out.
#pragma once

#include <uAppCore.h>

#include <QString>

#include <memory>

class IReportServerClient {
public:
    virtual ~IReportServerClient() = default;
    // Each returns the name of the PDF file written in the temporary folder.
    virtual QString BaixarPedidoCompra(const IBundle& Parametros) = 0;    // "lj", "id", "num"
    virtual QString BaixarListagemCompras(const IBundle& Parametros) = 0;  // "lj", "dt_ini", "dt_fin", "cod_forn", "status"
};

class TQdReportServerClient;

class IReportServerFactory {
public:
    virtual ~IReportServerFactory() = default;
    virtual std::unique_ptr<TQdReportServerClient> CriarCliente() = 0;
};
using IReportServerFactoryPtr = std::shared_ptr<IReportServerFactory>;

// The process-wide factory, set by the start-up module (Tdm1) at its end.
extern IReportServerFactoryPtr ReportServerFactory;

// Unit uTelasRegistradas: the screens and reports of the lower libraries that
// the hub's actions open. The hub names each by its class; one not built yet
// has no opener here, and its action does nothing.
#pragma once

class TMainFormController;

void RegistrarTelas(TMainFormController& Hub);

// The purchase orders' screen and the orders' history report.
void RegistrarTelasPedidosCompra(TMainFormController& Hub);

// The purchasing queries: the purchase-order advanced query.
void RegistrarTelasConsultasCompras(TMainFormController& Hub);

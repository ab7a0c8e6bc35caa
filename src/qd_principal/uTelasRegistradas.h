// Unit uTelasRegistradas: the screens and reports of the lower libraries that
// the hub's actions open. The hub names each by its class; one not built yet
// has no opener here, and its action does nothing.
#pragma once

class TMainFormController;

void RegistrarTelas(TMainFormController& Hub);

// The purchase orders' screen and the orders' history report.
void RegistrarTelasPedidosCompra(TMainFormController& Hub);

// The stock audit and count-aid dialogs, the stock listings and the daily
// sold-stock summary.
void RegistrarTelasEstoqueRelatorios(TMainFormController& Hub);

// The outbound sale emission screens.
void RegistrarTelasEmissaoSaida(TMainFormController& Hub);

// The outbound notes that are not sales: other operations, the special
// order copies, returns to suppliers and transfers.
void RegistrarTelasEmissaoSaidaOutras(TMainFormController& Hub);
void RegistrarTelasEmissaoSaidaSimples(TMainFormController& Hub);

// The purchasing queries: the purchase-order advanced query.
void RegistrarTelasConsultasCompras(TMainFormController& Hub);

// The freight bills: their entry form and their query screen.
void RegistrarTelasConhecimentosTransporte(TMainFormController& Hub);

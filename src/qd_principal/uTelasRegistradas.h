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

// The sale notes typed without an order (NF-e and model 1).
void RegistrarTelasEmissaoSaidaSemPedido(TMainFormController& Hub);

// The outbound notes that are not sales: other operations, the special
// order copies, returns to suppliers and transfers.
void RegistrarTelasEmissaoSaidaOutras(TMainFormController& Hub);
void RegistrarTelasEmissaoSaidaSimples(TMainFormController& Hub);
void RegistrarTelasEmissaoImportacao(TMainFormController& Hub);

// The inbound notes issued by the company: sales returns, other inbound
// operations and inbound transfers (NF-e and model 1).
void RegistrarTelasEmissaoEntrada(TMainFormController& Hub);

// The purchasing queries: the purchase-order advanced query.
void RegistrarTelasConsultasCompras(TMainFormController& Hub);

// The purchase-request advanced query and its supervisor authorisation.
void RegistrarTelasSolicitacoesCompras(TMainFormController& Hub);

// The purchase suggestion and minimum-stock tools and the suggestion report.
void RegistrarTelasSugestaoCompra(TMainFormController& Hub);

// The quotation screen and the purchase reports of the buyers.
void RegistrarTelasCotacao(TMainFormController& Hub);

// The price marking of the purchase notes that wait for it.
void RegistrarTelasMarcacaoPrecos(TMainFormController& Hub);

// The freight bills: their entry form and their query screen.
void RegistrarTelasConhecimentosTransporte(TMainFormController& Hub);

// The packing slip of services and the dialogs that correct the counters of
// model-1 notes, packing slips, NF-e, NFC-e and batches.
void RegistrarTelasEmissaoRomaneio(TMainFormController& Hub);

// The service invoices provided to customers.
void RegistrarTelasNotasServicos(TMainFormController& Hub);

// The outbound notes issued elsewhere: model-1 and consumer sales, and the
// NF-e returning goods to a supplier.
void RegistrarTelasLancamentoSaida(TMainFormController& Hub);

// The viewer of a stored note (TVisNotasFormsFactory.AbrirNota) behind the
// screens that show one: the product registry's purchases, the receivables
// query, the price marking and the freight bills.
void RegistrarTelasVisNotas(TMainFormController& Hub);

// The registration of consumer receipts (CF-e) read from their XML files.
void RegistrarTelasLanCFe(TMainFormController& Hub);

// The payables: the payable entry and the supplier invoices.
void RegistrarTelasPagar(TMainFormController& Hub);

// The fiscal-document console.
void RegistrarTelasFiscal(TMainFormController& Hub);
void RegistrarTelasConClientes(TMainFormController& Hub);

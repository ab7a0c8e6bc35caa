// Unit uTelasRegistradas: the screens and reports of the lower libraries that
// the hub's actions open. The hub names each by its class; one not built yet
// has no opener here, and its action does nothing.
#pragma once

#include <initializer_list>

class TMainFormController;

void RegistrarTelas(TMainFormController& Hub);

// One opener a screen: Tela is the class, or the action of an action-only
// opener, as the hub's rows name it.
struct TAberturaTela {
    const char* Tela;
    void (*Abrir)();
};
void RegistrarAberturas(TMainFormController& Hub, std::initializer_list<TAberturaTela> Telas);

// The settings, the printers, the users and their groups, the notifications, the registration and
// the about box, the deletion audit, the stations', users' and holidays' listings and the e-mail dialog.
void RegistrarTelasConfiguracoes(TMainFormController& Hub);

// The master data: customers and their groups, suppliers, sellers, companies, the accountant, places,
// banks, categories, payment profiles, fixed receipts and payments, default discounts and discount
// coupons, CFOPs, sectors and remote users, with their listings.
void RegistrarTelasCadastros(TMainFormController& Hub);

// The product registry and what it is filed under: groups and subgroups, units, brands, NCM, note
// types, states, references; the labels, the images upload, the reservations list and the sector's
// initial stock.
void RegistrarTelasCadastrosProdutos(TMainFormController& Hub);

// The stock: inventories and their items, the balance, movements and transfers, requisitions and
// their history, occurrences, and the inventory reports.
void RegistrarTelasEstoque(TMainFormController& Hub);

// The receivables: their entry, the invoices, the console and the reports by seller, place, collection
// and category.
void RegistrarTelasReceber(TMainFormController& Hub);

// The hub's order prompts (the number asked, the order's information) and the receipt printing.
void RegistrarTelasPedidos(TMainFormController& Hub);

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

// The inbound entry screens: notes issued by suppliers recorded with their
// stock, costs, payables and purchase-order settlement.
void RegistrarTelasLancamentoEntrada(TMainFormController& Hub);

// The MF-e registry and the fiscal-printer coupon query.
void RegistrarTelasCFe(TMainFormController& Hub);

// The fiscal-document console.
void RegistrarTelasFiscal(TMainFormController& Hub);

// The cancellation of posted notes and the voiding of NF-e/NFC-e numbers.
void RegistrarTelasFiscalCancelamento(TMainFormController& Hub);

// The SEFAZ queries of a note's status and of a taxpayer's registry, and the
// reprint of a model-1 note.
void RegistrarTelasConsultasSefaz(TMainFormController& Hub);

// The correction letters, the XML export by period and for the console's
// notes, and the note history with its report.
void RegistrarTelasFiscalCorrecaoExportacao(TMainFormController& Hub);

// The other inbound entry screens: model-1, NFA and NF-e purchases, other
// goods, other inbound notes, transfers, sale returns and the simple entry.
void RegistrarTelasLancamentoEntradaNotas(TMainFormController& Hub);

// The expenses, the cost centres and the budgets per cost centre and per category.
void RegistrarTelasDespesas(TMainFormController& Hub);
void RegistrarTelasRelatoriosDespesas(TMainFormController& Hub);

// The financial accounts manager and the accounts' balance report.
void RegistrarTelasFinanceiro(TMainFormController& Hub);

// The service invoices taken from suppliers, their queries and the seller query.
void RegistrarTelasServicosTomados(TMainFormController& Hub);

// The CF-e and NFC-e query and the cheque query.
void RegistrarTelasConsultasCFe(TMainFormController& Hub);
void RegistrarTelasConClientes(TMainFormController& Hub);

// The inbound and outbound advanced note queries.
void RegistrarTelasConAvanNotas(TMainFormController& Hub);

// The exchanges with outside systems: the Fortes AC Fiscal export.
void RegistrarTelasIntercambio(TMainFormController& Hub);

// Production orders: launch, movements, requisition attendance, printed order and history.
void RegistrarTelasProducao(TMainFormController& Hub);

// The management reports: sales summaries, sales in the period and by agreement.
void RegistrarTelasRelatorios(TMainFormController& Hub);

// The delivery orders, by hand and by route, their query, and the registries of
// delivery persons, drivers, vehicles, vehicle types and routes.
void RegistrarTelasEntregas(TMainFormController& Hub);

// The returns and RMA screens: the return reasons, the RMA registry and its
// reasons, the exchange requests and their listing, the returns in a period
// and by product, and the RMA follow-up.
void RegistrarTelasDevolucoes(TMainFormController& Hub);

// The money core's tools: the reversal of an order's payment and the check
// of a document's authentication code.
void RegistrarTelasFinanceiroCreditos(TMainFormController& Hub);
// The sales goals per seller and per mechanic, the holidays' registry, the net
// revenue evolution and the mechanics' sales volume.
void RegistrarTelasMetas(TMainFormController& Hub);
// The ledger: the chart of accounts, its overview with balances, the manual
// movements and the initial launch, and the result-centre roles.
void RegistrarTelasContabil(TMainFormController& Hub);
// The sellers' commission invoices: their closing, their reports and search,
// the commission report dialog and the services and parts commissions.
void RegistrarTelasComissoes(TMainFormController& Hub);
// The accounts' property, search and credit-approval dialogs and the financial
// launch dialogs.
void RegistrarTelasFinanceiroLancamentos(TMainFormController& Hub);
// The financial launches' query and the chart-of-accounts listing.
void RegistrarTelasFinanceiroConsultas(TMainFormController& Hub);
// The tax-reform CST and classification registries, ICMS rates, ANP codes
// and the tax-parameter listings the SPED file reads.
void RegistrarTelasSped(TMainFormController& Hub);
// The sales and order reports of a period.
void RegistrarTelasRelatoriosVendas(TMainFormController& Hub);
// The OFX reconciliation, the card brands, administrators, POS terminals and fee tables,
// and the payment-form registry.
void RegistrarTelasBancosCartoes(TMainFormController& Hub);
// The collection agents and instructions, the reading of bank return files, the title and
// cash-flow listings and the stock card query.
void RegistrarTelasCobrancaRetorno(TMainFormController& Hub);
// The sales-return form: its sale look-up, lines, validation and the return note.
void RegistrarTelasDevolucoesVenda(TMainFormController& Hub);
// Store credit: its management and search, the vouchers and the credit and return reports.
void RegistrarTelasCreditosDevolucao(TMainFormController& Hub);
// Orders by status and by product, point-of-sale movements and status, sales by station.
void RegistrarTelasRelatoriosPedidosPdv(TMainFormController& Hub);
// The stock statements: by sector, turnover, differences, adjustments, consumption forecast,
// the exportable cost statement, quantitative and group listings and the demonstratives.
void RegistrarTelasDemonstrativosEstoque(TMainFormController& Hub);
// Production planning: the monthly map, purchase needs, composition and process screens,
// cost, time and capacity queries, order and requisition queries and production reports.
void RegistrarTelasPlanejamentoProducao(TMainFormController& Hub);

// The six title listings of the receivables and payables.
void RegistrarTelasListagensTitulos(TMainFormController& Hub);

// The product listings: quantitative and group listings, similar products and products without sales.
void RegistrarTelasListagensProdutos(TMainFormController& Hub);

// Production capacity and the production and raw-material loss reports.
void RegistrarTelasRelatoriosProducao(TMainFormController& Hub);

// Advanced production order and requisition queries.
void RegistrarTelasConsultasProducao(TMainFormController& Hub);

// Delinquency by customer, monthly delinquency, credit risk and debtors.
void RegistrarTelasInadimplencia(TMainFormController& Hub);

// Register session reports and closings.
void RegistrarTelasRelatoriosCaixa(TMainFormController& Hub);

// Financial statements: income statement, indicators, trial balance, journals, reconciliation.
void RegistrarTelasDemonstrativosFinanceiros(TMainFormController& Hub);

// Result-centre listing, daily summaries, cash book and the revenue x expense charts.
void RegistrarTelasRelatoriosFinanceiros(TMainFormController& Hub);

// The financial statements in a customer's own layout.
void RegistrarTelasLayoutsClienteFinanceiro(TMainFormController& Hub);

// Fiscal note listings of the period, the ICMS and IPI registers, documents issued, numbering gaps.
void RegistrarTelasLivrosFiscais(TMainFormController& Hub);

// Fiscal summaries by CFOP, state and type, PIS/COFINS, note items, CST/CFOP and fiscal printers.
void RegistrarTelasResumosFiscais(TMainFormController& Hub);

// Management summaries of purchases, sales, receivables, payables and orders.
void RegistrarTelasResumosGerenciais(TMainFormController& Hub);

// Sales and order profitability, the sales result statement and commissions.
void RegistrarTelasLucratividade(TMainFormController& Hub);

// The advanced queries of orders, documents, receipts and sales.
void RegistrarTelasConsultasAvancadas(TMainFormController& Hub);

// Analytic sales summary, cancelled sales and the order listings.
void RegistrarTelasListagensVendasPedidos(TMainFormController& Hub);

// Commissions by payment form and by orders, and sales by seller.
void RegistrarTelasComissoesVendas(TMainFormController& Hub);

// The annual sales chart and the annual order summary by broker.
void RegistrarTelasGraficoAnualVendas(TMainFormController& Hub);

// Products sold per customer, reservations per order and the delivery listings.
void RegistrarTelasReservasEntregas(TMainFormController& Hub);

// The queries of documents by product, document items and electronic receipts.
void RegistrarTelasConsultasDocumentos(TMainFormController& Hub);

// The queries of products without sales, sales per hour and goals versus sales.
void RegistrarTelasConsultasVendas(TMainFormController& Hub);

// The data transfer file, its importer and viewer, and inventory import and export.
void RegistrarTelasIntercambioDados(TMainFormController& Hub);

// The advanced product query.
void RegistrarTelasConsultaAvancadaProdutos(TMainFormController& Hub);

// Price-table maintenance and its rounding dialog.
void RegistrarTelasTabelasPreco(TMainFormController& Hub);

// Promotional price tables.
void RegistrarTelasPromocoes(TMainFormController& Hub);

// Bulk product editing.
void RegistrarTelasEdicaoProdutos(TMainFormController& Hub);

// The product image editor and sending products to the WMS server.
void RegistrarTelasImagensWmsProdutos(TMainFormController& Hub);

// The NCM table, its import and update, and the CEST file.
void RegistrarTelasTabelaNCM(TMainFormController& Hub);

// The IBPT table import and the SysPDV export.
void RegistrarTelasIbptSysPdv(TMainFormController& Hub);

// Initial stock balance, the product transfer database, stock-count and scale files.
void RegistrarTelasEstoqueArquivos(TMainFormController& Hub);
void RegistrarTelasMigracao(TMainFormController& Hub);

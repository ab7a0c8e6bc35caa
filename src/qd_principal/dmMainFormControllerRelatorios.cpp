// The hub's actions of the menus of reports, one row per action (the main
// window builds its menus from these rows), and what runs them: a report
// dialog with the report or executor its row names, the hub's executors and
// the special report handlers.
#include "dmMainFormController.h"

#include <Forms.h>
#include <fmDlgParamRelPeriodo.h>

#include <QVariantList>

#include <initializer_list>

namespace dmMainFormControllerRelatorios_impl {
using enum THabilitacao;
using enum TExibicao;
using enum TAbertura;

constexpr TDefAcao Tabela[] = {
    {"actRelEtiquetasPreco", "Relatorios", "Etiquetas de preços (Modelo: Cêra, confecção e etc)",
     "Etiquetas de preços (Modelo: Cêra, confecção e etc)", Acesso, "RCODBAR", Visivel, "", Modal,
     "TfrmDlgEtiquetasPreco"},
    {"actRelAuditoriaProduto", "Relatorios", "Auditoria do Estoque", "Abre a auditoria do Estoque", Acesso,
     "RAUDITORIA", Visivel, "", Modal, "TfrmDlgParamRelAuditoria"},
    {"actRelAuxilioBalanco", "Relatorios", "Auxílio ao Balanço", "Abre o auxílio ao Balanço", Acesso, "AUXBALANCO",
     Visivel, "", Modal, "TfrmDlgParamRelAuxBalanco"},
    {"actRelAQuemEstouDevendo", "Relatorios", "A Quem Estou Devendo?", "A Quem Estou Devendo?", Acesso, "QUEMDEVENDO",
     Visivel, "", Modal, "TfrmDlgParamRelAQuemEstouDevendo"},
    {"actRelVendasPorVendedor", "Relatorios", "Vendas por Vendedor", "Vendas por Vendedor", Acesso, "RVENDPVEND",
     Visivel, "", DialogoRelatorio, "TfrmDlgParamRelVendasPorVendedor", "", -1, "ExecutarRelVendasPorVendedor"},
    {"actRelNotasFiscaisEntNoPeriodo", "Relatorios", "NF's de Entrada no Período", "NF's de Entrada no Período", Acesso,
     "REL_NF_ENT_PER", Visivel, "", Modal, "TfrmDlgParamRelNotasFiscaisEntNoPeriodo"},
    {"actRelNotasFiscaisSaiNoPeriodo", "Relatorios", "NF's de Saída no Período", "NF's de Saída no Período", Acesso,
     "REL_NF_SAI_PER", Visivel, "", Modal, "TfrmDlgParamRelNotasFiscaisSaiNoPeriodo"},
    {"actRelComprasPorFornecedor", "Relatorios", "Compras por Fornecedor", "Compras por Fornecedor", Acesso,
     "REL_CPR_FORN", Visivel, "", Modal, "TfrmDlgParamRelComprasPorFornecedor"},
    {"actRelProdutosSemSaida", "Relatorios", "Produtos Sem Saída a Mais de \"N\" Dias",
     "Produtos Sem Saída a Mais de \"N\" Dias", Acesso, "REL_PRO_SEM_SAI", Visivel, "", Modal,
     "TfrmDlgParamRelProdutosSemSaida"},
    {"actRelDemonstrativoCustos", "Relatorios", "Demonstrativo do Estoque - Custos",
     "Abre o demonstrativo do Estoque - Custos", Acesso, "REL_DEM_CST", Visivel, "", Modal,
     "TfrmDlgParamRelDemonstrativoCustos"},
    {"actRelDemonstrativoSaidas", "Relatorios", "Demonstrativo do Estoque - Saídas",
     "Abre o demonstrativo do Estoque - Saídas", Acesso, "REL_DEM_VDA", Visivel, "", Modal,
     "TfrmDlgParamRelDemonstrativoVendas"},
    {"actRelDemonstrativoSimplificado", "Relatorios", "Demonstrativo de Vendas - Simplificado",
     "Abre o demonstrativo de Vendas - Simplificado", Acesso, "REL_DEM_VDA_SIM", Visivel, "", Modal,
     "TfrmDlgParamRelDemonstVendasSimplificado"},
    {"actRelDemonstrativoAvancado", "Relatorios", "Demonstrativo do Estoque Avançado",
     "Abre o demonstrativo do Estoque Avançado", Acesso, "REL_DEM_VDA", Visivel, "", Vazio, ""},
    {"actRelPedidoCompra", "Relatorios", "Pedido de compras", "Abre o pedido de compras", Acesso, "NRELPEDCOMPRA",
     Visivel, "", Modal, "TfrmDlgParamRelListagemPedidosCompra"},
    {"actRelSugestaoCompra", "Relatorios", "Sugestão de Compra", "Abre a sugestão de Compra", Acesso, "RSUGCOMPRA",
     Visivel, "", Modal, "TfrmDlgParamRelSugestaoCompra"},
    {"actRelVendasNoPeriodo", "Relatorios", "Vendas no Período", "Vendas no Período", Acesso, "RVENDPER", Visivel, "",
     Modal, "TfrmDlgParamRelVendasPeriodo"},
    {"actRelVendasPorCliente", "Relatorios", "Vendas no Período por Cliente", "Vendas no Período por Cliente", Acesso,
     "RVENDAS_CLI", Visivel, "", Modal, "TfrmDlgParamRelVendasPorCliente"},
    {"actRelVendasVendedorClasseProduto", "Relatorios", "Vendas por Vendedor/Grupo/Produto",
     "Vendas por Vendedor/Grupo/Produto", Acesso, "VENDASPCLASSE", Visivel, "", Modal, "TfrmDlgParamRelVendas"},
    {"actRelVendasFornecedorFabricante", "Relatorios", "Vendas por Fornecedor/Fabricante",
     "Vendas por Fornecedor/Fabricante", Acesso, "REL_VENDA_FORN", Visivel, "", Modal,
     "TfrmDlgParamRelVendasPorFornecedor"},
    {"actRelVendasPorProduto", "Relatorios", "Vendas no Período por Produto", "Vendas no Período por Produto", Acesso,
     "RVENDPP", Visivel, "", Modal, "TfrmDlgParamRelVendasNoPeriodoPorProduto"},
    {"actRelVendasPorVendedorProduto", "Relatorios", "Vendas por Vendedor/Produto", "Vendas por Vendedor/Produto",
     Bloqueada, "", Visivel, "", Vazio, ""},
    {"actRelVendasPorConvenio", "Relatorios", "Vendas no Período por Convênio", "Vendas no Período por Convênio",
     Acesso, "RVENDPC", Visivel, "", Modal, "TfrmDlgParamRelVendasPorConvenio"},
    {"actRelVendasLucratividade", "Relatorios", "Vendas por Lucratividade", "Vendas por Lucratividade", Acesso,
     "RLUCRAT", Visivel, "", Modal, "TfrmDlgParamRelLucratividade"},
    {"actRelVendasPorFormaPgto", "Relatorios", "Vendas por Forma de Pgto", "Vendas por Forma de Pgto", Acesso,
     "RVENDFP", Visivel, "", Modal, "TfrmDlgParamRelVendasPorFormaPgto"},
    {"actRelTrocas", "Relatorios", "Relatório de Trocas Efetuadas no Período",
     "Abre o relatório de Trocas Efetuadas no Período", Acesso, "REL_TRO_EFE_PER", Clientes, "4,8,16,19,25,26,28",
     Vazio, ""},
    {"actRelStatusAtualPdvs", "Relatorios", "Status Atual dos Caixas",
     "Abre o status Atual dos Caixas (abertura e fechamento do caixa: no programa do PDV)", Acesso, "STATUSPDVS",
     Visivel, "", Relatorio, "TqrStatusPDV"},
    {"actRelMovimentacaoPdvs", "Relatorios", "Status dos PDV's por forma de pagamento no período",
     "Abre o status dos PDV's por forma de pagamento no período", Acesso, "MOVPDVS", Visivel, "", Modal,
     "TfrmDlgParamRelMovPDVsNoPeriodoPorEstacao"},
    {"actRelCurvaAbcDasVendasNoPeriodo", "Relatorios", "Curva ABC das Vendas no Período",
     "Abre a curva ABC das Vendas no Período", Acesso, "RCURVAABC", Visivel, "", Vazio, ""},
    {"actRelCurvaAbcDasVendasPorFabricante", "Relatorios", "Curva ABC das Vendas por Fabricante",
     "Abre a curva ABC das Vendas por Fabricante", Acesso, "RCURVAABC", Visivel, "", Vazio, ""},
    {"actRelCurvaAbcDasVendasNoPeriodoClasse", "Relatorios", "Curva ABC das Vendas no Período por Classe",
     "Abre a curva ABC das Vendas no Período por Classe", Acesso, "RCURVAABC", Visivel, "", Vazio, ""},
    {"actRelComissaoDosVendedoresNoPeriodo", "Relatorios", "Comissão dos Vendedores no Período",
     "Abre a comissão dos Vendedores no Período", Acesso, "RCOMISVEN", Clientes, "4", Especial,
     "TfrmDlgParamRelPeriodo", "", -1, "TqrComissoesTremol"},
    {"actRelComissaoDosVendedoresNoPeriodoFP", "Relatorios", "Comissão dos Vendedores no Período por Forma Pgto",
     "Abre a comissão dos Vendedores no Período por Forma Pgto", Acesso, "RCOMISVENFP", ClienteNao4, "", Modal,
     "TfrmDlgParamRelComissaoPorFormasPgto"},
    {"actRelClientesNaoCompramNDias", "Relatorios", "Clientes que não Compram a Mais de \"N\" Dias",
     "Clientes que não Compram a Mais de \"N\" Dias", Acesso, "REL_CL_N_CP_NDI", Visivel, "", Modal,
     "TfrmDlgParamRelClienteNaoCompraNDias"},
    {"actRelFluxoCaixa", "Relatorios", "Fluxo de Caixa", "Abre o fluxo de Caixa", Acesso, "FLUXOCAIXA", Visivel, "",
     Especial, "TfrmDlgParamRelFluxoCaixa", "", -1, "TqrFluxoCxSintetico"},
    {"actRelRecebimentosConvenio", "Relatorios", "Recebimentos dos Convênio", "Recebimentos dos Convênio", Acesso,
     "RCRCONV", Visivel, "", Vazio, ""},
    {"actRelQuemEstaComDinheiro", "Relatorios", "Quem Está Com Meu Dinheiro?", "Quem Está Com Meu Dinheiro?", Acesso,
     "QUEMESTACDIN", Visivel, "", Vazio, ""},
    {"actRelOndeEstaODinheiro", "Relatorios", "Onde Está o Meu Dinheiro?", "Onde Está o Meu Dinheiro?", Acesso,
     "ONDEESTADIN", Visivel, "", Vazio, ""},
    {"actRelContasReceberPorLocalidade", "Relatorios", "Contas a Receber por Localidade",
     "Contas a Receber por Localidade", Acesso, "REL_REC_LOCAL", Visivel, "", Modal, "TfrmDlgParamRelCRLocalidade"},
    {"actRelContasReceberPorCategoria", "Relatorios", "Contas a Receber por Categoria",
     "Contas a Receber por Categoria", Acesso, "REL_REC_POR_CAT", Visivel, "", DialogoRelatorio,
     "TfrmDlgParamRelTitulosPorCategoria", "", -1, "TqrContasAReceberPorCategoriaAnalitico"},
    {"actRelContasReceberPorVendedor", "Relatorios", "Contas a Receber por Vendedor", "Contas a Receber por Vendedor",
     Acesso, "REL_REC_POR_VDR", Visivel, "", Modal, "TfrmDlgParamRelCRVendedor"},
    {"actRelContasReceberCobranca", "Relatorios", "Contas a Receber Para Cobrança", "Contas a Receber Para Cobrança",
     Acesso, "REL_REC_COBRANC", Oculta, "", Modal, "TfrmDlgParamRelCRCobranca"},
    {"actRelPraOndeEstaIndoDinheiro", "Relatorios", "Para Onde Está Indo o Meu Dinheiro?",
     "Para Onde Está Indo o Meu Dinheiro?", Acesso, "RPAGAS", Visivel, "", Modal,
     "TfrmDlgParamRelPraOndeEstaIndoDinheiro"},
    {"actRelContasPagarCategoria", "Relatorios", "Contas a Pagar por Categoria", "Contas a Pagar por Categoria", Acesso,
     "REL_PAG_POR_CAT", Visivel, "", DialogoRelatorio, "TfrmDlgParamRelTitulosPorCategoria", "", -1,
     "TqrContasAPagarPorCategoriaAnalitico"},
    {"actRelContasPagarXPagasFornecedor", "Relatorios", "Contas à Pagar x Pagas por Fornecedor",
     "Contas à Pagar x Pagas por Fornecedor", Bloqueada, "", Visivel, "", Vazio, ""},
    {"actRelListaOcorrencias", "Relatorios", "Lista de Ocorrências", "Abre a lista de Ocorrências", Acesso,
     "OCORRENCIAS_LST", Visivel, "", Modal, "TfrmDlgParamRelOcorrencias"},
    {"actRelListagemUFs", "Relatorios", "Listagem de UF's", "Abre a listagem de UF's", Impressao, "REGIOES", Visivel,
     "", Relatorio, "TqrListagemUFs"},
    {"actImpressaoRecibo", "Relatorios", "Impressão de Recibos", "Abre a impressão de Recibos", Acesso,
     "REL_IMP_RECIBO", Visivel, "", Modal, "TfrmDlgEmissaoRecibos"},
    {"actRelListagemCFOPs", "Relatorios", "Listagem de CFOP's", "Abre a listagem de CFOP's", Impressao, "CFOS", Visivel,
     "", Relatorio, "TqrListagemCFOPs"},
    {"actRelListagemCategorias", "Relatorios", "Listagem de Categorias", "Abre a listagem de Categorias", Impressao,
     "CATEGORIAS", Visivel, "", Relatorio, "TqrListagemCategorias"},
    {"actRelListagemBancos", "Relatorios", "Listagem de Bancos", "Abre a listagem de Bancos", Impressao, "BANCOS",
     Visivel, "", Relatorio, "TqrListagemBancos"},
    {"actRelListagemUsuarios", "Relatorios", "Listagem de Usuários", "Abre a listagem de Usuários", Impressao,
     "USUARIOS", Visivel, "", Relatorio, "TqrListagemUsuarios"},
    {"actRelListagemEstacoes", "Relatorios", "Listagem de Estações", "Abre a listagem de Estações", Impressao,
     "ESTACOES", Visivel, "", Relatorio, "TqrListagemEstacoes"},
    {"actRelHistoricoPedido", "Relatorios", "Relatório de Histórico do Pedido / OS",
     "Abre o relatório de Histórico do Pedido / OS", Acesso, "REL_HIST_PED", Visivel, "", Especial,
     "TfrmDlgGetNumPedido", "", -1, "TqrPedidosHist"},
    {"actRelPedidosListagem", "Relatorios", "Listagem de Pedidos", "Abre a listagem de Pedidos", Acesso, "P_RESU_PED1",
     Visivel, "", Modal, "TfrmDlgParamRelResumoPedidos1"},
    {"actRelPedidosPorProduto", "Relatorios", "Pedidos por Produto", "Pedidos por Produto", Acesso, "P_RESU_PED3",
     Visivel, "", Modal, "TfrmResumoPedidos3"},
    {"actRelPedidosPorStatus", "Relatorios", "Pedidos por Status", "Pedidos por Status", Acesso, "P_PEDIDO_STATUS",
     Visivel, "", Modal, "TfrmDlgParamRelPedidos_Status"},
    {"actRelListagemPedidosEmitidosPeriodo", "Relatorios", "Listagem de Pedidos Emitidos no Período",
     "Abre a listagem de Pedidos Emitidos no Período", Acesso, "REL_DAV_EMIT", Visivel, "", DialogoRelatorio,
     "TfrmDlgParamRelPedidosPeriodo", "", -1, "ExecutarRelPedidosEmitidos"},
    {"actRelListagemPedidosFaturadosPeriodo", "Relatorios", "Listagem de Pedidos Faturados no Período",
     "Abre a listagem de Pedidos Faturados no Período", Acesso, "REL_DAV_FAT", Visivel, "", DialogoRelatorio,
     "TfrmDlgParamRelPedidosPeriodo", "", -1, "ExecutarRelPedidosFaturados"},
    {"actRelVendasNoPeriodoPorEstacao", "Relatorios", "Vendas no Período por Estação", "Vendas no Período por Estação",
     Acesso, "REL_VD_PER_EST", Visivel, "", Modal, "TfrmDlgParamRelVendasNoPeriodoPorEstacao"},
    {"actRelResumoVendasPorClasse", "Relatorios", "Resumo de Vendas por Grupo de Produto",
     "Abre o resumo de Vendas por Grupo de Produto", Acesso, "RELS_RESUMO_VEN", Visivel, "", DialogoRelatorio,
     "TfrmDlgParamRelResumoVendas", "", -1, "TqrResumoVendasPorClasse"},
    {"actRelResumoVendasPorSubclasse", "Relatorios", "Resumo de Vendas por Subgrupo de Produto",
     "Abre o resumo de Vendas por Subgrupo de Produto", Acesso, "RELS_RESUMO_VEN", Visivel, "", DialogoRelatorio,
     "TfrmDlgParamRelResumoVendas", "", -1, "TqrResumoVendasPorSubclasse"},
    {"actRelResumoVendasFabricante", "Relatorios", "Resumo de Vendas por Fabricante",
     "Abre o resumo de Vendas por Fabricante", Acesso, "RELS_RESUMO_VEN", Visivel, "", DialogoRelatorio,
     "TfrmDlgParamRelResumoVendas", "", -1, "TqrResumoVendasPorFabricante"},
    {"actRelResumoVendasPorVendedor", "Relatorios", "Resumo de Vendas por Vendedor",
     "Abre o resumo de Vendas por Vendedor", Acesso, "RELS_RESUMO_VEN", Visivel, "", DialogoRelatorio,
     "TfrmDlgParamRelResumoVendas", "", -1, "TqrResumoVendasPorVendedor"},
    {"actRelResumoVendasPorMunicipio", "Relatorios", "Resumo de Vendas por Municipio",
     "Abre o resumo de Vendas por Municipio", Acesso, "RELS_RESUMO_VEN", Visivel, "", DialogoRelatorio,
     "TfrmDlgParamRelResumoVendas", "", -1, "TqrResumoVendasPorMunicipio"},
    {"actRelResumoVendasRegiao", "Relatorios", "Resumo de Vendas por Região", "Abre o resumo de Vendas por Região",
     Acesso, "RELS_RESUMO_VEN", Visivel, "", DialogoRelatorio, "TfrmDlgParamRelResumoVendas", "", -1,
     "TqrResumoVendasPorRegiao"},
    {"actRelReservasPorPedido", "Relatorios", "Relação de Reservas por Pedidos de Vendas e Ordens de Serviços",
     "Abre a relação de Reservas por Pedidos de Vendas e Ordens de Serviços", Acesso, "REL_RESERV_PED", Visivel, "",
     Modal, "TfrmDlgParamRelReserPorPedidoVenda"},
    {"actRelInventario", "Relatorios", "Relatório de Inventário", "Abre o relatório de Inventário", Acesso,
     "REL_INV_EST", Visivel, "", Modal, "TfrmDlgParamRelInventario"},
    {"actRelInventarioQuantEstoque", "Relatorios", "Relatório de Inventário Quantitativo de Estoque",
     "Abre o relatório de Inventário Quantitativo de Estoque", Acesso, "REL_INV_QT_EST", Visivel, "", Modal,
     "TfrmDlgParamRelInventarioQuantitativo"},
    {"actRelAjustesEstoque", "Relatorios", "Levantamento dos Ajustes de Estoque",
     "Abre o levantamento dos Ajustes de Estoque", Acesso, "REL_AJS_ESTOQUE", Visivel, "", DialogoRelatorio,
     "TfrmDlgParamRelDemonstEstoquePorSetor", "", -1, "TqrListagemAjustesEstoque"},
    {"actRelPosicaoAtualDoEstoque", "Relatorios", "Posição Atual do Estoque", "Abre a posição Atual do Estoque", Acesso,
     "REL_INV_EST", Visivel, "", Especial, "TfrmDlgInventario", "", -1, "TqrInventario"},
    {"actRelQuantitativaProdutos", "Relatorios", "Relação Quantitativa dos Produtos",
     "Abre a relação Quantitativa dos Produtos", Acesso, "RELQUANTPROD", Visivel, "", Modal,
     "TfrmDlgParamRelQuantProd"},
    {"actRelListagemNCM", "Relatorios", "Listagem de NCM", "Abre a listagem de NCM", Impressao, "TABELA_NCM", Visivel,
     "", Modal, "TfrmDlgParamListagemNCM"},
    {"actRelListagemClassesProdutos", "Relatorios", "Listagem de Grupos de Produtos",
     "Abre a listagem de Grupos de Produtos", Impressao, "CLASSES", Visivel, "", Relatorio, "TqrClasses"},
    {"actRelListagemSubclassesProdutos", "Relatorios", "Listagem de Subgrupos de Produtos",
     "Abre a listagem de Subgrupos de Produtos", Impressao, "SUBCLASSES", Visivel, "", Relatorio, "TqrSubClasses"},
    {"actRelDocFiscEmitNoPeriodo", "Relatorios", "Documentos Fiscais Emitidos no período",
     "Documentos Fiscais Emitidos no período", Acesso, "REL_DF_EMI_PERI", Visivel, "", DialogoRelatorio,
     "TfrmDlgParamRelDocFiscEmitPeriodo", "", -1, "TqrDocFiscEmitNoPeriodo"},
    {"actRelCuponsEmitPeriodo", "Relatorios", "Cupons Fiscais emitidos no período",
     "Cupons Fiscais emitidos no período", Acesso, "REL_CF_EMI_PERI", Visivel, "", DialogoRelatorio,
     "TfrmDlgParamRelPeriodo", "", -1, "TqrCFEmitNoPeriodo"},
    {"actRelAuditoriaExclusao", "Relatorios", "Auditoria de Exclusões e Movim. de Usuários (Log do Sistema)",
     "Abre a auditoria de Exclusões e Movim. de Usuários (Log do Sistema)", Acesso, "AUDITORIA_MOVIM", Visivel, "",
     Modal, "TfrmDlgAuditoriaExclusao"},
    {"actRelDocFiscSaidaPorCSTCFOP", "Relatorios", "Documentos Fiscais de Saída por CST/CFOP",
     "Documentos Fiscais de Saída por CST/CFOP", Acesso, "REL_DF_CST", Visivel, "", DialogoRelatorio,
     "TfrmDlgParamRelDocFiscPorCSTCFOP", "", -1, "TqrDocFiscPorCSTCFOP"},
    {"actRelResumoDocFiscPorUF", "Relatorios", "Resumo de Documentos Fiscais por UF",
     "Abre o resumo de Documentos Fiscais por UF", Acesso, "REL_DF_UF", Visivel, "", DialogoRelatorio,
     "TfrmDlgParamRelPeriodo", "", -1, "TqrResumoDocFiscPorUF"},
    {"actRelResumoDocFiscPorCFOPUF", "Relatorios", "Resumo de Documentos Fiscais por CFOP e UF",
     "Abre o resumo de Documentos Fiscais por CFOP e UF", Acesso, "REL_DF_CFOP_UF", Visivel, "", DialogoRelatorio,
     "TfrmDlgParamRelPeriodo", "", -1, "TqrResumoDocFiscPorCFOPUF"},
    {"actRelResumoDocFiscPorCFOP", "Relatorios", "Resumo de Documentos Fiscais por CFOP",
     "Abre o resumo de Documentos Fiscais por CFOP", Acesso, "REL_DF_CFOP", Visivel, "", DialogoRelatorio,
     "TfrmDlgParamRelPeriodo", "", -1, "TqrResumoDocFiscPorCFOP"},
    {"actRelResumoPisCofinsPorCST", "Relatorios", "Resumo por Alíquota e CST (PIS/COFINS)",
     "Abre o resumo por Alíquota e CST (PIS/COFINS)", Acesso, "REL_PIS_COF_CST", Visivel, "", DialogoRelatorio,
     "TfrmDlgParamRelPeriodo", "", -1, "TqrResumoPisCofinsPorCST"},
    {"actRelComparativoComprasXVendas", "Relatorios", "Comparativo Vendas x Compras ",
     "Abre o comparativo Vendas x Compras", Acesso, "REL_COMP_X_VEND", Visivel, "", Modal,
     "TfrmDlgParamRelCompVendasXCompras"},
    {"actRelPisCofins", "Relatorios", "Relatório de PIS / COFINS dos documentos emitidos",
     "Abre o relatório de PIS / COFINS dos documentos emitidos", Acesso, "REL_PIS_COFINS", Visivel, "", Modal,
     "TfrmDlgParamRelPisCofins"},
    {"actRelContasSaldo", "Relatorios", "Relatório de Saldo das Contas", "Abre o relatório de Saldo das Contas", Acesso,
     "REL_CTAS_SALDO", Visivel, "", Modal, "TfrmDlgParamRelSaldoContas"},
    {"actRelListagemItensNFEnt", "Relatorios", "Listagem de Itens das Notas Fiscais de Entrada",
     "Abre a listagem de Itens das Notas Fiscais de Entrada", Acesso, "REL_LST_IT_NFE", Visivel, "", Modal,
     "TfrmDlgParamRelItensNFEnt"},
    {"actRelListagemItensNFSai", "Relatorios", "Listagem de Itens das Notas Fiscais de Saída",
     "Abre a listagem de Itens das Notas Fiscais de Saída", Acesso, "REL_LST_IT_NFS", Visivel, "", Modal,
     "TfrmDlgParamRelItensNFSai"},
    {"actRelPrevisaoConsumo", "Relatorios", "Previsão de Consumo para o Próximo Período",
     "Abre a previsão de Consumo para o Próximo Período", Bloqueada, "", Visivel, "", Modal,
     "TfrmDlgParamPrevisaoConsumoProximoPeriodo"},
    {"actRelDemonstrativoExportavel", "Relatorios", "Demonstrativo do Estoque - Custos - Exportável",
     "Abre o demonstrativo do Estoque - Custos - Exportável", Acesso, "REL_DEM_CST_EXP", Visivel, "", Modal,
     "TfrmDlgParamRelDemonstCustoExportavel"},
    {"actRelQuebraSequencia", "Relatorios", "Relatório de Quebra de Sequência",
     "Abre o relatório de Quebra de Sequência", Acesso, "REL_QUEBRA_SEQ", Visivel, "", Modal,
     "TfrmDlgParamRelQuebraSequencia"},
    {"actReimprimirNF1", "Relatorios", "Reimprimir NF1", "Reimprimir NF1", Acesso, "REIMP_NF1", Visivel, "", Modal,
     "TfrmDlgReimprimirNF1"},
    {"actRelMovimentoPorECF", "Relatorios", "Movimento por ECF", "Abre o movimento por ECF", Acesso, "REL_MOV_ECF",
     Visivel, "", Modal, "TfrmDlgParamRelMovimentoEcf"},
    {"actRelContasAReceberAnalitico", "Relatorios", "Contas a Receber - Analítico", "Contas a Receber - Analítico",
     Acesso, "REL_REC_ANA", Visivel, "", DialogoRelatorio, "TfrmDlgParamRelContasAReceberAnalitico", "", -1,
     "TqrContasAReceberAnalitico"},
    {"actRelContasAPagarAnalitico", "Relatorios", "Contas a Pagar - Analítico", "Contas a Pagar - Analítico", Acesso,
     "REL_PAG_ANALIT", Visivel, "", DialogoRelatorio, "TfrmDlgParamRelContasAPagarAnalitico", "", -1,
     "TqrContasAPagarAnalitico"},
    {"actRelVendasNoPeriodoPorFP", "Relatorios", "Vendas no Período por Forma de Pagamento",
     "Vendas no Período por Forma de Pagamento", Acesso, "RVENDFP", Visivel, "", Modal,
     "TfrmDlgParamRelVendasNoPeriodoPorFP"},
    {"actRelContasAReceberLancEfetuados", "Relatorios", "Contas à Receber - Lançamentos Efetuados no Período",
     "Contas à Receber - Lançamentos Efetuados no Período", Acesso, "REL_REC_LAN_EFE", Visivel, "", DialogoRelatorio,
     "TfrmDlgParamRelPeriodo", "", -1, "TqrContasAReceberLancEfetuados"},
    {"actRelContasAPagarLancEfetuados", "Relatorios", "Contas à Pagar - Lançamentos Efetuados no Período",
     "Contas à Pagar - Lançamentos Efetuados no Período", Acesso, "REL_PAG_LAN_EFE", Visivel, "", DialogoRelatorio,
     "TfrmDlgParamRelPeriodo", "", -1, "TqrContasAPagarLancEfetuados"},
    {"actRelComisVarejoAtacado", "Relatorios", "actRelComisVarejoAtacado", "", Bloqueada, "", Visivel, "",
     SemManipulador, ""},
    {"actRelHistoricoRequisicoes", "Relatorios", "Histórico da Requisição", "Abre o histórico da Requisição", Acesso,
     "REL_HIST_REQ", Visivel, "", Especial, "TfrmDlgGetNumRequisicao", "", -1, "TqrRequisicoesHist"},
    {"actRelListagemProdParamTrib", "Relatorios", "Listagem de Produtos e Parâmetros Tributários",
     "Abre a listagem de Produtos e Parâmetros Tributários", Impressao, "REL_LST_PRD_TRB", Visivel, "", Modal,
     "TfrmDlgParamRelListagemProdParamTrib"},
    {"actRelLucratividadePedidos", "Relatorios", "Lucratividade dos Pedidos", "Abre a lucratividade dos Pedidos",
     Acesso, "REL_LUCRA_PED", Visivel, "", Modal, "TfrmDlgParamRelLucratividadePedidos"},
    {"actRelLucratividadeVendas", "Relatorios", "Lucratividade das Vendas", "Abre a lucratividade das Vendas", Acesso,
     "RLUCRAT", Visivel, "", DialogoRelatorio, "TfrmDlgParamRelLucratividadeVendas", "", -1,
     "ExecutarRelLucratividadeVendas"},
    {"actRelResumoComprasPorFornecedor", "Relatorios", "Resumo de Compras por Fornecedor",
     "Abre o resumo de Compras por Fornecedor", Acesso, "RES_COMP_P_FORN", Visivel, "", DialogoRelatorio,
     "TfrmDlgParamRelPeriodo", "", -1, "TqrResumoComprasPorFornecedor"},
    {"actRelComissaoVendedorCorretorGerente", "Relatorios", "Comissão (vendedor/corretor/gerente)",
     "Abre a comissão (vendedor/corretor/gerente)", Impressao, "REL_COMIS_VCG", Clientes, "4", Modal,
     "TfrmDlgParamRelComissaoVendedorCorretorGerente"},
    {"actRelProdutosSemelhantes", "Relatorios", "Produtos semelhantes", "Produtos semelhantes", Acesso,
     "REL_PROD_SEMEL", Visivel, "", Modal, "TfrmDlgParamRelProdutosSemelhantes"},
    {"actRelListagemPermissoes", "Relatorios", "Listagem de Permissões do Usuário",
     "Abre a listagem de Permissões do Usuário", Acesso, "LIST_PERM_USUAR", Visivel, "", Modal,
     "TfrmDlgParamRelPermissoes"},
    {"actRelApuracaoResultadoVendas", "Relatorios", "Apuração do Resultado das Vendas",
     "Abre a apuração do Resultado das Vendas", Acesso, "REL_AP_RES_VEND", Visivel, "", DialogoRelatorio,
     "TfrmDlgParamRelApuracaoResultadoVendasPeriodo", "", -1, "TqrApuracaoResultadoVendas"},
    {"actRelResumoComprasPorClasse", "Relatorios", "Resumo de Compras por Grupo de Produto",
     "Abre o resumo de Compras por Grupo de Produto", Acesso, "RES_COMP_P_CLAS", Visivel, "", DialogoRelatorio,
     "TfrmDlgParamRelPeriodo", "", -1, "TqrResumoComprasPorClasse"},
    {"actRelResumoComprasPorUF", "Relatorios", "Resumo de Compras por UF", "Abre o resumo de Compras por UF", Acesso,
     "RES_COMP_P_UF", Visivel, "", DialogoRelatorio, "TfrmDlgParamRelPeriodo", "", -1, "TqrResumoComprasPorUF"},
    {"actRelResumoComprasPorRegiao", "Relatorios", "Resumo de Compras por Região",
     "Abre o resumo de Compras por Região", Acesso, "RES_COMP_P_REGI", Visivel, "", DialogoRelatorio,
     "TfrmDlgParamRelPeriodo", "", -1, "TqrResumoComprasPorRegiao"},
    {"actRelResumoComprasPorFabricante", "Relatorios", "Resumo de Compras por Fabricante",
     "Abre o resumo de Compras por Fabricante", Acesso, "RES_COMP_P_FABR", Visivel, "", DialogoRelatorio,
     "TfrmDlgParamRelPeriodo", "", -1, "TqrResumoComprasPorFabricante"},
    {"actRelListagemConsumoEstoque", "Relatorios", "Listagem de Consumo do Estoque de Mercadorias/Produtos",
     "Abre a listagem de Consumo do Estoque de Mercadorias/Produtos", Acesso, "REL_LIS_CONS_ES", Visivel, "",
     DialogoRelatorio, "TfrmDlgParamRelPeriodo", "", -1, "TqrListagemConsumoEstoque"},
    {"actRelResumoVendasPorModeloDocFiscal", "Relatorios", "Resumo de Vendas por Modelo de Documento Fiscal",
     "Abre o resumo de Vendas por Modelo de Documento Fiscal", Acesso, "RELS_RESUMO_VEN", Visivel, "", DialogoRelatorio,
     "TfrmDlgParamRelResumoVendas", "", -1, "TqrResumoVendasPorModeloDocFiscal"},
    {"actRelResumoVendasPorUF", "Relatorios", "Resumo de Vendas por UF", "Abre o resumo de Vendas por UF", Acesso,
     "RELS_RESUMO_VEN", Visivel, "", DialogoRelatorio, "TfrmDlgParamRelResumoVendas", "", -1, "TqrResumoVendasPorUF"},
    {"actRelResumoVendasPorFormaPgto", "Relatorios", "Resumo de Vendas por Forma de Pagamento",
     "Abre o resumo de Vendas por Forma de Pagamento", Acesso, "RELS_RESUMO_VEN", Visivel, "", DialogoRelatorio,
     "TfrmDlgParamRelResumoVendas", "", -1, "TqrResumoVendasPorFormaPgto"},
    {"actRelResumoContasReceberPorSituacao", "Relatorios", "Resumo de Contas a Receber por Situação",
     "Abre o resumo de Contas a Receber por Situação", Acesso, "REL_RES_CR", Visivel, "", DialogoRelatorio,
     "TfrmDlgParamRelPeriodo", "", -1, "TqrResumoContasReceberPorSituacao"},
    {"actRelResumoContasReceberPorTipoDoc", "Relatorios", "Resumo de Contas a Receber Por Tipo de Documento",
     "Abre o resumo de Contas a Receber Por Tipo de Documento", Acesso, "REL_RES_CR", Visivel, "", DialogoRelatorio,
     "TfrmDlgParamRelPeriodo", "", -1, "TqrResumoContasReceberPorTipoDoc"},
    {"actRelResumoContasReceberPorCategoria", "Relatorios", "Resumo de Contas a Receber por Categoria",
     "Abre o resumo de Contas a Receber por Categoria", Acesso, "REL_RES_CR", Visivel, "", DialogoRelatorio,
     "TfrmDlgParamRelPeriodo", "", -1, "TqrResumoContasReceberPorCategoria"},
    {"actRelResumoAnaliticoVendas", "Relatorios", "Resumo Analítico de Vendas", "Abre o resumo Analítico de Vendas",
     Acesso, "RES_ANALI_VENDA", Visivel, "", DialogoRelatorio, "TfrmDlgParamRelApuracaoResultadoVendasPeriodo", "", -1,
     "TqrResumoAnaliticoVendas"},
    {"actRelListagemVendasCanceladas", "Relatorios", "Vendas Canceladas no Período", "Vendas Canceladas no Período",
     Acesso, "LIST_VENDA_CANC", Visivel, "", DialogoRelatorio, "TfrmDlgParamRelPeriodo", "", -1,
     "TqrListagemVendasCanceladas"},
    {"actRelResumoPedidosPorVendedor", "Relatorios", "Resumo de Pedidos por Vendedor",
     "Abre o resumo de Pedidos por Vendedor", Acesso, "REL_RES_PED_VEN", Visivel, "", DialogoRelatorio,
     "TfrmDlgParamRelResumoPedidos", "", -1, "TqrResumoPedidosPorVendedor"},
    {"actRelResumoPedidosPorStatus", "Relatorios", "Resumo de Pedidos por Status",
     "Abre o resumo de Pedidos por Status", Acesso, "REL_RES_PED_STA", Visivel, "", DialogoRelatorio,
     "TfrmDlgParamRelPeriodo", "", -1, "TqrResumoPedidosPorStatus"},
    {"actRelDemonstrativoFiscalEstoque", "Relatorios", "Demonstrativo Fiscal do Estoque",
     "Abre o demonstrativo Fiscal do Estoque", Acesso, "DEMO_FISC_ESTOQ", Oculta, "", DialogoRelatorio,
     "TfrmDlgParamRelPeriodo", "", -1, "TqrDemonstFiscalEstoque"},
    {"actRelListagemSolicitacaoTroca", "Relatorios", "Listagem de Solicitação de Troca/Devolução",
     "Abre a listagem de Solicitação de Troca/Devolução", Impressao, "REL_LST_SLC_TRC", Usuario0, "", DialogoRelatorio,
     "TfrmDlgParamRelSolicitacaoTroca", "", -1, "ExecutarRelSolicitacaoTroca"},
    {"actRelResumoContasPagarPorCategoria", "Relatorios", "Resumo de Contas a Pagar por Categoria",
     "Abre o resumo de Contas a Pagar por Categoria", Acesso, "REL_RES_CP", Visivel, "", DialogoRelatorio,
     "TfrmDlgParamRelPeriodo", "", -1, "TqrResumoContasPagarPorCategoria"},
    {"actRelResumoContasPagarPorSituacao", "Relatorios", "Resumo de Contas a Pagar por Situação",
     "Abre o resumo de Contas a Pagar por Situação", Acesso, "REL_RES_CP", Visivel, "", DialogoRelatorio,
     "TfrmDlgParamRelPeriodo", "", -1, "TqrResumoContasPagarPorSituacao"},
    {"actRelResumoContasPagarPorTipoDoc", "Relatorios", "Resumo de Contas a Pagar por Tipo de Documento",
     "Abre o resumo de Contas a Pagar por Tipo de Documento", Acesso, "REL_RES_CP", Visivel, "", DialogoRelatorio,
     "TfrmDlgParamRelPeriodo", "", -1, "TqrResumoContasPagarPorTipoDoc"},
    {"actRelListagemFeriados", "Relatorios", "Listagem de Feriados", "Abre a listagem de Feriados", Acesso,
     "REL_LST_FERIADO", Visivel, "", DialogoRelatorio, "TfrmDlgParamRelPeriodo", "", -1, "TqrListagemFeriados"},
    {"actRelEvolucaoReceitaLiqVendas", "Relatorios", "Evolução da Receita Líquida de Vendas",
     "Abre a evolução da Receita Líquida de Vendas", Acesso, "REL_EVO_REC_LIQ", Visivel, "", DialogoRelatorio,
     "TfrmDlgParamRelEvolRecLiqVendas", "", -1, "TqrEvolucaoReceitaLiqVendas"},
    {"actRelResumoDocFiscaisPorTipo", "Relatorios", "Resumo de Documentos Fiscais por Tipo",
     "Abre o resumo de Documentos Fiscais por Tipo", Acesso, "REL_DF_EMI_PERI", Visivel, "", DialogoRelatorio,
     "TfrmDlgParamRelPeriodo", "", -1, "TqrResumoDocFiscaisPorTipo"},
    {"actRelInadimplencia", "Relatorios", "Relatório de Inadimplência", "Abre o relatório de Inadimplência", Acesso,
     "REL_INADIMPLEC", Visivel, "", Modal, "TfrmDlgParamRelInadimplencia"},
    {"actRelApuracaoIPI", "Relatorios", "Relatório de Apuração de IPI", "Abre o relatório de Apuração de IPI", Consulta,
     "REL_APUR_IPI", Visivel, "", DialogoRelatorio, "TfrmDlgParamRelPeriodo", "", -1, "TqrApuracaoIPI"},
    {"actRelApuracaoICMS", "Relatorios", "Relatório de Apuração de ICMS", "Abre o relatório de Apuração de ICMS",
     Consulta, "REL_APUR_ICMS", Visivel, "", DialogoRelatorio, "TfrmDlgParamRelPeriodo", "", -1, "TqrApuracaoICMS"},
    {"actRelVendasProdutosPorCliente", "Relatorios", "Vendas de Produtos no Período Por Cliente",
     "Vendas de Produtos no Período Por Cliente", Acesso, "REL_VDA_PRD_CLI", Visivel, "", Modal,
     "TfrmDlgParamRelVendasProdutosPorCliente"},
    {"actRelFichaKardex", "Relatorios", "Ficha Kardex", "Abre a ficha Kardex", Bloqueada, "", Oculta, "", Especial, ""},
    {"actRelResumoEstoqueVendido", "Relatorios", "Relatório de Estoque Vendido no Dia",
     "Abre o relatório de Estoque Vendido no Dia", Acesso, "REL_VENDIDO_DIA", Visivel, "", Modal,
     "TfrmDlgParamRelResumoEstoqueVendido"},
    {"actRelDocFiscEntradaPorCSTCFOP", "Relatorios", "Documentos Fiscais de Entrada por CST/CFOP",
     "Documentos Fiscais de Entrada por CST/CFOP", Acesso, "REL_DF_CST", Visivel, "", DialogoRelatorio,
     "TfrmDlgParamRelDocFiscPorCSTCFOP", "", -1, "TqrDocFiscPorCSTCFOP"},
    {"actRelComissoesVendCorrPedServicosPecasSeparado", "Relatorios", "Comissões - Serviços/Produtos Separados",
     "Comissões - Serviços/Produtos Separados", Consulta, "P_COMSERVPRDSEP", Visivel, "", Modal,
     "TfrmDlgParamRelComissoesVendCorrServicosMercadoriasSeparado"},
    {"actRelComissoesVendCorrServServicosPecasSeparado", "Relatorios", "Comissões - Serviços/Produtos Separados",
     "Comissões - Serviços/Produtos Separados", Consulta, "S_COMSERVPRDSEP", Visivel, "", Modal,
     "TfrmDlgParamRelComissoesServicosMercadoriasSintetico"},
    {"actRelDemonstrativoEstoquePorSetor", "Relatorios", "Demonstrativo do Estoque por Setor",
     "Abre o demonstrativo do Estoque por Setor", Acesso, "REL_DEM_SET", Visivel, "", DialogoRelatorio,
     "TfrmDlgParamRelDemonstEstoquePorSetor", "", -1, "TqrDemonstEstoquePorSetor"},
    {"actRelInadimplenciaAnual", "Relatorios", "Relatório de Inadimplência Anual",
     "Abre o relatório de Inadimplência Anual", Acesso, "REL_INADI_ANUAL", Visivel, "", DialogoRelatorio,
     "TfrmDlgParamRelPeriodo", "", -1, "TqrInadimplenciaAnual"},
    {"actRelEtiquetasPrecoPimacoA4251", "Relatorios", "Etiquetas de preços (Modelo: Pimaco A4251)",
     "Etiquetas de preços (Modelo: Pimaco A4251)", Acesso, "RCODBAR", Visivel, "", Modal, "TfrmDlgEscolheEtiquetas"},
    {"actRelEtiquetasPrecoArgox214", "Relatorios", "Etiquetas de preços (Modelo: Argox 214)",
     "Etiquetas de preços (Modelo: Argox 214)", Acesso, "RCODBAR", Visivel, "", Modal, "TfrmDlgEtiquetasArgox214"},
    {"actAbrirRelFaturaComissoes", "Relatorios", "Fatura de comissões", "Abre a fatura de comissões", Acesso,
     "REL_FAT_COMISS", Visivel, "", Modal, "TfrmDlgParamRelFaturaComissoes"},
    {"actRelListagemEntregas", "Relatorios", "Listagem de Entregas", "Abre a listagem de Entregas", Acesso,
     "REL_ENTREGAS", Visivel, "", DialogoRelatorio, "TfrmDlgParamRelEntregas", "", -1, "ExecutarRelEntregas"},
    {"actRelResumoDespesasPorCentrosCusto", "Relatorios", "Resumo das Despesas Por Centros de Custo",
     "Abre o resumo das Despesas Por Centros de Custo", Acesso, "REL_DSP_RES_CC", Visivel, "", DialogoRelatorio,
     "TfrmDlgParamRelPeriodo", "", -1, "TqrResumoDespesasPorCentrosCusto"},
    {"actRelResumoDespesasPorCategorias", "Relatorios", "Resumo das Despesas Por Categorias",
     "Abre o resumo das Despesas Por Categorias", Acesso, "REL_DSP_RES_CAT", Visivel, "", DialogoRelatorio,
     "TfrmDlgParamRelPeriodo", "", -1, "TqrResumoDespesasPorCategorias"},
    {"actRelDespesasPorCentrosCustoAnalitico", "Relatorios", "Relatório de Despesas Por Centros de Custo (Analítico)",
     "Abre o relatório de Despesas Por Centros de Custo (Analítico)", Acesso, "REL_DSP_CC", Visivel, "",
     DialogoRelatorio, "TfrmDlgParamRelDespesas", "", -1, "ExecutarRelDespesasPorCentrosCusto"},
    {"actRelDespesasPorCategoriasAnalitico", "Relatorios", "Relatório de Despesas Por Categorias (Analítico)",
     "Abre o relatório de Despesas Por Categorias (Analítico)", Acesso, "REL_DSP_CAT", Visivel, "", DialogoRelatorio,
     "TfrmDlgParamRelDespesas", "", -1, "ExecutarRelDespesasPorCategorias"},
    {"actRelDespesasAnualXMetasPorCentrosCusto", "Relatorios",
     "Relatório de Despesas X Metas Por Centros de Custo (Anual)",
     "Abre o relatório de Despesas X Metas Por Centros de Custo (Anual)", Acesso, "REL_DSP_MT_CC", Visivel, "", Modal,
     "TfrmDlgParamRelDespesasAnualXMetasPorCentrosCusto"},
    {"actRelDespesasAnualXMetasPorCategorias", "Relatorios", "Relatório de Despesas X Metas Por Categorias (Anual)",
     "Abre o relatório de Despesas X Metas Por Categorias (Anual)", Acesso, "REL_DSP_MT_CAT", Visivel, "", Modal,
     "TfrmDlgParamRelDespesasAnualXMetasPorCategorias"},
    {"actRelDemonstrativoDespesasPorCentrosCusto", "Relatorios",
     "Relatório de Demonstrativo das Despesas Por Centros de Custo",
     "Abre o relatório de Demonstrativo das Despesas Por Centros de Custo", Acesso, "REL_DSP_DEM_CC", Visivel, "",
     Modal, "TfrmDlgParamDemostrativoDespesasPorCentrosCusto"},
    {"actAbrirRelCreditos", "Relatorios", "Movimentação de Crédito do Cliente",
     "Abre a movimentação de Crédito do Cliente", Acesso, "REL_CREDITOS", Visivel, "", Modal,
     "TfrmDlgParamRelCreditos"},
    {"actRelDevolucoesNoPeriodo", "Relatorios", "Devoluções de Venda no Período", "Devoluções de Venda no Período",
     Acesso, "REL_DEV_PERIODO", Visivel, "", Modal, "TfrmDlgParamRelDevolucoesNoPeriodo"},
    {"actRelDevolucoesNoPeriodoPorProduto", "Relatorios", "Devoluções de Venda no Período por Produto",
     "Devoluções de Venda no Período por Produto", Acesso, "REL_DEV_PER_PRD", Visivel, "", Modal,
     "TfrmDlgParamRelDevolucoesNoPeriodoPorProduto"},
    {"actRelDespesasXMetasCategoriasAcumuladoAnalitico", "Relatorios",
     "Relatório de Despesas X Metas Por Categorias (Analítico)",
     "Abre o relatório de Despesas X Metas Por Categorias (Analítico)", Bloqueada, "", Visivel, "", Modal,
     "TfrmDlgParamRelDespesasAnualXMetasPorCentrosCusto"},
    {"actRelResumoDevolucoesPorMotivo", "Relatorios", "Resumo de Devoluções de Venda no Período por Motivo",
     "Abre o resumo de Devoluções de Venda no Período por Motivo", Acesso, "REL_DEV_MOT", Visivel, "", DialogoRelatorio,
     "TfrmDlgParamRelPeriodo", "", -1, "TqrResumoDevolucoesPorMotivo"},
    {"actRelMovCaixaPDVs", "Relatorios", "Movimentação dos Caixas por Sessão",
     "Abre a movimentação dos Caixas por Sessão (abertura e fechamento do caixa: no programa do PDV)", Acesso,
     "REL_MOV_CX_PDVS", Visivel, "", Modal, "TfrmDlgParamRelMovCaixaPDVs"},
    {"actRelResumoPedidosPorCorretor", "Relatorios", "Resumo de Pedidos por Corretor",
     "Abre o resumo de Pedidos por Corretor", Acesso, "REL_RES_PED_CRT", Visivel, "", DialogoRelatorio,
     "TfrmDlgParamRelResumoPedidos", "", -1, "TqrResumoPedidosPorCorretor"},
    {"actRelResumoVendasPorProduto", "Relatorios", "Resumo de Vendas Por Produto",
     "Abre o resumo de Vendas Por Produto", Acesso, "RELS_RESUMO_VEN", Visivel, "", DialogoRelatorio,
     "TfrmDlgParamRelResumoVendasPorProduto", "", -1, "TqrResumoVendasPorProduto"},
    {"actAbrirReimpressaoCredito", "Relatorios", "Reimpressão do Comprovante de Crédito",
     "Abre a reimpressão do Comprovante de Crédito", Acesso, "REIMP_COMP_CRED", Visivel, "", Modal,
     "TfrmDlgReimpressaoComprovanteCredito"},
    {"actRelListagemRessarcimento", "Relatorios", "Listagem de Ressarcimentos", "Abre a listagem de Ressarcimentos",
     Acesso, "REL_LIST_RESSAR", Visivel, "", Modal, "TfrmDlgParamRelListagemRessarcimento"},
    {"actRelPerfilRiscoCredito", "Relatorios", "Perfil de Risco de concessão  de crédito",
     "Abre o perfil de Risco de concessão  de crédito", Acesso, "REL_RISCO_CRED", Visivel, "", Relatorio,
     "TqrPerfilRiscoCredito"},
    {"actRelListagemDevedores", "Relatorios", "Listagem de Devedores", "Abre a listagem de Devedores", Acesso,
     "REL_LST_DEVEDRS", Visivel, "", Relatorio, "TqrListagemDevedores"},
    {"actRelListagemCreditos", "Relatorios", "Listagem de Crédito dos Clientes",
     "Abre a listagem de Crédito dos Clientes", Acesso, "REL_LST_CREDITO", Visivel, "", Modal,
     "TfrmDlgParamRelListagemCreditos"},
    {"actRelDevolucoesPorVendedor", "Relatorios", "Devoluções de Venda no Período por Vendedor",
     "Devoluções de Venda no Período por Vendedor", Acesso, "REL_DEVOL_VEND", Visivel, "", DialogoRelatorio,
     "TfrmDlgParamRelDevolucoesPorVendedorPeriodo", "", -1, "ExecutarRelDevolucoesPorVendedor"},
    {"actRelResumoPisCofinsPorNCM", "Relatorios", "Resumo por NCM, Alíquota e CST (PIS/COFINS)",
     "Abre o resumo por NCM, Alíquota e CST (PIS/COFINS)", Acesso, "REL_PIS_COF_NCM", Visivel, "", DialogoRelatorio,
     "TfrmDlgParamRelPeriodo", "", -1, "TqrResumoPisCofinsPorNCM"},
    {"actRelGiroECoberturaEstoque", "Relatorios", "Giro e cobertura do Estoque", "Abre o giro e cobertura do Estoque",
     Acesso, "REL_GIRO_COBERT", Oculta, "", DialogoRelatorio, "TfrmDlgParamRelPeriodo", "", -1,
     "TqrGiroECoberturaEstoque"},
    {"actRelListagemDiferencasEstoque", "Relatorios", "Listagem das diferenças de Estoque",
     "Abre a listagem das diferenças de Estoque", Acesso, "REL_DIF_ESTOQUE", Visivel, "", DialogoRelatorio,
     "TfrmDlgParamRelDemonstEstoquePorSetor", "", -1, "TqrListagemDiferencasEstoque"},
    {"actRelEstoqueParadoReservas", "Relatorios", "Levantamento do Estoque Parado em Reservas",
     "Abre o levantamento do Estoque Parado em Reservas", Acesso, "REL_EST_PAR_RES", Visivel, "", DialogoRelatorio,
     "TfrmDlgParamRelPeriodo", "", -1, "TqrEstoqueParadoReservas"},
    {"actRelResumoVendasPorMarca", "Relatorios", "Resumo de Vendas por Marca", "Abre o resumo de Vendas por Marca",
     Acesso, "RELS_RESUMO_VEN", Visivel, "", DialogoRelatorio, "TfrmDlgParamRelResumoVendas", "", -1,
     "TqrResumoVendasPorMarca"},
    {"actRelAcompProdutoEmRMA", "Relatorios", "Relatório de Acompanhamento de Produtos Em RMA",
     "Abre o relatorio de Acompanhamento de Produtos Em RMA", Acesso, "REL_ACMP_PD_RMA", Visivel, "", Modal,
     "TfrmDlgParamRelAcompProdutoEmRMA"},
    {"actRelMovimentacaoCaixaNoPeriodo", "Relatorios", "Movimentação dos Caixas por Estação no Período",
     "Abre a movimentação dos Caixas por Estação no Período (abertura e fechamento do caixa: no programa do PDV)",
     Acesso, "MOVPDVSPERIO", Visivel, "", Modal, "TfrmDlgParamRelMovCaixaPDVsNoPeriodo"},
    {"actRelComissaoPorPedidosAnalitico", "Relatorios", "Comissão Por Pedidos No Período - Analítico",
     "Abre a comissão Por Pedidos No Período - Analítico", Acesso, "REL_COMIS_PED_A", Visivel, "", Modal,
     "TfrmDlgParamRelComissoesPorPedidosAnalitico"},
    {"actRelEntregasPorPedidos", "Relatorios", "Entregas Por Pedidos", "Entregas Por Pedidos", Acesso, "REL_ENTREG_PED",
     Oculta, "", DialogoRelatorio, "TfrmDlgParamRelEntregasPorPedidos", "", -1, "ExecutarRelEntregasPorPedidos"},
    {"actRelResumoComprasPorSubclasse", "Relatorios", "Resumo de Compras por Subgrupo de Produto",
     "Abre o resumo de Compras por Subgrupo de Produto", Acesso, "RES_COMP_P_SUBC", Visivel, "", DialogoRelatorio,
     "TfrmDlgParamRelPeriodo", "", -1, "TqrResumoComprasPorSubClasse"},
    {"actRelResumoPedidosPorCorretorAnual", "Relatorios", "Resumo de Pedidos por Corretor - Anual",
     "Abre o resumo de Pedidos por Corretor - Anual", Acesso, "REL_RES_P_CRT_A", Clientes, "30,39", Modal,
     "TfrmDlgParamRelResumoPedidosPorCorretorAnual"},
};

// The hub's executors: each reads at most one element of the dialog's
// parameter array and picks the report it hands the period and the whole
// array to.
struct TExecutorRel {
    const char* Nome;
    int Elemento;  // -1: reads none, and Se is the report
    int Valor;
    bool Igual;  // the test: the element equals Valor (or differs from it)
    const char* Se;
    const char* Senao;
};
constexpr TExecutorRel Executores[] = {
    {"ExecutarRelPedidosEmitidos", 5, 0, false, "TqrListagemPedidosEmitidosPeriodo",
     "TqrListagemPedidosEmitidosPeriodoSintetico"},
    {"ExecutarRelPedidosFaturados", 5, 0, false, "TqrListagemPedidosFaturadosPeriodo",
     "TqrListagemPedidosFaturadosPeriodoSintetico"},
    {"ExecutarRelVendasPorVendedor", 1, 1, true, "TqrVendasPorVendedorAnalitico", "TqrVendasPorVendedorSintetico"},
    {"ExecutarRelDevolucoesPorVendedor", 0, 1, true, "TqrDevolucoesPorVendedorAnalitico",
     "TqrDevolucoesPorVendedorSintetico"},
    {"ExecutarRelEntregas", 0, 0, true, "TqrListagemEntregasPorData", "TqrListagemEntregasPorEntregador"},
    {"ExecutarRelLucratividadeVendas", 0, 0, false, "TqrLucratividadeVendasAnalitico",
     "TqrLucratividadeVendasSintetico"},
    {"ExecutarRelSolicitacaoTroca", -1, 0, false, "TqrListagemSolicitacaoTroca", ""},
    {"ExecutarRelDespesasPorCentrosCusto", -1, 0, false, "TqrDespesasPorCentrosCustosAnalitico", ""},
    {"ExecutarRelDespesasPorCategorias", -1, 0, false, "TqrDespesasPorCategoriasAnalitico", ""},
    {"ExecutarRelEntregasPorPedidos", -1, 0, false, "TqrEntregasPorPedidos", ""},
};

const TExecutorRel* Executor(const QString& Nome) {
    for (const TExecutorRel& e : Executores)
        if (Nome == QLatin1String(e.Nome)) return &e;
    return nullptr;
}

// How some actions create their dialog: the argument its class takes (the
// fixed invoicing status, the direction, the mode) and the caption.
struct TCriacaoDialogo {
    const char* Acao;
    const char* Caption;  // nullptr: the dialog's own; "": the action's
    const char* Texto = nullptr;
    int Numero = -1;
    QVariant Argumento() const {
        if (Texto) return QString::fromUtf8(Texto);
        return Numero >= 0 ? QVariant(Numero) : QVariant();
    }
};
const TCriacaoDialogo Criacoes[] = {
    {"actRelListagemPedidosFaturadosPeriodo", nullptr, nullptr, 2},  // "Faturado", locked
    {"actRelResumoAnaliticoVendas", ""},
    {"actRelDemonstrativoFiscalEstoque", ""},
    {"actRelDocFiscEntradaPorCSTCFOP", nullptr, "E"},
    {"actRelDocFiscSaidaPorCSTCFOP", nullptr, "S"},
    {"actRelDemonstrativoEstoquePorSetor", "Desmonstrativo do estoque por setor", nullptr, 0},
    {"actRelListagemDiferencasEstoque", "Listagem das diferenças de Estoque", nullptr, 1},
    {"actRelAjustesEstoque", "Levantamento dos Ajustes de Estoque", nullptr, 2},
    {"actRelDespesasPorCentrosCustoAnalitico", "Despesas por centros de custo (Analítico)"},
    {"actRelDespesasPorCategoriasAnalitico", "Despesas por categorias (Analítico)"},
};

const TCriacaoDialogo* Criacao(const QString& Acao) {
    for (const TCriacaoDialogo& c : Criacoes)
        if (Acao == QLatin1String(c.Acao)) return &c;
    return nullptr;
}

// Actions of other menus that the special report handlers run.
constexpr const char* EspeciaisDeOutrosMenus[] = {"actAbrirInfoPedidoOS", "actAbrirRelFluxoCaixa"};

// The order kinds of the history and information prompts: PV, DAV,
// DAV-ORC, service order and service quote.
constexpr int TiposPedidoHistorico = 211;
constexpr int ClienteTremol = 4;

// Statements customer 4 has laid out its own way: its dialog, and the
// standard one every other customer gets.
const struct TTelaPorCliente {
    const char* Acao;
    const char* TelaCliente;
    const char* TelaPadrao;
} TelasPorCliente[] = {
    {"actAbrirRelDRE", "TfrmDlgParamRelDRETremol", "TfrmDlgParamRelDRE"},
    {"actAbrirRelLivroCaixa", "TfrmDlgParamRelLivroCaixaTremol", "TfrmDlgParamRelLivroCaixa"},
};

const TTelaPorCliente* TelaPorCliente(const QString& Acao) {
    for (const TTelaPorCliente& t : TelasPorCliente)
        if (Acao == QLatin1String(t.Acao)) return &t;
    return nullptr;
}

}  // namespace dmMainFormControllerRelatorios_impl

using namespace dmMainFormControllerRelatorios_impl;

std::span<const TDefAcao> AcoesRelatorios() { return Tabela; }

void TMainFormController::RegistrarRelatorios() {
    RegistrarDialogoRelatorio(QStringLiteral("TfrmDlgParamRelPeriodo"),
                              [](const QVariant&) { return TForm::Create<TfrmDlgParamRelPeriodo>(); });
    for (const TDefAcao& Def : Tabela)
        if (Def.Abertura == TAbertura::DialogoRelatorio) {
            RegistrarAbertura(QString::fromUtf8(Def.Nome), [this, &Def](TAction& a) { AbrirDialogoRelatorio(Def, a); });
            FAberturasDeRelatorio.insert(QString::fromUtf8(Def.Nome));
        }
    const struct {
        const char* Acao;
        void (TMainFormController::*Executar)(TAction&);
    } especiais[] = {
        {"actRelHistoricoPedido", &TMainFormController::actRelHistoricoPedidoExecute},
        {"actAbrirInfoPedidoOS", &TMainFormController::actAbrirInfoPedidoOSExecute},
        {"actRelHistoricoRequisicoes", &TMainFormController::actRelHistoricoRequisicoesExecute},
        {"actRelFluxoCaixa", &TMainFormController::actRelFluxoCaixaExecute},
        {"actAbrirRelFluxoCaixa", &TMainFormController::actAbrirRelFluxoCaixaExecute},
        {"actRelPosicaoAtualDoEstoque", &TMainFormController::actRelPosicaoAtualDoEstoqueExecute},
        {"actRelComissaoDosVendedoresNoPeriodo", &TMainFormController::actRelComissaoDosVendedoresNoPeriodoExecute},
    };
    for (const auto& e : especiais) {
        RegistrarAbertura(QString::fromUtf8(e.Acao), [this, f = e.Executar](TAction& a) { (this->*f)(a); });
        FAberturasDeRelatorio.insert(QString::fromUtf8(e.Acao));
    }
    for (const TTelaPorCliente& t : TelasPorCliente) {
        RegistrarAbertura(QString::fromUtf8(t.Acao), [this, &t](TAction& a) { AbrirTela(TelaDoCliente(t.TelaCliente, t.TelaPadrao), a); });
        FAberturasDeRelatorio.insert(QString::fromUtf8(t.Acao));
    }
}

void TMainFormController::RegistrarRelatorio(const QString& Classe, TImprimirRelatorio Imprimir) {
    FRelatorios.insert(Classe, std::move(Imprimir));
}

bool TMainFormController::RelatorioRegistrado(const QString& Classe) const { return FRelatorios.contains(Classe); }

void TMainFormController::RegistrarDialogoRelatorio(const QString& Classe, TCriarDialogoRelatorio Criar) {
    FDialogosRelatorio.insert(Classe, std::move(Criar));
}

bool TMainFormController::RodaRelatorio(const QString& Acao) const {
    for (const char* n : EspeciaisDeOutrosMenus)
        if (Acao == QLatin1String(n)) return true;
    const TDefAcao* Def = Definicao(Acao);
    return Def && *Def->Relatorio;
}

bool TMainFormController::RelatorioPronto(const QString& Acao) const {
    const auto registrados = [this](std::initializer_list<const char*> Classes) {
        for (const char* c : Classes)
            if (!RelatorioRegistrado(QString::fromUtf8(c))) return false;
        return true;
    };
    const bool fluxoCaixa = DlgParamRelFluxoCaixa && registrados({"TqrFluxoCxSintetico", "TqrFluxoCxAnalitico"});
    if (Acao == QLatin1String("actRelHistoricoPedido")) return DlgGetNumPedido && registrados({"TqrPedidosHist"});
    if (Acao == QLatin1String("actAbrirInfoPedidoOS")) return DlgGetNumPedido && DlgInfoPedidoOS;
    if (Acao == QLatin1String("actRelHistoricoRequisicoes"))
        return DlgGetNumRequisicao && registrados({"TqrRequisicoesHist"});
    if (Acao == QLatin1String("actRelPosicaoAtualDoEstoque")) return DlgInventario && registrados({"TqrInventario"});
    if (Acao == QLatin1String("actRelFluxoCaixa")) return fluxoCaixa;
    if (Acao == QLatin1String("actAbrirRelFluxoCaixa"))
        return FCodCliente == ClienteTremol ? FAberturas.contains(QStringLiteral("TfrmDlgParamRelFluxoCaixaTremol"))
                                            : fluxoCaixa;
    if (const TTelaPorCliente* t = TelaPorCliente(Acao)) return FAberturas.contains(TelaDoCliente(t->TelaCliente, t->TelaPadrao));
    if (Acao == QLatin1String("actRelComissaoDosVendedoresNoPeriodo") && FCodCliente != ClienteTremol)
        return FAberturas.contains(QStringLiteral("TfrmDlgParamRelComissoes"));
    const TDefAcao* Def = Definicao(Acao);
    return Def && *Def->Relatorio && DialogoPronto(*Def);
}

bool TMainFormController::DialogoPronto(const TDefAcao& Def) const {
    return FDialogosRelatorio.contains(QString::fromUtf8(Def.Tela)) && ExecutorPronto(QString::fromUtf8(Def.Relatorio));
}

bool TMainFormController::ExecutorPronto(const QString& RelatorioOuExecutor) const {
    const TExecutorRel* e = Executor(RelatorioOuExecutor);
    if (!e) return RelatorioRegistrado(RelatorioOuExecutor);
    return RelatorioRegistrado(QString::fromUtf8(e->Se)) &&
           (e->Elemento < 0 || RelatorioRegistrado(QString::fromUtf8(e->Senao)));
}

TMainFormController::TImprimirRelatorio TMainFormController::ExecutorRelatorio(
    const QString& RelatorioOuExecutor) const {
    const TExecutorRel* e = Executor(RelatorioOuExecutor);
    if (!e) return FRelatorios.value(RelatorioOuExecutor);
    TImprimirRelatorio se = FRelatorios.value(QString::fromUtf8(e->Se));
    if (e->Elemento < 0) return se;
    return [se, senao = FRelatorios.value(QString::fromUtf8(e->Senao)), e](IPeriodoPtr Periodo,
                                                                           const QVariant& Parametros) {
        const bool vale = (Parametros.toList().value(e->Elemento).toInt() == e->Valor) == e->Igual;
        (vale ? se : senao)(std::move(Periodo), Parametros);
    };
}

void TMainFormController::AbrirDialogoRelatorio(const TDefAcao& Def, TAction& Acao) {
    // Not built yet: the action does nothing, as any action without its screen.
    if (!DialogoPronto(Def)) return;
    const TCriacaoDialogo* criacao = Criacao(Acao.objectName());
    TFormPtr<TfrmDlgParamRelPeriodo> dialogo(
        FDialogosRelatorio.value(QString::fromUtf8(Def.Tela))(criacao ? criacao->Argumento() : QVariant()));
    if (criacao && criacao->Caption)
        dialogo->SetCaption(*criacao->Caption ? QString::fromUtf8(criacao->Caption) : Acao.Caption());
    dialogo->DefinirExecutor(ExecutorRelatorio(QString::fromUtf8(Def.Relatorio)));
    dialogo->ShowModal();
}

void TMainFormController::Imprimir(const QString& Classe, IPeriodoPtr Periodo, const QVariant& Parametros) {
    if (TImprimirRelatorio imprimir = FRelatorios.value(Classe)) imprimir(std::move(Periodo), Parametros);
}

QString TMainFormController::TelaDoCliente(const char* TelaCliente, const char* TelaPadrao) const {
    return QString::fromLatin1(FCodCliente == ClienteTremol ? TelaCliente : TelaPadrao);
}

void TMainFormController::AbrirTela(const QString& Classe, TAction& Acao) {
    if (TAbrir abrir = FAberturas.value(Classe)) abrir(Acao);
}

void TMainFormController::ImprimirHistoricoPedido(int Numero, const QString& Tipo) {
    Imprimir(QStringLiteral("TqrPedidosHist"), nullptr, QVariantList{Numero, Tipo});
}

void TMainFormController::ExibirInfoPedidoOS(int Numero, const QString& Tipo) {
    if (DlgInfoPedidoOS) DlgInfoPedidoOS(Numero, Tipo);
}

void TMainFormController::ImprimirHistoricoRequisicao(int Numero) {
    Imprimir(QStringLiteral("TqrRequisicoesHist"), nullptr, QVariantList{Numero});
}

void TMainFormController::actRelHistoricoPedidoExecute(TAction&) {
    if (!RelatorioPronto(QStringLiteral("actRelHistoricoPedido"))) return;
    DlgGetNumPedido(TiposPedidoHistorico, QString::fromUtf8("Histórico do Pedido"),
                    [this](int Numero, const QString& Tipo) { ImprimirHistoricoPedido(Numero, Tipo); });
}

void TMainFormController::actAbrirInfoPedidoOSExecute(TAction&) {
    if (!RelatorioPronto(QStringLiteral("actAbrirInfoPedidoOS"))) return;
    DlgGetNumPedido(TiposPedidoHistorico, QString::fromUtf8("Informações do Pedido/OS"),
                    [this](int Numero, const QString& Tipo) { ExibirInfoPedidoOS(Numero, Tipo); });
}

void TMainFormController::actRelHistoricoRequisicoesExecute(TAction&) {
    if (!RelatorioPronto(QStringLiteral("actRelHistoricoRequisicoes"))) return;
    DlgGetNumRequisicao(QStringLiteral("Histórico da Requisicao"),
                        [this](int Numero) { ImprimirHistoricoRequisicao(Numero); });
}

void TMainFormController::actRelFluxoCaixaExecute(TAction&) {
    if (!RelatorioPronto(QStringLiteral("actRelFluxoCaixa"))) return;
    TParamFluxoCaixa escolha;
    if (!DlgParamRelFluxoCaixa(escolha)) return;
    Imprimir(QString::fromUtf8(escolha.Tipo == 1 ? "TqrFluxoCxSintetico" : "TqrFluxoCxAnalitico"), escolha.Periodo,
             QVariant::fromValue(escolha.SaldoInicial));
}

void TMainFormController::actAbrirRelFluxoCaixaExecute(TAction& Sender) {
    if (FCodCliente == ClienteTremol)
        AbrirTela(QStringLiteral("TfrmDlgParamRelFluxoCaixaTremol"), Sender);
    else
        actRelFluxoCaixaExecute(Sender);
}

void TMainFormController::actRelPosicaoAtualDoEstoqueExecute(TAction&) {
    if (!RelatorioPronto(QStringLiteral("actRelPosicaoAtualDoEstoque"))) return;
    TParamInventario escolha;
    if (!DlgInventario(true, escolha)) return;
    Imprimir(QStringLiteral("TqrInventario"), nullptr,
             QVariantList{escolha.TipoPreco, escolha.Ordem == 1, false, escolha.FornecedorId, escolha.TipoProduto,
                          escolha.SetorId});
}

void TMainFormController::actRelComissaoDosVendedoresNoPeriodoExecute(TAction& Sender) {
    if (FCodCliente == ClienteTremol)
        AbrirDialogoRelatorio(*Definicao(Sender.objectName()), Sender);
    else
        AbrirTela(QStringLiteral("TfrmDlgParamRelComissoes"), Sender);
}

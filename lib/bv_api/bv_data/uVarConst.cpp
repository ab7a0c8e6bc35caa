#include "uVarConst.h"

#include <Classes.h>
#include <SysUtils.h>

#include <iterator>
#include <utility>

namespace uVarConst_impl {

void ChecarIndice(int Indice, int Total, QStringView Formato) {
    if (Indice < 0 || Indice >= Total)
        throw uAppCore::EValidationError(Format(Formato.toString(), {0, Total - 1, Indice}));
}

// Delphi's Pos, 0-based: the first occurrence of the whole text, and the
// empty text is never found.
int Posicao(QStringView Texto, const QString& Trecho) { return Trecho.isEmpty() ? -1 : int(Texto.indexOf(Trecho)); }

constexpr QStringView CodigosTiposProduto = u"12345678SAP";
constexpr std::array<QStringView, 11> DescricoesTiposProduto{
    u"Mercadoria para Revenda",
    u"Serviço c/ incidência de ICMS",
    u"Serviço s/ incidência de ICMS",
    u"Material de Uso e Consumo",
    u"Ativo Imobilizado",
    u"Outros",
    u"Mercadoria c/ incidência de IPI",
    u"Mercadoria de Informática",
    u"Produto semi-acabado",
    u"Produto Acabado",
    u"Matéria-Prima",
};
constexpr QStringView TiposServico = u"2,3";

constexpr QStringView CodigosStatusDocFiscal = u"ETCMVAXDSPR";
// "R" last: the consoles' status boxes are ticked by position.
constexpr std::array<QStringView, 11> DescricoesStatusDocFiscal{
    u"Regular",         u"Regular Extempor.",  u"Cancelado", u"Cancelado Extempor.", u"Ag. Envio",
    u"Ag. Autorização", u"Cancelada na SEFAZ", u"Denegado",  u"Estornado",           u"Pendente",
    u"Ag. Retorno SEFAZ",
};

struct TModeloDocFiscal {
    QStringView Codigo;
    QStringView Descricao;
    QStringView Sigla;
};
constexpr std::array<TModeloDocFiscal, 19> ModelosDocFiscal{{
    {u"00", u"Romaneio", u"ROM"},
    {u"01", u"NF Modelo 1/1A", u"NF1"},
    {u"02", u"NF Consumidor", u"NFC"},
    {u"06", u"Conta de Energia Elétrica", u"ELE"},
    {u"1B", u"NFA", u"NFA"},
    {u"21", u"Serviço de Comunicação", u"COM"},
    {u"22", u"Serviço de Telecomunicação", u"TEL"},
    {u"37", u"Cupom Fiscal", u"CF"},
    {u"55", u"NF Eletrônica", u"NFE"},
    {u"57", u"Conhecim. de Transp. Eletrônico", u"CTE"},
    {u"58", u"Manifesto Eletrônico de Doc. Fiscais", u"MDFE"},
    {u"59", u"Cupom Fiscal Eletrônico CFe-MFe", u"CFE"},
    {u"65", u"Nota Fiscal ao Consumidor Eletrônica", u"NFCE"},
    {u"78", u"Sangria", u"SNG"},
    {u"79", u"Suprimento", u"SUP"},
    {u"80", u"Comp. de Crédito/Débito", u"CDC"},
    {u"81", u"Comp. Não-Fiscal", u"CNF"},
    {u"82", u"Comp. Não-Fiscal Cancelamento", u"CNC"},
    {u"83", u"Relatório Gerencial", u"RG"},
}};

constexpr std::array<QStringView, 10> CodigosTiposDocFiscal{u"01", u"02", u"03", u"04", u"05",
                                                            u"06", u"07", u"08", u"09", u"10"};
// By position; the look-up by code has its own texts (see DescricaoDoCodigo).
constexpr std::array<QStringView, 10> DescricoesTiposDocFiscal{
    u"Venda",
    u"Compra",
    u"Devolução de venda",
    u"Devolução de compra",
    u"Transferência de saída",
    u"Transferência de entrada",
    u"Outras entradas",
    u"Outras saídas",
    u"Simples emissão",
    u"Estorno",
};

constexpr QStringView CodigosStatusPedido = u"APBCIDSOFRXETN";
constexpr std::array<QStringView, 14> DescricoesStatusPedido{
    u"Aberto",          u"Ag. Pagamento",    u"Baixado",        u"Cancelado",       u"Ag. Análise",
    u"Aprovado",        u"Ag. Separação",    u"Em Separação",   u"Ag. Conferência", u"Em Conferencia",
    u"Baixando no Cx.", u"Ag. Envio Transp", u"Enviado Transp", u"Concluído",
};

constexpr QStringView CodigosStatusEntrega = u"ACDFE";
constexpr std::array<QStringView, 5> DescricoesStatusEntrega{u"Aberta", u"Cancelada", u"Ag. Devolução", u"Finalizada",
                                                             u"Em andamento"};

constexpr std::array<QStringView, 4> DescricoesStatusServicoRemoto{u"Parado", u"Inacessível", u"Consultando",
                                                                   u"Concluído"};

IConfigurationPtr NovaConfiguracao(std::initializer_list<QStringView> ChavesVerdadeiras) {
    auto configuracao = std::make_shared<TConfiguration>();
    for (QStringView chave : ChavesVerdadeiras) configuracao->SetBoolean(chave.toString(), true);
    return configuracao;
}

struct TEntradaCatalogo {
    QStringView Chave;
    QStringView Descricao;
};

// Order matters: walks follow it, and a repeated key answers with its first entry.
constexpr TEntradaCatalogo Catalogo[] = {
    {u"ABRIRCAIXA", u"Abrir Caixa"},
    {u"ALT_AMB_NFE", u"Alterar ambiente de emissão NFe"},
    {u"ALT_AMB_MDFE", u"Alterar ambiente de emissão MDF-e"},
    {u"ALT_CLASSE_CLI", u"Alterar classe do cliente"},
    {u"ALTERAR_CP", u"Alterar títulos de Contas a Pagar"},
    {u"ALTERAR_CR", u"Alterar títulos de Contas a Receber"},
    {u"ALT_EST_INI_PRD", u"Alterar o Saldo Inicial do Produto"},
    {u"INI_EST_PRD_SET", u"Inicialização do estoque inicial do produto por setor"},
    {u"ALTER_IDENT_PRD", u"Alterar identificação do produto"},
    {u"ALT_IT_OS", u"Alterar itens da Ordem de Serviço"},
    {u"ALT_NUM_NF1", u"Alterar Numeração - Nota Fiscal Modelo 1"},
    {u"ALT_NUM_NFE", u"Alterar Numeração - NF-e"},
    {u"ALT_NUM_ROM", u"Alterar Numeração - Romaneio"},
    {u"PRC_PRA_MENOS", u"Alterar o preço do produto pra menos na venda"},
    {u"ALT_TP_PROD", u"Alterar tipo do produto"},
    {u"ALT_VEND_PEDIDO", u"Alterar vendedor do pedido"},
    {u"APLACRESUBTOTAL", u"Aplicar acréscimo no subtotal da venda"},
    {u"APROVARCRED", u"Aprovar crédito do cliente"},
    {u"ARQ_TRF_ALT_INC", u"Gerar Arquivo Transferência (Alterados e incluidos)"},
    {u"ARQ_TRF_TODOS", u"Gerar Arquivo Transferência (Todos)"},
    {u"AUT_DESC_EXTRA", u"Autorizar desconto extra (maior que o máximo permitido pelo sistema"},
    {u"ALT_CLI_PED_CSM", u"Alterar cliente do pedido de consumidor"},
    {u"AUT_VD_CL_S_IRR", u"Autorizar venda para cliente em situação irregular"},
    {u"AUT_VD_PZ_MD_MX", u"Autorizar venda com prazo médio acima do máximo"},
    {u"AVISOPRECODESAT", u"Aviso de preços desatualizados"},
    {u"BAIRROS", u"Cadastro de Bairros"},
    {u"BAIXAPAGAMENTOS", u"Baixa de Contas a Pagar"},
    {u"BAIXARECEBIMENT", u"Baixa de Contas a Receber"},
    {u"EXPORT_BALANCO", u"Exportar Balanço"},
    {u"IMPORT_BALANCO", u"Importar Balanço"},
    {u"BANCOS", u"Tabela de Bancos"},
    {u"ADM_CARTOES", u"Cadastro de Administradoras de Cartões"},
    {u"CAD_CLI_S_CNPJ", u"Cadastrar cliente sem CNPJ"},
    {u"CAD_CLI_S_CPF", u"Cadastrar cliente sem CPF"},
    {u"CLIENTES", u"Cadastro de Clientes"},
    {u"CAD_FOR_S_CPF", u"Cadastrar fornecedor sem CPF ou CNPJ"},
    {u"CAD_GRUPOS_CLI", u"Cadastro de Grupos de Clientes"},
    {u"CAD_GRUPOS_USU", u"Cadastro de grupos de usuários"},
    {u"CAD_METAS_VENDA", u"Cadastro de Metas de Venda"},
    {u"CAD_METAS_CUSTO", u"Cadastro de Metas por Centro de Custos"},
    {u"CAD_METAS_CATEG", u"Cadastro de Metas por Categoria"},
    {u"CAD_METAS_MECAN", u"Cadastro de Metas de Venda por Mecânico"},
    {u"CADPAGAMENTOS", u"Lançamento de Contas a Pagar"},
    {u"CADRECEBIMENTOS", u"Lançamento de Contas a Receber"},
    {u"REGIOES", u"Cadastro de UFs"},
    {u"UNIDADES_MEDIDA", u"Cadastro de Unidades de Medida"},
    {u"USUARIOS", u"Cadastro de Usuários"},
    {u"CALC_PRECOS", u"Cálculo de Preços"},
    {u"CANCBALAN", u"Cancelamento do balanço"},
    {u"CANCELARCUPOM", u"Cancelar Cupom Fiscal"},
    {u"CANCELARITEM", u"Cancelar item do cupom"},
    {u"CANC_NF", u"Cancelamento de Notas Fiscais"},
    {u"CANCELARPGTO", u"Cancelar pagamento"},
    {u"CANCELARVENDA", u"Cancelar venda"},
    {u"CARR_DAV_F_VAL", u"Carregar DAV fora da validade"},
    {u"APRV_ORC_F_VAL", u"Aprovar orçamento fora da validade"},
    {u"APRV_ORC_PR_DES", u"Aprovar orçamento com preço desatualizado"},
    {u"CARR_IT_ORC_DAV", u"Carregar itens do orçamento no DAV"},
    {u"CARR_IT_ORC_QC", u"Carregar itens do orçamento no caixa"},
    {u"CARTA_CORRECAO", u"Emissão de Carta de Correção"},
    {u"CATEGORIAS", u"Cadastro de Categorias de Pgto/Recbto"},
    {u"CEPS", u"Cadastro de CEPs"},
    {u"CFOS", u"Cadastro de CFOP's"},
    {u"CONT_CONTABEIS", u"Cadastro de Contas Contábeis"},
    {u"CIDADES", u"Cadastro de Municípios"},
    {u"CLASSES", u"Cadastro de Grupos de Produto"},
    {u"CNF_TODOS_CLI", u"Consultar notas fiscais de todos os clientes"},
    {u"CNF_TODOS_FORN", u"Consultar notas fiscais de todos os fornecedores"},
    {u"CNF_UM_CLIENTE", u"Consultar notas fiscais de um cliente"},
    {u"CNSRECEB", u"Consulta de Recebimentos"},
    {u"CON_CAD_CONTRIB", u"Consulta de Cadastro do Contribuinte na SEFAZ"},
    {u"CON_CT", u"Consulta de Conhecimentos de Transporte"},
    {u"CON_NF_SERV_PRE", u"Consulta de Notas Fiscais de Serviços Prestados"},
    {u"CON_NF_SERV_TOM", u"Consulta de Notas Fiscais de Serviços Tomados"},
    {u"CON_NFE", u"Consultar NF-e junto a SEFAZ"},
    {u"CON_RESERV_PED", u"Consulta de Reservas por Pedido"},
    {u"CON_STAT_NFE", u"Consultar situação da NF-e na SEFAZ"},
    {u"CONCLIENTES", u"Consulta de Clientes"},
    {u"EXPCLIENTES", u"Exportar Clientes (Excel, Word, HTML e etc)"},
    {u"OPCOES", u"Configurações do sistema"},
    {u"CONFORN", u"Consulta de Fornecedores"},
    {u"EXPFORN", u"Exportar Fornecedores (Excel, Word, HTML e etc)"},
    {u"CONNOTAS", u"Consulta de Notas Fiscais"},
    {u"EXPNOTAS", u"Exportar Notas Fiscais (Excel, Word, HTML e etc)"},
    {u"CONVOLVENDAMEC", u"Consulta do Volume de Vendas por Mecânicos (Metas)"},
    {u"CONVOLVENDAVEND", u"Consulta do Volume de Vendas por Vendedores (Metas)"},
    {u"CONPAGAMENTOS", u"Consulta de Contas a Pagar"},
    {u"EXPPAGAMENTOS", u"Exportar Contas a Pagar (Excel, Word, HTML e etc)"},
    {u"CONPRODUTOS", u"Consulta de Produtos"},
    {u"EXPPRODUTOS", u"Exportar Produtos (Excel, Word, HTML e etc)"},
    {u"CONPRODUTOSBYSE", u"Consulta de Produtos por Setor"},
    {u"CONRECEBIMENTOS", u"Consulta de Contas a Receber"},
    {u"EXPRECEBIMENTOS", u"Exportar Contas a Receber (Excel, Word, HTML e etc)"},
    {u"CONREFERENCIA", u"Consulta de Produtos por Referência"},
    {u"CONREQUISICOES", u"Consulta de Requisições"},
    {u"CONTABILISTA", u"Cadastro de Contabilistas"},
    {u"CONTAS", u"Cadastro de Contas"},
    {u"CONVENDEDORES", u"Consulta de Vendedores"},
    {u"COPIA", u"Cópia de Segurança"},
    {u"CP_TODOS_FORN", u"Contas a Pagar de todos os fornecedores"},
    {u"CP_UM_CLIENTE", u"Contas a Pagar de um cliente"},
    {u"CR_TODOS_CLI", u"Contas a Receber de todos os clientes"},
    {u"CR_UM_CLIENTE", u"Contas a Receber de um cliente"},
    {u"CUPOM", u"Cupom Fiscal"},
    {u"CUPONS", u"Consulta de Cupons Fiscais"},
    {u"CUPONSDESCONTO", u"Cadastro de Cupons de Desconto"},
    {u"DARDESCSUBTOTAL", u"Dar desconto no subtotal"},
    {u"DARDESCUNIT", u"Dar desconto unitário"},
    {u"DARDESCRECTIT", u"Dar desconto no recebimento de títulos"},
    {u"DEMONESTOQ", u"Demonstrativo do Estoque"},
    {u"DEMONESTOQSAIDA", u"Demonstrativo do Estoque - Saídas"},
    {u"DESC_PADRAO", u"Cadastro de Descricoes Padrao"},
    {u"EMI_CUPOM_SAI", u"Emissão de Cupom Fiscal - Saída"},
    {u"EMI_NF_DEV_ENT", u"Emissão de Notas de Devolução de Compra"},
    {u"EMI_NF_DEV_VEND", u"Emissão de Notas de Devolução de Venda"},
    {u"EMI_NF_ENT", u"Emissão de Notas de Entrada"},
    {u"EMI_NF_ENT_IMP", u"Emissão de Notas de Entrada - Importação"},
    {u"EMI_NF_ENTRGFUT", u"Emissão de Notas para Entrega Futura"},
    {u"EMI_NF_LICIT", u"Emissão de Notas p/ Licitação"},
    {u"EMI_NF_OUTR_ENT", u"Emissão de Notas de Entrada (Outras)"},
    {u"EMI_NF_OUTR_SAI", u"Emissão de Notas de Saída (Outras)"},
    {u"E_NF_OU_SAI_ESP", u"Emissão de Notas de Saída Outras - Especial "},
    {u"EMI_NF_SAI", u"Emissão de Notas de Saída"},
    {u"EMI_NF_SAI_PED", u"Emissão de Notas de Saída a partir de Pedido"},
    {u"EMI_NF_SMPL_EMI", u"Emissão de Nota de Saída Sem Baixa de Estoque - Simples Emissão"},
    {u"EMI_NF_TRSF_ENT", u"Emissão de Notas de Transferência de Entrada"},
    {u"EMI_NF_TRSF_SAI", u"Emissão de Notas de Transferência de Saída"},
    {u"EMI_NF_VENDA", u"Emissão de Notas de Venda"},
    {u"EM_NF_VEN_S_PED", u"Emissão de Notas de Venda - Sem Pedido "},
    {u"EMI_NF_VINC_CF", u"Emissão de Notas Vinculada a Cupom Fiscal"},
    {u"EMI_ROM_SAI", u"Emissão de Romaneio de Saída"},
    {u"EMI_ROM_SAI_SRV", u"Emissão de Romaneio de Serviços"},
    {u"EMI_NF_REM_CONS", u"Emissão de Notas de Saída - Remessa para Conserto e/ou Reparo via RMA"},
    {u"EMI_NF_ENTR_CLI", u"Emissão de Notas de Saída - Entrega ao Cliente via RMA"},
    {u"EMI_ROM_TRS_SAI", u"Emissão de Romaneio de Transferência de Saída (Outras Mercadorias)"},
    {u"EMISSAOBLOQUETO", u"Emissão de Bloquetos"},
    {u"EMPRESAS", u"Cadastro de Empresas"},
    {u"ENCERRARBAL", u"Encerramento do Balanço"},
    {u"ENV_EMAIL_NFE", u"Enviar e-mail com XML da NF-e"},
    {u"ESTACOES", u"Cadastro de Estações"},
    {u"ESTOQAGRUP", u"Estoque Agrupado"},
    {u"ESTOQUE", u"Controle de Estoque"},
    {u"ESTORN_PGTO_PED", u"Estornar pagamento do pedido"},
    {u"EXPORT_BALANCO", u"Exportar contagem balanço"},
    {u"EXPORT_FORTES", u"Exportar Movimentação para Fortes - AC Fiscal"},
    {u"EXP_INVENTARIO", u"Exportador de Inventário"},
    {u"EXPORT_MGV", u"Exportar Itens Pesáveis (MGV - Balança Toledo)"},
    {u"EXP_TAB_SYSPDV", u"Exportar Tabelas para SysPDV"},
    {u"EXP_XML_NFE", u"Exportar XML Por Período Para Armazenamento"},
    {u"FECHARCAIXA", u"Fechar Caixa"},
    {u"FERIADOS", u"Cadastro de Feriados"},
    {u"REL_LST_FERIADO", u"Listagem de Feriados"},
    {u"FINAL_REQUISI", u"Finalizar Requisição"},
    {u"FINANCEIRO", u"Módulo Financeiro"},
    {u"FLUXOCAIXA", u"Fluxo de Caixa"},
    {u"FORNECEDORES", u"Fornecedores de Produtos e Servicos"},
    {u"FZ_SANGRIA", u"Fazer Sangria"},
    {u"FZ_SUPRIMENTO", u"Fazer Suprimento"},
    {u"FZ_ENT_OPERADOR", u"Fazer Entrada de Operador no Caixa"},
    {u"CON_CRD_CLI_CX", u"Consultar crédito do cliente no caixa"},
    {u"GER_INV_SINTEG", u"Gerar Inventário do Sintegra"},
    {u"GER_SINTEGRA", u"Gerar Arquivo do Sintegra"},
    {u"GERARPGTOSFIXOS", u"Gerar pagamentos fixos"},
    {u"GERARRECBFIXOS", u"Gerar Recebimentos Fixos"},
    {u"GRAFICOS", u"Gráficos"},
    {u"GRAF_RECTA_DESP", u"Gráfico de Receitas x Despesas"},
    {u"GF_PONT_EQB_FIN", u"Gráfico de Ponto de Equilibrio Financeiro"},
    {u"GRAF_ANUAL_VDA", u"Gráfico anual de vendas"},
    {u"IMPORT_BALANCO", u"Importador de Balanço"},
    {u"IMP_DADOS", u"Importador de Dados"},
    {u"IMP_IBPTAX", u"Importar Tabela IBPTax"},
    {u"IMP_INVENTARIO", u"Importador de Inventário"},
    {u"INUTILIZAR_NFE", u"Solicitar Inutilização de numeração de NF-e/NFC-e"},
    {u"JANELAINICIAL", u"Janela Inicial"},
    {u"LANBALANCO", u"Lançamento de Balanço"},
    {u"LAN_CONHE_TRANS", u"Lançamento de Conhecimento de Transporte"},
    {u"CON_ORD_PRO_AVA", u"Consulta Avançada de Ordem de Produção"},
    {u"CON_REQUIS_PROD", u"Consulta de Requisições da Produção"},
    {u"CON_NES_COMP_PR", u"Consulta da Necessidade de Compra para Produção"},
    {u"CON_CUSTO_PROD", u"Consulta de Custo de Composição e Processos de Produção"},
    {u"CON_CAPAC_PROD", u"Consulta de Capacidades de Produção"},
    {u"CON_TEMPOS_PROD", u"Consulta de Tempos de Produção"},
    {u"CON_CONTAS_CTB", u"Consulta de Contas Contábeis"},
    {u"LAN_DESPESAS", u"Lançamento de Despesas"},
    {u"LANFATURASPAGA", u"Lançamento de Faturas de Contas a Pagar"},
    {u"LAN_FATURASRECE", u"Lançamento de Faturas de Contas a Receber"},
    {u"LAN_HIST_NOTA", u"Lançamento de Histórico das Notas Fiscais"},
    {u"LAN_HIST_PED", u"Lançamento de Histórico dos Pedidos"},
    {u"LAN_HIST_REQ", u"Lançamento de Histórico das Requisições"},
    {u"NOTASCOMPRA", u"Lançamento de Notas Fiscais de Compra"},
    {u"LAN_NF_CONSUM", u"Lançamento de NF de Venda ao Consumidor"},
    {u"LAN_NF_DEV_VDA", u"Lançamento de NF de Devolução de Venda"},
    {u"LAN_NF_DEV_CPA", u"Lançamento de NF de Devolução de Compra"},
    {u"LAN_NF_OUTRAS", u"Lançamento de NF de Entrada - Outras"},
    {u"LAN_NF_SMPL_LAN", u"Lançamento de NF de Entrada - Simples Lançamento"},
    {u"LAN_NFS_PREST", u"Lançamento de NF de Serviços Prestados"},
    {u"LAN_NFS_TOMADO", u"Lançamento de NF de Serviços Tomados"},
    {u"LAN_NF_TRANSF", u"Lançamento de NF de Entrada - Transferência"},
    {u"LANPEDCOMPRA", u"Lancamento de Pedidos de Compra"},
    {u"LAN_RECEITAS", u"Lançamento de Receitas"},
    {u"LANREQUISICAO", u"Lançamento de Requisição de Estoque"},
    {u"LAN_SOLIC_TROCA", u"Lançamento de Solicitação de Troca/Devolução"},
    {u"LAN_TRANSF_FIN", u"Lançamento de Transferências Financeiras"},
    {u"LANREQ_QTDE_ATD", u"Lançar quantidade atendida da requisição"},
    {u"LEITURAX", u"Leitura X"},
    {u"MANCONTAS", u"Manutenção de Contas"},
    {u"MANINVENTARIOS", u"Manutenção de Inventários"},
    {u"GERARSPEDSINTE", u"Exportador de SPED, Sintegra e Inventário"},
    {u"MAN_TAB_PRECOS", u"Manutenção de Tabelas de Preço"},
    {u"CAD_INSTR_COB", u"Cadastros de Intruções de Cobrança"},
    {u"MAN_NCM", u"Manutenção de NCM"},
    {u"MARCAR_PRECO_NF", u"Marcação de Preços NF de Compra"},
    {u"MENU_PRODUCAO", u"Menu Produção"},
    {u"MOVESTOQUE", u"Movimentação do Estoque"},
    {u"TRANSFESTOQUE", u"Transferência de estoque entre setores"},
    {u"MOVPDVS", u"Movimentação dos PDV's por forma de pagamento no período"},
    {u"NF_SERVICOS", u"Notas Fiscais de Serviços"},
    {u"NFDEVCOMPRA", u"Notas Fiscais de Devolução de Compra"},
    {u"NFDEVVENDA", u"Notas Fiscais de Devolução de Venda"},
    {u"NFE_CON_STAT_WS", u"Consulta do Status do WebService na SEFAZ"},
    {u"NFE_ENT_CONTING", u"Entrar no modo de contingência"},
    {u"NFE_SAI_CONTING", u"Sair do modo de contingência"},
    {u"REL_TRO_EFE_PER", u"Relatório de Trocas Efetuadas no Período"},
    {u"NOTASCOMPRA", u"Lançamento de Notas de Compra"},
    {u"LAN_RET_GAR_RMA", u"Lançamento de NF-e de Retorno em Garantia - RMA"},
    {u"NOTASSAIDA", u"Lançamento de Notas Fiscais de Saída"},
    {u"NRELCOMPRA", u"Relatório de Notas Fiscais de Compra"},
    {u"NRELSAIDA", u"Relatório de Notas Fiscais de Saída"},
    {u"OCORRENCIAS_BXR", u"Baixa de Ocorrências"},
    {u"OCORRENCIAS_LAN", u"Lançamento de Ocorrências"},
    {u"OCORRENCIAS_LST", u"Listagem de Ocorrências"},
    {u"ONDEESTADIN", u"Onde Está o Meu Dinheiro?"},
    {u"P_ABRIR_DAV", u"Pedidos: Abrir DAV"},
    {u"P_ABRIR_ORC", u"Pedidos: Abrir Orçamento"},
    {u"P_ABRIR_OS", u"Pedidos: Abrir OS"},
    {u"P_ABRIR_PV", u"Pedidos: Abrir Pré-Venda"},
    {u"P_VISUAL_DAV", u"Pedidos: Visualizar DAV"},
    {u"P_VISUAL_DAT", u"Pedidos: Visualizar DAT"},
    {u"P_VISUAL_ORC", u"Pedidos: Visualizar Orçamento"},
    {u"P_VISUAL_OS", u"Pedidos: Visualizar OS"},
    {u"P_VISUAL_PV", u"Pedidos: Visualizar Pré-Venda"},
    {u"P_CANC_PEDI", u"Pedidos: Cancelar Pedido"},
    {u"P_CANC_IT_PEDI", u"Pedidos: Cancelar Item do Pedido"},
    {u"P_CAN_IT_PED_SC", u"Pedidos: Cancelar Item do Pedido Sem Confirmação"},
    {u"P_ESTO_PEDI", u"Pedidos: Estornar Pedido"},
    {u"P_APROV_ORCA", u"Pedidos: Aprovar Orçamento"},
    {u"P_COMI_P_CR", u"Pedidos: Comissão por Corretor"},
    {u"P_CONS_CLIE", u"Pedidos: Consultar Cliente"},
    {u"P_CONS_PROD", u"Pedidos: Consultar Produto"},
    {u"P_ELIM_PEND", u"Pedidos: Eliminar Pendências"},
    {u"P_EMIS_NOTA", u"Pedidos: Emitir Nota Fiscal"},
    {u"P_FAZER_DAV", u"Pedidos: Fazer DAV"},
    {u"P_FAZER_ORC", u"Pedidos: Fazer Orçamento"},
    {u"P_FAZER_OS", u"Pedidos: Fazer OS"},
    {u"P_FAZER_PV", u"Pedidos: Fazer Pré-Venda"},
    {u"P_LAN_GARANTIA", u"Pedidos: Lançar Garantia"},
    {u"P_PEDIDO_STATUS", u"Pedidos: Pedidos por Status"},
    {u"REL_LUCRA_PED", u"Relatório de Lucratividade dos Pedidos"},
    {u"REL_RES_PED_STA", u"Resumo de Pedidos por Status"},
    {u"REL_RES_PED_VEN", u"Resumo de Pedidos por Vendedor"},
    {u"REL_RES_PED_CRT", u"Resumo de Pedidos por Corretor"},
    {u"REL_RES_P_CRT_A", u"Resumo de Pedidos por Corretor - Anual"},
    {u"P_REIM_NOTA", u"Pedidos: Reimprimir Nota Fiscal"},
    {u"P_RESU_PED1", u"Pedidos: Listagem de Pedidos"},
    {u"P_RESU_PED2", u"Pedidos: Resumo de Pedidos por Cliente"},
    {u"P_RESU_PED3", u"Pedidos: Pedidos por Produto"},
    {u"P_TROCAS", u"Pedidos: Trocas"},
    {u"P_VARE_ATAC", u"Pedidos: Alternar Preço Varejo/Atacado"},
    {u"P_VEND_SEMSALDO", u"Vender sem saldo"},
    {u"P_VER_TODOS_F11", u"Pedidos: Ver todos os pedidos (F11)"},
    {u"PAGAMENTOSFIXOS", u"Lançamento de Pagamentos Fixos"},
    {u"PED_OUTROS_VEND", u"Acessar pedidos de outros vendedores"},
    {u"PERMISSOES", u"Cadastro de Permissões de Usuários"},
    {u"PESQ_PROD_REF", u"Pesquisa de Produtos por Referência"},
    {u"PRAZOS", u"Cadastro de Prazos de Pagamento"},
    {u"PRC_PRA_MENOS", u"Alterar preço unitário pra menos"},
    {u"PRODUTOS", u"Cadastro de Produtos & Serviços"},
    {u"PROPR_CONTA_CLI", u"Propriedades da Conta do Cliente"},
    {u"QUEMDEVENDO", u"A Quem Estou Devendo?"},
    {u"QUEMESTACDIN", u"Quem Está Com Meu Dinheiro?"},
    {u"RAPAGAR", u"Relatório de Contas a Pagar"},
    {u"RARECEBER", u"Relatório de Contas a Receber"},
    {u"RCODBAR", u"Relatório de Etiquetas de Código de Barras"},
    {u"RCOMISVEN", u"Relatório de Comissão dos Vendedores no Período"},
    {u"RCOMISVENFP", u"Relatório de Comissão dos Vendedores por Forma de Pagamento"},
    {u"RCRCONV", u"Relatório de Recebimentos dos Convênios"},
    {u"RCURVAABC", u"Relatório Curva ABC das Vendas"},
    {u"RCURVAABC_CLS", u"Relatório Curva ABC por classe"},
    {u"REAJUSTEPRECOS", u"Reajuste de Preços"},
    {u"RECBTOSFIXOS", u"Lan. Recebimentos Fixos"},
    {u"RECEBIMENTOS", u"Recebimento de Títulos"},
    {u"REDUCAOZ", u"Redução Z"},
    {u"REGIOES", u"Cadastro de Regioes"},
    {u"REIMP_NF1", u"Reimprimir NF1"},
    {u"RAUDITORIA", u"Relatório de Auditoria do Estoque do Produto"},
    {u"AUDITORIA_MOVIM", u"Relatório de Auditoria do Sistema"},
    {u"RL_PRODUCAO_PRO", u"Relatório de Produção por Produto no Período"},
    {u"RL_ORD_PRODUCAO", u"Relatório de Ordem de Produção"},
    {u"HIST_ORD_PRODUC", u"Histórico da Ordem de Produção"},
    {u"PER_MAT_PR_PROD", u"Perdas de Matéria-prima da Produção por Período"},
    {u"AUXBALANCO", u"Auxílio ao Balanço"},
    {u"REL_CF_EMI_PERI", u"Relatório de Cupons Fiscais emitidos no período"},
    {u"REL_CL_N_CP_NDI", u"Relatório de Clientes que não Compram a Mais de N Dias"},
    {u"REL_COMP_X_VEND", u"Relatório Comparativo Vendas x Compras"},
    {u"REL_CPR_FORN", u"Relatório de Compras por Fornecedor"},
    {u"REL_CTAS_SALDO", u"Relatório de Saldo das Contas"},
    {u"REL_DAV_EMIT", u"Listagem de Pedidos Emitidos no Período"},
    {u"REL_DAV_FAT", u"Listagem de Pedidos Faturados no Período"},
    {u"REL_DEM_CST", u"Relatório Demonstrativo do Estoque - Custos"},
    {u"REL_DEM_CST_EXP", u"Relatório Demonstrativo do Estoque - Custos - Exportável"},
    {u"REL_DEM_VDA", u"Relatório Demonstrativo do Estoque - Saídas"},
    {u"REL_DEM_VDA_SIM", u"Relatório Demonstrativo de Vendas - Simplificado"},
    {u"REL_DEM_SET", u"Relatório Demonstrativo do Estoque por Setor"},
    {u"REL_DF_CFOP", u"Resumo de Documentos Fiscais por CFOP"},
    {u"REL_DF_CFOP_UF", u"Resumo de Documentos Fiscais por CFOP e UF"},
    {u"REL_DF_CST", u"Relatório de Documentos Fiscais por CST/CFOP"},
    {u"REL_DF_EMI_PERI", u"Relatório de Documentos Fiscais Emitidos no Período"},
    {u"REL_DF_UF", u"Resumo de Documentos Fiscais por UF"},
    {u"REL_DRE", u"Relatório de Demonstração do Resultado do Exercício (DRE)"},
    {u"REL_FAT_ANALITI", u"Relatório de Faturamento Analítico"},
    {u"REL_HIST_PED", u"Relatório de Histórico do Pedido / OS"},
    {u"REL_HIST_REQ", u"Relatório de Histórico da Requisição"},
    {u"REL_IMP_RECIBO", u"Relatório de Impressão de Recibos"},
    {u"REL_INV_EST", u"Relatório de Inventário"},
    {u"REL_INV_QT_EST", u"Relatório de Inventário Quantitativo de Estoque"},
    {u"REL_INADIMPLEC", u"Relatório de Inadimplência"},
    {u"REL_INADI_ANUAL", u"Relatório de Inadimplência Anual"},
    {u"REL_LST_BANCOS", u"Listagem de Bancos"},
    {u"REL_LST_CATEG", u"Listagem de Categorias"},
    {u"REL_LST_CFOPS", u"Listagem de CFOP's"},
    {u"REL_LST_CLASSE", u"Listagem de Grupos de Produtos"},
    {u"REL_LST_ESTAC", u"Listagem de Estações"},
    {u"REL_LST_IT_NFE", u"Listagem de Itens das Notas Fiscais de Entrada"},
    {u"REL_LST_IT_NFS", u"Listagem de Itens das Notas Fiscais de Saída"},
    {u"REL_LST_PRD_TRB", u"Listagem de Produtos e Parâmetros Tributários"},
    {u"REL_LST_SLC_TRC", u"Listagem de Solicitação de Troca/Devolução"},
    {u"REL_LST_SUBCLS", u"Listagem de Subgrupos de Produtos"},
    {u"REL_LST_UFS", u"Listagem de UFs"},
    {u"REL_LST_USUARIO", u"Listagem de Usuários"},
    {u"LIST_PERM_USUAR", u"Listagem de Permissões de Usuários"},
    {u"REL_MOV_ECF", u"Relatório de Movimento por ECF"},
    {u"REL_NF_ENT_PER", u"Relatório de NF's de Entrada no Período"},
    {u"REL_NF_SAI_PER", u"Relatório de NF's de Saída no Período"},
    {u"REL_PAG_ANALIT", u"Relatório de Contas a Pagar - Analítico"},
    {u"REL_PAG_LAN_EFE", u"Relatório de Contas a Pagar - Lançamentos Efetuados no Período"},
    {u"REL_PAG_POR_CAT", u"Relatório de Contas a Pagar por Categoria"},
    {u"REL_PIS_COF_CST", u"Resumo por Alíquota e CST (PIS/COFINS)"},
    {u"REL_PIS_COF_NCM", u"Resumo por NCM, Alíquota e CST (PIS/COFINS)"},
    {u"REL_PIS_COFINS", u"Relatório de PIS / COFINS dos documentos emitidos"},
    {u"REL_POS_ATU_EST", u"Relatório de Posição Atual do Estoque"},
    {u"REL_PRO_SEM_SAI", u"Relatório de Produtos Sem Saída a Mais de N Dias"},
    {u"REL_PROD_SEMEL", u"Relatório de Produtos Semelhantes"},
    {u"REL_QUEBRA_SEQ", u"Relatório de Quebra de Sequência"},
    {u"REL_REC_ANA", u"Relatório de Contas a Receber - Analítico"},
    {u"REL_REC_LAN_EFE", u"Relatório de Contas a Receber - Lançamentos Efetuados no Período"},
    {u"REL_REC_POR_CAT", u"Relatório de Contas a Receber por Categoria"},
    {u"REL_REC_POR_VDR", u"Relatório de Contas a Receber por Vendedor"},
    {u"REL_REC_COBRANC", u"Relatório de Contas a Receber Para Cobrança"},
    {u"REL_RES_CP", u"Resumo de Contas a Pagar"},
    {u"REL_RES_CR", u"Resumo de Contas a Receber"},
    {u"REL_REC_LOCAL", u"Relatório de Contas a Receber por Localidade"},
    {u"REL_RESERV_PED", u"Relatório de Reservas por Pedidos de Vendas e Ordens de Serviços"},
    {u"REL_SUGES_CPR", u"Relatório de Sugestões de Compra por Período"},
    {u"REL_VD_PER_EST", u"Relatório de Vendas no Período por Estação"},
    {u"REL_VENDA_FORN", u"Relatório de Vendas por Fornecedor/Fabricante"},
    {u"RELQUANTPROD", u"Listagem Quantitativa dos Produtos"},
    {u"RELS_RESUMO_VEN", u"Resumo de Vendas"},
    {u"REL_RES_VEND_UF", u"Resumo de Vendas por UF"},
    {u"RES_VEN_MOD_DOC", u"Resumo de Vendas por Modelo de Documento Fiscal"},
    {u"RES_VEN_FORPGTO", u"Resumo de Vendas por Forma de Pagamento"},
    {u"REL_AP_RES_VEND", u"Relatório de Apuração do Resultado das Vendas"},
    {u"RES_ANALI_VENDA", u"Resumo Analítico de Vendas"},
    {u"LIST_VENDA_CANC", u"Listagem de Vendas Canceladas no Período"},
    {u"REL_EVO_REC_LIQ", u"Relatório de Evolução da Receita Líquida de Vendas"},
    {u"RINVENTARIOEST", u"Relatório de Inventário do Estoque"},
    {u"RLISTPRE", u"Listagem de Preços"},
    {u"RLUCRAT", u"Relatório de Lucratividade das Vendas"},
    {u"RNOTASSAIDA", u"Relatório de Notas de Saída por Período"},
    {u"RPAGAS", u"Relatório de Contas Pagas"},
    {u"RPRODPORCLASSE", u"Relatório de Produtos por Grupo"},
    {u"RSUGCOMPRA", u"Relatório de Sugestão de Compra"},
    {u"RTRANSESTOQ", u"Relatório de Transferências de Estoque"},
    {u"RTROCAS", u"Relatório de Trocas"},
    {u"RVENDAS_CLI", u"Vendas por cliente"},
    {u"RVENDASFF", u"Relatório de Vendas por Fabricante"},
    {u"RVENDFP", u"Relatório de Vendas por Forma de Pagamento"},
    {u"RVENDPC", u"Relatório de Vendas no Período por Convênio"},
    {u"RVENDPER", u"Relatório de Vendas no Período"},
    {u"RVENDPP", u"Relatório de Vendas no Período por Produto"},
    {u"RVENDPVEND", u"Relatório de Vendas por Vendedor"},
    {u"SETORES", u"Cadastro de Setores da Emp."},
    {u"SINC_PROD", u"Sincronizar Produtos"},
    {u"STATUSCAIXA", u"Status do Caixa"},
    {u"STATUSPDVS", u"Status Atual dos Caixas"},
    {u"SUBCLASSES", u"Cadastro de Subgrupos de Produto"},
    {u"TABELA_NCM", u"Cadastro da Tabela NCM"},
    {u"CLA_TRI_IBS_CBS", u"Cadastro de Classificação Tributária (IBS/CBS)"},
    {u"CST_IBS_CBS", u"Cadastro de CST (IBS/CBS)"},
    {u"TIPOS_NOTA", u"Cadastro de Tipos de Nota"},
    {u"TROCAR_ITEM_NF", u"Trocar item da nota fiscal"},
    {u"TROCARCAIXA", u"Trocar Caixa"},
    {u"UNIFICAR_PED", u"Unificar Pedidos"},
    {u"USUARIO_REMOTO", u"Cadastro de Usuarios Remotos"},
    {u"VALIDA_AUTEN", u"Validador de Chave de Autenticação"},
    {u"VENDADIRETA", u"Venda Direta"},
    {u"VENDAS", u"Vendas"},
    {u"VENDASPCLASSE", u"Relatório de Vendas por Vendedor/Grupo/Produto"},
    {u"VENDEDORES", u"Cadastro de Vendedores"},
    {u"VER_FONECEL_CLI", u"Permitir visualizar telefone e celular na pesquisa do cliente"},
    {u"VER_HIST_CP_PRD", u"Estatísticas: Ver histórico de compras do produto"},
    {u"VER_HIST_VD_PRD", u"Estatísticas: Ver histórico de vendas do produto"},
    {u"VER_HIST_PR_PRD", u"Estatísticas: Ver histórico de preços do produto"},
    {u"VER_CONSUMO_PRD", u"Estatísticas: Ver consumo do produto"},
    {u"VER_CV_PRD", u"Estatísticas: Ver compras x vendas do produto"},
    {u"VERCUSTOPSQPROD", u"Permitir visualizar o custo na pesquisa de produtos"},
    {u"WEB_BAIX_ARQ", u"Internet/Baixar arquivo de movimentação..."},
    {u"WEB_CON_EST_LOJ", u"Internet/Consultar estoque das lojas"},
    {u"WEB_ENVI_ARQ", u"Internet/Enviar arquivo de movimentação..."},
    {u"WEB_PREP_ARQ", u"Internet/Preparar movimentação..."},
    {u"WEB_VIS_REL_REC", u"Internet/Visualizar relatório recebido..."},
    {u"ZERARESTOQUE", u"Zerar Estoque"},
    {u"REL_COMIS_VCG", u"Relatório de Comissão (vendedor/corretor/gerente)"},
    {u"CAD_AGENTES_COB", u"Cadastro de Agentes de Cobrança"},
    {u"CAD_INSTR_COB", u"Cadastro de instruções de cobrança"},
    {u"CON_CR_BAIXADOS", u"Consultar títulos baixados de Contas a Receber"},
    {u"GRUPO_USUARIOS", u"Cadastro de grupos de usuarios"},
    {u"CONCIL_BANCARIA", u"Conciliação Bancária"},
    {u"FORMAS_PGTO", u"Cadastro de Formas de Pagamento"},
    {u"REC_PRODUCAO", u"Cadastro de Recursos de Produção"},
    {u"ENG_PROCESSOS", u"Engenharia de Processos"},
    {u"COMPOS_PRODUTOS", u"Composição dos Produtos"},
    {u"SIT_ORD_PRODUC", u"Cadastro de Situações da Ordem de Produção"},
    {u"MAPA_PRODUCAO", u"Mapa de Produção"},
    {u"DIAS_UTEIS", u"Cadastro de Dias Úteis"},
    {u"CTRL_LOT_SRL", u"Controle de Lotes e Seriais"},
    {u"ATEND_REQUIS_OP", u"Atendimento da Requisição para Ordem de Produção"},
    {u"LANC_OP", u"Lançar Ordem de Produção"},
    {u"INICIAR_OP", u"Iniciar Ordem de Produção"},
    {u"PAUSAR_OP ", u"Pausar Ordem de Produção"},
    {u"APONTAR_OP", u"Apontar Ordem de Produção"},
    {u"FINALIZAR_OP", u"Finalizar Ordem de Produção"},
    {u"CANCELAR_OP", u"Cancelar Ordem de Produção"},
    {u"LANC_HIST_OP", u"Lançar Histórico da Ordem de Produção"},
    {u"RES_COMP_P_FORN", u"Resumo de Compras por Fornecedor"},
    {u"RES_COMP_P_CLAS", u"Resumo de Compras por Grupo de Produto"},
    {u"RES_COMP_P_SUBC", u"Resumo de Compras por Subgrupo de Produto"},
    {u"RES_COMP_P_UF", u"Resumo de Compras por UF"},
    {u"RES_COMP_P_REGI", u"Resumo de Compras por Região"},
    {u"RES_COMP_P_FABR", u"Resumo de Compras por Fabricante"},
    {u"REL_LIS_CONS_ES", u"Listagem de Consumo do Estoque de Mercadorias/Produtos"},
    {u"MOV_RECURSOS", u"Movimentação de Recursos"},
    {u"CONFIG_CENT_RES", u"Configuração de Centros de Resultados"},
    {u"DEMO_FISC_ESTOQ", u"Demonstrativo Fiscal do Estoque"},
    {u"REL_APUR_IPI", u"Relatório de Apuração de IPI"},
    {u"REL_APUR_ICMS", u"Relatório de Apuração de ICMS"},
    {u"CON_AVAN_CHEQUE", u"Consulta Avançada de Cheques"},
    {u"REL_VDA_PRD_CLI", u"Relatório de Vendas de Produtos no Período Por Cliente"},
    {u"POS", u"Cadastro de POS"},
    {u"ANP", u"Cadastro de Tabela ANP (Combustíveis e Lubrificantes)"},
    {u"CADROTAS", u"Cadastro de Rotas"},
    {u"REL_CNF_LNC_FIN", u"Relatório de Conferência de Lançamentos Financeiros"},
    {u"REL_DIARIO", u"Relatório de Movimentação Financeira Diária no Período"},
    {u"REL_RES_FIN_DIA", u"Resumo Financeiro Diário no Período"},
    {u"REL_RAZAO", u"Relatório de Extrato Financeiro no Período"},
    {u"REL_LIVRO_CAIXA", u"Relatório de Movimentação do Caixa no Período"},
    {u"REL_RES_DESPESA", u"Resumo de Despesas Diário no Período"},
    {u"REL_RES_RECEITA", u"Resumo de Receitas Diário no Período"},
    {u"REL_BALANCETE", u"Relatório de Balancete Financeiro no Período"},
    {u"REL_PLANO_CONTA", u"Listagem de Centros de Resultados"},
    {u"REL_CONSC_BANCA", u"Relatório de Conciliação Bancária - Extrato para conferência"},
    {u"REL_FLUXO_CAIXA", u"Relatório de Planejamento Financeiro (Fluxo de Caixa)"},
    {u"SOLICIT_COMPRAS", u"Cadastro de solicitações de compras"},
    {u"CON_SOLIC_COMP", u"Consulta de solicitações de compras"},
    {u"COTACAO", u"Lançamento de Cotação"},
    {u"LAN_FINANCEIROS", u"Lançamento Financeiro (Geral)"},
    {u"CON_LAN_FINAN", u"Consulta de Lançamentos Financeiros"},
    {u"EXC_LAN_FINAN", u"Exclusão de Transações Financeiras"},
    {u"S_ORCAMENTO", u"Service: Lançamento de Orçamento"},
    {u"S_ORDEM_SERV", u"Service: Lançamento de Ordem de Serviço"},
    {u"S_LAN_INCID", u"Service: Lançamento de Incidências"},
    {u"S_APROV_ORCA", u"Service: Aprovar Orçamento"},
    {u"S_CONCLUIR_OS", u"Service: Concluir OS"},
    {u"S_RESU_OS_CLI", u"Service: Resumo de OS por Cliente"},
    {u"S_RESU_OS_VEND", u"Service: Resumo de OS por Vendedor"},
    {u"S_OS_ITEM", u"Service: Itens da OS"},
    {u"S_INCID_PADRAO", u"Service: Cadastro de Incidências Padrão"},
    {u"S_SERVICO_EXEC", u"Service: Serviços Executados"},
    {u"S_COMIS_TECNI", u"Service: Comissão dos Técnicos"},
    {u"S_TAB_PRECOS", u"Service: Tabela de Preços"},
    {u"S_CAD_CLIENTE", u"Service: Cadastro de Clientes"},
    {u"S_CAD_MECANI", u"Service: Cadastro de Mecânicos"},
    {u"S_CAD_TIPO_VEIC", u"Service: Cadastro de Tipos de Veículos"},
    {u"S_CANC_OS", u"Service: Cancelar OS"},
    {u"S_ESTO_OS", u"Service: Estornar OS"},
    {u"S_CONFIG_IMPRES", u"Service: Configurar Impressão"},
    {u"S_CAD_SITUACAO", u"Service: Cadastro de Situações"},
    {u"S_CAD_VEICULO", u"Service: Cadastro de Veículos"},
    {u"S_COMISSAO_OS", u"Service: Comissão por OS"},
    {u"S_CHECK_LIST", u"Service: Check List"},
    {u"S_SERV_EXEC_2", u"Service: Serviços Executados - Modelo 2"},
    {u"S_CON_VEICULO", u"Service: Consulta de Veículos"},
    {u"S_CON_PRODUTOS", u"Service: Consulta de Produtos"},
    {u"S_CON_CLIENTE", u"Service: Consulta de Clientes"},
    {u"S_GARANTIA", u"Service: Garantia"},
    {u"S_RESUMO_DIARIO", u"Service: Resumo Diário"},
    {u"S_SERV_EXEC_FP", u"Service: Serviços Executados por Forma de Pagamento"},
    {u"S_ABRIR_OS", u"Service: Abrir OS"},
    {u"S_ABRIR_ORCA", u"Service: Abrir Orçamento"},
    {u"S_SERV_EXEC_SMP", u"Service: Serviços Executados - Simplificado"},
    {u"PERM_OS_SEM_ODO", u"Permitir OS sem odômetro"},
    {u"NRELPEDCOMPRA", u"Relatório de Pedido de Compra"},
    {u"S_PESQ_NOME_CLI", u"Pesquisar pelo nome do cliente (Service)"},
    {u"S_PESQ_DATA", u"Service: Pesquisar pela data de emissão"},
    {u"S_PESQ_STATUS", u"Service: Pesquisar pelo status"},
    {u"S_PESQ_DESC_VEI", u"Service: Pesquisar pela descrição do veículo"},
    {u"S_PESQ_CHAS_VEI", u"Service: Pesquisar pelo chassi do veículo"},
    {u"S_PESQ_MOD_VEI", u"Service: Pesquisar pelo modelo do veículo"},
    {u"S_PESQ_TIPO_VEI", u"Service: Pesquisar pelo tipo de veículo"},
    {u"S_PESQ_SITU_OS", u"Service: Pesquisar pela situação da OS/Orçamento"},
    {u"S_EXCLUIR_IT_OS", u"Service: Excluir item da OS"},
    {u"MDFE", u"Emissão de MDF-e"},
    {u"VEICULO_PROP", u"Cadastro de Proprietários de Veículos"},
    {u"VEICULOS", u"Cadastro de Veículos de Transporte"},
    {u"CONDUTOR_VEIC", u"Cadastro de Condutores de Veículos"},
    {u"ENVIAR_MDFE", u"Enviar MDF-e"},
    {u"INC_CONDUT_MDFE", u"Incluir condutor no MDF-e"},
    {u"ENCERRAR_MDFE", u"Encerrar MDF-e"},
    {u"CANCELAR_MDFE", u"Cancelar MDF-e"},
    {u"ALT_NUM_MDFE", u"Alterar Numeração - MDF-e"},
    {u"ADM_CARTOES", u"Permite cadastrar administradores de cartão"},
    {u"ABA_FINAC_STCLI", u"Situação do Cliente: aba Financeiro"},
    {u"ABA_CP_FP_STCLI", u"Situação do Cliente: aba Compras por Forma de Pagamento"},
    {u"EMI_NF1S_S_PED", u"Emissão de NF1 de saída sem pedido"},
    {u"ALT_NUM_NFCE", u"Alterar Numeração - NFC-e"},
    {u"ALT_NUM_LOTE", u"Alterar Numeração - Lote"},
    {u"EMI_NF1S_S_ESP", u"Emissão de NF1 de saída - Especial"},
    {u"REL_VENDIDO_DIA", u"Relatório de Estoque Vendido no Dia"},
    {u"REL_HT_RQ_PROD", u"Relatório de Histórico de Requisição da Produção"},
    {u"SEGURADORA", u"Cadastro de Seguradoras"},
    {u"P_COMSERVPRDSEP", u"Pedidos: Comissões - Serviços/Produtos Separados"},
    {u"S_COMSERVPRDSEP", u"Service: Comissões - Serviços/Produtos Separados"},
    {u"MOTORISTAS", u"Cadastro de Motoristas"},
    {u"VEIC_TIPOS", u"Cadastro de Tipos de Veículos"},
    {u"LAN_ORD_ENT_ROT", u"Lançamento de Ordens de Entrega por Rotas"},
    {u"LAN_ORD_ENT", u"Lançamento de Ordens de Entrega"},
    {u"CON_ORD_ENT", u"Consulta de Ordens de Entrega"},
    {u"LEITURA_ARQ_RET", u"Leitura de arquivo de Retorno do Banco"},
    {u"REL_FAT_COMISS", u"Relatório de Fatura de comissões"},
    {u"FECH_FAT_COMISS", u"Fechamento de faturas de comissões"},
    {u"ENTREGADORES", u"Cadastro de Entregadores"},
    {u"REL_ENTREGAS", u"Listagem de Entregas"},
    {u"REL_FECHA_CX", u"Relatório de Fechamento de Caixa"},
    {u"FIN_ENTREGAS", u"Finalizar Entregas"},
    {u"PAG_CONTAS_CX", u"Pagar contas no caixa"},
    {u"REC_CONTAS_CX", u"Receber contas no caixa"},
    {u"CONFIG_CAIXA", u"Configuração do Caixa"},
    {u"REIMP_CUPOM_CX", u"Reimprimir cupom no caixa"},
    {u"LAN_ADIANT_CX", u"Lançamento de Adiantamento no caixa"},
    {u"LAN_RESSAR_CX", u"Lançamento de Ressarcimento no caixa"},
    {u"CAD_MOTIVO_DEV", u"Cadastro de motivos de devoluções"},
    {u"LAN_DEV_VENDA", u"Lançamento de Devolução de Venda"},
    {u"CENTRO_CUSTOS", u"Cadastro de Centro de Custos"},
    {u"DASHBOARD_FINC", u"Dashboard de Despesas"},
    {u"REL_DSP_RES_CC", u"Resumo das Despesas Por Centros de Custo"},
    {u"REL_DSP_RES_CAT", u"Resumo das Despesas Por Categorias"},
    {u"REL_DSP_CC", u"Relatório de Despesas Por Centros de Custo (Analítico)"},
    {u"REL_DSP_CAT", u"Relatório de Despesas Por Categorias (Analítico)"},
    {u"REL_DSP_FORN", u"Relatório de Despesas Por Fornecedor"},
    {u"REL_DSP_MT_CC", u"Relatório de Despesas X Metas Por Centros de Custo (Anual)"},
    {u"REL_DSP_MT_CAT", u"Relatório de Despesas X Metas Por Categorias (Anual)"},
    {u"REL_DSP_DEM_CC", u"Relatório de Demonstrativo das Despesas Por Centros de Custo"},
    {u"RMA", u"Lançamento de RMA (Retorno de Mercadoria Autorizada)"},
    {u"RMA_MOTIVOS", u"Lançamento de Motivos de RMA (Retorno de Mercadoria Autorizada)"},
    {u"REL_CREDITOS", u"Relatório de Movimentação de Crédito do Cliente"},
    {u"REL_DEV_PERIODO", u"Relatório de Devoluções de Venda no Período"},
    {u"REL_DEV_PER_PRD", u"Relatório de Devoluções de Venda no Período por Produto"},
    {u"REL_DEV_MOT", u"Resumo de Devoluções de Venda no Período por Motivo"},
    {u"VER_PRC_AB_PSQ", u"Visualizar os preços A e B na pesquisa de produtos"},
    {u"VER_PRC_ATC_PSQ", u"Visualizar os preços de atacado na pesquisa de produtos"},
    {u"MARCAS", u"Cadastro de Marcas de Produtos"},
    {u"REL_MOV_CX_PDVS", u"Relatório de Movimentação dos Caixas por Sessão"},
    {u"CMP_CRD_CFG_IMP", u"Comprovante de Crédito - Configurar Impressão"},
    {u"REIMP_COMP_CRED", u"Reimpressão do Comprovante de Crédito"},
    {u"REL_LIST_RESSAR", u"Listagem de Ressarcimentos"},
    {u"MAN_CREDITOS", u"Manutenção de Créditos"},
    {u"REL_RISCO_CRED", u"Relatório de Perfil de Risco de Concessão de Crédito"},
    {u"REL_LST_DEVEDRS", u"Listagem de Devedores"},
    {u"REL_LST_CREDITO", u"Listagem de Crédito dos Clientes"},
    {u"MAN_ITENS_INV", u"Manutenção de Itens do Inventário"},
    {u"REL_DEVOL_VEND", u"Relatório de Devoluções de Venda no Período por Vendedor"},
    {u"REL_GIRO_COBERT", u"Relatório de Giro e Cobertura do Estoque"},
    {u"REL_DIF_ESTOQUE", u"Listagem das Diferenças de Estoque"},
    {u"REL_EST_PAR_RES", u"Relatório de Levantamento do Estoque Parado em Reservas"},
    {u"REL_AJS_ESTOQUE", u"Relatório de Levantamento dos Ajustes de Estoque"},
    {u"EXCL_ITEM_PED", u"Excluir item do pedido"},
    {u"MFE", u"Cadastro de MFE"},
    {u"LAN_CFE", u"Lançamento de CF-e (Cupom Fiscal Eletrônico)"},
    {u"REL_ACMP_PD_RMA", u"Relatório de acompanhamento de produtos em RMA"},
    {u"TAB_PRECO", u"Cadastro de Tabela de Preços"},
    {u"CAD_REPL_FILIAL", u"Cadastro de Replicação de Filiais"},
    {u"ALIQ_ICMS", u"Cadastro de Alíquotas de ICMS"},
    {u"MAN_PRODUTOS", u"Manutenção de Produtos"},
    {u"MOVPDVSPERIO", u"Movimentação dos Caixas por Estação no Período"},
    {u"REL_COMIS_PED_A", u"Relatório de Comissão Por Pedidos No Período - Analítico"},
    {u"REL_ENTREG_PED", u"Relatório de Entregas Por Pedidos"},
    {u"SOLIC_CPR_APROV", u"Solicitações de Compras - Aprovar"},
    {u"SOLIC_CPR_RECUS", u"Solicitações de Compras - Recusar"},
    {u"SOLIC_CPR_CANCE", u"Solicitações de Compras - Cancelar"},
    {u"SOLIC_CPR_FINAL", u"Solicitações de Compras - Finalizar"},
    {u"SOLIC_CPR_ESTOR", u"Solicitações de Compras - Estornar"},
    {u"CARTOES_BAND", u"Cadastro de Bandeiras de Cartões"},
    {u"CARTOES_ANTECIP", u"Cadastro de Taxas de Antecipação de Cartões"},
    {u"CARTOES_PARC", u"Cadastro de Taxas de Parcelamento de Cartões"},
    {u"CON_RECBT_ELETR", u"Consulta Avançada de Recebimentos Eletrônicos"},
    {u"CON_FICHA_KARDX", u"Consulta da Ficha Kardex"},
    {u"VER_VR_LST_OS", u"Permitir visualizar valores na lista de OS"},
    {u"VER_VEND_LST_OS", u"Permitir visualizar vendedor na lista de OS"},
    {u"CON_NOTAS_ITEMS", u"Consulta Avançada de Itens da Nota"},
    {u"ATLZ_TABELA_NCM", u"Atualizar Tabela NCM"},
    {u"PROD_IMG_EDIT", u"Editor de imagens de produtos"},
    {u"CON_PEDIDOS_CPR", u"Consulta Avançada de Pedidos de Compra"},
    {u"CON_PEDIDOS_VDA", u"Consulta Avançada de Pedidos de Venda (DAV, PV)"},
    {u"CON_SERVICOS", u"Consulta Avançada de Ordens de Serviços (DAV-OS)"},
    {u"APROV_PED_COMP", u"Aprovar pedido de compra"},
    {u"RECUS_PED_COMP", u"Recusar pedido de compra"},
    {u"ESTORN_PED_COMP", u"Estornar pedido de compra"},
    {u"SUGEST_COMPRA", u"Ferramenta de Cálculo e Sugestão de Compra"},
    {u"BX_PED_COMP_INC", u"Baixar pedido de compra com inconsistências"},
    {u"ATLZ_CUSTO_MED", u"Atualizar Custo Médio"},
    {u"CALC_PRECO_PROD", u"Calcular preço do produto"},
    {u"CON_DOC_SAI_PRD", u"Consulta Avançada de Doc. de Saída Por Produtos"},
    {u"CON_DOC_ENT_PRD", u"Consulta Avançada de Doc. de Entrada Por Produtos"},
    {u"CON_PROD_S_SAID", u"Consulta Avançada de Produtos Sem Saída"},
    {u"CON_VDAS_P_HORA", u"Consulta Avançada de Vendas por Hora"},
    {u"CANC_SC_PED_CPA", u"Cancelar solicitações de compras dos itens do pedido de compra"},
    {u"DESV_SC_PED_CPA", u"Desvincular solicitações de compras dos itens do pedido de compra"},
    {u"CON_AVAN_VENDAS", u"Consulta Avançada de Vendas"},
    {u"CALC_ESTOQ_MIN", u"Ferramenta de Cálculo do Estoque Mínimo"},
    {u"BX_CFE_SEM_CONF", u"Permite baixar cupom sem conferência de entrada"},
};

// The unit owns the catalogue; CatalogoPermissoes only points at it.
std::unique_ptr<TPermissoes> CatalogoDaUnidade;

}  // namespace uVarConst_impl

// ---- TTiposProduto ---------------------------------------------------------

int TTiposProduto::Count() { return int(uVarConst_impl::DescricoesTiposProduto.size()); }

QString TTiposProduto::Descricao(int Indice) {
    // The message shows the range but not the position: kept as users know it.
    uVarConst_impl::ChecarIndice(Indice, Count(), u"TiposProduto: Indice fora da faixa (%d..%d): ");
    return uVarConst_impl::DescricoesTiposProduto[Indice].toString();
}

QString TTiposProduto::Codigo(int Indice) {
    uVarConst_impl::ChecarIndice(Indice, Count(), u"TiposProduto: Indice fora da faixa (%d..%d): ");
    return uVarConst_impl::CodigosTiposProduto.mid(Indice, 1).toString();
}

QString TTiposProduto::DescricaoDoCodigo(const QString& Codigo) {
    const int i = uVarConst_impl::Posicao(uVarConst_impl::CodigosTiposProduto, Codigo);
    if (i < 0) throw uAppCore::EValidationError(QStringLiteral("Tipo Produto inexistente"));
    return Descricao(i);
}

bool TTiposProduto::NaoEhServico(const QString& Codigo) {
    return uVarConst_impl::Posicao(uVarConst_impl::TiposServico, Codigo) < 0;
}

bool TTiposProduto::CodigoValido(const QString& Codigo) {
    return uVarConst_impl::Posicao(uVarConst_impl::CodigosTiposProduto, Codigo) >= 0;
}

void TTiposProduto::PreencherCombo(TStrings& Items, TStrings& Values) {
    Items.Clear();
    Values.Clear();
    for (int i = 0; i < Count(); ++i) {
        Items.Add(Descricao(i));
        Values.Add(Codigo(i));
    }
}

void TTiposProduto::PreencherLista(TStrings& Lista) {
    Lista.Clear();
    for (int i = 0; i < Count(); ++i)
        Lista.AddObject(Descricao(i), QVariant(int(uVarConst_impl::CodigosTiposProduto[i].unicode())));
}

// ---- TStatusDocFiscal ------------------------------------------------------

int TStatusDocFiscal::Count() { return int(uVarConst_impl::DescricoesStatusDocFiscal.size()); }

QString TStatusDocFiscal::Descricao(int Indice) {
    uVarConst_impl::ChecarIndice(Indice, Count(), u"StatusDocFiscal: Indice fora da faixa (%d..%d): %d");
    return uVarConst_impl::DescricoesStatusDocFiscal[Indice].toString();
}

QString TStatusDocFiscal::Codigo(int Indice) {
    uVarConst_impl::ChecarIndice(Indice, Count(), u"StatusDocFiscal: Indice fora da faixa (%d..%d): %d");
    return uVarConst_impl::CodigosStatusDocFiscal.mid(Indice, 1).toString();
}

QString TStatusDocFiscal::DescricaoDoCodigo(const QString& Codigo) {
    const int i = uVarConst_impl::Posicao(uVarConst_impl::CodigosStatusDocFiscal, Codigo);
    if (i < 0) throw uAppCore::EValidationError(QStringLiteral("Status inexistente"));
    return Descricao(i);
}

// ---- TModelosDocFiscal -----------------------------------------------------

int TModelosDocFiscal::Count() { return int(uVarConst_impl::ModelosDocFiscal.size()); }

QString TModelosDocFiscal::Descricao(int Indice) {
    uVarConst_impl::ChecarIndice(Indice, Count(), u"ModelosDocFiscal: Indice fora da faixa (%d..%d): %d");
    return uVarConst_impl::ModelosDocFiscal[Indice].Descricao.toString();
}

QString TModelosDocFiscal::Codigo(int Indice) {
    uVarConst_impl::ChecarIndice(Indice, Count(), u"ModelosDocFiscal: Indice fora da faixa (%d..%d): %d");
    return uVarConst_impl::ModelosDocFiscal[Indice].Codigo.toString();
}

QString TModelosDocFiscal::Sigla(int Indice) {
    uVarConst_impl::ChecarIndice(Indice, Count(), u"ModelosDocFiscal: Indice fora da faixa (%d..%d): %d");
    return uVarConst_impl::ModelosDocFiscal[Indice].Sigla.toString();
}

QString TModelosDocFiscal::DescricaoDoCodigo(const QString& Codigo) {
    const int i = IndiceDoCodigo(Codigo);
    if (i < 0) throw uAppCore::EValidationError(QStringLiteral("Modelo de documento inexistente"));
    return Descricao(i);
}

QString TModelosDocFiscal::SiglaDoCodigo(const QString& Codigo) {
    const int i = IndiceDoCodigo(Codigo);
    if (i < 0) throw uAppCore::EValidationError(QStringLiteral("Modelo de documento inexistente"));
    return Sigla(i);
}

int TModelosDocFiscal::IndiceDoCodigo(const QString& Codigo) {
    for (int i = 0; i < Count(); ++i)
        if (uVarConst_impl::ModelosDocFiscal[i].Codigo == Codigo) return i;
    return -1;
}

void TModelosDocFiscal::PreencherCombo(TStrings& Items) {
    Items.Clear();
    for (int i = 0; i < Count(); ++i) Items.Add(Descricao(i));
}

// ---- TTiposDocFiscal -------------------------------------------------------

int TTiposDocFiscal::Count() { return int(uVarConst_impl::CodigosTiposDocFiscal.size()); }

QString TTiposDocFiscal::Descricao(int Indice) {
    uVarConst_impl::ChecarIndice(Indice, Count(), u"DescTiposDocFiscal: Indice fora da faixa (%d..%d): %d");
    return uVarConst_impl::DescricoesTiposDocFiscal[Indice].toString();
}

QString TTiposDocFiscal::Codigo(int Indice) {
    uVarConst_impl::ChecarIndice(Indice, Count(), u"TiposDocFiscal: Indice fora da faixa (%d..%d): %d");
    return uVarConst_impl::CodigosTiposDocFiscal[Indice].toString();
}

QString TTiposDocFiscal::DescricaoDoCodigo(const QString& Codigo) {
    const std::pair<QString (*)(), QStringView> textos[] = {
        {&Venda, u"Venda"},
        {&Compra, u"Compra"},
        {&DevolucaoVenda, u"Devolução de venda"},
        {&DevolucaoCompra, u"Devolução de compra"},
        {&TransferenciaSaida, u"Transferência de saída"},
        {&TransferenciaEntrada, u"Transferência de entrada"},
        {&OutrasEntradas, u"Outras entradas"},
        {&OutrasSaidas, u"Outras saídas"},
        {&SimplesEmissao, u"Simples emissão"},
        {&SimplesLancamento, u"Simples Lançamento"},
    };
    for (const auto& [codigoDe, texto] : textos)
        if (Codigo == codigoDe()) return texto.toString();
    return QStringLiteral("***Não definido***");
}

// ---- TStatusPedido ---------------------------------------------------------

int TStatusPedido::Count() { return int(uVarConst_impl::DescricoesStatusPedido.size()); }

QString TStatusPedido::Descricao(int Indice) {
    uVarConst_impl::ChecarIndice(Indice, Count(), u"StatusPedido: Indice fora da faixa (%d..%d): %d");
    return uVarConst_impl::DescricoesStatusPedido[Indice].toString();
}

QString TStatusPedido::Codigo(int Indice) {
    uVarConst_impl::ChecarIndice(Indice, Count(), u"StatusPedido: Indice fora da faixa (%d..%d): %d");
    return uVarConst_impl::CodigosStatusPedido.mid(Indice, 1).toString();
}

QString TStatusPedido::DescricaoDoCodigo(const QString& Codigo) {
    const int i = uVarConst_impl::Posicao(uVarConst_impl::CodigosStatusPedido, Codigo);
    if (i < 0) throw uAppCore::EValidationError(Format(QStringLiteral("Status inexistente: '%s'"), {Codigo}));
    return Descricao(i);
}

void TStatusPedido::PreencherLista(TStrings& Lista) {
    Lista.Clear();
    for (int i = 0; i < Count(); ++i) Lista.Add(Descricao(i));
}

// ---- TStatusEntrega --------------------------------------------------------

int TStatusEntrega::Count() { return int(uVarConst_impl::DescricoesStatusEntrega.size()); }

QString TStatusEntrega::Descricao(int Indice) {
    uVarConst_impl::ChecarIndice(Indice, Count(), u"StatusEntrega: Indice fora da faixa (%d..%d): %d");
    return uVarConst_impl::DescricoesStatusEntrega[Indice].toString();
}

QString TStatusEntrega::Codigo(int Indice) {
    uVarConst_impl::ChecarIndice(Indice, Count(), u"StatusEntrega: Indice fora da faixa (%d..%d): %d");
    return uVarConst_impl::CodigosStatusEntrega.mid(Indice, 1).toString();
}

void TStatusEntrega::PreencherLista(TStrings& Lista) {
    Lista.Clear();
    for (int i = 0; i < Count(); ++i) Lista.Add(Descricao(i));
}

// ---- TStatusServicoRemoto --------------------------------------------------

QString TStatusServicoRemoto::Descricao(int Status) {
    if (Status < Parado() || Status > Concluido())
        throw EInvalidArgument(QStringLiteral("Código de status do serviço remoto inválido"));
    return uVarConst_impl::DescricoesStatusServicoRemoto[Status].toString();
}

// ---- Free functions and process-wide state ---------------------------------

int StrToTabelaPreco(const QString& Texto) {
    const QString codigo = Trim(Texto);
    const QStringView tabelas[] = {u"VV", u"VP", u"A", u"B", u"AV", u"AP"};
    for (int i = 0; i < int(std::size(tabelas)); ++i)
        if (codigo == tabelas[i]) return i;
    return 1;
}

int FonteGradeCor = 0;
int FonteGradeTamanho = 8;
int FonteGradeEstilo = 0;
QString FonteGradeNome;
int PopUpCor = 0xBED5B3;
int PopUpCorFonte = 0;
int PopUpTamFonte = 8;
int PopUpEstiloFonte = 0;
QString PopUpNomeFonte;
int PopUpIntervalo = 1800000;

IConfigurationPtr OpcoesPesquisaCliente;
IConfigurationPtr OpcoesPesquisaFornecedor;
IConfigurationPtr OpcoesPesquisaContaContabil;
IConfigurationPtr OpcoesAbasConfiguracoes;
IConfigurationPtr ConfiguracaoAplicacao;
TPermissoes* CatalogoPermissoes = nullptr;

std::unique_ptr<TPermissoes> CriarCatalogoPermissoes() {
    auto catalogo = std::make_unique<TPermissoes>();
    for (const auto& entrada : uVarConst_impl::Catalogo)
        catalogo->Add(std::make_shared<TPermissao>(entrada.Chave.toString(), 0, entrada.Descricao.toString()));
    return catalogo;
}

void InicializarVarConst() {
    using uVarConst_impl::NovaConfiguracao;
    FinalizarVarConst();
    // QString has no constant initialiser, so the two font names start here.
    FonteGradeNome = QStringLiteral("Tahoma");
    PopUpNomeFonte = QStringLiteral("Tahoma");

    OpcoesPesquisaCliente =
        NovaConfiguracao({u"ExibirClientes", u"ExibirConvenios", u"ExibirClientesDeCheque", u"ExibirAdmCartao"});
    OpcoesPesquisaFornecedor = NovaConfiguracao({u"ExibirFornecedores", u"ExibirFabricantes", u"ExibirTransportadores",
                                                 u"ExibirRepresentantes", u"ExibirVendedores"});
    OpcoesPesquisaContaContabil =
        NovaConfiguracao({u"ExibirCtasAnaliticas", u"ExibirCtasSinteticas", u"ExibirCtasDebito", u"ExibirCtasCredito"});
    OpcoesAbasConfiguracoes = NovaConfiguracao({u"ExibirAbaPreferencias"});
    uVarConst_impl::CatalogoDaUnidade = CriarCatalogoPermissoes();
    CatalogoPermissoes = uVarConst_impl::CatalogoDaUnidade.get();
    ConfiguracaoAplicacao = std::make_shared<TConfiguration>();
}

void FinalizarVarConst() {
    CatalogoPermissoes = nullptr;
    uVarConst_impl::CatalogoDaUnidade.reset();
    ConfiguracaoAplicacao.reset();
    OpcoesAbasConfiguracoes.reset();
    OpcoesPesquisaContaContabil.reset();
    OpcoesPesquisaFornecedor.reset();
    OpcoesPesquisaCliente.reset();
}

QString NomeCampoRateado(TCampoRateado Campo) {
    switch (Campo) {
    case TCampoRateado::crFrete: return QStringLiteral("crFrete");
    case TCampoRateado::crDespesas: return QStringLiteral("crDespesas");
    case TCampoRateado::crSeguro: return QStringLiteral("crSeguro");
    case TCampoRateado::crDesconto: return QStringLiteral("crDesconto");
    case TCampoRateado::crCustoAdicional: return QStringLiteral("crCustoAdicional");
    case TCampoRateado::crCustoAdicionalFrete: return QStringLiteral("crCustoAdicionalFrete");
    }
    return QString();
}

// The main menu and the side menus of TfrmCustomMain, as tables: every
// entry names one of the action hub's actions, except the few the frame
// handles itself.
#include "fmCustomMain.h"

#include "dmMainFormController.h"

#include <Guard.h>
#include <dmConfigEmpresa.h>
#include <uAppCore.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>

namespace fmCustomMainMenus_impl {

// One top menu per line, written as the menu reads: "Caption" (name): items.
// An item is an action's name, or a caption of its own; (name) after either
// names the entry, (oculto) hides it; a caption followed by {…} is a submenu;
// "|" is a separator line (it may be named too). A caption with no name
// and no submenu has no command.
const char* const LayoutMenu =
    R"menu("Arquivo" (mnuArquivo): actConfigImpressoras, actAbrirConfiguracoesSistema | actAbrirNotificacoes, actAbrirConfigNotificacoes | "Efetuar logoff de ..." (mnuArquivoEfetuarLogoff), "Sair" (mnuArquivoSair)
"Cadastros" (mnuCadastros): actAbrirCadEmpresas, actAbrirCadUsuarios, actAbrirCadGruposUsuarios | actAbrirCadClasses, actAbrirCadSubClasses, actAbrirCadFornecedores, actAbrirCadProdutos, actAbrirCadMarcas | actAbrirCadClientes, actAbrirCadGruposClientes | actAbrirCadVendedores | "Tabelas auxiliares" {actAbrirCadAgentesCobranca, actAbrirCadBancos, actAbrirCadInstrucoesCobranca | "Reforma Tributaria" {actAbrirCadClassTribIbsCbs, actAbrirCadCstIbsCbs}, actAbrirCadAdmCartoes, actAbrirCadCartoesBandeiras, actAbrirCadCartoesAntecipacao, actAbrirCadCartoesParcelas, actAbrirCadAliquotasIcms, actAbrirCadBairros, actAbrirCadCategorias, actAbrirCadCentroCustos, actAbrirCadCEPs, actAbrirCadCFOP, actAbrirCadContasContabeis, actAbrirCadContabilista, actAbrirCadDescricaoPadrao, actAbrirCadEntregadores, actAbrirCadFeriados, actAbrirCadFormasPgto, actAbrirCadMFE, actAbrirCadMotivosDevolucoes, actAbrirCadRMAMotivos, actAbrirCadCidades, actAbrirCadPerfisPgtos, actAbrirCadPOS, actAbrirCadSetores, actAbrirCadANP, actAbrirCadNCM, actAbrirCadTipoNotas, actAbrirCadUFs, actAbrirCadUnidadesMedida, actAbrirCadUsuariosRemotos}
"Consultas/Gráficos" (mnuConsultas): actAbrirConProdutos, actPesqRef | actAbrirConNotasFiscais, actAbrirConNotasFiscaisEnt, actAbrirConNotasFiscaisSai, actAbrirConCuponsFiscais, actAbrirConCuponsFiscaisEletronicos, actAbrirConNotasFiscaisServicosPrestados, actAbrirConNotasFiscaisServicosTomados, actAbrirConAvanNotasItems, actAbrirConAvanDocSaidaPorProdutos, actAbrirConAvanDocEntradaPorProdutos | actAbrirConClientes, actAbrirConVendedores, actAbrirConFornecedores | "Gráficos" (mnuGraficos) {"Vendas" {actAbrirGraficoAnualVendas}, "Financeiro" (mnuGraficosFinanceiro) {actAbrirGrafReceitasDespesas, actAbrirGrafPontoEquilibrioFinan, actAbrirDashBoardDespesas}}
"Compras" (Compras1): actAbrirSugestaoDeCompra, actAbrirCadSolicitacoesCompras, actAbrirLanPedCompra, actAbrirCadCotacao | actMarcarPrecos | actAbrirConAvanPedidosCompra, actAbrirConSolicitacoesCompras | "Relatórios" {actRelSugestaoCompra, actRelComprasPorFornecedor | actRelResumoComprasPorFornecedor, actRelResumoComprasPorClasse, actRelResumoComprasPorSubclasse, actRelResumoComprasPorUF, actRelResumoComprasPorRegiao, actRelResumoComprasPorFabricante}
"Estoque" (Estoque1): actAbrirManClassesProd, actAbrirManProdutos, actAbrirProductImageEditor, actAbrirFerramentaCalculoEstoqueMin | actAbrirLanOcorrencias, actBaixaOcorrencias | actAbrirManInventarios, actAbrirTransfEstoqueSetores, actSincronizarTabelasEstoque, actAbrirMovEstoque, actAbrirAlterarSaldoInicialProduto, actAbrirInicializarEstoquePorSetor | "Requisições" (mnuRequisicoes) {actAbrirLanRequisicao, actAbrirLanHistRequisicoes, actAbrirConAvanRequisicoes} | "Balanço" {actAbrirLanBalanco | actAbrirExportadorBalanco, actAbrirImportarBalanco | actCancelarBalanco, actEncerrarBalanco} | actAbrirListaReservas, actAbrirConAvanFichaKardex | actAbrirExportadorItensMGV | actAbrirConAvanProdutosSemSaida | "Relatórios" {actRelListagemClassesProdutos, actRelListagemSubclassesProdutos, actRelAuditoriaProduto, actRelListagemDiferencasEstoque, actRelAjustesEstoque, actRelAuxilioBalanco, actRelFichaKardex | actRelReservasPorPedido, actRelInventario, actRelInventarioQuantEstoque, actRelPosicaoAtualDoEstoque, actRelQuantitativaProdutos, actRelProdutosSemSaida | actRelProdutosSemelhantes | actRelTrocas | actRelDemonstrativoCustos, actRelDemonstrativoExportavel, actRelDemonstrativoSaidas, actRelDemonstrativoSimplificado, actRelDemonstrativoFiscalEstoque, actRelDemonstrativoEstoquePorSetor, actRelPrevisaoConsumo (mnuPrevisaoConsumoPorPeriodo), actRelListagemConsumoEstoque, actRelResumoEstoqueVendido, actRelGiroECoberturaEstoque, actRelEstoqueParadoReservas | "Requisições" (mnuRelRequisicoes) {actRelHistoricoRequisicoes} | actRelListaOcorrencias}
"Financeiro" (mnuFinanceiro): actAbrirLanContasReceber, actAbrirLanFaturasCR, actAbrirLanDespesas, actAbrirLanReceitas, actAbrirLeituraArqRetornoBanco, actAbrirManCreditos, actAbrirConContasReceber, actAbrirConAvanCheques | actAbrirLanContasPagar, actAbrirLanFaturasCP, actAbrirLanDespesas2, actAbrirConContasPagar | actAbrirConAvanRecbtosEletr | actAbrirCadRecebimentosFixos, actGerarRecebimentosFixos, actAbrirCadPagamentosFixos, actGerarPagamentosFixos, actAbrirCadMetasCentroCustos, actAbrirCadMetasCategoria | actAbrirConciliacaoBancaria, "Manutenções" (mnuManutencoesFinanceiro) {actAbrirCadContasContabeis, actAbrirLanDespesas, actAbrirLanReceitas, actAbrirLanTransferenciasFinanceiras, actAbrirLanFinanceiros, actAbrirConciliacaoBancaria, actAbrirConfigContasContabeis, actLancamentosContabeis, actAbrirConfigOperacoesContabeis, actGerarRemessaCobranca, actAbrirExcLanFinanceiros}, "Consultas" (mnuConsultasFinanceiro) {actConContasCTB, actAbrirGrafReceitasDespesas, actAbrirGrafPontoEquilibrioFinan, actConMovimentacoesContabeis} | "Relatorios" {actRelListagemBancos, actRelListagemCategorias, "Contas a Receber/Pagar" {actRelContasAPagarAnalitico, actRelContasAPagarLancEfetuados, actRelContasPagarCategoria | actRelResumoContasPagarPorSituacao, actRelResumoContasPagarPorTipoDoc, actRelResumoContasPagarPorCategoria | actRelContasAReceberAnalitico, actRelContasAReceberLancEfetuados, actRelContasReceberPorCategoria, actRelContasReceberPorLocalidade, actRelContasReceberPorVendedor | actRelResumoContasReceberPorSituacao, actRelResumoContasReceberPorTipoDoc, actRelResumoContasReceberPorCategoria}, "Cobrança" (mnuCobranca) {actRelInadimplencia, actRelInadimplenciaAnual, actRelContasReceberCobranca, actRelListagemDevedores} | actAbrirRelLivroCaixa, actAbrirRelFaturamentoAnalitico (mnuAbrirRelFaturamentoAnalitico) | actAbrirRelFluxoCaixa, actAbrirRelDRE | actAbrirRelDiario, actAbrirRelResumoFinanceiroDiario, actAbrirRelRazao, actAbrirRelResumoDespesas, actAbrirRelResumoReceitas (mnuAbrirRelResumoReceitas), actAbrirRelBalancete, actAbrirRelPlanoContas, actAbrirRelConciliacaoBancaria, actAbrirRelConfLancFinanceiros (mnuAbrirRelConfLancFinanceiros), actAbrirRelIndicadoresFinanceiros}, "Comprovantes" {actImpressaoRecibo, actAbrirReimpressaoCredito} | "Outros relatórios" {actAbrirRelPlanoContas, actAbrirRelCreditos, actRelListagemCreditos, actRelListagemRessarcimento, actRelPerfilRiscoCredito | actRelStatusAtualPdvs, actRelMovimentacaoPdvs, actRelMovCaixaPDVs, actRelMovimentacaoCaixaNoPeriodo | actAbrirRelLivroCaixa, actAbrirRelDiario, actAbrirRelResumoFinanceiroDiario | actAbrirRelRazao, actAbrirRelBalancete, actAbrirRelResumoDespesas | actAbrirRelFluxoCaixa, actAbrirRelIndicadoresFinanceiros | actAbrirRelDRE | actAbrirRelConciliacaoBancaria | actRelResumoDespesasPorCentrosCusto, actRelResumoDespesasPorCategorias, actRelDespesasPorCentrosCustoAnalitico, actRelDespesasPorCategoriasAnalitico, actRelDespesasAnualXMetasPorCentrosCusto, actRelDemonstrativoDespesasPorCentrosCusto, actRelDespesasAnualXMetasPorCategorias}
"Fiscal" (Fiscal1): actAbrirLanNFVCSai, actAbrirLanCFe, "Lançamento de Notas Fiscais Avulsas (NFA)" {actAbrirLanNFAEntCompra, actAbrirLanNFAEntOutras}, "Lançamento de Notas Fiscais Modelo 1" {actAbrirLanNF1EntCompra, actAbrirLanNF1EntCompraOutrasMercadorias, actAbrirLanNF1EntTransf, actAbrirLanNF1EntOutras | actAbrirLanNF1SaiVenda}, "Lançamento de Notas Fiscais Eletrônica" {actAbrirLanNFeEntCompra, actAbrirLanNFeEntTransf, actAbrirLanNFeEntOutras, actAbrirLanNFeEntDev, actAbrirLanNFeEntSimplesLancamento, actAbrirLanNFeEntCompraOutrasMercadorias, actAbrirLanNFeRetornoEmGarantiaRMA | actAbrirLanNFeSaiDevCompra}, "Lançamento de Notas Fiscais de Serviços" {actAbrirLanNFServicosPrestados, actAbrirLanNFServicosTomados | actAbrirConNotasFiscaisServicosPrestados} | "Emissão de Romaneio" {actAbrirEmiRomaneioServicos, actEmiRomaneioTransfSaiOutrasMercadorias}, "Emissão de Notas Fiscais Modelo 1" (mnuEmiNotasFiscaisModelo1) {actEmiNF1Venda, actEmiNF1VendaSemPedido, actEmiNF1VincCF | actEmiNF1DevCompra, actEmiNF1DevVenda | actEmiNF1TransfSai, actEmiNF1TransfEnt | actEmiNF1EntOutras, actEmiNF1SaiOutras, actEmiNF1SaiOutrasEsp | actEmiNF1SaiLicitacao, actEmiNF1SaiEntregaFutura | actReimprimirNF1}, "Emissão de Notas Fiscais Eletrônicas" (mnuEmiNotasFiscais) {actEmiNFeVenda, actEmiNFeVendaSemPedido, actEmiNFeVincCF | actEmiNFeDevCompra, actEmiNFeDevVenda | actEmiNFeTransfSai, actEmiNFeTransfEnt | actEmiNFeEntOutras, actEmiNFeSaiOutras, actEmiNFeSaiOutrasEsp | actEmiNFeSaiLicitacao | actEmiNFeSaiEntregaFutura, actEmiNFeSaiSimplesEmissao | actEmiNFeEntImportacao | actEmiNFeSaiRemessaPraConsertoRMA, actEmiNFeSaiEntregaClienteRMA} | "Outras Operações NF-e" (mnuNFe) {actAbrirConCadContribuinte, actAbrirConStatusNFe, actAbrirConStatusWebService | actExportarXMLPorPeriodo, actCartaCorrecao | actEntrarEmContingencia, actSairDaContingencia} | "Alterar Numeração" {actAlterarNumeracaoRomaneio, actAlterarNumeracaoNF1, actAlterarNumeracaoNFe, actAlterarNumeracaoNFCe, actAlterarNumeracaoLote} | actAbrirLanConhecimentosTransporte, actAbrirConConhecimentosTransp, actAbrirLanHistoricoNotas, actAbrirGerarSpedSintegra, actExportarXMLPorPeriodo | actAbrirManNCM, actAtualizarTabelaNCM | actAbrirManInventarios, actAbrirManItensInventario | "Relatórios" {actRelListagemCFOPs, actRelListagemProdParamTrib, actRelListagemNCM, actRelDocFiscEmitNoPeriodo, actRelDocFiscSaidaPorCSTCFOP, actRelDocFiscEntradaPorCSTCFOP, actRelCuponsEmitPeriodo, actRelMovimentoPorECF | actRelResumoDocFiscPorUF, actRelResumoDocFiscPorCFOPUF, actRelResumoDocFiscPorCFOP, actRelResumoDocFiscaisPorTipo, actRelResumoPisCofinsPorCST, actRelResumoPisCofinsPorNCM | actRelListagemItensNFEnt, actRelListagemItensNFSai | actRelPisCofins, actRelApuracaoIPI, actRelApuracaoICMS | actRelQuebraSequencia}
"Logística" (mnuLogistica): actAbrirLanOrdemEntrega, actAbrirLanOrdemEntregaPorRotas | actAbrirCadRotas, actAbrirCadVeiculosTipos, actAbrirCadVeiculos, actAbrirCadMotoristas | actAbrirConOrdemEntrega | "Relatórios" {actRelListagemEntregas, actRelEntregasPorPedidos}
"Produção" (mnuProducao): "Manutenções" {actAbrirCadRecursos, actAbrirEngenhariaProcessos, actAbrirProdutosComposicao | actAbrirOPSituacoes, actAbrirMapaProducao, actAbrirDiasUteis, actAbrirManLotes}, "Requisições" {actAbrirAtendRequsicaoProducao}, "Ordem Produção" {actAbrirOPLancamento, actAbrirMovOPIniciarProducao (mnuIniciarOP), actAbrirMovOPPausarProducao (mnuPausarOP), actAbrirOPApontamento, actAbrirMovOPFinalizarProducao (mnuFinalizarOP), actAbrirMovOPCancelarProducao | actAbrirOPHistorico}, actAbrirOPConsultaAvancada, actAbrirConRequisicoesProducao, actAbrirConNecesCompraProducao, actAbrirConCustoProducao, actAbrirCapacidadesProducao, actAbrirConTemposProducao | "Relatórios" (mnuRelProducao) {actRelProducaoPorProduto, actRelOrdemProducao, actAbrirConHistoricoOrdemProducao, actAbrirRelHistRequisicaoProducao, actAbrirRelPerdasMateriaPrimaProducao}
"SAC" (SAC1): actAbrirCadRMA, actAbrirLanDevolucaoVenda, actAbrirLanSolicitacaoTroca, actAbrirEstornarPgtoNFe | "Relatórios" {actRelListagemSolicitacaoTroca, actRelAcompProdutoEmRMA, "Devoluções" {actRelDevolucoesNoPeriodo, actRelDevolucoesNoPeriodoPorProduto, actRelDevolucoesPorVendedor | actRelResumoDevolucoesPorMotivo}}
"Vendas" (mnuMovimentos): actAbrirManGruposClientes | actAbrirCadMetasVenda, actAbrirCadMetasVendaMecanicos | actAbrirCadCuponsDesconto | actAbrirCadTabelaPrecos, actAbrirManTabelasPreco | "Comissões" (mnuComissoes) {actAbrirFechamentoFaturasComissoes} | actAbrirConAvanVendas, actAbrirConAvanVendasPorHora, actAbrirConVolVendasMecanicos, actAbrirConVolVendasVendedores | actAbrirConAvanPedidosVenda, actAbrirConAvanServico | actAbrirInfoPedidoOS | "Relatórios" {actRelVendasNoPeriodo, actRelVendasNoPeriodoPorEstacao, actRelVendasPorCliente, actRelVendasVendedorClasseProduto, actRelVendasPorVendedor, actRelVendasPorProduto, actRelVendasPorConvenio, actRelVendasNoPeriodoPorFP, actRelLucratividadeVendas, actRelVendasProdutosPorCliente | actRelVendasFornecedorFabricante | "Curva ABC" (mnuCurvaABCVendas) {actRelResumoVendasPorProduto, actRelResumoVendasPorClasse, actRelResumoVendasPorSubclasse, actRelResumoVendasFabricante | actRelResumoVendasPorFormaPgto, actRelResumoVendasPorMarca, actRelResumoVendasPorModeloDocFiscal, actRelResumoVendasPorMunicipio, actRelResumoVendasRegiao, actRelResumoVendasPorUF, actRelResumoVendasPorVendedor} | actRelApuracaoResultadoVendas, actRelResumoAnaliticoVendas, actRelListagemVendasCanceladas, actRelEvolucaoReceitaLiqVendas, actRelClientesNaoCompramNDias, actRelComparativoComprasXVendas | "Comissões" {"Pedidos" {actRelComissoesVendCorrPedServicosPecasSeparado, actRelComissaoPorPedidosAnalitico}, "Serviços" {actRelComissoesVendCorrServServicosPecasSeparado}, actRelComissaoDosVendedoresNoPeriodo, actRelComissaoDosVendedoresNoPeriodoFP, actAbrirRelFaturaComissoes}, "Pedidos / OS" {actRelPedidosListagem, actRelPedidosPorProduto, actRelPedidosPorStatus, actRelLucratividadePedidos | actRelResumoPedidosPorStatus, actRelResumoPedidosPorVendedor, actRelResumoPedidosPorCorretor, actRelResumoPedidosPorCorretorAnual | actRelHistoricoPedido | actRelListagemPedidosEmitidosPeriodo, actRelListagemPedidosFaturadosPeriodo}}, "Etiquetas de preços" {actRelEtiquetasPreco, actRelEtiquetasPrecoArgox214, actRelEtiquetasPrecoPimacoA4251}
"Relatórios" (mnuRelatorios): actRelListagemEstacoes, actRelListagemFeriados, actRelListagemPermissoes, actRelListagemUFs, actRelListagemUsuarios | actRelAuditoriaExclusao
"Ferramentas" (mnuFerramentas): actAbrirCriarBackup, actFazerMigracaoBD, actUploadImagesFromPath | "Internet" {actPrepararEnvio, "Enviar arquivo de movimentação..." | "Baixar arquivo de Movimentação...", actVisualizarRelRecebido} | (mnuN54) actSincronizarProdutos (mnuSincProdutos), actGerarArqTransfAltInc (mnuGerarArqTransfAltInc), actGerarArqTransfTodos (mnuGerarArqTransfTodos) | "Exportadores" {actAbrirExportadorInventario, actAbrirExportadorFortesACFiscal, actAbrirExportadorSysPDV}, "Importadores" {actAbrirImportadorIBPTax, actAbrirImportadorInventario, actAbrirImportadorDados, actAbrirImportadorCEST, actAbrirImportadorNCM} | actAbrirValidadorAutenticacao | actAbrirEnvioEmail
"Janelas" (mnuJanelas): "Fechar Todas" (mnuJanelasFecharTodas)
"Ajuda" (mnuAjuda): actAbrirConteudo, actAbrirAjudaProcurar, actAbrirAjudaComoUsar, "Tutorial" (oculto), "Exibir dicas ao entrar" (mnuExibirDicasAoEntrar) | actAbrirInformacoesSistema | actAbrirAjudaSobre
"Sair" (Sair1):)menu";

// Reads LayoutMenu into the menu bar. A name the hub does not know is a
// fault of the table (EAssertionFailed), found by the tests.
class TLeitorMenu {
public:
    TLeitorMenu(const QString& Texto, TMainFormController& Hub) : FTexto(Texto), FHub(Hub) {}

    void Ler(QMenuBar& Barra) {
        for (const QString& linha : FTexto.split(QLatin1Char('\n'))) {
            FLinha = linha;
            FPos = 0;
            const QString caption = Aspas();
            const QString nome = Parenteses();
            Esperar(':');
            Espacos();
            if (Fim()) {
                QAction* item = Barra.addAction(caption);
                item->setObjectName(nome);
                continue;
            }
            QMenu* menu = Barra.addMenu(caption);
            menu->setObjectName(nome);
            // A disabled entry tells why through its hint.
            menu->setToolTipsVisible(true);
            menu->menuAction()->setObjectName(nome);
            Itens(*menu, QChar());
        }
    }

private:
    void Itens(QMenu& Menu, QChar Fechamento) {
        for (;;) {
            Espacos();
            if (Fim()) {
                Assert(Fechamento.isNull(), Erro(QStringLiteral("unclosed submenu")));
                return;
            }
            const QChar c = FLinha.at(FPos);
            if (c == Fechamento) {
                ++FPos;
                return;
            }
            if (c == QLatin1Char(',')) {
                ++FPos;
            } else if (c == QLatin1Char('|')) {
                ++FPos;
                QAction* separador = Menu.addSeparator();
                separador->setObjectName(Parenteses());
            } else if (c == QLatin1Char('"')) {
                Proprio(Menu);
            } else {
                Acao(Menu);
            }
        }
    }

    void Proprio(QMenu& Menu) {
        const QString caption = Aspas();
        QString nome = Parenteses();
        const bool oculto = nome == QLatin1String("oculto");
        if (oculto) nome.clear();
        Espacos();
        if (!Fim() && FLinha.at(FPos) == QLatin1Char('{')) {
            ++FPos;
            QMenu* sub = Menu.addMenu(caption);
            sub->setObjectName(nome);
            sub->setToolTipsVisible(true);
            sub->menuAction()->setObjectName(nome);
            Itens(*sub, QLatin1Char('}'));
            return;
        }
        QAction* item = Menu.addAction(caption);
        item->setObjectName(nome);
        item->setVisible(!oculto);
        // Unnamed, nothing handles it: shown disabled like an action without
        // its screen, not inert and silent.
        if (nome.isEmpty()) {
            item->setEnabled(false);
            item->setToolTip(QString::fromUtf8(HintSemAbridor));
        }
    }

    void Acao(QMenu& Menu) {
        const int inicio = FPos;
        while (!Fim() && (FLinha.at(FPos).isLetterOrNumber() || FLinha.at(FPos) == QLatin1Char('_'))) ++FPos;
        const QString acao = FLinha.mid(inicio, FPos - inicio);
        TAction* a = FHub.Acao(acao);
        Assert(a != nullptr, Erro(QStringLiteral("the hub has no action \"%1\"").arg(acao)));
        Menu.addAction(new TItemAcao(*a, &Menu, Parenteses()));
    }

    QString Aspas() {
        Espacos();
        Esperar('"');
        const int fim = FLinha.indexOf(QLatin1Char('"'), FPos);
        Assert(fim >= 0, Erro(QStringLiteral("unclosed caption")));
        const QString texto = FLinha.mid(FPos, fim - FPos);
        FPos = fim + 1;
        return texto;
    }
    // "(nome)" when it follows, else empty.
    QString Parenteses() {
        Espacos();
        if (Fim() || FLinha.at(FPos) != QLatin1Char('(')) return {};
        const int fim = FLinha.indexOf(QLatin1Char(')'), FPos);
        Assert(fim >= 0, Erro(QStringLiteral("unclosed name")));
        const QString nome = FLinha.mid(FPos + 1, fim - FPos - 1);
        FPos = fim + 1;
        return nome;
    }
    void Esperar(char C) {
        Espacos();
        Assert(!Fim() && FLinha.at(FPos) == QLatin1Char(C), Erro(QStringLiteral("expected '%1'").arg(QLatin1Char(C))));
        ++FPos;
    }
    void Espacos() {
        while (!Fim() && FLinha.at(FPos).isSpace()) ++FPos;
    }
    bool Fim() const { return FPos >= FLinha.size(); }
    QString Erro(const QString& Texto) const {
        return QStringLiteral("TfrmCustomMain menu layout: %1 at \"%2\"").arg(Texto, FLinha.mid(FPos, 40));
    }

    const QString FTexto;
    TMainFormController& FHub;
    QString FLinha;
    int FPos = 0;
};

// The side menus: a row with a page starts a new page of the curtain; each
// row is a heading and its links. "?setting:" before an action links it only
// when that company setting is on.
struct TGrupoCortina {
    const char* Pagina;
    const char* Titulo;
    const char* Acoes;
};
struct TDefCortina {
    const char* Nome;
    const char* Caption;
    std::initializer_list<TGrupoCortina> Grupos;
};

const TDefCortina Cortinas[] = {
    {"fmeMenuEstoque",
     " Estoque/Fiscal",
     {{"Manutenções", "Cadastros",
       "actAbrirCadProdutos actAbrirCadFornecedores actAbrirCadClasses actAbrirCadSubClasses"},
      {"", "Manutenções",
       "actAbrirLanNFVCSai actAbrirLanNF1EntCompra actAbrirLanNF1EntOutras actAbrirLanNF1SaiVenda "
       "actAbrirLanNFeEntCompra actAbrirLanNFeEntOutras actAbrirLanNFServicosPrestados actAbrirLanNFServicosTomados "
       "actAbrirCanNotasFiscais actAbrirLanRequisicao"},
      {"", "Manutenções do Estoque",
       "?perm_manut_estoq:actAbrirMovEstoque ?perm_transf_estoq_setores:actAbrirTransfEstoqueSetores "
       "actAbrirLanBalanco actCancelarBalanco actEncerrarBalanco"},
      {"", "Consultas",
       "actAbrirConProdutos actAbrirConReferencia actAbrirConNotasFiscais actAbrirConNotasFiscaisSai "
       "actAbrirConNotasFiscaisEnt actAbrirConCuponsFiscaisEletronicos actAbrirConNotasFiscaisServicosPrestados "
       "actAbrirConFornecedores actAbrirConConhecimentosTransp actAbrirConSolicitacoesCompras"},
      {"Relatórios", "Notas Fiscais", "actRelNotasFiscaisEntNoPeriodo actRelNotasFiscaisSaiNoPeriodo"},
      {"", "Estoque",
       "actRelAuditoriaProduto actRelAuxilioBalanco actRelDemonstrativoCustos actRelDemonstrativoExportavel "
       "actRelDemonstrativoSaidas actRelDemonstrativoSimplificado actRelPedidoCompra actRelReservasPorPedido "
       "actRelInventario actRelInventarioQuantEstoque actRelPosicaoAtualDoEstoque actRelQuantitativaProdutos"},
      {"", "Outros", "actRelSugestaoCompra actRelComprasPorFornecedor actRelProdutosSemSaida"}}},
    {"fmeMenuVendas",
     " Vendas",
     {{"Manutenções", "Cadastros", "actAbrirCadClientes actAbrirCadVendedores actAbrirCadCFOP"},
      {"", "Outros", "actImpressaoRecibo"},
      {"", "Consultas", "actAbrirConClientes actAbrirConVendedores"},
      {"Relatórios", "Vendas",
       "actRelVendasNoPeriodo actRelVendasPorCliente actRelVendasVendedorClasseProduto "
       "actRelVendasFornecedorFabricante actRelVendasPorProduto actRelVendasPorConvenio actRelVendasPorFormaPgto "
       "actRelResumoVendasPorClasse actRelLucratividadeVendas actRelResumoVendasPorSubclasse "
       "actRelResumoVendasFabricante actRelResumoVendasPorVendedor actRelResumoVendasPorMunicipio "
       "actRelResumoVendasRegiao"},
      {"", "Comissões", "actRelComissaoDosVendedoresNoPeriodo actRelComissaoDosVendedoresNoPeriodoFP"},
      {"", "Outros",
       "actRelEtiquetasPreco actRelEtiquetasPrecoArgox214 actRelEtiquetasPrecoPimacoA4251 "
       "actRelClientesNaoCompramNDias"}}},
    {"fmeMenuContasReceber",
     " Recebimentos",
     {{"Manutenções", "Cadastros",
       "actAbrirCadCategorias actAbrirCadBancos actAbrirCadRecebimentosFixos actGerarRecebimentosFixos"},
      {"", "Lançamentos", "actAbrirLanFaturasCR actAbrirLanContasReceber"},
      {"", "Consultas", "actAbrirConContasReceber"},
      {"Relatórios", "Comparativo", "actRelFluxoCaixa"},
      {"", "Outros",
       "actRelContasAReceberAnalitico actRelContasAReceberLancEfetuados actRelContasReceberPorLocalidade "
       "actRelContasReceberPorCategoria actRelContasReceberPorVendedor actRelContasReceberCobranca"}}},
    {"fmeMenuContasPagar",
     " Pagamentos",
     {{"Manutenções", "Cadastros", "actAbrirCadPagamentosFixos actGerarPagamentosFixos"},
      {"", "Lançamentos", "actAbrirLanContasPagar actAbrirLanFaturasCP"},
      {"", "Consultas", "actAbrirConContasPagar"},
      {"Relatórios", "Outros",
       "actRelContasAPagarAnalitico actRelContasAPagarLancEfetuados actRelPraOndeEstaIndoDinheiro "
       "actRelAQuemEstouDevendo actRelContasPagarCategoria"}}},
};

bool ConfiguracaoLigada(const QString& Nome) {
    if (!Config) return false;
    if (Nome == QLatin1String("perm_manut_estoq")) return Config->GetPermManutEstoq();
    if (Nome == QLatin1String("perm_transf_estoq_setores")) return Config->GetPermTransfEstoqSetores();
    Assert(false, QStringLiteral("TfrmCustomMain side menus: unknown setting %1").arg(Nome));
    return false;
}

}  // namespace fmCustomMainMenus_impl

using namespace fmCustomMainMenus_impl;

void TfrmCustomMain::CriarMenus() {
    TLeitorMenu(QString::fromUtf8(LayoutMenu), FHub).Ler(*MainMenu1);
    mnuJanelas = MainMenu1->findChild<QMenu*>(QStringLiteral("mnuJanelas"));
    Ligar(mnuJanelas, &QMenu::aboutToShow, this, &TfrmCustomMain::MontarListaJanelas);
    const auto ligar = [this](const char* Nome, void (TfrmCustomMain::*Manipulador)()) {
        QAction* item = ItemMenu(QString::fromLatin1(Nome));
        Assert(item != nullptr, QStringLiteral("TfrmCustomMain: no menu entry %1").arg(QLatin1String(Nome)));
        Ligar(item, &QAction::triggered, this, Manipulador);
    };
    ligar("mnuArquivoEfetuarLogoff", &TfrmCustomMain::mnuArquivoEfetuarLogoffClick);
    ligar("mnuArquivoSair", &TForm::Close);
    ligar("Sair1", &TForm::Close);
    ligar("mnuJanelasFecharTodas", &TfrmCustomMain::mnuJanelasFecharTodasClick);
    ItemMenu(QStringLiteral("mnuExibirDicasAoEntrar"))->setCheckable(true);
    ligar("mnuExibirDicasAoEntrar", &TfrmCustomMain::mnuExibirDicasAoEntrarClick);
}

// The window menu lists the open children after its own entry.
void TfrmCustomMain::MontarListaJanelas() {
    for (QAction* a : mnuJanelas->actions())
        if (a->property("qd_janela").toBool()) delete a;
    const QList<QMdiSubWindow*> janelas = ClientArea->subWindowList();
    if (janelas.isEmpty()) return;
    QAction* separador = mnuJanelas->addSeparator();
    separador->setProperty("qd_janela", true);
    int n = 0;
    for (QMdiSubWindow* sub : janelas) {
        QAction* item = mnuJanelas->addAction(QStringLiteral("&%1 %2").arg(++n).arg(sub->windowTitle()));
        item->setProperty("qd_janela", true);
        item->setCheckable(true);
        item->setChecked(sub == ClientArea->activeSubWindow());
        QPointer<QMdiSubWindow> alvo(sub);
        Ligar(item, &QAction::triggered, this, [this, alvo] {
            if (alvo) ClientArea->setActiveSubWindow(alvo);
        });
    }
}

void TfrmCustomMain::CriarCortinas() {
    for (const TDefCortina& d : Cortinas) {
        TfmeCortina* c = CriarCortina(QString::fromLatin1(d.Nome));
        c->setWindowTitle(QString::fromUtf8(d.Caption));
        for (const TGrupoCortina& g : d.Grupos) {
            if (*g.Pagina) c->AdicionarPagina(QString::fromUtf8(g.Pagina));
            c->AdicionarTitulo(QString::fromUtf8(g.Titulo));
            for (QString acao : QString::fromLatin1(g.Acoes).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                if (acao.startsWith(QLatin1Char('?'))) {
                    const int doisPontos = acao.indexOf(QLatin1Char(':'));
                    if (!ConfiguracaoLigada(acao.mid(1, doisPontos - 1))) continue;
                    acao = acao.mid(doisPontos + 1);
                }
                TAction* a = FHub.Acao(acao);
                Assert(a != nullptr, QStringLiteral("TfrmCustomMain side menus: the hub has no action %1").arg(acao));
                c->AdicionarAcaoPadrao(a);
            }
        }
        c->MostrarPagina(0);
        FCortinas.append(c);
    }
}

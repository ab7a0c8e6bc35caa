#include "uTelasRegistradas.h"

#include "dmMainFormController.h"

void RegistrarAberturas(TMainFormController& Hub, std::initializer_list<TAberturaTela> Telas) {
    for (const TAberturaTela& t : Telas)
        Hub.RegistrarAbertura(QString::fromUtf8(t.Tela), [abrir = t.Abrir](TAction&) { abrir(); });
}

// Every topic's screens, each registered by its own uTelas file.
void RegistrarTelas(TMainFormController& Hub) {
    RegistrarTelasConfiguracoes(Hub);
    RegistrarTelasCadastros(Hub);
    RegistrarTelasCadastrosProdutos(Hub);
    RegistrarTelasEstoque(Hub);
    RegistrarTelasReceber(Hub);
    RegistrarTelasPedidos(Hub);
    RegistrarTelasPedidosCompra(Hub);
    RegistrarTelasEstoqueRelatorios(Hub);
    RegistrarTelasEmissaoSaida(Hub);
    RegistrarTelasEmissaoSaidaSemPedido(Hub);
    RegistrarTelasEmissaoSaidaOutras(Hub);
    RegistrarTelasEmissaoSaidaSimples(Hub);
    RegistrarTelasEmissaoEntrada(Hub);
    RegistrarTelasEmissaoImportacao(Hub);
    RegistrarTelasConsultasCompras(Hub);
    RegistrarTelasSolicitacoesCompras(Hub);
    RegistrarTelasSugestaoCompra(Hub);
    RegistrarTelasCotacao(Hub);
    RegistrarTelasMarcacaoPrecos(Hub);
    RegistrarTelasConhecimentosTransporte(Hub);
    RegistrarTelasEmissaoRomaneio(Hub);
    RegistrarTelasNotasServicos(Hub);
    RegistrarTelasLancamentoSaida(Hub);
    RegistrarTelasVisNotas(Hub);
    RegistrarTelasLanCFe(Hub);
    RegistrarTelasPagar(Hub);
    RegistrarTelasLancamentoEntrada(Hub);
    RegistrarTelasCFe(Hub);
    RegistrarTelasFiscal(Hub);
    RegistrarTelasFiscalCancelamento(Hub);
    RegistrarTelasConsultasSefaz(Hub);
    RegistrarTelasFiscalCorrecaoExportacao(Hub);
    RegistrarTelasLancamentoEntradaNotas(Hub);
    RegistrarTelasDespesas(Hub);
    RegistrarTelasRelatoriosDespesas(Hub);
    RegistrarTelasFinanceiro(Hub);
    RegistrarTelasServicosTomados(Hub);
    RegistrarTelasConsultasCFe(Hub);
    RegistrarTelasConClientes(Hub);
    RegistrarTelasConAvanNotas(Hub);
    RegistrarTelasIntercambio(Hub);
    RegistrarTelasProducao(Hub);
    RegistrarTelasRelatorios(Hub);
    RegistrarTelasEntregas(Hub);
    RegistrarTelasDevolucoes(Hub);
    RegistrarTelasFinanceiroCreditos(Hub);
    RegistrarTelasMetas(Hub);
    RegistrarTelasContabil(Hub);
    RegistrarTelasComissoes(Hub);
    RegistrarTelasFinanceiroLancamentos(Hub);
    RegistrarTelasFinanceiroConsultas(Hub);
    RegistrarTelasSped(Hub);
    RegistrarTelasRelatoriosVendas(Hub);
    RegistrarTelasBancosCartoes(Hub);
    RegistrarTelasCobrancaRetorno(Hub);
    RegistrarTelasDevolucoesVenda(Hub);
    RegistrarTelasCreditosDevolucao(Hub);
    RegistrarTelasRelatoriosPedidosPdv(Hub);
    RegistrarTelasDemonstrativosEstoque(Hub);
    RegistrarTelasPlanejamentoProducao(Hub);
    RegistrarTelasListagensTitulos(Hub);
    RegistrarTelasListagensProdutos(Hub);
    RegistrarTelasRelatoriosProducao(Hub);
    RegistrarTelasConsultasProducao(Hub);
    RegistrarTelasInadimplencia(Hub);
    RegistrarTelasRelatoriosCaixa(Hub);
    RegistrarTelasDemonstrativosFinanceiros(Hub);
    RegistrarTelasRelatoriosFinanceiros(Hub);
    RegistrarTelasLayoutsClienteFinanceiro(Hub);
    RegistrarTelasLivrosFiscais(Hub);
    RegistrarTelasResumosFiscais(Hub);
    RegistrarTelasResumosGerenciais(Hub);
    RegistrarTelasLucratividade(Hub);
    RegistrarTelasConsultasAvancadas(Hub);
    RegistrarTelasListagensVendasPedidos(Hub);
    RegistrarTelasComissoesVendas(Hub);
    RegistrarTelasGraficoAnualVendas(Hub);
    RegistrarTelasReservasEntregas(Hub);
    RegistrarTelasConsultasDocumentos(Hub);
    RegistrarTelasConsultasVendas(Hub);
    RegistrarTelasIntercambioDados(Hub);
    RegistrarTelasConsultaAvancadaProdutos(Hub);
    RegistrarTelasTabelasPreco(Hub);
    RegistrarTelasPromocoes(Hub);
    RegistrarTelasEdicaoProdutos(Hub);
    RegistrarTelasImagensWmsProdutos(Hub);
    RegistrarTelasTabelaNCM(Hub);
    RegistrarTelasIbptSysPdv(Hub);
    RegistrarTelasEstoqueArquivos(Hub);
    RegistrarTelasMigracao(Hub);
}

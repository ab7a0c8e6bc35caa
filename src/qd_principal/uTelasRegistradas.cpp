#include "uTelasRegistradas.h"

#include "dmMainFormController.h"

#include <dmConfigEmpresa.h>
#include <dmEmpresas.h>
#include <fmCadBancos.h>
#include <fmCadCategorias.h>
#include <fmCadClasses.h>
#include <fmCadClientes.h>
#include <fmCadSolicitacoesCompras.h>
#include <fmCadContabilista.h>
#include <fmCadCupons_Desconto.h>
#include <fmCadDesc_Padrao.h>
#include <fmCadEmpresas.h>
#include <fmCadFornecedores.h>
#include <fmCadLocalidades.h>
#include <fmCadNCM.h>
#include <fmCadOperacoes.h>
#include <fmCadMarcas.h>
#include <fmCadGruposClientes.h>
#include <fmCadGruposUsuarios.h>
#include <fmCadPerfisPgto.h>
#include <fmCadProdutos.h>
#include <fmCadPgtosFixos.h>
#include <fmCadRecbtosFixos.h>
#include <fmCadTiposNota.h>
#include <fmCadUFs.h>
#include <fmCadUnidadesMedida.h>
#include <fmCadUsuarios.h>
#include <fmCadVendedores.h>
#include <fmDlgInventario.h>
#include <fmDlgManItensInventario.h>
#include <fmDlgParamRelInventario.h>
#include <fmDlgParamRelInventarioQuantitativo.h>
#include <fmManInventarios.h>
#include <fmDlgMovEstoq.h>
#include <fmDlgRequisicoes.h>
#include <fmLanRequisicao.h>
#include <fmDlgBaixaOcorrencia.h>
#include <fmDlgParamRelOcorrencias.h>
#include <fmLanOcorrencias.h>
#include <repRequisicao.h>
#include <repInventario.h>
#include <fmConFornecedores.h>
#include <fmCadSetores.h>
#include <fmCadUsuariosRemotos.h>
#include <fmConProdutos.h>
#include <fmConRecebimentos.h>
#include <fmDlgEscolheEtiquetas.h>
#include <fmDlgEtiquetasArgox214.h>
#include <fmDlgEtiquetasPreco.h>
#include <fmDlgAuditoriaExclusao.h>
#include <fmDlgAutorizacao.h>
#include <fmDlgBRWizard.h>
#include <fmDlgConfigImpressoras.h>
#include <fmDlgConEstoqueLojas.h>
#include <fmDlgConfiguracoes.h>
#include <fmDlgEmissaoRecibos.h>
#include <fmDlgEnviarEmail.h>
#include <fmDlgEstatisticaProduto.h>
#include <fmDlgPropItemNota.h>
#include <fmDlgGetNumPedido.h>
#include <fmDlgInfoPedidoOS.h>
#include <fmDlgInicializarEstoqueSetor.h>
#include <fmDlgListaReservas.h>
#include <fmDlgNotificacoes.h>
#include <fmDlgParamRelPermissoes.h>
#include <fmDlgPesquisaCFOP.h>
#include <fmDlgPesquisaClasse.h>
#include <fmDlgPesquisaProduto.h>
#include <fmDlgReferenciaPesq.h>
#include <fmDlgRegistro.h>
#include <fmDlgSobreSistema.h>
#include <fmDlgUploadImagesFromPath.h>
#include <fmDlgParamRelCRCobranca.h>
#include <fmDlgParamRelCRLocalidade.h>
#include <fmDlgParamRelCRVendedor.h>
#include <fmDlgParamRelTitulosPorCategoria.h>
#include <fmLanContasReceber.h>
#include <fmLanFaturasReceber.h>
#include <fmLanFaturasReceberServicos.h>
#include <fmManClassesProd.h>
#include <fmManGruposCliente.h>
#include <fmWizardNotificacoes.h>
#include <repAuditoria.h>
#include <repFichaProduto.h>
#include <repListagemBancos.h>
#include <repListagemCategorias.h>
#include <repListagemCFOPs.h>
#include <repListagemEstacoes.h>
#include <repListagemFeriados.h>
#include <repListagemUFs.h>
#include <repListagemUsuarios.h>
#include <dmProdClasses.h>
#include <uAberturasProdutos.h>
#include <uEstatisticasTasks.h>
#include <repSubClasses.h>

namespace uTelasRegistradas_impl {

// A registry is an MDI child: Show hands it to the main window, which frees
// it when it closes.
template <class T>
void AbrirCadastro() {
    TForm::Create<T>()->Show();
}

// The receivable invoices: the parts and services form when the company bills
// them apart, the goods form otherwise.
void AbrirFaturasReceber() {
    if (Config && Config->GetTemOpcaoFaturasPorServicos())
        AbrirCadastro<TfrmLanFaturasReceberServicos>();
    else
        AbrirCadastro<TfrmLanFaturasReceber>();
}

// "Enviar email..." sends through the company's general account.
void AbrirEnvioEmail() {
    TSMTPData Smtp;
    if (Config) Config->PreencherDadosSMTP(0, Smtp);
    TfrmDlgEnviarEmail::Exibir(Smtp);
}

// "Impressão de Recibos" starts a blank receipt with the company's own CNPJ.
void AbrirRecibo() {
    TfrmDlgEmissaoRecibos::Emitir(EmpresaAtual ? EmpresaAtual->GetCGC() : QString(), QVariant(), QString(), Date(), 0,
                                  QString(), true);
}

// The order-number prompt of the hub's order actions: it stays open after
// each confirmation, as the old prompt did.
void PedirNumeroPedido(int Tipos, const QString& Caption, TMainFormController::TConfirmarPedido AoConfirmar) {
    TFormPtr<TfrmDlgGetNumPedido> f(TForm::Create<TfrmDlgGetNumPedido>(nullptr, quint8(Tipos)));
    f->SetCaption(Caption);
    f->SetOnConfirmar([AoConfirmar](TfrmDlgGetNumPedido& d) { AoConfirmar(d.GetNumero(), d.GetTipoPedido()); });
    f->ShowModal();
}

// The requisition-number prompt of the hub's requisition actions: it stays
// open after each confirmation.
void PedirNumeroRequisicao(const QString& Caption, std::function<void(int Numero)> AoConfirmar) {
    TFormPtr<TfrmDlgGetNumRequisicao> f(TForm::Create<TfrmDlgGetNumRequisicao>());
    f->SetCaption(Caption);
    f->DefinirAoConfirmar([AoConfirmar](TfrmDlgGetNumRequisicao& d) { AoConfirmar(d.GetNumero()); });
    f->ShowModal();
}

// What the product screens open of one another: each lives in a library the
// caller may not link, so the hub ties them together once.
void LigarTelasProdutos() {
    TAberturasProdutos::PesquisarProduto = &TfrmDlgPesquisaProduto::Pesquisar;
    TAberturasProdutos::EstatisticaProduto = &TfrmDlgEstatisticaProduto::Exibir;
    TAberturasProdutos::EstoqueLojas = &TfrmDlgConEstoqueLojas::Executar;
    TAberturasProdutos::ImprimirFichaProduto = &TqrFichaProduto::Imprimir;
    TAberturasProdutos::PropriedadesItemNota = &TfrmDlgPropItemNota::Exibir;
    TAberturasProdutos::AuditoriaDesdeImplantacao = [](const QString& CodProduto) {
        TqrAuditoria::ImprimirDesdeImplantacao(CodProduto, CodigoEmpresaAtual());
    };
    TAberturasProdutos::NovaTarefaMediaVendas = [](const QString& Empresa, const QString& Produto) -> TCustomTask* {
        return new TCarregarMediaVendas_3_6_12_MesesTask(Empresa, Produto);
    };
    TAberturasProdutos::NovaTarefaMediaCompras = [](const QString& Empresa, const QString& Produto) -> TCustomTask* {
        return new TCarregarMediaCompras_3_6_12_MesesTask(Empresa, Produto);
    };
    TfrmDlgPesquisaProduto::AbrirEstatisticas = &TfrmDlgEstatisticaProduto::Exibir;
    TfrmDlgPesquisaProduto::ImprimirAuditoria = &TqrAuditoria::ImprimirDesdeImplantacao;
    TfrmDlgPesquisaProduto::ConsultarEstoqueLojas = &TfrmDlgConEstoqueLojas::Executar;
}

// The supplier and CFOP registries reach the product groups' and the CFOP
// searches, which live in a library above theirs.
void LigarTelasFornecedores() {
    TfrmConFornecedores::TServicos& s = TfrmConFornecedores::Servicos();
    s.PesquisarClasse = &TfrmDlgPesquisaClasse::Pesquisar;
    s.PesquisarSubClasse = &TfrmDlgPesquisaSubClasse::Pesquisar;
    s.DescricaoClasse = &TProdClasses::ObterDescricao;
    s.DescricaoSubClasse = &TProdSubClasses::ObterDescricao;
    TfrmCadOperacoes::PesquisaCFOP() = &TfrmDlgPesquisaCFOP::Pesquisar;
}

}  // namespace uTelasRegistradas_impl

using namespace uTelasRegistradas_impl;

void RegistrarTelas(TMainFormController& Hub) {
    const struct {
        const char* Tela;  // the class, or the action of an action-only opener
        void (*Abrir)();
    } telas[] = {
        {"TfrmDlgConfiguracoes", [] { TfrmDlgConfiguracoes::Exibir(); }},
        {"TfrmDlgConfigImpressoras", [] { TfrmDlgConfigImpressoras::Executar(); }},
        {"TfrmDlgUploadImagesFromPath", [] { TfrmDlgUploadImagesFromPath::Abrir(); }},
        // The about box picks its look itself, so its action has its own opener.
        {"actAbrirAjudaSobre", [] { TfrmDlgSobreSistema::Exibir(); }},
        {"TfrmCadUsuarios", &AbrirCadastro<TfrmCadUsuarios>},
        {"TfrmCadGruposUsuarios", &AbrirCadastro<TfrmCadGruposUsuarios>},
        {"TfrmCadRecbtosFixos", &AbrirCadastro<TfrmCadRecbtosFixos>},
        {"TfrmCadPgtosFixos", &AbrirCadastro<TfrmCadPgtosFixos>},
        {"TfrmLanContasReceber", &AbrirCadastro<TfrmLanContasReceber>},
        {"actAbrirLanFaturasCR", &AbrirFaturasReceber},
        {"TfrmConRecebimentos", &AbrirCadastro<TfrmConRecebimentos>},
        {"TfrmWizardNotificacoes", [] { TfrmWizardNotificacoes::Exibir(); }},
        {"TfrmDlgBRWizard", [] { TfrmDlgBRWizard::Executar(); }},
        {"TfrmDlgRegistro", [] { TfrmDlgRegistro::Exibir(); }},
        {"TfrmDlgNotificacoes", [] { TfrmDlgNotificacoes::Exibir(); }},
        {"TfrmDlgAuditoriaExclusao", [] { TfrmDlgAuditoriaExclusao::Executar(); }},
        {"TqrListagemEstacoes", [] { TqrListagemEstacoes::Visualizar(); }},
        {"TqrListagemUsuarios", [] { TqrListagemUsuarios::Visualizar(); }},
        {"TfrmDlgParamRelPermissoes", [] { TfrmDlgParamRelPermissoes::Executar(); }},
        {"TfrmDlgEnviarEmail", &AbrirEnvioEmail},
        {"TfrmDlgEmissaoRecibos", &AbrirRecibo},
        {"TfrmCadCategorias", &AbrirCadastro<TfrmCadCategorias>},
        {"TqrListagemCategorias", [] { TqrListagemCategorias::Visualizar(); }},
        {"TfrmCadBancos", &AbrirCadastro<TfrmCadBancos>},
        {"TqrListagemBancos", [] { TqrListagemBancos::Visualizar(); }},
        {"TfrmCadDesc_Padrao", &AbrirCadastro<TfrmCadDesc_Padrao>},
        {"TfrmDlgListaReservas", [] { TfrmDlgListaReservas::Exibir(); }},
        {"TfrmDlgInicializarEstoqueSetor", [] { TfrmDlgInicializarEstoqueSetor::Abrir(); }},
        {"TfrmDlgReferenciaPesq", [] { TfrmDlgReferenciaPesq::Exibir(); }},
        {"TfrmCadCidades", &AbrirCadastro<TfrmCadCidades>},
        {"TfrmCadCEPs", &AbrirCadastro<TfrmCadCEPs>},
        {"TfrmCadBairros", &AbrirCadastro<TfrmCadBairros>},
        {"TfrmCadClientes", &AbrirCadastro<TfrmCadClientes>},
        {"TfrmCadPerfisPgto", &AbrirCadastro<TfrmCadPerfisPgto>},
        {"TfrmCadEmpresas", &AbrirCadastro<TfrmCadEmpresas>},
        {"TfrmCadTiposNota", &AbrirCadastro<TfrmCadTiposNota>},
        {"TfrmCadContabilista", &AbrirCadastro<TfrmCadContabilista>},
        {"TfrmCadNCM", [] { TfrmCadNCM::Exibir(QString()); }},
        {"TfrmCadClasses", [] { TfrmCadClasses::Exibir(); }},
        {"TfrmCadSubClasses", [] { TfrmCadSubClasses::Exibir(); }},
        {"TqrSubClasses", [] { TqrSubClasses::Visualizar(); }},
        {"TfrmCadUnidadesMedida", &AbrirCadastro<TfrmCadUnidadesMedida>},
        {"TfrmCadMarcas", [] { TfrmCadMarcas::Exibir(); }},
        {"TfrmCadUFs", &AbrirCadastro<TfrmCadUFs>},
        {"TfrmDlgEtiquetasArgox214", [] { TfrmDlgEtiquetasArgox214::Exibir(); }},
        {"TfrmDlgEtiquetasPreco", [] { TfrmDlgEtiquetasPreco::Exibir(); }},
        {"TfrmDlgEscolheEtiquetas", [] { TfrmDlgEscolheEtiquetas::Exibir(); }},
        {"TqrListagemUFs", [] { TqrListagemUFs::Visualizar(); }},
        {"TfrmCadProdutos", &AbrirCadastro<TfrmCadProdutos>},
        {"TfrmCadFornecedores", &AbrirCadastro<TfrmCadFornecedores>},
        {"TfrmConFornecedores", &AbrirCadastro<TfrmConFornecedores>},
        {"TfrmCadVendedores", &AbrirCadastro<TfrmCadVendedores>},
        {"TfrmCadOperacoes", &AbrirCadastro<TfrmCadOperacoes>},
        {"TqrListagemCFOPs", [] { TqrListagemCFOPs::Visualizar(); }},
        {"TfrmCadGruposClientes", [] { TfrmCadGruposClientes::Exibir(); }},
        {"TfrmManGruposCliente", &AbrirCadastro<TfrmManGruposCliente>},
        {"TfrmManClassesProd", &AbrirCadastro<TfrmManClassesProd>},
        {"TfrmCadSetores", &AbrirCadastro<TfrmCadSetores>},
        {"TfrmManInventarios", &AbrirCadastro<TfrmManInventarios>},
        {"TfrmDlgLanBalanco", [] { TfrmDlgLanBalanco::Exibir(); }},
        {"TfrmDlgMovEstoq", [] { TfrmDlgMovEstoq::Abrir(); }},
        {"TfrmDlgMovEstoqTransf", [] { TfrmDlgMovEstoqTransf::Exibir(); }},
        {"TfrmLanRequisicao", &AbrirCadastro<TfrmLanRequisicao>},
        {"TfrmDlgLancHistRequisicao", [] { TfrmDlgLancHistRequisicao::Abrir(); }},
        {"TfrmLanOcorrencias", &AbrirCadastro<TfrmLanOcorrencias>},
        {"TfrmDlgBaixaOcorrencia", [] { TfrmDlgBaixaOcorrencia::Abrir(); }},
        {"TfrmDlgParamRelOcorrencias", [] { TfrmDlgParamRelOcorrencias::Abrir(); }},
        {"TfrmDlgManItensInventario", &AbrirCadastro<TfrmDlgManItensInventario>},
        {"TfrmDlgParamRelInventario", [] { TfrmDlgParamRelInventario::Executar(); }},
        {"TfrmDlgParamRelInventarioQuantitativo", [] { TfrmDlgParamRelInventarioQuantitativo::Executar(); }},
        {"TfrmCadUsuariosRemotos", &AbrirCadastro<TfrmCadUsuariosRemotos>},
        {"TfrmCadCupons_Desconto", &AbrirCadastro<TfrmCadCupons_Desconto>},
        // Receivables reports of the financial menu.
        {"TfrmDlgParamRelCRVendedor", [] { TfrmDlgParamRelCRVendedor::Executar(); }},
        {"TfrmDlgParamRelCRLocalidade", [] { TfrmDlgParamRelCRLocalidade::Executar(); }},
        {"TfrmDlgParamRelCRCobranca", [] { TfrmDlgParamRelCRCobranca::Executar(); }},
        {"TfrmCadSolicitacoesCompras", &AbrirCadastro<TfrmCadSolicitacoesCompras>},
    };
    for (const auto& t : telas)
        Hub.RegistrarAbertura(QString::fromUtf8(t.Tela), [abrir = t.Abrir](TAction&) { abrir(); });
    LigarTelasProdutos();
    LigarTelasFornecedores();
    Hub.AbrirConsultaProdutos = [](const TFiltroPrecosDesatualizados& Filtro) {
        TfrmConProdutos::AbrirPrecosDesatualizados(Filtro.PorData, Filtro.DataLimite);
    };
    TfrmCadProdutos::Servicos().Autorizar = [](const QString& Permissao, int& Usuario, QString& Nome) {
        return TfrmDlgAutorizacao::Autorizar(Permissao, Usuario, QStringLiteral("Acesso Negado!"), Nome);
    };
    // The supplier and the maker of a product are both suppliers' rows.
    TfrmCadProdutos::Servicos().AbrirFornecedor = [](const QVariant& Codigo) { TfrmCadFornecedores::Exibir(Codigo); };
    Hub.DlgGetNumPedido = &PedirNumeroPedido;
    Hub.DlgInfoPedidoOS = &TfrmDlgInfoPedidoOS::ExibirPorNumero;
    // Reports run from the hub's report dialogs: the row names the class.
    Hub.RegistrarRelatorio(QStringLiteral("TqrListagemFeriados"), &TqrListagemFeriados::Executar);
    // The category dialog of the receivables and payables reports by category (their reports register apart).
    Hub.RegistrarDialogoRelatorio(QStringLiteral("TfrmDlgParamRelTitulosPorCategoria"), [](const QVariant&) {
        return TForm::Create<TfrmDlgParamRelTitulosPorCategoria>();
    });
    Hub.DlgInventario = [](bool ExibirSetor, TMainFormController::TParamInventario& Escolha) {
        return TfrmDlgInventario::Executar(ExibirSetor, Escolha.TipoPreco, Escolha.FornecedorId, Escolha.TipoProduto,
                                           Escolha.SetorId, Escolha.Ordem);
    };
    Hub.RegistrarRelatorio(QStringLiteral("TqrInventario"),
                           [](IPeriodoPtr, const QVariant& Parametros) { TqrInventario::Executar(Parametros); });
    Hub.DlgGetNumRequisicao = &PedirNumeroRequisicao;
    Hub.RegistrarRelatorio(QStringLiteral("TqrRequisicoesHist"),
                           [](IPeriodoPtr, const QVariant& Parametros) { TqrRequisicoesHist::Executar(Parametros); });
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

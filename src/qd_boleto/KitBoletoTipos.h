// Enumerations shared by titles, the assignor and the bank layouts, in the
// ordinal order the layouts rely on.
#pragma once

enum TKitPessoa { pFisica, pJuridica, pOutras, pNenhum };
using TKitPessoaCedente = TKitPessoa;   // only pFisica and pJuridica

enum TKitResponEmissao { tbCliEmite, tbBancoEmite, tbBancoReemite, tbBancoNaoReemite, tbBancoPreEmite };

enum TKitCaracTitulo {
    tcSimples, tcVinculada, tcCaucionada, tcDescontada, tcVendor, tcDireta,
    tcSimplesRapComReg, tcCaucionadaRapComReg, tcDiretaEspecial
};

enum TKitTipoCarteira { tctSimples, tctRegistrada, tctEletronica };
enum TKitIdentDistribuicao { tbBancoDistribui, tbClienteDistribui };
enum TKitIntegradoraBoleto { tibNenhum };
enum TKitPIXTipoChave { tchNenhuma, tchEmail, tchCPF, tchCNPJ, tchCelular, tchAleatoria };
enum TKitAceiteTitulo { acSim, acNao };
enum TKitTipoDiasIntrucao { diCorridos, diUteis };
enum TKitCodigoJuros { cjValorDia, cjTaxaMensal, cjNaoInformado, cjValorMensal, cjTaxaDiaria };

// Kinds 0 to 7 of a title's discounts; the layouts read the ordinal.
using TKitTipoDesconto = int;
// Ordinals 0 to 5; each bank layout gives them its own meaning.
using TKitCodigoNegativacao = int;

// Ordinals 0 to 6 of a remittance's alteration; only some banks name them.
using TKitTipoAlteracao = int;

enum TKitLayoutRemessa { c400, c240 };

// What a remittance asks of the bank (0 to 90) or a return reports (91 on);
// the bank layouts map their codes to and from these. Each value is its
// description (KitBoletoOcorrencias.h) with accents folded, every word
// capitalised and all but letters and digits dropped; the ordinals are
// fixed, so new values go at the end.
enum class TKitTipoOcorrencia {
    RemessaRegistrar, RemessaBaixar, RemessaDebitarEmConta, RemessaConcederAbatimento, RemessaCancelarAbatimento,
    RemessaConcederDesconto, RemessaCancelarDesconto, RemessaAlterarVencimento,
    RemessaAlterarVencimentoSustarProtesto, RemessaProtestar, RemessaSustarProtesto,
    RemessaCancelarInstrucaoProtestoBaixa, RemessaCancelarInstrucaoProtesto, RemessaDispensarJuros,
    RemessaAlterarNomeEnderecoSacado, RemessaAlterarNumeroControle, RemessaOutrasOcorrencias,
    RemessaAlterarControleParticipante, RemessaAlterarSeuNumero, RemessaTransfCessaoCreditoIDProd10,
    RemessaTransferenciaCarteira, RemessaDevTransferenciaCarteira, RemessaDesagendarDebitoAutomatico,
    RemessaAcertarRateioCredito, RemessaCancelarRateioCredito, RemessaAlterarUsoEmpresa, RemessaNaoProtestar,
    RemessaProtestoFinsFalimentares, RemessaBaixaPorPagtoDiretoCedente, RemessaCancelarInstrucao,
    RemessaAlterarVencSustarProtesto, RemessaCedenteDiscordaSacado, RemessaCedenteSolicitaDispensaJuros,
    RemessaOutrasAlteracoes, RemessaAlterarModalidade, RemessaAlterarExclusivoCliente, RemessaNaoCobrarJurosMora,
    RemessaCobrarJurosMora, RemessaAlterarValorTitulo, RemessaExcluirSacadorAvalista,
    RemessaAlterarNumeroDiasProtesto, RemessaAlterarPrazoProtesto, RemessaAlterarPrazoDevolucao,
    RemessaAlterarOutrosDados, RemessaAlterarDadosEmissaoBloqueto, RemessaAlterarProtestoDevolucao,
    RemessaAlterarDevolucaoProtesto, RemessaNegativacaoSerasa, RemessaExcluirNegativacaoSerasa,
    RemessaAlterarJurosEMora, RemessaAlterarValorPercentualMulta, RemessaDispensarCobrancaDeMulta,
    RemessaAlterarValorDataDeDesconto, RemessaNaoConcederDesconto, RemessaAlterarValorDeAbatimento,
    RemessaAlterarPrazoLimiteDeRecebimento, RemessaDispensarPrazoLimiteDeRecebimento,
    RemessaAlterarNumeroDoTituloDoBeneficiario, RemessaAlterarDadosPagador, RemessaAlterarDadosSacadorAvalista,
    RemessaRecusaAlegacaoDoPagador, RemessaAlterarDadosRateioDeCredito,
    RemessaPedidoDeCancelamentoDadosDoRateioDeCredito, RemessaPedidoDeDesagendamentoDoDebitoAutomatico,
    RemessaAlterarEspecieDeTitulo, RemessaContratoDeCobranca, RemessaNegativacaoSemProtesto,
    RemessaBaixaTituloNegativadoSemProtesto, RemessaAlterarValorMinimo, RemessaAlterarValorMaximo,
    RemessaExcluirNegativacaoSerasaEBaixar, RemessaPedidoDeNegativacao, RemessaExcluirNegativacaoEBaixar,
    RemessaExcluirNegativacaoEManterEmCarteira, RemessaSustarProtestoEBaixar, RemessaSustarProtestoEManterEmCarteira,
    RemessaResusaAlegacaoDoSacado, RemessaProtestarAutomaticamente, RemessaAlteracaoDeStatusDesconto,
    RemessaProtestarUrgente, RemessaRegistrarDireta, RemessaAlterarNumeroDiasBaixa, RemessaAlterarValorMinimoMaximo,
    RemessaAlteracaoQuantidadeParcelas, RemessaAlteracaoValorNominal, RemessaNaoBaixarAutomaticamente,
    RemessaAlteracaoPercentualParaMinimo, RemessaAlteracaoPercentualParaMaximo,
    RemessaAlteracaoPercentualParaMinimoMaximo, RemessaProrrogarVencimento, RemessaBoletoHibrido,
    RetornoAbatimentoCancelado, RetornoAbatimentoConcedido, RetornoAcertoControleParticipante,
    RetornoAcertoDadosRateioCredito, RetornoAcertoDepositaria, RetornoAguardandoAutorizacaoProtestoEdital,
    RetornoAlegacaoDoSacado, RetornoAlteracaoDadosBaixa, RetornoAlteracaoDadosNovaEntrada,
    RetornoAlteracaoDadosRejeitados, RetornoAlteracaoDataEmissao, RetornoAlteracaoEspecie, RetornoAlteracaoInstrucao,
    RetornoAlteracaoOpcaoDevolucaoParaProtestoConfirmada, RetornoAlteracaoOpcaoProtestoParaDevolucaoConfirmada,
    RetornoAlteracaoOutrosDadosRejeitada, RetornoAlteracaoReemissaoBloquetoConfirmada, RetornoAlteracaoSeuNumero,
    RetornoAlteracaoUsoCedente, RetornoAlterarDataDesconto, RetornoAlterarPrazoLimiteRecebimento,
    RetornoAlterarSacadorAvalista, RetornoBaixaAutomatica, RetornoBaixaCreditoCCAtravesSispag,
    RetornoBaixaCreditoCCAtravesSispagSemTituloCorresp, RetornoBaixado, RetornoBaixadoFrancoPagamento,
    RetornoBaixadoInstAgencia, RetornoBaixadoPorDevolucao, RetornoBaixadoViaArquivo, RetornoBaixaLiquidadoEdital,
    RetornoBaixaManualConfirmada, RetornoBaixaOuLiquidacaoEstornada, RetornoBaixaPorProtesto,
    RetornoBaixaPorTerSidoLiquidado, RetornoBaixaRejeitada, RetornoBaixaSimples, RetornoBaixaSolicitada,
    RetornoBaixaTituloNegativadoSemProtesto, RetornoBaixaTransferenciaParaDesconto, RetornoCancelamentoDadosRateio,
    RetornoChequeCompensado, RetornoChequeDevolvido, RetornoChequePendenteCompensacao, RetornoCobrancaContratual,
    RetornoCobrancaCreditar, RetornoComandoRecusado, RetornoConfCancelamentoNegativacaoExpressaTarifa,
    RetornoConfEntradaNegativacaoExpressaTarifa, RetornoConfExclusaoEntradaNegativacaoExpressaPorLiquidacaoTarifa,
    RetornoConfInstrucaoTransferenciaCarteiraModalidadeCobranca, RetornoConfirmacaoAlteracaoBancoSacado,
    RetornoConfirmacaoAlteracaoJurosMora, RetornoConfirmacaoEmailSMS, RetornoConfirmacaoEntradaCobrancaSimples,
    RetornoConfirmacaoExclusaoBancoSacado, RetornoConfirmacaoInclusaoBancoSacado,
    RetornoConfirmacaoPedidoExclNegativacao, RetornoConfirmacaoRecebPedidoNegativacao,
    RetornoConfirmaRecebimentoInstrucaoNaoNegativar, RetornoConfRecebimentoInstCancelamentoNegativacaoExpressa,
    RetornoConfRecebimentoInstEntradaNegativacaoExpressa,
    RetornoConfRecebimentoInstExclusaoEntradaNegativacaoExpressa, RetornoCustasCartorio,
    RetornoCustasCartorioDistribuidor, RetornoCustasEdital, RetornoCustasIrregularidade, RetornoCustasProtesto,
    RetornoCustasSustacao, RetornoCustasSustacaoJudicial, RetornoDadosAlterados, RetornoDebitoCustasAntecipadas,
    RetornoDebitoDiretoAutorizado, RetornoDebitoDiretoNaoAutorizado, RetornoDebitoEmConta,
    RetornoDebitoMensalTarifaAvisoMovimentacaoTitulos, RetornoDebitoMensalTarifasExtradoPosicao,
    RetornoDebitoMensalTarifasManutencaoTitulosVencidos, RetornoDebitoMensalTarifasOutrasInstrucoes,
    RetornoDebitoMensalTarifasOutrasOcorrencias, RetornoDebitoMensalTarifasProtestos,
    RetornoDebitoMensalTarifasSustacaoProtestos, RetornoDebitoTarifas, RetornoDesagendamentoDebitoAutomatico,
    RetornoDescontoCancelado, RetornoDescontoConcedido, RetornoDescontoRetificado, RetornoDespesaCartorio,
    RetornoDespesasProtesto, RetornoDespesasSustacaoProtesto, RetornoDevolvidoPeloCartorio,
    RetornoDispensarIndexador, RetornoDispensarPrazoLimiteRecebimento, RetornoEmailSMSRejeitado,
    RetornoEmissaoBloquetoBancoSacado, RetornoEncaminhadoACartorio, RetornoEnderecoSacadoAlterado,
    RetornoEntradaBorderoManual, RetornoEntradaConfirmadaRateioCredito, RetornoEntradaEmCartorio,
    RetornoEntradaRegistradaAguardandoAvaliacao, RetornoEntradaRejeitaCEPIrregular, RetornoEntradaRejeitadaCarne,
    RetornoEntradaTituloBancoSacadoRejeitada, RetornoEqualizacaoVendor, RetornoEstornoBaixaLiquidacao,
    RetornoEstornoPagamento, RetornoEstornoProtesto, RetornoInstrucaoCancelada,
    RetornoInstrucaoNegativacaoExpressaRejeitada, RetornoInstrucaoProtestoRejeitadaSustadaOuPendente,
    RetornoInstrucaoRejeitada, RetornoIOFInvalido, RetornoJurosDispensados, RetornoLiquidado,
    RetornoLiquidadoAposBaixaOuNaoRegistro, RetornoLiquidadoEmCartorio, RetornoLiquidadoParcialmente,
    RetornoLiquidadoPorConta, RetornoLiquidadoSaldoRestante, RetornoLiquidadoSemRegistro,
    RetornoManutencaoBancoSacadoRejeitada, RetornoManutencaoSacadoRejeitada, RetornoManutencaoTituloVencido,
    RetornoNegativacaoExpressaInformacional, RetornoNomeSacadoAlterado, RetornoOcorrenciasDoSacado,
    RetornoOutrasOcorrencias, RetornoOutrasTarifasAlteracao, RetornoPagadorDDA, RetornoPrazoDevolucaoAlterado,
    RetornoPrazoProtestoAlterado, RetornoProtestado, RetornoProtestoImediatoFalencia,
    RetornoProtestoOuSustacaoEstornado, RetornoProtestoSustado, RetornoRecebimentoInstrucaoAlterarDados,
    RetornoRecebimentoInstrucaoAlterarEnderecoSacado, RetornoRecebimentoInstrucaoAlterarJuros,
    RetornoRecebimentoInstrucaoAlterarNomeSacado, RetornoRecebimentoInstrucaoAlterarTipoCobranca,
    RetornoRecebimentoInstrucaoAlterarValorTitulo, RetornoRecebimentoInstrucaoAlterarVencimento,
    RetornoRecebimentoInstrucaoBaixar, RetornoRecebimentoInstrucaoCancelarAbatimento,
    RetornoRecebimentoInstrucaoCancelarDesconto, RetornoRecebimentoInstrucaoConcederAbatimento,
    RetornoRecebimentoInstrucaoConcederDesconto, RetornoRecebimentoInstrucaoDispensarJuros,
    RetornoRecebimentoInstrucaoNaoProtestar, RetornoRecebimentoInstrucaoProtestar,
    RetornoRecebimentoInstrucaoSustarProtesto, RetornoReembolsoDevolucaoDescontoVendor, RetornoReembolsoNaoEfetuado,
    RetornoReembolsoTransferenciaDescontoVendor, RetornoRegistroConfirmado, RetornoRegistroRecusado,
    RetornoRelacaoDeTitulos, RetornoRemessaRejeitada, RetornoReservado, RetornoRetiradoDeCartorio,
    RetornoSegundaViaInstrumentoProtesto, RetornoSegundaViaInstrumentoProtestoCartorio,
    RetornoSolicitacaoImpressaoTituloConfirmada, RetornoSustacaoEnvioCartorio, RetornoSustadoJudicial,
    RetornoTarifaAvisoCobranca, RetornoTarifaDeManutencaoDeTitulosVencidos, RetornoTarifaDeRelacaoDasLiquidacoes,
    RetornoTarifaEmailCobrancaAtivaEletronica, RetornoTarifaEmissaoAvisoMovimentacaoTitulos,
    RetornoTarifaEmissaoBoletoEnvioDuplicata, RetornoTarifaExtratoPosicao, RetornoTarifaInstrucao,
    RetornoTarifaMensalBaixasBancosCorrespCarteira, RetornoTarifaMensalBaixasCarteira,
    RetornoTarifaMensalCancelamentoNegativacaoExpressa, RetornoTarifaMensalEmailCobrancaAtivaEletronica,
    RetornoTarifaMensalEmissaoBoletoEnvioDuplicata, RetornoTarifaMensalExclusaoEntradaNegativacaoExpressa,
    RetornoTarifaMensalExclusaoNegativacaoExpressaPorLiquidacao, RetornoTarifaMensalLiquidacoesBancosCorrespCarteira,
    RetornoTarifaMensalLiquidacoesCarteira, RetornoTarifaMensalPorBoletoAte03EnvioCobrancaAtivaEletronica,
    RetornoTarifaMensalRefEntradasBancosCorrespCarteira, RetornoTarifaMensalSMSCobrancaAtivaEletronica,
    RetornoTarifaOcorrencias, RetornoTarifaPorBoletoAte03EnvioCobrancaAtivaEletronica,
    RetornoTarifaSMSCobrancaAtivaEletronica, RetornoTipoCobrancaAlterado, RetornoTituloDDANaoReconhecidoPagador,
    RetornoTituloDDAReconhecidoPagador, RetornoTituloDDARecusadoCIP, RetornoTituloEmSer, RetornoTituloJaBaixado,
    RetornoTituloNaoExiste, RetornoTituloPagamentoCancelado, RetornoTituloPagoEmCheque,
    RetornoTituloSustadoJudicialmente, RetornoTransferenciaCarteira, RetornoTransferenciaCarteiraBaixa,
    RetornoTransferenciaCarteiraEntrada, RetornoTransferenciaCedente, RetornoTransitoPagoCartorio,
    RetornoVencimentoAlterado, RetornoRejeicaoSacado, RetornoAceiteSacado, RetornoLiquidadoOnLine,
    RetornoEstornoLiquidacaoOnLine, RetornoConfirmacaoAlteracaoValorNominal,
    RetornoConfirmacaoAlteracaoValorPercentualMinimoMaximo, TipoOcorrenciaNenhum,
    RetornoConfirmacaoDeRecebimentoDePedidoDeNegativacao,
    RetornoConfirmacaoDeRecebimentoDePedidoDeExclusaoDeNegativacao, RetornoConfirmacaoDeEntradaDeNegativacao,
    RetornoEntradaDeNegativacaoRejeitada, RetornoConfirmacaoDeExclusaoDeNegativacao,
    RetornoExlusaoDeNegativacaoRejeitada, RetornoExclusaoENegativacaoPorOutrosMotivos,
    RetornoOcorrenciaInformacionalPorOutrosMotivos, RetornoInclusaoDeNegativacao, RetornoExclusaoDeNegativacao,
    RetornoEmTransito, RetornoLiquidacaoEmCondicionalEmCartorioComChequeDoProprioDevedor,
    RetornoTituloProtestadoSustadoJudicialmenteEmDefinitivo, RetornoLiquidacaoDeTituloDescontado,
    RetornoProtestoEmCartorio, RetornoSustacaoSolicitada, RetornoTituloUtilizadoComoGarantiaEmOperacaoDeDesconto,
    RetornoTituloDescontavelComDesistenciaDeGarantiaEmOperacaoDeDesconto, RetornoIntencaoDePagamento,
    RetornoEntradaConfirmadaNaCIP, RetornoConfirmacaoDeAlteracaoDoValorMinimoPercentual,
    RetornoConfirmacaoDeAlteracaoDoValorMaximoPercentual, RetornoConfirmacaoDePedidoDeDispensaDeMulta,
    RetornoConfirmacaoDoPedidoDeCobrancaDeMulta, RetornoConfirmacaoDoPedidoDeAlteracaoDoBeneficiarioDoTitulo,
    RetornoExcluirProtestoCartaAnuencia, RetornoConfirmacaoCancelamentoBaixaAutomatica,
    RetornoConfirmacaoAlteracaoDiasBaixaAutomatica, RetornoConfirmacaoInstrucaoProtesto,
    RetornoConfirmacaoInstrucaoSustacaoProtesto, RetornoConfirmacaoInstrucaoNaoProtestar,
    RetornoConfirmacaoInstrucaoNaoBaixarAutomaticamente, RetornoAlteracaoPercentualMinimo,
    RetornoAlteracaoPercentualMaximo, RetornoAlteracaoPercentualMinimoMaximo, RetornoRecebimentoInstrucaoNaoBaixar,
    RetornoConfirmacaoProtesto, RetornoConfirmacaoSustacao, RetornoProtestoSustadoJudicialmente,
    RetornoConfirmacaoInstrucaoSustarProtesto, RetornoConfirmacaoInstrucaoAlteracaoDiasBaixaAutomatica,
    RetornoAlteracaoQuantidadeParcela
};

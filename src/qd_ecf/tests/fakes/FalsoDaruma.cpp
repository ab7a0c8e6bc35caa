// The fake "DarumaFramework.dll": every entry point the driver binds; the
// ones the driver calls log their arguments (texts, buffers as handed over,
// integers), the others take none. Buffers are scripted by keys "1", "2" …
// in argument order; rStatusUltimoCmdInt_ECF_Daruma answers the keys "erro"
// and "aviso" (0 unscripted), rStatusGaveta_ECF_Daruma the key "1".
#include "FalsoEcf.h"

using FalsoEcf::Inteiro;

// Bound by the driver, never called.
#define QD_FALSO_NAO_CHAMADA(Nome) \
    QD_FALSO_EXPORTA int Nome() { return FalsoEcf::Retorno(__func__, FalsoEcf::Registrar(__func__, {}), 1); }

#define QD_FALSO_TEXTOS_0(Nome) \
    QD_FALSO_EXPORTA int Nome() { return FalsoEcf::Textos(__func__, {}); }
#define QD_FALSO_TEXTOS_1(Nome) \
    QD_FALSO_EXPORTA int Nome(char* a1) { return FalsoEcf::Textos(__func__, {a1}); }
#define QD_FALSO_TEXTOS_2(Nome) \
    QD_FALSO_EXPORTA int Nome(char* a1, char* a2) { return FalsoEcf::Textos(__func__, {a1, a2}); }
#define QD_FALSO_TEXTOS_3(Nome) \
    QD_FALSO_EXPORTA int Nome(char* a1, char* a2, char* a3) { return FalsoEcf::Textos(__func__, {a1, a2, a3}); }
#define QD_FALSO_TEXTOS_4(Nome)                                         \
    QD_FALSO_EXPORTA int Nome(char* a1, char* a2, char* a3, char* a4) { \
        return FalsoEcf::Textos(__func__, {a1, a2, a3, a4});            \
    }
#define QD_FALSO_TEXTOS_5(Nome)                                                   \
    QD_FALSO_EXPORTA int Nome(char* a1, char* a2, char* a3, char* a4, char* a5) { \
        return FalsoEcf::Textos(__func__, {a1, a2, a3, a4, a5});                  \
    }
#define QD_FALSO_TEXTOS_6(Nome)                                                             \
    QD_FALSO_EXPORTA int Nome(char* a1, char* a2, char* a3, char* a4, char* a5, char* a6) { \
        return FalsoEcf::Textos(__func__, {a1, a2, a3, a4, a5, a6});                        \
    }
#define QD_FALSO_TEXTOS_7(Nome)                                                                       \
    QD_FALSO_EXPORTA int Nome(char* a1, char* a2, char* a3, char* a4, char* a5, char* a6, char* a7) { \
        return FalsoEcf::Textos(__func__, {a1, a2, a3, a4, a5, a6, a7});                              \
    }
#define QD_FALSO_TEXTOS_8(Nome)                                                                                 \
    QD_FALSO_EXPORTA int Nome(char* a1, char* a2, char* a3, char* a4, char* a5, char* a6, char* a7, char* a8) { \
        return FalsoEcf::Textos(__func__, {a1, a2, a3, a4, a5, a6, a7, a8});                                    \
    }

QD_FALSO_EXPORTA int eTEF_TravarTeclado_ECF_Daruma(int a1) {
    const int n = FalsoEcf::Registrar(__func__, {Inteiro(a1)});
    return FalsoEcf::Retorno(__func__, n, 1);
}

QD_FALSO_EXPORTA int rStatusGaveta_ECF_Daruma(int* o1) {
    const int n = FalsoEcf::Registrar(__func__, {});
    FalsoEcf::PreencherInteiro(__func__, "1", n, o1, 0);
    return FalsoEcf::Retorno(__func__, n, 1);
}

QD_FALSO_EXPORTA int rStatusUltimoCmdInt_ECF_Daruma(int* erro, int* aviso) {
    const int n = FalsoEcf::Registrar(__func__, {});
    FalsoEcf::PreencherInteiro(__func__, "erro", n, erro, 0);
    FalsoEcf::PreencherInteiro(__func__, "aviso", n, aviso, 0);
    return FalsoEcf::Retorno(__func__, n, 1);
}

// The texts of error, warning and return numbers: scripted by key "2".
#define QD_FALSO_INTERPRETAR(Nome)                                  \
    QD_FALSO_EXPORTA int Nome(int a1, char* b2) {                   \
        const int n = FalsoEcf::Registrar(__func__, {Inteiro(a1)}); \
        FalsoEcf::Preencher(__func__, "2", n, b2);                  \
        return FalsoEcf::Retorno(__func__, n, 1);                   \
    }

QD_FALSO_TEXTOS_3(iCFAbrir_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(iCFAbrirPadrao_ECF_Daruma)
QD_FALSO_TEXTOS_8(iCFVender_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(iCFVenderSemDesc_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(iCFVenderResumido_ECF_Daruma)
QD_FALSO_TEXTOS_3(iCFLancarAcrescimoItem_ECF_Daruma)
QD_FALSO_TEXTOS_3(iCFLancarDescontoItem_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(iCFLancarAcrescimoUltimoItem_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(iCFLancarDescontoUltimoItem_ECF_Daruma)
QD_FALSO_TEXTOS_1(iCFCancelarItem_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(iCFCancelarUltimoItem_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(iCFCancelarItemParcial_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(iCFCancelarUltimoItemParcial_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(iCFCancelarDescontoItem_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(iCFCancelarDescontoUltimoItem_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(iCFCancelarAcrescimoItem_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(iCFCancelarAcrescimoUltimoItem_ECF_Daruma)
QD_FALSO_TEXTOS_2(iCFTotalizarCupom_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(iCFTotalizarCupomPadrao_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(iCFCancelarDescontoSubtotal_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(iCFEfetuarPagamentoPadrao_ECF_Daruma)
QD_FALSO_TEXTOS_2(iCFEfetuarPagamentoFormatado_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(iCFEfetuarPagamento_ECF_Daruma)
QD_FALSO_TEXTOS_2(iCFEncerrar_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(iCFEncerrarPadrao_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(iCFEncerrarConfigMsg_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(iCFEncerrarResumido_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(iCFEmitirCupomAdicional_ECF_Daruma)
QD_FALSO_TEXTOS_0(iCFCancelar_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(iCFIdentificarConsumidor_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(rCMEfetuarCalculo_ECF_Daruma)
QD_FALSO_TEXTOS_4(iEstornarPagamento_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(iCCDAbrir_ECF_Daruma)
QD_FALSO_TEXTOS_4(iCCDAbrirSimplificado_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(iCCDAbrirPadrao_ECF_Daruma)
QD_FALSO_TEXTOS_1(iCCDImprimirTexto_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(iCCDImprimirArquivo_ECF_Daruma)
QD_FALSO_TEXTOS_0(iCCDFechar_ECF_Daruma)
QD_FALSO_TEXTOS_0(iCCDSegundaVia_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(iCCDEstornarPadrao_ECF_Daruma)
QD_FALSO_TEXTOS_4(iCCDEstornar_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(iTEF_ImprimirResposta_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(iTEF_ImprimirRespostaCartao_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(iTEF_Fechar_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(eTEF_EsperarArquivo_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(eTEF_SetarFoco_ECF_Daruma)
QD_FALSO_TEXTOS_3(iCNFAbrir_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(iCNFAbrirPadrao_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(iCNFReceber_ECF_Daruma)
QD_FALSO_TEXTOS_2(iCNFReceberSemDesc_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(iCNFCancelarItem_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(iCNFCancelarUltimoItem_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(iCNFCancelarAcrescimoItem_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(iCNFCancelarAcrescimoUltimoItem_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(iCNFCancelarDescontoItem_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(iCNFCancelarDescontoUltimoItem_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(iCNFTotalizarComprovante_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(iCNFTotalizarComprovantePadrao_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(iCNFCancelarAcrescimoSubtotal_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(iCNFCancelarDescontoSubtotal_ECF_Daruma)
QD_FALSO_TEXTOS_3(iCNFEfetuarPagamento_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(iCNFEfetuarPagamentoFormatado_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(iCNFEfetuarPagamentoPadrao_ECF_Daruma)
QD_FALSO_TEXTOS_1(iCNFEncerrar_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(iCNFEncerrarPadrao_ECF_Daruma)
QD_FALSO_TEXTOS_0(iCNFCancelar_ECF_Daruma)
QD_FALSO_TEXTOS_1(iRGAbrir_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(iRGAbrirIndice_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(iRGAbrirPadrao_ECF_Daruma)
QD_FALSO_TEXTOS_1(iRGImprimirTexto_ECF_Daruma)
QD_FALSO_TEXTOS_0(iRGFechar_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(iCFBPAbrir_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(iCFBPVender_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(confCFBPProgramarUF_ECF_Daruma)
QD_FALSO_TEXTOS_0(iLeituraX_ECF_Daruma)
QD_FALSO_TEXTOS_0(rLeituraX_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(rLeituraXCustomizada_ECF_Daruma)
QD_FALSO_TEXTOS_2(iReducaoZ_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(iSangriaPadrao_ECF_Daruma)
QD_FALSO_TEXTOS_2(iSangria_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(iSuprimentoPadrao_ECF_Daruma)
QD_FALSO_TEXTOS_2(iSuprimento_ECF_Daruma)
QD_FALSO_TEXTOS_2(iMFLerSerial_ECF_Daruma)
QD_FALSO_TEXTOS_2(iMFLer_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(confCadastrarPadrao_ECF_Daruma)
QD_FALSO_TEXTOS_3(confCadastrar_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(confHabilitarHorarioVerao_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(confDesabilitarHorarioVerao_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(confProgramarOperador_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(confProgramarIDLoja_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(confProgramarAvancoPapel_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(confHabilitarModoPreVenda_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(confDesabilitarModoPreVenda_ECF_Daruma)
QD_FALSO_TEXTOS_2(rRetornarInformacao_ECF_Daruma)
QD_FALSO_TEXTOS_1(rLerAliquotas_ECF_Daruma)
QD_FALSO_TEXTOS_1(rLerMeiosPagto_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(rLerRG_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(rLerCNF_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(rLerDecimais_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(rLerDecimaisInt_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(rLerDecimaisStr_ECF_Daruma)
QD_FALSO_TEXTOS_2(rDataHoraImpressora_ECF_Daruma)
QD_FALSO_TEXTOS_0(rVerificarImpressoraLigada_ECF_Daruma)
QD_FALSO_TEXTOS_1(rVerificarReducaoZ_ECF_Daruma)
QD_FALSO_TEXTOS_1(rRetornarDadosReducaoZ_ECF_Daruma)
QD_FALSO_TEXTOS_1(rStatusImpressoraBinario_ECF_Daruma)
QD_FALSO_TEXTOS_1(rStatusImpressora_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(rInfoEstentida_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(rInfoEstentida1_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(rInfoEstentida2_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(rInfoEstentida3_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(rInfoEstentida4_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(rInfoEstentida5_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(rStatusUltimoCmd_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(rStatusUltimoCmdStr_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(rCFVerificarStatus_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(rCFVerificarStatusInt_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(rCFVerificarStatusStr_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(rCFSaldoAPagar_ECF_Daruma)
QD_FALSO_TEXTOS_1(rCFSubTotal_ECF_Daruma)
QD_FALSO_TEXTOS_0(eAbrirGaveta_ECF_Daruma)
QD_FALSO_TEXTOS_1(eAcionarGuilhotina_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(iImprimirCodigoBarras_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(regCFCupomAdicional_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(regCFCupomAdicionalDllConfig_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(regCFCupomAdicionalDllTitulo_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(regCFCupomMania_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(regCFFormaPgto_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(regCFMensagemPromocional_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(regCFQuantidade_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(regCFTamanhoMinimoDescricao_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(regCFTipoDescAcresc_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(regCFUnidadeMedida_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(regCFValorDescAcresc_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(regCCDDocOrigem_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(regCCDFormaPgto_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(regCCDLinhasTEF_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(regCCDParcelas_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(regCCDValor_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(regChequeXLinha1_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(regChequeXLinha2_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(regChequeXLinha3_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(regChequeYLinha1_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(regChequeYLinha2_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(regChequeYLinha3_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(regCompatibilidadeStatusFuncao_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(regSintegra_ECF_Daruma)
QD_FALSO_TEXTOS_2(regAlterarValor_Daruma)
QD_FALSO_NAO_CHAMADA(regRetornaValorChave_DarumaFramework)
QD_FALSO_TEXTOS_3(regRetornaValorChave)
QD_FALSO_NAO_CHAMADA(regLogin_Daruma)
QD_FALSO_NAO_CHAMADA(regLogin)
QD_FALSO_NAO_CHAMADA(regECFAguardarImpressao_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(regECFArquivoLeituraX_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(regECFAuditoria_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(regECFCaracterSeparador_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(regECFMaxFechamentoAutomatico_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(rGerarMFD_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(rGerarMF_ECF_Daruma)
QD_FALSO_TEXTOS_3(rGerarEspelhoMFD_ECF_Daruma)
QD_FALSO_TEXTOS_4(rGerarRelatorio_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(rGerarRelatorioOffline_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(rEfetuarDownloadMFD_ECF_Daruma)
QD_FALSO_TEXTOS_1(rEfetuarDownloadMF_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(rEfetuarDownloadTDM_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(rAssinarRSA_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(rCalcularMD5_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(rRetornarNumeroSerieCodificado_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(rVerificarNumeroSerieCodificado_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(rRetornarGTCodificado_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(rVerificarGTCodificado_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(rCodigoModeloFiscal_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(eAguardarCompactacao_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(eEnviarComando_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(eRetornarAviso_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(eRetornarErro_ECF_Daruma)
QD_FALSO_NAO_CHAMADA(eDefinirProduto_Daruma)
QD_FALSO_NAO_CHAMADA(eDefinirModoRegistro_Daruma)
QD_FALSO_NAO_CHAMADA(eVerificarVersaoDLL_Daruma)
QD_FALSO_NAO_CHAMADA(eVerificarVersaoDLL)
QD_FALSO_INTERPRETAR(eInterpretarErro_ECF_Daruma)
QD_FALSO_INTERPRETAR(eInterpretarAviso_ECF_Daruma)
QD_FALSO_INTERPRETAR(eInterpretarRetorno_ECF_Daruma)

// The fake "Elgin.dll": every entry point the driver binds; the ones the
// driver calls log their arguments (texts, buffers as handed over,
// integers), the others take none. Buffers are scripted by keys "1", "2" …
// in argument order; the status readings answer ACK, ST1, ST2, ST3 (6 and 0
// unscripted) and single integers the key "1".
#include "FalsoEcf.h"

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

using FalsoEcf::Inteiro;
using FalsoEcf::Texto;

QD_FALSO_EXPORTA int Elgin_VerificaEstadoImpressora(int* ACK, int* ST1, int* ST2) {
    const int n = FalsoEcf::Registrar(__func__, {});
    FalsoEcf::PreencherInteiro(__func__, "ACK", n, ACK, 6);
    FalsoEcf::PreencherInteiro(__func__, "ST1", n, ST1, 0);
    FalsoEcf::PreencherInteiro(__func__, "ST2", n, ST2, 0);
    return FalsoEcf::Retorno(__func__, n, 1);
}

QD_FALSO_EXPORTA int Elgin_VerificaEstadoImpressoraMFD(int* ACK, int* ST1, int* ST2, int* ST3) {
    const int n = FalsoEcf::Registrar(__func__, {});
    FalsoEcf::PreencherInteiro(__func__, "ACK", n, ACK, 6);
    FalsoEcf::PreencherInteiro(__func__, "ST1", n, ST1, 0);
    FalsoEcf::PreencherInteiro(__func__, "ST2", n, ST2, 0);
    FalsoEcf::PreencherInteiro(__func__, "ST3", n, ST3, 0);
    return FalsoEcf::Retorno(__func__, n, 1);
}

// One integer answered, scripted by key "1" (0 unscripted).
#define QD_FALSO_INTEIRO(Nome)                               \
    QD_FALSO_EXPORTA int Nome(int* o1) {                     \
        const int n = FalsoEcf::Registrar(__func__, {});     \
        FalsoEcf::PreencherInteiro(__func__, "1", n, o1, 0); \
        return FalsoEcf::Retorno(__func__, n, 1);            \
    }
// One integer handed over.
#define QD_FALSO_RECEBE_INTEIRO(Nome)                               \
    QD_FALSO_EXPORTA int Nome(int a1) {                             \
        const int n = FalsoEcf::Registrar(__func__, {Inteiro(a1)}); \
        return FalsoEcf::Retorno(__func__, n, 1);                   \
    }

QD_FALSO_EXPORTA int Elgin_VendeItem(const char* a1, const char* a2, const char* a3, const char* a4, const char* a5,
                                     int a6, const char* a7, const char* a8, const char* a9) {
    const int n = FalsoEcf::Registrar(__func__, {Texto(a1), Texto(a2), Texto(a3), Texto(a4), Texto(a5), Inteiro(a6),
                                                 Texto(a7), Texto(a8), Texto(a9)});
    return FalsoEcf::Retorno(__func__, n, 1);
}

QD_FALSO_EXPORTA int Elgin_GeraRFDBinario(const char* a1, const char* a2, int a3, int a4, const char* a5) {
    const int n = FalsoEcf::Registrar(__func__, {Texto(a1), Texto(a2), Inteiro(a3), Inteiro(a4), Texto(a5)});
    return FalsoEcf::Retorno(__func__, n, 1);
}

// The library's own error report: the number by key "1" (0 unscripted), its
// text by key "2".
QD_FALSO_EXPORTA int Elgin_RetornoImpressora(int* o1, char* b2) {
    const int n = FalsoEcf::Registrar(__func__, {});
    FalsoEcf::PreencherInteiro(__func__, "1", n, o1, 0);
    FalsoEcf::Preencher(__func__, "2", n, b2);
    return FalsoEcf::Retorno(__func__, n, 1);
}

QD_FALSO_TEXTOS_2(Elgin_AberturaDoDia)
QD_FALSO_TEXTOS_3(Elgin_AbreComprovanteNaoFiscalVinculado)
QD_FALSO_NAO_CHAMADA(Elgin_AbreComprovanteNaoFiscalVinculadoMFD)
QD_FALSO_NAO_CHAMADA(Elgin_AbreCupom)
QD_FALSO_TEXTOS_3(Elgin_AbreCupomMFD)
QD_FALSO_TEXTOS_0(Elgin_AbrePortaSerial)
QD_FALSO_TEXTOS_3(Elgin_AbreRecebimentoNaoFiscalMFD)
QD_FALSO_NAO_CHAMADA(Elgin_AbreRelatorioGerencial)
QD_FALSO_TEXTOS_1(Elgin_AbreRelatorioGerencialMFD)
QD_FALSO_TEXTOS_0(Elgin_AcionaGaveta)
QD_FALSO_RECEBE_INTEIRO(Elgin_AcionaGuilhotinaMFD)
QD_FALSO_TEXTOS_4(Elgin_AcrescimoDescontoItemMFD)
QD_FALSO_NAO_CHAMADA(Elgin_AcrescimoDescontoSubtotalMFD)
QD_FALSO_NAO_CHAMADA(Elgin_AcrescimoDescontoSubtotalRecebimentoMFD)
QD_FALSO_NAO_CHAMADA(Elgin_AcrescimoItemNaoFiscalMFD)
QD_FALSO_NAO_CHAMADA(Elgin_Acrescimos)
QD_FALSO_NAO_CHAMADA(Elgin_AlteraSimboloMoeda)
QD_FALSO_NAO_CHAMADA(Elgin_AtivaDesativaVendaUmaLinhaMFD)
QD_FALSO_NAO_CHAMADA(Elgin_AumentaDescricaoItem)
QD_FALSO_NAO_CHAMADA(Elgin_Autenticacao)
QD_FALSO_NAO_CHAMADA(Elgin_AutenticacaoMFD)
QD_FALSO_NAO_CHAMADA(Elgin_CancelaAcrescimoDescontoItemMFD)
QD_FALSO_NAO_CHAMADA(Elgin_CancelaAcrescimoDescontoSubtotalMFD)
QD_FALSO_NAO_CHAMADA(Elgin_CancelaAcrescimoDescontoSubtotalRecebimentoMFD)
QD_FALSO_NAO_CHAMADA(Elgin_CancelaAcrescimoNaoFiscalMFD)
QD_FALSO_TEXTOS_0(Elgin_CancelaCupom)
QD_FALSO_NAO_CHAMADA(Elgin_CancelaCupomMFD)
QD_FALSO_NAO_CHAMADA(Elgin_CancelaImpressaoCheque)
QD_FALSO_NAO_CHAMADA(Elgin_CancelaItemAnterior)
QD_FALSO_TEXTOS_1(Elgin_CancelaItemGenerico)
QD_FALSO_NAO_CHAMADA(Elgin_CancelaItemNaoFiscalMFD)
QD_FALSO_NAO_CHAMADA(Elgin_CancelaLeituraBinario)
QD_FALSO_NAO_CHAMADA(Elgin_Cancelamentos)
QD_FALSO_TEXTOS_3(Elgin_CancelaRecebimentoNaoFiscalMFD)
QD_FALSO_NAO_CHAMADA(Elgin_CGC_IE)
QD_FALSO_NAO_CHAMADA(Elgin_ClicheProprietario)
QD_FALSO_NAO_CHAMADA(Elgin_CNPJ_IE)
QD_FALSO_NAO_CHAMADA(Elgin_CNPJMFD)
QD_FALSO_NAO_CHAMADA(Elgin_CodigoBarrasCODABARMFD)
QD_FALSO_NAO_CHAMADA(Elgin_CodigoBarrasCODE128MFD)
QD_FALSO_NAO_CHAMADA(Elgin_CodigoBarrasCODE39MFD)
QD_FALSO_NAO_CHAMADA(Elgin_CodigoBarrasCODE93MFD)
QD_FALSO_NAO_CHAMADA(Elgin_CodigoBarrasEAN13MFD)
QD_FALSO_NAO_CHAMADA(Elgin_CodigoBarrasEAN8MFD)
QD_FALSO_NAO_CHAMADA(Elgin_CodigoBarrasISBNMFD)
QD_FALSO_NAO_CHAMADA(Elgin_CodigoBarrasITFMFD)
QD_FALSO_NAO_CHAMADA(Elgin_CodigoBarrasMSIMFD)
QD_FALSO_NAO_CHAMADA(Elgin_CodigoBarrasPLESSEYMFD)
QD_FALSO_NAO_CHAMADA(Elgin_CodigoBarrasUPCAMFD)
QD_FALSO_NAO_CHAMADA(Elgin_CodigoBarrasUPCEMFD)
QD_FALSO_NAO_CHAMADA(Elgin_ComprovantesNaoFiscaisNaoEmitidosMFD)
QD_FALSO_NAO_CHAMADA(Elgin_ConfiguraCodigoBarrasMFD)
QD_FALSO_TEXTOS_1(Elgin_ContadorComprovantesCreditoMFD)
QD_FALSO_TEXTOS_1(Elgin_ContadorCupomFiscalMFD)
QD_FALSO_NAO_CHAMADA(Elgin_ContadoresTotalizadoresNaoFiscais)
QD_FALSO_NAO_CHAMADA(Elgin_ContadoresTotalizadoresNaoFiscaisMFD)
QD_FALSO_NAO_CHAMADA(Elgin_ContadorFitaDetalheMFD)
QD_FALSO_NAO_CHAMADA(Elgin_ContadorOperacoesNaoFiscaisCanceladasMFD)
QD_FALSO_TEXTOS_1(Elgin_ContadorRelatoriosGerenciaisMFD)
QD_FALSO_NAO_CHAMADA(Elgin_ConverteATO17ParaPAFRJ)
QD_FALSO_NAO_CHAMADA(Elgin_CupomAdicionalMFD)
QD_FALSO_NAO_CHAMADA(Elgin_DadosSintegra)
QD_FALSO_NAO_CHAMADA(Elgin_DadosUltimaReducao)
QD_FALSO_TEXTOS_1(Elgin_DadosUltimaReducaoMFD)
QD_FALSO_TEXTOS_2(Elgin_DataHoraImpressora)
QD_FALSO_TEXTOS_2(Elgin_DataHoraReducao)
QD_FALSO_TEXTOS_2(Elgin_DataHoraSoftwareBasico)
QD_FALSO_NAO_CHAMADA(Elgin_DataHoraUltimoDocumentoMFD)
QD_FALSO_TEXTOS_1(Elgin_DataMovimento)
QD_FALSO_NAO_CHAMADA(Elgin_DataMovimentoUltimaReducaoMFD)
QD_FALSO_NAO_CHAMADA(Elgin_Descontos)
QD_FALSO_NAO_CHAMADA(Elgin_DownloadMF)
QD_FALSO_TEXTOS_5(Elgin_DownloadMFD)
QD_FALSO_TEXTOS_2(Elgin_EfetuaFormaPagamento)
QD_FALSO_NAO_CHAMADA(Elgin_EfetuaFormaPagamentoDescricaoForma)
QD_FALSO_TEXTOS_4(Elgin_EfetuaFormaPagamentoMFD)
QD_FALSO_TEXTOS_2(Elgin_EfetuaRecebimentoNaoFiscalMFD)
QD_FALSO_NAO_CHAMADA(Elgin_EspacoEntreLinhas)
QD_FALSO_TEXTOS_3(Elgin_EstornoFormasPagamento)
QD_FALSO_NAO_CHAMADA(Elgin_EstornoNaoFiscalVinculadoMFD)
QD_FALSO_NAO_CHAMADA(Elgin_ExecutaComando)
QD_FALSO_NAO_CHAMADA(Elgin_ExecutaLeitura)
QD_FALSO_TEXTOS_0(Elgin_FechaComprovanteNaoFiscalVinculado)
QD_FALSO_NAO_CHAMADA(Elgin_FechaCupom)
QD_FALSO_NAO_CHAMADA(Elgin_FechaCupomResumido)
QD_FALSO_NAO_CHAMADA(Elgin_FechamentoDoDia)
QD_FALSO_TEXTOS_0(Elgin_FechaPortaSerial)
QD_FALSO_TEXTOS_1(Elgin_FechaRecebimentoNaoFiscalMFD)
QD_FALSO_TEXTOS_0(Elgin_FechaRelatorioGerencial)
QD_FALSO_INTEIRO(Elgin_FlagsFiscais)
QD_FALSO_NAO_CHAMADA(Elgin_FlagsFiscaisStr)
QD_FALSO_TEXTOS_7(Elgin_FormatoDadosMFD)
QD_FALSO_NAO_CHAMADA(Elgin_GeraArquivoATO17Binario)
QD_FALSO_NAO_CHAMADA(Elgin_GeraRFDBinarioRJ)
QD_FALSO_TEXTOS_1(Elgin_GrandeTotal)
QD_FALSO_NAO_CHAMADA(Elgin_GrandeTotalUltimaReducaoMFD)
QD_FALSO_TEXTOS_1(Elgin_HabilitaDesabilitaRetornoEstendidoMFD)
QD_FALSO_NAO_CHAMADA(Elgin_IdentificaConsumidor)
QD_FALSO_NAO_CHAMADA(Elgin_ImprimeCheque)
QD_FALSO_NAO_CHAMADA(Elgin_ImprimeChequeMFD)
QD_FALSO_NAO_CHAMADA(Elgin_ImprimeConfiguracoesImpressora)
QD_FALSO_NAO_CHAMADA(Elgin_ImprimeCopiaCheque)
QD_FALSO_NAO_CHAMADA(Elgin_ImprimeDepartamentos)
QD_FALSO_NAO_CHAMADA(Elgin_IncluiCidadeFavorecido)
QD_FALSO_TEXTOS_3(Elgin_IniciaFechamentoCupom)
QD_FALSO_NAO_CHAMADA(Elgin_IniciaFechamentoCupomMFD)
QD_FALSO_TEXTOS_4(Elgin_IniciaFechamentoRecebimentoNaoFiscalMFD)
QD_FALSO_TEXTOS_2(Elgin_InicioFimCOOsMFD)
QD_FALSO_NAO_CHAMADA(Elgin_InicioFimGTsMFD)
QD_FALSO_NAO_CHAMADA(Elgin_InscricaoEstadualMFD)
QD_FALSO_NAO_CHAMADA(Elgin_InscricaoMunicipalMFD)
QD_FALSO_NAO_CHAMADA(Elgin_LeArquivoRetorno)
QD_FALSO_TEXTOS_1(Elgin_LeCodigoNacionalIdentificacaoECF)
QD_FALSO_NAO_CHAMADA(Elgin_LeIndicadores)
QD_FALSO_NAO_CHAMADA(Elgin_LeituraCheque)
QD_FALSO_TEXTOS_3(Elgin_LeituraMemoriaFiscalData)
QD_FALSO_TEXTOS_3(Elgin_LeituraMemoriaFiscalReducao)
QD_FALSO_TEXTOS_3(Elgin_LeituraMemoriaFiscalSerialData)
QD_FALSO_TEXTOS_3(Elgin_LeituraMemoriaFiscalSerialReducao)
QD_FALSO_TEXTOS_0(Elgin_LeituraX)
QD_FALSO_TEXTOS_0(Elgin_LeituraXSerial)
QD_FALSO_NAO_CHAMADA(Elgin_LeMemoriasBinario)
QD_FALSO_NAO_CHAMADA(Elgin_LeNomeRelatorioGerencial)
QD_FALSO_NAO_CHAMADA(Elgin_LeParametrosPAF)
QD_FALSO_NAO_CHAMADA(Elgin_LeStatusGeraBinario)
QD_FALSO_RECEBE_INTEIRO(Elgin_LinhasEntreCupons)
QD_FALSO_NAO_CHAMADA(Elgin_MapaResumo)
QD_FALSO_NAO_CHAMADA(Elgin_MapaResumoMFD)
QD_FALSO_TEXTOS_3(Elgin_MarcaModeloTipoImpressoraMFD)
QD_FALSO_NAO_CHAMADA(Elgin_MinutosEmitindoDocumentosFiscaisMFD)
QD_FALSO_NAO_CHAMADA(Elgin_MinutosImprimindo)
QD_FALSO_NAO_CHAMADA(Elgin_MinutosLigada)
QD_FALSO_TEXTOS_1(Elgin_ModeloImpressora)
QD_FALSO_NAO_CHAMADA(Elgin_NomeiaDepartamento)
QD_FALSO_NAO_CHAMADA(Elgin_NomeiaRelatorioGerencialMFD)
QD_FALSO_NAO_CHAMADA(Elgin_NomeiaTotalizadorNaoSujeitoIcms)
QD_FALSO_TEXTOS_1(Elgin_NumeroCaixa)
QD_FALSO_TEXTOS_1(Elgin_NumeroCupom)
QD_FALSO_NAO_CHAMADA(Elgin_NumeroCuponsCancelados)
QD_FALSO_TEXTOS_1(Elgin_NumeroIntervencoes)
QD_FALSO_TEXTOS_1(Elgin_NumeroLoja)
QD_FALSO_TEXTOS_1(Elgin_NumeroOperacoesNaoFiscais)
QD_FALSO_TEXTOS_1(Elgin_NumeroReducoes)
QD_FALSO_TEXTOS_1(Elgin_NumeroSerie)
QD_FALSO_NAO_CHAMADA(Elgin_NumeroSerieCriptografado)
QD_FALSO_NAO_CHAMADA(Elgin_NumeroSerieDescriptografado)
QD_FALSO_TEXTOS_1(Elgin_NumeroSerieMemoriaMFD)
QD_FALSO_TEXTOS_1(Elgin_NumeroSubstituicoesProprietario)
QD_FALSO_NAO_CHAMADA(Elgin_PercentualLivreMFD)
QD_FALSO_NAO_CHAMADA(Elgin_ProgramaAliquota)
QD_FALSO_NAO_CHAMADA(Elgin_ProgramaArredondamento)
QD_FALSO_NAO_CHAMADA(Elgin_ProgramaBaudRate)
QD_FALSO_NAO_CHAMADA(Elgin_ProgramaCaracterAutenticacao)
QD_FALSO_TEXTOS_2(Elgin_ProgramaFormaPagamentoMFD)
QD_FALSO_NAO_CHAMADA(Elgin_ProgramaHorarioVerao)
QD_FALSO_NAO_CHAMADA(Elgin_ProgramaIdAplicativoMFD)
QD_FALSO_NAO_CHAMADA(Elgin_ProgramaMoedaPlural)
QD_FALSO_NAO_CHAMADA(Elgin_ProgramaMoedaSingular)
QD_FALSO_NAO_CHAMADA(Elgin_ProgramaOperador)
QD_FALSO_NAO_CHAMADA(Elgin_ProgramaTruncamento)
QD_FALSO_NAO_CHAMADA(Elgin_RecebimentoNaoFiscal)
QD_FALSO_TEXTOS_2(Elgin_ReducaoZ)
QD_FALSO_NAO_CHAMADA(Elgin_ReducoesRestantesMFD)
QD_FALSO_NAO_CHAMADA(Elgin_RegistrosTipo60)
QD_FALSO_NAO_CHAMADA(Elgin_ReimpressaoNaoFiscalVinculadoMFD)
QD_FALSO_NAO_CHAMADA(Elgin_RelatorioGerencial)
QD_FALSO_NAO_CHAMADA(Elgin_RelatorioSintegraMFD)
QD_FALSO_NAO_CHAMADA(Elgin_RelatorioTipo60Analitico)
QD_FALSO_NAO_CHAMADA(Elgin_RelatorioTipo60AnaliticoMFD)
QD_FALSO_NAO_CHAMADA(Elgin_RelatorioTipo60Mestre)
QD_FALSO_NAO_CHAMADA(Elgin_ResetaImpressora)
QD_FALSO_NAO_CHAMADA(Elgin_RetornoAliquotas)
QD_FALSO_TEXTOS_1(Elgin_Sangria)
QD_FALSO_TEXTOS_0(Elgin_SegundaViaNaoFiscalVinculadoMFD)
QD_FALSO_NAO_CHAMADA(Elgin_SimboloMoeda)
QD_FALSO_INTEIRO(Elgin_StatusEstendidoMFD)
QD_FALSO_TEXTOS_1(Elgin_SubTotal)
QD_FALSO_NAO_CHAMADA(Elgin_SubTotalComprovanteNaoFiscalMFD)
QD_FALSO_TEXTOS_2(Elgin_Suprimento)
QD_FALSO_NAO_CHAMADA(Elgin_TamanhoTotalMFD)
QD_FALSO_NAO_CHAMADA(Elgin_TempoOperacionalMFD)
QD_FALSO_TEXTOS_1(Elgin_TerminaFechamentoCupom)
QD_FALSO_NAO_CHAMADA(Elgin_TerminaFechamentoCupomCodigoBarrasMFD)
QD_FALSO_NAO_CHAMADA(Elgin_TotalDiaTroco)
QD_FALSO_NAO_CHAMADA(Elgin_TotalDocTroco)
QD_FALSO_NAO_CHAMADA(Elgin_TotalIcmsCupom)
QD_FALSO_NAO_CHAMADA(Elgin_TotalLivreMFD)
QD_FALSO_NAO_CHAMADA(Elgin_UltimoItemVendido)
QD_FALSO_TEXTOS_1(Elgin_UsaComprovanteNaoFiscalVinculado)
QD_FALSO_TEXTOS_1(Elgin_UsaRelatorioGerencialMFD)
QD_FALSO_NAO_CHAMADA(Elgin_ValorFormaPagamento)
QD_FALSO_NAO_CHAMADA(Elgin_ValorFormaPagamentoMFD)
QD_FALSO_NAO_CHAMADA(Elgin_ValorPagoUltimoCupom)
QD_FALSO_NAO_CHAMADA(Elgin_ValorTotalizadorNaoFiscal)
QD_FALSO_NAO_CHAMADA(Elgin_ValorTotalizadorNaoFiscalMFD)
QD_FALSO_TEXTOS_1(Elgin_VendaBruta)
QD_FALSO_NAO_CHAMADA(Elgin_VendaLiquida)
QD_FALSO_NAO_CHAMADA(Elgin_VendeItemDepartamento)
QD_FALSO_TEXTOS_1(Elgin_VerificaAliquotasICMS)
QD_FALSO_NAO_CHAMADA(Elgin_VerificaAliquotasIss)
QD_FALSO_NAO_CHAMADA(Elgin_VerificaDepartamentos)
QD_FALSO_INTEIRO(Elgin_VerificaEstadoGaveta)
QD_FALSO_NAO_CHAMADA(Elgin_VerificaEstadoGavetaStr)
QD_FALSO_NAO_CHAMADA(Elgin_VerificaEstadoImpressoraStr)
QD_FALSO_NAO_CHAMADA(Elgin_VerificaFormasPagamento)
QD_FALSO_TEXTOS_1(Elgin_VerificaFormasPagamentoMFD)
QD_FALSO_TEXTOS_0(Elgin_VerificaImpressoraLigada)
QD_FALSO_NAO_CHAMADA(Elgin_VerificaIndiceAliquotasICMS)
QD_FALSO_TEXTOS_1(Elgin_VerificaIndiceAliquotasIss)
QD_FALSO_NAO_CHAMADA(Elgin_VerificaModoOperacao)
QD_FALSO_NAO_CHAMADA(Elgin_VerificaRecebimentoNaoFiscal)
QD_FALSO_NAO_CHAMADA(Elgin_VerificaRecebimentoNaoFiscalMFD)
QD_FALSO_NAO_CHAMADA(Elgin_VerificaReducaoZAutomatica)
QD_FALSO_NAO_CHAMADA(Elgin_VerificaRelatorioGerencialMFD)
QD_FALSO_NAO_CHAMADA(Elgin_VerificaSensorPoucoPapelMFD)
QD_FALSO_NAO_CHAMADA(Elgin_VerificaStatusCheque)
QD_FALSO_INTEIRO(Elgin_VerificaTipoImpressora)
QD_FALSO_NAO_CHAMADA(Elgin_VerificaTipoImpressoraStr)
QD_FALSO_NAO_CHAMADA(Elgin_VerificaTotalizadoresNaoFiscais)
QD_FALSO_NAO_CHAMADA(Elgin_VerificaTotalizadoresNaoFiscaisMFD)
QD_FALSO_TEXTOS_1(Elgin_VerificaTotalizadoresParciais)
QD_FALSO_NAO_CHAMADA(Elgin_VerificaTotalizadoresParciaisMFD)
QD_FALSO_NAO_CHAMADA(Elgin_VerificaTruncamento)
QD_FALSO_INTEIRO(Elgin_VerificaZPendente)
QD_FALSO_TEXTOS_1(Elgin_VersaoFirmware)
QD_FALSO_NAO_CHAMADA(Wind_AcionaGaveta)
QD_FALSO_NAO_CHAMADA(Wind_AcionaGuilhotina)
QD_FALSO_NAO_CHAMADA(Wind_AcionaGuilhotinaParcial)
QD_FALSO_NAO_CHAMADA(Wind_AjustaLarguraPapel)
QD_FALSO_NAO_CHAMADA(Wind_ConfiguraCodigoBarras)
QD_FALSO_NAO_CHAMADA(Wind_EnviaBuffer)
QD_FALSO_NAO_CHAMADA(Wind_EnviaBufferFormatado)
QD_FALSO_NAO_CHAMADA(Wind_EnviaComando)
QD_FALSO_NAO_CHAMADA(Wind_ImprimeBitmap)
QD_FALSO_NAO_CHAMADA(Wind_ImprimeBmpEspecial)
QD_FALSO_NAO_CHAMADA(Wind_ImprimeCodigoBarrasCODABAR)
QD_FALSO_NAO_CHAMADA(Wind_ImprimeCodigoBarrasCODE128)
QD_FALSO_NAO_CHAMADA(Wind_ImprimeCodigoBarrasCODE39)
QD_FALSO_NAO_CHAMADA(Wind_ImprimeCodigoBarrasCODE93)
QD_FALSO_NAO_CHAMADA(Wind_ImprimeCodigoBarrasEAN13)
QD_FALSO_NAO_CHAMADA(Wind_ImprimeCodigoBarrasEAN8)
QD_FALSO_NAO_CHAMADA(Wind_ImprimeCodigoBarrasISBN)
QD_FALSO_NAO_CHAMADA(Wind_ImprimeCodigoBarrasITF)
QD_FALSO_NAO_CHAMADA(Wind_ImprimeCodigoBarrasMSI)
QD_FALSO_NAO_CHAMADA(Wind_ImprimeCodigoBarrasPDF417)
QD_FALSO_NAO_CHAMADA(Wind_ImprimeCodigoBarrasPLESSEY)
QD_FALSO_NAO_CHAMADA(Wind_ImprimeCodigoBarrasUPCA)
QD_FALSO_NAO_CHAMADA(Wind_ImprimeCodigoBarrasUPCE)
QD_FALSO_NAO_CHAMADA(Wind_VerificaEstadoGaveta)
QD_FALSO_NAO_CHAMADA(Wind_VerificaFimPapel)
QD_FALSO_NAO_CHAMADA(Wind_VerificaPoucoPapel)
QD_FALSO_NAO_CHAMADA(RFD_ConvertedaMFD)
QD_FALSO_NAO_CHAMADA(RFD_ConvertedaMFDData)
QD_FALSO_NAO_CHAMADA(Elgin_GeraRegistrosSpedMFD)

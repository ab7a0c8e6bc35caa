// The fake "bemafi32.dll", "sign_bema.dll" and "bemamfd2.dll" in one shared
// object: every entry point the driver binds, with the arguments the driver
// hands over; the ones the driver never calls take none. Integers the
// library answers are scripted by the keys ACK, ST1, ST2, ST3 (6 and 0 when
// unscripted) and "1"; text buffers by "1", "2", "3".
#include "FalsoEcf.h"

using FalsoEcf::Inteiro;
using FalsoEcf::Texto;

QD_FALSO_EXPORTA int Bematech_FI_AbrePortaSerial() {
    const int n = FalsoEcf::Registrar(__func__, {});
    return FalsoEcf::Retorno(__func__, n, 1);
}

QD_FALSO_EXPORTA int Bematech_FI_FechaPortaSerial() {
    const int n = FalsoEcf::Registrar(__func__, {});
    return FalsoEcf::Retorno(__func__, n, 1);
}

QD_FALSO_NAO_CHAMADA(Bematech_FI_AbreCupom)
QD_FALSO_EXPORTA int Bematech_FI_AbreCupomMFD(const char* a1, const char* a2, const char* a3) {
    const int n = FalsoEcf::Registrar(__func__, {Texto(a1), Texto(a2), Texto(a3)});
    return FalsoEcf::Retorno(__func__, n, 1);
}

QD_FALSO_EXPORTA int Bematech_FI_VendeItem(const char* a1, const char* a2, const char* a3, const char* a4,
                                           const char* a5, int a6, const char* a7, const char* a8, const char* a9) {
    const int n = FalsoEcf::Registrar(__func__, {Texto(a1), Texto(a2), Texto(a3), Texto(a4), Texto(a5), Inteiro(a6),
                                                 Texto(a7), Texto(a8), Texto(a9)});
    return FalsoEcf::Retorno(__func__, n, 1);
}

QD_FALSO_NAO_CHAMADA(Bematech_FI_VendeItemDepartamento)
QD_FALSO_NAO_CHAMADA(Bematech_FI_FechaCupomResumido)
QD_FALSO_EXPORTA int Bematech_FI_IniciaFechamentoCupom(const char* a1, const char* a2, const char* a3) {
    const int n = FalsoEcf::Registrar(__func__, {Texto(a1), Texto(a2), Texto(a3)});
    return FalsoEcf::Retorno(__func__, n, 1);
}

QD_FALSO_EXPORTA int Bematech_FI_EfetuaFormaPagamento(const char* a1, const char* a2) {
    const int n = FalsoEcf::Registrar(__func__, {Texto(a1), Texto(a2)});
    return FalsoEcf::Retorno(__func__, n, 1);
}

QD_FALSO_NAO_CHAMADA(Bematech_FI_EfetuaFormaPagamentoDescricaoForma)
QD_FALSO_EXPORTA int Bematech_FI_TerminaFechamentoCupom(const char* a1) {
    const int n = FalsoEcf::Registrar(__func__, {Texto(a1)});
    return FalsoEcf::Retorno(__func__, n, 1);
}

QD_FALSO_NAO_CHAMADA(Bematech_FI_FechaCupom)
QD_FALSO_NAO_CHAMADA(Bematech_FI_CancelaItemAnterior)
QD_FALSO_EXPORTA int Bematech_FI_CancelaItemGenerico(const char* a1) {
    const int n = FalsoEcf::Registrar(__func__, {Texto(a1)});
    return FalsoEcf::Retorno(__func__, n, 1);
}

QD_FALSO_EXPORTA int Bematech_FI_CancelaCupom() {
    const int n = FalsoEcf::Registrar(__func__, {});
    return FalsoEcf::Retorno(__func__, n, 1);
}

QD_FALSO_NAO_CHAMADA(Bematech_FI_AumentaDescricaoItem)
QD_FALSO_NAO_CHAMADA(Bematech_FI_UsaUnidadeMedida)
QD_FALSO_EXPORTA int Bematech_FI_EstornoFormasPagamento(const char* a1, const char* a2, const char* a3) {
    const int n = FalsoEcf::Registrar(__func__, {Texto(a1), Texto(a2), Texto(a3)});
    return FalsoEcf::Retorno(__func__, n, 1);
}

QD_FALSO_EXPORTA int Bematech_FI_AcrescimoDescontoItemMFD(const char* a1, const char* a2, const char* a3,
                                                          const char* a4) {
    const int n = FalsoEcf::Registrar(__func__, {Texto(a1), Texto(a2), Texto(a3), Texto(a4)});
    return FalsoEcf::Retorno(__func__, n, 1);
}

QD_FALSO_EXPORTA int Bematech_FI_AbreComprovanteNaoFiscalVinculado(const char* a1, const char* a2, const char* a3) {
    const int n = FalsoEcf::Registrar(__func__, {Texto(a1), Texto(a2), Texto(a3)});
    return FalsoEcf::Retorno(__func__, n, 1);
}

QD_FALSO_EXPORTA int Bematech_FI_UsaComprovanteNaoFiscalVinculado(const char* a1) {
    const int n = FalsoEcf::Registrar(__func__, {Texto(a1)});
    return FalsoEcf::Retorno(__func__, n, 1);
}

QD_FALSO_EXPORTA int Bematech_FI_FechaComprovanteNaoFiscalVinculado() {
    const int n = FalsoEcf::Registrar(__func__, {});
    return FalsoEcf::Retorno(__func__, n, 1);
}

QD_FALSO_EXPORTA int Bematech_FI_SegundaViaNaoFiscalVinculadoMFD() {
    const int n = FalsoEcf::Registrar(__func__, {});
    return FalsoEcf::Retorno(__func__, n, 1);
}

QD_FALSO_NAO_CHAMADA(Bematech_FI_RelatorioGerencial)
QD_FALSO_EXPORTA int Bematech_FI_FechaRelatorioGerencial() {
    const int n = FalsoEcf::Registrar(__func__, {});
    return FalsoEcf::Retorno(__func__, n, 1);
}

QD_FALSO_EXPORTA int Bematech_FI_AbreRelatorioGerencialMFD(const char* a1) {
    const int n = FalsoEcf::Registrar(__func__, {Texto(a1)});
    return FalsoEcf::Retorno(__func__, n, 1);
}

QD_FALSO_EXPORTA int Bematech_FI_UsaRelatorioGerencialMFD(const char* a1) {
    const int n = FalsoEcf::Registrar(__func__, {Texto(a1)});
    return FalsoEcf::Retorno(__func__, n, 1);
}

QD_FALSO_NAO_CHAMADA(Bematech_FI_UsaRelatorioGerencialMFDTEF)
QD_FALSO_NAO_CHAMADA(Bematech_FI_RecebimentoNaoFiscal)
QD_FALSO_EXPORTA int Bematech_FI_Sangria(const char* a1) {
    const int n = FalsoEcf::Registrar(__func__, {Texto(a1)});
    return FalsoEcf::Retorno(__func__, n, 1);
}

QD_FALSO_EXPORTA int Bematech_FI_Suprimento(const char* a1, const char* a2) {
    const int n = FalsoEcf::Registrar(__func__, {Texto(a1), Texto(a2)});
    return FalsoEcf::Retorno(__func__, n, 1);
}

QD_FALSO_EXPORTA int Bematech_FI_AbreRecebimentoNaoFiscalMFD(const char* a1, const char* a2, const char* a3) {
    const int n = FalsoEcf::Registrar(__func__, {Texto(a1), Texto(a2), Texto(a3)});
    return FalsoEcf::Retorno(__func__, n, 1);
}

QD_FALSO_EXPORTA int Bematech_FI_EfetuaFormaPagamentoMFD(const char* a1, const char* a2, const char* a3,
                                                         const char* a4) {
    const int n = FalsoEcf::Registrar(__func__, {Texto(a1), Texto(a2), Texto(a3), Texto(a4)});
    return FalsoEcf::Retorno(__func__, n, 1);
}

QD_FALSO_EXPORTA int Bematech_FI_IniciaFechamentoRecebimentoNaoFiscalMFD(const char* a1, const char* a2, const char* a3,
                                                                         const char* a4) {
    const int n = FalsoEcf::Registrar(__func__, {Texto(a1), Texto(a2), Texto(a3), Texto(a4)});
    return FalsoEcf::Retorno(__func__, n, 1);
}

QD_FALSO_EXPORTA int Bematech_FI_EfetuaRecebimentoNaoFiscalMFD(const char* a1, const char* a2) {
    const int n = FalsoEcf::Registrar(__func__, {Texto(a1), Texto(a2)});
    return FalsoEcf::Retorno(__func__, n, 1);
}

QD_FALSO_EXPORTA int Bematech_FI_FechaRecebimentoNaoFiscalMFD(const char* a1) {
    const int n = FalsoEcf::Registrar(__func__, {Texto(a1)});
    return FalsoEcf::Retorno(__func__, n, 1);
}

QD_FALSO_EXPORTA int Bematech_FI_CancelaRecebimentoNaoFiscalMFD(const char* a1, const char* a2, const char* a3) {
    const int n = FalsoEcf::Registrar(__func__, {Texto(a1), Texto(a2), Texto(a3)});
    return FalsoEcf::Retorno(__func__, n, 1);
}

QD_FALSO_EXPORTA int Bematech_FI_LeituraX() {
    const int n = FalsoEcf::Registrar(__func__, {});
    return FalsoEcf::Retorno(__func__, n, 1);
}

QD_FALSO_EXPORTA int Bematech_FI_LeituraXSerial() {
    const int n = FalsoEcf::Registrar(__func__, {});
    return FalsoEcf::Retorno(__func__, n, 1);
}

QD_FALSO_EXPORTA int Bematech_FI_ReducaoZ(const char* a1, const char* a2) {
    const int n = FalsoEcf::Registrar(__func__, {Texto(a1), Texto(a2)});
    return FalsoEcf::Retorno(__func__, n, 1);
}

QD_FALSO_NAO_CHAMADA(Bematech_FI_LeituraMemoriaFiscalData)
QD_FALSO_NAO_CHAMADA(Bematech_FI_LeituraMemoriaFiscalReducao)
QD_FALSO_NAO_CHAMADA(Bematech_FI_LeituraMemoriaFiscalSerialData)
QD_FALSO_NAO_CHAMADA(Bematech_FI_LeituraMemoriaFiscalSerialReducao)
QD_FALSO_EXPORTA int Bematech_FI_LeituraMemoriaFiscalDataMFD(const char* a1, const char* a2, const char* a3) {
    const int n = FalsoEcf::Registrar(__func__, {Texto(a1), Texto(a2), Texto(a3)});
    return FalsoEcf::Retorno(__func__, n, 1);
}

QD_FALSO_EXPORTA int Bematech_FI_LeituraMemoriaFiscalReducaoMFD(const char* a1, const char* a2, const char* a3) {
    const int n = FalsoEcf::Registrar(__func__, {Texto(a1), Texto(a2), Texto(a3)});
    return FalsoEcf::Retorno(__func__, n, 1);
}

QD_FALSO_EXPORTA int Bematech_FI_LeituraMemoriaFiscalSerialDataMFD(const char* a1, const char* a2, const char* a3) {
    const int n = FalsoEcf::Registrar(__func__, {Texto(a1), Texto(a2), Texto(a3)});
    return FalsoEcf::Retorno(__func__, n, 1);
}

QD_FALSO_EXPORTA int Bematech_FI_LeituraMemoriaFiscalSerialReducaoMFD(const char* a1, const char* a2, const char* a3) {
    const int n = FalsoEcf::Registrar(__func__, {Texto(a1), Texto(a2), Texto(a3)});
    return FalsoEcf::Retorno(__func__, n, 1);
}

QD_FALSO_NAO_CHAMADA(Bematech_FI_DataMovimentoUltimaReducaoMFD)
QD_FALSO_NAO_CHAMADA(Bematech_FI_Autenticacao)
QD_FALSO_EXPORTA int Bematech_FI_VerificaEstadoGaveta(int* o1) {
    const int n = FalsoEcf::Registrar(__func__, {});
    FalsoEcf::PreencherInteiro(__func__, "1", n, o1, 0);
    return FalsoEcf::Retorno(__func__, n, 1);
}

QD_FALSO_EXPORTA int Bematech_FI_AcionaGaveta() {
    const int n = FalsoEcf::Registrar(__func__, {});
    return FalsoEcf::Retorno(__func__, n, 1);
}

QD_FALSO_EXPORTA int Bematech_FI_AcionaGuilhotinaMFD(int a1) {
    const int n = FalsoEcf::Registrar(__func__, {Inteiro(a1)});
    return FalsoEcf::Retorno(__func__, n, 1);
}

QD_FALSO_NAO_CHAMADA(Bematech_FI_AvancaPapelAcionaGuilhotinaMFD)
QD_FALSO_EXPORTA int Bematech_FI_AberturaDoDia(const char* a1, const char* a2) {
    const int n = FalsoEcf::Registrar(__func__, {Texto(a1), Texto(a2)});
    return FalsoEcf::Retorno(__func__, n, 1);
}

QD_FALSO_NAO_CHAMADA(Bematech_FI_ImprimeConfiguracoesImpressora)
QD_FALSO_NAO_CHAMADA(Bematech_FI_NumeroSerie)
QD_FALSO_EXPORTA int Bematech_FI_MarcaModeloTipoImpressoraMFD(char* b1, char* b2, char* b3) {
    const int n = FalsoEcf::Registrar(__func__, {Texto(b1), Texto(b2), Texto(b3)});
    FalsoEcf::Preencher(__func__, "1", n, b1);
    FalsoEcf::Preencher(__func__, "2", n, b2);
    FalsoEcf::Preencher(__func__, "3", n, b3);
    return FalsoEcf::Retorno(__func__, n, 1);
}

QD_FALSO_EXPORTA int Bematech_FI_DataHoraGravacaoUsuarioSWBasicoMFAdicional(char* b1, char* b2, char* b3) {
    const int n = FalsoEcf::Registrar(__func__, {Texto(b1), Texto(b2), Texto(b3)});
    FalsoEcf::Preencher(__func__, "1", n, b1);
    FalsoEcf::Preencher(__func__, "2", n, b2);
    FalsoEcf::Preencher(__func__, "3", n, b3);
    return FalsoEcf::Retorno(__func__, n, 1);
}

QD_FALSO_EXPORTA int Bematech_FI_NumeroSerieMFD(char* b1) {
    const int n = FalsoEcf::Registrar(__func__, {Texto(b1)});
    FalsoEcf::Preencher(__func__, "1", n, b1);
    return FalsoEcf::Retorno(__func__, n, 1);
}

QD_FALSO_NAO_CHAMADA(Bematech_FI_ProgramaAliquota)
QD_FALSO_NAO_CHAMADA(Bematech_FI_NomeiaTotalizadorNaoSujeitoIcms)
QD_FALSO_NAO_CHAMADA(Bematech_FI_NomeiaRelatorioMeiosDePagamento)
QD_FALSO_NAO_CHAMADA(Bematech_FI_AbreRelatorioMeiosPagamento)
QD_FALSO_NAO_CHAMADA(Bematech_FI_UsaRelatorioMeiosPagamento)
QD_FALSO_NAO_CHAMADA(Bematech_FI_FechaRelatorioMeiosPagamento)
QD_FALSO_NAO_CHAMADA(Bematech_FI_ProgramaArredondamento)
QD_FALSO_NAO_CHAMADA(Bematech_FI_ProgramaTruncamento)
QD_FALSO_EXPORTA int Bematech_FI_LinhasEntreCupons(int a1) {
    const int n = FalsoEcf::Registrar(__func__, {Inteiro(a1)});
    return FalsoEcf::Retorno(__func__, n, 1);
}

QD_FALSO_NAO_CHAMADA(Bematech_FI_EspacoEntreLinhas)
QD_FALSO_NAO_CHAMADA(Bematech_FI_ProgramaHorarioVerao)
QD_FALSO_EXPORTA int Bematech_FI_VerificaImpressoraLigada() {
    const int n = FalsoEcf::Registrar(__func__, {});
    return FalsoEcf::Retorno(__func__, n, 1);
}

QD_FALSO_EXPORTA int Bematech_FI_VerificaTotalizadoresParciais(char* b1) {
    const int n = FalsoEcf::Registrar(__func__, {Texto(b1)});
    FalsoEcf::Preencher(__func__, "1", n, b1);
    return FalsoEcf::Retorno(__func__, n, 1);
}

QD_FALSO_NAO_CHAMADA(Bematech_FI_VerificaModoOperacao)
QD_FALSO_NAO_CHAMADA(Bematech_FI_VerificaTotalizadoresNaoFiscais)
QD_FALSO_NAO_CHAMADA(Bematech_FI_VerificaTruncamento)
QD_FALSO_NAO_CHAMADA(Bematech_FI_VerificaAliquotasIss)
QD_FALSO_EXPORTA int Bematech_FI_VerificaIndiceAliquotasIss(char* b1) {
    const int n = FalsoEcf::Registrar(__func__, {Texto(b1)});
    FalsoEcf::Preencher(__func__, "1", n, b1);
    return FalsoEcf::Retorno(__func__, n, 1);
}

QD_FALSO_NAO_CHAMADA(Bematech_FI_VerificaRecebimentoNaoFiscal)
QD_FALSO_NAO_CHAMADA(Bematech_FI_VerificaReducaoZAutomatica)
QD_FALSO_EXPORTA int Bematech_FI_VerificaTipoImpressora(int* o1) {
    const int n = FalsoEcf::Registrar(__func__, {});
    FalsoEcf::PreencherInteiro(__func__, "1", n, o1, 0);
    return FalsoEcf::Retorno(__func__, n, 1);
}

QD_FALSO_NAO_CHAMADA(Bematech_FI_VerificaFormasPagamento)
QD_FALSO_NAO_CHAMADA(Bematech_FI_VerificaEpromConectada)
QD_FALSO_EXPORTA int Bematech_FI_VerificaEstadoImpressora(int* ACK, int* ST1, int* ST2) {
    const int n = FalsoEcf::Registrar(__func__, {});
    FalsoEcf::PreencherInteiro(__func__, "ACK", n, ACK, 6);
    FalsoEcf::PreencherInteiro(__func__, "ST1", n, ST1, 0);
    FalsoEcf::PreencherInteiro(__func__, "ST2", n, ST2, 0);
    return FalsoEcf::Retorno(__func__, n, 1);
}

QD_FALSO_NAO_CHAMADA(Bematech_FI_ClicheProprietario)
QD_FALSO_EXPORTA int Bematech_FI_NumeroCaixa(char* b1) {
    const int n = FalsoEcf::Registrar(__func__, {Texto(b1)});
    FalsoEcf::Preencher(__func__, "1", n, b1);
    return FalsoEcf::Retorno(__func__, n, 1);
}

QD_FALSO_EXPORTA int Bematech_FI_NumeroLoja(char* b1) {
    const int n = FalsoEcf::Registrar(__func__, {Texto(b1)});
    FalsoEcf::Preencher(__func__, "1", n, b1);
    return FalsoEcf::Retorno(__func__, n, 1);
}

QD_FALSO_EXPORTA int Bematech_FI_VersaoFirmware(char* b1) {
    const int n = FalsoEcf::Registrar(__func__, {Texto(b1)});
    FalsoEcf::Preencher(__func__, "1", n, b1);
    return FalsoEcf::Retorno(__func__, n, 1);
}

QD_FALSO_EXPORTA int Bematech_FI_VersaoFirmwareMFD(char* b1) {
    const int n = FalsoEcf::Registrar(__func__, {Texto(b1)});
    FalsoEcf::Preencher(__func__, "1", n, b1);
    return FalsoEcf::Retorno(__func__, n, 1);
}

QD_FALSO_NAO_CHAMADA(Bematech_FI_CGC_IE)
QD_FALSO_EXPORTA int Bematech_FI_NumeroCupom(char* b1) {
    const int n = FalsoEcf::Registrar(__func__, {Texto(b1)});
    FalsoEcf::Preencher(__func__, "1", n, b1);
    return FalsoEcf::Retorno(__func__, n, 1);
}

QD_FALSO_NAO_CHAMADA(Bematech_FI_MinutosImprimindo)
QD_FALSO_NAO_CHAMADA(Bematech_FI_MinutosLigada)
QD_FALSO_EXPORTA int Bematech_FI_NumeroSubstituicoesProprietario(char* b1) {
    const int n = FalsoEcf::Registrar(__func__, {Texto(b1)});
    FalsoEcf::Preencher(__func__, "1", n, b1);
    return FalsoEcf::Retorno(__func__, n, 1);
}

QD_FALSO_EXPORTA int Bematech_FI_NumeroIntervencoes(char* b1) {
    const int n = FalsoEcf::Registrar(__func__, {Texto(b1)});
    FalsoEcf::Preencher(__func__, "1", n, b1);
    return FalsoEcf::Retorno(__func__, n, 1);
}

QD_FALSO_EXPORTA int Bematech_FI_NumeroReducoes(char* b1) {
    const int n = FalsoEcf::Registrar(__func__, {Texto(b1)});
    FalsoEcf::Preencher(__func__, "1", n, b1);
    return FalsoEcf::Retorno(__func__, n, 1);
}

QD_FALSO_NAO_CHAMADA(Bematech_FI_NumeroCuponsCancelados)
QD_FALSO_EXPORTA int Bematech_FI_NumeroOperacoesNaoFiscais(char* b1) {
    const int n = FalsoEcf::Registrar(__func__, {Texto(b1)});
    FalsoEcf::Preencher(__func__, "1", n, b1);
    return FalsoEcf::Retorno(__func__, n, 1);
}

QD_FALSO_EXPORTA int Bematech_FI_DataHoraImpressora(char* b1, char* b2) {
    const int n = FalsoEcf::Registrar(__func__, {Texto(b1), Texto(b2)});
    FalsoEcf::Preencher(__func__, "1", n, b1);
    FalsoEcf::Preencher(__func__, "2", n, b2);
    return FalsoEcf::Retorno(__func__, n, 1);
}

QD_FALSO_EXPORTA int Bematech_FI_DataHoraReducao(char* b1, char* b2) {
    const int n = FalsoEcf::Registrar(__func__, {Texto(b1), Texto(b2)});
    FalsoEcf::Preencher(__func__, "1", n, b1);
    FalsoEcf::Preencher(__func__, "2", n, b2);
    return FalsoEcf::Retorno(__func__, n, 1);
}

QD_FALSO_EXPORTA int Bematech_FI_DataMovimento(char* b1) {
    const int n = FalsoEcf::Registrar(__func__, {Texto(b1)});
    FalsoEcf::Preencher(__func__, "1", n, b1);
    return FalsoEcf::Retorno(__func__, n, 1);
}

QD_FALSO_NAO_CHAMADA(Bematech_FI_ContadoresTotalizadoresNaoFiscais)
QD_FALSO_EXPORTA int Bematech_FI_ContadorComprovantesCreditoMFD(char* b1) {
    const int n = FalsoEcf::Registrar(__func__, {Texto(b1)});
    FalsoEcf::Preencher(__func__, "1", n, b1);
    return FalsoEcf::Retorno(__func__, n, 1);
}

QD_FALSO_EXPORTA int Bematech_FI_ContadorRelatoriosGerenciaisMFD(char* b1) {
    const int n = FalsoEcf::Registrar(__func__, {Texto(b1)});
    FalsoEcf::Preencher(__func__, "1", n, b1);
    return FalsoEcf::Retorno(__func__, n, 1);
}

QD_FALSO_EXPORTA int Bematech_FI_ContadorCupomFiscalMFD(char* b1) {
    const int n = FalsoEcf::Registrar(__func__, {Texto(b1)});
    FalsoEcf::Preencher(__func__, "1", n, b1);
    return FalsoEcf::Retorno(__func__, n, 1);
}

QD_FALSO_EXPORTA int Bematech_FI_GrandeTotal(char* b1) {
    const int n = FalsoEcf::Registrar(__func__, {Texto(b1)});
    FalsoEcf::Preencher(__func__, "1", n, b1);
    return FalsoEcf::Retorno(__func__, n, 1);
}

QD_FALSO_NAO_CHAMADA(Bematech_FI_GrandeTotalCriptografado)
QD_FALSO_NAO_CHAMADA(Bematech_FI_Descontos)
QD_FALSO_NAO_CHAMADA(Bematech_FI_Acrescimos)
QD_FALSO_NAO_CHAMADA(Bematech_FI_Cancelamentos)
QD_FALSO_NAO_CHAMADA(Bematech_FI_DadosUltimaReducao)
QD_FALSO_EXPORTA int Bematech_FI_DadosUltimaReducaoMFD(char* b1) {
    const int n = FalsoEcf::Registrar(__func__, {Texto(b1)});
    FalsoEcf::Preencher(__func__, "1", n, b1);
    return FalsoEcf::Retorno(__func__, n, 1);
}

QD_FALSO_NAO_CHAMADA(Bematech_FI_InicioFimGTsMFD)
QD_FALSO_EXPORTA int Bematech_FI_InicioFimCOOsMFD(char* b1, char* b2) {
    const int n = FalsoEcf::Registrar(__func__, {Texto(b1), Texto(b2)});
    FalsoEcf::Preencher(__func__, "1", n, b1);
    FalsoEcf::Preencher(__func__, "2", n, b2);
    return FalsoEcf::Retorno(__func__, n, 1);
}

QD_FALSO_EXPORTA int Bematech_FI_SubTotal(char* b1) {
    const int n = FalsoEcf::Registrar(__func__, {Texto(b1)});
    FalsoEcf::Preencher(__func__, "1", n, b1);
    return FalsoEcf::Retorno(__func__, n, 1);
}

QD_FALSO_EXPORTA int Bematech_FI_RetornoAliquotas(char* b1) {
    const int n = FalsoEcf::Registrar(__func__, {Texto(b1)});
    FalsoEcf::Preencher(__func__, "1", n, b1);
    return FalsoEcf::Retorno(__func__, n, 1);
}

QD_FALSO_NAO_CHAMADA(Bematech_FI_ValorPagoUltimoCupom)
QD_FALSO_NAO_CHAMADA(Bematech_FI_ValorFormaPagamento)
QD_FALSO_NAO_CHAMADA(Bematech_FI_ValorTotalizadorNaoFiscal)
QD_FALSO_EXPORTA int Bematech_FI_VendaBruta(char* b1) {
    const int n = FalsoEcf::Registrar(__func__, {Texto(b1)});
    FalsoEcf::Preencher(__func__, "1", n, b1);
    return FalsoEcf::Retorno(__func__, n, 1);
}

QD_FALSO_EXPORTA int Bematech_FI_DownloadSB(const char* a1) {
    const int n = FalsoEcf::Registrar(__func__, {Texto(a1)});
    return FalsoEcf::Retorno(__func__, n, 1);
}

QD_FALSO_EXPORTA int Bematech_FI_VerificaFormasPagamentoMFD(char* b1) {
    const int n = FalsoEcf::Registrar(__func__, {Texto(b1)});
    FalsoEcf::Preencher(__func__, "1", n, b1);
    return FalsoEcf::Retorno(__func__, n, 1);
}

QD_FALSO_EXPORTA int Bematech_FI_VerificaZPendente(char* b1) {
    const int n = FalsoEcf::Registrar(__func__, {Texto(b1)});
    FalsoEcf::Preencher(__func__, "1", n, b1);
    return FalsoEcf::Retorno(__func__, n, 1);
}

QD_FALSO_EXPORTA int Bematech_FI_StatusEstendidoMFD(int* o1) {
    const int n = FalsoEcf::Registrar(__func__, {});
    FalsoEcf::PreencherInteiro(__func__, "1", n, o1, 0);
    return FalsoEcf::Retorno(__func__, n, 1);
}

QD_FALSO_NAO_CHAMADA(Bematech_FI_UltimoItemVendido)
QD_FALSO_EXPORTA int Bematech_FI_FlagsFiscais(int* o1) {
    const int n = FalsoEcf::Registrar(__func__, {});
    FalsoEcf::PreencherInteiro(__func__, "1", n, o1, 0);
    return FalsoEcf::Retorno(__func__, n, 1);
}

QD_FALSO_NAO_CHAMADA(Bematech_FI_SimboloMoeda)
QD_FALSO_EXPORTA int Bematech_FI_RetornoImpressora(int* ACK, int* ST1, int* ST2) {
    const int n = FalsoEcf::Registrar(__func__, {});
    FalsoEcf::PreencherInteiro(__func__, "ACK", n, ACK, 6);
    FalsoEcf::PreencherInteiro(__func__, "ST1", n, ST1, 0);
    FalsoEcf::PreencherInteiro(__func__, "ST2", n, ST2, 0);
    return FalsoEcf::Retorno(__func__, n, 1);
}

QD_FALSO_EXPORTA int Bematech_FI_RetornoImpressoraMFD(int* ACK, int* ST1, int* ST2, int* ST3) {
    const int n = FalsoEcf::Registrar(__func__, {});
    FalsoEcf::PreencherInteiro(__func__, "ACK", n, ACK, 6);
    FalsoEcf::PreencherInteiro(__func__, "ST1", n, ST1, 0);
    FalsoEcf::PreencherInteiro(__func__, "ST2", n, ST2, 0);
    FalsoEcf::PreencherInteiro(__func__, "ST3", n, ST3, 0);
    return FalsoEcf::Retorno(__func__, n, 1);
}

QD_FALSO_EXPORTA int Bematech_FI_HabilitaDesabilitaRetornoEstendidoMFD(const char* a1) {
    const int n = FalsoEcf::Registrar(__func__, {Texto(a1)});
    return FalsoEcf::Retorno(__func__, n, 1);
}

QD_FALSO_NAO_CHAMADA(Bematech_FI_ModeloImpressora)
QD_FALSO_EXPORTA int Bematech_FI_ProgramaFormaPagamentoMFD(const char* a1, const char* a2) {
    const int n = FalsoEcf::Registrar(__func__, {Texto(a1), Texto(a2)});
    return FalsoEcf::Retorno(__func__, n, 1);
}

QD_FALSO_EXPORTA int Bematech_FI_EspelhoMFD(const char* a1, const char* a2, const char* a3, const char* a4,
                                            const char* a5, const char* a6, const char* a7) {
    const int n =
        FalsoEcf::Registrar(__func__, {Texto(a1), Texto(a2), Texto(a3), Texto(a4), Texto(a5), Texto(a6), Texto(a7)});
    return FalsoEcf::Retorno(__func__, n, 1);
}

QD_FALSO_EXPORTA int Bematech_FI_ArquivoMFD(const char* a1, const char* a2, const char* a3, const char* a4,
                                            const char* a5, int a6, const char* a7, const char* a8, int a9) {
    const int n = FalsoEcf::Registrar(__func__, {Texto(a1), Texto(a2), Texto(a3), Texto(a4), Texto(a5), Inteiro(a6),
                                                 Texto(a7), Texto(a8), Inteiro(a9)});
    return FalsoEcf::Retorno(__func__, n, 1);
}

QD_FALSO_NAO_CHAMADA(Bematech_FI_NomeiaRelatorioIdentificacaoPAFECF)
QD_FALSO_EXPORTA int Bematech_FI_IdentificacaoPAFECF(const char* a1, const char* a2, const char* a3, const char* a4,
                                                     const char* a5, const char* a6, const char* a7, const char* a8,
                                                     const char* a9, const char* a10, const char* a11, const char* a12,
                                                     const char* a13, const char* a14) {
    const int n = FalsoEcf::Registrar(
        __func__, {Texto(a1), Texto(a2), Texto(a3), Texto(a4), Texto(a5), Texto(a6), Texto(a7), Texto(a8), Texto(a9),
                   Texto(a10), Texto(a11), Texto(a12), Texto(a13), Texto(a14)});
    return FalsoEcf::Retorno(__func__, n, 1);
}

QD_FALSO_NAO_CHAMADA(Bematech_FI_DownloadMF)
QD_FALSO_NAO_CHAMADA(Bematech_FI_DownloadMFD)
QD_FALSO_NAO_CHAMADA(Bematech_FI_FormatoDadosMFD)
QD_FALSO_EXPORTA int Bematech_FI_IniciaModoTEF() {
    const int n = FalsoEcf::Registrar(__func__, {});
    return FalsoEcf::Retorno(__func__, n, 1);
}

QD_FALSO_EXPORTA int Bematech_FI_FinalizaModoTEF() {
    const int n = FalsoEcf::Registrar(__func__, {});
    return FalsoEcf::Retorno(__func__, n, 1);
}

QD_FALSO_EXPORTA int Bematech_FI_UsaComprovanteNaoFiscalVinculadoTEF(const char* a1) {
    const int n = FalsoEcf::Registrar(__func__, {Texto(a1)});
    return FalsoEcf::Retorno(__func__, n, 1);
}

QD_FALSO_NAO_CHAMADA(Bematech_FI_RelatorioGerencialTEF)
QD_FALSO_EXPORTA int Bematech_FI_EstornoNaoFiscalVinculadoPosteriorMFD(const char* a1, const char* a2, const char* a3,
                                                                       const char* a4, const char* a5, const char* a6,
                                                                       const char* a7) {
    const int n =
        FalsoEcf::Registrar(__func__, {Texto(a1), Texto(a2), Texto(a3), Texto(a4), Texto(a5), Texto(a6), Texto(a7)});
    return FalsoEcf::Retorno(__func__, n, 1);
}

QD_FALSO_EXPORTA int genkkey(char* b1, char* b2) {
    const int n = FalsoEcf::Registrar(__func__, {Texto(b1), Texto(b2)});
    FalsoEcf::Preencher(__func__, "1", n, b1);
    FalsoEcf::Preencher(__func__, "2", n, b2);
    return FalsoEcf::Retorno(__func__, n, 1);
}

QD_FALSO_NAO_CHAMADA(BemaGeraRegistrosTipoE)

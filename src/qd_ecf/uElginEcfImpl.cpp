/*
 * Drives a fiscal printer through Elgin.dll: an operation turns its arguments into byte strings,
 * calls an entry point by its number and raises EECFError when the answer is bad. Most operations
 * hand a lambda to Repetido, which runs it, lets TratarRetorno judge the result and runs it again
 * while the operator asks for another try. Queries pass through Pergunta, Contador and DataHora,
 * which own the buffers that the library fills. A single library object serves all instances; the
 * constructor loads it and the destructor unloads it. The status fields FACK and FST1 to FST3 are
 * overwritten at every status check, and DoAbrirPortaSerial switches those checks to the extended
 * form.
 */
#include "uElginEcfImpl.h"

#include "uBematechEcfImpl.h"

#include <IniFiles.h>
#include <Math.h>
#include <SysUtils.h>
#include <uAppCoreString.h>
#include <ztFunc.h>

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>

#include <cmath>
#include <memory>

using namespace uEcfComum;

namespace uElginEcfImpl_impl {

// The entry points of "Elgin.dll", in the order they are bound.
#define QD_ELGIN_PONTOS(X)                                  \
    X(Elgin_AberturaDoDia)                                  \
    X(Elgin_AbreComprovanteNaoFiscalVinculado)              \
    X(Elgin_AbreComprovanteNaoFiscalVinculadoMFD)           \
    X(Elgin_AbreCupom)                                      \
    X(Elgin_AbreCupomMFD)                                   \
    X(Elgin_AbrePortaSerial)                                \
    X(Elgin_AbreRecebimentoNaoFiscalMFD)                    \
    X(Elgin_AbreRelatorioGerencial)                         \
    X(Elgin_AbreRelatorioGerencialMFD)                      \
    X(Elgin_AcionaGaveta)                                   \
    X(Elgin_AcionaGuilhotinaMFD)                            \
    X(Elgin_AcrescimoDescontoItemMFD)                       \
    X(Elgin_AcrescimoDescontoSubtotalMFD)                   \
    X(Elgin_AcrescimoDescontoSubtotalRecebimentoMFD)        \
    X(Elgin_AcrescimoItemNaoFiscalMFD)                      \
    X(Elgin_Acrescimos)                                     \
    X(Elgin_AlteraSimboloMoeda)                             \
    X(Elgin_AtivaDesativaVendaUmaLinhaMFD)                  \
    X(Elgin_AumentaDescricaoItem)                           \
    X(Elgin_Autenticacao)                                   \
    X(Elgin_AutenticacaoMFD)                                \
    X(Elgin_CancelaAcrescimoDescontoItemMFD)                \
    X(Elgin_CancelaAcrescimoDescontoSubtotalMFD)            \
    X(Elgin_CancelaAcrescimoDescontoSubtotalRecebimentoMFD) \
    X(Elgin_CancelaAcrescimoNaoFiscalMFD)                   \
    X(Elgin_CancelaCupom)                                   \
    X(Elgin_CancelaCupomMFD)                                \
    X(Elgin_CancelaImpressaoCheque)                         \
    X(Elgin_CancelaItemAnterior)                            \
    X(Elgin_CancelaItemGenerico)                            \
    X(Elgin_CancelaItemNaoFiscalMFD)                        \
    X(Elgin_CancelaLeituraBinario)                          \
    X(Elgin_Cancelamentos)                                  \
    X(Elgin_CancelaRecebimentoNaoFiscalMFD)                 \
    X(Elgin_CGC_IE)                                         \
    X(Elgin_ClicheProprietario)                             \
    X(Elgin_CNPJ_IE)                                        \
    X(Elgin_CNPJMFD)                                        \
    X(Elgin_CodigoBarrasCODABARMFD)                         \
    X(Elgin_CodigoBarrasCODE128MFD)                         \
    X(Elgin_CodigoBarrasCODE39MFD)                          \
    X(Elgin_CodigoBarrasCODE93MFD)                          \
    X(Elgin_CodigoBarrasEAN13MFD)                           \
    X(Elgin_CodigoBarrasEAN8MFD)                            \
    X(Elgin_CodigoBarrasISBNMFD)                            \
    X(Elgin_CodigoBarrasITFMFD)                             \
    X(Elgin_CodigoBarrasMSIMFD)                             \
    X(Elgin_CodigoBarrasPLESSEYMFD)                         \
    X(Elgin_CodigoBarrasUPCAMFD)                            \
    X(Elgin_CodigoBarrasUPCEMFD)                            \
    X(Elgin_ComprovantesNaoFiscaisNaoEmitidosMFD)           \
    X(Elgin_ConfiguraCodigoBarrasMFD)                       \
    X(Elgin_ContadorComprovantesCreditoMFD)                 \
    X(Elgin_ContadorCupomFiscalMFD)                         \
    X(Elgin_ContadoresTotalizadoresNaoFiscais)              \
    X(Elgin_ContadoresTotalizadoresNaoFiscaisMFD)           \
    X(Elgin_ContadorFitaDetalheMFD)                         \
    X(Elgin_ContadorOperacoesNaoFiscaisCanceladasMFD)       \
    X(Elgin_ContadorRelatoriosGerenciaisMFD)                \
    X(Elgin_ConverteATO17ParaPAFRJ)                         \
    X(Elgin_CupomAdicionalMFD)                              \
    X(Elgin_DadosSintegra)                                  \
    X(Elgin_DadosUltimaReducao)                             \
    X(Elgin_DadosUltimaReducaoMFD)                          \
    X(Elgin_DataHoraImpressora)                             \
    X(Elgin_DataHoraReducao)                                \
    X(Elgin_DataHoraSoftwareBasico)                         \
    X(Elgin_DataHoraUltimoDocumentoMFD)                     \
    X(Elgin_DataMovimento)                                  \
    X(Elgin_DataMovimentoUltimaReducaoMFD)                  \
    X(Elgin_Descontos)                                      \
    X(Elgin_DownloadMF)                                     \
    X(Elgin_DownloadMFD)                                    \
    X(Elgin_EfetuaFormaPagamento)                           \
    X(Elgin_EfetuaFormaPagamentoDescricaoForma)             \
    X(Elgin_EfetuaFormaPagamentoMFD)                        \
    X(Elgin_EfetuaRecebimentoNaoFiscalMFD)                  \
    X(Elgin_EspacoEntreLinhas)                              \
    X(Elgin_EstornoFormasPagamento)                         \
    X(Elgin_EstornoNaoFiscalVinculadoMFD)                   \
    X(Elgin_ExecutaComando)                                 \
    X(Elgin_ExecutaLeitura)                                 \
    X(Elgin_FechaComprovanteNaoFiscalVinculado)             \
    X(Elgin_FechaCupom)                                     \
    X(Elgin_FechaCupomResumido)                             \
    X(Elgin_FechamentoDoDia)                                \
    X(Elgin_FechaPortaSerial)                               \
    X(Elgin_FechaRecebimentoNaoFiscalMFD)                   \
    X(Elgin_FechaRelatorioGerencial)                        \
    X(Elgin_FlagsFiscais)                                   \
    X(Elgin_FlagsFiscaisStr)                                \
    X(Elgin_FormatoDadosMFD)                                \
    X(Elgin_GeraArquivoATO17Binario)                        \
    X(Elgin_GeraRFDBinario)                                 \
    X(Elgin_GeraRFDBinarioRJ)                               \
    X(Elgin_GrandeTotal)                                    \
    X(Elgin_GrandeTotalUltimaReducaoMFD)                    \
    X(Elgin_HabilitaDesabilitaRetornoEstendidoMFD)          \
    X(Elgin_IdentificaConsumidor)                           \
    X(Elgin_ImprimeCheque)                                  \
    X(Elgin_ImprimeChequeMFD)                               \
    X(Elgin_ImprimeConfiguracoesImpressora)                 \
    X(Elgin_ImprimeCopiaCheque)                             \
    X(Elgin_ImprimeDepartamentos)                           \
    X(Elgin_IncluiCidadeFavorecido)                         \
    X(Elgin_IniciaFechamentoCupom)                          \
    X(Elgin_IniciaFechamentoCupomMFD)                       \
    X(Elgin_IniciaFechamentoRecebimentoNaoFiscalMFD)        \
    X(Elgin_InicioFimCOOsMFD)                               \
    X(Elgin_InicioFimGTsMFD)                                \
    X(Elgin_InscricaoEstadualMFD)                           \
    X(Elgin_InscricaoMunicipalMFD)                          \
    X(Elgin_LeArquivoRetorno)                               \
    X(Elgin_LeCodigoNacionalIdentificacaoECF)               \
    X(Elgin_LeIndicadores)                                  \
    X(Elgin_LeituraCheque)                                  \
    X(Elgin_LeituraMemoriaFiscalData)                       \
    X(Elgin_LeituraMemoriaFiscalReducao)                    \
    X(Elgin_LeituraMemoriaFiscalSerialData)                 \
    X(Elgin_LeituraMemoriaFiscalSerialReducao)              \
    X(Elgin_LeituraX)                                       \
    X(Elgin_LeituraXSerial)                                 \
    X(Elgin_LeMemoriasBinario)                              \
    X(Elgin_LeNomeRelatorioGerencial)                       \
    X(Elgin_LeParametrosPAF)                                \
    X(Elgin_LeStatusGeraBinario)                            \
    X(Elgin_LinhasEntreCupons)                              \
    X(Elgin_MapaResumo)                                     \
    X(Elgin_MapaResumoMFD)                                  \
    X(Elgin_MarcaModeloTipoImpressoraMFD)                   \
    X(Elgin_MinutosEmitindoDocumentosFiscaisMFD)            \
    X(Elgin_MinutosImprimindo)                              \
    X(Elgin_MinutosLigada)                                  \
    X(Elgin_ModeloImpressora)                               \
    X(Elgin_NomeiaDepartamento)                             \
    X(Elgin_NomeiaRelatorioGerencialMFD)                    \
    X(Elgin_NomeiaTotalizadorNaoSujeitoIcms)                \
    X(Elgin_NumeroCaixa)                                    \
    X(Elgin_NumeroCupom)                                    \
    X(Elgin_NumeroCuponsCancelados)                         \
    X(Elgin_NumeroIntervencoes)                             \
    X(Elgin_NumeroLoja)                                     \
    X(Elgin_NumeroOperacoesNaoFiscais)                      \
    X(Elgin_NumeroReducoes)                                 \
    X(Elgin_NumeroSerie)                                    \
    X(Elgin_NumeroSerieCriptografado)                       \
    X(Elgin_NumeroSerieDescriptografado)                    \
    X(Elgin_NumeroSerieMemoriaMFD)                          \
    X(Elgin_NumeroSubstituicoesProprietario)                \
    X(Elgin_PercentualLivreMFD)                             \
    X(Elgin_ProgramaAliquota)                               \
    X(Elgin_ProgramaArredondamento)                         \
    X(Elgin_ProgramaBaudRate)                               \
    X(Elgin_ProgramaCaracterAutenticacao)                   \
    X(Elgin_ProgramaFormaPagamentoMFD)                      \
    X(Elgin_ProgramaHorarioVerao)                           \
    X(Elgin_ProgramaIdAplicativoMFD)                        \
    X(Elgin_ProgramaMoedaPlural)                            \
    X(Elgin_ProgramaMoedaSingular)                          \
    X(Elgin_ProgramaOperador)                               \
    X(Elgin_ProgramaTruncamento)                            \
    X(Elgin_RecebimentoNaoFiscal)                           \
    X(Elgin_ReducaoZ)                                       \
    X(Elgin_ReducoesRestantesMFD)                           \
    X(Elgin_RegistrosTipo60)                                \
    X(Elgin_ReimpressaoNaoFiscalVinculadoMFD)               \
    X(Elgin_RelatorioGerencial)                             \
    X(Elgin_RelatorioSintegraMFD)                           \
    X(Elgin_RelatorioTipo60Analitico)                       \
    X(Elgin_RelatorioTipo60AnaliticoMFD)                    \
    X(Elgin_RelatorioTipo60Mestre)                          \
    X(Elgin_ResetaImpressora)                               \
    X(Elgin_RetornoAliquotas)                               \
    X(Elgin_RetornoImpressora)                              \
    X(Elgin_Sangria)                                        \
    X(Elgin_SegundaViaNaoFiscalVinculadoMFD)                \
    X(Elgin_SimboloMoeda)                                   \
    X(Elgin_StatusEstendidoMFD)                             \
    X(Elgin_SubTotal)                                       \
    X(Elgin_SubTotalComprovanteNaoFiscalMFD)                \
    X(Elgin_Suprimento)                                     \
    X(Elgin_TamanhoTotalMFD)                                \
    X(Elgin_TempoOperacionalMFD)                            \
    X(Elgin_TerminaFechamentoCupom)                         \
    X(Elgin_TerminaFechamentoCupomCodigoBarrasMFD)          \
    X(Elgin_TotalDiaTroco)                                  \
    X(Elgin_TotalDocTroco)                                  \
    X(Elgin_TotalIcmsCupom)                                 \
    X(Elgin_TotalLivreMFD)                                  \
    X(Elgin_UltimoItemVendido)                              \
    X(Elgin_UsaComprovanteNaoFiscalVinculado)               \
    X(Elgin_UsaRelatorioGerencialMFD)                       \
    X(Elgin_ValorFormaPagamento)                            \
    X(Elgin_ValorFormaPagamentoMFD)                         \
    X(Elgin_ValorPagoUltimoCupom)                           \
    X(Elgin_ValorTotalizadorNaoFiscal)                      \
    X(Elgin_ValorTotalizadorNaoFiscalMFD)                   \
    X(Elgin_VendaBruta)                                     \
    X(Elgin_VendaLiquida)                                   \
    X(Elgin_VendeItem)                                      \
    X(Elgin_VendeItemDepartamento)                          \
    X(Elgin_VerificaAliquotasICMS)                          \
    X(Elgin_VerificaAliquotasIss)                           \
    X(Elgin_VerificaDepartamentos)                          \
    X(Elgin_VerificaEstadoGaveta)                           \
    X(Elgin_VerificaEstadoGavetaStr)                        \
    X(Elgin_VerificaEstadoImpressora)                       \
    X(Elgin_VerificaEstadoImpressoraMFD)                    \
    X(Elgin_VerificaEstadoImpressoraStr)                    \
    X(Elgin_VerificaFormasPagamento)                        \
    X(Elgin_VerificaFormasPagamentoMFD)                     \
    X(Elgin_VerificaImpressoraLigada)                       \
    X(Elgin_VerificaIndiceAliquotasICMS)                    \
    X(Elgin_VerificaIndiceAliquotasIss)                     \
    X(Elgin_VerificaModoOperacao)                           \
    X(Elgin_VerificaRecebimentoNaoFiscal)                   \
    X(Elgin_VerificaRecebimentoNaoFiscalMFD)                \
    X(Elgin_VerificaReducaoZAutomatica)                     \
    X(Elgin_VerificaRelatorioGerencialMFD)                  \
    X(Elgin_VerificaSensorPoucoPapelMFD)                    \
    X(Elgin_VerificaStatusCheque)                           \
    X(Elgin_VerificaTipoImpressora)                         \
    X(Elgin_VerificaTipoImpressoraStr)                      \
    X(Elgin_VerificaTotalizadoresNaoFiscais)                \
    X(Elgin_VerificaTotalizadoresNaoFiscaisMFD)             \
    X(Elgin_VerificaTotalizadoresParciais)                  \
    X(Elgin_VerificaTotalizadoresParciaisMFD)               \
    X(Elgin_VerificaTruncamento)                            \
    X(Elgin_VerificaZPendente)                              \
    X(Elgin_VersaoFirmware)                                 \
    X(Wind_AcionaGaveta)                                    \
    X(Wind_AcionaGuilhotina)                                \
    X(Wind_AcionaGuilhotinaParcial)                         \
    X(Wind_AjustaLarguraPapel)                              \
    X(Wind_ConfiguraCodigoBarras)                           \
    X(Wind_EnviaBuffer)                                     \
    X(Wind_EnviaBufferFormatado)                            \
    X(Wind_EnviaComando)                                    \
    X(Wind_ImprimeBitmap)                                   \
    X(Wind_ImprimeBmpEspecial)                              \
    X(Wind_ImprimeCodigoBarrasCODABAR)                      \
    X(Wind_ImprimeCodigoBarrasCODE128)                      \
    X(Wind_ImprimeCodigoBarrasCODE39)                       \
    X(Wind_ImprimeCodigoBarrasCODE93)                       \
    X(Wind_ImprimeCodigoBarrasEAN13)                        \
    X(Wind_ImprimeCodigoBarrasEAN8)                         \
    X(Wind_ImprimeCodigoBarrasISBN)                         \
    X(Wind_ImprimeCodigoBarrasITF)                          \
    X(Wind_ImprimeCodigoBarrasMSI)                          \
    X(Wind_ImprimeCodigoBarrasPDF417)                       \
    X(Wind_ImprimeCodigoBarrasPLESSEY)                      \
    X(Wind_ImprimeCodigoBarrasUPCA)                         \
    X(Wind_ImprimeCodigoBarrasUPCE)                         \
    X(Wind_VerificaEstadoGaveta)                            \
    X(Wind_VerificaFimPapel)                                \
    X(Wind_VerificaPoucoPapel)                              \
    X(RFD_ConvertedaMFD)                                    \
    X(RFD_ConvertedaMFDData)                                \
    X(Elgin_GeraRegistrosSpedMFD)

// Numbers the entry points by their place in QD_ELGIN_PONTOS: the first gets 0, the next 1, and so
// on, each named with a "p" in front, as in pElgin_AbreCupom. BibliotecaElgin builds its name list
// from the same macro, so number and name cannot drift apart; an entry has to be added to or
// removed from the macro, not here. TotalPontosElgin comes last and therefore equals the number of
// entries.
enum TPontoElgin : int {
#define QD_ELGIN_ENUM(Nome) p##Nome,
    QD_ELGIN_PONTOS(QD_ELGIN_ENUM)
#undef QD_ELGIN_ENUM
        TotalPontosElgin
};

// The static is built on the first call and then shared by the whole program, so loading or
// unloading through one TElginEcf acts on the same object that the others use. The names are the
// macro's entries turned into strings, in the order of TPontoElgin, because Chamar finds a
// function by its position.
TBibliotecaEcf& BibliotecaElgin() {
    static TBibliotecaEcf biblioteca("Elgin.dll", "Elgin",
                                     {
#define QD_ELGIN_NOME(Nome) #Nome,
                                         QD_ELGIN_PONTOS(QD_ELGIN_NOME)
#undef QD_ELGIN_NOME
                                     });
    return biblioteca;
}

// Passes the arguments on exactly as their types were deduced: a string literal arrives as const
// char*, a plain 0 as int. Nothing here compares them with the signature of the entry point, so
// number, order and type of the arguments must be right at each call. A bare nullptr would be
// deduced as std::nullptr_t, which is why DoReducaoZ casts its nulls to const char*.
template <class... TArgs>
int ChamarElgin(int Ponto, TArgs... Args) {
    return BibliotecaElgin().Chamar(Ponto, Args...);
}

int CodigoElgin() { return 14; }
void Elgin(QString& Texto) { Texto = QStringLiteral("Elgin"); }

// The vendor's TEF mode blocked the keyboard and mouse of the whole desktop,
// which a program here cannot do: while it lives, this filter swallows the
// keyboard and mouse input of every window of the program instead.
class TBloqueioEntrada : public QObject {
public:
    // Returning true ends the delivery of the event, so the target object never sees it.
    // Everything outside the list returns false and goes on as usual, so painting and timers keep
    // running while input is blocked.
    bool eventFilter(QObject*, QEvent* Evento) override {
        switch (Evento->type()) {
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            // Qt announces shortcuts with events of their own, so swallowing KeyPress alone would
            // leave menu and button shortcuts working.
            case QEvent::ShortcutOverride:
            case QEvent::Shortcut:
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseMove:
            case QEvent::Wheel:
            case QEvent::ContextMenu:
            case QEvent::TouchBegin:
            case QEvent::TouchUpdate:
            case QEvent::TouchEnd:
                return true;
            default:
                return false;
        }
    }
};

// Installs or removes the one filter of the program. Blocking twice keeps the first filter, and
// releasing without a filter does nothing, so calls need not be balanced: a single release ends
// the block however many times it was requested. Before a QCoreApplication exists a request to
// block is ignored, as there is no object to install the filter on. The filter must be created in
// the thread of the application object, because Qt requires both to live in the same thread.
void BloquearEntrada(bool Bloquear) {
    static std::unique_ptr<TBloqueioEntrada> bloqueio;
    if (Bloquear && !bloqueio && QCoreApplication::instance()) {
        bloqueio = std::make_unique<TBloqueioEntrada>();
        QCoreApplication::instance()->installEventFilter(bloqueio.get());
    } else if (!Bloquear) {
        bloqueio.reset();  // a destroyed filter is removed from the application
    }
}

}  // namespace uElginEcfImpl_impl

using namespace uElginEcfImpl_impl;

// Elgin has no error table of its own here: it returns a reference to the common one, so a change
// in that table also shows through this function.
const std::array<TElginErrRec, 218>& ErrosElgin() { return ErrosEcf(); }

// The descriptor is static because callers keep its address: RegistrarElginEcf hands the pointer
// to the framework, and it must stay valid after this call returns. It holds function pointers, so
// code and names are obtained when the framework calls them.
const TClasseEcf& TElginEcf::ClasseElgin() {
    static const TClasseEcf classe{"TElginEcf", &CodigoElgin, &Elgin, &Elgin};
    return classe;
}

int TElginEcf::CargasDLL() { return BibliotecaElgin().Cargas(); }

void RegistrarElginEcf() { GetEcfFramework().RegistrarECF(&TElginEcf::ClasseElgin()); }

// Loading happens in the constructor and unloading in the destructor, so the library is asked for
// before any operation of this object can run. While either of them runs, the call resolves to
// this class's own CarregarDLL or DescarregarDLL, even if a derived class supplies another.
TElginEcf::TElginEcf() { CarregarDLL(); }

TElginEcf::~TElginEcf() { DescarregarDLL(); }

// VerificarFuncao is handed over as a callback, so the rule for judging a bound function lives in
// TCustomECF and not in this class.
void TElginEcf::CarregarDLL() { BibliotecaElgin().Carregar(&TCustomECF::VerificarFuncao); }

void TElginEcf::DescarregarDLL() { BibliotecaElgin().Descarregar(); }

// Raises EFOpenError instead of returning a path that does not exist, so DoConfigurarPorta cannot
// write its settings to a new file by mistake.
QString TElginEcf::GetArquivoIni() {
    const QString arquivo = PastaDoPrograma() + QStringLiteral("elgin.ini");
    if (!QFileInfo::exists(arquivo))
        throw EFOpenError(Format(QString::fromUtf8("Arquivo %s não encontrado"), {arquivo}));
    return arquivo;
}

// ---- Judging the answers ----------------------------------------------------------------

void TElginEcf::VerificarCodigoRetorno(int Retorno) {
    const struct {
        int Codigo;
        const char* Mensagem;
    } retornos[] = {
        {0, "Erro de Comunicação com a ECF"},
        {-2, "Parâmetro Inválido"},
        {-3, "Alíquota não programada"},
        {-4, "O arquivo de inicialização Elgin.ini não foi encontrado"},
        {-5, "Erro ao Abrir a Porta de Comunicação"},
        {-24, "Forma de pagamento não programada"},
        {-50, "Número de série inválido"},
    };
    // The messages hold accented letters in UTF-8, so they need fromUtf8 to reach the operator
    // intact.
    for (const auto& r : retornos)
        if (r.Codigo == Retorno) throw EECFError(0, QString::fromUtf8(r.Mensagem));
}

// Asks the printer for the state left by the last command and raises the first problem found. It
// has to run right after the command it judges, since another command in between would change the
// answer. The fields keep the last values read, and anything that needs its own copy of the status
// should use local variables, as DoGetStatus does.
void TElginEcf::VerificarStatus() {
    // Clearing first keeps the values of an earlier check from being judged again if the library
    // writes nothing. FACK then stays 0, which is neither 21 nor 6, and the method returns without
    // looking at the status bytes.
    FACK = FST1 = FST2 = FST3 = 0;
    // The extended entry point takes a fourth pointer for ST3, the plain one takes three.
    // FRetornoEstendido must agree with the mode switched on at the port, which is why only
    // DoAbrirPortaSerial sets it here.
    if (FRetornoEstendido)
        ChamarElgin(pElgin_VerificaEstadoImpressoraMFD, &FACK, &FST1, &FST2, &FST3);
    else
        ChamarElgin(pElgin_VerificaEstadoImpressora, &FACK, &FST1, &FST2);
    // 21 and 6 are the ASCII control codes NAK and ACK. The status bytes are examined only after
    // an ACK.
    if (FACK == 21) throw EECFError(0, QStringLiteral("A Impressora retornou NAK."));
    if (FACK != 6) return;
    VerificarST1(FST1);
    VerificarST2(FST2);
    if (FRetornoEstendido) VerificarST3(FST3);
}

void TElginEcf::VerificarST1(int ST1) { VerificarBitsST1(ST1); }

// ST2 is a set of bits, but only one message can be raised, so the order of the table is the
// priority: from the highest bit down. With ST2 = 20, that is 16 + 4, the operator sees "Alíquota
// não programada" and not "Cancelamento não permitido". Bit 1 is not in the table, so ST2 = 1
// raises nothing here.
void TElginEcf::VerificarST2(int ST2) {
    const struct {
        int Bit;
        const char* Mensagem;
    } bits[] = {
        {128, "Tipo de parâmetro do método inválido"},
        {64, "Memória fiscal cheia"},
        {32, "Erro na memória RAM"},
        {16, "Alíquota não programada"},
        {8, "Capacidade de alíquotas esgotada"},
        {4, "Cancelamento não permitido"},
        {2, "CNPJ/IE não programados"},
    };
    for (const auto& b : bits)
        if (ST2 & b.Bit) throw EECFError(0, QString::fromUtf8(b.Mensagem));
}

void TElginEcf::VerificarST3(int ST3) { VerificarErroST3(ST3, QStringLiteral("Elgin")); }

// The return code goes first: when it already tells of a failed communication, the exception
// leaves before another query is sent to the printer. This check never asks the operator anything,
// so callers that use it directly let the error go straight to their own caller.
void TElginEcf::VerificarRetorno(int Retorno) {
    VerificarCodigoRetorno(Retorno);
    VerificarStatus();
}

// Judges one finished call. It returns false when the call was good and true only when it failed
// and the operator chose to try again; Repetido loops on that answer. With
// GetTentarNovamenteEmErro off there is no question and the exception reaches the caller. Only
// EECFError leads to the question; other exceptions always pass through.
bool TElginEcf::TratarRetorno(const QString& Acao, int Retorno) {
    auto verificar = [&] {
        int erro = 0;
        QByteArray texto = Buffer(250);
        // The library is asked for its own error before the return code is examined. A positive
        // number is raised with the library's text and number, so this more exact message wins
        // over the general one of VerificarCodigoRetorno. Zero or a negative number leaves the
        // decision to VerificarRetorno.
        ChamarElgin(pElgin_RetornoImpressora, &erro, texto.data());
        if (erro > 0) throw EECFError(erro, Lido(texto).trimmed());
        VerificarRetorno(Retorno);
    };
    if (!GetTentarNovamenteEmErro()) {
        verificar();
        return false;
    }
    try {
        verificar();
        return false;
    } catch (const EECFError& e) {
        // TEF mode ends before the question is put. While it lasts, the input filter swallows keys
        // and clicks, and a question shown by this program could not be answered.
        SairModoTEF();
        return PerguntarNovamente(OnPergunta, Acao, e);
    }
}

// Runs the call again for as long as TratarRetorno returns true. The lambda may therefore run
// several times: it must build its arguments and buffers anew or use values that outlive the loop,
// and it should contain only the library call. There is no limit on the attempts other than the
// operator's answer.
template <class TChamada>
void TElginEcf::Repetido(const QString& Acao, TChamada Chamada) {
    while (TratarRetorno(Acao, Chamada())) {
    }
}

// In TEF mode the call is made once and the answer of TratarRetorno is dropped, so control returns
// to the caller without sending the text again. Outside TEF mode it behaves like Repetido. The
// mode is read before the call, because TratarRetorno itself leaves TEF mode when the call fails.
template <class TChamada>
void TElginEcf::UmaVezEmTEF(const QString& Acao, TChamada Chamada) {
    if (GetModoTEF())
        TratarRetorno(Acao, Chamada());
    else
        Repetido(Acao, Chamada);
}

// ---- Port ------------------------------------------------------------------------------

void TElginEcf::DoAbrirPortaSerial(const QString&) {
    const int codigo = ChamarElgin(pElgin_AbrePortaSerial);
    if (codigo == -5) throw EECFError(0, QString::fromUtf8("Erro ao abrir a porta de comunicação"));
    if (codigo == -4) throw EECFError(0, QString::fromUtf8("O arquivo de inicialização Elgin.ini não foi encontrado"));
    ChamarElgin(pElgin_HabilitaDesabilitaRetornoEstendidoMFD, "1");
    int ack = 0, st1 = 0, st2 = 0;
    ChamarElgin(pElgin_VerificaEstadoImpressora, &ack, &st1, &st2);
    // Set last, after the extended return has been requested, because from here on VerificarStatus
    // uses the entry point with four values. If opening the port raises, the field keeps its
    // former value.
    FRetornoEstendido = true;
}

void TElginEcf::DoFecharPortaSerial() {
    // Here only 1 counts as success; any other code raises, even those that VerificarCodigoRetorno
    // would let pass.
    if (ChamarElgin(pElgin_FechaPortaSerial) != 1) throw EECFError(0, QStringLiteral("Erro tentando liberar a porta"));
}

// Only edits the file and makes no library call. GetArquivoIni raises first if elgin.ini is
// missing, so nothing is written then.
void TElginEcf::DoConfigurarPorta(const QString& Porta, const QString& BaudRate) {
    TIniFile ini(GetArquivoIni());
    ini.WriteString(QStringLiteral("Sistema"), QStringLiteral("Porta"), Porta);
    ini.WriteString(QStringLiteral("Sistema"), QStringLiteral("BAUD"), BaudRate);
}

// ---- Coupon and items ----------------------------------------------------------------------

void TElginEcf::DoAbrirCupom(IConsumidorEcf& Consumidor, QString& COO) {
    Repetido(QStringLiteral("Abrir o Cupom Fiscal"), [&] {
        // Each Bytes(...) is a temporary whose pointer stays valid until the end of the full
        // expression, which covers the library call. Storing such a constData() in a variable
        // first would leave it dangling; the same holds for the calls below.
        return ChamarElgin(pElgin_AbreCupomMFD, Bytes(Consumidor.GetCPFCNPJ()).constData(),
                           Bytes(Consumidor.GetNome().left(30)).constData(),
                           Bytes(Consumidor.GetEndereco()).constData());
    });
    // Read only after the coupon has been opened without error, so the number handed back is asked
    // for with this coupon already open.
    GetCOO(COO);
}

void TElginEcf::EnviarItem(const QString& Codigo, const QString& Descricao, const QString& Aliquota, double Quantidade,
                           Currency ValorUnitario, Byte TipoDesconto, Currency Desconto, bool TresCasasDecimais) {
    // Currency counts in ten-thousandths, so 100 units are 0.01. A price of 0.0099 is refused,
    // 0.01 and 99,999.99 pass, and 100,000 is refused. The check stands outside Repetido: trying
    // again with the same price could not help, so the operator is not asked and nothing is sent.
    if (ValorUnitario < Currency::FromUnits(100) || ValorUnitario >= Currency(100000))
        throw EArgumentoInvalido(QString::fromUtf8("Valor unitário fora da faixa 0,01 .. 99.999,99"));
    Repetido(QStringLiteral("Vender Item"), [&] {
        // The quantity is sent with three decimals, 1.5 becoming one and a half with "500" after
        // the separator, while the argument 3 or 2 tells the library how many decimal places are
        // wanted. Sinal learns only whether the discount is a percentage, so every other discount
        // type is sent as an amount.
        return ChamarElgin(pElgin_VendeItem, Bytes(TString::PadLeft(Codigo, 13)).constData(),
                           Bytes(Descricao).constData(), Bytes(Aliquota).constData(), "F",
                           Bytes(FormatFloat(QStringLiteral("0.000"), Quantidade)).constData(),
                           TresCasasDecimais ? 3 : 2, Bytes(Dinheiro(ValorUnitario.ToDouble())).constData(),
                           Bytes(Sinal(TipoDesconto == adDescontoPercentual)).constData(),
                           Bytes(Dinheiro(Desconto.ToDouble())).constData());
    });
}

// Differs from DoVenderItemPorAliquota only in the tax text: here the rate is named by its
// position in the printer, there by its own text. TextoAliquota joins it with the kind of
// taxation, and EnviarItem does the rest for both. The unnamed text parameter is not sent.
void TElginEcf::DoVenderItem(const QString& Codigo, const QString& Descricao, Byte Tributacao, int PosicaoAliquota,
                             double Quantidade, const QString&, Currency ValorUnitario, Byte TipoDesconto,
                             Currency Desconto, bool TresCasasDecimais) {
    EnviarItem(Codigo, Descricao, TextoAliquota(Tributacao, DoisDigitos(PosicaoAliquota)), Quantidade, ValorUnitario,
               TipoDesconto, Desconto, TresCasasDecimais);
}

void TElginEcf::DoVenderItemPorAliquota(const QString& Codigo, const QString& Descricao, Byte Tributacao,
                                        const QString& Aliquota, double Quantidade, const QString&,
                                        Currency ValorUnitario, Byte TipoDesconto, Currency Desconto,
                                        bool TresCasasDecimais) {
    EnviarItem(Codigo, Descricao, TextoAliquota(Tributacao, Aliquota), Quantidade, ValorUnitario, TipoDesconto,
               Desconto, TresCasasDecimais);
}

// The item number goes without padding, 7 as "7", unlike in DoAcrescimoDescontoItem, which sends
// three digits.
void TElginEcf::DoCancelarItem(int Item) {
    Repetido(QStringLiteral("Cancelar o item"),
             [&] { return ChamarElgin(pElgin_CancelaItemGenerico, Bytes(IntToStr(Item)).constData()); });
}

void TElginEcf::DoCancelarCupom() {
    Repetido(QStringLiteral("Cancelar o cupom"), [&] { return ChamarElgin(pElgin_CancelaCupom); });
}

void TElginEcf::DoAcrescimoDescontoItem(int Item, Byte Tipo, Currency Valor) {
    // Worked out once before the loop, so every attempt sends the same texts and the pointers into
    // this structure stay valid during the calls.
    const TAcrescimoDescontoMfd a = AcrescimoDescontoMfd(Tipo, Valor);
    Repetido(QStringLiteral("Aplicar acresc/desconto no item"), [&] {
        // "%.3d" fills with zeros up to three digits: item 7 is sent as "007" and item 120 as
        // "120".
        return ChamarElgin(pElgin_AcrescimoDescontoItemMFD, Bytes(Format(QStringLiteral("%.3d"), {Item})).constData(),
                           Bytes(a.Tipo).constData(), Bytes(a.Sinal).constData(), Bytes(a.Valor).constData());
    });
}

void TElginEcf::DoEfetuarPagamento(const QString& FormaPgto, const QString&, Currency Valor) {
    Repetido(QStringLiteral("Efetuar Pgto"), [&] {
        return ChamarElgin(pElgin_EfetuaFormaPagamento, Bytes(FormaPgto).constData(),
                           Bytes(Truncado(Valor)).constData());
    });
}

void TElginEcf::DoTotalizarCupom(Byte Tipo, Currency Valor) {
    // The comparisons depend on the numeric order of the constants: the discount types come first,
    // up to adDescontoPercentual, then the surcharge types, up to adAcrescimoPercentual. A type
    // above that returns without any library call. A new type placed between them would silently
    // change the letter that is sent.
    if (Tipo > adAcrescimoPercentual) return;
    // "D" stands for a discount and "A" for a surcharge. Both are literals, so the pointer stays
    // valid through all the attempts.
    const char* tipo = Tipo <= adDescontoPercentual ? "D" : "A";
    const bool percentual = Tipo == adDescontoPercentual || Tipo == adAcrescimoPercentual;
    Repetido(QStringLiteral("Totalizar o Cupom"), [&] {
        return ChamarElgin(pElgin_IniciaFechamentoCupom, tipo, Bytes(Sinal(percentual)).constData(),
                           Bytes(Truncado(Valor)).constData());
    });
}

void TElginEcf::DoFecharCupom(const QString& Mensagem) {
    // The formatting marks are removed because this call sends plain text. The result is kept in a
    // local variable so that its pointer is still good on a repeated attempt.
    const QByteArray mensagem =
        Bytes(SemMarcas(Mensagem, {"<b>", "</b>", "<s>", "</s>", "<e>", "</e>", "<c>", "</c>"}));
    Repetido(QStringLiteral("Fechar o Cupom"),
             [&] { return ChamarElgin(pElgin_TerminaFechamentoCupom, mensagem.constData()); });
}

void TElginEcf::DoEstornarFormaPagamento(const QString& FormaOrigem, const QString& FormaDestino, Currency Valor) {
    Repetido(QStringLiteral("Estornar Forma de Pgto"), [&] {
        return ChamarElgin(pElgin_EstornoFormasPagamento, Bytes(FormaOrigem).constData(),
                           Bytes(FormaDestino).constData(), Bytes(Truncado(Valor)).constData());
    });
}

// ---- Vouchers, reports and non-fiscal receipts ----------------------------------------------

void TElginEcf::DoAbrirComprovanteVinculado(const QString& FormaPgto, int, double Valor, const QString& COO) {
    // A value that is zero for practical purposes is sent as an empty text, and the COO is emptied
    // with it, so the library receives either both or neither. The limit equals the smallest step
    // of Currency: 0.00005 leaves both empty, 25.5 sends both.
    const bool semValor = std::abs(Valor) < 0.0001;
    const QString valor = semValor ? QString() : Truncado(Currency(Valor));
    const QString coo = semValor ? QString() : COO;
    Repetido(QString::fromUtf8("Abrir Comprovante Não-Fiscal Vinculado"), [&] {
        return ChamarElgin(pElgin_AbreComprovanteNaoFiscalVinculado, Bytes(FormaPgto).constData(),
                           Bytes(valor).constData(), Bytes(coo).constData());
    });
}

void TElginEcf::DoImprimirComprovanteVinculado(const QString& Texto) {
    // A block of a voucher is sent only once in TEF mode; after a failure the flow goes back to
    // the caller instead of repeating this single block.
    UmaVezEmTEF(QString::fromUtf8("Imprimir Comprovante Não-Fiscal Vinculado"),
                [&] { return ChamarElgin(pElgin_UsaComprovanteNaoFiscalVinculado, Bytes(Texto).constData()); });
}

void TElginEcf::DoFecharComprovanteVinculado() {
    Repetido(QString::fromUtf8("Fechar Comprovante Não-Fiscal Vinculado"),
             [&] { return ChamarElgin(pElgin_FechaComprovanteNaoFiscalVinculado); });
}

void TElginEcf::DoSegundaViaComprovanteVinculado() {
    UmaVezEmTEF(QString::fromUtf8("Imprimir 2ª Via Comprovante Não-Fiscal Vinculado"),
                [&] { return ChamarElgin(pElgin_SegundaViaNaoFiscalVinculadoMFD); });
}

void TElginEcf::DoAbrirRelatorioGerencial(int Indice) {
    Repetido(QString::fromUtf8("Abrir Relatório Gerencial"),
             [&] { return ChamarElgin(pElgin_AbreRelatorioGerencialMFD, Bytes(DoisDigitos(Indice)).constData()); });
}

void TElginEcf::DoImprimirRelatorioGerencial(const QString& Texto) {
    // The marks are removed before the cut, so they do not use up any of the 618 characters and
    // the cut cannot leave half a mark behind. Whatever follows character 618 is not printed, so a
    // longer report has to be sent in several calls between opening and closing it.
    const QByteArray bloco = Bytes(
        SemMarcas(Texto, {"<b>", "</b>", "<s>", "</s>", "<e>", "</e>", "<c>", "</c>", "<gui>", "</gui>"}).left(618));
    Repetido(QString::fromUtf8("Imprimir o Relatório Gerencial"),
             [&] { return ChamarElgin(pElgin_UsaRelatorioGerencialMFD, bloco.constData()); });
}

void TElginEcf::DoFecharRelatorioGerencial() {
    Repetido(QString::fromUtf8("Fechar o Relatório Gerencial"),
             [&] { return ChamarElgin(pElgin_FechaRelatorioGerencial); });
}

void TElginEcf::DoAbrirRecebimentoNaoFiscal(const QString& CPF, const QString& Nome, const QString& Endereco) {
    Repetido(QString::fromUtf8("Abre Recebimento Não-Fiscal MFD"), [&] {
        return ChamarElgin(pElgin_AbreRecebimentoNaoFiscalMFD, Bytes(CPF).constData(), Bytes(Nome).constData(),
                           Bytes(Endereco).constData());
    });
}

void TElginEcf::DoEfetuarRecebimentoNaoFiscal(int IndiceTotalizador, Currency Valor) {
    Repetido(QString::fromUtf8("Efetua Recebimento Não-Fiscal MFD"), [&] {
        return ChamarElgin(pElgin_EfetuaRecebimentoNaoFiscalMFD, Bytes(DoisDigitos(IndiceTotalizador)).constData(),
                           Bytes(Truncado(Valor)).constData());
    });
}

void TElginEcf::DoIniciarFechamentoRecebimento(Byte Tipo, Currency Valor) {
    // The same guard as in DoTotalizarCupom: for a type beyond the discounts and surcharges no
    // closing is started.
    if (Tipo > adAcrescimoPercentual) return;
    const TFechamentoRecebimentoMfd f = FechamentoRecebimentoMfd(Tipo, Valor);
    Repetido(QStringLiteral("Inicia Fechamento Recebimento"), [&] {
        // Unlike the closing of a coupon, this entry point takes surcharge and discount as two
        // separate arguments. FechamentoRecebimentoMfd prepares both from the single type and
        // value.
        return ChamarElgin(pElgin_IniciaFechamentoRecebimentoNaoFiscalMFD, f.Tipo, Bytes(f.Sinal).constData(),
                           Bytes(f.Acrescimo).constData(), Bytes(f.Desconto).constData());
    });
}

void TElginEcf::DoEfetuarPagamentoRecebimento(const QString& FormaPgto, const QString& Parcelas, Currency Valor,
                                              const QString& Descricao) {
    Repetido(QStringLiteral("Efetuar Pgto MFD"), [&] {
        return ChamarElgin(pElgin_EfetuaFormaPagamentoMFD, Bytes(FormaPgto).constData(),
                           Bytes(Truncado(Valor)).constData(), Bytes(Parcelas).constData(),
                           Bytes(Descricao).constData());
    });
}

void TElginEcf::DoFecharRecebimentoNaoFiscal(const QString& Mensagem) {
    Repetido(QString::fromUtf8("Fecha Recebimento Não-Fiscal MFD"),
             [&] { return ChamarElgin(pElgin_FechaRecebimentoNaoFiscalMFD, Bytes(Mensagem).constData()); });
}

void TElginEcf::DoCancelarRecebimentoNaoFiscal(const QString& CPF, const QString& Nome, const QString& Endereco) {
    Repetido(QString::fromUtf8("Cancela Recebimento Não-Fiscal MFD"), [&] {
        return ChamarElgin(pElgin_CancelaRecebimentoNaoFiscalMFD, Bytes(CPF).constData(), Bytes(Nome).constData(),
                           Bytes(Endereco).constData());
    });
}

// ---- Cash and readings ------------------------------------------------------------------------

void TElginEcf::DoSangria(const QString&, Currency Valor) {
    Repetido(QStringLiteral("Fazer Sangria"),
             [&] { return ChamarElgin(pElgin_Sangria, Bytes(Dinheiro(Valor.ToDouble())).constData()); });
}

void TElginEcf::DoSuprimento(const QString& FormaPgto, Currency Valor) {
    Repetido(QStringLiteral("Fazer Suprimento"), [&] {
        // The payment name is cut to 16 characters, the same width with which
        // DoProgramarFormasPgto stores the names, so a longer name still matches what was
        // programmed.
        return ChamarElgin(pElgin_Suprimento, Bytes(Dinheiro(Valor.ToDouble())).constData(),
                           Bytes(FormaPgto.left(16)).constData());
    });
}

void TElginEcf::DoAberturaDoDia(const QString& FormaPgto, Currency Valor) {
    Repetido(QStringLiteral("Realizar a Abertura do Dia"), [&] {
        return ChamarElgin(pElgin_AberturaDoDia, Bytes(Dinheiro(Valor.ToDouble())).constData(),
                           Bytes(FormaPgto).constData());
    });
}

void TElginEcf::DoLeituraX(bool ViaSerial) {
    if (ViaSerial)
        Repetido(QStringLiteral("Efetuar Leitura X Via Serial"), [&] { return ChamarElgin(pElgin_LeituraXSerial); });
    else
        Repetido(QStringLiteral("Efetuar Leitura X"), [&] { return ChamarElgin(pElgin_LeituraX); });
}

void TElginEcf::DoReducaoZ() {
    Repetido(QString::fromUtf8("Fazer a Redução Z"), [&] {
        // Null date and time mean that none is given; DoReducaoZAjustandoRelogio calls the same
        // entry point with both filled in. The casts give the arguments the pointer type that the
        // template has to pass on.
        return ChamarElgin(pElgin_ReducaoZ, static_cast<const char*>(nullptr), static_cast<const char*>(nullptr));
    });
}

void TElginEcf::DoReducaoZAjustandoRelogio(TDateTime DataHora) {
    Repetido(QString::fromUtf8("Fazer a Redução Z com ajuste do relógio"), [&] {
        // In these format strings "nn" is the minutes, since "mm" means the month. The moment
        // comes from the caller and is not read again, so every attempt sends the same date and
        // time.
        return ChamarElgin(pElgin_ReducaoZ, Bytes(FormatDateTime(QStringLiteral("dd/mm/yy"), DataHora)).constData(),
                           Bytes(FormatDateTime(QStringLiteral("hh:nn:ss"), DataHora)).constData());
    });
}

void TElginEcf::DoLeituraMFPorData(bool Completa, bool ViaSerial, TDateTime DataInicial, TDateTime DataFinal) {
    // The serial and the printed reading take the same arguments, so only the entry point and the
    // text of the question differ. The last argument is "c" for the complete reading and "s"
    // otherwise. DoLeituraMFPorReducao follows the same pattern with reduction numbers in place of
    // dates.
    const int ponto = ViaSerial ? pElgin_LeituraMemoriaFiscalSerialData : pElgin_LeituraMemoriaFiscalData;
    Repetido(ViaSerial ? QStringLiteral("Efetuar Leitura MF por Data Via Serial")
                       : QStringLiteral("Efetuar Leitura MF por Data"),
             [&] {
                 return ChamarElgin(ponto, Bytes(FormatDateTime(QStringLiteral("dd/mm/yy"), DataInicial)).constData(),
                                    Bytes(FormatDateTime(QStringLiteral("dd/mm/yy"), DataFinal)).constData(),
                                    Completa ? "c" : "s");
             });
}

void TElginEcf::DoLeituraMFPorReducao(const QString& ReducaoInicial, const QString& ReducaoFinal, bool Completa,
                                      bool ViaSerial) {
    const int ponto = ViaSerial ? pElgin_LeituraMemoriaFiscalSerialReducao : pElgin_LeituraMemoriaFiscalReducao;
    Repetido(ViaSerial ? QString::fromUtf8("Efetuar Leitura MF por Redução Via Serial")
                       : QString::fromUtf8("Efetuar Leitura MF por Redução"),
             [&] {
                 return ChamarElgin(ponto, Bytes(ReducaoInicial).constData(), Bytes(ReducaoFinal).constData(),
                                    Completa ? "c" : "s");
             });
}

// ---- Questions --------------------------------------------------------------------------

QString TElginEcf::Pergunta(int Ponto, const QString& Acao, int Tamanho, char Preenchimento) {
    QByteArray resposta;
    Repetido(Acao, [&] {
        // The buffer is made inside the lambda so that every attempt starts from a fresh one, and
        // a partial answer from a failed call cannot mix with the next.
        resposta = Buffer(Tamanho, Preenchimento);
        return ChamarElgin(Ponto, resposta.data());
    });
    return Lido(resposta);
}

// Reads a counter as a number and writes it back with leading zeros, so its width does not depend
// on how the printer filled the field: 42 with Digitos = 6 gives "000042". Digitos is a minimum,
// and a longer number is not cut. Tamanho is the size of the answer and may differ from Digitos,
// as in DoGetCDC with 5 and 4.
QString TElginEcf::Contador(int Ponto, const QString& Acao, int Tamanho, const QString& Campo, int Digitos) {
    return QStringLiteral("%1").arg(Inteiro(Pergunta(Ponto, Acao, Tamanho), Campo), Digitos, 10, QLatin1Char('0'));
}

// Asks any question that is answered with two texts of the same size, not only a date and a time:
// DoGetCOOInicialFinal uses it for two coupon numbers. Both results come back trimmed, and they
// are set only after the loop has ended, so an exception leaves the caller's variables unchanged.
void TElginEcf::DataHora(int Ponto, const QString& Acao, int Tamanho, QString& Data, QString& Hora) {
    QByteArray data, hora;
    Repetido(Acao, [&] {
        data = Buffer(Tamanho);
        hora = Buffer(Tamanho);
        return ChamarElgin(Ponto, data.data(), hora.data());
    });
    Data = Lido(data).trimmed();
    Hora = Lido(hora).trimmed();
}

// One entry point fills three buffers, and all three must be supplied even though the model is
// thrown away. Marca and Tipo come back with the padding they were sent with; DoGetMarca trims its
// value afterwards.
void TElginEcf::MarcaModeloTipo(const QString& Acao, QString& Marca, QString& Tipo) {
    QByteArray marca, modelo, tipo;
    Repetido(Acao, [&] {
        marca = Buffer(15);
        modelo = Buffer(20);
        tipo = Buffer(7);
        return ChamarElgin(pElgin_MarcaModeloTipoImpressoraMFD, marca.data(), modelo.data(), tipo.data());
    });
    Marca = Lido(marca);
    Tipo = Lido(tipo);
}

TDateTime TElginEcf::DoGetDataMudancaSoftwareBasico() {
    QString data, hora;
    DataHora(pElgin_DataHoraSoftwareBasico,
             QString::fromUtf8("Obter a Data da modifição do Software Básico feita pelo usuário"), 6, data, hora);
    return DataDoECF(QString::fromUtf8("data da mudança do SB"), data);
}

TDateTime TElginEcf::DoGetDataSoftwareBasico() {
    QString data, hora;
    DataHora(pElgin_DataHoraSoftwareBasico, QString::fromUtf8("Obter a Data do Software Básico"), 20, data, hora);
    // Only the conversion is guarded. A text that is no valid date gives an empty TDateTime, while
    // a failed query has already raised its EECFError above and still reaches the caller.
    try {
        return DataDoECF(QStringLiteral("data do SB"), data, true, hora);
    } catch (const EConvertError&) {
        return TDateTime();
    }
}

void TElginEcf::DoGetMFAdicional(QString& Texto) {
    // The serial number answer has 21 characters: the first 20 are the number, which
    // DoGetNumeroSerieECF returns, and the last is the additional letter. Position 20, counted
    // from zero, is that last one; if the answer is shorter, mid gives an empty text.
    Texto = Pergunta(pElgin_NumeroSerie, QStringLiteral("Obter o MF Adicional"), 21).mid(20, 1);
}

void TElginEcf::DoGetMarca(QString& Texto) {
    // The shared query always returns both values, so the unwanted one goes into a local variable
    // and is dropped. DoGetTipo does the same the other way round.
    QString tipo;
    MarcaModeloTipo(QStringLiteral("Obter o marca ECF"), Texto, tipo);
    Texto = Texto.trimmed();
}

void TElginEcf::DoGetModelo(QString& Texto) {
    Texto = Pergunta(pElgin_ModeloImpressora, QStringLiteral("Obter o modelo da ECF"), 20).trimmed();
}

void TElginEcf::DoGetTipo(QString& Texto) {
    QString marca;
    MarcaModeloTipo(QStringLiteral("Obter o tipo da ECF"), marca, Texto);
}

// Padded to six digits, so coupon 42 is returned as "000042" and numbers compared as text keep
// their numeric order.
void TElginEcf::DoGetCOO(QString& COO) {
    COO = Contador(pElgin_NumeroCupom, QStringLiteral("Obter o numero do cupom"), 6, QStringLiteral("COO"), 6);
}

void TElginEcf::DoGetNumeroSerieECF(QString& Texto) {
    Texto = Pergunta(pElgin_NumeroSerie, QString::fromUtf8("Obter o num série da ECF"), 21).left(20).trimmed();
}

void TElginEcf::DoGetNumeroSerieMFD(QString& Texto) {
    Texto = Pergunta(pElgin_NumeroSerieMemoriaMFD, QString::fromUtf8("Obter o número de série da MFD"), 20).trimmed();
}

void TElginEcf::DoGetNumeroECF(QString& Texto) {
    Texto = Pergunta(pElgin_NumeroCaixa, QString::fromUtf8("Obter o número da ECF"), 4).trimmed();
}

void TElginEcf::DoGetNumeroLoja(QString& Texto) {
    Texto = Pergunta(pElgin_NumeroLoja, QString::fromUtf8("Obter o número da Loja"), 4).trimmed();
}

void TElginEcf::DoGetVersaoFirmware(QString& Texto) {
    Texto = Pergunta(pElgin_VersaoFirmware, QString::fromUtf8("Obter o número da versão do Firmware"), 20).trimmed();
}

void TElginEcf::DoGetNumeroUsuario(QString& Texto) {
    Texto =
        Pergunta(pElgin_NumeroSubstituicoesProprietario, QString::fromUtf8("Obter o número do usuário"), 4).trimmed();
}

void TElginEcf::DoGetCodigoNacionalECF(QString& Codigo) {
    Codigo = Contador(pElgin_LeCodigoNacionalIdentificacaoECF, QStringLiteral("Obter o Codigo Nacional de Ident"), 6,
                      QStringLiteral("código nacional"), 6);
}

void TElginEcf::DoGetCCF(QVariant& CCF) {
    // The variant holds a text with its leading zeros, not an integer; the same applies to CDC,
    // CRG and CNF. Code that needs a number has to convert it.
    CCF = Contador(pElgin_ContadorCupomFiscalMFD, QStringLiteral("Obter o CCF"), 6, QStringLiteral("CCF"), 6);
}

void TElginEcf::DoGetCDC(QVariant& CDC) {
    CDC = Contador(pElgin_ContadorComprovantesCreditoMFD, QStringLiteral("Obter o CDC"), 5, QStringLiteral("CDC"), 4);
}

void TElginEcf::DoGetCRG(QVariant& CRG) {
    CRG = Contador(pElgin_ContadorRelatoriosGerenciaisMFD, QStringLiteral("Obter o GRG"), 7, QStringLiteral("GRG"), 6);
}

void TElginEcf::DoGetCNF(QVariant& CNF) {
    CNF = Contador(pElgin_NumeroOperacoesNaoFiscais, QStringLiteral("Obter o GNF"), 7, QStringLiteral("GNF"), 6);
}

void TElginEcf::DoGetCRZ(QString& CRZ) {
    CRZ = Contador(pElgin_NumeroReducoes, QStringLiteral("Obter o CRZ"), 4, QStringLiteral("CRZ"), 4);
}

void TElginEcf::DoGetCRO(QString& CRO) {
    CRO = Contador(pElgin_NumeroIntervencoes, QStringLiteral("Obter o CRO"), 4, QStringLiteral("CRO"), 4);
}

Currency TElginEcf::DoGetGrandeTotal() {
    return Centavos(Pergunta(pElgin_GrandeTotal, QStringLiteral("Obter o GT"), 18), QStringLiteral("GT"));
}

bool TElginEcf::DoGetRZPendente() {
    int pendente = 0;
    Repetido(QStringLiteral("Verificar Z Pendente"), [&] { return ChamarElgin(pElgin_VerificaZPendente, &pendente); });
    // Only 1 means that a reduction is pending. The variable starts at 0, so an answer that was
    // never written counts as not pending.
    return pendente == 1;
}

TDateTime TElginEcf::DoGetDataHora() {
    QString data, hora;
    DataHora(pElgin_DataHoraImpressora, QStringLiteral("Obter a data/hora da ECF"), 6, data, hora);
    return DataDoECF(QStringLiteral("data/hora"), data, true, hora);
}

TDateTime TElginEcf::DoGetDataMovimento() {
    return DataDoECF(QStringLiteral("data do movimento"),
                     Pergunta(pElgin_DataMovimento, QStringLiteral("Obter a Data do Movimento"), 6));
}

TDateTime TElginEcf::DoGetDataHoraUltimaRZ() {
    QString data, hora;
    DataHora(pElgin_DataHoraReducao, QStringLiteral("Obter a Data/Hora da ultima RZ"), 6, data, hora);
    try {
        return DataDoECF(QString::fromUtf8("data/hora da última RZ"), data, true, hora);
    } catch (const EConvertError&) {
        return TDateTime();  // no reduction yet
    }
}

bool TElginEcf::DoGetLigada() {
    // The return code is itself the answer here, so it goes to LigadaMfd and not to TratarRetorno.
    // Asking whether the printer is on therefore does not lead to the question about trying again.
    return LigadaMfd(ChamarElgin(pElgin_VerificaImpressoraLigada), QStringLiteral("Elgin.ini"));
}

// Gathers several queries into one set of bits, starting from the fiscal flags and adding the rest
// with OR. An open drawer and a pending reduction, for instance, give both stGavetaAberta and
// stRZPendente. Each part is a separate exchange with the printer, so the word is not a picture of
// one single moment.
Word TElginEcf::DoGetStatus() {
    Word status = GetFlagsFiscais();
    if (!DoGetLigada()) status |= stDesligada;
    int ack = 0, st1 = 0, st2 = 0;
    // Only the return code is judged, not the status bytes. They are the information being
    // collected, and VerificarRetorno would turn a condition that belongs in the result into an
    // exception.
    VerificarCodigoRetorno(ChamarElgin(pElgin_VerificaEstadoImpressora, &ack, &st1, &st2));
    // The word is a set of bits: a bit already set stays set.
    status |= StatusDeST1(st1);
    if (DoGetGavetaAberta()) status |= stGavetaAberta;
    if (DoGetRZPendente()) status |= stRZPendente;
    return status;
}

Word TElginEcf::DoGetFlagsFiscais() {
    int flags = 0;
    // Makes the query once: the answer of TratarRetorno is not used for a loop as in Repetido. The
    // call is an argument, so it has finished and filled flags before the check begins.
    TratarRetorno(QStringLiteral("Obter Flags Fiscais"), ChamarElgin(pElgin_FlagsFiscais, &flags));
    return FlagsFiscaisMfd(flags);
}

// Joins three separate queries: the reduction data, the first and last COO, and the positions of
// the ISS rates. VerificarRetorno follows each one immediately, because the status it reads
// belongs to the last command only. The first failure raises and stops the rest, without asking
// the operator, so the reader never receives an incomplete set.
IDadosUltimaRZPtr TElginEcf::DoGetDadosUltimaRZ() {
    QByteArray resposta = Buffer(1278);
    VerificarRetorno(ChamarElgin(pElgin_DadosUltimaReducaoMFD, resposta.data()));
    QByteArray inicial = Buffer(7), final = Buffer(7);
    VerificarRetorno(ChamarElgin(pElgin_InicioFimCOOsMFD, inicial.data(), final.data()));
    QByteArray iss = Buffer(48);
    VerificarRetorno(ChamarElgin(pElgin_VerificaIndiceAliquotasIss, iss.data()));
    // The library answers in the layout of the Bematech one.
    return LerDadosUltimaRZBematech(Lido(resposta), Lido(inicial), Lido(final), Lido(iss));
}

Currency TElginEcf::DoGetVendaBruta() {
    return Centavos(Pergunta(pElgin_VendaBruta, QStringLiteral("Obter o Vr Venda Bruta"), 18),
                    QStringLiteral("venda bruta"));
}

// Returns one field of the comma-separated list of partial totals, counted from zero: for "a,b,c",
// 1 gives "b" and 3 gives an empty text because the list is too short. Campo must not be negative,
// as only the upper end is tested. Every call queries the printer again, so reading withdrawals
// and supplies takes two exchanges.
QString TElginEcf::CampoParcial(int Campo) {
    QByteArray resposta = Buffer(446);
    VerificarRetorno(ChamarElgin(pElgin_VerificaTotalizadoresParciais, resposta.data()));
    const QStringList campos = Lido(resposta).split(u',');
    return Campo < campos.size() ? campos[Campo] : QString();
}

Currency TElginEcf::DoGetTotalSangrias() { return Centavos(CampoParcial(5), QStringLiteral("sangrias")); }

Currency TElginEcf::DoGetTotalSuprimentos() { return Centavos(CampoParcial(6), QStringLiteral("suprimentos")); }

Currency TElginEcf::DoGetSubTotal() {
    return Centavos(Pergunta(pElgin_SubTotal, QStringLiteral("Ler o Subtotal do cupom"), 15, '\0'),
                    QStringLiteral("subtotal"));
}

void TElginEcf::DoDownloadSB(const QString&) {}

void TElginEcf::DoGetVersaoSB(QString& Versao) {
    Versao = TString::FilterChars(
        Pergunta(pElgin_VersaoFirmware, QString::fromUtf8("Ler a versão SB"), 8, '\0').trimmed(), u"0123456789", true);
}

IMeiosPgtoPtr TElginEcf::DoGetMeiosPgto() {
    QByteArray resposta = Buffer(919);
    ChamarElgin(pElgin_VerificaFormasPagamentoMFD, resposta.data());
    // The payment methods arrive in the same layout as in the Bematech library, so its reader is
    // shared; a change there affects this class too.
    return LerMeiosPgtoBematech(Lido(resposta));
}

void TElginEcf::DoGetCOOInicialFinal(QString& COOInicial, QString& COOFinal) {
    // DataHora serves here as a plain query for two texts; no date is involved. COOsOuZeros then
    // adjusts both values before they go back to the caller.
    DataHora(pElgin_InicioFimCOOsMFD, QStringLiteral("Obter o COO Inicial e Final"), 6, COOInicial, COOFinal);
    COOsOuZeros(COOInicial, COOFinal);
}

void TElginEcf::DoGetAliquotas(TDoubleArray& Aliquotas) {
    QByteArray resposta = Buffer(80);
    VerificarRetorno(ChamarElgin(pElgin_VerificaAliquotasICMS, resposta.data()));
    const QString texto = Lido(resposta);
    // The first four characters are not a rate: the 15 rates follow them.
    Aliquotas.assign(16, 0);
    // Each rate takes five characters: four digits and one separator. For i = 1 the digits start
    // at position 5, and "1800" becomes 18.0 in place 0; for i = 15 they start at 75 and fill
    // place 14. A blank, a non-numeric text or a position past the end of the answer gives 0
    // instead of an error.
    for (int i = 1; i <= 15; ++i) Aliquotas[std::size_t(i - 1)] = StrToIntDef(texto.mid(i * 5, 4).trimmed(), 0) / 100.0;
}

Byte TElginEcf::DoGetDocumentoAberto() {
    int status = 0;
    TratarRetorno(QStringLiteral("Ler o tipo de documento atual"), ChamarElgin(pElgin_StatusEstendidoMFD, &status));
    // The fiscal flags are passed as a function, so the printer is asked for them only if
    // DocumentoAbertoMfd calls it.
    return DocumentoAbertoMfd(status, [this] { return GetFlagsFiscais(); });
}

bool TElginEcf::DoGetDocumentoCancelavel() {
    int ack = 0, st1 = 0, st2 = 0;
    Repetido(QString::fromUtf8("Verificar se o documento é cancelável"),
             [&] { return ChamarElgin(pElgin_VerificaEstadoImpressora, &ack, &st1, &st2); });
    // Bit 4 of ST2 is the one that VerificarST2 names "Cancelamento não permitido". The test
    // ignores the other bits: 0 and 64 give true, 4 and 68 give false.
    return (st2 & 4) == 0;
}

// ---- Drawer, cutter and settings --------------------------------------------------------------

void TElginEcf::DoAbrirGaveta() {
    Repetido(QStringLiteral("Abrir Gaveta"), [&] { return ChamarElgin(pElgin_AcionaGaveta); });
}

bool TElginEcf::DoGetGavetaAberta() {
    int estado = 0;
    Repetido(QStringLiteral("Verificar o estado da gaveta"),
             [&] { return ChamarElgin(pElgin_VerificaEstadoGaveta, &estado); });
    // The library answers 0 for an open drawer; every other number is taken as closed.
    return estado == 0;
}

bool TElginEcf::DoGetPossuiGuilhotina() {
    int tipo = 0;
    Repetido(QStringLiteral("Verificar tipo de Impressora"),
             [&] { return ChamarElgin(pElgin_VerificaTipoImpressora, &tipo); });
    // The cutter is derived from the printer type: of the codes returned, only 2, 4, 6 and 8 count
    // as models that have one. A new type code is treated as having no cutter until it is added
    // here.
    return tipo == 2 || tipo == 4 || tipo == 6 || tipo == 8;
}

void TElginEcf::DoAcionarGuilhotina() {
    Repetido(QStringLiteral("Acionar a Guilhotina"), [&] { return ChamarElgin(pElgin_AcionaGuilhotinaMFD, 0); });
}

// Programs the methods one by one, in the order of the array. In interactive mode a failure can be
// tried again by the operator; otherwise the first failure raises and ends the loop. The methods
// sent before it have already gone to the printer, as nothing here takes them back.
void TElginEcf::DoProgramarFormasPgto(const TFormasPgtoEcfArray& Formas) {
    for (const TFormasPgtoEcf& forma : Formas) {
        auto chamada = [&] {
            return ChamarElgin(pElgin_ProgramaFormaPagamentoMFD,
                               Bytes(Format(QStringLiteral("%-16.16s"), {forma.Descricao})).constData(),
                               forma.PermiteVinculado ? "1" : "0");
        };
        if (GetProgramacaoInterativa())
            Repetido(QStringLiteral("Programar Formas de Pgto"), chamada);
        else
            VerificarRetorno(chamada());
    }
}

void TElginEcf::DoProgramarLinhasEntreCupons(int Linhas) {
    Repetido(QStringLiteral("Programar linhas entre cupons"),
             [&] { return ChamarElgin(pElgin_LinhasEntreCupons, Linhas); });
}

void TElginEcf::DoEntrarModoTEF() {
    // The base class goes first, so if it raises, input has not been blocked yet. DoSairModoTEF
    // reverses the order: it frees keyboard and mouse first, so they work again even if the base
    // class raises.
    TCustomECF::DoEntrarModoTEF();
    BloquearEntrada(true);
}

void TElginEcf::DoSairModoTEF() {
    BloquearEntrada(false);
    TCustomECF::DoSairModoTEF();
}

// ---- MFD mirror and files --------------------------------------------------------------

void TElginEcf::Espelho(QString& Arquivo, const char* Tipo, const QString& Inicio, const QString& Fim,
                        const char* Usuario, const QString& AcaoDownload, const QString& AcaoEspelho) {
    const QByteArray download = Bytes(PastaDoPrograma() + QStringLiteral("download.mfd"));
    // Arquivo works in both directions: an empty or blank name is replaced by the default path,
    // and the caller reads back where the mirror was written.
    if (Arquivo.trimmed().isEmpty()) Arquivo = PastaDoPrograma() + QStringLiteral("espelho_mfd.txt");
    // These copies live until the method ends, because both lambdas use their pointers, possibly
    // over several attempts.
    const QByteArray arquivo = Bytes(Arquivo), inicio = Bytes(Inicio), fim = Bytes(Fim);
    Repetido(AcaoDownload, [&] {
        return ChamarElgin(pElgin_DownloadMFD, download.constData(), Tipo, inicio.constData(), fim.constData(),
                           Usuario);
    });
    Repetido(AcaoEspelho, [&] {
        return ChamarElgin(pElgin_FormatoDadosMFD, download.constData(), arquivo.constData(), "0", Tipo,
                           inicio.constData(), fim.constData(), Usuario);
    });
}

void TElginEcf::DoGerarEspelhoMFDPorData(QString& Arquivo, const QString&, TDateTime DataInicial, TDateTime DataFinal) {
    // "1" selects a range of dates, sent with six digits and the day first; "2", in
    // DoGerarEspelhoMFDPorCOO, selects a range of coupon numbers. GerarRFD uses the same two
    // numbers, but as int and with the year first in its dates.
    Espelho(Arquivo, "1", FormatDateTime(QStringLiteral("ddmmyy"), DataInicial),
            FormatDateTime(QStringLiteral("ddmmyy"), DataFinal), nullptr, QStringLiteral("Fazer download MFD por Data"),
            QStringLiteral("Gerar Espelho MFD por Data"));
}

void TElginEcf::DoGerarEspelhoMFDPorCOO(QString& Arquivo, const QString& COOInicial, const QString& COOFinal,
                                        const QString& Usuario) {
    // Converting to a number and back removes leading zeros, "0001" becoming "1", and refuses a
    // text that is not a number before any download starts. The local variable keeps the bytes
    // alive while Espelho uses the pointer.
    const QByteArray usuario = Bytes(IntToStr(StrToInt(Usuario)));
    Espelho(Arquivo, "2", COOInicial, COOFinal, usuario.constData(), QStringLiteral("Fazer download MFD por COO"),
            QStringLiteral("Gerar Espelho MFD por COO"));
}

// Needs one call only, as the library writes the final file itself. As in Espelho, a blank Arquivo
// is replaced, here by Padrao in the program folder, and the name chosen is given back to the
// caller. Inicio and Fim must suit Tipo: dates for 1 and coupon numbers for 2.
void TElginEcf::GerarRFD(QString& Arquivo, const char* Padrao, const QString& Inicio, const QString& Fim, int Tipo) {
    if (Arquivo.trimmed().isEmpty()) Arquivo = PastaDoPrograma() + QString::fromLatin1(Padrao);
    const QByteArray arquivo = Bytes(Arquivo), inicio = Bytes(Inicio), fim = Bytes(Fim);
    Repetido(QStringLiteral("Gerando RFD"), [&] {
        return ChamarElgin(pElgin_GeraRFDBinario, inicio.constData(), fim.constData(), Tipo, 0, arquivo.constData());
    });
}

void TElginEcf::DoGerarArquivoMFDPorData(QString& Arquivo, const QString&, TDateTime DataInicial, TDateTime DataFinal,
                                         Byte, Byte) {
    GerarRFD(Arquivo, "ato_mfd_data.txt", FormatDateTime(QStringLiteral("yyyymmdd"), DataInicial),
             FormatDateTime(QStringLiteral("yyyymmdd"), DataFinal), 1);
}

void TElginEcf::DoGerarArquivoMFDPorCOO(QString& Arquivo, const QString& COOInicial, const QString& COOFinal,
                                        const QString&, Byte) {
    GerarRFD(Arquivo, "ato_mfd_coo.txt", COOInicial, COOFinal, 2);
}

void TElginEcf::DoDownloadMF(const QString&) {}

bool TElginEcf::DoGerarIdentificacaoPAFECF(const TIdentificacaoPAFECF&) { return false; }

void TElginEcf::DoGetArquivoRelatorio(Byte Tipo, QString& Arquivo) {
    // Types 0 and 1 share one file and type 2 has another. For a higher type the name that came in
    // is kept, and if it is not empty it still goes through CaminhoDadosEcf below.
    if (Tipo <= 1) Arquivo = QStringLiteral("impressao.txt");
    if (Tipo == 2) Arquivo = QStringLiteral("download.txt");
    // "C:\" of the vendor's program: here the station's data folder.
    if (!Arquivo.isEmpty()) Arquivo = CaminhoDadosEcf(Arquivo);
}

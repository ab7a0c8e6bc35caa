/*
 * Drives a Bematech fiscal printer through three vendor libraries whose entry points are bound by
 * name at run time. Driver objects share one reference-counted set of handles and function
 * pointers: the first object loads it and the last one frees it. Most operations wrap one library
 * call in a lambda and hand it to Repetido, which sends it, checks the return code, reads back the
 * printer's status bytes and may ask whether to send it again. Questions fill byte buffers that
 * are then decoded into texts, amounts, dates or objects. Since bemafi32.ini names the libraries
 * and holds the port settings, it must exist before the first object is created.
 */
#include "uBematechEcfImpl.h"

#include "uEcfComum.h"

#include <Cp1252.h>
#include <IniFiles.h>
#include <Math.h>
#include <MessageHook.h>
#include <SysUtils.h>
#include <uAppCoreLogger.h>
#include <uAppCoreSistema.h>
#include <uAppCoreString.h>
#include <ztFunc.h>

#include <QFileInfo>
#include <QRegularExpression>

#include <cmath>

using namespace uEcfComum;

namespace uBematechEcfImpl_impl {

// The entry points of "bemafi32.dll", in the order they are bound.
#define QD_BEMATECH_PONTOS(X)                                 \
    X(Bematech_FI_AbrePortaSerial)                            \
    X(Bematech_FI_FechaPortaSerial)                           \
    X(Bematech_FI_AbreCupom)                                  \
    X(Bematech_FI_AbreCupomMFD)                               \
    X(Bematech_FI_VendeItem)                                  \
    X(Bematech_FI_VendeItemDepartamento)                      \
    X(Bematech_FI_FechaCupomResumido)                         \
    X(Bematech_FI_IniciaFechamentoCupom)                      \
    X(Bematech_FI_EfetuaFormaPagamento)                       \
    X(Bematech_FI_EfetuaFormaPagamentoDescricaoForma)         \
    X(Bematech_FI_TerminaFechamentoCupom)                     \
    X(Bematech_FI_FechaCupom)                                 \
    X(Bematech_FI_CancelaItemAnterior)                        \
    X(Bematech_FI_CancelaItemGenerico)                        \
    X(Bematech_FI_CancelaCupom)                               \
    X(Bematech_FI_AumentaDescricaoItem)                       \
    X(Bematech_FI_UsaUnidadeMedida)                           \
    X(Bematech_FI_EstornoFormasPagamento)                     \
    X(Bematech_FI_AcrescimoDescontoItemMFD)                   \
    X(Bematech_FI_AbreComprovanteNaoFiscalVinculado)          \
    X(Bematech_FI_UsaComprovanteNaoFiscalVinculado)           \
    X(Bematech_FI_FechaComprovanteNaoFiscalVinculado)         \
    X(Bematech_FI_SegundaViaNaoFiscalVinculadoMFD)            \
    X(Bematech_FI_RelatorioGerencial)                         \
    X(Bematech_FI_FechaRelatorioGerencial)                    \
    X(Bematech_FI_AbreRelatorioGerencialMFD)                  \
    X(Bematech_FI_UsaRelatorioGerencialMFD)                   \
    X(Bematech_FI_UsaRelatorioGerencialMFDTEF)                \
    X(Bematech_FI_RecebimentoNaoFiscal)                       \
    X(Bematech_FI_Sangria)                                    \
    X(Bematech_FI_Suprimento)                                 \
    X(Bematech_FI_AbreRecebimentoNaoFiscalMFD)                \
    X(Bematech_FI_EfetuaFormaPagamentoMFD)                    \
    X(Bematech_FI_IniciaFechamentoRecebimentoNaoFiscalMFD)    \
    X(Bematech_FI_EfetuaRecebimentoNaoFiscalMFD)              \
    X(Bematech_FI_FechaRecebimentoNaoFiscalMFD)               \
    X(Bematech_FI_CancelaRecebimentoNaoFiscalMFD)             \
    X(Bematech_FI_LeituraX)                                   \
    X(Bematech_FI_LeituraXSerial)                             \
    X(Bematech_FI_ReducaoZ)                                   \
    X(Bematech_FI_LeituraMemoriaFiscalData)                   \
    X(Bematech_FI_LeituraMemoriaFiscalReducao)                \
    X(Bematech_FI_LeituraMemoriaFiscalSerialData)             \
    X(Bematech_FI_LeituraMemoriaFiscalSerialReducao)          \
    X(Bematech_FI_LeituraMemoriaFiscalDataMFD)                \
    X(Bematech_FI_LeituraMemoriaFiscalReducaoMFD)             \
    X(Bematech_FI_LeituraMemoriaFiscalSerialDataMFD)          \
    X(Bematech_FI_LeituraMemoriaFiscalSerialReducaoMFD)       \
    X(Bematech_FI_DataMovimentoUltimaReducaoMFD)              \
    X(Bematech_FI_Autenticacao)                               \
    X(Bematech_FI_VerificaEstadoGaveta)                       \
    X(Bematech_FI_AcionaGaveta)                               \
    X(Bematech_FI_AcionaGuilhotinaMFD)                        \
    X(Bematech_FI_AvancaPapelAcionaGuilhotinaMFD)             \
    X(Bematech_FI_AberturaDoDia)                              \
    X(Bematech_FI_ImprimeConfiguracoesImpressora)             \
    X(Bematech_FI_NumeroSerie)                                \
    X(Bematech_FI_MarcaModeloTipoImpressoraMFD)               \
    X(Bematech_FI_DataHoraGravacaoUsuarioSWBasicoMFAdicional) \
    X(Bematech_FI_NumeroSerieMFD)                             \
    X(Bematech_FI_ProgramaAliquota)                           \
    X(Bematech_FI_NomeiaTotalizadorNaoSujeitoIcms)            \
    X(Bematech_FI_NomeiaRelatorioMeiosDePagamento)            \
    X(Bematech_FI_AbreRelatorioMeiosPagamento)                \
    X(Bematech_FI_UsaRelatorioMeiosPagamento)                 \
    X(Bematech_FI_FechaRelatorioMeiosPagamento)               \
    X(Bematech_FI_ProgramaArredondamento)                     \
    X(Bematech_FI_ProgramaTruncamento)                        \
    X(Bematech_FI_LinhasEntreCupons)                          \
    X(Bematech_FI_EspacoEntreLinhas)                          \
    X(Bematech_FI_ProgramaHorarioVerao)                       \
    X(Bematech_FI_VerificaImpressoraLigada)                   \
    X(Bematech_FI_VerificaTotalizadoresParciais)              \
    X(Bematech_FI_VerificaModoOperacao)                       \
    X(Bematech_FI_VerificaTotalizadoresNaoFiscais)            \
    X(Bematech_FI_VerificaTruncamento)                        \
    X(Bematech_FI_VerificaAliquotasIss)                       \
    X(Bematech_FI_VerificaIndiceAliquotasIss)                 \
    X(Bematech_FI_VerificaRecebimentoNaoFiscal)               \
    X(Bematech_FI_VerificaReducaoZAutomatica)                 \
    X(Bematech_FI_VerificaTipoImpressora)                     \
    X(Bematech_FI_VerificaFormasPagamento)                    \
    X(Bematech_FI_VerificaEpromConectada)                     \
    X(Bematech_FI_VerificaEstadoImpressora)                   \
    X(Bematech_FI_ClicheProprietario)                         \
    X(Bematech_FI_NumeroCaixa)                                \
    X(Bematech_FI_NumeroLoja)                                 \
    X(Bematech_FI_VersaoFirmware)                             \
    X(Bematech_FI_VersaoFirmwareMFD)                          \
    X(Bematech_FI_CGC_IE)                                     \
    X(Bematech_FI_NumeroCupom)                                \
    X(Bematech_FI_MinutosImprimindo)                          \
    X(Bematech_FI_MinutosLigada)                              \
    X(Bematech_FI_NumeroSubstituicoesProprietario)            \
    X(Bematech_FI_NumeroIntervencoes)                         \
    X(Bematech_FI_NumeroReducoes)                             \
    X(Bematech_FI_NumeroCuponsCancelados)                     \
    X(Bematech_FI_NumeroOperacoesNaoFiscais)                  \
    X(Bematech_FI_DataHoraImpressora)                         \
    X(Bematech_FI_DataHoraReducao)                            \
    X(Bematech_FI_DataMovimento)                              \
    X(Bematech_FI_ContadoresTotalizadoresNaoFiscais)          \
    X(Bematech_FI_ContadorComprovantesCreditoMFD)             \
    X(Bematech_FI_ContadorRelatoriosGerenciaisMFD)            \
    X(Bematech_FI_ContadorCupomFiscalMFD)                     \
    X(Bematech_FI_GrandeTotal)                                \
    X(Bematech_FI_GrandeTotalCriptografado)                   \
    X(Bematech_FI_Descontos)                                  \
    X(Bematech_FI_Acrescimos)                                 \
    X(Bematech_FI_Cancelamentos)                              \
    X(Bematech_FI_DadosUltimaReducao)                         \
    X(Bematech_FI_DadosUltimaReducaoMFD)                      \
    X(Bematech_FI_InicioFimGTsMFD)                            \
    X(Bematech_FI_InicioFimCOOsMFD)                           \
    X(Bematech_FI_SubTotal)                                   \
    X(Bematech_FI_RetornoAliquotas)                           \
    X(Bematech_FI_ValorPagoUltimoCupom)                       \
    X(Bematech_FI_ValorFormaPagamento)                        \
    X(Bematech_FI_ValorTotalizadorNaoFiscal)                  \
    X(Bematech_FI_VendaBruta)                                 \
    X(Bematech_FI_DownloadSB)                                 \
    X(Bematech_FI_VerificaFormasPagamentoMFD)                 \
    X(Bematech_FI_VerificaZPendente)                          \
    X(Bematech_FI_StatusEstendidoMFD)                         \
    X(Bematech_FI_UltimoItemVendido)                          \
    X(Bematech_FI_FlagsFiscais)                               \
    X(Bematech_FI_SimboloMoeda)                               \
    X(Bematech_FI_RetornoImpressora)                          \
    X(Bematech_FI_RetornoImpressoraMFD)                       \
    X(Bematech_FI_HabilitaDesabilitaRetornoEstendidoMFD)      \
    X(Bematech_FI_ModeloImpressora)                           \
    X(Bematech_FI_ProgramaFormaPagamentoMFD)                  \
    X(Bematech_FI_EspelhoMFD)                                 \
    X(Bematech_FI_ArquivoMFD)                                 \
    X(Bematech_FI_NomeiaRelatorioIdentificacaoPAFECF)         \
    X(Bematech_FI_IdentificacaoPAFECF)                        \
    X(Bematech_FI_DownloadMF)                                 \
    X(Bematech_FI_DownloadMFD)                                \
    X(Bematech_FI_FormatoDadosMFD)                            \
    X(Bematech_FI_IniciaModoTEF)                              \
    X(Bematech_FI_FinalizaModoTEF)                            \
    X(Bematech_FI_UsaComprovanteNaoFiscalVinculadoTEF)        \
    X(Bematech_FI_RelatorioGerencialTEF)                      \
    X(Bematech_FI_EstornoNaoFiscalVinculadoPosteriorMFD)

// The enumerator value is the slot in TBibliotecas::Pontos and also the index in NomesPontos. Enum
// and names expand from the same macro list, so a new bemafi32 entry point needs just one line
// there, plus the new total in the static_assert.
enum TPonto : int {
#define QD_BEMATECH_ENUM(Nome) p##Nome,
    QD_BEMATECH_PONTOS(QD_BEMATECH_ENUM)
#undef QD_BEMATECH_ENUM
        pgenkkey,
    // The last two points are added by hand because they live in other libraries: pgenkkey in
    // sign_bema and this one in bemamfd2. The binding loop for bemafi32 stops at pgenkkey, so
    // points of other libraries must stay behind it.
    pBemaGeraRegistrosTipoE,
    TotalPontos
};

// Exported names in enum order, stringized from the same list. CarregarBiblioteca looks up slot p
// by NomesPontos[p], so the two names written by hand must follow the order of the two enumerators
// written by hand.
const char* const NomesPontos[] = {
#define QD_BEMATECH_NOME(Nome) #Nome,
    QD_BEMATECH_PONTOS(QD_BEMATECH_NOME)
#undef QD_BEMATECH_NOME
        "genkkey",
    "BemaGeraRegistrosTipoE",
};
// Catches a name or enumerator added on one side only. It compares counts, not order: swapping the
// last two names would still compile and bind each of them to the wrong slot.
static_assert(std::size(NomesPontos) == TotalPontos && TotalPontos == 146);

// What every driver object of the process shares.
struct TBibliotecas {
    // Number of driver objects alive. With two objects it goes 1 (load), 2 (nothing to do), then
    // back to 1 (keep) and 0 (free).
    int Cargas = 0;
    void* Bemafi32 = nullptr;
    void* SignBema = nullptr;
    void* BemaMfd2 = nullptr;
    // Untyped addresses indexed by TPonto. The real signature is known only at the call, where
    // Chamar rebuilds it from the arguments.
    std::array<void*, TotalPontos> Pontos{};

    // Clears the pointers before the libraries go, so no slot is left aiming at unloaded code.
    // After a load that stopped halfway some handles are still null here. Resetting the handles
    // lets a later load start from the same state as the first.
    void Liberar() {
        Pontos.fill(nullptr);
        for (void** b : {&Bemafi32, &SignBema, &BemaMfd2}) {
            LiberarBibliotecaEcf(*b);
            *b = nullptr;
        }
    }
};

// A function-local static is built on first use, so a driver object created during the start-up of
// another source file still finds it ready.
TBibliotecas& Bibliotecas() {
    static TBibliotecas bibliotecas;
    return bibliotecas;
}

// Calls the entry point with the arguments as given: texts as zero-terminated
// Windows-1252 bytes, buffers as char*, integers and integer variables.
template <class... TArgs>
int Chamar(TPonto Ponto, TArgs... Args) {
    using TFuncao = int (*)(TArgs...);
    // The function type is deduced from the arguments, so the compiler can't check it against the
    // library: a Byte where the library reads an int, or a missing argument, compiles and corrupts
    // the call. That is why callers cast to int and pass literals as plain char pointers. The slot
    // is bound only while at least one driver object exists.
    return reinterpret_cast<TFuncao>(Bibliotecas().Pontos[Ponto])(Args...);
}

// The markup of closing messages and reports and what the printer takes for
// it. Double width ends with ESC "W" "0": the zero byte of ESC "W" 0 would
// end the text handed over and cut the rest of the message.
struct TMarca {
    // The text that is searched for, in either case, so <B> works like <b>.
    const char* Tag;
    const char* Comando;
};
// The escape byte stands in a literal of its own because a hex escape swallows all hex digits that
// follow: written in one piece, the letters E and F would become part of the number. The s tags
// map to nothing and so vanish even when the others become commands.
const TMarca Marcas[] = {
    {"<b>",
     "\x1b"
     "E"},
    {"</b>",
     "\x1b"
     "F"},
    {"<s>", ""},
    {"</s>", ""},
    {"<e>",
     "\x1b"
     "W\x01"},
    {"</e>",
     "\x1b"
     "W0"},
    {"<c>", "\x1b\x0f"},
    {"</c>", "\x12"},
};

// With Remover false a closing message such as <b>Total</b> becomes ESC E, Total, ESC F; with
// Remover true just Total is left. Tags that are not in the table stay in the text as they are.
QString TrocarMarcas(QString Texto, bool Remover) {
    for (const TMarca& m : Marcas)
        Texto.replace(QString::fromLatin1(m.Tag), Remover ? QString() : QString::fromLatin1(m.Comando),
                      Qt::CaseInsensitive);
    return Texto;
}

// Return codes that VerificarRetorno turns into an exception. Zero is an error here, unlike in
// many C interfaces; a code missing from the table, such as 1, passes.
const struct {
    int Codigo;
    const char* Mensagem;
} Retornos[] = {
    {0, "Erro de Comunicação com a ECF"},
    {-1, "Erro de Execução na Função"},
    {-2, "Parâmetro Inválido"},
    {-3, "Alíquota não programada"},
    {-4, "O arquivo de inicialização BemaFI32.ini não foi encontrado"},
    {-5, "Erro ao Abrir a Porta de Comunicação"},
    {-6, "Impressora desligada ou desconectada"},
    {-19, "Parâmetro diferentes"},
    {-24, "Forma de pagamento não programada."},
};

// Indexed by bit number: entry 0 belongs to the bit of value 1, entry 7 to the bit of value 128.
// Reordering the texts would change the meaning of the errors raised in VerificarImpressora.
const char* const BitsST2[] = {
    "Comando não Executado",      "CNPJ/IE não programados",
    "Cancelamento não permitido", "Capacidade de alíquotas esgotada",
    "Alíquota não programada",    "Erro na memória RAM",
    "Memória fiscal cheia",       "Tipo de parâmetro do método inválido",
};

// Keyed by the model name as the printer reports it. DoGetCodigoNacionalECF compares the whole
// text, so MP-20 FI II does not match the entry MP-20 FI.
const struct {
    const char* Modelo;
    const char* Codigo;
} CodigosNacionais[] = {
    {"ECF-IF MP-20 FI", "030202"}, {"Kit ECF-IF FM-20 FI", "030101"},
    {"MP-20 FI", "030201"},        {"MP-20 FI DUAL", "030301"},
    {"MP-20 FI DUAL R", "030401"}, {"MP-20 FI II", "030502"},
    {"MP-20 FI II R", "030601"},   {"MP-20 FI R", "030701"},
    {"MP-2000 TH FI", "030801"},   {"MP-2100 TH FI", "030901"},
    {"MP-25 FI", "031001"},        {"MP-30 FI", "031101"},
    {"MP-3000 TH FI", "031901"},   {"MP-40 FI", "031201"},
    {"MP-40 FI II", "031302"},     {"MP-40 FI II R", "031401"},
    {"MP-45 FI", "031501"},        {"MP-50 FI", "031602"},
    {"MP-6000 TH FI", "031701"},   {"MP-6100 TH FI", "031801"},
};

int CodigoBematech() { return 4; }
void Bematech(QString& Texto) { Texto = QStringLiteral("Bematech"); }

// A library the settings name: [Bibliotecas] Chave, "lib<Chave>.so" in the
// program's folder by default.
QString ArquivoBiblioteca(const TIniFile& Ini, const QString& Chave) {
    // With no key for sign_bema, for instance, the name becomes libsign_bema.so. A relative name
    // is joined to the program's folder rather than to the current directory, so the result does
    // not depend on where the program was started.
    const QString arquivo =
        Ini.ReadString(QStringLiteral("Bibliotecas"), Chave, QStringLiteral("lib") + Chave + QStringLiteral(".so"));
    return QFileInfo(arquivo).isAbsolute() ? arquivo : PastaDoPrograma() + arquivo;
}

}  // namespace uBematechEcfImpl_impl

using namespace uBematechEcfImpl_impl;

const std::array<TBematechErrRec, 218>& ErrosBematech() { return ErrosEcf(); }

// The framework is handed the address of this object by RegistrarBematechEcf, so it has to outlive
// that call. A static keeps it at one address until the program ends.
const TClasseEcf& TBematechEcf::ClasseBematech() {
    static const TClasseEcf classe{"TBematechEcf", &CodigoBematech, &Bematech, &Bematech};
    return classe;
}

// Shows the shared count: 0 means that no library is loaded, also after a first load that failed.
int TBematechEcf::CargasBiblioteca() { return Bibliotecas().Cargas; }

void RegistrarBematechEcf() { GetEcfFramework().RegistrarECF(&TBematechEcf::ClasseBematech()); }

// If loading throws, the object never comes into being and its destructor does not run.
// CarregarBiblioteca therefore has to undo its own count instead of leaving that to
// DescarregarBiblioteca.
TBematechEcf::TBematechEcf() { CarregarBiblioteca(); }

TBematechEcf::~TBematechEcf() { DescarregarBiblioteca(); }

// The settings are expected beside the program, and a missing file is an error rather than
// something to create. Both the loading of the libraries and DoConfigurarPorta depend on this
// check, as they go on to read or write the file.
void TBematechEcf::CaminhoIni(QString& Caminho) {
    Caminho = PastaDoPrograma() + QStringLiteral("bemafi32.ini");
    if (!QFileInfo::exists(Caminho))
        throw EFOpenError(Format(QString::fromUtf8("Arquivo %s não encontrado"), {Caminho}));
}

// Loads and binds for the first object only; later objects just raise the count. The steps run in
// a fixed order: find the settings, check the version, repair the settings, then load the three
// libraries and look up their entry points. Any exception on the way undoes everything and goes on
// to the caller.
void TBematechEcf::CarregarBiblioteca() {
    TBibliotecas& b = Bibliotecas();
    if (++b.Cargas > 1) return;
    try {
        QString caminho;
        CaminhoIni(caminho);
        TIniFile ini(caminho);
        const QString bemafi32 = ArquivoBiblioteca(ini, QStringLiteral("bemafi32"));
        quint16 versao[4] = {};
        GetFileVersion(bemafi32, versao[0], versao[1], versao[2], versao[3]);
        const quint16 minima[4] = {6, 1, 1, 6};
        if (std::lexicographical_compare(std::begin(versao), std::end(versao), std::begin(minima), std::end(minima)))
            throw uAppCore::EValidationError(
                Format(QString::fromUtf8("A versão da BEMAFI32.DLL não é suportada. Versão mínima suportada: "
                                         "%d.%d.%d.%d"),
                       {6, 1, 1, 6}));
        // A missing key reads as 0 through the default and is treated like an explicit 0. After
        // the notice the value 1 is written back, so the next start finds the key in order and
        // does not ask again. This happens before the library that uses the file is loaded.
        if (ini.ReadString(QStringLiteral("MFD"), QStringLiteral("Impressora"), QStringLiteral("0")) ==
            QStringLiteral("0")) {
            Perguntar(OnPergunta,
                      QString::fromUtf8("A chave [MFD]\\Impressora do arquivo bemafi32.ini não está configurada "
                                        "corretamente. O valor será corrigido automaticamente"),
                      QStringLiteral("Aviso"), MB_OK | MB_ICONWARNING);
            ini.WriteString(QStringLiteral("MFD"), QStringLiteral("Impressora"), QStringLiteral("1"));
        }
        b.Bemafi32 = CarregarBibliotecaEcf(bemafi32, QStringLiteral("bemafi32.dll"));
        // Binds all points up front and checks each one at once, so a library lacking one of them
        // is noticed at creation and not in the middle of a sale.
        for (int p = 0; p < pgenkkey; ++p) {
            b.Pontos[p] = FuncaoBibliotecaEcf(b.Bemafi32, NomesPontos[p]);
            VerificarFuncao(b.Pontos[p], NomesPontos[p]);
        }
        b.SignBema =
            CarregarBibliotecaEcf(ArquivoBiblioteca(ini, QStringLiteral("sign_bema")), QStringLiteral("sign_bema.dll"));
        b.Pontos[pgenkkey] = FuncaoBibliotecaEcf(b.SignBema, NomesPontos[pgenkkey]);
        VerificarFuncao(b.Pontos[pgenkkey], NomesPontos[pgenkkey]);
        b.BemaMfd2 =
            CarregarBibliotecaEcf(ArquivoBiblioteca(ini, QStringLiteral("bemamfd2")), QStringLiteral("bemamfd2.dll"));
        b.Pontos[pBemaGeraRegistrosTipoE] = FuncaoBibliotecaEcf(b.BemaMfd2, NomesPontos[pBemaGeraRegistrosTipoE]);
        VerificarFuncao(b.Pontos[pBemaGeraRegistrosTipoE], NomesPontos[pBemaGeraRegistrosTipoE]);
    } catch (...) {
        // Nothing stays bound and the count is back at 0: the next driver
        // object binds again instead of calling entry points never found.
        b.Liberar();
        // Only the first object gets this far, so the count was 1 and no other object is relying
        // on the pointers just cleared.
        b.Cargas = 0;
        throw;
    }
}

// Counterpart of CarregarBiblioteca, run once per object from the destructor. While other objects
// live, only the count changes; the last one frees the libraries, after which Chamar must not be
// used until a new object is created.
void TBematechEcf::DescarregarBiblioteca() {
    TBibliotecas& b = Bibliotecas();
    if (--b.Cargas > 0) return;
    b.Liberar();
    b.Cargas = 0;
}

// Looks only at the code the library function returned. Codes outside the table are let through on
// purpose of the table lookup alone; whether the printer accepted the command is then read by
// VerificarImpressora.
void TBematechEcf::VerificarRetorno(int Codigo) {
    for (const auto& r : Retornos)
        if (r.Codigo == Codigo) throw EECFError(0, QString::fromUtf8(r.Mensagem));
}

// Asks the library for the printer's answer to the last command and raises the first problem
// found. The fields are cleared first so that a call that writes nothing can't leave the previous
// command's status to be judged again. ST3 is read and checked only when DoAbrirPortaSerial found
// the extended answer working.
void TBematechEcf::VerificarImpressora() {
    FUltimoACK = FUltimoST1 = FUltimoST2 = FUltimoST3 = 0;
    if (FRetornoEstendido)
        Chamar(pBematech_FI_RetornoImpressoraMFD, &FUltimoACK, &FUltimoST1, &FUltimoST2, &FUltimoST3);
    else
        Chamar(pBematech_FI_RetornoImpressora, &FUltimoACK, &FUltimoST1, &FUltimoST2);
    // 21 is the NAK byte and 6 the ACK byte. With any other value, the initial 0 included, the
    // status bytes are not evaluated and the method returns without an error.
    if (FUltimoACK == 21) throw EECFError(0, QStringLiteral("A Impressora retornou NAK."));
    if (FUltimoACK != 6) return;
    VerificarBitsST1(FUltimoST1);
    // Goes from the highest bit down and reports one error only. ST2 = 65 has bits 6 and 0 set, so
    // the message is the one for a full fiscal memory and the general one of bit 0 is not shown;
    // bit 0 speaks only when it stands alone.
    for (int bit = 7; bit >= 0; --bit)
        if (FUltimoST2 & (1 << bit)) throw EECFError(0, QString::fromUtf8(BitsST2[bit]));
    if (FRetornoEstendido) VerificarErroST3(FUltimoST3, QStringLiteral("Bematech"));
}

// The return code comes first: when it already tells of a failed communication, the exception
// leaves before another question is put to the printer.
void TBematechEcf::VerificarComando(int Codigo) {
    VerificarRetorno(Codigo);
    VerificarImpressora();
}

// Judges a command that has already been sent, since Codigo is its result. Returns true only when
// PerguntarNovamente does, meaning the caller should send the command again. With retries switched
// off the exception goes straight to the caller. Only EECFError leads to the question; other
// exceptions pass through.
bool TBematechEcf::ExecutarComando(const QString& Acao, int Codigo) {
    if (!GetTentarNovamenteEmErro()) {
        VerificarComando(Codigo);
        return false;
    }
    try {
        VerificarComando(Codigo);
        return false;
    } catch (const EECFError& e) {
        // TEF mode is left before the question appears, so the question is not put while that mode
        // is still on.
        SairModoTEF();
        return PerguntarNovamente(OnPergunta, Acao, e);
    }
}

template <class TChamada>
void TBematechEcf::Repetido(const QString& Acao, TChamada Chamada) {
    // Chamada runs anew on every pass, so it must build its buffers inside itself and be fit to be
    // sent twice. Capturing locals by reference is fine because the lambda never outlives this
    // loop. The template is defined ahead of its uses in this source file; code elsewhere could
    // not instantiate it.
    while (ExecutarComando(Acao, Chamada())) {
    }
}

// Both keys come from one call to the signing library. The result is passed on unchecked, and
// PrepararMFD is the place that treats 0 as a failure. This library is not the printer's, so no
// status bytes are read afterwards.
int TBematechEcf::ObterChavesAssinatura(QString& Chave1, QString& Chave2) {
    QByteArray chave1 = Buffer(256, '\0'), chave2 = Buffer(256, '\0');
    const int resultado = Chamar(pgenkkey, chave1.data(), chave2.data());
    Chave1 = Lido(chave1);
    Chave2 = Lido(chave2);
    return resultado;
}

// ---- Port ------------------------------------------------------------------------------

void TBematechEcf::DoAbrirPortaSerial(const QString&) {
    // The port is not an argument: the library takes none and the parameter is ignored. Port and
    // speed are what DoConfigurarPorta stores in bemafi32.ini. Codes -5 and -4 are handled here,
    // before any command goes to the printer.
    const int codigo = Chamar(pBematech_FI_AbrePortaSerial);
    if (codigo == -5) throw EECFError(0, QString::fromUtf8("Erro ao abrir a porta de comunicação"));
    if (codigo == -4)
        throw EECFError(0, QString::fromUtf8("O arquivo de inicialização BemaFI32.ini não foi encontrado"));
    Logger()->Debug(QStringLiteral("Habilitando retorno extendido"));
    try {
        // Switches the extended answer on and then sends a harmless status question to see whether
        // the printer still replies. Only VerificarRetorno is used, because VerificarImpressora
        // would need FRetornoEstendido, which is just being decided here.
        VerificarRetorno(Chamar(pBematech_FI_HabilitaDesabilitaRetornoEstendidoMFD, "1"));
        int ack = 0, st1 = 0, st2 = 0;
        VerificarRetorno(Chamar(pBematech_FI_VerificaEstadoImpressora, &ack, &st1, &st2));
        FRetornoEstendido = true;
    } catch (const EECFError&) {
        // A printer without the extended answer: the plain one is read instead.
        Chamar(pBematech_FI_HabilitaDesabilitaRetornoEstendidoMFD, "0");
        // From here on VerificarImpressora reads three values instead of four and leaves ST3
        // alone. The error itself ends here, so a printer without the extended answer still opens
        // normally.
        FRetornoEstendido = false;
    }
    Logger()->Debug(QStringLiteral("Retorno extendido habilitado com sucesso"));
}

void TBematechEcf::DoFecharPortaSerial() {
    // Stricter than VerificarRetorno: anything but 1 is an error, including codes that are not in
    // its table. The printer's status is not read, as the port may already be closed.
    if (Chamar(pBematech_FI_FechaPortaSerial) != 1) throw EECFError(0, QStringLiteral("Erro tentando liberar a porta"));
}

// Only stores the settings; it neither opens nor reopens the port. A missing settings file raises
// the error of CaminhoIni before anything is written.
void TBematechEcf::DoConfigurarPorta(const QString& Porta, const QString& BaudRate) {
    QString caminho;
    CaminhoIni(caminho);
    TIniFile ini(caminho);
    ini.WriteString(QStringLiteral("Sistema"), QStringLiteral("Porta"), Porta);
    ini.WriteString(QStringLiteral("Sistema"), QStringLiteral("BaudRate"), BaudRate);
}

// ---- Coupon and items ----------------------------------------------------------------------

void TBematechEcf::DoAbrirCupom(IConsumidorEcf& Consumidor, QString& COO) {
    // Each Bytes(...) is a temporary that lives until the end of the full expression, that is
    // until the library call has returned. Storing constData() in a variable before the call would
    // leave a dangling pointer. The same pattern is used in all the lambdas below. The name is cut
    // to 30 characters.
    Repetido(QStringLiteral("Abrir o Cupom Fiscal"), [&] {
        return Chamar(pBematech_FI_AbreCupomMFD, Bytes(Consumidor.GetCPFCNPJ()).constData(),
                      Bytes(Consumidor.GetNome().left(30)).constData(), Bytes(Consumidor.GetEndereco()).constData());
    });
    // Read after the coupon was opened, so the number returned is the one the printer reports for
    // this coupon.
    GetCOO(COO);
}

// Common end of both ways of selling, by rate position and by rate text; they differ only in the
// Aliquota text they build. Code and description are padded to 13 and 29 characters. TipoDesconto
// 1 marks Desconto as a percentage and any other value as an amount of money.
void TBematechEcf::EnviarItem(const QString& Codigo, const QString& Descricao, const QString& Aliquota,
                              double Quantidade, Currency ValorUnitario, Byte TipoDesconto, Currency Desconto,
                              bool TresCasasDecimais) {
    // Currency counts in ten-thousandths, so 100 units are 0.01. The check comes before Repetido:
    // a price of 0 or of 100000 raises an error without a command being sent and without a
    // question about trying again.
    if (ValorUnitario < Currency::FromUnits(100) || ValorUnitario >= Currency(100000))
        throw EArgumentoInvalido(QString::fromUtf8("Valor unitário fora da faixa 0,01 .. 99.999,99"));
    Repetido(QStringLiteral("Vender Item"), [&] {
        return Chamar(pBematech_FI_VendeItem, Bytes(TString::PadLeft(Codigo, 13)).constData(),
                      Bytes(TString::PadRight(Descricao, 29)).constData(), Bytes(Aliquota).constData(), "F",
                      Bytes(FormatFloat(QStringLiteral("0.000"), Quantidade)).constData(), TresCasasDecimais ? 3 : 2,
                      Bytes(Dinheiro(ValorUnitario.ToDouble())).constData(), TipoDesconto == 1 ? "%" : "$",
                      Bytes(Dinheiro(Desconto.ToDouble())).constData());
    });
}

// Names the rate by its position in the printer, always with two digits: position 3 goes to
// TextoAliquota as 03. The unnamed parameter is not sent.
void TBematechEcf::DoVenderItem(const QString& Codigo, const QString& Descricao, Byte Tributacao, int PosicaoAliquota,
                                double Quantidade, const QString&, Currency ValorUnitario, Byte TipoDesconto,
                                Currency Desconto, bool TresCasasDecimais) {
    EnviarItem(Codigo, Descricao, TextoAliquota(Tributacao, Format(QStringLiteral("%.2d"), {PosicaoAliquota})),
               Quantidade, ValorUnitario, TipoDesconto, Desconto, TresCasasDecimais);
}

// Same as DoVenderItem, but the rate text comes from the caller and is passed to TextoAliquota
// unchanged.
void TBematechEcf::DoVenderItemPorAliquota(const QString& Codigo, const QString& Descricao, Byte Tributacao,
                                           const QString& Aliquota, double Quantidade, const QString&,
                                           Currency ValorUnitario, Byte TipoDesconto, Currency Desconto,
                                           bool TresCasasDecimais) {
    EnviarItem(Codigo, Descricao, TextoAliquota(Tributacao, Aliquota), Quantidade, ValorUnitario, TipoDesconto,
               Desconto, TresCasasDecimais);
}

// The item number is sent without leading zeros, item 7 as 7, whereas DoAcrescimoDescontoItem
// sends 007 to its own entry point.
void TBematechEcf::DoCancelarItem(int Item) {
    Repetido(QStringLiteral("Cancelar o item"),
             [&] { return Chamar(pBematech_FI_CancelaItemGenerico, Bytes(IntToStr(Item)).constData()); });
}

void TBematechEcf::DoCancelarCupom() {
    Repetido(QStringLiteral("Cancelar o cupom"), [&] { return Chamar(pBematech_FI_CancelaCupom); });
}

void TBematechEcf::DoAcrescimoDescontoItem(int Item, Byte Tipo, Currency Valor) {
    // Worked out once before the loop, so a repeated command carries exactly the same type, sign
    // and amount as the first one.
    const TAcrescimoDescontoMfd a = AcrescimoDescontoMfd(Tipo, Valor);
    Repetido(QStringLiteral("Aplicar acresc/desconto no item"), [&] {
        return Chamar(pBematech_FI_AcrescimoDescontoItemMFD, Bytes(Format(QStringLiteral("%.3d"), {Item})).constData(),
                      Bytes(a.Tipo).constData(), Bytes(a.Sinal).constData(), Bytes(a.Valor).constData());
    });
}

void TBematechEcf::DoEfetuarPagamento(const QString& FormaPgto, const QString&, Currency Valor) {
    Repetido(QStringLiteral("Efetuar Pgto"), [&] {
        return Chamar(pBematech_FI_EfetuaFormaPagamento, Bytes(FormaPgto).constData(),
                      Bytes(Truncado(Valor)).constData());
    });
}

// Starts the closing of the coupon and settles the discount or surcharge in the same command. A
// Tipo beyond adAcrescimoPercentual sends nothing at all.
void TBematechEcf::DoTotalizarCupom(Byte Tipo, Currency Valor) {
    if (Tipo > adAcrescimoPercentual) return;
    // Relies on the order of the constants: the discounts come first and end with
    // adDescontoPercentual, the surcharges follow and end with adAcrescimoPercentual. A constant
    // inserted between them would change which letter is sent.
    const char* tipo = Tipo <= adDescontoPercentual ? "D" : "A";
    const bool percentual = Tipo == adDescontoPercentual || Tipo == adAcrescimoPercentual;
    Repetido(QStringLiteral("Totalizar o Cupom"), [&] {
        return Chamar(pBematech_FI_IniciaFechamentoCupom, tipo, Bytes(Sinal(percentual)).constData(),
                      Bytes(Truncado(Valor)).constData());
    });
}

void TBematechEcf::DoFecharCupom(const QString& Mensagem) {
    Repetido(QStringLiteral("Fechar o Cupom"), [&] {
        // The markup is translated here, at the last moment, so callers work with tags and never
        // with control bytes. Tags without a printer command simply disappear.
        return Chamar(pBematech_FI_TerminaFechamentoCupom, Bytes(TrocarMarcas(Mensagem, false)).constData());
    });
}

void TBematechEcf::DoEstornarFormaPagamento(const QString& FormaOrigem, const QString& FormaDestino, Currency Valor) {
    Repetido(QStringLiteral("Estornar Forma de Pgto"), [&] {
        return Chamar(pBematech_FI_EstornoFormasPagamento, Bytes(FormaOrigem).constData(),
                      Bytes(FormaDestino).constData(), Bytes(Truncado(Valor)).constData());
    });
}

void TBematechEcf::DoEstornarComprovanteVinculado(const QString& FormaPgto, const QString& Valor,
                                                  const QString& COOCupom, const QString& COOComprovante,
                                                  const QString& CPF, const QString& Nome, const QString& Endereco) {
    Repetido(QStringLiteral("Estorno de cupom nao fiscal vinculado posterior"), [&] {
        return Chamar(pBematech_FI_EstornoNaoFiscalVinculadoPosteriorMFD, Bytes(FormaPgto).constData(),
                      Bytes(Valor).constData(), Bytes(COOCupom).constData(), Bytes(COOComprovante).constData(),
                      Bytes(CPF).constData(), Bytes(Nome).constData(), Bytes(Endereco).constData());
    });
}

void TBematechEcf::DoAbrirComprovanteVinculado(const QString& FormaPgto, int, double Valor, const QString& COO) {
    // A double is not compared with zero exactly: amounts smaller than one Currency unit, 0.0001,
    // count as no amount. Then the value and the COO are both sent empty; the COO given by the
    // caller is used only together with a value.
    const bool semValor = std::abs(Valor) < 0.0001;
    const QString valor = semValor ? QString() : Truncado(Currency(Valor));
    const QString coo = semValor ? QString() : COO;
    Repetido(QString::fromUtf8("Abrir Comprovante Não-Fiscal Vinculado"), [&] {
        return Chamar(pBematech_FI_AbreComprovanteNaoFiscalVinculado, Bytes(FormaPgto).constData(),
                      Bytes(valor).constData(), Bytes(coo).constData());
    });
}

void TBematechEcf::DoImprimirComprovanteVinculado(const QString& Texto) {
    const QString acao = QString::fromUtf8("Imprimir Comprovante Não-Fiscal Vinculado");
    // In TEF mode the voucher is never printed twice: one question at most.
    if (GetModoTEF())
        ExecutarComando(acao, Chamar(pBematech_FI_UsaComprovanteNaoFiscalVinculadoTEF, Bytes(Texto).constData()));
    else
        Repetido(acao, [&] { return Chamar(pBematech_FI_UsaComprovanteNaoFiscalVinculado, Bytes(Texto).constData()); });
}

void TBematechEcf::DoFecharComprovanteVinculado() {
    Repetido(QString::fromUtf8("Fechar Comprovante Não-Fiscal Vinculado"),
             [&] { return Chamar(pBematech_FI_FechaComprovanteNaoFiscalVinculado); });
}

// Follows DoImprimirComprovanteVinculado: in TEF mode the command is sent once and the answer to
// the question is not used to send it again, otherwise Repetido may print the copy anew.
void TBematechEcf::DoSegundaViaComprovanteVinculado() {
    const QString acao = QString::fromUtf8("Imprimir 2ª Via Comprovante Não-Fiscal Vinculado");
    if (GetModoTEF())
        ExecutarComando(acao, Chamar(pBematech_FI_SegundaViaNaoFiscalVinculadoMFD));
    else
        Repetido(acao, [&] { return Chamar(pBematech_FI_SegundaViaNaoFiscalVinculadoMFD); });
}

// ---- Non-fiscal receipts, cash and readings -----------------------------------------------

void TBematechEcf::DoAbrirRecebimentoNaoFiscal(const QString& CPF, const QString& Nome, const QString& Endereco) {
    Repetido(QString::fromUtf8("Abre Recebimento Não-Fiscal MFD"), [&] {
        return Chamar(pBematech_FI_AbreRecebimentoNaoFiscalMFD, Bytes(CPF).constData(), Bytes(Nome).constData(),
                      Bytes(Endereco).constData());
    });
}

void TBematechEcf::DoEfetuarRecebimentoNaoFiscal(int IndiceTotalizador, Currency Valor) {
    Repetido(QString::fromUtf8("Efetua Recebimento Não-Fiscal MFD"), [&] {
        // The totalizer index always goes out with two digits, 5 as 05.
        return Chamar(pBematech_FI_EfetuaRecebimentoNaoFiscalMFD,
                      Bytes(Format(QStringLiteral("%.2d"), {IndiceTotalizador})).constData(),
                      Bytes(Truncado(Valor)).constData());
    });
}

// The counterpart of DoTotalizarCupom for receipts, with the same early return for types beyond
// adAcrescimoPercentual. Here surcharge and discount have an argument each, and
// FechamentoRecebimentoMfd fills them from the one Valor.
void TBematechEcf::DoIniciarFechamentoRecebimento(Byte Tipo, Currency Valor) {
    if (Tipo > adAcrescimoPercentual) return;
    const TFechamentoRecebimentoMfd f = FechamentoRecebimentoMfd(Tipo, Valor);
    Repetido(QStringLiteral("Inicia Fechamento Recebimento"), [&] {
        return Chamar(pBematech_FI_IniciaFechamentoRecebimentoNaoFiscalMFD, f.Tipo, Bytes(f.Sinal).constData(),
                      Bytes(f.Acrescimo).constData(), Bytes(f.Desconto).constData());
    });
}

void TBematechEcf::DoEfetuarPagamentoRecebimento(const QString& FormaPgto, const QString& Parcelas, Currency Valor,
                                                 const QString& Descricao) {
    Repetido(QStringLiteral("Efetuar Pgto MFD"), [&] {
        return Chamar(pBematech_FI_EfetuaFormaPagamentoMFD, Bytes(FormaPgto).constData(),
                      Bytes(Truncado(Valor)).constData(), Bytes(Parcelas).constData(), Bytes(Descricao).constData());
    });
}

void TBematechEcf::DoFecharRecebimentoNaoFiscal(const QString& Mensagem) {
    Repetido(QString::fromUtf8("Fecha Recebimento Não-Fiscal MFD"),
             [&] { return Chamar(pBematech_FI_FechaRecebimentoNaoFiscalMFD, Bytes(Mensagem).constData()); });
}

void TBematechEcf::DoCancelarRecebimentoNaoFiscal(const QString& CPF, const QString& Nome, const QString& Endereco) {
    Repetido(QString::fromUtf8("Cancela Recebimento Não-Fiscal MFD"), [&] {
        return Chamar(pBematech_FI_CancelaRecebimentoNaoFiscalMFD, Bytes(CPF).constData(), Bytes(Nome).constData(),
                      Bytes(Endereco).constData());
    });
}

void TBematechEcf::DoSangria(const QString&, Currency Valor) {
    Repetido(QStringLiteral("Fazer Sangria"),
             [&] { return Chamar(pBematech_FI_Sangria, Bytes(Dinheiro(Valor.ToDouble())).constData()); });
}

void TBematechEcf::DoSuprimento(const QString& FormaPgto, Currency Valor) {
    Repetido(QStringLiteral("Fazer Suprimento"), [&] {
        // The payment name is cut to 16 characters, the same width that LerMeiosPgtoBematech reads
        // for a description and DoProgramarFormasPgto writes.
        return Chamar(pBematech_FI_Suprimento, Bytes(Dinheiro(Valor.ToDouble())).constData(),
                      Bytes(FormaPgto.left(16)).constData());
    });
}

void TBematechEcf::DoAberturaDoDia(const QString& FormaPgto, Currency Valor) {
    Repetido(QStringLiteral("Realizar a Abertura do Dia"), [&] {
        return Chamar(pBematech_FI_AberturaDoDia, Bytes(Dinheiro(Valor.ToDouble())).constData(),
                      Bytes(FormaPgto).constData());
    });
}

void TBematechEcf::DoAbrirRelatorioGerencial(int Indice) {
    Repetido(QString::fromUtf8("Abrir Relatório Gerencial"), [&] {
        return Chamar(pBematech_FI_AbreRelatorioGerencialMFD,
                      Bytes(Format(QStringLiteral("%.2d"), {Indice})).constData());
    });
}

void TBematechEcf::DoImprimirRelatorioGerencial(const QString& Texto) {
    // The tags are removed before the cut, so they don't use up any of the 618 characters. Text
    // beyond that is not sent, so a long report has to arrive in several calls between
    // DoAbrirRelatorioGerencial and DoFecharRelatorioGerencial. Unlike the coupon message, no tag
    // becomes a printer command.
    const QString bloco = TrocarMarcas(Texto, true).left(618);
    Repetido(QString::fromUtf8("Imprimir o Relatório Gerencial"),
             [&] { return Chamar(pBematech_FI_UsaRelatorioGerencialMFD, Bytes(bloco).constData()); });
}

void TBematechEcf::DoFecharRelatorioGerencial() {
    Repetido(QString::fromUtf8("Fechar o Relatório Gerencial"),
             [&] { return Chamar(pBematech_FI_FechaRelatorioGerencial); });
}

void TBematechEcf::DoLeituraX(bool ViaSerial) {
    if (ViaSerial)
        Repetido(QStringLiteral("Efetuar Leitura X Via Serial"), [&] { return Chamar(pBematech_FI_LeituraXSerial); });
    else
        Repetido(QStringLiteral("Efetuar Leitura X"), [&] { return Chamar(pBematech_FI_LeituraX); });
}

void TBematechEcf::DoReducaoZ() {
    Repetido(QString::fromUtf8("Fazer a Redução Z"), [&] { return Chamar(pBematech_FI_ReducaoZ, "", ""); });
}

void TBematechEcf::DoReducaoZAjustandoRelogio(TDateTime DataHora) {
    Repetido(QString::fromUtf8("Fazer a Redução Z com ajuste do relógio"), [&] {
        // In these Delphi-style formats nn is the minute, because mm already means the month. The
        // year has two digits here, while the fiscal memory readings send four.
        return Chamar(pBematech_FI_ReducaoZ, Bytes(FormatDateTime(QStringLiteral("dd/mm/yy"), DataHora)).constData(),
                      Bytes(FormatDateTime(QStringLiteral("hh:nn:ss"), DataHora)).constData());
    });
}

void TBematechEcf::DoLeituraMFPorData(bool Completa, bool ViaSerial, TDateTime DataInicial, TDateTime DataFinal) {
    // Both entry points take the same three arguments, so one lambda serves for both and only the
    // slot changes. The choice is made before the loop, and a repeated command goes to the same
    // destination.
    const TPonto ponto =
        ViaSerial ? pBematech_FI_LeituraMemoriaFiscalSerialDataMFD : pBematech_FI_LeituraMemoriaFiscalDataMFD;
    Repetido(ViaSerial ? QStringLiteral("Efetuar Leitura MF por Data Via Serial")
                       : QStringLiteral("Efetuar Leitura MF por Data"),
             [&] {
                 // The last argument tells a complete reading, c, from the other kind, s.
                 // DoLeituraMFPorReducao uses the same letters.
                 return Chamar(ponto, Bytes(FormatDateTime(QStringLiteral("dd/mm/yyyy"), DataInicial)).constData(),
                               Bytes(FormatDateTime(QStringLiteral("dd/mm/yyyy"), DataFinal)).constData(),
                               Completa ? "c" : "s");
             });
}

void TBematechEcf::DoLeituraMFPorReducao(const QString& ReducaoInicial, const QString& ReducaoFinal, bool Completa,
                                         bool ViaSerial) {
    const TPonto ponto =
        ViaSerial ? pBematech_FI_LeituraMemoriaFiscalSerialReducaoMFD : pBematech_FI_LeituraMemoriaFiscalReducaoMFD;
    Repetido(ViaSerial ? QString::fromUtf8("Efetuar Leitura MF por Redução Via Serial")
                       : QString::fromUtf8("Efetuar Leitura MF por Redução"),
             [&] {
                 return Chamar(ponto, Bytes(ReducaoInicial).constData(), Bytes(ReducaoFinal).constData(),
                               Completa ? "c" : "s");
             });
}

// ---- Questions --------------------------------------------------------------------------

QString TBematechEcf::Pergunta(int Ponto, const QString& Acao, int Tamanho, char Preenchimento) {
    // Serves the questions with exactly one text as an answer. Ponto must be an entry point that
    // takes a single char pointer: Chamar builds the signature from this one argument and can't
    // notice a wrong choice.
    QByteArray resposta;
    Repetido(Acao, [&] {
        // A new buffer for every attempt keeps remains of a failed answer out of the next one. The
        // library is not told the size, so Tamanho must cover everything it writes; a smaller
        // number lets it write past the end of the buffer.
        resposta = Buffer(Tamanho, Preenchimento);
        return Chamar(TPonto(Ponto), resposta.data());
    });
    return Lido(resposta);
}

// One command returns all three texts, and the library tells them apart only by argument order:
// user date, software date, additional letter. The getters below keep the one they need and drop
// the rest. Acao only changes what the user reads if the command fails.
void TBematechEcf::SoftwareBasico(const QString& Acao, QString& DataUsuario, QString& DataSoftware,
                                  QString& MFAdicional) {
    QByteArray usuario, software, adicional;
    Repetido(Acao, [&] {
        usuario = Buffer(21);
        software = Buffer(21);
        adicional = Buffer(2);
        return Chamar(pBematech_FI_DataHoraGravacaoUsuarioSWBasicoMFAdicional, usuario.data(), software.data(),
                      adicional.data());
    });
    DataUsuario = Lido(usuario);
    DataSoftware = Lido(software);
    MFAdicional = Lido(adicional);
}

// Works like SoftwareBasico for brand, model and type: three buffers, renewed for each attempt,
// and one command. Each of the three getters sends the command again, as nothing is kept between
// calls.
void TBematechEcf::MarcaModeloTipo(const QString& Acao, QString& Marca, QString& Modelo, QString& Tipo) {
    QByteArray marca, modelo, tipo;
    Repetido(Acao, [&] {
        marca = Buffer(15);
        modelo = Buffer(20);
        tipo = Buffer(7);
        return Chamar(pBematech_FI_MarcaModeloTipoImpressoraMFD, marca.data(), modelo.data(), tipo.data());
    });
    Marca = Lido(marca);
    Modelo = Lido(modelo);
    Tipo = Lido(tipo);
}

TDateTime TBematechEcf::DoGetDataMudancaSoftwareBasico() {
    QString usuario, software, adicional;
    SoftwareBasico(QString::fromUtf8("Obter a Data da modifição do Software Básico feita pelo usuário"), usuario,
                   software, adicional);
    // The text is trimmed first because the buffer is wider than, or as wide as, the answer and
    // may carry padding that a date conversion would stumble over. A text that is no date raises a
    // conversion error.
    return StrToDateTime(usuario.trimmed());
}

TDateTime TBematechEcf::DoGetDataSoftwareBasico() {
    QString usuario, software, adicional;
    SoftwareBasico(QString::fromUtf8("Obter a Data do Software Básico"), usuario, software, adicional);
    return StrToDateTime(software.trimmed());
}

void TBematechEcf::DoGetMFAdicional(QString& Texto) {
    QString usuario, software;
    SoftwareBasico(QStringLiteral("Obter o MF Adicional"), usuario, software, Texto);
    Texto = Texto.trimmed();
}

void TBematechEcf::DoGetMarca(QString& Texto) {
    QString modelo, tipo;
    MarcaModeloTipo(QStringLiteral("Obter o marca ECF"), Texto, modelo, tipo);
}

void TBematechEcf::DoGetModelo(QString& Texto) {
    QString marca, tipo;
    MarcaModeloTipo(QStringLiteral("Obter o marca ECF"), marca, Texto, tipo);
    Texto = Texto.trimmed();
}

void TBematechEcf::DoGetTipo(QString& Texto) {
    QString marca, modelo;
    MarcaModeloTipo(QStringLiteral("Obter o marca ECF"), marca, modelo, Texto);
    Texto = Texto.trimmed();
}

void TBematechEcf::DoGetCOO(QString& COO) {
    COO = Pergunta(pBematech_FI_NumeroCupom, QStringLiteral("Obter o numero do cupom"), 6).trimmed();
}

void TBematechEcf::DoGetNumeroSerieECF(QString& Texto) {
    Texto = Pergunta(pBematech_FI_NumeroSerieMFD, QString::fromUtf8("Obter o num série da ECF"), 20).trimmed();
}

void TBematechEcf::DoGetNumeroSerieMFD(QString& Texto) {
    Texto = Pergunta(pBematech_FI_NumeroSerieMFD, QString::fromUtf8("Obter o número de série da MFD"), 20).trimmed();
}

void TBematechEcf::DoGetNumeroECF(QString& Texto) {
    Texto = Pergunta(pBematech_FI_NumeroCaixa, QString::fromUtf8("Obter o número da ECF"), 4).trimmed();
}

void TBematechEcf::DoGetNumeroLoja(QString& Texto) {
    Texto = Pergunta(pBematech_FI_NumeroLoja, QString::fromUtf8("Obter o número da Loja"), 4).trimmed();
}

void TBematechEcf::DoGetVersaoFirmware(QString& Texto) {
    Texto = Pergunta(pBematech_FI_VersaoFirmwareMFD, QString::fromUtf8("Obter o número da versão do Firmware"), 20)
                .trimmed();
}

void TBematechEcf::DoGetNumeroUsuario(QString& Texto) {
    Texto = Pergunta(pBematech_FI_NumeroSubstituicoesProprietario, QString::fromUtf8("Obter o número do usuário"), 4)
                .trimmed();
}

// Asks for the model and looks it up in CodigosNacionais; MP-2100 TH FI gives 030901. The
// comparison is exact, including case. With an unknown model Codigo keeps whatever the caller put
// in it, so a caller that wants to notice this should pass it in empty.
void TBematechEcf::DoGetCodigoNacionalECF(QString& Codigo) {
    QString modelo;
    DoGetModelo(modelo);
    modelo = modelo.trimmed();
    for (const auto& c : CodigosNacionais)
        if (modelo == QString::fromLatin1(c.Modelo)) Codigo = QString::fromLatin1(c.Codigo);
}

void TBematechEcf::DoGetCCF(QVariant& CCF) {
    CCF = Pergunta(pBematech_FI_ContadorCupomFiscalMFD, QStringLiteral("Obter o CCF"), 6).trimmed();
}

void TBematechEcf::DoGetCDC(QVariant& CDC) {
    CDC = Pergunta(pBematech_FI_ContadorComprovantesCreditoMFD, QStringLiteral("Obter o CDC"), 5).trimmed();
}

void TBematechEcf::DoGetCRG(QVariant& CRG) {
    CRG = Pergunta(pBematech_FI_ContadorRelatoriosGerenciaisMFD, QStringLiteral("Obter o GRG"), 7).trimmed();
}

void TBematechEcf::DoGetCNF(QVariant& CNF) {
    CNF = Pergunta(pBematech_FI_NumeroOperacoesNaoFiscais, QStringLiteral("Obter o GNF"), 7).trimmed();
}

void TBematechEcf::DoGetCRZ(QString& CRZ) {
    CRZ = Pergunta(pBematech_FI_NumeroReducoes, QStringLiteral("Obter o CRZ"), 4);
}

void TBematechEcf::DoGetCRO(QString& CRO) {
    // The printer is asked for four characters and the last three are kept: 0012 becomes 012.
    CRO = TString::Right(Pergunta(pBematech_FI_NumeroIntervencoes, QStringLiteral("Obter o CRO"), 4), 3).trimmed();
}

Currency TBematechEcf::DoGetGrandeTotal() {
    // The digits carry no decimal point; Centavos reads the text as cents. The second argument
    // names the amount being read.
    return Centavos(Pergunta(pBematech_FI_GrandeTotal, QStringLiteral("Obter o GT"), 18), QStringLiteral("GT"));
}

// Sends the question once and, unlike Pergunta, never asks the user to try again. Code 1 is
// decided directly from the one-character answer, where only 1 means pending. Any other code goes
// to VerificarComando, which raises the matching error; if it finds none, the result is false.
bool TBematechEcf::DoGetRZPendente() {
    QByteArray pendente = Buffer(1);
    const int codigo = Chamar(pBematech_FI_VerificaZPendente, pendente.data());
    if (codigo == 1) return Lido(pendente) == QStringLiteral("1");
    VerificarComando(codigo);
    return false;
}

// Date and time come from one command, so they belong to the same moment; two separate questions
// around midnight could pair the old date with the new time.
TDateTime TBematechEcf::DoGetDataHora() {
    QByteArray data, hora;
    Repetido(QStringLiteral("Obter a data/hora da ECF"), [&] {
        data = Buffer(6);
        hora = Buffer(6);
        return Chamar(pBematech_FI_DataHoraImpressora, data.data(), hora.data());
    });
    return DataDoECF(QStringLiteral("data/hora"), Lido(data), true, Lido(hora));
}

TDateTime TBematechEcf::DoGetDataMovimento() {
    return DataDoECF(QStringLiteral("data do movimento"),
                     Pergunta(pBematech_FI_DataMovimento, QStringLiteral("Obter a Data do Movimento"), 6));
}

TDateTime TBematechEcf::DoGetDataHoraUltimaRZ() {
    QByteArray data, hora;
    Repetido(QStringLiteral("Obter a Data/Hora da ultima RZ"), [&] {
        data = Buffer(6);
        hora = Buffer(6);
        return Chamar(pBematech_FI_DataHoraReducao, data.data(), hora.data());
    });
    // Only the conversion is inside the try. A printer that holds no reduction yields a text that
    // can't be converted and so an empty TDateTime, while errors from the command itself still
    // reach the caller.
    try {
        return DataDoECF(QStringLiteral("data/hora da última RZ"), Lido(data), true, Lido(hora));
    } catch (const EConvertError&) {
        return TDateTime();  // no reduction yet
    }
}

bool TBematechEcf::DoGetLigada() {
    return LigadaMfd(Chamar(pBematech_FI_VerificaImpressoraLigada), QStringLiteral("BemaFI32.ini"));
}

// Puts one word together from several questions: the fiscal flags as a base, then whether the
// printer is on, the bits of ST1, the drawer and the pending reduction. Each step sends its own
// command, so this is a slow call, and an exception in any step means that no status is returned.
Word TBematechEcf::DoGetStatus() {
    Word status = GetFlagsFiscais();
    if (!DoGetLigada()) status |= stDesligada;
    int ack = 0, st1 = 0, st2 = 0;
    VerificarRetorno(Chamar(pBematech_FI_VerificaEstadoImpressora, &ack, &st1, &st2));
    // The word is a set of bits: a bit already set stays set.
    status |= StatusDeST1(st1);
    if (DoGetGavetaAberta()) status |= stGavetaAberta;
    if (DoGetRZPendente()) status |= stRZPendente;
    return status;
}

Word TBematechEcf::DoGetFlagsFiscais() {
    // Starts at 0, so a command that writes nothing leads to no flags rather than to random ones.
    int flags = 0;
    ExecutarComando(QStringLiteral("Obter Flags Fiscais"), Chamar(pBematech_FI_FlagsFiscais, &flags));
    return FlagsFiscaisMfd(flags);
}

// Gathers the raw texts of three commands and leaves the decoding to LerDadosUltimaRZBematech,
// which needs no printer. VerificarComando is used directly: the first failure raises an exception
// without a question, and no half-filled object is returned.
IDadosUltimaRZPtr TBematechEcf::DoGetDadosUltimaRZ() {
    QByteArray resposta = Buffer(1278);
    VerificarComando(Chamar(pBematech_FI_DadosUltimaReducaoMFD, resposta.data()));
    QByteArray inicial = Buffer(7), final = Buffer(7);
    VerificarComando(Chamar(pBematech_FI_InicioFimCOOsMFD, inicial.data(), final.data()));
    QByteArray iss = Buffer(48);
    VerificarComando(Chamar(pBematech_FI_VerificaIndiceAliquotasIss, iss.data()));
    return LerDadosUltimaRZBematech(Lido(resposta), Lido(inicial), Lido(final), Lido(iss));
}

// Decodes the comma-separated answer by position; the index in campo(i) is the place in the list,
// counted from 0. Places 10, 11 and 29 are not read. Places 16 and 35 hold sixteen values each
// without separators and are cut up further down, and place 36 is the date.
IDadosUltimaRZPtr LerDadosUltimaRZBematech(const QString& Resposta, const QString& COOInicial, const QString& COOFinal,
                                           const QString& PosicoesIss) {
    const QStringList campos = Resposta.split(u',');
    // A short answer gives empty texts instead of an access past the end of the list. nome(i)
    // supplies the label, so an error about a bad value can say which field it was.
    auto campo = [&](int i) { return i < campos.size() ? campos[i] : QString(); };
    auto nome = [](int i) { return Format(QStringLiteral("campo %d da última RZ"), {i}); };
    auto inteiro = [&](int i) { return Inteiro(campo(i), nome(i)); };
    auto valor = [&](int i) { return Centavos(campo(i), nome(i)); };

    auto dados = std::make_shared<TDadosUltimaRZ>();
    // The first and last COO come from a separate command. If they are not numbers they count as 0
    // and do not stop the reading, unlike the counters taken from the main answer.
    dados->SetCOOInicial(StrToIntDef(COOInicial.trimmed(), 0));
    dados->SetCOOFinal(StrToIntDef(COOFinal.trimmed(), 0));
    dados->SetIndicadorModoReducao(campo(0) == QStringLiteral("01"));
    dados->SetCRO(inteiro(1));
    dados->SetCRZ(inteiro(2));
    dados->SetCOO(inteiro(3));
    dados->SetGNF(inteiro(4));
    dados->SetCCF(inteiro(5));
    dados->SetGRG(inteiro(6));
    dados->SetCFD(inteiro(7));
    dados->SetContadorAuxiliar3(inteiro(8));
    dados->SetCFC(inteiro(9));
    dados->SetCDC(inteiro(12));
    dados->SetContadorAuxiliar2(inteiro(13));
    dados->SetContadorAuxiliar1(inteiro(14));
    dados->SetGrandeTotal(valor(15));
    dados->SetIsentasICMS(valor(17));
    dados->SetNaoIncidenciaICMS(valor(18));
    dados->SetSubstituicaoICMS(valor(19));
    dados->SetIsentasISS(valor(20));
    dados->SetNaoIncidenciaISS(valor(21));
    dados->SetSubstituicaoISS(valor(22));
    dados->SetDescontoICMS(valor(23));
    dados->SetDescontoISS(valor(24));
    dados->SetAcrescimoICMS(valor(25));
    dados->SetAcrescimoISS(valor(26));
    dados->SetCancelamentoICMS(valor(27));
    dados->SetCancelamentoISS(valor(28));
    dados->SetSangrias(valor(30));
    dados->SetSuprimentos(valor(31));
    dados->SetDescontoNF(valor(32));
    dados->SetAcrescimoNF(valor(33));
    dados->SetCancelamentoNF(valor(34));

    // The list is obtained once and filled through this pointer; nothing sets it back into dados
    // afterwards.
    const ITotalizadoresPtr totalizadores = dados->GetTotalizadores();
    auto totalizador = [&](const QString& Codigo, double Aliquota, Currency Valor) {
        AdicionarTotalizador(totalizadores, Codigo, Aliquota, Valor);
    };
    // Rates take 4 digits and amounts 14. For position 3 the rate starts at 4 * 3 - 4 = 8 and the
    // amount at 14 * 3 - 14 = 28; 1800 is a rate of 18.00 and 00000000012345 an amount of 123.45.
    // A missing or unreadable rate counts as 0.
    for (int posicao = 1; posicao <= 16; ++posicao) {
        // Positions found in PosicoesIss get the prefix S, the others T, giving S03 or T03. The
        // test is a plain text search, so it relies on separators in the list: in 1031 it would
        // find 03 although the entries are 10 and 31.
        const QString dois = Format(QStringLiteral("%.2d"), {posicao});
        totalizador((PosicoesIss.contains(dois) ? QStringLiteral("S") : QStringLiteral("T")) + dois,
                    StrToIntDef(campo(35).mid(4 * posicao - 4, 4).trimmed(), 0) / 100.0,
                    Centavos(campo(16).mid(14 * posicao - 14, 14), nome(16)));
    }
    // The totals without a rate of their own, taken from the setters above, so this table has to
    // come after them. Each is handed over with rate 0 under its fixed code.
    const struct {
        const char* Codigo;
        Currency Valor;
    } demais[] = {
        {"F1", dados->GetSubstituicaoICMS()},    {"FS1", dados->GetSubstituicaoISS()},
        {"I1", dados->GetIsentasICMS()},         {"IS1", dados->GetIsentasISS()},
        {"N1", dados->GetNaoIncidenciaICMS()},   {"NS1", dados->GetNaoIncidenciaISS()},
        {"DT", dados->GetDescontoICMS()},        {"AT", dados->GetAcrescimoICMS()},
        {"DS", dados->GetDescontoISS()},         {"AS", dados->GetAcrescimoISS()},
        {"Can-T", dados->GetCancelamentoICMS()}, {"Can-S", dados->GetCancelamentoISS()},
    };
    for (const auto& d : demais) totalizador(QString::fromLatin1(d.Codigo), 0, d.Valor);
    // The gross sale is added up from the list and not read from the answer. It therefore includes
    // the discounts, surcharges and cancellations just added, and the sum must come after both
    // loops.
    Currency venda;
    for (int i = 0; i < totalizadores->GetCount(); ++i) venda += totalizadores->GetItem(i)->GetValor();
    dados->SetVendaBrutaDiaria(venda.ToDouble());

    const QString data = campo(36).trimmed();
    // Six zeros stand for no date in the answer; today's date is used then, and only other texts
    // go through the conversion.
    dados->SetDataMovimento(data == QStringLiteral("000000") ? Date() : DataDoECF(nome(36), data));
    return dados;
}

Currency TBematechEcf::DoGetVendaBruta() {
    return Centavos(Pergunta(pBematech_FI_VendaBruta, QStringLiteral("Obter o Vr Venda Bruta"), 18),
                    QStringLiteral("venda bruta"));
}

namespace uBematechEcfImpl_impl {
// Reads all partial totals and picks one by its place, counted from 0: 5 for cash withdrawals and
// 6 for cash supplies. Each call sends the command again. A place beyond the answer gives an empty
// text. Errors are raised at once, without a question about trying again.
QString CampoParcial(TBematechEcf& Ecf, int Campo) {
    QByteArray resposta = Buffer(446);
    Ecf.VerificarComando(Chamar(pBematech_FI_VerificaTotalizadoresParciais, resposta.data()));
    const QStringList campos = Lido(resposta).split(u',');
    return Campo < campos.size() ? campos[Campo] : QString();
}
}  // namespace uBematechEcfImpl_impl

Currency TBematechEcf::DoGetTotalSangrias() { return Centavos(CampoParcial(*this, 5), QStringLiteral("sangrias")); }

Currency TBematechEcf::DoGetTotalSuprimentos() {
    return Centavos(CampoParcial(*this, 6), QStringLiteral("suprimentos"));
}

Currency TBematechEcf::DoGetSubTotal() {
    return Centavos(Pergunta(pBematech_FI_SubTotal, QStringLiteral("Ler o Subtotal do cupom"), 15, '\0'),
                    QStringLiteral("subtotal"));
}

void TBematechEcf::DoGetVersaoSB(QString& Versao) {
    Versao = TString::FilterChars(
        Pergunta(pBematech_FI_VersaoFirmware, QString::fromUtf8("Ler a versão SB"), 8, '\0').trimmed(), u"0123456789",
        true);
}

// Asks for the whole table in one answer and leaves the decoding to LerMeiosPgtoBematech, so the
// decoding can be used on a text without a printer.
IMeiosPgtoPtr TBematechEcf::DoGetMeiosPgto() {
    QByteArray resposta = Buffer(919);
    Chamar(pBematech_FI_VerificaFormasPagamentoMFD, resposta.data());
    return LerMeiosPgtoBematech(Lido(resposta));
}

// Builds one object per comma-separated piece, in the printer's order. The description keeps its
// full 16 characters, trailing spaces included, so a comparison with a shorter name has to trim it
// first.
IMeiosPgtoPtr LerMeiosPgtoBematech(const QString& Resposta) {
    auto meios = std::make_shared<TMeiosPgto>();
    // Each means is 45 characters: description (16), accumulated amount and
    // amount of the last coupon (14 each, in cents) and the voucher flag.
    const TStringArray partes = TString::Split(QStringLiteral(","), Resposta);
    for (int i = 0; i < partes.size(); ++i) {
        const QString& parte = partes[i];
        // The label counts from 1 while the loop counts from 0: a bad amount in the first piece is
        // reported as payment form 1.
        auto nome = [&](const char* Campo) {
            return Format(QString::fromUtf8("%s da forma de pagamento %d"), {QString::fromUtf8(Campo), i + 1});
        };
        auto meio = std::make_shared<TMeioPgto>();
        // The offsets follow from the widths: 0 + 16 = 16, 16 + 14 = 30, 30 + 14 = 44. The last
        // character decides about the linked voucher, and only 1 allows it; a piece that is too
        // short counts as not allowed.
        meio->SetDescricao(parte.mid(0, 16));
        meio->SetValorAcumulado(Centavos(parte.mid(16, 14), nome("valor acumulado")));
        meio->SetValorUltimoCupom(Centavos(parte.mid(30, 14), nome("valor do último cupom")));
        meio->SetPermiteVinculado(parte.mid(44, 1) == QStringLiteral("1"));
        meios->Add(meio);
    }
    return meios;
}

void TBematechEcf::DoGetCOOInicialFinal(QString& COOInicial, QString& COOFinal) {
    QByteArray inicial, final;
    Repetido(QStringLiteral("Obter o COO Inicial e Final"), [&] {
        inicial = Buffer(6);
        final = Buffer(6);
        return Chamar(pBematech_FI_InicioFimCOOsMFD, inicial.data(), final.data());
    });
    COOInicial = Lido(inicial).trimmed();
    COOFinal = Lido(final).trimmed();
    COOsOuZeros(COOInicial, COOFinal);
}

// The result has 16 entries, whatever the printer holds. Each rate takes five characters, four
// digits and a separator, so entry 1 of 1800,1200 starts at 5 and gives 12.00. Missing or
// unreadable rates stay 0, which keeps the index of the others in place.
void TBematechEcf::DoGetAliquotas(TDoubleArray& Aliquotas) {
    QByteArray resposta = Buffer(80);
    VerificarComando(Chamar(pBematech_FI_RetornoAliquotas, resposta.data()));
    const QString texto = Lido(resposta);
    Aliquotas.assign(16, 0);
    for (int p = 0; p < 16; ++p) Aliquotas[std::size_t(p)] = StrToIntDef(texto.mid(5 * p, 4).trimmed(), 0) / 100.0;
}

Byte TBematechEcf::DoGetDocumentoAberto() {
    int status = 0;
    ExecutarComando(QStringLiteral("Obter Flags Fiscais"), Chamar(pBematech_FI_StatusEstendidoMFD, &status));
    // The flags are passed as a function, not as a value, so the second command to the printer
    // goes out only if DocumentoAbertoMfd really asks for them.
    return DocumentoAbertoMfd(status, [this] { return GetFlagsFiscais(); });
}

bool TBematechEcf::DoGetDocumentoCancelavel() {
    int ack = 0, st1 = 0, st2 = 0;
    Repetido(QString::fromUtf8("Verificar se o documento é cancelável"),
             [&] { return Chamar(pBematech_FI_VerificaEstadoImpressora, &ack, &st1, &st2); });
    // The value 4 is bit 2, the one that BitsST2 describes as cancellation not permitted.
    return (st2 & 4) == 0;
}

void TBematechEcf::DoAbrirGaveta() {
    Repetido(QStringLiteral("Abrir Gaveta"), [&] { return Chamar(pBematech_FI_AcionaGaveta); });
}

bool TBematechEcf::DoGetGavetaAberta() {
    int estado = 0;
    Repetido(QStringLiteral("Verificar o estado da gaveta"),
             [&] { return Chamar(pBematech_FI_VerificaEstadoGaveta, &estado); });
    // Zero is the open drawer and any other state counts as closed. DoGetStatus builds its drawer
    // bit on this answer.
    return estado == 0;
}

bool TBematechEcf::DoGetPossuiGuilhotina() {
    int tipo = 0;
    Repetido(QStringLiteral("Verificar tipo de Impressora"),
             [&] { return Chamar(pBematech_FI_VerificaTipoImpressora, &tipo); });
    // Only these four printer types are taken as having a cutter; every other number, the initial
    // 0 included, gives false.
    return tipo == 2 || tipo == 4 || tipo == 6 || tipo == 8;
}

void TBematechEcf::DoAcionarGuilhotina() {
    Repetido(QStringLiteral("Acionar a Guilhotina"), [&] { return Chamar(pBematech_FI_AcionaGuilhotinaMFD, 0); });
}

// Programs the forms one by one in the order given. Forms sent before a failure stay programmed in
// the printer, as nothing is rolled back.
void TBematechEcf::DoProgramarFormasPgto(const TFormasPgtoEcfArray& Formas) {
    for (const TFormasPgtoEcf& forma : Formas) {
        auto chamada = [&] {
            // The format both pads and cuts to 16 characters: Dinheiro gets eight spaces and a
            // longer name loses its end. This is the width in which LerMeiosPgtoBematech reads the
            // names back.
            return Chamar(pBematech_FI_ProgramaFormaPagamentoMFD,
                          Bytes(Format(QStringLiteral("%-16.16s"), {forma.Descricao})).constData(),
                          forma.PermiteVinculado ? "1" : "0");
        };
        // Interactive programming may ask about each form that fails. Otherwise the first error
        // goes to the caller at once and the remaining forms are not sent.
        if (GetProgramacaoInterativa())
            Repetido(QStringLiteral("Programar Formas de Pgto"), chamada);
        else
            VerificarComando(chamada());
    }
}

void TBematechEcf::DoProgramarLinhasEntreCupons(int Linhas) {
    Repetido(QStringLiteral("Programar linhas entre cupons"),
             [&] { return Chamar(pBematech_FI_LinhasEntreCupons, Linhas); });
}

// The base class goes first here and last in DoSairModoTEF, so the two nest. VerificarComando is
// used in both because ExecutarComando itself calls SairModoTEF on an error, which does not fit in
// the middle of changing that mode.
void TBematechEcf::DoEntrarModoTEF() {
    TCustomECF::DoEntrarModoTEF();
    VerificarComando(Chamar(pBematech_FI_IniciaModoTEF));
}

void TBematechEcf::DoSairModoTEF() {
    VerificarComando(Chamar(pBematech_FI_FinalizaModoTEF));
    TCustomECF::DoSairModoTEF();
}

void TBematechEcf::DoDownloadSB(const QString&) {
    Repetido(QStringLiteral("DownloadSB"), [&] { return Chamar(pBematech_FI_DownloadSB, "DOWNLOAD.SB"); });
}

void TBematechEcf::DoDownloadMF(const QString&) {}

bool TBematechEcf::DoGerarIdentificacaoPAFECF(const TIdentificacaoPAFECF& Valores) {
    Repetido(QString::fromUtf8("Gerar Arquivo de Identificação PAF-ECF"), [&] {
        // The bytes are kept in an array inside the lambda, so all fourteen pointers stay valid
        // during the call. Valores must have at least 14 entries, in the order in which the
        // library expects its arguments.
        std::array<QByteArray, 14> v;
        for (std::size_t i = 0; i < v.size(); ++i) v[i] = Bytes(Valores[i]);
        return Chamar(pBematech_FI_IdentificacaoPAFECF, v[0].constData(), v[1].constData(), v[2].constData(),
                      v[3].constData(), v[4].constData(), v[5].constData(), v[6].constData(), v[7].constData(),
                      v[8].constData(), v[9].constData(), v[10].constData(), v[11].constData(), v[12].constData(),
                      v[13].constData());
    });
    return true;
}

// ---- MFD mirror and files --------------------------------------------------------------

void TBematechEcf::PrepararMFD(QString& Arquivo, const char* Padrao, QString& Chave1, QString& Chave2) {
    // The keys are fetched before the file name is touched, so on failure Arquivo still has the
    // caller's value. Unlike with the printer's library, 0 is the only result taken as an error
    // here.
    if (ObterChavesAssinatura(Chave1, Chave2) == 0)
        throw Exception(QStringLiteral("Erro ao obter chaves de assinatura"));
    // A name that is empty or only spaces becomes the default one in the program's folder. Arquivo
    // is a reference, so the caller learns where the file was written.
    if (Arquivo.trimmed().isEmpty()) Arquivo = PastaDoPrograma() + QString::fromLatin1(Padrao);
}

void TBematechEcf::DoGerarEspelhoMFDPorData(QString& Arquivo, const QString& Usuario, TDateTime DataInicial,
                                            TDateTime DataFinal) {
    QString chave1, chave2;
    PrepararMFD(Arquivo, "espelho_mfd.txt", chave1, chave2);
    // The round trip through a number drops leading zeros and spaces, so 007 is sent as 7. A user
    // that is no number raises an error here, before the printer is asked for anything.
    const QString usuario = IntToStr(StrToInt(Usuario));
    Repetido(QStringLiteral("Gerar Espelho MFD por Data"), [&] {
        return Chamar(pBematech_FI_EspelhoMFD, Bytes(Arquivo).constData(),
                      Bytes(FormatDateTime(QStringLiteral("dd/mm/yyyy"), DataInicial)).constData(),
                      Bytes(FormatDateTime(QStringLiteral("dd/mm/yyyy"), DataFinal)).constData(), "D",
                      Bytes(usuario).constData(), Bytes(chave1).constData(), Bytes(chave2).constData());
    });
}

void TBematechEcf::DoGerarEspelhoMFDPorCOO(QString& Arquivo, const QString& COOInicial, const QString& COOFinal,
                                           const QString& Usuario) {
    QString chave1, chave2;
    PrepararMFD(Arquivo, "espelho_mfd.txt", chave1, chave2);
    const QString usuario = IntToStr(StrToInt(Usuario));
    // Same entry point as the mirror by date; the letter C instead of D tells the library that the
    // two limits are coupon numbers and not dates.
    Repetido(QStringLiteral("Gerar Espelho MFD por COO"), [&] {
        return Chamar(pBematech_FI_EspelhoMFD, Bytes(Arquivo).constData(), Bytes(COOInicial).constData(),
                      Bytes(COOFinal).constData(), "C", Bytes(usuario).constData(), Bytes(chave1).constData(),
                      Bytes(chave2).constData());
    });
}

void TBematechEcf::DoGerarArquivoMFDPorData(QString& Arquivo, const QString& Usuario, TDateTime DataInicial,
                                            TDateTime DataFinal, Byte TipoGeracao, Byte UnicoArquivo) {
    QString chave1, chave2;
    PrepararMFD(Arquivo, "ato_mfd_data.txt", chave1, chave2);
    // This entry point gets the user with at least two digits, 7 as 07, while the mirror above
    // gets it without leading zeros.
    const QString usuario = Format(QStringLiteral("%.2d"), {StrToInt(Usuario)});
    Repetido(QStringLiteral("Gerar Arquivo MFD por Data"), [&] {
        // The casts to int matter: Chamar takes the parameter types from the arguments, and a Byte
        // would give a signature with a one-byte parameter.
        return Chamar(pBematech_FI_ArquivoMFD, Bytes(Arquivo).constData(),
                      Bytes(FormatDateTime(QStringLiteral("dd/mm/yyyy"), DataInicial)).constData(),
                      Bytes(FormatDateTime(QStringLiteral("dd/mm/yyyy"), DataFinal)).constData(), "D",
                      Bytes(usuario).constData(), int(TipoGeracao), Bytes(chave1).constData(),
                      Bytes(chave2).constData(), int(UnicoArquivo));
    });
}

void TBematechEcf::DoGerarArquivoMFDPorCOO(QString& Arquivo, const QString& COOInicial, const QString& COOFinal,
                                           const QString& Usuario, Byte TipoGeracao) {
    QString chave1, chave2;
    PrepararMFD(Arquivo, "ato_mfd_coo.txt", chave1, chave2);
    const QString usuario = Format(QStringLiteral("%.2d"), {StrToInt(Usuario)});
    Repetido(QStringLiteral("Gerar Arquivo MFD por COO"), [&] {
        // Takes the same nine arguments as the call by date, with a fixed 0 in the place where
        // that one passes UnicoArquivo, as this method has no such parameter.
        return Chamar(pBematech_FI_ArquivoMFD, Bytes(Arquivo).constData(), Bytes(COOInicial).constData(),
                      Bytes(COOFinal).constData(), "C", Bytes(usuario).constData(), int(TipoGeracao),
                      Bytes(chave1).constData(), Bytes(chave2).constData(), 0);
    });
}

void TBematechEcf::DoGetArquivoRelatorio(Byte Tipo, QString& Arquivo) {
    // Types 0 to 2 share one file name and overwrite what the caller passed. For higher types the
    // caller's name is kept; if it is empty it stays empty, otherwise it is moved to the data
    // folder as well.
    if (Tipo <= 2) Arquivo = QStringLiteral("retorno.txt");
    // "C:\" of the vendor's program: here the station's data folder.
    if (!Arquivo.isEmpty()) Arquivo = CaminhoDadosEcf(Arquivo);
}

// Code books shared by every fiscal document (environment, emission and print
// type, event types with the per-family converter registry, the UF table,
// distributed-document schemas, model and version, lenient tax codes) and the
// two forms of conversion every book follows.
//
// Lenient form: to text gives the last pair of the member (empty when none); to
// member gives the last pair whose text matches ignoring case, Ok true, or the
// first pair's member with Ok false; it never raises. Strict form: to member
// takes the first pair whose text is exactly equal, else raises EKitException.
#pragma once

#include "KitDFe.Conversao.h"
#include "KitException.h"

#include <SysUtils.h>

#include <QLatin1StringView>
#include <QString>

// The QString of a book's text, a literal of static storage as every book's
// text is: made once per thread and then shared, so a copy only counts a
// reference (the writers ask for several codes per item of a note).
QString TextoDeCodigo(const char* Texto);

template <class E>
QString EnumToCodigo(E Membro, TLivro<E> Livro) {
    // The last pair of the member is the first from the end.
    for (auto par = Livro.rbegin(); par != Livro.rend(); ++par)
        if (par->Membro == Membro) return TextoDeCodigo(par->Texto);
    return TextoDeCodigo("");
}

template <class E>
E CodigoToEnum(bool& Ok, const QString& Codigo, TLivro<E> Livro) {
    Ok = false;
    E membro = Livro.front().Membro;
    for (const auto& par : Livro) {
        if (Codigo.compare(QLatin1StringView(par.Texto), Qt::CaseInsensitive) == 0) {
            membro = par.Membro;
            Ok = true;
        }
    }
    return membro;
}

// The text at Ordinal; empty outside the array.
QString EnumToCodigoIndexado(int Ordinal, std::span<const char* const> Codigos);

// Mensagem is the book's format, "Valor string inválido para <enumeration>: %s".
template <class E>
E CodigoToEnumEstrito(const QString& Codigo, TLivro<E> Livro, const char* Mensagem) {
    for (const auto& par : Livro)
        if (Codigo == QLatin1StringView(par.Texto)) return par.Membro;
    throw EKitException(Format(QString::fromUtf8(Mensagem), {Codigo}));
}

QString tpAmbToStr(TKitTipoAmbiente tpAmb);
TKitTipoAmbiente StrTotpAmbOk(bool& Ok, const QString& S);
QString tpEmisToStr(TKitTipoEmissao tpEmis);
TKitTipoEmissao StrTotpEmis(bool& Ok, const QString& S);
TKitTipoImpressao StrTotpImp(bool& Ok, const QString& S);

// Lenient text-to-member of the tax books whose other conversions live in
// KitDFe.Conversao.
TOrigemMercadoria StrToorigOk(bool& Ok, const QString& S);
TCSTPIS StrToCSTPISOk(bool& Ok, const QString& S);
TCSTCofins StrToCSTCOFINSOk(bool& Ok, const QString& S);
TindIncentivo StrToindIncentivo(bool& Ok, const QString& S);
TcRegTrib StrTocRegTrib(bool& Ok, const QString& S);

// Event types of every document family. Members with a documented name keep it;
// the others are named after their code.
// clang-format off
enum class TtpEvento : quint8 {
    NaoMapeado, CCe, Cancelamento, ManifDestConfirmacao, ManifDestCiencia, ManifDestDesconhecimento,
    ManifDestOperNaoRealizada, Encerramento, EPEC, InclusaoCondutor, MultiModal, RegistroPassagem,
    RegistroPassagemBRId, EPECNFe, RegistroCTe, RegistroPassagemNFeCancelado, RegistroPassagemNFeRFID, CTeCancelado,
    MDFeCancelado, VistoriaSuframa, PedProrrog1, PedProrrog2, CanPedProrrog1, CanPedProrrog2, EventoFiscoPP1,
    EventoFiscoPP2, EventoFiscoCPP1, EventoFiscoCPP2, RegistroPassagemNFe, ConfInternalizacao, CTeAutorizado,
    MDFeAutorizado, PrestDesacordo, GTV, MDFeAutorizado2, NaoEmbarque, MDFeCancelado2, MDFeAutorizadoComCTe,
    RegPasNfeProMDFe, RegPasNfeProMDFeCte, RegPasAutMDFeComCte, CancelamentoMDFeAutComCTe, AverbacaoExportacao,
    AutCteComplementar, CancCteComplementar, CTeSubstituicao, CTeAnulacao, LiberacaoEPEC, LiberacaoPrazoCanc,
    AutorizadoRedespacho, AutorizadoRedespIntermed, AutorizadoSubcontratacao, AutorizadoServMultimodal,
    CancelamentoPorSubstituicao, AlteracaoPoltrona, c110180, c110181, c110115, c240140, c240150, c240170, c110116,
    ExcessoBagagem, EncerramentoFisco, ComprEntregaNFe, CancComprEntregaNFe, AtorInteressadoNFe, ComprEntregaCTe,
    CancComprEntregaCTe, c110117, c110118, CancPrestDesacordo, InsucessoEntregaCTe, CancInsucessoEntregaCTe, c110192,
    c110193, ConcFinanceira, CancConcFinanceira, RegistroPassagemMDFe, CancGenerico, PagIntegLibCredPresAdq,
    ImporALCZFM, PerecPerdaRouboFurtoTranspContratFornec, FornecNaoRealizPagAntec, SolicApropCredPres,
    DestItemConsPessoal, PerecPerdaRouboFurtoTranspContratAqu, AceiteDebitoApuracaoNotaCredito, ImobilizacaoItem,
    SolicApropCredCombustivel, SolicApropCredBensServicos, ManifPedTransfCredIBSSucessao,
    ManifPedTransfCredCBSSucessao
};
// clang-format on

// Six-digit code of every member, by ordinal (several codes belong to two members).
extern const std::span<const char* const> CodigosTtpEvento;
extern const TLivro<TtpEvento> LivroNomesTtpEvento;

QString tpEventoToStr(TtpEvento tpEvento);
QString tpEventoToNome(TtpEvento tpEvento);

using TConverterTpEvento = TtpEvento (*)(bool& Ok, const QString& Codigo);

struct TStrToTpEventoDFe {
    TConverterTpEvento Converter = nullptr;
    QString Familia;  // upper case
};

// Filled by explicit calls at start-up (RegistrarConversaoTipoEventoNFe, then
// RegistrarConverterTipoEvento), on the main thread; afterwards only read.
// The first registration of a family stays in force.
void RegistrarStrTotpEventoDFe(TConverterTpEvento Converter, const QString& Familia);
// Without a converter for the family: NaoMapeado, and Ok is left as it was.
TtpEvento StrTotpEventoDFe(bool& Ok, const QString& Codigo, const QString& Familia);
// Module finalization: empties the registry.
void LiberarStrTotpEventoDFe();

// Raises EKitException '"%s" não é um valor TSchemaDFe válido.' for an unknown schema.
TSchemaDFe StrToSchemaDFe(const QString& Schema);

// The two-letter abbreviation of the IBGE state code; empty when unknown.
QString cUFToSigla(int cUF);

enum TdfeModeloDF : quint8 { moNFe, moNFCe };
enum TdfeVersaoDF : quint8 { ve200, ve300, ve310, ve400 };
enum TdfeVersaoQrCode : quint8 { veqr000, veqr100, veqr200, veqr300 };
enum TForcarGeracaoTag : quint8 { fgtNunca, fgtSomenteProducao, fgtSomenteHomologacao, fgtSempre };

extern const TLivro<TdfeModeloDF> LivroTdfeModeloDF;
extern const TLivro<TdfeVersaoDF> LivroTdfeVersaoDF;

QString ModeloDFToStr(TdfeModeloDF ModeloDF);
TdfeModeloDF StrToModeloDF(bool& Ok, const QString& S);
QString ModeloDFToNome(TdfeModeloDF ModeloDF);
QString VersaoDFToStr(TdfeVersaoDF VersaoDF);
double VersaoDFToNumero(TdfeVersaoDF VersaoDF);
TdfeVersaoDF NumeroToVersaoDF(bool& Ok, double Versao);
double VersaoQrCodeToNumero(TdfeVersaoQrCode VersaoQrCode);

/*
 * Turns enumeration members of fiscal documents into their code texts, names or numbers, and back.
 * Most conversions are thin calls that hand one book to the shared templates, whose texts come out
 * of TextoDeCodigo and its per-thread cache. Event codes go two ways: to text by ordinal into one
 * array, back to a member through a registry of converters keyed by family, because one code can
 * belong to two members. That registry is the shared mutable state and has to be filled before
 * StrTotpEventoDFe can find a family. Schemas and state codes are looked up by linear search in
 * fixed tables.
 */
#include "dfeConversao.h"

#include <array>
#include <cstdint>
#include <vector>

namespace dfeConversao_impl {

// clang-format off
constexpr const char* CodigosEvento[] = {
    "-99999", "110110", "110111", "210200", "210210", "210220", "210240", "110112", "110113", "110114",  // 0-9
    "110160", "310620", "510620", "110140", "610600", "610501", "610550", "610601", "610611", "990900",  // 10-19
    "111500", "111501", "111502", "111503", "411500", "411501", "411502", "411503", "610500", "990910",  // 20-29
    "000000", "610610", "610110", "110170", "310610", "110115", "310611", "610614", "610510", "610514",  // 30-39
    "610554", "610615", "790700", "240130", "240131", "240140", "240150", "240160", "240170", "440130",  // 40-49
    "440140", "440150", "440160", "110112", "110116", "110180", "110181", "110115", "240140", "240150",  // 50-59
    "240170", "110116", "110117", "310112", "110130", "110131", "110150", "610130", "610131", "110117",  // 60-69
    "110118", "610111", "110190", "110191", "110192", "110193", "110750", "110751", "510630", "110001",  // 70-79
    "112110", "112120", "112130", "112140", "211110", "211120", "211124", "211128", "211130", "211140",  // 80-89
    "211150", "212110", "212120",  // 90-92
};

namespace nomesevento {
using enum TtpEvento;
// Members without a name are left out: their name is the empty text.
constexpr TParCodigo<TtpEvento> Pares[] = {
    {"NaoMapeado", NaoMapeado},
    {"CCe", CCe},
    {"Cancelamento", Cancelamento},
    {"ManifDestConfirmacao", ManifDestConfirmacao},
    {"ManifDestCiencia", ManifDestCiencia},
    {"ManifDestDesconhecimento", ManifDestDesconhecimento},
    {"ManifDestOperNaoRealizada", ManifDestOperNaoRealizada},
    {"Encerramento", Encerramento},
    {"EPEC", EPEC},
    {"InclusaoCondutor", InclusaoCondutor},
    {"MultiModal", MultiModal},
    {"RegistroPassagem", RegistroPassagem},
    {"RegistroPassagemBRId", RegistroPassagemBRId},
    {"EPECNFe", EPECNFe},
    {"RegistroCTe", RegistroCTe},
    {"RegistroPassagemNFeCancelado", RegistroPassagemNFeCancelado},
    {"RegistroPassagemNFeRFID", RegistroPassagemNFeRFID},
    {"CTeCancelado", CTeCancelado},
    {"MDFeCancelado", MDFeCancelado},
    {"VistoriaSuframa", VistoriaSuframa},
    {"PedProrrog1", PedProrrog1},
    {"PedProrrog2", PedProrrog2},
    {"CanPedProrrog1", CanPedProrrog1},
    {"CanPedProrrog2", CanPedProrrog2},
    {"EventoFiscoPP1", EventoFiscoPP1},
    {"EventoFiscoPP2", EventoFiscoPP2},
    {"EventoFiscoCPP1", EventoFiscoCPP1},
    {"EventoFiscoCPP2", EventoFiscoCPP2},
    {"RegistroPassagemNFe", RegistroPassagemNFe},
    {"ConfInternalizacao", ConfInternalizacao},
    {"CTeAutorizado", CTeAutorizado},
    {"MDFeAutorizado", MDFeAutorizado},
    {"PrestDesacordo", PrestDesacordo},
    {"GTV", GTV},
    {"MDFeAutorizado2", MDFeAutorizado2},
    {"NaoEmbarque", NaoEmbarque},
    {"MDFeCancelado2", MDFeCancelado2},
    {"MDFeAutorizadoComCTe", MDFeAutorizadoComCTe},
    {"RegPasNfeProMDFe", RegPasNfeProMDFe},
    {"RegPasNfeProMDFeCte", RegPasNfeProMDFeCte},
    {"RegPasAutMDFeComCte", RegPasAutMDFeComCte},
    {"CancelamentoMDFeAutComCTe", CancelamentoMDFeAutComCTe},
    {"AverbacaoExportacao", AverbacaoExportacao},
    {"AutCteComplementar", AutCteComplementar},
    {"CancCteComplementar", CancCteComplementar},
    {"CTeSubstituicao", CTeSubstituicao},
    {"CTeAnulacao", CTeAnulacao},
    {"LiberacaoEPEC", LiberacaoEPEC},
    {"LiberacaoPrazoCanc", LiberacaoPrazoCanc},
    {"AutorizadoRedespacho", AutorizadoRedespacho},
    {"AutorizadoRedespIntermed", AutorizadoRedespIntermed},
    {"AutorizadoSubcontratacao", AutorizadoSubcontratacao},
    {"AutorizadoServMultimodal", AutorizadoServMultimodal},
    {"CancelamentoPorSubstituicao", CancelamentoPorSubstituicao},
    {"AlteracaoPoltrona", AlteracaoPoltrona},
    {"ExcessoBagagem", ExcessoBagagem},
    {"EncerramentoFisco", EncerramentoFisco},
    {"ComprEntregaNFe", ComprEntregaNFe},
    {"CancComprEntregaNFe", CancComprEntregaNFe},
    {"AtorInteressadoNFe", AtorInteressadoNFe},
    {"ComprEntregaCTe", ComprEntregaCTe},
    {"CancComprEntregaCTe", CancComprEntregaCTe},
    {"CancPrestDesacordo", CancPrestDesacordo},
    {"InsucessoEntregaCTe", InsucessoEntregaCTe},
    {"CancInsucessoEntregaCTe", CancInsucessoEntregaCTe},
    {"ConcFinanceira", ConcFinanceira},
    {"CancConcFinanceira", CancConcFinanceira},
    {"RegistroPassagemMDFe", RegistroPassagemMDFe},
    {"CancGenerico", CancGenerico},
    {"PagIntegLibCredPresAdq", PagIntegLibCredPresAdq},
    {"ImporALCZFM", ImporALCZFM},
    {"PerecPerdaRouboFurtoTranspContratFornec", PerecPerdaRouboFurtoTranspContratFornec},
    {"FornecNaoRealizPagAntec", FornecNaoRealizPagAntec},
    {"SolicApropCredPres", SolicApropCredPres},
    {"DestItemConsPessoal", DestItemConsPessoal},
    {"PerecPerdaRouboFurtoTranspContratAqu", PerecPerdaRouboFurtoTranspContratAqu},
    {"AceiteDebitoApuracaoNotaCredito", AceiteDebitoApuracaoNotaCredito},
    {"ImobilizacaoItem", ImobilizacaoItem},
    {"SolicApropCredCombustivel", SolicApropCredCombustivel},
    {"SolicApropCredBensServicos", SolicApropCredBensServicos},
    {"ManifPedTransfCredIBSSucessao", ManifPedTransfCredIBSSucessao},
    {"ManifPedTransfCredCBSSucessao", ManifPedTransfCredCBSSucessao},
};
}  // namespace nomesevento
// clang-format on

std::vector<TStrToTpEventoDFe>& Registro() {
    // A static local is built on the first call, so registration works even if it runs before this
    // unit's other statics are set up. The reference lets registering, searching and clearing act
    // on the same vector.
    static std::vector<TStrToTpEventoDFe> registro;
    return registro;
}

// StrToSchemaDFe casts the matching index straight to TSchemaDFe, so a text's position here is its
// member's ordinal: "schresCTe" at index 4 yields the member of value 4. Inserting or reordering a
// text without the same change in the enumeration shifts the results after it.
constexpr const char* NomesSchemaDFe[] = {
    "schresNFe",    "schresEvento",     "schprocNFe",  "schprocEventoNFe", "schresCTe",         "schprocCTe",
    "schprocCTeOS", "schprocEventoCTe", "schresMDFe",  "schprocMDFe",      "schprocEventoMDFe", "schresBPe",
    "schprocBPe",   "schprocEventoBPe", "schprocGTVe", "schprocCTeSimp",
};

struct TUFIBGE {
    int Codigo;
    const char* Sigla;
};

// The codes have gaps (17 is followed by 21), so the table is searched by equality and cannot be
// indexed by code.
constexpr TUFIBGE UFs[] = {
    {11, "RO"}, {12, "AC"}, {13, "AM"}, {14, "RR"}, {15, "PA"}, {16, "AP"}, {17, "TO"}, {21, "MA"}, {22, "PI"},
    {23, "CE"}, {24, "RN"}, {25, "PB"}, {26, "PE"}, {27, "AL"}, {28, "SE"}, {29, "BA"}, {31, "MG"}, {32, "ES"},
    {33, "RJ"}, {35, "SP"}, {41, "PR"}, {42, "SC"}, {43, "RS"}, {50, "MS"}, {51, "MT"}, {52, "GO"}, {53, "DF"},
};

// The first pair is also what CodigoToEnum falls back on: an unknown model such as "57" gives
// moNFe with Ok false.
constexpr TParCodigo<TdfeModeloDF> ModeloDF[] = {{"55", moNFe}, {"65", moNFCe}};
// Versions are matched as text, not as numbers: "3.10" is found, while "3.1" is not and gives the
// first pair's ve200 with Ok false.
constexpr TParCodigo<TdfeVersaoDF> VersaoDF[] = {{"2.00", ve200}, {"3.00", ve300}, {"3.10", ve310}, {"4.00", ve400}};

}  // namespace dfeConversao_impl

// constinit makes the build fail if a book ever needs run-time initialisation, so static
// initialisers of other units can read these books whatever the order in which units start.
constinit const std::span<const char* const> CodigosTtpEvento = dfeConversao_impl::CodigosEvento;
constinit const TLivro<TtpEvento> LivroNomesTtpEvento = dfeConversao_impl::nomesevento::Pares;
constinit const TLivro<TdfeModeloDF> LivroTdfeModeloDF = dfeConversao_impl::ModeloDF;
constinit const TLivro<TdfeVersaoDF> LivroTdfeVersaoDF = dfeConversao_impl::VersaoDF;

// The pointer itself is the cache key and the characters are not compared. A buffer refilled at
// the same address would therefore get the earlier text back; pass only texts that never change or
// move.
QString TextoDeCodigo(const char* Texto) {
    // Direct-mapped by address: a book's texts are few and fixed, so each
    // keeps its slot; a collision only makes the text again.
    struct TEntrada {
        // Null marks a slot not filled yet; no literal has that address, so the first lookup in a
        // slot builds its text.
        const char* Texto = nullptr;
        QString Valor;
    };
    // One table per thread, so no lock is needed and a slot cannot change under another thread.
    thread_local std::array<TEntrada, 128> textos;
    // Dropping the lowest bit and taking the remainder by 128 picks the slot: address 4096 gives
    // 2048 and slot 0, 4102 gives 2051 and slot 3. Address 4352 gives 2176, again slot 0, so it
    // would evict the text of 4096.
    TEntrada& e = textos[(reinterpret_cast<std::uintptr_t>(Texto) >> 1) % textos.size()];
    if (e.Texto != Texto) {
        // The key is stored after the text, so if building the text throws, the slot still pairs
        // its old key with its old text.
        e.Valor = QString::fromLatin1(Texto);
        e.Texto = Texto;
    }
    // Returned by value: the caller's string stays valid when a later collision replaces the slot.
    return e.Valor;
}

QString EnumToCodigoIndexado(int Ordinal, std::span<const char* const> Codigos) {
    // With the 93 event codes, ordinals 0 to 92 are read and 93 or -1 gives an empty text.
    if (Ordinal < 0 || Ordinal >= int(Codigos.size())) return {};
    return TextoDeCodigo(Codigos[Ordinal]);
}

QString tpAmbToStr(TKitTipoAmbiente tpAmb) { return EnumToCodigo(tpAmb, LivroTKitTipoAmbiente); }
// CodigoToEnum resets Ok at each call, so a caller converting several fields with one flag must
// test it after each of them, or a later success hides an earlier failure.
TKitTipoAmbiente StrTotpAmbOk(bool& Ok, const QString& S) { return CodigoToEnum(Ok, S, LivroTKitTipoAmbiente); }
QString tpEmisToStr(TKitTipoEmissao tpEmis) { return EnumToCodigo(tpEmis, LivroTKitTipoEmissao); }
TKitTipoEmissao StrTotpEmis(bool& Ok, const QString& S) { return CodigoToEnum(Ok, S, LivroTKitTipoEmissao); }
TKitTipoImpressao StrTotpImp(bool& Ok, const QString& S) { return CodigoToEnum(Ok, S, LivroTKitTipoImpressao); }

// An unknown text still returns a real member, the first of the book, so the result alone does not
// reveal a failure; only Ok does.
TOrigemMercadoria StrToorigOk(bool& Ok, const QString& S) { return CodigoToEnum(Ok, S, LivroTOrigemMercadoria); }
TCSTPIS StrToCSTPISOk(bool& Ok, const QString& S) { return CodigoToEnum(Ok, S, LivroTCSTPIS); }
TCSTCofins StrToCSTCOFINSOk(bool& Ok, const QString& S) { return CodigoToEnum(Ok, S, LivroTCSTCofins); }
TindIncentivo StrToindIncentivo(bool& Ok, const QString& S) { return CodigoToEnum(Ok, S, LivroTindIncentivo); }
TcRegTrib StrTocRegTrib(bool& Ok, const QString& S) { return CodigoToEnum(Ok, S, LivroTcRegTrib); }

// Reads the code by ordinal, so CodigosEvento must keep the order of TtpEvento. Encerramento (7)
// and CancelamentoPorSubstituicao (53) both give "110112", which is why the way back needs the
// family.
QString tpEventoToStr(TtpEvento tpEvento) { return EnumToCodigoIndexado(int(tpEvento), CodigosTtpEvento); }
// Searches by member instead of ordinal, so the order of the name pairs is free; a member with no
// pair, such as c110180, gives an empty text.
QString tpEventoToNome(TtpEvento tpEvento) { return EnumToCodigo(tpEvento, LivroNomesTtpEvento); }

void RegistrarStrTotpEventoDFe(TConverterTpEvento Converter, const QString& Familia) {
    // Stored and searched families both pass through UpperCase, so "NFe" and "nfe" name the same
    // entry.
    const QString familia = UpperCase(Familia);
    auto& registro = dfeConversao_impl::Registro();
    // A second registration is dropped silently, even with a different converter; replacing one
    // takes LiberarStrTotpEventoDFe first.
    for (const auto& r : registro)
        if (r.Familia == familia) return;
    registro.push_back({Converter, familia});
}

// The family's converter picks the member and deals with Ok. It is called as registered, so
// Converter must point to a function. Callers should set Ok beforehand, since an unregistered
// family does not touch it.
TtpEvento StrTotpEventoDFe(bool& Ok, const QString& Codigo, const QString& Familia) {
    const QString familia = UpperCase(Familia);
    for (const auto& r : dfeConversao_impl::Registro())
        if (r.Familia == familia) return r.Converter(Ok, Codigo);
    return TtpEvento::NaoMapeado;
}

// Must not run while another thread is in StrTotpEventoDFe, whose loop walks the same vector.
// Afterwards each family gives NaoMapeado until it is registered again.
void LiberarStrTotpEventoDFe() { dfeConversao_impl::Registro().clear(); }

// Accepts a schema name with or without its version suffix and "sch" prefix: "resNFe_v1.01.xsd" is
// cut at the first underscore to "resNFe", becomes "schresNFe" and matches index 0.
TSchemaDFe StrToSchemaDFe(const QString& Schema) {
    const qsizetype sublinhado = Schema.indexOf(u'_');
    QString nome = sublinhado < 0 ? Schema : Schema.left(sublinhado);
    // The prefix test minds case but the comparison below does not, so "RESNFE" becomes
    // "schRESNFE" and still matches.
    if (!nome.startsWith(QStringLiteral("sch"), Qt::CaseSensitive)) nome = QStringLiteral("sch") + nome;
    const auto& nomes = dfeConversao_impl::NomesSchemaDFe;
    for (int i = 0; i < int(std::size(nomes)); ++i)
        if (SameText(nome, QString::fromLatin1(nomes[i]))) return TSchemaDFe(i);
    // The message carries the cut and prefixed name, not the argument: "xyz_v1" is reported as
    // "schxyz". An empty argument ends here too, as "sch".
    throw Exception(Format(QStringLiteral("\"%s\" não é um valor TSchemaDFe válido."), {nome}));
}

QString cUFToSigla(int cUF) {
    // 35 gives "SP"; 34, which is not in the table, runs through it and gives an empty text.
    for (const auto& uf : dfeConversao_impl::UFs)
        if (uf.Codigo == cUF) return QString::fromLatin1(uf.Sigla);
    return {};
}

QString ModeloDFToStr(TdfeModeloDF ModeloDF) { return EnumToCodigo(ModeloDF, LivroTdfeModeloDF); }
TdfeModeloDF StrToModeloDF(bool& Ok, const QString& S) { return CodigoToEnum(Ok, S, LivroTdfeModeloDF); }
QString ModeloDFToNome(TdfeModeloDF ModeloDF) {
    // Any value other than moNFCe is named "NFe"; a model added to the enumeration would need its
    // own case here.
    return ModeloDF == moNFCe ? QStringLiteral("NFCe") : QStringLiteral("NFe");
}

QString VersaoDFToStr(TdfeVersaoDF VersaoDF) { return EnumToCodigo(VersaoDF, LivroTdfeVersaoDF); }

// Returns the same literals that NumeroToVersaoDF uses as bounds, so a version converted to a
// number and back is unchanged, ve310 included.
double VersaoDFToNumero(TdfeVersaoDF VersaoDF) {
    switch (VersaoDF) {
        case ve200:
            return 2.00;
        case ve300:
            return 3.00;
        case ve310:
            return 3.10;
        case ve400:
            return 4.00;
    }
    // Reached only by a value outside the four members, for example one cast from an integer.
    return 0;
}

// Each bound is tested on its own, so a NaN matches none and falls to ve310.
TdfeVersaoDF NumeroToVersaoDF(bool& Ok, double Versao) {
    Ok = true;
    // Versions are ranges, not exact matches: 1.00 gives ve200, 3.05 gives ve300 and 5.00 gives
    // ve400, each with Ok true. Ok therefore does not prove that the number is a published
    // version.
    if (Versao < 3.00) return ve200;
    // The upper bound is strict, so a computed value slightly under 3.10, such as 3.0999, counts
    // as ve300.
    if (Versao >= 3.00 && Versao < 3.10) return ve300;
    if (Versao >= 3.10 && Versao < 4.00) return ve310;
    if (Versao >= 4.00) return ve400;
    Ok = false;
    return ve310;
}

double VersaoQrCodeToNumero(TdfeVersaoQrCode VersaoQrCode) {
    switch (VersaoQrCode) {
        case veqr000:
            return 0;
        case veqr100:
            return 1;
        case veqr200:
            return 2;
        case veqr300:
            return 3;
    }
    // The same 0 as veqr000, so the number alone cannot tell that member from a value outside the
    // enumeration.
    return 0;
}

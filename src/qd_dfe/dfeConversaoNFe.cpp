#include "dfeConversaoNFe.h"

// clang-format off
namespace dfeConversaoNFe_impl {

namespace finnfe {
using enum TfinNFe;
constexpr TParCodigo<TfinNFe> Pares[] = {
    {"1", c1}, {"2", c2}, {"3", c3}, {"4", c4}, {"5", c5}, {"6", c6},
};
}  // namespace finnfe

namespace tpnfdebito {
using enum TtpNFDebito;
constexpr TParCodigo<TtpNFDebito> Pares[] = {
    {"", Nenhum}, {"01", c01}, {"02", c02}, {"03", c03}, {"04", c04}, {"05", c05}, {"06", c06}, {"07", c07},
    {"08", c08},
};
}  // namespace tpnfdebito

namespace tpnfcredito {
using enum TtpNFCredito;
constexpr TParCodigo<TtpNFCredito> Pares[] = {
    {"", Nenhum}, {"01", c01}, {"02", c02}, {"03", c03}, {"04", c04}, {"05", c05},
};
}  // namespace tpnfcredito

namespace iddest {
using enum TidDest;
constexpr TParCodigo<TidDest> Pares[] = {
    {"1", c1}, {"2", c2}, {"3", c3},
};
}  // namespace iddest

namespace indfinal {
using enum TindFinal;
constexpr TParCodigo<TindFinal> Pares[] = {
    {"0", c0}, {"1", c1},
};
}  // namespace indfinal

namespace indpres {
using enum TindPres;
constexpr TParCodigo<TindPres> Pares[] = {
    {"0", c0}, {"1", c1}, {"2", c2}, {"3", c3}, {"4", c4}, {"5", c5}, {"9", c9},
};
}  // namespace indpres

namespace indintermed {
using enum TindIntermed;
constexpr TParCodigo<TindIntermed> Pares[] = {
    {"", Nenhum}, {"0", c0}, {"1", c1},
};
}  // namespace indintermed

namespace modecf {
using enum TmodECF;
constexpr TParCodigo<TmodECF> Pares[] = {
    {"", Nenhum}, {"2B", c2B}, {"2C", c2C}, {"2D", c2D},
};
}  // namespace modecf

namespace crt {
using enum TCRT;
constexpr TParCodigo<TCRT> Pares[] = {
    {"", c3}, {"1", c1}, {"2", c2}, {"3", c3}, {"4", c4},
};
}  // namespace crt

namespace indpag {
using enum TdfeIndicadorPagamento;
constexpr TParCodigo<TdfeIndicadorPagamento> Pares[] = {
    {"0", c0}, {"1", c1}, {"2", c2}, {"", Nenhum},
};
}  // namespace indpag

namespace tpag {
using enum TtPag;
constexpr TParCodigo<TtPag> Pares[] = {
    {"01", c01}, {"02", c02}, {"03", c03}, {"04", c04}, {"05", c05}, {"10", c10}, {"11", c11}, {"12", c12},
    {"13", c13}, {"14", c14}, {"15", c15}, {"16", c16}, {"17", c17}, {"18", c18}, {"19", c19}, {"90", c90},
    {"98", c98}, {"99", c99}, {"20", c20}, {"21", c21}, {"22", c22}, {"91", c91},
};
}  // namespace tpag

namespace tband {
using enum TtBand;
constexpr TParCodigo<TtBand> Pares[] = {
    {"01", c01}, {"02", c02}, {"03", c03}, {"04", c04}, {"05", c05}, {"06", c06}, {"07", c07}, {"08", c08},
    {"09", c09}, {"10", c10}, {"11", c11}, {"12", c12}, {"13", c13}, {"14", c14}, {"15", c15}, {"16", c16},
    {"17", c17}, {"18", c18}, {"19", c19}, {"20", c20}, {"21", c21}, {"22", c22}, {"23", c23}, {"24", c24},
    {"25", c25}, {"26", c26}, {"27", c27}, {"99", c99}, {"", Nenhum},
};
}  // namespace tband

namespace modfrete {
using enum TmodFrete;
constexpr TParCodigo<TmodFrete> Pares[] = {
    {"0", c0}, {"1", c1}, {"2", c2}, {"3", c3}, {"4", c4}, {"9", c9},
};
}  // namespace modfrete

namespace csticmsleitura {
using enum TCSTIcms;
constexpr TParCodigo<TCSTIcms> Pares[] = {
    {"", Nenhum}, {"00", c00}, {"10", c10}, {"20", c20}, {"30", c30}, {"40", c40}, {"41", c41}, {"45", c45},
    {"50", c50}, {"51", c51}, {"60", c60}, {"70", c70}, {"80", c80}, {"81", c81}, {"90", c90}, {"91", c91},
    {"SN", cSN}, {"10part", c10part}, {"90part", c90part}, {"41rep", c41rep}, {"60rep", c60rep}, {"02", c02},
    {"15", c15}, {"53", c53}, {"61", c61},
};
}  // namespace csticmsleitura

namespace modbc {
using enum TmodBC;
constexpr TParCodigo<TmodBC> Pares[] = {
    {"0", c0}, {"1", c1}, {"2", c2}, {"3", c3}, {"", Nenhum},
};
}  // namespace modbc

namespace modbcst {
using enum TmodBCST;
constexpr TParCodigo<TmodBCST> Pares[] = {
    {"0", c0}, {"1", c1}, {"2", c2}, {"3", c3}, {"4", c4}, {"5", c5}, {"6", c6}, {"", Nenhum},
};
}  // namespace modbcst

namespace motdesicms {
using enum TmotDesICMS;
constexpr TParCodigo<TmotDesICMS> Pares[] = {
    {"1", c1}, {"2", c2}, {"3", c3}, {"4", c4}, {"5", c5}, {"6", c6}, {"7", c7}, {"8", c8}, {"9", c9}, {"10", c10},
    {"11", c11}, {"12", c12}, {"16", c16}, {"90", c90}, {"", Nenhum},
};
}  // namespace motdesicms

namespace motredadrem {
using enum TmotRedAdRem;
constexpr TParCodigo<TmotRedAdRem> Pares[] = {
    {"1", c1}, {"9", c9},
};
}  // namespace motredadrem

namespace indsomapisst {
using enum TindSomaPISST;
constexpr TParCodigo<TindSomaPISST> Pares[] = {
    {"", Nenhum}, {"0", c0}, {"1", c1},
};
}  // namespace indsomapisst

namespace indsomacofinsst {
using enum TindSomaCOFINSST;
constexpr TParCodigo<TindSomaCOFINSST> Pares[] = {
    {"", Nenhum}, {"0", c0}, {"1", c1},
};
}  // namespace indsomacofinsst

namespace cstipi {
using enum TCSTIPI;
constexpr TParCodigo<TCSTIPI> Pares[] = {
    {"00", c00}, {"49", c49}, {"50", c50}, {"99", c99}, {"01", c01}, {"02", c02}, {"03", c03}, {"04", c04},
    {"05", c05}, {"51", c51}, {"52", c52}, {"53", c53}, {"54", c54}, {"55", c55},
};
}  // namespace cstipi

namespace csittrib {
using enum TcSitTrib;
constexpr TParCodigo<TcSitTrib> Pares[] = {
    {"", Nenhum}, {"N", cN}, {"R", cR}, {"S", cS}, {"I", cI},
};
}  // namespace csittrib

namespace indiss {
using enum TindISS;
constexpr TParCodigo<TindISS> Pares[] = {
    {"1", c1}, {"2", c2}, {"3", c3}, {"4", c4}, {"5", c5}, {"6", c6}, {"7", c7},
};
}  // namespace indiss

namespace indtot {
using enum TindTot;
constexpr TParCodigo<TindTot> Pares[] = {
    {"0", c0}, {"1", c1},
};
}  // namespace indtot

namespace indescala {
using enum TindEscala;
constexpr TParCodigo<TindEscala> Pares[] = {
    {"S", cS}, {"N", cN}, {"", Nenhum},
};
}  // namespace indescala

namespace tpviatransp {
using enum TtpViaTransp;
constexpr TParCodigo<TtpViaTransp> Pares[] = {
    {"1", c1}, {"2", c2}, {"3", c3}, {"4", c4}, {"5", c5}, {"6", c6}, {"7", c7}, {"8", c8}, {"9", c9}, {"10", c10},
    {"11", c11}, {"12", c12}, {"13", c13},
};
}  // namespace tpviatransp

namespace tpintermedio {
using enum TtpIntermedio;
constexpr TParCodigo<TtpIntermedio> Pares[] = {
    {"1", c1}, {"2", c2}, {"3", c3},
};
}  // namespace tpintermedio

namespace tpop {
using enum TtpOp;
constexpr TParCodigo<TtpOp> Pares[] = {
    {"1", c1}, {"2", c2}, {"3", c3}, {"0", c0},
};
}  // namespace tpop

namespace condveic {
using enum TcondVeic;
constexpr TParCodigo<TcondVeic> Pares[] = {
    {"1", c1}, {"2", c2}, {"3", c3},
};
}  // namespace condveic

namespace tparma {
using enum TtpArma;
constexpr TParCodigo<TtpArma> Pares[] = {
    {"0", c0}, {"1", c1},
};
}  // namespace tparma

namespace indimport {
using enum TindImport;
constexpr TParCodigo<TindImport> Pares[] = {
    {"0", c0}, {"1", c1},
};
}  // namespace indimport

namespace indproc {
using enum TindProc;
constexpr TParCodigo<TindProc> Pares[] = {
    {"0", c0}, {"1", c1}, {"2", c2}, {"3", c3}, {"4", c4}, {"9", c9},
};
}  // namespace indproc

namespace tpato {
using enum TtpAto;
constexpr TParCodigo<TtpAto> Pares[] = {
    {"", Nenhum}, {"08", c08}, {"10", c10}, {"12", c12}, {"14", c14}, {"15", c15},
};
}  // namespace tpato

namespace tpguia {
using enum TtpGuia;
constexpr TParCodigo<TtpGuia> Pares[] = {
    {"", Nenhum}, {"1", c1}, {"2", c2}, {"3", c3}, {"4", c4}, {"5", c5}, {"6", c6}, {"7", c7},
};
}  // namespace tpguia

namespace cstis {
using enum TCSTIS;
constexpr TParCodigo<TCSTIS> Pares[] = {
    {"", Nenhum}, {"000", c000},
};
}  // namespace cstis

namespace tpcredpresibszfm {
using enum TTpCredPresIBSZFM;
constexpr TParCodigo<TTpCredPresIBSZFM> Pares[] = {
    {"", Nenhum}, {"0", c0}, {"1", c1}, {"2", c2}, {"3", c3}, {"4", c4},
};
}  // namespace tpcredpresibszfm

namespace servico {
using enum TServicoNFe;
constexpr TParCodigo<TServicoNFe> Pares[] = {
    {"NfeRecepcao", NfeRecepcao}, {"NfeRetRecepcao", NfeRetRecepcao}, {"NfeCancelamento", NfeCancelamento},
    {"NfeInutilizacao", NfeInutilizacao}, {"NfeConsultaProtocolo", NfeConsultaProtocolo},
    {"NfeStatusServico", NfeStatusServico}, {"NfeConsultaCadastro", NfeConsultaCadastro},
    {"RecepcaoEvento", RecepcaoEvento1}, {"RecepcaoEvento", RecepcaoEvento2}, {"RecepcaoEvento", RecepcaoEvento3},
    {"NfeConsultaDest", NfeConsultaDest}, {"NfeDownloadNF", NfeDownloadNF}, {"NfeAutorizacao", NfeAutorizacao},
    {"NfeRetAutorizacao", NfeRetAutorizacao}, {"AdministrarCSCNFCe", AdministrarCSCNFCe},
    {"NFeDistribuicaoDFe", NFeDistribuicaoDFe}, {"EventoEPEC", EventoEPEC},
};
}  // namespace servico

namespace tpautor {
using enum TtpAutor;
constexpr TParCodigo<TtpAutor> Pares[] = {
    {"1", c1}, {"2", c2}, {"3", c3}, {"5", c5}, {"6", c6}, {"9", c9},
};
}  // namespace tpautor

namespace indop {
using enum TindOp;
constexpr TParCodigo<TindOp> Pares[] = {
    {"1", c1}, {"2", c2}, {"3", c3},
};
}  // namespace indop

namespace tpautorizacao {
using enum TtpAutorizacao;
constexpr TParCodigo<TtpAutorizacao> Pares[] = {
    {"0", c0}, {"1", c1}, {"", Nenhum},
};
}  // namespace tpautorizacao

namespace tpmotivo {
using enum TtpMotivo;
constexpr TParCodigo<TtpMotivo> Pares[] = {
    {"1", c1}, {"2", c2}, {"3", c3}, {"4", c4},
};
}  // namespace tpmotivo

namespace csitnfe {
using enum TcSitNFe;
constexpr TParCodigo<TcSitNFe> Pares[] = {
    {"1", c1}, {"2", c2}, {"3", c3}, {"4", c4},
};
}  // namespace csitnfe

namespace modal {
using enum Tmodal;
constexpr TParCodigo<Tmodal> Pares[] = {
    {"01", c01}, {"02", c02}, {"03", c03}, {"04", c04}, {"05", c05}, {"06", c06},
};
}  // namespace modal

namespace eventos {
using enum TtpEvento;
constexpr TParCodigo<TtpEvento> Pares[] = {
    {"-99999", NaoMapeado}, {"110110", CCe}, {"110111", Cancelamento}, {"110112", CancelamentoPorSubstituicao},
    {"110140", EPECNFe}, {"111500", PedProrrog1}, {"111501", PedProrrog2}, {"111502", CanPedProrrog1},
    {"111503", CanPedProrrog2}, {"210200", ManifDestConfirmacao}, {"210210", ManifDestCiencia},
    {"210220", ManifDestDesconhecimento}, {"210240", ManifDestOperNaoRealizada}, {"610600", RegistroCTe},
    {"610614", MDFeAutorizadoComCTe}, {"790700", AverbacaoExportacao}, {"990900", VistoriaSuframa},
    {"990910", ConfInternalizacao}, {"110180", c110180}, {"610554", RegPasAutMDFeComCte},
    {"610510", RegPasNfeProMDFe}, {"610615", CancelamentoMDFeAutComCTe}, {"610610", MDFeAutorizado},
    {"110130", ComprEntregaNFe}, {"110131", CancComprEntregaNFe}, {"110150", AtorInteressadoNFe},
    {"610130", ComprEntregaCTe}, {"610131", CancComprEntregaCTe}, {"610601", CTeCancelado}, {"110192", c110192},
    {"110193", c110193}, {"610514", RegPasNfeProMDFeCte}, {"610500", RegistroPassagemNFe},
    {"110750", ConcFinanceira}, {"110751", CancConcFinanceira}, {"510630", RegistroPassagemMDFe},
    {"110001", CancGenerico}, {"112110", PagIntegLibCredPresAdq}, {"112120", ImporALCZFM},
    {"112130", PerecPerdaRouboFurtoTranspContratFornec}, {"112140", FornecNaoRealizPagAntec},
    {"211110", SolicApropCredPres}, {"211120", DestItemConsPessoal},
    {"211124", PerecPerdaRouboFurtoTranspContratAqu}, {"211128", AceiteDebitoApuracaoNotaCredito},
    {"211130", ImobilizacaoItem}, {"211140", SolicApropCredCombustivel}, {"211150", SolicApropCredBensServicos},
    {"212110", ManifPedTransfCredIBSSucessao}, {"212120", ManifPedTransfCredCBSSucessao},
};
}  // namespace eventos

constexpr TParCodigo<TSchemaNFe> SchemaEvento[] = {
    {"e110110", schEnvCCe}, {"e110111", schcancNFe}, {"e110112", schCancSubst}, {"e110140", schEnvEPEC},
    {"e111500", schPedProrrog1}, {"e111501", schPedProrrog2}, {"e111502", schCanPedProrrog1},
    {"e111503", schCanPedProrrog2}, {"e210200", schManifDestConfirmacao}, {"e210210", schManifDestCiencia},
    {"e210220", schManifDestDesconhecimento}, {"e210240", schManifDestOperNaoRealizada},
    {"e110130", schCompEntrega}, {"e110131", schCancCompEntrega}, {"e110150", schAtorInteressadoNFe},
    {"e110192", schInsucessoEntregaNFe}, {"e110193", schCancInsucessoEntregaNFe}, {"e110750", schConcFinanceira},
    {"e110751", schCancConcFinanceira}, {"e112110", schPagIntegLibCredPresAdq}, {"e112120", schImporALCZFM},
    {"e112130", schPerecPerdaRouboFurtoTranspContratFornec}, {"e112140", schFornecNaoRealizPagAntec},
    {"e211110", schSolicApropCredPres}, {"e211120", schDestItemConsPessoal},
    {"e211124", schPerecPerdaRouboFurtoTranspContratAqu}, {"e211128", schAceiteDebitoApuracaoNotaCredito},
    {"e211130", schImobilizacaoItem}, {"e211140", schSolicApropCredCombustivel},
    {"e211150", schSolicApropCredBensServicos}, {"e212110", schManifPedTransfCredIBSSucessao},
    {"e212120", schManifPedTransfCredCBSSucessao},
};

// Member names by ordinal.
constexpr const char* NomesSchemaNFe[] = {
    "schErro", "schNfe", "schcancNFe", "schInutNFe", "schEnvCCe", "schEnvEventoCancNFe", "schEnvConfRecebto",
    "schEnvEPEC", "schconsReciNFe", "schconsSitNFe", "schconsStatServ", "schconsCad", "schenvEvento",
    "schconsNFeDest", "schdownloadNFe", "schretEnviNFe", "schadmCscNFCe", "schdistDFeInt", "scheventoEPEC",
    "schCancSubst", "schPedProrrog1", "schPedProrrog2", "schCanPedProrrog1", "schCanPedProrrog2",
    "schManifDestConfirmacao", "schManifDestCiencia", "schManifDestDesconhecimento", "schManifDestOperNaoRealizada",
    "schCompEntrega", "schCancCompEntrega", "schAtorInteressadoNFe", "schInsucessoEntregaNFe",
    "schCancInsucessoEntregaNFe", "schConcFinanceira", "schCancConcFinanceira", "schCancGenerico",
    "schPagIntegLibCredPresAdq", "schImporALCZFM", "schPerecPerdaRouboFurtoTranspContratFornec",
    "schFornecNaoRealizPagAntec", "schSolicApropCredPres", "schDestItemConsPessoal",
    "schPerecPerdaRouboFurtoTranspContratAqu", "schAceiteDebitoApuracaoNotaCredito", "schImobilizacaoItem",
    "schSolicApropCredCombustivel", "schSolicApropCredBensServicos", "schManifPedTransfCredIBSSucessao",
    "schManifPedTransfCredCBSSucessao",
};

constexpr const char* DescricoesIndProc[] = {
    "SEFAZ", "JUSTIÇA FEDERAL", "JUSTIÇA ESTADUAL", "SECEX / RFB", "CONFAZ", "OUTROS",
};

}  // namespace dfeConversaoNFe_impl
// clang-format on

constinit const TLivro<TfinNFe> LivroTfinNFe = dfeConversaoNFe_impl::finnfe::Pares;
constinit const TLivro<TtpNFDebito> LivroTtpNFDebito = dfeConversaoNFe_impl::tpnfdebito::Pares;
constinit const TLivro<TtpNFCredito> LivroTtpNFCredito = dfeConversaoNFe_impl::tpnfcredito::Pares;
constinit const TLivro<TidDest> LivroTidDest = dfeConversaoNFe_impl::iddest::Pares;
constinit const TLivro<TindFinal> LivroTindFinal = dfeConversaoNFe_impl::indfinal::Pares;
constinit const TLivro<TindPres> LivroTindPres = dfeConversaoNFe_impl::indpres::Pares;
constinit const TLivro<TindIntermed> LivroTindIntermed = dfeConversaoNFe_impl::indintermed::Pares;
constinit const TLivro<TmodECF> LivroTmodECF = dfeConversaoNFe_impl::modecf::Pares;
constinit const TLivro<TCRT> LivroTCRT = dfeConversaoNFe_impl::crt::Pares;
constinit const TLivro<TdfeIndicadorPagamento> LivroTdfeIndicadorPagamento = dfeConversaoNFe_impl::indpag::Pares;
constinit const TLivro<TtPag> LivroTtPag = dfeConversaoNFe_impl::tpag::Pares;
constinit const TLivro<TtBand> LivroTtBand = dfeConversaoNFe_impl::tband::Pares;
constinit const TLivro<TmodFrete> LivroTmodFrete = dfeConversaoNFe_impl::modfrete::Pares;
constinit const TLivro<TCSTIcms> LivroLeituraTCSTIcms = dfeConversaoNFe_impl::csticmsleitura::Pares;
constinit const TLivro<TmodBC> LivroTmodBC = dfeConversaoNFe_impl::modbc::Pares;
constinit const TLivro<TmodBCST> LivroTmodBCST = dfeConversaoNFe_impl::modbcst::Pares;
constinit const TLivro<TmotDesICMS> LivroTmotDesICMS = dfeConversaoNFe_impl::motdesicms::Pares;
constinit const TLivro<TmotRedAdRem> LivroTmotRedAdRem = dfeConversaoNFe_impl::motredadrem::Pares;
constinit const TLivro<TindSomaPISST> LivroTindSomaPISST = dfeConversaoNFe_impl::indsomapisst::Pares;
constinit const TLivro<TindSomaCOFINSST> LivroTindSomaCOFINSST = dfeConversaoNFe_impl::indsomacofinsst::Pares;
constinit const TLivro<TCSTIPI> LivroTCSTIPI = dfeConversaoNFe_impl::cstipi::Pares;
constinit const TLivro<TcSitTrib> LivroTcSitTrib = dfeConversaoNFe_impl::csittrib::Pares;
constinit const TLivro<TindISS> LivroTindISS = dfeConversaoNFe_impl::indiss::Pares;
constinit const TLivro<TindTot> LivroTindTot = dfeConversaoNFe_impl::indtot::Pares;
constinit const TLivro<TindEscala> LivroTindEscala = dfeConversaoNFe_impl::indescala::Pares;
constinit const TLivro<TtpViaTransp> LivroTtpViaTransp = dfeConversaoNFe_impl::tpviatransp::Pares;
constinit const TLivro<TtpIntermedio> LivroTtpIntermedio = dfeConversaoNFe_impl::tpintermedio::Pares;
constinit const TLivro<TtpOp> LivroTtpOp = dfeConversaoNFe_impl::tpop::Pares;
constinit const TLivro<TcondVeic> LivroTcondVeic = dfeConversaoNFe_impl::condveic::Pares;
constinit const TLivro<TtpArma> LivroTtpArma = dfeConversaoNFe_impl::tparma::Pares;
constinit const TLivro<TindImport> LivroTindImport = dfeConversaoNFe_impl::indimport::Pares;
constinit const TLivro<TindProc> LivroTindProc = dfeConversaoNFe_impl::indproc::Pares;
constinit const TLivro<TtpAto> LivroTtpAto = dfeConversaoNFe_impl::tpato::Pares;
constinit const TLivro<TtpGuia> LivroTtpGuia = dfeConversaoNFe_impl::tpguia::Pares;
constinit const TLivro<TCSTIS> LivroTCSTIS = dfeConversaoNFe_impl::cstis::Pares;
constinit const TLivro<TTpCredPresIBSZFM> LivroTTpCredPresIBSZFM = dfeConversaoNFe_impl::tpcredpresibszfm::Pares;
constinit const TLivro<TServicoNFe> LivroTServicoNFe = dfeConversaoNFe_impl::servico::Pares;
constinit const TLivro<TtpAutor> LivroTtpAutor = dfeConversaoNFe_impl::tpautor::Pares;
constinit const TLivro<TindOp> LivroTindOp = dfeConversaoNFe_impl::indop::Pares;
constinit const TLivro<TtpAutorizacao> LivroTtpAutorizacao = dfeConversaoNFe_impl::tpautorizacao::Pares;
constinit const TLivro<TtpMotivo> LivroTtpMotivo = dfeConversaoNFe_impl::tpmotivo::Pares;
constinit const TLivro<TcSitNFe> LivroTcSitNFe = dfeConversaoNFe_impl::csitnfe::Pares;
constinit const TLivro<Tmodal> LivroTmodal = dfeConversaoNFe_impl::modal::Pares;
constinit const TLivro<TtpEvento> LivroEventosNFe = dfeConversaoNFe_impl::eventos::Pares;
constinit const TLivro<TSchemaNFe> LivroSchemaEvento = dfeConversaoNFe_impl::SchemaEvento;

QString tpNFToStr(TtpNF tpNF) { return EnumToCodigo(tpNF, LivroTtpNF); }
TtpNF StrTotpNF(bool& Ok, const QString& S) { return CodigoToEnum(Ok, S, LivroTtpNF); }

TprocEmi StrToprocEmi(bool& Ok, const QString& S) { return CodigoToEnum(Ok, S, LivroTprocEmi); }

QString finNFeToStr(TfinNFe finNFe) { return EnumToCodigo(finNFe, LivroTfinNFe); }
TfinNFe StrTofinNFe(bool& Ok, const QString& S) { return CodigoToEnum(Ok, S, LivroTfinNFe); }

QString idDestToStr(TidDest idDest) { return EnumToCodigo(idDest, LivroTidDest); }
TidDest StrToidDest(bool& Ok, const QString& S) { return CodigoToEnum(Ok, S, LivroTidDest); }

QString indFinalToStr(TindFinal indFinal) { return EnumToCodigo(indFinal, LivroTindFinal); }
TindFinal StrToindFinal(bool& Ok, const QString& S) { return CodigoToEnum(Ok, S, LivroTindFinal); }

QString indPresToStr(TindPres indPres) { return EnumToCodigo(indPres, LivroTindPres); }
TindPres StrToindPres(bool& Ok, const QString& S) { return CodigoToEnum(Ok, S, LivroTindPres); }

QString indIntermedToStr(TindIntermed indIntermed) { return EnumToCodigo(indIntermed, LivroTindIntermed); }
TindIntermed StrToindIntermed(bool& Ok, const QString& S) { return CodigoToEnum(Ok, S, LivroTindIntermed); }

QString modECFToStr(TmodECF modECF) { return EnumToCodigo(modECF, LivroTmodECF); }
TmodECF StrTomodECF(bool& Ok, const QString& S) { return CodigoToEnum(Ok, S, LivroTmodECF); }

QString CRTToStr(TCRT CRT) { return EnumToCodigo(CRT, LivroTCRT); }
TCRT StrToCRT(bool& Ok, const QString& S) { return CodigoToEnum(Ok, S, LivroTCRT); }

TindIEDest StrToindIEDestOk(bool& Ok, const QString& S) { return CodigoToEnum(Ok, S, LivroTindIEDest); }

QString tPagToStr(TtPag tPag) { return EnumToCodigo(tPag, LivroTtPag); }
TtPag StrTotPag(bool& Ok, const QString& S) { return CodigoToEnum(Ok, S, LivroTtPag); }

QString tBandToStr(TtBand tBand) { return EnumToCodigo(tBand, LivroTtBand); }
TtBand StrTotBand(bool& Ok, const QString& S) { return CodigoToEnum(Ok, S, LivroTtBand); }

TtpIntegra StrTotpIntegra(bool& Ok, const QString& S) { return CodigoToEnum(Ok, S, LivroTtpIntegra); }

QString modFreteToStr(TmodFrete modFrete) { return EnumToCodigo(modFrete, LivroTmodFrete); }
TmodFrete StrTomodFrete(bool& Ok, const QString& S) { return CodigoToEnum(Ok, S, LivroTmodFrete); }

QString CSOSNToStr(TCSOSNIcms CSOSN) { return EnumToCodigo(CSOSN, LivroTCSOSNIcms); }
TCSOSNIcms StrToCSOSN(bool& Ok, const QString& S) { return CodigoToEnum(Ok, S, LivroTCSOSNIcms); }

TCSTIcms StrToCSTICMS(bool& Ok, const QString& S) { return CodigoToEnum(Ok, S, LivroLeituraTCSTIcms); }

QString modBCToStr(TmodBC modBC) { return EnumToCodigo(modBC, LivroTmodBC); }
TmodBC StrTomodBC(bool& Ok, const QString& S) { return CodigoToEnum(Ok, S, LivroTmodBC); }

QString modBCSTToStr(TmodBCST modBCST) { return EnumToCodigo(modBCST, LivroTmodBCST); }
TmodBCST StrTomodBCST(bool& Ok, const QString& S) { return CodigoToEnum(Ok, S, LivroTmodBCST); }

QString motDesICMSToStr(TmotDesICMS motDesICMS) { return EnumToCodigo(motDesICMS, LivroTmotDesICMS); }
TmotDesICMS StrTomotDesICMS(bool& Ok, const QString& S) { return CodigoToEnum(Ok, S, LivroTmotDesICMS); }

QString motRedAdRemToStr(TmotRedAdRem motRedAdRem) { return EnumToCodigo(motRedAdRem, LivroTmotRedAdRem); }
TmotRedAdRem StrTomotRedAdRem(bool& Ok, const QString& S) { return CodigoToEnum(Ok, S, LivroTmotRedAdRem); }

QString indSomaPISSTToStr(TindSomaPISST indSomaPISST) { return EnumToCodigo(indSomaPISST, LivroTindSomaPISST); }
TindSomaPISST StrToindSomaPISST(bool& Ok, const QString& S) { return CodigoToEnum(Ok, S, LivroTindSomaPISST); }

QString indSomaCOFINSSTToStr(TindSomaCOFINSST indSomaCOFINSST) {
    return EnumToCodigo(indSomaCOFINSST, LivroTindSomaCOFINSST);
}
TindSomaCOFINSST StrToindSomaCOFINSST(bool& Ok, const QString& S) { return CodigoToEnum(Ok, S, LivroTindSomaCOFINSST); }

QString CSTIPIToStr(TCSTIPI CST) { return EnumToCodigo(CST, LivroTCSTIPI); }
TCSTIPI StrToCSTIPI(bool& Ok, const QString& S) { return CodigoToEnum(Ok, S, LivroTCSTIPI); }

QString cSitTribToStr(TcSitTrib cSitTrib) { return EnumToCodigo(cSitTrib, LivroTcSitTrib); }
TcSitTrib StrTocSitTrib(bool& Ok, const QString& S) { return CodigoToEnum(Ok, S, LivroTcSitTrib); }

QString indISSToStr(TindISS indISS) { return EnumToCodigo(indISS, LivroTindISS); }
TindISS StrToindISS(bool& Ok, const QString& S) { return CodigoToEnum(Ok, S, LivroTindISS); }

QString indTotToStr(TindTot indTot) { return EnumToCodigo(indTot, LivroTindTot); }
TindTot StrToindTot(bool& Ok, const QString& S) { return CodigoToEnum(Ok, S, LivroTindTot); }

QString indEscalaToStr(TindEscala indEscala) { return EnumToCodigo(indEscala, LivroTindEscala); }
TindEscala StrToindEscala(bool& Ok, const QString& S) { return CodigoToEnum(Ok, S, LivroTindEscala); }

QString indSimNaoToStr(TindSimNao indSimNao) { return EnumToCodigo(indSimNao, LivroTindSimNao); }
TindSimNao StrToindSimNao(bool& Ok, const QString& S) { return CodigoToEnum(Ok, S, LivroTindSimNao); }

QString tpViaTranspToStr(TtpViaTransp tpViaTransp) { return EnumToCodigo(tpViaTransp, LivroTtpViaTransp); }
TtpViaTransp StrTotpViaTransp(bool& Ok, const QString& S) { return CodigoToEnum(Ok, S, LivroTtpViaTransp); }

QString tpIntermedioToStr(TtpIntermedio tpIntermedio) { return EnumToCodigo(tpIntermedio, LivroTtpIntermedio); }
TtpIntermedio StrTotpIntermedio(bool& Ok, const QString& S) { return CodigoToEnum(Ok, S, LivroTtpIntermedio); }

QString tpOpToStr(TtpOp tpOp) { return EnumToCodigo(tpOp, LivroTtpOp); }
TtpOp StrTotpOp(bool& Ok, const QString& S) { return CodigoToEnum(Ok, S, LivroTtpOp); }

QString condVeicToStr(TcondVeic condVeic) { return EnumToCodigo(condVeic, LivroTcondVeic); }
TcondVeic StrTocondVeic(bool& Ok, const QString& S) { return CodigoToEnum(Ok, S, LivroTcondVeic); }

QString tpArmaToStr(TtpArma tpArma) { return EnumToCodigo(tpArma, LivroTtpArma); }
TtpArma StrTotpArma(bool& Ok, const QString& S) { return CodigoToEnum(Ok, S, LivroTtpArma); }

QString indImportToStr(TindImport indImport) { return EnumToCodigo(indImport, LivroTindImport); }
TindImport StrToindImport(bool& Ok, const QString& S) { return CodigoToEnum(Ok, S, LivroTindImport); }

QString indProcToStr(TindProc indProc) { return EnumToCodigo(indProc, LivroTindProc); }
TindProc StrToindProc(bool& Ok, const QString& S) { return CodigoToEnum(Ok, S, LivroTindProc); }

QString tpAtoToStr(TtpAto tpAto) { return EnumToCodigo(tpAto, LivroTtpAto); }
TtpAto StrTotpAto(bool& Ok, const QString& S) { return CodigoToEnum(Ok, S, LivroTtpAto); }

TtpEvento StrTotpEventoNFe(bool& Ok, const QString& S) { return CodigoToEnum(Ok, S, LivroEventosNFe); }

QString ServicoToStr(TServicoNFe Servico) { return EnumToCodigo(Servico, LivroTServicoNFe); }
TServicoNFe StrToServico(bool& Ok, const QString& S) { return CodigoToEnum(Ok, S, LivroTServicoNFe); }

QString tpAutorToStr(TtpAutor tpAutor) { return EnumToCodigo(tpAutor, LivroTtpAutor); }
TtpAutor StrTotpAutor(bool& Ok, const QString& S) { return CodigoToEnum(Ok, S, LivroTtpAutor); }

QString indOpToStr(TindOp indOp) { return EnumToCodigo(indOp, LivroTindOp); }
TindOp StrToindOp(bool& Ok, const QString& S) { return CodigoToEnum(Ok, S, LivroTindOp); }

QString tpAutorizacaoToStr(TtpAutorizacao tpAutorizacao) { return EnumToCodigo(tpAutorizacao, LivroTtpAutorizacao); }
TtpAutorizacao StrTotpAutorizacao(bool& Ok, const QString& S) { return CodigoToEnum(Ok, S, LivroTtpAutorizacao); }

QString tpMotivoToStr(TtpMotivo tpMotivo) { return EnumToCodigo(tpMotivo, LivroTtpMotivo); }
TtpMotivo StrTotpMotivo(bool& Ok, const QString& S) { return CodigoToEnum(Ok, S, LivroTtpMotivo); }

TcSitNFe StrTocSitNFe(bool& Ok, const QString& S) { return CodigoToEnum(Ok, S, LivroTcSitNFe); }

Tmodal StrTomodal(bool& Ok, const QString& S) { return CodigoToEnum(Ok, S, LivroTmodal); }

QString tpNFDebitoToStr(TtpNFDebito tpNFDebito) { return EnumToCodigo(tpNFDebito, LivroTtpNFDebito); }
TtpNFDebito StrTotpNFDebito(const QString& S) {
    return CodigoToEnumEstrito(S, LivroTtpNFDebito, "Valor string inválido para TtpNFDebito: %s");
}

QString tpNFCreditoToStr(TtpNFCredito tpNFCredito) { return EnumToCodigo(tpNFCredito, LivroTtpNFCredito); }
TtpNFCredito StrTotpNFCredito(const QString& S) {
    return CodigoToEnumEstrito(S, LivroTtpNFCredito, "Valor string inválido para TtpNFCredito: %s");
}

TdfeIndicadorPagamento StrToindPag(const QString& S) {
    return CodigoToEnumEstrito(S, LivroTdfeIndicadorPagamento, "Valor string inválido para TdfeIndicadorPagamento: %s");
}

QString tpGuiaToStr(TtpGuia tpGuia) { return EnumToCodigo(tpGuia, LivroTtpGuia); }
TtpGuia StrTotpGuia(const QString& S) {
    return CodigoToEnumEstrito(S, LivroTtpGuia, "Valor string inválido para TtpGuia: %s");
}

QString CSTISToStr(TCSTIS CSTIS) { return EnumToCodigo(CSTIS, LivroTCSTIS); }
TCSTIS StrToCSTIS(const QString& S) {
    return CodigoToEnumEstrito(S, LivroTCSTIS, "Valor string inválido para TCSTIS: %s");
}

QString tpCredPresIBSZFMToStr(TTpCredPresIBSZFM tpCredPresIBSZFM) {
    return EnumToCodigo(tpCredPresIBSZFM, LivroTTpCredPresIBSZFM);
}
TTpCredPresIBSZFM StrTotpCredPresIBSZFM(const QString& S) {
    return CodigoToEnumEstrito(S, LivroTTpCredPresIBSZFM, "Valor string inválido para TTpCredPresIBSZFM: %s");
}

// Reads the pair at the member's ordinal; indPagToStrBusca searches the pairs.
QString indPagToStr(TdfeIndicadorPagamento indPag) {
    const auto ordinal = std::size_t(indPag);
    if (ordinal >= LivroTdfeIndicadorPagamento.size()) return {};
    return QString::fromLatin1(LivroTdfeIndicadorPagamento[ordinal].Texto);
}

QString indPagToStrBusca(TdfeIndicadorPagamento indPag) { return EnumToCodigo(indPag, LivroTdfeIndicadorPagamento); }

// The writing list is the strict book's first 25 members; the later members
// have no code here.
QString CSTICMSToStr(TCSTIcms CST) { return EnumToCodigo(CST, LivroTCSTIcms.first(25)); }

QString indProcToDescricao(TindProc indProc) {
    return QString::fromUtf8(dfeConversaoNFe_impl::DescricoesIndProc[std::size_t(indProc)]);
}

void RegistrarConversaoTipoEventoNFe() { RegistrarStrTotpEventoDFe(StrTotpEventoNFe, QStringLiteral("NFe")); }

QString SchemaNFeToStr(TSchemaNFe Schema) {
    return EnumToCodigoIndexado(Schema, dfeConversaoNFe_impl::NomesSchemaNFe).mid(3);
}

QString SchemaEventoToStr(TSchemaNFe Schema) { return EnumToCodigo(Schema, LivroSchemaEvento); }

TSchemaNFe ServicoToSchema(TServicoNFe Servico) {
    switch (Servico) {
        case TServicoNFe::NfeRecepcao:
            return schNfe;
        case TServicoNFe::NfeRetRecepcao:
            return schconsReciNFe;
        case TServicoNFe::NfeCancelamento:
            return schcancNFe;
        case TServicoNFe::NfeInutilizacao:
            return schInutNFe;
        case TServicoNFe::NfeConsultaProtocolo:
            return schconsSitNFe;
        case TServicoNFe::NfeStatusServico:
            return schconsStatServ;
        case TServicoNFe::NfeConsultaCadastro:
            return schconsCad;
        case TServicoNFe::RecepcaoEvento1:
        case TServicoNFe::RecepcaoEvento2:
        case TServicoNFe::RecepcaoEvento3:
            return schenvEvento;
        case TServicoNFe::NfeConsultaDest:
            return schconsNFeDest;
        case TServicoNFe::NfeDownloadNF:
            return schdownloadNFe;
        case TServicoNFe::NfeAutorizacao:
            return schNfe;
        case TServicoNFe::NfeRetAutorizacao:
            return schretEnviNFe;
        case TServicoNFe::AdministrarCSCNFCe:
            return schadmCscNFCe;
        case TServicoNFe::NFeDistribuicaoDFe:
            return schdistDFeInt;
        case TServicoNFe::EventoEPEC:
            return scheventoEPEC;
        case TServicoNFe::URLQRCode:
        case TServicoNFe::URLConsultaNFe:
        case TServicoNFe::URLConsultaNFCe:
            break;
    }
    return schErro;
}

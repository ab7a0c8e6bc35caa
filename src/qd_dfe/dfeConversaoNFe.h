// NF-e code books: document and identification codes, payment and transport,
// the item and tax codes, the NF-e event book, web services and schemas. Lenient
// conversions take (Ok, text); the strict ones (StrTotpNFDebito, StrTotpNFCredito,
// StrToindPag, StrTotpGuia, StrToCSTIS, StrTotpCredPresIBSZFM) raise EKitException.
#pragma once

#include "dfeConversao.h"

#include <QString>

// Members without a documented name are named after their code ("c" and the
// text); the member whose text is empty, or that means no value, is Nenhum.

// clang-format off
enum class TfinNFe : quint8 { c1, c2, c3, c4, c5, c6 };
enum class TtpNFDebito : quint8 { Nenhum, c01, c02, c03, c04, c05, c06, c07, c08 };
enum class TtpNFCredito : quint8 { Nenhum, c01, c02, c03, c04, c05 };
enum class TidDest : quint8 { c1, c2, c3 };
enum class TindFinal : quint8 { c0, c1 };
enum class TindPres : quint8 { c0, c1, c2, c3, c4, c5, c9 };
enum class TindIntermed : quint8 { Nenhum, c0, c1 };
enum class TmodECF : quint8 { Nenhum, c2B, c2C, c2D };
// The empty text also reads as c3, the normal regime.
enum class TCRT : quint8 { c1, c2, c3, c4 };
enum class TdfeIndicadorPagamento : quint8 { c0, c1, c2, Nenhum };
enum class TtPag : quint8 {
    c01, c02, c03, c04, c05, c10, c11, c12, c13, c14, c15, c16, c17, c18, c19, c90, c98, c99, c20, c21, c22, c91
};
enum class TtBand : quint8 {
    c01, c02, c03, c04, c05, c06, c07, c08, c09, c10, c11, c12, c13, c14, c15, c16, c17, c18, c19, c20,
    c21, c22, c23, c24, c25, c26, c27, c99,
    Nenhum = 255
};
enum class TmodFrete : quint8 { c0, c1, c2, c3, c4, c9 };

enum class TmodBC : quint8 { c0, c1, c2, c3, Nenhum };
enum class TmodBCST : quint8 { c0, c1, c2, c3, c4, c5, c6, Nenhum = 255 };
enum class TmotDesICMS : quint8 { c1, c2, c3, c4, c5, c6, c7, c8, c9, c10, c11, c12, c16, c90, Nenhum = 255 };
enum class TmotRedAdRem : quint8 { c1, c9 };
enum class TindSomaPISST : quint8 { Nenhum, c0, c1 };
enum class TindSomaCOFINSST : quint8 { Nenhum, c0, c1 };
enum class TCSTIPI : quint8 { c00, c49, c50, c99, c01, c02, c03, c04, c05, c51, c52, c53, c54, c55 };
enum class TcSitTrib : quint8 { Nenhum, cN, cR, cS, cI };
enum class TindISS : quint8 { c1, c2, c3, c4, c5, c6, c7 };
enum class TindTot : quint8 { c1, c0 };
enum class TindEscala : quint8 { cS, cN, Nenhum };
enum class TtpViaTransp : quint8 { c1, c2, c3, c4, c5, c6, c7, c8, c9, c10, c11, c12, c13 };
enum class TtpIntermedio : quint8 { c1, c2, c3 };
enum class TtpOp : quint8 { c1, c2, c3, c0 };
enum class TcondVeic : quint8 { c1, c2, c3 };
enum class TtpArma : quint8 { c0, c1 };
enum class TindImport : quint8 { c0, c1 };
enum class TindProc : quint8 { c0, c1, c2, c3, c4, c9 };
enum class TtpAto : quint8 { Nenhum, c08, c10, c12, c14, c15 };
enum class TtpGuia : quint8 { Nenhum, c1, c2, c3, c4, c5, c6, c7 };
enum class TCSTIS : quint8 { Nenhum, c000 };
enum class TTpCredPresIBSZFM : quint8 { Nenhum, c0, c1, c2, c3, c4 };

enum TSchemaNFe : quint8 {
    schErro, schNfe, schcancNFe, schInutNFe, schEnvCCe, schEnvEventoCancNFe, schEnvConfRecebto, schEnvEPEC,
    schconsReciNFe, schconsSitNFe, schconsStatServ, schconsCad, schenvEvento, schconsNFeDest, schdownloadNFe,
    schretEnviNFe, schadmCscNFCe, schdistDFeInt, scheventoEPEC, schCancSubst, schPedProrrog1, schPedProrrog2,
    schCanPedProrrog1, schCanPedProrrog2, schManifDestConfirmacao, schManifDestCiencia, schManifDestDesconhecimento,
    schManifDestOperNaoRealizada, schCompEntrega, schCancCompEntrega, schAtorInteressadoNFe, schInsucessoEntregaNFe,
    schCancInsucessoEntregaNFe, schConcFinanceira, schCancConcFinanceira, schCancGenerico, schPagIntegLibCredPresAdq,
    schImporALCZFM, schPerecPerdaRouboFurtoTranspContratFornec, schFornecNaoRealizPagAntec, schSolicApropCredPres,
    schDestItemConsPessoal, schPerecPerdaRouboFurtoTranspContratAqu, schAceiteDebitoApuracaoNotaCredito,
    schImobilizacaoItem, schSolicApropCredCombustivel, schSolicApropCredBensServicos,
    schManifPedTransfCredIBSSucessao, schManifPedTransfCredCBSSucessao
};

// The three event services share the name "RecepcaoEvento"; the last three
// members are the NFC-e address keys and have no service name.
enum class TServicoNFe : quint8 {
    NfeRecepcao, NfeRetRecepcao, NfeCancelamento, NfeInutilizacao, NfeConsultaProtocolo, NfeStatusServico,
    NfeConsultaCadastro, RecepcaoEvento1, RecepcaoEvento2, RecepcaoEvento3, NfeConsultaDest, NfeDownloadNF,
    NfeAutorizacao, NfeRetAutorizacao, AdministrarCSCNFCe, NFeDistribuicaoDFe, EventoEPEC, URLQRCode,
    URLConsultaNFe, URLConsultaNFCe
};

enum class TtpAutor : quint8 { c1, c2, c3, c5, c6, c9 };
enum class TindOp : quint8 { c1, c2, c3 };
enum class TtpAutorizacao : quint8 { c0, c1, Nenhum };
enum class TtpMotivo : quint8 { c1, c2, c3, c4 };
enum class TcSitNFe : quint8 { c1, c2, c3, c4 };
enum class Tmodal : quint8 { c01, c02, c03, c04, c05, c06 };
// clang-format on

extern const TLivro<TfinNFe> LivroTfinNFe;
extern const TLivro<TtpNFDebito> LivroTtpNFDebito;
extern const TLivro<TtpNFCredito> LivroTtpNFCredito;
extern const TLivro<TidDest> LivroTidDest;
extern const TLivro<TindFinal> LivroTindFinal;
extern const TLivro<TindPres> LivroTindPres;
extern const TLivro<TindIntermed> LivroTindIntermed;
extern const TLivro<TmodECF> LivroTmodECF;
extern const TLivro<TCRT> LivroTCRT;
extern const TLivro<TdfeIndicadorPagamento> LivroTdfeIndicadorPagamento;
extern const TLivro<TtPag> LivroTtPag;
extern const TLivro<TtBand> LivroTtBand;
extern const TLivro<TmodFrete> LivroTmodFrete;
extern const TLivro<TCSTIcms> LivroLeituraTCSTIcms;  // StrToCSTICMS reads the members' own keys
extern const TLivro<TmodBC> LivroTmodBC;
extern const TLivro<TmodBCST> LivroTmodBCST;
extern const TLivro<TmotDesICMS> LivroTmotDesICMS;
extern const TLivro<TmotRedAdRem> LivroTmotRedAdRem;
extern const TLivro<TindSomaPISST> LivroTindSomaPISST;
extern const TLivro<TindSomaCOFINSST> LivroTindSomaCOFINSST;
extern const TLivro<TCSTIPI> LivroTCSTIPI;
extern const TLivro<TcSitTrib> LivroTcSitTrib;
extern const TLivro<TindISS> LivroTindISS;
extern const TLivro<TindTot> LivroTindTot;
extern const TLivro<TindEscala> LivroTindEscala;
extern const TLivro<TtpViaTransp> LivroTtpViaTransp;
extern const TLivro<TtpIntermedio> LivroTtpIntermedio;
extern const TLivro<TtpOp> LivroTtpOp;
extern const TLivro<TcondVeic> LivroTcondVeic;
extern const TLivro<TtpArma> LivroTtpArma;
extern const TLivro<TindImport> LivroTindImport;
extern const TLivro<TindProc> LivroTindProc;
extern const TLivro<TtpAto> LivroTtpAto;
extern const TLivro<TtpGuia> LivroTtpGuia;
extern const TLivro<TCSTIS> LivroTCSTIS;
extern const TLivro<TTpCredPresIBSZFM> LivroTTpCredPresIBSZFM;
extern const TLivro<TtpEvento> LivroEventosNFe;
extern const TLivro<TSchemaNFe> LivroSchemaEvento;
extern const TLivro<TServicoNFe> LivroTServicoNFe;
extern const TLivro<TtpAutor> LivroTtpAutor;
extern const TLivro<TindOp> LivroTindOp;
extern const TLivro<TtpAutorizacao> LivroTtpAutorizacao;
extern const TLivro<TtpMotivo> LivroTtpMotivo;
extern const TLivro<TcSitNFe> LivroTcSitNFe;
extern const TLivro<Tmodal> LivroTmodal;

QString tpNFToStr(TtpNF tpNF);
TtpNF StrTotpNF(bool& Ok, const QString& S);
TprocEmi StrToprocEmi(bool& Ok, const QString& S);
QString finNFeToStr(TfinNFe finNFe);
TfinNFe StrTofinNFe(bool& Ok, const QString& S);
QString tpNFDebitoToStr(TtpNFDebito tpNFDebito);
TtpNFDebito StrTotpNFDebito(const QString& S);
QString tpNFCreditoToStr(TtpNFCredito tpNFCredito);
TtpNFCredito StrTotpNFCredito(const QString& S);
QString idDestToStr(TidDest idDest);
TidDest StrToidDest(bool& Ok, const QString& S);
QString indFinalToStr(TindFinal indFinal);
TindFinal StrToindFinal(bool& Ok, const QString& S);
QString indPresToStr(TindPres indPres);
TindPres StrToindPres(bool& Ok, const QString& S);
QString indIntermedToStr(TindIntermed indIntermed);
TindIntermed StrToindIntermed(bool& Ok, const QString& S);
QString modECFToStr(TmodECF modECF);
TmodECF StrTomodECF(bool& Ok, const QString& S);
QString CRTToStr(TCRT CRT);
TCRT StrToCRT(bool& Ok, const QString& S);
TindIEDest StrToindIEDestOk(bool& Ok, const QString& S);
QString indPagToStr(TdfeIndicadorPagamento indPag);
QString indPagToStrBusca(TdfeIndicadorPagamento indPag);
TdfeIndicadorPagamento StrToindPag(const QString& S);
QString tPagToStr(TtPag tPag);
TtPag StrTotPag(bool& Ok, const QString& S);
QString tBandToStr(TtBand tBand);
TtBand StrTotBand(bool& Ok, const QString& S);
TtpIntegra StrTotpIntegra(bool& Ok, const QString& S);
QString modFreteToStr(TmodFrete modFrete);
TmodFrete StrTomodFrete(bool& Ok, const QString& S);

QString CSOSNToStr(TCSOSNIcms CSOSN);
TCSOSNIcms StrToCSOSN(bool& Ok, const QString& S);
// Members after c61 have no code in these two lists: empty text, Ok false.
QString CSTICMSToStr(TCSTIcms CST);
TCSTIcms StrToCSTICMS(bool& Ok, const QString& S);
QString modBCToStr(TmodBC modBC);
TmodBC StrTomodBC(bool& Ok, const QString& S);
QString modBCSTToStr(TmodBCST modBCST);
TmodBCST StrTomodBCST(bool& Ok, const QString& S);
QString motDesICMSToStr(TmotDesICMS motDesICMS);
TmotDesICMS StrTomotDesICMS(bool& Ok, const QString& S);
QString motRedAdRemToStr(TmotRedAdRem motRedAdRem);
TmotRedAdRem StrTomotRedAdRem(bool& Ok, const QString& S);
QString indSomaPISSTToStr(TindSomaPISST indSomaPISST);
TindSomaPISST StrToindSomaPISST(bool& Ok, const QString& S);
QString indSomaCOFINSSTToStr(TindSomaCOFINSST indSomaCOFINSST);
TindSomaCOFINSST StrToindSomaCOFINSST(bool& Ok, const QString& S);
QString CSTIPIToStr(TCSTIPI CST);
TCSTIPI StrToCSTIPI(bool& Ok, const QString& S);
QString cSitTribToStr(TcSitTrib cSitTrib);
TcSitTrib StrTocSitTrib(bool& Ok, const QString& S);
QString indISSToStr(TindISS indISS);
TindISS StrToindISS(bool& Ok, const QString& S);
QString indTotToStr(TindTot indTot);
TindTot StrToindTot(bool& Ok, const QString& S);
QString indEscalaToStr(TindEscala indEscala);
TindEscala StrToindEscala(bool& Ok, const QString& S);
QString indSimNaoToStr(TindSimNao indSimNao);
TindSimNao StrToindSimNao(bool& Ok, const QString& S);
QString tpViaTranspToStr(TtpViaTransp tpViaTransp);
TtpViaTransp StrTotpViaTransp(bool& Ok, const QString& S);
QString tpIntermedioToStr(TtpIntermedio tpIntermedio);
TtpIntermedio StrTotpIntermedio(bool& Ok, const QString& S);
QString tpOpToStr(TtpOp tpOp);
TtpOp StrTotpOp(bool& Ok, const QString& S);
QString condVeicToStr(TcondVeic condVeic);
TcondVeic StrTocondVeic(bool& Ok, const QString& S);
QString tpArmaToStr(TtpArma tpArma);
TtpArma StrTotpArma(bool& Ok, const QString& S);
QString indImportToStr(TindImport indImport);
TindImport StrToindImport(bool& Ok, const QString& S);
QString indProcToStr(TindProc indProc);
TindProc StrToindProc(bool& Ok, const QString& S);
QString indProcToDescricao(TindProc indProc);
QString tpAtoToStr(TtpAto tpAto);
TtpAto StrTotpAto(bool& Ok, const QString& S);
QString tpGuiaToStr(TtpGuia tpGuia);
TtpGuia StrTotpGuia(const QString& S);
QString CSTISToStr(TCSTIS CSTIS);
TCSTIS StrToCSTIS(const QString& S);
QString tpCredPresIBSZFMToStr(TTpCredPresIBSZFM tpCredPresIBSZFM);
TTpCredPresIBSZFM StrTotpCredPresIBSZFM(const QString& S);

// The NF-e family's event book: "110112" is the cancellation by substitution.
TtpEvento StrTotpEventoNFe(bool& Ok, const QString& S);
// Start-up: registers StrTotpEventoNFe under the family "NFe". Call it before
// RegistrarConverterTipoEvento (KitNFe.Conversao), as the modules initialise.
void RegistrarConversaoTipoEventoNFe();

QString SchemaNFeToStr(TSchemaNFe Schema);
QString SchemaEventoToStr(TSchemaNFe Schema);
QString ServicoToStr(TServicoNFe Servico);
TServicoNFe StrToServico(bool& Ok, const QString& S);
TSchemaNFe ServicoToSchema(TServicoNFe Servico);

QString tpAutorToStr(TtpAutor tpAutor);
TtpAutor StrTotpAutor(bool& Ok, const QString& S);
QString indOpToStr(TindOp indOp);
TindOp StrToindOp(bool& Ok, const QString& S);
QString tpAutorizacaoToStr(TtpAutorizacao tpAutorizacao);
TtpAutorizacao StrTotpAutorizacao(bool& Ok, const QString& S);
QString tpMotivoToStr(TtpMotivo tpMotivo);
TtpMotivo StrTotpMotivo(bool& Ok, const QString& S);
TcSitNFe StrTocSitNFe(bool& Ok, const QString& S);
Tmodal StrTomodal(bool& Ok, const QString& S);

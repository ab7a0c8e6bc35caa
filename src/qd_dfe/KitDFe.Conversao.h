// Code books of the DF-e conversion module: the enumerations of the coded tags
// shared by the writer and the emission, with their member-to-text conversions
// and the strict text-to-member conversions that raise EKitException.
//
// Every book is one table of (text, member) pairs in book order; the lenient
// conversions of dfeConversao and dfeConversaoNFe read the same tables, so the
// texts per member agree by construction.
#pragma once

#include <QString>

#include <span>

// One pair of a code book: the exact XML text and its member.
template <class E>
struct TParCodigo {
    const char* Texto;
    E Membro;
};

// A code book: its pairs in book order. The order is the contract (first or
// last match, default member), so never sort a book.
template <class E>
using TLivro = std::span<const TParCodigo<E>>;

// Members without a documented name are named after their code ("c" and the
// text); the member whose text is empty, or that means no value, is Nenhum.

// clang-format off
enum TKitTipoImpressao : quint8 { tiSemGeracao, tiRetrato, tiPaisagem, tiSimplificado, tiNFCe, tiMsgEletronica };
enum TKitTipoAmbiente : quint8 { taProducao, taHomologacao };
enum TKitTipoEmissao : quint8 { teNormal, teContingencia, teSCAN, teDPEC, teFSDA, teSVCAN, teSVCRS, teSVCSP, teOffLine };
enum class TprocEmi : quint8 { c0, c1, c2, c3 };
enum class TindSimNao : quint8 { Nenhum, c1, c0 };
enum class TtpNF : quint8 { c0, c1 };
enum class TOrigemMercadoria : quint8 { c0, c1, c2, c3, c4, c5, c6, c7, c8, c9, Nenhum };
// c91 is written "90"; the shared and passed-on members (c10part to c60rep) are
// written with their plain codes.
enum class TCSTIcms : quint8 {
    Nenhum, c00, c10, c20, c30, c40, c41, c45, c50, c51, c60, c70, c80, c81, c90, c91,
    cSN, c10part, c90part, c41rep, c60rep, c02, c15, c53, c61,
    c01, c12, c13, c14, c21, c72, c73, c74
};
enum class TCSOSNIcms : quint8 { Nenhum, c101, c102, c103, c201, c202, c203, c300, c400, c500, c900 };
enum class TCSTPIS : quint8 {
    c01, c02, c03, c04, c05, c06, c07, c08, c09, c49, c50, c51, c52, c53, c54, c55, c56,
    c60, c61, c62, c63, c64, c65, c66, c67, c70, c71, c72, c73, c74, c75, c98, c99
};
enum class TCSTCofins : quint8 {
    c01, c02, c03, c04, c05, c06, c07, c08, c09, c49, c50, c51, c52, c53, c54, c55, c56,
    c60, c61, c62, c63, c64, c65, c66, c67, c70, c71, c72, c73, c74, c75, c98, c99
};
enum class TtpIntegra : quint8 { Nenhum, c1, c2 };
enum class TindIEDest : quint8 { c1, c2, c9 };
// c0 is the no-special-regime member.
enum class TcRegTrib : quint8 { c1, c2, c3, c4, c5, c6, c0 };
enum class TindIncentivo : quint8 { c1, c2 };
enum class TtpEnteGov : quint8 { Nenhum, c1, c2, c3, c4 };
enum class TtpOperGov : quint8 { Nenhum, c1, c2 };
enum class TCSTIBSCBS : quint8 {
    Nenhum, c000, c010, c011, c200, c220, c221, c222, c400, c410, c510, c515, c550, c620, c800, c810, c811, c820, c830
};
enum class TcCredPres : quint8 { Nenhum, c01, c02, c03, c04, c05, c06, c07, c08, c09, c10, c11, c12, c13 };

// Schemas of the documents the tax authority distributes (converted in dfeConversao).
enum TSchemaDFe : quint8 {
    schresNFe, schresEvento, schprocNFe, schprocEventoNFe, schresCTe, schprocCTe, schprocCTeOS, schprocEventoCTe,
    schresMDFe, schprocMDFe, schprocEventoMDFe, schresBPe, schprocBPe, schprocEventoBPe, schprocGTVe, schprocCTeSimp
};
// clang-format on

extern const TLivro<TKitTipoImpressao> LivroTKitTipoImpressao;
extern const TLivro<TKitTipoAmbiente> LivroTKitTipoAmbiente;
extern const TLivro<TKitTipoEmissao> LivroTKitTipoEmissao;
extern const TLivro<TprocEmi> LivroTprocEmi;
extern const TLivro<TindSimNao> LivroTindSimNao;
extern const TLivro<TtpNF> LivroTtpNF;
extern const TLivro<TOrigemMercadoria> LivroTOrigemMercadoria;
extern const TLivro<TCSTIcms> LivroTCSTIcms;  // every member, by ordinal: the writer's texts
extern const TLivro<TCSOSNIcms> LivroTCSOSNIcms;
extern const TLivro<TCSTPIS> LivroTCSTPIS;
extern const TLivro<TCSTCofins> LivroTCSTCofins;
extern const TLivro<TtpIntegra> LivroTtpIntegra;
extern const TLivro<TindIEDest> LivroTindIEDest;
extern const TLivro<TcRegTrib> LivroTcRegTrib;  // lenient order: "0" first, so it is also the default
extern const TLivro<TindIncentivo> LivroTindIncentivo;
extern const TLivro<TtpEnteGov> LivroTtpEnteGov;
extern const TLivro<TtpOperGov> LivroTtpOperGov;
extern const TLivro<TCSTIBSCBS> LivroTCSTIBSCBS;
extern const TLivro<TcCredPres> LivroTcCredPres;

QString tpImpToStr(TKitTipoImpressao tpImp);
TKitTipoAmbiente StrTotpAmb(const QString& S);
QString procEmiToStr(TprocEmi procEmi);
QString origToStr(TOrigemMercadoria orig);
TOrigemMercadoria StrToorig(const QString& S);
QString CSTICMSToStrIndice(TCSTIcms CST);
QString CSOSNGrupoToStr(TCSOSNIcms CSOSN);
QString CSTPISToStr(TCSTPIS CST);
TCSTPIS StrToCSTPIS(const QString& S);
QString CSTCOFINSToStr(TCSTCofins CST);
TCSTCofins StrToCSTCOFINS(const QString& S);
QString tpIntegraToStr(TtpIntegra tpIntegra);
QString indIEDestToStr(TindIEDest indIEDest);
TindIEDest StrToindIEDest(const QString& S);
QString cRegTribToStr(TcRegTrib cRegTrib);
QString indIncentivoToStr(TindIncentivo indIncentivo);
QString tpEnteGovToStr(TtpEnteGov tpEnteGov);
TtpEnteGov StrTotpEnteGov(const QString& S);
QString tpOperGovToStr(TtpOperGov tpOperGov);
TtpOperGov StrTotpOperGov(const QString& S);
QString CSTIBSCBSToStr(TCSTIBSCBS CST);
TCSTIBSCBS StrToCSTIBSCBS(const QString& S);
QString cCredPresToStr(TcCredPres cCredPres);
TcCredPres StrTocCredPres(const QString& S);

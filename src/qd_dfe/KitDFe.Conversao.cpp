#include "KitDFe.Conversao.h"

#include "dfeConversao.h"

// clang-format off
namespace KitDFe_Conversao_impl {

constexpr TParCodigo<TKitTipoImpressao> TipoImpressao[] = {
    {"0", tiSemGeracao}, {"1", tiRetrato}, {"2", tiPaisagem}, {"3", tiSimplificado}, {"4", tiNFCe},
    {"5", tiMsgEletronica},
};

constexpr TParCodigo<TKitTipoAmbiente> TipoAmbiente[] = {{"1", taProducao}, {"2", taHomologacao}};

constexpr TParCodigo<TKitTipoEmissao> TipoEmissao[] = {
    {"1", teNormal}, {"2", teContingencia}, {"3", teSCAN},  {"4", teDPEC},    {"5", teFSDA},
    {"6", teSVCAN},  {"7", teSVCRS},        {"8", teSVCSP}, {"9", teOffLine},
};

namespace procemi {
using enum TprocEmi;
constexpr TParCodigo<TprocEmi> Pares[] = {{"0", c0}, {"1", c1}, {"2", c2}, {"3", c3}};
}  // namespace procemi

namespace indsimnao {
using enum TindSimNao;
constexpr TParCodigo<TindSimNao> Pares[] = {{"", Nenhum}, {"1", c1}, {"0", c0}};
}  // namespace indsimnao

namespace tpnf {
using enum TtpNF;
constexpr TParCodigo<TtpNF> Pares[] = {{"0", c0}, {"1", c1}};
}  // namespace tpnf

namespace orig {
using enum TOrigemMercadoria;
constexpr TParCodigo<TOrigemMercadoria> Pares[] = {
    {"0", c0}, {"1", c1}, {"2", c2}, {"3", c3}, {"4", c4}, {"5", c5},
    {"6", c6}, {"7", c7}, {"8", c8}, {"9", c9}, {"", Nenhum},
};
}  // namespace orig

namespace csticms {
using enum TCSTIcms;
constexpr TParCodigo<TCSTIcms> Pares[] = {
    {"", Nenhum},     {"00", c00},      {"10", c10},     {"20", c20},     {"30", c30}, {"40", c40}, {"41", c41},
    {"45", c45},      {"50", c50},      {"51", c51},     {"60", c60},     {"70", c70}, {"80", c80}, {"81", c81},
    {"90", c90},      {"90", c91},      {"SN", cSN},     {"10", c10part}, {"90", c90part},
    {"41", c41rep},   {"60", c60rep},   {"02", c02},     {"15", c15},     {"53", c53}, {"61", c61},
    {"01", c01},      {"12", c12},      {"13", c13},     {"14", c14},     {"21", c21}, {"72", c72}, {"73", c73},
    {"74", c74},
};
}  // namespace csticms

namespace csosn {
using enum TCSOSNIcms;
constexpr TParCodigo<TCSOSNIcms> Pares[] = {
    {"", Nenhum},   {"101", c101}, {"102", c102}, {"103", c103}, {"201", c201}, {"202", c202},
    {"203", c203},  {"300", c300}, {"400", c400}, {"500", c500}, {"900", c900},
};
}  // namespace csosn

namespace cstpis {
using enum TCSTPIS;
constexpr TParCodigo<TCSTPIS> Pares[] = {
    {"01", c01}, {"02", c02}, {"03", c03}, {"04", c04}, {"05", c05}, {"06", c06}, {"07", c07}, {"08", c08},
    {"09", c09}, {"49", c49}, {"50", c50}, {"51", c51}, {"52", c52}, {"53", c53}, {"54", c54}, {"55", c55},
    {"56", c56}, {"60", c60}, {"61", c61}, {"62", c62}, {"63", c63}, {"64", c64}, {"65", c65}, {"66", c66},
    {"67", c67}, {"70", c70}, {"71", c71}, {"72", c72}, {"73", c73}, {"74", c74}, {"75", c75}, {"98", c98},
    {"99", c99},
};
}  // namespace cstpis

namespace cstcofins {
using enum TCSTCofins;
constexpr TParCodigo<TCSTCofins> Pares[] = {
    {"01", c01}, {"02", c02}, {"03", c03}, {"04", c04}, {"05", c05}, {"06", c06}, {"07", c07}, {"08", c08},
    {"09", c09}, {"49", c49}, {"50", c50}, {"51", c51}, {"52", c52}, {"53", c53}, {"54", c54}, {"55", c55},
    {"56", c56}, {"60", c60}, {"61", c61}, {"62", c62}, {"63", c63}, {"64", c64}, {"65", c65}, {"66", c66},
    {"67", c67}, {"70", c70}, {"71", c71}, {"72", c72}, {"73", c73}, {"74", c74}, {"75", c75}, {"98", c98},
    {"99", c99},
};
}  // namespace cstcofins

namespace tpintegra {
using enum TtpIntegra;
constexpr TParCodigo<TtpIntegra> Pares[] = {{"", Nenhum}, {"1", c1}, {"2", c2}};
}  // namespace tpintegra

namespace indiedest {
using enum TindIEDest;
constexpr TParCodigo<TindIEDest> Pares[] = {{"1", c1}, {"2", c2}, {"9", c9}};
}  // namespace indiedest

namespace cregtrib {
using enum TcRegTrib;
constexpr TParCodigo<TcRegTrib> Pares[] = {
    {"0", c0}, {"1", c1}, {"2", c2}, {"3", c3}, {"4", c4}, {"5", c5}, {"6", c6},
};
}  // namespace cregtrib

namespace indincentivo {
using enum TindIncentivo;
constexpr TParCodigo<TindIncentivo> Pares[] = {{"1", c1}, {"2", c2}};
}  // namespace indincentivo

namespace tpentegov {
using enum TtpEnteGov;
constexpr TParCodigo<TtpEnteGov> Pares[] = {{"", Nenhum}, {"1", c1}, {"2", c2}, {"3", c3}, {"4", c4}};
}  // namespace tpentegov

namespace tpopergov {
using enum TtpOperGov;
constexpr TParCodigo<TtpOperGov> Pares[] = {{"", Nenhum}, {"1", c1}, {"2", c2}};
}  // namespace tpopergov

namespace cstibscbs {
using enum TCSTIBSCBS;
constexpr TParCodigo<TCSTIBSCBS> Pares[] = {
    {"", Nenhum},  {"000", c000}, {"010", c010}, {"011", c011}, {"200", c200}, {"220", c220}, {"221", c221},
    {"222", c222}, {"400", c400}, {"410", c410}, {"510", c510}, {"515", c515}, {"550", c550}, {"620", c620},
    {"800", c800}, {"810", c810}, {"811", c811}, {"820", c820}, {"830", c830},
};
}  // namespace cstibscbs

namespace ccredpres {
using enum TcCredPres;
constexpr TParCodigo<TcCredPres> Pares[] = {
    {"", Nenhum}, {"01", c01}, {"02", c02}, {"03", c03}, {"04", c04}, {"05", c05}, {"06", c06},
    {"07", c07},  {"08", c08}, {"09", c09}, {"10", c10}, {"11", c11}, {"12", c12}, {"13", c13},
};
}  // namespace ccredpres

}  // namespace KitDFe_Conversao_impl
// clang-format on

constinit const TLivro<TKitTipoImpressao> LivroTKitTipoImpressao = KitDFe_Conversao_impl::TipoImpressao;
constinit const TLivro<TKitTipoAmbiente> LivroTKitTipoAmbiente = KitDFe_Conversao_impl::TipoAmbiente;
constinit const TLivro<TKitTipoEmissao> LivroTKitTipoEmissao = KitDFe_Conversao_impl::TipoEmissao;
constinit const TLivro<TprocEmi> LivroTprocEmi = KitDFe_Conversao_impl::procemi::Pares;
constinit const TLivro<TindSimNao> LivroTindSimNao = KitDFe_Conversao_impl::indsimnao::Pares;
constinit const TLivro<TtpNF> LivroTtpNF = KitDFe_Conversao_impl::tpnf::Pares;
constinit const TLivro<TOrigemMercadoria> LivroTOrigemMercadoria = KitDFe_Conversao_impl::orig::Pares;
constinit const TLivro<TCSTIcms> LivroTCSTIcms = KitDFe_Conversao_impl::csticms::Pares;
constinit const TLivro<TCSOSNIcms> LivroTCSOSNIcms = KitDFe_Conversao_impl::csosn::Pares;
constinit const TLivro<TCSTPIS> LivroTCSTPIS = KitDFe_Conversao_impl::cstpis::Pares;
constinit const TLivro<TCSTCofins> LivroTCSTCofins = KitDFe_Conversao_impl::cstcofins::Pares;
constinit const TLivro<TtpIntegra> LivroTtpIntegra = KitDFe_Conversao_impl::tpintegra::Pares;
constinit const TLivro<TindIEDest> LivroTindIEDest = KitDFe_Conversao_impl::indiedest::Pares;
constinit const TLivro<TcRegTrib> LivroTcRegTrib = KitDFe_Conversao_impl::cregtrib::Pares;
constinit const TLivro<TindIncentivo> LivroTindIncentivo = KitDFe_Conversao_impl::indincentivo::Pares;
constinit const TLivro<TtpEnteGov> LivroTtpEnteGov = KitDFe_Conversao_impl::tpentegov::Pares;
constinit const TLivro<TtpOperGov> LivroTtpOperGov = KitDFe_Conversao_impl::tpopergov::Pares;
constinit const TLivro<TCSTIBSCBS> LivroTCSTIBSCBS = KitDFe_Conversao_impl::cstibscbs::Pares;
constinit const TLivro<TcCredPres> LivroTcCredPres = KitDFe_Conversao_impl::ccredpres::Pares;

QString tpImpToStr(TKitTipoImpressao tpImp) { return EnumToCodigo(tpImp, LivroTKitTipoImpressao); }

TKitTipoAmbiente StrTotpAmb(const QString& S) {
    return CodigoToEnumEstrito(S, LivroTKitTipoAmbiente, "Valor string inválido para TKitTipoAmbiente: %s");
}

QString procEmiToStr(TprocEmi procEmi) { return EnumToCodigo(procEmi, LivroTprocEmi); }

QString origToStr(TOrigemMercadoria orig) { return EnumToCodigo(orig, LivroTOrigemMercadoria); }

TOrigemMercadoria StrToorig(const QString& S) {
    return CodigoToEnumEstrito(S, LivroTOrigemMercadoria, "Valor string inválido para TOrigemMercadoria: %s");
}

QString CSTICMSToStrIndice(TCSTIcms CST) { return EnumToCodigo(CST, LivroTCSTIcms); }

QString CSOSNGrupoToStr(TCSOSNIcms CSOSN) {
    switch (CSOSN) {
        case TCSOSNIcms::c101:
            return QStringLiteral("101");
        case TCSOSNIcms::c102:
        case TCSOSNIcms::c103:
        case TCSOSNIcms::c300:
        case TCSOSNIcms::c400:
            return QStringLiteral("102");
        case TCSOSNIcms::c201:
            return QStringLiteral("201");
        case TCSOSNIcms::c202:
        case TCSOSNIcms::c203:
            return QStringLiteral("202");
        case TCSOSNIcms::c500:
            return QStringLiteral("500");
        case TCSOSNIcms::c900:
            return QStringLiteral("900");
        case TCSOSNIcms::Nenhum:
            break;
    }
    return {};
}

QString CSTPISToStr(TCSTPIS CST) { return EnumToCodigo(CST, LivroTCSTPIS); }

TCSTPIS StrToCSTPIS(const QString& S) {
    return CodigoToEnumEstrito(S, LivroTCSTPIS, "Valor string inválido para TCSTPIS: %s");
}

QString CSTCOFINSToStr(TCSTCofins CST) { return EnumToCodigo(CST, LivroTCSTCofins); }

TCSTCofins StrToCSTCOFINS(const QString& S) {
    return CodigoToEnumEstrito(S, LivroTCSTCofins, "Valor string inválido para TCSTCofins: %s");
}

QString tpIntegraToStr(TtpIntegra tpIntegra) { return EnumToCodigo(tpIntegra, LivroTtpIntegra); }

QString indIEDestToStr(TindIEDest indIEDest) { return EnumToCodigo(indIEDest, LivroTindIEDest); }

TindIEDest StrToindIEDest(const QString& S) {
    return CodigoToEnumEstrito(S, LivroTindIEDest, "Valor string inválido para TindIEDest: %s");
}

QString cRegTribToStr(TcRegTrib cRegTrib) { return EnumToCodigo(cRegTrib, LivroTcRegTrib); }

QString indIncentivoToStr(TindIncentivo indIncentivo) { return EnumToCodigo(indIncentivo, LivroTindIncentivo); }

QString tpEnteGovToStr(TtpEnteGov tpEnteGov) { return EnumToCodigo(tpEnteGov, LivroTtpEnteGov); }

TtpEnteGov StrTotpEnteGov(const QString& S) {
    return CodigoToEnumEstrito(S, LivroTtpEnteGov, "Valor string inválido para TtpEnteGov: %s");
}

QString tpOperGovToStr(TtpOperGov tpOperGov) { return EnumToCodigo(tpOperGov, LivroTtpOperGov); }

TtpOperGov StrTotpOperGov(const QString& S) {
    return CodigoToEnumEstrito(S, LivroTtpOperGov, "Valor string inválido para TtpOperGov: %s");
}

QString CSTIBSCBSToStr(TCSTIBSCBS CST) { return EnumToCodigo(CST, LivroTCSTIBSCBS); }

TCSTIBSCBS StrToCSTIBSCBS(const QString& S) {
    return CodigoToEnumEstrito(S, LivroTCSTIBSCBS, "Valor string inválido para TCSTIBSCBS: %s");
}

QString cCredPresToStr(TcCredPres cCredPres) { return EnumToCodigo(cCredPres, LivroTcCredPres); }

TcCredPres StrTocCredPres(const QString& S) {
    return CodigoToEnumEstrito(S, LivroTcCredPres, "Valor string inválido para TcCredPres: %s");
}

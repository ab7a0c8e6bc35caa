#include "KitDFe.Conversao.h"
#include "dfeConversaoNFe.h"

#include <QdTesting.h>

#include <functional>

// Each strict book raises EKitException with its own message and the text as
// given (not trimmed, case kept).
TEST(KitDFeConversao, StrictConversionsRaiseTheBooksMessage) {
    struct {
        const char* Texto;
        std::function<void(const QString&)> Converter;
        const char* Mensagem;
    } const casos[] = {
        {"3", StrTotpAmb, "Valor string inválido para TKitTipoAmbiente: 3"},
        {"10", StrToorig, "Valor string inválido para TOrigemMercadoria: 10"},
        {"00", StrToCSTPIS, "Valor string inválido para TCSTPIS: 00"},
        {"5O", StrToCSTCOFINS, "Valor string inválido para TCSTCofins: 5O"},
        {"1 ", StrToindIEDest, "Valor string inválido para TindIEDest: 1 "},
        {"5", StrTotpEnteGov, "Valor string inválido para TtpEnteGov: 5"},
        {"0", StrTotpOperGov, "Valor string inválido para TtpOperGov: 0"},
        {" 000", StrToCSTIBSCBS, "Valor string inválido para TCSTIBSCBS:  000"},
        {"1", StrTocCredPres, "Valor string inválido para TcCredPres: 1"},
        {"09", StrTotpNFDebito, "Valor string inválido para TtpNFDebito: 09"},
        {"1", StrTotpNFCredito, "Valor string inválido para TtpNFCredito: 1"},
        {" 2", StrToindPag, "Valor string inválido para TdfeIndicadorPagamento:  2"},
        {"8", StrTotpGuia, "Valor string inválido para TtpGuia: 8"},
        {"001", StrToCSTIS, "Valor string inválido para TCSTIS: 001"},
        {"5", StrTotpCredPresIBSZFM, "Valor string inválido para TTpCredPresIBSZFM: 5"},
        {"100%s", StrToCSTPIS, "Valor string inválido para TCSTPIS: 100%s"},  // the text is not a format
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Mensagem);
        EXPECT_TRUE(QdTeste::Lanca<EKitException>([&] { c.Converter(c.Texto); }, QString::fromUtf8(c.Mensagem)));
    }
}

TEST(KitDFeConversao, StrictReadingOfTheEmptyTextGivesTheEmptyMember) {
    EXPECT_EQ(StrToorig(""), TOrigemMercadoria::Nenhum);
    EXPECT_EQ(int(TOrigemMercadoria::Nenhum), 10);
    EXPECT_EQ(StrTotpEnteGov(""), TtpEnteGov::Nenhum);
    EXPECT_EQ(StrTotpOperGov(""), TtpOperGov::Nenhum);
    EXPECT_EQ(StrToCSTIBSCBS(""), TCSTIBSCBS::Nenhum);
    EXPECT_EQ(StrTocCredPres(""), TcCredPres::Nenhum);
    EXPECT_EQ(StrToindPag(""), TdfeIndicadorPagamento::Nenhum);
    EXPECT_EQ(int(TdfeIndicadorPagamento::Nenhum), 3);
    EXPECT_TRUE(QdTeste::Lanca<EKitException>([] { StrTotpAmb(""); }, "Valor string inválido para TKitTipoAmbiente: "));
}

TEST(KitDFeConversao, StrictAndLenientFormsKeepTheirOwnRules) {
    EXPECT_EQ(int(StrToCSTPIS("49")), 9);
    EXPECT_EQ(int(StrToCSTIBSCBS("000")), 1);
    bool ok = false;
    EXPECT_EQ(StrToorigOk(ok, "10"), TOrigemMercadoria::c0);  // lenient: first pair, no exception
    EXPECT_FALSE(ok);
    EXPECT_THROW(StrToorig("10"), EKitException);
}

// Members 14 to 20 share codes, and the later members hold the older layout's
// codes: the index form covers all of them.
TEST(KitDFeConversao, CSTICMSToStrIndiceGivesATextForEveryOrdinal) {
    const char* const esperados[] = {
        "",   "00", "10", "20", "30", "40", "41", "45", "50", "51", "60", "70", "80", "81", "90", "90", "SN",
        "10", "90", "41", "60", "02", "15", "53", "61", "01", "12", "13", "14", "21", "72", "73", "74",
    };
    for (int ordinal = 0; ordinal < int(std::size(esperados)); ++ordinal) {
        SCOPED_TRACE(ordinal);
        EXPECT_EQ(CSTICMSToStrIndice(TCSTIcms(ordinal)), esperados[ordinal]);
    }
    EXPECT_EQ(LivroTCSTIcms.size(), std::size(esperados));
}

TEST(KitDFeConversao, CSOSNGrupoToStrNamesTheSubgroup) {
    struct {
        TCSOSNIcms CSOSN;
        const char* Grupo;
    } const casos[] = {
        {TCSOSNIcms::Nenhum, ""},  {TCSOSNIcms::c101, "101"}, {TCSOSNIcms::c102, "102"}, {TCSOSNIcms::c103, "102"},
        {TCSOSNIcms::c201, "201"}, {TCSOSNIcms::c202, "202"}, {TCSOSNIcms::c203, "202"}, {TCSOSNIcms::c300, "102"},
        {TCSOSNIcms::c400, "102"}, {TCSOSNIcms::c500, "500"}, {TCSOSNIcms::c900, "900"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(CSOSNToStr(c.CSOSN).toStdString());
        EXPECT_EQ(CSOSNGrupoToStr(c.CSOSN), c.Grupo);
    }
}

TEST(KitDFeConversao, MemberToTextEdgeCases) {
    EXPECT_EQ(cRegTribToStr(TcRegTrib(6)), "0");
    EXPECT_EQ(cRegTribToStr(TcRegTrib(0)), "1");
    EXPECT_EQ(tpIntegraToStr(TtpIntegra(0)), "");
    EXPECT_EQ(origToStr(TOrigemMercadoria(10)), "");
    EXPECT_EQ(indSimNaoToStr(TindSimNao(2)), "0");
    EXPECT_EQ(tpImpToStr(tiMsgEletronica), "5");
    EXPECT_EQ(procEmiToStr(TprocEmi(3)), "3");
}

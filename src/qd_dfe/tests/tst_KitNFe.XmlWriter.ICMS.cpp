#include <KitNFe.Classes.h>
#include <KitNFe.XmlWriter.h>

#include "EscritaNFe.h"

#include <QdTesting.h>

#include <functional>

namespace tst_KitNFe_XmlWriter_ICMS_impl {

// One item's ICMS rendered alone by a writer over a minimal document (SP,
// production, normal regime, not a final consumer).
struct TEscritaICMS : TEscritaNFe {
    explicit TEscritaICMS(double Versao = 4.00) {
        NFe.infNFe.versao = Versao;
        NFe.ide.cUF = 35;
        // What the render entry sets for that version.
        Writer.FormatoPercentual = Versao >= 3.0999 ? tcDecimal4 : tcDecimal2;
    }
    TICMS& I() { return Item.imposto.ICMS; }
    QString Gerar() { return QString::fromUtf8(Writer.GerarICMS(Item).Xml()); }

    TDetCollectionItem Item;
};

// Every field a distinct non-zero value, so a tag fed from the wrong field
// or a block left out shows in the text.
void PreencherICMSCompleto(TICMS& I) {
    I.orig = TOrigemMercadoria::c1;
    I.modBC = TmodBC::c3;
    I.pRedBC = 11;
    I.vBC = 101;
    I.pICMS = 12;
    I.vICMS = 102;
    I.vICMSOp = 103;
    I.pDif = Currency(5.5);
    I.vICMSDif = 104;
    I.vBCFCP = 105;
    I.pFCP = 2;
    I.vFCP = 106;
    I.pFCPDif = 3;
    I.vFCPDif = 107;
    I.vFCPEfet = 108;
    I.modBCST = TmodBCST::c4;
    I.pMVAST = 14;
    I.pRedBCST = 15;
    I.vBCST = 109;
    I.pICMSST = 16;
    I.vICMSST = 110;
    I.vBCFCPST = 111;
    I.pFCPST = 4;
    I.vFCPST = 112;
    I.UFST = QStringLiteral("PR");
    I.pBCOp = 17;
    I.vBCSTRet = 113;
    I.pST = 19;
    I.vICMSSubstituto = 114;
    I.vICMSSTRet = 115;
    I.vICMSDeson = 116;
    I.motDesICMS = TmotDesICMS::c9;
    I.indDeduzDeson = TindSimNao::c1;
    I.vBCFCPSTRet = 117;
    I.pFCPSTRet = 5;
    I.vFCPSTRet = 118;
    I.pCredSN = 6;
    I.vCredICMSSN = 119;
    I.vBCSTDest = 120;
    I.vICMSSTDest = 121;
    I.vICMSSTDeson = 122;
    I.motDesICMSST = TmotDesICMS::c12;
    I.pRedBCEfet = 20;
    I.vBCEfet = 123;
    I.pICMSEfet = 21;
    I.vICMSEfet = 124;
    I.qBCMono = Currency(1.5);
    I.adRemICMS = Currency(0.25);
    I.vICMSMono = 125;
    I.qBCMonoReten = Currency(2.5);
    I.adRemICMSReten = Currency(0.5);
    I.vICMSMonoReten = 126;
    I.pRedAdRem = 7;
    I.motRedAdRem = TmotRedAdRem::c9;
    I.vICMSMonoOp = 127;
    I.vICMSMonoDif = 128;
    I.qBCMonoRet = Currency(3.5);
    I.adRemICMSRet = Currency(0.75);
    I.vICMSMonoRet = 129;
    I.cBenefRBC = QStringLiteral("PR800001");
}

// The blocks of PreencherICMSCompleto's values in layout 4.00, written out by hand.
const QString XmlPropria =
    QStringLiteral("<modBC>3</modBC><vBC>101.00</vBC><pICMS>12.0000</pICMS><vICMS>102.00</vICMS>");
const QString XmlFCP = QStringLiteral("<vBCFCP>105.00</vBCFCP><pFCP>2.0000</pFCP><vFCP>106.00</vFCP>");
QString XmlST(const char* pMVAST = "14.0000") {
    return QStringLiteral("<modBCST>4</modBCST><pMVAST>") + QLatin1StringView(pMVAST) +
           QStringLiteral(
               "</pMVAST><pRedBCST>15.0000</pRedBCST><vBCST>109.00</vBCST>"
               "<pICMSST>16.0000</pICMSST><vICMSST>110.00</vICMSST>");
}
const QString XmlFCPST = QStringLiteral("<vBCFCPST>111.00</vBCFCPST><pFCPST>4.0000</pFCPST><vFCPST>112.00</vFCPST>");
const QString XmlDESON =
    QStringLiteral("<vICMSDeson>116.00</vICMSDeson><motDesICMS>9</motDesICMS><indDeduzDeson>1</indDeduzDeson>");
const QString XmlSTDESON = QStringLiteral("<vICMSSTDeson>122.00</vICMSSTDeson><motDesICMSST>12</motDesICMSST>");
const QString XmlPART = QStringLiteral("<pBCOp>17.0000</pBCOp><UFST>PR</UFST>");
const QString XmlRET = QStringLiteral(
    "<vBCSTRet>113.00</vBCSTRet><pST>19.0000</pST><vICMSSubstituto>114.00</vICMSSubstituto>"
    "<vICMSSTRet>115.00</vICMSSTRet>");
const QString XmlFCPRET =
    QStringLiteral("<vBCFCPSTRet>117.00</vBCFCPSTRet><pFCPSTRet>5.0000</pFCPSTRet><vFCPSTRet>118.00</vFCPSTRet>");
const QString XmlEFET = QStringLiteral(
    "<pRedBCEfet>20.0000</pRedBCEfet><vBCEfet>123.00</vBCEfet><pICMSEfet>21.0000</pICMSEfet>"
    "<vICMSEfet>124.00</vICMSEfet>");
const QString XmlCRED = QStringLiteral("<pCredSN>6.0000</pCredSN><vCredICMSSN>119.00</vCredICMSSN>");
const QString XmlMONO =
    QStringLiteral("<qBCMono>1.5000</qBCMono><adRemICMS>0.2500</adRemICMS><vICMSMono>125.00</vICMSMono>");

// The tests stay inside the namespace: in a unity build the helpers of the
// other writer test files are visible here too.

TEST(TNFeXmlWriterICMS, RegimeAndCodeChooseTheSubgroup) {
    struct {
        TCRT CRT;
        TCSTIcms CST;
        TCSOSNIcms CSOSN;
        double Versao;
        const char* Grupo;
    } const casos[] = {
        {TCRT::c3, TCSTIcms::c00, TCSOSNIcms::c101, 4.00, "ICMS00"},  // normal regime ignores the CSOSN
        {TCRT::c2, TCSTIcms::c41, TCSOSNIcms::Nenhum, 4.00, "ICMS40"},
        {TCRT::c3, TCSTIcms::c50, TCSOSNIcms::Nenhum, 4.00, "ICMS40"},
        {TCRT::c3, TCSTIcms::c81, TCSOSNIcms::Nenhum, 4.00, "ICMS81"},
        {TCRT::c3, TCSTIcms::c10part, TCSOSNIcms::Nenhum, 4.00, "ICMSPart"},
        {TCRT::c3, TCSTIcms::c90part, TCSOSNIcms::Nenhum, 4.00, "ICMSPart"},
        {TCRT::c3, TCSTIcms::c41rep, TCSOSNIcms::Nenhum, 3.10, "ICMSST"},
        {TCRT::c3, TCSTIcms::c60rep, TCSOSNIcms::Nenhum, 4.00, "ICMSST"},
        {TCRT::c3, TCSTIcms::c60rep, TCSOSNIcms::Nenhum, 3.10, "ICMS60"},
        {TCRT::c3, TCSTIcms::c45, TCSOSNIcms::Nenhum, 4.00, "ICMS"},
        {TCRT::c3, TCSTIcms::c91, TCSOSNIcms::Nenhum, 4.00, "ICMS"},
        {TCRT::c3, TCSTIcms::cSN, TCSOSNIcms::Nenhum, 4.00, "ICMS"},
        {TCRT::c3, TCSTIcms::Nenhum, TCSOSNIcms::Nenhum, 4.00, "ICMS"},
        {TCRT::c3, TCSTIcms::c72, TCSOSNIcms::Nenhum, 4.00, "ICMS"},
        // Monophase codes win over the Simples regime.
        {TCRT::c1, TCSTIcms::c61, TCSOSNIcms::c102, 4.00, "ICMS61"},
        {TCRT::c4, TCSTIcms::c02, TCSOSNIcms::c102, 4.00, "ICMS02"},
        {TCRT::c1, TCSTIcms::c00, TCSOSNIcms::c103, 4.00, "ICMSSN102"},
        {TCRT::c1, TCSTIcms::c00, TCSOSNIcms::c400, 4.00, "ICMSSN102"},
        {TCRT::c4, TCSTIcms::c00, TCSOSNIcms::c203, 4.00, "ICMSSN202"},
        {TCRT::c1, TCSTIcms::c60, TCSOSNIcms::c500, 4.00, "ICMSSN500"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.Grupo) + " CST " + CSTICMSToStrIndice(c.CST).toStdString());
        TEscritaICMS t(c.Versao);
        t.NFe.Emit.CRT = c.CRT;
        t.I().CST = c.CST;
        t.I().CSOSN = c.CSOSN;
        const TKitXmlElement icms = t.Writer.GerarICMS(t.Item);
        EXPECT_EQ(icms.LocalName(), QStringLiteral("ICMS"));
        EXPECT_EQ(icms.FirstChild().LocalName(), QString::fromLatin1(c.Grupo));
        EXPECT_TRUE(icms.FirstChild().NextSibling().IsNull());
    }
}

TEST(TNFeXmlWriterICMS, EachSubgroupWritesItsTagsInSchemaOrder) {
    using enum TCSTIcms;
    using S = TCSOSNIcms;
    const TCRT normal = TCRT::c3, simples = TCRT::c1;
    const QString proprios = QStringLiteral("<pICMS>12.0000</pICMS><vICMS>102.00</vICMS>");
    const struct {
        TCRT CRT;
        TCSTIcms CST;
        TCSOSNIcms CSOSN;
        QString Xml;
    } casos[] = {
        {normal, c00, S::Nenhum,
         "<ICMS00><orig>1</orig><CST>00</CST>" + XmlPropria + "<pFCP>2.0000</pFCP><vFCP>106.00</vFCP></ICMS00>"},
        // pRedBC goes in because PART holds (UFST is set), with two places.
        {normal, c10, S::Nenhum,
         "<ICMS10><orig>1</orig><CST>10</CST><modBC>3</modBC><vBC>101.00</vBC><pRedBC>11.00</pRedBC>" + proprios +
             XmlFCP + XmlST() + XmlFCPST + XmlPART + XmlSTDESON + "</ICMS10>"},
        {normal, c10part, S::Nenhum,
         "<ICMSPart><orig>1</orig><CST>10</CST><modBC>3</modBC><vBC>101.00</vBC><pRedBC>11.00</pRedBC>" + proprios +
             XmlFCP + XmlST() + XmlFCPST + XmlPART + XmlSTDESON + "</ICMSPart>"},
        {normal, c20, S::Nenhum,
         "<ICMS20><orig>1</orig><CST>20</CST><modBC>3</modBC><pRedBC>11.0000</pRedBC><vBC>101.00</vBC>" + proprios +
             XmlFCP + XmlDESON + "</ICMS20>"},
        {normal, c30, S::Nenhum, "<ICMS30><orig>1</orig><CST>30</CST>" + XmlST() + XmlFCPST + XmlDESON + "</ICMS30>"},
        {normal, c41, S::Nenhum, "<ICMS40><orig>1</orig><CST>41</CST>" + XmlDESON + "</ICMS40>"},
        {normal, c51, S::Nenhum,
         "<ICMS51><orig>1</orig><CST>51</CST><modBC>3</modBC><pRedBC>11.0000</pRedBC><cBenefRBC>PR800001</cBenefRBC>"
         "<vBC>101.00</vBC><pICMS>12.0000</pICMS><vICMSOp>103.00</vICMSOp><pDif>5.5000</pDif>"
         "<vICMSDif>104.00</vICMSDif><vICMS>102.00</vICMS>" +
             XmlFCP + "<pFCPDif>3.0000</pFCPDif><vFCPDif>107.00</vFCPDif><vFCPEfet>108.00</vFCPEfet></ICMS51>"},
        {normal, c60, S::Nenhum, "<ICMS60><orig>1</orig><CST>60</CST>" + XmlRET + XmlFCPRET + XmlEFET + "</ICMS60>"},
        {normal, c70, S::Nenhum,
         "<ICMS70><orig>1</orig><CST>70</CST><modBC>3</modBC><pRedBC>11.0000</pRedBC><vBC>101.00</vBC>" + proprios +
             XmlFCP + XmlST() + XmlFCPST + XmlDESON + XmlSTDESON + "</ICMS70>"},
        {normal, c80, S::Nenhum, QStringLiteral("<ICMS80><orig>1</orig><CST>80</CST></ICMS80>")},
        // pMVAST with two places in the 90 groups.
        {normal, c90, S::Nenhum,
         "<ICMS90><orig>1</orig><CST>90</CST><modBC>3</modBC><vBC>101.00</vBC><pRedBC>11.0000</pRedBC>" + proprios +
             XmlFCP + XmlST("14.00") + XmlFCPST + XmlDESON + XmlPART + XmlSTDESON + "</ICMS90>"},
        {normal, c90part, S::Nenhum,
         "<ICMSPart><orig>1</orig><CST>90</CST><modBC>3</modBC><vBC>101.00</vBC><pRedBC>11.0000</pRedBC>" + proprios +
             XmlST("14.00") + XmlPART + "</ICMSPart>"},
        {normal, c41rep, S::Nenhum,
         "<ICMSST><orig>1</orig><CST>41</CST>" + XmlRET + XmlFCPRET +
             "<vBCSTDest>120.00</vBCSTDest><vICMSSTDest>121.00</vICMSSTDest>" + XmlEFET + "</ICMSST>"},
        {normal, c45, S::Nenhum, QStringLiteral("<ICMS><orig>1</orig><CST>45</CST></ICMS>")},
        {normal, c02, S::Nenhum, "<ICMS02><orig>1</orig><CST>02</CST>" + XmlMONO + "</ICMS02>"},
        {normal, c15, S::Nenhum,
         "<ICMS15><orig>1</orig><CST>15</CST>" + XmlMONO +
             "<qBCMonoReten>2.5000</qBCMonoReten><adRemICMSReten>0.5000</adRemICMSReten>"
             "<vICMSMonoReten>126.00</vICMSMonoReten><pRedAdRem>7.00</pRedAdRem><motRedAdRem>9</motRedAdRem>"
             "</ICMS15>"},
        {normal, c53, S::Nenhum,
         QStringLiteral("<ICMS53><orig>1</orig><CST>53</CST><qBCMono>1.5000</qBCMono><adRemICMS>0.2500</adRemICMS>"
                        "<vICMSMonoOp>127.00</vICMSMonoOp><pDif>5.5000</pDif><vICMSMonoDif>128.00</vICMSMonoDif>"
                        "<vICMSMono>125.00</vICMSMono></ICMS53>")},
        {normal, c61, S::Nenhum,
         QStringLiteral("<ICMS61><orig>1</orig><CST>61</CST><qBCMonoRet>3.5000</qBCMonoRet>"
                        "<adRemICMSRet>0.7500</adRemICMSRet><vICMSMonoRet>129.00</vICMSMonoRet></ICMS61>")},
        {simples, c00, S::c101, "<ICMSSN101><orig>1</orig><CSOSN>101</CSOSN>" + XmlCRED + "</ICMSSN101>"},
        {simples, c00, S::c300, QStringLiteral("<ICMSSN102><orig>1</orig><CSOSN>300</CSOSN></ICMSSN102>")},
        {simples, c00, S::c201,
         "<ICMSSN201><orig>1</orig><CSOSN>201</CSOSN>" + XmlST() + XmlFCPST + XmlCRED + "</ICMSSN201>"},
        {simples, c00, S::c203, "<ICMSSN202><orig>1</orig><CSOSN>203</CSOSN>" + XmlST() + XmlFCPST + "</ICMSSN202>"},
        {simples, c00, S::c500,
         "<ICMSSN500><orig>1</orig><CSOSN>500</CSOSN>" + XmlRET + XmlFCPRET + XmlEFET + "</ICMSSN500>"},
        {simples, c00, S::c900,
         "<ICMSSN900><orig>1</orig><CSOSN>900</CSOSN><modBC>3</modBC><vBC>101.00</vBC><pRedBC>11.0000</pRedBC>" +
             proprios + XmlST() + XmlFCPST + XmlCRED + "</ICMSSN900>"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Xml.toStdString());
        TEscritaICMS t;
        PreencherICMSCompleto(t.I());
        t.NFe.Emit.CRT = c.CRT;
        t.I().CST = c.CST;
        t.I().CSOSN = c.CSOSN;
        EXPECT_EQ(t.Gerar(), "<ICMS>" + c.Xml + "</ICMS>");
        EXPECT_EQ(t.Alertas(), QStringList());
    }
}

TEST(TNFeXmlWriterICMS, SimplesRegimeWithEmptyCSOSNWritesEmptyCSOSN) {
    TEscritaICMS t;
    t.NFe.Emit.CRT = TCRT::c1;
    t.I().CST = TCSTIcms::c00;
    EXPECT_EQ(t.Gerar(), QStringLiteral("<ICMS><ICMSSN><orig>0</orig><CSOSN/></ICMSSN></ICMS>"));
    EXPECT_EQ(t.Alertas(), QStringList{Alerta(QStringLiteral("N12a"), QStringLiteral("CSOSN"),
                                              QStringLiteral("Código de Situação da Operação – Simples Nacional"),
                                              QStringLiteral("Nenhum valor informado"))});
}

TEST(TNFeXmlWriterICMS, UnsetRequiredCodesAreWrittenEmptyWithAlert) {
    struct {
        const char* Caso;
        TCSTIcms CST;
        std::function<void(TICMS&)> Preparar;
        QString Xml;
        QString ID, Tag, Descricao;
    } const casos[] = {
        {"orig", TCSTIcms::c80, [](TICMS& I) { I.orig = TOrigemMercadoria::Nenhum; },
         "<ICMS80><orig/><CST>80</CST></ICMS80>", "N11", "orig", "Origem da mercadoria"},
        {"CST", TCSTIcms::Nenhum, [](TICMS&) {}, "<ICMS><orig>0</orig><CST/></ICMS>", "N12", "CST",
         "Código da situação tributária"},
        {"modBC", TCSTIcms::c00, [](TICMS& I) { I.modBC = TmodBC::Nenhum; },
         "<ICMS00><orig>0</orig><CST>00</CST><modBC/><vBC>0.00</vBC><pICMS>0.0000</pICMS><vICMS>0.00</vICMS></ICMS00>",
         "N13", "modBC", "Modalidade de determinação da BC do ICMS"},
        {"modBCST", TCSTIcms::c30, [](TICMS& I) { I.modBCST = TmodBCST::Nenhum; },
         "<ICMS30><orig>0</orig><CST>30</CST><modBCST/><vBCST>0.00</vBCST><pICMSST>0.0000</pICMSST>"
         "<vICMSST>0.00</vICMSST></ICMS30>",
         "N18", "modBCST", "Modalidade de determinação da BC do ICMS ST"},
        {"motDesICMSST", TCSTIcms::c10,
         [](TICMS& I) {
             I.vICMSSTDeson = 3;
             I.motDesICMSST = TmotDesICMS::Nenhum;
         },
         "<ICMS10><orig>0</orig><CST>10</CST><modBC>0</modBC><vBC>0.00</vBC><pICMS>0.0000</pICMS><vICMS>0.00</vICMS>"
         "<modBCST>0</modBCST><vBCST>0.00</vBCST><pICMSST>0.0000</pICMSST><vICMSST>0.00</vICMSST>"
         "<vICMSSTDeson>3.00</vICMSSTDeson><motDesICMSST/></ICMS10>",
         "N33b", "motDesICMSST", "Motivo da desoneração do ICMS- ST"},
        // In ICMS40 the relief block has its own IDs.
        {"motDesICMS", TCSTIcms::c40,
         [](TICMS& I) {
             I.vICMSDeson = 4;
             I.motDesICMS = TmotDesICMS::Nenhum;
         },
         "<ICMS40><orig>0</orig><CST>40</CST><vICMSDeson>4.00</vICMSDeson><motDesICMS/></ICMS40>", "N13b", "motDesICMS",
         "Motivo da desoneração do ICMS"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        TEscritaICMS t;
        t.I().CST = c.CST;
        c.Preparar(t.I());
        EXPECT_EQ(t.Gerar(), "<ICMS>" + c.Xml + "</ICMS>");
        EXPECT_EQ(t.Alertas(), QStringList{Alerta(c.ID, c.Tag, c.Descricao, QStringLiteral("Nenhum valor informado"))});
    }
}

TEST(TNFeXmlWriterICMS, SimplesOriginIsOptionalOnlyIn102And900) {
    const QString origVazia = Alerta(QStringLiteral("N11"), QStringLiteral("orig"),
                                     QStringLiteral("Origem da mercadoria"), QStringLiteral("Nenhum valor informado"));
    struct {
        TCSOSNIcms CSOSN;
        QString Xml;
        QStringList Alertas;
    } const casos[] = {
        {TCSOSNIcms::c400, QStringLiteral("<ICMSSN102><CSOSN>400</CSOSN></ICMSSN102>"), {}},
        {TCSOSNIcms::c900, QStringLiteral("<ICMSSN900><CSOSN>900</CSOSN></ICMSSN900>"), {}},
        {TCSOSNIcms::c101,
         QStringLiteral("<ICMSSN101><orig/><CSOSN>101</CSOSN><pCredSN>0.0000</pCredSN>"
                        "<vCredICMSSN>0.00</vCredICMSSN></ICMSSN101>"),
         {origVazia}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Xml.toStdString());
        TEscritaICMS t;
        t.NFe.Emit.CRT = TCRT::c4;
        t.I().orig = TOrigemMercadoria::Nenhum;
        t.I().CSOSN = c.CSOSN;
        EXPECT_EQ(t.Gerar(), "<ICMS>" + c.Xml + "</ICMS>");
        EXPECT_EQ(t.Alertas(), c.Alertas);
    }
}

TEST(TNFeXmlWriterICMS, RepassedST60BeforeLayout400IsICMS60WithRepassContent) {
    TEscritaICMS t(3.10);
    PreencherICMSCompleto(t.I());
    t.I().CST = TCSTIcms::c60rep;
    EXPECT_EQ(t.Gerar(),
              "<ICMS><ICMS60><orig>1</orig><CST>60</CST><vBCSTRet>113.00</vBCSTRet>"
              "<vICMSSTRet>115.00</vICMSSTRet>" +
                  XmlFCPRET + "<vBCSTDest>120.00</vBCSTDest><vICMSSTDest>121.00</vICMSSTDest>" + XmlEFET +
                  "</ICMS60></ICMS>");
}

TEST(TNFeXmlWriterICMS, ICMS51RequiresTheOperationOnlyInRJAndPR) {
    const QString zeros = QStringLiteral(
        "<pRedBC>0.0000</pRedBC><vBC>0.00</vBC><pICMS>0.0000</pICMS><vICMSOp>0.00</vICMSOp><pDif>0.0000</pDif>"
        "<vICMSDif>0.00</vICMSDif><vICMS>0.00</vICMS>");
    struct {
        int cUF;
        TmodBC modBC;
        const char* cBenefRBC;
        QString Conteudo;
    } const casos[] = {
        {41, TmodBC::c0, "", "<modBC>0</modBC>" + zeros},
        {33, TmodBC::Nenhum, "", zeros},
        {33, TmodBC::c2, "RJ000001",
         "<modBC>2</modBC><pRedBC>0.0000</pRedBC><cBenefRBC>RJ000001</cBenefRBC>" +
             zeros.mid(zeros.indexOf(QStringLiteral("<vBC>")))},
        {35, TmodBC::c0, "", QStringLiteral("<modBC>0</modBC>")},
        {35, TmodBC::Nenhum, "SP123456", QStringLiteral("<cBenefRBC>SP123456</cBenefRBC>")},
        {43, TmodBC::Nenhum, "", QString()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cUF);
        TEscritaICMS t;
        t.NFe.ide.cUF = c.cUF;
        t.I().CST = TCSTIcms::c51;
        t.I().modBC = c.modBC;
        t.I().cBenefRBC = QString::fromLatin1(c.cBenefRBC);
        EXPECT_EQ(t.Gerar(), "<ICMS><ICMS51><orig>0</orig><CST>51</CST>" + c.Conteudo + "</ICMS51></ICMS>");
        EXPECT_EQ(t.Alertas(), QStringList());
    }
}

TEST(TNFeXmlWriterICMS, ICMS90WritesOnlyTheBlocksWithPositiveValues) {
    const QString ufstVazia =
        Alerta(QStringLiteral("N24"), QStringLiteral("UFST"), QStringLiteral("UF para qual é devido o ICMS ST"),
               QStringLiteral("Nenhum valor informado"));
    struct {
        const char* Caso;
        TCSTIcms CST;
        std::function<void(TICMS&)> Preparar;
        QString Conteudo;
        QStringList Alertas;
    } const casos[] = {
        {"all zero", TCSTIcms::c90, [](TICMS&) {}, QString(), {}},
        // Strictly positive: negatives count as absent.
        {"negatives",
         TCSTIcms::c90,
         [](TICMS& I) {
             I.vBC = -5;
             I.vBCST = -1;
             I.vFCP = -2;
             I.vICMSDeson = -1;
             I.vICMSSTDeson = -1;
         },
         QString(),
         {}},
        {"partition adds PART",
         TCSTIcms::c90part,
         [](TICMS&) {},
         QStringLiteral("<pBCOp>0.0000</pBCOp><UFST/>"),
         {ufstVazia}},
        // PART tests pBCOp for not zero: a negative one counts.
        {"negative pBCOp",
         TCSTIcms::c90,
         [](TICMS& I) { I.pBCOp = -1; },
         QStringLiteral("<pBCOp>-1.0000</pBCOp><UFST/>"),
         {ufstVazia}},
        {"own operation by vICMS",
         TCSTIcms::c90,
         [](TICMS& I) { I.vICMS = 5; },
         QStringLiteral("<modBC>0</modBC><vBC>0.00</vBC><pICMS>0.0000</pICMS><vICMS>5.00</vICMS>"),
         {}},
        {"ST by pICMSST",
         TCSTIcms::c90,
         [](TICMS& I) { I.pICMSST = 1; },
         QStringLiteral("<modBCST>0</modBCST><vBCST>0.00</vBCST><pICMSST>1.0000</pICMSST><vICMSST>0.00</vICMSST>"),
         {}},
        // The FCP tags of ICMS90 are each optional.
        {"FCP by vFCP", TCSTIcms::c90, [](TICMS& I) { I.vFCP = 3; }, QStringLiteral("<vFCP>3.00</vFCP>"), {}},
        {"FCPST by pFCPST",
         TCSTIcms::c90,
         [](TICMS& I) { I.pFCPST = 2; },
         QStringLiteral("<pFCPST>2.0000</pFCPST>"),
         {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        TEscritaICMS t;
        t.I().CST = c.CST;
        c.Preparar(t.I());
        const QString grupo = c.CST == TCSTIcms::c90 ? QStringLiteral("ICMS90") : QStringLiteral("ICMSPart");
        EXPECT_EQ(t.Gerar(),
                  "<ICMS><" + grupo + "><orig>0</orig><CST>90</CST>" + c.Conteudo + "</" + grupo + "></ICMS>");
        EXPECT_EQ(t.Alertas(), c.Alertas);
    }
}

TEST(TNFeXmlWriterICMS, FCPBlockNeedsOnePositiveValueAndLayout400) {
    const QString inicio20 = QStringLiteral(
        "<orig>0</orig><CST>20</CST><modBC>0</modBC><pRedBC>0.0000</pRedBC><vBC>0.00</vBC><pICMS>0.0000</pICMS>"
        "<vICMS>0.00</vICMS>");
    const QString inicio00 = QStringLiteral(
        "<orig>0</orig><CST>00</CST><modBC>0</modBC><vBC>0.00</vBC><pICMS>0.0000</pICMS><vICMS>0.00</vICMS>");
    struct {
        TCSTIcms CST;
        double Versao;
        QString Xml;
    } const casos[] = {
        {TCSTIcms::c20, 4.00,
         "<ICMS20>" + inicio20 + "<vBCFCP>0.00</vBCFCP><pFCP>0.0000</pFCP><vFCP>6.00</vFCP></ICMS20>"},
        {TCSTIcms::c20, 3.10, "<ICMS20>" + inicio20 + "</ICMS20>"},
        // ICMS00 has no FCP base.
        {TCSTIcms::c00, 4.00, "<ICMS00>" + inicio00 + "<pFCP>0.0000</pFCP><vFCP>6.00</vFCP></ICMS00>"},
        {TCSTIcms::c00, 3.10, "<ICMS00>" + inicio00 + "</ICMS00>"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Xml.toStdString());
        TEscritaICMS t(c.Versao);
        t.I().CST = c.CST;
        t.I().vFCP = 6;
        EXPECT_EQ(t.Gerar(), "<ICMS>" + c.Xml + "</ICMS>");
    }
}

TEST(TNFeXmlWriterICMS, ExigeTagsFollowsOptionAndEnvironment) {
    struct {
        TForcarGeracaoTag Forcar;
        TKitTipoAmbiente tpAmb;
        bool Exige;
    } const casos[] = {
        {fgtNunca, taProducao, false},
        {fgtNunca, taHomologacao, false},
        {fgtSempre, taProducao, true},
        {fgtSempre, taHomologacao, true},
        {fgtSomenteProducao, taProducao, true},
        {fgtSomenteProducao, taHomologacao, false},
        {fgtSomenteHomologacao, taProducao, false},
        {fgtSomenteHomologacao, taHomologacao, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(::testing::Message() << int(c.Forcar) << " amb " << int(c.tpAmb));
        TEscritaICMS t;
        t.NFe.ide.tpAmb = c.tpAmb;
        t.Writer.Opcoes().ForcarGerarTagRejeicao938 = c.Forcar;
        t.Writer.Opcoes().ForcarGerarTagRejeicao906 = c.Forcar;
        EXPECT_EQ(t.Writer.ExigeTagsRejeicao938(), c.Exige);
        // 906 only matters for a final consumer.
        t.NFe.ide.indFinal = TindFinal::c0;
        EXPECT_FALSE(t.Writer.ExigeTagsRejeicao906());
        t.NFe.ide.indFinal = TindFinal::c1;
        EXPECT_EQ(t.Writer.ExigeTagsRejeicao906(), c.Exige);
    }
}

TEST(TNFeXmlWriterICMS, Rejection938ForcesRetainedTagsAsZeros) {
    const QString retZeros = QStringLiteral(
        "<vBCSTRet>0.00</vBCSTRet><pST>0.0000</pST><vICMSSubstituto>0.00</vICMSSubstituto><vICMSSTRet>0.00</"
        "vICMSSTRet>");
    const QString destZeros = QStringLiteral("<vBCSTDest>0.00</vBCSTDest><vICMSSTDest>0.00</vICMSSTDest>");
    struct {
        const char* Caso;
        TCRT CRT;
        TCSTIcms CST;
        TCSOSNIcms CSOSN;
        TKitTipoAmbiente tpAmb;
        QString Conteudo;
    } const casos[] = {
        {"60 production", TCRT::c3, TCSTIcms::c60, TCSOSNIcms::Nenhum, taProducao, retZeros},
        {"60 homologation", TCRT::c3, TCSTIcms::c60, TCSOSNIcms::Nenhum, taHomologacao, QString()},
        {"SN500 production", TCRT::c1, TCSTIcms::Nenhum, TCSOSNIcms::c500, taProducao, retZeros},
        // The repass makes pST and vICMSSubstituto required only under the rule.
        {"ST production", TCRT::c3, TCSTIcms::c41rep, TCSOSNIcms::Nenhum, taProducao, retZeros + destZeros},
        {"ST homologation", TCRT::c3, TCSTIcms::c41rep, TCSOSNIcms::Nenhum, taHomologacao,
         "<vBCSTRet>0.00</vBCSTRet><vICMSSTRet>0.00</vICMSSTRet>" + destZeros},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        TEscritaICMS t;
        t.NFe.Emit.CRT = c.CRT;
        t.NFe.ide.tpAmb = c.tpAmb;
        t.Writer.Opcoes().ForcarGerarTagRejeicao938 = fgtSomenteProducao;
        t.I().CST = c.CST;
        t.I().CSOSN = c.CSOSN;
        const TKitXmlElement grupo = t.Writer.GerarICMS(t.Item).FirstChild();
        QString esperado = "<" + grupo.LocalName() + "><orig>0</orig>";
        esperado +=
            c.CRT == TCRT::c1 ? QStringLiteral("<CSOSN>500</CSOSN>") : "<CST>" + CSTICMSToStrIndice(c.CST) + "</CST>";
        EXPECT_EQ(QString::fromUtf8(grupo.Xml()), esperado + c.Conteudo + "</" + grupo.LocalName() + ">");
    }
}

TEST(TNFeXmlWriterICMS, RetainedBlockWithValuesKeepsSubstitutoOptional) {
    TEscritaICMS t;
    t.I().CST = TCSTIcms::c60;
    t.I().vBCSTRet = 10;
    EXPECT_EQ(t.Gerar(), QStringLiteral("<ICMS><ICMS60><orig>0</orig><CST>60</CST><vBCSTRet>10.00</vBCSTRet>"
                                        "<pST>0.0000</pST><vICMSSTRet>0.00</vICMSSTRet></ICMS60></ICMS>"));
}

TEST(TNFeXmlWriterICMS, Rejection906ForcesEffectiveTagsForFinalConsumer) {
    const QString efetZeros = QStringLiteral(
        "<pRedBCEfet>0.0000</pRedBCEfet><vBCEfet>0.00</vBCEfet><pICMSEfet>0.0000</pICMSEfet><vICMSEfet>0.00</"
        "vICMSEfet>");
    struct {
        TCRT CRT;
        TCSTIcms CST;
        TCSOSNIcms CSOSN;
    } const grupos[] = {
        {TCRT::c3, TCSTIcms::c60, TCSOSNIcms::Nenhum},
        {TCRT::c3, TCSTIcms::c60rep, TCSOSNIcms::Nenhum},
        {TCRT::c1, TCSTIcms::Nenhum, TCSOSNIcms::c500},
    };
    for (const auto& g : grupos) {
        for (TindFinal indFinal : {TindFinal::c0, TindFinal::c1}) {
            SCOPED_TRACE(::testing::Message() << "CST " << CSTICMSToStrIndice(g.CST).toStdString() << " CSOSN "
                                              << CSOSNToStr(g.CSOSN).toStdString() << " indFinal " << int(indFinal));
            TEscritaICMS t;
            t.NFe.Emit.CRT = g.CRT;
            t.NFe.ide.indFinal = indFinal;
            t.Writer.Opcoes().ForcarGerarTagRejeicao906 = fgtSempre;
            t.I().CST = g.CST;
            t.I().CSOSN = g.CSOSN;
            const QString xml = t.Gerar();
            EXPECT_EQ(xml.contains(efetZeros), indFinal == TindFinal::c1) << xml.toStdString();
            EXPECT_EQ(xml.contains(QStringLiteral("Efet>")), indFinal == TindFinal::c1) << xml.toStdString();
        }
    }
}

TEST(TNFeXmlWriterICMS, ICMS15WritesAdRemReductionWheneverQBCMonoIsNotZero) {
    struct {
        Currency qBCMono;
        bool Reducao;
    } const casos[] = {{Currency(0), false}, {Currency(2), true}, {Currency(-2), true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.qBCMono.Units());
        TEscritaICMS t;
        t.I().CST = TCSTIcms::c15;
        t.I().qBCMono = c.qBCMono;
        const QString xml = t.Gerar();
        EXPECT_EQ(xml.contains(QStringLiteral("<vICMSMonoReten>0.00</vICMSMonoReten><pRedAdRem>0.00</pRedAdRem>"
                                              "<motRedAdRem>1</motRedAdRem></ICMS15>")),
                  c.Reducao)
            << xml.toStdString();
        EXPECT_EQ(xml.contains(QStringLiteral("pRedAdRem")), c.Reducao);
    }
}

TEST(TNFeXmlWriterICMS, OlderLayoutsUseTheirOwnTags) {
    struct {
        const char* Caso;
        double Versao;
        TCSTIcms CST;
        std::function<void(TICMS&)> Preparar;
        QString Conteudo;
    } const casos[] = {
        {"percentages with 2 places before 3.10", 2.00, TCSTIcms::c00, [](TICMS& I) { I.pICMS = 18; },
         QStringLiteral("<modBC>0</modBC><vBC>0.00</vBC><pICMS>18.00</pICMS><vICMS>0.00</vICMS>")},
        {"percentages with 4 places from 3.10", 3.10, TCSTIcms::c00, [](TICMS& I) { I.pICMS = 18; },
         QStringLiteral("<modBC>0</modBC><vBC>0.00</vBC><pICMS>18.0000</pICMS><vICMS>0.00</vICMS>")},
        {"no relief block before 3.10", 3.00, TCSTIcms::c20, [](TICMS& I) { I.vICMSDeson = 5; },
         QStringLiteral("<modBC>0</modBC><pRedBC>0.00</pRedBC><vBC>0.00</vBC><pICMS>0.00</pICMS><vICMS>0.00</vICMS>")},
        {"relief without indDeduzDeson in 3.10", 3.10, TCSTIcms::c20,
         [](TICMS& I) {
             I.vICMSDeson = 5;
             I.indDeduzDeson = TindSimNao::c0;
         },
         QStringLiteral("<modBC>0</modBC><pRedBC>0.0000</pRedBC><vBC>0.00</vBC><pICMS>0.0000</pICMS><vICMS>0.00</vICMS>"
                        "<vICMSDeson>5.00</vICMSDeson><motDesICMS>1</motDesICMS>")},
        {"ICMS40 before 3.10 writes vICMS and its motive", 3.00, TCSTIcms::c41, [](TICMS& I) { I.vICMS = 5; },
         QStringLiteral("<vICMS>5.00</vICMS><motDesICMS>1</motDesICMS>")},
        {"ICMS40 before 3.10 without vICMS", 3.00, TCSTIcms::c41, [](TICMS&) {}, QString()},
        {"ICMS60 before 2.00", 1.10, TCSTIcms::c60,
         [](TICMS& I) {
             I.vBCST = 10;
             I.vBCSTRet = 7;
         },
         QStringLiteral("<vBCST>10.00</vBCST><vICMSST>0.00</vICMSST>")},
        // Before 4.00 the retained block has no pST and no vICMSSubstituto, and
        // no FCP or effective blocks follow.
        {"ICMS60 in 3.10", 3.10, TCSTIcms::c60,
         [](TICMS& I) {
             I.vBCSTRet = 7;
             I.pST = 1;
             I.vFCPSTRet = 2;
             I.vBCEfet = 3;
         },
         QStringLiteral("<vBCSTRet>7.00</vBCSTRet><vICMSSTRet>0.00</vICMSSTRet>")},
        // No FCP nor deferred FCP before 4.00 (SP: the zero operation stays out).
        {"ICMS51 in 3.10", 3.10, TCSTIcms::c51,
         [](TICMS& I) {
             I.vFCP = 1;
             I.pFCPDif = 2;
             I.vFCPEfet = 3;
         },
         QStringLiteral("<modBC>0</modBC>")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        TEscritaICMS t(c.Versao);
        t.I().CST = c.CST;
        c.Preparar(t.I());
        const QString grupo = QStringLiteral("ICMS") + t.Writer.SufixoGrupoICMS(c.CST);
        EXPECT_EQ(t.Gerar(), "<ICMS><" + grupo + "><orig>0</orig><CST>" + CSTICMSToStrIndice(c.CST) + "</CST>" +
                                 c.Conteudo + "</" + grupo + "></ICMS>");
        EXPECT_EQ(t.Alertas(), QStringList());
    }
}

// Alerts name the group's own ID and description where the group has one.
TEST(TNFeXmlWriterICMS, SizeAlertsCarryTheGroupIDAndDescription) {
    const Currency enorme = Currency::FromInt64(100000000000000);  // 18 characters with its places
    const QString maior = QStringLiteral("Tamanho maior que o máximo permitido [100000000000000]");
    struct {
        const char* Caso;
        TCRT CRT;
        TCSTIcms CST;
        TCSOSNIcms CSOSN;
        std::function<void(TICMS&, Currency)> Preparar;
        QString ID, Tag, Descricao, Mensagem;
    } const casos[] = {
        {"ICMS70 vBCFCP", TCRT::c3, TCSTIcms::c70, TCSOSNIcms::Nenhum, [](TICMS& I, Currency v) { I.vBCFCP = v; },
         "N23a", "vBCFCP", "Valor da Base de Cálculo do FCP", maior},
        {"ICMS70 vFCP", TCRT::c3, TCSTIcms::c70, TCSOSNIcms::Nenhum, [](TICMS& I, Currency v) { I.vFCP = v; }, "N23d",
         "vFCP", "Valor do ICMS relativo ao Fundo de Combate à Pobreza (FCP)", maior},
        {"ICMS20 vFCP", TCRT::c3, TCSTIcms::c20, TCSOSNIcms::Nenhum, [](TICMS& I, Currency v) { I.vFCP = v; }, "N17c",
         "vFCP", "Valor do ICMS relativo ao Fundo de Combate à Pobreza (FCP)", maior},
        {"ICMS60 vBCFCPSTRet", TCRT::c3, TCSTIcms::c60, TCSOSNIcms::Nenhum,
         [](TICMS& I, Currency v) { I.vBCFCPSTRet = v; }, "N23a", "vBCFCPSTRet",
         "Valor da Base de Cálculo do FCP por Substituição Tributária", maior},
        {"ICMSSN500 vBCFCPSTRet", TCRT::c1, TCSTIcms::Nenhum, TCSOSNIcms::c500,
         [](TICMS& I, Currency v) { I.vBCFCPSTRet = v; }, "N27a", "vBCFCPSTRet",
         "Valor da Base de Cálculo do FCP por Substituição Tributária", maior},
        {"ICMS60 pST", TCRT::c3, TCSTIcms::c60, TCSOSNIcms::Nenhum, [](TICMS& I, Currency) { I.pST = 1000; }, "N26.1",
         "pST", "Alíquota suportada pelo Consumidor Final", "Tamanho maior que o máximo permitido [1000]"},
        {"ICMSST pST", TCRT::c3, TCSTIcms::c41rep, TCSOSNIcms::Nenhum, [](TICMS& I, Currency) { I.pST = 1000; }, "N26a",
         "pST", "Alíquota suportada pelo Consumidor Final", "Tamanho maior que o máximo permitido [1000]"},
        {"ICMSST vBCSTRet", TCRT::c3, TCSTIcms::c41rep, TCSOSNIcms::Nenhum,
         [](TICMS& I, Currency v) { I.vBCSTRet = v; }, "N26", "vBCSTRet", "BC do ICMS ST retido", maior},
        {"ICMSST vBCFCPSTRet", TCRT::c3, TCSTIcms::c41rep, TCSOSNIcms::Nenhum,
         [](TICMS& I, Currency v) { I.vBCFCPSTRet = v; }, "N27a", "vBCFCPSTRet", "Valor da Base de Cálculo do FCP",
         maior},
        {"ICMSST pFCPSTRet", TCRT::c3, TCSTIcms::c41rep, TCSOSNIcms::Nenhum,
         [](TICMS& I, Currency) { I.pFCPSTRet = 1000; }, "N27b", "pFCPSTRet",
         "Percentual do ICMS relativo ao Fundo de Combate à Pobreza (FCP)",
         "Tamanho maior que o máximo permitido [1000]"},
        {"ICMSST vFCPSTRet", TCRT::c3, TCSTIcms::c41rep, TCSOSNIcms::Nenhum,
         [](TICMS& I, Currency v) { I.vFCPSTRet = v; }, "N27c", "vFCPSTRet",
         "Valor do ICMS relativo ao Fundo de Combate à Pobreza (FCP)", maior},
        {"ICMS40 vICMSDeson", TCRT::c3, TCSTIcms::c40, TCSOSNIcms::Nenhum,
         [](TICMS& I, Currency v) { I.vICMSDeson = v; }, "N13a", "vICMSDeson", "Valor do ICMS Desoneração", maior},
        {"ICMS30 vICMSDeson", TCRT::c3, TCSTIcms::c30, TCSOSNIcms::Nenhum,
         [](TICMS& I, Currency v) { I.vICMSDeson = v; }, "N27a", "vICMSDeson", "Valor do ICMS Desoneração", maior},
        {"ICMS53 vICMSMono", TCRT::c3, TCSTIcms::c53, TCSOSNIcms::Nenhum, [](TICMS& I, Currency v) { I.vICMSMono = v; },
         "N39", "vICMSMono", "Valor do ICMS próprio", maior},
        {"ICMS02 vICMSMono", TCRT::c3, TCSTIcms::c02, TCSOSNIcms::Nenhum, [](TICMS& I, Currency v) { I.vICMSMono = v; },
         "N17", "vICMSMono", "Valor do ICMS próprio", maior},
        // pDif of ICMS53 has four places in five characters: 10 percent is too long.
        {"ICMS53 pDif", TCRT::c3, TCSTIcms::c53, TCSOSNIcms::Nenhum, [](TICMS& I, Currency) { I.pDif = 10; }, "N15",
         "pDif", "Percentual do diferimento", "Tamanho maior que o máximo permitido [10]"},
        {"ICMS51 cBenefRBC", TCRT::c3, TCSTIcms::c51, TCSOSNIcms::Nenhum,
         [](TICMS& I, Currency) { I.cBenefRBC = QStringLiteral("PR8000012345"); }, "N14a", "cBenefRBC",
         "Código de Benefício Fiscal na UF aplicado ao item quando houver RBC.",
         "Tamanho maior que o máximo permitido [PR8000012345]"},
        {"ICMS51 cBenefRBC short", TCRT::c3, TCSTIcms::c51, TCSOSNIcms::Nenhum,
         [](TICMS& I, Currency) { I.cBenefRBC = QStringLiteral("PR8000"); }, "N14a", "cBenefRBC",
         "Código de Benefício Fiscal na UF aplicado ao item quando houver RBC.",
         "Tamanho menor que o mínimo permitido [PR8000]"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        TEscritaICMS t;
        t.NFe.Emit.CRT = c.CRT;
        t.I().CST = c.CST;
        t.I().CSOSN = c.CSOSN;
        c.Preparar(t.I(), enorme);
        t.Gerar();
        EXPECT_EQ(t.Alertas(), QStringList{Alerta(c.ID, c.Tag, c.Descricao, c.Mensagem)});
    }
}

TEST(TNFeXmlWriterICMS, ICMS40BeforeLayout310LimitsTheMotiveToOneCharacter) {
    TEscritaICMS t(3.00);
    t.I().CST = TCSTIcms::c40;
    t.I().vICMS = 5;
    t.I().motDesICMS = TmotDesICMS::c12;
    EXPECT_EQ(t.Gerar(), QStringLiteral("<ICMS><ICMS40><orig>0</orig><CST>40</CST><vICMS>5.00</vICMS>"
                                        "<motDesICMS>12</motDesICMS></ICMS40></ICMS>"));
    EXPECT_EQ(t.Alertas(), QStringList{Alerta(QStringLiteral("N28"), QStringLiteral("motDesICMS"),
                                              QStringLiteral("Motivo da desoneração do ICMS"),
                                              QStringLiteral("Tamanho maior que o máximo permitido [12]"))});
}

TEST(TNFeXmlWriterICMS, ICMS10WritesPRedBCOnlyForAPartition) {
    struct {
        TCSTIcms CST;
        const char* UFST;
        int pBCOp;
        QString Conteudo;
    } const casos[] = {
        {TCSTIcms::c10, "", 0, QString()},
        {TCSTIcms::c10, "", 50, QStringLiteral("<pRedBC>11.00</pRedBC>")},
        {TCSTIcms::c10part, "SC", 0, QStringLiteral("<pRedBC>11.00</pRedBC>")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(::testing::Message() << CSTICMSToStrIndice(c.CST).toStdString() << " UFST " << c.UFST);
        TEscritaICMS t;
        t.I().CST = c.CST;
        t.I().pRedBC = 11;
        t.I().UFST = QString::fromLatin1(c.UFST);
        t.I().pBCOp = c.pBCOp;
        const QString xml = t.Gerar();
        EXPECT_TRUE(xml.contains("<vBC>0.00</vBC>" + c.Conteudo + "<pICMS>0.0000</pICMS>")) << xml.toStdString();
    }
}

// ICMSSN900 has conditions of its own: ST needs vBCST or vICMSST (pICMSST
// alone is not enough, unlike ICMS90), FCPST stands apart from ST, and the
// credit needs its rate. ICMSSN500 keeps RET before 4.00, without pST and the
// later blocks.
TEST(TNFeXmlWriterICMS, SimplesGroupsFollowTheirOwnConditions) {
    struct {
        const char* Caso;
        TCSOSNIcms CSOSN;
        double Versao;
        std::function<void(TICMS&)> Preparar;
        QString Conteudo;
    } const casos[] = {
        {"900 pICMSST alone", TCSOSNIcms::c900, 4.00, [](TICMS& I) { I.pICMSST = 18; }, QString()},
        {"900 ST by vICMSST", TCSOSNIcms::c900, 4.00, [](TICMS& I) { I.vICMSST = 5; },
         QStringLiteral("<modBCST>0</modBCST><vBCST>0.00</vBCST><pICMSST>0.0000</pICMSST><vICMSST>5.00</vICMSST>")},
        {"900 FCPST without ST", TCSOSNIcms::c900, 4.00, [](TICMS& I) { I.vBCFCPST = 2; },
         QStringLiteral("<vBCFCPST>2.00</vBCFCPST><pFCPST>0.0000</pFCPST><vFCPST>0.00</vFCPST>")},
        {"900 credit value alone", TCSOSNIcms::c900, 4.00, [](TICMS& I) { I.vCredICMSSN = 7; }, QString()},
        {"900 credit by its rate", TCSOSNIcms::c900, 4.00, [](TICMS& I) { I.pCredSN = Currency(1.25); },
         QStringLiteral("<pCredSN>1.2500</pCredSN><vCredICMSSN>0.00</vCredICMSSN>")},
        {"900 own operation by vBC", TCSOSNIcms::c900, 4.00, [](TICMS& I) { I.vBC = 10; },
         QStringLiteral("<modBC>0</modBC><vBC>10.00</vBC><pICMS>0.0000</pICMS><vICMS>0.00</vICMS>")},
        {"500 in 3.10", TCSOSNIcms::c500, 3.10,
         [](TICMS& I) {
             I.vBCSTRet = 7;
             I.pST = 1;
             I.vFCPSTRet = 2;
             I.vICMSEfet = 3;
         },
         QStringLiteral("<vBCSTRet>7.00</vBCSTRet><vICMSSTRet>0.00</vICMSSTRet>")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        TEscritaICMS t(c.Versao);
        t.NFe.Emit.CRT = TCRT::c1;
        t.I().CSOSN = c.CSOSN;
        c.Preparar(t.I());
        const QString grupo = QStringLiteral("ICMSSN") + CSOSNGrupoToStr(c.CSOSN);
        EXPECT_EQ(t.Gerar(), "<ICMS><" + grupo + "><orig>0</orig><CSOSN>" + CSOSNToStr(c.CSOSN) + "</CSOSN>" +
                                 c.Conteudo + "</" + grupo + "></ICMS>");
        EXPECT_EQ(t.Alertas(), QStringList());
    }
}

TEST(TNFeXmlWriterICMS, RetainedFCPTagsAreOptionalOnlyInTheRepass) {
    struct {
        TCSTIcms CST;
        QString Xml;
    } const casos[] = {
        {TCSTIcms::c60,
         QStringLiteral(
             "<ICMS60><orig>0</orig><CST>60</CST><vBCFCPSTRet>0.00</vBCFCPSTRet><pFCPSTRet>0.0000</pFCPSTRet>"
             "<vFCPSTRet>2.00</vFCPSTRet></ICMS60>")},
        {TCSTIcms::c41rep,
         QStringLiteral(
             "<ICMSST><orig>0</orig><CST>41</CST><vBCSTRet>0.00</vBCSTRet><vICMSSTRet>0.00</vICMSSTRet>"
             "<vFCPSTRet>2.00</vFCPSTRet><vBCSTDest>0.00</vBCSTDest><vICMSSTDest>0.00</vICMSSTDest></ICMSST>")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Xml.toStdString());
        TEscritaICMS t;
        t.I().CST = c.CST;
        t.I().vFCPSTRet = 2;
        EXPECT_EQ(t.Gerar(), "<ICMS>" + c.Xml + "</ICMS>");
    }
}

// ---- The official schema

// Every subgroup the layout 4.00 schema knows, filled with values that fit it:
// the partition data only in ICMSPart, which has no FCP or ST relief.
TEST(TNFeXmlWriterICMS, SubgroupsValidateAgainstTheLayoutSchema) {
    QdTeste::TPastaTemporaria pasta;
    const QString xsd = EsquemaDosGrupos(pasta, QStringList{QStringLiteral("ICMS")});
    ASSERT_FALSE(xsd.isEmpty());

    using enum TCSTIcms;
    using S = TCSOSNIcms;
    const struct {
        TCRT CRT;
        TCSTIcms CST;
        TCSOSNIcms CSOSN;
    } casos[] = {
        {TCRT::c3, c00, S::Nenhum},     {TCRT::c3, c10, S::Nenhum},    {TCRT::c3, c10part, S::Nenhum},
        {TCRT::c3, c20, S::Nenhum},     {TCRT::c3, c30, S::Nenhum},    {TCRT::c3, c40, S::Nenhum},
        {TCRT::c3, c41, S::Nenhum},     {TCRT::c3, c50, S::Nenhum},    {TCRT::c3, c51, S::Nenhum},
        {TCRT::c3, c60, S::Nenhum},     {TCRT::c3, c70, S::Nenhum},    {TCRT::c3, c90, S::Nenhum},
        {TCRT::c3, c90part, S::Nenhum}, {TCRT::c3, c41rep, S::Nenhum}, {TCRT::c3, c60rep, S::Nenhum},
        {TCRT::c2, c02, S::Nenhum},     {TCRT::c3, c15, S::Nenhum},    {TCRT::c3, c53, S::Nenhum},
        {TCRT::c1, c61, S::Nenhum},     {TCRT::c1, c00, S::c101},      {TCRT::c1, c00, S::c102},
        {TCRT::c4, c00, S::c103},       {TCRT::c1, c00, S::c201},      {TCRT::c1, c00, S::c202},
        {TCRT::c1, c00, S::c203},       {TCRT::c1, c00, S::c300},      {TCRT::c1, c00, S::c400},
        {TCRT::c1, c00, S::c500},       {TCRT::c4, c00, S::c900},
    };
    int n = 0;
    for (const auto& c : casos) {
        TEscritaICMS t;
        TICMS& I = t.I();
        PreencherICMSCompleto(I);
        if (c.CST == c10part || c.CST == c90part) {
            I.vBCFCP = I.pFCP = I.vFCP = I.vICMSSTDeson = 0;
        } else {
            I.UFST.clear();
            I.pBCOp = 0;
        }
        t.NFe.Emit.CRT = c.CRT;
        I.CST = c.CST;
        I.CSOSN = c.CSOSN;
        const QByteArray xml = t.Writer.GerarICMS(t.Item).Xml();
        SCOPED_TRACE(xml.toStdString());
        ASSERT_EQ(t.Alertas(), QStringList());
        EXPECT_EQ(ErrosDoGrupo(xsd, xml, pasta.Arquivo(QStringLiteral("icms%1.xml").arg(++n))), QString());
    }
}

}  // namespace tst_KitNFe_XmlWriter_ICMS_impl

#include <KitNFe.Classes.h>
#include <KitNFe.XmlWriter.h>

#include "EscritaNFe.h"

#include <QdTesting.h>

#include <functional>

namespace tst_KitNFe_XmlWriter_Reforma_impl {

// A valid NF-e key (RS, May 2019, check digit 6) and the same key with a
// wrong check digit.
const QString ChaveValida = QStringLiteral("43190599888777000100550010000004561123456706");
const QString ChaveDigitoErrado = QStringLiteral("43190599888777000100550010000004561123456707");

TDateTime Data(Word Ano, Word Mes, Word Dia) { return EncodeDate(Ano, Mes, Dia); }

// One NF-e of layout 4.00 with one item, and its writer.
struct TNotaReforma : TEscritaNFe {
    TNotaReforma() : Item(NFe.det.New()) { NFe.ide.mod = 55; }
    TIBSCBS& IBSCBS() { return Item.imposto.IBSCBS; }
    void ComCST(TCSTIBSCBS CST, const char* cClassTrib = "000001") {
        IBSCBS().CST = CST;
        IBSCBS().cClassTrib = QString::fromLatin1(cClassTrib);
    }
    void ComCompraGovernamental() {
        NFe.ide.gCompraGov.tpEnteGov = TtpEnteGov::c1;
        NFe.ide.gCompraGov.tpOperGov = TtpOperGov::c2;
        NFe.ide.gCompraGov.pRedutor = 10;
    }

    TDetCollectionItem& Item;
};

using TPreparo = std::function<void(TNotaReforma&)>;

// The tests stay inside the namespace: in a unity build a file-scope using
// directive would reach the other test files.

// ---- IBSCBS of an item ---------------------------------------------------------------------------

TEST(TNFeXmlWriter, GerarIBSCBSWithCST000WritesEveryRateAndValueEvenWhenZero) {
    TNotaReforma n;
    n.ComCST(TCSTIBSCBS::c000);
    ASSERT_FALSE(n.Writer.GerouIBSCBS);
    EXPECT_EQ(Xml(n.Writer.GerarIBSCBS(n.Item)),
              QStringLiteral("<IBSCBS><CST>000</CST><cClassTrib>000001</cClassTrib><gIBSCBS><vBC>0.00</vBC>"
                             "<gIBSUF><pIBSUF>0.0000</pIBSUF><vIBSUF>0.00</vIBSUF></gIBSUF>"
                             "<gIBSMun><pIBSMun>0.0000</pIBSMun><vIBSMun>0.00</vIBSMun></gIBSMun>"
                             "<vIBS>0.00</vIBS><gCBS><pCBS>0.0000</pCBS><vCBS>0.00</vCBS></gCBS></gIBSCBS></IBSCBS>"));
    EXPECT_TRUE(n.Writer.GerouIBSCBS);
    EXPECT_EQ(n.Alertas(), QStringList());
}

TEST(TNFeXmlWriter, GerarIBSCBSWritesSubgroupsWhenTheirValuesAreSet) {
    TNotaReforma n;
    n.ComCST(TCSTIBSCBS::c200, "200001");
    TgIBSCBS& g = n.IBSCBS().gIBSCBS;
    g.vBC = 1000;
    g.gIBSUF.pIBSUF = 0.1;
    g.gIBSUF.gDif.pDif = 50;
    g.gIBSUF.gDif.vDif = Currency(0.5);
    g.gIBSUF.vIBSUF = Currency(0.5);
    g.gIBSMun.gDevTrib.vDevTrib = Currency(2.25);
    g.vIBS = Currency(0.5);
    g.gCBS.pCBS = 0.9;
    g.gCBS.gRed.pRedAliq = 60;  // the effective rate alone would open gRed too
    g.gCBS.vCBS = Currency(3.6);
    g.gTribRegular.CSTReg = TCSTIBSCBS::c000;
    g.gTribRegular.cClassTribReg = QStringLiteral("000001");
    g.gTribRegular.pAliqEfetRegCBS = 0.9;
    g.gTribRegular.vTribRegCBS = 9;
    EXPECT_EQ(Xml(n.Writer.GerarIBSCBS(n.Item)),
              QStringLiteral("<IBSCBS><CST>200</CST><cClassTrib>200001</cClassTrib><gIBSCBS><vBC>1000.00</vBC>"
                             "<gIBSUF><pIBSUF>0.1000</pIBSUF><gDif><pDif>50.0000</pDif><vDif>0.50</vDif></gDif>"
                             "<vIBSUF>0.50</vIBSUF></gIBSUF>"
                             "<gIBSMun><pIBSMun>0.0000</pIBSMun><gDevTrib><vDevTrib>2.25</vDevTrib></gDevTrib>"
                             "<vIBSMun>0.00</vIBSMun></gIBSMun><vIBS>0.50</vIBS>"
                             "<gCBS><pCBS>0.9000</pCBS><gRed><pRedAliq>60.0000</pRedAliq><pAliqEfet>0.0000</pAliqEfet>"
                             "</gRed><vCBS>3.60</vCBS></gCBS>"
                             "<gTribRegular><CSTReg>000</CSTReg><cClassTribReg>000001</cClassTribReg>"
                             "<pAliqEfetRegIBSUF>0.0000</pAliqEfetRegIBSUF><vTribRegIBSUF>0.00</vTribRegIBSUF>"
                             "<pAliqEfetRegIBSMun>0.0000</pAliqEfetRegIBSMun><vTribRegIBSMun>0.00</vTribRegIBSMun>"
                             "<pAliqEfetRegCBS>0.9000</pAliqEfetRegCBS><vTribRegCBS>9.00</vTribRegCBS></gTribRegular>"
                             "</gIBSCBS></IBSCBS>"));
    EXPECT_EQ(n.Alertas(), QStringList());
}

TEST(TNFeXmlWriter, GerarIBSCBSChoosesTheGroupByCSTAndModel) {
    struct {
        TCSTIBSCBS CST;
        int Modelo;
        const char* Filhos;
    } const casos[] = {
        {TCSTIBSCBS::c000, 65, "CST|cClassTrib|gIBSCBS"},
        {TCSTIBSCBS::c220, 55, "CST|cClassTrib|gIBSCBS"},
        {TCSTIBSCBS::c510, 65, "CST|cClassTrib|gIBSCBS"},
        {TCSTIBSCBS::c515, 55, "CST|cClassTrib|gIBSCBS"},
        {TCSTIBSCBS::c550, 55, "CST|cClassTrib|gIBSCBS"},
        {TCSTIBSCBS::c550, 65, "CST|cClassTrib"},
        {TCSTIBSCBS::c830, 65, "CST|cClassTrib"},
        {TCSTIBSCBS::c620, 65, "CST|cClassTrib|gIBSCBSMono"},
        {TCSTIBSCBS::c800, 55, "CST|cClassTrib|gTransfCred"},
        {TCSTIBSCBS::c800, 65, "CST|cClassTrib"},
        {TCSTIBSCBS::c811, 55, "CST|cClassTrib|gAjusteCompet"},
        {TCSTIBSCBS::c811, 65, "CST|cClassTrib"},
        {TCSTIBSCBS::c010, 55, "CST|cClassTrib"},
        {TCSTIBSCBS::c410, 55, "CST|cClassTrib"},
        {TCSTIBSCBS::c820, 55, "CST|cClassTrib"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(CSTIBSCBSToStr(c.CST).toStdString() + " / " + std::to_string(c.Modelo));
        TNotaReforma n;
        n.NFe.ide.mod = c.Modelo;
        n.ComCST(c.CST);
        const TKitXmlElement e = n.Writer.GerarIBSCBS(n.Item);
        EXPECT_EQ(Filhos(e), QString::fromLatin1(c.Filhos));
        EXPECT_EQ(e.FirstChild().Text(), CSTIBSCBSToStr(c.CST));
        EXPECT_TRUE(n.Writer.GerouIBSCBS);
    }
}

TEST(TNFeXmlWriter, GerarIBSCBSWritesNothingWithoutCSTOrClassification) {
    struct {
        TCSTIBSCBS CST;
        const char* cClassTrib;
    } const casos[] = {
        {TCSTIBSCBS::Nenhum, "000001"},
        {TCSTIBSCBS::c000, ""},
        {TCSTIBSCBS::c000, "   "},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cClassTrib);
        TNotaReforma n;
        n.ComCST(c.CST, c.cClassTrib);
        n.IBSCBS().gIBSCBS.vBC = 100;
        EXPECT_EQ(Xml(n.Writer.GerarIBSCBS(n.Item)), QStringLiteral("-"));
        EXPECT_FALSE(n.Writer.GerouIBSCBS);
        EXPECT_EQ(n.Alertas(), QStringList());
    }
}

TEST(TNFeXmlWriter, GerarIBSCBSWritesTheFieldsOfTheCSTGroups) {
    struct {
        const char* Nome;
        TCSTIBSCBS CST;
        TPreparo Preparar;
        const char* Grupo;  // the last child
    } const casos[] = {
        {"Transferencia", TCSTIBSCBS::c800,
         [](TNotaReforma& n) {
             n.IBSCBS().gTransfCred.vIBS = 3;
             n.IBSCBS().gTransfCred.vCBS = Currency(4.5);
         },
         "<gTransfCred><vIBS>3.00</vIBS><vCBS>4.50</vCBS></gTransfCred>"},
        {"AjusteDeCompetencia", TCSTIBSCBS::c811,
         [](TNotaReforma& n) {
             n.IBSCBS().gAjusteCompet.competApur = Data(2027, 3, 10);
             n.IBSCBS().gAjusteCompet.vIBS = Currency(1.5);
             n.IBSCBS().gAjusteCompet.vCBS = Currency(2.25);
         },
         "<gAjusteCompet><competApur>2027-03</competApur><vIBS>1.50</vIBS><vCBS>2.25</vCBS></gAjusteCompet>"},
        // Quantities alone open no monophase subgroup, and a zero quantity is left out.
        {"Monofasia", TCSTIBSCBS::c620,
         [](TNotaReforma& n) {
             TgIBSCBSMono& m = n.IBSCBS().gIBSCBSMono;
             m.gMonoPadrao.adRemIBS = 1.2;
             m.gMonoPadrao.vIBSMono = 12;
             m.gMonoReten.qBCMonoReten = 10;
             m.gMonoReten.vIBSMonoReten = 2;
             m.gMonoRet.qBCMonoRet = 5;
             m.gMonoDif.pDifCBS = 50;
             m.vTotIBSMonoItem = 14;
         },
         "<gIBSCBSMono><gMonoPadrao><adRemIBS>1.2000</adRemIBS><adRemCBS>0.0000</adRemCBS>"
         "<vIBSMono>12.00</vIBSMono><vCBSMono>0.00</vCBSMono></gMonoPadrao>"
         "<gMonoReten><qBCMonoReten>10.0000</qBCMonoReten><adRemIBSReten>0.0000</adRemIBSReten>"
         "<vIBSMonoReten>2.00</vIBSMonoReten><adRemCBSReten>0.0000</adRemCBSReten>"
         "<vCBSMonoReten>0.00</vCBSMonoReten></gMonoReten>"
         "<gMonoDif><pDifIBS>0.0000</pDifIBS><vIBSMonoDif>0.00</vIBSMonoDif><pDifCBS>50.0000</pDifCBS>"
         "<vCBSMonoDif>0.00</vCBSMonoDif></gMonoDif>"
         "<vTotIBSMonoItem>14.00</vTotIBSMonoItem><vTotCBSMonoItem>0.00</vTotCBSMonoItem></gIBSCBSMono>"},
        {"MonofasiaRetidaAnteriormente", TCSTIBSCBS::c620,
         [](TNotaReforma& n) { n.IBSCBS().gIBSCBSMono.gMonoRet.vCBSMonoRet = 1; },
         "<gIBSCBSMono><gMonoRet><adRemIBSRet>0.0000</adRemIBSRet><vIBSMonoRet>0.00</vIBSMonoRet>"
         "<adRemCBSRet>0.0000</adRemCBSRet><vCBSMonoRet>1.00</vCBSMonoRet></gMonoRet>"
         "<vTotIBSMonoItem>0.00</vTotIBSMonoItem><vTotCBSMonoItem>0.00</vTotCBSMonoItem></gIBSCBSMono>"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        TNotaReforma n;
        n.ComCST(c.CST);
        c.Preparar(n);
        TKitXmlElement e = n.Writer.GerarIBSCBS(n.Item);
        TKitXmlElement ultimo = e.FirstChild();
        while (!ultimo.NextSibling().IsNull()) ultimo = ultimo.NextSibling();
        EXPECT_EQ(Xml(ultimo), QString::fromUtf8(c.Grupo));
        EXPECT_EQ(n.Alertas(), QStringList());
    }
}

// An unset competence date must not come out as December 1899.
TEST(TNFeXmlWriter, GerarIBSCBSWithoutCompetenceDateWritesEmptyCompetApurAndAlerts) {
    TNotaReforma n;
    n.ComCST(TCSTIBSCBS::c811);
    const TKitXmlElement e = n.Writer.GerarIBSCBS(n.Item);
    EXPECT_EQ(Xml(e.FirstChild(QStringLiteral("gAjusteCompet")).FirstChild()), QStringLiteral("<competApur/>"));
    EXPECT_EQ(n.Alertas(), QStringList{Alerta("UB112", "competApur", "", "Nenhum valor informado")});
}

TEST(TNFeXmlWriter, GerarIBSCBSAddsDonationReversalAndPresumedCredit) {
    struct {
        const char* Nome;
        TPreparo Preparar;
        const char* Cauda;  // what follows cClassTrib
    } const casos[] = {
        {"Doacao", [](TNotaReforma& n) { n.IBSCBS().indDoacao = TindSimNao::c1; }, "<indDoacao>1</indDoacao>"},
        {"EstornoDeCredito", [](TNotaReforma& n) { n.IBSCBS().gEstornoCred.vIBSEstCred = Currency(123456.78); },
         "<gEstornoCred><vIBSEstCred>123456.78</vIBSEstCred><vCBSEstCred>0.00</vCBSEstCred></gEstornoCred>"},
        // The operation's presumed credit wins over the Manaus free-zone one.
        {"CreditoPresumidoSuspenso",
         [](TNotaReforma& n) {
             TgCredPresOper& c = n.IBSCBS().gCredPresOper;
             c.vBCCredPres = 100;
             c.cCredPres = TcCredPres::c01;
             c.gIBSCredPres.pCredPres = 1.5;
             c.gIBSCredPres.vCredPres = 3;
             c.gIBSCredPres.vCredPresCondSus = 2;
             c.gCBSCredPres.vCredPres = 7;  // without a rate: no group
             n.IBSCBS().gCredPresIBSZFM.tpCredPresIBSZFM = TTpCredPresIBSZFM::c1;
         },
         "<gCredPresOper><vBCCredPres>100.00</vBCCredPres><cCredPres>01</cCredPres>"
         "<gIBSCredPres><pCredPres>1.5000</pCredPres><vCredPresCondSus>2.00</vCredPresCondSus></gIBSCredPres>"
         "</gCredPresOper>"},
        {"CreditoPresumidoDaCBS",
         [](TNotaReforma& n) {
             TgCredPresOper& c = n.IBSCBS().gCredPresOper;
             c.cCredPres = TcCredPres::c13;
             c.gCBSCredPres.pCredPres = 2;
             c.gCBSCredPres.vCredPres = 5;
         },
         "<gCredPresOper><vBCCredPres>0.00</vBCCredPres><cCredPres>13</cCredPres>"
         "<gCBSCredPres><pCredPres>2.0000</pCredPres><vCredPres>5.00</vCredPres></gCBSCredPres></gCredPresOper>"},
        {"CreditoPresumidoZFM",
         [](TNotaReforma& n) {
             TCredPresIBSZFM& z = n.IBSCBS().gCredPresIBSZFM;
             z.competApur = Data(2027, 3, 31);
             z.tpCredPresIBSZFM = TTpCredPresIBSZFM::c0;
             z.vCredPresIBSZFM = 10;
         },
         "<gCredPresIBSZFM><competApur>2027-03</competApur><tpCredPresIBSZFM>0</tpCredPresIBSZFM>"
         "<vCredPresIBSZFM>10.00</vCredPresIBSZFM></gCredPresIBSZFM>"},
        {"Nenhum", [](TNotaReforma&) {}, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        TNotaReforma n;
        n.ComCST(TCSTIBSCBS::c010, "010001");
        c.Preparar(n);
        EXPECT_EQ(Xml(n.Writer.GerarIBSCBS(n.Item)),
                  QStringLiteral("<IBSCBS><CST>010</CST><cClassTrib>010001</cClassTrib>") + QString::fromUtf8(c.Cauda) +
                      QStringLiteral("</IBSCBS>"));
        EXPECT_EQ(n.Alertas(), QStringList());
    }
}

TEST(TNFeXmlWriter, GovernmentPurchaseAddsReductionAndPurchaseTaxationToEveryItem) {
    TNotaReforma n;
    n.ComCompraGovernamental();
    n.ComCST(TCSTIBSCBS::c000);
    n.IBSCBS().gIBSCBS.gTribCompraGov.pAliqCBS = 0.9;
    n.IBSCBS().gIBSCBS.gTribCompraGov.vTribCBS = Currency(8.1);
    const TKitXmlElement g = n.Writer.GerarIBSCBS(n.Item).FirstChild(QStringLiteral("gIBSCBS"));
    EXPECT_EQ(Filhos(g), QStringLiteral("vBC|gIBSUF|gIBSMun|vIBS|gCBS|gTribCompraGov"));
    const QString gRedZerado = QStringLiteral("<gRed><pRedAliq>0.0000</pRedAliq><pAliqEfet>0.0000</pAliqEfet></gRed>");
    for (const char* grupo : {"gIBSUF", "gIBSMun", "gCBS"}) {
        SCOPED_TRACE(grupo);
        EXPECT_EQ(Xml(g.FirstChild(QString::fromLatin1(grupo)).FirstChild(QStringLiteral("gRed"))), gRedZerado);
    }
    EXPECT_EQ(Xml(g.FirstChild(QStringLiteral("gTribCompraGov"))),
              QStringLiteral("<gTribCompraGov><pAliqIBSUF>0.0000</pAliqIBSUF><vTribIBSUF>0.00</vTribIBSUF>"
                             "<pAliqIBSMun>0.0000</pAliqIBSMun><vTribIBSMun>0.00</vTribIBSMun>"
                             "<pAliqCBS>0.9000</pAliqCBS><vTribCBS>8.10</vTribCBS></gTribCompraGov>"));
}

TEST(TNFeXmlWriter, GerarGCompraGovNeedsBothEntityAndOperation) {
    struct {
        TtpEnteGov Ente;
        TtpOperGov Operacao;
        const char* Xml;
    } const casos[] = {
        {TtpEnteGov::c4, TtpOperGov::c2,
         "<gCompraGov><tpEnteGov>4</tpEnteGov><pRedutor>12.5000</pRedutor><tpOperGov>2</tpOperGov></gCompraGov>"},
        {TtpEnteGov::Nenhum, TtpOperGov::c1, "-"},
        {TtpEnteGov::c1, TtpOperGov::Nenhum, "-"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Xml);
        TNotaReforma n;
        n.NFe.ide.gCompraGov = {c.Ente, 12.5, c.Operacao};
        EXPECT_EQ(Xml(n.Writer.GerarGCompraGov()), QString::fromLatin1(c.Xml));
        // Without the purchase an item writes no reduction and no purchase taxation.
        n.ComCST(TCSTIBSCBS::c000);
        const bool compra = c.Ente != TtpEnteGov::Nenhum && c.Operacao != TtpOperGov::Nenhum;
        EXPECT_EQ(Xml(n.Writer.GerarIBSCBS(n.Item)).contains(QStringLiteral("<gRed>")), compra);
    }
}

TEST(TNFeXmlWriter, ReformFieldsRecordTheBaseAlerts) {
    struct {
        const char* Nome;
        TPreparo Preparar;
        const char* Alerta;
    } const casos[] = {
        {"ClassificacaoCurta", [](TNotaReforma& n) { n.IBSCBS().cClassTrib = QStringLiteral("12345"); },
         "TAG:%TAGNIVEL% ID:UB13/cClassTrib(Código de Classificação Tributária do IBS e CBS) - "
         "Tamanho menor que o mínimo permitido [12345]."},
        {"BaseGrandeDemais", [](TNotaReforma& n) { n.IBSCBS().gIBSCBS.vBC = Currency(1e14); },
         "TAG:%TAGNIVEL% ID:UB16/vBC(Valor da Base de Cálculo do IBS e da CBS) - "
         "Tamanho maior que o máximo permitido [100000000000000]."},
        {"CasasDemais", [](TNotaReforma& n) { n.IBSCBS().gIBSCBS.gCBS.vCBS = Currency(1.234); },
         "TAG:%TAGNIVEL% ID:UB83/vCBS(Valor da CBS) - Numero máximo de casas decimais permitidas 2 [1,234]."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        TNotaReforma n;
        n.ComCST(TCSTIBSCBS::c000);
        c.Preparar(n);
        EXPECT_FALSE(n.Writer.GerarIBSCBS(n.Item).IsNull());
        EXPECT_EQ(n.Alertas(), QStringList{QString::fromUtf8(c.Alerta)});
    }
}

// ---- IS of an item -------------------------------------------------------------------------------

TEST(TNFeXmlWriter, GerarISWritesTheValuesPartOnlyWithValuesOrUnit) {
    struct {
        const char* Nome;
        TPreparo Preparar;
        const char* Valores;  // what follows cClassTribIS
    } const casos[] = {
        {"Zerado", [](TNotaReforma&) {}, ""},
        {"SoAliquotaEspecifica", [](TNotaReforma& n) { n.Item.imposto.IS.pISEspec = 2.5; }, ""},
        {"SoUnidade", [](TNotaReforma& n) { n.Item.imposto.IS.uTrib = QStringLiteral("KG"); },
         "<vBCIS>0.00</vBCIS><pIS>0.00</pIS><uTrib>KG</uTrib><vIS>0.00</vIS>"},
        {"SoValor", [](TNotaReforma& n) { n.Item.imposto.IS.vIS = 2; },
         "<vBCIS>0.00</vBCIS><pIS>0.00</pIS><vIS>2.00</vIS>"},
        {"Completo",
         [](TNotaReforma& n) {
             TgIS& is = n.Item.imposto.IS;
             is.vBCIS = 100;
             is.pIS = 1.5;
             is.pISEspec = 0.75;
             is.uTrib = QStringLiteral("UN");
             is.qTrib = 3;
             is.vIS = Currency(1.5);
         },
         "<vBCIS>100.00</vBCIS><pIS>1.50</pIS><pISEspec>0.75</pISEspec><uTrib>UN</uTrib><qTrib>3.0000</qTrib>"
         "<vIS>1.50</vIS>"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        TNotaReforma n;
        n.Item.imposto.IS.CSTIS = TCSTIS::c000;
        n.Item.imposto.IS.cClassTribIS = QStringLiteral("000001");
        c.Preparar(n);
        EXPECT_EQ(Xml(n.Writer.GerarIS(n.Item)),
                  QStringLiteral("<IS><CSTIS>000</CSTIS><cClassTribIS>000001</cClassTribIS>") +
                      QString::fromUtf8(c.Valores) + QStringLiteral("</IS>"));
        EXPECT_EQ(n.Alertas(), QStringList());
    }
}

TEST(TNFeXmlWriter, GerarISAlertsOnMissingUnitAndOversizedRate) {
    TNotaReforma n;
    TgIS& is = n.Item.imposto.IS;
    is.CSTIS = TCSTIS::c000;
    is.cClassTribIS = QStringLiteral("000001");
    is.qTrib = 3;
    is.pIS = 1000;  // the selective tax's rates have at most five digits
    EXPECT_EQ(Xml(n.Writer.GerarIS(n.Item)),
              QStringLiteral("<IS><CSTIS>000</CSTIS><cClassTribIS>000001</cClassTribIS><vBCIS>0.00</vBCIS>"
                             "<pIS>1000.00</pIS><uTrib/><qTrib>3.0000</qTrib><vIS>0.00</vIS></IS>"));
    EXPECT_EQ(n.Alertas(), (QStringList{Alerta("UB07", "pIS", "Alíquota do Imposto Seletivo",
                                               "Tamanho maior que o máximo permitido [1000]"),
                                        Alerta("UB09", "uTrib", "Unidade Tributável", "Nenhum valor informado")}));
}

// ---- Referenced document of an item ---------------------------------------------------------------

TEST(TNFeXmlWriter, GerarDFeReferenciadoWritesTrimmedKeyAndChecksIt) {
    struct {
        const char* Nome;
        QString Chave;
        int nItem;
        QString Xml;
        QStringList Alertas;
    } const casos[] = {
        {"SemChave", QString(), 3, QStringLiteral("-"), {}},
        {"SoBrancos", QStringLiteral("   "), 3, QStringLiteral("-"), {}},
        {"ComItem",
         ChaveValida,
         12,
         QStringLiteral("<DFeReferenciado><chaveAcesso>") + ChaveValida +
             QStringLiteral("</chaveAcesso><nItem>12</nItem></DFeReferenciado>"),
         {}},
        {"SemItemEComBrancos",
         QStringLiteral("  ") + ChaveValida + QStringLiteral(" "),
         0,
         QStringLiteral("<DFeReferenciado><chaveAcesso>") + ChaveValida +
             QStringLiteral("</chaveAcesso></DFeReferenciado>"),
         {}},
        {"DigitoErrado",
         ChaveDigitoErrado,
         1,
         QStringLiteral("<DFeReferenciado><chaveAcesso>") + ChaveDigitoErrado +
             QStringLiteral("</chaveAcesso><nItem>1</nItem></DFeReferenciado>"),
         {Alerta("VB02", "chaveAcesso", "Chave de acesso do DF-e referenciado", "Conteúdo inválido")}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        TNotaReforma n;
        n.Item.DFeReferenciado.chaveAcesso = c.Chave;
        n.Item.DFeReferenciado.nItem = c.nItem;
        EXPECT_EQ(Xml(n.Writer.GerarDFeReferenciado(n.Item)), c.Xml);
        EXPECT_EQ(n.Alertas(), c.Alertas);
    }
}

// ---- Advance payments of ide ----------------------------------------------------------------------

TEST(TNFeXmlWriter, GerarGPagAntecipadoWritesEachKeyTrimmedInOrder) {
    TNotaReforma n;
    EXPECT_EQ(Xml(n.Writer.GerarGPagAntecipado()), QStringLiteral("-"));
    n.NFe.ide.gPagAntecipado.New().refNFe = QStringLiteral(" ") + ChaveDigitoErrado;
    n.NFe.ide.gPagAntecipado.New().refNFe = ChaveValida;
    EXPECT_EQ(Xml(n.Writer.GerarGPagAntecipado()), QStringLiteral("<gPagAntecipado><refNFe>") + ChaveDigitoErrado +
                                                       QStringLiteral("</refNFe><refNFe>") + ChaveValida +
                                                       QStringLiteral("</refNFe></gPagAntecipado>"));
    EXPECT_EQ(n.Alertas(), QStringList());
}

TEST(TNFeXmlWriter, GerarGPagAntecipadoBeyondNinetyNineKeysAlertsOnceAndWritesAll) {
    for (int quantidade : {99, 100}) {
        SCOPED_TRACE(quantidade);
        TNotaReforma n;
        for (int i = 0; i < quantidade; ++i) n.NFe.ide.gPagAntecipado.New().refNFe = ChaveValida;
        const TKitXmlElement e = n.Writer.GerarGPagAntecipado();
        EXPECT_EQ(Filhos(e).count(QStringLiteral("refNFe")), quantidade);
        const QStringList esperados =
            quantidade < 100 ? QStringList()
                             : QStringList{Alerta("BB02", "refNFe", "Chave de acesso das NF-e referenciadas",
                                                  "Número de ocorrências maior que o máximo permitido - Máximo 99")};
        EXPECT_EQ(n.Alertas(), esperados);
    }
}

// ---- Totals ---------------------------------------------------------------------------------------

TEST(TNFeXmlWriter, GerarISTotOnlyWithATotal) {
    TNotaReforma n;
    EXPECT_EQ(Xml(n.Writer.GerarISTot()), QStringLiteral("-"));
    n.NFe.total.ISTot.vIS = Currency(12.5);
    EXPECT_EQ(Xml(n.Writer.GerarISTot()), QStringLiteral("<ISTot><vIS>12.50</vIS></ISTot>"));
}

// The totals follow the items actually written, not the model's figures.
TEST(TNFeXmlWriter, GerarIBSCBSTotOnlyAfterAnItemWroteIBSCBS) {
    TNotaReforma n;
    n.NFe.total.IBSCBSTot.vBCIBSCBS = 100;
    n.NFe.total.IBSCBSTot.gCBS.vCBS = Currency(0.9);
    n.ComCST(TCSTIBSCBS::c000, "");
    ASSERT_TRUE(n.Writer.GerarIBSCBS(n.Item).IsNull());
    EXPECT_EQ(Xml(n.Writer.GerarIBSCBSTot()), QStringLiteral("-"));

    n.ComCST(TCSTIBSCBS::c000);
    ASSERT_FALSE(n.Writer.GerarIBSCBS(n.Item).IsNull());
    EXPECT_EQ(Filhos(n.Writer.GerarIBSCBSTot()), QStringLiteral("vBCIBSCBS|gCBS"));
}

// The state flag lives for one rendering: set by the items, read by the
// totals, cleared when the document is rendered again.
TEST(TNFeXmlWriter, RenderWritesIBSCBSTotOnlyWhenAnItemWroteIBSCBS) {
    TNotaReforma n;
    n.NFe.ide.cUF = 35;
    n.NFe.ide.dhEmi = EncodeDate(2026, 12, 13);
    n.NFe.Emit.CNPJCPF = QStringLiteral("11222333000181");
    n.NFe.total.IBSCBSTot.vBCIBSCBS = 100;
    n.ComCST(TCSTIBSCBS::c000);
    const auto gerar = [&] {
        n.Writer.GerarDocumentoXml();
        const TKitXmlElement infNFe = n.Writer.Documento().Root().FirstChild(QStringLiteral("infNFe"));
        const TKitXmlElement imposto = infNFe.FirstChild(QStringLiteral("det")).FirstChild(QStringLiteral("imposto"));
        return Xml(imposto.FirstChild(QStringLiteral("IBSCBS"))).left(40) + u'|' +
               Xml(infNFe.FirstChild(QStringLiteral("total")).FirstChild(QStringLiteral("IBSCBSTot")));
    };
    EXPECT_EQ(gerar(), QStringLiteral("<IBSCBS><CST>000</CST><cClassTrib>000001|"
                                      "<IBSCBSTot><vBCIBSCBS>100.00</vBCIBSCBS></IBSCBSTot>"));
    n.IBSCBS().cClassTrib.clear();
    EXPECT_EQ(gerar(), QStringLiteral("-|-"));
}

TEST(TNFeXmlWriter, GerarIBSCBSTotWritesSubgroupsWhenTheirValuesAreSet) {
    struct {
        const char* Nome;
        std::function<void(TIBSCBSTot&)> Preparar;
        const char* Filhos;
    } const casos[] = {
        {"Zerado", [](TIBSCBSTot&) {}, "vBCIBSCBS"},
        {"DiferimentoDaUF", [](TIBSCBSTot& t) { t.gIBS.gIBSUF.vDif = 1; }, "vBCIBSCBS|gIBS"},
        {"DevolucaoDoMunicipio", [](TIBSCBSTot& t) { t.gIBS.gIBSMun.vDevTrib = 1; }, "vBCIBSCBS|gIBS"},
        {"SoCreditoPresumidoDoIBS", [](TIBSCBSTot& t) { t.gIBS.vCredPres = 1; }, "vBCIBSCBS"},
        {"DevolucaoDaCBS", [](TIBSCBSTot& t) { t.gCBS.vDevTrib = 1; }, "vBCIBSCBS|gCBS"},
        {"MonofasiaRetida", [](TIBSCBSTot& t) { t.gMono.vCBSMonoRet = 1; }, "vBCIBSCBS|gMono"},
        {"Estorno", [](TIBSCBSTot& t) { t.gEstornoCred.vCBSEstCred = 1; }, "vBCIBSCBS|gEstornoCred"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        TNotaReforma n;
        c.Preparar(n.NFe.total.IBSCBSTot);
        n.Writer.GerouIBSCBS = true;
        EXPECT_EQ(Filhos(n.Writer.GerarIBSCBSTot()), QString::fromLatin1(c.Filhos));
    }
}

TEST(TNFeXmlWriter, GerarIBSCBSTotWritesEveryFieldOfItsSubgroups) {
    TNotaReforma n;
    TIBSCBSTot& t = n.NFe.total.IBSCBSTot;
    t.vBCIBSCBS = 1000;
    t.gIBS.gIBSUF = {1, 2, 3};
    t.gIBS.gIBSMun = {4, 5, 6};
    t.gIBS.vIBS = 9;
    t.gIBS.vCredPres = Currency(0.5);
    t.gCBS.vCBS = 9;
    t.gCBS.vCredPresCondSus = Currency(0.25);
    t.gMono = {1, 2, 3, 4, 5, 6};
    t.gEstornoCred = {7, 8};
    n.Writer.GerouIBSCBS = true;
    EXPECT_EQ(Xml(n.Writer.GerarIBSCBSTot()),
              QStringLiteral("<IBSCBSTot><vBCIBSCBS>1000.00</vBCIBSCBS>"
                             "<gIBS><gIBSUF><vDif>1.00</vDif><vDevTrib>2.00</vDevTrib><vIBSUF>3.00</vIBSUF></gIBSUF>"
                             "<gIBSMun><vDif>4.00</vDif><vDevTrib>5.00</vDevTrib><vIBSMun>6.00</vIBSMun></gIBSMun>"
                             "<vIBS>9.00</vIBS><vCredPres>0.50</vCredPres><vCredPresCondSus>0.00</vCredPresCondSus>"
                             "</gIBS>"
                             "<gCBS><vDif>0.00</vDif><vDevTrib>0.00</vDevTrib><vCBS>9.00</vCBS>"
                             "<vCredPres>0.00</vCredPres><vCredPresCondSus>0.25</vCredPresCondSus></gCBS>"
                             "<gMono><vIBSMono>1.00</vIBSMono><vCBSMono>2.00</vCBSMono>"
                             "<vIBSMonoReten>3.00</vIBSMonoReten><vCBSMonoReten>4.00</vCBSMonoReten>"
                             "<vIBSMonoRet>5.00</vIBSMonoRet><vCBSMonoRet>6.00</vCBSMonoRet></gMono>"
                             "<gEstornoCred><vIBSEstCred>7.00</vIBSEstCred><vCBSEstCred>8.00</vCBSEstCred>"
                             "</gEstornoCred></IBSCBSTot>"));
    EXPECT_EQ(n.Alertas(), QStringList());
}

// ---- The official schema ------------------------------------------------------------------------

// Each group, filled as a taxpayer would, against the types of the published
// schema (xmllint). Quantities are set: the schema wants them where the
// writer leaves out a zero quantity.
TEST(TNFeXmlWriter, ReformGroupsValidateAgainstTheLayoutSchema) {
    const QString esquemas = QdTeste::PastaEsquemas() + QStringLiteral("/PL_010_V1.30/");
    QdTeste::TPastaTemporaria pasta;
    const QString xsd = pasta.Arquivo(QStringLiteral("reforma.xsd"));
    QdTeste::GravarArquivo(
        xsd, QStringLiteral(
                 "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" "
                 "xmlns=\"http://www.portalfiscal.inf.br/nfe\" targetNamespace=\"http://www.portalfiscal.inf.br/nfe\" "
                 "elementFormDefault=\"qualified\">"
                 "<xs:include schemaLocation=\"%1tiposBasico_v4.00.xsd\"/>"
                 "<xs:include schemaLocation=\"%1DFeTiposBasicos_v1.00.xsd\"/>"
                 "<xs:element name=\"IBSCBS\" type=\"TTribNFe\"/><xs:element name=\"IS\" type=\"TIS\"/>"
                 "<xs:element name=\"IBSCBSTot\" type=\"TIBSCBSMonoTot\"/><xs:element name=\"ISTot\" type=\"TISTot\"/>"
                 "<xs:element name=\"gCompraGov\" type=\"TCompraGov\"/></xs:schema>")
                 .arg(esquemas)
                 .toUtf8());

    TNotaReforma n;
    n.ComCompraGovernamental();
    TgIS& is = n.Item.imposto.IS;
    is = {TCSTIS::c000, QStringLiteral("000001"), 100, 1.5, 0.75, QStringLiteral("UN"), 3, Currency(2.25)};
    QList<TKitXmlElement> grupos{n.Writer.GerarGCompraGov(), n.Writer.GerarIS(n.Item)};
    const auto comIBSCBS = [&](TCSTIBSCBS CST, const std::function<void(TIBSCBS&)>& Preparar) {
        TDetCollectionItem& item = n.NFe.det.New();
        item.imposto.IBSCBS.CST = CST;
        item.imposto.IBSCBS.cClassTrib = QStringLiteral("000001");
        Preparar(item.imposto.IBSCBS);
        grupos << n.Writer.GerarIBSCBS(item);
    };
    comIBSCBS(TCSTIBSCBS::c200, [](TIBSCBS& i) {
        TgIBSCBS& g = i.gIBSCBS;
        g.vBC = 1000;
        g.gIBSUF = {0.1, {50, Currency(0.5)}, {Currency(2.25)}, {10, 0.09}, Currency(0.5)};
        g.gCBS.pCBS = 0.9;
        g.gCBS.vCBS = 9;
        g.gTribRegular.CSTReg = TCSTIBSCBS::c000;
        g.gTribRegular.cClassTribReg = QStringLiteral("000001");
        i.indDoacao = TindSimNao::c1;
        i.gEstornoCred = {1, 2};
        i.gCredPresOper.cCredPres = TcCredPres::c01;
        i.gCredPresOper.gIBSCredPres = {1, 0, 2};
        i.gCredPresOper.gCBSCredPres = {1, 3, 0};
    });
    comIBSCBS(TCSTIBSCBS::c620, [](TIBSCBS& i) {
        TgIBSCBSMono& m = i.gIBSCBSMono;
        m.gMonoPadrao = {100, 1.2, 0.8, 120, 80};
        m.gMonoReten = {10, 1, 10, 1, 10};
        m.gMonoRet = {5, 1, 5, 1, 5};
        m.gMonoDif = {50, 1, 50, 1};
        m.vTotIBSMonoItem = 136;
        m.vTotCBSMonoItem = 96;
        i.gCredPresIBSZFM = {Data(2027, 3, 1), TTpCredPresIBSZFM::c2, 5};
    });
    comIBSCBS(TCSTIBSCBS::c800, [](TIBSCBS& i) { i.gTransfCred = {4, 3}; });
    comIBSCBS(TCSTIBSCBS::c811, [](TIBSCBS& i) { i.gAjusteCompet = {Data(2027, 3, 1), 2, 1}; });
    comIBSCBS(TCSTIBSCBS::c410, [](TIBSCBS&) {});

    TIBSCBSTot& t = n.NFe.total.IBSCBSTot;
    t.vBCIBSCBS = 1000;
    t.gIBS = {{1, 2, 3}, {4, 5, 6}, 9, Currency(0.5), Currency(0.25)};
    t.gCBS = {1, 2, 9, Currency(0.5), Currency(0.25)};
    t.gMono = {1, 2, 3, 4, 5, 6};
    t.gEstornoCred = {7, 8};
    n.NFe.total.ISTot.vIS = Currency(2.25);
    grupos << n.Writer.GerarIBSCBSTot() << n.Writer.GerarISTot();

    for (int i = 0; i < grupos.size(); ++i) {
        const QByteArray xml = grupos[i].Xml();
        SCOPED_TRACE(xml.toStdString());
        ASSERT_FALSE(xml.isEmpty());
        EXPECT_EQ(ErrosDoGrupo(xsd, xml, pasta.Arquivo(QStringLiteral("grupo%1.xml").arg(i))), QString());
    }
    EXPECT_EQ(n.Alertas(), QStringList());
}

}  // namespace tst_KitNFe_XmlWriter_Reforma_impl

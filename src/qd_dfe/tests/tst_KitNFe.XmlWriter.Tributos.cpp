#include <KitNFe.Classes.h>
#include <KitNFe.XmlWriter.h>

#include "EscritaNFe.h"

#include <QdTesting.h>

namespace tst_KitNFe_XmlWriter_Tributos_impl {

Currency Reais(double Valor) { return Currency(Valor); }

// One NF-e item of layout 4.00 with its writer, in the state the render entry
// leaves it for that layout.
struct TItemTributos : TEscritaNFe {
    TItemTributos() {
        NFe.ide.mod = 55;
        Writer.FormatoPercentual = tcDecimal4;
    }
    // The writer state the render entry sets for an older layout.
    void Versao(double Versao, TKitTipoCampo Percentual) {
        NFe.infNFe.versao = Versao;
        Writer.FormatoPercentual = Percentual;
    }

    TDetCollectionItem& Item = NFe.det.New();
};

QStringList Alertas(std::initializer_list<QString> Linhas) { return QStringList(Linhas); }

const char* const MsgFormasPIS =
    "As TAG <vBC> e <pPIS> não podem ser informadas em conjunto com as TAG <qBCProd> e <vAliqProd>";
const char* const MsgFormasCOFINS =
    "As TAG <vBC> e <pCOFINS> não podem ser informadas em conjunto com as TAG <qBCProd> e <vAliqProd>";

// The tests stay inside the namespace: in a unity build the helpers of the
// other writer test files (Xml, Alerta) are visible too.

// ---- IPI

TEST(TNFeXmlWriterTributos, GerarIPIPicksGroupByModelCSTAndValues) {
    struct {
        const char* Nome;
        int Modelo;
        TCSTIPI CST;
        const char* cEnq;
        double vBC, pIPI, vIPI;
        bool GerarIPINaoTributado;
        const char* Esperado;
    } const casos[] = {
        {"NFCeNunca", 65, TCSTIPI::c50, "101", 100, 10, 10, true, "-"},
        {"Cst00SemEnquadramentoZerado", 55, TCSTIPI::c00, "", 0, 0, 0, true, "-"},
        {"Cst50ZeradoRecebe999", 55, TCSTIPI::c50, "", 0, 0, 0, true,
         "<IPI><cEnq>999</cEnq><IPITrib><CST>50</CST><vBC>0.00</vBC><pIPI>0.0000</pIPI><vIPI>0.00</vIPI></IPITrib>"
         "</IPI>"},
        // Only a CST 00 that is wholly empty is left out: one value brings it in.
        {"Cst00SemEnquadramentoComValor", 55, TCSTIPI::c00, "", 0, 0, 0.01, true,
         "<IPI><cEnq>999</cEnq><IPITrib><CST>00</CST><vBC>0.00</vBC><pIPI>0.0000</pIPI><vIPI>0.01</vIPI></IPITrib>"
         "</IPI>"},
        {"Cst00ComEnquadramentoZerado", 55, TCSTIPI::c00, "101", 0, 0, 0, true,
         "<IPI><cEnq>101</cEnq><IPITrib><CST>00</CST><vBC>0.00</vBC><pIPI>0.0000</pIPI><vIPI>0.00</vIPI></IPITrib>"
         "</IPI>"},
        {"Cst99Aliquota", 55, TCSTIPI::c99, "101", 1000, 6.5, 65, true,
         "<IPI><cEnq>101</cEnq><IPITrib><CST>99</CST><vBC>1000.00</vBC><pIPI>6.5000</pIPI><vIPI>65.00</vIPI>"
         "</IPITrib></IPI>"},
        {"NaoTributado", 55, TCSTIPI::c53, "", 0, 0, 0, true,
         "<IPI><cEnq>999</cEnq><IPINT><CST>53</CST></IPINT></IPI>"},
        {"NaoTributadoSemOpcao", 55, TCSTIPI::c53, "", 0, 0, 0, false, "-"},
        {"TributadoSemOpcao", 55, TCSTIPI::c49, "", 0, 0, 0, false,
         "<IPI><cEnq>999</cEnq><IPITrib><CST>49</CST><vBC>0.00</vBC><pIPI>0.0000</pIPI><vIPI>0.00</vIPI></IPITrib>"
         "</IPI>"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        TItemTributos t;
        t.NFe.ide.mod = c.Modelo;
        t.Writer.Opcoes().GerarIPINaoTributado = c.GerarIPINaoTributado;
        TIPI& ipi = t.Item.imposto.IPI;
        ipi.CST = c.CST;
        ipi.cEnq = QString::fromLatin1(c.cEnq);
        ipi.vBC = Reais(c.vBC);
        ipi.pIPI = Reais(c.pIPI);
        ipi.vIPI = Reais(c.vIPI);
        EXPECT_EQ(Xml(t.Writer.GerarIPI(t.Item)), QString::fromUtf8(c.Esperado));
        EXPECT_EQ(t.Alertas(), QStringList());
    }
}

TEST(TNFeXmlWriterTributos, GerarIPIWritesDefaultEnquadramentoBackIntoModel) {
    TItemTributos t;
    t.Item.imposto.IPI.CST = TCSTIPI::c50;
    ASSERT_FALSE(t.Writer.GerarIPI(t.Item).IsNull());
    EXPECT_EQ(t.NFe.det[0].imposto.IPI.cEnq, QStringLiteral("999"));
}

TEST(TNFeXmlWriterTributos, GerarIPIWritesOptionalHeadFieldsByLayout) {
    struct {
        const char* Nome;
        double Versao;
        TKitTipoCampo Percentual;
        const char* Esperado;
    } const casos[] = {
        {"Layout400", 4.00, tcDecimal4,
         "<IPI><CNPJProd>11222333000181</CNPJProd><cSelo>SELO-1</cSelo><qSelo>25</qSelo><cEnq>301</cEnq>"
         "<IPITrib><CST>50</CST><vBC>200.00</vBC><pIPI>5.0000</pIPI><vIPI>10.00</vIPI></IPITrib></IPI>"},
        {"Layout310ComClasse", 3.10, tcDecimal4,
         "<IPI><clEnq>CL1</clEnq><CNPJProd>11222333000181</CNPJProd><cSelo>SELO-1</cSelo><qSelo>25</qSelo>"
         "<cEnq>301</cEnq><IPITrib><CST>50</CST><vBC>200.00</vBC><pIPI>5.0000</pIPI><vIPI>10.00</vIPI></IPITrib>"
         "</IPI>"},
        {"Layout200PercentualDuasCasas", 2.00, tcDecimal2,
         "<IPI><clEnq>CL1</clEnq><CNPJProd>11222333000181</CNPJProd><cSelo>SELO-1</cSelo><qSelo>25</qSelo>"
         "<cEnq>301</cEnq><IPITrib><CST>50</CST><vBC>200.00</vBC><pIPI>5.00</pIPI><vIPI>10.00</vIPI></IPITrib>"
         "</IPI>"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        TItemTributos t;
        t.Versao(c.Versao, c.Percentual);
        TIPI& ipi = t.Item.imposto.IPI;
        ipi.clEnq = QStringLiteral("CL1");
        ipi.CNPJProd = QStringLiteral("11222333000181");
        ipi.cSelo = QStringLiteral("SELO-1");
        ipi.qSelo = 25;
        ipi.cEnq = QStringLiteral("301");
        ipi.CST = TCSTIPI::c50;
        ipi.vBC = 200;
        ipi.pIPI = 5;
        ipi.vIPI = 10;
        EXPECT_EQ(Xml(t.Writer.GerarIPI(t.Item)), QString::fromUtf8(c.Esperado));
    }
}

TEST(TNFeXmlWriterTributos, GerarIPIPrefersQuantityFormAndAlertsWhenBothFormsFilled) {
    TItemTributos t;
    TIPI& ipi = t.Item.imposto.IPI;
    ipi.cEnq = QStringLiteral("101");
    ipi.CST = TCSTIPI::c00;
    ipi.vBC = 100;
    ipi.qUnid = Reais(12.5);
    ipi.vUnid = Reais(0.8);
    ipi.vIPI = 10;
    EXPECT_EQ(Xml(t.Writer.GerarIPI(t.Item)),
              QStringLiteral("<IPI><cEnq>101</cEnq><IPITrib><CST>00</CST><qUnid>12.5000</qUnid><vUnid>0.8000</vUnid>"
                             "<vIPI>10.00</vIPI></IPITrib></IPI>"));
    EXPECT_EQ(t.Alertas(), Alertas({Alerta("O07", "IPITrib", "IPI Tributável",
                                           "As TAG <vBC> e <pIPI> não podem ser informadas em conjunto com as TAG "
                                           "<qUnid> e <vUnid>")}));
}

// ---- II

TEST(TNFeXmlWriterTributos, GerarIIWrittenForImportCFOPOrAnyValue) {
    struct {
        const char* Nome;
        const char* CFOP;
        double vIOF;
        const char* Esperado;
    } const casos[] = {
        {"NacionalZerado", "5102", 0, "-"},
        {"ImportacaoZerada", "3102", 0,
         "<II><vBC>0.00</vBC><vDespAdu>0.00</vDespAdu><vII>0.00</vII><vIOF>0.00</vIOF></II>"},
        {"NacionalComIOF", "5102", 1.5,
         "<II><vBC>0.00</vBC><vDespAdu>0.00</vDespAdu><vII>0.00</vII><vIOF>1.50</vIOF></II>"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        TItemTributos t;
        t.Item.prod.CFOP = QString::fromLatin1(c.CFOP);
        t.Item.imposto.II.vIOF = Reais(c.vIOF);
        EXPECT_EQ(Xml(t.Writer.GerarII(t.Item)), QString::fromUtf8(c.Esperado));
    }
}

TEST(TNFeXmlWriterTributos, GerarIIWritesValuesInLayoutOrder) {
    TItemTributos t;
    TII& ii = t.Item.imposto.II;
    ii.vBC = Reais(1000.5);
    ii.vDespAdu = 30;
    ii.vII = Reais(140.07);
    EXPECT_EQ(
        Xml(t.Writer.GerarII(t.Item)),
        QStringLiteral("<II><vBC>1000.50</vBC><vDespAdu>30.00</vDespAdu><vII>140.07</vII><vIOF>0.00</vIOF></II>"));
}

// ---- PIS and COFINS

TEST(TNFeXmlWriterTributos, GerarPISPicksGroupByCSTAndModel) {
    struct {
        const char* Nome;
        int Modelo;
        TCSTPIS CST;
        double vBC, pPIS, vPIS, qBCProd, vAliqProd;
        const char* Esperado;
    } const casos[] = {
        {"NFCeZeradoTributado", 65, TCSTPIS::c01, 0, 0, 0, 0, 0, "-"},
        {"NFeZeradoTributado", 55, TCSTPIS::c01, 0, 0, 0, 0, 0,
         "<PIS><PISAliq><CST>01</CST><vBC>0.00</vBC><pPIS>0.0000</pPIS><vPIS>0.00</vPIS></PISAliq></PIS>"},
        {"NFCeAliquota", 65, TCSTPIS::c02, 100, 1.65, 1.65, 0, 0,
         "<PIS><PISAliq><CST>02</CST><vBC>100.00</vBC><pPIS>1.6500</pPIS><vPIS>1.65</vPIS></PISAliq></PIS>"},
        {"Quantidade", 55, TCSTPIS::c03, 0, 0, 5, 10, 0.5,
         "<PIS><PISQtde><CST>03</CST><qBCProd>10.0000</qBCProd><vAliqProd>0.5000</vAliqProd><vPIS>5.00</vPIS>"
         "</PISQtde></PIS>"},
        // Any one value keeps the NFC-e group, even one its form does not write.
        {"NFCeSoQuantidade", 65, TCSTPIS::c01, 0, 0, 0, 1, 0,
         "<PIS><PISAliq><CST>01</CST><vBC>0.00</vBC><pPIS>0.0000</pPIS><vPIS>0.00</vPIS></PISAliq></PIS>"},
        {"NFCeNaoTributado04", 65, TCSTPIS::c04, 0, 0, 0, 0, 0, "<PIS><PISNT><CST>04</CST></PISNT></PIS>"},
        {"NFCeNaoTributado07", 65, TCSTPIS::c07, 0, 0, 0, 0, 0, "<PIS><PISNT><CST>07</CST></PISNT></PIS>"},
        {"NaoTributado09IgnoraValores", 55, TCSTPIS::c09, 100, 1, 1, 0, 0, "<PIS><PISNT><CST>09</CST></PISNT></PIS>"},
        {"Cst49EOutras", 65, TCSTPIS::c49, 0, 0, 0, 0, 0,
         "<PIS><PISOutr><CST>49</CST><vBC>0.00</vBC><pPIS>0.0000</pPIS><vPIS>0.00</vPIS></PISOutr></PIS>"},
        {"NFCeCst50Zerado", 65, TCSTPIS::c50, 0, 0, 0, 0, 0, "-"},
        {"NFCeCst99Zerado", 65, TCSTPIS::c99, 0, 0, 0, 0, 0,
         "<PIS><PISOutr><CST>99</CST><vBC>0.00</vBC><pPIS>0.0000</pPIS><vPIS>0.00</vPIS></PISOutr></PIS>"},
        {"OutrasPorQuantidade", 55, TCSTPIS::c70, 0, 0, 2, 4, 0.5,
         "<PIS><PISOutr><CST>70</CST><qBCProd>4.0000</qBCProd><vAliqProd>0.5000</vAliqProd><vPIS>2.00</vPIS>"
         "</PISOutr></PIS>"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        TItemTributos t;
        t.NFe.ide.mod = c.Modelo;
        TPIS& pis = t.Item.imposto.PIS;
        pis.CST = c.CST;
        pis.vBC = Reais(c.vBC);
        pis.pPIS = Reais(c.pPIS);
        pis.vPIS = Reais(c.vPIS);
        pis.qBCProd = Reais(c.qBCProd);
        pis.vAliqProd = Reais(c.vAliqProd);
        EXPECT_EQ(Xml(t.Writer.GerarPIS(t.Item)), QString::fromUtf8(c.Esperado));
        EXPECT_EQ(t.Alertas(), QStringList());
    }
}

TEST(TNFeXmlWriterTributos, GerarCOFINSUsesItsOwnTagsAndIDs) {
    TItemTributos t;
    TCOFINS& cofins = t.Item.imposto.COFINS;
    cofins.CST = TCSTCofins::c01;
    cofins.vBC = 100;
    cofins.pCOFINS = Reais(7.6);
    cofins.vCOFINS = Reais(1e13);  // too long: the alert names the value tag's ID
    EXPECT_EQ(Xml(t.Writer.GerarCOFINS(t.Item)),
              QStringLiteral("<COFINS><COFINSAliq><CST>01</CST><vBC>100.00</vBC><pCOFINS>7.6000</pCOFINS>"
                             "<vCOFINS>10000000000000.00</vCOFINS></COFINSAliq></COFINS>"));
    ASSERT_EQ(t.Alertas().size(), 1);
    EXPECT_TRUE(
        t.Alertas()[0].startsWith(QStringLiteral("TAG:%TAGNIVEL% ID:S11/vCOFINS(Valor do COFINS) - "
                                                 "Tamanho maior que o máximo permitido")))
        << t.Alertas()[0].toStdString();

    cofins.CST = TCSTCofins::c03;
    cofins.qBCProd = 10;
    cofins.vAliqProd = Reais(0.25);
    cofins.vCOFINS = Reais(2.5);
    EXPECT_EQ(Xml(t.Writer.GerarCOFINS(t.Item)),
              QStringLiteral("<COFINS><COFINSQtde><CST>03</CST><qBCProd>10.0000</qBCProd><vAliqProd>0.2500"
                             "</vAliqProd><vCOFINS>2.50</vCOFINS></COFINSQtde></COFINS>"));
    cofins.CST = TCSTCofins::c06;
    EXPECT_EQ(Xml(t.Writer.GerarCOFINS(t.Item)), QStringLiteral("<COFINS><COFINSNT><CST>06</CST></COFINSNT></COFINS>"));
}

TEST(TNFeXmlWriterTributos, OtherOperationsGroupAlertsWhenBothFormsFilled) {
    TItemTributos t;
    TPIS& pis = t.Item.imposto.PIS;
    pis.CST = TCSTPIS::c99;
    pis.vBC = 100;
    pis.pPIS = Reais(1.65);
    pis.qBCProd = 10;
    pis.vAliqProd = Reais(0.1);
    pis.vPIS = 1;
    TCOFINS& cofins = t.Item.imposto.COFINS;
    cofins.CST = TCSTCofins::c49;
    cofins.vBC = 100;
    cofins.qBCProd = 10;
    cofins.vCOFINS = 1;

    EXPECT_EQ(Xml(t.Writer.GerarPIS(t.Item)),
              QStringLiteral("<PIS><PISOutr><CST>99</CST><qBCProd>10.0000</qBCProd><vAliqProd>0.1000</vAliqProd>"
                             "<vPIS>1.00</vPIS></PISOutr></PIS>"));
    EXPECT_EQ(Xml(t.Writer.GerarCOFINS(t.Item)),
              QStringLiteral("<COFINS><COFINSOutr><CST>49</CST><qBCProd>10.0000</qBCProd><vAliqProd>0.0000"
                             "</vAliqProd><vCOFINS>1.00</vCOFINS></COFINSOutr></COFINS>"));
    EXPECT_EQ(t.Alertas(), Alertas({Alerta("Q05", "PISOutr", "Grupo PIS outras operações", MsgFormasPIS),
                                    Alerta("S05", "COFINSOutr", "Grupo PIS outras operações", MsgFormasCOFINS)}));
}

// ---- PISST and COFINSST

TEST(TNFeXmlWriterTributos, GerarPISSTPicksFormFromFilledSums) {
    struct {
        const char* Nome;
        double Versao;
        double vBC, pPIS, qBCProd, vAliqProd, vPIS;
        TindSomaPISST Indicador;
        const char* Esperado;
    } const casos[] = {
        {"Zerado", 4.00, 0, 0, 0, 0, 0, TindSomaPISST::c1, "-"},
        {"SoValor", 4.00, 0, 0, 0, 0, 3, TindSomaPISST::c1, "-"},
        {"Negativo", 4.00, -10, 0, 0, 0, 0, TindSomaPISST::c1, "-"},
        {"Aliquota", 4.00, 100, 1.65, 0, 0, 1.65, TindSomaPISST::c1,
         "<PISST><vBC>100.00</vBC><pPIS>1.6500</pPIS><vPIS>1.65</vPIS><indSomaPISST>1</indSomaPISST></PISST>"},
        {"AliquotaIndicadorZero", 4.00, 100, 1.65, 0, 0, 1.65, TindSomaPISST::c0,
         "<PISST><vBC>100.00</vBC><pPIS>1.6500</pPIS><vPIS>1.65</vPIS><indSomaPISST>0</indSomaPISST></PISST>"},
        {"QuantidadeSemIndicador", 4.00, 0, 0, 8, 0.25, 2, TindSomaPISST::Nenhum,
         "<PISST><qBCProd>8.0000</qBCProd><vAliqProd>0.2500</vAliqProd><vPIS>2.00</vPIS></PISST>"},
        {"IndicadorSoDesde400", 3.10, 100, 1.65, 0, 0, 1.65, TindSomaPISST::c1,
         "<PISST><vBC>100.00</vBC><pPIS>1.6500</pPIS><vPIS>1.65</vPIS></PISST>"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        TItemTributos t;
        t.Versao(c.Versao, tcDecimal4);
        TPISST& st = t.Item.imposto.PISST;
        st.vBC = Reais(c.vBC);
        st.pPIS = Reais(c.pPIS);
        st.qBCProd = Reais(c.qBCProd);
        st.vAliqProd = Reais(c.vAliqProd);
        st.vPIS = Reais(c.vPIS);
        st.indSomaPISST = c.Indicador;
        EXPECT_EQ(Xml(t.Writer.GerarPISST(t.Item)), QString::fromUtf8(c.Esperado));
        EXPECT_EQ(t.Alertas(), QStringList());
    }
}

TEST(TNFeXmlWriterTributos, SubstitutionGroupsReturnQuantityFormAndAlertWhenBothFilled) {
    TItemTributos t;
    TPISST& pis = t.Item.imposto.PISST;
    pis.vBC = 50;
    pis.qBCProd = 2;
    pis.vAliqProd = 1;
    pis.vPIS = 2;
    TCOFINSST& cofins = t.Item.imposto.COFINSST;
    cofins.pCOFINS = Reais(7.6);
    cofins.vAliqProd = Reais(0.5);
    cofins.vCOFINS = 3;
    cofins.indSomaCOFINSST = TindSomaCOFINSST::c1;

    EXPECT_EQ(Xml(t.Writer.GerarPISST(t.Item)),
              QStringLiteral("<PISST><qBCProd>2.0000</qBCProd><vAliqProd>1.0000</vAliqProd><vPIS>2.00</vPIS></PISST>"));
    EXPECT_EQ(Xml(t.Writer.GerarCOFINSST(t.Item)),
              QStringLiteral("<COFINSST><qBCProd>0.0000</qBCProd><vAliqProd>0.5000</vAliqProd><vCOFINS>3.00</vCOFINS>"
                             "<indSomaCOFINSST>1</indSomaCOFINSST></COFINSST>"));
    EXPECT_EQ(t.Alertas(),
              Alertas({Alerta("R01", "PISST", "Grupo PIS outras operações", MsgFormasPIS),
                       Alerta("T01", "COFINSST", "Grupo de COFINS Substituição Tributária", MsgFormasCOFINS)}));
}

// ---- ISSQN

TEST(TNFeXmlWriterTributos, GerarISSQNLeftOutWithoutAnyValue) {
    TItemTributos t;
    t.Item.imposto.ISSQN.vDeducao = 5;  // the tail alone does not make the group
    EXPECT_EQ(Xml(t.Writer.GerarISSQN(t.Item)), QStringLiteral("-"));
}

TEST(TNFeXmlWriterTributos, GerarISSQNWritesTailFromLayout310) {
    TItemTributos t;
    TISSQN& iss = t.Item.imposto.ISSQN;
    iss.vBC = 100;
    iss.vAliq = 5;
    iss.vISSQN = 5;
    iss.cMunFG = 3550308;
    iss.cListServ = QStringLiteral("14.01");
    iss.vOutro = Reais(2.5);
    iss.vISSRet = 1;
    iss.indISS = TindISS::c1;
    iss.cServico = QStringLiteral("0701");
    iss.cMun = 3550308;
    iss.cPais = 1058;
    iss.indIncentivo = TindIncentivo::c2;
    EXPECT_EQ(Xml(t.Writer.GerarISSQN(t.Item)),
              QStringLiteral("<ISSQN><vBC>100.00</vBC><vAliq>5.0000</vAliq><vISSQN>5.00</vISSQN>"
                             "<cMunFG>3550308</cMunFG><cListServ>14.01</cListServ><vOutro>2.50</vOutro>"
                             "<vISSRet>1.00</vISSRet><indISS>1</indISS><cServico>0701</cServico><cMun>3550308</cMun>"
                             "<cPais>1058</cPais><indIncentivo>2</indIncentivo></ISSQN>"));
    EXPECT_EQ(t.Alertas(), QStringList());
}

TEST(TNFeXmlWriterTributos, GerarISSQNOlderLayoutsEndAfterServiceCode) {
    struct {
        const char* Nome;
        double Versao;
        TKitTipoCampo Percentual;
        const char* Esperado;
    } const casos[] = {
        {"Layout300", 3.00, tcDecimal2,
         "<ISSQN><vBC>100.00</vBC><vAliq>5.00</vAliq><vISSQN>5.00</vISSQN><cMunFG>3550308</cMunFG>"
         "<cListServ>1401</cListServ></ISSQN>"},
        {"Layout200ComSituacao", 2.00, tcDecimal2,
         "<ISSQN><vBC>100.00</vBC><vAliq>5.00</vAliq><vISSQN>5.00</vISSQN><cMunFG>3550308</cMunFG>"
         "<cListServ>1401</cListServ><cSitTrib>R</cSitTrib></ISSQN>"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        TItemTributos t;
        t.Versao(c.Versao, c.Percentual);
        TISSQN& iss = t.Item.imposto.ISSQN;
        iss.vBC = 100;
        iss.vAliq = 5;
        iss.vISSQN = 5;
        iss.cMunFG = 3550308;
        iss.cListServ = QStringLiteral("1401");
        iss.cSitTrib = TcSitTrib::cR;
        iss.vDeducao = 3;
        iss.indISS = TindISS::c1;
        EXPECT_EQ(Xml(t.Writer.GerarISSQN(t.Item)), QString::fromUtf8(c.Esperado));
        EXPECT_EQ(t.Alertas(), QStringList());
    }
}

TEST(TNFeXmlWriterTributos, GerarISSQNAlertsInvalidMunicipalityAndMissingServiceCode) {
    TItemTributos t;
    t.Item.imposto.ISSQN.cMunFG = 3550300;  // wrong check digit
    EXPECT_EQ(Xml(t.Writer.GerarISSQN(t.Item)),
              QStringLiteral("<ISSQN><vBC>0.00</vBC><vAliq>0.0000</vAliq><vISSQN>0.00</vISSQN><cMunFG>3550300</cMunFG>"
                             "<cListServ/><indISS>1</indISS><indIncentivo>1</indIncentivo></ISSQN>"));
    EXPECT_EQ(t.Alertas(),
              Alertas({Alerta("U05", "cMunFG", "Código do Município FG", "Conteúdo inválido"),
                       Alerta("U06", "cListServ", "Lista Prestação de Serviços", "Nenhum valor informado")}));
}

TEST(TNFeXmlWriterTributos, GerarISSQNChecksServiceListOnlyWhenAsked) {
    struct {
        const char* Nome;
        double Versao;
        const char* cListServ;
        bool Conferir;
        bool Alerta;
    } const casos[] = {
        {"ItemValido", 4.00, "14.01", true, false},  {"ItemInexistente", 4.00, "14.15", true, true},
        {"NaoNumerico", 4.00, "AB.CD", true, true},  {"SemConferencia", 4.00, "14.15", false, false},
        {"AntigoValido", 3.00, "1401", true, false}, {"AntigoInexistente", 3.00, "1415", true, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        TItemTributos t;
        t.Versao(c.Versao, tcDecimal4);
        t.Writer.Opcoes().ConferirListaServicos = c.Conferir;
        t.Item.imposto.ISSQN.cMunFG = 3550308;
        t.Item.imposto.ISSQN.cListServ = QString::fromLatin1(c.cListServ);
        EXPECT_EQ(t.Writer.GerarISSQN(t.Item).FirstChild(QStringLiteral("cListServ")).Text(),
                  QString::fromLatin1(c.cListServ));
        const QStringList esperado =
            c.Alerta ? Alertas({Alerta("U06", "cListServ", "Lista Prestação de Serviços", "Conteúdo inválido")})
                     : QStringList();
        EXPECT_EQ(t.Alertas(), esperado);
    }
}

// ---- ICMSUFDest, impostoDevol

TEST(TNFeXmlWriterTributos, GerarICMSUFDestWritesFCPBaseFromLayout400) {
    struct {
        const char* Nome;
        double Versao;
        const char* Esperado;
    } const casos[] = {
        {"Layout400", 4.00,
         "<ICMSUFDest><vBCUFDest>200.00</vBCUFDest><vBCFCPUFDest>200.00</vBCFCPUFDest><pFCPUFDest>2.0000"
         "</pFCPUFDest><pICMSUFDest>18.0000</pICMSUFDest><pICMSInter>12.00</pICMSInter><pICMSInterPart>100.0000"
         "</pICMSInterPart><vFCPUFDest>4.00</vFCPUFDest><vICMSUFDest>12.00</vICMSUFDest><vICMSUFRemet>0.00"
         "</vICMSUFRemet></ICMSUFDest>"},
        {"Layout310", 3.10,
         "<ICMSUFDest><vBCUFDest>200.00</vBCUFDest><pFCPUFDest>2.0000</pFCPUFDest><pICMSUFDest>18.0000"
         "</pICMSUFDest><pICMSInter>12.00</pICMSInter><pICMSInterPart>100.0000</pICMSInterPart><vFCPUFDest>4.00"
         "</vFCPUFDest><vICMSUFDest>12.00</vICMSUFDest><vICMSUFRemet>0.00</vICMSUFRemet></ICMSUFDest>"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        TItemTributos t;
        t.Versao(c.Versao, tcDecimal4);
        TICMSUFDest& uf = t.Item.imposto.ICMSUFDest;
        uf.vBCUFDest = 200;
        uf.vBCFCPUFDest = 200;
        uf.pFCPUFDest = 2;
        uf.pICMSUFDest = 18;
        uf.pICMSInter = 12;
        uf.pICMSInterPart = 100;
        uf.vFCPUFDest = 4;
        uf.vICMSUFDest = 12;
        EXPECT_EQ(Xml(t.Writer.GerarICMSUFDest(t.Item)), QString::fromUtf8(c.Esperado));
        EXPECT_EQ(t.Alertas(), QStringList());
    }
}

TEST(TNFeXmlWriterTributos, GerarImpostoDevolNestsReturnedIPI) {
    TItemTributos t;
    t.Item.pDevol = 100;
    t.Item.vIPIDevol = Reais(12.34);
    EXPECT_EQ(Xml(t.Writer.GerarImpostoDevol(t.Item)),
              QStringLiteral("<impostoDevol><pDevol>100.00</pDevol><IPI><vIPIDevol>12.34</vIPIDevol></IPI>"
                             "</impostoDevol>"));
    EXPECT_EQ(t.Alertas(), QStringList());
}

// ---- obsItem

TEST(TNFeXmlWriterTributos, GerarObsItemWritesOnlyObservationsWithText) {
    struct {
        const char* Nome;
        const char* ContCampo;
        const char* ContTexto;
        const char* FiscoCampo;
        const char* FiscoTexto;
        const char* Esperado;
    } const casos[] = {
        {"SemTexto", "Campo", "", "Campo", "", "-"},
        {"SoContribuinte", " Lote ", "L123", "Campo", "",
         "<obsItem><obsCont xCampo=\" Lote \"><xTexto>L123</xTexto></obsCont></obsItem>"},
        {"SoFisco", "", "", "Processo", "P-9",
         "<obsItem><obsFisco xCampo=\"Processo\"><xTexto>P-9</xTexto></obsFisco></obsItem>"},
        {"Ambos", "Lote", "L1", "Processo", "P-9",
         "<obsItem><obsCont xCampo=\"Lote\"><xTexto>L1</xTexto></obsCont><obsFisco xCampo=\"Processo\">"
         "<xTexto>P-9</xTexto></obsFisco></obsItem>"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        TItemTributos t;
        t.Item.obsCont = {QString::fromLatin1(c.ContCampo), QString::fromLatin1(c.ContTexto)};
        t.Item.obsFisco = {QString::fromLatin1(c.FiscoCampo), QString::fromLatin1(c.FiscoTexto)};
        EXPECT_EQ(Xml(t.Writer.GerarObsItem(t.Item)), QString::fromUtf8(c.Esperado));
        EXPECT_EQ(t.Alertas(), QStringList());
    }
}

TEST(TNFeXmlWriterTributos, GerarObsItemAlertsFieldNameEmptyOrTooLong) {
    TItemTributos t;
    t.Item.obsCont = {QString(), QStringLiteral("Texto")};
    t.Item.obsFisco = {QStringLiteral("ABCDEFGHIJKLMNOPQRSTU"), QStringLiteral("Texto")};  // 21 characters
    EXPECT_EQ(Xml(t.Writer.GerarObsItem(t.Item)),
              QStringLiteral("<obsItem><obsCont xCampo=\"\"><xTexto>Texto</xTexto></obsCont>"
                             "<obsFisco xCampo=\"ABCDEFGHIJKLMNOPQRSTU\"><xTexto>Texto</xTexto></obsFisco></obsItem>"));
    EXPECT_EQ(t.Alertas(),
              Alertas({Alerta("VA03", "xCampo", "Identificação do Campo", "Nenhum valor informado"),
                       Alerta("VA06", "xCampo", "Identificação do Campo", "Tamanho maior que o máximo permitido")}));
}

TEST(TNFeXmlWriterTributos, GerarObsItemMeasuresFieldNameTrimmedAndTextWithItsOwnID) {
    TItemTributos t;
    t.Item.obsFisco = {QStringLiteral("  ABCDEFGHIJKLMNOPQRST  "), QString(61, u'x')};  // 20 characters inside
    ASSERT_FALSE(t.Writer.GerarObsItem(t.Item).IsNull());
    ASSERT_EQ(t.Alertas().size(), 1);
    EXPECT_TRUE(t.Alertas()[0].startsWith(
        QStringLiteral("TAG:%TAGNIVEL% ID:VA07/xTexto(Conteúdo do Campo) - Tamanho maior que o máximo permitido")))
        << t.Alertas()[0].toStdString();
}

// ---- gCred

TEST(TNFeXmlWriterTributos, GerarGCredWritesEveryEntryInOrder) {
    TItemTributos t;
    auto& a = t.Item.prod.gCred.New();
    a = {QStringLiteral("SP000001"), 2.5, Currency(10.12)};
    auto& b = t.Item.prod.gCred.New();
    b = {QStringLiteral("SP00000002"), 0.75, 3};
    EXPECT_EQ(Xml(t.Writer.GerarGCred(t.Item)),
              QStringLiteral("<gCred><cCredPresumido>SP000001</cCredPresumido><pCredPresumido>2.5000</pCredPresumido>"
                             "<vCredPresumido>10.12</vCredPresumido></gCred>"
                             "<gCred><cCredPresumido>SP00000002</cCredPresumido><pCredPresumido>0.7500"
                             "</pCredPresumido><vCredPresumido>3.00</vCredPresumido></gCred>"));
    EXPECT_EQ(t.Alertas(), QStringList());
}

TEST(TNFeXmlWriterTributos, GerarGCredAlertsOnceAboveFourEntries) {
    struct {
        int Entradas;
        bool Alerta;
    } const casos[] = {{0, false}, {4, false}, {5, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Entradas);
        TItemTributos t;
        for (int i = 0; i < c.Entradas; ++i) t.Item.prod.gCred.New() = {QStringLiteral("SP000001"), 1, 1};
        EXPECT_EQ(t.Writer.GerarGCred(t.Item).size(), c.Entradas);
        const QStringList esperado =
            c.Alerta ? Alertas({Alerta("I05g", "gCred", "Quantidade de Documento Fiscal",
                                       "Número de ocorrências maior que o máximo permitido - Máximo 4")})
                     : QStringList();
        EXPECT_EQ(t.Alertas(), esperado);
    }
}

TEST(TNFeXmlWriterTributos, GerarGCredAlertsEmptyBenefitCode) {
    TItemTributos t;
    t.Item.prod.gCred.New().pCredPresumido = 1;
    EXPECT_EQ(Xml(t.Writer.GerarGCred(t.Item)),
              QStringLiteral("<gCred><cCredPresumido/><pCredPresumido>1.0000</pCredPresumido>"
                             "<vCredPresumido>0.00</vCredPresumido></gCred>"));
    EXPECT_EQ(t.Alertas(), Alertas({Alerta("I05h", "cCredPresumido",
                                           "Código de Benefício Fiscal de Crédito Presumido na UF aplicado ao item",
                                           "Nenhum valor informado")}));
}

// ---- The official schema

// The groups of two filled items, inside the imposto of the layout with a
// hand-written ICMS, and the item extras, against the published schema
// (xmllint).
TEST(TNFeXmlWriterTributos, ItemGroupsValidateAgainstTheLayoutSchema) {
    QdTeste::TPastaTemporaria pasta;
    const QString xsd = EsquemaDosGrupos(pasta, QStringList{"imposto", "impostoDevol", "obsItem", "gCred"});
    ASSERT_FALSE(xsd.isEmpty()) << "the layout schema or one of its groups is missing";

    TItemTributos t;
    TDetCollectionItem& mercadoria = t.Item;
    mercadoria.prod.CFOP = QStringLiteral("3102");
    TImposto& i = mercadoria.imposto;
    i.IPI = {
        QString(), QStringLiteral("11222333000181"), QStringLiteral("SELO"), 2, QString(), TCSTIPI::c50, 100, 0, 0, 5,
        5};
    i.II = {100, 10, Reais(12.5), 1};
    i.PIS = {TCSTPIS::c01, 100, Reais(1.65), Reais(1.65), 0, 0};
    i.PISST = {100, Reais(1.65), 0, 0, Reais(1.65), TindSomaPISST::c1};
    i.COFINS = {TCSTCofins::c99, 0, 0, 3, 0, 0};
    i.COFINS.qBCProd = 10;
    i.COFINS.vAliqProd = Reais(0.3);
    i.COFINSST = {0, 0, 10, Reais(0.5), 5, TindSomaCOFINSST::c0};
    i.ICMSUFDest = {100, 100, 2, 18, 12, 100, 2, 6, 0};
    mercadoria.pDevol = 50;
    mercadoria.vIPIDevol = Reais(2.5);
    mercadoria.obsCont = {QStringLiteral("Lote"), QStringLiteral("L123")};
    mercadoria.obsFisco = {QStringLiteral("Processo"), QStringLiteral("P-9")};
    mercadoria.prod.gCred.New() = {QStringLiteral("SP000001"), 2.5, 10};

    TDetCollectionItem& servico = t.NFe.det.New();
    TISSQN& iss = servico.imposto.ISSQN;
    iss.vBC = 100;
    iss.vAliq = 5;
    iss.vISSQN = 5;
    iss.cMunFG = 3550308;
    iss.cListServ = QStringLiteral("14.01");
    iss.vDeducao = 1;
    iss.indISS = TindISS::c1;
    iss.cServico = QStringLiteral("0701");
    iss.cMun = 3550308;
    iss.cPais = 1058;
    iss.nProcesso = QStringLiteral("123");
    iss.indIncentivo = TindIncentivo::c2;
    servico.imposto.PIS.CST = TCSTPIS::c07;
    servico.imposto.COFINS.CST = TCSTCofins::c03;

    const auto imposto = [&](const QByteArray& Icms, const QList<TKitXmlElement>& Grupos) {
        QByteArray r = "<imposto>" + Icms;
        for (const TKitXmlElement& g : Grupos) {
            EXPECT_FALSE(g.IsNull());
            r += g.Xml();
        }
        return r + "</imposto>";
    };
    TNFeXmlWriter& w = t.Writer;
    const QByteArray documentos[] = {
        imposto("<ICMS><ICMS40><orig>0</orig><CST>41</CST></ICMS40></ICMS>",
                {w.GerarIPI(mercadoria), w.GerarII(mercadoria), w.GerarPIS(mercadoria), w.GerarPISST(mercadoria),
                 w.GerarCOFINS(mercadoria), w.GerarCOFINSST(mercadoria), w.GerarICMSUFDest(mercadoria)}),
        imposto("", {w.GerarISSQN(servico), w.GerarPIS(servico), w.GerarCOFINS(servico)}),
        w.GerarImpostoDevol(mercadoria).Xml(),
        w.GerarObsItem(mercadoria).Xml(),
        w.GerarGCred(mercadoria).value(0).Xml(),
    };
    for (int n = 0; n < int(std::size(documentos)); ++n) {
        SCOPED_TRACE(documentos[n].toStdString());
        EXPECT_EQ(ErrosDoGrupo(xsd, documentos[n], pasta.Arquivo(QStringLiteral("grupo%1.xml").arg(n))), QString());
    }
    EXPECT_EQ(t.Alertas(), QStringList());
}

}  // namespace tst_KitNFe_XmlWriter_Tributos_impl

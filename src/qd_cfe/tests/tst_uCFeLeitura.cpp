#include <uCFe.h>

#include "CFeExemplo.h"

#include <Classes.h>
#include <QdTesting.h>
#include <SysUtils.h>
#include <uAppCoreExcecoes.h>

#include <gtest/gtest.h>

using namespace uCFe;
using CFeExemplo::Documento;
using CFeExemplo::Ler;

namespace tst_uCFeLeitura_impl {

const QString Ide = QStringLiteral(
    "<ide><cUF>35</cUF><cNF>654321</cNF><mod>59</mod><nserieSAT>900004019</nserieSAT><nCFe>000072</nCFe>"
    "<dEmi>20240131</dEmi><hEmi>142530</hEmi><cDV>4</cDV><tpAmb>1</tpAmb><CNPJ>16716114000172</CNPJ>"
    "<signAC>SGR</signAC><assinaturaQRCODE>QR</assinaturaQRCODE><numeroCaixa>002</numeroCaixa></ide>");
const QString Emit = QStringLiteral(
    "<emit><CNPJ>11222333000181</CNPJ><xNome>LOJA</xNome><enderEmit><xLgr>RUA</xLgr><nro>1</nro>"
    "<xBairro>B</xBairro><xMun>M</xMun><CEP>01310100</CEP></enderEmit><IE>1</IE><cRegTrib>1</cRegTrib>"
    "<indRatISSQN>N</indRatISSQN></emit>");

QString Item(int N, const QString& Prod, const QString& Imposto = QString()) {
    return QStringLiteral(
               "<det nItem=\"%1\"><prod><cProd>%1</cProd><xProd>P</xProd><CFOP>5102</CFOP><uCom>UN</uCom>"
               "<qCom>1.0000</qCom><vUnCom>1.00</vUnCom><vProd>1.00</vProd><indRegra>A</indRegra>"
               "<vItem>1.00</vItem>%2</prod><imposto>%3</imposto></det>")
        .arg(N)
        .arg(Prod, Imposto);
}

const QString MensagemInvalido =
    QStringLiteral("O XML informado não é um arquivo válido ou não contém uma assinatura válida");

}  // namespace tst_uCFeLeitura_impl

using namespace tst_uCFeLeitura_impl;

TEST(TCFeLerXml, IdLosesItsCFePrefixWhateverItsCase) {
    for (const char* prefixo : {"CFe", "cfe", "CFE"}) {
        SCOPED_TRACE(prefixo);
        const auto cfe = Ler(
            Documento(Ide + Emit, true,
                      QStringLiteral("Id=\"%1%2\" versao=\"0.08\"").arg(QLatin1String(prefixo), CFeExemplo::Chave)));
        EXPECT_EQ(cfe->infCFe.Id, CFeExemplo::Chave);
        EXPECT_EQ(cfe->infCFe.versao, u"0.08");
        EXPECT_TRUE(cfe->infCFe.versaoSB.isEmpty());
    }
}

TEST(TCFeLerXml, DocumentWithoutAValidSignatureOrInfCFeIsRefused) {
    const QString semValor = Documento(Ide + Emit).replace(QStringLiteral("YXNzaW5hdHVyYQ=="), QString());
    const QString semInf = QStringLiteral("<CFe><ide/><Signature><SignatureValue>x</SignatureValue></Signature></CFe>");
    struct {
        const char* Caso;
        QString Xml;
    } const casos[] = {
        {"no Signature", Documento(Ide + Emit, false)},
        {"empty SignatureValue", semValor},
        {"no infCFe", semInf},
        {"no emit", Documento(Ide)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        EXPECT_TRUE(QdTeste::Lanca<EArgumentoInvalido>([&] { Ler(c.Xml); }, MensagemInvalido));
    }
}

TEST(TCFeLerXml, IdeReadsDateTimeAndPaddedNumbers) {
    const auto cfe = Ler(Documento(Ide + Emit));
    EXPECT_EQ(cfe->ide.DataHoraEmissao, EncodeDate(2024, 1, 31) + double(EncodeTime(14, 25, 30, 0)));
    EXPECT_EQ(cfe->ide.nCFe, 72);
    EXPECT_EQ(cfe->ide.numeroCaixa, 2);
    EXPECT_EQ(cfe->ide.tpAmb, taProducao);
    EXPECT_EQ(cfe->ide.cNF, 654321);
}

TEST(TCFeLerXml, MalformedDateOrTimeNamesItsLineAndField) {
    struct {
        const char* De;
        const char* Para;
        const char* Campo;
    } const casos[] = {
        {"<dEmi>20240131</dEmi>", "<dEmi>20241331</dEmi>", "dEmi"},
        {"<dEmi>20240131</dEmi>", "", "dEmi"},
        {"<hEmi>142530</hEmi>", "<hEmi>14:25</hEmi>", "hEmi"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Para);
        const QString xml = Documento(QString(Ide).replace(QLatin1String(c.De), QLatin1String(c.Para)) + Emit)
                                .replace(QStringLiteral("<ide>"), QStringLiteral("\n<ide>"));
        try {
            Ler(xml);
            ADD_FAILURE() << "nothing was raised";
        } catch (const EConvertError& e) {
            EXPECT_TRUE(e.Message().startsWith(QStringLiteral("CF-e: linha 2, campo ") + QLatin1String(c.Campo)))
                << e.Message().toStdString();
        }
    }
}

TEST(TCFeLerXml, EmitAndDestKeepOnlyDocumentsOfTheRightLength) {
    struct {
        const char* Caso;
        const char* Emit;
        const char* Dest;
        const char* CNPJEmit;
        const char* CNPJDest;
    } const casos[] = {
        {"CNPJs", "<CNPJ>11222333000181</CNPJ>", "<CNPJ>11444777000161</CNPJ>", "11222333000181", "11444777000161"},
        {"CPFs", "<CNPJ></CNPJ><CPF>12345678909</CPF>", "<CPF>12345678909</CPF>", "12345678909", "12345678909"},
        {"too short", "<CNPJ>1122233300018</CNPJ>", "<CPF>1234567890</CPF>", "", ""},
        {"none", "", "", "", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        QString emitente = Emit;
        emitente.replace(QStringLiteral("<CNPJ>11222333000181</CNPJ>"), QLatin1String(c.Emit));
        const auto cfe = Ler(Documento(Ide + emitente + QStringLiteral("<dest>%1</dest>").arg(QLatin1String(c.Dest))));
        EXPECT_EQ(cfe->Emit.CNPJ, QLatin1String(c.CNPJEmit));
        EXPECT_EQ(cfe->dest.CNPJ, QLatin1String(c.CNPJDest));
    }
}

TEST(TCFeLerXml, IssuerIsReadAsRegimeNormalWhateverCRegTribSays) {
    const auto cfe = Ler(Documento(Ide + Emit));
    ASSERT_TRUE(Emit.contains(u"<cRegTrib>1</cRegTrib>"));
    EXPECT_EQ(cfe->Emit.cRegTrib, rtRegimeNormal);
    EXPECT_EQ(cfe->Emit.indRatISSQN, raNao);
    EXPECT_EQ(cfe->Emit.enderEmit.CEP, 1310100);
}

TEST(TCFeLerXml, TaxSubgroupsAreFoundByTheirNames) {
    const QString imposto = QStringLiteral(
        "<vItem12741>0.30</vItem12741><ICMS><ICMSSN900><Orig>1</Orig><CSOSN>900</CSOSN><pICMS>2.50</pICMS>"
        "<vICMS>0.03</vICMS></ICMSSN900></ICMS><PIS><PISNT><CST>07</CST></PISNT></PIS>"
        "<COFINS><COFINSOutr><CST>99</CST><qBCProd>2.5000</qBCProd><vAliqProd>0.1234</vAliqProd>"
        "<vCOFINS>0.31</vCOFINS></COFINSOutr></COFINS>"
        "<ISSQN><vDeducISSQN>0.00</vDeducISSQN><vBC>1.00</vBC><vAliq>5.00</vAliq><vISSQN>0.05</vISSQN>"
        "<cMunFG>3550308</cMunFG><cListServ>1401</cListServ><cServTribMun>X</cServTribMun><cNatOp>1</cNatOp>"
        "<indIncFisc>01</indIncFisc></ISSQN>");
    const auto cfe = Ler(Documento(Ide + Emit + Item(1, QString(), imposto)));
    ASSERT_EQ(cfe->det.Count(), 1);
    const TImposto& i = cfe->det.Items(0).imposto;
    EXPECT_EQ(i.vItem12741, Currency::FromUnits(3000));
    EXPECT_EQ(i.ICMS.Orig, orig1);
    EXPECT_EQ(i.ICMS.CSOSN, csosn900);
    EXPECT_EQ(i.ICMS.pICMS, Currency::FromUnits(25000));
    EXPECT_EQ(i.PIS.CST, cstPIS07);
    EXPECT_EQ(i.PIS.vBC, Currency());
    EXPECT_EQ(i.PIS.vPIS, Currency());
    EXPECT_EQ(i.COFINS.CST, cstCOFINS99);
    EXPECT_EQ(i.COFINS.qBCProd, Currency::FromUnits(25000));
    EXPECT_EQ(i.COFINS.vAliqProd, Currency::FromUnits(1234));
    EXPECT_EQ(i.COFINS.vCOFINS, Currency::FromUnits(3100));
    EXPECT_EQ(i.ISSQN.vAliq, Currency(5));
    EXPECT_EQ(i.ISSQN.cMunFG, 3550308);
    EXPECT_EQ(i.ISSQN.indIncFisc, ifSim);
}

TEST(TCFeLerXml, TotalsPaymentsAndObservationsAreRead) {
    const QString resto = QStringLiteral(
        "<total><ICMSTot><vICMS>0</vICMS><vProd>10.00</vProd><vDesc>0</vDesc><vPIS>0</vPIS><vCOFINS>0</vCOFINS>"
        "<vPISST>0</vPISST><vCOFINSST>0</vCOFINSST><vOutro>0</vOutro></ICMSTot><vCFe>1234.50</vCFe>"
        "<ISSQNtot><vBC>0</vBC><vISS>0</vISS><vPIS>1.00</vPIS><vCOFINS>0</vCOFINS><vPISST>0.50</vPISST>"
        "<vCOFINSST>0</vCOFINSST></ISSQNtot><DescAcrEntr><vDescSubtot>1.10</vDescSubtot></DescAcrEntr>"
        "<vCFeLei12741>2.22</vCFeLei12741></total>"
        "<pgto><MP><cMP>03</cMP><vMP>1000.00</vMP><cAdmC>005</cAdmC></MP><MP><cMP>77</cMP><vMP>x</vMP></MP>"
        "<vTroco>3.00</vTroco></pgto>"
        "<infAdic><infCpl>linha 1</infCpl><obsFisco xCampo=\"A\"><xTexto>1</xTexto></obsFisco>"
        "<obsFisco xCampo=\"B\"><xTexto>2</xTexto></obsFisco><obsFisco xCampo=\"C\"><xTexto>3</xTexto></obsFisco>"
        "</infAdic>");
    const auto cfe = Ler(Documento(Ide + Emit + resto));
    EXPECT_EQ(cfe->total.vCFe, Currency::FromUnits(12345000));
    EXPECT_EQ(cfe->total.ICMSTot.vProd, Currency(10));
    EXPECT_EQ(cfe->total.ISSQNtot.vPIS, Currency(1));
    EXPECT_EQ(cfe->total.ISSQNtot.vPISST, Currency::FromUnits(5000));
    EXPECT_EQ(cfe->total.DescAcrEntr.vDescSubtot, Currency::FromUnits(11000));
    EXPECT_EQ(cfe->total.vCFeLei12741, Currency::FromUnits(22200));
    ASSERT_EQ(cfe->pgto.Count(), 2);
    EXPECT_EQ(cfe->pgto.Items(0).cAdmC, u"5");
    EXPECT_EQ(cfe->pgto.Items(0).cMP, mp03);
    // An unknown means and an unreadable amount are no error: the book's first row, and zero.
    EXPECT_EQ(cfe->pgto.Items(1).cMP, mp01);
    EXPECT_EQ(cfe->pgto.Items(1).vMP, Currency());
    EXPECT_EQ(cfe->pgto.vTroco, Currency(3));
    ASSERT_EQ(cfe->infAdic.obsFisco.Count(), 3);
    EXPECT_EQ(cfe->infAdic.obsFisco.Items(0).xCampo() + cfe->infAdic.obsFisco.Items(1).xCampo() +
                  cfe->infAdic.obsFisco.Items(2).xTexto(),
              u"AB3");

    const auto semObs = Ler(Documento(Ide + Emit + QStringLiteral("<infAdic><infCpl>x</infCpl></infAdic>")));
    EXPECT_EQ(semObs->infAdic.obsFisco.Count(), 0);
}

TEST(TCFeLerXml, ProductTextsAreSanitised) {
    const auto cfe = Ler(
        Documento(Ide + Emit +
                  Item(1, QString())
                      .replace(QStringLiteral("<xProd>P</xProd>"), QStringLiteral("<xProd>Pão &amp; Café</xProd>"))));
    ASSERT_EQ(cfe->det.Count(), 1);
    EXPECT_EQ(cfe->det.Items(0).prod.xProd(), u"Pao &amp; Cafe");
}

TEST(TCFeLerXml, OnlySiblingsWithNItemBecomeItems) {
    const QString corpo = Ide + Emit + Item(1, QString()) + Item(2, QString()) + Item(3, QString()) +
                          QStringLiteral("<total><vCFe>3.00</vCFe></total><pgto><vTroco>0</vTroco></pgto>");
    const auto cfe = Ler(Documento(corpo));
    ASSERT_EQ(cfe->det.Count(), 3);
    EXPECT_EQ(cfe->det.Items(2).nItem, 3);
    EXPECT_EQ(cfe->det.Items(2).prod.cProd, u"3");
}

TEST(TCFeLerXml, TextThatIsNoXmlIsRefusedWithItsLine) {
    try {
        Ler(QStringLiteral("<CFe>\n<infCFe>\n</CFe>"));
        ADD_FAILURE() << "nothing was raised";
    } catch (const EArgumentoInvalido& e) {
        EXPECT_TRUE(e.Message().contains(u"linha 3")) << e.Message().toStdString();
    }
    EXPECT_THROW(Ler(QStringLiteral("<!DOCTYPE CFe [<!ENTITY a \"b\">]>") + Documento(Ide + Emit).section(u'>', 1)),
                 EArgumentoInvalido);
}

TEST(TCFeLerArquivo, MissingFileIsNamed) {
    const auto cfe = TCFeFactory::CriarCFe(QStringLiteral("0.07"), QString(), QString(), false);
    const QString arquivo = QStringLiteral("/nao/existe/cfe.xml");
    EXPECT_TRUE(QdTeste::Lanca<EArgumentoInvalido>(
        [&] { cfe->LerArquivo(arquivo); }, QStringLiteral("O arquivo XML informado não foi encontrado: ") + arquivo));

    QdTeste::TPastaTemporaria pasta;
    const QString existente = pasta.Arquivo(QStringLiteral("cfe.xml"));
    QdTeste::GravarArquivo(existente, Documento(Ide + Emit).toUtf8());
    EXPECT_TRUE(cfe->LerArquivo(existente));
    EXPECT_EQ(cfe->ide.nCFe, 72);
}

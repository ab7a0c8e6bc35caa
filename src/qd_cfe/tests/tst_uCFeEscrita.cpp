#include <uCFe.h>

#include "CFeExemplo.h"
#include "CertificadosTeste.h"

#include <Classes.h>
#include <NfeCoreXml.h>
#include <QdTesting.h>
#include <SysUtils.h>
#include <uAppCoreExcecoes.h>

#include <QDir>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <functional>

using namespace uCFe;

namespace tst_uCFeEscrita_impl {

std::unique_ptr<TCFe> Criar(const QString& Versao, const QString& Pasta = QString(), bool Gravar = false,
                            const QString& Esquemas = QString()) {
    return TCFeFactory::CriarCFe(Versao, Pasta, Esquemas, Gravar);
}

// A small sale of one item under Simples Nacional; Ajustar changes it before writing.
QString Gerar(const QString& Versao, const std::function<void(TCFe&)>& Ajustar = {}, bool DadosVenda = false) {
    const auto cfe = Criar(Versao);
    cfe->ide.CNPJ = QStringLiteral("16716114000172");
    cfe->ide.signAC = QStringLiteral("SGR");
    cfe->ide.numeroCaixa = 2;
    cfe->Emit.CNPJ = QStringLiteral("11.222.333/0001-81");
    cfe->Emit.IE = QStringLiteral("111");
    TDetCollectionItem& item = cfe->det.Add();
    item.prod.cProd = QStringLiteral("1");
    item.prod.SetxProd(QStringLiteral("ARROZ"));
    item.prod.NCM = QStringLiteral("10063021");
    item.prod.CFOP = QStringLiteral("5102");
    item.prod.SetuCom(QStringLiteral("UN"));
    item.prod.qCom = Currency(1);
    item.prod.vUnCom = 5;
    item.imposto.ICMS.CSOSN = csosn102;
    item.imposto.PIS.CST = cstPIS49;
    item.imposto.COFINS.CST = cstCOFINS49;
    TMPCollectionItem& mp = cfe->pgto.Add();
    mp.vMP = Currency(5);
    if (Ajustar) Ajustar(*cfe);
    QString xml;
    cfe->GerarXml(DadosVenda, xml);
    return xml;
}

const QString Versoes[] = {QStringLiteral("0.07"), QStringLiteral("0.08"), QStringLiteral("0.09")};

QStringList Arquivos(const QString& Pasta) { return QDir(Pasta).entryList(QDir::Files); }

}  // namespace tst_uCFeEscrita_impl

using namespace tst_uCFeEscrita_impl;

TEST(TCFeFactory, CriarCFeGivesTheClassOfTheVersion) {
    struct {
        const char* Versao;
        int Classe;  // 7, 8 or 9
    } const casos[] = {{"0.07", 7}, {"00.07", 7}, {"0.08", 8}, {"00.08", 8}, {"0.09", 9}, {"00.09", 9}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Versao);
        const auto cfe = Criar(QLatin1String(c.Versao), QStringLiteral("/pasta"), true, QStringLiteral("/esquemas"));
        const int classe = dynamic_cast<TCFe0007*>(cfe.get())   ? 7
                           : dynamic_cast<TCFe0008*>(cfe.get()) ? 8
                           : dynamic_cast<TCFe0009*>(cfe.get()) ? 9
                                                                : 0;
        EXPECT_EQ(classe, c.Classe);
        EXPECT_TRUE(cfe->GravarXml);
        EXPECT_EQ(cfe->PastaXml, u"/pasta");
        EXPECT_EQ(cfe->PastaSchemas, u"/esquemas");
    }
    for (const char* versao : {"0.10", "8", ""}) {
        SCOPED_TRACE(versao);
        EXPECT_TRUE(QdTeste::Lanca<EArgumentoInvalido>([&] { Criar(QLatin1String(versao)); },
                                                       QStringLiteral("Versão de Layout CF-e não suportado")));
    }
}

TEST(TCFeGerarXml, InputFormCarriesOnlyTheSaleData) {
    const QString xml = Gerar(
        QStringLiteral("0.08"),
        [](TCFe& c) {
            c.Emit.IM = QStringLiteral("123");
            c.Emit.cRegTribISSQN = riISSQN3;
            c.Emit.SetxNome(QStringLiteral("NAO VAI"));
            c.ide.nCFe = 99;
            c.infCFe.Id = CFeExemplo::Chave;
            c.pgto.vTroco = Currency(1);
            c.total.vCFe = Currency(5);
        },
        true);
    EXPECT_EQ(xml, QStringLiteral(
                       "<?xml version=\"1.0\" encoding=\"utf-8\"?><CFe><infCFe versaoDadosEnt=\"0.08\"><ide>"
                       "<CNPJ>16716114000172</CNPJ><signAC>SGR</signAC><numeroCaixa>002</numeroCaixa></ide><emit>"
                       "<CNPJ>11222333000181</CNPJ><IE>111</IE><IM>123</IM><cRegTribISSQN>3</cRegTribISSQN>"
                       "<indRatISSQN>S</indRatISSQN></emit><dest/><det nItem=\"1\"><prod><cProd>1</cProd>"
                       "<xProd>ARROZ</xProd><NCM>10063021</NCM><CFOP>5102</CFOP><uCom>UN</uCom><qCom>1.0000</qCom>"
                       "<vUnCom>5.000</vUnCom><indRegra>A</indRegra></prod><imposto><ICMS><ICMSSN102><Orig>0</Orig>"
                       "<CSOSN>102</CSOSN></ICMSSN102></ICMS><PIS><PISSN><CST>49</CST></PISSN></PIS><COFINS>"
                       "<COFINSSN><CST>49</CST></COFINSSN></COFINS></imposto></det><total/><pgto><MP><cMP>01</cMP>"
                       "<vMP>5.00</vMP></MP></pgto></infCFe></CFe>"));
}

TEST(TCFeGerarXml, FieldsAreWrittenInTheirFormats) {
    struct {
        const char* Caso;
        std::function<void(TCFe&)> Ajustar;
        const char* Trecho;
        bool Presente;
    } const casos[] = {
        {"anonymous consumer", {}, "<dest/>", true},
        {"CPF with its marks", [](TCFe& c) { c.dest.CNPJ = QStringLiteral("123.456.789-09"); },
         "<dest><CPF>12345678909</CPF></dest>", true},
        {"CNPJ consumer", [](TCFe& c) { c.dest.CNPJ = QStringLiteral("11.444.777/0001-61"); },
         "<dest><CNPJ>11444777000161</CNPJ></dest>", true},
        {"truncation price",
         [](TCFe& c) {
             c.det.Items(0).prod.indRegra = rcTruncamento;
             c.det.Items(0).prod.vUnCom = 2.5;
         },
         "<vUnCom>2.50</vUnCom>", true},
        {"rounding price", [](TCFe& c) { c.det.Items(0).prod.vUnCom = 2.5; }, "<vUnCom>2.500</vUnCom>", true},
        {"quantity", [](TCFe& c) { c.det.Items(0).prod.qCom = Currency(3); }, "<qCom>3.0000</qCom>", true},
        {"smallest discount", [](TCFe& c) { c.det.Items(0).prod.vDesc = Currency::FromUnits(1); }, "<vDesc>", false},
        {"one cent discount", [](TCFe& c) { c.det.Items(0).prod.vDesc = Currency::FromUnits(100); },
         "<vDesc>0.01</vDesc>", true},
        {"ampersand escaped once more", [](TCFe& c) { c.det.Items(0).prod.SetxProd(QStringLiteral("A & B")); },
         "<xProd>A &amp;amp; B</xProd>", true},
        {"card names its administrator",
         [](TCFe& c) {
             c.pgto.Items(0).cMP = mp04;
             c.pgto.Items(0).cAdmC = QStringLiteral("005");
         },
         "<cMP>04</cMP><vMP>5.00</vMP><cAdmC>005</cAdmC>", true},
        {"cash does not", [](TCFe& c) { c.pgto.Items(0).cAdmC = QStringLiteral("005"); }, "<cAdmC>", false},
        {"PIS by rate keeps the percentage",
         [](TCFe& c) {
             c.Emit.cRegTrib = rtRegimeNormal;
             c.det.Items(0).imposto.PIS.CST = cstPIS01;
             c.det.Items(0).imposto.PIS.pPIS = Currency::FromUnits(16500);
         },
         "<PISAliq><CST>01</CST><vBC>0.00</vBC><pPIS>1.6500</pPIS><vPIS>0.00</vPIS></PISAliq>", true},
        {"PIS other turns it into a fraction",
         [](TCFe& c) {
             c.Emit.cRegTrib = rtRegimeNormal;
             c.det.Items(0).imposto.PIS.CST = cstPIS99;
             c.det.Items(0).imposto.PIS.pPIS = Currency::FromUnits(16500);
         },
         "<PISOutr><CST>99</CST><vBC>0.00</vBC><pPIS>0.0165</pPIS><vPIS>0.00</vPIS></PISOutr>", true},
        {"COFINS ST rate with five places",
         [](TCFe& c) { c.det.Items(0).imposto.COFINSST.pCOFINS = Currency::FromUnits(12345); },
         "<COFINSST><vBC>0.00</vBC><pCOFINS>0.01235</pCOFINS><vCOFINS>0.00</vCOFINS></COFINSST>", true},
        {"ISSQN with four places", [](TCFe& c) { c.det.Items(0).imposto.ISSQN.vAliq = Currency(5); },
         "<ISSQN><vDeducISSQN>0.0000</vDeducISSQN><vBC>0.0000</vBC><vAliq>5.0000</vAliq>", true},
        {"number 0 is no address number", [](TCFe& c) { c.Emit.enderEmit.nro = QStringLiteral("0"); }, "<nro>", false},
        {"infAdic for observations alone", [](TCFe& c) { c.infAdic.obsFisco.Add().SetxCampo(QStringLiteral(" A ")); },
         "<infAdic><infCpl/><obsFisco xCampo=\"A\"><xTexto/></obsFisco></infAdic>", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        const QString xml = Gerar(QStringLiteral("0.08"), c.Ajustar);
        EXPECT_EQ(xml.contains(QString::fromUtf8(c.Trecho)), c.Presente) << xml.toStdString();
    }
}

TEST(TCFeGerarXml, ItemsAreNumberedByTheirPlace) {
    const QString xml = Gerar(QStringLiteral("0.09"), [](TCFe& c) {
        c.det.Items(0).nItem = 7;
        c.det.Add().nItem = 9;
    });
    EXPECT_TRUE(xml.contains(u"<det nItem=\"1\">"));
    EXPECT_TRUE(xml.contains(u"<det nItem=\"2\">"));
    EXPECT_FALSE(xml.contains(u"nItem=\"7\""));
}

TEST(TCFeGerarXml, LayoutsDifferInNCMCESTAndTheICMSGroups) {
    struct {
        const char* Caso;
        std::function<void(TCFe&)> Ajustar;
        const char* Trecho;
        bool Em0007, Em0008, Em0009;
    } const casos[] = {
        {"CSOSN 400", [](TCFe& c) { c.det.Items(0).imposto.ICMS.CSOSN = csosn400; }, "<ICMSSN102>", true, true, true},
        {"CSOSN 101", [](TCFe& c) { c.det.Items(0).imposto.ICMS.CSOSN = csosn101; }, "<ICMS>", false, false, false},
        {"CST 30",
         [](TCFe& c) {
             c.Emit.cRegTrib = rtRegimeNormal;
             c.det.Items(0).imposto.ICMS.CST = cstICMS30;
         },
         "<ICMS40><Orig>0</Orig><CST>30</CST></ICMS40>", false, false, true},
        {"CST 12",
         [](TCFe& c) {
             c.Emit.cRegTrib = rtRegimeNormal;
             c.det.Items(0).imposto.ICMS.CST = cstICMS12;
         },
         "<ICMS00><Orig>0</Orig><CST>12</CST><pICMS>0.00</pICMS><vICMS>0.00</vICMS></ICMS00>", false, false, true},
        {"CST 20",
         [](TCFe& c) {
             c.Emit.cRegTrib = rtRegimeNormal;
             c.det.Items(0).imposto.ICMS.CST = cstICMS20;
         },
         "<ICMS00>", true, true, true},
        {"CEST", [](TCFe& c) { c.det.Items(0).prod.CEST = QStringLiteral("1234567"); }, "<CEST>1234567</CEST>", false,
         true, true},
        {"blank NCM", [](TCFe& c) { c.det.Items(0).prod.NCM = QStringLiteral(" "); }, "<NCM>", true, true, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        const bool esperado[] = {c.Em0007, c.Em0008, c.Em0009};
        for (int v = 0; v < 3; ++v) {
            SCOPED_TRACE(Versoes[v].toStdString());
            EXPECT_EQ(Gerar(Versoes[v], c.Ajustar).contains(QString::fromUtf8(c.Trecho)), esperado[v]);
        }
    }
}

class TCFeGravacaoTest : public testing::Test {
protected:
    QdTeste::TPastaTemporaria Pasta;
};

TEST_F(TCFeGravacaoTest, FiveHundredItemsAreWrittenAndOneMoreIsRefusedBeforeSaving) {
    auto itens = [](int Quantos) {
        return [Quantos](TCFe& c) {
            while (c.det.Count() < Quantos) c.det.Add();
        };
    };
    EXPECT_TRUE(Gerar(QStringLiteral("0.09"), itens(500)).contains(u"<det nItem=\"500\">"));

    const auto cfe = Criar(QStringLiteral("0.09"), Pasta.Caminho(), true);
    itens(501)(*cfe);
    QString xml;
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>(
        [&] { cfe->GerarXml(false, xml); },
        QStringLiteral("Número de itens (501) superior ao máximo permitido (500)")));
    EXPECT_EQ(Arquivos(Pasta.Caminho()), QStringList());
    EXPECT_EQ(FormatSettings.DecimalSeparator, u',');
}

TEST_F(TCFeGravacaoTest, SavedFileIsNamedByTheClockAndHoldsTheText) {
    const auto cfe = Criar(QStringLiteral("0.08"), Pasta.Caminho(), true);
    cfe->Emit.SetxNome(QStringLiteral("LOJA"));
    cfe->infAdic.SetinfCpl(QStringLiteral("Não há troca"));
    cfe->det.Add().prod.cProd = QStringLiteral("Ç1");
    QString xml;
    cfe->GerarXml(false, xml);
    ASSERT_EQ(Arquivos(Pasta.Caminho()), QStringList{QStringLiteral("20261213T103000000-cfe.xml")});
    EXPECT_EQ(QdTeste::LerArquivo(Pasta.Arquivo(QStringLiteral("20261213T103000000-cfe.xml"))), xml.toUtf8());
    // Written with "." whatever the process's separator, which stays as it was.
    EXPECT_TRUE(xml.contains(u"<vCFe>0.00</vCFe>"));
    EXPECT_EQ(FormatSettings.DecimalSeparator, u',');
}

TEST_F(TCFeGravacaoTest, SavingNeedsAnExistingFolderOnlyWhenOn) {
    const auto desligado = Criar(QStringLiteral("0.07"), QString(), false);
    QString xml;
    desligado->GerarXml(false, xml);
    EXPECT_FALSE(xml.isEmpty());

    const auto semPasta = Criar(QStringLiteral("0.08"), Pasta.Arquivo(QStringLiteral("nao-existe")), true);
    xml.clear();
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>(
        [&] { semPasta->GerarXml(true, xml); },
        QStringLiteral("O sistema ta configurado para gravar o XML do SAT, porém o diretório não foi informado ou "
                       "não existe")));
    EXPECT_TRUE(xml.startsWith(u"<?xml"));
}

TEST_F(TCFeGravacaoTest, Layout0007ChecksAgainstItsSchema) {
    const QString esquemas = Pasta.Arquivo(QStringLiteral("esquemas"));
    const QString xml = Pasta.Arquivo(QStringLiteral("xml"));
    QDir().mkpath(esquemas);
    QDir().mkpath(xml);
    // The root written has no attribute: a schema that requires one refuses it.
    auto esquema = [&](bool Recusa) {
        QdTeste::GravarArquivo(esquemas + QStringLiteral("/cfe0006ac.xsd"),
                               QByteArray("<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">"
                                          "<xs:element name=\"CFe\"><xs:complexType><xs:sequence>"
                                          "<xs:any processContents=\"skip\"/></xs:sequence>") +
                                   (Recusa ? "<xs:attribute name=\"versao\" use=\"required\"/>" : "") +
                                   "</xs:complexType></xs:element></xs:schema>");
    };
    struct {
        const char* Caso;
        const char* Versao;
        bool Recusa;
        bool Gravar;
        bool Falha;
    } const casos[] = {
        {"refused and saved", "0.07", true, true, true},
        // Nothing saved: the text itself is checked, not a file never written.
        {"refused, saving off", "0.07", true, false, true},
        {"accepted", "0.07", false, false, false},
        {"other layouts do not check", "0.08", true, false, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        esquema(c.Recusa);
        const auto cfe = Criar(QLatin1String(c.Versao), xml, c.Gravar, esquemas);
        QString texto;
        if (c.Falha) {
            EXPECT_THROW(cfe->GerarXml(false, texto), uAppCore::EValidationError);
        }
        else
            EXPECT_NO_THROW(cfe->GerarXml(false, texto));
    }
    // The file of the first case stays saved after its refusal.
    EXPECT_EQ(Arquivos(xml).size(), 1);
}

// The stored documents the reader meets come from this writer, signed by the test CA.
class TCFeIdaEVoltaTest : public CertificadosTeste::TFixtureCertificados {
protected:
    QString Assinar(const QString& Xml) {
        TArquivoXml arquivo;
        arquivo.Carregar(Xml);
        arquivo.Assinar(QStringLiteral("infCFe"), CertificadosTeste::SerialCadeia, 1);
        return arquivo.ObterXml();
    }
};

TEST_F(TCFeIdaEVoltaTest, WrittenSignedAndReadKeepsEveryFieldInEveryLayout) {
    for (const QString& versao : Versoes) {
        SCOPED_TRACE(versao.toStdString());
        const auto original = Criar(versao);
        CFeExemplo::Preencher(*original);
        QString xml;
        original->GerarXml(false, xml);
        const QString assinado = Assinar(xml);

        const auto lido = Criar(versao);
        TMemoryStream fluxo(assinado.toUtf8());
        ASSERT_TRUE(lido->LerXml(fluxo));
        // Layout 0.07 has no CEST.
        if (versao == u"0.07")
            for (int i = 0; i < original->det.Count(); ++i) original->det.Items(i).prod.CEST.clear();
        EXPECT_EQ(CFeExemplo::Descrever(*lido), CFeExemplo::Descrever(*original));
        EXPECT_EQ(lido->infCFe.versaoDadosEnt, versao);
        EXPECT_EQ(lido->Signature.URI, QStringLiteral("#CFe") + CFeExemplo::Chave);
        EXPECT_FALSE(lido->Signature.DigestValue.isEmpty());
        EXPECT_FALSE(lido->Signature.SignatureValue.isEmpty());
        EXPECT_FALSE(lido->Signature.X509Certificate.isEmpty());
    }
}

// xmlsec1 is the outside oracle: the fixture carries a signature a verifier accepts.
TEST_F(TCFeIdaEVoltaTest, SignedFixtureVerifiesWithXmlsec1) {
    const QString xmlsec1 = QStandardPaths::findExecutable(QStringLiteral("xmlsec1"));
    if (xmlsec1.isEmpty()) GTEST_SKIP() << "xmlsec1 is not installed";
    const auto cfe = Criar(QStringLiteral("0.09"));
    CFeExemplo::Preencher(*cfe);
    QString xml;
    cfe->GerarXml(false, xml);
    const QString arquivo = CertificadosTeste::Arquivos().Arquivo(QStringLiteral("cfe.xml"));
    QdTeste::GravarArquivo(arquivo, Assinar(xml).toUtf8());
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(xmlsec1, {"--verify", "--enabled-reference-uris", "same-doc", "--id-attr:Id", "infCFe", "--trusted-pem",
                      CertificadosTeste::Arquivos().Arquivo("ca.pem"), arquivo});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAll().toStdString();
}

#include <KitDFeUtil.h>
#include <KitNFe.Classes.h>
#include <KitNFe.XmlWriter.h>

#include "EscritaNFe.h"

#include <QdTesting.h>

#include <QScopeGuard>

#include <functional>

namespace tst_KitNFe_XmlWriter_impl {

// The key of the document PreencherNFe builds, worked out by hand: 35 2612
// 11222333000181 55 001 000000123 1 24681357, check digit 3.
const QString ChaveBase = QStringLiteral("35261211222333000181550010000001231246813573");
// A valid NF-e key to reference (RS, May 2019, digit 6).
const QString ChaveReferenciada = QStringLiteral("43190599888777000100550010000004561123456706");

void PreencherNFe(TNFe& NFe) {
    NFe.infNFe.versao = 4.00;
    NFe.ide.cUF = 35;
    NFe.ide.cNF = 24681357;
    NFe.ide.natOp = QStringLiteral("VENDA");
    NFe.ide.mod = 55;
    NFe.ide.serie = 1;
    NFe.ide.nNF = 123;
    NFe.ide.dhEmi = InstanteNota(2026, 12, 13, 10, 30);
    NFe.ide.cMunFG = 3550308;
    NFe.ide.verProc = QStringLiteral("Quindora 1.0");
    PreencherEmitenteEDestinatario(NFe);
}

// A filled document with its writer; offsets fixed at "-03:00".
struct TEscrita : TEscritaNFe {
    TEscrita() {
        PreencherNFe(NFe);
        Writer.TimeZoneConf = {tzManual, QStringLiteral("-03:00")};
    }
    void Gerar() { Writer.GerarDocumentoXml(); }
    TKitXmlElement InfNFe() { return Writer.Documento().Root().FirstChild(QStringLiteral("infNFe")); }
    QString Grupo(const QString& Nome) { return Xml(InfNFe().FirstChild(Nome)); }
};

// The ide of PreencherNFe at 4.00, split where the rows below insert tags.
const char* const IdeInicio400 =
    "<ide><cUF>35</cUF><cNF>24681357</cNF><natOp>VENDA</natOp><mod>55</mod><serie>1</serie><nNF>123</nNF>";

}  // namespace tst_KitNFe_XmlWriter_impl

using namespace tst_KitNFe_XmlWriter_impl;

TEST(TNFeXmlWriter, RenderComposesKeyIntoIdCNFAndCDV) {
    TEscrita t;
    t.Gerar();
    EXPECT_EQ(t.Writer.ChaveGerada, ChaveBase);
    EXPECT_EQ(t.NFe.infNFe.Id, QStringLiteral("NFe") + ChaveBase);
    EXPECT_EQ(t.InfNFe().Attribute(QStringLiteral("Id")), QStringLiteral("NFe") + ChaveBase);
    EXPECT_EQ(t.InfNFe().Attribute(QStringLiteral("versao")), QStringLiteral("4.00"));
    EXPECT_EQ(t.NFe.ide.cDV, 3);
    EXPECT_EQ(t.NFe.ide.cNF, 24681357);
    const QString ide = t.Grupo(QStringLiteral("ide"));
    EXPECT_TRUE(ide.contains(QStringLiteral("<cNF>24681357</cNF>"))) << ide.toStdString();
    EXPECT_TRUE(ide.contains(QStringLiteral("<cDV>3</cDV>"))) << ide.toStdString();
}

TEST(TNFeXmlWriter, RenderKeyUsesAvulsaCNPJBeforeIssuer) {
    TEscrita t;
    t.NFe.avulsa.CNPJ = QStringLiteral("99888777000100");
    t.Gerar();
    EXPECT_EQ(t.Writer.ChaveGerada, QStringLiteral("35261299888777000100550010000001231246813570"));
}

TEST(TNFeXmlWriter, RenderDrawsCNFWhenZeroAndWritesKeyDigitsBack) {
    DefinirFonteAleatoriaDFe([] { return quint32(4711); });
    const auto restaura = qScopeGuard([] { DefinirFonteAleatoriaDFe({}); });
    TEscrita t;
    t.NFe.ide.cNF = 0;
    t.Gerar();
    // 35 2612 11222333000181 55 001 000000123 1 00004711, check digit 4.
    EXPECT_EQ(t.Writer.ChaveGerada, QStringLiteral("35261211222333000181550010000001231000047114"));
    EXPECT_EQ(t.NFe.ide.cNF, 4711);
    EXPECT_EQ(t.NFe.ide.cDV, 4);
    EXPECT_TRUE(t.Grupo(QStringLiteral("ide")).contains(QStringLiteral("<cNF>00004711</cNF>")));
}

TEST(TNFeXmlWriter, RenderAgainStartsFromEmptyDocumentAndAlerts) {
    TEscrita t;
    t.NFe.ide.cUF = 99;
    t.Gerar();
    const QStringList primeira = t.Alertas();
    ASSERT_FALSE(primeira.isEmpty());
    t.Gerar();
    EXPECT_EQ(t.Alertas(), primeira);
    EXPECT_EQ(QString::fromUtf8(t.Writer.Documento().Xml()).count(QStringLiteral("<infNFe")), 1);
}

TEST(TNFeXmlWriter, RenderWritesFrameInLayoutOrder) {
    TEscrita t;
    t.NFe.ide.mod = 65;
    t.NFe.infNFeSupl.qrCode =
        QStringLiteral("https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode?p=3526|2|1|1|ABCDEF");
    t.NFe.infNFeSupl.urlChave = QStringLiteral("https://www.nfce.fazenda.sp.gov.br/consulta");
    t.Writer.Opcoes().ModoTagAssinatura = 0;
    t.Gerar();
    const QString xml = QString::fromUtf8(t.Writer.Documento().Xml());
    EXPECT_TRUE(xml.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")));
    EXPECT_TRUE(
        xml.contains(QStringLiteral("<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe "
                                    "Id=\"NFe35261211222333000181650010000001231246813576\" "
                                    "versao=\"4.00\"><ide><cUF>35</cUF>")))
        << xml.toStdString();
    EXPECT_EQ(Filhos(t.Writer.Documento().Root()), QStringLiteral("infNFe|infNFeSupl|Signature"));
}

// Every optional group of infNFe filled, so that its place shows.
void PreencherGruposOpcionais(TNFe& NFe) {
    NFe.avulsa.CNPJ = QStringLiteral("99888777000100");
    NFe.retirada.xLgr = QStringLiteral("RUA B");
    NFe.entrega.xLgr = QStringLiteral("RUA C");
    NFe.autXML.New().CNPJCPF = QStringLiteral("11222333000181");
    NFe.autXML.New().CNPJCPF = QStringLiteral("12345678909");
    NFe.det.New();
    NFe.cobr.fat.nFat = QStringLiteral("123");
    NFe.pag.New().vPag = Currency(10);
    NFe.pag.New().vPag = Currency(5);
    NFe.infIntermed.CNPJ = QStringLiteral("99888777000100");
    NFe.infAdic.infCpl = QStringLiteral("OBSERVACAO");
    NFe.exporta.UFSaidaPais = NFe.exporta.UFEmbarq = QStringLiteral("SP");
    NFe.compra.xPed = QStringLiteral("PED-1");
    NFe.cana.safra = QStringLiteral("2026/2027");
    NFe.infRespTec.CNPJ = QStringLiteral("11222333000181");
    NFe.agropecuario.guiaTransito.tpGuia = TtpGuia::c1;
}

TEST(TNFeXmlWriter, InfNFeGroupsFollowLayoutOrderAndVersion) {
    struct {
        const char* Nome;
        double Versao;
        int Modelo;
        bool Opcionais;
        const char* Filhos;
    } const casos[] = {
        {"Minimo400", 4.00, 55, false, "ide|emit|dest|total|transp|pag"},
        {"Completo400", 4.00, 55, true,
         "ide|emit|avulsa|dest|retirada|entrega|autXML|autXML|det|total|transp|cobr|pag|infIntermed|infAdic|exporta|"
         "compra|cana|infRespTec|agropecuario"},
        // Below 4.00: no technical responsible; payments one by one, and only off the NF-e.
        {"NFe310", 3.10, 55, true,
         "ide|emit|avulsa|dest|retirada|entrega|autXML|autXML|det|total|transp|cobr|infAdic|exporta|compra|cana|"
         "agropecuario"},
        {"NFCe310", 3.10, 65, true,
         "ide|emit|avulsa|dest|retirada|entrega|autXML|autXML|det|total|transp|cobr|pag|pag|infAdic|exporta|compra|"
         "cana|agropecuario"},
        {"NFCe200", 2.00, 65, true,
         "ide|emit|avulsa|dest|retirada|entrega|autXML|autXML|det|total|transp|cobr|infAdic|exporta|compra|cana|"
         "agropecuario"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        TEscrita t;
        t.NFe.infNFe.versao = c.Versao;
        t.NFe.ide.mod = c.Modelo;
        if (c.Opcionais) PreencherGruposOpcionais(t.NFe);
        t.Gerar();
        EXPECT_EQ(Filhos(t.InfNFe()), QString::fromLatin1(c.Filhos));
    }
}

TEST(TNFeXmlWriter, InfNFeLeavesDestOutOnlyForNFCeWithoutRecipient) {
    struct {
        const char* Nome;
        int Modelo;
        const char* CNPJCPF;
        const char* idEstrangeiro;
        const char* UF;
        bool Escreve;
    } const casos[] = {
        {"NFCeSemDestinatario", 65, "", "", "RJ", false},
        {"NFeSemDestinatario", 55, "", "", "RJ", true},
        {"NFCeComDocumento", 65, "12345678909", "", "RJ", true},
        {"NFCeComEstrangeiro", 65, "", "AB123", "RJ", true},
        {"NFCeNoExterior", 65, "", "", "EX", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        TEscrita t;
        t.NFe.ide.mod = c.Modelo;
        t.NFe.dest.CNPJCPF = QString::fromLatin1(c.CNPJCPF);
        t.NFe.dest.idEstrangeiro = QString::fromLatin1(c.idEstrangeiro);
        t.NFe.dest.enderDest.UF = QString::fromLatin1(c.UF);
        t.Gerar();
        EXPECT_EQ(t.Grupo(QStringLiteral("dest")) != u"-", c.Escreve);
    }
}

TEST(TNFeXmlWriter, RootIsNfeProcOnlyWithProtocolNumber) {
    struct {
        const char* Nome;
        const char* nProt;
        double Versao;
        const char* Raiz;
        const char* VersaoProc;
        const char* FilhosDaRaiz;
    } const casos[] = {
        {"SemProtocolo", "", 4.00, "NFe", "", "infNFe"},
        {"ComProtocolo", "135260000000001", 4.00, "nfeProc", "4.00", "NFe|protNFe"},
        {"VersaoAntiga", "135260000000001", 3.10, "nfeProc", "3.10", "NFe|protNFe"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        TEscrita t;
        t.NFe.infNFe.versao = c.Versao;
        t.NFe.procNFe.nProt = QString::fromLatin1(c.nProt);
        t.Gerar();
        const TKitXmlElement raiz = t.Writer.Documento().Root();
        EXPECT_EQ(raiz.Name(), QString::fromLatin1(c.Raiz));
        EXPECT_EQ(raiz.Attribute(QStringLiteral("versao")), QString::fromLatin1(c.VersaoProc));
        EXPECT_EQ(Filhos(raiz), QString::fromLatin1(c.FilhosDaRaiz));
        const TKitXmlElement nfe = raiz.LocalName() == u"NFe" ? raiz : raiz.FirstChild();
        EXPECT_EQ(nfe.Name(), QStringLiteral("NFe"));
        EXPECT_EQ(nfe.FirstChild().Name(), QStringLiteral("infNFe"));
        const QString xml = QString::fromUtf8(t.Writer.Documento().Xml());
        EXPECT_TRUE(xml.contains(QStringLiteral("<") + QString::fromLatin1(c.Raiz) +
                                 QStringLiteral(" xmlns=\"http://www.portalfiscal.inf.br/nfe\"")))
            << xml.toStdString();
    }
}

TEST(TNFeXmlWriter, InfNFeSuplWrapsQrCodeInCDataUnlessItHasParameterP) {
    struct {
        const char* Nome;
        double Versao;
        const char* QrCode;
        const char* Esperado;
    } const casos[] = {
        {"ParametroP", 4.00, "https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode?p=3526|2|1|1|ÁBC  D ",
         "<infNFeSupl><qrCode>https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode?p=3526|2|1|1|ÁBC  D </qrCode>"
         "<urlChave> https://www.nfce.fazenda.sp.gov.br/consulta </urlChave></infNFeSupl>"},
        {"SemParametroP", 4.00, " https://www.nfce.fazenda.sp.gov.br/qrcode?chNFe=3526&nVersao=100&tpAmb=2 ação",
         "<infNFeSupl><qrCode><![CDATA[ https://www.nfce.fazenda.sp.gov.br/qrcode?chNFe=3526&nVersao=100&tpAmb=2 "
         "ação]]></qrCode><urlChave> https://www.nfce.fazenda.sp.gov.br/consulta </urlChave></infNFeSupl>"},
        {"SemUrlChaveAntesDe400", 3.10, "https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode?p=3526|2|1|1|ABCDEFG",
         "<infNFeSupl><qrCode>https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode?p=3526|2|1|1|ABCDEFG</qrCode>"
         "</infNFeSupl>"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        TEscrita t;
        t.NFe.infNFe.versao = c.Versao;
        t.NFe.infNFeSupl.qrCode = QString::fromUtf8(c.QrCode);
        t.NFe.infNFeSupl.urlChave = QStringLiteral(" https://www.nfce.fazenda.sp.gov.br/consulta ");
        t.Gerar();
        const TKitXmlElement supl = t.Writer.Documento().Root().FirstChild(QStringLiteral("infNFeSupl"));
        EXPECT_EQ(supl.IsNull() ? QString() : QString::fromUtf8(supl.Xml()), QString::fromUtf8(c.Esperado));
    }
}

TEST(TNFeXmlWriter, NoInfNFeSuplWithoutQrCode) {
    TEscrita t;
    t.NFe.infNFeSupl.urlChave = QStringLiteral("https://www.nfce.fazenda.sp.gov.br/consulta");
    t.Gerar();
    EXPECT_TRUE(t.Writer.Documento().Root().FirstChild(QStringLiteral("infNFeSupl")).IsNull());
}

TEST(TNFeXmlWriter, SignatureFollowsModoTagAssinatura) {
    enum TAssinatura { Vazia, Parcial, Completa };
    struct {
        int Modo;
        TAssinatura Assinatura;
        bool Escreve;
    } const casos[] = {
        {0, Vazia, true},    {0, Completa, true}, {1, Vazia, false}, {1, Completa, false}, {2, Vazia, false},
        {2, Parcial, false}, {2, Completa, true}, {3, Vazia, true},  {3, Parcial, false},  {3, Completa, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << "modo " << c.Modo << ", assinatura " << c.Assinatura);
        TEscrita t;
        t.Writer.Opcoes().ModoTagAssinatura = quint8(c.Modo);
        if (c.Assinatura != Vazia) t.NFe.Signature.DigestValue = QStringLiteral("ZGlnZXN0");
        if (c.Assinatura == Completa) {
            t.NFe.Signature.SignatureValue = QStringLiteral("dmFsb3I=");
            t.NFe.Signature.X509Certificate = QStringLiteral("Y2VydA==");
        }
        t.Gerar();
        const TKitXmlElement nfe = t.Writer.Documento().Root();
        const TKitXmlElement assinatura = nfe.FirstChild(QStringLiteral("Signature"));
        EXPECT_EQ(!assinatura.IsNull(), c.Escreve);
        if (assinatura.IsNull()) continue;
        EXPECT_EQ(t.NFe.Signature.URI, QStringLiteral("#NFe") + ChaveBase);
        const TKitXmlElement reference =
            assinatura.FirstChild(QStringLiteral("SignedInfo")).FirstChild(QStringLiteral("Reference"));
        EXPECT_EQ(reference.Attribute(QStringLiteral("URI")), QStringLiteral("#NFe") + ChaveBase);
        EXPECT_EQ(reference.FirstChild(QStringLiteral("DigestValue")).Text(), t.NFe.Signature.DigestValue);
        // infNFe comes first, the signature last.
        EXPECT_EQ(nfe.FirstChild().LocalName(), QStringLiteral("infNFe"));
        EXPECT_TRUE(assinatura.NextSibling().IsNull());
    }
}

TEST(TNFeXmlWriter, DefaultModeLeavesUnsignedModelWithoutSignature) {
    TEscrita t;
    t.Gerar();
    EXPECT_TRUE(t.Writer.Documento().Root().FirstChild(QStringLiteral("Signature")).IsNull());
}

TEST(TNFeXmlWriter, FormatsFollowLayoutVersion) {
    struct {
        double Versao;
        TKitTipoCampo Percentual, ValorUnitario;
    } const casos[] = {
        {1.10, tcDecimal2, tcDecimal4},  {2.00, tcDecimal2, tcDecimal10}, {3.00, tcDecimal2, tcDecimal10},
        {3.10, tcDecimal4, tcDecimal10}, {4.00, tcDecimal4, tcDecimal10},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Versao);
        TEscrita t;
        t.NFe.infNFe.versao = c.Versao;
        t.Gerar();
        EXPECT_EQ(t.Writer.FormatoPercentual, c.Percentual);
        EXPECT_EQ(t.Writer.FormatoValorUnitario, c.ValorUnitario);
    }
}

TEST(TNFeXmlWriter, RenderClearsGerouIBSCBS) {
    TEscrita t;
    t.Writer.GerouIBSCBS = true;
    t.Gerar();
    EXPECT_FALSE(t.Writer.GerouIBSCBS);
}

TEST(TNFeXmlWriter, CriarOpcoesGivesNFeOptions) {
    TNFe nfe;
    TNFeXmlWriter w(nfe);
    EXPECT_NE(dynamic_cast<TNFeXmlWriterOptions*>(&static_cast<TKitXmlWriter&>(w).Opcoes()), nullptr);
}

TEST(TNFeXmlWriter, IdeTagsFollowVersionAndConditions) {
    struct {
        const char* Nome;
        std::function<void(TNFe&)> Ajustar;
        const char* Esperado;
    } const casos[] = {
        {"Minimo400", [](TNFe&) {},
         "<dhEmi>2026-12-13T10:30:00-03:00</dhEmi><tpNF>0</tpNF><idDest>1</idDest><cMunFG>3550308</cMunFG>"
         "<tpImp>0</tpImp><tpEmis>1</tpEmis><cDV>3</cDV><tpAmb>1</tpAmb><finNFe>1</finNFe><indFinal>0</indFinal>"
         "<indPres>0</indPres><procEmi>0</procEmi><verProc>Quindora 1.0</verProc></ide>"},
        {"Completo400",
         [](TNFe& n) {
             n.ide.dhSaiEnt = InstanteNota(2026, 12, 14, 8, 5, 9);
             n.ide.dPrevEntrega = InstanteNota(2026, 12, 20);
             n.ide.cMunFGIBS = 3304557;
             n.ide.finNFe = TfinNFe::c5;
             n.ide.tpNFCredito = TtpNFCredito::c02;
             n.ide.tpNFDebito = TtpNFDebito::c03;
             n.ide.indIntermed = TindIntermed::c1;
             n.ide.tpImp = tiRetrato;
             n.ide.tpAmb = taHomologacao;
         },
         "<dhEmi>2026-12-13T10:30:00-03:00</dhEmi><dhSaiEnt>2026-12-14T08:05:09-03:00</dhSaiEnt>"
         "<dPrevEntrega>2026-12-20</dPrevEntrega><tpNF>0</tpNF><idDest>1</idDest><cMunFG>3550308</cMunFG>"
         "<cMunFGIBS>3304557</cMunFGIBS><tpImp>1</tpImp><tpEmis>1</tpEmis><cDV>3</cDV><tpAmb>2</tpAmb>"
         "<finNFe>5</finNFe><tpNFCredito>02</tpNFCredito><indFinal>0</indFinal><indPres>0</indPres>"
         "<indIntermed>1</indIntermed><procEmi>0</procEmi><verProc>Quindora 1.0</verProc></ide>"},
        {"NotaDeDebito400",
         [](TNFe& n) {
             n.ide.finNFe = TfinNFe::c6;
             n.ide.tpNFCredito = TtpNFCredito::c02;
             n.ide.tpNFDebito = TtpNFDebito::c03;
         },
         "<dhEmi>2026-12-13T10:30:00-03:00</dhEmi><tpNF>0</tpNF><idDest>1</idDest><cMunFG>3550308</cMunFG>"
         "<tpImp>0</tpImp><tpEmis>1</tpEmis><cDV>3</cDV><tpAmb>1</tpAmb><finNFe>6</finNFe>"
         "<tpNFDebito>03</tpNFDebito><indFinal>0</indFinal><indPres>0</indPres><procEmi>0</procEmi>"
         "<verProc>Quindora 1.0</verProc></ide>"},
        {"Contingencia400",
         [](TNFe& n) {
             n.ide.dhCont = InstanteNota(2026, 12, 13, 9, 0);
             n.ide.xJust = QStringLiteral("SEFAZ fora do ar desde as nove horas");
             n.ide.NFref.New().refNFe = ChaveReferenciada;
         },
         "<dhEmi>2026-12-13T10:30:00-03:00</dhEmi><tpNF>0</tpNF><idDest>1</idDest><cMunFG>3550308</cMunFG>"
         "<tpImp>0</tpImp><tpEmis>1</tpEmis><cDV>3</cDV><tpAmb>1</tpAmb><finNFe>1</finNFe><indFinal>0</indFinal>"
         "<indPres>0</indPres><procEmi>0</procEmi><verProc>Quindora 1.0</verProc>"
         "<dhCont>2026-12-13T09:00:00-03:00</dhCont><xJust>SEFAZ fora do ar desde as nove horas</xJust>"
         "<NFref><refNFe>43190599888777000100550010000004561123456706</refNFe></NFref></ide>"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        TEscrita t;
        c.Ajustar(t.NFe);
        t.Gerar();
        EXPECT_EQ(t.Grupo(QStringLiteral("ide")), QString::fromLatin1(IdeInicio400) + QString::fromUtf8(c.Esperado));
        EXPECT_EQ(t.Alertas(), QStringList());
    }
}

TEST(TNFeXmlWriter, IdeOfOlderLayouts) {
    struct {
        const char* Nome;
        double Versao;
        const char* Esperado;
    } const casos[] = {
        {"Layout310", 3.10,
         "<ide><cUF>35</cUF><cNF>24681357</cNF><natOp>VENDA</natOp><indPag>1</indPag><mod>55</mod><serie>1</serie>"
         "<nNF>123</nNF><dhEmi>2026-12-13T10:30:00-03:00</dhEmi><dhSaiEnt>2026-12-14T08:05:09-03:00</dhSaiEnt>"
         "<tpNF>0</tpNF><idDest>1</idDest><cMunFG>3550308</cMunFG><tpImp>0</tpImp><tpEmis>1</tpEmis><cDV>3</cDV>"
         "<tpAmb>1</tpAmb><finNFe>6</finNFe><indFinal>0</indFinal><indPres>0</indPres><procEmi>0</procEmi>"
         "<verProc>Quindora 1.0</verProc><dhCont>2026-12-13T09:00:00-03:00</dhCont><xJust>SEFAZ fora do ar</xJust>"
         "<NFref><refNFe>43190599888777000100550010000004561123456706</refNFe></NFref></ide>"},
        {"Layout200", 2.00,
         "<ide><cUF>35</cUF><cNF>24681357</cNF><natOp>VENDA</natOp><indPag>1</indPag><mod>55</mod><serie>1</serie>"
         "<nNF>123</nNF><dEmi>2026-12-13</dEmi><dSaiEnt>2026-12-14</dSaiEnt><hSaiEnt>08:05:09</hSaiEnt>"
         "<tpNF>0</tpNF><cMunFG>3550308</cMunFG>"
         "<NFref><refNFe>43190599888777000100550010000004561123456706</refNFe></NFref>"
         "<tpImp>0</tpImp><tpEmis>1</tpEmis><cDV>3</cDV><tpAmb>1</tpAmb><finNFe>6</finNFe><procEmi>0</procEmi>"
         "<verProc>Quindora 1.0</verProc><dhCont>2026-12-13T09:00:00</dhCont><xJust>SEFAZ fora do ar</xJust></ide>"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        TEscrita t;
        t.NFe.infNFe.versao = c.Versao;
        t.NFe.ide.indPag = TdfeIndicadorPagamento::c1;
        t.NFe.ide.dhSaiEnt = InstanteNota(2026, 12, 14, 8, 5, 9);
        t.NFe.ide.hSaiEnt = EncodeTime(8, 5, 9, 0);
        // Debit notes, intermediaries and the IBS municipality exist from 4.00 on only.
        t.NFe.ide.finNFe = TfinNFe::c6;
        t.NFe.ide.tpNFDebito = TtpNFDebito::c03;
        t.NFe.ide.indIntermed = TindIntermed::c1;
        t.NFe.ide.dhCont = InstanteNota(2026, 12, 13, 9, 0);
        t.NFe.ide.xJust = QStringLiteral("SEFAZ fora do ar");
        t.NFe.ide.NFref.New().refNFe = ChaveReferenciada;
        t.Gerar();
        EXPECT_EQ(t.Grupo(QStringLiteral("ide")), QString::fromLatin1(c.Esperado));
    }
}

TEST(TNFeXmlWriter, IdeWritesDhSaiEntOnlyForModel55WithDate) {
    struct {
        int Modelo;
        bool ComSaida;
        bool Escreve;
    } const casos[] = {{55, true, true}, {55, false, false}, {65, true, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.Modelo << (c.ComSaida ? " with" : " without") << " exit");
        TEscrita t;
        t.NFe.ide.mod = c.Modelo;
        if (c.ComSaida) t.NFe.ide.dhSaiEnt = InstanteNota(2026, 12, 14, 8, 0);
        t.Gerar();
        EXPECT_EQ(t.Grupo(QStringLiteral("ide")).contains(QStringLiteral("<dhSaiEnt>")), c.Escreve);
    }
}

TEST(TNFeXmlWriter, IdeChecksRecordAlertsAndKeepValues) {
    struct {
        const char* Nome;
        std::function<void(TNFe&)> Ajustar;
        const char* Trecho;
        QStringList Alertas;
    } const casos[] = {
        {"UFInexistente",
         [](TNFe& n) { n.ide.cUF = 99; },
         "<cUF>99</cUF>",
         {Alerta("B02", "cUF", "Código IBGE da UF", "Conteúdo inválido")}},
        {"UFEspecial91", [](TNFe& n) { n.ide.cUF = 91; }, "<cUF>91</cUF>", {}},
        {"MunicipioComDigitoErrado",
         [](TNFe& n) { n.ide.cMunFG = 3550309; },
         "<cMunFG>3550309</cMunFG>",
         {Alerta("B12", "cMunFG", "Código do Município FG", "Conteúdo inválido")}},
        {"MunicipioCuringa", [](TNFe& n) { n.ide.cMunFG = 9999999; }, "<cMunFG>9999999</cMunFG>", {}},
        {"MunicipioIBSErrado",
         [](TNFe& n) { n.ide.cMunFGIBS = 3550309; },
         "<cMunFGIBS>3550309</cMunFGIBS>",
         {Alerta("B12a", "cMunFGIBS", "Código do Município de consumo, fato gerador do IBS / CBS",
                 "Conteúdo inválido")}},
        {"NaturezaVazia",
         [](TNFe& n) { n.ide.natOp.clear(); },
         "<natOp/>",
         {Alerta("B04", "natOp", "Descrição da Natureza da Operação", "Nenhum valor informado")}},
        {"JustificativaSemData",
         [](TNFe& n) { n.ide.xJust = QStringLiteral("Queda de energia"); },
         "<dhCont/><xJust>Queda de energia</xJust>",
         {Alerta("B28", "dhCont", "Data e Hora da entrada em contingência", "Nenhum valor informado")}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        TEscrita t;
        c.Ajustar(t.NFe);
        t.Gerar();
        const QString ide = t.Grupo(QStringLiteral("ide"));
        EXPECT_TRUE(ide.contains(QString::fromUtf8(c.Trecho))) << ide.toStdString();
        EXPECT_EQ(t.Alertas(), c.Alertas);
    }
}

TEST(TNFeXmlWriter, NFrefVariants) {
    struct {
        const char* Nome;
        std::function<void(TNFrefCollectionItem&)> Preencher;
        const char* Esperado;
        QStringList Alertas;
    } const casos[] = {
        {"ChaveNFe",
         [](TNFrefCollectionItem& r) {
             r.refNFe = QStringLiteral(
                 "4319 0599 8887 7700 0100 5500 1000 "
                 "0004 5611 2345 6706");
         },
         "<NFref><refNFe>43190599888777000100550010000004561123456706</refNFe></NFref>",
         {}},
        {"ChaveNFeComDigitoErrado",
         [](TNFrefCollectionItem& r) { r.refNFe = QStringLiteral("43190599888777000100550010000004561123456707"); },
         "<NFref><refNFe>43190599888777000100550010000004561123456707</refNFe></NFref>",
         {Alerta("B13", "refNFe", "Chave de acesso das NF-e referenciadas", "Conteúdo inválido")}},
        {"ChaveNFeSigNaoValidada",
         [](TNFrefCollectionItem& r) { r.refNFeSig = QStringLiteral("43190599888777000100550010000004561123456707"); },
         "<NFref><refNFeSig>43190599888777000100550010000004561123456707</refNFeSig></NFref>",
         {}},
        {"NotaModelo1",
         [](TNFrefCollectionItem& r) {
             r.refNF = {35, QStringLiteral("2405"), QStringLiteral("11.222.333/0001-81"), 1, 2, 345};
         },
         "<NFref><refNF><cUF>35</cUF><AAMM>2405</AAMM><CNPJ>11222333000181</CNPJ><mod>01</mod><serie>2</serie>"
         "<nNF>345</nNF></refNF></NFref>",
         {}},
        {"NotaComPeriodoEModeloInvalidos",
         [](TNFrefCollectionItem& r) {
             r.refNF = {35, QStringLiteral("2413"), QStringLiteral("11222333000181"), 4, 2, 345};
         },
         "<NFref><refNF><cUF>35</cUF><AAMM>2413</AAMM><CNPJ>11222333000181</CNPJ><mod>04</mod><serie>2</serie>"
         "<nNF>345</nNF></refNF></NFref>",
         {Alerta("B16", "AAMM", "Ano e Mês", "Periodo inválido"),
          Alerta("B18", "mod", "Modelo do Documento Fiscal", "Modelo de documento inválido")}},
        {"NotaDeProdutorComCPF",
         [](TNFrefCollectionItem& r) {
             r.refNFP = {43,
                         QStringLiteral("2511"),
                         QStringLiteral("111.444.777-35"),
                         QStringLiteral("0960012345"),
                         QStringLiteral("04"),
                         1,
                         77};
         },
         "<NFref><refNFP><cUF>43</cUF><AAMM>2511</AAMM><CPF>11144477735</CPF><IE>0960012345</IE><mod>04</mod>"
         "<serie>1</serie><nNF>77</nNF></refNFP></NFref>",
         {}},
        {"ChaveCTe",
         [](TNFrefCollectionItem& r) { r.refCTe = QStringLiteral("43190599888777000100550010000004561123456707"); },
         "<NFref><refCTe>43190599888777000100550010000004561123456707</refCTe></NFref>",
         {Alerta("B20i", "refCTe", "Chave de acesso do CT-e referenciado", "Conteúdo inválido")}},
        {"CupomFiscal",
         [](TNFrefCollectionItem& r) {
             r.refECF = {TmodECF::c2D, QStringLiteral("7"), QStringLiteral("1234")};
         },
         "<NFref><refECF><mod>2D</mod><nECF>007</nECF><nCOO>001234</nCOO></refECF></NFref>",
         {}},
        // Nothing left after the clean-up: invalid, as a digits field is.
        {"ChaveNFeSigSemCaracteres",
         [](TNFrefCollectionItem& r) { r.refNFeSig = QStringLiteral("--"); },
         "<NFref><refNFeSig/></NFref>",
         {Alerta("B13", "refNFeSig", "Chave de acesso das NF-e referenciadas", "Conteúdo inválido"),
          Alerta("B13", "refNFeSig", "Chave de acesso das NF-e referenciadas", "Nenhum valor informado")}},
        {"ChaveCTeSemCaracteres",
         [](TNFrefCollectionItem& r) { r.refCTe = QStringLiteral(" - "); },
         "<NFref><refCTe/></NFref>",
         {Alerta("B20i", "refCTe", "Chave de acesso do CT-e referenciado", "Conteúdo inválido"),
          Alerta("B20i", "refCTe", "Chave de acesso do CT-e referenciado", "Nenhum valor informado"),
          Alerta("B20i", "refCTe", "Chave de acesso do CT-e referenciado", "Conteúdo inválido")}},
        {"EntradaVazia", [](TNFrefCollectionItem&) {}, "<NFref/>", {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        TEscrita t;
        c.Preencher(t.NFe.ide.NFref.New());
        t.Gerar();
        const QString ide = t.Grupo(QStringLiteral("ide"));
        const qsizetype inicio = ide.indexOf(QStringLiteral("<NFref"));
        EXPECT_EQ(inicio < 0 ? QString() : ide.mid(inicio, ide.size() - inicio - 6), QString::fromUtf8(c.Esperado));
        EXPECT_EQ(t.Alertas(), c.Alertas);
    }
}

TEST(TNFeXmlWriter, NFrefModelTwoIsValidOnlyFrom400) {
    for (double versao : {3.10, 4.00}) {
        SCOPED_TRACE(versao);
        TEscrita t;
        t.NFe.infNFe.versao = versao;
        t.NFe.ide.NFref.New().refNF = {35, QStringLiteral("2405"), QStringLiteral("11222333000181"), 2, 1, 9};
        t.Gerar();
        const QStringList esperados =
            versao < 4 ? QStringList{Alerta("B18", "mod", "Modelo do Documento Fiscal", "Modelo de documento inválido")}
                       : QStringList{};
        EXPECT_EQ(t.Alertas(), esperados);
    }
}

TEST(TNFeXmlWriter, NFrefThousandEntriesAllWrittenWithOneAlert) {
    TEscrita t;
    for (int i = 0; i < 1000; ++i) t.NFe.ide.NFref.New().refNFe = ChaveReferenciada;
    t.Gerar();
    EXPECT_EQ(t.Grupo(QStringLiteral("ide")).count(QStringLiteral("<NFref>")), 1000);
    EXPECT_EQ(t.Alertas(), QStringList{Alerta("B12a", "NFref", "Quantidade de Documento Fiscal",
                                              "Número de ocorrências maior que o máximo permitido - Máximo 999")});
}

TEST(TNFeXmlWriter, NFrefNineHundredNinetyNineEntriesRecordNoAlert) {
    TEscrita t;
    for (int i = 0; i < 999; ++i) t.NFe.ide.NFref.New().refNFe = ChaveReferenciada;
    t.Gerar();
    EXPECT_EQ(t.Alertas(), QStringList());
}

TEST(TNFeXmlWriter, DataHoraComFusoByDetectionMode) {
    struct {
        const char* Nome;
        TTimeZoneConf Fuso;
        int cUF;
        TDateTime Momento;
        const char* Esperado;
    } const casos[] = {
        {"Manual",
         {tzManual, QStringLiteral("-01:00")},
         35,
         InstanteNota(2026, 1, 2, 3, 4, 5),
         "2026-01-02T03:04:05-01:00"},
        {"Acre", {tzPCN, {}}, 12, InstanteNota(2026, 1, 2, 3, 4, 5), "2026-01-02T03:04:05-05:00"},
        {"Amazonas", {tzPCN, {}}, 13, InstanteNota(2017, 12, 1), "2017-12-01T00:00:00-04:00"},
        {"BahiaNoVerao", {tzPCN, {}}, 29, InstanteNota(2017, 12, 1), "2017-12-01T00:00:00-03:00"},
        {"MatoGrossoNoVerao", {tzPCN, {}}, 51, InstanteNota(2017, 12, 1), "2017-12-01T00:00:00-03:00"},
        {"MatoGrossoForaDoVerao", {tzPCN, {}}, 51, InstanteNota(2019, 12, 1), "2019-12-01T00:00:00-04:00"},
        {"SaoPauloNoVerao", {tzPCN, {}}, 35, InstanteNota(2017, 12, 1), "2017-12-01T00:00:00-02:00"},
        {"SaoPauloDepoisDoUltimoVerao", {tzPCN, {}}, 35, InstanteNota(2019, 12, 1), "2019-12-01T00:00:00-03:00"},
        // 2018's summer began on the first Sunday of November (the 4th).
        {"Verao2018AindaNao", {tzPCN, {}}, 35, InstanteNota(2018, 11, 3, 23, 59), "2018-11-03T23:59:00-03:00"},
        {"Verao2018Comecou", {tzPCN, {}}, 35, InstanteNota(2018, 11, 4), "2018-11-04T00:00:00-02:00"},
        {"Verao2018UltimoDia", {tzPCN, {}}, 35, InstanteNota(2019, 2, 16, 23), "2019-02-16T23:00:00-02:00"},
        {"Verao2018Acabou", {tzPCN, {}}, 35, InstanteNota(2019, 2, 17), "2019-02-17T00:00:00-03:00"},
        {"Verao2016ComecaNoTerceiroDomingo", {tzPCN, {}}, 43, InstanteNota(2016, 10, 16), "2016-10-16T00:00:00-02:00"},
        {"Verao2016AindaNao", {tzPCN, {}}, 43, InstanteNota(2016, 10, 15), "2016-10-15T00:00:00-03:00"},
        // Carnival years end one Sunday later.
        {"Carnaval2015", {tzPCN, {}}, 53, InstanteNota(2015, 2, 21), "2015-02-21T00:00:00-02:00"},
        {"DepoisDoCarnaval2015", {tzPCN, {}}, 53, InstanteNota(2015, 2, 22), "2015-02-22T00:00:00-03:00"},
        {"Codigo91ComoDF", {tzPCN, {}}, 91, InstanteNota(2017, 1, 10), "2017-01-10T00:00:00-02:00"},
        // The test main runs in America/Sao_Paulo; the moment is written as it
        // is in Acre (-05:00): 03:04:05 at -03:00 is 06:04:05 UTC, 01:04:05 there.
        {"Sistema", {tzSistema, {}}, 12, InstanteNota(2026, 1, 2, 3, 4, 5), "2026-01-02T01:04:05-05:00"},
        {"SistemaNaUFDaEstacao", {tzSistema, {}}, 35, InstanteNota(2026, 1, 2, 3, 4, 5), "2026-01-02T03:04:05-03:00"},
        // Midnight at -02:00 is 02:00 UTC, the evening before in Acre.
        {"SistemaNoVerao2017", {tzSistema, {}}, 12, InstanteNota(2017, 12, 1), "2017-11-30T21:00:00-05:00"},
        {"SistemaNoVerao2017NaUFDaEstacao", {tzSistema, {}}, 35, InstanteNota(2017, 12, 1), "2017-12-01T00:00:00-02:00"},
        // 00:30 of 04/11/2018 never happened in São Paulo: the hour after the gap, 01:30 at -02:00.
        {"SistemaNaHoraQueNaoExiste",
         {tzSistema, {}},
         35,
         InstanteNota(2018, 11, 4, 0, 30),
         "2018-11-04T01:30:00-02:00"},
        {"DataZeroVazia", {tzManual, QStringLiteral("-03:00")}, 35, TDateTime(), ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        TNFe nfe;
        nfe.ide.cUF = c.cUF;
        TNFeXmlWriter w(nfe);
        w.TimeZoneConf = c.Fuso;
        EXPECT_EQ(w.DataHoraComFuso(c.Momento), QString::fromLatin1(c.Esperado));
    }
}

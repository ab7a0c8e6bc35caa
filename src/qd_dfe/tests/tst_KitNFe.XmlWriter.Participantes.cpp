#include <KitDFeException.h>
#include <KitDFeUtil.h>
#include <KitNFe.Classes.h>
#include <KitNFe.XmlWriter.h>

#include "EscritaNFe.h"

#include <QdTesting.h>

namespace tst_KitNFe_XmlWriter_Participantes_impl {

// A production NF-e of São Paulo with an issuer and a recipient in Rio, the
// optional fields of both filled.
void PreencherParticipantes(TNFe& NFe) {
    NFe.ide.cUF = 35;
    NFe.ide.mod = 55;
    NFe.ide.tpAmb = taProducao;
    PreencherEmitenteEDestinatario(NFe);
    NFe.Emit.xFant = QStringLiteral("QUINDORA");
    NFe.Emit.enderEmit.xCpl = QStringLiteral("SALA 2");
    NFe.Emit.enderEmit.fone = QStringLiteral("(11) 3333-4444");
    NFe.dest.enderDest.fone = QStringLiteral("21 99999-8888");
    NFe.dest.email = QStringLiteral("maria@exemplo.com.br");
}

void PreencherLocal(TRetirada& Local) {
    Local.CNPJCPF = QStringLiteral("123");
    Local.xNome = QStringLiteral("DEPOSITO");
    Local.xLgr = QStringLiteral("RUA B");
    Local.nro = QStringLiteral("7");
    Local.xBairro = QStringLiteral("B");
    Local.cMun = 3550309;  // wrong check digit
    Local.xMun = QStringLiteral("SAO PAULO");
    Local.UF = QStringLiteral("SP");
    Local.CEP = 1310100;
    Local.cPais = 1058;
    Local.xPais = QStringLiteral("BRASIL");
    Local.fone = QStringLiteral("(11) 2222-3333");
    Local.email = QStringLiteral("dep@x.com");
    Local.IE = QStringLiteral("12.34");
}

struct TParticipantes : TEscritaNFe {
    TParticipantes() { PreencherParticipantes(NFe); }
};

QStringList Xmls(const TKitXmlElementos& Elementos) {
    QStringList r;
    for (const TKitXmlElement& e : Elementos) r << Xml(e);
    return r;
}

// The first child named Nome, serialised, or "-".
QString Filho(TKitXmlElement Elemento, const char* Nome) { return Xml(Elemento.FirstChild(QString::fromLatin1(Nome))); }

const char* const ConteudoInvalido = "Conteúdo inválido";

// The tests stay inside the namespace: in a unity build another test file's
// helpers of the same names may be in scope.

// ---- emit

TEST(NFeEmit, WritesIssuerInLayoutOrder) {
    TParticipantes t;
    t.NFe.Emit.enderEmit.cPais = 0;  // the issuer is always in Brazil
    t.NFe.Emit.enderEmit.xPais = QStringLiteral("BRASIL");
    EXPECT_EQ(Xml(t.Writer.GerarEmit()),
              QStringLiteral("<emit><CNPJ>11222333000181</CNPJ><xNome>COMERCIO QUINDORA LTDA</xNome>"
                             "<xFant>QUINDORA</xFant><enderEmit><xLgr>RUA DAS FLORES</xLgr><nro>100</nro>"
                             "<xCpl>SALA 2</xCpl><xBairro>CENTRO</xBairro><cMun>3550308</cMun>"
                             "<xMun>SAO PAULO</xMun><UF>SP</UF><CEP>01001000</CEP><cPais>1058</cPais>"
                             "<xPais>BRASIL</xPais><fone>1133334444</fone></enderEmit><IE>110042490114</IE>"
                             "<CRT>3</CRT></emit>"));
    EXPECT_EQ(t.Alertas(), QStringList());
}

TEST(NFeEmit, IssuerRegistrationIsWrittenAndCheckedUnlessByTaxOffice) {
    struct {
        const char* IE;
        bool Conferir;
        TprocEmi procEmi;
        const char* Esperado;
        const char* Mensagem;  // empty: no alert
    } const casos[] = {
        {"ISENTO", true, TprocEmi::c0, "<IE>ISENTO</IE>", ""},
        {" 110.042.490.114 ", true, TprocEmi::c0, "<IE>110042490114</IE>", ""},
        {"", false, TprocEmi::c0, "<IE/>", ""},
        {"", true, TprocEmi::c0, "<IE/>", "Nenhum valor informado"},
        {"123", true, TprocEmi::c0, "<IE>123</IE>", ConteudoInvalido},
        {"123", false, TprocEmi::c0, "<IE>123</IE>", ""},
        {"123", true, TprocEmi::c1, "<IE>123</IE>", ""},  // issued by the tax office: no check
        // A rural producer of SP: checked by the rural rule, written as digits.
        {"P-01100424.3/002", true, TprocEmi::c0, "<IE>011004243002</IE>", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.IE);
        SCOPED_TRACE(c.Conferir);
        TParticipantes t;
        t.NFe.Emit.IE = QString::fromLatin1(c.IE);
        t.NFe.ide.procEmi = c.procEmi;
        t.Writer.Opcoes().ConferirInscricaoEstadual = c.Conferir;
        EXPECT_EQ(Filho(t.Writer.GerarEmit(), "IE"), QString::fromLatin1(c.Esperado));
        const QStringList esperados =
            *c.Mensagem ? QStringList{Alerta("C17", "IE", "Inscrição Estadual", c.Mensagem)} : QStringList();
        EXPECT_EQ(t.Alertas(), esperados);
    }
}

TEST(NFeEmit, CNAEFollowsMunicipalRegistrationAndCRTStartsAtLayout200) {
    struct {
        double versao;
        const char* IM;
        const char* Filhos;
    } const casos[] = {
        {4.00, "", "CNPJ|xNome|xFant|enderEmit|IE|CRT"},
        {4.00, " ", "CNPJ|xNome|xFant|enderEmit|IE|CRT"},
        {4.00, "12345", "CNPJ|xNome|xFant|enderEmit|IE|IM|CNAE|CRT"},
        {1.10, "", "CNPJ|xNome|xFant|enderEmit|IE"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Filhos);
        TParticipantes t;
        t.NFe.infNFe.versao = c.versao;
        t.NFe.Emit.IM = QString::fromLatin1(c.IM);
        t.NFe.Emit.CNAE = QStringLiteral("4711302");
        EXPECT_EQ(Filhos(t.Writer.GerarEmit()), QString::fromLatin1(c.Filhos));
    }
}

TEST(NFeEnderEmit, StreetNumberGetsLeadingZerosOnlyWhenAsked) {
    struct {
        bool Preencher;
        const char* nro;
        const char* Esperado;
    } const casos[] = {
        {true, "7", "<nro>007</nro>"},     {true, "12", "<nro>012</nro>"},  {true, "S/N", "<nro>S/N</nro>"},
        {true, "1234", "<nro>1234</nro>"}, {true, " 5 ", "<nro>005</nro>"}, {false, "7", "<nro>7</nro>"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nro);
        TParticipantes t;
        t.Writer.Opcoes().PreencherNumeroLogradouro = c.Preencher;
        t.NFe.Emit.enderEmit.nro = QString::fromLatin1(c.nro);
        EXPECT_EQ(Filho(t.Writer.GerarEnderEmit(), "nro"), QString::fromLatin1(c.Esperado));
        t.NFe.dest.enderDest.nro = QString::fromLatin1(c.nro);
        QString uf;
        EXPECT_EQ(Filho(t.Writer.GerarEnderDest(uf), "nro"), QString::fromLatin1(c.Esperado));
    }
}

TEST(NFeEnderEmit, BadMunicipalityAndStateAreWrittenWithAlerts) {
    TParticipantes t;
    t.NFe.Emit.enderEmit.xLgr.clear();
    t.NFe.Emit.enderEmit.cMun = 3550309;
    t.NFe.Emit.enderEmit.UF = QStringLiteral("XX");
    const QString xml = Xml(t.Writer.GerarEnderEmit());
    EXPECT_TRUE(xml.startsWith(QStringLiteral("<enderEmit><xLgr/><nro>100</nro>"))) << xml.toStdString();
    EXPECT_TRUE(xml.contains(QStringLiteral("<cMun>3550309</cMun><xMun>SAO PAULO</xMun><UF>XX</UF>")))
        << xml.toStdString();
    EXPECT_EQ(t.Alertas(), (QStringList{Alerta("C06", "xLgr", "Logradouro", "Nenhum valor informado"),
                                        Alerta("C10", "cMun", "Código IBGE do município", ConteudoInvalido),
                                        Alerta("C12", "UF", "Sigla da UF", ConteudoInvalido)}));
}

// ---- avulsa

TEST(NFeAvulsa, LeftOutWithoutCNPJ) {
    for (const char* cnpj : {"", "   "}) {
        SCOPED_TRACE(cnpj);
        TParticipantes t;
        t.NFe.avulsa.CNPJ = QString::fromLatin1(cnpj);
        t.NFe.avulsa.xOrgao = QStringLiteral("SEFAZ SP");
        t.NFe.avulsa.repEmi = QStringLiteral("POSTO FISCAL");
        EXPECT_EQ(Xml(t.Writer.GerarAvulsa()), QStringLiteral("-"));
        EXPECT_EQ(t.Alertas(), QStringList());
    }
}

TEST(NFeAvulsa, WritesTaxOfficeFieldsAndChecksState) {
    TParticipantes t;
    TAvulsa& avulsa = t.NFe.avulsa;
    avulsa.CNPJ = QStringLiteral("99888777000100");
    avulsa.xOrgao = QStringLiteral("SEFAZ SP");
    avulsa.matr = QStringLiteral("12345");
    avulsa.xAgente = QStringLiteral("JOSE");
    avulsa.fone = QStringLiteral("(11) 5555-6666");
    avulsa.UF = QStringLiteral("SP");
    avulsa.nDAR = QStringLiteral("777");
    avulsa.dEmi = EncodeDate(2026, 12, 10);
    avulsa.vDAR = Currency(1234.5);
    avulsa.repEmi = QStringLiteral("POSTO FISCAL");
    avulsa.dPag = EncodeDate(2026, 12, 11);
    EXPECT_EQ(Xml(t.Writer.GerarAvulsa()),
              QStringLiteral("<avulsa><CNPJ>99888777000100</CNPJ><xOrgao>SEFAZ SP</xOrgao><matr>12345</matr>"
                             "<xAgente>JOSE</xAgente><fone>1155556666</fone><UF>SP</UF><nDAR>777</nDAR>"
                             "<dEmi>2026-12-10</dEmi><vDAR>1234.50</vDAR><repEmi>POSTO FISCAL</repEmi>"
                             "<dPag>2026-12-11</dPag></avulsa>"));
    EXPECT_EQ(t.Alertas(), QStringList());

    // Optional fields left empty disappear; a state outside the list is written and alerted.
    avulsa.fone.clear();
    avulsa.nDAR.clear();
    avulsa.dEmi = TDateTime();
    avulsa.vDAR = Currency();
    avulsa.dPag = TDateTime();
    avulsa.UF = QStringLiteral("XX");
    EXPECT_EQ(Xml(t.Writer.GerarAvulsa()),
              QStringLiteral("<avulsa><CNPJ>99888777000100</CNPJ><xOrgao>SEFAZ SP</xOrgao><matr>12345</matr>"
                             "<xAgente>JOSE</xAgente><UF>XX</UF><repEmi>POSTO FISCAL</repEmi></avulsa>"));
    EXPECT_EQ(t.Alertas(), QStringList{Alerta("D07", "UF", "Sigla da UF", ConteudoInvalido)});
}

// ---- dest

TEST(NFeDest, WritesDomesticRecipientInLayoutOrder) {
    TParticipantes t;
    t.NFe.dest.ISUF = QStringLiteral("100000002");
    t.NFe.dest.IM = QStringLiteral("998877");
    EXPECT_EQ(Xml(t.Writer.GerarDest()),
              QStringLiteral("<dest><CPF>12345678909</CPF><xNome>MARIA DA SILVA</xNome><enderDest>"
                             "<xLgr>AV BRASIL</xLgr><nro>5</nro><xBairro>JARDIM</xBairro><cMun>3304557</cMun>"
                             "<xMun>RIO DE JANEIRO</xMun><UF>RJ</UF><CEP>20040002</CEP><cPais>1058</cPais>"
                             "<xPais>BRASIL</xPais><fone>21999998888</fone></enderDest><indIEDest>9</indIEDest>"
                             "<ISUF>100000002</ISUF><IM>998877</IM><email>maria@exemplo.com.br</email></dest>"));
    EXPECT_EQ(t.Alertas(), QStringList());
}

TEST(NFeDest, ForeignRecipientGetsIdEstrangeiroAndExteriorAddress) {
    TParticipantes t;
    TDest& dest = t.NFe.dest;
    dest.CNPJCPF.clear();
    dest.xNome = QStringLiteral("JOHN SMITH");
    dest.enderDest = TEnderDest();
    dest.enderDest.xLgr = QStringLiteral("5TH AVENUE");
    dest.enderDest.nro = QStringLiteral("10");
    dest.enderDest.xBairro = QStringLiteral("MANHATTAN");
    dest.enderDest.xMun = QStringLiteral("NEW YORK");
    dest.enderDest.UF = QStringLiteral("NY");
    dest.enderDest.cPais = 2496;  // United States
    dest.enderDest.xPais = QStringLiteral("ESTADOS UNIDOS");
    dest.email.clear();
    EXPECT_EQ(Xml(t.Writer.GerarDest()),
              QStringLiteral("<dest><idEstrangeiro/><xNome>JOHN SMITH</xNome><enderDest><xLgr>5TH AVENUE</xLgr>"
                             "<nro>10</nro><xBairro>MANHATTAN</xBairro><cMun>9999999</cMun><xMun>EXTERIOR</xMun>"
                             "<UF>EX</UF><cPais>2496</cPais><xPais>ESTADOS UNIDOS</xPais></enderDest>"
                             "<indIEDest>9</indIEDest></dest>"));
    EXPECT_EQ(t.Alertas(), QStringList());
}

TEST(NFeDest, IdentificationFollowsForeignDocumentCountryAndVersion) {
    struct {
        double versao;
        int cPais;
        const char* idEstrangeiro;
        const char* Esperado;
    } const casos[] = {
        {4.00, 1058, "", "<CPF>12345678909</CPF>"},
        {4.00, 0, "", "<CPF>12345678909</CPF>"},
        {4.00, 1058, "AB123", "<idEstrangeiro>AB123</idEstrangeiro>"},
        {4.00, 2496, "", "<idEstrangeiro/>"},
        {2.00, 2496, "AB123", "<CPF>12345678909</CPF>"},  // below 3.00 always CNPJ or CPF
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Esperado);
        SCOPED_TRACE(c.versao);
        TParticipantes t;
        t.NFe.infNFe.versao = c.versao;
        t.NFe.dest.enderDest.cPais = c.cPais;
        t.NFe.dest.idEstrangeiro = QString::fromLatin1(c.idEstrangeiro);
        const TKitXmlElement dest = t.Writer.GerarDest();
        EXPECT_EQ(Xml(dest.FirstChild()), QString::fromLatin1(c.Esperado));
    }
}

TEST(NFeDest, NFCeRecipientNeedsNoDocumentNameOrAddress) {
    TParticipantes t;
    t.NFe.ide.mod = 65;
    t.NFe.dest = TDest();
    t.NFe.dest.CNPJCPF = QStringLiteral("12345678909");
    t.NFe.dest.indIEDest = TindIEDest::c9;
    EXPECT_EQ(Xml(t.Writer.GerarDest()), QStringLiteral("<dest><CPF>12345678909</CPF><indIEDest>9</indIEDest></dest>"));
    t.NFe.dest.CNPJCPF.clear();
    t.NFe.dest.enderDest.UF = QStringLiteral("EX");
    EXPECT_EQ(Xml(t.Writer.GerarDest()), QStringLiteral("<dest><indIEDest>9</indIEDest></dest>"));
    EXPECT_EQ(t.Alertas(), QStringList());

    // The same empty recipient on an NF-e: every required field, address included.
    TParticipantes nfe;
    nfe.NFe.dest = TDest();
    EXPECT_EQ(Filhos(nfe.Writer.GerarDest()), QStringLiteral("CNPJ|xNome|enderDest|indIEDest"));
    EXPECT_TRUE(nfe.Alertas().contains(Alerta("E04", "xNome", "Razão social ou Nome", "Nenhum valor informado")));
    EXPECT_TRUE(nfe.Alertas().contains(Alerta("E06", "xLgr", "Logradouro", "Nenhum valor informado")));
}

// Only an empty street leaves the NFC-e recipient's address out: blanks are a
// street not filled in, written and alerted.
TEST(TNFeXmlWriterParticipantes, NFCeRecipientAddressWithBlankStreetIsWrittenAndAlerted) {
    TParticipantes t;
    t.NFe.ide.mod = 65;
    t.NFe.dest.enderDest.xLgr = QStringLiteral("   ");
    const TKitXmlElement dest = t.Writer.GerarDest();
    EXPECT_EQ(Filhos(dest), QStringLiteral("CPF|xNome|enderDest|indIEDest|email"));
    EXPECT_TRUE(Filho(dest, "enderDest").startsWith(QStringLiteral("<enderDest><xLgr/><nro>5</nro>")));
    EXPECT_EQ(t.Alertas(), QStringList{Alerta("E06", "xLgr", "Logradouro", "Nenhum valor informado")});

    t.NFe.dest.enderDest.xLgr.clear();
    EXPECT_EQ(Filhos(t.Writer.GerarDest()), QStringLiteral("CPF|xNome|indIEDest|email"));
}

TEST(NFeDest, HomologationNameIsWrittenAndKeptInModel) {
    const QString homologacao = QStringLiteral("NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL");
    TParticipantes t;
    t.NFe.ide.tpAmb = taHomologacao;
    EXPECT_EQ(Filho(t.Writer.GerarDest(), "xNome"),
              QStringLiteral("<xNome>") + homologacao + QStringLiteral("</xNome>"));
    EXPECT_EQ(t.NFe.dest.xNome, homologacao);

    TParticipantes producao;
    EXPECT_EQ(Filho(producao.Writer.GerarDest(), "xNome"), QStringLiteral("<xNome>MARIA DA SILVA</xNome>"));
    EXPECT_EQ(producao.NFe.dest.xNome, QStringLiteral("MARIA DA SILVA"));
}

TEST(NFeDest, RecipientRegistrationFollowsIndicatorModelAndVersion) {
    struct {
        double versao;
        int mod;
        TindIEDest indIEDest;
        const char* IE;
        const char* Esperado;
    } const casos[] = {
        {4.00, 55, TindIEDest::c1, "12.345.678-9", "<IE>123456789</IE>"},
        {4.00, 55, TindIEDest::c1, "ISENTO", "<IE>ISENTO</IE>"},
        {4.00, 55, TindIEDest::c2, "123456789", "-"},  // contributor without registration: never
        {4.00, 55, TindIEDest::c9, "", "-"},
        {4.00, 55, TindIEDest::c9, "   ", "<IE/>"},
        {4.00, 65, TindIEDest::c9, "   ", "-"},
        {2.00, 55, TindIEDest::c9, "", "<IE/>"},  // below 3.00 always written
        {2.00, 55, TindIEDest::c2, "", "<IE/>"},  // below 3.10 the indicator is reset to 1
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.IE);
        SCOPED_TRACE(c.versao);
        SCOPED_TRACE(c.mod);
        TParticipantes t;
        t.NFe.infNFe.versao = c.versao;
        t.NFe.ide.mod = c.mod;
        t.NFe.dest.indIEDest = c.indIEDest;
        t.NFe.dest.IE = QString::fromLatin1(c.IE);
        EXPECT_EQ(Filho(t.Writer.GerarDest(), "IE"), QString::fromLatin1(c.Esperado));
    }
}

TEST(NFeDest, BelowLayout310IndicatorIsResetInModelAndNotWritten) {
    TParticipantes t;
    t.NFe.infNFe.versao = 3.00;
    t.NFe.dest.indIEDest = TindIEDest::c2;
    t.NFe.dest.IE = QStringLiteral("123456789");
    const TKitXmlElement dest = t.Writer.GerarDest();
    EXPECT_EQ(Filhos(dest), QStringLiteral("CPF|xNome|enderDest|IE|email"));
    EXPECT_EQ(t.NFe.dest.indIEDest, TindIEDest::c1);
}

TEST(NFeDest, RegistrationChecksUseAddressStateAndSuframaDigit) {
    struct {
        const char* UF;
        const char* IE;
        const char* ISUF;
        QStringList Alertas;
    } const casos[] = {
        {"SP", "110.042.490.114", "100000002", {}},
        {"RJ", "110.042.490.114", "", {Alerta("E17", "IE", "Inscrição Estadual", ConteudoInvalido)}},
        {"RJ", "ISENTO", "100000003", {Alerta("E18", "ISUF", "Inscrição na SUFRAMA", ConteudoInvalido)}},
        {"SP", "P-01100424.3/002", "", {}},  // rural producer: the "P" picks the rural rule
        {"SP", "011004243002", "", {Alerta("E17", "IE", "Inscrição Estadual", ConteudoInvalido)}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.UF);
        SCOPED_TRACE(c.IE);
        TParticipantes t;
        t.Writer.Opcoes().ConferirInscricaoEstadual = true;
        t.NFe.dest.enderDest.UF = QString::fromLatin1(c.UF);
        t.NFe.dest.indIEDest = TindIEDest::c1;
        t.NFe.dest.IE = QString::fromLatin1(c.IE);
        t.NFe.dest.ISUF = QString::fromLatin1(c.ISUF);
        t.Writer.GerarDest();
        EXPECT_EQ(t.Alertas(), c.Alertas);
    }

    // Unchecked by default.
    TParticipantes t;
    t.NFe.dest.indIEDest = TindIEDest::c1;
    t.NFe.dest.IE = QStringLiteral("110.042.490.114");
    t.NFe.dest.ISUF = QStringLiteral("100000003");
    t.Writer.GerarDest();
    EXPECT_EQ(t.Alertas(), QStringList());
}

TEST(NFeDest, CountryCodeWithWrongCheckDigitIsAlerted) {
    TParticipantes t;
    t.NFe.dest.enderDest.cPais = 2398;  // 4·2 + 3·3 + 2·9 = 35, remainder 2: the digit is 9
    const TKitXmlElement dest = t.Writer.GerarDest();
    EXPECT_EQ(Filho(dest.FirstChild(QStringLiteral("enderDest")), "cPais"), QStringLiteral("<cPais>2398</cPais>"));
    EXPECT_EQ(t.Alertas(), QStringList{Alerta("E14", "cPais", "Código do País", ConteudoInvalido)});
}

// ---- retirada and entrega

TEST(NFeRetiradaEntrega, LeftOutWithoutStreet) {
    for (const char* xLgr : {"", "  "}) {
        SCOPED_TRACE(xLgr);
        TParticipantes t;
        PreencherLocal(t.NFe.retirada);
        PreencherLocal(t.NFe.entrega);
        t.NFe.retirada.xLgr = QString::fromLatin1(xLgr);
        t.NFe.entrega.xLgr = QString::fromLatin1(xLgr);
        EXPECT_EQ(Xml(t.Writer.GerarRetirada()), QStringLiteral("-"));
        EXPECT_EQ(Xml(t.Writer.GerarEntrega()), QStringLiteral("-"));
        EXPECT_EQ(t.Alertas(), QStringList());
    }
}

// The twins differ only in element name and the letter of their field IDs.
TEST(NFeRetiradaEntrega, TwinsWriteTheSameFieldsUnderTheirOwnIDs) {
    struct {
        const char* Nome;
        TKitXmlElement (TNFeXmlWriter::*Gerar)();
        TRetirada TNFe::*Local;
        const char* IdCNPJ;
        const char* IdCPF;
        const char* IdMun;
    } const casos[] = {
        {"retirada", &TNFeXmlWriter::GerarRetirada, &TNFe::retirada, "F02", "F02a", "F07"},
        {"entrega", &TNFeXmlWriter::GerarEntrega, &TNFe::entrega, "G02", "G02a", "G07"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        TParticipantes t;
        PreencherLocal(t.NFe.*c.Local);
        const QString nome = QString::fromLatin1(c.Nome);
        // The document is not zero-filled: "123" stays a short CPF.
        EXPECT_EQ(Xml((t.Writer.*c.Gerar)()),
                  u'<' + nome +
                      QStringLiteral(
                          "><CPF>123</CPF><xNome>DEPOSITO</xNome><xLgr>RUA B</xLgr><nro>7</nro><xBairro>B</xBairro>"
                          "<cMun>3550309</cMun><xMun>SAO PAULO</xMun><UF>SP</UF><CEP>01310100</CEP>"
                          "<cPais>1058</cPais><xPais>BRASIL</xPais><fone>1122223333</fone><email>dep@x.com</email>"
                          "<IE>1234</IE></") +
                      nome + u'>');
        const QString idDuplo = QString::fromLatin1(c.IdCNPJ) + u'-' + QString::fromLatin1(c.IdCPF);
        EXPECT_EQ(t.Alertas(),
                  (QStringList{Alerta(c.IdCPF, "CPF", "CPF", ConteudoInvalido),
                               Alerta(idDuplo.toLatin1().constData(), "CNPJ-CPF", "CNPJ/CPF", ConteudoInvalido),
                               Alerta(c.IdMun, "cMun", "Código IBGE do município", ConteudoInvalido)}));
    }
}

TEST(NFeRetiradaEntrega, PlacesFollowTheIssuerCountry) {
    TParticipantes t;
    PreencherLocal(t.NFe.retirada);
    t.NFe.retirada.cPais = 0;
    t.NFe.Emit.enderEmit.cPais = 2496;
    const QString xml = Xml(t.Writer.GerarRetirada());
    EXPECT_TRUE(
        xml.contains(QStringLiteral("<cMun>9999999</cMun><xMun>EXTERIOR</xMun><UF>EX</UF><CEP>01310100</CEP>"
                                    "<xPais>BRASIL</xPais>")))
        << xml.toStdString();
}

// The addresses, filled as a taxpayer would, against the named types of the
// published schema (xmllint): order, patterns and lengths of every field.
TEST(NFeRetiradaEntrega, AddressesValidateAgainstTheLayoutSchema) {
    const QString esquemas = QdTeste::PastaEsquemas() + QStringLiteral("/PL_010_V1.30/");
    QdTeste::TPastaTemporaria pasta;
    const QString xsd = pasta.Arquivo(QStringLiteral("enderecos.xsd"));
    QdTeste::GravarArquivo(
        xsd,
        QStringLiteral(
            "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" "
            "xmlns=\"http://www.portalfiscal.inf.br/nfe\" targetNamespace=\"http://www.portalfiscal.inf.br/nfe\" "
            "elementFormDefault=\"qualified\">"
            "<xs:include schemaLocation=\"%1leiauteNFe_v4.00.xsd\"/>"
            "<xs:element name=\"enderEmit\" type=\"TEnderEmi\"/><xs:element name=\"enderDest\" type=\"TEndereco\"/>"
            "<xs:element name=\"retirada\" type=\"TLocal\"/><xs:element name=\"entrega\" type=\"TLocal\"/>"
            "</xs:schema>")
            .arg(esquemas)
            .toUtf8());

    TParticipantes t;
    t.Writer.Opcoes().PreencherNumeroLogradouro = true;
    PreencherLocal(t.NFe.retirada);
    t.NFe.retirada.CNPJCPF = QStringLiteral("11.222.333/0001-81");
    t.NFe.retirada.cMun = 3550308;
    PreencherLocal(t.NFe.entrega);
    t.NFe.entrega.CNPJCPF = QStringLiteral("123.456.789-09");
    t.NFe.entrega.cMun = 3550308;
    t.NFe.entrega.xCpl = QStringLiteral("GALPAO 3");
    // The schema wants two characters where the layout's table allows one.
    t.NFe.retirada.xBairro = t.NFe.entrega.xBairro = QStringLiteral("BOM RETIRO");
    QString uf;
    QList<TKitXmlElement> grupos{t.Writer.GerarEnderEmit(), t.Writer.GerarEnderDest(uf), t.Writer.GerarRetirada(),
                                 t.Writer.GerarEntrega()};
    TEnderDest& exterior = t.NFe.dest.enderDest;
    exterior.cPais = 2496;
    exterior.xPais = QStringLiteral("ESTADOS UNIDOS");
    exterior.CEP = 0;
    grupos << t.Writer.GerarEnderDest(uf);

    for (int i = 0; i < grupos.size(); ++i) {
        const QByteArray xml = grupos[i].Xml();
        SCOPED_TRACE(xml.toStdString());
        ASSERT_FALSE(xml.isEmpty());
        EXPECT_EQ(ErrosDoGrupo(xsd, xml, pasta.Arquivo(QStringLiteral("grupo%1.xml").arg(i))), QString());
    }
    EXPECT_EQ(t.Alertas(), QStringList());
}

// ---- autXML

TEST(NFeAutXML, OneZeroFilledDocumentPerEntry) {
    TParticipantes t;
    EXPECT_EQ(Xmls(t.Writer.GerarAutXML()), QStringList());
    for (const char* doc : {"11.222.333/0001-81", "123.456.789-09", "191"})
        t.NFe.autXML.New().CNPJCPF = QString::fromLatin1(doc);
    EXPECT_EQ(Xmls(t.Writer.GerarAutXML()), (QStringList{QStringLiteral("<autXML><CNPJ>11222333000181</CNPJ></autXML>"),
                                                         QStringLiteral("<autXML><CPF>12345678909</CPF></autXML>"),
                                                         QStringLiteral("<autXML><CPF>00000000191</CPF></autXML>")}));
    EXPECT_EQ(t.Alertas(), QStringList());
}

TEST(NFeAutXML, MoreThanTenAreAllWrittenWithOneAlert) {
    struct {
        int Quantidade;
        QStringList Alertas;
    } const casos[] = {
        {10, {}},
        {11, {Alerta("G50", "autXML", "", "Número de ocorrências maior que o máximo permitido - Máximo 10")}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Quantidade);
        TParticipantes t;
        for (int i = 0; i < c.Quantidade; ++i) t.NFe.autXML.New().CNPJCPF = QStringLiteral("11222333000181");
        EXPECT_EQ(t.Writer.GerarAutXML().size(), c.Quantidade);
        EXPECT_EQ(t.Alertas(), c.Alertas);
    }
}

// ---- agropecuario

TEST(NFeAgropecuario, LeftOutWithoutPesticideOrGuide) {
    TParticipantes t;
    t.NFe.agropecuario.guiaTransito.UFGuia = QStringLiteral("SP");
    t.NFe.agropecuario.guiaTransito.nGuia = QStringLiteral("4567");
    EXPECT_EQ(Xml(t.Writer.GerarAgropecuario()), QStringLiteral("-"));
}

TEST(NFeAgropecuario, PesticidesTakePrecedenceOverGuide) {
    TParticipantes t;
    Tagropecuario& agro = t.NFe.agropecuario;
    agro.guiaTransito.tpGuia = TtpGuia::c1;
    agro.guiaTransito.nGuia = QStringLiteral("4567");
    for (const char* receita : {"REC-1", "REC-2"}) {
        TdefensivoCollectionItem& d = agro.defensivo.New();
        d.nReceituario = QString::fromLatin1(receita);
        d.CPFRespTec = QStringLiteral("12345678909");
    }
    EXPECT_EQ(Xml(t.Writer.GerarAgropecuario()),
              QStringLiteral("<agropecuario><defensivo><nReceituario>REC-1</nReceituario>"
                             "<CPFRespTec>12345678909</CPFRespTec></defensivo><defensivo>"
                             "<nReceituario>REC-2</nReceituario><CPFRespTec>12345678909</CPFRespTec></defensivo>"
                             "</agropecuario>"));
    EXPECT_EQ(t.Alertas(), QStringList());
}

TEST(NFeAgropecuario, WritesTransitGuide) {
    TParticipantes t;
    TguiaTransito& guia = t.NFe.agropecuario.guiaTransito;
    guia.tpGuia = TtpGuia::c3;
    guia.UFGuia = QStringLiteral("MT");
    guia.nGuia = QStringLiteral("4567");
    EXPECT_EQ(Xml(t.Writer.GerarAgropecuario()),
              QStringLiteral("<agropecuario><guiaTransito><tpGuia>3</tpGuia><UFGuia>MT</UFGuia><nGuia>4567</nGuia>"
                             "</guiaTransito></agropecuario>"));
    guia.serieGuia = QStringLiteral("A1");
    EXPECT_TRUE(
        Xml(t.Writer.GerarAgropecuario()).contains(QStringLiteral("<UFGuia>MT</UFGuia><serieGuia>A1</serieGuia>")));
    EXPECT_EQ(t.Alertas(), QStringList());
}

TEST(NFeAgropecuario, MoreThanTwentyPesticidesAreAllWrittenWithOneAlert) {
    struct {
        int Quantidade;
        QStringList Alertas;
    } const casos[] = {
        {20, {}},
        {21, {Alerta("ZF02", "defensivo", "", "Número de ocorrências maior que o máximo permitido - Máximo 20")}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Quantidade);
        TParticipantes t;
        for (int i = 0; i < c.Quantidade; ++i) {
            TdefensivoCollectionItem& d = t.NFe.agropecuario.defensivo.New();
            d.nReceituario = QStringLiteral("REC");
            d.CPFRespTec = QStringLiteral("12345678909");
        }
        const TKitXmlElement agro = t.Writer.GerarAgropecuario();
        int escritos = 0;
        for (TKitXmlElement e = agro.FirstChild(QStringLiteral("defensivo")); !e.IsNull();
             e = e.NextSibling(QStringLiteral("defensivo")))
            ++escritos;
        EXPECT_EQ(escritos, c.Quantidade);
        EXPECT_EQ(t.Alertas(), c.Alertas);
    }
}

// ---- address normalisation

class NFeAjustarExterior : public ::testing::Test {
protected:
    NFeAjustarExterior() {
        QdTeste::GravarArquivo(Pasta.Arquivo(QStringLiteral("KitIBGE.txt")),
                               QStringLiteral("3550308;SP;São Paulo\n3304557;RJ;Rio de Janeiro\n").toUtf8());
        t.Writer.Opcoes().PathArquivoMunicipios = Pasta.Caminho();
    }
    ~NFeAjustarExterior() override { LiberarTabelaIBGE(); }

    QdTeste::TPastaTemporaria Pasta;
    TParticipantes t;
};

TEST_F(NFeAjustarExterior, AbroadAndTableCompleteMunicipalityAndState) {
    struct {
        bool Normatizar;
        int cPais;
        int cMun;
        const char* xMun;
        const char* UF;
        int cMunEsperado;
        const char* xMunEsperado;
        const char* UFEsperada;
    } const casos[] = {
        {false, 1058, 0, "São Paulo", "SP", 0, "São Paulo", "SP"},
        {false, 2496, 3550308, "São Paulo", "SP", 9999999, "EXTERIOR", "EX"},
        {true, 1058, 0, "SAO PAULO", "SP", 3550308, "SAO PAULO", "SP"},  // by name and state
        {true, 1058, 0, "Cidade Nenhuma", "SP", 0, "Cidade Nenhuma", "SP"},
        {true, 1058, 3304557, "", "", 3304557, "Rio de Janeiro", "RJ"},  // by code
        {true, 1058, 3550309, "", "SP", 3550309, "", ""},                // unknown code empties both
        {true, 1058, 3550308, "SAMPA", "XX", 3550308, "SAMPA", "XX"},    // nothing to complete
        {true, 2496, 0, "", "", 9999999, "EXTERIOR", "EX"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.xMun);
        SCOPED_TRACE(c.cMun);
        t.Writer.Opcoes().NormatizarMunicipios = c.Normatizar;
        int cMun = c.cMun;
        QString xMun = QString::fromUtf8(c.xMun), uf = QString::fromLatin1(c.UF);
        t.Writer.AjustarExterior(c.cPais, cMun, xMun, uf);
        EXPECT_EQ(cMun, c.cMunEsperado);
        EXPECT_EQ(xMun, QString::fromUtf8(c.xMunEsperado));
        EXPECT_EQ(uf, QString::fromLatin1(c.UFEsperada));
    }
}

TEST_F(NFeAjustarExterior, RecipientAddressIsWrittenWithCompletedValuesAndStateChecksRegistration) {
    t.Writer.Opcoes().NormatizarMunicipios = true;
    t.Writer.Opcoes().ConferirInscricaoEstadual = true;
    t.NFe.dest.enderDest.xMun.clear();
    t.NFe.dest.enderDest.UF.clear();
    t.NFe.dest.enderDest.cMun = 3550308;
    t.NFe.dest.indIEDest = TindIEDest::c1;
    t.NFe.dest.IE = QStringLiteral("110.042.490.114");  // valid in SP only
    const QString xml = Xml(t.Writer.GerarDest());
    EXPECT_TRUE(xml.contains(QStringLiteral("<cMun>3550308</cMun><xMun>Sao Paulo</xMun><UF>SP</UF>")))
        << xml.toStdString();
    EXPECT_EQ(t.Alertas(), QStringList());
}

TEST_F(NFeAjustarExterior, UnreadableTableRaisesOnLookUpByCode) {
    QdTeste::TPastaTemporaria vazia;
    t.Writer.Opcoes().NormatizarMunicipios = true;
    t.Writer.Opcoes().PathArquivoMunicipios = vazia.Caminho();
    t.NFe.Emit.enderEmit.xMun.clear();
    EXPECT_TRUE(QdTeste::Lanca<EKitDFeException>([&] { t.Writer.GerarEmit(); },
                                                 QStringLiteral("Arquivo de municípios do IBGE não encontrado: ") +
                                                     vazia.Arquivo(QStringLiteral("KitIBGE.txt"))));
}

}  // namespace tst_KitNFe_XmlWriter_Participantes_impl

#include <KitNFe.Classes.h>
#include <KitNFe.XmlWriter.h>

#include "EscritaNFe.h"

#include <QdTesting.h>

// Tests stay inside the namespace: in a unity batch another test file's
// using-directive could otherwise make these helper names ambiguous.
namespace tst_KitNFe_XmlWriter_Totais_impl {

// A model of layout 4.00 and its writer; the groups are called one by one.
using TTotais = TEscritaNFe;

QStringList Linhas(std::initializer_list<QString> Alertas) { return QStringList(Alertas); }

const char* const NenhumValor = "Nenhum valor informado";
const char* const ConteudoInvalido = "Conteúdo inválido";

// Every amount of ICMSTot, in the layout's order.
// clang-format off
Currency TICMSTot::* const CamposICMSTot[] = {
    &TICMSTot::vBC, &TICMSTot::vICMS, &TICMSTot::vICMSDeson, &TICMSTot::vFCPUFDest, &TICMSTot::vICMSUFDest,
    &TICMSTot::vICMSUFRemet, &TICMSTot::vFCP, &TICMSTot::vBCST, &TICMSTot::vST, &TICMSTot::vFCPST,
    &TICMSTot::vFCPSTRet, &TICMSTot::vProd, &TICMSTot::vFrete, &TICMSTot::vSeg, &TICMSTot::vDesc, &TICMSTot::vII,
    &TICMSTot::vIPI, &TICMSTot::vIPIDevol, &TICMSTot::vPIS, &TICMSTot::vCOFINS, &TICMSTot::vOutro, &TICMSTot::vNF,
    &TICMSTot::vTotTrib, &TICMSTot::vICMSMono, &TICMSTot::vICMSMonoReten, &TICMSTot::vICMSMonoRet,
    &TICMSTot::qBCMono, &TICMSTot::qBCMonoReten, &TICMSTot::qBCMonoRet,
};
// clang-format on

// Every ICMSTot value set, each to a different amount.
void PreencherICMSTot(TICMSTot& T) {
    int valor = 1;
    for (auto campo : CamposICMSTot) T.*campo = Currency(valor++);
}

TEST(TNFeXmlWriterTotais, TotalOfPlainSaleHoldsICMSTotOnly) {
    TTotais t;
    TICMSTot& tot = t.NFe.total.ICMSTot;
    tot.vBC = Currency(100);
    tot.vICMS = Currency(18);
    tot.vProd = Currency(100);
    tot.vNF = Currency(100);
    tot.vICMSUFDest = Currency(5);
    tot.qBCMono = Currency(1.5);
    tot.vTotTrib = Currency(12.34);
    t.NFe.total.ISSQNtot.vDeducao = Currency(7);  // not among the values that open ISSQNtot
    t.NFe.total.ISSQNtot.dCompet = EncodeDate(2026, 12, 13);
    EXPECT_EQ(Xml(t.Writer.GerarTotal()),
              QStringLiteral("<total><ICMSTot><vBC>100.00</vBC><vICMS>18.00</vICMS><vICMSDeson>0.00</vICMSDeson>"
                             "<vICMSUFDest>5.00</vICMSUFDest><vFCP>0.00</vFCP><vBCST>0.00</vBCST><vST>0.00</vST>"
                             "<vFCPST>0.00</vFCPST><vFCPSTRet>0.00</vFCPSTRet><qBCMono>1.50</qBCMono>"
                             "<vProd>100.00</vProd><vFrete>0.00</vFrete><vSeg>0.00</vSeg><vDesc>0.00</vDesc>"
                             "<vII>0.00</vII><vIPI>0.00</vIPI><vIPIDevol>0.00</vIPIDevol><vPIS>0.00</vPIS>"
                             "<vCOFINS>0.00</vCOFINS><vOutro>0.00</vOutro><vNF>100.00</vNF>"
                             "<vTotTrib>12.34</vTotTrib></ICMSTot></total>"));
    EXPECT_EQ(t.Alertas(), QStringList());
}

TEST(TNFeXmlWriterTotais, ICMSTotFieldsFollowLayoutVersion) {
    struct {
        double Versao;
        bool Preenchido;
        const char* Filhos;
    } const casos[] = {
        {4.00, true,
         "vBC|vICMS|vICMSDeson|vFCPUFDest|vICMSUFDest|vICMSUFRemet|vFCP|vBCST|vST|vFCPST|vFCPSTRet|qBCMono|vICMSMono|"
         "qBCMonoReten|vICMSMonoReten|qBCMonoRet|vICMSMonoRet|vProd|vFrete|vSeg|vDesc|vII|vIPI|vIPIDevol|vPIS|vCOFINS|"
         "vOutro|vNF|vTotTrib"},
        // Zero optional values disappear, zero required ones stay.
        {4.00, false,
         "vBC|vICMS|vICMSDeson|vFCP|vBCST|vST|vFCPST|vFCPSTRet|vProd|vFrete|vSeg|vDesc|vII|vIPI|vIPIDevol|vPIS|vCOFINS|"
         "vOutro|vNF"},
        {3.10, true,
         "vBC|vICMS|vICMSDeson|vFCPUFDest|vICMSUFDest|vICMSUFRemet|vBCST|vST|vProd|vFrete|vSeg|vDesc|vII|vIPI|vPIS|"
         "vCOFINS|vOutro|vNF|vTotTrib"},
        {3.00, true, "vBC|vICMS|vBCST|vST|vProd|vFrete|vSeg|vDesc|vII|vIPI|vPIS|vCOFINS|vOutro|vNF|vTotTrib"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Versao);
        SCOPED_TRACE(c.Preenchido);
        TTotais t;
        t.NFe.infNFe.versao = c.Versao;
        if (c.Preenchido) PreencherICMSTot(t.NFe.total.ICMSTot);
        EXPECT_EQ(Filhos(t.Writer.GerarICMSTot()), QString::fromLatin1(c.Filhos));
    }
}

TEST(TNFeXmlWriterTotais, TotalAppendsIssqnRetTribAndVNFTotInOrder) {
    TTotais t;
    t.NFe.total.ISSQNtot.vServ = Currency(100);
    t.NFe.total.ISSQNtot.dCompet = EncodeDate(2026, 12, 13);
    t.NFe.total.retTrib.vIRRF = Currency(1.5);
    t.NFe.total.vNFTot = Currency(1234.5);
    const TKitXmlElement total = t.Writer.GerarTotal();
    EXPECT_EQ(Filhos(total), QStringLiteral("ICMSTot|ISSQNtot|retTrib|vNFTot"));
    EXPECT_EQ(Xml(total.FirstChild(QStringLiteral("vNFTot"))), QStringLiteral("<vNFTot>1234.50</vNFTot>"));
}

TEST(TNFeXmlWriterTotais, ISSQNtotWrittenOnlyWithServiceValues) {
    struct {
        const char* Nome;
        double Versao;
        Currency vServ, vISS, vDeducao;
        TDateTime dCompet;
        TcRegTrib cRegTrib;
        const char* Esperado;
        QStringList Alertas;
    } const casos[] = {
        {"SemValoresDeServico",
         4.00,
         Currency(0),
         Currency(0),
         Currency(5),
         EncodeDate(2026, 12, 1),
         TcRegTrib::c6,
         "-",
         {}},
        {"Completo",
         4.00,
         Currency(100),
         Currency(5),
         Currency(2.5),
         EncodeDate(2026, 12, 1),
         TcRegTrib::c6,
         "<ISSQNtot><vServ>100.00</vServ><vISS>5.00</vISS><dCompet>2026-12-01</dCompet><vDeducao>2.50</vDeducao>"
         "<cRegTrib>6</cRegTrib></ISSQNtot>",
         {}},
        {"SemRegimeEspecial",
         4.00,
         Currency(100),
         Currency(0),
         Currency(0),
         EncodeDate(2026, 12, 1),
         TcRegTrib::c0,
         "<ISSQNtot><vServ>100.00</vServ><dCompet>2026-12-01</dCompet></ISSQNtot>",
         {}},
        {"CompetenciaZero",
         4.00,
         Currency(100),
         Currency(0),
         Currency(0),
         TDateTime(),
         TcRegTrib::c0,
         "<ISSQNtot><vServ>100.00</vServ><dCompet/></ISSQNtot>",
         {Alerta("W22a", "dCompet", "Data da Prestação do Serviço", NenhumValor)}},
        {"AntesDe310",
         3.00,
         Currency(0),
         Currency(5),
         Currency(2.5),
         TDateTime(),
         TcRegTrib::c6,
         "<ISSQNtot><vISS>5.00</vISS></ISSQNtot>",
         {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        TTotais t;
        t.NFe.infNFe.versao = c.Versao;
        TISSQNtot& iss = t.NFe.total.ISSQNtot;
        iss.vServ = c.vServ;
        iss.vISS = c.vISS;
        iss.vDeducao = c.vDeducao;
        iss.dCompet = c.dCompet;
        iss.cRegTrib = c.cRegTrib;
        EXPECT_EQ(Xml(t.Writer.GerarISSQNtot()), QString::fromUtf8(c.Esperado));
        EXPECT_EQ(t.Alertas(), c.Alertas);
    }
}

TEST(TNFeXmlWriterTotais, RetTribWrittenWhenAnyRetentionIsPositive) {
    TTotais t;
    EXPECT_EQ(Xml(t.Writer.GerarRetTrib()), QStringLiteral("-"));
    t.NFe.total.retTrib.vRetPrev = Currency(3);
    t.NFe.total.retTrib.vRetCSLL = Currency(0.99);
    EXPECT_EQ(Xml(t.Writer.GerarRetTrib()),
              QStringLiteral("<retTrib><vRetCSLL>0.99</vRetCSLL><vRetPrev>3.00</vRetPrev></retTrib>"));
}

TEST(TNFeXmlWriterTotais, TranspWithOnlyModFreteHoldsModFrete) {
    TTotais t;
    t.NFe.transp.modFrete = TmodFrete::c9;
    EXPECT_EQ(Xml(t.Writer.GerarTransp()), QStringLiteral("<transp><modFrete>9</modFrete></transp>"));
}

TEST(TNFeXmlWriterTotais, TranspKeepsLayoutOrderOfItsGroups) {
    TTotais t;
    TTransp& transp = t.NFe.transp;
    transp.transporta.xNome = QStringLiteral("TRANSPORTES LTDA");
    transp.retTransp.cMunFG = 3550308;
    transp.veicTransp.placa = QStringLiteral("ABC1D23");
    transp.reboque.New().placa = QStringLiteral("DEF4G56");
    transp.reboque.New().placa = QStringLiteral("HIJ7K89");
    transp.vagao = QStringLiteral("VG1");
    transp.balsa = QStringLiteral("BL1");
    transp.vol.New().qVol = 3;
    EXPECT_EQ(Filhos(t.Writer.GerarTransp()),
              QStringLiteral("modFrete|transporta|retTransp|veicTransp|reboque|reboque|vagao|balsa|vol"));
}

TEST(TNFeXmlWriterTotais, TransportaWritesPartyRegistrationAndState) {
    struct {
        const char* Nome;
        const char* CNPJCPF;
        const char* IE;
        const char* UF;
        const char* Esperado;
        QStringList Alertas;
    } const casos[] = {
        {"CNPJIsento",
         "11.222.333/0001-81",
         " ISENTO ",
         "SP",
         "<transporta><CNPJ>11222333000181</CNPJ><xNome>TRANSPORTES LTDA</xNome><IE>ISENTO</IE>"
         "<xMun>SAO PAULO</xMun><UF>SP</UF></transporta>",
         {}},
        {"CPFInscricaoPontuada",
         "529.982.247-25",
         "12.345.678-9",
         "EX",
         "<transporta><CPF>52998224725</CPF><xNome>TRANSPORTES LTDA</xNome><IE>123456789</IE>"
         "<xMun>SAO PAULO</xMun><UF>EX</UF></transporta>",
         {}},
        {"SemDocumentoESemUF",
         "  ",
         "",
         " ",
         "<transporta><xNome>TRANSPORTES LTDA</xNome><xMun>SAO PAULO</xMun></transporta>",
         {}},
        // Twelve characters or more make a CNPJ, filled with zeros to fourteen.
        {"CNPJCurto",
         "1234567890123",
         "",
         "XX",
         "<transporta><CNPJ>01234567890123</CNPJ><xNome>TRANSPORTES LTDA</xNome><xMun>SAO PAULO</xMun>"
         "<UF>XX</UF></transporta>",
         {Alerta("X04", "CNPJ", "CNPJ", ConteudoInvalido), Alerta("X10", "UF", "Sigla da UF", ConteudoInvalido)}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        TTotais t;
        TTransporta& tr = t.NFe.transp.transporta;
        tr.CNPJCPF = QString::fromUtf8(c.CNPJCPF);
        tr.xNome = QStringLiteral("TRANSPORTES LTDA");
        tr.IE = QString::fromUtf8(c.IE);
        tr.xMun = QStringLiteral("SAO PAULO");
        tr.UF = QString::fromUtf8(c.UF);
        EXPECT_EQ(Xml(t.Writer.GerarTransporta()), QString::fromUtf8(c.Esperado));
        EXPECT_EQ(t.Alertas(), c.Alertas);
    }
}

TEST(TNFeXmlWriterTotais, TransportaAbsentWhenEveryFieldIsBlank) {
    TTotais t;
    TTransporta& tr = t.NFe.transp.transporta;
    tr.CNPJCPF = tr.xNome = tr.IE = tr.xEnder = tr.xMun = tr.UF = QStringLiteral("  ");
    EXPECT_EQ(Xml(t.Writer.GerarTransporta()), QStringLiteral("-"));
}

TEST(TNFeXmlWriterTotais, TransportaChecksRegistrationOnlyWhenAsked) {
    struct {
        const char* IE;
        bool Conferir;
        bool Alerta;
    } const casos[] = {
        {"110.042.490.114", true, false},  // a valid registration of SP
        {"110.042.490.115", true, true},  {"110.042.490.115", false, false}, {"ISENTO", true, false}, {"", true, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.IE);
        SCOPED_TRACE(c.Conferir);
        TTotais t;
        t.Writer.Opcoes().ConferirInscricaoEstadual = c.Conferir;
        t.NFe.transp.transporta.xNome = QStringLiteral("TRANSPORTES LTDA");
        t.NFe.transp.transporta.IE = QString::fromUtf8(c.IE);
        t.NFe.transp.transporta.UF = QStringLiteral("SP");
        t.Writer.GerarTransporta();
        EXPECT_EQ(t.Alertas(),
                  c.Alerta ? Linhas({Alerta("X07", "IE", "Inscrição Estadual", ConteudoInvalido)}) : QStringList());
    }
}

TEST(TNFeXmlWriterTotais, RetTranspWritesRequiredFieldsAndChecksMunicipality) {
    struct {
        const char* Nome;
        Currency pICMSRet;
        const char* CFOP;
        int cMunFG;
        const char* Esperado;
        QStringList Alertas;
    } const casos[] = {
        {"Nada", Currency(0), " ", 0, "-", {}},
        {"Completo",
         Currency(12),
         "5.353",
         3550308,
         "<retTransp><vServ>0.00</vServ><vBCRet>0.00</vBCRet><pICMSRet>12.00</pICMSRet><vICMSRet>0.00</vICMSRet>"
         "<CFOP>5353</CFOP><cMunFG>3550308</cMunFG></retTransp>",
         {}},
        // The municipality alone opens the group; the empty CFOP is both missing and not digits.
        {"SoMunicipioInvalido",
         Currency(0),
         "",
         3550309,
         "<retTransp><vServ>0.00</vServ><vBCRet>0.00</vBCRet><pICMSRet>0.00</pICMSRet><vICMSRet>0.00</vICMSRet>"
         "<CFOP/><cMunFG>3550309</cMunFG></retTransp>",
         {Alerta("X16", "CFOP", "CFOP", ConteudoInvalido), Alerta("X16", "CFOP", "CFOP", NenhumValor),
          Alerta("X17", "cMunFG", "Código do Município FG", ConteudoInvalido)}},
        {"SoCFOP",
         Currency(0),
         "5353",
         0,
         "<retTransp><vServ>0.00</vServ><vBCRet>0.00</vBCRet><pICMSRet>0.00</pICMSRet><vICMSRet>0.00</vICMSRet>"
         "<CFOP>5353</CFOP><cMunFG>0</cMunFG></retTransp>",
         {Alerta("X17", "cMunFG", "Código do Município FG", ConteudoInvalido)}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        TTotais t;
        TretTransp& ret = t.NFe.transp.retTransp;
        ret.pICMSRet = c.pICMSRet;
        ret.CFOP = QString::fromLatin1(c.CFOP);
        ret.cMunFG = c.cMunFG;
        EXPECT_EQ(Xml(t.Writer.GerarRetTransp()), QString::fromUtf8(c.Esperado));
        EXPECT_EQ(t.Alertas(), c.Alertas);
    }
}

TEST(TNFeXmlWriterTotais, VeicTranspChecksStateAbbreviation) {
    struct {
        const char* Placa;
        const char* UF;
        const char* RNTC;
        const char* Esperado;
        QStringList Alertas;
    } const casos[] = {
        {" ", "", " ", "-", {}},
        {"ABC1D23",
         "SP",
         "12345678",
         "<veicTransp><placa>ABC1D23</placa><UF>SP</UF><RNTC>12345678</RNTC></veicTransp>",
         {}},
        {"",
         "ZZ",
         "",
         "<veicTransp><placa/><UF>ZZ</UF></veicTransp>",
         {Alerta("X19", "placa", "Placa do Veículo", NenhumValor),
          Alerta("X20", "UF", "Sigla da UF", ConteudoInvalido)}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Esperado);
        TTotais t;
        TveicTransp& v = t.NFe.transp.veicTransp;
        v.placa = QString::fromLatin1(c.Placa);
        v.UF = QString::fromLatin1(c.UF);
        v.RNTC = QString::fromLatin1(c.RNTC);
        EXPECT_EQ(Xml(t.Writer.GerarVeicTransp()), QString::fromUtf8(c.Esperado));
        EXPECT_EQ(t.Alertas(), c.Alertas);
    }
}

TEST(TNFeXmlWriterTotais, SixTrailersAreAllWrittenAfterOneOccurrenceAlert) {
    TTotais t;
    for (int i = 1; i <= 6; ++i) {
        TReboqueCollectionItem& r = t.NFe.transp.reboque.New();
        r.placa = QStringLiteral("REB000%1").arg(i);
        r.UF = i == 6 ? QStringLiteral("ZZ") : QStringLiteral("PR");
    }
    const TKitXmlElementos reboques = t.Writer.GerarReboque();
    ASSERT_EQ(reboques.size(), 6);
    EXPECT_EQ(Xml(reboques.last()), QStringLiteral("<reboque><placa>REB0006</placa><UF>ZZ</UF></reboque>"));
    // The limit is checked before the trailers are written, so its alert comes first.
    EXPECT_EQ(
        t.Alertas(),
        Linhas({Alerta("X22", "reboque", "Reboque", "Número de ocorrências maior que o máximo permitido - Máximo 5"),
                Alerta("X24", "UF", "Sigla da UF", ConteudoInvalido)}));
}

TEST(TNFeXmlWriterTotais, FiveTrailersRaiseNoAlert) {
    TTotais t;
    for (int i = 1; i <= 5; ++i) t.NFe.transp.reboque.New().placa = QStringLiteral("REB000%1").arg(i);
    EXPECT_EQ(t.Writer.GerarReboque().size(), 5);
    EXPECT_EQ(t.Alertas(), QStringList());
}

TEST(TNFeXmlWriterTotais, VolWritesZeroQuantityWeightsAndSeals) {
    TTotais t;
    TVolCollectionItem& vazio = t.NFe.transp.vol.New();
    vazio.esp = QStringLiteral("CAIXA");
    vazio.pesoB = Currency(12.5);
    vazio.lacres.New().nLacre = QStringLiteral("L-01");
    vazio.lacres.New().nLacre = QStringLiteral("L-02");
    TVolCollectionItem& cheio = t.NFe.transp.vol.New();
    cheio.qVol = 12;
    cheio.marca = QStringLiteral("ACME");
    cheio.nVol = QStringLiteral("1/12");
    cheio.pesoL = Currency(0.125);
    cheio.lacres.New();
    EXPECT_EQ(Xml(t.Writer.GerarVol()),
              QStringLiteral("<vol><qVol>0</qVol><esp>CAIXA</esp><pesoB>12.500</pesoB>"
                             "<lacres><nLacre>L-01</nLacre></lacres><lacres><nLacre>L-02</nLacre></lacres></vol>"
                             "<vol><qVol>12</qVol><marca>ACME</marca><nVol>1/12</nVol><pesoL>0.125</pesoL>"
                             "<lacres><nLacre/></lacres></vol>"));
    EXPECT_EQ(t.Alertas(), Linhas({Alerta("X34", "nLacre", "Número dos Lacres", NenhumValor)}));
}

TEST(TNFeXmlWriterTotais, CobrAndFatFollowValuesOptionAndVersion) {
    struct {
        const char* Nome;
        double Versao;
        bool Obrigatorios;
        const char* nFat;
        Currency vLiq;
        bool ComDuplicata;
        const char* Esperado;
        QStringList Alertas;
    } const casos[] = {
        {"Nada", 4.00, true, " ", Currency(0), false, "-", {}},
        {"SoLiquidoObrigatorio",
         4.00,
         true,
         "",
         Currency(90),
         false,
         "<cobr><fat><nFat/><vOrig>0.00</vOrig><vDesc>0.00</vDesc><vLiq>90.00</vLiq></fat></cobr>",
         {Alerta("Y03", "nFat", "Número da fatura", NenhumValor)}},
        {"SoLiquidoOpcional", 4.00, false, "", Currency(90), false, "<cobr><fat><vLiq>90.00</vLiq></fat></cobr>", {}},
        {"SoLiquidoAntesDe400", 3.10, true, "", Currency(90), false, "<cobr><fat><vLiq>90.00</vLiq></fat></cobr>", {}},
        {"SoNumero",
         4.00,
         true,
         "001",
         Currency(0),
         false,
         "<cobr><fat><nFat>001</nFat><vOrig>0.00</vOrig><vDesc>0.00</vDesc><vLiq>0.00</vLiq></fat></cobr>",
         {}},
        {"SoDuplicata",
         4.00,
         true,
         "",
         Currency(0),
         true,
         "<cobr><dup><nDup>001</nDup><dVenc>2027-01-12</dVenc><vDup>50.00</vDup></dup></cobr>",
         {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        TTotais t;
        t.NFe.infNFe.versao = c.Versao;
        t.Writer.Opcoes().CamposFatObrigatorios = c.Obrigatorios;
        t.NFe.cobr.fat.nFat = QString::fromLatin1(c.nFat);
        t.NFe.cobr.fat.vLiq = c.vLiq;
        if (c.ComDuplicata) {
            TDupCollectionItem& dup = t.NFe.cobr.dup.New();
            dup.nDup = QStringLiteral("001");
            dup.dVenc = EncodeDate(2027, 1, 12);
            dup.vDup = Currency(50);
        }
        EXPECT_EQ(Xml(t.Writer.GerarCobr()), QString::fromUtf8(c.Esperado));
        EXPECT_EQ(t.Alertas(), c.Alertas);
    }
}

TEST(TNFeXmlWriterTotais, DupNumberAndDueDateRequiredFrom400) {
    struct {
        double Versao;
        const char* Esperado;
        QStringList Alertas;
    } const casos[] = {
        {4.00,
         "<dup><nDup/><dVenc/><vDup>0.00</vDup></dup>",
         {Alerta("Y08", "nDup", "Número da duplicata", NenhumValor),
          Alerta("Y09", "dVenc", "Data de vencimento", NenhumValor)}},
        {3.10, "<dup><vDup>0.00</vDup></dup>", {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Versao);
        TTotais t;
        t.NFe.infNFe.versao = c.Versao;
        t.NFe.cobr.dup.New();
        EXPECT_EQ(Xml(t.Writer.GerarDup()), QString::fromUtf8(c.Esperado));
        EXPECT_EQ(t.Alertas(), c.Alertas);
    }
}

TEST(TNFeXmlWriterTotais, OverOneHundredTwentyInstalmentsAreAllWrittenThenAlerted) {
    TTotais t;
    for (int i = 1; i <= 121; ++i) {
        TDupCollectionItem& dup = t.NFe.cobr.dup.New();
        dup.nDup = i == 1 ? QString() : QString::number(i);
        dup.dVenc = EncodeDate(2027, 1, 12);
        dup.vDup = Currency(1);
    }
    EXPECT_EQ(t.Writer.GerarDup().size(), 121);
    // The limit is checked after the instalments, so the instalment's own alert comes first.
    EXPECT_EQ(t.Alertas(), Linhas({Alerta("Y08", "nDup", "Número da duplicata", NenhumValor),
                                   Alerta("Y07", "dup", "Numero do item",
                                          "Número de ocorrências maior que o máximo permitido - Máximo 120")}));
    t.NFe.cobr.dup.Clear();
    for (int i = 1; i <= 120; ++i) t.NFe.cobr.dup.New().nDup = QString::number(i);
    t.Writer.ListaDeAlertas().Clear();
    t.Writer.GerarDup();
    EXPECT_FALSE(t.Alertas().join(u'\n').contains(QStringLiteral("ocorrências")));
}

TEST(TNFeXmlWriterTotais, PagFrom400GroupsPaymentsWithCardAndChange) {
    TTotais t;
    TpagCollectionItem& cartao = t.NFe.pag.New();
    cartao.indPag = TdfeIndicadorPagamento::c0;
    cartao.tPag = TtPag::c03;
    cartao.vPag = Currency(100);
    cartao.tpIntegra = TtpIntegra::c1;
    cartao.CNPJ = QStringLiteral("11222333000181");
    cartao.tBand = TtBand::c01;
    cartao.cAut = QStringLiteral("AUT123");
    cartao.idTermPag = QStringLiteral("TERM-9");
    TpagCollectionItem& dinheiro = t.NFe.pag.New();
    dinheiro.tPag = TtPag::c01;
    dinheiro.xPag = QStringLiteral("Espécie");
    dinheiro.vPag = Currency(25.5);
    dinheiro.dPag = EncodeDate(2026, 12, 13);
    // A brand and an authorisation without an integration type make no card.
    dinheiro.tBand = TtBand::c02;
    dinheiro.cAut = QStringLiteral("XYZ");
    t.NFe.pag.vTroco = Currency(5);
    EXPECT_EQ(Xml(t.Writer.GerarPag()),
              QStringLiteral("<pag><detPag><indPag>0</indPag><tPag>03</tPag><vPag>100.00</vPag><card>"
                             "<tpIntegra>1</tpIntegra><CNPJ>11222333000181</CNPJ><tBand>01</tBand><cAut>AUT123</cAut>"
                             "<idTermPag>TERM-9</idTermPag></card></detPag>"
                             "<detPag><tPag>01</tPag><xPag>Especie</xPag><vPag>25.50</vPag><dPag>2026-12-13</dPag>"
                             "</detPag><vTroco>5.00</vTroco></pag>"));
    EXPECT_EQ(t.Alertas(), QStringList());
}

TEST(TNFeXmlWriterTotais, PagWithoutPaymentsDependsOnVersion) {
    struct {
        double Versao;
        Currency vTroco;
        const char* Esperado;
    } const casos[] = {
        {4.00, Currency(0), "<pag/>"},
        {4.00, Currency(2.5), "<pag><vTroco>2.50</vTroco></pag>"},
        {3.10, Currency(2.5), ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Versao);
        TTotais t;
        t.NFe.infNFe.versao = c.Versao;
        t.NFe.pag.vTroco = c.vTroco;
        EXPECT_EQ(Xml(t.Writer.GerarPag()), QString::fromLatin1(c.Esperado));
    }
}

TEST(TNFeXmlWriterTotais, PagBelow400IsOneGroupPerPaymentWithoutIndPagOrChange) {
    TTotais t;
    t.NFe.infNFe.versao = 3.10;
    t.NFe.pag.vTroco = Currency(1);
    for (TtPag tPag : {TtPag::c01, TtPag::c99}) {
        TpagCollectionItem& p = t.NFe.pag.New();
        p.indPag = TdfeIndicadorPagamento::c1;
        p.tPag = tPag;
        p.vPag = Currency(10);
    }
    EXPECT_EQ(Xml(t.Writer.GerarPag()), QStringLiteral("<pag><tPag>01</tPag><vPag>10.00</vPag></pag>"
                                                       "<pag><tPag>99</tPag><vPag>10.00</vPag></pag>"));
}

TEST(TNFeXmlWriterTotais, TransactionCnpjAndStateWrittenTogether) {
    struct {
        const char* CNPJPag;
        const char* UFPag;
        const char* Esperado;
        QStringList Alertas;
    } const casos[] = {
        {"", "", "<detPag><tPag>01</tPag><vPag>10.00</vPag></detPag>", {}},
        {"",
         "SP",
         "<detPag><tPag>01</tPag><vPag>10.00</vPag><CNPJPag/><UFPag>SP</UFPag></detPag>",
         {Alerta("YA03c", "CNPJPag", "CNPJ Transacional do Pagamento", NenhumValor)}},
        {"11222333000181",
         "",
         "<detPag><tPag>01</tPag><vPag>10.00</vPag><CNPJPag>11222333000181</CNPJPag><UFPag/>"
         "</detPag>",
         {Alerta("YA03d", "UFPag",
                 "UF do CNPJ do estabelecimento onde o pagamento foi processado/transacionado/recebido", NenhumValor)}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Esperado);
        TTotais t;
        TpagCollectionItem& p = t.NFe.pag.New();
        p.vPag = Currency(10);
        p.CNPJPag = QString::fromLatin1(c.CNPJPag);
        p.UFPag = QString::fromLatin1(c.UFPag);
        EXPECT_EQ(Xml(t.Writer.GerarPag().value(0).FirstChild(QStringLiteral("detPag"))),
                  QString::fromUtf8(c.Esperado));
        EXPECT_EQ(t.Alertas(), c.Alertas);
    }
}

TEST(TNFeXmlWriterTotais, OverOneHundredPaymentsAreAllWrittenThenAlerted) {
    TTotais t;
    for (int i = 0; i < 101; ++i) t.NFe.pag.New().vPag = Currency(1);
    const TKitXmlElementos pag = t.Writer.GerarPag();
    ASSERT_EQ(pag.size(), 1);
    EXPECT_EQ(Filhos(pag[0]).count(QStringLiteral("detPag")), 101);
    EXPECT_EQ(t.Alertas(),
              Linhas({Alerta("YA01", "pag", "", "Número de ocorrências maior que o máximo permitido - Máximo 100")}));
}

// The alert a value too long for its field gives, quoting the value as the model holds it.
QString Longo(const char* ID, const char* Tag, const char* Descricao, const QString& Valor) {
    return QStringLiteral("TAG:%TAGNIVEL% ID:%1/%2(%3) - Tamanho maior que o máximo permitido [%4].")
        .arg(QString::fromUtf8(ID), QString::fromUtf8(Tag), QString::fromUtf8(Descricao), Valor);
}

// Each field's ID and description as the layout gives them, seen through the
// alert of a value too long for every field of the totals.
TEST(TNFeXmlWriterTotais, TotalsAlertsQuoteEachFieldsIdAndDescription) {
    TTotais t;
    const Currency grande(1e13);
    TICMSTot& icms = t.NFe.total.ICMSTot;
    for (auto campo : CamposICMSTot) icms.*campo = grande;
    TISSQNtot& iss = t.NFe.total.ISSQNtot;
    iss.vServ = iss.vBC = iss.vISS = iss.vPIS = iss.vCOFINS = grande;
    iss.vDeducao = iss.vOutro = iss.vDescIncond = iss.vDescCond = iss.vISSRet = grande;
    iss.dCompet = EncodeDate(2026, 12, 1);
    TretTrib& ret = t.NFe.total.retTrib;
    ret.vRetPIS = ret.vRetCOFINS = ret.vRetCSLL = ret.vBCIRRF = ret.vIRRF = ret.vBCRetPrev = ret.vRetPrev = grande;
    t.NFe.total.vNFTot = Currency(1e13);
    t.Writer.GerarTotal();

    struct {
        const char* ID;
        const char* Tag;
        const char* Descricao;
    } const campos[] = {
        {"W03", "vBC", "Valor da BC do ICMS"},
        {"W04", "vICMS", "Valor do ICMS"},
        {"W04a", "vICMSDeson", "Valor do ICMS Desoneração"},
        {"W04c", "vFCPUFDest", "Valor do ICMS"},
        {"W04e", "vICMSUFDest", "Valor do ICMS"},
        {"W04g", "vICMSUFRemet", "Valor do ICMS"},
        {"W04h", "vFCP", "Valor do ICMS relativo ao Fundo de Combate à Pobreza (FCP)"},
        {"W05", "vBCST", "Valor da BC do ICMS ST"},
        {"W06", "vST", "Valor TOTAL Icms substituição Tributária"},
        {"W06a", "vFCPST", "Valor do FCP retido por Substituição Tributária"},
        {"W06b", "vFCPSTRet", "Valor do FCP retido por Substituição Tributária"},
        {"W06b1", "qBCMono", "Quantidade tributada"},
        {"W06c", "vICMSMono", "Valor do ICMS próprio"},
        {"W06c1", "qBCMonoReten", "Quantidade tributada sujeita a retenção"},
        {"W06d", "vICMSMonoReten", "Valor do ICMS com retenção"},
        {"W06d1", "qBCMonoRet", "Quantidade tributada retida anteriormente"},
        {"W06e", "vICMSMonoRet", "Valor do ICMS retido anteriormente"},
        {"W07", "vProd", "Valor Total Bruto dos Produtos ou Serviços"},
        {"W08", "vFrete", "Valor Total do Frete"},
        {"W09", "vSeg", "Valor Total do Seguro"},
        {"W10", "vDesc", "Valor do desconto"},
        {"W11", "vII", "Valor do Imposto de Importação"},
        {"W12", "vIPI", "Valor do Imposto sobre Produtos Industrializados"},
        {"W12a", "vIPIDevol", "Valor do IPI Devolvido"},
        {"W13", "vPIS", "Valor do PIS"},
        {"W14", "vCOFINS", "Valor do COFINS"},
        {"W15", "vOutro", "Outras Despesas Acessórias"},
        {"W16", "vNF", "Valor Total do DF-e"},
        {"W16a", "vTotTrib", "Valor Aproximado Total de Tributos"},
        {"W18", "vServ", "Valor total dos Serviços sob não incidência ou não Tributados pelo ICMS  / Valor do Serviço"},
        {"W19", "vBC", "Valor da Base de Cálculo do ISSQN"},
        {"W20", "vISS", "Valor do Imposto sobre Serviço"},
        {"W21", "vPIS", "Valor do PIS"},
        {"W22", "vCOFINS", "Valor do COFINS"},
        {"W22b", "vDeducao", "Valor da Dedução"},
        {"W22c", "vOutro", "Valor Outras Deduções"},
        {"W22d", "vDescIncond", "Valor Desconto Incondicionado"},
        {"W22e", "vDescCond", "Valor Desconto Condicionado"},
        {"W22f", "vISSRet", "Valor Retenção ISS"},
        {"W24", "vRetPIS", "Valor Retido do PIS"},
        {"W25", "vRetCOFINS", "Valor Retido do COFINS"},
        {"W26", "vRetCSLL", "Valor Retido da CONTRIBUIÇÃO SOCIAL SOBRE O LUCRO LÍQUIDO"},
        {"W27", "vBCIRRF", "Base de Cálculo do IRRF"},
        {"W28", "vIRRF", "Valor do Imposto de Renda Retido na Fonte"},
        {"W29", "vBCRetPrev", "Base de Cálculo da Retenção da Previdência Social"},
        {"W30", "vRetPrev", "Valor da Retenção da Previdência Social"},
        {"W60", "vNFTot", "Valor Total da NF considerando os impostos por fora IBS, CBS e IS"},
    };
    QStringList esperados;
    for (const auto& c : campos) esperados << Longo(c.ID, c.Tag, c.Descricao, QStringLiteral("10000000000000"));
    EXPECT_EQ(t.Alertas(), esperados);
}

// The same for transport, billing and payment: every field that can be too
// long is, so each ID and description shows in order.
TEST(TNFeXmlWriterTotais, TransportBillingAndPaymentAlertsQuoteEachFieldsIdAndDescription) {
    TTotais t;
    const Currency grande(1e13);
    const QString grandeTexto = QStringLiteral("10000000000000");
    const QString t21(21, u'B'), t41(41, u'D'), t61(61, u'A'), t129(129, u'C');
    const QString c15 = QStringLiteral("112223330001810");
    TTransp& transp = t.NFe.transp;
    transp.transporta = {
        QStringLiteral("11222333000181"), t61, QStringLiteral("ISENTO"), t61, t61, QStringLiteral("SP")};
    transp.retTransp.vServ = transp.retTransp.vBCRet = transp.retTransp.vICMSRet = grande;
    transp.retTransp.pICMSRet = Currency(1000);
    transp.retTransp.CFOP = QStringLiteral("5353");
    transp.retTransp.cMunFG = 3550308;
    transp.veicTransp = {QStringLiteral("ABC1D23"), QStringLiteral("SP"), t21};
    transp.reboque.New() = {QStringLiteral("ABC1D234"), QStringLiteral("SPX"), t21};
    transp.vagao = transp.balsa = t21;
    TVolCollectionItem& vol = transp.vol.New();
    vol.qVol = 1;
    vol.esp = vol.marca = vol.nVol = t61;
    vol.pesoL = vol.pesoB = grande;
    vol.lacres.New().nLacre = t61;
    t.NFe.cobr.fat = {t61, grande, grande, grande};
    t.NFe.cobr.dup.New() = {t61, EncodeDate(2027, 1, 12), grande};
    TpagCollectionItem& p = t.NFe.pag.New();
    p.indPag = TdfeIndicadorPagamento::c0;
    p.xPag = t61;
    p.vPag = grande;
    p.CNPJPag = c15;
    p.UFPag = QStringLiteral("SPX");
    p.tpIntegra = TtpIntegra::c1;
    p.CNPJ = p.CNPJReceb = c15;
    p.tBand = TtBand::c01;
    p.cAut = t129;
    p.idTermPag = t41;
    t.NFe.pag.vTroco = grande;
    t.Writer.GerarTransp();
    t.Writer.GerarCobr();
    t.Writer.GerarPag();

    const char* const servico =
        "Valor total dos Serviços sob não incidência ou não Tributados pelo ICMS  / Valor do Serviço";
    const char* const rntc = "Registro Nacional de Transportador de Carga (ANTT)";
    EXPECT_EQ(t.Alertas(),
              Linhas({Longo("X06", "xNome", "Razão social ou Nome", t61),
                      Longo("X08", "xEnder", "Endereço Completo", t61),
                      Longo("X09", "xMun", "Nome do município", t61),
                      Longo("X12", "vServ", servico, grandeTexto),
                      Longo("X13", "vBCRet", "BC da Retenção do ICMS", grandeTexto),
                      Longo("X14", "pICMSRet", "Alíquota da Retenção", QStringLiteral("1000")),
                      Longo("X15", "vICMSRet", "Valor do ICMS Retido", grandeTexto),
                      Longo("X21", "RNTC", rntc, t21),
                      Longo("X23", "placa", "Placa do Veículo", QStringLiteral("ABC1D234")),
                      Longo("X24", "UF", "Sigla da UF", QStringLiteral("SPX")),
                      Alerta("X24", "UF", "Sigla da UF", ConteudoInvalido),
                      Longo("X25", "RNTC", rntc, t21),
                      Longo("X25a", "vagao", "Identificação do vagão", t21),
                      Longo("X25b", "balsa", "Identificação da balsa", t21),
                      Longo("X28", "esp", "Espécie dos volumes transportados", t61),
                      Longo("X29", "marca", "Marca dos volumes transportados", t61),
                      Longo("X30", "nVol", "Numeração dos volumes transportados", t61),
                      Longo("X31", "pesoL", "Peso Líquido (em kg)", grandeTexto),
                      Longo("X32", "pesoB", "Peso Bruto (em kg)", grandeTexto),
                      Longo("X34", "nLacre", "Número dos Lacres", t61),
                      Longo("Y03", "nFat", "Número da fatura", t61),
                      Longo("Y04", "vOrig", "Valor Original da Fatura", grandeTexto),
                      Longo("Y05", "vDesc", "Valor do desconto", grandeTexto),
                      Longo("Y06", "vLiq", "Valor Líquido da Fatura", grandeTexto),
                      Longo("Y08", "nDup", "Número da duplicata", t61),
                      Longo("Y10", "vDup", "Valor da duplicata", grandeTexto),
                      Longo("YA02a", "xPag", "Descrição da forma de Pagamento", t61),
                      Longo("YA03", "vPag", "Valor do Pagamento", grandeTexto),
                      Longo("YA03c", "CNPJPag", "CNPJ Transacional do Pagamento", c15),
                      Longo("YA03d", "UFPag",
                            "UF do CNPJ do estabelecimento onde o pagamento foi processado/transacionado/recebido",
                            QStringLiteral("SPX")),
                      Longo("YA05", "CNPJ", "CNPJ(MF)", c15),
                      Longo("YA07", "cAut", "Número da Autorização", t129),
                      Longo("YA07a", "CNPJReceb", "CNPJ do beneficiário do pagamento", c15),
                      Longo("YA07b", "idTermPag", "Identificador do terminal de pagamento", t41),
                      Longo("YA09", "vTroco", "Valor do Pagamento", grandeTexto)}));
}

// Filled groups, each against its declaration in the published layout (xmllint).
TEST(TNFeXmlWriterTotais, GroupsValidateAgainstTheLayoutSchema) {
    QdTeste::TPastaTemporaria pasta;
    const QString xsd = EsquemaDosGrupos(pasta, QStringList{"total", "transp", "cobr", "pag"});
    ASSERT_FALSE(xsd.isEmpty()) << "the layout schema or one of its groups is missing";

    TTotais t;
    TTotal& total = t.NFe.total;
    PreencherICMSTot(total.ICMSTot);
    total.ISSQNtot.vServ = Currency(100);
    total.ISSQNtot.vISS = Currency(5);
    total.ISSQNtot.dCompet = EncodeDate(2026, 12, 1);
    total.ISSQNtot.vISSRet = Currency(1);
    total.ISSQNtot.cRegTrib = TcRegTrib::c6;
    total.retTrib.vRetPIS = Currency(0.65);
    total.retTrib.vRetPrev = Currency(11);
    total.vNFTot = Currency(1234.5);
    TTransp& transp = t.NFe.transp;
    transp.modFrete = TmodFrete::c1;
    transp.transporta = {QStringLiteral("11222333000181"),  QStringLiteral("TRANSPORTES LTDA"),
                         QStringLiteral("110.042.490.114"), QStringLiteral("RUA A, 1"),
                         QStringLiteral("SAO PAULO"),       QStringLiteral("SP")};
    transp.retTransp.vServ = Currency(50);
    transp.retTransp.vBCRet = Currency(50);
    transp.retTransp.pICMSRet = Currency(12);
    transp.retTransp.vICMSRet = Currency(6);
    transp.retTransp.CFOP = QStringLiteral("5353");
    transp.retTransp.cMunFG = 3550308;
    transp.veicTransp = {QStringLiteral("ABC1D23"), QStringLiteral("SP"), QStringLiteral("12345678")};
    transp.reboque.New() = {QStringLiteral("DEF4G56"), QStringLiteral("PR"), QString()};
    TVolCollectionItem& vol = transp.vol.New();
    vol.qVol = 2;
    vol.esp = QStringLiteral("CAIXA");
    vol.pesoL = Currency(10.5);
    vol.pesoB = Currency(11);
    vol.lacres.New().nLacre = QStringLiteral("L-01");
    t.NFe.cobr.fat = {QStringLiteral("001"), Currency(100), Currency(10), Currency(90)};
    TDupCollectionItem& dup = t.NFe.cobr.dup.New();
    dup = {QStringLiteral("001"), EncodeDate(2027, 1, 12), Currency(90)};
    TpagCollectionItem& p = t.NFe.pag.New();
    p.indPag = TdfeIndicadorPagamento::c1;
    p.tPag = TtPag::c03;
    p.vPag = Currency(95);
    p.CNPJPag = QStringLiteral("11222333000181");
    p.UFPag = QStringLiteral("SP");
    p.tpIntegra = TtpIntegra::c2;
    p.CNPJ = QStringLiteral("11222333000181");
    p.tBand = TtBand::c02;
    p.cAut = QStringLiteral("AUT-1");
    t.NFe.pag.vTroco = Currency(5);

    TNFeXmlWriter& w = t.Writer;
    const QByteArray documentos[] = {w.GerarTotal().Xml(), w.GerarTransp().Xml(), w.GerarCobr().Xml(),
                                     w.GerarPag().value(0).Xml()};
    ASSERT_EQ(t.Alertas(), QStringList());
    int n = 0;
    for (const QByteArray& xml : documentos) {
        SCOPED_TRACE(xml.toStdString());
        EXPECT_EQ(ErrosDoGrupo(xsd, xml, pasta.Arquivo(QStringLiteral("grupo%1.xml").arg(++n))), QString());
    }
}

}  // namespace tst_KitNFe_XmlWriter_Totais_impl

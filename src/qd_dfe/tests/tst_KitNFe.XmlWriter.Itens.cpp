#include <KitNFe.Classes.h>
#include <KitNFe.XmlWriter.h>

#include "EscritaNFe.h"

#include <QdTesting.h>

#include <SysUtils.h>

#include <QFile>

#include <functional>

// The item groups: det, prod with its repeated groups, the head of imposto and
// the specific products (vehicles, medicines, arms, fuel).
class TNFeXmlWriterItensTest : public testing::Test, protected TEscritaNFe {
protected:
    TNFeXmlWriterItensTest() {
        NFe.ide.mod = 55;
        NFe.ide.tpAmb = taProducao;
        NFe.ide.dhEmi = EncodeDate(2026, 12, 13);
        NovoItem(1);
    }

    TDetCollectionItem& NovoItem(int nItem) {
        TDetCollectionItem& item = NFe.det.New();
        PreencherProd(item.prod);
        item.prod.nItem = nItem;
        return item;
    }
    // A product that breaks no rule of the layout.
    static void PreencherProd(TProd& p) {
        p.nItem = 1;
        p.cProd = QStringLiteral("0015");
        p.cEAN = QStringLiteral("7891000315507");
        p.xProd = QStringLiteral("PARAFUSO SEXTAVADO");
        p.NCM = QStringLiteral("73181500");
        p.CFOP = QStringLiteral("5102");
        p.uCom = QStringLiteral("UN");
        p.qCom = Currency(2);
        p.vUnCom = 1.5;
        p.vProd = Currency(3);
        p.cEANTrib = QStringLiteral("7891000315507");
        p.uTrib = QStringLiteral("UN");
        p.qTrib = Currency(2);
        p.vUnTrib = 1.5;
    }
    TDetCollectionItem& Item() { return NFe.det[0]; }
    TProd& Prod() { return NFe.det[0].prod; }

    static QString Filho(TKitXmlElement Elemento, const QString& Nome) { return Xml(Elemento.FirstChild(Nome)); }
    static QString Limite(int Maximo) {
        return QStringLiteral("Número de ocorrências maior que o máximo permitido - Máximo %1").arg(Maximo);
    }
};

// ---- det

TEST_F(TNFeXmlWriterItensTest, DetWritesOneElementPerItemWithNItemAndItsGroupsInOrder) {
    NovoItem(2);
    Item().infAdProd = QStringLiteral("LOTE 7");
    Item().vItem = Currency(3);
    const TKitXmlElementos det = Writer.GerarDet();
    ASSERT_EQ(det.size(), 2);
    EXPECT_EQ(det[0].Attribute(QStringLiteral("nItem")), QStringLiteral("1"));
    EXPECT_EQ(det[1].Attribute(QStringLiteral("nItem")), QStringLiteral("2"));
    EXPECT_EQ(Filhos(det[0]), QStringLiteral("prod|imposto|infAdProd|vItem"));
    EXPECT_EQ(Filho(det[0], QStringLiteral("infAdProd")), QStringLiteral("<infAdProd>LOTE 7</infAdProd>"));
    EXPECT_EQ(Filho(det[0], QStringLiteral("vItem")), QStringLiteral("<vItem>3.00</vItem>"));
    // Empty and zero optional fields are left out.
    EXPECT_EQ(Filhos(det[1]), QStringLiteral("prod|imposto"));
}

TEST_F(TNFeXmlWriterItensTest, DetPlacesReturnedGoodsAndObservationsBetweenItsOwnFields) {
    Item().infAdProd = QStringLiteral("LOTE 7");
    Item().vItem = Currency(3);
    Item().pDevol = Currency(100);
    Item().obsCont = {QStringLiteral("Garantia"), QStringLiteral("12 meses")};
    const TKitXmlElementos det = Writer.GerarDet();
    ASSERT_EQ(det.size(), 1);
    EXPECT_EQ(Filhos(det[0]), QStringLiteral("prod|imposto|impostoDevol|infAdProd|obsItem|vItem"));
}

TEST_F(TNFeXmlWriterItensTest, FirstItemOfNFCeInHomologationCarriesHomologationDescription) {
    const QString homologacao = QStringLiteral("NOTA FISCAL EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL");
    struct {
        int Modelo;
        TKitTipoAmbiente Ambiente;
        bool PrimeiroMuda;
    } const casos[] = {
        {65, taHomologacao, true},
        {65, taProducao, false},
        {55, taHomologacao, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << "mod " << c.Modelo << " tpAmb " << int(c.Ambiente));
        TNFe nfe;
        nfe.infNFe.versao = 4.00;
        nfe.ide.mod = c.Modelo;
        nfe.ide.tpAmb = c.Ambiente;
        for (int n : {1, 2}) {
            TProd& p = nfe.det.New().prod;
            p.nItem = n;
            p.xProd = QStringLiteral("PRODUTO %1").arg(n);
        }
        TNFeXmlWriter writer(nfe);
        const TKitXmlElementos det = writer.GerarDet();
        ASSERT_EQ(det.size(), 2);
        const QString primeiro = c.PrimeiroMuda ? homologacao : QStringLiteral("PRODUTO 1");
        EXPECT_EQ(Filho(det[0].FirstChild(QStringLiteral("prod")), QStringLiteral("xProd")),
                  QStringLiteral("<xProd>") + primeiro + QStringLiteral("</xProd>"));
        EXPECT_EQ(Filho(det[1].FirstChild(QStringLiteral("prod")), QStringLiteral("xProd")),
                  QStringLiteral("<xProd>PRODUTO 2</xProd>"));
        // The model keeps what was written.
        EXPECT_EQ(nfe.det[0].prod.xProd, primeiro);
        EXPECT_EQ(nfe.det[1].prod.xProd, QStringLiteral("PRODUTO 2"));
    }
}

// ---- prod

TEST_F(TNFeXmlWriterItensTest, ProdWritesFieldsInLayoutOrderWithTheirFormats) {
    Prod().vDesc = Currency(0.5);
    Prod().xPed = QStringLiteral("PED-1");
    Prod().nItemPed = QStringLiteral("0-0-2");
    EXPECT_EQ(Xml(Writer.GerarProd(Item())),
              QStringLiteral("<prod><cProd>0015</cProd><cEAN>7891000315507</cEAN><xProd>PARAFUSO SEXTAVADO</xProd>"
                             "<NCM>73181500</NCM><CFOP>5102</CFOP><uCom>UN</uCom><qCom>2.0000</qCom>"
                             "<vUnCom>1.5000000000</vUnCom><vProd>3.00</vProd><cEANTrib>7891000315507</cEANTrib>"
                             "<uTrib>UN</uTrib><qTrib>2.0000</qTrib><vUnTrib>1.5000000000</vUnTrib>"
                             "<vDesc>0.50</vDesc><indTot>1</indTot><xPed>PED-1</xPed><nItemPed>002</nItemPed>"
                             "</prod>"));
    EXPECT_TRUE(Alertas().isEmpty()) << Alertas().join(u'\n').toStdString();
}

TEST_F(TNFeXmlWriterItensTest, ProdGroupsFollowLayoutVersion) {
    const auto extras = [](TProd& p) {
        p.NVE.New().NVE = QStringLiteral("AA0001");
        p.CEST = QStringLiteral("28.038.00");
        p.indEscala = TindEscala::cS;
        p.CNPJFab = QStringLiteral("11222333000181");
        p.cBenef = QStringLiteral("SP123456");
        p.EXTIPI = QStringLiteral("01");
        p.indBemMovelUsado = TindSimNao::c1;
        p.nFCI = QStringLiteral("B01F70AF-10BF-4B1F-848C-65FF57F616FE");
        p.rastro.New().nLote = QStringLiteral("L1");
        p.nRECOPI = QStringLiteral("12345678901234567837");
    };
    const char* const fim = "CFOP|uCom|qCom|vUnCom|vProd|cEANTrib|uTrib|qTrib|vUnTrib";
    struct {
        const char* Nome;
        double Versao;
        std::function<void(TProd&)> Preparar;
        QString Nomes;
    } const casos[] = {
        {"Minimo400", 4.00, {}, QStringLiteral("cProd|cEAN|xProd|NCM|%1|indTot").arg(fim)},
        {"Completo400", 4.00, extras,
         QStringLiteral("cProd|cEAN|xProd|NCM|NVE|CEST|indEscala|CNPJFab|cBenef|EXTIPI|%1|indTot|indBemMovelUsado|nFCI|"
                        "rastro|nRECOPI")
             .arg(fim)},
        // Scale and maker go with the CEST only.
        {"SemCEST400", 4.00,
         [](TProd& p) {
             p.indEscala = TindEscala::cN;
             p.CNPJFab = QStringLiteral("11222333000181");
         },
         QStringLiteral("cProd|cEAN|xProd|NCM|%1|indTot").arg(fim)},
        {"BemUsadoNao400", 4.00, [](TProd& p) { p.indBemMovelUsado = TindSimNao::c0; },
         QStringLiteral("cProd|cEAN|xProd|NCM|%1|indTot").arg(fim)},
        {"Completo310", 3.10, extras,
         QStringLiteral("cProd|cEAN|xProd|NCM|NVE|CEST|EXTIPI|%1|indTot|nFCI|nRECOPI").arg(fim)},
        // Below 2.00 the NCM is optional and there is no indTot.
        {"SemNCM110", 1.10, [](TProd& p) { p.NCM.clear(); }, QStringLiteral("cProd|cEAN|xProd|%1").arg(fim)},
        {"SemNCM200", 2.00, [](TProd& p) { p.NCM.clear(); }, QStringLiteral("cProd|cEAN|xProd|NCM|%1|indTot").arg(fim)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        TNFe nfe;
        nfe.infNFe.versao = c.Versao;
        TDetCollectionItem& item = nfe.det.New();
        PreencherProd(item.prod);
        if (c.Preparar) c.Preparar(item.prod);
        TNFeXmlWriter writer(nfe);
        const TKitXmlElement prod = writer.GerarProd(item);
        EXPECT_EQ(Filhos(prod), c.Nomes);
        if (!item.prod.CEST.isEmpty()) {
            EXPECT_EQ(Filho(prod, QStringLiteral("CEST")), QStringLiteral("<CEST>2803800</CEST>"));
        }
    }
}

TEST_F(TNFeXmlWriterItensTest, EmptyBarcodeBecomesSemGTINFromDecember2018AtLayout400) {
    struct {
        const char* Nome;
        double Versao;
        TDateTime Emissao;
        const char* Valor;
        const char* Escrito;
    } const casos[] = {
        {"Novembro2018", 4.00, EncodeDate(2018, 11, 30), "", ""},
        {"MeiaNoiteDoDia1", 4.00, EncodeDate(2018, 12, 1), "", ""},
        {"UmMinutoDepois", 4.00, EncodeDate(2018, 12, 1) + EncodeTime(0, 1, 0, 0).Value(), "", "SEM GTIN"},
        {"Dezembro2018", 4.00, EncodeDate(2018, 12, 2), "", "SEM GTIN"},
        {"Brancos", 4.00, EncodeDate(2026, 12, 13), "   ", "SEM GTIN"},
        {"Layout310", 3.10, EncodeDate(2026, 12, 13), "", ""},
        {"Preenchido", 4.00, EncodeDate(2026, 12, 13), "7891000315507", "7891000315507"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        TNFe nfe;
        nfe.infNFe.versao = c.Versao;
        nfe.ide.dhEmi = c.Emissao;
        TDetCollectionItem& item = nfe.det.New();
        PreencherProd(item.prod);
        item.prod.cEAN = QString::fromLatin1(c.Valor);
        item.prod.cEANTrib = QString::fromLatin1(c.Valor);
        TNFeXmlWriter writer(nfe);
        const TKitXmlElement prod = writer.GerarProd(item);
        const QString escrito = QString::fromLatin1(c.Escrito);
        const auto tag = [&](const char* Nome) {
            const QString n = QString::fromLatin1(Nome);
            return escrito.isEmpty() ? u'<' + n + QStringLiteral("/>")
                                     : u'<' + n + u'>' + escrito + QStringLiteral("</") + n + u'>';
        };
        EXPECT_EQ(Filho(prod, QStringLiteral("cEAN")), tag("cEAN"));
        EXPECT_EQ(Filho(prod, QStringLiteral("cEANTrib")), tag("cEANTrib"));
        if (!escrito.isEmpty()) {
            EXPECT_EQ(item.prod.cEAN, escrito);
            EXPECT_EQ(item.prod.cEANTrib, escrito);
        }
        // "SEM GTIN" is never checked as a GTIN.
        EXPECT_EQ(writer.ListaDeAlertas().Count(), 0) << writer.ListaDeAlertas().Text().toStdString();
    }
}

TEST_F(TNFeXmlWriterItensTest, BarcodeFailingGTINRuleRecordsFirstFailureAndIsWrittenUnchanged) {
    const QString digitos = QStringLiteral("Código GTIN inválido, o código GTIN deve conter somente números.");
    const QString tamanho = QStringLiteral("Código GTIN inválido, o código GTIN deve ter 8, 12, 13 ou 14 caracteres.");
    const QString digito = QStringLiteral("Código GTIN inválido.");
    struct {
        const char* Codigo;
        QString Mensagem;
    } const casos[] = {
        {"7891000315507", {}},       // GTIN-13, Brazil
        {"96385074", {}},            // GTIN-8
        {"036000291452", {}},        // GTIN-12
        {"17891000315504", {}},      // GTIN-14: the indicator digit is not part of the prefix
        {"150000000002", {}},        // GTIN-12 reads as 0150…: GS1 US
        {"0200000000004", {}},       // restricted circulation is an assigned range
        {"7891000315508", digito},   // check digit
        {"7891000315", tamanho},     // ten digits
        {"78910003155O7", digitos},  // letter O, and the length is right
        {"78910A03", digitos},       // digits come before length and check digit
        {"1500000000004", QStringLiteral("Prefixo \"150\" do GTIN \"1500000000004\" informado inválido")},
        {"11500000000001", QStringLiteral("Prefixo \"150\" do GTIN \"11500000000001\" informado inválido")},
        {"9530000000003", QStringLiteral("Prefixo \"953\" do GTIN \"9530000000003\" informado inválido")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Codigo);
        Writer.ListaDeAlertas().Clear();
        Prod().cEAN = QString::fromLatin1(c.Codigo);
        const TKitXmlElement prod = Writer.GerarProd(Item());
        EXPECT_EQ(Filho(prod, QStringLiteral("cEAN")),
                  QStringLiteral("<cEAN>") + QString::fromLatin1(c.Codigo) + QStringLiteral("</cEAN>"));
        const QStringList esperado = c.Mensagem.isEmpty()
                                         ? QStringList()
                                         : QStringList{Alerta(QStringLiteral("I03"), QStringLiteral("cEAN"),
                                                              QStringLiteral("Código de Barra do Item"), c.Mensagem)};
        EXPECT_EQ(Alertas(), esperado);
    }
}

TEST_F(TNFeXmlWriterItensTest, TaxationBarcodeIsCheckedUnderItsOwnID) {
    Prod().cEANTrib = QStringLiteral("7891000315508");
    Writer.GerarProd(Item());
    EXPECT_EQ(Alertas(), QStringList{Alerta(QStringLiteral("I12"), QStringLiteral("cEANTrib"),
                                            QStringLiteral("Código de Barra do Item Tributação"),
                                            QStringLiteral("Código GTIN inválido."))});
}

TEST_F(TNFeXmlWriterItensTest, ProdChecksNVEAndRECOPI) {
    const QString descNVE = QStringLiteral("Nomenclatura de Valor Aduaneiro e Estatística");
    Prod().NVE.New().NVE = QStringLiteral("AB1234");
    Prod().NVE.New().NVE = QStringLiteral("ABC123");
    Prod().nRECOPI = QStringLiteral("12345678901234567838");
    const TKitXmlElement prod = Writer.GerarProd(Item());
    EXPECT_EQ(Filho(prod, QStringLiteral("NVE")), QStringLiteral("<NVE>AB1234</NVE>"));
    EXPECT_EQ(Filho(prod, QStringLiteral("nRECOPI")), QStringLiteral("<nRECOPI>12345678901234567838</nRECOPI>"));
    EXPECT_EQ(Alertas(),
              (QStringList{
                  Alerta(QStringLiteral("I05a"), QStringLiteral("NVE"), descNVE, QStringLiteral("Conteúdo inválido")),
                  Alerta(QStringLiteral("L109"), QStringLiteral("nRECOPI"), QStringLiteral("Número do RECOPI"),
                         QStringLiteral("Conteúdo inválido"))}));
}

// Every repeated group is written whole; one entry too many leaves one alert.
TEST_F(TNFeXmlWriterItensTest, RepeatedGroupsOverTheirLimitAreAllWrittenWithOneAlert) {
    const QString item = QStringLiteral("Numero do item");
    struct TCaso {
        const char* Nome;
        int Quantidade;
        std::function<void(TProd&)> Novo;
        std::function<int(TNFeXmlWriter&, TDetCollectionItem&)> Gerar;  // number of elements written
        QString Alerta;
    };
    const auto noProd = [](const QString& Grupo) {
        return [Grupo](TNFeXmlWriter& W, TDetCollectionItem& I) {
            int n = 0;
            for (TKitXmlElement e = W.GerarProd(I).FirstChild(Grupo); !e.IsNull(); e = e.NextSibling(Grupo)) ++n;
            return n;
        };
    };
    const TCaso casos[] = {
        {"NVE", 9, [](TProd& p) { p.NVE.New().NVE = QStringLiteral("AA0001"); }, noProd(QStringLiteral("NVE")),
         Alerta(QStringLiteral("I05a"), QStringLiteral("NVE"), item, Limite(8))},
        {"DI", 101, [](TProd& p) { p.DI.New(); }, noProd(QStringLiteral("DI")),
         Alerta(QStringLiteral("I18"), QStringLiteral("DI"), item, Limite(100))},
        {"adi", 1000,
         [](TProd& p) {
             if (p.DI.Count() == 0) p.DI.New();
             p.DI[0].adi.New();
         },
         [](TNFeXmlWriter& W, TDetCollectionItem& I) {
             int n = 0;
             const TKitXmlElement di = W.GerarProd(I).FirstChild(QStringLiteral("DI"));
             for (TKitXmlElement e = di.FirstChild(QStringLiteral("adi")); !e.IsNull();
                  e = e.NextSibling(QStringLiteral("adi")))
                 ++n;
             return n;
         },
         Alerta(QStringLiteral("I25"), QStringLiteral("adi"), item, Limite(999))},
        {"detExport", 501, [](TProd& p) { p.detExport.New(); }, noProd(QStringLiteral("detExport")),
         Alerta(QStringLiteral("I50"), QStringLiteral("detExport"), item, Limite(500))},
        {"rastro", 501, [](TProd& p) { p.rastro.New(); }, noProd(QStringLiteral("rastro")),
         Alerta(QStringLiteral("I80"), QStringLiteral("rastro"), item, Limite(500))},
        {"med", 2, [](TProd& p) { p.med.New(); },
         [](TNFeXmlWriter& W, TDetCollectionItem& I) { return int(W.GerarMed(I).size()); },
         Alerta(QStringLiteral("K01"), QStringLiteral("med"), item, Limite(1))},
        {"arma", 501, [](TProd& p) { p.arma.New(); },
         [](TNFeXmlWriter& W, TDetCollectionItem& I) { return int(W.GerarArma(I).size()); },
         Alerta(QStringLiteral("L01"), QStringLiteral("arma"), item, Limite(500))},
        {"origComb", 31,
         [](TProd& p) {
             p.comb.cProdANP = 320102001;
             p.comb.origComb.New();
         },
         [](TNFeXmlWriter& W, TDetCollectionItem& I) {
             int n = 0;
             const TKitXmlElement comb = W.GerarComb(I);
             for (TKitXmlElement e = comb.FirstChild(QStringLiteral("origComb")); !e.IsNull();
                  e = e.NextSibling(QStringLiteral("origComb")))
                 ++n;
             return n;
         },
         Alerta(QStringLiteral("LA18"), QStringLiteral("origComb"), QString(), Limite(30))},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.Nome);
        Writer.ListaDeAlertas().Clear();
        TDetCollectionItem& i = Item();
        i.prod = TProd();
        for (int n = 0; n < c.Quantidade; ++n) c.Novo(i.prod);
        EXPECT_EQ(c.Gerar(Writer, i), c.Quantidade);
        EXPECT_EQ(Alertas().count(c.Alerta), 1) << Alertas().filter(QStringLiteral("Máximo")).join(u'\n').toStdString();
    }
}

TEST_F(TNFeXmlWriterItensTest, MoreThan990ItemsAreAllWrittenWithOneAlert) {
    for (int n = 2; n <= 991; ++n) NovoItem(n);
    EXPECT_EQ(Writer.GerarDet().size(), 991);
    EXPECT_EQ(Alertas().filter(QStringLiteral("Máximo")),
              QStringList{Alerta(QStringLiteral("H02"), QStringLiteral("nItem"), QStringLiteral("Numero do item"),
                                 Limite(990))});
}

// ---- DI, detExport, rastro

class TNFeXmlWriterDITest : public TNFeXmlWriterItensTest {
protected:
    TNFeXmlWriterDITest() { PreencherDI(Prod().DI.New()); }
    static void PreencherDI(TDICollectionItem& di) {
        di.nDI = QStringLiteral("261234567890");
        di.dDI = EncodeDate(2026, 12, 1);
        di.xLocDesemb = QStringLiteral("SANTOS");
        di.UFDesemb = QStringLiteral("SP");
        di.dDesemb = EncodeDate(2026, 12, 2);
        di.tpViaTransp = TtpViaTransp::c1;
        di.tpIntermedio = TtpIntermedio::c1;
        di.cExportador = QStringLiteral("EXP01");
        TAdiCollectionItem& adi = di.adi.New();
        adi.nAdicao = 1;
        adi.nSeqAdic = 1;
        adi.cFabricante = QStringLiteral("FAB");
    }
    TDICollectionItem& DI() { return Prod().DI[0]; }
    QString GerarDI() { return Filho(Writer.GerarProd(Item()), QStringLiteral("DI")); }
};

TEST_F(TNFeXmlWriterDITest, DIWritesImportFieldsAndAdditions) {
    EXPECT_EQ(GerarDI(),
              QStringLiteral("<DI><nDI>261234567890</nDI><dDI>2026-12-01</dDI><xLocDesemb>SANTOS</xLocDesemb>"
                             "<UFDesemb>SP</UFDesemb><dDesemb>2026-12-02</dDesemb><tpViaTransp>1</tpViaTransp>"
                             "<vAFRMM>0.00</vAFRMM><tpIntermedio>1</tpIntermedio><cExportador>EXP01</cExportador>"
                             "<adi><nAdicao>1</nAdicao><nSeqAdic>1</nSeqAdic><cFabricante>FAB</cFabricante></adi>"
                             "</DI>"));
    EXPECT_TRUE(Alertas().isEmpty()) << Alertas().join(u'\n').toStdString();
}

TEST_F(TNFeXmlWriterDITest, DIThirdPartyAndAFRMMFollowTransportAndVersion) {
    struct {
        const char* Nome;
        double Versao;
        TtpViaTransp Via;
        Currency AFRMM;
        const char* Terceiro;
        const char* Trecho;  // between dDesemb and cExportador
    } const casos[] = {
        {"MaritimaSemAFRMM", 4.00, TtpViaTransp::c1, Currency(0), "",
         "<tpViaTransp>1</tpViaTransp><vAFRMM>0.00</vAFRMM><tpIntermedio>1</tpIntermedio>"},
        {"RodoviariaSemAFRMM", 4.00, TtpViaTransp::c4, Currency(0), "",
         "<tpViaTransp>4</tpViaTransp><tpIntermedio>1</tpIntermedio>"},
        {"RodoviariaComAFRMM", 4.00, TtpViaTransp::c4, Currency(12.5), "",
         "<tpViaTransp>4</tpViaTransp><vAFRMM>12.50</vAFRMM><tpIntermedio>1</tpIntermedio>"},
        {"TerceiroCNPJ", 4.00, TtpViaTransp::c1, Currency(0), "11.222.333/0001-81",
         "<tpViaTransp>1</tpViaTransp><vAFRMM>0.00</vAFRMM><tpIntermedio>1</tpIntermedio>"
         "<CNPJ>11222333000181</CNPJ><UFTerceiro>MG</UFTerceiro>"},
        {"Layout200", 2.00, TtpViaTransp::c1, Currency(0), "11.222.333/0001-81", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        NFe.infNFe.versao = c.Versao;
        DI().tpViaTransp = c.Via;
        DI().vAFRMM = c.AFRMM;
        DI().CNPJCPF = QString::fromLatin1(c.Terceiro);
        DI().UFTerceiro = DI().CNPJCPF.isEmpty() ? QString() : QStringLiteral("MG");
        const QString di = GerarDI();
        const QString trecho = QStringLiteral("<dDesemb>2026-12-02</dDesemb>") + QString::fromLatin1(c.Trecho) +
                               QStringLiteral("<cExportador>");
        EXPECT_TRUE(di.contains(trecho)) << di.toStdString();
    }
}

TEST_F(TNFeXmlWriterDITest, DIRulesRecordAlertsAndKeepValues) {
    struct {
        const char* Nome;
        std::function<void(TDICollectionItem&)> Mudar;
        const char* ID;
        const char* Tag;
        QString Descricao;
        QString Mensagem;
    } const casos[] = {
        {"nDIQualquer", [](TDICollectionItem& d) { d.nDI = QStringLiteral("991234567890"); }, "I19", "nDI",
         QStringLiteral("Numero do Documento de Importação DI/DSI/DA"), QStringLiteral("Conteúdo inválido")},
        {"UFDesembInexistente", [](TDICollectionItem& d) { d.UFDesemb = QStringLiteral("XX"); }, "I22", "UFDesemb",
         QStringLiteral("Sigla da UF onde ocorreu o Desembaraço Aduaneiro"), QStringLiteral("Conteúdo inválido")},
        {"UFTerceiroInexistente", [](TDICollectionItem& d) { d.UFTerceiro = QStringLiteral("ZZ"); }, "I23e",
         "UFTerceiro", QStringLiteral("Sigla da UF"), QStringLiteral("Conteúdo inválido")},
        {"DrawbackSemDigito", [](TDICollectionItem& d) { d.adi[0].nDraw = QStringLiteral("261234561"); }, "I29a",
         "nDraw", QStringLiteral("Número do Drawback"), QStringLiteral("Conteúdo inválido")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        Prod().DI.Clear();
        PreencherDI(Prod().DI.New());
        Writer.ListaDeAlertas().Clear();
        c.Mudar(DI());
        const QString di = GerarDI();
        EXPECT_EQ(Alertas(),
                  QStringList{Alerta(QString::fromLatin1(c.ID), QString::fromLatin1(c.Tag), c.Descricao, c.Mensagem)});
        EXPECT_NE(di, QStringLiteral("-"));
    }
    // A drawback number that passes its rule leaves no alert.
    Prod().DI.Clear();
    PreencherDI(Prod().DI.New());
    Writer.ListaDeAlertas().Clear();
    DI().adi[0].nDraw = QStringLiteral("261234560");
    EXPECT_TRUE(GerarDI().contains(QStringLiteral("<nDraw>261234560</nDraw></adi>")));
    EXPECT_TRUE(Alertas().isEmpty()) << Alertas().join(u'\n').toStdString();
}

TEST_F(TNFeXmlWriterItensTest, DetExportWritesExportIndOnlyWithRegistrationOrKey) {
    const QString chave = QStringLiteral("43190599888777000100550010000004561123456706");
    struct {
        const char* Nome;
        const char* nDraw;
        const char* nRE;
        QString chNFe;
        QString Xml;
    } const casos[] = {
        {"Vazio", "", "", {}, QStringLiteral("<detExport/>")},
        {"SoDrawback", "261234560", "", {}, QStringLiteral("<detExport><nDraw>261234560</nDraw></detExport>")},
        {"Indireta", "", "260000000001", chave,
         QStringLiteral("<detExport><exportInd><nRE>260000000001</nRE><chNFe>") + chave +
             QStringLiteral("</chNFe><qExport>10.0000</qExport></exportInd></detExport>")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        Prod().detExport.Clear();
        TdetExportCollectionItem& exp = Prod().detExport.New();
        exp.nDraw = QString::fromLatin1(c.nDraw);
        exp.nRE = QString::fromLatin1(c.nRE);
        exp.chNFe = c.chNFe;
        exp.qExport = Currency(10);
        EXPECT_EQ(Filho(Writer.GerarProd(Item()), QStringLiteral("detExport")), c.Xml);
    }
    EXPECT_TRUE(Alertas().isEmpty()) << Alertas().join(u'\n').toStdString();
}

TEST_F(TNFeXmlWriterItensTest, DetExportChecksRegistrationAndKey) {
    TdetExportCollectionItem& exp = Prod().detExport.New();
    exp.nRE = QStringLiteral("990000000001");
    exp.chNFe = QStringLiteral("4319 0599 8887 7700 0100 5500 1000 0004 5611 2345 6707");  // wrong check digit
    const TKitXmlElement ind = Writer.GerarProd(Item()).FirstChild(QStringLiteral("detExport")).FirstChild();
    EXPECT_EQ(Filho(ind, QStringLiteral("chNFe")),
              QStringLiteral("<chNFe>43190599888777000100550010000004561123456707</chNFe>"));
    EXPECT_EQ(Alertas(), (QStringList{Alerta(QStringLiteral("I53"), QStringLiteral("nRE"),
                                             QStringLiteral("Número do Registro de Exportação"),
                                             QStringLiteral("Conteúdo inválido")),
                                      Alerta(QStringLiteral("I54"), QStringLiteral("chNFe"),
                                             QStringLiteral("Chave de acesso das NF-e referenciadas"),
                                             QStringLiteral("Conteúdo inválido"))}));
}

TEST_F(TNFeXmlWriterItensTest, DetExportWithRegistrationAndNoKeyWritesEmptyKeyWithItsAlerts) {
    const QString descChave = QStringLiteral("Chave de acesso das NF-e referenciadas");
    TdetExportCollectionItem& exp = Prod().detExport.New();
    exp.nRE = QStringLiteral("260000000001");
    exp.chNFe = QStringLiteral(" - ");
    exp.qExport = Currency(10);
    const TKitXmlElement ind = Writer.GerarProd(Item()).FirstChild(QStringLiteral("detExport")).FirstChild();
    EXPECT_EQ(Filho(ind, QStringLiteral("chNFe")), QStringLiteral("<chNFe/>"));
    const QString invalido =
        Alerta(QStringLiteral("I54"), QStringLiteral("chNFe"), descChave, QStringLiteral("Conteúdo inválido"));
    EXPECT_EQ(Alertas(), (QStringList{invalido,
                                      Alerta(QStringLiteral("I54"), QStringLiteral("chNFe"), descChave,
                                             QStringLiteral("Nenhum valor informado")),
                                      invalido}));
}

TEST_F(TNFeXmlWriterItensTest, RastroWritesBatchFields) {
    TRastroCollectionItem& lote = Prod().rastro.New();
    lote.nLote = QStringLiteral("L-2026");
    lote.qLote = Currency(12.5);
    lote.dFab = EncodeDate(2026, 1, 10);
    lote.dVal = EncodeDate(2028, 1, 10);
    EXPECT_EQ(Filho(Writer.GerarProd(Item()), QStringLiteral("rastro")),
              QStringLiteral("<rastro><nLote>L-2026</nLote><qLote>12.500</qLote><dFab>2026-01-10</dFab>"
                             "<dVal>2028-01-10</dVal></rastro>"));
}

// ---- imposto

TEST_F(TNFeXmlWriterItensTest, ImpostoChoosesServiceOrGoodsGroups) {
    struct {
        const char* Nome;
        double Versao;
        TfinNFe Finalidade;
        TcSitTrib cSitTrib;
        const char* cListServ;
        const char* Grupos;
    } const casos[] = {
        {"Mercadoria", 4.00, TfinNFe::c1, TcSitTrib::Nenhum, "", "vTotTrib|ICMS|II|PIS|COFINS"},
        {"ServicoPelaLista", 4.00, TfinNFe::c1, TcSitTrib::Nenhum, "14.01", "vTotTrib|ISSQN|PIS|COFINS"},
        {"ServicoPelaSituacao", 4.00, TfinNFe::c1, TcSitTrib::cN, "", "vTotTrib|ISSQN|PIS|COFINS"},
        // Up to 3.00 the service list alone does not make a service.
        {"ListaEm300", 3.00, TfinNFe::c1, TcSitTrib::Nenhum, "14.01", "vTotTrib|ICMS|II|PIS|COFINS"},
        {"ListaEm310", 3.10, TfinNFe::c1, TcSitTrib::Nenhum, "14.01", "vTotTrib|ISSQN|PIS|COFINS"},
        // Credit and debit notes carry no classic taxes.
        {"NotaDeCredito", 4.00, TfinNFe::c5, TcSitTrib::Nenhum, "14.01", "vTotTrib"},
        {"NotaDeDebito", 4.00, TfinNFe::c6, TcSitTrib::Nenhum, "", "vTotTrib"},
        {"Devolucao", 4.00, TfinNFe::c4, TcSitTrib::Nenhum, "", "vTotTrib|ICMS|II|PIS|COFINS"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        NFe.infNFe.versao = c.Versao;
        NFe.ide.finNFe = c.Finalidade;
        Prod().CFOP = QStringLiteral("3102");  // an import: II is written even with no values
        TImposto& imposto = Item().imposto;
        imposto.vTotTrib = Currency(1);
        imposto.ISSQN.cSitTrib = c.cSitTrib;
        imposto.ISSQN.cListServ = QString::fromLatin1(c.cListServ);
        imposto.ISSQN.vISSQN = Currency(5);  // ISSQN has something to write whenever it is called
        EXPECT_EQ(Filhos(Writer.GerarImposto(Item())), QString::fromLatin1(c.Grupos));
    }
}

TEST_F(TNFeXmlWriterItensTest, ImpostoWritesSelectiveTaxOnlyWithItsSituationEvenOnCreditNotes) {
    TImposto& imposto = Item().imposto;
    imposto.IBSCBS.CST = TCSTIBSCBS::c000;
    imposto.IBSCBS.cClassTrib = QStringLiteral("000001");
    imposto.IS.cClassTribIS = QStringLiteral("000001");
    NFe.ide.finNFe = TfinNFe::c5;
    EXPECT_EQ(Filhos(Writer.GerarImposto(Item())), QStringLiteral("IBSCBS"));
    imposto.IS.CSTIS = TCSTIS::c000;
    EXPECT_EQ(Filhos(Writer.GerarImposto(Item())), QStringLiteral("IS|IBSCBS"));
    NFe.ide.finNFe = TfinNFe::c1;
    EXPECT_TRUE(Filhos(Writer.GerarImposto(Item())).endsWith(QStringLiteral("|COFINS|IS|IBSCBS")));
}

TEST_F(TNFeXmlWriterItensTest, ImpostoWritesInterstateShareOnlyWithShareRate) {
    TICMSUFDest& uf = Item().imposto.ICMSUFDest;
    uf.vBCUFDest = Currency(100);
    uf.pICMSUFDest = Currency(18);
    uf.vICMSUFDest = Currency(6);
    EXPECT_FALSE(Filhos(Writer.GerarImposto(Item())).contains(QStringLiteral("ICMSUFDest")));
    uf.pICMSInterPart = Currency(100);
    EXPECT_TRUE(Filhos(Writer.GerarImposto(Item())).contains(QStringLiteral("ICMSUFDest")));
    NFe.ide.finNFe = TfinNFe::c5;
    EXPECT_FALSE(Filhos(Writer.GerarImposto(Item())).contains(QStringLiteral("ICMSUFDest")));
}

// ---- veicProd, med, arma

TEST_F(TNFeXmlWriterItensTest, VeicProdWrittenOnlyWithChassisInLayoutForm) {
    TveicProd& v = Prod().veicProd;
    v.tpOp = TtpOp::c1;
    v.chassi = QStringLiteral("   ");
    v.cCor = QStringLiteral("1");
    EXPECT_TRUE(Writer.GerarVeicProd(Item()).IsNull());

    v.chassi = QStringLiteral("9BWZZZ377VT004251");
    v.xCor = QStringLiteral("PRATA");
    v.pot = QStringLiteral("100");
    v.cilin = QStringLiteral("1600");
    v.pesoL = QStringLiteral("1000");
    v.pesoB = QStringLiteral("1200");
    v.nSerie = QStringLiteral("123");
    v.tpComb = QStringLiteral("16");
    v.nMotor = QStringLiteral("AB123");
    v.CMT = QStringLiteral("000001500");
    v.dist = QStringLiteral("2500");
    v.anoMod = 2026;
    v.anoFab = 2026;
    v.tpPint = QStringLiteral("M");
    v.tpVeic = 6;
    v.espVeic = 1;
    v.VIN = QStringLiteral("N");
    v.condVeic = TcondVeic::c1;
    v.cMod = QStringLiteral("123456");
    v.cCorDENATRAN = QStringLiteral("01");
    v.lota = 5;
    EXPECT_EQ(Xml(Writer.GerarVeicProd(Item())),
              QStringLiteral("<veicProd><tpOp>1</tpOp><chassi>9BWZZZ377VT004251</chassi><cCor>1</cCor>"
                             "<xCor>PRATA</xCor><pot>100</pot><cilin>1600</cilin><pesoL>1000</pesoL>"
                             "<pesoB>1200</pesoB><nSerie>123</nSerie><tpComb>16</tpComb><nMotor>AB123</nMotor>"
                             "<CMT>000001500</CMT><dist>2500</dist><anoMod>2026</anoMod><anoFab>2026</anoFab>"
                             "<tpPint>M</tpPint><tpVeic>6</tpVeic><espVeic>1</espVeic><VIN>N</VIN>"
                             "<condVeic>1</condVeic><cMod>123456</cMod><cCorDENATRAN>01</cCorDENATRAN>"
                             "<lota>5</lota><tpRest>0</tpRest></veicProd>"));
    EXPECT_TRUE(Alertas().isEmpty()) << Alertas().join(u'\n').toStdString();

    NFe.infNFe.versao = 1.10;
    EXPECT_EQ(Filhos(Writer.GerarVeicProd(Item())),
              QStringLiteral("tpOp|chassi|cCor|xCor|pot|CM3|pesoL|pesoB|nSerie|tpComb|nMotor|CMKG|dist|anoMod|anoFab|"
                             "tpPint|tpVeic|espVeic|VIN|condVeic|cMod"));
}

TEST_F(TNFeXmlWriterItensTest, MedWritesANVISACodeFrom400AndBatchBelow) {
    TMedCollectionItem& med = Prod().med.New();
    med.cProdANVISA = QStringLiteral("1234567890123");
    med.nLote = QStringLiteral("L1");
    med.qLote = Currency(10.5);
    med.dFab = EncodeDate(2026, 1, 10);
    med.dVal = EncodeDate(2027, 1, 10);
    med.vPMC = Currency(25.9);
    EXPECT_EQ(Xml(Writer.GerarMed(Item())),
              QStringLiteral("<med><cProdANVISA>1234567890123</cProdANVISA><vPMC>25.90</vPMC></med>"));
    med.cProdANVISA.clear();
    med.xMotivoIsencao = QStringLiteral("RESOLUCAO 123");
    EXPECT_EQ(Xml(Writer.GerarMed(Item())),
              QStringLiteral("<med><cProdANVISA/><xMotivoIsencao>RESOLUCAO 123</xMotivoIsencao><vPMC>25.90</vPMC>"
                             "</med>"));
    NFe.infNFe.versao = 3.10;
    EXPECT_EQ(Xml(Writer.GerarMed(Item())),
              QStringLiteral("<med><nLote>L1</nLote><qLote>10.500</qLote><dFab>2026-01-10</dFab>"
                             "<dVal>2027-01-10</dVal><vPMC>25.90</vPMC></med>"));
}

TEST_F(TNFeXmlWriterItensTest, ArmaWritesOneElementPerArm) {
    for (const char* serie : {"S1", "S2"}) {
        TArmaCollectionItem& arma = Prod().arma.New();
        arma.tpArma = TtpArma::c0;
        arma.nSerie = QString::fromLatin1(serie);
        arma.nCano = QStringLiteral("C1");
        arma.descr = QStringLiteral("PISTOLA");
    }
    EXPECT_EQ(Xml(Writer.GerarArma(Item())),
              QStringLiteral("<arma><tpArma>0</tpArma><nSerie>S1</nSerie><nCano>C1</nCano><descr>PISTOLA</descr></arma>"
                             "<arma><tpArma>0</tpArma><nSerie>S2</nSerie><nCano>C1</nCano><descr>PISTOLA</descr>"
                             "</arma>"));
    EXPECT_TRUE(Alertas().isEmpty()) << Alertas().join(u'\n').toStdString();
}

TEST_F(TNFeXmlWriterItensTest, SpecificProductsStandInProdAfterRastroBeforeRECOPI) {
    Prod().rastro.New().nLote = QStringLiteral("L1");
    Prod().veicProd.chassi = QStringLiteral("9BWZZZ377VT004251");
    Prod().med.New();
    Prod().arma.New();
    Prod().comb.cProdANP = 320102001;
    Prod().nRECOPI = QStringLiteral("12345678901234567837");
    EXPECT_TRUE(Filhos(Writer.GerarProd(Item())).endsWith(QStringLiteral("|rastro|veicProd|med|arma|comb|nRECOPI")));
}

// ---- comb

class TNFeXmlWriterCombTest : public TNFeXmlWriterItensTest {
protected:
    TNFeXmlWriterCombTest() {
        Comb().cProdANP = 320102001;
        Comb().descANP = QStringLiteral("GASOLINA C COMUM");
        Comb().UFCons = QStringLiteral("SP");
    }
    TComb& Comb() { return Prod().comb; }
    TKitXmlElement Gerar() { return Writer.GerarComb(Item()); }
};

TEST_F(TNFeXmlWriterCombTest, CombWritesFuelGroupsInCurrentForm) {
    Comb().CODIF = QStringLiteral("123");
    Comb().qTemp = Currency(40.5);
    Comb().CIDE.qBCProd = Currency(40.5);
    Comb().CIDE.vAliqProd = Currency(0.1);
    Comb().CIDE.vCIDE = Currency(4.05);
    Comb().encerrante = {1, 0, 2, Currency(1000.5), Currency(1041)};
    TorigCombCollectionItem& orig = Comb().origComb.New();
    orig.indImport = TindImport::c0;
    orig.cUFOrig = 35;
    orig.pOrig = Currency(100);
    EXPECT_EQ(Xml(Gerar()),
              QStringLiteral("<comb><cProdANP>320102001</cProdANP><descANP>GASOLINA C COMUM</descANP>"
                             "<CODIF>123</CODIF><qTemp>40.5000</qTemp><UFCons>SP</UFCons>"
                             "<CIDE><qBCProd>40.5000</qBCProd><vAliqProd>0.1000</vAliqProd><vCIDE>4.05</vCIDE></CIDE>"
                             "<encerrante><nBico>1</nBico><nTanque>2</nTanque><vEncIni>1000.500</vEncIni>"
                             "<vEncFin>1041.000</vEncFin></encerrante>"
                             "<origComb><indImport>0</indImport><cUFOrig>35</cUFOrig><pOrig>100.0000</pOrig></origComb>"
                             "</comb>"));
    EXPECT_TRUE(Alertas().isEmpty()) << Alertas().join(u'\n').toStdString();
}

TEST_F(TNFeXmlWriterCombTest, CombLeavesOutEmptyOptionalGroups) {
    Comb().CODIF = QStringLiteral("   ");
    Comb().encerrante.nTanque = 2;  // no nozzle: no encerrante
    EXPECT_EQ(Filhos(Gerar()), QStringLiteral("cProdANP|descANP|UFCons"));
    Comb().cProdANP = 0;
    EXPECT_TRUE(Gerar().IsNull());
}

TEST_F(TNFeXmlWriterCombTest, CombWritesGasSharesOnlyForLiquefiedPetroleumGas) {
    Comb().pGLP = Currency(100);
    Comb().pGNn = Currency(20);
    Comb().vPart = Currency(3.5);
    EXPECT_EQ(Filhos(Gerar()), QStringLiteral("cProdANP|descANP|UFCons"));
    Comb().cProdANP = 210203001;
    Comb().pGNn = Currency(0);
    Comb().vPart = Currency(0);
    const TKitXmlElement comb = Gerar();
    EXPECT_EQ(Filhos(comb), QStringLiteral("cProdANP|descANP|pGLP|pGNn|pGNi|UFCons"));
    EXPECT_EQ(Filho(comb, QStringLiteral("pGLP")), QStringLiteral("<pGLP>100.00</pGLP>"));
    EXPECT_EQ(Filho(comb, QStringLiteral("pGNn")), QStringLiteral("<pGNn>0.0000</pGNn>"));
    EXPECT_EQ(Filho(comb, QStringLiteral("pGNi")), QStringLiteral("<pGNi>0.0000</pGNi>"));
    Comb().pGLP = Currency(60);
    Comb().pGNn = Currency(40);
    Comb().vPart = Currency(3.5);
    const TKitXmlElement misto = Gerar();
    EXPECT_EQ(Filho(misto, QStringLiteral("pGLP")), QStringLiteral("<pGLP>60.0000</pGLP>"));
    EXPECT_EQ(Filho(misto, QStringLiteral("vPart")), QStringLiteral("<vPart>3.50</vPart>"));
}

TEST_F(TNFeXmlWriterCombTest, CombChecksConsumptionState) {
    struct {
        const char* UF;
        bool Valida;
    } const casos[] = {{"SP", true}, {"EX", true}, {"XX", false}, {"", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.UF);
        Writer.ListaDeAlertas().Clear();
        Comb().UFCons = QString::fromLatin1(c.UF);
        Gerar();
        EXPECT_EQ(
            Alertas().contains(Alerta(QStringLiteral("L120"), QStringLiteral("UFCons"),
                                      QStringLiteral("Sigla da UF de consumo"), QStringLiteral("Conteúdo inválido"))),
            !c.Valida)
            << Alertas().join(u'\n').toStdString();
    }
}

TEST_F(TNFeXmlWriterCombTest, CombBelow200KeepsOlderFormWhenICMSValuesAreSet) {
    struct {
        const char* Nome;
        double Versao;
        std::function<void(TComb&)> Preparar;
        const char* Nomes;
    } const casos[] = {
        {"SemValores110", 1.10, {}, "cProdANP|UFCons"},
        {"ICMSComb110", 1.10, [](TComb& c) { c.ICMSComb.vICMS = Currency(18); }, "cProdANP|ICMSComb"},
        {"ConsumoComUF110", 1.10,
         [](TComb& c) {
             c.ICMSComb.vICMS = Currency(18);
             c.ICMSCons.UFCons = QStringLiteral("MG");
         },
         "cProdANP|ICMSComb|ICMSCons"},
        {"Interestadual110", 1.10, [](TComb& c) { c.ICMSInter.vICMSSTDest = Currency(5); },
         "cProdANP|ICMSComb|ICMSInter"},
        {"ICMSComb200", 2.00, [](TComb& c) { c.ICMSComb.vICMS = Currency(18); }, "cProdANP|UFCons"},
        {"Mistura310", 3.10, [](TComb& c) { c.pMixGN = Currency(12.5); }, "cProdANP|pMixGN|UFCons"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        NFe.infNFe.versao = c.Versao;
        Comb() = TComb();
        Comb().cProdANP = 320102001;
        Comb().UFCons = QStringLiteral("SP");
        if (c.Preparar) c.Preparar(Comb());
        EXPECT_EQ(Filhos(Gerar()), QString::fromLatin1(c.Nomes));
    }
    NFe.infNFe.versao = 1.10;
    Comb() = TComb();
    Comb().cProdANP = 320102001;
    Comb().ICMSComb.vICMS = Currency(18);
    Comb().ICMSInter = {Currency(100), Currency(5)};
    Comb().ICMSCons = {Currency(100), Currency(7), QStringLiteral("MG")};
    EXPECT_EQ(Xml(Gerar()),
              QStringLiteral("<comb><cProdANP>320102001</cProdANP><ICMSComb><vBCICMS>0.00</vBCICMS><vICMS>18.00</vICMS>"
                             "<vBCICMSST>0.00</vBCICMSST><vICMSST>0.00</vICMSST></ICMSComb>"
                             "<ICMSInter><vBCICMSSTDest>100.00</vBCICMSSTDest><vICMSSTDest>5.00</vICMSSTDest>"
                             "</ICMSInter><ICMSCons><vBCICMSSTCons>100.00</vBCICMSSTCons>"
                             "<vICMSSTCons>7.00</vICMSSTCons><UFCons>MG</UFCons></ICMSCons></comb>"));
}

// ---- The official schema

// prod of products that use every group written here, each checked with
// xmllint against the published layout.
TEST_F(TNFeXmlWriterItensTest, ProdOfFilledProductsValidatesAgainstLayoutSchema) {
    const QString esquemas = QdTeste::PastaEsquemas() + QStringLiteral("/PL_010_V1.30/");
    QFile arquivo(esquemas + QStringLiteral("leiauteNFe_v4.00.xsd"));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly)) << esquemas.toStdString();
    const QString declaracao = ElementoDoLeiaute(QString::fromUtf8(arquivo.readAll()), QStringLiteral("prod"));
    ASSERT_FALSE(declaracao.isEmpty());
    QdTeste::TPastaTemporaria pasta;
    const QString xsd = pasta.Arquivo(QStringLiteral("prod.xsd"));
    QdTeste::GravarArquivo(
        xsd, QStringLiteral("<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" "
                            "xmlns=\"http://www.portalfiscal.inf.br/nfe\" "
                            "xmlns:ds=\"http://www.w3.org/2000/09/xmldsig#\" "
                            "targetNamespace=\"http://www.portalfiscal.inf.br/nfe\" elementFormDefault=\"qualified\" "
                            "attributeFormDefault=\"unqualified\">"
                            "<xs:include schemaLocation=\"%1leiauteNFe_v4.00.xsd\"/>%2</xs:schema>")
                 .arg(esquemas, declaracao)
                 .toUtf8());

    // Goods with every repeated group and a fuel.
    TProd& p = Prod();
    p.NVE.New().NVE = QStringLiteral("AA0001");
    p.CEST = QStringLiteral("2803800");
    p.indEscala = TindEscala::cS;
    p.CNPJFab = QStringLiteral("11222333000181");
    p.cBenef = QStringLiteral("SP123456");
    p.EXTIPI = QStringLiteral("01");
    p.tpCredPresIBSZFM = TTpCredPresIBSZFM::c1;
    p.indBemMovelUsado = TindSimNao::c1;
    p.cBarra = QStringLiteral("ABC123");
    p.cBarraTrib = QStringLiteral("ABC123");
    p.vFrete = Currency(1);
    p.vSeg = Currency(1);
    p.vDesc = Currency(1);
    p.vOutro = Currency(1);
    TDICollectionItem& di = p.DI.New();
    di.nDI = QStringLiteral("261234567890");
    di.dDI = EncodeDate(2026, 12, 1);
    di.xLocDesemb = QStringLiteral("SANTOS");
    di.UFDesemb = QStringLiteral("SP");
    di.dDesemb = EncodeDate(2026, 12, 2);
    di.tpViaTransp = TtpViaTransp::c1;
    di.vAFRMM = Currency(10);
    di.tpIntermedio = TtpIntermedio::c2;
    di.CNPJCPF = QStringLiteral("11222333000181");
    di.UFTerceiro = QStringLiteral("MG");
    di.cExportador = QStringLiteral("EXP01");
    di.adi.New() = {1, 1, QStringLiteral("FAB"), Currency(2), QStringLiteral("261234560")};
    p.detExport.New() = {QStringLiteral("261234560"), QStringLiteral("260000000001"),
                         QStringLiteral("43190599888777000100550010000004561123456706"), Currency(5)};
    p.xPed = QStringLiteral("PED-1");
    p.nItemPed = QStringLiteral("2");
    p.nFCI = QStringLiteral("B01F70AF-10BF-4B1F-848C-65FF57F616FE");
    p.rastro.New() = {QStringLiteral("L1"), Currency(5), EncodeDate(2026, 1, 1), EncodeDate(2027, 1, 1),
                      QStringLiteral("AG1")};
    TComb& comb = p.comb;
    comb.cProdANP = 210203001;
    comb.descANP = QStringLiteral("GLP");
    comb.pGLP = Currency(100);
    comb.vPart = Currency(3.5);
    comb.CODIF = QStringLiteral("123");
    comb.qTemp = Currency(13);
    comb.UFCons = QStringLiteral("SP");
    comb.CIDE = {Currency(13), Currency(0.1), Currency(1.3)};
    comb.encerrante = {1, 2, 3, Currency(100), Currency(113)};
    comb.pBio = Currency(12);
    comb.origComb.New() = {TindImport::c1, 35, Currency(100)};

    TProd& veiculo = NovoItem(2).prod;
    TveicProd& v = veiculo.veicProd;
    v.tpOp = TtpOp::c1;
    v.chassi = QStringLiteral("9BWZZZ377VT004251");
    v.cCor = QStringLiteral("1");
    v.xCor = QStringLiteral("PRATA");
    v.pot = QStringLiteral("100");
    v.cilin = QStringLiteral("1600");
    v.pesoL = QStringLiteral("1000");
    v.pesoB = QStringLiteral("1200");
    v.nSerie = QStringLiteral("123");
    v.tpComb = QStringLiteral("16");
    v.nMotor = QStringLiteral("AB123");
    v.CMT = QStringLiteral("0001.5000");
    v.dist = QStringLiteral("2500");
    v.anoMod = v.anoFab = 2026;
    v.tpPint = QStringLiteral("M");
    v.tpVeic = 6;
    v.espVeic = 1;
    v.VIN = QStringLiteral("N");
    v.condVeic = TcondVeic::c1;
    v.cMod = QStringLiteral("123456");
    v.cCorDENATRAN = QStringLiteral("01");
    v.lota = 5;

    TMedCollectionItem& med = NovoItem(3).prod.med.New();
    med.cProdANVISA = QStringLiteral("1234567890123");
    med.vPMC = Currency(25.9);

    TProd& armas = NovoItem(4).prod;
    for (int n = 0; n < 2; ++n)
        armas.arma.New() = {TtpArma::c1, QStringLiteral("S1"), QStringLiteral("C1"), QStringLiteral("PISTOLA")};

    NovoItem(5).prod.nRECOPI = QStringLiteral("12345678901234567837");

    for (int i = 0; i < NFe.det.Count(); ++i) {
        const QByteArray xml = Writer.GerarProd(NFe.det[i]).Xml();
        SCOPED_TRACE(xml.toStdString());
        EXPECT_EQ(ErrosDoGrupo(xsd, xml, pasta.Arquivo(QStringLiteral("prod%1.xml").arg(i))), QString());
    }
    EXPECT_EQ(Alertas(), QStringList());
}

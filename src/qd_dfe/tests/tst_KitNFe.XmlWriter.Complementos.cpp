#include <KitNFe.Classes.h>
#include <KitNFe.XmlWriter.h>

#include "EscritaNFe.h"

#include <QdTesting.h>

#include <functional>

namespace tst_KitNFe_XmlWriter_Complementos_impl {

// A layout-4.00 document from São Paulo and its writer; the groups under test
// are filled by each test.
struct TEscrita : TEscritaNFe {
    TEscrita() { NFe.ide.cUF = 35; }
};

// An authorisation as SEFAZ returns it.
void PreencherProtocolo(TProcNFe& P) {
    P.tpAmb = taProducao;
    P.verAplic = QStringLiteral("SP_NFE_PL009_V4");
    P.chNFe = QStringLiteral("35261211222333000181550010000001231246813573");
    P.dhRecbto = InstanteNota(2026, 12, 13, 10, 31, 5);
    P.nProt = QStringLiteral("135260000012345");
    P.digVal = QStringLiteral("2jmj7l5rSw0yVb/vlWAYkK/YBwk=");
    P.cStat = 100;
    P.xMotivo = QStringLiteral("Autorizado o uso da NF-e");
}

QString LimiteExcedido(const char* Maximo) {
    return QStringLiteral("Número de ocorrências maior que o máximo permitido - Máximo ") + QString::fromLatin1(Maximo);
}

// The tests live in the helpers' namespace rather than behind a using-directive:
// in a unity build a file-scope using-directive reaches the other test files too.

TEST(TNFeXmlWriter, GerarInfIntermedFromLayout400WhenTheIntermediaryIsNamed) {
    struct {
        const char* Nome;
        double Versao;
        const char* CNPJ;
        const char* idCadIntTran;
        const char* Esperado;
        QStringList Alertas = {};
    } const casos[] = {
        {"filled", 4.00, "12345678000195", "loja-xyz",
         "<infIntermed><CNPJ>12345678000195</CNPJ>"
         "<idCadIntTran>loja-xyz</idCadIntTran></infIntermed>"},
        {"only blanks", 4.00, "  ", " ", "-"},
        {"profile only: CNPJ still written, empty",
         4.00,
         "",
         "loja-xyz",
         "<infIntermed><CNPJ/><idCadIntTran>loja-xyz</idCadIntTran></infIntermed>",
         {Alerta("YB02", "CNPJ", "CNPJ do Intermediador da Transação", "Nenhum valor informado")}},
        {"short profile", 4.00, "12345678000195", "x",
         "<infIntermed><CNPJ>12345678000195</CNPJ><idCadIntTran>x</idCadIntTran></infIntermed>"},
        {"layout 3.10 has no intermediary", 3.10, "12345678000195", "loja-xyz", "-"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        TEscrita t;
        t.NFe.infNFe.versao = c.Versao;
        t.NFe.infIntermed.CNPJ = QString::fromUtf8(c.CNPJ);
        t.NFe.infIntermed.idCadIntTran = QString::fromUtf8(c.idCadIntTran);
        EXPECT_EQ(Xml(t.Writer.GerarInfIntermed()), QString::fromUtf8(c.Esperado));
        EXPECT_EQ(t.Alertas(), c.Alertas);
    }
}

TEST(TNFeXmlWriter, GerarInfIntermedChecksTheCNPJLength) {
    TEscrita t;
    t.NFe.infIntermed.CNPJ = QStringLiteral("1234567800019");
    t.NFe.infIntermed.idCadIntTran = QStringLiteral("loja-xyz");
    EXPECT_EQ(Xml(t.Writer.GerarInfIntermed()),
              "<infIntermed><CNPJ>1234567800019</CNPJ><idCadIntTran>loja-xyz</idCadIntTran></infIntermed>");
    EXPECT_EQ(t.Alertas(), QStringList{Alerta("YB02", "CNPJ", "CNPJ do Intermediador da Transação",
                                              "Tamanho menor que o mínimo permitido [1234567800019]")});
}

TEST(TNFeXmlWriter, GerarInfAdicIsLeftOutOnlyWhenEverythingIsBlank) {
    struct {
        const char* Nome;
        std::function<void(TInfAdic&)> Preencher;
        const char* Esperado;
    } const casos[] = {
        {"blank texts, empty lists", [](TInfAdic& a) { a.infCpl = QStringLiteral("   "); }, "-"},
        {"one obsCont alone",
         [](TInfAdic& a) {
             a.infCpl = QStringLiteral("   ");
             auto& o = a.obsCont.New();
             o.xCampo = QStringLiteral("Pedido");
             o.xTexto = QStringLiteral("4512");
         },
         "<infAdic><obsCont xCampo=\"Pedido\"><xTexto>4512</xTexto></obsCont></infAdic>"},
        {"one procRef alone",
         [](TInfAdic& a) {
             auto& p = a.procRef.New();
             p.nProc = QStringLiteral("0001/2026");
         },
         "<infAdic><procRef><nProc>0001/2026</nProc><indProc>0</indProc></procRef></infAdic>"},
        {"every child, in layout order",
         [](TInfAdic& a) {
             auto& p = a.procRef.New();
             p.nProc = QStringLiteral("77");
             p.indProc = TindProc::c9;
             auto& f = a.obsFisco.New();
             f.xCampo = QStringLiteral("Lei");
             f.xTexto = QStringLiteral("Art. 5");
             auto& o = a.obsCont.New();
             o.xCampo = QStringLiteral("Vendedor");
             o.xTexto = QStringLiteral("ANA");
             a.infCpl = QStringLiteral("Entregar pela manhã");
             a.infAdFisco = QStringLiteral("Isento");
         },
         "<infAdic><infAdFisco>Isento</infAdFisco><infCpl>Entregar pela manha</infCpl>"
         "<obsCont xCampo=\"Vendedor\"><xTexto>ANA</xTexto></obsCont>"
         "<obsFisco xCampo=\"Lei\"><xTexto>Art. 5</xTexto></obsFisco>"
         "<procRef><nProc>77</nProc><indProc>9</indProc></procRef></infAdic>"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        TEscrita t;
        c.Preencher(t.NFe.infAdic);
        EXPECT_EQ(Xml(t.Writer.GerarInfAdic()), QString::fromUtf8(c.Esperado));
        EXPECT_EQ(t.Alertas(), QStringList());
    }
}

TEST(TNFeXmlWriter, GerarObsContAndObsFiscoKeepXCampoAsGivenAndCheckItTrimmed) {
    const QString vinteEUm = QStringLiteral("ABCDEFGHIJKLMNOPQRSTU");
    struct {
        const char* Nome;
        bool Fisco;
        QString xCampo;
        const char* xTexto;
        QString Esperado;
        QStringList Alertas = {};
    } const casos[] = {
        {"blanks around are kept, no alert", false, QStringLiteral(" Pedido "), "12",
         QStringLiteral("<obsCont xCampo=\" Pedido \"><xTexto>12</xTexto></obsCont>")},
        {"twenty characters after trimming pass", false, QStringLiteral("  ABCDEFGHIJKLMNOPQRST  "), "12",
         QStringLiteral("<obsCont xCampo=\"  ABCDEFGHIJKLMNOPQRST  \"><xTexto>12</xTexto></obsCont>")},
        {"twenty-one characters are still written",
         false,
         vinteEUm,
         "12",
         QStringLiteral("<obsCont xCampo=\"") + vinteEUm + QStringLiteral("\"><xTexto>12</xTexto></obsCont>"),
         {Alerta("ZO5", "xCampo", "Identificação do Campo", "Tamanho maior que o máximo permitido")}},
        {"blank xCampo",
         false,
         QStringLiteral("  "),
         "12",
         QStringLiteral("<obsCont xCampo=\"  \"><xTexto>12</xTexto></obsCont>"),
         {Alerta("ZO5", "xCampo", "Identificação do Campo", "Nenhum valor informado")}},
        {"empty xTexto is required",
         false,
         QStringLiteral("Pedido"),
         "",
         QStringLiteral("<obsCont xCampo=\"Pedido\"><xTexto/></obsCont>"),
         {Alerta("Z06", "xTexto", "Conteúdo do Campo", "Nenhum valor informado")}},
        {"obsFisco: its own IDs",
         true,
         vinteEUm,
         "",
         QStringLiteral("<obsFisco xCampo=\"") + vinteEUm + QStringLiteral("\"><xTexto/></obsFisco>"),
         {Alerta("ZO8", "xCampo", "Identificação do Campo", "Tamanho maior que o máximo permitido"),
          Alerta("Z09", "xTexto", "Conteúdo do Campo", "Nenhum valor informado")}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        TEscrita t;
        auto& o = c.Fisco ? t.NFe.infAdic.obsFisco.New() : t.NFe.infAdic.obsCont.New();
        o.xCampo = c.xCampo;
        o.xTexto = QString::fromUtf8(c.xTexto);
        EXPECT_EQ(Xml(c.Fisco ? t.Writer.GerarObsFisco() : t.Writer.GerarObsCont()), c.Esperado);
        EXPECT_EQ(t.Alertas(), c.Alertas);
    }
}

TEST(TNFeXmlWriter, GerarProcRefWritesTpAtoOnlyWhenInformed) {
    TEscrita t;
    auto& semAto = t.NFe.infAdic.procRef.New();
    semAto.nProc = QStringLiteral("A1");
    semAto.indProc = TindProc::c1;
    auto& comAto = t.NFe.infAdic.procRef.New();
    comAto.nProc = QStringLiteral("B2");
    comAto.indProc = TindProc::c0;
    comAto.tpAto = TtpAto::c08;
    EXPECT_EQ(Xml(t.Writer.GerarProcRef()),
              "<procRef><nProc>A1</nProc><indProc>1</indProc></procRef>"
              "<procRef><nProc>B2</nProc><indProc>0</indProc><tpAto>08</tpAto></procRef>");
    EXPECT_EQ(t.Alertas(), QStringList());
}

// Every limit: at the limit no alert; one above it, one alert, placed before or
// after the entries' own alerts as the layout rule says, and nothing dropped.
// The first entry of each list is made faulty to show where the limit alert goes.
TEST(TNFeXmlWriter, OccurrenceLimitsAlertOnceAndKeepEveryEntry) {
    struct TLista {
        const char* Nome;
        const char* Tag;
        std::function<void(TNFe&, int)> Preencher;  // entries, the first one faulty
        std::function<TKitXmlElementos(TNFeXmlWriter&)> Gerar;
        int Limite;
        QString AlertaDaEntrada;
        QString AlertaDoLimite;
        bool LimiteAntes;
    };
    const auto obs = [](auto& lista, int n) {
        for (int i = 0; i < n; ++i) {
            auto& o = lista.New();
            o.xCampo = QStringLiteral("C%1").arg(i);
            if (i > 0) o.xTexto = QStringLiteral("T");
        }
    };
    const TLista listas[] = {
        {"obsCont", "obsCont", [&](TNFe& n, int q) { obs(n.infAdic.obsCont, q); },
         [](TNFeXmlWriter& w) { return w.GerarObsCont(); }, 10,
         Alerta("Z06", "xTexto", "Conteúdo do Campo", "Nenhum valor informado"),
         Alerta("Z04", "obsCont", "Observações de interesse do Contribuite", LimiteExcedido("10")), true},
        {"obsFisco", "obsFisco", [&](TNFe& n, int q) { obs(n.infAdic.obsFisco, q); },
         [](TNFeXmlWriter& w) { return w.GerarObsFisco(); }, 10,
         Alerta("Z09", "xTexto", "Conteúdo do Campo", "Nenhum valor informado"),
         Alerta("Z07", "obsFisco", "Observações de interesse do Fisco", LimiteExcedido("10")), true},
        {"procRef", "procRef",
         [](TNFe& n, int q) {
             for (int i = 0; i < q; ++i) n.infAdic.procRef.New().nProc = i > 0 ? QStringLiteral("P") : QString();
         },
         [](TNFeXmlWriter& w) { return w.GerarProcRef(); }, 100,
         Alerta("Z11", "nProc", "Identificador do processo ou ato concessório", "Nenhum valor informado"),
         Alerta("Z10", "procRef", "Observações de interesse do Fisco", LimiteExcedido("100")), false},
        {"forDia", "forDia",
         [](TNFe& n, int q) {
             for (int i = 0; i < q; ++i) {
                 auto& d = n.cana.forDia.New();
                 d.dia = i + 1;
                 d.qtde = i > 0 ? Currency(1) : Currency(1e13);
             }
         },
         [](TNFeXmlWriter& w) { return w.GerarForDia(); }, 31,
         Alerta("ZC06", "qtde", "Quantidade", "Tamanho maior que o máximo permitido [10000000000000]"),
         Alerta("ZC04", "forDia", "Grupo de Fornecimento diário de cana", LimiteExcedido("31")), true},
        {"deduc", "deduc",
         [](TNFe& n, int q) {
             for (int i = 0; i < q; ++i) n.cana.deduc.New().xDed = i > 0 ? QStringLiteral("Taxa") : QString();
         },
         [](TNFeXmlWriter& w) { return w.GerarDeduc(); }, 10,
         Alerta("ZC11", "xDed", "Descrição da Dedução", "Nenhum valor informado"),
         Alerta("ZC10", "deduc", "Grupo de Deduções – Taxas e Contribuições", LimiteExcedido("10")), true},
    };
    for (const auto& l : listas) {
        for (int quantidade : {l.Limite, l.Limite + 1}) {
            SCOPED_TRACE(QStringLiteral("%1 x %2").arg(QString::fromLatin1(l.Nome)).arg(quantidade).toStdString());
            TEscrita t;
            l.Preencher(t.NFe, quantidade);
            const TKitXmlElementos elementos = l.Gerar(t.Writer);
            ASSERT_EQ(elementos.size(), quantidade);
            EXPECT_EQ(elementos.last().LocalName(), QString::fromLatin1(l.Tag));
            QStringList esperados{l.AlertaDaEntrada};
            if (quantidade > l.Limite) {
                if (l.LimiteAntes)
                    esperados.prepend(l.AlertaDoLimite);
                else
                    esperados.append(l.AlertaDoLimite);
            }
            EXPECT_EQ(t.Alertas(), esperados);
        }
    }
}

TEST(TNFeXmlWriter, GerarExportaFollowsTheLayoutVersionAndChecksTheState) {
    struct {
        const char* Nome;
        double Versao;
        TExporta Exporta;
        const char* Esperado;
        QStringList Alertas = {};
    } const casos[] = {
        {"4.00 full",
         4.00,
         {{}, {}, "SP", "Porto de Santos", "Recinto 1"},
         "<exporta><UFSaidaPais>SP</UFSaidaPais><xLocExporta>Porto de Santos</xLocExporta>"
         "<xLocDespacho>Recinto 1</xLocDespacho></exporta>"},
        {"4.00 dispatch place alone", 4.00, {{}, {}, "", " ", "Recinto 1"}, "-"},
        {"4.00 abroad",
         4.00,
         {{}, {}, "EX", "Buenos Aires", ""},
         "<exporta><UFSaidaPais>EX</UFSaidaPais><xLocExporta>Buenos Aires</xLocExporta></exporta>"},
        {"4.00 unknown state still written",
         4.00,
         {{}, {}, "XX", "Porto de Santos", ""},
         "<exporta><UFSaidaPais>XX</UFSaidaPais><xLocExporta>Porto de Santos</xLocExporta></exporta>",
         {Alerta("ZA02", "UFSaidaPais", "Sigla da UF onde ocorrerá o embarque dos produtos", "Conteúdo inválido")}},
        {"4.00 place without state",
         4.00,
         {{}, {}, "", "Porto de Santos", ""},
         "<exporta><UFSaidaPais/><xLocExporta>Porto de Santos</xLocExporta></exporta>",
         {Alerta("ZA02", "UFSaidaPais", "Sigla da UF onde ocorrerá o embarque dos produtos", "Nenhum valor informado"),
          Alerta("ZA02", "UFSaidaPais", "Sigla da UF onde ocorrerá o embarque dos produtos", "Conteúdo inválido")}},
        {"3.10 ignores the old fields", 3.10, {"SP", "Santos", "", "", ""}, "-"},
        {"3.00 old form",
         3.00,
         {"PR", "Paranaguá", "SP", "Santos", "Recinto 1"},
         "<exporta><UFEmbarq>PR</UFEmbarq><xLocEmbarq>Paranagua</xLocEmbarq></exporta>"},
        {"3.00 unknown state",
         3.00,
         {"pr", "Paranaguá", "", "", ""},
         "<exporta><UFEmbarq>pr</UFEmbarq><xLocEmbarq>Paranagua</xLocEmbarq></exporta>",
         {Alerta("ZA02", "UFEmbarq", "Sigla da UF onde ocorrerá o embarque dos produtos", "Conteúdo inválido")}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        TEscrita t;
        t.NFe.infNFe.versao = c.Versao;
        t.NFe.exporta = c.Exporta;
        EXPECT_EQ(Xml(t.Writer.GerarExporta()), QString::fromUtf8(c.Esperado));
        EXPECT_EQ(t.Alertas(), c.Alertas);
    }
}

TEST(TNFeXmlWriter, GerarCompraWritesOnlyTheFilledFields) {
    struct {
        const char* Nome;
        TCompra Compra;
        const char* Esperado;
        QStringList Alertas = {};
    } const casos[] = {
        {"all blank", {" ", "", "  "}, "-"},
        {"order only", {"", "PED-77", ""}, "<compra><xPed>PED-77</xPed></compra>"},
        {"all three",
         {"2026NE000123", "PED-77", "CT 9/2026"},
         "<compra><xNEmp>2026NE000123</xNEmp><xPed>PED-77</xPed><xCont>CT 9/2026</xCont></compra>"},
        {"commitment note too long",
         {"12345678901234567890123", "", ""},
         "<compra><xNEmp>12345678901234567890123</xNEmp></compra>",
         {Alerta("ZB02", "xNEmp", "Nota de Empenho",
                 "Tamanho maior que o máximo permitido [12345678901234567890123]")}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        TEscrita t;
        t.NFe.compra = c.Compra;
        EXPECT_EQ(Xml(t.Writer.GerarCompra()), QString::fromUtf8(c.Esperado));
        EXPECT_EQ(t.Alertas(), c.Alertas);
    }
}

TEST(TNFeXmlWriter, GerarCanaWithOnlySafraWritesTheRequiredTotalsAsZero) {
    TEscrita t;
    t.NFe.cana.safra = QStringLiteral("2026/2027");
    EXPECT_EQ(Xml(t.Writer.GerarCana()),
              "<cana><safra>2026/2027</safra>"
              "<qTotMes>0.0000000000</qTotMes><qTotAnt>0.0000000000</qTotAnt><qTotGer>0.0000000000</qTotGer>"
              "<vFor>0.00</vFor><vTotDed>0.00</vTotDed><vLiqFor>0.00</vLiqFor></cana>");
    EXPECT_EQ(t.Alertas(), QStringList());
}

TEST(TNFeXmlWriter, GerarCanaPlacesDailySuppliesAndDeductionsAmongTheTotals) {
    TEscrita t;
    Tcana& cana = t.NFe.cana;
    cana.ref = QStringLiteral("12/2026");
    auto& d1 = cana.forDia.New();
    d1.dia = 1;
    d1.qtde = Currency(1250.5);
    auto& d2 = cana.forDia.New();
    d2.dia = 15;
    d2.qtde = Currency(0.0001);
    cana.qTotMes = 1250.5001;
    cana.qTotAnt = 300;
    cana.qTotGer = 1550.5001;
    auto& ded = cana.deduc.New();
    ded.xDed = QStringLiteral("Taxa de Fomento");
    ded.vDed = Currency(12.3);
    cana.vFor = Currency(98765.43);
    cana.vTotDed = Currency(12.3);
    cana.vLiqFor = Currency(98753.13);
    EXPECT_EQ(Xml(t.Writer.GerarCana()),
              "<cana><ref>12/2026</ref>"
              "<forDia dia=\"1\"><qtde>1250.5000000000</qtde></forDia>"
              "<forDia dia=\"15\"><qtde>0.0001000000</qtde></forDia>"
              "<qTotMes>1250.5001000000</qTotMes><qTotAnt>300.0000000000</qTotAnt>"
              "<qTotGer>1550.5001000000</qTotGer>"
              "<deduc><xDed>Taxa de Fomento</xDed><vDed>12.30</vDed></deduc>"
              "<vFor>98765.43</vFor><vTotDed>12.30</vTotDed><vLiqFor>98753.13</vLiqFor></cana>");
    EXPECT_EQ(t.Alertas(), QStringList());
}

TEST(TNFeXmlWriter, GerarCanaIsLeftOutWhenNothingIsGiven) {
    struct {
        const char* Nome;
        std::function<void(Tcana&)> Preencher;
        bool Escrito;
    } const casos[] = {
        {"blank texts and totals",
         [](Tcana& c) {
             c.safra = QStringLiteral("  ");
             c.vFor = Currency(10);
         },
         false},
        {"one deduction", [](Tcana& c) { c.deduc.New().xDed = QStringLiteral("Taxa"); }, true},
        {"one daily supply", [](Tcana& c) { c.forDia.New().dia = 3; }, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        TEscrita t;
        c.Preencher(t.NFe.cana);
        EXPECT_EQ(!t.Writer.GerarCana().IsNull(), c.Escrito);
    }
}

TEST(TNFeXmlWriter, GerarInfRespTecWritesTheCSRTOnlyWhenConfigured) {
    const QString comum = QStringLiteral(
        "<infRespTec><CNPJ>11222333000181</CNPJ><xContato>Suporte</xContato>"
        "<email>suporte@exemplo.com.br</email><fone>1133334444</fone>");
    struct {
        const char* Nome;
        int IdCSRT;
        const char* CSRT;
        QString Esperado;
    } const casos[] = {
        {"no CSRT configured", 0, "", comum + QStringLiteral("</infRespTec>")},
        {"id without code", 1, "", comum + QStringLiteral("</infRespTec>")},
        {"code without id", 0, "G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO", comum + QStringLiteral("</infRespTec>")},
        // Hash worked out outside the code: Base64(SHA-1("G8063…YIPO" + key)).
        {"configured", 1, "G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO",
         comum + QStringLiteral("<idCSRT>01</idCSRT><hashCSRT>QWzJK2a/ZTIUplk/KWPtP4HyRMs=</hashCSRT></infRespTec>")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        TEscrita t;
        t.NFe.infRespTec.CNPJ = QStringLiteral("11.222.333/0001-81");
        t.NFe.infRespTec.xContato = QStringLiteral("Suporte");
        t.NFe.infRespTec.email = QStringLiteral("suporte@exemplo.com.br");
        t.NFe.infRespTec.fone = QStringLiteral("1133334444");
        t.Writer.ChaveGerada = QStringLiteral("35261211222333000181550010000001231246813573");
        t.Writer.IdCSRT = c.IdCSRT;
        t.Writer.CSRT = QString::fromLatin1(c.CSRT);
        EXPECT_EQ(Xml(t.Writer.GerarInfRespTec()), c.Esperado);
        EXPECT_EQ(t.Alertas(), QStringList());
    }
}

TEST(TNFeXmlWriter, GerarInfRespTecChecksItsFields) {
    TEscrita t;
    EXPECT_TRUE(t.Writer.GerarInfRespTec().IsNull());

    t.NFe.infRespTec.CNPJ = QStringLiteral("11222333000180");
    t.NFe.infRespTec.email = QStringLiteral("a@b.c");
    t.NFe.infRespTec.fone = QStringLiteral("1133334444555");
    EXPECT_EQ(Xml(t.Writer.GerarInfRespTec()),
              "<infRespTec><CNPJ>11222333000180</CNPJ><xContato/><email>a@b.c</email>"
              "<fone>1133334444555</fone></infRespTec>");
    EXPECT_EQ(
        t.Alertas(),
        (QStringList{Alerta("#82", "CNPJ", "CNPJ(MF)", "Conteúdo inválido"),
                     Alerta("#083", "xContato", "Nome da pessoa a ser contatada", "Nenhum valor informado"),
                     Alerta("#084", "email", "Endereço de E-mail", "Tamanho menor que o mínimo permitido [a@b.c]"),
                     Alerta("#085", "fone", "Telefone", "Tamanho maior que o máximo permitido [1133334444555]")}));
}

TEST(TNFeXmlWriter, GerarProtNFeCopiesTheProtocolByLayoutVersion) {
    struct {
        const char* Nome;
        double Versao;
        const char* Esperado;
    } const casos[] = {
        {"4.00: receipt time with the state's offset", 4.00,
         "<protNFe versao=\"4.00\"><infProt><tpAmb>1</tpAmb><verAplic>SP_NFE_PL009_V4</verAplic>"
         "<chNFe>35261211222333000181550010000001231246813573</chNFe>"
         "<dhRecbto>2026-12-13T10:31:05-03:00</dhRecbto><nProt>135260000012345</nProt>"
         "<digVal>2jmj7l5rSw0yVb/vlWAYkK/YBwk=</digVal><cStat>100</cStat><xMotivo>Autorizado o uso da "
         "NF-e</xMotivo></infProt></protNFe>"},
        {"3.00: receipt time without offset", 3.00,
         "<protNFe versao=\"3.00\"><infProt><tpAmb>1</tpAmb><verAplic>SP_NFE_PL009_V4</verAplic>"
         "<chNFe>35261211222333000181550010000001231246813573</chNFe>"
         "<dhRecbto>2026-12-13T10:31:05</dhRecbto><nProt>135260000012345</nProt>"
         "<digVal>2jmj7l5rSw0yVb/vlWAYkK/YBwk=</digVal><cStat>100</cStat><xMotivo>Autorizado o uso da "
         "NF-e</xMotivo></infProt></protNFe>"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        TEscrita t;
        t.NFe.infNFe.versao = c.Versao;
        t.Writer.TimeZoneConf = {tzPCN, QString()};
        PreencherProtocolo(t.NFe.procNFe);
        EXPECT_EQ(Xml(t.Writer.GerarProtNFe()), QString::fromUtf8(c.Esperado));
        EXPECT_EQ(t.Alertas(), QStringList());
    }
}

// The protocol is SEFAZ's text: written as it came, empty values included,
// with no clean-up and no alerts.
TEST(TNFeXmlWriter, GerarProtNFeWritesEveryChildEvenEmptyAndUntouched) {
    TEscrita t;
    t.NFe.procNFe.tpAmb = taHomologacao;
    t.NFe.procNFe.xMotivo = QStringLiteral("  Rejeição:  acentos <e> blanks  ");
    EXPECT_EQ(Xml(t.Writer.GerarProtNFe()),
              "<protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic/><chNFe/><dhRecbto/><nProt/><digVal/>"
              "<cStat>0</cStat><xMotivo>  Rejeição:  acentos &lt;e&gt; blanks  </xMotivo></infProt></protNFe>");
    EXPECT_EQ(t.Alertas(), QStringList());
}

TEST(TNFeXmlWriter, RenderPlacesTheClosingGroupsAfterThePayments) {
    TEscrita t;
    t.Writer.TimeZoneConf = {tzManual, QStringLiteral("-03:00")};
    t.NFe.infIntermed.CNPJ = QStringLiteral("12345678000195");
    t.NFe.infAdic.infCpl = QStringLiteral("Obrigado");
    t.NFe.exporta.UFSaidaPais = QStringLiteral("SP");
    t.NFe.compra.xPed = QStringLiteral("PED-77");
    t.NFe.cana.safra = QStringLiteral("2026");
    t.NFe.infRespTec.CNPJ = QStringLiteral("11222333000181");
    t.NFe.procNFe.nProt = QStringLiteral("135260000012345");
    t.Writer.GerarDocumentoXml();

    const TKitXmlElement raiz = t.Writer.Documento().Root();
    ASSERT_EQ(raiz.LocalName(), QStringLiteral("nfeProc"));
    QStringList grupos;
    for (TKitXmlElement e = raiz.FirstChild(QStringLiteral("NFe")).FirstChild(QStringLiteral("infNFe")).FirstChild();
         !e.IsNull(); e = e.NextSibling())
        grupos << e.LocalName();
    ASSERT_GE(grupos.size(), 6);
    EXPECT_EQ(grupos.mid(grupos.size() - 6),
              (QStringList{"infIntermed", "infAdic", "exporta", "compra", "cana", "infRespTec"}));
    EXPECT_EQ(raiz.FirstChild(QStringLiteral("NFe")).NextSibling().LocalName(), QStringLiteral("protNFe"));
}

// Each field's ID and description as the layout gives them, seen through the
// alert of a value too long for every field of the closing groups.
TEST(TNFeXmlWriter, ClosingGroupsAlertsQuoteEachFieldsIdAndDescription) {
    const auto longo = [](const char* ID, const char* Tag, const char* Descricao, const QString& Valor) {
        return Alerta(ID, Tag, Descricao, QStringLiteral("Tamanho maior que o máximo permitido [") + Valor + u']');
    };
    const QString t10(10, u'S'), t61(61, u'A'), t2001(2001, u'F'), t5001(5001, u'C');
    const QString grandeTexto = QStringLiteral("10000000000000");
    TEscrita t;
    t.NFe.infIntermed = {QStringLiteral("12345678000195"), t61};
    t.NFe.infAdic.infAdFisco = t2001;
    t.NFe.infAdic.infCpl = t5001;
    auto& proc = t.NFe.infAdic.procRef.New();
    proc.nProc = t61;
    proc.tpAto = TtpAto::c08;
    t.NFe.exporta = {{}, {}, QStringLiteral("SP"), t61, t61};
    t.NFe.compra = {QStringLiteral("12345678901234567890123"), t61, t61};
    Tcana& cana = t.NFe.cana;
    cana.safra = cana.ref = t10;
    cana.qTotMes = cana.qTotAnt = cana.qTotGer = 1e12;
    auto& ded = cana.deduc.New();
    ded.xDed = t61;
    ded.vDed = Currency(1e13);
    cana.vFor = cana.vTotDed = cana.vLiqFor = Currency(1e13);
    t.Writer.GerarInfIntermed();
    t.Writer.GerarInfAdic();
    t.Writer.GerarExporta();
    t.Writer.GerarCompra();
    t.Writer.GerarCana();
    const QString grandeCana = QStringLiteral("1000000000000");
    EXPECT_EQ(t.Alertas(),
              (QStringList{
                  longo("YB03", "idCadIntTran",
                        "Nome do usuário ou identificação do perfil do vendedor no site do intermediador", t61),
                  longo("Z02", "infAdFisco", "Informações adicionais de interesse do Fisco", t2001),
                  longo("Z03", "infCpl", "Informações complementares de interesse do Contribuinte", t5001),
                  longo("Z11", "nProc", "Identificador do processo ou ato concessório", t61),
                  longo("ZA03", "xLocExporta", "Local onde ocorrerá o embarque dos produtos", t61),
                  longo("ZA04", "xLocDespacho", "Local de Despacho", t61),
                  longo("ZB02", "xNEmp", "Nota de Empenho", QStringLiteral("12345678901234567890123")),
                  longo("ZB03", "xPed", "Pedido", t61),
                  longo("ZB04", "xCont", "Contrato", t61),
                  longo("ZC02", "safra", "Identificação da safra", t10),
                  longo("ZC03", "ref", "Mês e ano de referência", t10),
                  longo("ZC07", "qTotMes", "Quantidade Total do Mês", grandeCana),
                  longo("ZC08", "qTotAnt", "Quantidade Total Anterior", grandeCana),
                  longo("ZC09", "qTotGer", "Quantidade Total Geral", grandeCana),
                  longo("ZC11", "xDed", "Descrição da Dedução", t61),
                  longo("ZC12", "vDed", "Valor da Dedução", grandeTexto),
                  longo("ZC13", "vFor", "Valor dos Fornecimentos", grandeTexto),
                  longo("ZC14", "vTotDed", "Valor Total da Dedução", grandeTexto),
                  longo("ZC15", "vLiqFor", "Valor Líquido dos Fornecimentos", grandeTexto),
              }));
}

// Of these groups only infRespTec and protNFe have named types in the official
// layout; the others can only be checked inside a whole note.
TEST(TNFeXmlWriter, InfRespTecAndProtNFePassTheLayoutSchema) {
    TEscrita t;
    t.Writer.TimeZoneConf = {tzPCN, QString()};
    t.Writer.ChaveGerada = QStringLiteral("35261211222333000181550010000001231246813573");
    t.Writer.IdCSRT = 1;
    t.Writer.CSRT = QStringLiteral("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO");
    t.NFe.infRespTec.CNPJ = QStringLiteral("11222333000181");
    t.NFe.infRespTec.xContato = QStringLiteral("Suporte Técnico");
    t.NFe.infRespTec.email = QStringLiteral("suporte@exemplo.com.br");
    t.NFe.infRespTec.fone = QStringLiteral("1133334444");
    PreencherProtocolo(t.NFe.procNFe);

    TKitXmlElement raiz = t.Writer.CriarElemento(QStringLiteral("grupos"), NamespaceNFe.toString());
    raiz.AppendChild(t.Writer.GerarInfRespTec());
    raiz.AppendChild(t.Writer.GerarProtNFe());
    t.Writer.Documento().SetRoot(raiz);
    const QByteArray xml = t.Writer.Documento().Xml();

    QdTeste::TPastaTemporaria pasta;
    const QString leiaute = QdTeste::PastaEsquemas() + QStringLiteral("/PL_010_V1.30/leiauteNFe_v4.00.xsd");
    const QString esquema = pasta.Arquivo(QStringLiteral("grupos.xsd"));
    QdTeste::GravarArquivo(esquema, QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<xs:schema xmlns="http://www.portalfiscal.inf.br/nfe" xmlns:xs="http://www.w3.org/2001/XMLSchema"
           targetNamespace="http://www.portalfiscal.inf.br/nfe" elementFormDefault="qualified">
  <xs:include schemaLocation="%1"/>
  <xs:element name="grupos">
    <xs:complexType>
      <xs:sequence>
        <xs:element name="infRespTec" type="TInfRespTec"/>
        <xs:element name="protNFe" type="TProtNFe"/>
      </xs:sequence>
    </xs:complexType>
  </xs:element>
</xs:schema>
)")
                                        .arg(leiaute)
                                        .toUtf8());
    const QString arquivo = pasta.Arquivo(QStringLiteral("grupos.xml"));
    QdTeste::GravarArquivo(arquivo, xml);
    EXPECT_EQ(ErrosDoXmllint(esquema, arquivo), QString()) << xml.toStdString();
}

}  // namespace tst_KitNFe_XmlWriter_Complementos_impl

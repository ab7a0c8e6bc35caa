// The price labels' bytes, write by write, against the printer languages'
// commands: the standard PPLB row, the two-across PPLA records and the
// customers' layouts with their offsets, masked prices and optional lines.
#include <uEmissorEtiqueta.h>

#include <uPrintingDevice.h>

#include <QRegularExpression>
#include <QStringList>
#include <QdTesting.h>

#include <typeinfo>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace tst_uEmissorEtiqueta_impl {

// Keeps every write apart, so a command split in two shows.
class TDispositivoGravado : public IPrintingDevice {
public:
    void Open() override {}
    void Write(const QByteArray& Text) override { Escritas << Text; }
    void WriteStream(TStream&) override {}
    void Close() override {}
    QByteArray Tudo() const { return Escritas.join(); }
    QList<QByteArray> Escritas;
};

IConfigurationPtr Configuracao(std::initializer_list<std::pair<const char*, const char*>> Valores) {
    auto c = std::make_shared<TConfiguration>();
    for (const auto& [chave, valor] : Valores) c->SetString(QLatin1String(chave), QLatin1String(valor));
    return c;
}

void Preencher(IEtiqueta& E) {
    IBundle& d = E.GetDados();
    d.SetString(QStringLiteral("NomeEmpresa"), QStringLiteral("FERRAGENS TESTE"));
    d.SetString(QStringLiteral("DescProduto"), QStringLiteral("MARTELO UNHA 27MM CABO DE MADEIRA"));
    d.SetString(QStringLiteral("CodBarras"), QStringLiteral("7890001"));
    d.SetString(QStringLiteral("Codigo"), QStringLiteral("0001"));
    d.SetString(QStringLiteral("Referencia"), QStringLiteral("REF-1"));
    d.SetString(QStringLiteral("Localizacao"), QStringLiteral("   "));
    d.SetFloat(QStringLiteral("PrecoVenda"), 1234.56);
}

}  // namespace tst_uEmissorEtiqueta_impl

using namespace tst_uEmissorEtiqueta_impl;

TEST(EtiquetasPreco, StandardRowIsThreeLabelsOfTheProductInPPLB) {
    for (const char* modelo : {"1", "9"}) {
        SCOPED_TRACE(modelo);
        IEtiquetaPtr e = TEtiquetasPrecoFactory::Criar(Configuracao({{"etiqueta.modelo", modelo}}));
        Preencher(*e);
        TDispositivoGravado d;
        e->Imprimir(d, 2);
        QByteArray esperado = "I8,A\r\nZT\r\nJB\r\nS2\r\nD7\r\n\nN\r\n";
        for (const char* x : {"70", "324", "578"})
            esperado += QByteArray("A") + x + ",20,0,1,1,1,N,\"FERRAGENS TESTE\"\r\nA" + x +
                        ",40,0,2,1,1,N,\"MARTELO UNHA 27MM C\"\r\nA" + x + ",60,0,2,1,1,N,\"ABO DE MADEIRA\"\r\nB" + x +
                        ",80,0,1,3,5,50,B,\"7890001\"\r\n";
        esperado += "P2\r\n";
        EXPECT_EQ(d.Tudo(), esperado);
        // Set-up five, new label two, four fields per column, the print command.
        EXPECT_EQ(d.Escritas.size(), 5 + 2 + 12 + 1);
    }
}

TEST(EtiquetasPreco, TwoAcrossPPLARecordsEndWithTheCopiesInFourDigits) {
    IEtiquetaPtr e = TEtiquetasPrecoFactory::Criar(Configuracao({{"etiqueta.modelo", "0"}}));
    Preencher(*e);
    TDispositivoGravado d;
    e->Imprimir(d, 3);
    const QByteArray esperado =
        "\x02n\r\n\x02M0500\r\n\x02O0220\r\n\x02V0\r\n\x02" "f220\r\n\x02SE\r\n\x01" "D\r\n\x02L\r\nD11\r\nPE\r\nA2\r\n"
        "1911A0600820000FERRAGENS TESTE\r\n1911A0600820198FERRAGENS TESTE\r\n"
        "1911A0600700000MARTELO UNHA 27MM CABO DE MADEIRA\r\n1911A0600700198MARTELO UNHA 27MM CABO DE MADEIRA\r\n"
        "1a83042002500047890001\r\n1911A08001100737890001\r\n1a83042002502017890001\r\n1911A08001102707890001\r\n"
        "Q0003\r\nE\r\n";
    EXPECT_EQ(d.Tudo(), esperado);
    EXPECT_EQ(d.Escritas.size(), 21);
}

// Sardelio and Fulgaro differ in the code's font and the location's line; the price is masked by default.
TEST(EtiquetasPreco, CustomerLayoutsShiftByTheDeltasAndFollowTheirSwitches) {
    const struct {
        const char* Caso;
        const char* Modelo;
        const char* Localizacao;
        const char* Mascarado;
        double Preco;
        QList<QByteArray> Coluna1;  // the middle label's writes
    } casos[] = {
        {"Sardelio, blank location", "3", "   ", "True", 1234.56,
         {"A264,30,0,1,1,1,N,\"LOJA\"\r\n", "A264,45,0,2,1,1,N,\"REF-1\"\r\n",
          "A264,65,0,1,1,1,N,\"MARTELO UNHA 27MM C\"\r\n", "A264,80,0,1,1,1,N,\"ABO DE MADEIRA\"\r\n",
          "B264,97,0,E30,2,4,47,N,\"7890001\"\r\n", "A264,150,0,2,1,1,N,\"7890001\"\r\n",
          "A334,190,0,3,1,1,N,\"S001234A56\"\r\n"}},
        {"Fulgaro, a location", "4", "A1-02", "True", 1234.56,
         {"A264,30,0,1,1,1,N,\"LOJA\"\r\n", "A264,45,0,2,1,1,N,\"REF-1\"\r\n",
          "A264,65,0,1,1,1,N,\"MARTELO UNHA 27MM C\"\r\n", "A264,80,0,1,1,1,N,\"ABO DE MADEIRA\"\r\n",
          "B264,97,0,E30,2,4,47,N,\"7890001\"\r\n", "A264,150,0,3,1,1,N,\"7890001\"\r\n",
          "A264,175,0,2,1,1,N,\"A1-02\"\r\n", "A334,190,0,3,1,1,N,\"S001234A56\"\r\n"}},
        {"Sardelio, price unmasked", "3", "", "False", 12.5,
         {"A264,30,0,1,1,1,N,\"LOJA\"\r\n", "A264,45,0,2,1,1,N,\"REF-1\"\r\n",
          "A264,65,0,1,1,1,N,\"MARTELO UNHA 27MM C\"\r\n", "A264,80,0,1,1,1,N,\"ABO DE MADEIRA\"\r\n",
          "B264,97,0,E30,2,4,47,N,\"7890001\"\r\n", "A264,150,0,2,1,1,N,\"7890001\"\r\n",
          "A334,190,0,3,1,1,N,\"  R$ 12,50\"\r\n"}},  // right-aligned in ten
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        IEtiquetaPtr e = TEtiquetasPrecoFactory::Criar(Configuracao({{"etiqueta.modelo", c.Modelo},
                                                               {"etiqueta.deltaX", "10"},
                                                               {"etiqueta.deltaY", "5"},
                                                               {"etiqueta.tipo_codigo", "1"},
                                                               {"etiqueta.codbarras.tipo", "E30"},
                                                               {"etiqueta.localizacao.imprimir", "True"},
                                                               {"etiqueta.preco.mascarado", c.Mascarado},
                                                               {"empresa.nome", "LOJA"}}));
        Preencher(*e);
        e->GetDados().SetString(QStringLiteral("Localizacao"), QLatin1String(c.Localizacao));
        e->GetDados().SetFloat(QStringLiteral("PrecoVenda"), c.Preco);
        TDispositivoGravado d;
        e->Imprimir(d, 1);
        const qsizetype campos = c.Coluna1.size();
        ASSERT_EQ(d.Escritas.size(), 7 + 3 * campos + 1);
        const QList<QByteArray> meio = d.Escritas.mid(7 + campos, campos);
        EXPECT_EQ(meio, c.Coluna1);
        EXPECT_EQ(d.Escritas.last(), QByteArray("P1\r\n"));
    }
}

TEST(EtiquetasPreco, OstravikPrintsTheReferenceAndThePriceInCurrency) {
    IEtiquetaPtr e = TEtiquetasPrecoFactory::Criar(
        Configuracao({{"etiqueta.modelo", "2"}, {"etiqueta.deltaX", "0"}, {"etiqueta.deltaY", "0"}, {"empresa.nome", "LOJA"}}));
    Preencher(*e);
    TDispositivoGravado d;
    e->Imprimir(d, 1);
    ASSERT_EQ(d.Escritas.size(), 7 + 15 + 1);
    EXPECT_EQ(d.Escritas.mid(7, 5),
              (QList<QByteArray>{"A0,20,0,1,1,1,N,\"LOJA\"\r\n", "A0,40,0,2,1,1,N,\"MARTELO UNHA 27MM C\"\r\n",
                                 "A0,60,0,2,1,1,N,\"ABO DE MADEIRA\"\r\n", "A0,85,0,2,1,1,N,\"REF-1\"\r\n",
                                 "A0,120,0,4,1,1,N,\"R$ 1.234,56\"\r\n"}));
}

TEST(EtiquetasPreco, ACustomerLayoutWithoutItsOffsetsWritesNothing) {
    IEtiquetaPtr e = TEtiquetasPrecoFactory::Criar(Configuracao({{"etiqueta.modelo", "3"}, {"etiqueta.deltaY", "0"}}));
    Preencher(*e);
    TDispositivoGravado d;
    EXPECT_THROW(e->Imprimir(d, 1), Exception);
    EXPECT_TRUE(d.Escritas.isEmpty());
}

TEST(EtiquetasPreco, MaskedPriceKeepsSixDigitsAtLeast) {
    const struct {
        double Preco;
        const char* Texto;
    } casos[] = {{12.5, "S000012A50"}, {1234.56, "S001234A56"}, {0.1 + 0.2, "S000000A30"}, {1234567.8, "S1234567A80"}};
    for (const auto& c : casos) EXPECT_EQ(PrecoMascarado(Currency(c.Preco)), QLatin1String(c.Texto)) << c.Preco;
}

// ZPL's fields in one write each: the font number as a letter, the orientation letter, the reverse flag in
// either case, the bar ratio with one decimal (2.0 when the narrow bar is not positive) and the kind's letter.
TEST(ImpressoraZPL, FieldsAreOneWriteEachInTheLanguagesLetters) {
    const struct {
        const char* Caso;
        std::function<void(TImpressoraEtiqueta&)> Campo;
        QByteArray Esperado;
    } casos[] = {
        {"font 0 turned", [](TImpressoraEtiqueta& I) { I.Texto(10, 20, 1, "0", 2, 3, "N", "PREGO"); },
         "^FO10,20^AAR,3,2^FDPREGO^FS\n"},
        {"letter font, reversed in lower case", [](TImpressoraEtiqueta& I) { I.Texto(0, 5, 2, "D", 1, 1, "s", "X"); },
         "^FO0,5^ADI,1,1^FR^FDX^FS\n"},
        {"reverse B, odd rotation", [](TImpressoraEtiqueta& I) { I.Texto(1, 2, 7, "1", 1, 2, "b", "Y"); },
         "^FO1,2^ABN,2,1^FR^FDY^FS\n"},
        {"code 39 with its line", [](TImpressoraEtiqueta& I) { I.CodigoBarras(30, 40, 0, "1", 2, 5, 50, true, "123"); },
         "^BY2,2.5,50^FO30,40^B3N,50,Y,N^FD123^FS\n"},
        {"EAN-13 rounded ratio", [](TImpressoraEtiqueta& I) { I.CodigoBarras(0, 0, 3, "3", 3, 5, 40, false, "7890001"); },
         "^BY3,1.7,40^FO0,0^BEB,40,N,N^FD7890001^FS\n"},
        {"no narrow bar", [](TImpressoraEtiqueta& I) { I.CodigoBarras(0, 0, 0, "2", 0, 4, 30, false, "A1"); },
         "^BY0,2.0,30^FO0,0^BCN,30,N,N^FDA1^FS\n"},
        {"codabar and a kind of its own", [](TImpressoraEtiqueta& I) {
             I.CodigoBarras(0, 0, 0, "9", 1, 2, 10, false, "1");
             I.CodigoBarras(0, 0, 0, "U", 1, 2, 10, false, "2");
         },
         "^BY1,2.0,10^FO0,0^BAN,10,N,N^FD1^FS\n^BY1,2.0,10^FO0,0^BUN,10,N,N^FD2^FS\n"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        TDispositivoGravado d;
        TImpressoraEtiquetaZPL zpl(d);
        c.Campo(zpl);
        EXPECT_EQ(d.Tudo(), c.Esperado);
        EXPECT_EQ(d.Escritas.size(), c.Esperado.count('\n'));
    }
}

// Seven queued labels: the set-up once, rows of three in the order added, the last row one label; a label
// queued with quantity 0 is not there; the queue is left empty.
TEST(ImpressorEtiquetas, QueuePrintsThreeAcrossInOrderAndEmpties) {
    const IConfigurationPtr config = Configuracao({{"etiqueta.deltaX", "0"},
                                                   {"etiqueta.deltaY", "0"},
                                                   {"etiqueta.codbarras.imprimir", "False"},
                                                   {"etiqueta.preco.imprimir", "False"}});
    auto etiqueta = [&](const char* Codigo) {
        TEtiquetaPtr e = TEtiquetasFactory::Criar(3, config);
        e->GetDados().SetString(QStringLiteral("Codigo"), QLatin1String(Codigo));
        return e;
    };
    TImpressorEtiquetas fila;
    fila.Adicionar(etiqueta("A"), 4);
    fila.Adicionar(etiqueta("Z"), 0);
    fila.Adicionar(etiqueta("B"), -1);
    fila.Adicionar(etiqueta("C"), 3);
    ASSERT_EQ(fila.Pendentes(), 7);
    TDispositivoGravado d;
    fila.Imprimir(d);
    EXPECT_EQ(fila.Pendentes(), 0);
    const QByteArray tudo = d.Tudo();
    ASSERT_TRUE(tudo.startsWith("I8,A\r\nZT\r\nJB\r\nS2\r\nD7\r\n\nN\r\n"));
    EXPECT_EQ(tudo.count("I8,A"), 1);
    const QList<QByteArray> linhas = tudo.mid(tudo.indexOf('\n', 25)).split('\n').mid(1);
    // The code line of each label, in order, with its column's left edge.
    QStringList codigos;
    for (const QByteArray& l : linhas)
        if (l.contains(",145,0,2,")) codigos << QString::fromLatin1(l.left(l.indexOf(',')) + l.mid(l.lastIndexOf(',')).chopped(1));
    EXPECT_EQ(codigos, (QStringList{"A0,\"A\"", "A254,\"A\"", "A508,\"A\"", "A0,\"A\"", "A254,\"C\"", "A508,\"C\"",
                                    "A0,\"C\""}));
    EXPECT_EQ(tudo.count("\nN\r\n"), 3);
    EXPECT_EQ(tudo.count("P1\r\n"), 3);
    EXPECT_TRUE(tudo.endsWith("A0,145,0,2,1,1,N,\"C\"\r\nP1\r\n"));
    // A second call has nothing left to print but the set-up.
    TDispositivoGravado outra;
    fila.Imprimir(outra);
    EXPECT_EQ(outra.Tudo(), "I8,A\r\nZT\r\nJB\r\nS2\r\nD7\r\n");
}

// The same queued label in ZPL and in PPLA (which sends only the print command), byte for byte.
TEST(ImpressorEtiquetas, ProtocolsChooseTheLanguage) {
    const IConfigurationPtr config = Configuracao({{"etiqueta.deltaX", "5"},
                                                   {"etiqueta.deltaY", "1"},
                                                   {"etiqueta.tipo_codigo", "1"},
                                                   {"etiqueta.codbarras.tipo", "1"},
                                                   {"etiqueta.preco.mascarado", "True"},
                                                   {"empresa.nome", "LOJA"}});
    const struct {
        quint8 Protocolo;
        QByteArray Esperado;
    } casos[] = {
        {2,
         "^XA\n^FO5,26^ABN,1,1^FDLOJA^FS\n^FO5,41^ACN,1,1^FDREF-1^FS\n^FO5,61^ABN,1,1^FDMARTELO UNHA 27MM C^FS\n"
         "^FO5,76^ABN,1,1^FDABO DE MADEIRA^FS\n^BY2,2.0,47^FO5,93^B3N,47,N,N^FD7890001^FS\n"
         "^FO5,146^ADN,1,1^FD7890001^FS\n^FO75,186^ADN,1,1^FDS001234A56^FS\n^PQ1,1,1,Y\n^XZ\n"},
        {0, "P1\r\n"},
        {7, "P1\r\n"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Protocolo);
        TEtiquetaPtr e = TEtiquetasFactory::Criar(4, config);
        IBundle& dados = e->GetDados();
        dados.SetString(QStringLiteral("DescProduto"), QStringLiteral("MARTELO UNHA 27MM CABO DE MADEIRA"));
        dados.SetString(QStringLiteral("CodBarras"), QStringLiteral("7890001"));
        dados.SetString(QStringLiteral("Referencia"), QStringLiteral("REF-1"));
        dados.SetFloat(QStringLiteral("PrecoVenda"), 1234.56);
        TImpressorEtiquetas fila;
        fila.SetProtocolo(c.Protocolo);
        fila.Adicionar(e, 1);
        TDispositivoGravado d;
        fila.Imprimir(d);
        EXPECT_EQ(d.Tudo(), c.Esperado);
    }
}

// A product's text that holds a language's own command characters prints as
// text: PPLB escapes the quote and the backslash with a backslash (Argox PPLB
// and Zebra EPL2 manuals, "DATA" field), ZPL hex-escapes "^", "~" and "_"
// after ^FH (ZPL II guide, ^FH and ^FD), and a control character (STX of
// PPLA, CR and LF that end a record) becomes a blank in every language.
TEST(ImpressoraEtiqueta, CommandCharactersInTheDataGoAsText) {
    const QString hostil = QStringLiteral("A\"B\\C^XZ~JA_D\x02n\r\nE");
    const struct {
        const char* Linguagem;
        std::function<std::unique_ptr<TImpressoraEtiqueta>(IPrintingDevice&)> Criar;
        QByteArray Texto, Barras;
    } casos[] = {
        {"PPLB", [](IPrintingDevice& D) { return std::make_unique<TImpressoraEtiquetaPPLB>(D); },
         "A1,2,0,1,1,1,N,\"A\\\"B\\\\C^XZ~JA_D n  E\"\r\n", "B1,2,0,1,2,4,30,N,\"A\\\"B\\\\C^XZ~JA_D n  E\"\r\n"},
        {"ZPL", [](IPrintingDevice& D) { return std::make_unique<TImpressoraEtiquetaZPL>(D); },
         "^FO1,2^ABN,1,1^FH^FDA\"B\\C_5EXZ_7EJA_5FD n  E^FS\n",
         "^BY2,2.0,30^FO1,2^B3N,30,N,N^FH^FDA\"B\\C_5EXZ_7EJA_5FD n  E^FS\n"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Linguagem);
        TDispositivoGravado d;
        auto impressora = c.Criar(d);
        impressora->Texto(1, 2, 0, QStringLiteral("1"), 1, 1, QStringLiteral("N"), hostil);
        impressora->CodigoBarras(1, 2, 0, QStringLiteral("1"), 2, 4, 30, false, hostil);
        ASSERT_EQ(d.Escritas.size(), 2);
        EXPECT_EQ(d.Escritas[0], c.Texto);
        EXPECT_EQ(d.Escritas[1], c.Barras);
        // Field by field: exactly one field start and one field end per write.
        for (const QByteArray& e : d.Escritas) {
            EXPECT_EQ(e.count('\n'), 1);
            EXPECT_FALSE(e.contains('\x02'));
            if (QLatin1String(c.Linguagem) == QLatin1String("ZPL")) {
                EXPECT_EQ(e.count("^FD"), 1);
                EXPECT_EQ(e.count('^'), e.startsWith("^BY") ? 6 : 5);
                EXPECT_FALSE(e.contains('~'));
            }
        }
    }
    // The two-across PPLA records: the STX inside the name is a blank, so the
    // printer sees one command start per set-up record and none in the data.
    auto etiqueta = TEtiquetasPrecoFactory::Criar(Configuracao({{"etiqueta.modelo", "0"}}));
    Preencher(*etiqueta);
    etiqueta->GetDados().SetString(QStringLiteral("NomeEmpresa"), QStringLiteral("LOJA\x02" "E\r\nQ9999"));
    TDispositivoGravado d;
    etiqueta->Imprimir(d, 1);
    EXPECT_EQ(d.Escritas.value(11), QByteArray("1911A0600820000LOJA E  Q9999\r\n"));
    EXPECT_EQ(d.Tudo().count('\x02'), 7);
    EXPECT_EQ(d.Tudo().count("\r\n"), d.Escritas.size());
}

// Each layout number gives its named label; a number the factory does not
// know gives the standard label, byte for byte the PPLB one.
TEST(EtiquetasPreco, EachLayoutNumberGivesItsLabel) {
    const auto tipo = [](const IEtiqueta& E) { return QString::fromLatin1(typeid(E).name()); };
    const auto etiqueta = [](const char* Modelo) {
        return TEtiquetasPrecoFactory::Criar(Configuracao({{"etiqueta.modelo", Modelo}}));
    };
    const struct {
        const char* Modelo;
        const char* Classe;
    } precos[] = {{"0", "TEtiquetaPrecoPPLA"},    {"1", "TEtiquetaPrecoPPLB"},     {"2", "TEtiquetaPrecoOstravik"},
                  {"3", "TEtiquetaPrecoSardelio"}, {"4", "TEtiquetaPrecoFulgaro"},  {"5", "TEtiquetaPrecoPadrao"},
                  {"-1", "TEtiquetaPrecoPadrao"}};
    for (const auto& c : precos) EXPECT_TRUE(tipo(*etiqueta(c.Modelo)).endsWith(QLatin1String(c.Classe))) << c.Modelo;
    const struct {
        int Modelo;
        const char* Classe;
    } fila[] = {{2, "TEtiquetaOstravik"}, {3, "TEtiquetaSardelio"}, {4, "TEtiquetaFulgaro"}, {0, "TEtiquetaFulgaro"}};
    for (const auto& c : fila) {
        const TEtiquetaPtr e = TEtiquetasFactory::Criar(c.Modelo, Configuracao({}));
        const auto& etiqueta = *e;
        EXPECT_TRUE(QString::fromLatin1(typeid(etiqueta).name()).endsWith(QLatin1String(c.Classe))) << c.Modelo;
    }
    TDispositivoGravado padrao, pplb;
    for (auto& [modelo, d] : {std::pair<const char*, TDispositivoGravado*>{"9", &padrao}, {"1", &pplb}}) {
        IEtiquetaPtr e = etiqueta(modelo);
        Preencher(*e);
        e->Imprimir(*d, 2);
    }
    EXPECT_EQ(padrao.Escritas, pplb.Escritas);
}

// The whole job of every price layout and of a queue in each language, as
// golden bytes: PPLA's two-across records, the PPLB rows (standard and the
// customers' three) and the ZPL queue, which is also read field by field
// against the ZPL II grammar: every label between ^XA and ^XZ, every field a
// position, a font or a barcode, its data and ^FS.
TEST(EtiquetasPreco, JobsPerLanguageAsGoldenBytes) {
    const auto configuracao = [](const char* Modelo) {
        return Configuracao({{"etiqueta.modelo", Modelo},
                             {"etiqueta.deltaX", "12"},
                             {"etiqueta.deltaY", "8"},
                             {"etiqueta.codbarras.tipo", "3"},
                             {"etiqueta.tipo_codigo", "1"},
                             {"etiqueta.localizacao.imprimir", "True"},
                             {"empresa.nome", "FERRAGENS TESTE"}});
    };
    const IConfigurationPtr base = configuracao("2");
    const auto preco = [&](const char* Modelo) {
        IEtiquetaPtr e = TEtiquetasPrecoFactory::Criar(configuracao(Modelo));
        Preencher(*e);
        e->GetDados().SetString(QStringLiteral("CodBarras"), QStringLiteral("7891234567895"));
        e->GetDados().SetString(QStringLiteral("Localizacao"), QStringLiteral("A1-02"));
        TDispositivoGravado d;
        e->Imprimir(d, 3);
        return d.Tudo();
    };
    EXPECT_TRUE(QdTeste::ConfereGolden(QStringLiteral("etiquetas_ppla.prn"), preco("0")));
    QByteArray pplb;
    for (const char* m : {"1", "2", "3", "4"}) pplb += preco(m);
    EXPECT_TRUE(QdTeste::ConfereGolden(QStringLiteral("etiquetas_pplb.prn"), pplb));

    const auto fila = [&](quint8 Protocolo) {
        TImpressorEtiquetas f;
        f.SetProtocolo(Protocolo);
        for (int modelo : {2, 3, 4}) {
            TEtiquetaPtr e = TEtiquetasFactory::Criar(modelo, base);
            IBundle& d = e->GetDados();
            d.SetString(QStringLiteral("DescProduto"), QStringLiteral("PREGO 17X27 COM CABEÇA CAIXA 1KG"));
            d.SetString(QStringLiteral("CodBarras"), QStringLiteral("7891234567895"));
            d.SetString(QStringLiteral("Referencia"), QStringLiteral("PG_17^27"));
            d.SetString(QStringLiteral("Localizacao"), QStringLiteral("GAVETA 12"));
            d.SetFloat(QStringLiteral("PrecoVenda"), 8.9);
            f.Adicionar(e, modelo == 3 ? 2 : 1);
        }
        TDispositivoGravado d;
        f.Imprimir(d);
        return d.Tudo();
    };
    EXPECT_TRUE(QdTeste::ConfereGolden(QStringLiteral("etiquetas_fila_pplb.prn"), fila(TImpressorEtiquetas::PPLB)));
    const QByteArray zpl = fila(TImpressorEtiquetas::ZPL);
    EXPECT_TRUE(QdTeste::ConfereGolden(QStringLiteral("etiquetas_fila_zpl.prn"), zpl));

    static const QRegularExpression texto(
        QStringLiteral("^\\^FO(\\d+),(\\d+)\\^A[A-Z0-9][NRIB],\\d+,\\d+(\\^FR)?(\\^FH)?\\^FD([^^~]*)\\^FS$"));
    static const QRegularExpression barras(QStringLiteral(
        "^\\^BY\\d+,\\d\\.\\d,\\d+\\^FO(\\d+),(\\d+)\\^B[3CEA][NRIB],\\d+,[YN],N(\\^FH)?\\^FD([^^~]*)\\^FS$"));
    int etiquetas = 0, campos = 0;
    bool aberta = false;
    for (const QByteArray& l : zpl.split('\n')) {
        const QString linha = QString::fromLatin1(l);
        if (linha.isEmpty()) continue;
        if (linha == u"^XA") {
            EXPECT_FALSE(aberta);
            aberta = true;
        } else if (linha == u"^XZ") {
            EXPECT_TRUE(aberta);
            aberta = false;
            ++etiquetas;
        } else if (linha.startsWith(u"^PQ")) {
            EXPECT_EQ(linha, QStringLiteral("^PQ1,1,1,Y"));
        } else {
            EXPECT_TRUE(aberta) << l.constData();
            const auto m = texto.match(linha).hasMatch() ? texto.match(linha) : barras.match(linha);
            ASSERT_TRUE(m.hasMatch()) << l.constData();
            // Inside the row of three 254-dot labels.
            EXPECT_LT(m.captured(1).toInt(), 3 * 254) << l.constData();
            ++campos;
        }
    }
    EXPECT_FALSE(aberta);
    EXPECT_EQ(etiquetas, 2);  // four labels: a row of three and a row of one
    EXPECT_EQ(campos, 5 + 8 + 8 + 8);
    // The reference's "^" and "_" went hex-escaped, never as a command.
    EXPECT_TRUE(zpl.contains("^FH^FDPG_5F17_5E27^FS"));
}

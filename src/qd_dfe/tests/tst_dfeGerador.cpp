#include <dfeGerador.h>

#include <QdTesting.h>

namespace tst_dfeGerador_impl {

QStringList Alertas(const TGerador& Gerador) {
    QStringList r;
    for (int i = 0; i < Gerador.ListaDeAlertas.Count(); ++i) r << Gerador.ListaDeAlertas[i];
    return r;
}

TEST(TGerador, wCampoWritesRequiredOptionalAndEmptyFields) {
    struct {
        const char* Nome;
        TKitTipoCampo Tipo;
        int Min, Max, Ocorrencias;
        QVariant Valor;
        bool Resumido;
        const char* Esperado;
    } const casos[] = {
        {"optional empty text", tcTexto, 1, 60, 0, QString(), true, ""},
        {"required empty text, short form", tcTexto, 0, 60, 1, QString(), true, "<x/>"},
        {"required empty text, long form", tcTexto, 0, 60, 1, QString(), false, "<x></x>"},
        {"text cleaned and escaped", tcTexto, 1, 60, 1, QStringLiteral(" Pão  & \"leite\" "), true,
         "<x>Pao &amp; &quot;leite&quot;</x>"},
        // the generator's line-break text is empty by default
        {"line breaks removed", tcTexto, 1, 60, 1, QStringLiteral("a\r\nb"), true, "<x>ab</x>"},
        {"integer padded", tcInteiro, 8, 8, 1, 1234, true, "<x>00001234</x>"},
        {"one decimal place", tcDecimal1, 1, 15, 1, 2.25, true, "<x>2.3</x>"},
        {"eight places", tcDecimal8, 1, 15, 1, 0.5, true, "<x>0.50000000</x>"},
        {"kind 12 writes nothing", tcDecimal7, 0, 15, 1, 0.5, true, "<x/>"},
        {"date-time as digits", tcDataHoraDigitos, 14, 14, 1,
         QVariant::fromValue(EncodeDate(2026, 12, 13) + EncodeTime(9, 5, 7, 0).Value()), true, "<x>20261213090507</x>"},
        {"boolean at 24", tcBooleanoTexto, 4, 5, 1, true, true, "<x>true</x>"},
        {"kind 20 writes nothing", tcBooleano, 0, 5, 1, true, true, "<x/>"},
        {"skipped", tcTexto, 1, 60, -1, QStringLiteral("a"), true, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        TGerador g;
        g.Opcoes.TagVaziaNoFormatoResumido = c.Resumido;
        g.wCampo(c.Tipo, QStringLiteral("X01"), QStringLiteral("x"), c.Min, c.Max, c.Ocorrencias, c.Valor);
        EXPECT_EQ(g.ArquivoFormatoXML, QString::fromUtf8(c.Esperado));
    }
}

TEST(TGerador, wCampoPutsTheAttributeInTheOpeningTag) {
    TGerador g;
    g.wCampo(tcTexto, QStringLiteral("H01"), QStringLiteral("det"), 1, 10, 1, QStringLiteral("x"), QString(), true,
             QStringLiteral("nItem=\"1\""));
    g.Opcoes.TagVaziaNoFormatoResumido = false;
    g.wCampo(tcTexto, QStringLiteral("H01"), QStringLiteral("det"), 0, 10, 1, QString(), QString(), true,
             QStringLiteral("nItem=\"2\""));
    EXPECT_EQ(g.ArquivoFormatoXML, QStringLiteral("<det nItem=\"1\">x</det><det nItem=\"2\"></det>"));
}

TEST(TGerador, wCampoAlertsWithThePathOfOpenTags) {
    TGerador g;
    g.wGrupo(QStringLiteral("NFe"), QStringLiteral("A01"));
    g.wGrupo(QStringLiteral("ide"), QStringLiteral("B01"));
    g.wCampo(tcTexto, QStringLiteral("B04"), QStringLiteral("natOp"), 3, 60, 1, QStringLiteral("V"),
             QStringLiteral("Natureza"));
    g.wCampo(tcTexto, QStringLiteral("B27"), QStringLiteral("verProc"), 1, 60, 1, QString(), QStringLiteral("Versão"));
    g.wGrupo(QStringLiteral("/ide"));
    g.wCampo(tcInteiro, QStringLiteral("B02"), QStringLiteral("cUF"), 2, 2, 1, 353, QStringLiteral("UF"));
    // unlike the DOM writer, one character below the minimum is reported too
    EXPECT_EQ(Alertas(g), (QStringList{
                              QStringLiteral("TAG:<NFe><ide> ID:B04/natOp(Natureza) - Tamanho menor que o mínimo "
                                             "permitido [V]."),
                              QStringLiteral("TAG:<NFe><ide> ID:B27/verProc(Versão) - Nenhum valor informado."),
                              QStringLiteral("TAG:<NFe> ID:B02/cUF(UF) - Tamanho maior que o máximo permitido [353]."),
                          }));
}

TEST(TGerador, ClosingDetRestoresThePathWhateverWasLeftOpen) {
    TGerador g;
    g.wGrupo(QStringLiteral("NFe"));
    g.wGrupo(QStringLiteral("infNFe versao=\"4.00\""));
    const QString antes = g.CaminhoTags;
    g.wGrupo(QStringLiteral("det nItem=\"1\""));
    g.wGrupo(QStringLiteral("prod"));
    g.wGrupo(QStringLiteral("imposto"));
    g.wGrupo(QStringLiteral("/det"));
    EXPECT_EQ(g.CaminhoTags, antes);
    EXPECT_EQ(g.ArquivoFormatoXML,
              QStringLiteral("<NFe><infNFe versao=\"4.00\"><det nItem=\"1\"><prod><imposto></det>"));
}

TEST(TGerador, TagsForaDoNivelStayOutOfThePath) {
    TGerador g;
    g.TagsForaDoNivel = QStringLiteral("|infNFe|/infNFe|");
    g.wGrupo(QStringLiteral("NFe"));
    g.wGrupo(QStringLiteral("infNFe versao=\"4.00\""));
    g.wGrupo(QStringLiteral("ide"));
    EXPECT_EQ(g.CaminhoTags, QStringLiteral("<NFe><ide>"));
}

TEST(TGerador, IdentarXMLIndentsByLevel) {
    TGerador g;
    g.Opcoes.IdentarXML = true;
    g.Opcoes.TamanhoIdentacao = 2;
    g.wGrupo(QStringLiteral("a"));
    g.wCampo(tcTexto, QStringLiteral("X"), QStringLiteral("b"), 1, 5, 1, QStringLiteral("1"));
    g.wGrupo(QStringLiteral("/a"));
    EXPECT_EQ(g.ArquivoFormatoXML, QStringLiteral("<a>\r\n  <b>1</b>\r\n</a>\r\n"));
}

TEST(TGerador, LayoutArquivoTXTFillsThePlaceholdersOfTheGroup) {
    TGerador g;
    g.LayoutArquivoTXT.Add(QStringLiteral("<A01>A|VERSAO\u00A8|ID\u00A8"));
    g.LayoutArquivoTXT.Add(QStringLiteral("<B01>B|CUF\u00A8|NNF\u00A8"));
    g.wGrupo(QStringLiteral("infNFe versao=\"4.00\""), QStringLiteral("A01"));
    g.wGrupo(QStringLiteral("ide"), QStringLiteral("B01"));
    g.wCampo(tcInteiro, QStringLiteral("B02"), QStringLiteral("cUF"), 2, 2, 1, 35);
    g.wCampo(tcInteiro, QStringLiteral("B08"), QStringLiteral("nNF"), 1, 9, 0, 0);
    EXPECT_EQ(g.ArquivoFormatoTXT, QStringLiteral("<A01>A|4.00|ID\u00A8\r<B01>B|35|\r"));
}

}  // namespace tst_dfeGerador_impl

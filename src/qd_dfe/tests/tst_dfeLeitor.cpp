#include <dfeLeitor.h>

#include <KitException.h>

#include <QdTesting.h>

namespace tst_dfeLeitor_impl {

const QString RetornoLote = QStringLiteral(
    "<retConsReciNFe versao=\"4.00\"><cStat>104</cStat>"
    "<protNFe versao=\"4.00\"><infProt Id=\"ID1\"><chNFe>111</chNFe><nProt>135</nProt>"
    "<dhRecbto>2026-12-13T10:30:05-03:00</dhRecbto><xMotivo>Autorizado o uso &amp; &#233;</xMotivo>"
    "<vNF>1234,5</vNF></infProt></protNFe>"
    "<protNFe versao=\"4.00\"><infProt Id='ID2'><chNFe>222</chNFe><nProt>136</nProt></infProt></protNFe>"
    "</retConsReciNFe>");

TEST(TLeitor, rExtraiCutsTheGroupOfTheOccurrenceAsked) {
    TLeitor leitor;
    leitor.Arquivo = RetornoLote;
    EXPECT_TRUE(leitor.rExtrai(1, QStringLiteral("protNFe"), QString(), 2).startsWith(QStringLiteral("<protNFe")));
    EXPECT_EQ(leitor.rCampo(tcTexto, QStringLiteral("chNFe")), QVariant(QStringLiteral("222")));
    // a level below reads from the group cut at the level above
    EXPECT_EQ(leitor.rExtrai(2, QStringLiteral("infProt")),
              QStringLiteral("<infProt Id='ID2'><chNFe>222</chNFe><nProt>136</nProt></infProt>"));
    EXPECT_EQ(leitor.rExtrai(1, QStringLiteral("protNFe"), QString(), 3), QString());
    EXPECT_EQ(leitor.Grupo, QString());
}

TEST(TLeitor, rCampoReadsTypedValuesOfTheGroup) {
    TLeitor leitor;
    leitor.Arquivo = RetornoLote;
    leitor.rExtrai(1, QStringLiteral("protNFe"));
    EXPECT_EQ(leitor.rCampo(tcInteiro64, QStringLiteral("nProt")), QVariant(qint64(135)));
    EXPECT_EQ(leitor.rCampo(tcTexto, QStringLiteral("xMotivo")), QVariant(QStringLiteral("Autorizado o uso & é")));
    EXPECT_EQ(leitor.rCampo(tcDigitos, QStringLiteral("XMOTIVO")),
              QVariant(QStringLiteral("Autorizado o uso &amp; &#233;")));
    EXPECT_EQ(leitor.rCampo(tcDataHora, QStringLiteral("dhRecbto")),
              QVariant::fromValue(EncodeDate(2026, 12, 13) + EncodeTime(10, 30, 5, 0).Value()));
    EXPECT_EQ(leitor.rCampo(tcDecimal2, QStringLiteral("vNF")), QVariant(1234.5));
    EXPECT_EQ(leitor.rCampo(tcInteiro, QStringLiteral("nada")), QVariant(0));
    // with TagFim, a field after that tag belongs to another group
    EXPECT_EQ(leitor.rCampo(tcTexto, QStringLiteral("nProt"), QStringLiteral("chNFe")), QVariant(QString()));
    leitor.Grupo = QStringLiteral("<det><vItem nItem=\"1\">12.50</vItem></det>");
    EXPECT_EQ(leitor.rCampo(tcDecimal2, QStringLiteral("vItem")), QVariant(12.5));
}

TEST(TLeitor, rCampoReadsTheDateTimeForms) {
    struct {
        const char* Texto;
        TKitTipoCampo Tipo;
        TDateTime Esperado;
    } const casos[] = {
        {"13/12/2026T10:30:05", tcDataHora, EncodeDate(2026, 12, 13) + EncodeTime(10, 30, 5, 0).Value()},
        {"13/12/2026 10:30:05", tcDataHora, EncodeDate(2026, 12, 13) + EncodeTime(10, 30, 5, 0).Value()},
        {"13/12/202610:30:05", tcDataHora, EncodeDate(2026, 12, 13) + EncodeTime(10, 30, 5, 0).Value()},
        {"2026-12-13T10:30", tcDataHora, EncodeDate(2026, 12, 13) + EncodeTime(10, 30, 0, 0).Value()},
        {"2026-12-13", tcData, EncodeDate(2026, 12, 13)},
        {"20261213", tcDataDigitos, EncodeDate(2026, 12, 13)},
        {"20261213103005", tcDataHoraDigitos, EncodeDate(2026, 12, 13) + EncodeTime(10, 30, 5, 0).Value()},
        {"13122026", tcDataDDMMAAAA, EncodeDate(2026, 12, 13)},
        {"10:30:05", tcHora, EncodeTime(10, 30, 5, 0)},
        {"103005", tcHoraDigitos, EncodeTime(10, 30, 5, 0)},
        {"", tcDataHora, TDateTime()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Texto);
        TLeitor leitor;
        leitor.Grupo = QStringLiteral("<d>") + QString::fromUtf8(c.Texto) + QStringLiteral("</d>");
        EXPECT_EQ(leitor.rCampo(c.Tipo, QStringLiteral("d")), QVariant::fromValue(c.Esperado));
    }
}

TEST(TLeitor, rCampoDecimalsStoredAsDigits) {
    TLeitor leitor;
    leitor.FloatIsIntString = true;
    leitor.Grupo = QStringLiteral("<v>12345</v>");
    EXPECT_EQ(leitor.rCampo(tcDecimal2, QStringLiteral("v")), QVariant(123.45));
    EXPECT_EQ(leitor.rCampo(tcDecimal10, QStringLiteral("v")), QVariant(0.0000012345));
}

TEST(TLeitor, rCampoRaisesForAKindWithoutReading) {
    TLeitor leitor;
    leitor.Grupo = QStringLiteral("<ok>true</ok>");
    EXPECT_TRUE(QdTeste::Lanca<EKitException>([&] { leitor.rCampo(tcBooleano, QStringLiteral("ok")); },
                                              QStringLiteral("Tag <ok> com conteúdo inválido. true")));
}

TEST(TLeitor, rAtributoReadsEitherQuote) {
    TLeitor leitor;
    leitor.Arquivo = RetornoLote;
    leitor.rExtrai(1, QStringLiteral("protNFe"), QString(), 2);
    EXPECT_EQ(leitor.rAtributo(QStringLiteral("Id"), QStringLiteral("infProt")), QStringLiteral("ID2"));
    EXPECT_EQ(leitor.rAtributo(QStringLiteral("versao")), QStringLiteral("4.00"));
    EXPECT_EQ(leitor.rAtributo(QStringLiteral("nada")), QString());
}

TEST(TLeitor, PosUltimoIsOneBased) {
    EXPECT_EQ(TLeitor::PosUltimo(QStringLiteral("ab"), QStringLiteral("abxab")), 4);
    EXPECT_EQ(TLeitor::PosUltimo(QStringLiteral("z"), QStringLiteral("abxab")), 0);
}

TEST(TLeitor, CarregarArquivoReadsUtf8AndFailsForAMissingFile) {
    QdTeste::TPastaTemporaria pasta;
    QdTeste::GravarArquivo(pasta.Arquivo(QStringLiteral("a.xml")), QStringLiteral("<a>ação</a>").toUtf8());
    TLeitor leitor;
    ASSERT_TRUE(leitor.CarregarArquivo(pasta.Arquivo(QStringLiteral("a.xml"))));
    EXPECT_EQ(leitor.Arquivo, QStringLiteral("<a>ação</a>"));
    EXPECT_FALSE(leitor.CarregarArquivo(pasta.Arquivo(QStringLiteral("b.xml"))));
}

}  // namespace tst_dfeLeitor_impl

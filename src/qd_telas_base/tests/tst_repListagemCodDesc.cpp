/*
 * Prepares a code and description listing over the colours table and checks its bands, its page
 * breaks and the PDF made from it. The concrete report supplies a query whose columns are named
 * codigo and descricao, and the base class does the layout. One test compares the two-row listing
 * with a golden dump; the other fills the table to 120 rows and reads the exported PDF back in
 * both orientations.
 */
#include "BancoRelatorios.h"

#include <repListagemCodDesc.h>

#include <QdTesting.h>

#include <QRegularExpression>

namespace tst_repListagemCodDesc_impl {

// A concrete listing: only the SQL and the title, as the real ones do.
class TListaCoresCodDesc : public TqrListagemCodDesc {
public:
    TListaCoresCodDesc() {
        SetTitulo(QStringLiteral("LISTAGEM DE CORES"));
        SetVersaoSistema(QString::fromLatin1(VersaoRelatorios));
        qryDados.SQL().SetText(
            QStringLiteral("select acodigo as codigo, adescricao as descricao from cores order by acodigo"));
    }
};

class TqrListagemCodDescTest : public TBancoRelatorios {};

}  // namespace tst_repListagemCodDesc_impl

using namespace tst_repListagemCodDesc_impl;

TEST_F(TqrListagemCodDescTest, CodeAndDescriptionListingMatchesGolden) {
    TListaCoresCodDesc rel;
    const TQRPreparedReport r = rel.Prepare();
    EXPECT_DOUBLE_EQ(r.Page.TopMargin, 5);
    // The texts come as one flat list, code and then description for each row, so two rows give
    // four entries.
    EXPECT_EQ(TextosDaBanda(r, QStringLiteral("qrbDetail")),
              (QStringList{QStringLiteral("1"), QStringLiteral("AZUL"), QStringLiteral("2"), QStringLiteral("VERDE")}));
    EXPECT_TRUE(QdTeste::ConfereGolden(QStringLiteral("listagem_cod_desc.txt"), r.DumpText().toUtf8()));
}

// A long table breaks into pages, each with the company header and the
// column titles, and the PDF states A4 in the orientation chosen.
TEST_F(TqrListagemCodDescTest, LongListingPagesAndPdfMediaBox) {
    // Codes 1 and 2 are already in the table, so 118 more make the 120 that the summary must
    // count.
    for (int i = 3; i <= 120; ++i)
        Executar(QStringLiteral("insert into cores values (:c, :d)"),
                 {{QStringLiteral("c"), i}, {QStringLiteral("d"), QStringLiteral("COR %1").arg(i)}});
    struct TCaso {
        TQROrientation Orientacao;
        const char* MediaBox;
    };
    // A4 is 210 by 297 mm, which at 72 points to the inch rounds to 595 by 842; landscape swaps
    // the two.
    const TCaso casos[] = {{poPortrait, "0 0 595 842"}, {poLandscape, "0 0 842 595"}};
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.MediaBox);
        TListaCoresCodDesc rel;
        rel.Page.Orientation = c.Orientacao;
        const TQRPreparedReport r = rel.Prepare();
        // With a single page the checks on repeated headers would prove nothing about page breaks.
        ASSERT_GT(r.PageCount(), 1);
        for (const TQRPreparedPage& p : r.Pages) {
            // The next lines read bands 0 and 1, so a page with fewer must stop the test first.
            ASSERT_GE(p.Bands.size(), 2u);
            EXPECT_EQ(p.Bands[0].Name, QStringLiteral("QRBand1"));
            EXPECT_EQ(p.Bands[1].Name, QStringLiteral("qrbColumnHeader"));
            EXPECT_EQ(p.Bands.back().Name, QStringLiteral("QRBand4"));
        }
        EXPECT_EQ(TextosDaBanda(r, QStringLiteral("qrbSummary")).value(0),
                  QStringLiteral("Qtde de itens listados: 120"));
        QdTeste::TPastaTemporaria pasta;
        const QString arquivo = pasta.Arquivo(QStringLiteral("cores.pdf"));
        r.ExportToPdf(arquivo);
        const QdTeste::TPdfLido lido = QdTeste::LerPdfArquivo(arquivo);
        EXPECT_EQ(lido.Paginas, r.PageCount());
        for (const QList<int>& m : lido.MediaBoxes) {
            QStringList numeros;
            for (int n : m) numeros << QString::number(n);
            EXPECT_EQ(numeros.join(u' '), QString::fromLatin1(c.MediaBox));
        }
        // Without this count a PDF in which no MediaBox was found would pass, as the loop above
        // would have nothing to compare.
        EXPECT_EQ(lido.MediaBoxes.size(), r.PageCount());
    }
}

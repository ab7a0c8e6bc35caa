/*
 * Runs textual reports built from a few literal lines and checks the prepared result: text,
 * colours, fonts, band heights and a whole golden dump. The report subclass hands its list to
 * qrsStringsBand when the lines are generated, Prepare turns them into band instances, and a
 * fixture helper picks those out by name so that band i can be compared with line i. Sizes and
 * period have to be set before Prepare, as the checks read the prepared result and not the report.
 */
#include "BancoRelatorios.h"

#include <repCustomRelatorioTextual.h>

#include <QdTesting.h>
#include <SysUtils.h>

namespace tst_repCustomRelatorioTextual_impl {

class TRelLinhas : public TqrCustomRelatorioTextual {
public:
    explicit TRelLinhas(QStringList Linhas) : FLinhas(std::move(Linhas)) {
        SetTitulo(QStringLiteral("RESUMO DO DIA"));
        SetVersaoSistema(QString::fromLatin1(VersaoRelatorios));
    }
    using TqrCustomRelatorioTextual::qrbInfoComplementar;

protected:
    void GerarLinhas() override { qrsStringsBand->Items = FLinhas; }

private:
    QStringList FLinhas;
};

class TqrCustomRelatorioTextualTest : public TBancoRelatorios {
protected:
    // Goes through the pages and their bands in order, so the result keeps the order of the input
    // lines even when they run on to another page.
    static std::vector<const TQRBandInstance*> Linhas(const TQRPreparedReport& R) {
        std::vector<const TQRBandInstance*> linhas;
        for (const TQRPreparedPage& p : R.Pages)
            for (const TQRBandInstance& b : p.Bands)
                if (b.Name == QStringLiteral("qrsStringsBand")) linhas.push_back(&b);
        return linhas;
    }
};

}  // namespace tst_repCustomRelatorioTextual_impl

using namespace tst_repCustomRelatorioTextual_impl;

TEST_F(TqrCustomRelatorioTextualTest, MarkedUpTextReportMatchesGolden) {
    TRelLinhas rel({QStringLiteral("<h1><b>VENDAS"), QStringLiteral("<h>Dinheiro          R$ 1.234,56"),
                    QStringLiteral("<c=$0000FF>Cancelamentos     R$ 10,00"), QStringLiteral("Linha comum")});
    rel.SetPeriodo(std::make_shared<TPeriodo>(QVariant::fromValue(EncodeDate(2026, 12, 13)),
                                              QVariant::fromValue(EncodeDate(2026, 12, 13))));
    rel.qrbInfoComplementar->Enabled = true;
    const TQRPreparedReport r = rel.Prepare();
    // The picture is for the eye: it is written when QD_FOTOS names a folder, and no check depends
    // on it.
    if (const QString fotos = qEnvironmentVariable("QD_FOTOS"); !fotos.isEmpty())
        r.ExportToPng(fotos + QStringLiteral("/relatorio_textual.png"), 0, 96);
    EXPECT_TRUE(QdTeste::ConfereGolden(QStringLiteral("relatorio_textual.txt"), r.DumpText().toUtf8()));
}

// Each tag sets one thing of its line and leaves the text; the band's height
// pairs the other size, as the design does.
TEST_F(TqrCustomRelatorioTextualTest, MarkupSetsColourBackgroundBoldAndSize) {
    struct TCaso {
        const char* Linha;
        const char* Texto;
        QColor Cor, Fundo;
        bool Negrito;
        int Tamanho;
        qreal Altura;
    };
    const QColor preto(Qt::black), branco(Qt::white), prata(192, 192, 192);
    // The colour number holds red in its lowest byte: $0000FF is red, $FF0000 is blue, and 32768,
    // which is $8000, is green 128. Of two colour tags on a line the first wins and both leave the
    // text. FF without the dollar sign sets no colour, though its tag still goes. Tags are
    // case-sensitive, so a capital B stays in the text.
    const TCaso casos[] = {
        {"<h1><b>TOTAL", "TOTAL", preto, branco, true, 10, 14},
        {"<h>destaque", "destaque", preto, prata, false, 8, 18},
        {"<c=$0000FF>vermelho", "vermelho", QColor(255, 0, 0), branco, false, 8, 18},
        {"<c=$FF0000>azul <c=$00FF00>", "azul ", QColor(0, 0, 255), branco, false, 8, 18},
        {"<c=32768>verde", "verde", QColor(0, 128, 0), branco, false, 8, 18},
        {"<c=FF>sem cifrao", "sem cifrao", preto, branco, false, 8, 18},
        {"<B>maiuscula", "<B>maiuscula", preto, branco, false, 8, 18},
    };
    QStringList linhas;
    for (const TCaso& c : casos) linhas << QString::fromLatin1(c.Linha);
    TRelLinhas rel(linhas);
    const TQRPreparedReport r = rel.Prepare();
    const auto bandas = Linhas(r);
    // Stops on a different count, because the loop below indexes both sequences with the same i.
    ASSERT_EQ(bandas.size(), std::size(casos));
    for (size_t i = 0; i < std::size(casos); ++i) {
        const TCaso& c = casos[i];
        SCOPED_TRACE(c.Linha);
        const TQRPrimitive& t = bandas[i]->Items.at(0);
        EXPECT_EQ(t.Text, QString::fromLatin1(c.Texto));
        EXPECT_EQ(t.Color, c.Cor);
        EXPECT_EQ(bandas[i]->Color, c.Fundo);
        EXPECT_EQ(t.Font.bold(), c.Negrito);
        EXPECT_EQ(t.Font.pointSize(), c.Tamanho);
        EXPECT_DOUBLE_EQ(bandas[i]->Height, c.Altura);
    }
}

// The heights follow the sizes set; a size outside the design's pairs keeps
// the height the band had.
TEST_F(TqrCustomRelatorioTextualTest, BandHeightsFollowTheFontSizes) {
    struct TCaso {
        int Linha, Titulo;
        qreal AlturaTitulo, AlturaLinha;
    };
    // The heights cross over: the title band's comes from the line size and the line band's from
    // the title size. For 12/9 the title is printed at 9 in a band 18 high and the line at 12 in a
    // band 16 high. Size 14 has no pair, so both bands stay at 18.
    const TCaso casos[] = {{7, 8, 13, 16}, {9, 11, 14, 18}, {11, 12, 16, 20}, {12, 9, 18, 16}, {14, 14, 18, 18}};
    for (const TCaso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.Linha << "/" << c.Titulo);
        TRelLinhas rel({QStringLiteral("<h1>T"), QStringLiteral("linha")});
        rel.SetTamanhoFonte(c.Linha);
        rel.SetTamanhoFonteTitulo(c.Titulo);
        const auto bandas = Linhas(rel.Prepare());
        ASSERT_EQ(bandas.size(), 2u);
        EXPECT_DOUBLE_EQ(bandas[0]->Height, c.AlturaTitulo);
        EXPECT_DOUBLE_EQ(bandas[1]->Height, c.AlturaLinha);
        EXPECT_EQ(bandas[0]->Items.at(0).Font.pointSize(), c.Titulo);
        EXPECT_EQ(bandas[1]->Items.at(0).Font.pointSize(), c.Linha);
    }
}

#include <Passthru.h>
#include <uImpressoraRaw.h>

#include <QdTesting.h>

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

namespace tst_Passthru_impl {

// A document open on a capture printer, its print head at line 0 and column 0.
class PassthruTest : public ::testing::Test {
protected:
    PassthruTest() { Printer().BeginDoc(); }

    // What was sent since the last call; the head stays where it was.
    QByteArray Enviado() {
        const int linha = GetPassthruRow(), coluna = GetPassthruCol();
        Printer().EndDoc();
        const QByteArray dados = Impressao.Jobs().last().Data;
        Printer().BeginDoc();
        SetPassthruRow(linha);
        SetPassthruCol(coluna);
        return dados;
    }

    TCapturaImpressao Impressao;
};

}  // namespace tst_Passthru_impl

using tst_Passthru_impl::PassthruTest;

// One document placed step by step: each row starts where the one before left
// the head, so the rows also check what each placement leaves behind.
TEST_F(PassthruTest, TextOutPlacesTextFromWhereTheHeadStands) {
    struct {
        int Linha, Coluna;
        const char* Texto;
        bool Negrito;
        QByteArray Bytes;
        int LinhaDepois, ColunaDepois;
    } const casos[] = {
        {2, 0, "AB", false, "\n\nAB", 2, 2},          // line feeds only, no carriage return
        {2, 10, "CD", false, "       CD", 2, 4},      // 10 - 2 - 1 blanks
        {2, 3, "E", true, "\x1bG\r   E\x1bH", 2, 5},  // head past the column: CR and 3 blanks
        {4, 0, "F", false, "\n\n\rF", 4, 6},          // the CR does not reset the counter
        {4, 7, "G", false, "G", 4, 7},                // 7 - 6 - 1 = 0 blanks
        {4, 7, "H", false, "H", 4, 8},                // the head on the column is not past it
        {1, 2, "I", false, "\f\r\n\r  I", 1, 9},      // a line above: new page first
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Texto);
        PassthruTextOut(c.Linha, c.Coluna, c.Texto, c.Negrito);
        EXPECT_EQ(Enviado(), c.Bytes);
        EXPECT_EQ(GetPassthruRow(), c.LinhaDepois);
        EXPECT_EQ(GetPassthruCol(), c.ColunaDepois);
    }
}

// How forms are printed: with the column counter beyond any column, every
// text is placed from the left margin.
TEST_F(PassthruTest, ColumnCounterBeyondTheFormStartsEveryPlacementWithCarriageReturn) {
    SetPassthruCol(1000);
    PassthruTextOut(0, 5, "NOTA", false);
    PassthruTextOut(0, 0, "X", false);
    PassthruTextOut(1, 2, "Y", false);
    EXPECT_EQ(Enviado(), QByteArray("\r     NOTA\rX\n\r  Y"));
    EXPECT_EQ(GetPassthruCol(), 1006);
}

TEST_F(PassthruTest, NewPageFeedsTheFormOnlyWhenTheHeadLeftTheFirstLine) {
    struct {
        int Linha;
        QByteArray Bytes;
    } const casos[] = {{0, "\r"}, {1, "\f\r"}, {40, "\f\r"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Linha);
        SetPassthruRow(c.Linha);
        SetPassthruCol(17);
        PassthruNewPage();
        EXPECT_EQ(Enviado(), c.Bytes);
        EXPECT_EQ(GetPassthruRow(), 0);
        EXPECT_EQ(GetPassthruCol(), 17);
    }
}

// The driver's escape takes 255 bytes; a longer text goes in several escapes
// and reaches the printer whole.
TEST_F(PassthruTest, LongWritesAreSplitNotRefused) {
    for (const qsizetype tamanho : {qsizetype(0), qsizetype(255), qsizetype(256), qsizetype(600)}) {
        SCOPED_TRACE(tamanho);
        const QString texto(tamanho, u'x');
        PassthruWrite(texto);
        EXPECT_EQ(Enviado(), texto.toLatin1());
        PassthruWriteLn(texto);
        EXPECT_EQ(Enviado(), texto.toLatin1() + "\r\n");
    }
}

TEST_F(PassthruTest, TextOutFarRightWithLongTextGoesOutWhole) {
    SetPassthruCol(1000);
    PassthruTextOut(3, 250, "ABCDEF", true);
    EXPECT_EQ(Enviado(), QByteArray("\n\n\n\x1bG\r") + QByteArray(250, ' ') + "ABCDEF\x1bH");
    EXPECT_EQ(GetPassthruRow(), 3);
    EXPECT_EQ(GetPassthruCol(), 1006);
}

// The head belongs to the job: a print that left it at line 30 does not
// move the next one's first text down the page.
TEST_F(PassthruTest, EveryJobStartsAtTheTopOfThePage) {
    PassthruTextOut(30, 10, "FIM", false);
    Printer().EndDoc();
    Printer().BeginDoc();
    EXPECT_EQ(GetPassthruRow(), 0);
    EXPECT_EQ(GetPassthruCol(), 0);
    PassthruTextOut(1, 0, "A", false);
    EXPECT_EQ(Enviado(), QByteArray("\nA"));
}

TEST_F(PassthruTest, TextGoesOutInWindows1252OneBytePerCharacter) {
    PassthruWrite(QStringLiteral("AÇÃO € ½"));
    EXPECT_EQ(Enviado(), QByteArray("A\xC7\xC3O \x80 \xBD"));
    PassthruWrite(QString(255, u'é'));
    EXPECT_EQ(Enviado(), QByteArray(255, '\xE9'));
}

TEST(Passthru, WriteWithoutAnOpenDocumentRaises) {
    TCapturaImpressao impressao;
    EXPECT_TRUE(QdTeste::Lanca<EPrinter>([] { PassthruWrite(QStringLiteral("A")); },
                                         QStringLiteral("Printer is not currently printing")));
    EXPECT_TRUE(impressao.Jobs().isEmpty());
}

// Stations whose forms go to a page printer draw the same lines and columns
// on its canvas.
TEST(Passthru, CanvasPlacesLinesByTheFontHeightPlusFivePixels) {
    TCapturaImpressao impressao;
    QImage pagina(300, 200, QImage::Format_RGB32);
    pagina.fill(Qt::white);
    QPainter canvas(&pagina);
    QFont fonte(QStringLiteral("DejaVu Sans Mono"));
    fonte.setPixelSize(20);
    canvas.setFont(fonte);
    canvas.setPen(Qt::black);
    Printer().SetCanvas(&canvas);
    SetPassthruRow(7);
    SetPassthruCol(9);

    EXPECT_EQ(PassthruRowToY(0), 0);
    EXPECT_EQ(PassthruRowToY(3), 75);
    EXPECT_EQ(PassthruColToX(10, 12), 120);
    PassthruCanvasTextOut(2, 100, QStringLiteral("MMMM"));
    Printer().SetCanvas(nullptr);
    canvas.end();

    // The text cell's top is at line 2 (y = 50): ink inside the cell only.
    const int celula = QFontMetrics(fonte).height();
    const auto temTinta = [&](int y0, int y1) {
        for (int y = y0; y < y1; ++y)
            for (int x = 100; x < 200; ++x)
                if (QColor(pagina.pixel(x, y)).lightness() < 128) return true;
        return false;
    };
    EXPECT_FALSE(temTinta(0, 50));
    EXPECT_TRUE(temTinta(50, 50 + celula));
    EXPECT_FALSE(temTinta(50 + celula, 200));
    EXPECT_EQ(GetPassthruRow(), 7);
    EXPECT_EQ(GetPassthruCol(), 9);
}

TEST(Passthru, CanvasFunctionsWithoutACanvasRaise) {
    TCapturaImpressao impressao;
    const QString mensagem = QStringLiteral("Printer is not currently printing");
    EXPECT_TRUE(QdTeste::Lanca<EPrinter>([] { PassthruRowToY(1); }, mensagem));
    EXPECT_TRUE(QdTeste::Lanca<EPrinter>([] { PassthruCanvasTextOut(1, 0, QStringLiteral("A")); }, mensagem));
}

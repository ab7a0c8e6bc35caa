#include <uBarcodeImpl.h>

#include <LeitorZbar.h>

#include <QdTesting.h>

#include <QImage>
#include <QPainter>
#include <QTransform>

using namespace uBarcodeImpl;

namespace tst_uBarcodeImpl_impl {

// A pattern as modules, 1 a bar, at Module 1 and Ratio 2 (element widths 1 to 4).
QString Modulos(const QString& Padrao) {
    QString r;
    for (QChar c : Padrao) {
        const char e = c.toLatin1();
        if (e >= '0' && e <= '3')
            r += QString(e - '0' + 1, QLatin1Char('0'));
        else if (e >= '5' && e <= '8')
            r += QString(e - '5' + 1, QLatin1Char('1'));
        else
            r += QLatin1Char('?');
    }
    return r;
}

// Module counts as the standards print them (bar first) to modules.
QString DeContagens(const QString& Contagens) {
    QString r;
    int i = 0;
    for (QChar c : Contagens) {
        if (c == QLatin1Char(' ')) continue;
        r += QString(c.digitValue(), QLatin1Char(i++ % 2 == 0 ? '1' : '0'));
    }
    return r;
}

QString SemEspacos(QString S) { return S.remove(QLatin1Char(' ')); }

TBarcode Codigo(quint8 Tipo, const QString& Texto, bool Checksum = false) {
    TBarcode b;
    b.SetBarcodeType(Tipo);
    b.SetText(Texto);
    b.SetChecksum(Checksum);
    return b;
}

QImage Desenho(TBarcode& B, int Largura, int Altura, const QTransform& Posicao = {}) {
    QImage img(Largura, Altura, QImage::Format_RGB32);
    img.fill(Qt::gray);
    QPainter p(&img);
    p.setTransform(Posicao);
    B.DrawTo(p);
    return img;
}

}  // namespace tst_uBarcodeImpl_impl

using namespace tst_uBarcodeImpl_impl;

TEST(TBarcode, EAN13PadsOrAddsTheCheckDigit) {
    struct {
        bool Checksum;
        const char* Modulos;  // EAN-13 by its published tables
    } const casos[] = {
        // 0789123456789: first digit 0 puts 7 8 9 1 2 3 all in set A; 4 to 9 in set C.
        {false,
         "101 0111011 0110111 0001011 0011001 0010011 0111101 01010 "
         "1011100 1001110 1010000 1000100 1001000 1110100 101"},
        // 7891234567895: first digit 7 gives ABABAB to 8 9 1 2 3 4; 5 6 7 8 9 5 in set C.
        {true,
         "101 0110111 0010111 0011001 0011011 0111101 0011101 01010 "
         "1001110 1010000 1000100 1001000 1110100 1001110 101"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Checksum);
        TBarcode b = Codigo(bcCodeEAN13, QStringLiteral("789123456789"), c.Checksum);
        EXPECT_EQ(Modulos(b.MakePattern()), SemEspacos(QString::fromLatin1(c.Modulos)));
        EXPECT_EQ(b.Text(), QStringLiteral("789123456789"));  // the encoder works on a copy
    }
}

TEST(TBarcode, Code128CEncodesDigitPairs) {
    // Start C (105), 01, 23, 45, check (105 + 1 + 23x2 + 45x3) mod 103 = 81, stop.
    TBarcode b = Codigo(bcCode128C, QStringLiteral("12345"));
    EXPECT_EQ(Modulos(b.MakePattern()), DeContagens(QStringLiteral("211232 222122 312131 113123 121142 2331112")));
}

TEST(TBarcode, PatternWidthOfUPCAIs95) {
    TBarcode b = Codigo(bcCodeUPC_A, QStringLiteral("03600029145"));
    EXPECT_EQ(b.PatternWidth(), 95);
    EXPECT_EQ(b.Text(), QStringLiteral("003600029145"));  // padded and written back
}

TEST(TBarcode, ElementWidthsFollowModuleAndClampedRatio) {
    struct {
        quint8 Tipo;
        int Module;
        double Ratio;
        int Largura;  // of a Code 39 "1": wide bar, three narrow elements and so on, nine in all
    } const casos[] = {
        {bcCode39, 1, 2.0, 2 + 1 + 1 + 2 + 1 + 1 + 1 + 1 + 2},
        {bcCode39, 1, 9.0, 3 + 1 + 1 + 3 + 1 + 1 + 1 + 1 + 3},  // lowered to 3
        {bcCode39, 2, 1.0, 4 + 2 + 2 + 4 + 2 + 2 + 2 + 2 + 4},  // raised to 2
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Ratio);
        TBarcode um = Codigo(c.Tipo, QStringLiteral("1")), vazio = Codigo(c.Tipo, QString());
        for (TBarcode* b : {&um, &vazio}) {
            b->SetModule(c.Module);
            b->SetRatio(c.Ratio);
        }
        // One character adds its nine elements and the narrow gap after it.
        EXPECT_EQ(um.PatternWidth() - vazio.PatternWidth(), c.Largura + c.Module);
    }
}

TEST(TBarcode, Code39SkipsCharactersOutsideItsTable) {
    TBarcode misto = Codigo(bcCode39, QStringLiteral("AbC")), maiusculas = Codigo(bcCode39, QStringLiteral("AC"));
    EXPECT_EQ(misto.MakePattern(), maiusculas.MakePattern());
}

TEST(TBarcode, RefusesWhatItCannotEncode) {
    struct {
        const char* Caso;
        quint8 Tipo;
        const char* Texto;
        const char* Mensagem;
    } const casos[] = {
        {"letter in a digits-only symbology", bcCodeEAN8, "12A4567", "Barcode must be numeric"},
        {"code past the table", 23, "1", "TBarcode: wrong BarcodeType"},
        {"lower case in Code 93", bcCode93, "Ab", "TBarcode:Code93 bad Data <Ab>"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        TBarcode b = Codigo(c.Tipo, QString::fromLatin1(c.Texto));
        EXPECT_TRUE(QdTeste::Lanca<Exception>([&] { b.MakePattern(); }, QString::fromLatin1(c.Mensagem)));
    }
    TBarcode longo = Codigo(bcCodeEAN13, QStringLiteral("78912345678901"));
    EXPECT_TRUE(
        QdTeste::Lanca<EAssertionFailed>([&] { longo.MakePattern(); }, QStringLiteral("Invalid Text len (EAN13)")));
}

TEST(TBarcode, AddCheckDigitByMethod) {
    TBarcode b;
    EXPECT_EQ(b.AddCheckDigit(QStringLiteral("590123412345")), QStringLiteral("5901234123457"));
    EXPECT_EQ(b.AddCheckDigit(QStringLiteral("0000000")), QStringLiteral("00000000"));
    b.SetChecksumMethod(0);
    EXPECT_EQ(b.AddCheckDigit(QStringLiteral("590123412345")), QStringLiteral("590123412345"));
}

TEST(TBarcode, DrawToRotatesAQuarterTurnAboutTheOrigin) {
    TBarcode b = Codigo(bcCodeEAN8, QStringLiteral("1234567"), true);
    b.SetHeight(30);
    const int largura = b.PatternWidth();
    const QImage reto = Desenho(b, largura, 30);
    b.SetAngle(90);
    // Bars turned about the origin go up from it: the canvas is moved down to see them.
    const QImage girado = Desenho(b, 30, largura, QTransform::fromTranslate(0, largura));
    EXPECT_EQ(girado, reto.transformed(QTransform().rotate(-90)));
    EXPECT_EQ(reto.pixelColor(0, 0), QColor(Qt::black));  // the guard bar, from the corner
}

TEST(TBarcode, DrawToRestoresTheCanvas) {
    TBarcode b = Codigo(bcCode39, QStringLiteral("A"));
    b.SetHeight(10);
    b.SetShowText(3);
    QImage img(200, 60, QImage::Format_RGB32);
    QPainter p(&img);
    const QFont fonte(QStringLiteral("DejaVu Sans"), 11);
    p.setFont(fonte);
    p.setPen(Qt::red);
    p.setBrush(Qt::blue);
    b.DrawTo(p);
    EXPECT_EQ(p.font(), fonte);
    EXPECT_EQ(p.pen().color(), QColor(Qt::red));
    EXPECT_EQ(p.brush().color(), QColor(Qt::blue));
}

// Every symbology zbarimg knows decodes back to its text; the others are
// checked by their patterns above or not requested anywhere.
TEST(TBarcode, DrawnSymbolsDecodeWithZbar) {
    const QString zbarimg = LeitorZbar::Programa();
    if (zbarimg.isEmpty()) GTEST_SKIP() << "zbarimg is not installed";
    struct {
        quint8 Tipo;
        const char* Texto;
        bool Checksum;
        const char* Lido;
    } const casos[] = {
        {bc2of5Interleaved, "12345678", false, "I2/5:12345678"},
        {bcCode39, "CODE 39-$/+%.", false, "CODE-39:CODE 39-$/+%."},
        {bcCode39Extended, "Ab1", false, "CODE-39:A+B1"},  // zbar leaves full ASCII to the application
        {bcCode128A, "ABC\t12", false, "CODE-128:ABC\t12"},
        {bcCode128B, "Quindora 1", false, "CODE-128:Quindora 1"},
        {bcCode128C, "12345", false, "CODE-128:012345"},
        {bcCode93, "CODE 93-$/+%.", false, "CODE-93:CODE 93-$/+%."},
        {bcCode93Extended, "Ab1!", false, "CODE-93:Ab1!"},
        {bcCodeCodabar, "123456", false, "Codabar:A123456B"},
        {bcCodeEAN8, "1234567", true, "EAN-8:12345670"},
        {bcCodeEAN13, "789123456789", true, "EAN-13:7891234567895"},
        {bcCodeUPC_A, "036000291452", true, "EAN-13:0036000291452"},
        // Six digits 123300 of number system 0, check digit 1: UPC-A 012000003301.
        {bcCodeUPC_E0, "1233001", false, "EAN-13:0012000003301"},
        {bcCodeEAN128C, "0112345678901231", false, "CODE-128:0112345678901231"},  // FNC1 marks GS1 data
    };
    QdTeste::TPastaTemporaria pasta;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Texto);
        TBarcode b = Codigo(c.Tipo, QString::fromLatin1(c.Texto), c.Checksum);
        b.SetModule(3);
        b.SetHeight(80);
        const int margem = 30;  // quiet zones of ten modules
        QImage img(b.PatternWidth() + 2 * margem, 80 + 2 * margem, QImage::Format_RGB32);
        img.fill(Qt::white);
        {
            QPainter p(&img);
            p.translate(margem, margem);
            b.DrawTo(p);
        }
        const QString png = pasta.Arquivo(QStringLiteral("simbolo.png"));
        ASSERT_TRUE(img.save(png));
        EXPECT_EQ(LeitorZbar::Ler(zbarimg, png), QStringList{QString::fromLatin1(c.Lido)});
    }
}
